#pragma once
// The steps on the six stored programs that every window takes: recall, store,
// delete and factory restore. Each writes the image and raises the link's
// requests under the image lock as one step: the gate first, then what the job
// reads, the job's own request last. The windows ask and show; the link does
// the transfers. Programs are numbered 1..6; any other number does nothing.

#include <QString>

// Recall: the live name from the program's mirror, and the program becomes the
// current one. Only the current copy of the system data takes it, so the
// detector writes item 52 once the recall's hold opens the gate. While linked
// the recall is requested.
void RecallStoredProgram(int program);
// Store of the live program under the name in PresetNameBuf, which the live
// program takes too; the program becomes the current one. While linked the
// mirror takes the last-sent channel blocks, which is what the store sends,
// and the store is requested.
void StoreLiveProgramAs(int program);
// Delete, only while linked: the mirror's name cleared and the delete
// requested. The current program's marker is cleared first, so the live
// program keeps its name; another program's delete leaves the marker alone.
// False when nothing was done.
bool DeleteStoredProgram(int program);
// Factory restore, only while linked: deleted as above, but the mirror named
// builtInName; then the factory file in the documents folder (copied there
// when none is) is loaded into the mirror's channel blocks, the live program
// takes the file's program name, and the store is requested. False when no
// factory file could be read: the delete still goes out, no store follows.
bool RestoreFactoryProgram(int program, const QString& builtInName);

// The name in the program's mirror; empty when it has none.
QString StoredProgramName(int program);
// That name, or when empty the prefix followed by the program number.
QString ShownProgramName(int program, const QString& prefix);
