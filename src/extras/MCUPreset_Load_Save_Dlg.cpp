#include "extras/MCUPreset_Load_Save_Dlg.h"

#include "controls/QMsgBox.h"
#include "controls/ShowMsgBox.h"
#include "controls/myPushButton.h"
#include "extras/ProgramSteps.h"
#include "extras/SaveDlg.h"
#include "model/GlobalConfig.h"
#include "model/ImageGlobals.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace {
constexpr int StoredProgramCount = 6;
constexpr int ButtonsPerRow = 3;
constexpr int ModeSaveAs = 0;
constexpr int ModeLoad = 1;
constexpr int NoticeCloseMs = 2200;
constexpr int NoAutoClose = 0;
constexpr int Confirmed = 1;
constexpr int RowSpacing = 10;
const QSize DialogSize(348, 204);
const QRect NoteGeometry(22, 160, 321, 41);
const QRect FirstRowGeometry(10, 40, 331, 41);
const QRect SecondRowGeometry(10, 100, 331, 41);
}

MCUPreset_Load_Save_Dlg::MCUPreset_Load_Save_Dlg(QWidget* parent)
    : QDialog(parent)
{
    BuildForm();
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    Prefix = tr("预置");
    PresetButtons = findChildren<myPushButton*>();
    for (myPushButton* button : PresetButtons) {
        button->setPixmaps(ThemeButtonPath + QStringLiteral("PG_BG_Normal"), ThemeButtonPath + QStringLiteral("PG_BG_Focus"),
                           ThemeButtonPath + QStringLiteral("PG_BG_Sel"), ThemeButtonPath + QStringLiteral("PG_BG_Sel"),
                           QString(), QString());
        button->setTextColors(QColor(QStringLiteral("#e2dadb")), QColor(QStringLiteral("#e2dadb")),
                              QColor(QStringLiteral("#fff")), QColor());
        connect(button, &QPushButton::clicked, this, &MCUPreset_Load_Save_Dlg::OnClickPresetBtn);
    }
    UpdatePresetNames();
}

void MCUPreset_Load_Save_Dlg::BuildForm()
{
    setObjectName(QStringLiteral("MCUPreset_Load_Save_Dlg"));
    resize(DialogSize);
    setMinimumSize(DialogSize);
    setWindowTitle(QStringLiteral("Dialog"));

    Qlabel_MCUFile = new QLabel(this);
    Qlabel_MCUFile->setObjectName(QStringLiteral("Qlabel_MCUFile"));
    Qlabel_MCUFile->setGeometry(NoteGeometry);
    Qlabel_MCUFile->setWordWrap(true);
    Qlabel_MCUFile->setText(tr("注：鼠标右键可删除内置音效。"));

    const QRect rows[] = {FirstRowGeometry, SecondRowGeometry};
    const QString rowNames[] = {QStringLiteral("layoutWidget"), QStringLiteral("layoutWidget1")};
    const QString layoutNames[] = {QStringLiteral("horizontalLayout"), QStringLiteral("horizontalLayout_2")};
    int program = 1;
    for (int row = 0; row < 2; ++row) {
        auto* rowWidget = new QWidget(this);
        rowWidget->setObjectName(rowNames[row]);
        rowWidget->setGeometry(rows[row]);
        auto* layout = new QHBoxLayout(rowWidget);
        layout->setObjectName(layoutNames[row]);
        layout->setSpacing(RowSpacing);
        layout->setContentsMargins(0, 0, 0, 0);
        for (int column = 0; column < ButtonsPerRow; ++column, ++program) {
            auto* button = new myPushButton(rowWidget);
            button->setObjectName(QStringLiteral("QB_UserID") + QString::number(program));
            layout->addWidget(button);
        }
    }
}

void MCUPreset_Load_Save_Dlg::setMode(int mode)
{
    Mode = mode;
    SetTitleByMode();
}

