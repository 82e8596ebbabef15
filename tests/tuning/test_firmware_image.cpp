// The firmware image as the upgrade dialog reads it: which parts it takes,
// their checksums, the step state it resets and the replies it expects, and
// the files it refuses.

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "controls/ShowMsgBox.h"
#include "dialogs/UpgradeDlg.h"
#include "link/UpgradeState.h"
#include "model/GlobalConfig.h"
#include "support/TestMain.h"
#include "tuning/FirmwareImage.h"

namespace {
constexpr int LargeSize = 0x40004;
// Where the MCU data of a large file begins: four bytes past LargeSize, which is where the cases
// place the MCU marker.
constexpr int LargeMcuStart = 0x40008;
constexpr int DspStart = 4;
constexpr int DspEnd = 0x3FFFF;
constexpr int PresetPacketTotal = -7;   // what a refusal before the reset leaves alone
// 1,048,576 bytes; the cases put MCU and PAN parts of exactly this size, and one byte more, on
// either side of the limit the processor holds.
constexpr int MaxPart = 1024 * 1024;
// Start, erase and the 5958 blocks of 44 bytes of the 262,139 DSP bytes.
constexpr int DspSteps = 2 + 5958;

// Data bytes stay below 0x40, so no marker (all capitals) appears by chance.
QByteArray Image(int size, const QVector<QPair<int, QByteArray>>& markers)
{
    // The file is zero-filled, then each byte is set from its index: i = 100 gives (700 + 1) &
    // 0x3F = 61, and the mask is what keeps bytes below 0x40.
    QByteArray file(size, '\0');
    for (int i = 0; i < size; ++i)
        file[i] = char(((i * 7) + (i >> 6)) & 0x3F);
    // Each marker overwrites as many bytes as it holds, in place, so the file keeps the size asked
    // for.
    for (const auto& marker : markers)
        file.replace(marker.first, marker.second.size(), marker.second);
    return file;
}

struct Span {
    int from = 0;
    int to = 0;   // not included; from == to: no bytes
};
const Span None{};
// Below -1, so it cannot be confused with "not taken"; rows that use it skip that checksum's
// check.
constexpr int AnyChecksum = -2;

struct ImageCase {
    const char* name;
    QByteArray file;
    bool accepted;
    Span dsp, mcu, pan;
    int mcuChecksum;   // -1: not taken, the last value stays; AnyChecksum: not compared
    int panChecksum;
    int mcuState;
    // Expected PacketTotal after the parse: PresetPacketTotal where a refusal leaves it untouched,
    // 0 where a refusal resets it first.
    int packetTotal;
    bool clearsFileName;
};

QVector<ImageCase> Cases()
{
    // A file starting with D reads its own marker set: DMCU is accepted, while a lone D followed
    // by WMCU is refused.
    const QByteArray DSP = "WDSP", MCU = "WMCU", PAN = "WPAN";
    // For the MCU row of MaxPart bytes, the expected PacketTotal is 2 + (1,048,572 + 47) / 48 + 1
    // = 2 + 21846 + 1 = 21849, where the + 47 rounds the division up to whole 48-byte blocks.
    return {
        {"small MCU only", Image(100, {{0, MCU}}), true, None, {4, 100}, None, 0x3a, -1, 0, 5, false},
        {"small MCU with PAN", Image(2000, {{0, MCU}, {1000, PAN}}), true, None, {4, 1000}, {1004, 2000}, 0x2a, 0x12,
         1, 25 + 23, false},
        {"small PAN only", Image(500, {{0, PAN}}), true, None, None, {4, 500}, -1, 0x2a, 0, 16, false},
        {"small, the other marker set", Image(100, {{0, "DMCU"}}), true, None, {4, 100}, None, 0x3a, -1, 0, 5, false},
        {"small ignores a DSP marker", Image(100, {{0, MCU}, {50, DSP}}), true, None, {4, 100}, None, 0x0e, -1, 0, 5,
         false},
        {"large with DSP only", Image(LargeSize + 960, {{0, DSP}}), true, {DspStart, DspEnd}, None, None, -1, -1, 1,
         DspSteps + 1, false},
        {"large of exactly the limit, empty MCU", Image(LargeSize, {{0, DSP}, {0x40000, MCU}}), true,
         {DspStart, DspEnd}, {LargeMcuStart, LargeMcuStart}, None, 0x12, -1, 1, DspSteps + 1, false},
        {"large with all three", Image(LargeMcuStart + 2000, {{0, DSP}, {LargeSize, MCU}, {LargeMcuStart + 1000, PAN}}),
         true, {DspStart, DspEnd}, {LargeMcuStart, LargeMcuStart + 1000}, {LargeMcuStart + 1004, LargeMcuStart + 2000},
         0x26, 0x12, 1, 25 + DspSteps + 23, false},
        {"large with all three, as a processor's image", Image(262956, {{0, DSP}, {LargeSize, MCU}, {LargeMcuStart + 400, PAN}}),
         true, {DspStart, DspEnd}, {LargeMcuStart, LargeMcuStart + 400}, {LargeMcuStart + 404, 262956}, AnyChecksum, AnyChecksum, 1,
         5984, false},
        {"large, a PAN marker inside the DSP data", Image(LargeMcuStart + 2000, {{0, DSP}, {5000, PAN}, {LargeSize, MCU}}),
         true, {DspStart, DspEnd}, {LargeMcuStart, LargeMcuStart + 2000}, None, 0x26, -1, 1, DspSteps + 44,
         false},
        {"large MCU only", Image(LargeMcuStart + 100, {{0, MCU}}), true, None, {LargeMcuStart, LargeMcuStart + 100},
         None, 0x26, -1, 0, 5, false},
        {"MCU part of the most the processor holds", Image(LargeMcuStart + MaxPart, {{0, MCU}}), true, None,
         {LargeMcuStart, LargeMcuStart + MaxPart}, None, AnyChecksum, -1, 0, 2 + (MaxPart - 4 + 47) / 48 + 1, false},
        {"MCU part larger than the processor holds", Image(LargeMcuStart + MaxPart + 1, {{0, MCU}}), false, None,
         None, None, -1, -1, 0, 0, false},
        {"PAN part larger than the processor holds", Image(4 + MaxPart + 1, {{0, PAN}}), false, None, None, None, -1,
         -1, 0, 0, false},
        {"a file too large to hold parts the processor takes", Image(LargeMcuStart + 2 * MaxPart + 9, {{0, MCU}}),
         false, None, None, None, -1, -1, 0, PresetPacketTotal, false},
        {"no marker of the file's set", Image(100, {{0, "D"}, {10, MCU}}), false, None, None, None, -1, -1, 0, 0, false},
        {"large MCU only, nothing to send", Image(LargeSize + 2, {{0, MCU}}), false, None, None, None, -1, -1, 0, 0,
         false},
        {"MCU part shorter than its header", Image(10, {{0, MCU}, {6, PAN}}), false, None, None, None, -1, -1, 0, 0,
         false},
        {"PAN part shorter than its header", Image(20, {{0, MCU}, {14, PAN}}), false, None, None, None, -1, -1, 0, 0,
         false},
        {"nine bytes", Image(9, {{0, MCU}}), false, None, None, None, -1, -1, 0, PresetPacketTotal, true},
    };
}

// mid clamps to the file's end, so an empty span, or one starting past the end as in the
// exactly-the-limit row, gives an empty array.
QByteArray Bytes(const QByteArray& file, const Span& span)
{
    return file.mid(span.from, span.to - span.from);
}
}

