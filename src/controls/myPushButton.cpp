/*
 * Paints a skinned button over the toolkit's flat, transparent push button. setPixmaps stretches
 * up to six state pictures to one scaled size. paintEvent picks a picture and a text colour from
 * hover, the own checked flag and the enabled state, then draws the text, cut if asked. The mouse
 * handlers track hover and presses. A PressBeforeCommit event carrying the press's time stamp
 * records the checked flag before the press is handled.
 */
#include "controls/myPushButton.h"

#include "controls/EntryLeaveWatch.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <utility>

#include "model/ToolSettings.h"
#include "skin/SkinPictures.h"
#include "model/TextHelpers.h"

namespace {
const QString TransparentButtonStyle = QStringLiteral("QPushButton{background:transparent;}");
const QString PlainModeStyle = QStringLiteral("background:transparent;border:none;");
// Keeps a cut text off the picture's border on either side.
constexpr int ElidedTextMargin = 3;

// An unset colour draws in black instead of with an invalid pen.
QColor PenColor(const QColor& color)
{
    return color.isValid() ? color : QColor(Qt::black);
}
}

myPushButton::myPushButton(QWidget* parent)
    : QPushButton(parent)
    , normalTextColor_(QStringLiteral("#000"))
    , hoverTextColor_(QStringLiteral("#F00"))
    , checkedTextColor_(QStringLiteral("#FFF"))
    , disabledTextColor_(QStringLiteral("#000"))
{
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    setStyleSheet(TransparentButtonStyle);
}

void myPushButton::setPixmaps(const QString& normal, const QString& hover, const QString& checked,
                              const QString& checkedHover, const QString& disabled,
                              const QString& disabledChecked)
{
    // Stretched, not scaled with the aspect ratio kept: both sides are scaled by
    // the same factor, so the proportions hold up to the truncation, and keeping
    // them literally would lose a pixel column (40 x 20 at 1.15 gives 44 x 22).
    const QPixmap normalPicture = LoadPicture(normal);
    // Every state picture is stretched to the normal picture's scaled size, so pictures of other
    // sizes line up when drawn at the same corner.
    const QSize size(Scaled(normalPicture.width()), Scaled(normalPicture.height()));
    normalPixmap_ = FittedPixmap(normalPicture, size);
    hoverPixmap_ = FittedPixmap(LoadPicture(hover), size);
    checkedPixmap_ = FittedPixmap(LoadPicture(checked), size);
    disabledPixmap_ = FittedPixmap(LoadPicture(disabled), size);
    disabledCheckedPixmap_ = FittedPixmap(LoadPicture(disabledChecked), size);
    checkedHoverPixmap_ = checkedHover.isEmpty() ? checkedPixmap_ : FittedPixmap(LoadPicture(checkedHover), size);
    // A missing disabled-checked picture falls back to the disabled one, so a disabled checked
    // button still has a picture.
    if (disabledCheckedPixmap_.isNull() && !disabledPixmap_.isNull())
        disabledCheckedPixmap_ = disabledPixmap_;
    resize(normalPixmap_.size());
    // The fixed size tells ScaleChildrenToFactor the button is already scaled, so window scaling
    // only moves it.
    setFixedSize(normalPixmap_.size());
}

void myPushButton::setTextColors(const QColor& normal, const QColor& hover, const QColor& checked,
                                 const QColor& checkedHover)
{
    normalTextColor_ = normal;
    hoverTextColor_ = hover;
    checkedTextColor_ = checked;
    checkedHoverTextColor_ = checkedHover.isValid() ? checkedHover : hover;
}

void myPushButton::setDisabledTextColor(const QColor& color)
{
    disabledTextColor_ = color;
}

void myPushButton::setBtnText(const QString& text, const QString& checkedText)
{
    text_ = text;
    checkedText_ = checkedText.isEmpty() ? text : checkedText;
}

void myPushButton::setTextOffsetY(int offset)
{
    textOffsetY_ = offset;
}

void myPushButton::setTextOffsetX(int offset)
{
    textOffsetX_ = offset;
}

void myPushButton::setTextBottom(int bottom)
{
    textBottom_ = bottom;
}

void myPushButton::setTextPixelSize(int size)
{
    textPixelSize_ = size;
}

void myPushButton::setTextAlignLeft()
{
    textAlignLeft_ = true;
}

void myPushButton::setEnterOnlyEnabled(bool onlyEnabled)
{
    enterOnlyEnabled_ = onlyEnabled;
}

void myPushButton::setTextElided(bool elided)
{
    textElided_ = elided;
    update();
}

QFont myPushButton::textFont() const
{
    QFont font;
    // The pixel size, 12 unless set, is scaled like the pictures.
    font.setPixelSize(Scaled(textPixelSize_));
    return font;
}

QString myPushButton::drawnText() const
{
    // An own text never set stands for the toolkit text in every state.
    const QString text = text_.isEmpty() ? QAbstractButton::text() : checked_ ? checkedText_ : text_;
    if (!textElided_)
        return text;
    // Room is the width less the x offset and a margin on each side: a width of 100 and an offset
    // of 10 give 84 if Scaled(3) is 3.
    const int room = width() - textOffsetX_ - 2 * Scaled(ElidedTextMargin);
    return QFontMetrics(textFont(), this).elidedText(text, Qt::ElideRight, room);
}

