/*
 * Chains one single-shot timer through the plan: each timeout runs the current step, advances the
 * index and arms the timer with the next step's wait, until every step has run.
 */
#include "SimFaultPlanRunner.h"

#include <utility>

SimFaultPlanRunner::SimFaultPlanRunner(const SimFaultPlan& plan, Execute execute)
    : plan_(plan), execute_(std::move(execute))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        execute_(next_, plan_.steps[std::size_t(next_)].command);
        ++next_;
        ScheduleNext();
    });
    ScheduleNext();
}

bool SimFaultPlanRunner::Finished() const { return next_ >= int(plan_.steps.size()); }

void SimFaultPlanRunner::ScheduleNext()
{
    if (!Finished())
        timer_.start(plan_.steps[std::size_t(next_)].waitMs);
}
