/*
 * A menu row whose label fills the layout, while the delete button stays out of the layout at a
 * fixed spot. Enter and leave set hover_, which paintEvent reads. Both signals carry the text
 * given at construction.
 */
#include "extras/CPFMenuItem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr int RowMinimumHeight = 30;
constexpr int DeleteButtonSide = 20;
const QPoint DeleteButtonPos(0, 5);
constexpr char HoverColour[] = "#4fa5ff";
}

CPFMenuItem::CPFMenuItem(QWidget* parent, const QString& text)
    : QWidget(parent)
    , text_(text)
    , title_(new QLabel(text, this))
    , deleteButton_(new QPushButton(this))
    , layout_(new QHBoxLayout(this))
{
    setMinimumHeight(RowMinimumHeight);
    title_->setWordWrap(true);
    title_->setObjectName(QStringLiteral("CFP_MenuTitle"));
    // Made after the label, so it lies over the label's left end and takes its clicks.
    deleteButton_->setFixedSize(DeleteButtonSide, DeleteButtonSide);
    deleteButton_->setCursor(Qt::PointingHandCursor);
    deleteButton_->setObjectName(QStringLiteral("CFP_MenuDelBtn"));
    // Out of the layout, so resizing the row never moves it.
    deleteButton_->move(DeleteButtonPos);
    layout_->setSpacing(0);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->addWidget(title_);
    connect(deleteButton_, &QPushButton::clicked, this, &CPFMenuItem::On_Del_Item_Func);
}

void CPFMenuItem::On_Del_Item_Func()
{
    emit delItem(text_);
}

void CPFMenuItem::mouseReleaseEvent(QMouseEvent* event)
{
    // Emitted on the release of the left button, wherever the pointer is at that moment.
    if (event->button() == Qt::LeftButton)
        emit clicked(text_);
}

void CPFMenuItem::enterEvent(QEvent*)
{
    hover_ = true;
    update();
}

void CPFMenuItem::leaveEvent(QEvent*)
{
    hover_ = false;
    update();
}

void CPFMenuItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    // Without hover the brush stays empty and the pen is none, so the row draws nothing of its
    // own.
    if (hover_)
        painter.setBrush(QColor(QLatin1String(HoverColour)));
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
}
