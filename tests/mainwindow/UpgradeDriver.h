#pragma once
// Acts in the modal upgrade dialogs as a user would, each dialog once, while
// the options menu runs them.

#include "dialogs/UpgradeDlg.h"
#include "dialogs/UpgradeProcessDlg.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace testsupport {

class UpgradeDriver {
public:
    // The user's first action in each dialog when it shows.
    std::function<void(UpgradeDlg*)> inUpgradeDlg;
    std::function<void(UpgradeProcessDlg*)> inProgress;

    UpgradeDriver()
    {
        timer_.setInterval(PollMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

private:
    static constexpr int PollMs = 10;
    static constexpr const char* Driven = "tavrikTestDriven";

    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->property(Driven).toBool())
            return;
        if (auto* dialog = qobject_cast<UpgradeDlg*>(modal)) {
            modal->setProperty(Driven, true);
            if (inUpgradeDlg)
                inUpgradeDlg(dialog);
        } else if (auto* progress = qobject_cast<UpgradeProcessDlg*>(modal)) {
            modal->setProperty(Driven, true);
            if (inProgress)
                inProgress(progress);
        }
    }

    QTimer timer_;
};

inline void ClickUpdate(UpgradeDlg* dialog)
{
    dialog->findChild<QPushButton*>(QStringLiteral("QButton_Upgrade"))->click();
}
}
