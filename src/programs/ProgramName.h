#pragma once
// The rule of a program's name as the processor keeps it: at most 13 GBK
// bytes, every character with a GBK form (GBK would write "?" for any other).
// The name entry of a store and the file menu's naming after a file keep to it.

#include <QString>

// The text without the characters that have no GBK form, cut to 13 GBK bytes.
QString StorableProgramName(const QString& text);
// What a window says when it left such characters out of a name or refused them.
QString UnstorableCharactersMessage();
