/*
 * Runs the built-in program dialog: six picture buttons from the form, each with a label that
 * shows its program's name. Names stored as a built-in source text appear in the current language.
 * The names are kept in ShownNames and refitted to their labels when the font or size changes,
 * through the event filter. Deleting a program restores its factory data under its built-in name.
 * setLayoutMode chooses between the scaled form and a compact two-column layout that hides the
 * note and skips the base mouse handling.
 */
#include "extras/NewMCUPresetDlg.h"

#include "ui_NewMCUPresetDlg.h"

#include "controls/NumLabel.h"
#include "controls/QMsgBox.h"
#include "controls/SetLanguage.h"
#include "controls/ShowMsgBox.h"
#include "controls/WindowScaling.h"
#include "controls/myPushButton.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"
#include "model/ProgramImages.h"
#include "programs/ProgramSteps.h"

#include <QEvent>
#include <QPoint>

#include <array>

namespace {
constexpr int NoticeCloseMs = 2200;

// As the processor stores them; shown through their translation.
const std::array<const char*, StoredProgramCount> BuiltInNames{
    QT_TRANSLATE_NOOP("NewMCUPresetDlg", "标准"), QT_TRANSLATE_NOOP("NewMCUPresetDlg", "低音"),
    QT_TRANSLATE_NOOP("NewMCUPresetDlg", "古典"), QT_TRANSLATE_NOOP("NewMCUPresetDlg", "爵士"),
    QT_TRANSLATE_NOOP("NewMCUPresetDlg", "流行"), QT_TRANSLATE_NOOP("NewMCUPresetDlg", "摇滚"),
};

// Label colours for the current program and for the others, applied by UpdatePresetButtons.
const QString CurrentLabelStyle = QStringLiteral("color:#30bddf");
const QString OtherLabelStyle = QStringLiteral("color:#959595");

// The compact column: the programs two by two, labels below their buttons.
const std::array<QPoint, StoredProgramCount> CompactButtonPlaces{
    QPoint(23, 0), QPoint(125, 0), QPoint(23, 158), QPoint(125, 158), QPoint(23, 320), QPoint(125, 320)};
const std::array<QPoint, StoredProgramCount> CompactLabelPlaces{
    QPoint(10, 82), QPoint(112, 82), QPoint(10, 240), QPoint(112, 240), QPoint(10, 402), QPoint(112, 402)};
}

NewMCUPresetDlg::NewMCUPresetDlg(QWidget* parent)
    : ProgramDialog(parent), ui_(std::make_unique<Ui::NewMCUPresetDlg>())
{
    ui_->setupUi(this);
    CompactLayout = false;
    Prefix = tr("预置");
    const QString pictures = ThemePath + QStringLiteral("MCUPreset/");
    QList<myPushButton*> buttons;
    // Buttons and labels are looked up by the names 1 to 6, so PresetButtons[i] and
    // PresetLabels[i] both belong to program i+1.
    for (int n = 1; n <= StoredProgramCount; ++n) {
        auto* button = findChild<myPushButton*>(QStringLiteral("QB_UserID") + QString::number(n));
        buttons.append(button);
        const QString normal = pictures + QStringLiteral("Preset_Normal_") + QString::number(n);
        const QString chosen = pictures + QStringLiteral("Preset_Focus_") + QString::number(n);
        button->setPixmaps(normal, normal, chosen, chosen, QString(), QString());
        auto* label = findChild<NumLabel*>(QStringLiteral("label_Preset_") + QString::number(n));
        PresetLabels.append(label);
        label->setStyleSheet(OtherLabelStyle);
        // The skin's font reaches the label when it is polished, and the
        // scaling widens it, both after the names are first shown.
        label->installEventFilter(this);
    }
    // The buttons go to ProgramDialog before UpdatePresetNames, which uses PresetButtons.
    TakePresetButtons(buttons);
    UpdatePresetNames();
}

NewMCUPresetDlg::~NewMCUPresetDlg() = default;

