// The skinned button: which picture, text and text colour each state paints,
// scaling, the text rectangle, the cut of a text too wide when asked, its own
// checked flag and its signals.

#include "support/TestMain.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSignalSpy>

#include "SolidPicture.h"
#include "controls/myPushButton.h"
#include "model/ToolSettings.h"

namespace {
// Size of the solid pictures; at a scale of 1 the button takes exactly this size.
const QSize DesignSize(40, 20);
const QColor Background(Qt::magenta);   // what a render shows where the button drew nothing

// The picture colours differ from each other and from the text colours, so one pixel tells which
// picture was drawn and the text masks never pick up picture pixels.
const QColor NormalPicture("#204080");
const QColor HoverPicture("#208040");
const QColor CheckedPicture("#802040");
const QColor CheckedHoverPicture("#808020");
const QColor DisabledPicture("#606060");
const QColor DisabledCheckedPicture("#402060");

const QColor NormalText("#e01010");
const QColor HoverText("#10e010");
const QColor CheckedText("#1010e0");
const QColor CheckedHoverText("#e0e010");
const QColor DisabledText("#10e0e0");

const QString Text = QStringLiteral("Text");
const QString WideText = QStringLiteral("Much too wide");
// U+2026, the horizontal ellipsis that ends a cut text.
const QChar Ellipsis(0x2026);
const QString SelText = QStringLiteral("Sel");
// Text pixel size at a scale of 1; the scale rows expect it multiplied and truncated, e.g. 12 *
// 1.5 = 18.
constexpr int TextPixelSize = 12;

// Which text colours the owner set.
enum class Colours { Own, OwnInvalidCheckedHover, Defaults };
}
// Registered at global scope so that the enum can serve as a test data column and be read with
// QFETCH.
Q_DECLARE_METATYPE(Colours)
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

// File paths of the six saved pictures, one for each button state.
struct Pictures {
    QString normal, hover, checked, checkedHover, disabled, disabledChecked;
};

// Rewrites the same six files in the shared folder on every call, so each test gets pictures of
// the size it asks for.
Pictures SavePictures(const QTemporaryDir& dir, QSize size)
{
    const QString folder = dir.path();
    return {SaveSolidPicture(folder, QStringLiteral("Btn_Normal"), size, NormalPicture),
            SaveSolidPicture(folder, QStringLiteral("Btn_Focus"), size, HoverPicture),
            SaveSolidPicture(folder, QStringLiteral("Btn_Sel"), size, CheckedPicture),
            SaveSolidPicture(folder, QStringLiteral("Btn_SelFocus"), size, CheckedHoverPicture),
            SaveSolidPicture(folder, QStringLiteral("Btn_Disable"), size, DisabledPicture),
            SaveSolidPicture(folder, QStringLiteral("Btn_DisableSel"), size, DisabledCheckedPicture)};
}

// Delivered synchronously, so the hover state changes before the next render without a real mouse
// being moved.
void SendEvent(QWidget& widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(&widget, &event);
}

// Only DrawChildren is passed, so the window background is not drawn and unpainted pixels keep the
// Background fill.
QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Background);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// White where the image holds exactly that colour, black elsewhere.
QImage MaskOf(const QImage& image, QColor colour)
{
    QImage mask(image.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            mask.setPixel(x, y, image.pixelColor(x, y) == colour ? 0xFFFFFFFF : 0xFF000000);
    }
    return mask;
}

// The mask of that text drawn centred at that pixel size over the area from
// column left to the right edge.
QImage ExpectedTextMask(QSize size, const QString& text, int pixelSize, int left = 0)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Background);
    // An empty text gives an all-black mask, meaning that no pixel of the text colour is expected.
    if (!text.isEmpty()) {
        QPainter painter(&image);
        QFont font;
        font.setPixelSize(pixelSize);
        painter.setFont(font);
        // Black never appears in Background, so only glyph pixels turn white in the mask.
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(left, 0), QPoint(size.width(), size.height())), Qt::AlignCenter, text);
    }
    return MaskOf(image, Qt::black);
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the paint event continue to the widget.
        return false;
    }
};
}

