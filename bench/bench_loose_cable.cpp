// A long loose-cable run against the tool as main builds it, with tavrik-sim
// as a program of its own: random cycles of unplugs, replugs, kills and
// restarts, fault switches and head-unit changes, each checked for the state
// the processor is left in (plugged: one connection since the final plug,
// read in full, and no lost-link box after it unless the plug came right
// after its unplug) and, once the boxes (shown as the tool shows them) have gone,
// for a window that takes clicks and would take a close request; at the end
// the window is closed with its close button. Prints survival, reconnect
// times, memory and threads; exits 1 when a cycle was lost or the window did
// not close. Run it on a display:
//   xvfb-run -a build/bench/bench_loose_cable [--cycles N] [--seed S]

#include "SimFaultPlan.h"
#include "SimFaultPlanRunner.h"
#include "controls/QMsgBox.h"
#include "controls/myPushButton.h"
#include "support/WindowInput.h"
#include "dialogs/LoadDisplayDlg.h"
#include "mainwindow/Ormix.h"
#include "mainwindow/StartUp.h"
#include "model/Defaults.h"
#include "model/LinkState.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int DefaultCycles = 200;
constexpr int CheckLimitMs = 30000;
constexpr int AwaitTickMs = 10;
constexpr int StatusPollsAfterRead = 2;
constexpr int ExitAllSurvived = 0;
constexpr int ExitLostCycles = 1;
constexpr int ExitCannotRun = 2;

