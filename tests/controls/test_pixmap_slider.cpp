/*
 * Tests PixmapSlider at two levels: the free functions valueToPos, posToValue and clampPos, given
 * SliderAxis values, and the widget itself, which makeSlider builds from solid-colour pictures
 * saved in a temporary directory. Each widget test sets a start value without a signal and spies
 * on valueChanged. It then presses, drags, steps or sets a value, and compares the stored value
 * with the emitted ones. Where the drawing matters, render paints the slider onto a green image.
 * The tests then locate the blue handle, the red highlight or the yellow fill by the bounds of
 * that colour.
 */
#include "controls/NumSpin.h"
#include "controls/PixmapSlider.h"

#include "model/ToolSettings.h"

#include "SolidPicture.h"
#include "support/TestMain.h"

#include <QLineEdit>
#include <QMargins>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <memory>

// Lets SliderAxis values serve as QTest columns; SliderSetup gets the same below.
Q_DECLARE_METATYPE(SliderAxis)

namespace {
// Background of a rendered image, a colour no picture uses, so pixels the slider leaves undrawn
// match none of the other four.
const QColor Untouched(0, 255, 0);
const QColor GrooveColour(40, 40, 40);
const QColor FillColour(200, 200, 0);
const QColor HandleColour(20, 30, 200);
const QColor HighlightColour(230, 40, 40);

// Picture sizes, margins and range for one slider, passed whole to makeSlider.
struct SliderSetup {
    QSize groove;
    QSize handle;
    QMargins margins;   // left, top, right, bottom as the owners pass them
    int min;
    int max;
};

// 200 x 20 is wider than tall, so this slider is horizontal; the 20 x 200 one below is vertical,
// with max at the top.
const SliderSetup Horizontal0To100{{200, 20}, {20, 20}, {}, 0, 100};
const SliderSetup VerticalEqGain{{20, 200}, {20, 20}, {}, 480, 720};
}
Q_DECLARE_METATYPE(SliderSetup)

class TestPixmapSlider : public QObject {
    Q_OBJECT

private slots:
    // Every widget test saves its pictures in pictures_, so an unusable directory fails the run at
    // once.
    void initTestCase()
    {
        QVERIFY(pictures_.isValid());
    }

    void cleanup()
    {
        ScaleFactor = 1.0f;
    }

    void valueToPosition_data()
    {
        QTest::addColumn<SliderAxis>("axis");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("pos");

        // Groove 200, handle 20: positions run from 10 to 190, half the handle in from each end,
        // so 50 of 0..100 lands at 10 + 180 / 2 = 100.
        const SliderAxis plain{0, 0, 200, 20, 0, 100};
        QTest::newRow("min at the start") << plain << 0 << 10;
        QTest::newRow("max at the end") << plain << 100 << 190;
        QTest::newRow("middle") << plain << 50 << 100;
        // Groove 150, handle 10: 480 sits at 5 and 720 at 145; 600 is halfway through the range,
        // at 5 + 140 / 2 = 75.
        const SliderAxis eqGain{0, 0, 150, 10, 480, 720};
        QTest::newRow("480..720 at 480") << eqGain << 480 << 5;
        QTest::newRow("480..720 at 720") << eqGain << 720 << 145;
        QTest::newRow("480..720 at 600") << eqGain << 600 << 75;
        QTest::newRow("scaled lead margin truncates twice") << SliderAxis{2.3f, 0, 200, 20, 0, 100} << 50 << 100;
        // A range of a single value still gives a position, the start.
        QTest::newRow("empty range rests at the start") << SliderAxis{0, 0, 200, 20, 5, 5} << 5 << 10;
        // With no travel left, the row expects the start, 10, for value 50.
        QTest::newRow("groove shorter than the handle") << SliderAxis{0, 0, 10, 20, 0, 100} << 50 << 10;
    }

    void valueToPosition()
    {
        QFETCH(SliderAxis, axis);
        QFETCH(int, value);
        QFETCH(int, pos);
        QCOMPARE(valueToPos(axis, value), pos);
    }

