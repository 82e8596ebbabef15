// A value typed into an entry box and not committed with Return is never left
// behind in its box: a click on the window's background commits it, and so
// does every close of the tool, before the link ends, so that the processor
// has it. All of it through the window system, as a user's hand gives it.

#include "WindowActions.h"
#include "support/TestMain.h"
#include "support/WindowInput.h"

#include <QLineEdit>

#include <functional>

using namespace testsupport;

namespace {
constexpr int Output = 0;
constexpr int ZeroDb = 600;
constexpr int MinusSixDb = 540;
// Where the settings item's gain word lies in a channel block.
constexpr int GainOffset = ChannelBlock::SettingsItem * ParamItemSize + 2;

int ProcessorGain(SimBusDevice& device)
{
    return device.WithProcessor([](SimProcessor& p) {
        const Byte* channel = p.State().Channel(0, Output);
        return channel[GainOffset] | channel[GainOffset + 1] << 8;
    });
}

enum class Leave { BackgroundClick, CloseButton, WindowManagerClose };
}
Q_DECLARE_METATYPE(Leave)

class TestWindowTypedValues : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;

private slots:
    void init() { fx_ = std::make_unique<WindowFixture>(); }
    void cleanup() { fx_.reset(); }

    void aTypedGainReachesTheProcessor_data()
    {
        QTest::addColumn<Leave>("leave");
        QTest::newRow("click on the background") << Leave::BackgroundClick;
        QTest::newRow("close button") << Leave::CloseButton;
        QTest::newRow("window manager's close") << Leave::WindowManagerClose;
    }
    void aTypedGainReachesTheProcessor()
    {
        QFETCH(Leave, leave);
        SimBusDevice device(NamedSim("typed"));
        QVERIFY(fx_->OpenConnected(device));
        Ormix* window = fx_->window.get();
        QCOMPARE(ProcessorGain(device), ZeroDb);
        QVERIFY(Activated(window));
        NumSpin* box = StripBox(window, Output, "QSpin_CH_Gain");
        QVERIFY(ClickAsUser(box));
        QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), LinkWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(box->findChild<QLineEdit*>()->selectedText(), box->text(), LinkWaitMs);
        TypeAsUser(window, QStringLiteral("-6"));

        switch (leave) {
        case Leave::BackgroundClick: {
            const QPoint spot = BackgroundSpot(window);
            QVERIFY(!spot.isNull());
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, spot);
            QTRY_COMPARE_WITH_TIMEOUT(ProcessorGain(device), MinusSixDb, LinkWaitMs);
            QVERIFY(!box->hasFocus());
            QCOMPARE(box->text(), QStringLiteral("-6.0dB"));
            break;
        }
        case Leave::CloseButton:
            QVERIFY(ClosesOnRequest(window));
            QCOMPARE(ProcessorGain(device), MinusSixDb);
            break;
        case Leave::WindowManagerClose:
            QVERIFY(EndsTheLoopOnRequest(window, CloseFromTheWindowManager));
            QCOMPARE(ProcessorGain(device), MinusSixDb);
            break;
        }
    }
};

TAVRIK_TEST_MAIN(TestWindowTypedValues)
#include "test_window_typed_values.moc"
