/*
 * Builds the tool's message dialog from a designer form. The icon kind picks the title and
 * picture, and the layout number picks which of three buttons show and what they say; both come
 * from static tables with fallbacks. Each button stores a result code, read through resultCode(),
 * before closing the dialog. An optional timer closes the dialog by itself, Return and keypad
 * Enter press the next button, and Escape is swallowed.
 */
#include "controls/QMsgBox.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>

#include "controls/WindowScaling.h"
#include "model/GlobalConfig.h"
#include "model/ParamImage.h"
#include "model/TextHelpers.h"
#include "skin/SkinPictures.h"
#include "ui_QMsgBox.h"

namespace {
// Presses in the top rows 0..24 drag the box; not scaled.
constexpr int DragStripEnd = 25;

struct TitleIcon {
    int kind;
    const char* title;
    const char* picture;   // under ThemePath
};
const TitleIcon TitleIcons[] = {
    {MsgBoxIconInfo, QT_TRANSLATE_NOOP("QMsgBox", "提示"), "MsgBox/Info_ico"},
    {MsgBoxIconError, QT_TRANSLATE_NOOP("QMsgBox", "错误"), "MsgBox/Error_ico"},
    {MsgBoxIconUpgradeFailed, QT_TRANSLATE_NOOP("QMsgBox", "固件更新失败"), "MsgBox/Upgrade_fail"},
    {MsgBoxIconUpgradeDone, QT_TRANSLATE_NOOP("QMsgBox", "固件更新成功"), "MsgBox/Upgrade_success"},
    {MsgBoxIconUsbLost, QT_TRANSLATE_NOOP("QMsgBox", "USB连接已断开"), "MsgBox/CloseUSB"},
};
const TitleIcon WarningTitleIcon = {MsgBoxIconWarning, QT_TRANSLATE_NOOP("QMsgBox", "警告"), "MsgBox/Warn_ico"};

// Any kind missing from the table gets the warning title and picture.
const TitleIcon& TitleIconOf(int kind)
{
    for (const TitleIcon& row : TitleIcons) {
        if (row.kind == kind)
            return row;
    }
    return WarningTitleIcon;
}

// How one button shows in a layout: hidden, as the form has it, or with a text.
struct ButtonLook {
    bool shown;
    const char* text;   // nullptr keeps the form's text
};
constexpr ButtonLook Hidden = {false, nullptr};
constexpr ButtonLook AsDesigned = {true, nullptr};
constexpr ButtonLook Labelled(const char* text) { return {true, text}; }

// One entry per button of the form: skip, cancel and next, in the order InitButtons applies them.
struct ButtonRow {
    int layout;
    ButtonLook skip;
    ButtonLook cancel;
    ButtonLook next;
};
const ButtonRow ButtonRows[] = {
    {MsgBoxYes, Hidden, Hidden, Labelled(QT_TRANSLATE_NOOP("QMsgBox", "确定"))},
    {MsgBoxYesCancel, Hidden, Labelled(QT_TRANSLATE_NOOP("QMsgBox", "取消")),
     Labelled(QT_TRANSLATE_NOOP("QMsgBox", "确定"))},
    {MsgBoxYesCancelIgnore, Labelled(QT_TRANSLATE_NOOP("QMsgBox", "忽略")),
     Labelled(QT_TRANSLATE_NOOP("QMsgBox", "取消")), Labelled(QT_TRANSLATE_NOOP("QMsgBox", "确定"))},
    {MsgBoxYesNo, Hidden, Labelled(QT_TRANSLATE_NOOP("QMsgBox", "否")), Labelled(QT_TRANSLATE_NOOP("QMsgBox", "是"))},
    {MsgBoxClearDefaultCancel, Labelled(QT_TRANSLATE_NOOP("QMsgBox", "清空")),
     Labelled(QT_TRANSLATE_NOOP("QMsgBox", "默认")), Labelled(QT_TRANSLATE_NOOP("QMsgBox", "取消"))},
    {MsgBoxQuit, Labelled(QT_TRANSLATE_NOOP("QMsgBox", "退出")), Hidden, Hidden},
};
// Layout 2 and numbers outside the table leave the buttons as designed.
const ButtonRow DesignedButtons = {MsgBoxAsDesigned, AsDesigned, AsDesigned, AsDesigned};

const ButtonRow& ButtonRowOf(int layout)
{
    for (const ButtonRow& row : ButtonRows) {
        if (row.layout == layout)
            return row;
    }
    return DesignedButtons;
}

// The text is translated at run time in the QMsgBox context, which matches the context the table's
// strings were marked in.
void ApplyLook(QPushButton* button, const ButtonLook& look)
{
    if (!look.shown)
        button->hide();
    else if (look.text)
        button->setText(QMsgBox::tr(look.text));
}
}

