// The filter-text reader, line by line: what it takes (the values of each
// filter) and what it refuses (the error and the line it names).

#include "eqfilters/FilterText.h"

#include <QtTest>

#include "support/TestMain.h"

namespace {
// An expected filter's values and the 1-based line it was read from.
struct Taken {
    double hz;
    double gainDB;
    double width;
    bool octaves;
    int line;
};

// Renders the whole list as one string, so a single QCOMPARE shows every filter on mismatch. The
// "BW " or "Q " prefix tells the two width kinds apart.
QString Expected(const QVector<Taken>& taken)
{
    QStringList shown;
    for (const Taken& f : taken)
        shown << QStringLiteral("%1 Hz %2 dB %3%4 @%5")
                     .arg(f.hz)
                     .arg(f.gainDB)
                     .arg(f.octaves ? "BW " : "Q ")
                     .arg(f.width)
                     .arg(f.line);
    return shown.join(QStringLiteral(", "));
}

// The filters read, shown as the expected ones are.
QString Filters(const FilterTextReading& reading)
{
    QVector<Taken> taken;
    for (const PeakingFilter& f : reading.filters)
        taken.append({f.hz, f.gainDB, f.width, f.widthInOctaves, f.line});
    return Expected(taken);
}

const char* const Header = "Filter Settings file\n"
                           "\n"
                           "Room EQ V5.20\n"
                           "Dated: 17-Dec-2026 20:09:06\n"
                           "\n"
                           "Notes:\n"
                           "\n"
                           "Equaliser: Generic\n"
                           "Average 1\n";
}

Q_DECLARE_METATYPE(Taken)
Q_DECLARE_METATYPE(FilterTextError)

