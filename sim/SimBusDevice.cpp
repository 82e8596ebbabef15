#include "SimBusDevice.h"

#include "link/VirtualHidBus.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <iterator>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
constexpr int ListenBacklog = 4;
// Room for one byte more than a report, so an oversized message shows as such.
constexpr int ReceiveBufferSize = Frame::ReportSize + 1;
constexpr int NoTimeout = -1;

bool Fail(const QString& text, QString* error)
{
    if (error)
        *error = text;
    return false;
}

QString SocketFileNameOf(const SimConfig& config)
{
    return Vhid::SocketFileName({config.vendorId, config.productId, config.releaseNumber, config.name});
}

QString ErrnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

void CloseFd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

bool MakeAddress(const QByteArray& path, sockaddr_un* address)
{
    if (path.size() >= int(sizeof(address->sun_path)))
        return false;
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

bool IsSocketFile(const QByteArray& path)
{
    struct stat info {};
    return lstat(path.constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// True when something listens on the socket file; a file left by a dead
// process refuses the connection.
bool IsServed(const sockaddr_un& address)
{
    const int probe = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    const bool served = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0
                        || errno != ECONNREFUSED;
    close(probe);
    return served;
}

// poll() that resumes after signals; the timeout counts from the first call.
int PollFor(pollfd* fds, nfds_t count, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int wait = timeoutMs;
        if (timeoutMs != NoTimeout) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            wait = int(std::max<std::chrono::milliseconds::rep>(0, left.count()));
        }
        const int ready = poll(fds, count, wait);
        if (ready >= 0 || errno != EINTR)
            return ready;
    }
}
}

class SimBusDevice::Server {
public:
    explicit Server(SimBusDevice& owner) : owner_(owner) {}
    ~Server() { Stop(); }

    bool Start(QString* error)
    {
        if (Running())
            return true;
        const QString fileName = SocketFileNameOf(owner_.processor_.Config());
        if (fileName.isEmpty())
            return Fail(QStringLiteral("\"%1\" is not a usable device name").arg(owner_.processor_.Config().name),
                        error);
        QString reason;
        if (!Vhid::EnsureBusFolder(&reason))
            return Fail(reason, error);
        const QString socketPath = Vhid::BusFolder() + QLatin1Char('/') + fileName;
        const int lateListenMs = owner_.WithProcessor([](SimProcessor& p) { return p.Faults().lateListenMs; });
        if (!Listen(QFile::encodeName(socketPath), lateListenMs > 0, error))
            return false;
        if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
            const QString text = QStringLiteral("cannot make a wake pipe: %1").arg(ErrnoText());
            StopListening();
            return Fail(text, error);
        }
        socketPath_ = socketPath;
        thread_ = std::thread([this, lateListenMs] {
            if (lateListenMs <= 0 || ListenLate(lateListenMs))
                Serve();
            DropConnection();
        });
        return true;
    }

    // Without removeFile the socket file stays behind, as after a crash.
    void Stop(bool removeFile = true)
    {
        if (!Running())
            return;
        const char wakeByte = 0;
        while (write(wake_[WriteEnd], &wakeByte, 1) < 0 && errno == EINTR) {
        }
        thread_.join();
        CloseFd(wake_[ReadEnd]);
        CloseFd(wake_[WriteEnd]);
        if (!removeFile)
            boundPath_.clear();
        StopListening();
        socketPath_.clear();
    }

    bool Running() const { return thread_.joinable(); }
    QString SocketPath() const { return socketPath_; }
    int ConnectionCount() const { return connections_; }

    void SetObserver(std::function<void(const QByteArray&)> observer)
    {
        std::lock_guard<std::mutex> lock(observerMutex_);
        observer_ = std::move(observer);
    }

