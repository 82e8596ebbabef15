#pragma once
// The program dialog: six buttons with the names of the programs stored in the
// processor. In load mode (1) a click recalls that program, in save-as mode (0)
// it asks a name and stores the live program under it; a right click asks and
// deletes the program whose button has the focus. The button of the current
// stored program shows checked. Only the image and the requests change; the
// link does the transfers.
//
// Signal:
// - closeDlg(): declared for the strip that opens the dialog; never emitted.

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QMouseEvent;
class myPushButton;

class MCUPreset_Load_Save_Dlg : public QDialog {
    Q_OBJECT
public:
    explicit MCUPreset_Load_Save_Dlg(QWidget* parent = nullptr);

    // 0 save-as, 1 load; set once, right after construction.
    void setMode(int mode);
    // Recall of stored program index + 1 (index 0..5).
    void LoadPresetSlot(int index);
    // Store-as into stored program 1..6, after the name entry.
    void SavePresetSlot(int n);
    // Delete of stored program 1..6, after the question.
    void DeletePresetSlot(int n);
    // Button texts from the mirrors; while linked also the checked marks.
    void UpdatePresetNames();
    // Checks button index (0..5) when its program has a name; unchecks the others.
    void UpdatePresetButtons(int index);
    void ChangeLanguage();

signals:
    void closeDlg();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void OnClickPresetBtn();

private:
    void BuildForm();
    void SetTitleByMode();

    QLabel* Qlabel_MCUFile = nullptr;
    int Mode = -1;
    QList<myPushButton*> PresetButtons;
    QString Prefix;
};
