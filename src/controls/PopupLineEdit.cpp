#include "controls/PopupLineEdit.h"

PopupLineEdit::PopupLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void PopupLineEdit::mouseReleaseEvent(QMouseEvent*)
{
    emit clicked();
}

// A double click must not select a word of the item's text.
void PopupLineEdit::mouseDoubleClickEvent(QMouseEvent*)
{
}
