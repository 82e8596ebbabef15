// The mixer opened from the window: while it runs, the window's key and wheel
// rules hand its entry boxes their steps; once it is closed, nothing of it stays.

#include "WindowActions.h"
#include "support/TestMain.h"

#include "dialogs/MixInputDlg.h"
#include "model/ProgramImages.h"

#include <QWheelEvent>

using namespace testsupport;

namespace {
constexpr int FirstInput = 0;

// Runs the check once the mixer is up and shown, then closes it in any case;
// false when it never came up.
bool WhileMixerOpen(Ormix* window, const std::function<void(MixInputDlg*)>& check)
{
    bool shown = false;
    QTimer::singleShot(0, window, [window, check, &shown] {
        shown = QTest::qWaitFor([window] { return window->MixerDlg && window->MixerDlg->isVisible(); }, LinkWaitMs);
        if (shown)
            check(window->MixerDlg.data());
        if (window->MixerDlg)
            window->MixerDlg->reject();
    });
    window->on_QBtn_Mixer_clicked();
    return shown;
}

bool Focused(NumSpin* box)
{
    box->activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    return QTest::qWaitFor([box] { return box->hasFocus(); }, LinkWaitMs);
}
}

class TestWindowMixer : public QObject {
    Q_OBJECT
private slots:
    void keysAndWheelStepTheMixersBox()
    {
        WindowFixture fx;
        Ormix* window = fx.Open();
        qApp->installEventFilter(window);
        const int start = CurProgram.channels[0].mixLevel[FirstInput];
        int afterKey = -1;
        int afterWheel = -1;
        const bool shown = WhileMixerOpen(window, [&](MixInputDlg* mixer) {
            NumSpin* first = mixer->Spins().value(0);
            QVERIFY(first && Focused(first));
            QTest::keyClick(first, Qt::Key_Down);
            afterKey = CurProgram.channels[0].mixLevel[FirstInput];
            QWheelEvent down(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
            QApplication::sendEvent(window, &down);
            afterWheel = CurProgram.channels[0].mixLevel[FirstInput];
        });
        qApp->removeEventFilter(window);
        QVERIFY(shown);
        QCOMPARE(afterKey, start - 1);
        QCOMPARE(afterWheel, start - 2);
        QVERIFY(!window->MixerDlg);
    }
};

TAVRIK_TEST_MAIN(TestWindowMixer)
#include "test_window_mixer.moc"
