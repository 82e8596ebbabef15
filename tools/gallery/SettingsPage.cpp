// The three settings dialogs side by side, each loaded from the current system
// data: a sample default source, or a linked processor's.

#include <QWidget>

#include "GalleryRegistry.h"
#include "GallerySession.h"
#include "dialogs/AdvDlg.h"
#include "dialogs/DefaultSourceDlg.h"
#include "dialogs/NoiseDialog.h"
#include "model/ProgramImages.h"

namespace {
constexpr int PageMargin = 12;
constexpr int DialogSpacing = 16;

constexpr Byte SampleDefaultSource = 3;   // low level: a choice every device mode shows

// Places the dialog at x in the page; returns the x after it.
int Embed(QDialog* dialog, QWidget* page, int x)
{
    dialog->setWindowFlags(Qt::Widget);
    dialog->setParent(page);
    dialog->move(x, PageMargin);
    return x + dialog->width() + DialogSpacing;
}

QWidget* BuildSettings()
{
    auto* page = new QWidget;
    page->setWindowTitle(QStringLiteral("Tavrik settings dialogs"));
    page->setObjectName(QStringLiteral("SettingsPage"));
    page->setStyleSheet(QStringLiteral("QWidget#SettingsPage { background: #16191c; }"));
    if (!GalleryLinked())
        CurSysData.setDefaultSource(SampleDefaultSource);
    int x = PageMargin;
    int height = 0;
    for (QDialog* dialog : {static_cast<QDialog*>(new DefaultSourceDlg), static_cast<QDialog*>(new NoiseDialog),
                            static_cast<QDialog*>(new AdvDlg)}) {
        x = Embed(dialog, page, x);
        height = qMax(height, dialog->height());
    }
    page->setFixedSize(x - DialogSpacing + PageMargin, height + 2 * PageMargin);
    return page;
}

const GalleryPageRegistration settingsPage({QStringLiteral("settings"),
                                            QStringLiteral("the default-source, noise-gate and advanced dialogs"),
                                            BuildSettings, PageLink::Sends});
}
