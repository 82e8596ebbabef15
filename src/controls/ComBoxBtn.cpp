#include "controls/ComBoxBtn.h"

#include <QPainter>

#include "controls/ComboBoxDelegate.h"
#include "controls/PopupLineEdit.h"
#include "model/ToolSettings.h"
#include "skin/SkinPictures.h"
#include "model/TextHelpers.h"

namespace {
const QString TransparentComboStyle = QStringLiteral("QComboBox{background:transparent;padding:0px;margin:0px;}");
constexpr int MaxVisibleListItems = 20;
// With fewer items there is nothing to choose.
constexpr int MinItemsForList = 2;

// The picture at ScaleFactor; both sides are stretched to their own truncated
// scaled length, so a 120 x 24 picture at 1.15 becomes exactly 137 x 27.
QPixmap LoadScaled(const QString& path)
{
    const QPixmap picture = LoadPicture(path);
    return FittedPixmap(picture, QSize(Scaled(picture.width()), Scaled(picture.height())));
}
}

ComBoxBtn::ComBoxBtn(QWidget* parent)
    : QComboBox(parent)
{
    setCursor(Qt::PointingHandCursor);
    auto* edit = new PopupLineEdit(this);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignCenter);
    setLineEdit(edit);
    // The box hands a right press to its line edit's own menu, which would
    // take the release: every button's release must open the list instead.
    setContextMenuPolicy(Qt::PreventContextMenu);
    connect(edit, &PopupLineEdit::clicked, this, &ComBoxBtn::popupTop);
    setItemDelegate(new ComboBoxDelegate(this));
    setMaxVisibleItems(MaxVisibleListItems);
}

void ComBoxBtn::setPixmaps(const QString& normal, const QString& hover)
{
    normalPixmap_ = LoadScaled(normal);
    hoverPixmap_ = LoadScaled(hover);
    setFixedSize(normalPixmap_.size());
    setStyleSheet(TransparentComboStyle);
}

void ComBoxBtn::popupTop()
{
    if (count() >= MinItemsForList)
        showPopup();
}

void ComBoxBtn::enterEvent(QEvent* event)
{
    QComboBox::enterEvent(event);
    if (isEnabled()) {
        hover_ = true;
        update();
    }
}

void ComBoxBtn::leaveEvent(QEvent* event)
{
    QComboBox::leaveEvent(event);
    hover_ = false;
    update();
}

void ComBoxBtn::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    if (normalPixmap_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, hover_ ? hoverPixmap_ : normalPixmap_);
}
