#pragma once
// The rule of a program's name as the processor keeps it: at most 13 GBK
// bytes, every character with a GBK form (GBK would write "?" for any other).
// The name entry of a store and the file menu's naming after a file keep to it.

#include <QString>

// The text without the characters that have no GBK form, cut to 13 GBK bytes.
QString StorableProgramName(const QString& text);
// A name given whole, as the store's name entry takes it: trimmed, and cut to
// 13 GBK bytes as the entry cuts what goes in past its end. Empty, with what
// the entry says in *refusal, for a blank name or one with a character that
// has no GBK form (the entry refuses such characters).
QString EnteredProgramName(const QString& text, QString* refusal);
// What a window says when it left such characters out of a name or refused them.
QString UnstorableCharactersMessage();
QString EmptyNameMessage();
