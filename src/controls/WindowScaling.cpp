/*
 * Scales forms laid out in fixed pixels by applying Scaled to each descendant's geometry and size
 * limits, and, for dialogs, to their fixed size as well.
 */
#include "controls/WindowScaling.h"

#include <QWidget>

#include "model/ToolSettings.h"

namespace {
int ScaledLimit(int limit)
{
    // The toolkit's no-limit maximum stays unbounded and is not multiplied.
    return limit == QWIDGETSIZE_MAX ? limit : Scaled(limit);
}

void ScaleLimits(QWidget* widget)
{
    const QSize minimum = widget->minimumSize();
    const QSize maximum = widget->maximumSize();
    widget->setMinimumSize(Scaled(minimum.width()), Scaled(minimum.height()));
    widget->setMaximumSize(ScaledLimit(maximum.width()), ScaledLimit(maximum.height()));
}
}

void ScaleChildrenToFactor(QWidget* window)
{
    // findChildren is recursive, and each geometry is relative to its parent, so scaling every
    // level on its own keeps nested positions consistent.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        const QRect r = child->geometry();
        // A fixed size is a picture control's own, already at ScaleFactor.
        if (child->minimumSize() == child->maximumSize()) {
            child->move(Scaled(r.x()), Scaled(r.y()));
            continue;
        }
        ScaleLimits(child);
        child->setGeometry(Scaled(r.x()), Scaled(r.y()), Scaled(r.width()), Scaled(r.height()));
    }
}

void ScaleDialogToFactor(QWidget* dialog)
{
    ScaleChildrenToFactor(dialog);
    dialog->setFixedSize(Scaled(dialog->width()), Scaled(dialog->height()));
}
