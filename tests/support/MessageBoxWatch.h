#pragma once
// Closes every modal message box that opens while it lives and keeps its
// text, so that a test can tell a box was shown without being stopped by it.

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace testsupport {
class MessageBoxWatch {
public:
    MessageBoxWatch()
    {
        poll_.setInterval(PollMs);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen_ << box->text();
                box->done(QMessageBox::Yes);
            }
        });
        poll_.start();
    }

    // The texts of the boxes shown so far, in order.
    QStringList Seen() const { return seen_; }

private:
    static constexpr int PollMs = 10;
    QTimer poll_;
    QStringList seen_;
};
}
