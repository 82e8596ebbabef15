// The upgrade steps as frames: what each step carries, byte for byte, and the
// full-size DSP part the dialog cuts from a large image.

#include "support/FrameBytes.h"
#include "support/TestMain.h"

#include "link/DataCommunication.h"
#include "link/SendQueue.h"
#include "link/UpgradeState.h"
#include "model/Defaults.h"
#include "model/LinkState.h"

using namespace testsupport;

namespace {
// The DSP bytes of a large image: from offset 4 up to 0x3FFFF.
constexpr int LargeImageDspSize = 0x3FFFF - 4;

QByteArray Pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i % 253);
    return bytes;
}

QByteArray TakeQueue()
{
    QByteArray all;
    for (const QByteArray& frame : qAsConst(FrameQueue))
        all += frame;
    ClearSendQueue();
    return all;
}

QByteArray Payload(const QByteArray& frame) { return frame.mid(Frame::PayloadOffset, frame.size() - Frame::Overhead); }

quint32 DspOffsetOf(const QByteArray& frame)
{
    return ReadU32(reinterpret_cast<const Byte*>(frame.constData()) + Frame::PayloadOffset);
}
}

class TestUpgradeSteps : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        InitDefaultData();
        ClearSendQueue();
        InitUpgradeData();
        UpgradeMode = 1;
    }
    void cleanup() { UpgradeMode = 0; }

    // PAN part 01 02 03 04 | AA BB, MCU part 05 06 07 08 | CC.
    void panAndMcuFrames()
    {
        PANPart = Hex("01020304AABB");
        MCUPart = Hex("05060708CC");
        PANChecksum = UpgradePartChecksum(PANPart);
        MCUChecksum = UpgradePartChecksum(MCUPart);
        MCUState = 1;
        QCOMPARE(int(PANChecksum), 0x12 ^ 0xAA ^ 0xBB);
        DataCommunication link;

        link.UpgradeHexA();
        QCOMPARE(FrameStepList, (QList<int>{'6', '6', '1', '2', '3'}));
        QCOMPARE(FrameNumList, QList<int>());
        const QByteArray pan = TakeQueue();
        const QByteArray start = Hex("727272EE A1 01 00 09 36 00 0000 1000") + QByteArray(16, '\0') + Hex("8F AA");
        const QByteArray header = Hex("727272EE A1 01 00 09 31 00 0000 0400 01020304 98 AA");
        const QByteArray block = Hex("727272EE A1 01 00 09 32 00 0000 3000 AABB") + QByteArray(46, char(0xFF)) + Hex("BA AA");
        const QByteArray end = Hex("727272EE A1 01 00 09 33 00 0000 0100 03 98 AA");
        QCOMPARE(ToHex(pan.left(start.size())), ToHex(start));
        QCOMPARE(ToHex(pan.mid(2 * start.size(), header.size())), ToHex(header));
        QCOMPARE(ToHex(pan.mid(2 * start.size() + header.size(), block.size())), ToHex(block));
        QCOMPARE(ToHex(pan.right(end.size())), ToHex(end));
        QVERIFY(PANPart.isEmpty());

        // The MCU part after a PAN part: no start step of its own.
        link.UpgradeHexC();
        QCOMPARE(FrameStepList, (QList<int>{'7', '8', '9'}));
        const QByteArray mcu = TakeQueue();
        QCOMPARE(ToHex(mcu.right(17)), ToHex(Hex("727272EE A1 01 00 09 39 00 0000 0100 DE 4F AA")));
        QVERIFY(MCUPart.isEmpty());
    }

    // 5957 full blocks at offsets 0, 44, 88, ..., then a last one of 31 bytes
    // after its offset, zero to the end; then the final step.
    void largeDspPart()
    {
        const QByteArray dsp = Pattern(LargeImageDspSize);
        DSPPart = dsp;
        MCUChecksum = 0x5A;
        DataCommunication link;
        QList<QByteArray> frames;
        QList<int> steps;
        while (DSPState != 4) {
            link.UpgradeHexB();
            for (int i = 0; i < FrameQueue.size(); ++i) {
                frames << FrameQueue[i];
                steps << FrameStepList[i];
            }
            ClearSendQueue();
        }
        constexpr int FullBlocks = 5957;
        QCOMPARE(steps.size(), 2 + FullBlocks + 1 + 1);
        QCOMPARE(steps.mid(0, 2), (QList<int>{'6', ':'}));
        QCOMPARE(steps.count(';'), FullBlocks + 1);
        for (int k = 0; k < FullBlocks; ++k) {
            const QByteArray& frame = frames[2 + k];
            QCOMPARE(DspOffsetOf(frame), quint32(44 * k));
            QCOMPARE(Payload(frame).mid(4), dsp.mid(44 * k, 44));
        }
        const QByteArray last = frames[2 + FullBlocks];
        QCOMPARE(DspOffsetOf(last), quint32(44 * FullBlocks));
        QCOMPARE(Payload(last).mid(4), dsp.right(31) + QByteArray(13, '\0'));
        QCOMPARE(steps.last(), int('9'));
        QCOMPARE(Payload(frames.last()), Hex("5A"));
        QVERIFY(DSPPart.isEmpty());
    }

    // The start and erase steps and any other frame keep their usual payload
    // outside upgrade mode.
    void stepIdsOutsideUpgradeModeCarryZeros()
    {
        UpgradeMode = 0;
        PANPart = Hex("01020304AABB");
        DataCommunication link;
        link.UpgradeHexA();
        QCOMPARE(Payload(FrameQueue[2]), QByteArray(4, '\0'));
        QCOMPARE(PANPart, Hex("01020304AABB"));
    }
};

TAVRIK_TEST_MAIN(TestUpgradeSteps)
#include "test_upgrade_steps.moc"
