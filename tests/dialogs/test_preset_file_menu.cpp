// The file button alone, without a processor: its entries, what loading and
// saving do while not connected, the folder it remembers, and a complete save
// that waits for the read of the stored programs.

#include "support/TestMain.h"

#include "presets/PresetTestSupport.h"

#include "controls/FileDialogs.h"
#include "controls/SetLanguage.h"
#include "controls/ShowMsgBox.h"
#include "dialogs/PresetFileBtn.h"
#include "link/RequestFlags.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"
#include "model/ProgramImages.h"
#include "skin/Skin.h"
#include "model/TextHelpers.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>

using namespace presettest;

namespace {
enum Entry { OpenSingle, SaveSingle, OpenAll, SaveAll };
constexpr int EntryCount = 4;

const char* const PresetPathKey = "Preset_Path";
const char* const RootFolder = "/";

QAction* EntryOf(PresetFileBtn& button, Entry entry)
{
    return button.findChild<QMenu*>()->actions().at(entry);
}

QString StoredFolder()
{
    return QSettings(SettingsOrg, PcFileGroup).value(QLatin1String(PresetPathKey)).toString();
}

bool NoRequest()
{
    const LinkRequests& r = RequestFlags;
    return !r.Pending && !r.SendLive && !r.SendAll && !r.ConfigMusic && !r.ConfigOutput && !r.Store && !r.Recall
           && !r.ReadAll && !r.FactoryReset && !r.Cmd28 && !r.DeleteSlot && !r.SendName;
}

QString LiveName() { return FixedTextToQString(CurProgram.name(), ProgramHead::NameFieldSize); }

// The signals the main window would connect, counted by name.
struct WindowCalls {
    explicit WindowCalls(PresetFileBtn& button)
    {
        const auto count = [this](const char* name) { return [this, name] { calls << QLatin1String(name); }; };
        QObject::connect(&button, &PresetFileBtn::updateEffName, count("updateEffName"));
        QObject::connect(&button, &PresetFileBtn::setBusyFlag, count("setBusyFlag"));
        QObject::connect(&button, &PresetFileBtn::resetLinkButtons, count("resetLinkButtons"));
        QObject::connect(&button, &PresetFileBtn::updateAllControls, count("updateAllControls"));
        QObject::connect(&button, &PresetFileBtn::updatePresetButtons, count("updatePresetButtons"));
    }
    QStringList calls;
};

// One step of the folder table: an entry, and the path its dialog returns
// (relative to the test's folder; empty: cancelled).
struct FolderStep {
    Entry entry;
    const char* chosen;
    const char* removeFirst;       // a folder that vanishes before the step, or null
    const char* offeredFolder;     // where the dialog opens; "/" or relative
    const char* storedAfter;       // the remembered folder afterwards; relative, or null for none
};

struct FolderCase {
    const char* name;
    const char* storedBefore;      // relative, or null for none
    QVector<FolderStep> steps;
};

const FolderCase FolderCases[] = {
    {"nothing remembered: the dialogs open at the root", nullptr,
     {{OpenSingle, "", nullptr, RootFolder, nullptr}, {SaveAll, "", nullptr, RootFolder, nullptr}}},
    {"a single save remembers its folder", nullptr,
     {{SaveSingle, "a/One.vxis", nullptr, RootFolder, "a"}, {OpenSingle, "", nullptr, "a", "a"}}},
    {"a complete save remembers its folder", "a",
     {{SaveAll, "b/All.vxia", nullptr, "a", "b"}, {SaveSingle, "", nullptr, "b", "b"}}},
    {"opening keeps the remembered folder", "a",
     {{OpenSingle, "b/One.vxis", nullptr, "a", "a"}, {OpenSingle, "", nullptr, "a", "a"}}},
    {"the folder of the settings is offered", "b", {{SaveSingle, "", nullptr, "b", "b"}}},
    {"a vanished folder opens at the root", "a",
     {{OpenSingle, "", "a", RootFolder, "a"}, {SaveSingle, "b/One.vxis", nullptr, RootFolder, "b"}}},
};
}

