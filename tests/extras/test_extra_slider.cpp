/*
 * Checks a picture-drawn slider and a gain spin box through rendering, synthetic input and focus.
 * The slider's groove, fill and handle pictures are written once into a temporary folder, and
 * setUp attaches them to each slider. makeGainBox builds each gain box with scale 10, offset 60
 * and range 0..720, which fixes the arithmetic the text rows expect. Cases about focus, keys and
 * the wheel first place their widgets in an active window through ShowActive. Two wheel helpers
 * separate a direct send, whose acceptance is returned, from a spontaneous delivery through the
 * window.
 */
#include "extras/CHGainSpin.h"
#include "extras/CustomSlider.h"

#include "controls/SolidPicture.h"
#include "support/TestMain.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWheelEvent>

// Registers the enum so it can serve as a column type in pressesClickAndMove_data.
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {
const QColor Untouched(0, 255, 0);
const QColor GrooveColour(40, 40, 40);
const QColor FillColour(200, 200, 0);
const QColor HandleColour(20, 30, 200);
// Groove and fill share one size so the fill lines up with the groove; the handle is as tall as
// the groove and 10 pixels wide.
const QSize GrooveSize(200, 20);
const QSize HandleSize(10, 20);
// One wheel notch in angle-delta units of eighths of a degree, so 120 is 15 degrees.
constexpr int OneNotch = 120;

QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Untouched);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Lays the children out in the window, which reparents them to it, then shows and activates the
// window. It waits until the window is reported active, since focus and key delivery need that.
void ShowActive(QWidget& window, const QList<QWidget*>& children)
{
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* child : children)
        layout->addWidget(child);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// A wheel notch up sent straight to the widget; true when the widget took it.
