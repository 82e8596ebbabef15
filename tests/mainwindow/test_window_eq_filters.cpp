// The file menu's EQ filter entries in the main window: an imported file's
// filters become the selected output's bands (and its linked output's) and
// reach the processor as band writes and nothing else; a graphic EQ turns
// parametric first; a refused file changes and sends nothing; the export
// of the bands, imported again, gives the same bytes.

#include "WindowActions.h"
#include "support/FrameBytes.h"
#include "support/ProcessorState.h"
#include "support/TestMain.h"

#include "controls/FileDialogs.h"
#include "controls/QMsgBox.h"
#include "dialogs/PresetFileBtn.h"
#include "eqmath/EQFilter.h"
#include "mainwindow/panels/CCFStatic.h"
#include "model/ImageLock.h"
#include "model/ProgramImages.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <cstring>

using namespace testsupport;

namespace {

// Ten filters as the measurement program exports them.
const char* const TenFilters =
    "Filter Settings file\n\nRoom EQ V5.20\nDated: 17-Dec-2026 20:09:06\n\nNotes:\n\nEqualiser: Generic\nAverage 1\n"
    "Filter  1: ON  PK       Fc   41.3 Hz  Gain  -7.5 dB  Q  6.20\n"
    "Filter  2: ON  PK       Fc   63.7 Hz  Gain  -5.1 dB  Q  4.31\n"
    "Filter  3: ON  PK       Fc   118 Hz  Gain  -3.3 dB  Q  2.50\n"
    "Filter  4: ON  PK       Fc   240 Hz  Gain   2.2 dB  Q  1.20\n"
    "Filter  5: OFF PK       Fc   300 Hz  Gain   2.0 dB  Q  1.00\n"
    "Filter  6: ON  PK       Fc   512 Hz  Gain  -2.8 dB  Q  3.00\n"
    "Filter  7: ON  PK       Fc   1080 Hz  Gain   1.5 dB  Q  2.10\n"
    "Filter  8: ON  PK       Fc   2350 Hz  Gain  -4.0 dB  Q  5.50\n"
    "Filter  9: ON  PK       Fc   4400 Hz  Gain   3.1 dB  Q  0.90\n"
    "Filter 10: ON  PK       Fc   7900 Hz  Gain  -1.9 dB  Q  7.00\n"
    "Filter 11: ON  PK       Fc   12500 Hz  Gain  -3.6 dB  Q  1.70\n"
    "Filter 12: ON  None\n";

// A band's frequency, gain and bandwidth as stored words, not as the file writes them.
struct Band {
    int hz;
    int gain;
    int bandwidth;
};
// The words of the ten filters on, in the file's order.
const Band TenBands[] = {{41, 525, 18}, {64, 549, 28}, {118, 567, 52}, {240, 622, 112}, {512, 572, 43},
                         {1080, 615, 63}, {2350, 560, 21}, {4400, 631, 148}, {7900, 581, 16}, {12500, 564, 79}};

// Writes text to name inside the shared temporary directory and returns the path for the file
// dialog to answer with.
QString Written(const QTemporaryDir& dir, const char* name, const QByteArray& text)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

// Copy of channel c's whole block, for comparing before and after.
QByteArray Channel(int c) { return BytesOf(CurProgram.channels[std::size_t(c)].data(), ChannelBlock::Size); }

// The band writes that turn `before` into the channel's bands now.
QStringList BandWrites(int channel, const QByteArray& before)
{
    // One expected write for each band whose ParamItemSize bytes differ from before: if only bands
    // 0 to 9 changed, ten writes on that output.
    QStringList writes;
    for (int b = 0; b < ChannelBlock::BandCount; ++b)
        if (before.mid(b * ParamItemSize, ParamItemSize) != Channel(channel).mid(b * ParamItemSize, ParamItemSize))
            writes << DescribedWrite(Frame::TypeOutput, channel, b, Frame::LiveProgram, ParamItemSize);
    return writes;
}
}

class TestWindowEQFilters : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;
    // Shared by every test in the class; each test writes its files under its own names.
    QTemporaryDir dir_;