// Each test builds its own button; dir is shared by all tests and holds the pictures that
// SavePictures writes.
class TestPushButton : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Glyph pixels in exactly the pen colour, so a text can be found by its colour.
        QFont font = QApplication::font();
        font.setStyleStrategy(QFont::NoAntialias);
        // Set on the application before any button is created, so the buttons and the default
        // QFont in ExpectedTextMask use the same unantialiased font.
        QApplication::setFont(font);
    }
    // Runs after every test function, so a changed global scale never carries into the next test,
    // even after a failure.
    void cleanup() { ScaleFactor = 1.0f; }

    // The skin sizes the pixmap cache; a button leaves it as it is.
    void constructionKeepsThePixmapCache()
    {
        // A known limit is set first, so any change made by the constructor would show.
        QPixmapCache::setCacheLimit(10240);
        const myPushButton button;
        QCOMPARE(QPixmapCache::cacheLimit(), 10240);
        // A new button shows a pointing hand and starts unchecked.
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!button.isBtnChecked());
    }

    void paintsTheStateOfTheButton_data()
    {
        QTest::addColumn<bool>("hover");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<Colours>("colours");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("checkedText");
        QTest::addColumn<QString>("toolkitText");
        QTest::addColumn<bool>("withCheckedHoverPicture");
        QTest::addColumn<bool>("withDisabledPictures");
        QTest::addColumn<QColor>("picture");   // invalid: no picture drawn
        QTest::addColumn<QColor>("textColour");
        QTest::addColumn<QString>("shownText");

        // Invalid colour: the row expects no picture, so the corners keep Background.
        const QColor none;
        const QString empty;
        const Colours own = Colours::Own;
        // hover, checked, enabled, colours, text, checked text, toolkit text, pictures, expected
        QTest::newRow("normal") << false << false << true << own << Text << SelText << empty << true << true
                                << NormalPicture << NormalText << Text;
        QTest::newRow("hover") << true << false << true << own << Text << SelText << empty << true << true
                               << HoverPicture << HoverText << Text;
        QTest::newRow("checked") << false << true << true << own << Text << SelText << empty << true << true
                                 << CheckedPicture << CheckedText << SelText;
        QTest::newRow("checked hover") << true << true << true << own << Text << SelText << empty << true << true
                                       << CheckedHoverPicture << CheckedHoverText << SelText;
        QTest::newRow("disabled") << false << false << false << own << Text << SelText << empty << true << true
                                  << DisabledPicture << DisabledText << Text;
        // A disabled, checked button shows the checked picture and the checked text colour, not
        // the disabled ones.
        QTest::newRow("disabled checked: checked picture on top")
            << false << true << false << own << Text << SelText << empty << true << true << CheckedPicture
            << CheckedText << SelText;
        // Disabling after Enter keeps the hover picture and the hover text colour.
        QTest::newRow("hovered, then disabled") << true << false << false << own << Text << SelText << empty
                                                << true << true << HoverPicture << HoverText << Text;
        // Without disabled pictures nothing is drawn behind the text, which still uses the
        // disabled colour.
        QTest::newRow("disabled without disabled picture: text only")
            << false << false << false << own << Text << SelText << empty << true << false << none << DisabledText
            << Text;
        // An empty checked text falls back to the unchecked text.
        QTest::newRow("empty checked text takes the text")
            << false << true << true << own << Text << empty << empty << true << true << CheckedPicture
            << CheckedText << Text;
        // An invalid checked-hover colour falls back to the hover colour, while the checked-hover
        // picture is still used.
        QTest::newRow("invalid checked-hover colour takes the hover colour")
            << true << true << true << Colours::OwnInvalidCheckedHover << Text << SelText << empty << true << true
            << CheckedHoverPicture << HoverText << SelText;
        // With no colours set by the owner, the button's own colours apply: black for checked
        // hover here, red for hover in the next row.
        QTest::newRow("default colours: checked hover in black")
            << true << true << true << Colours::Defaults << Text << SelText << empty << true << true
            << CheckedHoverPicture << QColor(Qt::black) << SelText;
        QTest::newRow("default colours: hover in red")
            << true << false << true << Colours::Defaults << Text << SelText << empty << true << true
            << HoverPicture << QColor(Qt::red) << Text;
        // Without a checked-hover picture the checked picture is drawn, but the checked-hover text
        // colour still applies.
        QTest::newRow("empty checked-hover path shows the checked picture")
            << true << true << true << own << Text << SelText << empty << false << true << CheckedPicture
            << CheckedHoverText << SelText;
        // With no button text, the QPushButton text set through setText is shown, checked or not,
        // and the checked text is ignored.
        QTest::newRow("no text: the toolkit text") << false << false << true << own << empty << empty
                                                   << QStringLiteral("Tk") << true << true << NormalPicture
                                                   << NormalText << QStringLiteral("Tk");
        QTest::newRow("no text, checked: the toolkit text")
            << false << true << true << own << empty << SelText << QStringLiteral("Tk") << true << true
            << CheckedPicture << CheckedText << QStringLiteral("Tk");
    }
    void paintsTheStateOfTheButton()
    {
        QFETCH(bool, hover);
        QFETCH(bool, checked);
        QFETCH(bool, enabled);
        QFETCH(Colours, colours);
        QFETCH(QString, text);
        QFETCH(QString, checkedText);
        QFETCH(QString, toolkitText);
        QFETCH(bool, withCheckedHoverPicture);
        QFETCH(bool, withDisabledPictures);
        QFETCH(QColor, picture);
        QFETCH(QColor, textColour);
        QFETCH(QString, shownText);

        // Pictures at DesignSize, so at a scale of 1 a picture covers the button exactly.
        const Pictures p = SavePictures(dir, DesignSize);
        myPushButton button;
        // Empty paths leave the checked-hover or disabled pictures unset for the rows that test
        // fallbacks.
        button.setPixmaps(p.normal, p.hover, p.checked, withCheckedHoverPicture ? p.checkedHover : QString(),
                          withDisabledPictures ? p.disabled : QString(),
                          withDisabledPictures ? p.disabledChecked : QString());
        // Defaults rows set no colours at all, not even the disabled one.
        if (colours != Colours::Defaults) {
            button.setTextColors(NormalText, HoverText, CheckedText,
                                 colours == Colours::Own ? CheckedHoverText : QColor());
            button.setDisabledTextColor(DisabledText);
        }
        // The toolkit text goes through QPushButton::setText, separate from the button's own pair
        // of texts set on the next line.
        button.setText(toolkitText);
        button.setBtnText(text, checkedText);
        button.setBtnChecked(checked);
        // Enter is sent before setEnabled, which the hovered-then-disabled row relies on.
        if (hover)
            SendEvent(button, QEvent::Enter);
        button.setEnabled(enabled);

        const QImage image = Render(button);
        // Both corners are checked to confirm that the picture covers the whole button.
        QCOMPARE(image.pixelColor(0, 0), picture.isValid() ? picture : Background);
        QCOMPARE(image.pixelColor(DesignSize.width() - 1, DesignSize.height() - 1),
                 picture.isValid() ? picture : Background);
        // One comparison checks the colour, content and centring of the text: the pixels in
        // textColour must match the expected glyphs at 12 px.
        QCOMPARE(MaskOf(image, textColour), ExpectedTextMask(DesignSize, shownText, TextPixelSize));
    }

    void scalesPicturesAndText_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("buttonSize");
        QTest::addColumn<int>("textPixelSize");
        QTest::newRow("1.0") << 1.0f << QSize(40, 20) << 12;
        // 1.15f is 1.14999998: 45.9999990 and 22.9999995 truncate to 45 and 22, 13.79... to 13.
        QTest::newRow("1.15") << 1.15f << QSize(45, 22) << 13;
        // 40 x 20 and 12 px multiplied by 1.5 give exactly 60 x 30 and 18.
        QTest::newRow("1.5") << 1.5f << QSize(60, 30) << 18;
    }
    void scalesPicturesAndText()
    {
        QFETCH(float, scale);
        QFETCH(QSize, buttonSize);
        QFETCH(int, textPixelSize);
        // Set before the button is built; cleanup resets it to 1.
        ScaleFactor = scale;

        const Pictures p = SavePictures(dir, DesignSize);
        myPushButton button;
        // The pictures are saved at design size but must fill the scaled button, which the checks
        // at its last pixel confirm.
        button.setPixmaps(p.normal, p.hover, p.checked, p.checkedHover, p.disabled, p.disabledChecked);
        button.setTextColors(NormalText, HoverText, CheckedText, CheckedHoverText);
        button.setBtnText(Text, QString());
        QCOMPARE(button.size(), buttonSize);
        // Minimum and maximum both equal the size, so a layout cannot resize the button.
        QCOMPARE(button.minimumSize(), buttonSize);
        QCOMPARE(button.maximumSize(), buttonSize);

        const QPoint lastPixel(buttonSize.width() - 1, buttonSize.height() - 1);
        QCOMPARE(Render(button).pixelColor(lastPixel), NormalPicture);
        button.setBtnChecked(true);
        QCOMPARE(Render(button).pixelColor(lastPixel), CheckedPicture);
        SendEvent(button, QEvent::Enter);
        QCOMPARE(Render(button).pixelColor(lastPixel), CheckedHoverPicture);
        // Unchecking while the button is still hovered returns it to the hover picture.
        button.setBtnChecked(false);
        const QImage hovered = Render(button);
        QCOMPARE(hovered.pixelColor(lastPixel), HoverPicture);
        // The hover text is drawn at the scaled pixel size, e.g. 13 px for 1.15.
        QCOMPARE(MaskOf(hovered, HoverText), ExpectedTextMask(buttonSize, Text, textPixelSize));
        // Leave comes first because a hovered button keeps its hover picture when disabled.
        SendEvent(button, QEvent::Leave);
        button.setEnabled(false);
        QCOMPARE(Render(button).pixelColor(lastPixel), DisabledPicture);
    }

    void normalPictureThatDidNotLoadFixesTheButtonToNothing()
    {
        myPushButton button;
        button.setPixmaps(dir.filePath(QStringLiteral("Missing_Normal")), QString(), QString(), QString(),
                          QString(), QString());
        // A normal picture that fails to load fixes the button at 0 x 0, maximum included.
        QCOMPARE(button.size(), QSize(0, 0));
        QCOMPARE(button.maximumSize(), QSize(0, 0));
    }

    void withoutPicturesFillsOnlyTheTextRectangle()
    {
        myPushButton button;
        // The button's own transparent sheet makes the window brush transparent; without
        // it the brush is the palette's, so the filled rectangle can be seen.
        button.setStyleSheet(QString());
        QPalette palette = button.palette();
        const QColor window("#345678");
        // No picture or text uses this colour, so its bounds show the filled rectangle alone.
        palette.setColor(QPalette::Window, window);
        button.setPalette(palette);
        button.setTextColors(NormalText, HoverText, CheckedText, CheckedHoverText);
        button.setBtnText(Text, QString());
        button.resize(40, 20);
        button.setTextOffsetX(4);
        button.setTextOffsetY(3);   // the rectangle starts twice as low
        button.setTextBottom(15);

        const QImage image = Render(button);
        // Left is the x offset 4, top is twice the y offset (6), bottom is the text bottom 15, and
        // right is the button's last column 39.
        QCOMPARE(BoundsOfColour(image, window), QRect(QPoint(4, 6), QPoint(39, 15)));
        // No pixel has the normal text colour, so no text is drawn in that colour here.
        QVERIFY(BoundsOfColour(image, NormalText).isNull());
    }

    // Asked to, the button draws a text too wide for it cut at its end, within
    // the room its text offset leaves; otherwise it draws the text whole.
    void elidesItsTextWhenAsked_data()
    {
        QTest::addColumn<bool>("elided");
        QTest::addColumn<int>("offsetX");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::newRow("asked, fits: whole") << true << 0 << Text << true;
        QTest::newRow("asked, too wide: cut") << true << 0 << WideText << false;
        // A 10 px offset leaves 30 px for the cut text.
        QTest::newRow("asked, with a text offset: cut within the rest") << true << 10 << WideText << false;
        QTest::newRow("not asked: whole") << false << 0 << WideText << true;
    }
    void elidesItsTextWhenAsked()
    {
        QFETCH(bool, elided);
        QFETCH(int, offsetX);
        QFETCH(QString, text);
        QFETCH(bool, whole);

        const Pictures p = SavePictures(dir, DesignSize);
        myPushButton button;
        // Only the first three pictures are needed for a button that is neither hovered nor
        // checked.
        button.setPixmaps(p.normal, p.hover, p.checked, QString(), QString(), QString());
        button.setTextColors(NormalText, HoverText, CheckedText, CheckedHoverText);
        button.setBtnText(text, QString());
        button.setTextOffsetX(offsetX);
        button.setTextElided(elided);

        // The string the button will paint, possibly cut.
        const QString drawn = button.drawnText();
        if (whole) {
            QCOMPARE(drawn, text);
        } else {
            // A cut text ends in the ellipsis and keeps the start of the full text; the drawn
            // string is printed on failure.
            QVERIFY2(drawn.endsWith(Ellipsis) && text.startsWith(drawn.chopped(1)), qPrintable(drawn));
            QFont font;
            font.setPixelSize(TextPixelSize);
            // Measured at the same pixel size with the button as paint device, the cut text must
            // fit the width left after the offset.
            QVERIFY(QFontMetrics(font, &button).horizontalAdvance(drawn) <= DesignSize.width() - offsetX);
        }
        // The render paints that same string, centred in the area to the right of the offset.
        QCOMPARE(MaskOf(Render(button), NormalText), ExpectedTextMask(DesignSize, drawn, TextPixelSize, offsetX));
    }

    void checkingTwiceRepaintsOnceAndNotifiesTwice()
    {
        const Pictures p = SavePictures(dir, DesignSize);
        myPushButton button;
        button.setPixmaps(p.normal, p.hover, p.checked, p.checkedHover, p.disabled, p.disabledChecked);
        // Shown and exposed so that updates become real paint events; processEvents then drains
        // the first paints before counting starts.
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QCoreApplication::processEvents();
        PaintCounter counter;
        button.installEventFilter(&counter);
        QSignalSpy entered(&button, &myPushButton::mouseEntered);

        // Checking repaints the button once and emits mouseEntered.
        button.setBtnChecked(true);
        QTRY_COMPARE(counter.paints, 1);
        // Setting the same state again does not repaint but still emits, which gives two signals
        // and one paint.
        button.setBtnChecked(true);
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 1);
        QCOMPARE(entered.count(), 2);
        QVERIFY(button.isBtnChecked());

        // With false as the second argument no signal is emitted, while the state still changes
        // and the button repaints.
        button.setBtnChecked(false, false);
        QTRY_COMPARE(counter.paints, 2);
        QCOMPARE(entered.count(), 2);
        QVERIFY(!button.isBtnChecked());
    }

    void enterAndLeave_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("enterOnlyEnabled");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<QColor>("picture");
        QTest::newRow("enabled") << true << false << true << HoverPicture;
        QTest::newRow("enabled, signal only when enabled") << true << true << true << HoverPicture;
        // A disabled button still emits mouseEntered unless it is set to emit only when enabled,
        // and it keeps the disabled picture on hover.
        QTest::newRow("disabled") << false << false << true << DisabledPicture;
        QTest::newRow("disabled, signal only when enabled") << false << true << false << DisabledPicture;
    }
    void enterAndLeave()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, enterOnlyEnabled);
        QFETCH(bool, entered);
        QFETCH(QColor, picture);

        const Pictures p = SavePictures(dir, DesignSize);
        myPushButton button;
        button.setPixmaps(p.normal, p.hover, p.checked, p.checkedHover, p.disabled, p.disabledChecked);
        button.setEnterOnlyEnabled(enterOnlyEnabled);
        button.setEnabled(enabled);
        QSignalSpy enteredSpy(&button, &myPushButton::mouseEntered);
        QSignalSpy leftSpy(&button, &myPushButton::mouseLeaved);

        SendEvent(button, QEvent::Enter);
        QCOMPARE(enteredSpy.count(), entered ? 1 : 0);
        QCOMPARE(Render(button).pixelColor(0, 0), picture);

        SendEvent(button, QEvent::Leave);
        // mouseLeaved is emitted in every row, whether the button is enabled or not.
        QCOMPARE(leftSpy.count(), 1);
        QCOMPARE(Render(button).pixelColor(0, 0), enabled ? NormalPicture : DisabledPicture);
    }

    void mouseButtons_data()
    {
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("rightClicks");
        QTest::addColumn<int>("doubleClicks");
        QTest::newRow("left click") << Qt::LeftButton << false << 1 << 0 << 0;
        QTest::newRow("right click") << Qt::RightButton << false << 0 << 1 << 0;
        // A left double click emits only doubleClicked, not clicked.
        QTest::newRow("left double click") << Qt::LeftButton << true << 0 << 0 << 1;
        // A right double click emits none of the three signals.
        QTest::newRow("right double click") << Qt::RightButton << true << 0 << 0 << 0;
    }
    void mouseButtons()
    {
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(bool, doubleClick);
        QFETCH(int, clicks);
        QFETCH(int, rightClicks);
        QFETCH(int, doubleClicks);

        const Pictures p = SavePictures(dir, DesignSize);
        myPushButton button;
        button.setPixmaps(p.normal, p.hover, p.checked, p.checkedHover, p.disabled, p.disabledChecked);
        // Moved away from the origin so that global and local positions differ.
        button.move(100, 50);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy clicked(&button, &QPushButton::clicked);
        QSignalSpy rightClicked(&button, &myPushButton::rightButtonClicked);
        QSignalSpy doubleClicked(&button, &myPushButton::doubleClicked);

        const QPoint where(7, 5);
        if (doubleClick)
            QTest::mouseDClick(&button, mouseButton, Qt::NoModifier, where);
        else
            QTest::mouseClick(&button, mouseButton, Qt::NoModifier, where);

        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(rightClicked.count(), rightClicks);
        if (rightClicks > 0)
            QCOMPARE(rightClicked.at(0).at(0).toPoint(), button.mapToGlobal(where));
        QCOMPARE(doubleClicked.count(), doubleClicks);
        // No click ever checks the button.
        QVERIFY(!button.isBtnChecked());
    }

    void plainModeDrawsNothingAndDisables()
    {
        const Pictures p = SavePictures(dir, DesignSize);
        myPushButton button;
        button.setPixmaps(p.normal, p.hover, p.checked, p.checkedHover, p.disabled, p.disabledChecked);
        button.setBtnText(Text, QString());

        // Plain mode disables the button and sets the arrow cursor.
        button.setPlainMode(true);
        QVERIFY(button.isPlainMode());
        QVERIFY(!button.isEnabled());
        QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);
        const QImage plain = Render(button);
        // Every pixel of the 40 x 20 area keeps Background, so nothing is drawn, not even the
        // text.
        QCOMPARE(BoundsOfColour(plain, Background), QRect(QPoint(0, 0), DesignSize));

        // Leaving plain mode enables the button again and restores the hand cursor and the normal
        // picture.
        button.setPlainMode(false);
        QVERIFY(button.isEnabled());
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(Render(button).pixelColor(0, 0), NormalPicture);
    }
};

TAVRIK_TEST_MAIN(TestPushButton)
#include "test_push_button.moc"
