/*
 * Checks the two rotary knobs, CustomDial and MainGainWidget, through one Knob wrapper whose
 * std::function members forward to either type, so AddKnobRows can run a data row against both. A
 * drag is a left press, hand-built move events along points on a 40-pixel circle, and a release;
 * the tests then read the value and the valueChanged emissions caught by a QSignalSpy. Drawing is
 * checked by rendering onto a green-filled image and reading single pixels, with solid-colour
 * pictures saved into a temporary directory in initTestCase. ScaleFactor is global, so cleanup
 * resets it after every test.
 */
#include "extras/CustomDial.h"
#include "extras/MainGainWidget.h"

#include "controls/SolidPicture.h"
#include "model/ToolSettings.h"
#include "support/TestMain.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <memory>

// Lets Qt::MouseButton be a test data column in onlyALeftPressTurns.
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {
// Fill of the render target: a pixel still this green was not painted by the knob.
const QColor Untouched(0, 255, 0);
const QColor BackColour(20, 30, 200);
const QColor FrontColour(230, 40, 40);
const QColor PointerColour(255, 255, 255);
const QSize KnobSize(100, 100);
constexpr double RimRadius = 40;
constexpr double DegreesPerRadian = 180.0 / M_PI;

// A point 40 pixels from the centre of a 100 x 100 knob at a pointer angle:
// clockwise from straight below.
QPoint OnRim(double degrees)
{
    const double radians = degrees / DegreesPerRadian;
    // Angle 0 gives (50, 90) straight below, 90 gives (10, 50) on the left, 180 gives (50, 10)
    // above and 270 gives (90, 50) on the right; results are rounded to whole pixels.
    return QPoint(qRound(50 - RimRadius * std::sin(radians)), qRound(50 + RimRadius * std::cos(radians)));
}

QList<QPoint> Path(std::initializer_list<double> degrees)
{
    QList<QPoint> points;
    for (double d : degrees)
        points.append(OnRim(d));
    return points;
}

QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Untouched);
    // Only DrawChildren is passed, leaving out DrawWindowBackground, so the widget's background
    // does not cover the green fill.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void SendMove(QWidget* widget, QPoint to, Qt::MouseButtons held)
{
    // The event is built by hand so that buttons() reports the held buttons while button() is
    // NoButton, as during a drag.
    QMouseEvent moved(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &moved);
}

// The first argument of every emission, in emission order.
QList<int> Values(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& arguments : spy)
        values.append(arguments.at(0).toInt());
    return values;
}

// The two knobs share their range, value and drag behaviour.
struct Knob {
    std::unique_ptr<QWidget> widget;
    std::function<void(int, int)> setAngleRange;
    std::function<void(int, int)> setRange;
    std::function<void(int)> setValue;
    std::function<int()> value;
    std::function<void()> stepAdd;
    std::function<void()> stepRedu;
    std::function<void(const QString&)> setBackPixmap;
    std::function<void(const QString&)> setFrontPixmap;
    QByteArray valueChanged = SIGNAL(valueChanged(int));
};

template <typename KnobType>
Knob Wrap(QWidget* parent)
{
    auto* knob = new KnobType(parent);
    Knob wrapped;
    wrapped.widget.reset(knob);
    wrapped.setAngleRange = [knob](int min, int max) { knob->setAngleRange(min, max); };
    wrapped.setRange = [knob](int min, int max) { knob->setRange(min, max); };
    wrapped.setValue = [knob](int v) { knob->setValue(v); };
    wrapped.value = [knob] { return knob->value(); };
    wrapped.stepAdd = [knob] { knob->stepAdd(); };
    wrapped.stepRedu = [knob] { knob->stepRedu(); };
    wrapped.setBackPixmap = [knob](const QString& path) { knob->setBackPixmap(path); };
    wrapped.setFrontPixmap = [knob](const QString& path) { knob->setFrontPixmap(path); };
    return wrapped;
}

