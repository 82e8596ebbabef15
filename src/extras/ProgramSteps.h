#pragma once
// The steps both program dialogs take on the six stored programs. Each step
// writes the image and sets its requests under the image lock as one step:
// the gate first, then what the job reads, the job's own request last.

#include <QList>
#include <QString>

class myPushButton;

constexpr int StoredProgramCount = 6;

// Recall of stored program index + 1 (index 0..5): the live name from its
// mirror, the current stored program in both system copies, so item 52 is not
// written again; the gate and the recall only while linked.
void RecallStoredProgram(int index);
// Store-as of the live program into stored program 1..6 under the name in
// PresetNameBuf; while linked, the last-sent channel blocks go into the mirror
// and the store is requested.
void StoreLiveProgramAs(int program);
// Clears the mirror's name of stored program 1..6 and requests its delete.
void DeleteStoredProgram(int program);

// The name in the mirror of stored program index + 1 (index 0..5); empty when it has none.
QString StoredProgramName(int index);
// That name, or when empty the prefix followed by the program number.
QString ShownProgramName(int index, const QString& prefix);
// Index of the first button that has the keyboard focus, -1 when none has.
int FocusedButtonIndex(const QList<myPushButton*>& buttons);
