#pragma once
// Small helpers for tests that speak frames: hex text, reply frames, reports.

#include "link/FrameLayout.h"
#include "link/UsbReport.h"
#include "model/ParamImage.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

// "72 72 EE" -> bytes; spaces are ignored.
inline QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// Bytes of the image, to compare as a whole.
inline QByteArray BytesOf(const Frame::Byte* data, int size)
{
    return QByteArray(reinterpret_cast<const char*>(data), size);
}

inline QString ToHex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex(' ').toUpper()); }

// A frame as the processor sends it.
inline QByteArray ReplyFrame(char command, int program, int type, int id, int item, const QByteArray& payload = {})
{
    QByteArray f;
    f.append(3, char(Frame::Sync));
    f.append(char(Frame::Start));
    f.append(command);
    f.append(char(Frame::HeaderConstant));
    f.append(char(program));
    f.append(char(type));
    f.append(char(id));
    f.append(char(item));
    f.append(2, '\0');
    f.append(char(payload.size() & 0xFF));
    f.append(char(payload.size() >> 8));
    f.append(payload);
    char check = 0;
    for (int i = Frame::ChecksumFrom; i < f.size(); ++i)
        check ^= f[i];
    f.append(check);
    f.append(char(Frame::End));
    return f;
}

// Host frames, as the processor receives them.
inline QByteArray WriteFrame(int type, int id, int item, int program, const QByteArray& payload)
{
    return ReplyFrame(char(Frame::CmdWrite), program, type, id, item, payload);
}
inline QByteArray ReadFrame(int type, int id, int item, int program)
{
    return ReplyFrame(char(Frame::CmdRead), program, type, id, item, QByteArray(Frame::PayloadItem, '\0'));
}

// Stream bytes cut into 64-byte report data, the rest of the last one zero.
inline QList<QByteArray> ToReportData(const QByteArray& stream)
{
    QList<QByteArray> reports;
    for (int at = 0; at < stream.size(); at += Frame::ReportDataSize) {
        QByteArray r = stream.mid(at, Frame::ReportDataSize);
        r.append(Frame::ReportDataSize - r.size(), '\0');
        reports.append(r);
    }
    return reports;
}

// Puts 64 data bytes into the input report, as a read from the device does.
inline void LoadInputReport(const QByteArray& data)
{
    UsbInputReport.fill(0);
    for (int i = 0; i < data.size() && i < Frame::ReportDataSize; ++i)
        UsbInputReport[std::size_t(i + 1)] = Frame::Byte(data[i]);
}

// "W t4 id2 item0 p3 n296": what a frame asks, without its payload.
inline QString Describe(const QByteArray& frame)
{
    const auto at = [&](int offset) { return int(Frame::Byte(frame[offset])); };
    return QStringLiteral("%1 t%2 id%3 item%4 p%5 n%6")
        .arg(at(Frame::CommandOffset) == Frame::CmdWrite ? "W" : "R")
        .arg(at(Frame::TypeOffset))
        .arg(at(Frame::IdOffset))
        .arg(at(Frame::ItemOffset))
        .arg(at(Frame::ProgramOffset))
        .arg(frame.size() - Frame::Overhead);
}

inline QStringList Described(const QList<QByteArray>& frames)
{
    QStringList list;
    for (const QByteArray& f : frames)
        list << Describe(f);
    return list;
}

// Frames as Describe() writes them; a read asks with one empty item.
inline QString DescribedWrite(int type, int id, int item, int program, int n)
{
    return QStringLiteral("W t%1 id%2 item%3 p%4 n%5").arg(type).arg(id).arg(item).arg(program).arg(n);
}
inline QString DescribedRead(int type, int id, int item, int program)
{
    return QStringLiteral("R t%1 id%2 item%3 p%4 n8").arg(type).arg(id).arg(item).arg(program);
}
// System items go to program 0; the name is the one item of 16 bytes.
inline QString SystemWrite(int id)
{
    return DescribedWrite(Frame::TypeSystem, id, 0, 0, id == SysId::Name ? 16 : 8);
}
inline QString NameWrite(int program)
{
    return DescribedWrite(Frame::TypeSystem, SysId::Name, 0, program, 16);
}
// A program's six channel blocks, each whole in one frame.
inline QStringList ChannelWrites(int program)
{
    QStringList list;
    for (int c = 0; c < OutChannelMax; ++c)
        list << DescribedWrite(Frame::TypeOutput, c, 0, program, ChannelBlock::Size);
    return list;
}
inline QStringList ChannelReads(int program)
{
    QStringList list;
    for (int c = 0; c < OutChannelMax; ++c)
        list << DescribedRead(Frame::TypeOutput, c, 0, program);
    return list;
}

// The link's read of the processor's settings after the version check:
// system items 2, 5, 6, 52 and 8, the seven names, the six live channels.
inline QStringList FullReadDescribed()
{
    const int systemIds[] = {SysId::Input, SysId::Output, SysId::ChTypes, SysId::CurPreset, SysId::Power};
    QStringList reads;
    for (int id : systemIds)
        reads << DescribedRead(Frame::TypeSystem, id, 0, 0);
    for (int program = Frame::LiveProgram; program <= StoredProgramCount; ++program)
        reads << DescribedRead(Frame::TypeSystem, SysId::Name, 0, program);
    for (int channel = 0; channel < OutChannelMax; ++channel)
        reads << DescribedRead(Frame::TypeOutput, channel, Frame::ItemWholeBlock, 0);
    return reads;
}

}
