#pragma once
// Holds the frame being sent and cuts it into HID output reports, and finds
// what to send next when the send queue is empty (the change detector).

#include "link/FrameLayout.h"

#include <QByteArray>
#include <QObject>
#include <array>

class QMutex;

class BufDataProce : public QObject {
    Q_OBJECT
public:
    static constexpr int SendBufferSize = 416;
    // How long a recall keeps the gate shut once it was handed on.
    static constexpr int RecallHoldMs = 3000;

    // linkMutex guards the request flags when the recall hold opens the gate.
    explicit BufDataProce(QMutex* linkMutex = nullptr, QObject* parent = nullptr);
    ~BufDataProce() override;

    // Takes the frame to send; refuses one longer than the send buffer.
    bool SetFrameData(const QByteArray& frame, int length);
    // Puts the next up to 64 frame bytes into UsbOutputReport; false when all are out.
    bool GetNextReport();

    // One run of the change detector, with the link mutex held: serves the
    // first pending request or the first changed item, else asks for a status
    // poll. Emits exactly one finding; nothingToSend() comes before the poll of
    // a run that found neither a request nor a change.
    bool FindChangedItem();

signals:
    void nothingToSend();
    void sendSYSData(int);
    void delPGGroup(int);
    void sendMusicData(int, int);
    void sendOutputData(int, int);
    void sendPresetFile();
    void getAllUserProgrom();
    void setConfigFlg(int);
    void setDownMCUPreset();
    void setUpMCUPreset();

private:
    bool ServeGatedRequest();
    bool ServeRequest();
    bool FindChangedSystemItem();
    bool FindChangedMusicItem();
    bool FindChangedBand();
    bool FindChangedChannelItem();
    // Opens the gate RecallHoldMs from now, in the GUI thread.
    void StartRecallHold();
    void ClearPendingLater();

    QMutex* linkMutex_;
    bool recallHoldRunning_ = false;   // GUI thread only
    std::array<Frame::Byte, SendBufferSize> sendBuffer_{};
    int frameLength_ = 0;
    int readPosition_ = 0;
};
