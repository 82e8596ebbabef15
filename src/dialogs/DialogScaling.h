#pragma once
// Scaling of a dialog built from a form with fixed geometry.

class QWidget;

// Multiplies every descendant's position, size and size limits by ScaleFactor
// (truncated), then fixes the dialog's own size at its scaled size. The limits
// are scaled too, so that they do not clamp the scaled geometry.
void ScaleDialogToFactor(QWidget* dialog);
