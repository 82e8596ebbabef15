#pragma once
// The skinned button of every window: draws one of up to six state pictures and
// its text in a colour chosen by state. Its own checked flag is separate from the
// toolkit's: a click never changes it; the owning window sets it with setBtnChecked.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QString>

class myPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit myPushButton(QWidget* parent = nullptr);

    // Full paths of the state pictures (base name and state suffix, no extension);
    // an empty path leaves that state without a picture. The button is fixed to the
    // normal picture's size at ScaleFactor.
    void setPixmaps(const QString& normal, const QString& hover, const QString& checked,
                    const QString& checkedHover, const QString& disabled, const QString& disabledChecked);
    // An invalid checked-hover colour takes the hover colour.
    void setTextColors(const QColor& normal, const QColor& hover, const QColor& checked,
                       const QColor& checkedHover);
    void setDisabledTextColor(const QColor& color);
    // An empty checked text takes the text.
    void setBtnText(const QString& text, const QString& checkedText);
    void setTextOffsetY(int offset);
    void setTextOffsetX(int offset);
    void setTextBottom(int bottom);
    void setTextPixelSize(int size);
    void setTextAlignLeft();
    void setEnterOnlyEnabled(bool onlyEnabled);
    // A text wider than the button is drawn cut at its end with "…"; the text
    // itself is kept whole. Off unless asked.
    void setTextElided(bool elided);
    // The text the current state draws, cut as it is drawn.
    QString drawnText() const;

    void setBtnChecked(bool checked, bool notify = true);
    bool isBtnChecked() const;
    // During a click: the checked flag as the button showed it when pressed,
    // before a typed value that the press committed changed it; else the flag.
    bool isBtnCheckedAtPress() const;
    bool isPlainMode() const;
    void setPlainMode(bool on);

signals:
    void mouseEntered();
    void mouseLeaved();
    void rightButtonClicked(QPoint globalPos);
    void doubleClicked();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFont textFont() const;

    bool hover_ = false;
    bool checked_ = false;
    QString text_;
    QString checkedText_;
    QPixmap normalPixmap_;
    QPixmap hoverPixmap_;
    QPixmap checkedPixmap_;
    QPixmap checkedHoverPixmap_;
    QPixmap disabledPixmap_;
    QPixmap disabledCheckedPixmap_;
    QColor normalTextColor_;
    QColor hoverTextColor_;
    QColor checkedTextColor_;
    QColor checkedHoverTextColor_;
    QColor disabledTextColor_;
    QRect textRect_;
    int pixmapX_ = 0;
    int pixmapY_ = 0;
    bool plainMode_ = false;
    bool textAlignLeft_ = false;
    int textOffsetY_ = 0;
    int textOffsetX_ = 0;
    int textBottom_ = 0;
    int textPixelSize_ = 12;
    bool enterOnlyEnabled_ = false;
    bool doubleClicked_ = false;
    bool textElided_ = false;
    // The checked flag when the window system's press arrived, and that press's time stamp.
    bool noticed_ = false;
    bool noticedChecked_ = false;
    ulong noticedPress_ = 0;
    bool pressed_ = false;
    bool checkedAtPress_ = false;
};
