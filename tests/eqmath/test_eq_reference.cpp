// The crossover and band responses against scipy.signal on the curve grid
// (eq_reference.txt, written by make_eq_reference.py).

#include "support/TestMain.h"

#include "eqmath/EQFilter.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"

#include <QFile>

#include <cmath>

namespace {
// The reference values are parsed back from text, so this bound is looser than the one used
// between two sums computed in the program.
constexpr double ToleranceDB = 1e-6;
constexpr int Channel = 0;
constexpr int Band = 0;
const QRect Plot(30, 10, 900, 240);
}

class TestEqReference : public QObject {
    Q_OBJECT

private slots:
    void init() { InitDefaultData(); }

    void responseMatchesScipy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("hz");
        QTest::addColumn<int>("first");    // type, or gain word
        QTest::addColumn<int>("second");   // slope code, or bandwidth index
        QTest::addColumn<QVector<double>>("expected");

        // EQ_REFERENCE_FILE is a macro naming the file's path.
        QFile file(QStringLiteral(EQ_REFERENCE_FILE));
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
        int rows = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromLatin1(file.readLine()).trimmed();
            // Blank lines and lines starting with '#' are skipped.
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            // Fields must be separated by single spaces. A double space yields an empty field and
            // fails the count check.
            const QStringList fields = line.split(QLatin1Char(' '));
            // Four leading fields (kind, hz, first, second) come before one dB value per grid
            // point. A failing check aborts the data function.
            QCOMPARE(fields.size(), 4 + FreqGridSize);
            QVector<double> expected;
            for (int j = 0; j < FreqGridSize; ++j)
                expected.append(fields[4 + j].toDouble());
            QTest::addRow("%s %s Hz %s %s", qPrintable(fields[0]), qPrintable(fields[1]), qPrintable(fields[2]),
                          qPrintable(fields[3]))
                << fields[0] << fields[1].toInt() << fields[2].toInt() << fields[3].toInt() << expected;
            ++rows;
        }
        // Without this, an empty file would add no rows and the test would pass without checking
        // anything.
        QVERIFY(rows > 0);
    }
    void responseMatchesScipy()
    {
        QFETCH(QString, kind);
        QFETCH(int, hz);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QVector<double>, expected);

        ChannelBlock& channel = CurProgram.channels[Channel];
        // For a high-pass row the low pass is switched off at 20000 Hz, and the reverse for a
        // low-pass row, so the other side cannot affect the response. Band rows set only band 0.
        if (kind == QLatin1String("hp"))
            channel.hlp.set(std::uint16_t(hz), Byte(first), Byte(second), 20000, 0, HLPItem::SlopeOff);
        else if (kind == QLatin1String("lp"))
            channel.hlp.set(20, 0, HLPItem::SlopeOff, std::uint16_t(hz), Byte(first), Byte(second));
        else
            channel.bands[Band].set(std::uint16_t(hz), std::uint16_t(first), std::uint16_t(second));

        EQFilter filter;
        filter.InitFilter(Plot, Channel, KindOutput);
        // Each part's own response is checked, not the summed curve.
        const GridDB& actual = kind == QLatin1String("hp")   ? filter.HPDB
                               : kind == QLatin1String("lp") ? filter.LPDB
                                                             : filter.BandDB[Band];
        for (int j = 0; j < FreqGridSize; ++j) {
            const double a = actual[std::size_t(j)];
            const double e = expected[j];
            QVERIFY2(std::abs(a - e) <= ToleranceDB,
                     qPrintable(QStringLiteral("%1 Hz: %2 dB, scipy %3 dB")
                                    .arg(FreqGrid[std::size_t(j)])
                                    .arg(a, 0, 'g', 17)
                                    .arg(e, 0, 'g', 17)));
        }
    }
};

TAVRIK_TEST_MAIN(TestEqReference)
#include "test_eq_reference.moc"
