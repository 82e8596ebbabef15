// An EQ band column edited through its own controls: each edit writes only its
// band of CurProgram (and the bypass its saved gain), and reports the band.

#include "PanelWindow.h"
#include "controls/myPushButton.h"
#include "mainwindow/panels/OutEQControls.h"
#include "skin/Skin.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QSignalSpy>

namespace {
// Gains are raw values of 600 plus ten per dB: 660 is +6 dB, 630 is +3 dB, and 480..720 spans the
// slider's -12..+12 dB.
constexpr int Channel = 1;
constexpr int BandIndex = 4;
constexpr int StartFreq = 1000;
constexpr int StartBandwidth = 60;
constexpr int Plus6dB = 660;
constexpr int SavedGain = 630;
constexpr int SliderTopMargin = 1;
constexpr int SliderBottomMargin = 1;

// TypeFreq, TypeBandwidth and TypeGain type into a spin box. The slider edits are pixel gestures,
// and BypassTwice clicks the bypass button twice.
enum class Edit { TypeFreq, TypeBandwidth, TypeGain, PressAboveHandle, DragHandleBelow, Bypass, BypassTwice };

// The state expected after one edit: the band's frequency, gain and bandwidth, the gain kept in
// BandByPassCopy, the number of reports, and whether the bypass button is lit.
struct Expected {
    int freq;
    int gain;
    int bandwidth;
    int savedGain;
    int reports;   // eqChanged(BandIndex) emitted this often, no other band
    bool lit;
};
}
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Expected)

class TestEQColumn : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InitGlobalConfig();
        LoadSkin(0);
    }

    // Each test gets default data and a new window holding one column for band index 4. No channel
    // is set here, so a test must call SetChannel before its edits can land.
    void init()
    {
        InitDefaultData();
        window_ = std::make_unique<PanelWindow>();
        column_ = new OutEQControls;
        column_->SetBandIndex(BandIndex);
        QVERIFY(window_->Show({column_}));
    }
    void cleanup() { window_.reset(); }

    // Worked rows: typing "-3" gives 600 - 30 = 570. Typing "30000" is cut to 20000. Typing the
    // value already shown reports nothing. Bypassing a band at 660 sets it to 600 and keeps 660 in
    // the copy, while bypassing an unlit band at 600 takes the copy's 630.
    void editWritesOnlyItsBand_data()
    {
        QTest::addColumn<int>("startGain");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Expected>("expected");

        const int g = Plus6dB;
        QTest::newRow("frequency") << g << Edit::TypeFreq << "2500" << Expected{2500, g, 60, SavedGain, 1, true};
        QTest::newRow("same frequency") << g << Edit::TypeFreq << "1000" << Expected{1000, g, 60, SavedGain, 0, true};
        QTest::newRow("frequency above range") << g << Edit::TypeFreq << "30000" << Expected{20000, g, 60, SavedGain, 1, true};
        QTest::newRow("bandwidth by its Q") << g << Edit::TypeBandwidth << "2.515" << Expected{1000, g, 52, SavedGain, 1, true};
        QTest::newRow("same bandwidth") << g << Edit::TypeBandwidth << "2.201" << Expected{1000, g, 60, SavedGain, 0, true};
        QTest::newRow("gain cut") << g << Edit::TypeGain << "-3" << Expected{1000, 570, 60, SavedGain, 1, true};
        QTest::newRow("gain to 0 dB") << g << Edit::TypeGain << "0" << Expected{1000, 600, 60, SavedGain, 1, false};
        QTest::newRow("same gain") << g << Edit::TypeGain << "6" << Expected{1000, g, 60, SavedGain, 0, true};
        QTest::newRow("slider one step up") << g << Edit::PressAboveHandle << "" << Expected{1000, 661, 60, SavedGain, 1, true};
        QTest::newRow("slider dragged past the end") << g << Edit::DragHandleBelow << "" << Expected{1000, 480, 60, SavedGain, 1, true};
        QTest::newRow("bypass a lit band") << g << Edit::Bypass << "" << Expected{1000, 600, 60, g, 1, false};
        QTest::newRow("bypass and restore") << g << Edit::BypassTwice << "" << Expected{1000, g, 60, g, 2, true};
        QTest::newRow("unlit band takes the saved gain")
            << 600 << Edit::Bypass << "" << Expected{1000, SavedGain, 60, SavedGain, 1, true};
    }
    void editWritesOnlyItsBand()
    {
        QFETCH(int, startGain);
        QFETCH(Edit, edit);
        QFETCH(QString, typed);
        QFETCH(Expected, expected);
        // The band starts at 1000 Hz with bandwidth 60, and the copy holds 630, so a bypass can be
        // told apart from a reset to 0 dB.
        band(CurProgram).set(StartFreq, std::uint16_t(startGain), StartBandwidth);
        band(BandByPassCopy).setGain(SavedGain);
        column_->SetChannel(Channel);
        column_->UpdateEQControls();
        // A snapshot of the whole program, taken after the column has shown the band and before
        // the edit.
        const ProgramBlock before = CurProgram;
        QSignalSpy reports(column_, &OutEQControls::eqChanged);

        Apply(edit, typed);

        const EQBand& item = band(CurProgram);
        QCOMPARE(int(item.freq()), expected.freq);
        QCOMPARE(int(item.gain()), expected.gain);
        QCOMPARE(int(item.bandwidth()), expected.bandwidth);
        QCOMPARE(int(band(BandByPassCopy).gain()), expected.savedGain);
        QCOMPARE(reports.count(), expected.reports);
        // Every report must name this column's band, never another one.
        for (const QList<QVariant>& report : reports)
            QCOMPARE(report.at(0).toInt(), BandIndex);
        // The bypass picture, slider and both spin boxes must show the band's new values, not the
        // ones typed.
        QCOMPARE(find<myPushButton>("QB_ByPass")->isBtnChecked(), expected.lit);
        QCOMPARE(find<PixmapSlider>("QSlider_DB")->value(), expected.gain);
        QCOMPARE(find<NumSpin>("QSpin_EQDB")->value(), expected.gain);
        QCOMPARE(find<NumSpin>("QSpin_Freq")->value(), expected.freq);

        // The edited band is put back to its old value. Any byte that still differs from the
        // snapshot was written outside the band.
        ProgramBlock elsewhere = CurProgram;
        band(elsewhere) = band(before);
        QVERIFY(SameBytes(elsewhere, before));
    }

    // The lit picture marks a band that boosts or cuts.
    void refreshShowsTheBand_data()
    {
        QTest::addColumn<int>("gain");
        QTest::addColumn<QString>("gainText");
        QTest::addColumn<bool>("lit");

        QTest::newRow("0 dB") << 600 << "0.0" << false;
        QTest::newRow("+6 dB") << 660 << "6.0" << true;
        QTest::newRow("-12 dB") << 480 << "-12.0" << true;
    }
    void refreshShowsTheBand()
    {
        QFETCH(int, gain);
        QFETCH(QString, gainText);
        QFETCH(bool, lit);
        // The gain text has one decimal: 480 reads as "-12.0".
        band(CurProgram).set(StartFreq, std::uint16_t(gain), StartBandwidth);
        column_->SetChannel(Channel);
        column_->UpdateEQControls();

        QCOMPARE(find<NumSpin>("QSpin_EQDB")->text(), gainText);
        QCOMPARE(find<NumSpin>("QSpin_EQBW")->value(), StartBandwidth);
        QCOMPARE(find<myPushButton>("QB_ByPass")->isBtnChecked(), lit);
        // The label counts from 1, so band index 4 shows "5".
        QCOMPARE(find<QLabel>("QLabel_EQ_Number")->text(), QString::number(BandIndex + 1));
    }

    // Before the main window names a channel, nothing the column is given lands in the image.
    void columnWithoutChannelWritesNothing()
    {
        // No SetChannel call here. Every edit, bypass and refresh must leave both the program and
        // BandByPassCopy byte for byte unchanged.
        const ProgramBlock before = CurProgram;
        const ProgramBlock savedBefore = BandByPassCopy;
        QSignalSpy reports(column_, &OutEQControls::eqChanged);

        Apply(Edit::TypeGain, QStringLiteral("-3"));
        Apply(Edit::TypeFreq, QStringLiteral("2500"));
        Apply(Edit::Bypass, QString());
        column_->UpdateEQControls();

        QVERIFY(SameBytes(CurProgram, before));
        QVERIFY(SameBytes(BandByPassCopy, savedBefore));
        QVERIFY(reports.isEmpty());
    }

