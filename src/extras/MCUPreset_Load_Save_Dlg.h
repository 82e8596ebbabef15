#pragma once
// The program dialog: six buttons with the names of the programs stored in the
// processor. In load mode (1) a click recalls that program, in save-as mode (0)
// it asks a name and stores the live program under it; a right click asks and
// deletes the program whose button has the focus. The button of the current
// stored program shows checked. Only the image and the requests change; the
// link does the transfers.

#include <QList>
#include <QString>

#include "extras/ProgramDialog.h"

class QLabel;

class MCUPreset_Load_Save_Dlg : public ProgramDialog {
    Q_OBJECT
public:
    explicit MCUPreset_Load_Save_Dlg(QWidget* parent = nullptr);

    // Delete of stored program 1..6, after the question.
    void DeletePresetSlot(int n) override;
    // Button texts from the mirrors; while linked also the checked marks.
    void UpdatePresetNames();
    // Checks button index (0..5) when its program has a name; unchecks the others.
    void UpdatePresetButtons(int index) override;
    void ChangeLanguage();

protected:
    void ShowStoredName(int index, const QString& name) override;

private:
    void BuildForm();
    void FitRowsToButtons();

    QLabel* Qlabel_MCUFile = nullptr;
    QList<QWidget*> rows_;
    QString Prefix;
};
