#pragma once
// The toolkit's warning box, behind one answerer that tests can replace.

#include <QString>

#include <functional>

// A modal warning box without a parent window: Warning icon, one Yes button,
// no default button. Waits for the answer unless an answerer is set.
void ShowWarningBox(const QString& title, const QString& text);

// For tests only: every later ShowWarningBox calls the answerer instead of
// showing the box. An empty function restores the real box.
void SetWarningBoxAnswerer(std::function<void(const QString& title, const QString& text)> answerer);
