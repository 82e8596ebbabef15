#pragma once
// The time limits of the link in one table. Tests may shorten them through
// the seam below; nothing else changes them.

struct LinkTimeLimits {
    int reportReadMs = 5500;   // one input report
    int transactionMs = 5000;  // from the write of a frame to its completing reply

    // Firmware upgrade: the reply limit of each step, the connect burst, and
    // the pause in which the processor restarts into its loader.
    int startReplyMs = 8000;
    int eraseReplyMs = 40000;
    int dspBlockReplyMs = 10000;
    int headerReplyMs = 12000;
    int blockReplyMs = 5000;
    int endReplyMs = 3000;
    int connectBurstMs = 1000;
    int restartPauseMs = 5000;
};

const LinkTimeLimits& LinkLimits();

namespace testseam {
void SetLinkTimeLimits(const LinkTimeLimits& limits);
}
