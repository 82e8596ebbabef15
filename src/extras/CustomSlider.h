#pragma once
// A horizontal slider drawn from skin pictures on the toolkit's slider: a groove,
// the fill revealed up to the value and a handle whose left edge follows the
// value. A press can hand the keyboard focus to a linked widget; the wheel acts
// only while the slider has the focus.

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSlider>

class CustomSlider : public QSlider {
    Q_OBJECT
public:
    explicit CustomSlider(QWidget* parent);

    // setValue and setRange are the toolkit slider's own.
    void stepAdd();
    void stepRedu();
    void setLinkWidget(QWidget* widget, bool linked);
    // Unscaled pictures; the slider takes the groove's size.
    void setGroovePixmaps(const QString& groove, const QString& fill);
    // The second handle picture is kept but never drawn.
    void setHandlePixmaps(const QString& handle, const QString& second);

signals:
    void sliderClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool linked_ = false;
    // Guarded: the linked widget may be gone before the slider.
    QPointer<QWidget> linkWidget_;
    QPixmap groove_;
    QPixmap fill_;
    QPixmap handle_;
    QPixmap secondHandle_;
    QRect grooveRect_;
};
