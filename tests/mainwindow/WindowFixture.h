#pragma once
// The main window as the program builds it, with every message box answered
// and recorded, against substitute processors on the virtual bus.

#include "support/LinkSession.h"
#include "support/MessageRecord.h"

#include "controls/ShowMsgBox.h"
#include "dialogs/LoadDisplayDlg.h"
#include "link/DeviceWatcher.h"
#include "mainwindow/Ormix.h"
#include "skin/Skin.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"

#include <QStringList>

#include <memory>

namespace testsupport {

inline SimConfig NamedSim(const char* name)
{
    SimConfig config;
    config.name = QString::fromLatin1(name);
    return config;
}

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

    // Plugs a processor in and lets the notice of its arrival pass before any
    // window exists, so that only what a test does next reaches the window.
    static bool Plug(SimBusDevice& device)
    {
        RegisterUsbNotify();
        QSignalSpy arrived(UsbNotifier(), &DeviceWatcher::deviceArrived);
        return device.Plug()
               && QTest::qWaitFor([&] {
                      for (const QList<QVariant>& call : arrived)
                          if (call.first().toString() == device.DevicePath())
                              return true;
                      return false;
                  }, LinkWaitMs);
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
        if (!Plug(device))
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
