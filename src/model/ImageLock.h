#pragma once
// The lock around the image parts that the communication thread shares with
// the GUI thread (CurProgram, SentProgram, the system data, the stored-program
// mirrors): the link's mutex while a link exists, nothing otherwise. GUI code
// that writes those parts outside a link slot holds an ImageLock; it must not
// already hold the link's mutex.

class QMutex;

// A link registers its mutex for as long as it exists.
void RegisterImageMutex(QMutex* mutex);
// Only the registered mutex is withdrawn; another one is left in place.
void UnregisterImageMutex(QMutex* mutex);

class ImageLock {
public:
    ImageLock();
    ~ImageLock();
    ImageLock(const ImageLock&) = delete;
    ImageLock& operator=(const ImageLock&) = delete;

private:
    QMutex* mutex_;
};
