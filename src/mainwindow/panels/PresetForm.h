#pragma once
// The strip of the six programs stored in the processor. In recall mode a click
// on program n makes the processor load it as the live program; in store mode
// it asks and stores the live program as program n; a right click on a program
// button asks and deletes that program. The button of the stored program the
// live program came from shows checked. The panel only edits the image and sets
// requests; the link does the transfers.
//
// Signal for the main window, which connects it directly:
// - resetLinkButtons(): a recall was requested; every channel link is undone.

#include <QList>
#include <QWidget>
#include <memory>

class QPushButton;

namespace Ui {
class PresetForm;
}

class PresetForm : public QWidget {
    Q_OBJECT
public:
    explicit PresetForm(QWidget* parent = nullptr);
    ~PresetForm() override;

    // Checks program button index (0..5) and unchecks the others; any other index unchecks all.
    void UpdatePresetButtons(int index);
    // Recall of stored program index + 1.
    void LoadPresetSlot(int index);
    // Store of the live program as stored program 1..6, after the question.
    void SavePresetSlot(int program);
    // Delete of stored program 1..6, after the question.
    void DeletePresetSlot(int program);

signals:
    void resetLinkButtons();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void OnClickPresetBtn();
    void on_QRBtn_Read_clicked();
    void on_QRBtn_Write_clicked();

private:
    std::unique_ptr<Ui::PresetForm> ui_;
    QList<QPushButton*> PresetButtons;
    bool ReadMode = true;
};
