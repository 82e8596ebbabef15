// The band words a file's filters become, and the round trip: what the
// export writes, the import gives back byte for byte.

#include "eqfilters/FilterBands.h"
#include "eqfilters/FilterText.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"
#include "model/Units.h"

#include <QtTest>

#include "support/TestMain.h"

#include <array>

namespace {
// Just the three band words of a band; the type and spare bytes are checked separately.
struct Words {
    int hz;
    int gain;
    int bandwidth;
};

QVector<Words> WordsOf(const QVector<EQBand>& bands)
{
    QVector<Words> words;
    for (const EQBand& b : bands)
        words.append({b.freq(), b.gain(), b.bandwidth()});
    return words;
}

// Needed so QCOMPARE can compare QVector<Words>.
bool operator==(const Words& a, const Words& b)
{
    return a.hz == b.hz && a.gain == b.gain && a.bandwidth == b.bandwidth;
}

// QTest prints a mismatched Words value through this and frees the buffer with delete[], which is
// why the string is copied with qstrdup.
char* toString(const Words& w)
{
    return qstrdup(QStringLiteral("{%1, %2, %3}").arg(w.hz).arg(w.gain).arg(w.bandwidth).toLatin1().constData());
}

// A band set with a type byte and a spare byte that the mapping must keep.
std::array<EQBand, ChannelBlock::BandCount> StartingBands()
{
    // Band i starts as {100+10i Hz, gain word 610+i, bandwidth 20+i} with type i%3. Band 3
    // therefore starts as {130, 613, 23}, and after an import that leaves it unused it comes back
    // as {130, 600, 23}: the gain goes flat, and the frequency and bandwidth are kept.
    std::array<EQBand, ChannelBlock::BandCount> bands{};
    for (int i = 0; i < ChannelBlock::BandCount; ++i) {
        bands[std::size_t(i)].set(std::uint16_t(100 + 10 * i), std::uint16_t(610 + i), std::uint16_t(20 + i),
                                  Byte(i % 3));
        // A different spare byte per band, so a copy from the wrong band would show.
        bands[std::size_t(i)].bytes[EQBand::SpareOffset] = Byte(0xA0 + i);
    }
    return bands;
}

// A refused text gives an empty vector, the same result as a mapping that yields no bands.
QVector<EQBand> Imported(const QByteArray& text, const EQBand* start, int shown)
{
    const FilterTextReading reading = ReadFilterText(text);
    if (!reading.ok())
        return {};
    return FiltersToBands(reading.filters, start, shown);
}
}

Q_DECLARE_METATYPE(Words)