private:
    static constexpr int ReadEnd = 0;
    static constexpr int WriteEnd = 1;

    // The socket is bound under a name no host looks for and takes the
    // device's name only once it listens, so a host never finds a device that
    // refuses it; a file left by a killed processor is replaced in one step.
    // With a late listen the file appears first and the socket listens
    // lateListenMs later, in the serving thread, as some loaders do.
    bool Listen(const QByteArray& path, bool lateListen, QString* error)
    {
        sockaddr_un address {};
        if (!MakeAddress(path, &address))
            return Fail(QStringLiteral("the socket path %1 is too long").arg(QFile::decodeName(path)), error);
        if (IsSocketFile(path) && IsServed(address))
            return Fail(QStringLiteral("%1 is in use").arg(QFile::decodeName(path)), error);
        const QByteArray bindPath = lateListen ? path : PluggingPath(path);
        sockaddr_un bindAddress {};
        if (!MakeAddress(bindPath, &bindAddress))
            return Fail(QStringLiteral("the socket path %1 is too long").arg(QFile::decodeName(bindPath)), error);
        listen_ = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        if (listen_ < 0)
            return Fail(QStringLiteral("cannot make a socket: %1").arg(ErrnoText()), error);
        if (IsSocketFile(bindPath))
            unlink(bindPath.constData());
        if (bind(listen_, reinterpret_cast<const sockaddr*>(&bindAddress), sizeof(bindAddress)) != 0) {
            const QString text = QStringLiteral("cannot bind %1: %2").arg(QFile::decodeName(bindPath), ErrnoText());
            CloseFd(listen_);
            return Fail(text, error);
        }
        boundPath_ = bindPath;
        if (lateListen)
            return true;
        if (listen(listen_, ListenBacklog) != 0 || rename(bindPath.constData(), path.constData()) != 0) {
            const QString text = QStringLiteral("cannot serve %1: %2").arg(QFile::decodeName(path), ErrnoText());
            StopListening();
            return Fail(text, error);
        }
        boundPath_ = path;
        return true;
    }

    // Beside the device's socket, hidden, and unique to this process and plug;
    // never longer than a device's file name, so any path that fits has room for it.
    static QByteArray PluggingPath(const QByteArray& path)
    {
        static std::atomic<std::uint32_t> plugs{0};
        const int slash = path.lastIndexOf('/');
        return path.left(slash + 1) + '.' + QByteArray::number(getpid()) + '.' + QByteArray::number(++plugs);
    }

    // False when a stop came first.
    bool ListenLate(int lateListenMs)
    {
        pollfd fds[] = {{wake_[ReadEnd], POLLIN, 0}};
        if (PollFor(fds, std::size(fds), lateListenMs) != 0)
            return false;
        return listen(listen_, ListenBacklog) == 0;
    }

    void StopListening()
    {
        if (!boundPath_.isEmpty())
            unlink(boundPath_.constData());
        boundPath_.clear();
        CloseFd(listen_);
    }

    void Serve()
    {
        for (;;) {
            pollfd fds[] = {{wake_[ReadEnd], POLLIN, 0}, {connection_, POLLIN, 0}, {listen_, POLLIN, 0}};
            if (PollFor(fds, std::size(fds), NoTimeout) < 0)
                break;
            if (fds[0].revents)
                break;
            if (fds[1].revents)
                ServeMessage();
            if (fds[2].revents)
                AcceptOne();
        }
    }

    // A host that closed and opens again is let in once the frames it sent
    // before closing are carried out; any other second connection is closed.
    void AcceptOne()
    {
        if (connection_ >= 0 && PeerHasLeft())
            return;
        int fd = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        if (connection_ >= 0) {
            CloseFd(fd);
            return;
        }
        connection_ = fd;
        ++connections_;
    }

    // Only a peer that closed: its end of stream is then there to be read.
    bool PeerHasLeft()
    {
        pollfd fds = {connection_, POLLRDHUP, 0};
        return poll(&fds, 1, 0) > 0 && (fds.revents & (POLLRDHUP | POLLHUP | POLLERR));
    }

    void DropConnection()
    {
        if (connection_ < 0)
            return;
        CloseFd(connection_);
        peerGone_ = false;
        std::lock_guard<std::mutex> lock(owner_.mutex_);
        owner_.processor_.ConnectionClosed();
    }

    void ServeMessage()
    {
        char buffer[ReceiveBufferSize];
        const ssize_t size = recv(connection_, buffer, sizeof(buffer), 0);
        if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        if (size <= 0) {
            DropConnection();
            return;
        }
        SimAnswer answer;
        QByteArray frame;
        {
            std::lock_guard<std::mutex> lock(owner_.mutex_);
            const std::uint64_t before = owner_.processor_.ReceivedFrameCount();
            answer = owner_.processor_.Receive(QByteArray(buffer, int(size)));
            if (owner_.processor_.ReceivedFrameCount() != before)
                frame = owner_.processor_.ReceivedFrames().last();
        }
        if (!frame.isEmpty())
            Notify(frame);
        int nextFrame = 0;
        for (int i = 0; i < answer.reports.size(); ++i) {
            if (peerGone_)
                return;
            const bool frameStart = nextFrame < answer.frameStarts.size() && answer.frameStarts[nextFrame] == i;
            if (frameStart && (++nextFrame, !WaitUnlessWokenOrGone(answer.delayMs)))
                return;
            if (!SendReport(answer.reports[i]))
                return;
        }
        if (answer.restart)
            Restart(answer.awayMs);
    }

    // Off the bus and back under the same path, as a processor that restarts
    // into its loader; a stop asked for meanwhile ends the wait.
    void Restart(int awayMs)
    {
        DropConnection();
        StopListening();
        pollfd fds[] = {{wake_[ReadEnd], POLLIN, 0}};
        if (PollFor(fds, std::size(fds), awayMs < 0 ? NoTimeout : awayMs) != 0)
            return;
        Listen(QFile::encodeName(socketPath_), false, nullptr);
    }

    void Notify(const QByteArray& frame)
    {
        std::lock_guard<std::mutex> lock(observerMutex_);
        if (observer_)
            observer_(frame);
    }

    // False when woken to stop, or when the host hung up, before the time is
    // up; the serving loop then finds the end of its stream.
    bool WaitUnlessWokenOrGone(int delayMs)
    {
        if (delayMs <= 0)
            return true;
        pollfd fds[] = {{wake_[ReadEnd], POLLIN, 0}, {connection_, POLLRDHUP, 0}};
        return PollFor(fds, std::size(fds), delayMs) == 0;
    }

    // False when the host has gone or a stop is asked for. The frames the
    // host sent before it went are still read and carried out, unanswered.
    bool SendReport(const QByteArray& report)
    {
        for (;;) {
            if (send(connection_, report.constData(), std::size_t(report.size()), MSG_NOSIGNAL | MSG_DONTWAIT) >= 0)
                return true;
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                peerGone_ = true;
                return false;
            }
            pollfd fds[] = {{wake_[ReadEnd], POLLIN, 0}, {connection_, POLLOUT, 0}};
            if (PollFor(fds, std::size(fds), NoTimeout) < 0 || fds[0].revents)
                return false;
        }
    }

    SimBusDevice& owner_;
    std::thread thread_;
    int listen_ = -1;
    int connection_ = -1;
    bool peerGone_ = false;   // answers to this connection can no longer be sent
    int wake_[2] = {-1, -1};
    QByteArray boundPath_;
    QString socketPath_;
    std::atomic<int> connections_{0};
    std::mutex observerMutex_;
    std::function<void(const QByteArray&)> observer_;
};

SimBusDevice::SimBusDevice(SimConfig config)
    : processor_(std::move(config)), server_(std::make_unique<Server>(*this))
{
}

SimBusDevice::~SimBusDevice() { Unplug(); }

bool SimBusDevice::Plug(QString* error) { return server_->Start(error); }

void SimBusDevice::Unplug() { server_->Stop(); }

void SimBusDevice::Crash() { server_->Stop(false); }

bool SimBusDevice::IsPlugged() const { return server_->Running(); }

QString SimBusDevice::DevicePath() const
{
    if (server_->Running())
        return Vhid::DevicePathOf(server_->SocketPath());
    return Vhid::DevicePathOf(Vhid::BusFolder() + QLatin1Char('/') + SocketFileNameOf(processor_.Config()));
}

int SimBusDevice::ConnectionCount() const { return server_->ConnectionCount(); }

void SimBusDevice::SetFrameObserver(std::function<void(const QByteArray& frame)> observer)
{
    server_->SetObserver(std::move(observer));
}
