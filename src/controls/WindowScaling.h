#pragma once
// Scaling of a window built from a form with fixed geometry.

class QWidget;

// Multiplies every descendant's position, size and size limits by ScaleFactor
// (truncated). The limits are scaled too, so that they do not clamp the
// scaled geometry. A descendant of fixed size (the picture controls size
// themselves to their pictures at ScaleFactor) is only moved.
void ScaleChildrenToFactor(QWidget* window);
// The children as above, then the dialog's own size fixed at its scaled size.
void ScaleDialogToFactor(QWidget* dialog);
