// The options menu in the main window: the language entry retranslates the
// window and its menus when the translation loads, and only then is the
// choice stored; the factory reset reaches the connected processor.

#include "WindowFixture.h"
#include "support/TestMain.h"

#include "controls/SetLanguage.h"
#include "dialogs/OptionsMenuBtn.h"

#include <QMenu>
#include <QSettings>

using namespace testsupport;

class TestWindowOptions : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;

    OptionsMenuBtn* Options() { return fx_->Child<OptionsMenuBtn>("QB_Option_Menu"); }
    QStringList EntryTexts()
    {
        QStringList texts;
        for (QAction* action : Options()->Menu()->actions())
            texts << action->text();
        return texts;
    }

private slots:
    void init()
    {
        CurLanguage = LanguageChinese;
        SetLanguage::instance()->setLanguage(LanguageChinese);
        QSettings(SettingsOrg, SettingGroup).remove(LangKey);
        fx_ = std::make_unique<WindowFixture>();
        fx_->Open();
    }
    void cleanup()
    {
        fx_.reset();
        CurLanguage = LanguageChinese;
        SetLanguage::instance()->setLanguage(LanguageChinese);
    }

    void languageEntry()
    {
        struct Step {
            bool translationThere;
            QVariant stored;
            const char* optionButton;
            QStringList entries;
        };
        const QStringList chinese{QStringLiteral("English"), QStringLiteral("固件更新"), QStringLiteral("恢复出厂设置"),
                                  QStringLiteral("关于")};
        const QStringList english{QStringLiteral("中文"), QStringLiteral("Firmware update"),
                                  QStringLiteral("Restore factory settings"), QStringLiteral("About")};
        const Step steps[] = {
            {false, QVariant(), "选项", chinese},
            {true, LanguageEnglish, "Option", english},
            {true, LanguageChinese, "选项", chinese},
        };
        for (const Step& step : steps) {
            QAction* entry = Options()->Menu()->actions().first();
            if (step.translationThere) {
                entry->trigger();
            } else {
                Q_CLEANUP_RESOURCE(language);
                entry->trigger();
                Q_INIT_RESOURCE(language);
            }
            QCOMPARE(QSettings(SettingsOrg, SettingGroup).value(LangKey), step.stored);
            QCOMPARE(Options()->text(), QString::fromUtf8(step.optionButton));
            QCOMPARE(EntryTexts(), step.entries);
        }
    }

    void factoryResetReachesTheProcessor()
    {
        SimBusDevice device(NamedSim("reset"));
        fx_.reset();
        fx_ = std::make_unique<WindowFixture>();
        QVERIFY(fx_->OpenConnected(device));
        ForgetReceivedFrames(device);
        Options()->Menu()->actions().at(2)->trigger();
        QCOMPARE(fx_->messages, QStringList{MessageRecord(QStringLiteral("是否恢复出厂设置？"), 1, 4, 0)});
        QVERIFY(QTest::qWaitFor([&] {
            for (const QByteArray& frame : ReceivedRequests(device))
                if (Frame::Byte(frame[Frame::IdOffset]) == SysId::FactoryReset)
                    return true;
            return false;
        }, LinkWaitMs));
    }
};

TAVRIK_TEST_MAIN(TestWindowOptions)
#include "test_window_options.moc"