void MCUPreset_Load_Save_Dlg::SetTitleByMode()
{
    if (Mode == ModeSaveAs)
        setWindowTitle(tr("另存为机器预置场景"));
    else if (Mode == ModeLoad)
        setWindowTitle(tr("加载机器预置场景"));
    else
        setWindowTitle(QString());
}

void MCUPreset_Load_Save_Dlg::UpdatePresetNames()
{
    if (!UsbLinked) {
        for (int i = 0; i < PresetButtons.size(); ++i)
            PresetButtons[i]->setBtnText(Prefix + QString::number(i + 1), QString());
        return;
    }
    for (int i = 0; i < PresetButtons.size(); ++i)
        PresetButtons[i]->setBtnText(ShownProgramName(i, Prefix), QString());
    UpdatePresetButtons(CurSysData.curPresetID() - 1);
}

void MCUPreset_Load_Save_Dlg::UpdatePresetButtons(int index)
{
    for (int i = 0; i < PresetButtons.size(); ++i)
        PresetButtons[i]->setBtnChecked(i == index && !StoredProgramName(i).isEmpty());
}

void MCUPreset_Load_Save_Dlg::OnClickPresetBtn()
{
    if (!UsbLinked) {
        ShowMsgBox(tr("未连接设备！"), MsgBoxIconWarning, MsgBoxYes, NoticeCloseMs);
        return;
    }
    const int i = PresetButtons.indexOf(qobject_cast<myPushButton*>(sender()));
    if (i < 0)
        return;
    if (Mode == ModeLoad)
        LoadPresetSlot(i);
    else if (Mode == ModeSaveAs)
        SavePresetSlot(i + 1);
}

void MCUPreset_Load_Save_Dlg::LoadPresetSlot(int index)
{
    if (index < 0 || index >= StoredProgramCount)
        return;
    RecallStoredProgram(index);
    UpdatePresetButtons(index);
}

void MCUPreset_Load_Save_Dlg::SavePresetSlot(int n)
{
    if (n < 1 || n > StoredProgramCount)
        return;
    QPointer<MCUPreset_Load_Save_Dlg> self(this);
    SaveDlg names;
    names.setPresetIndex(n);
    // A dialog closed while its name entry was open stores nothing.
    if (names.exec() != QDialog::Accepted || !self)
        return;
    StoreLiveProgramAs(n);
    PresetButtons[n - 1]->setBtnText(names.acceptedName(), QString());
    UpdatePresetButtons(n - 1);
}

void MCUPreset_Load_Save_Dlg::DeletePresetSlot(int n)
{
    if (n < 1 || n > StoredProgramCount)
        return;
    QPointer<MCUPreset_Load_Save_Dlg> self(this);
    const QString question = tr("是否删除第") + QString::number(n) + tr("组预置场景？");
    if (ShowMsgBox(question, MsgBoxIconWarning, MsgBoxYesCancel, NoAutoClose) != Confirmed || !self)
        return;
    if (!UsbLinked) {
        ShowMsgBox(tr("未找到设备！"), MsgBoxIconWarning, MsgBoxYes, NoticeCloseMs);
        return;
    }
    DeleteStoredProgram(n);
    PresetButtons[n - 1]->setBtnText(Prefix + QString::number(n), QString());
    PresetButtons[n - 1]->setBtnChecked(false);
}

void MCUPreset_Load_Save_Dlg::ChangeLanguage()
{
    Qlabel_MCUFile->setText(tr("注：鼠标右键可删除内置音效。"));
    for (myPushButton* button : PresetButtons)
        button->setText(QString());
    Prefix = tr("预置");
    UpdatePresetNames();
    SetTitleByMode();
}

void MCUPreset_Load_Save_Dlg::mousePressEvent(QMouseEvent* event)
{
    // A right press on a program button focuses it and comes on here, since the
    // button takes only the left one.
    if (event->button() != Qt::RightButton)
        return;
    const int focused = FocusedButtonIndex(PresetButtons);
    if (focused >= 0)
        DeletePresetSlot(focused + 1);
}
