/*
 * Gives the product's configuration globals their values during static initialisation, before
 * main. The globals are defined above configBuilt in this one file, so they are constructed before
 * InitGlobalConfig assigns them. Calling it again resets every text, including those cleared to
 * empty for later code to fill.
 */
#include "model/GlobalConfig.h"

QString OrgName;
QString ProductName;
QString WebAddress;
QString SettingsOrg;
QString McuVersion;
QString PcVersion;
QString DeviceVersion;
QString BrandCode;
QString SingleFileExt;
QString SingleFileFilter;
QString CompleteFileExt;
QString CompleteFileFilter;
QString ThemePath;
QString ThemePublicPath;
QString ThemeOutputPath;
QString ThemeInputMusicPath;
QString ThemeButtonPath;
QVector<QStringList> SkinList;
QString UsbDevicePath;
QStringList UsbPathList;
QString EffNameText;
QString UsbGroup;
QString UsbNameKey;
QString UsbPathKey;
QString PcFileGroup;
QString HexPathKey;
QString HexNameKey;
QString HexFileName;
QString HexFileDir;
QString LangKey;
QString SettingGroup;
QString SpinFocusInStyle;
QString SpinFocusOutStyle;
QList<int> DelayLinkList;
QStringList CHTypeNames;

namespace {
// The values this product fixes for itself.
const char* const TavrikWebAddress = "www.quenlo.com";
const char* const TavrikMcuVersion = "TVK-M6-V1.0";   // 11 characters; the first 9 identify the firmware
const char* const TavrikBrandCode = "37";
const char* const SecondSkinName = "备用皮肤";
constexpr int ChannelTypeCount = 25;
}

void InitGlobalConfig()
{
    OrgName = QStringLiteral("Quenlo");
    ProductName = QStringLiteral("Tavrik");
    WebAddress = QString::fromLatin1(TavrikWebAddress);
    // Built from the two names above, so it must come after them.
    SettingsOrg = OrgName + QLatin1Char(' ') + ProductName;
    McuVersion = QString::fromLatin1(TavrikMcuVersion);
    PcVersion = QStringLiteral("PPVX-MV1.00");
    // Stays empty until the processor reports its version.
    DeviceVersion.clear();
    BrandCode = QString::fromLatin1(TavrikBrandCode);

    SingleFileExt = QStringLiteral(".vxis");
    SingleFileFilter = QStringLiteral("Config Files (*.vxis)");
    CompleteFileExt = QStringLiteral(".vxia");
    CompleteFileFilter = QStringLiteral("Config Files (*.vxia)");

    ThemePath = QStringLiteral(":/Theme/");
    ThemePublicPath.clear();
    ThemeOutputPath.clear();
    ThemeInputMusicPath.clear();
    ThemeButtonPath.clear();
    // Two skins, ids 0 and 1, and both point at the Default thumbnail folder under ThemePath.
    SkinList = {
        {QStringLiteral("0"), QStringLiteral("Default"), QStringLiteral("默认皮肤"), ThemePath + QStringLiteral("Default/ThumbPic")},
        {QStringLiteral("1"), QStringLiteral("ZQ"), QString::fromUtf8(SecondSkinName), ThemePath + QStringLiteral("Default/ThumbPic")},
    };

    UsbDevicePath.clear();
    UsbPathList.clear();
    EffNameText = QStringLiteral("Custom");

    UsbGroup = QStringLiteral("USB");
    UsbNameKey = QStringLiteral("Name");
    UsbPathKey = QStringLiteral("Path");
    PcFileGroup = QStringLiteral("PC_File");
    HexPathKey = QStringLiteral("Hex_Path");
    HexNameKey = QStringLiteral("Hex_Name");
    HexFileName.clear();
    HexFileDir.clear();
    LangKey = QStringLiteral("Lang");
    SettingGroup = QStringLiteral("Setting");

    SpinFocusInStyle = QStringLiteral("background:transparent");
    SpinFocusOutStyle = QStringLiteral("background:transparent");
    DelayLinkList.clear();

    // One empty name for each channel type code 0..24, matching ChType::NamedCount, ready for the
    // main window to replace.
    CHTypeNames = QStringList();
    for (int i = 0; i < ChannelTypeCount; ++i)
        CHTypeNames.append(QString());
}

namespace {
// Static initialisation: the texts exist before main runs.
const bool configBuilt = (InitGlobalConfig(), true);
}
