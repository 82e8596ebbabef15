// A frameless window dragged by its top rows follows the pointer from where
// the window system has it, and its pop-up lists open at their box, also
// when the window system placed the window elsewhere than the program asked
// and did not tell. The input comes as the window system gives it: each
// event carries the pointer's place in the window and on the screen.

#include "support/TestMain.h"

#include "controls/WindowDrag.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QtTest>

namespace {
constexpr int DragZone = 25;
constexpr QSize WindowSize(300, 200);
constexpr QPoint AskedPlace(50, 50);
// Where the window system put the window instead.
constexpr QPoint ActualPlace(200, 120);
constexpr QRect ComboGeometry(60, 90, 120, 24);

class Window : public QDialog {
public:
    Window() : drag_(this, DragZone)
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        resize(WindowSize);
        combo = new QComboBox(this);
        combo->setGeometry(ComboGeometry);
        combo->addItems({QStringLiteral("ms"), QStringLiteral("cm"), QStringLiteral("inch")});
    }
    QComboBox* combo;

private:
    WindowDrag drag_;
};

// A mouse event at a place in the window, the window being at ActualPlace on the screen.
void Mouse(QWindow* window, QEvent::Type type, QPoint local, Qt::MouseButtons buttons, Qt::MouseButton button)
{
    static int timestamp = 0;
    qt_handleMouseEvent(window, local, local + ActualPlace, buttons, button, type, Qt::NoModifier, ++timestamp);
    QCoreApplication::processEvents();
}
}

class TestWindowDrag : public QObject {
    Q_OBJECT

    std::unique_ptr<Window> window_;

    bool ShowAtAskedPlace()
    {
        window_ = std::make_unique<Window>();
        window_->move(AskedPlace);
        window_->show();
        return QTest::qWaitForWindowExposed(window_.get()) && window_->pos() == AskedPlace;
    }

private slots:
    void cleanup() { window_.reset(); }

    void aDragMovesTheWindowFromWhereItShows_data()
    {
        QTest::addColumn<QPoint>("pressed");
        QTest::addColumn<QPoint>("moved");
        QTest::newRow("right and down") << QPoint(100, 10) << QPoint(30, 20);
        QTest::newRow("left and up") << QPoint(20, 5) << QPoint(-40, -15);
        QTest::newRow("near the zone's end") << QPoint(250, DragZone - 1) << QPoint(5, 60);
    }
    void aDragMovesTheWindowFromWhereItShows()
    {
        QFETCH(QPoint, pressed);
        QFETCH(QPoint, moved);
        QVERIFY(ShowAtAskedPlace());
        QWindow* handle = window_->windowHandle();
        Mouse(handle, QEvent::MouseButtonPress, pressed, Qt::LeftButton, Qt::LeftButton);
        // The window has not moved yet: the pointer is where it was pressed, in the window.
        Mouse(handle, QEvent::MouseMove, pressed + moved, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(window_->pos(), ActualPlace + moved);
        // Let go where the pointer stopped on the screen.
        Mouse(handle, QEvent::MouseButtonRelease, pressed + moved, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(window_->pos(), ActualPlace + moved);
    }

    void aPopupListOpensAtItsBox()
    {
        QVERIFY(ShowAtAskedPlace());
        QComboBox* combo = window_->combo;
        Mouse(window_->windowHandle(), QEvent::MouseButtonPress, ComboGeometry.center(), Qt::LeftButton,
              Qt::LeftButton);
        QCOMPARE(combo->mapToGlobal(QPoint()), ActualPlace + ComboGeometry.topLeft());
        QWidget* popup = combo->view()->window();
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(popup->geometry().left(), ActualPlace.x() + ComboGeometry.left());
    }
};

TAVRIK_TEST_MAIN(TestWindowDrag)
#include "test_window_drag.moc"
