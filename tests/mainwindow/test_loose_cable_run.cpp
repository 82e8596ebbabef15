// A loose cable at random: cycles of unplugs, replugs, restarts and faults
// against the main window, each ending in the state the processor is left
// in, with a window that takes input once the boxes, shown as the tool shows
// them, have gone; at the end the window closes on request.
// TAVRIK_FAULT_SEED repeats a run; every failure names its seed.

#include "WindowFixture.h"
#include "support/TestMain.h"
#include "support/WindowInput.h"

#include "SimConsole.h"
#include "SimFaultPlan.h"
#include "SimFaultPlanRunner.h"
#include "controls/myPushButton.h"
#include "link/LinkTimeLimits.h"
#include "model/LinkState.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QRegularExpression>


using namespace testsupport;

namespace {
// Only cycles whose steps end within this run; their checks still fit in a minute.
constexpr int RunBudgetMs = 40000;
// Fewest cycles the budget must hold. A run where the plans come out too long to fit this many
// cycles into RunBudgetMs fails, and the failure names its seed.
constexpr int MinCycles = 3;
// Passed to every plan as its gapScale, so the waits between steps are drawn at this fraction and
// more cycles fit in the budget.
constexpr double GapScale = 0.3;
// Used twice: in init as the link's report read limit, and in the test as the plan's reply limit.
constexpr int ShortReplyMs = 1500;
// The link's transaction limit during each test; cleanup puts back the generous limits for later
// tests.
constexpr int ShortTransactionMs = 1200;
// How many frames the processor must receive after the full read before the window counts as still
// polling.
constexpr int StatusPollsAfterRead = 2;

// Takes TAVRIK_FAULT_SEED when toUInt parses it. Anything else, such as an unset variable or
// "abc", falls back to the clock in milliseconds, cut to 32 bits.
std::uint32_t RunSeed()
{
    bool given = false;
    const uint seed = qEnvironmentVariable("TAVRIK_FAULT_SEED").toUInt(&given);
    return given ? seed : std::uint32_t(QDateTime::currentMSecsSinceEpoch());
}
}

class TestLooseCableRun : public QObject {
    Q_OBJECT

    std::uint32_t seed_ = 0;
    std::unique_ptr<WindowFixture> fx_;
    // Each "status" query and each plan command goes through this console to the processor; init
    // makes a new one for every test.
    std::unique_ptr<SimConsole> sim_;

    myPushButton* ConnectButton() const { return fx_->Child<myPushButton>("QBtn_LinkUSB"); }
    bool ShowsLinked() const { return UsbLinked && ConnectButton()->isBtnChecked() && fx_->window->CurrentLink(); }
    bool ShowsUnlinked() const
    {
        // Stricter than ShowsLinked's opposite: besides the flag and the button, no link thread
        // may remain.
        return !UsbLinked && !ConnectButton()->isBtnChecked() && !fx_->window->CurrentLink();
    }

    QString SimStatus() { return sim_->Execute(QStringLiteral("status")).answer; }
    qint64 FramesReceived()
    {
        // Compiled once for all calls. If the status has no "frames N", the capture is empty,
        // toLongLong gives 0 and the frame count reads as 0.
        static const QRegularExpression frames(QStringLiteral("frames (\\d+)"));
        return frames.match(SimStatus()).captured(1).toLongLong();
    }
    bool ProcessorOutputOn() { return SimStatus().contains(QLatin1String("output on")); }

    // Snapshot for failure messages: the link flag, the button, the link thread, the full read
    // count, the overlay, and the titles of the message boxes on screen.
    QString WindowState() const
    {
        QStringList boxes;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<QMsgBox*>(top) && top->isVisible())
                boxes << top->windowTitle();
        return QStringLiteral("linked %1, button %2, link thread %3, full reads %4, overlay %5, boxes shown: %6")
            .arg(UsbLinked)
            .arg(ConnectButton()->isBtnChecked())
            .arg(fx_->window->CurrentLink() != nullptr)
            .arg(fx_->loadOvers())
            .arg(fx_->window->Overlay()->isVisible())
            .arg(boxes.join(QLatin1String(", ")));
    }

    // Empty when the window is linked, has read everything since the final
    // plug and keeps polling the processor.
    QString LinkedProblem(int readsAtFinalPlug)
    {
        // A count above readsAtFinalPlug with the overlay hidden means a full read begun after the
        // final plug has ended.
        const bool read = QTest::qWaitFor([&] {
            return ShowsLinked() && fx_->loadOvers() > readsAtFinalPlug && !fx_->window->Overlay()->isVisible();
        }, LinkWaitMs);
        if (!read)
            return QStringLiteral("no full read after the final plug");
        // Counted only once the read is done, so that StatusPollsAfterRead further frames show
        // polling that keeps on after the read.
        const qint64 framesAfterRead = FramesReceived();
        if (!QTest::qWaitFor([&] { return FramesReceived() >= framesAfterRead + StatusPollsAfterRead; }, LinkWaitMs))
            return QStringLiteral("no status polls after the full read");
        // Checked again because the link can drop while the test waits for the polls.
        if (!ShowsLinked())
            return QStringLiteral("unlinked after the full read");
        return {};
    }

    QString UnlinkedProblem()
    {
        if (!QTest::qWaitFor([&] { return ShowsUnlinked(); }, LinkWaitMs))
            return QStringLiteral("still linked after the final unplug");
        return {};
    }

