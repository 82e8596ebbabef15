// The options menu alone: its entries for each processor variant and
// language, the language switch and what it stores, the factory reset at the
// substitute processor, and the about box.

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include "controls/SetLanguage.h"
#include "controls/ShowMsgBox.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/OptionsMenuBtn.h"
#include "model/GlobalConfig.h"
#include "model/ToolSettings.h"
#include "skin/Skin.h"
#include "support/LinkSession.h"
#include "support/MessageRecord.h"
#include "support/TestMain.h"

using namespace testsupport;

namespace {
// Expected record of the reset question, built by the same MessageRecord call as the answerer in
// init so the strings compare equal; its fields are text, icon, layout and milliseconds, in that
// order.
const QString ResetQuestion = MessageRecord(QStringLiteral("是否恢复出厂设置？"), 1, 4, 0);
// Notice expected after a confirmed reset while no processor is linked; the "yes" row of
// factoryResetOffline expects it right after the question.
const QString NoDevice = MessageRecord(QStringLiteral("未找到设备！"), 1, 0, 2200);

// Collects the entry texts in menu order; an entry without text yields an empty string, which the
// variant rows expect at one position.
QStringList EntryTexts(const OptionsMenuBtn& button)
{
    QStringList texts;
    for (QAction* action : button.Menu()->actions())
        texts << action->text();
    return texts;
}

// Returns the first entry whose text matches exactly, or null; callers trigger the result
// directly, so the text must be the Chinese one that init selects.
QAction* Entry(const OptionsMenuBtn& button, const QString& text)
{
    for (QAction* action : button.Menu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// A frame is a factory reset when its type byte marks a system frame and its id byte is the
// factory-reset id, both read at the offsets Frame defines.
bool IsFactoryReset(const QByteArray& frame)
{
    return Frame::Byte(frame[Frame::TypeOffset]) == Frame::TypeSystem
           && Frame::Byte(frame[Frame::IdOffset]) == SysId::FactoryReset;
}

// Each matching frame adds 1, since the bool converts to 0 or 1; callers forget earlier frames
// first, so only requests sent after the menu action are counted.
int FactoryResets(SimBusDevice& device)
{
    int count = 0;
    for (const QByteArray& frame : ReceivedRequests(device))
        count += IsFactoryReset(frame);
    return count;
}

// The about box's texts while it runs.
struct AboutTexts {
    QString software;
    QString device;
};
// The zero-delay timer is queued before the box opens, so it fires inside the box's modal loop,
// reads both labels of the active AboutDlg and closes it, which lets ShowAboutDlg return; with no
// AboutDlg active the texts stay empty.
AboutTexts ShownAboutTexts(OptionsMenuBtn& button)
{
    AboutTexts texts;
    QTimer::singleShot(0, [&texts] {
        auto* about = qobject_cast<AboutDlg*>(QApplication::activeModalWidget());
        if (!about)
            return;
        texts.software = about->findChild<QLabel*>(QStringLiteral("QLabel_About_softwareVersion"))->text();
        texts.device = about->findChild<QLabel*>(QStringLiteral("QLabel_About_DrivceVersion"))->text();
        about->close();
    });
    button.ShowAboutDlg();
    return texts;
}
}

class TestOptionsMenu : public QObject {
    Q_OBJECT

    QStringList shown_;
    // Value the answerer returns for every message box; rows set it before triggering an entry,
    // and init restores 1.
    int answer_ = 1;

private slots:
    void initTestCase() { LoadSkin(0); }
    void init()
    {
        shown_.clear();
        answer_ = 1;
        // Message boxes are answered here instead of shown: each is recorded in shown_ and gets
        // answer_, so no dialog blocks the test.
        SetMsgBoxAnswerer([this](const QString& text, int icon, int layout, int ms) {
            shown_ << MessageRecord(text, icon, layout, ms);
            return answer_;
        });
        DeviceMode = 3;
        CurLanguage = LanguageChinese;
        SetLanguage::instance()->setLanguage(LanguageChinese);
        // Removing the stored language lets languageSwitch expect an invalid QVariant until a
        // switch succeeds.
        QSettings(SettingsOrg, SettingGroup).remove(LangKey);
        ResetHostState();
        // Clearing the device version makes the about box show an empty device text before any
        // link.
        DeviceVersion.clear();
    }
    void cleanup() { SetMsgBoxAnswerer({}); }

    // Mode 3 is checked in both languages; modes 2 and 1 each add one empty-text entry, at the
    // second and third position respectively.
    void entries_data()
    {
        QTest::addColumn<int>("deviceMode");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("this processor")
            << 3 << LanguageChinese
            << QStringList{QStringLiteral("English"), QStringLiteral("固件更新"), QStringLiteral("恢复出厂设置"),
                           QStringLiteral("延时…"), QStringLiteral("听音位置…"), QStringLiteral("设置…"), QStringLiteral("关于")};
        QTest::newRow("this processor, English")
            << 3 << LanguageEnglish
            << QStringList{QStringLiteral("中文"), QStringLiteral("Firmware update"), QStringLiteral("Restore factory settings"),
                           QStringLiteral("Delay…"), QStringLiteral("Listening position…"), QStringLiteral("Settings…"),
                           QStringLiteral("About")};
        QTest::newRow("noise-gate variant")
            << 2 << LanguageChinese
            << QStringList{QStringLiteral("English"), QString(), QStringLiteral("固件更新"), QStringLiteral("恢复出厂设置"),
                           QStringLiteral("延时…"), QStringLiteral("听音位置…"), QStringLiteral("设置…"), QStringLiteral("关于")};
        QTest::newRow("default-source variant")
            << 1 << LanguageChinese
            << QStringList{QStringLiteral("English"), QStringLiteral("固件更新"), QString(), QStringLiteral("恢复出厂设置"),
                           QStringLiteral("延时…"), QStringLiteral("听音位置…"), QStringLiteral("设置…"), QStringLiteral("关于")};
    }
    void entries()
    {
        QFETCH(int, deviceMode);
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        DeviceMode = deviceMode;
        CurLanguage = language;
        // The switch happens before the button is built, so its texts come from the translation
        // just loaded.
        QVERIFY(SetLanguage::instance()->setLanguage(language));
        OptionsMenuBtn button;
        QCOMPARE(EntryTexts(button), texts);
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    }

    // Each choice switches to the other language and stores it; a translation
    // that does not load changes and stores nothing.
    void languageSwitch()
    {
        OptionsMenuBtn button;
        // The test makes this connection itself, so ChangeLanguage runs on each switch and renames
        // the first entry.
        QObject::connect(SetLanguage::instance(), &SetLanguage::LanguageChaned, &button, &OptionsMenuBtn::ChangeLanguage);
        struct Step {
            bool translationThere;
            int language;
            QVariant stored;
            const char* entry;
        };
        // First the translation is missing, so the language stays Chinese and nothing is stored;
        // then two switches alternate the language and store each one, while the first entry
        // always names the other language.
        const Step steps[] = {
            {false, LanguageChinese, QVariant(), "English"},
            {true, LanguageEnglish, LanguageEnglish, "中文"},
            {true, LanguageChinese, LanguageChinese, "English"},
        };
        for (const Step& step : steps) {
            QAction* entry = button.Menu()->actions().first();
            if (step.translationThere) {
                entry->trigger();
            } else {
                // Unloading the compiled-in language resource makes the translation fail to load
                // for this trigger; reinitialising it afterwards restores it for the later steps.
                Q_CLEANUP_RESOURCE(language);
                entry->trigger();
                Q_INIT_RESOURCE(language);
            }
            QCOMPARE(CurLanguage, step.language);
            QCOMPARE(QSettings(SettingsOrg, SettingGroup).value(LangKey), step.stored);
            QCOMPARE(entry->text(), QString::fromUtf8(step.entry));
        }
    }

    void factoryResetOffline_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("yes") << 1 << QStringList{ResetQuestion, NoDevice};
        QTest::newRow("no") << 0 << QStringList{ResetQuestion};
    }
    // With no device, confirming shows the question and then the no-device notice, while declining
    // shows only the question; in both cases no factory-reset request is flagged.
    void factoryResetOffline()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, messages);
        answer_ = answer;
        OptionsMenuBtn button;
        Entry(button, QStringLiteral("恢复出厂设置"))->trigger();
        QCOMPARE(shown_, messages);
        QCOMPARE(int(RequestFlags.FactoryReset), 0);
    }

    void factoryResetAtTheProcessor_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("resets");
        QTest::newRow("yes") << 1 << 1;
        QTest::newRow("no") << 0 << 0;
    }
    void factoryResetAtTheProcessor()
    {
        QFETCH(int, answer);
        QFETCH(int, resets);
        // Plugging and connecting link the simulated processor; forgetting the frames then drops
        // the connection traffic, so FactoryResets sees only later requests.
        SimBusDevice device;
        QVERIFY(device.Plug());
        LinkSession session;
        QVERIFY(session.Connect());
        ForgetReceivedFrames(device);
        answer_ = answer;
        OptionsMenuBtn button;
        Entry(button, QStringLiteral("恢复出厂设置"))->trigger();
        QCOMPARE(shown_, QStringList{ResetQuestion});
        // Waits for one reset frame or for three device polls after the last request, so the "no"
        // row can end before LinkWaitMs runs out; the count must then match the row.
        QVERIFY(QTest::qWaitFor([&] { return FactoryResets(device) == 1 || PollsAfterLastRequest(device, 3); },
                                LinkWaitMs));
        QCOMPARE(FactoryResets(device), resets);
    }

    void aboutBoxVersions()
    {
        OptionsMenuBtn button;
        // Unlinked, the box shows the fixed software text and an empty device text.
        const AboutTexts before = ShownAboutTexts(button);
        QCOMPARE(before.software, QStringLiteral("PPVX-MV1.00"));
        QCOMPARE(before.device, QString());

        SimBusDevice device;
        QVERIFY(device.Plug());
        LinkSession session;
        QVERIFY(session.Connect());
        // Once linked, the software text is PcVersion and the device text is the simulated
        // device's version text, read as Latin-1.
        const AboutTexts linked = ShownAboutTexts(button);
        QCOMPARE(linked.software, PcVersion);
        QCOMPARE(linked.device, QString::fromLatin1(SimConfig().versionText));
    }
};

TAVRIK_TEST_MAIN(TestOptionsMenu)
#include "test_options_menu.moc"
