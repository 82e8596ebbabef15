#pragma once
// A dialog that shows one output's polarity beside that output's strip; the
// strip refreshes it whenever it refreshes itself.

#include <QDialog>

class PolarityDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // Shows the channel's polarity from the image; writes nothing.
    virtual void UpdatePhaseControls() = 0;
};

// The phase dialog while one exists, else null; the main window's key and
// wheel rules serve its slider and entry box.
extern PolarityDialog* PhaseDlgWnd;
