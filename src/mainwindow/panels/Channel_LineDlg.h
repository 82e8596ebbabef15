#pragma once
// The column of six picture toggles beside the EQ curve view: each switches
// the curve of one output channel on or off in CurveShowFlags.

#include <QWidget>

#include <array>
#include <memory>

#include "model/ParamImage.h"

class myPushButton;

namespace Ui {
class Channel_LineDlg;
}

class Channel_LineDlg : public QWidget {
    Q_OBJECT

public:
    explicit Channel_LineDlg(QWidget* parent = nullptr);
    ~Channel_LineDlg() override;

    void InitButtons();
    void PlaceButtons();
    // The column has no texts; the main window calls it on a language change.
    void RetranslateTexts();

signals:
    // A toggle changed CurveShowFlags; the main window redraws the curve view.
    void updateEQMap();

public slots:
    void SLOT_Btn_Clicked();

private:
    std::unique_ptr<Ui::Channel_LineDlg> ui_;
    std::array<myPushButton*, OutChannelMax> Toggles{};   // toggle i is output channel i
    QString PicFolder;
};