// Waits with the event loop running; false after limitMs. The tick wakes
// the loop to look again without spinning it.
template <class Done>
bool Await(Done done, int limitMs = CheckLimitMs)
{
    QElapsedTimer waited;
    waited.start();
    QTimer tick;
    tick.start(AwaitTickMs);
    while (!done()) {
        if (waited.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// A number from a "Name:  value ..." line of /proc/self/status.
long ProcStatus(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

struct Usage {
    long residentKiB;
    long threads;
};

Usage UsageNow() { return {ProcStatus("VmRSS"), ProcStatus("Threads")}; }


// tavrik-sim as its own program: command lines in, one answer line each out.
// A crash is a kill -9; the plug after it starts the program again, which
// plugs by itself. Its input is a pipe, so that a bounce's lines can be
// written from a thread of their own while the window's thread is busy.
class SimProgram {
public:
    SimProgram()
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { ReadLines(); });
        if (pipe2(input_, O_CLOEXEC) == 0)
            process_.setStandardInputFile(QStringLiteral("/proc/self/fd/%1").arg(input_[0]));
    }
    ~SimProgram()
    {
        Stop();
        for (int fd : input_)
            if (fd >= 0)
                close(fd);
    }

    bool Start()
    {
        process_.start(QStringLiteral(TAVRIK_SIM_PATH), QStringList());
        return process_.waitForStarted(CheckLimitMs);
    }
    void Stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        if (!process_.waitForFinished(CheckLimitMs))
            process_.kill();
    }

    void Execute(const QString& command)
    {
        const bool running = process_.state() != QProcess::NotRunning;
        if (command == QLatin1String("crash")) {
            process_.kill();
            process_.waitForFinished(CheckLimitMs);
        } else if (!running && command == QLatin1String("plug")) {
            if (!Start())
                refused_ << QStringLiteral("tavrik-sim did not start again");
        } else if (!running) {
            refused_ << QStringLiteral("%1: tavrik-sim is not running").arg(command);
        } else {
            Write(command);
        }
    }
    // A line to the running program, from any thread.
    void Write(const QString& command)
    {
        const QByteArray line = command.toLocal8Bit() + '\n';
        if (write(input_[1], line.constData(), std::size_t(line.size())) != line.size())
            refusedByWriter_ = true;
    }

    // The processor's master output, from its status.
    bool OutputOn() { return Status().contains(QLatin1String("output on")); }

    // Its "status" answer; empty when it does not answer.
    QString Status()
    {
        const int before = statusAnswers_;
        Execute(QStringLiteral("status"));
        return Await([&] { return statusAnswers_ > before; }) ? lastStatus_ : QString();
    }
    // The frames the processor has received; -1 when it does not answer.
    qint64 FramesReceived()
    {
        static const QRegularExpression frames(QStringLiteral("frames (\\d+)"));
        const QRegularExpressionMatch match = frames.match(Status());
        return match.hasMatch() ? match.captured(1).toLongLong() : -1;
    }

    // Asks for the processor's connection count without waiting, from a
    // plan's step: tavrik-sim answers in order, so the count is the one
    // before the next command.
    void MarkConnections()
    {
        connectionsAtMark_ = -1;
        markedAnswer_ = statusAnswers_ + 1;
        Write(QStringLiteral("status"));
    }
    // The connections the processor accepted since the mark; -1 when it does not answer.
    int ConnectionsSinceMark()
    {
        const int now = ConnectionsIn(Status());
        return now < 0 || connectionsAtMark_ < 0 ? -1 : now - connectionsAtMark_;
    }

    // The answers that were not "ok" since the last call.
    QStringList TakeRefused()
    {
        if (refusedByWriter_.exchange(false))
            refused_ << QStringLiteral("a line could not be written to tavrik-sim");
        return std::exchange(refused_, {});
    }

private:
    static int ConnectionsIn(const QString& status)
    {
        static const QRegularExpression connections(QStringLiteral("connections (\\d+)"));
        const QRegularExpressionMatch match = connections.match(status);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    void ReadLines()
    {
        while (process_.canReadLine()) {
            const QString line = QString::fromLocal8Bit(process_.readLine()).trimmed();
            if (line.startsWith(QLatin1String("error:")))
                refused_ << line;
            else if (line.contains(QLatin1String(", frames "))) {
                lastStatus_ = line;
                if (++statusAnswers_ == markedAnswer_)
                    connectionsAtMark_ = ConnectionsIn(line);
            }
        }
    }

    QProcess process_;
    int input_[2] = {-1, -1};
    QStringList refused_;
    std::atomic<bool> refusedByWriter_{false};
    QString lastStatus_;
    // The mark may be set from a bounce's thread.
    std::atomic<int> statusAnswers_{0};
    std::atomic<int> markedAnswer_{0};
    std::atomic<int> connectionsAtMark_{-1};
};

// Counts the lost-link boxes as they show.
class LostLinkBoxCount : public QObject {
public:
    LostLinkBoxCount() { qApp->installEventFilter(this); }
    int Shown() const { return shown_.load(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            const auto* box = qobject_cast<QMsgBox*>(watched);
            if (box && box->windowTitle() == testsupport::LostLinkTitle)
                ++shown_;
        }
        return false;
    }

private:
    std::atomic<int> shown_{0};
};

// The window's side of the end state, and its full reads as they complete.
class StateChecker {
public:
    StateChecker(Ormix* window, SimProgram& sim) : window_(window), sim_(sim)
    {
        clock_.start();
        QObject::connect(window->Overlay(), &LoadDisplayDlg::loadOver, [this] {
            ++reads_;
            if (plugAtMs_ >= 0 && reconnectMs_ < 0)
                reconnectMs_ = clock_.elapsed() - plugAtMs_;
        });
    }

    int Reads() const { return reads_; }
    bool FirstConnect()
    {
        return Await([&] { return reads_ > 0 && ShowsLinked() && !window_->Overlay()->isVisible(); });
    }

    // The reconnect is timed from here; from any thread.
    void FinalPlug()
    {
        readsAtPlug_ = reads_.load();
        boxesAtPlug_ = boxes_.Shown();
        reconnectMs_ = -1;
        plugAtMs_ = clock_.elapsed();
    }
    qint64 ReconnectMs() const { return reconnectMs_; }

    // Empty when linked, read in full since the final plug and polling, and,
    // when noBox, no lost-link box shown since the final plug.
    QString LinkedProblem(bool noBox)
    {
        if (!Await([&] { return ShowsLinked() && reads_ > readsAtPlug_ && !window_->Overlay()->isVisible(); }))
            return QStringLiteral("no full read after the final plug");
        const qint64 framesAfterRead = sim_.FramesReceived();
        if (framesAfterRead < 0)
            return QStringLiteral("tavrik-sim does not answer");
        if (!Await([&] { return sim_.FramesReceived() >= framesAfterRead + StatusPollsAfterRead; }))
            return QStringLiteral("no status polls after the full read");
        if (!ShowsLinked())
            return QStringLiteral("unlinked after the full read");
        // A connection let go and made again at once leaves the window linked
        // and read in full by the second; only the processor's count shows it.
        const int connections = sim_.ConnectionsSinceMark();
        if (connections < 0)
            return QStringLiteral("tavrik-sim does not answer");
        if (connections != 1)
            return QStringLiteral("%1 connections since the final plug, not one").arg(connections);
        if (noBox && boxes_.Shown() > boxesAtPlug_)
            return QStringLiteral("%1 lost-link boxes after the final plug").arg(boxes_.Shown() - boxesAtPlug_);
        return {};
    }
    QString UnlinkedProblem()
    {
        if (!Await([&] { return ShowsUnlinked(); }))
            return QStringLiteral("still linked after the final unplug");
        return {};
    }

    QString WindowState() const
    {
        return QStringLiteral("linked %1, button %2, link thread %3, full reads %4, overlay %5")
            .arg(UsbLinked)
            .arg(Button()->isBtnChecked())
            .arg(window_->CurrentLink() != nullptr)
            .arg(reads_)
            .arg(window_->Overlay()->isVisible());
    }

private:
    myPushButton* Button() const { return window_->findChild<myPushButton*>(QStringLiteral("QBtn_LinkUSB")); }
    bool ShowsLinked() const { return UsbLinked && Button()->isBtnChecked() && window_->CurrentLink(); }
    bool ShowsUnlinked() const { return !UsbLinked && !Button()->isBtnChecked() && !window_->CurrentLink(); }

    Ormix* window_;
    SimProgram& sim_;
    std::atomic<int> reads_{0};
    std::atomic<int> readsAtPlug_{0};
    LostLinkBoxCount boxes_;
    std::atomic<int> boxesAtPlug_{0};
    QElapsedTimer clock_;
    std::atomic<qint64> plugAtMs_{-1};
    std::atomic<qint64> reconnectMs_{-1};
};

struct LostCycle {
    int cycle;
    QString why;
    QString plan;
};

struct RunReport {
    std::uint32_t seed = 0;
    int cyclesRun = 0;
    std::vector<qint64> reconnectMs;
    std::vector<LostCycle> lost;
    bool closedOnRequest = false;
    Usage atStart{};
    Usage atEnd{};
};

// One cycle's plan carried out and its end state and the window's input
// checked; empty when it survived.
QString RunCycle(const SimFaultPlan& plan, SimProgram& sim, StateChecker& checker, Ormix* window,
                 RunReport& report)
{
    const auto mark = [&](int index) {
        if (index == plan.finalPlugStep) {
            checker.FinalPlug();
            sim.MarkConnections();
        }
    };
    // A plug's bounces are written from a thread of their own, timed from the
    // plug: the window's open of the plug blocks this thread for a while.
    std::thread bounces;
    const SimFaultPlanRunner runner(plan, [&](int index, const QString& command) {
        if (plan.steps[std::size_t(index)].bounce)
            return;
        mark(index);
        sim.Execute(command);
        const std::size_t next = std::size_t(index) + 1;
        if (next == plan.steps.size() || !plan.steps[next].bounce)
            return;
        if (bounces.joinable())
            bounces.join();
        bounces = std::thread([&plan, &sim, mark, index] {
            auto at = std::chrono::steady_clock::now();
            for (std::size_t i = std::size_t(index) + 1; i < plan.steps.size() && plan.steps[i].bounce; ++i) {
                at += std::chrono::milliseconds(plan.steps[i].waitMs);
                std::this_thread::sleep_until(at);
                mark(int(i));
                sim.Write(plan.steps[i].command);
            }
        });
    });
    const bool finished = Await([&] { return runner.Finished(); }, plan.LengthMs() + CheckLimitMs);
    if (bounces.joinable())
        bounces.join();
    if (!finished)
        return QStringLiteral("the plan did not run to its end");
    const QString problem =
        plan.EndsPlugged() ? checker.LinkedProblem(plan.noLostLinkBoxAfterFinalPlug) : checker.UnlinkedProblem();
    const QStringList refused = sim.TakeRefused();
    if (!refused.isEmpty())
        return QStringLiteral("refused: ") + refused.join(QLatin1String("; "));
    if (!problem.isEmpty())
        return problem;
    if (plan.EndsPlugged())
        report.reconnectMs.push_back(checker.ReconnectMs());
    return testsupport::InputProblem(window, plan.EndsPlugged(), [&sim] { return sim.OutputOn(); });
}

void PrintReport(RunReport& report)
{
    const int survived = report.cyclesRun - int(report.lost.size());
    std::printf("cycles survived / run:   %d / %d\n", survived, report.cyclesRun);
    std::vector<qint64>& times = report.reconnectMs;
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        std::printf("reconnect, final plug to full read: min %lld ms, median %lld ms, max %lld ms (%zu reconnects)\n",
                    static_cast<long long>(times.front()), static_cast<long long>(times[times.size() / 2]),
                    static_cast<long long>(times.back()), times.size());
    }
    std::printf("resident memory:         %.1f MB after the first connect, %.1f MB at the end\n",
                double(report.atStart.residentKiB) / 1024.0, double(report.atEnd.residentKiB) / 1024.0);
    std::printf("threads:                 %ld after the first connect, %ld at the end\n", report.atStart.threads,
                report.atEnd.threads);
    std::printf("closed on request:       %s\n", report.closedOnRequest ? "yes" : "no");
    std::printf("seed:                    %u\n", report.seed);
    for (const LostCycle& lost : report.lost)
        std::printf("\nlost cycle %d: %s\n%s\n", lost.cycle, qPrintable(lost.why), qPrintable(lost.plan));
}

bool ParseArguments(const QStringList& arguments, int* cycles, std::uint32_t* seed)
{
    QCommandLineParser parser;
    const QCommandLineOption cyclesOption(QStringLiteral("cycles"), QStringLiteral("cycles to run"),
                                          QStringLiteral("N"), QString::number(DefaultCycles));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("seed of the plans"),
                                        QStringLiteral("S"));
    parser.addOption(cyclesOption);
    parser.addOption(seedOption);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return false;
    }
    bool ok = false;
    *cycles = parser.value(cyclesOption).toInt(&ok);
    if (!ok || *cycles < 1) {
        std::fprintf(stderr, "--cycles wants a number, 1 or more\n");
        return false;
    }
    *seed = std::uint32_t(QDateTime::currentMSecsSinceEpoch());
    if (parser.isSet(seedOption)) {
        *seed = parser.value(seedOption).toUInt(&ok);
        if (!ok) {
            std::fprintf(stderr, "--seed wants a number\n");
            return false;
        }
    }
    return true;
}
}

