#pragma once
// Frames on the processor's side: collecting a host frame from its reports,
// checking it, and building and cutting the replies.

#include "SimLayout.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace Sim {
// What a host frame asks.
struct Request {
    Byte command = 0;
    Byte program = 0;
    Byte type = 0;
    Byte id = 0;
    Byte item = 0;
    QByteArray payload;
};

// Puts a host frame back together from the reports it was cut into: a frame
// starts with the sync bytes and the start byte, its length comes from its
// header, and the rest of its last report is padding.
class FrameAssembler {
public:
    // data: the 64 data bytes of one report. Returns the frame this report
    // completes, or an empty array.
    QByteArray Feed(const QByteArray& data);
    void Clear() { pending_.clear(); }

private:
    QByteArray pending_;
};

// False for a frame whose end byte, check byte or command is wrong.
bool ParseHostFrame(const QByteArray& frame, Request* request);

// A reply frame echoing the request's program, data type, id and item.
QByteArray BuildReplyFrame(Byte command, const Request& request, const QByteArray& payload);

// The 65-byte input reports carrying the bytes; the last one zero padded.
QList<QByteArray> CutIntoReports(const QByteArray& bytes);

// "72 72 72 EE A1 ...": upper-case hex on one line.
QString FrameToHex(const QByteArray& frame);
}