    void positionToValue_data()
    {
        QTest::addColumn<SliderAxis>("axis");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("value");

        const SliderAxis plain{0, 0, 200, 20, 0, 100};
        QTest::newRow("end gives max") << plain << 190 << 100;
        QTest::newRow("start gives min") << plain << 10 << 0;
        QTest::newRow("middle") << plain << 100 << 50;
        const SliderAxis eqGain{0, 0, 150, 10, 480, 720};
        QTest::newRow("480..720 start") << eqGain << 5 << 480;
        QTest::newRow("480..720 end") << eqGain << 145 << 720;
        QTest::newRow("scaled lead margin truncates") << SliderAxis{2.3f, 0, 200, 20, 0, 100} << 100 << 49;
        // An empty range gives its only value wherever the position is.
        QTest::newRow("empty range gives min") << SliderAxis{0, 0, 200, 20, 5, 5} << 150 << 5;
        QTest::newRow("groove shorter than the handle") << SliderAxis{0, 0, 10, 20, 0, 100} << 3 << 0;
    }

    void positionToValue()
    {
        QFETCH(SliderAxis, axis);
        QFETCH(int, pos);
        QFETCH(int, value);
        QCOMPARE(posToValue(axis, pos), value);
    }

    void clampedPosition_data()
    {
        QTest::addColumn<SliderAxis>("axis");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("clamped");

        const SliderAxis plain{0, 0, 200, 20, 0, 100};
        // Positions outside 10..190 are pulled back to the nearer end.
        QTest::newRow("beyond the end") << plain << 250 << 190;
        QTest::newRow("at the end") << plain << 190 << 190;
        QTest::newRow("inside") << plain << 100 << 100;
        QTest::newRow("before the start") << plain << 5 << 10;
        QTest::newRow("negative") << plain << -40 << 10;
        // A margin of 3.45 moves the end to 186, below 200 - 3.45 - 10 = 186.55, and the start to
        // 13, below 3.45 + 10.
        QTest::newRow("fractional end") << SliderAxis{0, 3.45f, 200, 20, 0, 100} << 187 << 186;
        QTest::newRow("fractional start") << SliderAxis{3.45f, 0, 200, 20, 0, 100} << 0 << 13;
    }

    void clampedPosition()
    {
        QFETCH(SliderAxis, axis);
        QFETCH(int, pos);
        QFETCH(int, clamped);
        QCOMPARE(clampPos(axis, pos), clamped);
    }

    // The groove picture's shape sets the direction: wider than tall is horizontal, otherwise
    // vertical, as the 40 x 40 row shows.
    void orientationFollowsTheGroove_data()
    {
        QTest::addColumn<QSize>("groove");
        QTest::addColumn<QRect>("handleAtMax");
        QTest::addColumn<QRect>("handleAtMin");
        QTest::addColumn<QPoint>("filled");
        QTest::addColumn<QPoint>("unfilled");

        // Handle 10 x 10, range 0..100; the fill points are at value 50.
        QTest::newRow("20 x 150 is vertical, max at the top")
            << QSize(20, 150) << QRect(0, 0, 10, 10) << QRect(0, 140, 10, 10) << QPoint(15, 30) << QPoint(15, 120);
        QTest::newRow("150 x 20 is horizontal, max at the right")
            << QSize(150, 20) << QRect(140, 0, 10, 10) << QRect(0, 0, 10, 10) << QPoint(30, 15) << QPoint(120, 15);
        QTest::newRow("40 x 40 is vertical")
            << QSize(40, 40) << QRect(0, 0, 10, 10) << QRect(0, 30, 10, 10) << QPoint(15, 10) << QPoint(15, 30);
    }

    void orientationFollowsTheGroove()
    {
        QFETCH(QSize, groove);
        QFETCH(QRect, handleAtMax);
        QFETCH(QRect, handleAtMin);
        QFETCH(QPoint, filled);
        QFETCH(QPoint, unfilled);
        // The slider takes the size of its groove picture.
        const auto slider = makeSlider({groove, {10, 10}, {}, 0, 100});
        QCOMPARE(slider->size(), groove);

        slider->setValue(100, false);
        QCOMPARE(BoundsOfColour(render(*slider), HandleColour), handleAtMax);
        slider->setValue(0, false);
        QCOMPARE(BoundsOfColour(render(*slider), HandleColour), handleAtMin);
        // At 50, the vertical rows expect fill on the top side and the horizontal row on the left
        // side, with groove colour on the other side.
        slider->setValue(50, false);
        const QImage half = render(*slider);
        QCOMPARE(half.pixelColor(filled), FillColour);
        QCOMPARE(half.pixelColor(unfilled), GrooveColour);
    }