void myPushButton::setBtnChecked(bool checked, bool notify)
{
    // Repaints only on a change, but notify emits mouseEntered either way, so listeners refresh
    // even when the flag was already set.
    if (checked != checked_) {
        checked_ = checked;
        update();
    }
    if (notify)
        emit mouseEntered();
}

bool myPushButton::isBtnChecked() const
{
    return checked_;
}

bool myPushButton::isPlainMode() const
{
    return plainMode_;
}

void myPushButton::setPlainMode(bool on)
{
    plainMode_ = on;
    if (on) {
        setCursor(Qt::ArrowCursor);
        // Plain mode disables the button and clears its border; paintEvent then draws only what
        // the base class draws.
        setEnabled(false);
        setStyleSheet(PlainModeStyle);
    } else {
        setCursor(Qt::PointingHandCursor);
        setEnabled(true);
    }
    update();
}

bool myPushButton::isBtnCheckedAtPress() const
{
    // Outside a press the current flag is the answer; pressed_ is cleared on release, hide or
    // block.
    return pressed_ ? checkedAtPress_ : checked_;
}

bool myPushButton::event(QEvent* event)
{
    // Stores the current flag with the press's time stamp, for the next mousePressEvent to match.
    if (event->type() == PressBeforeCommit::EventType()) {
        noticed_ = true;
        noticedChecked_ = checked_;
        noticedPress_ = static_cast<PressBeforeCommit*>(event)->timestamp();
        event->accept();
        return true;
    }
    // A press whose release will not come ends with the button hidden or blocked.
    if (event->type() == QEvent::Hide || event->type() == QEvent::WindowBlocked)
        pressed_ = false;
    return QPushButton::event(event);
}

void myPushButton::mousePressEvent(QMouseEvent* event)
{
    pressed_ = true;
    // The stored flag applies only to the press with the same time stamp; std::exchange clears
    // noticed_ either way, so an old notice cannot serve a later press.
    const bool noticed = std::exchange(noticed_, false) && noticedPress_ == event->timestamp();
    checkedAtPress_ = noticed ? noticedChecked_ : checked_;
    QPushButton::mousePressEvent(event);
}

void myPushButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A click may close the window, and the button with it.
    const QPointer<myPushButton> alive(this);
    QPushButton::mouseReleaseEvent(event);
    if (!alive)
        return;
    // Cleared only after the base release, so click handlers still get the flag from the press
    // through isBtnCheckedAtPress.
    pressed_ = false;
    if (event->button() == Qt::RightButton)
        emit rightButtonClicked(mapToGlobal(event->localPos().toPoint()));
}

void myPushButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        doubleClicked_ = true;
        emit doubleClicked();
    }
}

void myPushButton::enterEvent(QEvent* event)
{
    QPushButton::enterEvent(event);
    // The hover highlight is shown only on an enabled button, while mouseEntered also fires for a
    // disabled one unless setEnterOnlyEnabled(true) was called.
    if (isEnabled()) {
        hover_ = true;
        update();
    }
    if (!enterOnlyEnabled_ || isEnabled())
        emit mouseEntered();
}

void myPushButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    hover_ = false;
    update();
    emit mouseLeaved();
}

void myPushButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (plainMode_)
        return;

    // A textBottom_ of 0 means the full height; the top is twice the y offset, so an offset of 4
    // starts the text at y 8.
    const int bottom = textBottom_ == 0 ? height() : textBottom_;
    textRect_ = QRect(QPoint(textOffsetX_, 2 * textOffsetY_), QPoint(width(), bottom));

    QPainter painter(this);
    // With neither a normal nor a disabled picture, only the palette's window colour fills the
    // text rectangle and no text is drawn.
    if (normalPixmap_.isNull() && disabledPixmap_.isNull()) {
        painter.setPen(QColor(Qt::transparent));
        painter.setBrush(palette().brush(QPalette::Window));
        painter.drawRect(textRect_);
        return;
    }

    const QPixmap& reference = normalPixmap_.isNull() ? disabledPixmap_ : normalPixmap_;
    // Centres the picture: a button 50 wide with a picture 44 wide gives x 3.
    pixmapX_ = (width() - reference.width()) / 2;
    pixmapY_ = (height() - reference.height()) / 2;
    const QPoint corner(pixmapX_, pixmapY_);

    // hover_ is never set while disabled, so in the chain below a disabled unchecked button only
    // picks the disabled text colour.
    if (!disabledPixmap_.isNull() && !isEnabled())
        painter.drawPixmap(corner, checked_ ? disabledCheckedPixmap_ : disabledPixmap_);

    painter.setFont(textFont());
    if (text_.isEmpty()) {
        text_ = QAbstractButton::text();
        checkedText_ = text_;
    }

    const QPixmap* picture = nullptr;
    QColor color;
    // Hover takes precedence over checked, and checked over disabled.
    if (hover_ && checked_) {
        picture = &checkedHoverPixmap_;
        color = checkedHoverTextColor_;
    } else if (hover_) {
        picture = &hoverPixmap_;
        color = hoverTextColor_;
    } else if (checked_) {
        picture = &checkedPixmap_;
        color = checkedTextColor_;
    } else if (!isEnabled()) {
        color = disabledTextColor_;
    } else {
        picture = &normalPixmap_;
        color = normalTextColor_;
    }
    if (picture)
        painter.drawPixmap(corner, *picture);
    painter.setPen(PenColor(color));
    const QString text = drawnText();
    if (!text.isEmpty()) {
        const Qt::Alignment alignment = textAlignLeft_ ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        painter.drawText(textRect_, int(alignment), text);
    }
}