class TestPresetFileMenu : public QObject {
    Q_OBJECT

private slots:
    // The skin brings the compiled-in translation.
    void initTestCase() { LoadSkin(SkinID); }
    void init()
    {
        QVERIFY(home_.Renew());
        InitDefaultData();
        RequestFlags = {};
        UsbLinked = false;
        messages_.clear();
        SetMsgBoxAnswerer([this](const QString& text, int icon, int layout, int ms) {
            messages_ << QStringLiteral("%1|%2|%3|%4").arg(text).arg(icon).arg(layout).arg(ms);
            return 1;
        });
    }
    void cleanup()
    {
        SetMsgBoxAnswerer({});
        SetFileDialogAnswerer({});
        SetLanguage::instance()->setLanguage(LanguageChinese);
        UsbLinked = false;
        home_.Drop();
    }

    void entriesInOrder_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Chinese") << int(LanguageChinese)
                                 << QStringList{"加载 电脑上场景文件", "另存为 电脑上场景文件", "加载 整机场景",
                                                "保存 整机场景", "导入EQ滤波器…", "导出EQ滤波器…"};
        QTest::newRow("English") << int(LanguageEnglish)
                                 << QStringList{"Load Machine Preset", "Save As Machine Preset", "Load All Presets",
                                                "Save All Presets", "Import EQ filters…", "Export EQ filters…"};
    }
    void entriesInOrder()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        PresetFileBtn button;
        QVERIFY(SetLanguage::instance()->setLanguage(language));
        button.ChangeLanguage();
        QStringList shown;
        for (QAction* action : button.findChild<QMenu*>()->actions())
            shown << action->text();
        QCOMPARE(shown, texts);
    }

    // Built with every entry on; the window turns the complete-state pair off
    // until the link starts. The single-file pair and its keys stay on.
    void completeEntriesFollowTheLink()
    {
        PresetFileBtn button;
        const auto enabled = [&] {
            QVector<bool> states;
            for (int e = 0; e < EntryCount; ++e)
                states << EntryOf(button, Entry(e))->isEnabled();
            return states;
        };
        QCOMPARE(enabled(), (QVector<bool>{true, true, true, true}));
        button.SetAllPresetEnabled(false);
        QCOMPARE(enabled(), (QVector<bool>{true, true, false, false}));
        button.SetAllPresetEnabled(true);
        QCOMPARE(enabled(), (QVector<bool>{true, true, true, true}));
        QCOMPARE(EntryOf(button, SaveSingle)->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(EntryOf(button, OpenSingle)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    }

    // The record is built with the button: from then on names are GBK.
    void buttonMakesNamesGBK()
    {
        SetLocaleTextCodec("UTF-8");
        PresetFileBtn button;
        QCOMPARE(LocaleTextCodec()->name(), QByteArray("GBK"));
    }

    // Offline a loaded file keeps its own name, replaces the live program in
    // both copies so nothing is to be sent, sets no request, and the panels
    // are refreshed; a save writes the file and renames nothing.
    void offlineLoadAndSave()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Road Trip.vxis"));
        Fill(CurProgram, 7);
        QVERIFY(SetFixedText(CurProgram.name(), ProgramHead::NameTextWidth, QStringLiteral("Share 7")));
        const ProgramBlock written = CurProgram;
        QVERIFY(PresetFileInfo().SavePresetFile(file, true));
        InitDefaultData();

        PresetFileBtn button;
        WindowCalls window(button);
        SetFileDialogAnswerer([&](const FileDialogRequest&) { return file; });
        EntryOf(button, OpenSingle)->trigger();
        QVERIFY(SameGroup(CurProgram, written));
        QVERIFY(SameBytes(SentProgram, CurProgram));
        QCOMPARE(LiveName(), QStringLiteral("Share 7"));
        QVERIFY(NoRequest());
        QCOMPARE(window.calls, (QStringList{"resetLinkButtons", "updateAllControls"}));
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join(" / ")));

        const QString saved = dir.filePath(QStringLiteral("Other Name.vxis"));
        SetFileDialogAnswerer([&](const FileDialogRequest&) { return saved; });
        window.calls.clear();
        EntryOf(button, SaveSingle)->trigger();
        QVERIFY(QFile::exists(saved));
        QCOMPARE(LiveName(), QStringLiteral("Share 7"));
        QVERIFY(NoRequest());
        QVERIFY(window.calls.isEmpty());
        QCOMPARE(messages_, QStringList{"保存场景成功！|2|0|2200"});
    }

    // The complete save asks for the read of the stored programs and writes
    // only when the read is done; a cancelled dialog asks for nothing and
    // keeps the path of a read under way.
    void completeSaveWaitsForTheRead()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("All.vxia"));
        // The complete-state entries work only while the processor is connected.
        UsbLinked = true;
        PresetFileBtn button;
        QString answer;
        SetFileDialogAnswerer([&](const FileDialogRequest&) { return answer; });

        EntryOf(button, SaveAll)->trigger();
        QVERIFY(NoRequest());
        answer = file;
        EntryOf(button, SaveAll)->trigger();
        QCOMPARE(int(RequestFlags.ReadAll), 1);
        QVERIFY(!QFile::exists(file));
        RequestFlags.ReadAll = 0;
        answer.clear();
        EntryOf(button, SaveAll)->trigger();
        QVERIFY(NoRequest());
        QVERIFY(messages_.isEmpty());

        Fill(MCUPresetBlocks[5], 11);
        button.SaveAllPresetFile();
        QCOMPARE(messages_, QStringList{"保存整机场景成功！|2|0|2200"});
        const QJsonObject document = QJsonDocument::fromJson(Unscrambled(ReadFileBytes(file))).object();
        QCOMPARE(document.value(QStringLiteral("fileType")).toString(), QStringLiteral("complete"));
        const QJsonArray stored6 = InnerArrays(document.value(QStringLiteral("data")).toArray().at(6).toObject(),
                                               QStringLiteral("output"));
        QCOMPARE(stored6.at(0).toArray().at(0).toInt(), int(MCUPresetBlocks[5].channels[0].data()[0]));
    }

    void folderRemembered_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(FolderCases)); ++i)
            QTest::newRow(FolderCases[i].name) << i;
    }
    void folderRemembered()
    {
        QFETCH(int, index);
        const FolderCase& c = FolderCases[index];
        QTemporaryDir dir;
        for (const char* sub : {"a", "b"})
            QVERIFY(QDir(dir.path()).mkpath(QLatin1String(sub)));
        const auto absolute = [&](const char* relative) {
            return QLatin1String(relative) == QLatin1String(RootFolder) ? QString::fromLatin1(RootFolder)
                                                                        : dir.filePath(QLatin1String(relative));
        };
        if (c.storedBefore)
            QSettings(SettingsOrg, PcFileGroup).setValue(QLatin1String(PresetPathKey), absolute(c.storedBefore));
        // The opened files exist: a load of one is accepted.
        QVERIFY(PresetFileInfo().SavePresetFile(dir.filePath(QStringLiteral("b/One.vxis")), true));

        PresetFileBtn button;
        for (const FolderStep& step : c.steps) {
            if (step.removeFirst)
                QVERIFY(QDir(absolute(step.removeFirst)).removeRecursively());
            QString offered;
            SetFileDialogAnswerer([&](const FileDialogRequest& request) {
                offered = request.folder;
                return *step.chosen ? dir.filePath(QLatin1String(step.chosen)) : QString();
            });
            // The complete-state entries work only while the processor is connected.
            UsbLinked = step.entry == OpenAll || step.entry == SaveAll;
            EntryOf(button, step.entry)->trigger();
            QCOMPARE(offered, absolute(step.offeredFolder));
            QCOMPARE(StoredFolder(), step.storedAfter ? absolute(step.storedAfter) : QString());
        }
    }

private:
    testsupport::PerTestHome home_;
    QStringList messages_;
};

TAVRIK_TEST_MAIN(TestPresetFileMenu)
#include "test_preset_file_menu.moc"
