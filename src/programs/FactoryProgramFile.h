#pragma once
// The factory files of the six built-in stored programs: compiled in, and
// copied to the user's documents folder, where a restore reads them.

#include <QString>

// The compiled-in factory file of stored program n (1..6).
QString FactoryProgramResource(int n);
// Where the copy of that file lies in the user's documents folder.
QString FactoryProgramCopyPath(int n);
// A copy of program n's factory file at its path: one already there is kept
// (the user may have changed it), else the compiled-in file is written there
// whole. False when there is none and none could be written.
bool ProvideFactoryProgramCopy(int n);
