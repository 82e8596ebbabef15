/*
 * Applies each in-use link pair in one direction, putting the target channel into the source's
 * group and copying the source's EQ onto it.
 */
#include "mainwindow/ChannelLinks.h"

#include "dialogs/Msg_LinkCH_Dlg.h"
#include "model/ChannelTypes.h"
#include "model/Defaults.h"
#include "model/Selection.h"

bool CopyRLChannels(int direction)
{
    bool copied = false;
    for (const LRLinkPair& pair : LRLinkPairs) {
        if (!pair.inUse)
            continue;
        // Any direction other than left-to-right copies right onto left.
        const bool leftToRight = direction == LinkCopyLeftToRight;
        const int from = leftToRight ? pair.left : pair.right;
        const int to = leftToRight ? pair.right : pair.left;
        LinkGroupID[std::size_t(to)] = from;
        CopyOutCHEQ(from, to);
        copied = true;
    }
    return copied;
}
