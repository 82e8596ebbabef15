#pragma once
// The entry box of a numeric parameter: its integer is the parameter's raw
// step value, its text that value in the parameter's own unit. The type code
// decides both directions of the conversion.

#include "model/BoxText.h"

#include <QSpinBox>
#include <QString>

#include <functional>

class EntryLeaveWatch;
class NumLabel;
class SharedPatternValidator;

class NumSpin : public QSpinBox {
    Q_OBJECT
public:
    explicit NumSpin(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& position) const override;
    QString textFromValue(int v) const override;
    // The toolkit's own stepping (Up, Down and the wheel where no window
    // steps the box) reads the typed text the way a commit does; a text with
    // no number stands for the value the box last showed.
    int valueFromText(const QString& text) const override;
    int textToValue(const QString& text) const;
    // Text typed and not yet committed; a text the box built itself (set or stepped) is none.
    bool HasTypedText() const;

    void setSpinRange(int min, int max);
    void setSpinType(int type, bool refresh);
    void setSpinScale(double scale);
    void setSpinOffset(double offset);
    void setLinkLabel(NumLabel* label, bool linked);
    void setTextColor(const QString& colour);

    // Second argument of spinValue_Changed; the delay dialog keeps its output channel here.
    int Route = -1;
    // Delay in ms shown, and parsed, at the range maximum of the delay types.
    double maxDisplayValue = 20.0;

public slots:
    // The owners' refresh: shows the value, clamped to the range, and emits
    // nothing; a value outside the range is warned about. A text being typed
    // stays, and this value takes its place if it holds no number when the
    // box is left.
    void setSpinValue(int value);
    void submitValue();
    void stepAdd();
    void stepRedu();

signals:
    void spinValue_Changed(int value, int Route = -1);
    void spinClicked();
    void spinFocusOut();

protected:
    // The toolkit's own steps (PageUp and PageDown everywhere; Up, Down and
    // the wheel where no window steps the box) are reported as they are made.
    void stepBy(int steps) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    BoxSetup Setup() const;
    void step(bool up);
    // A step the box reports: a text without a number gives way to the value
    // shown first, and the stepped value is the box's own, not a limited one.
    void ReportStep(const std::function<int()>& stepped);
    int nextFreqValue() const;
    // Sets the value (clamped by the box) and marks the rebuilt text as the box's own.
    void showValue(int value);
    void followValue(int value);
    bool HasNoNumber() const;

    SharedPatternValidator* validator_;
    EntryLeaveWatch* leaveWatch_;
    NumLabel* linkLabel_ = nullptr;
    int lastValue_ = 0;
    // What the box last showed of its own: set (by an owner or a slider), committed or stepped.
    int shownValue_ = 0;
    // The value shown came from an owner's refresh limited to the range: no edit until the user makes one.
    bool limited_ = false;
    int type_ = SpinTypeQ;
    int rangeMin_;
    int rangeMax_;
    double scale_ = 0;
    int offset_ = 0;
    bool stepUp_ = false;
    bool labelLinked_ = false;
    bool submitting_ = false;
};
