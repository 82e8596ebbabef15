#include "controls/ShowMsgBox.h"

#include "controls/QMsgBox.h"

#include <utility>

namespace {
MsgBoxAnswerer& Answerer()
{
    static MsgBoxAnswerer answerer;
    return answerer;
}
}

void SetMsgBoxAnswerer(MsgBoxAnswerer answerer)
{
    Answerer() = std::move(answerer);
}

int ShowMsgBox(const QString& text, int iconKind, int buttonLayout, int autoCloseMs)
{
    if (Answerer())
        return Answerer()(text, iconKind, buttonLayout, autoCloseMs);
    QMsgBox box(nullptr, text, iconKind, buttonLayout, autoCloseMs);
    const int outcome = box.exec();
    if (buttonLayout == MsgBoxClearDefaultCancel)
        return box.resultCode();
    return outcome == QDialog::Accepted ? 1 : 0;
}

QMsgBox* OpenMsgBox(const QString& text, int iconKind, int buttonLayout, int autoCloseMs)
{
    if (Answerer()) {
        Answerer()(text, iconKind, buttonLayout, autoCloseMs);
        return nullptr;
    }
    auto* box = new QMsgBox(nullptr, text, iconKind, buttonLayout, autoCloseMs);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Set before it shows and never changed while it shows, so that its hide
    // always ends the block of the other windows.
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    return box;
}
