#pragma once
// One cycle of a loose cable, as tavrik-sim command lines: unplugs and
// replugs, bounces, restarts, fault switches and head-unit changes in a random mix
// drawn from a seed, ending with the faults off and the processor either
// plugged again or left unplugged.

#include <QString>

#include <cstdint>
#include <vector>

struct SimFaultStep {
    int waitMs = 0;    // before the command
    QString command;   // one tavrik-sim command line
    // Part of a bounce: timed from the plug before it, whatever the host is
    // doing meanwhile (its open of that plug blocks the thread it runs in).
    bool bounce = false;
};

enum class SimEndState { Linked, Unlinked };

struct SimFaultPlan {
    std::vector<SimFaultStep> steps;
    SimEndState end = SimEndState::Linked;
    int finalPlugStep = -1;   // index of the plug the end state follows from; -1 when unlinked
    // The final plug came long enough after its unplug that a lost-link box
    // shown after it is a fault.
    bool noLostLinkBoxAfterFinalPlug = false;

    bool EndsPlugged() const { return end == SimEndState::Linked; }
    // The waits of all steps.
    int LengthMs() const;
    // One step a line: "+WAIT ms  COMMAND", then the expected end state.
    QString Describe() const;
};

struct SimFaultPlanScale {
    // Replug gaps and idle times are drawn up to their full length times this.
    double gapScale = 1.0;
    // The host's reply limit: reply delays are drawn beyond it, fault holds around it.
    int replyLimitMs = 5500;
};

// The same seed, start and scale give the same plan.
SimFaultPlan MakeSimFaultPlan(std::uint32_t seed, bool startsPlugged, const SimFaultPlanScale& scale);
