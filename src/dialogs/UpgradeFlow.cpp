#include "dialogs/UpgradeFlow.h"

#include "controls/QMsgBox.h"
#include "controls/ShowMsgBox.h"
#include "dialogs/UpgradeDlg.h"
#include "dialogs/UpgradeProcessDlg.h"
#include "link/DeviceWatcher.h"
#include "link/UsbAccess.h"

#include <QTimer>

#include <utility>

namespace {
constexpr int BusyMsgMs = 2200;
}

UpgradeFlow::UpgradeFlow(QObject* parent)
    : QObject(parent)
{
}

// The windows are top-level and not children: they go with the flow.
UpgradeFlow::~UpgradeFlow()
{
    delete dialog_.data();
    delete progress_.data();
}

UpgradeProcessDlg* UpgradeFlow::ProgressWindow() const
{
    return progress_.data();
}

UpgradeDlg* UpgradeFlow::Dialog() const
{
    return dialog_.data();
}

// One upgrade at a time: a second dialog would split another image into the
// parts the running transfer is sending.
void UpgradeFlow::OpenDialog()
{
    if (state_ != State::Ended || progress_ || dialog_) {
        OpenMsgBox(tr("固件正在更新，请等待更新结束！"), MsgBoxIconWarning, MsgBoxYes, BusyMsgMs);
        return;
    }
    if (DeviceWatcher* watcher = UsbNotifier())
        connect(watcher, &DeviceWatcher::deviceRemoved, this, &UpgradeFlow::NoteRemoval, Qt::UniqueConnection);
    auto* dialog = new UpgradeDlg(this);
    dialog_ = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    connect(dialog, &UpgradeDlg::picked, this, &UpgradeFlow::Begin);
    connect(dialog, &QDialog::finished, this, [this] {
        if (state_ == State::Choosing)
            state_ = State::Ended;
    });
    state_ = State::Choosing;
    dialog->show();
}

// A further pick (a press faster than the dialog goes) starts nothing.
void UpgradeFlow::Begin(const UpgradePick& pick)
{
    if (state_ != State::Choosing)
        return;
    pick_ = pick;
    state_ = State::Starting;
    linkReleased_ = false;
    giveBackOnRelease_ = false;
    earlierPath_.clear();
    if (dialog_)
        QTimer::singleShot(StartDelayMs, dialog_.data(), &QWidget::close);
    ShowProgressWindow();
    emit releaseLink();
}

// The progress window blocks the other windows without an event loop of its
// own. Closed before the upgrade link has started, it cancels the upgrade.
void UpgradeFlow::ShowProgressWindow()
{
    auto* progress = new UpgradeProcessDlg(this);
    progress_ = progress;
    auto* due = new QTimer(progress);
    due->setSingleShot(true);
    startDue_ = due;
    connect(due, &QTimer::timeout, this, &UpgradeFlow::StartWhenReady);
    connect(progress, &QDialog::finished, this, &UpgradeFlow::OnProgressClosed);
    progress->setWindowModality(Qt::ApplicationModal);
    progress->show();
    due->start(StartDelayMs);
}

void UpgradeFlow::OnProgressClosed()
{
    UpgradeProcessDlg* progress = progress_.data();
    progress_ = nullptr;
    if (startDue_)
        startDue_->stop();
    if (progress)
        progress->deleteLater();
    if (state_ != State::Starting)
        return;
    state_ = State::Ended;
    GiveLinkBack();
}

void UpgradeFlow::LinkReleased(const QString& earlierPath)
{
    linkReleased_ = true;
    earlierPath_ = earlierPath;
    if (std::exchange(giveBackOnRelease_, false))
        GiveLinkBack();
    else
        StartWhenReady();
}

// Once the second has passed and the earlier link has ended; the picked
// processor must still be there, and be the one picked.
void UpgradeFlow::StartWhenReady()
{
    if (state_ != State::Starting || !linkReleased_ || (startDue_ && startDue_->isActive()))
        return;
    QString problem;
    if (!IsStillPicked(pick_, &problem)) {
        Finished(false, problem);
        return;
    }
    emit startUpgrade();
}

void UpgradeFlow::Started()
{
    if (state_ == State::Starting)
        state_ = State::Running;
}

// The progress window stays under the box that tells how the upgrade ended.
// Nothing was sent yet when it ends before it ran: the link comes back.
void UpgradeFlow::Finished(bool completed, const QString& reason)
{
    if (!IsUnderWay())
        return;
    const bool neverRan = state_ == State::Starting;
    state_ = State::Ended;
    QString text = completed ? tr("固件更新完成！") : tr("固件更新失败");
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    QMsgBox* box = OpenMsgBox(text, completed ? MsgBoxIconUpgradeDone : MsgBoxIconUpgradeFailed, MsgBoxYes, 0);
    const QPointer<UpgradeProcessDlg> progress = progress_;
    auto closeProgress = [progress] {
        if (progress)
            progress->close();
    };
    if (box)
        connect(box, &QDialog::finished, this, closeProgress);
    else
        closeProgress();
    if (neverRan)
        GiveLinkBack();
}

void UpgradeFlow::GiveLinkBack()
{
    if (!linkReleased_) {
        giveBackOnRelease_ = true;
        return;
    }
    if (!earlierPath_.isEmpty())
        emit relink(std::exchange(earlierPath_, QString()));
}

void UpgradeFlow::RefuseClose()
{
    UpgradeProcessDlg::RefuseClose();
}

// What is at the path after the processor left may be another one.
void UpgradeFlow::NoteRemoval(const QString& path)
{
    if (state_ == State::Starting && path == pick_.path)
        pick_.left = true;
}
