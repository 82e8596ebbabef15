#pragma once
// Every warning, error, question and notice of the tool: shows the message box
// modally and returns the choice.

#include <QString>

#include <functional>

// For button layout 5 the result code of the button (0 also when the box closed
// by itself); for every other layout 1 when the box was accepted, else 0.
int ShowMsgBox(const QString& text, int iconKind, int buttonLayout, int autoCloseMs);

// Answers in place of the dialog, for tests of callers; an empty function
// restores the dialog.
using MsgBoxAnswerer = std::function<int(const QString& text, int iconKind, int buttonLayout, int autoCloseMs)>;
void SetMsgBoxAnswerer(MsgBoxAnswerer answerer);
