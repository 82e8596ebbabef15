/*
 * Writes one UTF-8 line to standard error or output, flushing each at once.
 */
#include "CliExit.h"

#include <cstdio>

void PrintError(const QString& text)
{
    std::fprintf(stderr, "tavrik-cli: %s\n", text.toUtf8().constData());
    std::fflush(stderr);
}

void PrintLine(const QString& text)
{
    std::fprintf(stdout, "%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}