QMsgBox::QMsgBox(QWidget* parent, const QString& text, int iconKind, int buttonLayout, int autoCloseMs)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::QMsgBox>())
    , autoCloseMs_(autoCloseMs)
    , iconKind_(iconKind)
    , text_(text)
    , buttonLayout_(buttonLayout)
    , drag_(this, DragStripEnd)
{
    // The form is set up before InitMsgBox, which fills its widgets, and scaling runs last so it
    // covers the finished layout.
    ui_->setupUi(this);
    // A dialog frame with its title and a close button only; the size is fixed below.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    InitMsgBox();
    ScaleDialogToFactor(this);
}

QMsgBox::~QMsgBox() = default;

int QMsgBox::resultCode() const
{
    return resultCode_;
}

void QMsgBox::InitMsgBox()
{
    // The form's own title label and close button stay hidden; the window frame shows the title
    // and the close button instead.
    ui_->QWidget_Title_Label->hide();
    ui_->QB_CloseDlg->hide();
    InitTitleIcon();
    InitButtons();
    ui_->QMSG_content->setText(text_);
    // A value of zero or less sets no timer; the timer is a child of the dialog, and closing
    // through it sets no result code.
    if (autoCloseMs_ > 0) {
        auto* autoClose = new QTimer(this);
        autoClose->setSingleShot(true);
        connect(autoClose, &QTimer::timeout, this, &QMsgBox::close);
        autoClose->start(autoCloseMs_);
    }
    // A button takes a single shortcut, so Return gets its own QShortcut on the dialog; that
    // shortcut fires even when the next button is hidden.
    ui_->QB_next->setShortcut(QKeySequence(Qt::Key_Enter));
    auto* returnKey = new QShortcut(QKeySequence(Qt::Key_Return), this);
    connect(returnKey, &QShortcut::activated, this, &QMsgBox::on_QB_next_clicked);
}

void QMsgBox::InitTitleIcon()
{
    const TitleIcon& look = TitleIconOf(iconKind_);
    const QString title = tr(look.title);
    ui_->QWidget_Title_Label->setText(title);
    setWindowTitle(title);
    ui_->QMsg_ICON->setPixmap(LoadScaledPixmap(ThemePath + QLatin1String(look.picture)));
}

void QMsgBox::InitButtons()
{
    const ButtonRow& row = ButtonRowOf(buttonLayout_);
    ApplyLook(ui_->QB_skip, row.skip);
    ApplyLook(ui_->QB_cancel, row.cancel);
    ApplyLook(ui_->QB_next, row.next);
}

void QMsgBox::on_QB_CloseDlg_clicked()
{
    close();
}

// resultCode() is what tells a skip apart from the other answers.
void QMsgBox::on_QB_skip_clicked()
{
    resultCode_ = MsgBoxSkipCode;
    close();
}

void QMsgBox::on_QB_next_clicked()
{
    resultCode_ = MsgBoxNextCode;
    accept();
}

void QMsgBox::on_QB_cancel_clicked()
{
    resultCode_ = MsgBoxCancelCode;
    reject();
}

// A question must not be dismissed unanswered by Escape, whichever window
// filter is installed; Return and keypad Enter reach the box as shortcuts.
void QMsgBox::keyPressEvent(QKeyEvent* event)
{
    // Accepting the event keeps QDialog from rejecting the dialog on Escape.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
