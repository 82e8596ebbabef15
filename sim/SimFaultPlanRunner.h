#pragma once
// Plays a fault plan's steps from a timer, each after its wait. A timer
// rather than a waiting loop: the tool's loading overlay runs an event loop
// of its own, which a waiting loop could not leave.

#include "SimFaultPlan.h"

#include <QTimer>

#include <functional>

class SimFaultPlanRunner {
public:
    using Execute = std::function<void(int index, const QString& command)>;
    // Starts at once; the plan must outlive the runner.
    SimFaultPlanRunner(const SimFaultPlan& plan, Execute execute);

    bool Finished() const;

private:
    void ScheduleNext();

    const SimFaultPlan& plan_;
    Execute execute_;
    QTimer timer_;
    int next_ = 0;
};
