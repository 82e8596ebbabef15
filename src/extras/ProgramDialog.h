#pragma once
// What both program dialogs share: the buttons of the six programs stored in
// the processor, the mode and its title, a click that recalls the program
// (load mode 1) or stores the live program into it after the name entry
// (save-as mode 0), and a right click that, after a question, deletes the
// program whose button has the focus. What a delete does and where a stored
// name shows is each dialog's own.
//
// Signal:
// - closeDlg(): declared for the strip that opens the dialog; never emitted.

#include <QDialog>
#include <QList>
#include <QString>

class QMouseEvent;
class myPushButton;

class ProgramDialog : public QDialog {
    Q_OBJECT
public:
    // 0 save-as, 1 load; set once, right after construction.
    void setMode(int mode);
    // Recall of stored program index + 1 (index 0..5).
    void LoadPresetSlot(int index);
    // Store-as into stored program 1..6, after the name entry.
    void SavePresetSlot(int n);
    // Of stored program 1..6, after the question.
    virtual void DeletePresetSlot(int n) = 0;
    // Marks button index (0..5) as the current program.
    virtual void UpdatePresetButtons(int index) = 0;

signals:
    void closeDlg();

protected:
    explicit ProgramDialog(QWidget* parent);

    // The buttons of stored programs 1..6 in order, in the shared text colours;
    // a click on one goes to the mode's step.
    void TakePresetButtons(const QList<myPushButton*>& buttons);
    void SetTitleByMode();
    // The delete question for stored program n, then the link check; true when
    // the delete may go on (the dialog is still there and linked).
    bool ConfirmDelete(int n);
    // The name a store-as gave stored program index + 1.
    virtual void ShowStoredName(int index, const QString& name) = 0;

    void mousePressEvent(QMouseEvent* event) override;

    QList<myPushButton*> PresetButtons;

private slots:
    void OnClickPresetBtn();

private:
    int Mode = -1;
};
