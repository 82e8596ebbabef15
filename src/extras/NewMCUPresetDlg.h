#pragma once
// The program dialog of device mode 3: six picture buttons for the programs
// stored in the processor, each with its name below. The six programs have
// built-in names ("标准", "低音", "古典", "爵士", "流行", "摇滚"), shown
// translated. Load mode (1) recalls a program, save-as mode (0) stores the live
// program into it under a new name; a right click restores the program whose
// button has the focus: its built-in name, and its factory parameters from the
// compiled-in factory file, stored into the processor again.
//
// Signal:
// - closeDlg(): declared for the strip that opens the dialog; never emitted.

#include <QDialog>
#include <QList>
#include <QString>

class NumLabel;
class QMouseEvent;
class myPushButton;

namespace Ui {
class NewMCUPresetDlg;
}

class NewMCUPresetDlg : public QDialog {
    Q_OBJECT
public:
    explicit NewMCUPresetDlg(QWidget* parent = nullptr);
    ~NewMCUPresetDlg() override;

    // 0 save-as, 1 load; set once, right after construction.
    void setMode(int mode);
    // false: the dialog's own layout, scaled by ScaleFactor; true: the compact
    // column of the six programs, unscaled and without the restore.
    void setLayoutMode(bool compact);
    // Recall of stored program index + 1 (index 0..5).
    void LoadPresetSlot(int index);
    // Store-as into stored program 1..6, after the name entry.
    void SavePresetSlot(int n);
    // Factory restore of stored program 1..6, after the question.
    void DeletePresetSlot(int n);
    // While linked: the labels from the mirrors and the current program's mark.
    void UpdatePresetNames();
    // Marks program index (0..5) as the current one; -1 marks none.
    void UpdatePresetButtons(int index);
    void ChangeLanguage();
    // Copies the compiled-in factory file of program n to the documents folder,
    // replacing any earlier copy; false when the copy could not be written.
    bool CopyFactoryPreset(int n);

signals:
    void closeDlg();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void OnClickPresetBtn();

private:
    QString BuiltInName(int index) const;
    void SetTitleByMode();

    Ui::NewMCUPresetDlg* Form;
    int Mode = -1;
    QList<myPushButton*> PresetButtons;
    QList<NumLabel*> PresetLabels;
    QString Prefix;
    bool CompactLayout = false;
    QString FactoryFilePath;
};
