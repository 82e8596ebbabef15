/*
 * Hosts a power-on source dialog, a noise dialog and an advanced dialog side by side as child
 * widgets in one fixed-size window. Reload rebuilds all three from scratch. The window filters
 * each part's key presses, so Escape closes the whole window and not a single part.
 */
#include "dialogs/SettingsWindow.h"

#include "dialogs/AdvDlg.h"
#include "dialogs/DefaultSourceDlg.h"
#include "dialogs/NoiseDialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>

namespace {
constexpr int WindowMargin = 12;
constexpr int PartSpacing = 16;
const char* const WindowStyle = "SettingsWindow { background: #101010; }";
}

SettingsWindow::SettingsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    // A close from Escape or from the close button destroys the window, so no pointer to it may be
    // kept past that.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("SettingsWindow"));
    setStyleSheet(QLatin1String(WindowStyle));
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(WindowMargin, WindowMargin, WindowMargin, WindowMargin);
    row_->setSpacing(PartSpacing);
    // The window's size follows the row, and each part is fixed at its designed size, so the
    // window cannot be resized.
    row_->setSizeConstraint(QLayout::SetFixedSize);
    Reload();
}

void SettingsWindow::Reload()
{
    setWindowTitle(tr("设置"));
    // A part losing its focus while it goes commits a typed value first.
    while (QLayoutItem* item = row_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto* advanced = new AdvDlg;
    // The advanced part's own noise controls and close button are hidden; a name that is not found
    // is simply skipped.
    for (const char* name : {"label_Noise", "QBtn_InputNoise", "QB_CloseDlg"}) {
        if (QWidget* child = advanced->findChild<QWidget*>(QLatin1String(name)))
            child->hide();
    }
    for (QDialog* part : {static_cast<QDialog*>(new DefaultSourceDlg), static_cast<QDialog*>(new NoiseDialog),
                          static_cast<QDialog*>(advanced)}) {
        // Qt::Widget turns each dialog into a plain child that sits in the row. show() makes a
        // part added by a later Reload, while the window is already visible, appear too.
        part->setWindowFlags(Qt::Widget);
        part->setFixedSize(part->size());
        part->installEventFilter(this);
        row_->addWidget(part, 0, Qt::AlignTop);
        part->show();
    }
}

// Escape would end a part as a dialog and leave a hole in the window.
bool SettingsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        // Returning true keeps the part from handling Escape itself.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
