// The polarity dialog: its button flips one output's polarity, which the
// change detector sends as that output's item 31; its slider and entry box
// store nothing; its title names the output and its channel type.

#include "controls/NumSpin.h"
#include "controls/PixmapSlider.h"
#include "controls/myPushButton.h"
#include "extras/PhaseSetDlg.h"
#include "mainwindow/panels/CH_OutRoute.h"
#include "skin/Skin.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "support/DetectorFrames.h"
#include "support/FrameBytes.h"
#include "support/TestMain.h"

#include <QLabel>

#include <memory>

using namespace testsupport;

namespace {
// Passed as WriteFrame's fourth argument in every expected output frame.
constexpr int Live = 0;

// Renders the expected frame for one output's settings item as hex text.
QString Sent(int channel, const char* item31)
{
    return ToHex(WriteFrame(Frame::TypeOutput, channel, ChannelBlock::SettingsItem, Live, Hex(item31)));
}

QStringList HexList(const QList<QByteArray>& frames)
{
    QStringList out;
    for (const QByteArray& f : frames)
        out << ToHex(f);
    return out;
}

// Compares the label's picture with the theme file; a file that fails to load gives false, so a
// missing picture cannot match an empty label.
bool ShowsPicture(QLabel* label, const char* name)
{
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    const QPixmap expected(ThemePath + QString::fromLatin1(name));
    return !expected.isNull() && shown.toImage() == expected.toImage();
}
}

class TestPhaseDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitGlobalConfig();
        LoadSkin(0);
    }
    // Fresh defaults for each test, so polarity and types set by one test do not reach the next.
    void init() { InitDefaultData(); }

    void polarityButtonSendsItem31_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("polarity");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("frames");   // one drain after each click
        QTest::addColumn<bool>("inverted");
        // Channel 2 is output 3 in the row names; from polarity 0 one click sends item 31 with its
        // second byte 01, the rest unchanged.
        QTest::newRow("output 3 inverted") << 2 << 0 << 1 << QStringList{Sent(2, "01 01 58 02 00 00 00 03")} << true;
        // A second click flips back, and its frame carries 00 in that byte.
        QTest::newRow("output 3 inverted and back")
            << 2 << 0 << 2 << QStringList{Sent(2, "01 01 58 02 00 00 00 03"), Sent(2, "01 00 58 02 00 00 00 03")} << false;
        QTest::newRow("output 6 back to normal") << 5 << 1 << 1 << QStringList{Sent(5, "01 00 58 02 00 00 00 03")} << false;
    }
    void polarityButtonSendsItem31()
    {
        QFETCH(int, channel);
        QFETCH(int, polarity);
        QFETCH(int, clicks);
        QFETCH(QStringList, frames);
        QFETCH(bool, inverted);
        DetectorFrames detector;
        // The polarity is set before the detector settles, so the setup itself is not among the
        // frames.
        CurProgram.channels[std::size_t(channel)].settings.setPhase(Byte(polarity));
        DetectorFrames::SettleImage();

        PhaseSetDlg dialog;
        myPushButton mirror;
        // The mirror button is linked to the dialog; the test expects it to follow the dialog's
        // check state.
        dialog.setLinkButton(&mirror);
        dialog.setChannel(channel);
        dialog.show();
        auto* button = dialog.findChild<myPushButton*>(QStringLiteral("QBtn_Phase"));
        QStringList sent;
        for (int i = 0; i < clicks; ++i) {
            QTest::mouseClick(button, Qt::LeftButton);
            // Draining after each click ties each frame to its own click, in order.
            sent += HexList(detector.Drain());
        }
        QCOMPARE(sent, frames);
        QCOMPARE(button->isBtnChecked(), inverted);
        QCOMPARE(mirror.isBtnChecked(), inverted);
        // The picture follows the check state: Phase_Focus when inverted, Phase_Normal otherwise.
        QVERIFY(ShowsPicture(dialog.findChild<QLabel*>(QStringLiteral("label_Phase")),
                             inverted ? "PhaseSet/Phase_Focus" : "PhaseSet/Phase_Normal"));
    }

    void linkButtonMayGoFirst()
    {
        PhaseSetDlg dialog;
        auto mirror = std::make_unique<myPushButton>();
        dialog.setLinkButton(mirror.get());
        // The linked button is destroyed before the click, and the click must still flip polarity.
        mirror.reset();
        QTest::mouseClick(dialog.findChild<myPushButton*>(QStringLiteral("QBtn_Phase")), Qt::LeftButton);
        // Without setChannel, the click acts on channel 0, whose polarity must end at 1.
        QCOMPARE(int(CurProgram.channels[0].settings.phase()), 1);
    }

    void phaseSliderAndBoxStoreNothing()
    {
        DetectorFrames detector;
        DetectorFrames::SettleImage();
        PhaseSetDlg dialog;
        dialog.setChannel(1);
        auto* slider = dialog.findChild<PixmapSlider*>(QStringLiteral("QSlider_Phase"));
        auto* box = dialog.findChild<NumSpin*>(QStringLiteral("QSP_Phase"));
        // Moving the slider and stepping the box change only what the box shows.
        slider->setValue(120, true);
        box->stepAdd();
        box->stepAdd();
        QCOMPARE(box->text(), QStringLiteral("4°"));
        QCOMPARE(HexList(detector.Drain()), QStringList());
        // Nothing goes out and the program still matches the last sent one byte for byte.
        QVERIFY(SameBytes(CurProgram, SentProgram));
    }

    void titleNamesOutputAndType_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::newRow("output 6 of type 24") << 5 << 24 << QStringLiteral("CH6-Type 24");
        QTest::newRow("output 1 of type 1") << 0 << 1 << QStringLiteral("CH1-Type 1");
        // Type 40 leaves the name part of the title empty.
        QTest::newRow("a type without a name") << 2 << 40 << QStringLiteral("CH3-");
        // Index 6 and -1 are not outputs: the title stays as it was.
        QTest::newRow("no such output: title kept") << 6 << 1 << QStringLiteral("Dialog");
        QTest::newRow("negative output: title kept") << -1 << 1 << QStringLiteral("Dialog");
    }
    void titleNamesOutputAndType()
    {
        QFETCH(int, channel);
        QFETCH(int, type);
        QFETCH(QString, title);
        // Every type gets the name "Type" and its number, so the expected titles are known.
        for (int t = 0; t < CHTypeNames.size(); ++t)
            CHTypeNames[t] = QStringLiteral("Type %1").arg(t);
        // Only a valid output gets its type set.
        if (channel >= 0 && channel < OutChannelMax)
            CurSysData.setChType(channel, Byte(type));
        PhaseSetDlg dialog;
        dialog.setChannel(channel);
        QCOMPARE(dialog.windowTitle(), title);
    }

    // A strip that holds a polarity dialog refreshes it with its own refresh;
    // one whose dialog has gone refreshes only itself.
    void stripRefreshesItsPolarityDialog_data()
    {
        QTest::addColumn<int>("polarity");
        QTest::addColumn<bool>("dialogClosedFirst");
        QTest::newRow("inverted") << 1 << false;
        QTest::newRow("normal") << 0 << false;
        QTest::newRow("dialog closed before the refresh") << 1 << true;
    }
    void stripRefreshesItsPolarityDialog()
    {
        QFETCH(int, polarity);
        QFETCH(bool, dialogClosedFirst);
        constexpr int Channel = 3;
        CH_OutRoute strip;
        strip.SetRouteID(Channel);
        auto dialog = std::make_unique<PhaseSetDlg>();
        dialog->setChannel(Channel);
        // The dialog's button starts opposite to the polarity, so only the strip's refresh can
        // make it match.
        dialog->findChild<myPushButton*>(QStringLiteral("QBtn_Phase"))->setBtnChecked(polarity == 0);
        strip.SetPolarityDialog(dialog.get());
        CurProgram.channels[Channel].settings.setPhase(Byte(polarity));
        if (dialogClosedFirst)
            dialog.reset();

        strip.UpdateRouteControls();
        // The strip's own polarity button follows the stored polarity in every row.
        QCOMPARE(strip.findChild<myPushButton*>(QStringLiteral("QCH_B_Pharse"))->isBtnChecked(), polarity != 0);
        if (dialogClosedFirst)
            return;
        QCOMPARE(dialog->findChild<myPushButton*>(QStringLiteral("QBtn_Phase"))->isBtnChecked(), polarity != 0);
        QVERIFY(ShowsPicture(dialog->findChild<QLabel*>(QStringLiteral("label_Phase")),
                             polarity ? "PhaseSet/Phase_Focus" : "PhaseSet/Phase_Normal"));
    }

    void globalPointerFollowsTheDialog()
    {
        QCOMPARE(PhaseDlgWnd, nullptr);
        {
            PhaseSetDlg dialog;
            // Constructing the dialog points PhaseDlgWnd at it, and leaving the block clears it
            // again.
            QCOMPARE(PhaseDlgWnd, &dialog);
        }
        QCOMPARE(PhaseDlgWnd, nullptr);
    }
};

TAVRIK_TEST_MAIN(TestPhaseDialog)
#include "test_phase_dialog.moc"
