#pragma once
// The program panel in a shown, active window, with the message boxes it asks
// answered by a table and recorded as "text|icon|buttons|auto-close".

#include "controls/ShowMsgBox.h"
#include "controls/myPushButton.h"
#include "mainwindow/panels/PresetForm.h"
#include "model/GlobalConfig.h"
#include "model/ParamImage.h"
#include "model/TextHelpers.h"
#include "support/MessageRecord.h"

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

#include <memory>

constexpr int ProgramPanelWaitMs = 5000;

using testsupport::MessageRecord;

inline QString NameOf(const ProgramBlock& block)
{
    return FixedTextToQString(block.name(), ProgramHead::NameTextWidth);
}

class ProgramPanelFixture {
public:
    // answer: what every question gets (1 yes or confirmed, 0 no or cancelled).
    explicit ProgramPanelFixture(int answer) : panel_(std::make_unique<PresetForm>())
    {
        testsupport::RecordMessageBoxes(asked, answer);
    }
    ~ProgramPanelFixture() { SetMsgBoxAnswerer({}); }

    bool Show()
    {
        panel_->show();
        QApplication::setActiveWindow(panel_.get());
        return QTest::qWaitForWindowActive(panel_.get());
    }

    PresetForm* panel() const { return panel_.get(); }
    QPushButton* Button(int program) const
    {
        return panel_->findChild<QPushButton*>(QStringLiteral("QB_UserID") + QString::number(program));
    }
    myPushButton* ModeButton(const char* name) const { return panel_->findChild<myPushButton*>(QString::fromLatin1(name)); }

    void Click(int program) const { QTest::mouseClick(Button(program), Qt::LeftButton); }
    // As the user does it: the right press focuses the button and reaches the panel.
    void RightClick(int program) const
    {
        QTest::mousePress(Button(program), Qt::RightButton);
        QTest::mouseRelease(Button(program), Qt::RightButton);
    }
    void RightClickBackground() const
    {
        const QPoint empty(80, 60);
        QTest::mousePress(panel_.get(), Qt::RightButton, {}, empty);
        QTest::mouseRelease(panel_.get(), Qt::RightButton, {}, empty);
    }
    // The program buttons 1..6 that show checked.
    QList<int> Checked() const
    {
        QList<int> checked;
        for (int n = 1; n <= 6; ++n)
            if (Button(n)->isChecked())
                checked << n;
        return checked;
    }

    QStringList asked;

private:
    std::unique_ptr<PresetForm> panel_;
};