    void missingGrooveLeavesAnEmptyWidget()
    {
        // A groove file that does not exist leaves the slider at size 0 x 0.
        PixmapSlider slider(nullptr);
        slider.setGroovePixmaps(pictures_.filePath(QStringLiteral("missing")), QString());
        QCOMPARE(slider.size(), QSize(0, 0));
    }

    void picturesScaleWithTheScreen_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("handleAtMax");
        QTest::addColumn<QRect>("handleAtMin");

        // Groove 20 x 100, handle 10 x 10, margins 2, 3, 0, 3 as the gain sliders have them.
        QTest::newRow("1.0") << 1.0f << QSize(20, 100) << QRect(2, 3, 10, 10) << QRect(2, 87, 10, 10);
        // 114 x 1.15 truncates to 114, 20 to 22, 10 to 11; margins 2.3 and 3.45.
        QTest::newRow("1.15") << 1.15f << QSize(22, 114) << QRect(2, 3, 11, 11) << QRect(2, 99, 11, 11);
    }

    void picturesScaleWithTheScreen()
    {
        QFETCH(float, scale);
        QFETCH(QSize, size);
        QFETCH(QRect, handleAtMax);
        QFETCH(QRect, handleAtMin);
        // Set before makeSlider runs, so the pictures it loads are sized at this scale.
        ScaleFactor = scale;
        // The highlighted handle is drawn at the normal one's size whatever its own.
        const auto slider = makeSlider({{20, 100}, {10, 10}, {2, 3, 0, 3}, 0, 600}, QSize(40, 30));
        QCOMPARE(slider->size(), size);

        slider->setValue(600, false);
        QCOMPARE(BoundsOfColour(render(*slider), HandleColour), handleAtMax);
        slider->setValue(0, false);
        QCOMPARE(BoundsOfColour(render(*slider), HandleColour), handleAtMin);
        // A press at the handle's centre highlights it; the red area matches the normal handle's
        // rect even though the highlight picture is 40 x 30.
        QTest::mousePress(slider.get(), Qt::LeftButton, {}, handleAtMin.center());
        QCOMPARE(BoundsOfColour(render(*slider), HighlightColour), handleAtMin);
    }

    void setValueClampsAndEmits_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("emitSignal");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QList<int>>("emitted");

        // setValue holds the value within 0..600 and emits only when asked; it then emits the held
        // value, even when nothing changed.
        QTest::newRow("above max, silent") << 0 << 1000 << false << 600 << QList<int>{};
        QTest::newRow("unchanged still emits") << 600 << 600 << true << 600 << QList<int>{600};
        QTest::newRow("below min emits the clamped value") << 300 << -5 << true << 0 << QList<int>{0};
        QTest::newRow("inside, silent") << 0 << 250 << false << 250 << QList<int>{};
    }

    void setValueClampsAndEmits()
    {
        QFETCH(int, start);
        QFETCH(int, value);
        QFETCH(bool, emitSignal);
        QFETCH(int, stored);
        QFETCH(QList<int>, emitted);
        // Picture sizes do not matter here; only the range 0..600 does.
        const auto slider = makeSlider({{21, 91}, {13, 8}, {2, 3, 0, 3}, 0, 600});
        slider->setValue(start, false);
        QSignalSpy changed(slider.get(), &PixmapSlider::valueChanged);

        slider->setValue(value, emitSignal);

        QCOMPARE(slider->value(), stored);
        QCOMPARE(values(changed), emitted);
    }

    void stepsStayInRange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("stored");

        // A step is one unit; at an end the value stays put and is still emitted once.
        QTest::newRow("add") << 300 << true << 301;
        QTest::newRow("add at max") << 600 << true << 600;
        QTest::newRow("reduce") << 300 << false << 299;
        QTest::newRow("reduce at min") << 0 << false << 0;
    }

    void stepsStayInRange()
    {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, stored);
        const auto slider = makeSlider({{21, 91}, {13, 8}, {}, 0, 600});
        slider->setValue(start, false);
        QSignalSpy changed(slider.get(), &PixmapSlider::valueChanged);
        up ? slider->stepAdd() : slider->stepRedu();
        QCOMPARE(values(changed), QList<int>{stored});
        QCOMPARE(slider->value(), stored);
    }

    void pressStepsTowardThePress_data()
    {
        QTest::addColumn<SliderSetup>("setup");
        QTest::addColumn<int>("start");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<int>("stored");

        // Value 50 puts the horizontal handle's centre at x 100; 600 the vertical one's at y 100.
        QTest::newRow("left of the handle") << Horizontal0To100 << 50 << QPoint(30, 10) << 49;
        QTest::newRow("right of the handle") << Horizontal0To100 << 50 << QPoint(170, 10) << 51;
        // Even at 199, the far end, a press moves just one step.
        QTest::newRow("far end, still one step") << Horizontal0To100 << 50 << QPoint(199, 10) << 51;
        QTest::newRow("handle centre") << Horizontal0To100 << 50 << QPoint(100, 10) << 50;
        // 108 lies within the 20-wide handle centred on 100, so the press does not step.
        QTest::newRow("handle off centre") << Horizontal0To100 << 50 << QPoint(108, 10) << 50;
        // Vertical sliders have max at the top, so a press above the handle raises the value.
        QTest::newRow("above a vertical handle raises") << VerticalEqGain << 600 << QPoint(10, 30) << 601;
        QTest::newRow("below a vertical handle lowers") << VerticalEqGain << 600 << QPoint(10, 170) << 599;
        QTest::newRow("vertical handle centre") << VerticalEqGain << 600 << QPoint(10, 100) << 600;
    }

    void pressStepsTowardThePress()
    {
        QFETCH(SliderSetup, setup);
        QFETCH(int, start);
        QFETCH(QPoint, press);
        QFETCH(int, stored);
        const auto slider = makeSlider(setup);
        slider->setValue(start, false);
        QSignalSpy changed(slider.get(), &PixmapSlider::valueChanged);
        QSignalSpy clicked(slider.get(), &PixmapSlider::sliderClicked);

        QTest::mousePress(slider.get(), Qt::LeftButton, {}, press);

        QCOMPARE(slider->value(), stored);
        // valueChanged comes only when the press changed the value; sliderClicked comes once
        // either way.
        QCOMPARE(values(changed), stored == start ? QList<int>{} : QList<int>{stored});
        QCOMPARE(clicked.count(), 1);
    }

    void dragFollowsThePointerWithinTheRange_data()
    {
        QTest::addColumn<SliderSetup>("setup");
        QTest::addColumn<int>("start");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<bool>("releaseFirst");
        QTest::addColumn<int>("stored");

        QTest::newRow("beyond the right end stops at max")
            << Horizontal0To100 << 50 << QPoint(100, 10) << QPoint(500, 10) << false << 100;
        QTest::newRow("beyond the left end stops at min")
            << Horizontal0To100 << 50 << QPoint(100, 10) << QPoint(-100, 10) << false << 0;
        // The handle follows the pointer: 45 pixels of the 180 of travel is a quarter of 0..100,
        // so 50 becomes 75.
        QTest::newRow("inside") << Horizontal0To100 << 50 << QPoint(100, 10) << QPoint(145, 10) << false << 75;
        // Grabbed at 105 and moved to 150 is the same 45 pixels, so the grab offset is kept rather
        // than the centre jumping to the pointer.
        QTest::newRow("grabbed off centre keeps the offset")
            << Horizontal0To100 << 50 << QPoint(105, 10) << QPoint(150, 10) << false << 75;
        QTest::newRow("above a vertical groove stops at max")
            << VerticalEqGain << 600 << QPoint(10, 100) << QPoint(10, -100) << false << 720;
        QTest::newRow("below a vertical groove stops at min")
            << VerticalEqGain << 600 << QPoint(10, 100) << QPoint(10, 500) << false << 480;
        // The press steps to 49 and starts no drag, so the move changes nothing more.
        QTest::newRow("a press beside the handle does not drag")
            << Horizontal0To100 << 50 << QPoint(30, 10) << QPoint(190, 10) << false << 49;
        QTest::newRow("released, moves do nothing")
            << Horizontal0To100 << 50 << QPoint(100, 10) << QPoint(190, 10) << true << 50;
    }

    void dragFollowsThePointerWithinTheRange()
    {
        QFETCH(SliderSetup, setup);
        QFETCH(int, start);
        QFETCH(QPoint, press);
        QFETCH(QPoint, move);
        QFETCH(bool, releaseFirst);
        QFETCH(int, stored);
        const auto slider = makeSlider(setup);
        slider->setValue(start, false);
        QSignalSpy changed(slider.get(), &PixmapSlider::valueChanged);

        QTest::mousePress(slider.get(), Qt::LeftButton, {}, press);
        if (releaseFirst)
            QTest::mouseRelease(slider.get(), Qt::LeftButton, {}, press);
        // The row sets the buttons held during the move: left while pressed, none after the
        // release.
        const Qt::MouseButtons held = releaseFirst ? Qt::NoButton : Qt::LeftButton;
        // Sent straight to the slider, so the held buttons are exactly these.
        QMouseEvent moved(QEvent::MouseMove, move, slider->mapToGlobal(move), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(slider.get(), &moved);

        QCOMPARE(slider->value(), stored);
        // A drag may emit several values; only the last one must equal the stored value.
        if (stored == start)
            QVERIFY(changed.isEmpty());
        else
            QCOMPARE(values(changed).last(), stored);
    }

    void lockedSliderIgnoresPresses()
    {
        const auto slider = makeSlider(Horizontal0To100);
        slider->setValue(50, false);
        // Locking blocks the step and the click signal and shows the arrow cursor; unlocking
        // brings back the pointing hand.
        slider->setLocked(true);
        QSignalSpy clicked(slider.get(), &PixmapSlider::sliderClicked);
        QTest::mousePress(slider.get(), Qt::LeftButton, {}, QPoint(30, 10));
        QCOMPARE(slider->value(), 50);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(slider->cursor().shape(), Qt::ArrowCursor);

        slider->setLocked(false);
        QCOMPARE(slider->cursor().shape(), Qt::PointingHandCursor);
        QTest::mousePress(slider.get(), Qt::LeftButton, {}, QPoint(30, 10));
        QCOMPARE(slider->value(), 49);
    }

    void unlinkedSliderHighlightsWhileFocused()
    {
        QWidget window;
        // release hands the slider over to the window, its parent, which deletes it; keeping the
        // unique_ptr would delete it twice.
        auto* slider = makeSlider(Horizontal0To100, QSize(20, 20), &window).release();
        auto* other = new QLineEdit(&window);
        showActive(window, {slider, other});

        // A press on the handle gives the unlinked slider the focus and draws its highlight.
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(100, 10));
        QVERIFY(slider->hasFocus());
        QVERIFY(handleHighlighted(*slider));

        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        // Losing the focus turns the handle back to its normal picture.
        QVERIFY(!handleHighlighted(*slider));
    }

    // Through the window system, the press that hands the focus to the box
    // also goes on to the slider's parents, which ignore it.
    void linkedBoxTakesTheFocusAndHighlightsTheHandle_data()
    {
        QTest::addColumn<bool>("throughTheWindowSystem");
        QTest::newRow("press given to the slider") << false;
        QTest::newRow("press given to the window") << true;
    }
    void linkedBoxTakesTheFocusAndHighlightsTheHandle()
    {
        QFETCH(bool, throughTheWindowSystem);
        QWidget window;
        auto* slider = makeSlider(Horizontal0To100, QSize(20, 20), &window).release();
        auto* spin = new NumSpin(&window);
        spin->setSpinType(SpinTypePlain, false);
        spin->setSpinRange(0, 100);
        auto* other = new QLineEdit(&window);
        // Once linked, a press on the slider gives the spin box the focus, and the slider shows
        // its highlight while the box holds it.
        slider->setLinkSpin(spin, true);
        slider->setValue(50, false);
        showActive(window, {slider, spin, other});
        QSignalSpy spinClicked(spin, &NumSpin::spinClicked);

        const auto click = [&](QPoint at) {
            if (throughTheWindowSystem) {
                // Clicked through the window's handle at window coordinates, so the press travels
                // the way the window system delivers it.
                QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, slider->mapTo(&window, at));
            } else {
                QTest::mousePress(slider, Qt::LeftButton, {}, at);
                QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
            }
        };

        click(QPoint(100, 10));
        QVERIFY(spin->hasFocus());
        QVERIFY(handleHighlighted(*slider));

        click(QPoint(30, 10));
        QVERIFY(spin->hasFocus());
        QVERIFY(handleHighlighted(*slider));
        // The press beside the handle still steps the slider by one.
        QCOMPARE(slider->value(), 49);

        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QVERIFY(!handleHighlighted(*slider));
        // At least one spinClicked; the exact count is left open.
        QVERIFY(spinClicked.count() >= 1);
    }