private slots:
    // Each test gets a fresh window fixture.
    void init()
    {
        fx_ = std::make_unique<WindowFixture>();
    }
    void cleanup()
    {
        // The file-dialog answerer is cleared before the fixture goes, so no test meets the answer
        // left by another.
        SetFileDialogAnswerer({});
        fx_.reset();
    }

    void tenFiltersIntoLinkedFirstOutput()
    {
        SimBusDevice device(NamedSim("eq-import"));
        QVERIFY(fx_->OpenConnected(device));
        Ormix* w = fx_->window.get();
        QVERIFY(SelectOutput(w, 0));
        QVERIFY(ClickAnsweringLinkQuestion(FormButton(w, "QBtn_Link12"), LeftToRight));
        // The link's own writes must finish before the snapshots and the forgetting of frames, or
        // they would count as import writes.
        QVERIFY(Settled(device));
        const QByteArray before0 = Channel(0);
        const QByteArray before1 = Channel(1);
        ForgetReceivedFrames(device);
        fx_->messages.clear();

        ChooseInFileMenu(w, ImportEQ, Written(dir_, "ten.txt", TenFilters));

        // The import shows one message, which starts with the count of filters and the output they
        // went to.
        QCOMPARE(fx_->messages.size(), 1);
        QVERIFY2(fx_->messages.first().startsWith(QStringLiteral("10个滤波器已导入CH1；处理器的曲线与文件的相差不超过")),
                 qPrintable(fx_->Shown()));
        const auto& bands = CurProgram.channels[0].bands;
        // Bands 0 to 9 take the ten filters that are on (filter 5 is OFF and filter 12 is None);
        // every further band keeps its frequency and bandwidth with the gain set to flat.
        for (int b = 0; b < LongEQBands; ++b) {
            EQBand previous;
            // The band as it was, read back from the saved bytes of channel 0.
            std::memcpy(previous.bytes.data(), before0.constData() + b * ParamItemSize, ParamItemSize);
            const Band expected = b < 10 ? TenBands[b] : Band{previous.freq(), EQBand::FlatGain, previous.bandwidth()};
            QCOMPARE(int(bands[std::size_t(b)].freq()), expected.hz);
            QCOMPARE(int(bands[std::size_t(b)].gain()), expected.gain);
            QCOMPARE(int(bands[std::size_t(b)].bandwidth()), expected.bandwidth);
        }
        // Linked output 2 gets the same bytes over the long EQ bands.
        QCOMPARE(Channel(1).left(LongEQBands * ParamItemSize), Channel(0).left(LongEQBands * ParamItemSize));
        // The curve and the columns show the new bands at once.
        const EQFilter& curve = CurveView(w)->Filter();
        QCOMPARE(curve.BandGain[0], TenBands[0].gain);
        QCOMPARE(ColumnBox(w, 9, "QSpin_Freq")->value(), TenBands[9].hz);

        // Only band writes, on both outputs and only for bands that changed.
        QStringList expected = BandWrites(0, before0) + BandWrites(1, before1);
        // The import is done only when the processor holds both channels as the window does.
        QTRY_VERIFY_WITH_TIMEOUT(ProcessorChannel(device, Frame::LiveProgram, 0) == Channel(0)
                                     && ProcessorChannel(device, Frame::LiveProgram, 1) == Channel(1),
                                 LinkWaitMs);
        QVERIFY(Settled(device));
        QStringList received = Described(ReceivedRequests(device));
        // Sorted on both sides, so the count and kind of writes are compared and not their order.
        expected.sort();
        received.sort();
        QCOMPARE(received, expected);
    }

    void graphicOutputTurnsParametricFirst()
    {
        Ormix* w = fx_->Open();
        {
            // The program image is changed directly, under the lock.
            ImageLock lock;
            // Mode 1 puts output 3 in the graphic EQ; the import must leave it at 0, in the
            // channel and in the window.
            CurProgram.channels[2].settings.setEQMode(1);
        }
        QVERIFY(SelectOutput(w, 2));
        ChooseInFileMenu(
            w, ImportEQ,
            Written(
                dir_, "two.txt",
                "Filter 1: ON PK Fc 100 Hz Gain -3 dB Q 2\nFilter 2: ON PK Fc 900 Hz Gain 2 dB BW Oct 1\n"));
        QCOMPARE(int(CurProgram.channels[2].settings.eqMode()), 0);
        QCOMPARE(w->GEQMode, Byte(0));
        const auto& bands = CurProgram.channels[2].bands;
        QCOMPARE(int(bands[0].freq()), 100);
        // Filter 2 gives its width as "BW Oct 1", and that octave width becomes the bandwidth word
        // 95.
        QCOMPARE(int(bands[1].bandwidth()), 95);
        // The further bands as the switch to parametric leaves them, flat.
        for (int b = 2; b < ShortEQBands; ++b) {
            QCOMPARE(int(bands[std::size_t(b)].freq()), int(DefaultProgram.channels[2].bands[std::size_t(b)].freq()));
            QCOMPARE(int(bands[std::size_t(b)].gain()), int(EQBand::FlatGain));
        }
    }

    void refusedFileChangesNothing_data()
    {
        QTest::addColumn<int>("output");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        QByteArray nine;
        for (int i = 1; i <= 9; ++i)
            nine += QStringLiteral("Filter %1: ON PK Fc %2 Hz Gain -1 dB Q 2\n").arg(i).arg(100 * i).toLatin1();
        // Nine filters go to output 3, whose EQ has 7 bands.
        QTest::newRow("more filters than bands") << 2 << nine << QStringLiteral("文件有9个滤波器；CH3只有7个频段。");
        // The shelf is on the file's second line, and the message names that line.
        QTest::newRow("a shelf") << 0 << QByteArray("Filter 1: ON PK Fc 63 Hz Gain -5 dB Q 4\nFilter 2: ON LSC Fc 80 Hz Gain 5 dB Q 0.7\n")
                                 << QStringLiteral("第2行：只能导入峰值滤波器（PK），不能导入LSC。");
        QTest::newRow("a gain too high") << 0 << QByteArray("\n\nFilter 1: ON PK Fc 63 Hz Gain 13 dB Q 4\n")
                                         << QStringLiteral("第3行：增益13 dB超出±12 dB。");
    }
    void refusedFileChangesNothing()
    {
        QFETCH(int, output);
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        Ormix* w = fx_->Open();
        QVERIFY(SelectOutput(w, output));
        const QByteArray before = Channel(output);
        ChooseInFileMenu(w, ImportEQ, Written(dir_, "refused.txt", text));
        // Exactly one error message, with nothing else shown.
        QCOMPARE(fx_->messages, QStringList{MessageRecord(message, MsgBoxIconError, MsgBoxYes, 0)});
        // The refused file leaves the output's bytes as they were.
        QCOMPARE(Channel(output), before);
    }

    // What the export writes, imported into the output again, is its bands byte for byte.
    void exportThenImportGivesTheSameBytes()
    {
        Ormix* w = fx_->Open();
        QVERIFY(SelectOutput(w, 1));
        ChooseInFileMenu(w, ImportEQ, Written(dir_, "ten.txt", TenFilters));
        // Bytes after the first import, which the round trip must give back.
        const QByteArray imported = Channel(1);
        const QString exported = dir_.filePath(QStringLiteral("exported.txt"));
        ChooseInFileMenu(w, ExportEQ, exported);
        QVERIFY(QFile::exists(exported));
        {
            // Every long band's gain moves off its imported value, so the second import must write
            // each band again to match.
            ImageLock lock;
            for (int b = 0; b < LongEQBands; ++b)
                CurProgram.channels[1].bands[std::size_t(b)].setGain(EQBand::FlatGain + 5);
        }
        w->UpdateAllControls(false);
        fx_->messages.clear();
        ChooseInFileMenu(w, ImportEQ, exported);
        // The export wrote 15 filters, one for each band, and all of them come back into output 2.
        QVERIFY2(fx_->messages.value(0).startsWith(QStringLiteral("15个滤波器已导入CH2")), qPrintable(fx_->Shown()));
        QCOMPARE(Channel(1), imported);
    }
};

TAVRIK_TEST_MAIN(TestWindowEQFilters)
#include "test_window_eq_filters.moc"
