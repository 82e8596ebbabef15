#pragma once
// The main window as the program builds it, with every message box answered
// and recorded, against substitute processors on the virtual bus.

#include "support/LinkSession.h"
#include "support/MessageRecord.h"
#include "support/SimDevices.h"

#include "controls/ShowMsgBox.h"
#include "dialogs/LoadDisplayDlg.h"
#include "mainwindow/Ormix.h"
#include "skin/Skin.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"

#include <QStringList>

#include <memory>

namespace testsupport {

class WindowFixture {
public:
    WindowFixture()
    {
        LoadSkin(SkinID);
        ResetHostState();
        ClearUsbSettings();
        BusyFlag = false;
        RecordMessageBoxes(messages);
    }
    ~WindowFixture()
    {
        loadOverSpy_.reset();
        window.reset();
        SetMsgBoxAnswerer({});
    }

    Ormix* Open()
    {
        return Adopt(new Ormix);
    }
    // A window built elsewhere, as the program's start builds it.
    Ormix* Adopt(Ormix* built)
    {
        window.reset(built);
        loadOverSpy_ = std::make_unique<QSignalSpy>(window->Overlay(), &LoadDisplayDlg::loadOver);
        window->show();
        return window.get();
    }

    // Plugs the processor in, opens the window and connects as the start does.
    bool OpenConnected(SimBusDevice& device)
    {
        if (!PlugSeen(device))
            return false;
        Open()->SLOT_AutoConnectUSB();
        return Connected();
    }

    // Waits for a connection's full read to have been shown and taken over.
    bool Connected(int reads = 1)
    {
        return QTest::qWaitFor([&] { return loadOvers() >= reads && UsbLinked && !window->Overlay()->isVisible(); },
                               LinkWaitMs);
    }
    int loadOvers() const { return loadOverSpy_->count(); }
    // Once the link thread of an unlink has ended, nothing more can arrive from it.
    bool LinkGone()
    {
        return QTest::qWaitFor([&] { return window->CurrentLink() == nullptr; }, LinkWaitMs);
    }

    template <class T>
    T* Child(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    // The boxes shown, in order; readable when a comparison fails.
    QString Shown() const { return messages.join(QStringLiteral(" / ")); }

    std::unique_ptr<Ormix> window;
    QStringList messages;

private:
    std::unique_ptr<QSignalSpy> loadOverSpy_;
};
}
