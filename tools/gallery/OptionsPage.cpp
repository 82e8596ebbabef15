// The options menu's windows side by side: the menu, the about box, the
// firmware-upgrade dialog with a chosen file and the progress window.

#include <QMenu>
#include <QWidget>

#include "GalleryRegistry.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/OptionsMenuBtn.h"
#include "dialogs/UpgradeDlg.h"
#include "dialogs/UpgradeProcessDlg.h"
#include "link/UpgradeState.h"
#include "model/GlobalConfig.h"

namespace {
constexpr int PageMargin = 12;
constexpr int Spacing = 16;
constexpr int SampleReplyTotal = 50;
// The progress window is fed counts 1 to 17 of a 50-reply total, as an upgrade partway through
// would be.
constexpr int SampleReplies = 17;
const char* const SampleDeviceVersion = "TVK-M6-V1.0";
const char* const SampleImagePath = "/home/installer/firmware/TVK-M6-V1.1.bin";

// Places the widget at x in the page; returns the x after it.
int Embed(QWidget* widget, QWidget* page, int x)
{
    // Dropping the window flags makes the widget a child inside the page instead of a top-level
    // window.
    widget->setWindowFlags(Qt::Widget);
    widget->setParent(page);
    widget->move(x, PageMargin);
    // A widget given a new parent with setParent stays hidden until it is shown.
    widget->show();
    // Example: a widget 200 wide placed at x = 12 returns 228, the x of the next widget.
    return x + widget->width() + Spacing;
}

QWidget* BuildOptions()
{
    auto* page = new QWidget;
    page->setWindowTitle(QStringLiteral("Tavrik options menu"));
    page->setObjectName(QStringLiteral("OptionsPage"));
    page->setStyleSheet(QStringLiteral("QWidget#OptionsPage { background: #16191c; }"));
    // These globals are set before any dialog below is built.
    DeviceVersion = QString::fromLatin1(SampleDeviceVersion);
    HexFileName = QString::fromLatin1(SampleImagePath);
    PacketTotal = SampleReplyTotal;

    auto* button = new OptionsMenuBtn(page);
    QMenu* menu = button->Menu();
    // The menu is sized to its items before Embed reads its width.
    menu->adjustSize();
    int x = Embed(menu, page, PageMargin);
    auto* progress = new UpgradeProcessDlg;
    for (int count = 1; count <= SampleReplies; ++count)
        progress->SetHexPersent(count);
    int height = menu->height();
    for (QWidget* window : {static_cast<QWidget*>(new AboutDlg), static_cast<QWidget*>(new UpgradeDlg),
                            static_cast<QWidget*>(progress)}) {
        x = Embed(window, page, x);
        height = qMax(height, window->height());
    }
    button->hide();
    // The width drops the spacing Embed added after the last window and adds the right margin. The
    // height is the tallest window plus both margins.
    page->setFixedSize(x - Spacing + PageMargin, height + 2 * PageMargin);
    return page;
}

const GalleryPageRegistration optionsPage({QStringLiteral("options"),
                                           QStringLiteral("the options menu, the about box and the upgrade dialogs"),
                                           BuildOptions});
}
