// The curve difference the import reports, against an independent
// computation: the textbook peaking filter evaluated with complex numbers
// at every grid frequency, beside the tool's own curve of the bands.

#include "eqfilters/CurveDifference.h"
#include "eqfilters/FilterBands.h"
#include "eqmath/Biquad.h"
#include "eqmath/FilterSections.h"
#include "model/Units.h"

#include <QtTest>

#include "support/TestMain.h"

#include <cmath>
#include <complex>

namespace {
// Sample rate for the textbook evaluation; it sets both the filter's centre in radians per sample
// and the point on the unit circle each grid frequency maps to.
constexpr double Fs = 96000;
// acos(-1) gives π to double precision without relying on a platform macro such as M_PI.
const double Pi = std::acos(-1.0);

// |H(e^jw)| in dB of one textbook peaking filter, from its analogue prototype's
// bilinear transform written out in complex numbers.
double PeakingDB(const PeakingFilter& f, double hz)
{
    // Normalised centre frequency in radians per sample: 1000 Hz gives 2π·1000/96000 ≈ 0.0654.
    const double w0 = 2 * Pi * f.hz / Fs;
    // Square-root amplitude of the gain, so the ratio num/den reaches A² at w0, which is the
    // filter's gain in dB; 6 dB gives A ≈ 1.413.
    const double a = std::pow(10.0, f.gainDB / 40);
    // Octave widths use the sinh form and Q widths use sin(w0)/(2Q); Q 1 at 1000 Hz gives alpha ≈
    // 0.0327.
    const double alpha = f.widthInOctaves ? std::sin(w0) * std::sinh(std::log(2.0) / 2 * f.width * w0 / std::sin(w0))
                                          : std::sin(w0) / (2 * f.width);
    // z⁻¹ on the unit circle at the evaluated frequency, so the polynomials below are evaluated
    // directly.
    const std::complex<double> z1 = std::polar(1.0, -2 * Pi * hz / Fs);
    // The a0 normalisation is left out because it would cancel between num and den in the ratio.
    const std::complex<double> num = (1 + alpha * a) - 2 * std::cos(w0) * z1 + (1 - alpha * a) * z1 * z1;
    const std::complex<double> den = (1 + alpha / a) - 2 * std::cos(w0) * z1 + (1 - alpha / a) * z1 * z1;
    return 20 * std::log10(std::abs(num / den));
}

// Builds one section per band word, asks SectionsDB for the held curve on the grid, and sums the
// file's filters in dB at each grid point, since a cascade's magnitudes multiply. It returns the
// largest absolute gap, which is 0 when every point agrees.
double ExpectedDifference(const QVector<PeakingFilter>& filters, const QVector<EQBand>& bands)
{
    std::vector<Biquad> sections;
    for (const EQBand& b : bands)
        sections.push_back(PeakingSection(b.freq(), b.gain(), b.bandwidth()));
    // Value-initialised so the held curve starts at zero dB before SectionsDB fills it.
    GridDB held{};
    SectionsDB(sections.data(), int(sections.size()), held);
    double largest = 0;
    for (int j = 0; j < FreqGridSize; ++j) {
        double file = 0;
        for (const PeakingFilter& f : filters)
            file += PeakingDB(f, FreqGrid[std::size_t(j)]);
        largest = std::max(largest, std::abs(file - held[std::size_t(j)]));
    }
    return largest;
}

// Filter with a Q width; the last field is the line number, which is 0 because no text was read.
PeakingFilter Q(double hz, double db, double q) { return {hz, db, q, false, 0}; }
PeakingFilter Octaves(double hz, double db, double bw) { return {hz, db, bw, true, 0}; }
}

// Lets QVector<PeakingFilter> be a test data column.
Q_DECLARE_METATYPE(PeakingFilter)

class TestCurveDifference : public QObject {
    Q_OBJECT

private slots:
    void againstTheTextbookFilter_data()
    {
        QTest::addColumn<QVector<PeakingFilter>>("filters");
        QTest::addColumn<int>("shown");
        QTest::newRow("room modes") << QVector<PeakingFilter>{Q(41.3, -7.5, 6.2), Q(63.7, -5.1, 4.31),
                                                              Q(118, -3.3, 2.5), Q(240, 2.2, 1.2)}
                                    << 7;
        QTest::newRow("wide and treble, in octaves")
            << QVector<PeakingFilter>{Octaves(1000, 3, 2.5), Octaves(8000, -4, 0.33), Octaves(15000, 6, 0.07)} << 7;
        // Frequencies run from 25 Hz up to 25·1.55¹⁴ ≈ 11.6 kHz. Gains alternate in sign with
        // sizes 1 to 10.8 dB, and Q rises from 0.5 to 13.1.
        QTest::newRow("fifteen bands") << [] {
            QVector<PeakingFilter> filters;
            for (int i = 0; i < 15; ++i)
                filters << Q(25 * std::pow(1.55, i), (i % 2 ? -1 : 1) * (1 + 0.7 * i), 0.5 + 0.9 * i);
            return filters;
        }() << 15;
    }
    void againstTheTextbookFilter()
    {
        QFETCH(QVector<PeakingFilter>, filters);
        QFETCH(int, shown);
        // Every band starts at 1000 Hz, flat gain and bandwidth word 100, so the starting set is
        // the same for each row.
        std::array<EQBand, ChannelBlock::BandCount> start{};
        for (EQBand& b : start)
            b.set(1000, EQBand::FlatGain, 100);
        const QVector<EQBand> bands = FiltersToBands(filters, start.data(), shown);
        QCOMPARE(bands.size(), shown);
        const double expected = ExpectedDifference(filters, bands);
        const double got = LargestCurveDifferenceDB(filters, bands.data(), shown);
        // The tool's own figure must match the independent computation to within 1e-6 dB.
        QVERIFY2(std::abs(got - expected) < 1e-6, qPrintable(QStringLiteral("%1 vs %2").arg(got).arg(expected)));
        // A curve the bands follow: the difference is the processor's resolution, not a mistake.
        QVERIFY2(got > 0 && got < 3, qPrintable(QString::number(got)));
    }
};

TAVRIK_TEST_MAIN(TestCurveDifference)
#include "test_curve_difference.moc"
