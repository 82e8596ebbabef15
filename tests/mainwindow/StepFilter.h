#pragma once
// An application filter that routes key and wheel events as the main window's
// does: a key press to the focus list (only its enabled boxes in graphic-EQ
// mode), then the sliders, then the stray-key rule; a wheel event to the
// boxes, then the sliders.

#include "controls/NumSpin.h"
#include "controls/PixmapSlider.h"
#include "mainwindow/FocusList.h"
#include "mainwindow/KeyStepping.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

#include <utility>

class StepFilter : public QObject {
public:
    StepFilter(QList<NumSpin*> spins, const FocusListLayout& layout, QList<PixmapSlider*> sliders = {})
        : spins_(std::move(spins)), layout_(layout), sliders_(std::move(sliders))
    {
        qApp->installEventFilter(this);
    }
    ~StepFilter() override { qApp->removeEventFilter(this); }

    bool graphicEQ = false;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            return KeyStepFocusedSpin(key, graphicEQ ? EnabledSpins(spins_) : spins_, layout_, graphicEQ)
                || KeyStepFocusedSlider(key, sliders_) || SwallowStrayKey(watched, key);
        }
        if (event->type() == QEvent::Wheel) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            return WheelStepFocusedSpin(spins_, wheel) || WheelStepFocusedSlider(sliders_, wheel);
        }
        return false;
    }

private:
    QList<NumSpin*> spins_;
    FocusListLayout layout_;
    QList<PixmapSlider*> sliders_;
};
