#pragma once
// Turns SIGINT and SIGTERM into a quit of the event loop, so the devices are
// unplugged and their socket files removed on the way out.

#include <QObject>
#include <QSocketNotifier>

#include <memory>

class SimQuitSignals : public QObject {
    Q_OBJECT
public:
    explicit SimQuitSignals(QObject* parent = nullptr);
    ~SimQuitSignals() override;

signals:
    void quitRequested();

private:
    std::unique_ptr<QSocketNotifier> notifier_;
};
