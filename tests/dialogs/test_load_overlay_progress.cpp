// The loading overlay follows the progress of a bulk job: it shows on any
// number, fades out at the maximum, hides after a pause in the progress, and
// lets status replies through again whenever it hides.

#include <QSignalSpy>
#include <QTimer>

#include <memory>

#include "dialogs/LoadDisplayDlg.h"
#include "model/ImageGlobals.h"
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

    void everyHideClearsBusyFlag_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("watchdog") << QStringLiteral("watchdog");
        QTest::newRow("maximum") << QStringLiteral("maximum");
        QTest::newRow("HideWidget") << QStringLiteral("HideWidget");
        QTest::newRow("hide by the main window") << QStringLiteral("hide");
    }

    void everyHideClearsBusyFlag()
    {
        QFETCH(QString, how);
        overlay_->setPersent(1);
        QVERIFY(BusyFlag);
        if (how == QLatin1String("maximum"))
            overlay_->setPersent(JobMaximum);
        else if (how == QLatin1String("HideWidget"))
            overlay_->HideWidget();
        else if (how == QLatin1String("hide"))
            overlay_->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!overlay_->isVisible(), HideWaitMs);
        QVERIFY(!BusyFlag);
    }

    // The main window runs the overlay modally; the watchdog must end that run.
    void watchdogEndsModalRun()
    {
        bool guardFired = false;
        QTimer::singleShot(0, overlay_.get(), [&] { overlay_->setPersent(1); });
        QTimer::singleShot(HideWaitMs, overlay_.get(), [&] {
            guardFired = true;
            overlay_->done(QDialog::Rejected);
        });
        overlay_->exec();
        QVERIFY(!guardFired);
        QVERIFY(!BusyFlag);
    }

private:
    std::unique_ptr<LoadDisplayDlg> overlay_;
};

TAVRIK_TEST_MAIN(TestLoadOverlayProgress)
#include "test_load_overlay_progress.moc"