class TestFilterBands : public QObject {
    Q_OBJECT

private slots:
    // The gain word is 600 plus ten per dB, rounded. For example, -5.04 dB gives 549.6, which
    // becomes 550, and -12 dB gives 480. Octave widths map to round((octaves - 0.05) × 100), so BW
    // 0.333 becomes index 28.
    void bandWords_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QVector<Words>>("words");
        // Bands past the filters: flat, their frequency and bandwidth kept.
        QTest::newRow("three filters into seven bands")
            << QByteArray("Filter 1: ON PK Fc 63.4 Hz Gain -5.04 dB Q 4.00\n"
                          "Filter 2: ON PK Fc 1250.5 Hz Gain 3.46 dB Q 1.41\n"
                          "Filter 3: ON PK Fc 19999.6 Hz Gain -12 dB BW Oct 0.333\n")
            << 7
            << QVector<Words>{{63, 550, 31}, {1251, 635, 95}, {20000, 480, 28}, {130, 600, 23}, {140, 600, 24},
                              {150, 600, 25}, {160, 600, 26}};
        // Q 2.871 is 0.5 octave (index 45), 0.686 is 1.95 (index 190), 28.852 is 0.05 (index 0), 0.404 is 3 (295).
        QTest::newRow("table edges and round Q")
            << QByteArray("Filter 1: ON PK Fc 20 Hz Gain 12 dB Q 28.852\n"
                          "Filter 2: ON PK Fc 20000 Hz Gain -0.05 dB Q 0.404\n"
                          "Filter 3: ON PK Fc 440 Hz Gain 0.05 dB Q 2.871\n"
                          "Filter 4: ON PK Fc 880 Hz Gain -0.1 dB Q 0.686\n")
            << 4 << QVector<Words>{{20, 720, 0}, {20000, 599, 295}, {440, 601, 45}, {880, 599, 190}};
        // Filter i sits at 1000·i Hz with i-8 dB and 0.05+0.19·i octaves. For example, i=1 expects
        // {1000, 530, 19}.
        QTest::newRow("fifteen filters fill fifteen bands")
            << [] {
                   QByteArray text;
                   for (int i = 1; i <= 15; ++i)
                       text += QStringLiteral("Filter %1: ON PK Fc %2 Hz Gain %3 dB BW Oct %4\n")
                                   .arg(i)
                                   .arg(i * 1000)
                                   .arg(i - 8)
                                   .arg(0.05 + 0.19 * i)
                                   .toLatin1();
                   return text;
               }()
            << 15 << [] {
                   QVector<Words> words;
                   for (int i = 1; i <= 15; ++i)
                       words.append({i * 1000, 600 + 10 * (i - 8), 19 * i});
                   return words;
               }();
    }
    // Besides the words, each shown band must keep the type and spare bytes of the starting band
    // at its position.
    void bandWords()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, shown);
        QFETCH(QVector<Words>, words);
        const auto start = StartingBands();
        const QVector<EQBand> bands = Imported(text, start.data(), shown);
        QCOMPARE(WordsOf(bands), words);
        for (int i = 0; i < shown; ++i) {
            QCOMPARE(bands[i].type(), start[std::size_t(i)].type());
            QCOMPARE(bands[i].bytes[EQBand::SpareOffset], start[std::size_t(i)].bytes[EQBand::SpareOffset]);
        }
    }

    // Eight filters exceed ShortEQBands, which is seven since the layout test's last band line is
    // "Filter  7". Here the whole import gives nothing; with LongEQBands the same text fills every
    // band.
    void moreFiltersThanBandsGiveNone()
    {
        QByteArray text;
        for (int i = 1; i <= 8; ++i)
            text += QStringLiteral("Filter %1: ON PK Fc %2 Hz Gain -1 dB Q 2\n").arg(i).arg(i * 100).toLatin1();
        const auto start = StartingBands();
        QVERIFY(Imported(text, start.data(), ShortEQBands).isEmpty());
        QCOMPARE(Imported(text, start.data(), LongEQBands).size(), LongEQBands);
    }

    // Every bandwidth, and gains and frequencies across their ranges: the
    // export's text read back gives the band words it was written from.
    void exportThenImportIsByteExact()
    {
        // Walks the bandwidth indices in chunks of LongEQBands. Each index is clamped, so the last
        // chunk repeats the final index QTableSize-1 instead of running past the table.
        for (int first = 0; first < QTableSize; first += LongEQBands) {
            std::array<EQBand, ChannelBlock::BandCount> bands = StartingBands();
            for (int i = 0; i < LongEQBands; ++i) {
                const int index = std::min(first + i, QTableSize - 1);
                // Gain words stay in -12..+12 dB. For example, index 45 gives 480 + 315 % 241 =
                // 554.
                const int gain = 480 + (index * 7) % 241;   // 480..720
                // Frequencies are spread across 20..20000 Hz; index 1 gives 6171 Hz.
                const int hz = 20 + (index * 6151) % 19981;   // 20..20000
                // The type and spare bytes stay the output's own, as in the image.
                EQBand& band = bands[std::size_t(i)];
                band.setFreq(std::uint16_t(hz));
                band.setGain(std::uint16_t(gain));
                band.setBandwidth(std::uint16_t(index));
            }
            // A fixed date keeps the exported text the same from run to run.
            const QByteArray text = WriteFilterText(bands.data(), LongEQBands, QDateTime(QDate(2026, 12, 17), QTime(20, 9)),
                                                    QStringLiteral("CH1"));
            // The import starts from a fresh StartingBands set, so the type and spare bytes must
            // match those the exported bands began with.
            const auto start = StartingBands();
            const QVector<EQBand> back = Imported(text, start.data(), LongEQBands);
            QCOMPARE(back.size(), LongEQBands);
            for (int i = 0; i < LongEQBands; ++i)
                QVERIFY2(SameBytes(back[i].bytes, bands[std::size_t(i)].bytes), qPrintable(QString::number(first + i)));
        }
    }

    // The layout the measurement program writes and reads: its header lines,
    // then one line per band, flat bands too.
    void exportLayout()
    {
        InitDefaultData();
        // Channel 2's default bands, with band 0 set to 63 Hz, -5 dB and index 45, which is Q
        // 2.871.
        auto bands = CurProgram.channels[2].bands;
        bands[0].set(63, 550, 45);
        const QByteArray text =
            WriteFilterText(bands.data(), ShortEQBands, QDateTime(QDate(2026, 12, 17), QTime(20, 9, 6)), QStringLiteral("CH3"));
        // The text ends with a newline, so the split yields a trailing empty element; this is why
        // the size below counts one more than header plus bands.
        const QList<QByteArray> lines = text.split('\n');
        QCOMPARE(lines.mid(0, 7), (QList<QByteArray>{"Filter Settings file", "", "Dated: 17-Dec-2026 20:09:06", "",
                                                      "Notes:CH3", "", "Equaliser: Generic"}));
        QCOMPARE(lines.at(7), QByteArray("Filter  1: ON  PK       Fc    63 Hz  Gain  -5.0 dB  Q  2.871"));
        QCOMPARE(lines.size(), 7 + ShortEQBands + 1);
        QVERIFY(lines.at(7 + ShortEQBands - 1).startsWith("Filter  7: ON  PK"));
        QVERIFY(lines.last().isEmpty());
    }
};

TAVRIK_TEST_MAIN(TestFilterBands)
#include "test_filter_bands.moc"
