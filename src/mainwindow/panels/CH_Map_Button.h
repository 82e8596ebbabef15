#pragma once
// The channel-type button of an output strip: shows which speaker its output
// drives and offers the types in a menu grouped by position and side. Types
// that another output already covers are greyed out; a choice writes the
// output's type byte and loads that type's crossover and input-mix defaults.

#include <QPoint>
#include <QPushButton>
#include <QString>

#include <array>

#include "model/ChannelTypes.h"

class MyMenuItem;
class QAction;
class QMenu;
class QMouseEvent;
class QWidgetAction;

class CH_Map_Button : public QPushButton {
    Q_OBJECT
public:
    explicit CH_Map_Button(QWidget* parent = nullptr);

    // The output 0..5 this button belongs to; shows its type at once.
    void SetChannel(int channel);
    // Shows the name of the output's type; a type above the named ones is
    // written back as none.
    void UpdateCHTypeText();
    // While locked the button is disabled and opens no menu.
    void SetMapLocked(bool locked);
    // Rebuilds the menu in the current language.
    void ChangeLanguage();
    // A second lock: arrow cursor and no text; the menu stays shut while it is set.
    void SetLocked(bool locked);

    // The marks the menu opens with: every entry unchecked and enabled, then
    // each type in use on an output checked and, when another output uses
    // it, the types it excludes greyed out.
    void ResetActions();
    void UpdateActions();
    // The menu, marked as popupmenu marks it, at a point of the screen; it
    // runs in the window's own event loop. Locked, nothing opens.
    void OpenMenuAt(QPoint globalPos);
    QMenu* TypeMenu() const { return menu_; }

signals:
    // A type was chosen from the menu (also the type the output already had).
    void CHTypeChanged();
    void doubleClicked();
    void rightButtonClicked(QPoint globalPos);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private slots:
    void CH_Map_Changed(QAction* mAct);
    void popupmenu();

private:
    void CreateMenu(bool connectClick);
    void ApplyFontSize();
    bool HasChannel() const;

    enum Kind { Tweeter, Midrange, Woofer, MidTweeter, MidWoofer, Full, KindCount };
    enum Side { Left, Right, SideCount };
    enum Title { FrontLeft, RearLeft, FrontRight, RearRight, TitleCount };

    QMenu* menu_ = nullptr;
    QMenu* frontMenu_ = nullptr;
    QMenu* rearMenu_ = nullptr;
    QMenu* centreMenu_ = nullptr;
    QMenu* subwooferMenu_ = nullptr;
    std::array<QAction*, ChType::NamedCount> actions_{};
    std::array<QWidgetAction*, TitleCount> titleActions_{};
    std::array<MyMenuItem*, TitleCount> titleWidgets_{};
    std::array<QString, KindCount> kindNames_;
    std::array<QString, SideCount> sideNames_;
    int channel_ = -1;
    bool mapLocked_ = false;
    int shownType_ = ChType::None;
    bool locked_ = false;
};
