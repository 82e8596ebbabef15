#pragma once
// The input source the processor selects at power-on. Each choice is written
// to the system data at once; there is no OK or Cancel.

#include <QDialog>
#include <memory>

#include "controls/WindowDrag.h"

namespace Ui {
class DefaultSourceDlg;
}

class DefaultSourceDlg : public QDialog {
    Q_OBJECT
public:
    explicit DefaultSourceDlg(QWidget* parent = nullptr);
    ~DefaultSourceDlg() override;

protected:

private slots:
    void on_QCombo_DefSource_currentIndexChanged(int index);
    void on_QB_CloseDlg_clicked();

private:
    std::unique_ptr<Ui::DefaultSourceDlg> ui_;
    WindowDrag drag_;
};
