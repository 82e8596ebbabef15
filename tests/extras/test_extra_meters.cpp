/*
 * Checks three drawn indicators by rendering each widget into an image pre-filled with a marker
 * colour and reading its pixels back. The rounded progress bar is painted from two solid pictures
 * written into a temporary theme folder. For that, the global ThemePath is swapped before any bar
 * is made and restored at the end. The vertical level meter is read as one column from the top,
 * and its fall is watched by polling while the event loop runs its timers. The two pulsing
 * indicators are stepped by calling their frame slot directly, and their opacity is recovered from
 * the centre pixel over black.
 */
#include "extras/ChannelAnimationFrame.h"
#include "extras/RTA_ProgressBar.h"
#include "extras/RadiusProgressBar.h"
#include "extras/SignalWidget.h"

#include "controls/SolidPicture.h"
#include "model/GlobalConfig.h"
#include "support/TestMain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace {
// Background for every render: any pixel still this colour was not painted, which is how the
// readers below tell drawn from undrawn.
const QColor Untouched(0, 255, 0);
// Plain picture colours kept apart from Untouched and from each other, so the bounds of one colour
// cannot pick up another.
const QColor BackColour(20, 30, 200);
const QColor FrontColour(230, 40, 40);
const QColor PeakColour(255, 255, 255);
const QSize BarSize(200, 20);
// A bar that its owner made larger than its pictures.
const QSize LargeBarSize(276, 23);
// 120 rows let a 0..60 level map to two rows per unit, and the width leaves a centre column at x =
// 5.
const QSize MeterSize(10, 120);
// Upper bound for each polling wait, well beyond the slowest fall of 30 steps of 100 ms.
constexpr int TimeoutMs = 10000;

// Paints the widget and its children onto an image of the widget's size; pixels the widget leaves
// alone keep the background.
QImage Render(QWidget& widget, QColor background = Untouched)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(background);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The meter's column read from the top: the first row of the peak line and
// the first row of the bar below it; -1 where there is none.
struct MeterReading {
    int peakRow = -1;
    int barTop = -1;
};

// Makes one pass down the centre column. The first peak-coloured row becomes peakRow, and the
// first row that is neither peak colour nor background becomes barTop, so a gap under the peak
// line is skipped. For value 30 this gives 60 and 62.
MeterReading Read(RTA_ProgressBar& meter)
{
    const QImage image = Render(meter);
    const int x = image.width() / 2;
    MeterReading reading;
    for (int y = 0; y < image.height(); ++y) {
        const QColor colour = image.pixelColor(x, y);
        if (colour == PeakColour && reading.peakRow < 0)
            reading.peakRow = y;
        else if (colour != PeakColour && colour != Untouched && reading.barTop < 0)
            reading.barTop = y;
    }
    return reading;
}

// One-field shorthands; inside the QTRY macros they are re-evaluated, rendering afresh, on every
// poll.
int PeakRow(RTA_ProgressBar& meter)
{
    return Read(meter).peakRow;
}

int BarTop(RTA_ProgressBar& meter)
{
    return Read(meter).barTop;
}

// The opacity of a pulsing indicator, read from the centre pixel over black.
double Opacity(QWidget& indicator, QColor full)
{
    // Over black, a colour drawn at opacity a leaves each channel at about a times its full value,
    // so one channel's ratio recovers a.
    const QImage image = Render(indicator, Qt::black);
    const QColor centre = image.pixelColor(indicator.width() / 2, indicator.height() / 2);
    const int strongest = qMax(full.red(), qMax(full.green(), full.blue()));
    // The strongest channel of the full colour gives the finest ratio, with ties going to green,
    // then blue, then red. For full (0, 255, 0) and a centre green of 51, the result is 51 / 255 =
    // 0.2.
    const int channel = strongest == full.green() ? centre.green() : strongest == full.blue() ? centre.blue()
                                                                                              : centre.red();
    return double(channel) / strongest;
}
}

