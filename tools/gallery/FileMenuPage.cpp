// The file button with its menu opened below it, while connected (all four
// entries) and offline (the complete-state pair greyed), the first entry
// under the pointer.

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include "GalleryRegistry.h"
#include "dialogs/PresetFileBtn.h"
#include "model/ToolSettings.h"

namespace {
constexpr int PageMargin = 12;
constexpr int CaptionHeight = 18;
constexpr int ColumnSpacing = 24;
// The button's rectangle on the main window's form, in design pixels.
constexpr int ButtonWidth = 50;
constexpr int ButtonHeight = 18;

// One button and its menu, shown in place below it; returns the column's right edge.
int AddColumn(QWidget* page, int x, bool linked, int& bottom)
{
    auto* caption = new QLabel(linked ? QStringLiteral("connected") : QStringLiteral("offline"), page);
    caption->setStyleSheet(QStringLiteral("color: #fefefe;"));
    caption->move(x, PageMargin);

    auto* button = new PresetFileBtn(page);
    button->setObjectName(QStringLiteral("QB_File_Menu"));
    button->setText(QCoreApplication::translate("Ormix", "文件"));
    const int top = PageMargin + Scaled(CaptionHeight);
    button->setGeometry(x, top, Scaled(ButtonWidth), Scaled(ButtonHeight));
    button->SetAllPresetEnabled(linked);

    QMenu* menu = button->findChild<QMenu*>();
    menu->setParent(page, Qt::Widget);
    menu->move(x, top + button->height());
    menu->resize(menu->sizeHint());
    menu->setActiveAction(menu->actions().first());
    menu->show();
    bottom = qMax(bottom, menu->geometry().bottom());
    return qMax(button->geometry().right(), menu->geometry().right());
}

QWidget* BuildFileMenu()
{
    auto* page = new QWidget;
    page->setWindowTitle(QStringLiteral("Tavrik file menu"));
    page->setObjectName(QStringLiteral("FileMenuPage"));
    page->setStyleSheet(QStringLiteral("QWidget#FileMenuPage { background: #16191c; }"));
    int bottom = 0;
    const int right = AddColumn(page, PageMargin, true, bottom);
    const int end = AddColumn(page, right + ColumnSpacing, false, bottom);
    page->setFixedSize(end + PageMargin, bottom + PageMargin);
    return page;
}

const GalleryPageRegistration fileMenuPage({QStringLiteral("filemenu"),
                                            QStringLiteral("the file button's menu, connected and offline"),
                                            BuildFileMenu});
}
