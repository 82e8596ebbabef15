/*
 * Turns SIGINT and SIGTERM into a flag that commands poll through Requested, instead of ending the
 * process. While SetRefused is on, the handler writes a fixed message with write, which a signal
 * handler may call, and leaves the flag unset.
 */
#include "CliInterrupt.h"

#include <csignal>
#include <cstring>

#include <unistd.h>

namespace {
// Written by the handler and read by the main code, hence volatile sig_atomic_t.
volatile std::sig_atomic_t requested = 0;
volatile std::sig_atomic_t refused = 0;
const char RefusedText[] = "tavrik-cli: the upgrade cannot be interrupted; it ends by itself\n";

void OnSignal(int)
{
    if (refused) {
        // The size minus one leaves out the terminating zero.
        const ssize_t written = write(STDERR_FILENO, RefusedText, sizeof RefusedText - 1);
        (void)written;
        return;
    }
    requested = 1;
}
}

namespace CliInterrupt {
void Install()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool Requested() { return requested != 0; }

void SetRefused(bool on) { refused = on ? 1 : 0; }
}
