// The tool's start as main runs it, against a substitute processor that runs
// as its own program: the time from the process's start to the main window
// shown, to the connection made and read, and the resident memory once
// connected. Run it on a display (xvfb-run); prints its figures; not a test.

#include "dialogs/LoadDisplayDlg.h"
#include "mainwindow/Ormix.h"
#include "mainwindow/StartUp.h"
#include "model/Defaults.h"
#include "model/ParamImage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>

#include <unistd.h>

#include <cstdio>

namespace {
constexpr int WaitLimitMs = 30000;

// How long ago the process started, from the kernel's record (10 ms steps).
double ProcessAgeMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return 0;
    // Field 22, counted after the parenthesised command name.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble();
    const double upSeconds = uptime.readAll().split(' ').value(0).toDouble();
    return (upSeconds - startTicks / double(sysconf(_SC_CLK_TCK))) * 1000.0;
}

long ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

template <class Done>
bool Await(Done done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > WaitLimitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}
}

int main(int argc, char** argv)
{
    const double beforeMainMs = ProcessAgeMs();
    QElapsedTimer sinceMain;
    sinceMain.start();

    // The tool's own files and the bus stay out of the user's.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit() + "/.config");
    qputenv("TAVRIK_VHID_DIR", home.path().toLocal8Bit() + "/vhid");
    QProcess sim;
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim.start(QStringLiteral(TAVRIK_SIM_PATH), QStringList());
    if (!sim.waitForReadyRead(WaitLimitMs)) {
        std::fprintf(stderr, "the substitute processor did not start\n");
        return 1;
    }
    const double simReadyMs = double(sinceMain.nsecsElapsed()) / 1e6;

    InitDefaultData();
    PrepareProcess();
    QApplication app(argc, argv);
    QElapsedTimer sinceApp;
    sinceApp.start();
    SetUpApplication();
    Ormix* window = OpenMainWindow();
    int readsDone = 0;
    QObject::connect(window->Overlay(), &LoadDisplayDlg::loadOver, [&] { ++readsDone; });
    if (!Await([&] { return window->windowHandle() && window->windowHandle()->isExposed(); })) {
        std::fprintf(stderr, "the main window was not shown\n");
        return 1;
    }
    const double shownMs = double(sinceApp.nsecsElapsed()) / 1e6;
    // The substitute processor's start is not the tool's.
    const double startToShownMs = beforeMainMs + double(sinceMain.nsecsElapsed()) / 1e6 - simReadyMs;
    if (!Await([&] { return readsDone > 0 && !window->Overlay()->isVisible(); })) {
        std::fprintf(stderr, "the main window did not connect\n");
        return 1;
    }
    const double connectedMs = double(sinceApp.nsecsElapsed()) / 1e6;
    const long residentKiB = ResidentKiB();

    std::printf("process start to main:              %7.1f ms (10 ms steps)\n", beforeMainMs);
    std::printf("application object to window shown: %7.1f ms (target: under 150 ms)\n", shownMs);
    std::printf("process start to window shown:      %7.1f ms\n", startToShownMs);
    std::printf("window shown to connected and read: %7.1f ms (the connect waits 1000 ms by design)\n",
                connectedMs - shownMs);
    std::printf("resident memory once connected:     %7.1f MB (target: under 70 MB)\n", double(residentKiB) / 1024.0);

    delete window;
    sim.terminate();
    sim.waitForFinished();
    return 0;
}