class TestExtraMeters : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(theme_.isValid());
        // The previous path is kept so cleanupTestCase can put it back.
        savedThemePath_ = ThemePath;
        ThemePath = theme_.path() + QLatin1Char('/');
        // Both pictures match BarSize. An empty returned path fails initTestCase, and then no case
        // in the class runs.
        QVERIFY(!SaveSolidPicture(theme_.path(), QStringLiteral("Processbar/radius_back"), BarSize, BackColour)
                     .isEmpty());
        QVERIFY(!SaveSolidPicture(theme_.path(), QStringLiteral("Processbar/radius_front"), BarSize, FrontColour)
                     .isEmpty());
    }

    void cleanupTestCase()
    {
        ThemePath = savedThemePath_;
    }

    void progressRevealsTheFrontFromTheLeft_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<QRect>("front");
        QTest::addColumn<QString>("text");

        // The front's width is bar width x value / maximum: 200 x 25 / 100 = 50, and 200 x 9 / 18
        // = 100.
        QTest::newRow("quarter") << BarSize << 100 << 25 << QRect(0, 0, 50, 20) << QStringLiteral("25.00%");
        QTest::newRow("full") << BarSize << 100 << 100 << QRect(0, 0, 200, 20) << QStringLiteral("100.00%");
        QTest::newRow("none") << BarSize << 100 << 0 << QRect() << QStringLiteral("0.00%");
        QTest::newRow("half of 18") << BarSize << 18 << 9 << QRect(0, 0, 100, 20) << QStringLiteral("50.00%");
        // A zero maximum reveals nothing and reads 0.00% instead of dividing by zero.
        QTest::newRow("zero maximum reveals none") << BarSize << 0 << 5 << QRect() << QStringLiteral("0.00%");
        // 276 x 90 / 100 = 248.4, and the front ends at 248. The full row checks that the front
        // still reaches the right edge at 276, past the pictures' own width.
        QTest::newRow("larger than its pictures, 90%") << LargeBarSize << 100 << 90 << QRect(0, 0, 248, 23)
                                                       << QStringLiteral("90.00%");
        QTest::newRow("larger than its pictures, full") << LargeBarSize << 100 << 100 << QRect(0, 0, 276, 23)
                                                        << QStringLiteral("100.00%");
    }

    void progressRevealsTheFrontFromTheLeft()
    {
        QFETCH(QSize, size);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(QRect, front);
        QFETCH(QString, text);
        RadiusProgressBar bar(nullptr);
        bar.resize(size);
        bar.setMaxRange(maximum);
        bar.setPersent(value);
        // The spy is attached after setPersent, so any text it records comes from the paint that
        // Render triggers.
        QSignalSpy shown(&bar, &RadiusProgressBar::showCurPos);

        const QImage image = Render(bar);

        QCOMPARE(BoundsOfColour(image, FrontColour), front);
        const int last = size.width() - 1;
        // The last column shows the front only when the whole width is revealed; otherwise it must
        // show the back picture under the unrevealed part.
        QCOMPARE(image.pixelColor(last, size.height() / 2), front.width() == size.width() ? FrontColour : BackColour);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.last().first().toString(), text);
    }

    void progressWithoutPicturesDrawsNothing()
    {
        // The path must name a folder with no pictures before the bar is built and drawn. It is
        // restored before the comparison so that a failure cannot leave it wrong for later cases.
        ThemePath = theme_.path() + QStringLiteral("/missing/");
        RadiusProgressBar bar(nullptr);
        bar.resize(BarSize);
        bar.setPersent(50);
        const QImage image = Render(bar);
        ThemePath = theme_.path() + QLatin1Char('/');
        QImage untouched(BarSize, QImage::Format_ARGB32);
        untouched.fill(Untouched);
        QCOMPARE(image, untouched);
    }

    // 0..60 over 120 pixels: two pixels a unit.
    void meterValueIsKeptInItsRange_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("peakRow");
        QTest::addColumn<int>("barTop");

        // 30 units is 60 pixels of 120, so the peak line sits at row 120 - 60 = 60 and the bar
        // begins two rows below it.
        QTest::newRow("half: bar over the bottom 60, peak at 60") << 30 << 60 << 62;
        // Values above 60 are clamped and draw exactly like 60.
        QTest::newRow("above the maximum counts as 60") << 100 << 0 << 2;
        QTest::newRow("the maximum") << 60 << 0 << 2;
        QTest::newRow("below the minimum shows nothing") << -5 << -1 << -1;
    }

    void meterValueIsKeptInItsRange()
    {
        QFETCH(int, value);
        QFETCH(int, peakRow);
        QFETCH(int, barTop);
        RTA_ProgressBar meter(nullptr);
        meter.resize(MeterSize);
        meter.setValue(value);
        const MeterReading reading = Read(meter);
        QCOMPARE(reading.peakRow, peakRow);
        QCOMPARE(reading.barTop, barTop);
    }

    void meterBarColourFollowsTheHeight()
    {
        RTA_ProgressBar meter(nullptr);
        meter.resize(MeterSize);
        meter.setValue(60);
        const QImage image = Render(meter);
        // Row 119 is the bar's bottom, and row 3 lies just under the rows 0 and 1 above a full
        // bar's top. The bar must shade from green at the bottom to red at the top.
        const QColor bottom = image.pixelColor(5, 119);
        const QColor top = image.pixelColor(5, 3);
        QVERIFY(bottom.green() > 200 && bottom.red() < 40);
        QVERIFY(top.red() > 200 && top.green() < 40);
    }

    void meterBarFallsFasterThanThePeak()
    {
        RTA_ProgressBar meter(nullptr);
        meter.resize(MeterSize);
        meter.setValue(30);
        QCOMPARE(PeakRow(meter), 60);

        // The bar is gone after 30 steps of 20 ms, the peak line after 30 of 100 ms.
        QTRY_COMPARE_WITH_TIMEOUT(BarTop(meter), -1, TimeoutMs);
        // When the bar has vanished, the peak must already have left row 60 but not yet reached
        // the bottom, which shows that it falls more slowly.
        const int peakWhenTheBarIsGone = PeakRow(meter);
        QVERIFY(peakWhenTheBarIsGone > 60);
        QVERIFY(peakWhenTheBarIsGone < 118);
        QTRY_COMPARE_WITH_TIMEOUT(PeakRow(meter), -1, TimeoutMs);
    }

    void meterRisesAtOnceWhileFalling()
    {
        RTA_ProgressBar meter(nullptr);
        meter.resize(MeterSize);
        meter.setValue(30);
        // Wait until the bar has dropped below its row-62 top, so the rise that follows happens
        // during a fall.
        QTRY_VERIFY_WITH_TIMEOUT(BarTop(meter) > 62, TimeoutMs);
        meter.setValue(45);
        // 45 units is 90 pixels: peak row 120 - 90 = 30 and bar top 32, read at once with no
        // waiting.
        QCOMPARE(PeakRow(meter), 30);
        QCOMPARE(BarTop(meter), 32);
        meter.setValue(10);
        // A lower value does not pull the peak line down immediately.
        QCOMPARE(PeakRow(meter), 30);
    }

    void meterWithoutMaximumDrawsNothing()
    {
        RTA_ProgressBar meter(nullptr);
        meter.resize(MeterSize);
        // Range 0..0 leaves no maximum to divide by; the meter must draw nothing at any value.
        meter.setRange(0, 0);
        meter.setValue(10);
        const MeterReading reading = Read(meter);
        QCOMPARE(reading.peakRow, -1);
        QCOMPARE(reading.barTop, -1);
    }

    void indicatorsPulse_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<double>("opacity");

        for (const QString& kind : {QStringLiteral("frame"), QStringLiteral("signal")}) {
            // A lambda's deduced return type drops references, so it returns a pointer to the new
            // row, and each use dereferences it to keep streaming into that same row. The kind
            // prefix keeps row names unique.
            const auto row = [&kind](const char* name) {
                return &(QTest::newRow(qPrintable(kind + QStringLiteral(": ") + QLatin1String(name))) << kind);
            };
            *row("at rest") << 0 << 1.0;
            *row("holds one tick at the top") << 1 << 1.0;
            *row("then falls") << 2 << 0.9;
            *row("to 0.2") << 9 << 0.2;
            *row("holds one tick at the bottom") << 10 << 0.2;
            *row("then rises") << 11 << 0.3;
            *row("back at the top") << 18 << 1.0;
        }
    }

    void indicatorsPulse()
    {
        QFETCH(QString, kind);
        QFETCH(int, ticks);
        QFETCH(double, opacity);
        // Held through the base type so one path can drive either indicator; colour is that
        // indicator's full colour, which scales the opacity reading.
        std::unique_ptr<QWidget> indicator;
        QColor colour;
        if (kind == QLatin1String("frame")) {
            indicator = std::make_unique<ChannelAnimationFrame>(nullptr);
            colour = QColor("#053154");
        } else {
            indicator = std::make_unique<SignalWidget>(nullptr);
            colour = QColor("#05ff01");
        }
        indicator->resize(40, 40);
        // Frames are advanced by name through the meta-object instead of by a timer, so the tick
        // count is exact. invokeMethod returns false if no such invokable member exists.
        for (int tick = 0; tick < ticks; ++tick)
            QVERIFY(QMetaObject::invokeMethod(indicator.get(), "nextAnimationFrame"));
        // The 0.02 tolerance absorbs the rounding of channel values to whole numbers.
        QVERIFY(qAbs(Opacity(*indicator, colour) - opacity) < 0.02);
    }

    void signalIsARoundDotAndTheFrameFillsItsRect()
    {
        SignalWidget signal(nullptr);
        signal.resize(40, 40);
        ChannelAnimationFrame frame(nullptr);
        frame.resize(40, 40);
        // The corner pixel stays background for the round dot but is painted by the frame, which
        // fills its whole rectangle.
        QCOMPARE(Render(signal).pixelColor(1, 1), Untouched);
        QCOMPARE(Render(frame).pixelColor(1, 1), QColor("#053154"));
    }

    void animationRunsOnlyWhileOn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("frame") << QStringLiteral("frame");
        QTest::newRow("signal") << QStringLiteral("signal");
    }

    void animationRunsOnlyWhileOn()
    {
        QFETCH(QString, kind);
        std::unique_ptr<QWidget> indicator;
        // The setter belongs to each concrete class, so a lambda over the concrete pointer is
        // kept; ownership stays with indicator.
        std::function<void(bool)> animate;
        QColor colour;
        if (kind == QLatin1String("frame")) {
            auto* frame = new ChannelAnimationFrame(nullptr);
            indicator.reset(frame);
            animate = [frame](bool on) { frame->setAnimating(on); };
            colour = QColor("#053154");
        } else {
            auto* signal = new SignalWidget(nullptr);
            indicator.reset(signal);
            animate = [signal](bool on) { signal->setAnimating(on); };
            colour = QColor("#05ff01");
        }
        indicator->resize(40, 40);
        animate(true);
        // Opacity dropping below 0.8 shows that the timer advanced frames on its own.
        QTRY_VERIFY_WITH_TIMEOUT(Opacity(*indicator, colour) < 0.8, TimeoutMs);
        animate(false);
        // Turning the animation off must stop the child timer, not merely ignore its ticks.
        auto* timer = indicator->findChild<QTimer*>();
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
    }

private:
    // Temporary theme folder, removed along with the test object.
    QTemporaryDir theme_;
    QString savedThemePath_;
};

TAVRIK_TEST_MAIN(TestExtraMeters)
#include "test_extra_meters.moc"
