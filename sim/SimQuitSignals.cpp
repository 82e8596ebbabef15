/*
 * Routes SIGINT and SIGTERM through a self-pipe. The handler only writes one byte to the pipe, and
 * a socket notifier on the read end emits quitRequested from the event loop, where quitting is
 * allowed. The destructor restores default handling and closes both ends.
 */
#include "SimQuitSignals.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int QuitSignals[] = {SIGINT, SIGTERM};
int SignalPipe[2] = {-1, -1};

void OnSignal(int)
{
    // The write may change errno inside whatever code the signal interrupted, so errno is saved
    // and put back.
    const int saved = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(SignalPipe[1], &byte, 1);
    errno = saved;
}
}

SimQuitSignals::SimQuitSignals(QObject* parent) : QObject(parent)
{
    // If the pipe cannot be made, no handlers are installed and notifier_ stays null. The signals
    // then keep their default effect, and the destructor does nothing.
    if (pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : QuitSignals)
        sigaction(signal, &action, nullptr);
    notifier_ = std::make_unique<QSocketNotifier>(SignalPipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &SimQuitSignals::quitRequested);
}

SimQuitSignals::~SimQuitSignals()
{
    if (!notifier_)
        return;
    notifier_.reset();
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (int signal : QuitSignals)
        sigaction(signal, &standard, nullptr);
    close(SignalPipe[0]);
    close(SignalPipe[1]);
    SignalPipe[0] = SignalPipe[1] = -1;
}
