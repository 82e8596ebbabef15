#pragma once
// Links between left and right output channels, as the main window sets them.

// For each left/right pair of LRLinkPairs in use: direction 0 puts the right
// channel into the left channel's group and copies the left's EQ and crossover
// onto it, direction 1 the reverse. True when any pair was copied.
bool CopyRLChannels(int direction);
