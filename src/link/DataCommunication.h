#pragma once
// One link to the processor: the send-queue operations, the connect handshake
// and the receive side that stores replies into the image.

#include "link/FrameLayout.h"

#include <QMutex>
#include <QThread>
#include <array>

class BufDataProce;

// Header of the last reply frame that passed its checks.
struct ReplyHeader {
    Frame::Byte command = 0;
    Frame::Byte program = 0;
    Frame::Byte type = 0;
    Frame::Byte id = 0;
    Frame::Byte item = 0;
    int length = 0;
};

class DataCommunication : public QThread {
    Q_OBJECT
public:
    static constexpr int ReplyBufferSize = 400;

    explicit DataCommunication(QObject* parent = nullptr);
    ~DataCommunication() override;

    // Queues the version read, always the first transaction of a connection.
    bool StartLink();
    // The full read after a good version check.
    bool ReadAllData();
    void AddWriteCmd(int type, int id, int item, int program, bool whole, int progress);
    void AddReadCmd(int type, int id, int item, int program, int progress);
    int GetProcessMax() const { return progressCounter_; }

    // Receive side: takes UsbInputReport; true when a reply frame completed and was handled.
    bool ReadReport();
    bool UnpackReplyData(int count);
    bool CheckReplyFrame();
    bool ParseReplyData();
    bool ParseOutData();
    bool ParseSysData();
    bool ParseMusicData();

    const ReplyHeader& ReplyHead() const { return replyHead_; }

    // Guards a transfer and every access to data shared with the GUI thread.
    QMutex LinkMutex;

signals:
    void USB_Closed();
    void showProcessBar();
    void submitPersent(int);
    void readSysDataOver();
    void readOutDataOver();
    void readOutAllData();
    void reLampDataOver();
    void reDataOver();
    void sendDownPresetFile(bool);
    void showHexProcess(QString);
    void ReOpenUSB();
    void closeUpDateHex();
    void updateEffName();

private:
    void RestartCollecting();
    const Frame::Byte* ReplyPayload() const { return replyBuffer_.data() + Frame::FromStartPayload; }
    void CheckDeviceVersion();

    BufDataProce* detector_;
    int progressCounter_ = 0;

    // Deframer state, kept across reports.
    std::array<Frame::Byte, Frame::ReportDataSize> inputChunk_{};
    std::array<Frame::Byte, ReplyBufferSize> replyBuffer_{};
    int collected_ = 0;
    int expected_ = 0;
    int syncCount_ = 0;
    bool inFrame_ = false;
    ReplyHeader replyHead_;
};
