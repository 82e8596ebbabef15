#pragma once
// Every warning, error, question and notice of the tool: shows the message box
// modally and returns the choice, or, for a notice nobody waits on, shows it
// without an event loop of its own.

#include <QString>

#include <functional>

// For button layout 5 the result code of the button (0 also when the box closed
// by itself); for every other layout 1 when the box was accepted, else 0.
int ShowMsgBox(const QString& text, int iconKind, int buttonLayout, int autoCloseMs);

class QMsgBox;
// Opens the box modal to the whole application and returns at once; the box
// goes when it closes (by a button, Return or its own time). Null when the
// answerer took it. For notices the link may give while other boxes, the
// loading overlay or a reconnect come and go: a nested loop of each would end
// out of order.
QMsgBox* OpenMsgBox(const QString& text, int iconKind, int buttonLayout, int autoCloseMs);

// Answers in place of the dialog (and takes the opened notices), for tests of
// callers; an empty function restores the dialog.
using MsgBoxAnswerer = std::function<int(const QString& text, int iconKind, int buttonLayout, int autoCloseMs)>;
void SetMsgBoxAnswerer(MsgBoxAnswerer answerer);
