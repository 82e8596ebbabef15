#pragma once
// The exit statuses scripts rely on, and the one line on standard error that
// names what went wrong.

#include <QString>

namespace CliExit {
constexpr int Done = 0;
constexpr int Usage = 1;
// No processor, a processor in use, or the link lost.
constexpr int Link = 2;
// Refused input: nothing was sent.
constexpr int Refused = 3;
}

// "tavrik-cli: " and the text, on standard error.
void PrintError(const QString& text);
// The text and a newline on standard output, in UTF-8.
void PrintLine(const QString& text);
