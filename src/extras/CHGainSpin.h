#pragma once
// A gain entry box painted as a circular gauge: a one-pixel coloured rim shows
// the value's share of the maximum around the text. Its text is the value over
// the scale less the offset; the wheel acts only while it has the focus.

#include <QSpinBox>

class QRegularExpressionValidator;

class CHGainSpin : public QSpinBox {
    Q_OBJECT
public:
    explicit CHGainSpin(QWidget* parent);

    void setRange(int min, int max);
    // A scale of 0 counts as 1.
    void setScale(int scale);
    void setOffset(int offset);
    void stepAdd();
    void stepRedu();

    QValidator::State validate(QString& text, int& position) const override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;

signals:
    void spinClicked();
    // Only with a custom context-menu policy, which the owner sets.
    void rightButtonClicked(QPoint globalPos);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void RightButtonMenuClicked(QPoint pos);

private:
    QRegularExpressionValidator* validator_;
    int angle_ = 0;
    int maximum_ = 100;
    int scale_ = 1;
    int offset_ = 0;
};
