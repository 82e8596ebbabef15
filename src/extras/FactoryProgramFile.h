#pragma once
// The factory files of the six built-in stored programs: compiled in, and
// copied to the user's documents folder before a restore reads them.

#include <QString>

// The compiled-in factory file of stored program n (1..6).
QString FactoryProgramResource(int n);
// Where the copy of that file lies in the user's documents folder.
QString FactoryProgramCopyPath(int n);
// Writes the compiled-in file of program n to the path whole, replacing any
// file there only once the new one is complete; false when it could not.
bool WriteFactoryProgramCopy(int n, const QString& path);
