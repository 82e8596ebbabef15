#pragma once
// The default-data file in the user's documents folder: a copy of the
// compiled-in factory preset of the complete device. Nothing reads it back.

#include <QString>

// The file's path in the documents folder; empty when there is no such folder.
QString DefaultDataFilePath();
// Writes the factory preset to the path. An earlier file there is replaced
// only by a completely written new one; false when the factory preset is not
// compiled in or the file cannot be written, and the earlier file is kept.
// A missing folder is not created.
bool WriteDefaultDataFile(const QString& path);
