#pragma once
// Configuration texts built before main. Each is an ordinary global that later
// code may overwrite where its owner says so.

#include <QString>
#include <QStringList>
#include <QVector>

extern QString OrgName;
extern QString ProductName;
extern QString WebAddress;
extern QString SettingsOrg;
extern QString McuVersion;      // firmware version text the processor must report
extern QString PcVersion;
extern QString DeviceVersion;   // what the processor reported
extern QString BrandCode;       // brand code every preset file must carry

extern QString SingleFileExt;
extern QString SingleFileFilter;
extern QString CompleteFileExt;
extern QString CompleteFileFilter;

extern QString ThemePath;
extern QString ThemePublicPath;
extern QString ThemeOutputPath;
extern QString ThemeInputMusicPath;
extern QString ThemeButtonPath;
extern QVector<QStringList> SkinList;   // rows: id, folder, display name, thumbnail

extern QString UsbDevicePath;
extern QStringList UsbPathList;

extern QString EffNameText;

extern QString UsbGroup;
extern QString UsbNameKey;
extern QString UsbPathKey;
extern QString PcFileGroup;
extern QString HexPathKey;
extern QString HexNameKey;
extern QString HexFileName;
extern QString HexFileDir;
extern QString LangKey;
extern QString SettingGroup;

extern QString SpinFocusInStyle;
extern QString SpinFocusOutStyle;
extern QList<int> DelayLinkList;

extern QStringList CHTypeNames;   // translated names of the channel types, filled by the main window

// Number of characters of McuVersion that a processor's version must match.
constexpr int McuVersionMatchLength = 9;
constexpr int DeviceVersionLength = 11;

// Builds every text above anew; runs once before main.
void InitGlobalConfig();
