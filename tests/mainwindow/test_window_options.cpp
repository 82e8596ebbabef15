// The options menu in the main window: the language entry retranslates the
// window and its menus when the translation loads, and only then is the
// choice stored; the factory reset reaches the connected processor.

#include "WindowActions.h"
#include "support/FrameBytes.h"
#include "support/ProcessorState.h"
#include "support/TestMain.h"

#include "controls/SetLanguage.h"
#include "dialogs/OptionsMenuBtn.h"
#include "mainwindow/panels/PresetForm.h"
#include "model/ProgramImages.h"

#include <QMenu>
#include <QSettings>

#include <cstring>

using namespace testsupport;

namespace {
// The index of "恢复出厂设置" (Restore factory settings) among the options menu's actions; the first
// test uses the literal 2 for the same entry.
constexpr int FactoryResetEntry = 2;
// The stored program that SavePresetSlot writes to, also passed to ProcessorChannel as the program
// whose channels are checked.
constexpr int StoreSlot = 1;

// Copies the processor's system item id into a QByteArray inside WithProcessor, so the returned
// bytes do not depend on the processor afterwards. The id must be one the processor state holds.
QByteArray ProcessorSystemItem(SimBusDevice& device, int id)
{
    return device.WithProcessor([&](SimProcessor& p) {
        const Sim::SystemItem* item = p.State().System(id);
        return QByteArray(reinterpret_cast<const char*>(item->data()), int(item->size()));
    });
}
}

class TestWindowOptions : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;

    // The button is looked up by object name on each call, so the same lookup still works after a
    // retranslation changes its text.
    OptionsMenuBtn* Options() { return fx_->Child<OptionsMenuBtn>("QB_Option_Menu"); }
    QStringList EntryTexts()
    {
        QStringList texts;
        for (QAction* action : Options()->Menu()->actions())
            texts << action->text();
        return texts;
    }

