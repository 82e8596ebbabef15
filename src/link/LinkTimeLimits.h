#pragma once
// The time limits of the link in one table. Tests may shorten them through
// the seam below; nothing else changes them.

struct LinkTimeLimits {
    int reportReadMs = 5500;   // one input report
    int transactionMs = 5000;  // from the write of a frame to its completing reply
};

const LinkTimeLimits& LinkLimits();

namespace testseam {
void SetLinkTimeLimits(const LinkTimeLimits& limits);
}
