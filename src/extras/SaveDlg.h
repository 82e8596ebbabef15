#pragma once
// The modal name entry of a store-as: shows the stored program's name, keeps
// the entry within the 13 GBK bytes of a program name, and on "确定" writes the
// accepted name into PresetNameBuf. exec() gives 1 when a name was accepted.

#include <QDialog>
#include <QString>
#include <memory>

#include "controls/WindowDrag.h"

class GBKNameValidator;

namespace Ui {
class SaveDlg;
}

class SaveDlg : public QDialog {
    Q_OBJECT
public:
    explicit SaveDlg(QWidget* parent = nullptr);
    ~SaveDlg() override;

    // Prepares the entry for stored program n (1..6).
    void setPresetIndex(int n);
    // The name the dialog was accepted with, blanks at either end removed.
    const QString& acceptedName() const { return AcceptedName; }

protected:

private slots:
    void SLOT_CheckEditLimit(const QString& str);
    void on_QB_next_clicked();
    void on_QB_skip_clicked();
    void on_QB_CloseDlg_clicked();

private:
    QString AcceptedName;
    std::unique_ptr<Ui::SaveDlg> ui_;
    GBKNameValidator* NameValidator = nullptr;
    WindowDrag Drag;
    QString EditedName;
};
