#pragma once
// Standard output of tavrik-sim, shared by the command answers and the frame
// log of every serving thread: whole lines, flushed at once.

#include <QString>

void SimWriteLine(const QString& line);
