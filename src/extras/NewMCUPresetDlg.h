#pragma once
// The program dialog of device mode 3: six picture buttons for the programs
// stored in the processor, each with its name below. The six programs have
// built-in names ("标准", "低音", "古典", "爵士", "流行", "摇滚"), shown
// translated. Load mode (1) recalls a program, save-as mode (0) stores the live
// program into it under a new name; a right click restores the program whose
// button has the focus: its built-in name, and its factory parameters from its
// factory file in the documents folder, stored into the processor again.

#include <QList>
#include <QString>

#include "extras/ProgramDialog.h"
#include "model/ParamImage.h"

#include <array>
#include <memory>

class NumLabel;

namespace Ui {
class NewMCUPresetDlg;
}

class NewMCUPresetDlg : public ProgramDialog {
    Q_OBJECT
public:
    explicit NewMCUPresetDlg(QWidget* parent = nullptr);
    ~NewMCUPresetDlg() override;

    // false: the dialog's own layout, scaled by ScaleFactor; true: the compact
    // column of the six programs, unscaled and without the restore.
    void setLayoutMode(bool compact);
    // Factory restore of stored program 1..6, after the question.
    void DeletePresetSlot(int n) override;
    // While linked: the labels from the mirrors and the current program's mark.
    void UpdatePresetNames();
    // Marks program index (0..5) as the current one; -1 marks none.
    void UpdatePresetButtons(int index) override;
    void ChangeLanguage();

protected:
    void ShowStoredName(int index, const QString& name) override;
    // The compact column has no restore.
    void mousePressEvent(QMouseEvent* event) override;
    // A name label's font or width changed: its name is broken into lines again.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString BuiltInName(int index) const;
    // Label index shows the name, broken into lines that fit it.
    void ShowName(int index, const QString& name);

    std::unique_ptr<Ui::NewMCUPresetDlg> ui_;
    QList<NumLabel*> PresetLabels;
    // The names the labels show, unbroken; null for a label that shows the form's text.
    std::array<QString, StoredProgramCount> ShownNames;
    QString Prefix;
    bool CompactLayout = false;
};