void NewMCUPresetDlg::setLayoutMode(bool compact)
{
    CompactLayout = compact;
    if (!compact) {
        setStyleSheet(QStringLiteral("background:#000;"));
        // The form layout is scaled to the screen, while the compact layout moves the widgets to
        // fixed points.
        ScaleDialogToFactor(this);
        return;
    }
    for (int i = 0; i < StoredProgramCount; ++i) {
        PresetButtons[i]->move(CompactButtonPlaces[std::size_t(i)]);
        PresetLabels[i]->move(CompactLabelPlaces[std::size_t(i)]);
    }
    ui_->Qlabel_MCUFile->hide();
}

QString NewMCUPresetDlg::BuiltInName(int index) const
{
    return tr(BuiltInNames[std::size_t(index)]);
}

void NewMCUPresetDlg::UpdatePresetNames()
{
    // While unlinked, the labels keep what they show.
    if (!UsbLinked)
        return;
    for (int i = 0; i < StoredProgramCount; ++i) {
        // A stored name equal to a built-in source text is replaced by its translation, and any
        // other name shows as stored.
        QString name = ShownProgramName(i + 1, Prefix);
        for (int k = 0; k < StoredProgramCount; ++k) {
            if (name == QString::fromUtf8(BuiltInNames[std::size_t(k)]))
                name = BuiltInName(k);
        }
        ShowName(i, name);
    }
    // The 1-based program id becomes an index. An id of 0 leaves every button unchecked and every
    // label in the other colour.
    UpdatePresetButtons(CurSysData.curPresetID() - 1);
}

void NewMCUPresetDlg::UpdatePresetButtons(int index)
{
    // The current button is checked whether or not its program has a name.
    for (int i = 0; i < StoredProgramCount; ++i) {
        const bool current = i == index;
        PresetButtons[i]->setBtnChecked(current);
        PresetLabels[i]->setStyleSheet(current ? CurrentLabelStyle : OtherLabelStyle);
    }
}

void NewMCUPresetDlg::ChangeLanguage()
{
    ui_->retranslateUi(this);
    // Null names stop the filter from refitting old-language text until UpdatePresetNames shows
    // the new names.
    ShownNames.fill(QString());
    Prefix = tr("预置");
    UpdatePresetNames();
    SetTitleByMode();
}

void NewMCUPresetDlg::ShowStoredName(int index, const QString& name)
{
    ShowName(index, name);
}

void NewMCUPresetDlg::ShowName(int index, const QString& name)
{
    // The name is kept so the filter can fit the same text again when the label's font or width
    // changes.
    ShownNames[std::size_t(index)] = name;
    PresetLabels[index]->setFitText(name);
}

bool NewMCUPresetDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::Resize) {
        const int index = PresetLabels.indexOf(static_cast<NumLabel*>(watched));
        // Only the labels are watched. A label that has not shown a name yet (a null entry) is
        // left alone.
        if (index >= 0 && !ShownNames[std::size_t(index)].isNull())
            PresetLabels[index]->setFitText(ShownNames[std::size_t(index)]);
    }
    // The event is not consumed, so it still reaches the label.
    return ProgramDialog::eventFilter(watched, event);
}

void NewMCUPresetDlg::DeletePresetSlot(int n)
{
    if (n < 1 || n > StoredProgramCount || !ConfirmDelete(n))
        return;
    const int index = n - 1;
    const QString builtIn = QString::fromUtf8(BuiltInNames[std::size_t(index)]);
    // The factory data is restored under the source-text name, the one that UpdatePresetNames
    // recognises.
    const bool restored = RestoreFactoryProgram(n, builtIn);
    // The label shows the source text in Chinese and the translation otherwise, whatever the
    // restore returned. A failure adds a notice.
    ShowName(index, CurLanguage == LanguageChinese ? builtIn : BuiltInName(index));
    PresetLabels[index]->setStyleSheet(OtherLabelStyle);
    PresetButtons[index]->setBtnChecked(false);
    if (!restored)
        ShowMsgBox(tr("删除场景恢复出厂数据失败！"), MsgBoxIconError, MsgBoxYes, NoticeCloseMs);
}

void NewMCUPresetDlg::mousePressEvent(QMouseEvent* event)
{
    // In the compact layout, presses are not passed on to ProgramDialog.
    if (!CompactLayout)
        ProgramDialog::mousePressEvent(event);
}