private slots:
    void initTestCase()
    {
        // Drawn once per run; each cycle's plan seed is taken from it.
        seed_ = RunSeed();
        qInfo("fault seed %u (TAVRIK_FAULT_SEED=%u repeats this run)", seed_, seed_);
    }

    void init()
    {
        // Short reply and transaction limits let a silent or faulty processor end the link within
        // one cycle's checks.
        LinkTimeLimits limits = LinkLimits();
        limits.reportReadMs = ShortReplyMs;
        limits.transactionMs = ShortTransactionMs;
        testseam::SetLinkTimeLimits(limits);
        fx_ = std::make_unique<WindowFixture>();
        SetMsgBoxAnswerer({});
        sim_ = std::make_unique<SimConsole>(SimOptions{});
    }
    void cleanup()
    {
        fx_.reset();
        sim_.reset();
        // Puts the generous limits back after the window and console are gone, so later tests are
        // not held to the short ones.
        UseGenerousLinkLimits();
    }

    void everyCycleEndsInTheStateTheProcessorIsLeftIn()
    {
        SimFaultPlanScale scale;
        scale.gapScale = GapScale;
        scale.replyLimitMs = ShortReplyMs;
        fx_->Open();

        QElapsedTimer run;
        run.start();
        // Whether the last cycle left the processor plugged, passed to the next plan; the first
        // plan starts unplugged.
        bool plugged = false;
        int cycles = 0;
        for (;;) {
            // The plan for cycle n is made from seed_ + n. Seed 100 gives plans 101, 102, 103 and
            // so on, so the same seed repeats the same plans.
            const SimFaultPlan plan = MakeSimFaultPlan(seed_ + std::uint32_t(cycles + 1), plugged, scale);
            // Stops before any cycle that would overrun the budget. At 35000 ms elapsed, a plan of
            // 6000 ms ends the loop.
            if (run.elapsed() + plan.LengthMs() > RunBudgetMs)
                break;
            ++cycles;
            // Builds the failure text when it is asked for, so it holds the window and processor
            // state at the failing check.
            const auto where = [&](const QString& what) {
                return QStringLiteral("seed %1, cycle %2: %3\nwindow: %4\nprocessor: %5\nplan:\n%6")
                    .arg(seed_)
                    .arg(cycles)
                    .arg(what, WindowState(), SimStatus(), plan.Describe());
            };

            // Stays -1 unless the runner reaches the plan's final plug step.
            int readsAtFinalPlug = -1;
            QStringList refused;
            const SimFaultPlanRunner runner(plan, [&](int index, const QString& command) {
                // Read just before the final plug command goes out, so LinkedProblem accepts only
                // a full read that began after it.
                if (index == plan.finalPlugStep)
                    readsAtFinalPlug = fx_->loadOvers();
                const QString answer = sim_->Execute(command).answer;
                // Every answer that does not start with "ok" is collected and fails the cycle once
                // the plan has run.
                if (!answer.startsWith(QLatin1String("ok")))
                    refused << answer;
            });
            // Allows the plan's own length plus LinkWaitMs for its steps to end.
            QVERIFY2(QTest::qWaitFor([&] { return runner.Finished(); }, plan.LengthMs() + LinkWaitMs),
                     qPrintable(where(QStringLiteral("the plan did not run to its end"))));
            QVERIFY2(refused.isEmpty(), qPrintable(where(QStringLiteral("refused: ") + refused.join(QLatin1String("; ")))));

            // What to check follows the plan's last plug state: linked and polling after a final
            // plug, unlinked otherwise.
            const QString problem = plan.EndsPlugged() ? LinkedProblem(readsAtFinalPlug) : UnlinkedProblem();
            QVERIFY2(problem.isEmpty(), qPrintable(where(problem)));
            // The callback lets InputProblem ask the processor whether its output is on.
            const QString input = InputProblem(fx_->window.get(), plan.EndsPlugged(), [this] { return ProcessorOutputOn(); });
            QVERIFY2(input.isEmpty(), qPrintable(where(input)));
            // The next plan starts from the state this one ended in.
            plugged = plan.EndsPlugged();
        }
        QVERIFY2(cycles >= MinCycles, qPrintable(QStringLiteral("seed %1: only %2 cycles ran").arg(seed_).arg(cycles)));
        // Checked only after every cycle has passed.
        QVERIFY2(ClosesOnRequest(fx_->window.get()), qPrintable(QStringLiteral("seed %1: the window did not close").arg(seed_)));
        qInfo("seed %u: %d cycles survived", seed_, cycles);
    }
};

TAVRIK_TEST_MAIN(TestLooseCableRun)
#include "test_loose_cable_run.moc"
