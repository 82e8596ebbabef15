// The curve toggles beside the curve view: each click flips its picture and
// its channel's CurveShowFlags entry and asks for a redraw.

#include "controls/myPushButton.h"
#include "mainwindow/panels/Channel_LineDlg.h"
#include "skin/Skin.h"
#include "model/GlobalConfig.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"
#include "support/TestMain.h"

#include <QSignalSpy>

namespace {
constexpr int WaitMs = 5000;

// Only direct children count, and the tests take the list's order as channel order: index 0 is
// output 1 and index 2 is output 3.
QList<myPushButton*> Toggles(const Channel_LineDlg& column)
{
    return column.findChildren<myPushButton*>(QString(), Qt::FindDirectChildrenOnly);
}
}

class TestCurveToggles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitGlobalConfig();
        LoadSkin(0);
    }

    // Runs before each test, so every test starts with all further curves hidden and the same
    // DeviceMode.
    void init()
    {
        CurveShowFlags.fill(0);
        DeviceMode = 3;
    }

    // A new column holds one toggle per output. The toggles sit at x 7 in six rows about 38 pixels
    // apart, each has a size, and none starts checked.
    void togglesStandInAColumn()
    {
        Channel_LineDlg column;
        QCOMPARE(column.objectName(), QStringLiteral("Channel_LineDlg"));
        const QList<myPushButton*> toggles = Toggles(column);
        QCOMPARE(toggles.size(), OutChannelMax);
        const int rows[] = {5, 42, 80, 118, 156, 193};
        for (int i = 0; i < OutChannelMax; ++i) {
            QCOMPARE(toggles[i]->pos(), QPoint(7, rows[i]));
            QVERIFY(!toggles[i]->size().isEmpty());
            QVERIFY(!toggles[i]->isBtnChecked());
        }
    }

    void clickingTwiceRestores()
    {
        Channel_LineDlg column;
        column.resize(55, 210);
        column.show();
        // The column must be exposed before grab() gives the painted picture that the later grabs
        // are compared against.
        QVERIFY(QTest::qWaitForWindowExposed(&column, WaitMs));
        // Counts updateEQMap emissions, so each click must ask for exactly one redraw.
        QSignalSpy redraws(&column, &Channel_LineDlg::updateEQMap);
        myPushButton* third = Toggles(column).at(2);
        const QImage unlit = third->grab().toImage();

        QTest::mouseClick(third, Qt::LeftButton);
        QCOMPARE(redraws.count(), 1);
        QCOMPARE(int(CurveShowFlags[2]), 1);
        QVERIFY(third->isBtnChecked());
        QVERIFY(third->grab().toImage() != unlit);
        // A click on the third toggle flips only flag 2 and leaves the other five at 0.
        for (const int other : {0, 1, 3, 4, 5})
            QCOMPARE(int(CurveShowFlags[std::size_t(other)]), 0);

        QTest::mouseClick(third, Qt::LeftButton);
        QCOMPARE(redraws.count(), 2);
        QCOMPARE(int(CurveShowFlags[2]), 0);
        QVERIFY(!third->isBtnChecked());
        // The second click brings back the unlit picture pixel for pixel, not just some unchecked
        // look.
        QCOMPARE(third->grab().toImage(), unlit);
    }
};

TAVRIK_TEST_MAIN(TestCurveToggles)
#include "test_curve_toggles.moc"
