// After a cable that drops twice in a row the window still takes input: the
// boxes and the loading overlay show as the tool shows them (nothing answers
// for them), the second loss cuts a connect read or a recall, and the
// processor comes back while the box of that loss still shows and outlasts
// it. So does a dialog the user has open while the processor goes and comes
// back. Then the window takes clicks, one of which reaches the processor,
// and closes on request.

#include "WindowActions.h"
#include "support/ProcessorState.h"
#include "support/TestMain.h"
#include "support/WindowInput.h"

#include "dialogs/Msg_LinkCH_Dlg.h"
#include "dialogs/PresetFileBtn.h"
#include "mainwindow/panels/PresetForm.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>

#include <functional>
#include <vector>

using namespace testsupport;

namespace {
// Each reply held this long: a connect read outlasts the lost-link box's
// 2.2 s, and a job is still running when the cable drops.
constexpr int ReplyDelayMs = 150;
constexpr int RecalledProgram = 2;

bool LostLinkBoxShows() { return !LostLinkBoxes().isEmpty(); }

// The processor has switched its master output off for a job.
bool MasterOutputOffAt(SimBusDevice& device)
{
    return !ProcessorMasterOn(device);
}

enum class Cut { ConnectRead, Recall };

// A user's steps, each taken once its condition holds. A poll timer takes
// them, so that they happen inside whatever event loop runs, as the
// processor's and the user's actions do; a test waiting in its own loop
// would see nothing while a box's loop runs.
class Steps {
public:
    struct Step {
        const char* what;
        std::function<bool()> ready;
        std::function<bool()> act;   // false: the step failed
    };

    explicit Steps(std::vector<Step> steps) : steps_(std::move(steps))
    {
        poll_.setInterval(PollMs);
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start();
    }
    bool Done() const { return next_ == steps_.size() || failed_; }
    bool Succeeded() const { return next_ == steps_.size() && !failed_; }
    // The step not taken, for the failure message.
    QString Pending() const { return next_ < steps_.size() ? QString::fromLatin1(steps_[next_].what) : QString(); }

private:
    static constexpr int PollMs = 5;

    void Poll()
    {
        if (Done() || busy_ || !steps_[next_].ready())
            return;
        busy_ = true;
        failed_ = !steps_[next_].act();
        busy_ = false;
        if (!failed_)
            ++next_;
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool failed_ = false;
    bool busy_ = false;
    QTimer poll_;
};

bool Always() { return true; }

// A dialog the user opens from the window, and the button that answers it.
struct UserDialog {
    std::function<void(Ormix*)> open;
    std::function<QWidget*()> shown;
    std::function<QWidget*(QWidget* dialog)> answer;
};

QWidget* ChildButton(QWidget* dialog, const char* name)
{
    return dialog->findChild<QWidget*>(QString::fromLatin1(name));
}
}
Q_DECLARE_METATYPE(Cut)
Q_DECLARE_METATYPE(UserDialog)

class TestWindowInputAfterLoss : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;

    bool OverlayShows() const { return fx_->window->Overlay()->isVisible(); }

    // The first loss, its box gone again, and the processor back with its read running.
    std::vector<Steps::Step> FirstLossAndReplug(SimBusDevice& device)
    {
        return {
            {"first unplug", Always, [&] { device.Unplug(); return true; }},
            {"its box closes", [] { return LostLinkBoxShows(); }, [] { return true; }},
            {"plug while no box shows", [] { return !LostLinkBoxShows(); }, [&] { return device.Plug(); }},
            {"connect read", [this] { return OverlayShows(); }, [] { return true; }},
        };
    }

    std::vector<Steps::Step> Recall(SimBusDevice& device)
    {
        return {
            {"click a stored program", Always, [this] {
                 return ClickAsUser(fx_->window->PresetPanel->findChild<QWidget*>(
                     QStringLiteral("QB_UserID%1").arg(RecalledProgram)));
             }},
            {"the recall switches the master output off", [&] { return OverlayShows() && MasterOutputOffAt(device); },
             [] { return true; }},
        };
    }

private slots:
    void init() { fx_ = std::make_unique<WindowFixture>(); }
    void cleanup() { fx_.reset(); }

