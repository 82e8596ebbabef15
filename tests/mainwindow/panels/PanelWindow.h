#pragma once
// A shown, active window around one panel, with a line edit that takes the
// focus away from the panel's boxes so that they commit, and the helpers the
// panel tests drive the real controls with.

#include "controls/NumSpin.h"
#include "controls/PixmapSlider.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <initializer_list>

constexpr int PanelWaitMs = 5000;

class PanelWindow : public QWidget {
public:
    PanelWindow() : other_(new QLineEdit(this))
    {
        other_->move(0, 0);
    }

    // Places the panels in a row below the line edit and shows the window active.
    bool Show(std::initializer_list<QWidget*> panels)
    {
        int x = 0;
        int height = 0;
        for (QWidget* panel : panels) {
            panel->setParent(this);
            panel->move(x, other_->height());
            x += panel->width();
            height = std::max(height, panel->height());
        }
        resize(std::max(x, other_->width()), other_->height() + height);
        show();
        QApplication::setActiveWindow(this);
        return QTest::qWaitForWindowActive(this);
    }

    static bool Focus(QWidget* widget)
    {
        widget->setFocus(Qt::OtherFocusReason);
        return QTest::qWaitFor([widget] { return widget->hasFocus(); }, PanelWaitMs);
    }

    // Types the text over the box's whole text and commits it by moving the focus away.
    bool TypeInto(NumSpin* box, const QString& text)
    {
        if (!Focus(box))
            return false;
        auto* edit = box->findChild<QLineEdit*>();
        if (!QTest::qWaitFor([edit] { return edit->hasSelectedText(); }, PanelWaitMs))
            return false;
        QTest::keyClicks(box, text);
        return Focus(other_);
    }

    // A left press and release at a point of the slider.
    static void Press(PixmapSlider* slider, const QPoint& at)
    {
        QTest::mousePress(slider, Qt::LeftButton, {}, at);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
    }

    // Presses the handle at its centre, moves the held pointer there and releases.
    static void Drag(PixmapSlider* slider, const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(slider, Qt::LeftButton, {}, from);
        QMouseEvent moved(QEvent::MouseMove, to, slider->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &moved);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, to);
    }

private:
    QLineEdit* other_;
};
