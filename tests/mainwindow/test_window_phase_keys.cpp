// The phase dialog, which no window opens, while it exists: the main window's
// key and wheel rules step its focused slider and entry box, the wheel
// wherever the pointer is.

#include "WindowActions.h"
#include "support/TestMain.h"

#include "controls/PixmapSlider.h"
#include "extras/PhaseSetDlg.h"

#include <QWheelEvent>

using namespace testsupport;

namespace {
// Both controls start here, so a single step in either direction gives 99 or 101.
constexpr int StartPhase = 100;
// One wheel notch in Qt's angle-delta units (eighths of a degree), so ±1 notch becomes ±120.
constexpr int WheelNotch = 120;

bool Focused(QWidget* control)
{
    // The window is activated first: a widget in an inactive window does not report hasFocus.
    control->activateWindow();
    control->setFocus(Qt::OtherFocusReason);
    return QTest::qWaitFor([control] { return control->hasFocus(); }, LinkWaitMs);
}

// A wheel turn over the main window, away from the dialog.
void TurnWheelOver(QWidget* window, int notches)
{
    // The pointer sits at (1,1), the window's corner, with a vertical angle delta of notches × 120
    // and no pixel delta.
    QWheelEvent turn(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, notches * WheelNotch), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers at once and passes through application event filters, so the result can
    // be read right after.
    QApplication::sendEvent(window, &turn);
}
}

class TestWindowPhaseKeys : public QObject {
    Q_OBJECT
private slots:
    void phaseControlsStepThroughTheWindow_data()
    {
        // A key of 0 marks a wheel row; notches is read only then.
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("notches");
        QTest::addColumn<int>("phase");
        QTest::newRow("slider, Left") << "QSlider_Phase" << int(Qt::Key_Left) << 0 << StartPhase - 1;
        QTest::newRow("slider, Right") << "QSlider_Phase" << int(Qt::Key_Right) << 0 << StartPhase + 1;
        QTest::newRow("slider, wheel up") << "QSlider_Phase" << 0 << 1 << StartPhase + 1;
        QTest::newRow("slider, wheel down") << "QSlider_Phase" << 0 << -1 << StartPhase - 1;
        QTest::newRow("box, Up") << "QSP_Phase" << int(Qt::Key_Up) << 0 << StartPhase + 1;
        QTest::newRow("box, Down") << "QSP_Phase" << int(Qt::Key_Down) << 0 << StartPhase - 1;
        QTest::newRow("box, wheel up") << "QSP_Phase" << 0 << 1 << StartPhase + 1;
        QTest::newRow("box, wheel down") << "QSP_Phase" << 0 << -1 << StartPhase - 1;
    }
    void phaseControlsStepThroughTheWindow()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, notches);
        QFETCH(int, phase);
        WindowFixture fx;
        Ormix* window = fx.Open();
        // As an application-wide filter, the window sees keys and wheel turns meant for the dialog
        // it does not own.
        qApp->installEventFilter(window);
        PhaseSetDlg dialog;
        dialog.show();
        auto* slider = ChildOf<PixmapSlider>(&dialog, "QSlider_Phase");
        auto* box = ChildOf<NumSpin>(&dialog, "QSP_Phase");
        slider->setValue(StartPhase, false);
        box->setSpinValue(StartPhase);
        // The cast gives the conditional's two pointer types a common type.
        QWidget* focused = control == QLatin1String("QSP_Phase") ? static_cast<QWidget*>(box) : slider;
        QVERIFY(Focused(focused));

        if (key)
            QTest::keyClick(focused, Qt::Key(key));
        else
            TurnWheelOver(window, notches);
        qApp->removeEventFilter(window);
        // For example, "box, Down" goes from 100 to 99.
        QCOMPARE(focused == box ? box->value() : slider->value(), phase);
    }
};

TAVRIK_TEST_MAIN(TestWindowPhaseKeys)
#include "test_window_phase_keys.moc"
