#pragma once
// One link to the processor: a thread that talks to it one transaction at a
// time, the send-queue operations, the connect handshake, the slots that turn
// the change detector's findings into frames, the bulk jobs, and the receive
// side that stores replies into the image.

#include "link/FrameLayout.h"
#include "model/ParamImage.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <array>
#include <atomic>

class BufDataProce;
class HidDevice;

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

    // The system items a connection reads and a complete preset download
    // writes, in that order; id 8 last, so its reply makes the last-sent copy
    // equal to everything read.
    static constexpr std::array<int, 5> ExchangedSystemIds{SysId::Input, SysId::Output, SysId::ChTypes,
                                                           SysId::CurPreset, SysId::Power};
    // The pause after each transaction.
    static constexpr int TurnPauseMs = 5;
    // How long a turn with nothing to do waits before the next.
    static constexpr int IdleTurnMs = 10;
    // Extra wait after an input report of zeros.
    static constexpr int ZeroReportWaitMs = 10;

    // Queues the version read, always the first transaction of a connection.
    bool StartLink();
    // Returns once a transfer in progress has ended; the queue is cleared and
    // the thread ends at its next turn.
    void StopLink();
    // As StopLink, but a reply still awaited is given up within a tenth of a second.
    void AbandonLink();
    // Returns at once: the thread ends after the transfer in progress, and
    // the queue is the next link's to clear.
    void RequestStop();
    // The full read after a good version check.
    bool ReadAllData();
    void AddWriteCmd(int type, int id, int item, int program, bool whole, int progress);
    void AddReadCmd(int type, int id, int item, int program, int progress);
    int GetProcessMax() const { return progressCounter_; }
    // The processor reported another firmware version; the link then ended.
    bool VersionRefused() const { return versionRefused_; }

    // Each finding of the detector to the link's slot that queues its frames.
    static void ConnectDetector(BufDataProce& detector, DataCommunication& link, Qt::ConnectionType type);

    // One turn: the head frame out and its reply in, or a change-detector
    // run when the queue is empty. False when there was nothing to do.
    bool DoTransfer();
    bool WriteUsbData();
    bool ReadUsbData();

    // Firmware upgrade (in upgrade mode): one turn, its write and read
    // halves, the connect burst's queue marker, and the steps of the PAN, DSP
    // and MCU parts.
    bool DoUpgradeTransfer();
    bool WriteUpgradeData();
    bool ReadUpgradeReply();
    void SendConnectCmd();
    void UpgradeHexA();
    void UpgradeHexB();
    void UpgradeHexC();

    // Advances the progress counter and queues a write of the master output
    // switch, in the last-sent copy only.
    void SendLoadFlag(int on);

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
    // The change detector found nothing left to send, in a run that began
    // with the queue empty: every edit made before that run is sent and
    // answered. In the GUI thread, just before that run's status poll is queued.
    void allSent();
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

public slots:
    void SendSYSID(int mID);
    void SendOutDataID(int nChannelID, int nDataID);
    void SendMusicDataID(int nChannelID, int nDataID);
    void DownPresetFile();
    void GetAllUserProgroms();
    void SetCHType_Config(int);
    void DownMCUPreset(bool nFlag);
    void DownMCUPreset();
    void UpMCUPreset();
    void DelPGGroupID(int mPGID);

protected:
    void run() override;

private:
    class ServingLock;

    // Waits are cut into slices, so that a stop, an abandon or a closed device
    // ends them soon: a close against a processor that stopped answering ends
    // the thread at once.
    static constexpr int WaitSliceMs = 100;

    // One item of a channel or of the music block, then a pending name update.
    void SendItemWrite(int type, int block, int item);
    // Runs the change detector unless its last finding is still on its way.
    void AskDetector();
    // Ends the link: one USB_Closed(), and no transfer until StopLink.
    void LinkFailed();
    void PauseTurn(int ms);
    // Carries out a pending name update; true when the live program was renamed
    // (the caller emits updateEffName() once the mutex is released).
    bool SendPendingEffName();
    // Frame helpers of the bulk jobs, each with the next progress number.
    void QueueSystemWrite(int id);
    void QueueNameWrite(int program);
    void QueueChannelWrites(int program);
    void RestartCollecting();
    // Upgrade helpers: a step frame into the queue; the one-second burst of
    // connect reports; the processor's restart after a start step (false when
    // it did not come back); counting a reply (false for another step's).
    void QueueUpgradeStep(int step, bool last = false, int count = 0);
    void SendConnectBurst(HidDevice* device);
    bool AwaitProcessorRestart();
    // The processor left the bus before the start step's reply came: taken as done; true.
    bool StartStepUnanswered();
    bool CountUpgradeReply();
    // Ends the upgrade thread; a failure with one USB_Closed().
    void EndUpgrade(bool failed);
    const Frame::Byte* ReplyPayload() const { return replyBuffer_.data() + Frame::FromStartPayload; }
    void CheckDeviceVersion();
    // The full read again, once the factory reset is answered.
    void ReadAfterFactoryReset();

    BufDataProce* detector_;
    std::atomic<int> progressCounter_{0};
    std::atomic<bool> paused_{false};
    std::atomic<bool> versionRefused_{false};
    std::atomic<bool> abandoned_{false};
    QElapsedTimer transferStart_;
    // The detector's finding is on its way to a slot; it runs again only
    // after the slot has queued the frame. Guarded by LinkMutex.
    bool detectorRequestOpen_ = false;
    // The reply to the final upgrade step has come.
    bool upgradeFinished_ = false;
    QWaitCondition requestServed_;
    // Wakes a pause between turns when the link is stopped.
    QMutex pauseMutex_;
    QWaitCondition pauseWake_;

    // Deframer state, kept across reports.
    std::array<Frame::Byte, Frame::ReportDataSize> inputChunk_{};
    std::array<Frame::Byte, ReplyBufferSize> replyBuffer_{};
    int collected_ = 0;
    int expected_ = 0;
    int syncCount_ = 0;
    bool inFrame_ = false;
    ReplyHeader replyHead_;
};
