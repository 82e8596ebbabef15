#pragma once
// The send queue: complete frames in sending order; the head is in flight.
// Accessed only with the link mutex held.

#include <QByteArray>
#include <QList>

extern QList<QByteArray> FrameQueue;
extern QList<int> FrameNumList;    // progress number per frame: 0 single, 1.. for a bulk job
extern QList<int> FrameStepList;   // firmware-upgrade step per frame

void ClearSendQueue();
void PopCmdFrame();