class TestFirmwareImage : public QObject {
    Q_OBJECT

private slots:
    // The answerer in splitsAndRefuses writes to a list local to that function; clearing it after
    // each function keeps later boxes away from that list.
    void cleanup() { SetMsgBoxAnswerer({}); }

    void splitsAndRefuses()
    {
        QTemporaryDir dir;
        QStringList shown;
        // Each box is answered 1 and recorded instead of shown, so the test sees refusals without
        // blocking on them.
        SetMsgBoxAnswerer([&shown](const QString& text, int icon, int layout, int ms) {
            shown << QStringLiteral("%1|%2|%3|%4").arg(text).arg(icon).arg(layout).arg(ms);
            return 1;
        });
        const QString refused = QStringLiteral("更新固件错误!|3|0|2200");
        for (const ImageCase& c : Cases()) {
            const QString path = dir.filePath(QStringLiteral("image.bin"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.file);
            file.close();
            // The dialog takes its file from HexFileName, which the check below finds in its edit
            // box.
            HexFileName = path;
            // These values are set before each parse, so the checks below can tell a value the
            // parse wrote from one it left alone.
            MCUChecksum = 0x77;
            PANChecksum = 0x66;
            PacketTotal = PresetPacketTotal;
            shown.clear();

            UpgradeDlg dialog;
            QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("m_EHexFile"))->text(), path);
            const bool accepted = dialog.ParseUpgradeFile();

            const QByteArray name = c.name;
            QVERIFY2(accepted == c.accepted, name);
            // An accepted file must show no box, and a refused one exactly the one error box; the
            // failure message lists what was recorded.
            QVERIFY2(shown == (c.accepted ? QStringList() : QStringList{refused}), name + ": " + shown.join(' ').toUtf8());
            QVERIFY2(DSPPart == Bytes(c.file, c.dsp), name);
            QVERIFY2(MCUPart == Bytes(c.file, c.mcu), name);
            QVERIFY2(PANPart == Bytes(c.file, c.pan), name);
            // For -1 or a refused file, the value set before the parse must survive; otherwise the
            // row's checksum must have been written.
            if (c.mcuChecksum != AnyChecksum)
                QVERIFY2(MCUChecksum == (c.accepted && c.mcuChecksum >= 0 ? c.mcuChecksum : 0x77), name);
            if (c.panChecksum != AnyChecksum)
                QVERIFY2(PANChecksum == (c.accepted && c.panChecksum >= 0 ? c.panChecksum : 0x66), name);
            QVERIFY2(MCUState == c.mcuState, name);
            QVERIFY2(PacketTotal == c.packetTotal, name + ": " + QByteArray::number(PacketTotal));
            QVERIFY2(HexFileName.isEmpty() == c.clearsFileName, name);
            // An accepted file must reset the DSP and PAN step state and the DSP address to 0, and
            // leave a connection pending.
            if (c.accepted)
                QVERIFY2(DSPState == 0 && PANState == 0 && DSPAddress == 0 && UpgradeConnectPending == 1, name);
        }
    }

    // Only from the MCU part on when a DSP part precedes it; else anywhere.
    void panMarkerSearch_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("index");
        QTest::newRow("small, at the start") << Image(100, {{0, "WPAN"}}) << 0;
        QTest::newRow("small, after the MCU marker") << Image(100, {{0, "WMCU"}, {40, "WPAN"}}) << 40;
        QTest::newRow("other set ignores W") << Image(100, {{0, "DMCU"}, {40, "WPAN"}}) << -1;
        // The marker at 100 lies in DSP data and no MCU part follows, so none counts.
        QTest::newRow("large, DSP bytes only") << Image(LargeSize + 10, {{0, "WDSP"}, {100, "WPAN"}}) << -1;
        QTest::newRow("large, DSP bytes and MCU part")
            << Image(LargeMcuStart + 100, {{0, "WDSP"}, {100, "WPAN"}, {LargeMcuStart + 50, "WPAN"}})
            << LargeMcuStart + 50;
    }
    void panMarkerSearch()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, index);
        QCOMPARE(FirmwareImage::FindPanMarker(file), index);
    }
};

// main runs the tests with a temporary HOME and the offscreen platform, so the dialog is built
// without a display or the user's settings.
TAVRIK_TEST_MAIN(TestFirmwareImage)
#include "test_firmware_image.moc"
