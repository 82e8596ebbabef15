#pragma once
// Plain widgets standing in for the main window's panels, in one window: each
// panel holds entry boxes with the object names the focus list looks for.

#include "controls/NumSpin.h"
#include "controls/PixmapSlider.h"
#include "mainwindow/FocusList.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include <initializer_list>

constexpr int FixtureBoxValue = 500;
constexpr int FixtureBoxMax = 1000;
constexpr int FixtureWaitMs = 5000;
constexpr int FixtureSliderStart = 50;
constexpr int FixtureSliderMax = 100;
constexpr int FixtureSliderWidth = 21;
constexpr int FixtureSliderHeight = 111;

class FixturePanels : public QWidget {
public:
    FixturePanels()
    {
        auto* row = new QHBoxLayout(this);
        panels.masterGain = AddPanel(row, {"QSP_Gain"});
        for (QWidget*& strip : panels.strips)
            strip = AddPanel(row, {"QSpin_CH_Gain", "QSpin_CH_Delay"});
        panels.hiPass = AddPanel(row, {"QSP_Hi_Freq"});
        for (QWidget*& column : panels.columns)
            column = AddPanel(row, {"QSpin_EQBW", "QSpin_EQDB", "QSpin_Freq"});
        panels.loPass = AddPanel(row, {"QSP_Lo_Freq"});
    }

    static NumSpin* Box(const QWidget* panel, const char* name)
    {
        return panel->findChild<NumSpin*>(QString::fromLatin1(name));
    }

    // A slider of the window's own, at FixtureSliderStart of 0..FixtureSliderMax.
    static PixmapSlider* NewSlider(QWidget* parent)
    {
        auto* slider = new PixmapSlider(parent);
        slider->setFixedSize(FixtureSliderWidth, FixtureSliderHeight);
        slider->setRange(0, FixtureSliderMax);
        slider->setValue(FixtureSliderStart, false);
        return slider;
    }

    // A box of the window's own that the focus list does not hold.
    static NumSpin* NewBox(QWidget* parent)
    {
        auto* box = new NumSpin(parent);
        box->setSpinRange(0, FixtureBoxMax);
        box->setSpinType(SpinTypePlain, false);
        box->setSpinValue(FixtureBoxValue);
        return box;
    }

    // Focuses a widget of the active window.
    static bool GiveFocus(QWidget* widget)
    {
        widget->setFocus();
        return QTest::qWaitFor([widget] { return widget->hasFocus(); }, FixtureWaitMs);
    }

    // A box by its name and its panel's place in the window, for messages.
    QString Describe(const QWidget* box) const
    {
        if (!box)
            return QStringLiteral("nothing");
        const QList<QWidget*> all = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        return box->objectName() + QStringLiteral(" in panel ") + QString::number(all.indexOf(box->parentWidget()));
    }

    // Shown and active, so that its boxes can take the focus.
    bool ShowActive()
    {
        show();
        QApplication::setActiveWindow(this);
        return QTest::qWaitForWindowActive(this);
    }

    FocusPanels panels;

private:
    QWidget* AddPanel(QHBoxLayout* row, std::initializer_list<const char*> boxNames)
    {
        auto* panel = new QWidget(this);
        auto* boxes = new QVBoxLayout(panel);
        for (const char* name : boxNames) {
            NumSpin* box = NewBox(panel);
            box->setObjectName(QString::fromLatin1(name));
            boxes->addWidget(box);
        }
        row->addWidget(panel);
        return panel;
    }
};
