// The loading overlay follows the progress of a bulk job: it shows on any
// number, fades out at the maximum, hides after a pause in the progress,
// blocks the other windows while it shows, and lets status replies through
// again at the job's end.

#include <QGuiApplication>
#include <QSignalSpy>
#include <QWindow>
#include <QTimer>

#include <memory>

#include "dialogs/LoadDisplayDlg.h"
#include "model/LinkState.h"
#include "support/TestMain.h"

namespace {
constexpr int JobMaximum = 10;
// Generous against the 3-s watchdog and the 200-ms fade.
constexpr int HideWaitMs = 15000;
constexpr int ProgressTickMs = 1000;
constexpr int ProgressTicks = 5;   // together well beyond one watchdog period
}

class TestLoadOverlayProgress : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        overlay_.reset(new LoadDisplayDlg);
        overlay_->setMaxRange(JobMaximum);
        BusyFlag = true;
    }

    void cleanup()
    {
        overlay_.reset();
        BusyFlag = false;
    }

    void maximumReportsFadesAndHides()
    {
        QSignalSpy over(overlay_.get(), &LoadDisplayDlg::loadOver);
        overlay_->setPersent(JobMaximum - 1);
        QCOMPARE(over.count(), 0);
        QVERIFY(BusyFlag);

        overlay_->setPersent(JobMaximum);
        QCOMPARE(over.count(), 1);
        QVERIFY(!BusyFlag);
        QTRY_VERIFY_WITH_TIMEOUT(!overlay_->isVisible(), HideWaitMs);
    }

    void numberWhileHiddenShowsIt()
    {
        QVERIFY(!overlay_->isVisible());
        overlay_->setPersent(1);
        QVERIFY(overlay_->isVisible());
    }

    void numberAfterFadeOutShowsItOpaque()
    {
        overlay_->setPersent(JobMaximum);
        QTRY_VERIFY_WITH_TIMEOUT(!overlay_->isVisible(), HideWaitMs);
        overlay_->setPersent(1);
        QVERIFY(overlay_->isVisible());
        QCOMPARE(overlay_->windowOpacity(), 1.0);
    }

    // Numbers keep it up for longer than one watchdog period; after the last
    // one it hides by itself, without the maximum ever being reached.
    void numbersSkippingMaximumHideAfterTheLast()
    {
        QSignalSpy over(overlay_.get(), &LoadDisplayDlg::loadOver);
        int sent = 0;
        bool hiddenBetweenNumbers = false;
        QTimer ticks;
        ticks.setInterval(ProgressTickMs);
        connect(&ticks, &QTimer::timeout, [&] {
            if (sent > 0 && !overlay_->isVisible())
                hiddenBetweenNumbers = true;
            overlay_->setPersent(++sent);
            if (sent == ProgressTicks)
                ticks.stop();
        });
        ticks.start();
        QTRY_COMPARE_WITH_TIMEOUT(sent, ProgressTicks, HideWaitMs);
        QVERIFY(overlay_->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!overlay_->isVisible(), HideWaitMs);
        QVERIFY(!hiddenBetweenNumbers);
        QCOMPARE(over.count(), 0);
    }

    // The job's end clears the busy flag; a hide for any other reason leaves it.
    void onlyTheLastFrameClearsBusyFlag_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("busyAfter");
        QTest::newRow("watchdog") << QStringLiteral("watchdog") << true;
        QTest::newRow("maximum") << QStringLiteral("maximum") << false;
        QTest::newRow("HideWidget") << QStringLiteral("HideWidget") << true;
        QTest::newRow("hide by the main window") << QStringLiteral("hide") << true;
    }
    void onlyTheLastFrameClearsBusyFlag()
    {
        QFETCH(QString, how);
        QFETCH(bool, busyAfter);
        overlay_->setPersent(1);
        QVERIFY(BusyFlag);
        if (how == QLatin1String("maximum"))
            overlay_->setPersent(JobMaximum);
        else if (how == QLatin1String("HideWidget"))
            overlay_->HideWidget();
        else if (how == QLatin1String("hide"))
            overlay_->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!overlay_->isVisible(), HideWaitMs);
        QCOMPARE(bool(BusyFlag), busyAfter);
    }

    // While it shows it blocks the other windows, and each hide, the
    // watchdog's too, ends the block, also when it showed again in between.
    void everyHideEndsTheBlock()
    {
        QWidget window;
        window.show();
        QSignalSpy hidden(overlay_.get(), &LoadDisplayDlg::hidden);
        for (int run = 1; run <= 2; ++run) {
            overlay_->setPersent(1);
            QVERIFY(overlay_->isVisible());
            QCOMPARE(QGuiApplication::modalWindow(), overlay_->windowHandle());
            QTRY_VERIFY_WITH_TIMEOUT(!overlay_->isVisible(), HideWaitMs);
            QCOMPARE(QGuiApplication::modalWindow(), nullptr);
            QCOMPARE(hidden.count(), run);
        }
    }

private:
    std::unique_ptr<LoadDisplayDlg> overlay_;
};

TAVRIK_TEST_MAIN(TestLoadOverlayProgress)
#include "test_load_overlay_progress.moc"
