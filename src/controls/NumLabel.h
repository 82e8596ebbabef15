#pragma once
// A text label with a normal and a highlight colour that can break a long
// text into lines that fit its width.

#include <QFont>
#include <QLabel>
#include <QString>

class NumLabel : public QLabel {
    Q_OBJECT
public:
    explicit NumLabel(QWidget* parent = nullptr);

    void setTextColor(const QString& colour);
    void highlightOn();
    void highlightOff();
    void setFontPointSize(int pointSize);
    void setBold(bool bold);
    void setClickable(bool clickable);
    // Sets the text, broken into lines of whole characters when it is wider than the label.
    void setFitText(const QString& text);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString currentColour_ = QStringLiteral("#666");
    QString highlightColour_ = QStringLiteral("#F00");
    QString normalColour_ = QStringLiteral("#666");
    QFont font_;
    bool clickable_ = false;
};
