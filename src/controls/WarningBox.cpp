/*
 * Sends every warning through one function-local answerer: when it is set, it gets the title and
 * text and no box opens; otherwise a modal box with a single Yes button runs.
 */
#include "controls/WarningBox.h"

#include <QMessageBox>

#include <utility>

namespace {
std::function<void(const QString&, const QString&)>& Answerer()
{
    static std::function<void(const QString&, const QString&)> answerer;
    return answerer;
}
}

void ShowWarningBox(const QString& title, const QString& text)
{
    if (Answerer()) {
        Answerer()(title, text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes);
    box.exec();
}

void SetWarningBoxAnswerer(std::function<void(const QString& title, const QString& text)> answerer)
{
    Answerer() = std::move(answerer);
}
