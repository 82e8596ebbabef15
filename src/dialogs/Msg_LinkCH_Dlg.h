#pragma once
// The question asked before two output channels are linked: which side's
// settings are copied onto the other. Accepted only through its "yes" button.

#include <QDialog>
#include <memory>

#include "controls/WindowDrag.h"

namespace Ui {
class Msg_LinkCH_Dlg;
}

// Copy directions the caller reads after exec.
enum LinkCopyDirection {
    LinkCopyLeftToRight = 0,
    LinkCopyRightToLeft = 1,
};

class Msg_LinkCH_Dlg : public QDialog {
    Q_OBJECT
public:
    explicit Msg_LinkCH_Dlg(QWidget* parent = nullptr);
    ~Msg_LinkCH_Dlg() override;

    int CopyDirection() const;

protected:

private slots:
    void on_QRB_LeftToRight_clicked();
    void on_QRB_RightToLeft_clicked();
    void on_QB_CloseDlg_clicked();
    void on_QB_next_clicked();
    void on_QB_skip_clicked();

private:
    void SetDirection(int direction);

    std::unique_ptr<Ui::Msg_LinkCH_Dlg> ui_;
    int copyDirection_ = LinkCopyLeftToRight;
    WindowDrag drag_;
};