private:
    static EQBand& band(ProgramBlock& block) { return block.channels[Channel].bands[BandIndex]; }
    static const EQBand& band(const ProgramBlock& block) { return block.channels[Channel].bands[BandIndex]; }

    template <class T>
    T* find(const char* name) const
    {
        return column_->findChild<T*>(QString::fromLatin1(name));
    }

    // The slider's top stands for its highest gain, so the value is mirrored within 480..720
    // before it is mapped to a pixel: 660 maps as 540. The handle's height comes from the skin's
    // thumb picture.
    int handleCentreY() const
    {
        auto* slider = find<PixmapSlider>("QSlider_DB");
        const int handle = QPixmap(ThemeOutputPath + "Out_Gain_Thumb").height();
        const SliderAxis axis{SliderTopMargin, SliderBottomMargin, slider->height(), handle, 480, 720};
        return valueToPos(axis, 480 + 720 - slider->value());
    }

    void Apply(Edit edit, const QString& typed)
    {
        auto* slider = find<PixmapSlider>("QSlider_DB");
        auto* bypass = find<myPushButton>("QB_ByPass");
        switch (edit) {
        case Edit::TypeFreq:
            QVERIFY(window_->TypeInto(find<NumSpin>("QSpin_Freq"), typed));
            break;
        case Edit::TypeBandwidth:
            QVERIFY(window_->TypeInto(find<NumSpin>("QSpin_EQBW"), typed));
            break;
        case Edit::TypeGain:
            QVERIFY(window_->TypeInto(find<NumSpin>("QSpin_EQDB"), typed));
            break;
        case Edit::PressAboveHandle:
            // A press 10 pixels above the handle's centre moves the gain one step: 660 becomes
            // 661.
            PanelWindow::Press(slider, QPoint(slider->width() / 2, handleCentreY() - 10));
            break;
        case Edit::DragHandleBelow: {
            const QPoint handle(slider->width() / 2, handleCentreY());
            // A drag of the slider's full height below the handle goes past the end, and the gain
            // stops at 480.
            PanelWindow::Drag(slider, handle, handle + QPoint(0, slider->height()));
            break;
        }
        // Falls through, so the bypass button is clicked twice.
        case Edit::BypassTwice:
            QTest::mouseClick(bypass, Qt::LeftButton, {}, bypass->rect().center());
            [[fallthrough]];
        case Edit::Bypass:
            QTest::mouseClick(bypass, Qt::LeftButton, {}, bypass->rect().center());
            break;
        }
    }

    // Owns the window. The column is handed to the window in init, and cleanup resets the window
    // after each test.
    std::unique_ptr<PanelWindow> window_;
    OutEQControls* column_ = nullptr;
};

TAVRIK_TEST_MAIN(TestEQColumn)
#include "test_eq_column.moc"