private slots:
    // Each test starts in Chinese with no stored language choice, and the window is opened
    // afterwards.
    void init()
    {
        CurLanguage = LanguageChinese;
        SetLanguage::instance()->setLanguage(LanguageChinese);
        QSettings(SettingsOrg, SettingGroup).remove(LangKey);
        fx_ = std::make_unique<WindowFixture>();
        fx_->Open();
    }
    // Chinese is set back so that a language chosen here does not carry over into the next test.
    void cleanup()
    {
        fx_.reset();
        CurLanguage = LanguageChinese;
        SetLanguage::instance()->setLanguage(LanguageChinese);
    }

    void languageEntry()
    {
        // translationThere says whether the language resource is registered when the entry is
        // triggered; stored is the settings value expected afterwards, and the last two are the
        // texts expected on the button and in the menu.
        struct Step {
            bool translationThere;
            QVariant stored;
            const char* optionButton;
            QStringList entries;
        };
        // The first entry always offers the other language: "English" while the window is in
        // Chinese, "中文" while it is in English.
        const QStringList chinese{QStringLiteral("English"), QStringLiteral("固件更新"), QStringLiteral("恢复出厂设置"),
                                  QStringLiteral("延时…"), QStringLiteral("听音位置…"), QStringLiteral("设置…"),
                                  QStringLiteral("关于")};
        const QStringList english{QStringLiteral("中文"), QStringLiteral("Firmware update"),
                                  QStringLiteral("Restore factory settings"), QStringLiteral("Delay…"),
                                  QStringLiteral("Listening position…"), QStringLiteral("Settings…"),
                                  QStringLiteral("About")};
        // With no translation to load, nothing changes and nothing is stored. Switching to English
        // then stores LanguageEnglish, and switching back stores LanguageChinese.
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
                // The compiled-in language resource is unregistered so the translation cannot
                // load, then registered again so the later steps find it.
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
        // init's unconnected window is dropped, and a new fixture opens connected to the device.
        SimBusDevice device(NamedSim("reset"));
        fx_.reset();
        fx_ = std::make_unique<WindowFixture>();
        QVERIFY(fx_->OpenConnected(device));
        // Only frames sent after this point are looked at.
        ForgetReceivedFrames(device);
        Options()->Menu()->actions().at(2)->trigger();
        // Exactly one message box is expected, the reset question.
        QCOMPARE(fx_->messages, QStringList{MessageRecord(QStringLiteral("是否恢复出厂设置？"), 1, 4, 0)});
        QVERIFY(QTest::qWaitFor([&] {
            for (const QByteArray& frame : ReceivedRequests(device))
                if (Frame::Byte(frame[Frame::IdOffset]) == SysId::FactoryReset)
                    return true;
            return false;
        }, LinkWaitMs));
    }

    // The processor is read again as at the connect, under the loading
    // overlay; the window then shows the factory tune, and a later store
    // sends that, not the tune from before.
    void factoryResetShowsTheFactoryTune()
    {
        SimBusDevice device(NamedSim("reset-tune"));
        fx_.reset();
        fx_ = std::make_unique<WindowFixture>();
        QVERIFY(fx_->OpenConnected(device));
        Ormix* w = fx_->window.get();
        // The processor's live channels at connect, taken as the factory tune that the reset must
        // bring back.
        QList<QByteArray> factoryChannels;
        for (int c = 0; c < OutChannelMax; ++c)
            factoryChannels << ProcessorChannel(device, Frame::LiveProgram, c);
        {
            // The image is changed with the link's mutex held, and the current preset ID is set to
            // 3 so that its later reset to 0 can be seen.
            QMutexLocker lock(&w->CurrentLink()->LinkMutex);
            MakeChannelsDistinct();
            CurSysData.setCurPresetID(3);
        }
        w->UpdateAllControls(false);
        // True once every live channel on the processor matches the image byte for byte. The mutex
        // is held so the image does not change during the comparison.
        const auto tuneSent = [&] {
            QMutexLocker lock(&w->CurrentLink()->LinkMutex);
            for (int c = 0; c < OutChannelMax; ++c)
                if (ProcessorChannel(device, Frame::LiveProgram, c)
                    != BytesOf(CurProgram.channels[std::size_t(c)].data(), ChannelBlock::Size))
                    return false;
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(tuneSent(), LinkWaitMs);
        QVERIFY(Settled(device));
        // Channel 2 must differ from its factory bytes, which shows the tune really changed before
        // the reset.
        QVERIFY(ProcessorChannel(device, Frame::LiveProgram, 2) != factoryChannels.at(2));
        ForgetReceivedFrames(device);

        Options()->Menu()->actions().at(FactoryResetEntry)->trigger();

        // A second load over (the connect made the first), the overlay hidden and three polls
        // after the last request mark the reread as finished.
        QTRY_VERIFY_WITH_TIMEOUT(fx_->loadOvers() >= 2 && !w->Overlay()->isVisible() && PollsAfterLastRequest(device, 3),
                                 LinkWaitMs);
        // The requests must be the reset write followed by the same full read the connect makes.
        QCOMPARE(Described(ReceivedRequests(device)),
                 QStringList{SystemWrite(SysId::FactoryReset)} + FullReadDescribed());
        for (int c = 0; c < OutChannelMax; ++c) {
            QCOMPARE(BytesOf(CurProgram.channels[std::size_t(c)].data(), ChannelBlock::Size), factoryChannels.at(c));
            ChannelBlock factory;
            // The factory bytes are copied into a ChannelBlock so their gain can be compared with
            // the strip's box.
            std::memcpy(factory.data(), factoryChannels.at(c).constData(), ChannelBlock::Size);
            QCOMPARE(StripBox(w, c, "QSpin_CH_Gain")->value(), int(factory.settings.gain()));
        }
        for (int id : DataCommunication::ExchangedSystemIds)
            QCOMPARE(BytesOf(CurSysData.item(id), ParamItemSize), ProcessorSystemItem(device, id));
        // The preset ID set to 3 above comes back as 0 from the reread.
        QCOMPARE(int(CurSysData.curPresetID()), 0);

        ForgetReceivedFrames(device);
        w->PresetPanel->SavePresetSlot(StoreSlot);
        // Storing sends requests. The wait lasts until they have settled and the overlay is gone,
        // and then slot StoreSlot must hold the factory channels, not the tune from before.
        QTRY_VERIFY_WITH_TIMEOUT(!ReceivedRequests(device).isEmpty() && PollsAfterLastRequest(device, 3)
                                     && !w->Overlay()->isVisible(),
                                 LinkWaitMs);
        for (int c = 0; c < OutChannelMax; ++c)
            QCOMPARE(ProcessorChannel(device, StoreSlot, c), factoryChannels.at(c));
    }
};

TAVRIK_TEST_MAIN(TestWindowOptions)
#include "test_window_options.moc"
