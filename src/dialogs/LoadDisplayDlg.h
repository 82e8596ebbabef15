#pragma once
// The loading overlay: a frameless, translucent window that darkens the main
// window and shows a progress ring while the link works through a bulk job.
// It hides itself at the last frame (with a short fade) or after a time
// without progress. It blocks the other windows while it shows, without an
// event loop of its own: the link hides it and shows it again at will.

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QTimer>

class QCustomProgressbar;
class QPropertyAnimation;

class LoadDisplayDlg : public QDialog {
    Q_OBJECT
public:
    explicit LoadDisplayDlg(QWidget* parent = nullptr);

    // Covers r (the main window's geometry on the screen) and centres the ring in it.
    void SetShadeGeometry(const QRect& r);

signals:
    void loadOver();
    // It went, however: the last frame, the watchdog, the main window.
    void hidden();

public slots:
    // The progress number of the frame just completed.
    void setPersent(int mPos);
    void setMaxRange(int maxPos);
    void HideWidget();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FadeOut();

    QCustomProgressbar* ring_;
    int maximum_ = 0;
    QRect shade_;
    QTimer hideTimer_;
    QPointer<QPropertyAnimation> fadeOut_;
};
