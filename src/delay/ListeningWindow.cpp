#include "delay/ListeningWindow.h"

#include "controls/WindowScaling.h"
#include "delay/DragDelayForm.h"

namespace {
// The cabin's own dark around it.
const char* const WindowStyle = "ListeningWindow { background: #16191c; }";
}

ListeningWindow::ListeningWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("ListeningWindow"));
    setStyleSheet(QLatin1String(WindowStyle));
    form_ = new DragDelayForm(this);
    ScaleDialogToFactor(form_);
    // The form placed the point in scaled pixels already; the scaling of the
    // rest moved it with the other children.
    form_->Refresh();
    setFixedSize(form_->size());
    ChangeLanguage();
}

void ListeningWindow::Refresh()
{
    form_->Refresh();
}

void ListeningWindow::ChangeLanguage()
{
    setWindowTitle(tr("听音位置"));
    form_->ChangeLanguage();
}