private:
    // The groove is grey with a yellow fill, the handle blue and the highlighted handle red;
    // the highlighted picture has its own size, which the slider does not keep.
    std::unique_ptr<PixmapSlider> makeSlider(const SliderSetup& setup, QSize highlightSize = QSize(),
                                             QWidget* parent = nullptr)
    {
        // File names carry the size, so pictures of one kind at different sizes each get a file of
        // their own in pictures_.
        const auto save = [this](const QString& name, QSize size, QColor colour) {
            return SaveSolidPicture(pictures_.path(),
                                    QStringLiteral("%1_%2x%3").arg(name).arg(size.width()).arg(size.height()), size,
                                    colour);
        };
        auto slider = std::make_unique<PixmapSlider>(parent);
        // The groove and its fill share the groove size; the fill covers only part of the groove,
        // as the orientation test shows.
        slider->setGroovePixmaps(save(QStringLiteral("groove"), setup.groove, GrooveColour),
                                 save(QStringLiteral("fill"), setup.groove, FillColour));
        // The highlight uses highlightSize when one is given, otherwise the handle's size.
        slider->setHandlePixmaps(save(QStringLiteral("handle"), setup.handle, HandleColour),
                                 save(QStringLiteral("highlight"), highlightSize.isValid() ? highlightSize : setup.handle,
                                      HighlightColour));
        // Margins go in as left, top, right, bottom, the order SliderSetup keeps them in.
        slider->setMargins(setup.margins.left(), setup.margins.top(), setup.margins.right(), setup.margins.bottom());
        slider->setRange(setup.min, setup.max);
        return slider;
    }

    static QImage render(PixmapSlider& slider)
    {
        // Filled with Untouched first, so only what the slider draws carries the picture colours.
        QImage image(slider.size(), QImage::Format_ARGB32);
        image.fill(Untouched);
        slider.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    static bool handleHighlighted(PixmapSlider& slider)
    {
        const QImage image = render(slider);
        // Highlighted means red is drawn and no blue is, so the highlight replaces the handle
        // rather than appearing beside it.
        return !BoundsOfColour(image, HighlightColour).isNull() && BoundsOfColour(image, HandleColour).isNull();
    }

    static void showActive(QWidget& window, const QList<QWidget*>& children)
    {
        // The layout makes the children the window's; waiting until the window is active lets the
        // focus changes in the tests take effect.
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* child : children)
            layout->addWidget(child);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    static QList<int> values(const QSignalSpy& spy)
    {
        QList<int> result;
        // The first argument of each emission, in order.
        for (const QList<QVariant>& arguments : spy)
            result.append(arguments.at(0).toInt());
        return result;
    }

    // Holds the saved pictures; the directory and its files go when the test object is destroyed.
    QTemporaryDir pictures_;
};

TAVRIK_TEST_MAIN(TestPixmapSlider)
#include "test_pixmap_slider.moc"
