#pragma once
// The badge of the delay dialog: the selected output's channel-type name and
// its delay in the two units that are not on display.

#include <QString>
#include <QWidget>

class DelayArrowWidget : public QWidget {
    Q_OBJECT
public:
    explicit DelayArrowWidget(QWidget* parent = nullptr);

    // Shows this output; any number outside the six outputs shows an empty badge.
    void SetChannel(int channel);
    // Where the badge's arrow points; the badge draws the same for every direction.
    void SetArrowDirection(int direction);
    void ChangeLanguage();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void TranslateUnitNames();

    int arrowDirection_ = 2;
    int channel_ = 0;
    QString msText_;
    QString cmText_;
    QString inchText_;
    QString msName_;
    QString cmName_;
    QString inchName_;
};
