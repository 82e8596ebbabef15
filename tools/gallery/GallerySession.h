#pragma once
// What the gallery sets up around a page so that its windows run as in the
// tool: a home of its own, so that nothing lands in the user's folders; the
// tool's main window, hidden, as the application's key and wheel filter; and,
// when asked, that window's link to a processor on the bus.

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <memory>

class Ormix;

class GallerySession {
public:
    // The connect read of a processor, on a busy machine too.
    static constexpr int LinkWaitMs = 30000;

    // What is left to send when the session ends gets this long to reach the processor.
    static constexpr int PendingSendMs = 2000;

    // Whether the main window hears of processors plugged in and taken out.
    enum class DeviceNotices { Heard, Ignored };

    // home: the folder the gallery works in (settings, documents); empty: a
    // temporary one, removed with the session. The environment the home was
    // taken from comes back when the session ends. A linked session lets the
    // link send what the windows wrote, for up to pendingSendMs, before it
    // closes the link.
    explicit GallerySession(const QString& home = QString(), int pendingSendMs = PendingSendMs);
    ~GallerySession();
    GallerySession(const GallerySession&) = delete;
    GallerySession& operator=(const GallerySession&) = delete;

    // False when the home given does not exist or no temporary one could be made.
    bool IsValid() const;
    QString Home() const;

    // Builds the main window, hidden, and makes it the application's event
    // filter. Needs the skin, scale and language set.
    Ormix* OpenMainWindow(DeviceNotices notices);
    // Links the main window to the first free processor, as its connect does,
    // and waits for the connect read. False, with the reason in error, when
    // there is none or the read did not come.
    bool LinkToProcessor(QString* error);

    Ormix* MainWindow() const;
    bool Linked() const;

private:
    // Until the link reports that nothing is left to send, ends, or the time is up.
    void SendPendingEdits();

    struct SavedVariable {
        const char* name;
        QByteArray value;
        bool set;
    };

    QVector<SavedVariable> savedEnvironment_;
    std::unique_ptr<QTemporaryDir> temporaryHome_;
    QString home_;
    QPointer<Ormix> window_;
    bool linked_ = false;
    int pendingSendMs_;
};

// The scale, the skin with its font and the language of every window, as the
// tool's start sets them; false when the English translation would not load.
bool SetUpGalleryLook(float scale, bool english);

// The session's main window while one is open, else null.
Ormix* GalleryMainWindow();
// The session linked to a processor: the image holds what the processor read.
bool GalleryLinked();
