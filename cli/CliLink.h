#pragma once
// One processor for one command: found, opened and read as the window does
// it, but at once (no start-up delay, no overlay), with its edits sent before
// it is let go. Marks the processor as held, as the window does, so neither
// a window nor another command line opens it meanwhile.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class DataCommunication;

class CliLink : public QObject {
    Q_OBJECT
public:
    // How long a processor that is listed but does not open yet, or does not
    // answer, may take before "No processor" is said.
    static constexpr int NoProcessorMs = 4500;
    // How long the edits may take to be sent before the link counts as lost.
    static constexpr int DrainLimitMs = 30000;

    explicit CliLink(QString device, QObject* parent = nullptr);
    ~CliLink() override;

    // Opens and reads the processor; an exit status, with its line printed.
    int Connect();
    DataCommunication* Link() const { return link_.get(); }
    bool Lost() const { return lost_; }
    // Full reads completed: the connect read, then one after each factory reset.
    int Reads() const { return reads_; }
    // Complete reads of the stored programs, as a complete save asks for.
    int StoredReads() const { return storedReads_; }

    // Runs events until done() holds, the link is lost or an interrupt
    // comes; true when done() held.
    bool WaitUntil(const std::function<bool()>& done, int limitMs = -1);
    // Sends every edit made so far; an exit status (the lost link said, with
    // how many of the edits were sent).
    int Drain();
    // Stops the link and closes the processor.
    void Close();
    // Drain, then Close; Drain's exit status.
    int Finish();

    // The compared items that differ from what the processor was last sent.
    static int UnsentEdits();

private:
    int OpenProcessor();
    // Starts the link on the open processor and waits for its connect read.
    bool ReadOpenProcessor();

    QString device_;
    // Processors that refused this program's connection.
    QStringList refused_;
    std::unique_ptr<DataCommunication> link_;
    bool lost_ = false;
    bool versionMatched_ = false;
    int reads_ = 0;
    int storedReads_ = 0;
};