class TestFilterTextReader : public QObject {
    Q_OBJECT

private slots:
    void accepted_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QVector<Taken>>("taken");
        QTest::addColumn<bool>("preamp");
        const QByteArray header(Header);
        QTest::newRow("exported with header, numbered, wide columns")
            << header + "Filter  1: ON  PK       Fc   63.0 Hz  Gain  -5.0 dB  Q  4.00\n"
                        "Filter  2: ON  PK       Fc   1250 Hz  Gain   3.5 dB  Q  0.707\n"
            << QVector<Taken>{{63, -5, 4, false, 10}, {1250, 3.5, 0.707, false, 11}} << false;
        QTest::newRow("single spaces, no number, CRLF, tabs")
            << QByteArray("Filter: ON PK Fc 100 Hz Gain -3 dB Q 2\r\nFilter 7:\tON\tPK\tFc\t200\tHz\tGain\t1\tdB\tQ\t1\r\n")
            << QVector<Taken>{{100, -3, 2, false, 1}, {200, 1, 1, false, 2}} << false;
        QTest::newRow("decimal comma")
            << QByteArray("Filter 1: ON PK Fc 63,5 Hz Gain -5,5 dB Q 4,25\n")
            << QVector<Taken>{{63.5, -5.5, 4.25, false, 1}} << false;
        QTest::newRow("width in octaves")
            << QByteArray("Filter 1: ON PK Fc 500 Hz Gain 2 dB BW Oct 0.5\n")
            << QVector<Taken>{{500, 2, 0.5, true, 1}} << false;
        QTest::newRow("off filters and None lines skipped")
            << QByteArray("Filter 1: OFF PK Fc 63 Hz Gain -5 dB Q 4\n"
                          "Filter 2: ON  None\n"
                          "Filter 3: OFF LS Fc 80 Hz Gain 5 dB\n"
                          "Filter 4: ON PK Fc 80 Hz Gain -2 dB Q 3\n"
                          "Filter 5: OFF None\n")
            << QVector<Taken>{{80, -2, 3, false, 4}} << false;
        QTest::newRow("preamp noted, lowercase words")
            << QByteArray("Preamp: -6.2 dB\nfilter 1: on pk fc 40 hz gain 12 db q 28.852\n")
            << QVector<Taken>{{40, 12, 28.852, false, 2}} << true;
        // The accepted edges are 20 and 20000 Hz, -12 and 12 dB, and octave widths from 0.05 to 3;
        // Q 0.404 is accepted while 0.403 is refused below.
        QTest::newRow("range edges")
            << QByteArray("Filter 1: ON PK Fc 20 Hz Gain -12 dB Q 0.404\n"
                          "Filter 2: ON PK Fc 20000 Hz Gain 12 dB BW Oct 0.05\n"
                          "Filter 3: ON PK Fc 30 Hz Gain 0 dB BW Oct 3\n")
            << QVector<Taken>{{20, -12, 0.404, false, 1}, {20000, 12, 0.05, true, 2}, {30, 0, 3, true, 3}} << false;
        // The UTF-8 byte order mark is skipped, and the Hz and dB unit words are optional.
        QTest::newRow("byte order mark, units left out")
            << QByteArray("\xEF\xBB\xBF" "Filter 1: ON PK Fc 90 Gain -1.5 Q 5\n")
            << QVector<Taken>{{90, -1.5, 5, false, 1}} << false;
    }
    void accepted()
    {
        QFETCH(QByteArray, text);
        QFETCH(QVector<Taken>, taken);
        QFETCH(bool, preamp);
        const FilterTextReading reading = ReadFilterText(text);
        // On a refusal, the reader's detail text becomes the failure message.
        QVERIFY2(reading.ok(), qPrintable(reading.detail));
        QCOMPARE(Filters(reading), Expected(taken));
        QCOMPARE(reading.hasPreamp, preamp);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<FilterTextError>("error");
        QTest::addColumn<int>("line");
        const QByteArray ok("Filter 1: ON PK Fc 63 Hz Gain -5 dB Q 4\n");
        // One refused filter refuses the whole text, including the good filter before it; the
        // error names the filter's own line.
        QTest::newRow("low shelf") << ok + "Filter 2: ON LS Fc 80 Hz Gain 5 dB\n" << FilterTextError::FilterType << 2;
        // A line that is not a filter, such as "x", is passed over without an error.
        QTest::newRow("high shelf") << QByteArray("x\nFilter 2: ON HS Fc 8000 Hz Gain 5 dB\n") << FilterTextError::FilterType
                                    << 2;
        QTest::newRow("low pass") << ok + ok + "Filter 3: ON LP Fc 80 Hz\n" << FilterTextError::FilterType << 3;
        QTest::newRow("high pass") << QByteArray("Filter 1: ON HP Fc 30 Hz\n") << FilterTextError::FilterType << 1;
        QTest::newRow("notch") << QByteArray("Filter 1: ON NO Fc 300 Hz\n") << FilterTextError::FilterType << 1;
        QTest::newRow("all pass") << QByteArray("Filter 1: ON AP Fc 300 Hz Q 1\n") << FilterTextError::FilterType << 1;
        QTest::newRow("frequency low") << QByteArray("Filter 1: ON PK Fc 19.9 Hz Gain -5 dB Q 4\n")
                                       << FilterTextError::Frequency << 1;
        QTest::newRow("frequency high") << ok + "Filter 2: ON PK Fc 20001 Hz Gain -5 dB Q 4\n"
                                        << FilterTextError::Frequency << 2;
        QTest::newRow("gain high") << QByteArray("Filter 1: ON PK Fc 63 Hz Gain 12.1 dB Q 4\n") << FilterTextError::Gain
                                   << 1;
        QTest::newRow("gain low") << QByteArray("Filter 1: ON PK Fc 63 Hz Gain -13 dB Q 4\n") << FilterTextError::Gain
                                  << 1;
        QTest::newRow("Q too wide") << QByteArray("Filter 1: ON PK Fc 63 Hz Gain -5 dB Q 0.403\n")
                                    << FilterTextError::Width << 1;
        QTest::newRow("Q too narrow") << QByteArray("Filter 1: ON PK Fc 63 Hz Gain -5 dB Q 29\n")
                                      << FilterTextError::Width << 1;
        QTest::newRow("octaves too wide") << QByteArray("Filter 1: ON PK Fc 63 Hz Gain -5 dB BW Oct 3.01\n")
                                          << FilterTextError::Width << 1;
        QTest::newRow("no filter") << QByteArray(Header) << FilterTextError::NoFilter << 0;
        QTest::newRow("only off filters") << QByteArray("Filter 1: OFF PK Fc 63 Hz Gain -5 dB Q 4\n")
                                          << FilterTextError::NoFilter << 0;
        QTest::newRow("empty") << QByteArray() << FilterTextError::NoFilter << 0;
        // A channel line is refused at its own line, even though a valid filter follows it.
        QTest::newRow("channel sections") << QByteArray("Channel: L\n") + ok << FilterTextError::ChannelSections << 1;
        // A NUL or control byte anywhere makes the text refused, and no line is named.
        QTest::newRow("not text") << ok + QByteArray("\0\1", 2) << FilterTextError::NotText << 0;
        QTest::newRow("over 1 MB") << QByteArray(MaxFilterFileBytes + 1, ' ') << FilterTextError::TooLarge << 0;
        QTest::newRow("no Q") << QByteArray("Filter 1: ON PK Fc 63 Hz Gain -5 dB\n") << FilterTextError::Unreadable << 1;
        QTest::newRow("no state") << QByteArray("Filter 1: PK Fc 63 Hz Gain -5 dB Q 4\n") << FilterTextError::Unreadable
                                  << 1;
        // Numbers written with an exponent are unreadable, even when their value is in range.
        QTest::newRow("number with exponent") << QByteArray("Filter 1: ON PK Fc 6.3e1 Hz Gain -5 dB Q 4\n")
                                              << FilterTextError::Unreadable << 1;
        QTest::newRow("nan") << QByteArray("Filter 1: ON PK Fc nan Hz Gain -5 dB Q 4\n") << FilterTextError::Unreadable
                             << 1;
        // A repeated width word or any unknown word refuses the line instead of being ignored.
        QTest::newRow("two Q") << QByteArray("Filter 1: ON PK Fc 63 Hz Gain -5 dB Q 4 Q 3\n")
                               << FilterTextError::Unreadable << 1;
        QTest::newRow("unknown word") << QByteArray("Filter 1: ON PK Fc 63 Hz Gain -5 dB Q 4 T60 2\n")
                                      << FilterTextError::Unreadable << 1;
    }
    void refused()
    {
        QFETCH(QByteArray, text);
        QFETCH(FilterTextError, error);
        QFETCH(int, line);
        const FilterTextReading reading = ReadFilterText(text);
        // Compared as ints so a mismatch prints the two numbers.
        QCOMPARE(int(reading.error), int(error));
        QCOMPARE(reading.errorLine, line);
        // A refused reading carries no filters at all.
        QVERIFY(reading.filters.isEmpty());
    }

    // Exactly at the limit a file is still read.
    void fileOfOneMegabyteIsRead()
    {
        QByteArray text("Filter 1: ON PK Fc 63 Hz Gain -5 dB Q 4\n");
        // The text is padded with blank lines to exactly MaxFilterFileBytes, and the blank lines
        // are skipped by the reader.
        text += QByteArray(MaxFilterFileBytes - text.size(), '\n');
        const FilterTextReading reading = ReadFilterText(text);
        QVERIFY(reading.ok());
        QCOMPARE(reading.filters.size(), 1);
    }
};

TAVRIK_TEST_MAIN(TestFilterTextReader)
#include "test_filter_text_reader.moc"