bool WheelUp(QWidget* widget)
{
    // The notch is placed at the widget's centre, with no pixel delta and one notch of upward
    // angle delta.
    const QPointF inside(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(inside, QPointF(widget->mapToGlobal(inside.toPoint())), QPoint(), QPoint(0, OneNotch),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
    // Accepted means the widget used the notch; a refused notch is left for the widget's parent.
    return event.isAccepted();
}

// A wheel notch up over the widget's middle delivered to its window as the
// window system delivers it, so that the toolkit may first give the focus to
// the widget under the pointer.
void WheelOverWindow(QWidget* widget)
{
    QWidget* window = widget->window();
    // Window coordinates are used because the event goes to the window and the toolkit finds the
    // widget under that point.
    const QPointF inside(widget->mapTo(window, widget->rect().center()));
    QWheelEvent event(inside, QPointF(window->mapToGlobal(inside.toPoint())), QPoint(), QPoint(0, OneNotch),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Marks the event as coming from the window system, which is what lets the toolkit's
    // wheel-focus handling act on it.
    QSpontaneKeyEvent::setSpontaneous(&event);
    // notify() keeps the event spontaneous, where sendEvent() would not.
    QApplication::instance()->notify(window->windowHandle(), &event);
}
}

class TestExtraSlider : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(pictures_.isValid());
        // Each call returns the saved file's path, which setUp reuses for every slider.
        groove_ = SaveSolidPicture(pictures_.path(), QStringLiteral("groove"), GrooveSize, GrooveColour);
        fill_ = SaveSolidPicture(pictures_.path(), QStringLiteral("fill"), GrooveSize, FillColour);
        handle_ = SaveSolidPicture(pictures_.path(), QStringLiteral("handle"), HandleSize, HandleColour);
    }

    // 0..100 over a 200-pixel groove: the handle's left edge and the fill's end at value x 2.
    void drawsTheFillUpToTheHandle_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QRect>("fill");
        QTest::addColumn<QRect>("handle");

        // 50 doubles to 100: the fill covers columns 0..99, and the 10-pixel handle starts at 100.
        QTest::newRow("middle") << 50 << QRect(0, 0, 100, 20) << QRect(100, 0, 10, 20);
        QTest::newRow("min shows no fill") << 0 << QRect() << QRect(0, 0, 10, 20);
        // At 95 the handle spans columns 190..199, just reaching the groove's right edge.
        QTest::newRow("near the end") << 95 << QRect(0, 0, 190, 20) << QRect(190, 0, 10, 20);
    }

    void drawsTheFillUpToTheHandle()
    {
        QFETCH(int, value);
        QFETCH(QRect, fill);
        QFETCH(QRect, handle);
        CustomSlider slider(nullptr);
        setUp(slider);
        slider.setValue(value);
        // The slider sizes itself to the groove picture, which the pixel rows above rely on.
        QCOMPARE(slider.size(), GrooveSize);
        const QImage image = Render(slider);
        QCOMPARE(BoundsOfColour(image, FillColour), fill);
        QCOMPARE(BoundsOfColour(image, HandleColour), handle);
    }

    void emptyRangeDrawsTheEmptyGroove()
    {
        CustomSlider slider(nullptr);
        setUp(slider);
        // With min equal to max the position counts as the start: no fill, and the handle at the
        // left edge.
        slider.setRange(5, 5);
        slider.setValue(5);
        const QImage image = Render(slider);
        QVERIFY(BoundsOfColour(image, FillColour).isNull());
        QCOMPARE(BoundsOfColour(image, HandleColour), QRect(0, 0, 10, 20));
    }

    void missingPicturesLeaveAnEmptySlider()
    {
        CustomSlider slider(nullptr);
        slider.setGroovePixmaps(pictures_.filePath(QStringLiteral("missing")), QString());
        slider.setHandlePixmaps(QString(), QString());
        // Without a readable groove the slider has no size.
        QCOMPARE(slider.size(), QSize(0, 0));
        // No comparison follows; the case passes if setting a value and repainting without
        // pictures both complete.
        slider.setValue(30);
        slider.repaint();
    }

    void stepsByOne_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("value");

        // Steps move by one and stop at 0 and 100 instead of leaving the range.
        QTest::newRow("add") << 50 << true << 51;
        QTest::newRow("add at max") << 100 << true << 100;
        QTest::newRow("reduce") << 50 << false << 49;
        QTest::newRow("reduce at min") << 0 << false << 0;
    }

    void stepsByOne()
    {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, value);
        CustomSlider slider(nullptr);
        setUp(slider);
        slider.setValue(start);
        up ? slider.stepAdd() : slider.stepRedu();
        QCOMPARE(slider.value(), value);
    }

    // The toolkit slider's own press handling follows: a left press beside the
    // handle pages toward the press, a middle press sets the value there.
    void pressesClickAndMove_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("value");

        // Left presses beside the handle page by 10 toward the press, from 50 to 60 or 40, and
        // emit sliderClicked once. Middle presses emit nothing and jump to the end that was
        // pressed.
        QTest::newRow("left press near the right end") << Qt::LeftButton << QPoint(195, 10) << 1 << 60;
        QTest::newRow("left press near the left end") << Qt::LeftButton << QPoint(5, 10) << 1 << 40;
        QTest::newRow("middle press at the right end") << Qt::MiddleButton << QPoint(199, 10) << 0 << 100;
        QTest::newRow("middle press at the left end") << Qt::MiddleButton << QPoint(0, 10) << 0 << 0;
    }

    void pressesClickAndMove()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, press);
        QFETCH(int, clicks);
        QFETCH(int, value);
        QWidget window;
        auto* slider = new CustomSlider(&window);
        setUp(*slider);
        slider->setValue(50);
        ShowActive(window, {slider});
        // Attached after set-up and showing, so only the press and release below are counted.
        QSignalSpy clicked(slider, &CustomSlider::sliderClicked);

        QTest::mousePress(slider, button, {}, press);
        QTest::mouseRelease(slider, button, {}, press);

        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(slider->value(), value);
    }

    void pressGivesTheFocusToTheLinkedWidget_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("linkGone");
        QTest::addColumn<bool>("linkFocused");

        QTest::newRow("linked") << true << false << true;
        QTest::newRow("not linked") << false << false << false;
        QTest::newRow("linked widget gone") << true << true << false;
    }

    void pressGivesTheFocusToTheLinkedWidget()
    {
        QFETCH(bool, linked);
        QFETCH(bool, linkGone);
        QFETCH(bool, linkFocused);
        QWidget window;
        auto* slider = new CustomSlider(&window);
        setUp(*slider);
        auto* link = new QLineEdit(&window);
        auto* other = new QLineEdit(&window);
        // The flag turns the link on or off; with it on, a press on the slider must move focus to
        // the linked edit.
        slider->setLinkWidget(link, linked);
        ShowActive(window, {slider, link, other});
        // Focus starts on an unrelated edit so that a move to either the link or the slider can be
        // seen.
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        // Deleting the linked edit after linking checks that the press no longer reaches it.
        if (linkGone)
            delete link;

        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(100, 10));

        // The short-circuit keeps a deleted link from being touched; the slider must hold focus
        // exactly when the link did not take it.
        QCOMPARE(!linkGone && link->hasFocus(), linkFocused);
        QCOMPARE(slider->hasFocus(), !linkFocused);
    }

    void wheelOnlyWhileFocused()
    {
        QWidget window;
        auto* slider = new CustomSlider(&window);
        setUp(*slider);
        slider->setValue(50);
        auto* other = new QLineEdit(&window);
        ShowActive(window, {slider, other});
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());

        // Without focus the notch is refused and the value stays at 50.
        QVERIFY(!WheelUp(slider));
        QCOMPARE(slider->value(), 50);

        slider->setFocus();
        QTRY_VERIFY(slider->hasFocus());
        // With focus the same notch is accepted and raises the value.
        QVERIFY(WheelUp(slider));
        QVERIFY(slider->value() > 50);
    }

    void gainBoxShowsAndReadsItsUnit_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("read");

        // Scale 10 and offset 60 over 0..720.
        QTest::newRow("600 shows 0, 6 reads 660") << 600 << QStringLiteral("0") << QStringLiteral("6") << 660;
        // The text shows value / 10 - 60, so 0 shows -60, and typed -12 reads back as (-12 + 60) x
        // 10 = 480.
        QTest::newRow("0 shows -60, -12 reads 480") << 0 << QStringLiteral("-60") << QStringLiteral("-12") << 480;
        // 99 would read (99 + 60) x 10 = 1590, which is held at the maximum of 720.
        QTest::newRow("typed beyond the range is kept in it") << 300 << QStringLiteral("-30") << QStringLiteral("99")
                                                              << 720;
    }

    void gainBoxShowsAndReadsItsUnit()
    {
        QFETCH(int, value);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(int, read);
        QWidget window;
        auto* box = makeGainBox(&window);
        ShowActive(window, {box});
        box->setValue(value);
        QCOMPARE(box->text(), shown);

        // Selecting everything first makes the typed characters replace the shown text; Return
        // then commits it.
        box->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->value(), read);
    }

    void gainBoxAcceptsOnlyTwoDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");

        // A sign alone can still grow into a number, so it is Intermediate; three digits or a
        // letter never can.
        QTest::newRow("two digits") << QStringLiteral("12") << int(QValidator::Acceptable);
        QTest::newRow("negative") << QStringLiteral("-5") << int(QValidator::Acceptable);
        QTest::newRow("a sign alone") << QStringLiteral("-") << int(QValidator::Intermediate);
        QTest::newRow("three digits") << QStringLiteral("123") << int(QValidator::Invalid);
        QTest::newRow("a letter") << QStringLiteral("1a") << int(QValidator::Invalid);
    }

    void gainBoxAcceptsOnlyTwoDigits()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        CHGainSpin box(nullptr);
        // The cursor sits at the end, as it would after typing the text.
        int position = text.size();
        QCOMPARE(int(box.validate(text, position)), state);
    }

    void gainBoxStepsByItsScale_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("value");

        // Steps move by the scale, from 600 to 610 or 590; a zero scale steps by one.
        QTest::newRow("add 10") << 10 << true << 610;
        QTest::newRow("reduce 10") << 10 << false << 590;
        QTest::newRow("zero scale steps by one") << 0 << true << 601;
    }

    void gainBoxStepsByItsScale()
    {
        QFETCH(int, scale);
        QFETCH(bool, up);
        QFETCH(int, value);
        CHGainSpin box(nullptr);
        box.setRange(0, 720);
        box.setScale(scale);
        box.setValue(600);
        up ? box.stepAdd() : box.stepRedu();
        QCOMPARE(box.value(), value);
    }

    // The rim's pie ends at 260 degrees (counter-clockwise from three o'clock) and
    // runs clockwise from there by the value's share of a turn.
    void gainBoxRimShowsTheValue_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("lit");   // invalid: not lit

        const QColor rim(49, 154, 244);
        const QColor disabledRim("#32414c");
        // Rim pixels of a 100 x 100 box.
        const QPoint left(0, 50);
        const QPoint top(50, 0);
        const QPoint right(99, 50);
        QTest::newRow("full: right lit") << 100 << 100 << true << right << rim;
        // Half a turn runs clockwise from 260 down to 80 degrees, which takes in the top at 90 but
        // not the right at 0.
        QTest::newRow("half: top lit") << 100 << 50 << true << top << rim;
        QTest::newRow("half: right dark") << 100 << 50 << true << right << QColor();
        // A quarter covers 170..260, so the left at 180 is lit and the top is not. A tenth covers
        // only 224..260, so the left is dark.
        QTest::newRow("quarter: left lit") << 100 << 25 << true << left << rim;
        QTest::newRow("quarter: top dark") << 100 << 25 << true << top << QColor();
        QTest::newRow("a tenth: left dark") << 100 << 10 << true << left << QColor();
        // When disabled, the full rim is drawn in the disabled colour.
        QTest::newRow("disabled") << 100 << 100 << false << top << disabledRim;
        QTest::newRow("zero maximum shows no rim") << 0 << 0 << true << left << QColor();
    }

    void gainBoxRimShowsTheValue()
    {
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(bool, enabled);
        QFETCH(QPoint, point);
        QFETCH(QColor, lit);
        CHGainSpin box(nullptr);
        box.setScale(10);
        box.setRange(0, maximum);
        box.setValue(value);
        box.setEnabled(enabled);
        box.resize(100, 100);
        // The inner edit is hidden so that only the box's own painting is sampled.
        box.findChild<QLineEdit*>()->hide();
        const QColor colour = Render(box).pixelColor(point);
        if (lit.isValid())
            QCOMPARE(colour, lit);
        else
            QVERIFY(colour != QColor(49, 154, 244) && colour != QColor("#32414c"));
    }

    void gainBoxSignalsFocusAndRightClick()
    {
        QWidget window;
        auto* box = makeGainBox(&window);
        auto* other = new QLineEdit(&window);
        ShowActive(window, {box, other});
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QSignalSpy clicked(box, &CHGainSpin::spinClicked);
        QSignalSpy rightClicked(box, &CHGainSpin::rightButtonClicked);

        // Focus with the mouse reason stands in for a click; the polling compare allows for the
        // focus-in being handled afterwards.
        box->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(clicked.count(), 1);

        // The box must report the right click once, carrying the event's global position.
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        const QPoint inside(5, 5);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, inside, box->mapToGlobal(inside));
        QApplication::sendEvent(box, &menu);
        QCOMPARE(rightClicked.count(), 1);
        QCOMPARE(rightClicked.first().first().toPoint(), box->mapToGlobal(inside));
    }

    void gainBoxWheelOnlyWhileFocused()
    {
        QWidget window;
        auto* box = makeGainBox(&window);
        auto* other = new QLineEdit(&window);
        ShowActive(window, {box, other});
        box->setValue(600);
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());

        QVERIFY(!WheelUp(box));
        QCOMPARE(box->value(), 600);
        // A spontaneous notch over the box must neither give it focus nor change its value.
        WheelOverWindow(box);
        QVERIFY(!box->hasFocus());
        QCOMPARE(box->value(), 600);

        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QVERIFY(WheelUp(box));
        QVERIFY(box->value() > 600);
    }

    // Centred, with no room kept for arrow buttons.
    void gainBoxTextIsCentred()
    {
        QWidget window;
        auto* box = makeGainBox(&window);
        ShowActive(window, {box});
        box->setValue(600);
        const QLineEdit* edit = box->findChild<QLineEdit*>();
        QCOMPARE(edit->alignment(), Qt::AlignCenter);
        // Equal centres show that no room is kept for arrow buttons on either side.
        QCOMPARE(edit->geometry().center().x(), box->rect().center().x());
    }

private:
    void setUp(CustomSlider& slider)
    {
        // Pictures come first, with the one handle picture used for both handle states; the pixel
        // rows assume the range 0..100.
        slider.setGroovePixmaps(groove_, fill_);
        slider.setHandlePixmaps(handle_, handle_);
        slider.setRange(0, 100);
    }

    // Scale 10, offset 60 and range 0..720 are the numbers the text and value rows are worked
    // from.
    static CHGainSpin* makeGainBox(QWidget* parent)
    {
        auto* box = new CHGainSpin(parent);
        box->setScale(10);
        box->setOffset(60);
        box->setRange(0, 720);
        return box;
    }

    // Folder for the written pictures, removed with the test object; the three paths below point
    // into it.
    QTemporaryDir pictures_;
    QString groove_;
    QString fill_;
    QString handle_;
};

TAVRIK_TEST_MAIN(TestExtraSlider)
#include "test_extra_slider.moc"
