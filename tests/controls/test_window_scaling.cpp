// Scaling a window built from a form: every descendant's geometry and limits
// by the scale, except a picture control's fixed size, which it set itself.

#include "controls/WindowScaling.h"
#include "model/ToolSettings.h"
#include "support/TestMain.h"

#include <QWidget>
#include <QtTest>

class TestWindowScaling : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ScaleFactor = 1.0f; }

    void scalesChildrenButNotFixedSizes_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QRect>("free");
        QTest::addColumn<QSize>("freeMinimum");
        QTest::addColumn<QRect>("fixed");
        QTest::newRow("1.0") << 1.0f << QRect(10, 20, 100, 30) << QSize(55, 21) << QRect(40, 50, 23, 23);
        // 1.15 as a float is a little below 1.15: 20 x 1.15 truncates to 22.
        QTest::newRow("1.15") << 1.15f << QRect(11, 22, 114, 34) << QSize(63, 24) << QRect(45, 57, 23, 23);
        QTest::newRow("1.25") << 1.25f << QRect(12, 25, 125, 37) << QSize(68, 26) << QRect(50, 62, 23, 23);
    }
    void scalesChildrenButNotFixedSizes()
    {
        QFETCH(float, scale);
        QWidget window;
        window.resize(200, 100);
        auto* free = new QWidget(&window);
        free->setMinimumSize(55, 21);
        free->setGeometry(10, 20, 100, 30);
        auto* fixed = new QWidget(&window);
        fixed->setFixedSize(23, 23);
        fixed->move(40, 50);
        ScaleFactor = scale;

        ScaleDialogToFactor(&window);

        QTEST(free->geometry(), "free");
        QTEST(free->minimumSize(), "freeMinimum");
        QTEST(fixed->geometry(), "fixed");
        QCOMPARE(window.size(), QSize(Scaled(200), Scaled(100)));
    }
};

TAVRIK_TEST_MAIN(TestWindowScaling)
#include "test_window_scaling.moc"
