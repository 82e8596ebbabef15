#pragma once
// The command line of tavrik-sim: how many processors, who they say they are,
// and the faults they start with.

#include "SimProcessor.h"

#include <QList>
#include <QString>
#include <QStringList>

struct SimOptions {
    static constexpr int MaxCount = 64;
    static constexpr int MaxWaitReplies = 1000;

    int count = 1;
    QString baseName = QStringLiteral("sim");   // the devices are baseName1, baseName2, ...
    SimConfig identity;                           // all but the name
    bool log = false;
    SimFaults faults;

    // One configuration per device, numbered from 1.
    QList<SimConfig> Devices() const;
};

enum class SimOptionsOutcome { Run, ShowHelp, Invalid };

// arguments as QCoreApplication::arguments() gives them. On Invalid, *error
// says why; on ShowHelp, *help holds the text.
SimOptionsOutcome ParseSimOptions(const QStringList& arguments, SimOptions* options, QString* error, QString* help);
