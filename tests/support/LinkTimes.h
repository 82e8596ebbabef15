#pragma once
// How long the tests give the link. CI may run on two busy cores under the
// sanitizers, where a substitute processor answers late without being at
// fault: the real limits (5.5 s for a report, 5 s for a transaction, the
// upgrade steps' own) would end the link as if it had failed. Every test
// program therefore starts with generous limits (TestMain.h); tests about the
// limits start from these and shorten only the ones they check.

#include "link/LinkTimeLimits.h"

namespace testsupport {

// The longest a test waits for anything the link or a processor does.
constexpr int LinkWaitMs = 30000;

// Far beyond any answer of a sound processor on a loaded machine.
constexpr int GenerousReplyMs = 120000;

inline LinkTimeLimits GenerousLinkLimits()
{
    LinkTimeLimits limits;
    limits.reportReadMs = GenerousReplyMs;
    limits.transactionMs = GenerousReplyMs;
    limits.startReplyMs = GenerousReplyMs;
    limits.eraseReplyMs = GenerousReplyMs;
    limits.dspBlockReplyMs = GenerousReplyMs;
    limits.headerReplyMs = GenerousReplyMs;
    limits.blockReplyMs = GenerousReplyMs;
    limits.endReplyMs = GenerousReplyMs;
    return limits;
}

inline void UseGenerousLinkLimits()
{
    testseam::SetLinkTimeLimits(GenerousLinkLimits());
}

}
