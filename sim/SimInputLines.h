#pragma once
// Reads standard input line by line in the event loop, without blocking it
// and without changing the descriptor's flags (it may be the user's terminal).

#include <QObject>
#include <QSocketNotifier>

#include <memory>

class SimInputLines : public QObject {
    Q_OBJECT
public:
    explicit SimInputLines(int fd, QObject* parent = nullptr);

signals:
    void lineRead(const QString& line);

private:
    void ReadSome();

    int fd_;
    QByteArray pending_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
