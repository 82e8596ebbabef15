/*
 * Builds the six-button program dialog in code and fills the buttons with the names of the stored
 * programs. The constructor builds two rows of three, connects the on_ slots by name, and gives
 * every button its pictures and elided text. It then hands the buttons to ProgramDialog through
 * TakePresetButtons and fits the rows to the buttons' real size. UpdatePresetNames shows numbered
 * names while unlinked, and the stored names with the current program's check while linked.
 */
#include "extras/MCUPreset_Load_Save_Dlg.h"

#include "controls/myPushButton.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"
#include "model/ProgramImages.h"
#include "programs/ProgramSteps.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int ButtonsPerRow = 3;
constexpr int RowSpacing = 10;
// Sizes at design scale in pixels. FitRowsToButtons grows them when the scaled buttons need more
// room.
const QSize DialogSize(348, 204);
const QRect NoteGeometry(22, 160, 321, 41);
const QRect FirstRowGeometry(10, 40, 331, 41);
const QRect SecondRowGeometry(10, 100, 331, 41);
}

MCUPreset_Load_Save_Dlg::MCUPreset_Load_Save_Dlg(QWidget* parent)
    : ProgramDialog(parent)
{
    BuildForm();
    // This runs after BuildForm, so the buttons it names exist when slots are matched by name.
    QMetaObject::connectSlotsByName(this);
    Prefix = tr("预置");
    // The search visits the rows in creation order, so QB_UserID1 to QB_UserID6 become
    // PresetButtons 0 to 5.
    const QList<myPushButton*> buttons = findChildren<myPushButton*>();
    for (myPushButton* button : buttons) {
        button->setPixmaps(ThemeButtonPath + QStringLiteral("PG_BG_Normal"), ThemeButtonPath + QStringLiteral("PG_BG_Focus"),
                           ThemeButtonPath + QStringLiteral("PG_BG_Sel"), ThemeButtonPath + QStringLiteral("PG_BG_Sel"),
                           QString(), QString());
        // The buttons show the stored names, and a name of 13 bytes can be
        // wider than its button.
        button->setTextElided(true);
    }
    // This must come before FitRowsToButtons, which reads the first of PresetButtons.
    TakePresetButtons(buttons);
    FitRowsToButtons();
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
    // Numbers run on across the rows: 1 to 3 in the first row, 4 to 6 in the second.
    int program = 1;
    for (int row = 0; row < 2; ++row) {
        auto* rowWidget = new QWidget(this);
        rowWidget->setObjectName(rowNames[row]);
        rowWidget->setGeometry(rows[row]);
        rows_.append(rowWidget);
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

// The buttons take their pictures' size at the scale, the form its design
// size: rows too small for three buttons grow to hold them, and the note
// below them and the dialog grow with them.
void MCUPreset_Load_Save_Dlg::FitRowsToButtons()
{
    // Example: buttons of 120×50 give a row of 3·120+2·10 = 380 by 50. Against the 331×41 design
    // row that grows by 49×9, so the second row moves down 9, the note moves down 18, and the
    // dialog becomes 397×222.
    const QSize button = PresetButtons.first()->size();
    const QSize row(ButtonsPerRow * button.width() + (ButtonsPerRow - 1) * RowSpacing, button.height());
    // expandedTo keeps each dimension at least at the design size, so the growth is never negative
    // and rows never shrink.
    const QSize grow = row.expandedTo(FirstRowGeometry.size()) - FirstRowGeometry.size();
    const QMargins wider(0, 0, grow.width(), grow.height());
    rows_[0]->setGeometry(FirstRowGeometry + wider);
    rows_[1]->setGeometry(SecondRowGeometry.translated(0, grow.height()) + wider);
    Qlabel_MCUFile->setGeometry(NoteGeometry.translated(0, 2 * grow.height()));
    const QSize dialog = DialogSize + QSize(grow.width(), 2 * grow.height());
    resize(dialog);
    setMinimumSize(dialog);
}

void MCUPreset_Load_Save_Dlg::UpdatePresetNames()
{
    // While unlinked the buttons show the prefix and number, and their checked marks are left as
    // they are.
    if (!UsbLinked) {
        for (int i = 0; i < PresetButtons.size(); ++i)
            PresetButtons[i]->setBtnText(Prefix + QString::number(i + 1), QString());
        return;
    }
    for (int i = 0; i < PresetButtons.size(); ++i)
        PresetButtons[i]->setBtnText(ShownProgramName(i + 1, Prefix), QString());
    // curPresetID is 1-based. A value of 0 gives index -1, which matches no button, so every
    // button is unchecked.
    UpdatePresetButtons(CurSysData.curPresetID() - 1);
}

void MCUPreset_Load_Save_Dlg::UpdatePresetButtons(int index)
{
    for (int i = 0; i < PresetButtons.size(); ++i)
        PresetButtons[i]->setBtnChecked(i == index && !StoredProgramName(i + 1).isEmpty());
}

void MCUPreset_Load_Save_Dlg::ShowStoredName(int index, const QString& name)
{
    PresetButtons[index]->setBtnText(name, QString());
}

void MCUPreset_Load_Save_Dlg::DeletePresetSlot(int n)
{
    // n is 1-based. A number out of range, a declined question or a failed delete leaves the
    // button as it was.
    if (n < 1 || n > StoredProgramCount || !ConfirmDelete(n))
        return;
    if (!DeleteStoredProgram(n))
        return;
    // After a delete, the button falls back to its numbered name and is unchecked.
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
    // The window title is set again for the current mode in the new language.
    SetTitleByMode();
}
