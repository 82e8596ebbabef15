// One table of program steps run through the program panel and through the
// program manager against the substitute processor: both ways give the
// processor the same frames, byte for byte. A recall makes the program current
// at the processor once its hold is over; a delete of the live program clears
// the marker and keeps the live name; a delete of another program leaves the
// marker alone; a store leaves the mirror's music, which it does not send.

#include "extras/ProgramDialogFixture.h"
#include "mainwindow/panels/PresetForm.h"
#include "support/StoredProgramSession.h"
#include "support/TestMain.h"
#include "model/ProgramImages.h"

#include <vector>

using namespace testsupport;

namespace {
constexpr int ModeSaveAs = 0;
constexpr int ModeLoad = 1;

enum class Way { Panel, Manager };
enum class Action { Recall, Store, Delete };

struct Step {
    Action action;
    int program;
    QStringList frames;   // as Describe() writes them
};
using Steps = std::vector<Step>;

Step Recall(int program)
{
    return {Action::Recall, program, RecallFrames(program)};
}
Step Store(int program)
{
    return {Action::Store, program, StoreFrames(program)};
}
Step DeleteCurrent(int program)
{
    return {Action::Delete, program, DeleteFrames(program, true)};
}
Step DeleteOther(int program)
{
    return {Action::Delete, program, DeleteFrames(program, false)};
}

// The panel, or the manager's program dialog in the mode the step needs,
// shown and active, with every question answered yes.
class StepWindow {
public:
    StepWindow(Way way, Action action)
    {
        RecordMessageBoxes(asked);
        if (way == Way::Panel) {
            window_ = std::make_unique<PresetForm>();
        } else {
            auto dialog = std::make_unique<MCUPreset_Load_Save_Dlg>();
            dialog->setMode(action == Action::Store ? ModeSaveAs : ModeLoad);
            window_ = std::move(dialog);
        }
        way_ = way;
    }
    ~StepWindow() { SetMsgBoxAnswerer({}); }

    bool Show()
    {
        window_->show();
        QApplication::setActiveWindow(window_.get());
        return QTest::qWaitForWindowActive(window_.get(), DialogWaitMs);
    }

    void Take(const Step& step)
    {
        auto* button = window_->findChild<QPushButton*>(QStringLiteral("QB_UserID") + QString::number(step.program));
        switch (step.action) {
        case Action::Recall: QTest::mouseClick(button, Qt::LeftButton); break;
        case Action::Store:
            if (way_ == Way::Panel) {
                QTest::mouseClick(window_->findChild<QWidget*>(QStringLiteral("QRBtn_Write")), Qt::LeftButton);
            } else {
                // The panel names a stored program with its number; so does the user here.
                AnswerNameEntry(QString::number(step.program));
            }
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        case Action::Delete:
            QTest::mousePress(button, Qt::RightButton);
            QTest::mouseRelease(button, Qt::RightButton);
            break;
        }
    }

    QStringList asked;

private:
    std::unique_ptr<QWidget> window_;
    Way way_ = Way::Panel;
};
}
Q_DECLARE_METATYPE(Steps)

class TestProgramStepsLink : public QObject {
    Q_OBJECT

    StoredProgramSession fixture_;

    // Runs the steps one way; the frames the processor received, in order.
    void RunSteps(Way way, const Steps& steps, int currentAfter, QList<QByteArray>& frames)
    {
        QVERIFY(fixture_.Start());
        // The live music differs from every mirror's, with nothing to send.
        fixture_.session().Edit([] {
            std::fill_n(CurProgram.music.data(), MusicBlock::Size, Byte(0x5A));
            SentProgram.music = CurProgram.music;
        });
        const std::array<ProgramBlock, 6> mirrorsBefore = MCUPresetBlocks;
        const auto received = [&] { return Described(ReceivedRequests(fixture_.device())); };
        QStringList expected;
        for (const Step& step : steps) {
            const QByteArray liveNameBefore = fixture_.ProcessorName(0);
            StepWindow window(way, step.action);
            QVERIFY(window.Show());
            window.Take(step);
            expected += step.frames;
            QTRY_VERIFY_WITH_TIMEOUT(received().size() >= expected.size(), LinkWaitMs);
            QVERIFY(Settled(fixture_.device()));
            QCOMPARE(received(), expected);
            if (step.action == Action::Delete)
                QCOMPARE(fixture_.ProcessorName(0), liveNameBefore);
        }
        QMutexLocker lock(&fixture_.link()->LinkMutex);
        QCOMPARE(int(CurSysData.curPresetID()), currentAfter);
        QCOMPARE(int(SentSysData.curPresetID()), currentAfter);
        for (int k = 0; k < 6; ++k)
            QVERIFY(SameBytes(MCUPresetBlocks[std::size_t(k)].music, mirrorsBefore[std::size_t(k)].music));
        frames = ReceivedRequests(fixture_.device());
    }

private slots:
    void initTestCase() { StartProgramTestCase(); }
    void cleanup() { fixture_.Stop(); }

    void bothWaysGiveTheSameFrames_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("currentAfter");   // the stored program current at the end, 0 none
        static_assert(CurrentAtStart == 1, "the rows start with stored program 1 current");

        QTest::newRow("recall 2") << Steps{Recall(2)} << 2;
        QTest::newRow("store 5") << Steps{Store(5)} << 5;
        QTest::newRow("delete the current program 1") << Steps{DeleteCurrent(1)} << 0;
        QTest::newRow("delete another program 3") << Steps{DeleteOther(3)} << 1;
        QTest::newRow("recall 2, delete it") << Steps{Recall(2), DeleteCurrent(2)} << 0;
        QTest::newRow("store 4, delete 3") << Steps{Store(4), DeleteOther(3)} << 4;
    }
    void bothWaysGiveTheSameFrames()
    {
        QFETCH(Steps, steps);
        QFETCH(int, currentAfter);

        QList<QByteArray> panel;
        RunSteps(Way::Panel, steps, currentAfter, panel);
        if (QTest::currentTestFailed())
            QFAIL("through the panel");
        QList<QByteArray> manager;
        RunSteps(Way::Manager, steps, currentAfter, manager);
        if (QTest::currentTestFailed())
            QFAIL("through the manager");
        QCOMPARE(manager, panel);
    }
};

TAVRIK_TEST_MAIN(TestProgramStepsLink)
#include "test_program_steps_link.moc"