int main(int argc, char** argv)
{
    // The tool's own files and the bus stay out of the user's.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit() + "/.config");
    qputenv("TAVRIK_VHID_DIR", home.path().toLocal8Bit() + "/vhid");

    InitDefaultData();
    PrepareProcess();
    QApplication app(argc, argv);
    RunReport report;
    int cycles = 0;
    if (!ParseArguments(QCoreApplication::arguments(), &cycles, &report.seed))
        return ExitCannotRun;
    std::printf("seed %u, %d cycles\n", report.seed, cycles);
    std::fflush(stdout);

    SimProgram sim;
    if (!sim.Start()) {
        std::fprintf(stderr, "tavrik-sim did not start\n");
        return ExitCannotRun;
    }
    SetUpApplication();
    std::unique_ptr<Ormix> window(OpenMainWindow());
    StateChecker checker(window.get(), sim);
    if (!checker.FirstConnect()) {
        std::fprintf(stderr, "the main window did not connect at start\n");
        return ExitCannotRun;
    }
    report.atStart = UsageNow();

    SimFaultPlanScale realGaps;
    bool plugged = true;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        const SimFaultPlan plan = MakeSimFaultPlan(report.seed + std::uint32_t(cycle), plugged, realGaps);
        const QString problem = RunCycle(plan, sim, checker, window.get(), report);
        ++report.cyclesRun;
        if (!problem.isEmpty()) {
            report.lost.push_back({cycle, problem + QStringLiteral("\nwindow: ") + checker.WindowState()
                                              + QStringLiteral("\nprocessor: ") + sim.Status(),
                                   plan.Describe()});
        }
        std::printf("cycle %d: %s\n", cycle, problem.isEmpty() ? "survived" : qPrintable(problem));
        std::fflush(stdout);
        plugged = plan.EndsPlugged();
    }
    report.atEnd = UsageNow();
    report.closedOnRequest = testsupport::ClosesOnRequest(window.get(), CheckLimitMs);

    PrintReport(report);
    window.reset();
    sim.Stop();
    return report.lost.empty() && report.closedOnRequest ? ExitAllSurvived : ExitLostCycles;
}
