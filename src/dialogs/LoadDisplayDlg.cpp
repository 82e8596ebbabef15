#include "dialogs/LoadDisplayDlg.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include "controls/QCustomProgressbar.h"
#include "model/LinkState.h"
#include "model/ToolSettings.h"

#include <utility>

namespace {
constexpr int DesignWidth = 1280;
constexpr int DesignHeight = 720;
constexpr QRect RingDesignGeometry(510, 180, 260, 260);
constexpr int ProgressWatchdogMs = 3000;
constexpr int FadeOutMs = 200;
constexpr qreal ShadeOpacity = 0.6;
}

LoadDisplayDlg::LoadDisplayDlg(QWidget* parent)
    : QDialog(parent)
    , ring_(new QCustomProgressbar(this))
    , hideTimer_(this)
{
    setObjectName(QStringLiteral("LoadDisplayDlg"));
    resize(DesignWidth, DesignHeight);
    ring_->setObjectName(QStringLiteral("QLoading_widget"));
    ring_->setMinimumSize(RingDesignGeometry.size());
    ring_->setGeometry(RingDesignGeometry);
    ring_->resize(Scaled(RingDesignGeometry.width()), Scaled(RingDesignGeometry.height()));
    setWindowTitle(tr("数据加载中"));
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // Modal whenever it shows, and never switched while it shows: so every
    // hide ends the block, in whatever order boxes and reconnects come.
    setWindowModality(Qt::ApplicationModal);
    connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

void LoadDisplayDlg::SetShadeGeometry(const QRect& r)
{
    shade_ = r;
    setGeometry(r);
    ring_->move(r.width() / 2 - ring_->width() / 2, r.height() / 2 - ring_->height() / 2);
}

void LoadDisplayDlg::SetCloseSpot(const QRect& r)
{
    closeSpot_ = r;
}

// The overlay covers the window and blocks it: a close asked of the overlay
// is the tool's close, never lost, and never only the overlay's.
void LoadDisplayDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit closeRequested();
}

void LoadDisplayDlg::mousePressEvent(QMouseEvent* event)
{
    closePressed_ = event->button() == Qt::LeftButton && closeSpot_.contains(event->globalPos());
    QDialog::mousePressEvent(event);
}

void LoadDisplayDlg::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clicked = std::exchange(closePressed_, false) && event->button() == Qt::LeftButton
                         && closeSpot_.contains(event->globalPos());
    QDialog::mouseReleaseEvent(event);
    if (clicked)
        emit closeRequested();
}

void LoadDisplayDlg::setPersent(int mPos)
{
    if (!isVisible())
        show();
    ring_->setPersent(mPos);
    hideTimer_.start(ProgressWatchdogMs);
    if (mPos == maximum_) {
        emit loadOver();
        BusyFlag = false;
        FadeOut();
        hideTimer_.stop();
    }
}

void LoadDisplayDlg::setMaxRange(int maxPos)
{
    maximum_ = maxPos;
    ring_->setMaxRange(maxPos);
}

void LoadDisplayDlg::HideWidget()
{
    hide();
}

void LoadDisplayDlg::FadeOut()
{
    if (fadeOut_)
        return;
    fadeOut_ = new QPropertyAnimation(this, "windowOpacity", this);
    fadeOut_->setDuration(FadeOutMs);
    fadeOut_->setStartValue(1.0);
    fadeOut_->setEndValue(0.0);
    connect(fadeOut_, &QPropertyAnimation::finished, this, &LoadDisplayDlg::HideWidget);
    fadeOut_->start(QAbstractAnimation::DeleteWhenStopped);
}

// However the overlay goes, a later progress number must show it opaque. The
// busy flag is the job's: the last frame clears it, a watchdog hide leaves it.
// A hide by the window system (minimising) ends nothing.
void LoadDisplayDlg::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    hideTimer_.stop();
    if (fadeOut_)
        fadeOut_->stop();
    setWindowOpacity(1.0);
    emit hidden();
}

void LoadDisplayDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.setOpacity(ShadeOpacity);
    painter.drawRect(0, 0, shade_.width(), shade_.height());
}
