#pragma once
// Puts one substitute processor on the virtual HID bus: a listening
// SOCK_SEQPACKET socket in the bus folder, served by a thread of its own, one
// connection at a time, one 65-byte report per message.

#include "SimProcessor.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

class SimBusDevice {
public:
    explicit SimBusDevice(SimConfig config = {});
    ~SimBusDevice();   // unplugs
    SimBusDevice(const SimBusDevice&) = delete;
    SimBusDevice& operator=(const SimBusDevice&) = delete;

    // Creates the socket file and starts serving; false, with the reason, when
    // the bus folder is refused, the socket cannot be made or another
    // processor serves the same path. The file appears once it is served
    // (unless the late-listen fault says otherwise); a file left behind by a
    // crash is replaced.
    bool Plug(QString* error = nullptr);
    // Drops the connection (the host sees end of stream, even mid-answer) and
    // removes the socket file.
    void Unplug();
    // Ends as a killed processor does: the connection and the socket close,
    // the socket file stays behind.
    void Crash();
    bool IsPlugged() const;

    // "vhid:" and the socket's absolute path.
    QString DevicePath() const;

    // Runs fn on the processor while the serving thread keeps off it.
    template <class Fn>
    auto WithProcessor(Fn&& fn)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return fn(processor_);
    }

    // Connections accepted and served so far (a second, refused one is not counted).
    int ConnectionCount() const;

    // Called in the serving thread with each complete host frame received.
    void SetFrameObserver(std::function<void(const QByteArray& frame)> observer);

private:
    class Server;
    mutable std::mutex mutex_;
    SimProcessor processor_;
    std::unique_ptr<Server> server_;
};
