#pragma once
// The commands tavrik-sim reads on its standard input, for --help and "help".

#include <QString>

namespace SimCommandHelp {
// One command a line, with its arguments and what it does.
QString Lines();
// All command names with their arguments on one line.
QString OneLine();
}
