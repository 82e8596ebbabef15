/*
 * Holds the three parallel send lists, and clears them or drops their heads together.
 */
#include "link/SendQueue.h"

QList<QByteArray> FrameQueue;
QList<int> FrameNumList;
QList<int> FrameStepList;

void ClearSendQueue()
{
    FrameQueue.clear();
    FrameNumList.clear();
    FrameStepList.clear();
}

// Each list is checked on its own, so an empty list is simply skipped.
void PopCmdFrame()
{
    if (!FrameQueue.isEmpty())
        FrameQueue.removeFirst();
    if (!FrameNumList.isEmpty())
        FrameNumList.removeFirst();
    if (!FrameStepList.isEmpty())
        FrameStepList.removeFirst();
}
