#pragma once
// Builds device frames from the header template and the parameter image.

#include "link/FrameLayout.h"
#include "model/ParamImage.h"

#include <QByteArray>
#include <array>
#include <cstdint>

// Bytes 0..13 of the next frame, then the 8 zero bytes a read carries.
struct FrameHeader {
    std::array<Frame::Byte, Frame::HeaderSize + Frame::PayloadItem> bytes{};

    Frame::Byte command() const { return bytes[Frame::CommandOffset]; }
    Frame::Byte program() const { return bytes[Frame::ProgramOffset]; }
    Frame::Byte type() const { return bytes[Frame::TypeOffset]; }
    Frame::Byte id() const { return bytes[Frame::IdOffset]; }
    Frame::Byte item() const { return bytes[Frame::ItemOffset]; }
    int length() const { return ReadU16(&bytes[Frame::LengthOffset]); }

    // Fills everything but the sync bytes, start byte and header constant.
    void fill(Frame::Byte command, int type, int id, int item, int program, int length);
};

// Starts with the sync bytes, start byte and header constant in place.
extern FrameHeader FrameHead;

// The frame FrameHead describes, with its payload taken from the image:
// the last-sent copies for parameters, the current live name for a name write.
// A firmware-upgrade step (in upgrade mode) takes its payload from the image's
// parts instead: `count` is the number of part bytes a header or block takes
// from the front of its part, or the checksum an end step carries; a `last`
// block is padded after its bytes.
QByteArray BuildCmdFrame(bool last = false, int count = 0);
