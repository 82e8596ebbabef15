#pragma once
// The about box: the software's version and the processor's firmware version.

#include <QDialog>
#include <memory>

#include "controls/WindowDrag.h"

namespace Ui {
class AboutDlg;
}

class AboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit AboutDlg(QWidget* parent = nullptr);
    ~AboutDlg() override;

protected:

private slots:
    void on_QB_CloseDlg_clicked();

private:
    std::unique_ptr<Ui::AboutDlg> ui_;
    WindowDrag drag_;
};
