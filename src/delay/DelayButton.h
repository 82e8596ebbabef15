#pragma once
// A small box that shows one output's delay in the current delay unit, the
// value centred and the unit name at the right.

#include <QPoint>
#include <QPushButton>
#include <QString>

class DelayButton : public QPushButton {
    Q_OBJECT
public:
    explicit DelayButton(QWidget* parent = nullptr);

    // Takes the texts of DelayUnit anew and repaints.
    void UpdateText();

signals:
    // A right click, when the owner gives the button the custom context-menu policy.
    void rightButtonClicked(QPoint globalPos);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void CustomRightButtonClicked(QPoint mPos);

private:
    QString valueText_ = QStringLiteral("0.000");
    QString unitText_ = QStringLiteral("ms");
    int channel_ = 0;
    int unitWidth_ = 13;
    bool hover_ = false;
};
