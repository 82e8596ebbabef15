#pragma once
// The main window's operations that the windows below it call, as the tool's
// main window offers them. The layers keep those windows from knowing the
// main window itself; MainWnd points at it while one is built and is null
// otherwise, and a caller then leaves the call out.

class MainWindowOps {
public:
    // Status replies from the processor are ignored for the next second.
    virtual void SetBusyFlag() = 0;
    // The master-gain panel shows the master volume of the current input source.
    virtual void UpdateMainGainPanel() = 0;
    // On (as at start): stray Return, Enter and Escape presses are swallowed in
    // every window. Off: they reach the windows, so dialogs close on Escape.
    virtual void SetKeySwallowFlag(bool on) = 0;

protected:
    ~MainWindowOps() = default;
};

extern MainWindowOps* MainWnd;