Knob MakeKnob(const QString& kind, QWidget* parent = nullptr)
{
    // Any kind other than "dial" gives a MainGainWidget.
    Knob knob = kind == QLatin1String("dial") ? Wrap<CustomDial>(parent) : Wrap<MainGainWidget>(parent);
    knob.widget->resize(KnobSize);
    return knob;
}

void AddKnobRows(const char* name, const std::function<void(const QString&, QTestData&)>& row)
{
    // Each row gets its kind as the first column and a name prefixed by the kind; the callback
    // streams the remaining columns.
    for (const QString& kind : {QStringLiteral("dial"), QStringLiteral("main gain")})
        row(kind, QTest::newRow(qPrintable(kind + QStringLiteral(": ") + QLatin1String(name))) << kind);
}
}

class TestExtraKnobs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(pictures_.isValid());
        // The back picture matches the 100 × 100 knob; the 60 × 40 front picture is what
        // picturesSizeTheKnob measures.
        back_ = SaveSolidPicture(pictures_.path(), QStringLiteral("back"), KnobSize, BackColour);
        front_ = SaveSolidPicture(pictures_.path(), QStringLiteral("front"), QSize(60, 40), FrontColour);
    }

    void cleanup()
    {
        // picturesSizeTheKnob changes the global scale; restoring it keeps later tests at 1.0.
        ScaleFactor = 1.0f;
    }

    // Pointer paths as angles on a circle round the centre; each step turns at most 20 degrees.
    void dragTurnsTheKnob_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<QPoint>>("path");
        QTest::addColumn<int>("value");

        // From 90 to 180 degrees is a quarter turn, which moves the value 25 units, from 25 to 50.
        const QList<QPoint> leftToAbove = Path({90, 100, 110, 120, 130, 140, 150, 160, 170, 180});
        // Right, down to straight below, across to just left of below (a jump), then up to the left.
        const QList<QPoint> acrossBelow = Path({270, 285, 300, 315, 330, 345, 360}) + QList<QPoint>{QPoint(49, 90)}
            + Path({15, 30, 45, 60, 75, 90});
        const QList<QPoint> rightToBelow = Path({270, 285, 300, 315, 330, 345, 360});
        const QList<QPoint> halfTurnAtOnce{OnRim(90), OnRim(270)};
        AddKnobRows("left to above", [&](const QString&, QTestData& row) { row << 25 << leftToAbove << 50; });
        AddKnobRows("the jump across below turns nothing",
                    [&](const QString&, QTestData& row) { row << 50 << acrossBelow << 99; });
        // A quarter turn from 90 would reach 115; the value stops at 100.
        AddKnobRows("stops at the maximum", [&](const QString&, QTestData& row) { row << 90 << rightToBelow << 100; });
        // A single 180-degree step exceeds the per-step limit, so the value stays at 25.
        AddKnobRows("one big move turns nothing", [&](const QString&, QTestData& row) { row << 25 << halfTurnAtOnce << 25; });
    }

    void dragTurnsTheKnob()
    {
        QFETCH(QString, kind);
        QFETCH(int, start);
        QFETCH(QList<QPoint>, path);
        QFETCH(int, value);
        Knob knob = MakeKnob(kind);
        knob.setValue(start);
        QSignalSpy changed(knob.widget.get(), knob.valueChanged.constData());

        QTest::mousePress(knob.widget.get(), Qt::LeftButton, {}, path.first());
        for (const QPoint& point : path.mid(1))
            SendMove(knob.widget.get(), point, Qt::LeftButton);
        QTest::mouseRelease(knob.widget.get(), Qt::LeftButton, {}, path.last());

        QCOMPARE(knob.value(), value);
        // An unchanged value must come with no emission at all, not even a repeat of the old
        // value.
        if (value == start)
            QVERIFY(changed.isEmpty());
        else
            QCOMPARE(Values(changed).last(), value);
    }

    // The same seam crossing as the acrossBelow row, checked right at the move: 270 to 360 degrees
    // gives 75, and the step across below keeps it.
    void jumpLeavesTheValueWhereItWas()
    {
        Knob knob = MakeKnob(QStringLiteral("dial"));
        knob.setValue(50);
        QTest::mousePress(knob.widget.get(), Qt::LeftButton, {}, OnRim(270));
        for (const QPoint& point : Path({285, 300, 315, 330, 345, 360}))
            SendMove(knob.widget.get(), point, Qt::LeftButton);
        QCOMPARE(knob.value(), 75);
        SendMove(knob.widget.get(), QPoint(49, 90), Qt::LeftButton);
        QCOMPARE(knob.value(), 75);
    }

    void onlyALeftPressTurns_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("press");
        QTest::addColumn<Qt::MouseButton>("button");

        // A press with the right button, and moves with no button held at all, must both leave the
        // value alone and send no signal.
        AddKnobRows("right button", [](const QString&, QTestData& row) { row << true << Qt::RightButton; });
        AddKnobRows("released", [](const QString&, QTestData& row) { row << false << Qt::LeftButton; });
    }

    void onlyALeftPressTurns()
    {
        QFETCH(QString, kind);
        QFETCH(bool, press);
        QFETCH(Qt::MouseButton, button);
        Knob knob = MakeKnob(kind);
        knob.setValue(25);
        QSignalSpy changed(knob.widget.get(), knob.valueChanged.constData());
        if (press)
            QTest::mousePress(knob.widget.get(), button, {}, OnRim(90));
        for (const QPoint& point : Path({100, 110, 120}))
            SendMove(knob.widget.get(), point, press ? Qt::MouseButtons(button) : Qt::NoButton);
        QCOMPARE(knob.value(), 25);
        QVERIFY(changed.isEmpty());
    }

    void stepsStayInTheRangeAndSignal_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("value");

        AddKnobRows("add", [](const QString&, QTestData& row) { row << 50 << true << 51; });
        // At the maximum the value does not change, yet stepAdd emits 100 once more; the step down
        // at 0 is expected to emit 0 likewise.
        AddKnobRows("add at the maximum signals it again", [](const QString&, QTestData& row) { row << 100 << true << 100; });
        AddKnobRows("reduce", [](const QString&, QTestData& row) { row << 50 << false << 49; });
        AddKnobRows("reduce at the minimum", [](const QString&, QTestData& row) { row << 0 << false << 0; });
    }

    void stepsStayInTheRangeAndSignal()
    {
        QFETCH(QString, kind);
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, value);
        Knob knob = MakeKnob(kind);
        knob.setValue(start);
        QSignalSpy changed(knob.widget.get(), knob.valueChanged.constData());
        up ? knob.stepAdd() : knob.stepRedu();
        QCOMPARE(knob.value(), value);
        // Exactly one emission, carrying the new value.
        QCOMPARE(Values(changed), QList<int>{value});
    }

    void setValueIsSilent()
    {
        // setValue changes the value without emitting valueChanged, unlike the steps and drags.
        Knob knob = MakeKnob(QStringLiteral("main gain"));
        QSignalSpy changed(knob.widget.get(), knob.valueChanged.constData());
        knob.setValue(50);
        QCOMPARE(knob.value(), 50);
        QVERIFY(changed.isEmpty());
    }

    // Without a front picture the dial's pointer hangs from the centre at its angle.
    void dialPointerFollowsTheValue_data()
    {
        QTest::addColumn<QPoint>("angleRange");
        QTest::addColumn<QPoint>("valueRange");
        QTest::addColumn<int>("value");
        QTest::addColumn<QPoint>("pointerAt");
        QTest::addColumn<QPoint>("notAt");

        // Points 10 pixels from the centre in the four directions; the pointer at an angle must
        // cover the point in that direction.
        const QPoint below(50, 60);
        const QPoint left(40, 50);
        const QPoint above(50, 40);
        const QPoint right(60, 50);
        const QPoint fullTurn(0, 360);
        const QPoint percent(0, 100);
        // With 0 to 360 degrees over 0 to 100, each unit is 3.6 degrees: 25 gives 90 degrees, the
        // left point.
        QTest::newRow("min points down") << fullTurn << percent << 0 << below << left;
        QTest::newRow("quarter points left") << fullTurn << percent << 25 << left << below;
        QTest::newRow("half points up") << fullTurn << percent << 50 << above << below;
        QTest::newRow("three quarters point right") << fullTurn << percent << 75 << right << above;
        // 150 lies past the value range; the pointer stops at the angle range's end, 270 degrees,
        // the right point.
        QTest::newRow("outside the range stops at the end") << QPoint(0, 270) << percent << 150 << right << above;
        // With a value range of zero width the pointer stays at the start angle, straight below.
        QTest::newRow("zero maximum rests at the start") << fullTurn << QPoint(0, 0) << 50 << below << above;
        QTest::newRow("empty angle range rests at it") << QPoint(90, 90) << percent << 50 << left << above;
    }

    void dialPointerFollowsTheValue()
    {
        QFETCH(QPoint, angleRange);
        QFETCH(QPoint, valueRange);
        QFETCH(int, value);
        QFETCH(QPoint, pointerAt);
        QFETCH(QPoint, notAt);
        CustomDial dial(nullptr);
        dial.resize(KnobSize);
        dial.setAngleRange(angleRange.x(), angleRange.y());
        dial.setRange(valueRange.x(), valueRange.y());
        dial.setValue(value);
        const QImage image = Render(dial);
        // The pointer's own pixel is white and the point in the other direction is left unpainted.
        QCOMPARE(image.pixelColor(pointerAt), PointerColour);
        QCOMPARE(image.pixelColor(notAt), Untouched);
    }

    // The arc of the front picture ends at 225 degrees (counter-clockwise from three
    // o'clock, lower left) and runs clockwise by the knob's angle.
    void mainGainArcRevealsTheFront_data()
    {
        QTest::addColumn<QPoint>("valueRange");
        QTest::addColumn<int>("value");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("colour");

        const QPoint percent(0, 100);
        const QPoint upperLeft(20, 20);
        const QPoint lowerRight(75, 60);   // clear of the value text
        // Half of 0 to 100 lights the upper left but not the lower right, the full value lights
        // both, and 0 or a zero-width range lights neither.
        QTest::newRow("half: upper left lit") << percent << 50 << upperLeft << FrontColour;
        QTest::newRow("half: lower right dark") << percent << 50 << lowerRight << BackColour;
        QTest::newRow("full: lower right lit") << percent << 100 << lowerRight << FrontColour;
        QTest::newRow("none") << percent << 0 << upperLeft << BackColour;
        QTest::newRow("zero maximum shows no arc") << QPoint(0, 0) << 50 << upperLeft << BackColour;
    }

    void mainGainArcRevealsTheFront()
    {
        QFETCH(QPoint, valueRange);
        QFETCH(int, value);
        QFETCH(QPoint, point);
        QFETCH(QColor, colour);
        MainGainWidget knob(nullptr);
        knob.setBackPixmap(back_);
        // A front picture the knob's size and of one solid colour, so any lit pixel of the arc
        // reads exactly FrontColour.
        knob.setFrontPixmap(SaveSolidPicture(pictures_.path(), QStringLiteral("arc"), KnobSize, FrontColour));
        knob.setRange(valueRange.x(), valueRange.y());
        knob.setValue(value);
        QCOMPARE(Render(knob).pixelColor(point), colour);
    }

    void missingPicturesDrawNoPicture_data()
    {
        QTest::addColumn<QString>("kind");
        AddKnobRows("no pictures", [](const QString&, QTestData&) {});
    }

    void missingPicturesDrawNoPicture()
    {
        QFETCH(QString, kind);
        Knob knob = MakeKnob(kind);
        // Neither path names an existing file.
        knob.setBackPixmap(pictures_.filePath(QStringLiteral("missing")));
        knob.setFrontPixmap(pictures_.filePath(QStringLiteral("missing")));
        // The size limits are cleared before resizing so the resize to 100 × 100 holds against any
        // limit set earlier.
        knob.widget->setMinimumSize(0, 0);
        knob.widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        knob.widget->resize(KnobSize);
        knob.setValue(50);
        const QImage image = Render(*knob.widget);
        // Neither picture colour may show up anywhere in the render.
        QVERIFY(BoundsOfColour(image, BackColour).isNull());
        QVERIFY(BoundsOfColour(image, FrontColour).isNull());
    }

    void picturesSizeTheKnob_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<float>("scale");
        QTest::addColumn<bool>("withBack");
        QTest::addColumn<QSize>("size");

        // Background 100 x 100, front 60 x 40.
        AddKnobRows("background at 1.0", [](const QString&, QTestData& row) { row << 1.0f << true << QSize(100, 100); });
        AddKnobRows("background at 1.15", [](const QString&, QTestData& row) { row << 1.15f << true << QSize(114, 114); });
        // Without a background the dial keeps the front picture's size even at 1.15, while the
        // main gain scales it.
        QTest::newRow("dial: front alone, unscaled") << QStringLiteral("dial") << 1.15f << false << QSize(60, 40);
        QTest::newRow("main gain: front alone, scaled in proportion") << QStringLiteral("main gain") << 1.15f << false << QSize(67, 45);
    }

    void picturesSizeTheKnob()
    {
        QFETCH(QString, kind);
        QFETCH(float, scale);
        QFETCH(bool, withBack);
        QFETCH(QSize, size);
        // Set before the knob is made and before its pictures load; cleanup puts it back.
        ScaleFactor = scale;
        Knob knob = MakeKnob(kind);
        if (withBack)
            knob.setBackPixmap(back_);
        knob.setFrontPixmap(front_);
        QCOMPARE(knob.widget->size(), size);
    }

    void pressGivesTheFocus_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("withFocusWidget");
        QTest::addColumn<bool>("focusWidgetGone");
        QTest::addColumn<bool>("knobFocused");

        // With a focus widget set, a press on the dial sends the focus to that widget instead;
        // once that widget is deleted the dial takes the focus itself.
        QTest::newRow("dial alone") << QStringLiteral("dial") << false << false << true;
        QTest::newRow("dial with its focus widget") << QStringLiteral("dial") << true << false << false;
        QTest::newRow("dial whose focus widget is gone") << QStringLiteral("dial") << true << true << true;
        QTest::newRow("main gain") << QStringLiteral("main gain") << false << false << true;
    }

    void pressGivesTheFocus()
    {
        QFETCH(QString, kind);
        QFETCH(bool, withFocusWidget);
        QFETCH(bool, focusWidgetGone);
        QFETCH(bool, knobFocused);
        QWidget window;
        // release hands the knob to window as its parent, which deletes it; the unique_ptr would
        // otherwise delete it a second time.
        QWidget* knob = MakeKnob(kind, &window).widget.release();
        knob->setFixedSize(KnobSize);
        auto* focusWidget = new QLineEdit(&window);
        auto* other = new QLineEdit(&window);
        if (withFocusWidget)
            static_cast<CustomDial*>(knob)->setFocusWidget(focusWidget);
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* child : {knob, static_cast<QWidget*>(focusWidget), static_cast<QWidget*>(other)})
            layout->addWidget(child);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus starts on the other line edit, so focus landing on the knob or its focus widget is
        // a change the click made.
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        if (focusWidgetGone)
            delete focusWidget;

        // (10, 10) lies inside the 100 × 100 knob.
        QTest::mouseClick(knob, Qt::LeftButton, {}, QPoint(10, 10));

        QCOMPARE(knob->hasFocus(), knobFocused);
        if (withFocusWidget && !focusWidgetGone)
            QVERIFY(focusWidget->hasFocus());
    }

private:
    // Removed with the test object, along with the pictures saved into it.
    QTemporaryDir pictures_;
    QString back_;
    QString front_;
};

TAVRIK_TEST_MAIN(TestExtraKnobs)
#include "test_extra_knobs.moc"
