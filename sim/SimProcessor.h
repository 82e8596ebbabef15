#pragma once
// A substitute processor: answers the host's output reports with input
// reports, as the real processor does, from memory of its own. One thread
// drives it; the transport around it applies the reply delay.

#include "SimFrames.h"
#include "SimLoader.h"
#include "SimState.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

struct SimConfig {
    std::uint16_t vendorId = 0x0483;
    std::uint16_t productId = 0x5750;
    std::uint16_t releaseNumber = 0x0200;
    QString name = QStringLiteral("sim1");                     // letters, digits, '_' or '-'
    QByteArray versionText = QByteArrayLiteral("TVK-M6-V1.0");   // the host compares the first 9
    int restartAwayMs = 1000;   // off the bus after a firmware start step and after the final step
    // The received frames the log keeps, the newest: minutes of status polls,
    // so that frames sent during a long wait on a busy machine are still there.
    int frameLogLimit = 65536;

    // A usable device name and a version text that fits its reply.
    bool IsValid() const;
};

// Faults to put the host to the test; each can be changed at any time.
struct SimFaults {
    bool silent = false;         // answer nothing and restart after no step (requests are still carried out)
    int delayMs = 0;             // how long the transport holds each reply frame back
    int waitReplies = 0;         // 'R' replies before each completing reply
    bool badCheckNext = false;   // the next completing reply goes once with a wrong check byte first; then clears
    bool garbage = false;        // noise and a false sync before the first reply frame of each answer
    bool wrongUpgradeStepNext = false;   // the next upgrade step is answered with another step's id; then clears
    int silentUpgradeStep = -1;          // the upgrade step id that gets no answer
    bool stayAwayAfterRestart = false;   // after a start step the processor does not come back
    int lateListenMs = 0;   // a plug makes the socket file this long before it accepts connections
};

struct SimAnswer {
    QList<QByteArray> reports;   // 65-byte input reports, in order
    QList<int> frameStarts;      // index in reports of each reply frame's first report
    int delayMs = 0;             // to wait before each reply frame
    // After the answer the processor restarts: it leaves the bus and comes
    // back under the same path awayMs later (never when negative).
    bool restart = false;
    int awayMs = 0;
};

class SimProcessor {
public:
    explicit SimProcessor(SimConfig config = {});

    const SimConfig& Config() const { return config_; }
    SimFaults& Faults() { return faults_; }

    // Takes one 65-byte output report; once it completes a good host frame,
    // returns the reply's input reports.
    SimAnswer Receive(const QByteArray& report65);
    QList<QByteArray> HandleReport(const QByteArray& report65) { return Receive(report65).reports; }

    // The host went away: a half-received frame is dropped.
    void ConnectionClosed() { assembler_.Clear(); }

    // What the head unit's own controls do; false (and no change) when out of range.
    bool SetInputSource(int source);
    bool SetMasterVolume(int volume);   // of the current input source
    void SetMasterOutput(bool on);

    const Sim::State& State() const { return state_; }
    // Its memory as a test or a script sets it up.
    Sim::State& State() { return state_; }

    // Every complete host frame received, good or bad, oldest first; the
    // oldest are dropped beyond the configured frame log limit.
    const QList<QByteArray>& ReceivedFrames() const { return received_; }
    void ClearReceivedFrames() { received_.clear(); }
    // How many complete host frames came in since construction; it keeps
    // counting past the log limit and is not reset by ClearReceivedFrames.
    std::uint64_t ReceivedFrameCount() const { return receivedCount_; }

    // What its loader received of firmware upgrades since construction or the last clear.
    const Sim::UpgradeLog& UpgradeLog() const { return loader_.Log(); }
    void ClearUpgradeLog() { loader_.Clear(); }

private:
    // Carries out the request; returns the reply that completes it.
    QByteArray Serve(const Sim::Request& request);
    // The completing reply with the wait replies and the bad copy the faults ask for.
    QList<QByteArray> WithFaults(const Sim::Request& request, const QByteArray& completing);

    SimConfig config_;
    SimFaults faults_;
    Sim::State state_;
    Sim::FrameAssembler assembler_;
    Sim::Loader loader_;
    QList<QByteArray> received_;
    std::uint64_t receivedCount_ = 0;
};
