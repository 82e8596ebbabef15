#pragma once
// The stored programs on the substitute processor, each channel block telling
// where it came from, and a link connected to it; with the program jobs'
// frames written as Describe() gives them, to compare with what the processor
// received.

#include "FrameBytes.h"
#include "LinkSession.h"
#include "ProcessorState.h"
#include "ProgramImage.h"
#include "model/ProgramImages.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace testsupport {

constexpr int WholeChannel = ChannelBlock::Size;

// A recognisable channel block: every byte tells program, channel and index.
inline void FillChannel(Byte* block, int program, int channel)
{
    for (int i = 0; i < WholeChannel; ++i)
        block[i] = Byte(program * 37 + channel * 11 + i);
}

// The processor's stored programs filled so, in one go under its lock.
inline void FillStoredPrograms(SimBusDevice& device, const QList<int>& programs = {1, 2, 3, 4, 5, 6})
{
    device.WithProcessor([&](SimProcessor& p) {
        for (int program : programs)
            for (int c = 0; c < 6; ++c)
                FillChannel(p.State().Channel(program, c), program, c);
        return 0;
    });
}

// Channel block c of a program in the image, to compare with the processor's.
inline QByteArray ChannelBytes(const ProgramBlock& block, int c)
{
    return BytesOf(block.channels[std::size_t(c)].data(), WholeChannel);
}

inline QByteArray ProcessorName(SimBusDevice& device, int program)
{
    return device.WithProcessor(
        [&](SimProcessor& p) { return BytesOf(p.State().Name(program), ProgramHead::NameBytesStored); });
}

// The program jobs' frames. A recall reads the program's channels and makes it
// current once its hold is over; a store writes both names and the channels;
// a delete clears the marker only when the program was the current one.
inline QStringList RecallFrames(int program)
{
    return QStringList{SystemWrite(SysId::Output)} + ChannelReads(program)
           + QStringList{NameWrite(0), SystemWrite(SysId::Output), SystemWrite(SysId::CurPreset)};
}
inline QStringList StoreFrames(int program)
{
    return QStringList{NameWrite(program), NameWrite(0)} + ChannelWrites(program)
           + QStringList{SystemWrite(SysId::CurPreset)};
}
inline QStringList DeleteFrames(int program, bool current)
{
    QStringList list{NameWrite(program)};
    if (current)
        list << SystemWrite(SysId::CurPreset);
    return list;
}

// A link to a processor whose six stored programs are filled as above, with
// stored program CurrentAtStart current on both sides. Start() returns once
// the link has nothing more to send, and forgets what the processor received
// until then: a test sees only its own frames.
class StoredProgramSession {
public:
    ~StoredProgramSession() { Stop(); }

    bool Start()
    {
        Stop();
        ResetHostState();
        device_ = std::make_unique<SimBusDevice>();
        if (!device_->Plug())
            return false;
        FillStoredPrograms(*device_);
        session_ = std::make_unique<LinkSession>();
        if (!session_->Connect())
            return false;
        session_->Edit([] {
            CurSysData.setCurPresetID(CurrentAtStart);
            SentSysData.setCurPresetID(CurrentAtStart);
        });
        if (!QTest::qWaitFor([&] { return PollsAfterLastRequest(*device_, 2); }, LinkWaitMs))
            return false;
        ForgetReceivedFrames(*device_);
        return true;
    }
    // The link stops and the device closes before the processor goes away.
    void Stop()
    {
        session_.reset();
        device_.reset();
    }

    SimBusDevice& device() const { return *device_; }
    LinkSession& session() const { return *session_; }
    DataCommunication* link() const { return session_->link(); }

    QByteArray ProcessorName(int program) const { return testsupport::ProcessorName(*device_, program); }
    QByteArray ProcessorChannel(int program, int channel) const
    {
        return testsupport::ProcessorChannel(*device_, program, channel);
    }

private:
    std::unique_ptr<SimBusDevice> device_;
    std::unique_ptr<LinkSession> session_;
};

}
