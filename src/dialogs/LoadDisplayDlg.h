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
    // Where the covered window's close button shows, on the screen: a click
    // there asks to close the tool, as the button would.
    void SetCloseSpot(const QRect& r);

signals:
    void loadOver();
    // It went, however: the last frame, the watchdog, the main window.
    void hidden();
    // A close request while it shows: the window system's, or a click on the covered close button.
    void closeRequested();

public slots:
    // The progress number of the frame just completed.
    void setPersent(int mPos);
    void setMaxRange(int maxPos);
    void HideWidget();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FadeOut();

    QCustomProgressbar* ring_;
    int maximum_ = 0;
    QRect shade_;
    QRect closeSpot_;
    bool closePressed_ = false;
    QTimer hideTimer_;
    QPointer<QPropertyAnimation> fadeOut_;
};
