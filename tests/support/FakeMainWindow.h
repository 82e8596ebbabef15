#pragma once
// A main window that only counts the operations the windows below it call;
// it stands as MainWnd while it lives.

#include "controls/MainWindowOps.h"

#include <QList>

namespace testsupport {

class FakeMainWindow : public MainWindowOps {
public:
    FakeMainWindow() : previous_(MainWnd) { MainWnd = this; }
    ~FakeMainWindow() { MainWnd = previous_; }
    FakeMainWindow(const FakeMainWindow&) = delete;
    FakeMainWindow& operator=(const FakeMainWindow&) = delete;

    void SetBusyFlag() override { ++busy; }
    void UpdateMainGainPanel() override { ++gainShown; }
    void SetKeySwallowFlag(bool on) override { keySwallow << on; }

    int busy = 0;
    int gainShown = 0;
    QList<bool> keySwallow;

private:
    MainWindowOps* previous_;
};
}
