#pragma once
// The stored-program strip: "调用" opens the program dialog in load mode,
// "存储" in save-as mode. In device mode 3 the dialog is the built-in program
// dialog. At most one program dialog is open; opening one closes and deletes
// the one before. The dialogs are parentless windows shown without modality.

#include <QWidget>
#include <memory>

class MCUPreset_Load_Save_Dlg;
class NewMCUPresetDlg;

namespace Ui {
class MCUPresetDlg;
}

class MCUPresetDlg : public QWidget {
    Q_OBJECT
public:
    explicit MCUPresetDlg(QWidget* parent = nullptr);
    // Closes and deletes an open program dialog with the strip.
    ~MCUPresetDlg() override;

    // Closes and deletes the open program dialog, if any.
    void CloseDialogs();
    // The strip's texts again, then those of the open program dialog.
    void ChangeLanguage();
    // The names in the open program dialog from the mirrors.
    void UpdatePresetNames();

    // The open dialogs, null when none; for the gallery and the tests.
    MCUPreset_Load_Save_Dlg* programDialog() const { return LoadSaveDlg; }
    NewMCUPresetDlg* builtInProgramDialog() const { return NewDlg; }

private slots:
    void on_QB_Read_MCUPreset_clicked();
    void on_QB_Write_MCUPreset_clicked();
    void SLOT_DeleteDlg();
    void SLOT_DeleteNewDlg();

private:
    void OpenProgramDialog(int mode);

    std::unique_ptr<Ui::MCUPresetDlg> ui_;
    NewMCUPresetDlg* NewDlg = nullptr;
    MCUPreset_Load_Save_Dlg* LoadSaveDlg = nullptr;
};
