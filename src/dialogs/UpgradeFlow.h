#pragma once
// One firmware upgrade, from the options menu's entry to the box that tells
// how it ended: its state, the processor picked, the upgrade dialog and the
// progress window. The dialogs ask it and tell it; the main window, which
// owns the link, follows its signals and tells it what became of the link.

#include "dialogs/UpgradePick.h"

#include <QObject>
#include <QPointer>

class QTimer;
class UpgradeDlg;
class UpgradeProcessDlg;

class UpgradeFlow : public QObject {
    Q_OBJECT
public:
    // Ended: none is under way, none yet or the last one is over.
    enum class State { Choosing, Starting, Running, Ended };
    // The progress window stands this long before the upgrade link starts;
    // the upgrade dialog goes as long after the pick.
    static constexpr int StartDelayMs = 1000;

    explicit UpgradeFlow(QObject* parent = nullptr);
    ~UpgradeFlow() override;

    State CurrentState() const { return state_; }
    // From the pick to the outcome: no other link starts, and nothing closes the tool.
    bool IsUnderWay() const { return state_ == State::Starting || state_ == State::Running; }
    const UpgradePick& Pick() const { return pick_; }
    UpgradeProcessDlg* ProgressWindow() const;
    UpgradeDlg* Dialog() const;

    // The menu entry: the upgrade dialog, or the word that one is under way.
    void OpenDialog();
    // The upgrade dialog: the image is split and this processor picked.
    void Begin(const UpgradePick& pick);
    // The main window: its link has ended; earlierPath names the processor
    // it was linked to, empty when it was not linked.
    void LinkReleased(const QString& earlierPath);
    // The main window: the upgrade link runs.
    void Started();
    // The main window: the upgrade is over, or could not start; reason says
    // why it failed when it is known.
    void Finished(bool completed, const QString& reason = QString());
    // A close that must wait for the end of the upgrade.
    void RefuseClose();

signals:
    // The main window lets its link go, without a message and without
    // waiting for it, and tells LinkReleased() once its thread has ended.
    void releaseLink();
    // The main window opens the picked processor and starts the upgrade link,
    // then tells Started() or Finished().
    void startUpgrade();
    // An upgrade that never started gives back the link it took.
    void relink(const QString& path);

private:
    void ShowProgressWindow();
    void OnProgressClosed();
    void StartWhenReady();
    void GiveLinkBack();
    void NoteRemoval(const QString& path);

    State state_ = State::Ended;
    UpgradePick pick_;
    QPointer<UpgradeDlg> dialog_;
    QPointer<UpgradeProcessDlg> progress_;
    // A child of the progress window: it goes with the window.
    QPointer<QTimer> startDue_;
    bool linkReleased_ = false;
    QString earlierPath_;
    // Cancelled before the link was released: it comes back once it is.
    bool giveBackOnRelease_ = false;
};
