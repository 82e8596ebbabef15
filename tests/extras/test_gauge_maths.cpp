/*
 * Tests the plain arithmetic behind the knob, bars, meter, gain box and pulse, with no widgets
 * involved. Each data row gives inputs and the exact integer or string expected. The rows pin down
 * integer truncation, clamping, and the result each function gives for zero or empty ranges, where
 * a division would otherwise fail. Knob angles are measured from straight below the centre,
 * passing through left, above and right, and the turning rows share their limits through
 * KnobRange. The gain rows use the same scale 10 and offset 60 as the gain box tests.
 */
#include "extras/GaugeMaths.h"

#include "support/TestMain.h"

// Lets KnobRange be a column type in turn_data.
Q_DECLARE_METATYPE(KnobRange)

class TestGaugeMaths : public QObject {
    Q_OBJECT

private slots:
    // A 100 x 100 knob has its centre at (50, 50).
    void pointerAngle_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("angle");

        const QSize knob(100, 100);
        // Angles grow from below through left (90), above (180) and right (270); straight below
        // reports 360, not 0.
        QTest::newRow("left") << QPointF(10, 50) << knob << 90;
        QTest::newRow("above") << QPointF(50, 10) << knob << 180;
        QTest::newRow("right") << QPointF(90, 50) << knob << 270;
        QTest::newRow("below") << QPointF(50, 90) << knob << 360;
        // The centre itself reports 180.
        QTest::newRow("centre") << QPointF(50, 50) << knob << 180;
        // With pi taken as 3.1415926 a diagonal comes out a hair above 45 degrees, and truncation
        // takes one degree off where that hair is subtracted.
        QTest::newRow("lower left") << QPointF(40, 60) << knob << 44;
        QTest::newRow("upper left") << QPointF(40, 40) << knob << 135;
        QTest::newRow("upper right") << QPointF(60, 40) << knob << 224;
        QTest::newRow("lower right") << QPointF(60, 60) << knob << 315;
        // One pixel right of below falls just short of a full turn at 358; one pixel left falls
        // just past zero at 1.
        QTest::newRow("just right of below") << QPointF(51, 90) << knob << 358;
        QTest::newRow("just left of below") << QPointF(49, 90) << knob << 1;
        // Positions are rounded to whole pixels, so 50.4 counts as the centre column.
        QTest::newRow("rounded to the centre column") << QPointF(50.4, 90) << knob << 360;
        // A 101-pixel side halves to 50, so (50, 10) is still straight above.
        QTest::newRow("odd size halves down") << QPointF(50, 10) << QSize(101, 101) << 180;
    }

    void pointerAngle()
    {
        QFETCH(QPointF, position);
        QFETCH(QSize, size);
        QFETCH(int, angle);
        QCOMPARE(KnobAngleAt(position, size), angle);
    }

    void angleOfValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("minAngle");
        QTest::addColumn<int>("maxAngle");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<int>("angle");

        QTest::newRow("min") << 0 << 0 << 360 << 100 << 0;
        // The angle is minAngle + value x (maxAngle - minAngle) / maxValue: 50 x 360 / 100 = 180.
        QTest::newRow("middle") << 50 << 0 << 360 << 100 << 180;
        QTest::newRow("max") << 100 << 0 << 360 << 100 << 360;
        QTest::newRow("outside is not limited") << 150 << 0 << 360 << 100 << 540;
        // 30 + 1 x 300 / 7 = 30 + 42 = 72, with 42.86 truncated.
        QTest::newRow("integer division") << 1 << 30 << 330 << 7 << 72;
        // A zero maximum returns minAngle without dividing.
        QTest::newRow("zero maximum rests at the minimum angle") << 50 << 30 << 330 << 0 << 30;
        QTest::newRow("empty angle range rests") << 50 << 90 << 90 << 100 << 90;
    }

    void angleOfValue()
    {
        QFETCH(int, value);
        QFETCH(int, minAngle);
        QFETCH(int, maxAngle);
        QFETCH(int, maxValue);
        QFETCH(int, angle);
        QCOMPARE(KnobAngleOfValue(value, minAngle, maxAngle, maxValue), angle);
    }

    void turn_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("delta");
        QTest::addColumn<KnobRange>("range");
        QTest::addColumn<int>("turnedAngle");
        QTest::addColumn<int>("turnedValue");

        const KnobRange full;   // 0..360 degrees, 0..100
        // The value follows the new angle: 198 x 100 / 360 = 55, and 160 gives 44.4, truncated to
        // 44.
        QTest::newRow("small turn") << 180 << 50 << 18 << full << 198 << 55;
        QTest::newRow("twenty still turns") << 180 << 50 << 20 << full << 200 << 55;
        QTest::newRow("twenty back still turns") << 180 << 50 << -20 << full << 160 << 44;
        // Any turn of more than 20 degrees either way, such as a pointer jumping across the
        // bottom, leaves both angle and value unchanged.
        QTest::newRow("jump across below") << 350 << 97 << -340 << full << 350 << 97;
        QTest::newRow("21 is a jump") << 180 << 50 << 21 << full << 180 << 50;
        // The angle stops at the range ends, so 370 becomes 360 and -10 becomes 0, with the value
        // at the matching end.
        QTest::newRow("stops at the maximum angle") << 355 << 98 << 15 << full << 360 << 100;
        QTest::newRow("stops at the minimum angle") << 5 << 1 << -15 << full << 0 << 0;
        // Whatever the angle, the value stays inside minValue..maxValue; here it is raised to 40.
        QTest::newRow("value kept in its range") << 100 << 27 << 10 << KnobRange{0, 360, 40, 60} << 110 << 40;
        QTest::newRow("zero maximum value") << 100 << 0 << 10 << KnobRange{0, 360, 0, 0} << 110 << 0;
        QTest::newRow("empty angle range turns nothing") << 90 << 7 << 10 << KnobRange{90, 90, 0, 100} << 90 << 7;
    }

    void turn()
    {
        QFETCH(int, angle);
        QFETCH(int, value);
        QFETCH(int, delta);
        QFETCH(KnobRange, range);
        QFETCH(int, turnedAngle);
        QFETCH(int, turnedValue);
        const KnobTurn turned =
            TurnKnob(angle, value, delta, range.minAngle, range.maxAngle, range.minValue, range.maxValue);
        QCOMPARE(turned.angle, turnedAngle);
        QCOMPARE(turned.value, turnedValue);
    }

    void angleRange_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("minAngle");
        QTest::addColumn<int>("maxAngle");

        // Starting from 0..360.
        QTest::newRow("inside") << 30 << 330 << 30 << 330;
        // A reversed pair is ignored entirely. An out-of-range start or end is ignored on its own,
        // while the other end still applies.
        QTest::newRow("reversed changes nothing") << 300 << 100 << 0 << 360;
        QTest::newRow("negative start keeps the start") << -10 << 200 << 0 << 200;
        QTest::newRow("beyond a turn keeps the end") << 40 << 400 << 40 << 360;
        QTest::newRow("empty") << 90 << 90 << 90 << 90;
    }

    void angleRange()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, minAngle);
        QFETCH(int, maxAngle);
        KnobRange range;
        range.setAngleRange(min, max);
        QCOMPARE(range.minAngle, minAngle);
        QCOMPARE(range.maxAngle, maxAngle);
    }

    void revealed_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("revealed");

        // Revealed length is length x (value - min) / (max - min), clamped to 0..length: 200 x 1 /
        // 3 = 66, and 200 x 5 / 10 = 100.
        QTest::newRow("min") << 200 << 0 << 0 << 100 << 0;
        QTest::newRow("middle") << 200 << 50 << 0 << 100 << 100;
        QTest::newRow("max") << 200 << 100 << 0 << 100 << 200;
        QTest::newRow("truncated") << 200 << 1 << 0 << 3 << 66;
        QTest::newRow("offset range") << 200 << 15 << 10 << 20 << 100;
        QTest::newRow("above the range stays within the length") << 200 << 150 << 0 << 100 << 200;
        QTest::newRow("below the range reveals nothing") << 200 << -5 << 0 << 100 << 0;
        // Empty or zero ranges reveal nothing instead of dividing by zero.
        QTest::newRow("empty range") << 200 << 5 << 5 << 5 << 0;
        QTest::newRow("zero maximum") << 200 << 5 << 0 << 0 << 0;
    }

    void revealed()
    {
        QFETCH(int, length);
        QFETCH(int, value);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, revealed);
        QCOMPARE(RevealedLength(length, value, min, max), revealed);
    }

    void gainText_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("text");

        QTest::newRow("600 at 10 and 60") << 600 << 10 << 60 << QStringLiteral("0");
        QTest::newRow("min") << 0 << 10 << 60 << QStringLiteral("-60");
        // The text is value / scale - offset in integers: 615 / 10 = 61, less 60, shows 1. A zero
        // scale acts as 1, so 600 shows 540.
        QTest::newRow("integer division") << 615 << 10 << 60 << QStringLiteral("1");
        QTest::newRow("zero scale counts as one") << 600 << 0 << 60 << QStringLiteral("540");
    }

    void gainText()
    {
        QFETCH(int, value);
        QFETCH(int, scale);
        QFETCH(int, offset);
        QFETCH(QString, text);
        QCOMPARE(GainSpinText(value, scale, offset), text);
    }

    void gainValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");

        QTest::newRow("6 at 10 and 60") << QStringLiteral("6") << 10 << 60 << 660;
        // The value is (typed + offset) x scale: (-12 + 60) x 10 = 480. Unreadable text counts as
        // 0, giving 600.
        QTest::newRow("negative") << QStringLiteral("-12") << 10 << 60 << 480;
        QTest::newRow("not a number reads as 0") << QStringLiteral("-") << 10 << 60 << 600;
        QTest::newRow("zero scale counts as one") << QStringLiteral("6") << 0 << 60 << 66;
    }

    void gainValue()
    {
        QFETCH(QString, text);
        QFETCH(int, scale);
        QFETCH(int, offset);
        QFETCH(int, value);
        QCOMPARE(GainSpinValue(text, scale, offset), value);
    }

    void percent_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("quarter") << 100 << 25 << QStringLiteral("25.00%");
        QTest::newRow("half of 18") << 18 << 9 << QStringLiteral("50.00%");
        // Two decimals are kept, so 1 / 3 shows 33.33%, and a zero maximum shows 0.00%.
        QTest::newRow("a third") << 3 << 1 << QStringLiteral("33.33%");
        QTest::newRow("full") << 100 << 100 << QStringLiteral("100.00%");
        QTest::newRow("zero maximum") << 0 << 5 << QStringLiteral("0.00%");
    }

    void percent()
    {
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(QString, text);
        // The factor depends only on the maximum, so it is worked out first and then applied to
        // the value.
        QCOMPARE(PercentText(value, PercentFactor(maximum)), text);
    }

    void meterPixels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("pixels");

        QTest::newRow("half") << 30 << 120 << 60 << 60;
        QTest::newRow("full") << 60 << 120 << 60 << 120;
        QTest::newRow("none") << 0 << 120 << 60 << 0;
        // Pixels are level x height / maximum, truncated: 1 x 100 / 60 = 1.67 gives 1, and a zero
        // maximum gives 0.
        QTest::newRow("fractional units per pixel truncate") << 1 << 100 << 60 << 1;
        QTest::newRow("zero maximum") << 30 << 120 << 0 << 0;
    }

    void meterPixels()
    {
        QFETCH(int, level);
        QFETCH(int, height);
        QFETCH(int, maximum);
        QFETCH(int, pixels);
        QCOMPARE(MeterPixels(level, height, maximum), pixels);
    }

    void pulseRunsDownAndUp()
    {
        // Levels after each tick, holding one tick at either end.
        const QList<int> expected{10, 9, 8, 7, 6, 5, 4, 3, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 9};
        // A new pulse starts at level 10. The first step holds there, eight steps fall to 2, one
        // holds, eight rise back to 10, one holds, and so the cycle repeats every 18 steps.
        PulseLevel pulse;
        QList<int> levels;
        for (int tick = 0; tick < expected.size(); ++tick) {
            pulse.step();
            levels.append(pulse.level);
        }
        QCOMPARE(levels, expected);
        // A fresh pulse is fully opaque before any step.
        QCOMPARE(PulseLevel().opacity(), 1.0);
    }
};

TAVRIK_TEST_MAIN(TestGaugeMaths)
#include "test_gauge_maths.moc"