    void theWindowTakesInputAfterASecondLoss_data()
    {
        QTest::addColumn<Cut>("cut");
        QTest::newRow("second loss in the connect read") << Cut::ConnectRead;
        QTest::newRow("loss during a recall") << Cut::Recall;
    }
    void theWindowTakesInputAfterASecondLoss()
    {
        QFETCH(Cut, cut);
        SimBusDevice device(NamedSim("loose"));
        QVERIFY(fx_->OpenConnected(device));
        SetMsgBoxAnswerer({});
        SimFaults slow;
        slow.delayMs = ReplyDelayMs;
        SetFaults(device, slow);

        std::vector<Steps::Step> steps = cut == Cut::ConnectRead ? FirstLossAndReplug(device) : Recall(device);
        const std::vector<Steps::Step> secondLoss{
            {"second unplug", Always, [&] { device.Unplug(); return true; }},
            {"plug while its box shows", [] { return LostLinkBoxShows(); }, [&] { return device.Plug(); }},
            {"the read outlasts the box", [this] { return OverlayShows() && !LostLinkBoxShows(); },
             [] { return true; }},
        };
        steps.insert(steps.end(), secondLoss.begin(), secondLoss.end());
        const Steps user(steps);
        QTRY_VERIFY_WITH_TIMEOUT(user.Done(), 4 * LinkWaitMs);
        QVERIFY2(user.Succeeded(), qPrintable(user.Pending()));
        QVERIFY(fx_->Connected(2));

        const QString input =
            InputProblem(fx_->window.get(), true, [&] { return ProcessorMasterOn(device); });
        QVERIFY2(input.isEmpty(), qPrintable(input));
        QVERIFY(ClosesOnRequest(fx_->window.get()));
    }

    // Each runs a loop of its own while the processor goes and comes back
    // with a full read; answered afterwards, it leaves the window usable.
    void aDialogOpenWhileTheLinkDropsLeavesTheWindowUsable_data()
    {
        QTest::addColumn<UserDialog>("dialog");
        QTest::newRow("channel-link question") << UserDialog{
            [](Ormix* w) { ClickAsUser(w->findChild<QWidget*>(QStringLiteral("QBtn_Link12"))); },
            [] { return static_cast<QWidget*>(ShownWindow<Msg_LinkCH_Dlg>()); },
            [](QWidget* d) { return ChildButton(d, "QB_skip"); }};
        QTest::newRow("program panel's store question") << UserDialog{
            [](Ormix* w) {
                ClickAsUser(w->PresetPanel->findChild<QWidget*>(QStringLiteral("QRBtn_Write")));
                ClickAsUser(w->PresetPanel->findChild<QWidget*>(QStringLiteral("QB_UserID3")));
            },
            [] { return ShownMsgBoxes(QStringLiteral("提示")).value(0); },
            [](QWidget* d) { return ChildButton(d, "QB_cancel"); }};
        QTest::newRow("file dialog") << UserDialog{
            [](Ormix* w) { FileMenuEntry(w, OpenSingle)->trigger(); },
            [] { return static_cast<QWidget*>(ShownWindow<QFileDialog>()); },
            [](QWidget* d) {
                return static_cast<QWidget*>(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
            }};
    }
    void aDialogOpenWhileTheLinkDropsLeavesTheWindowUsable()
    {
        QFETCH(UserDialog, dialog);
        SimBusDevice device(NamedSim("loose"));
        QVERIFY(fx_->OpenConnected(device));
        SetMsgBoxAnswerer({});
        Ormix* w = fx_->window.get();
        const Steps user({
            // Posted: the dialog's loop must not run inside this step.
            {"open the dialog", Always, [w, &dialog] {
                 QTimer::singleShot(0, w, [w, &dialog] { dialog.open(w); });
                 return true;
             }},
            {"unplug while it shows", [&] { return dialog.shown(); }, [&] { device.Unplug(); return true; }},
            {"plug while the box shows", [] { return LostLinkBoxShows(); }, [&] { return device.Plug(); }},
            {"answer once read again", [&] { return fx_->loadOvers() >= 2 && !OverlayShows() && !LostLinkBoxShows(); },
             [&] { return ClickAsUser(dialog.answer(dialog.shown())); }},
            {"the dialog goes", [&] { return !dialog.shown(); }, [] { return true; }},
        });
        QTRY_VERIFY_WITH_TIMEOUT(user.Done(), 4 * LinkWaitMs);
        QVERIFY2(user.Succeeded(), qPrintable(user.Pending()));

        const QString input = InputProblem(w, true, [&] { return ProcessorMasterOn(device); });
        QVERIFY2(input.isEmpty(), qPrintable(input));
        QVERIFY(ClosesOnRequest(w));
    }
};

TAVRIK_TEST_MAIN(TestWindowInputAfterLoss)
#include "test_window_input_after_loss.moc"
