#pragma once
// Ctrl+C (and a plain kill): the command ends cleanly at its next step, once
// its last send has drained. During a firmware upgrade it is refused, with a
// message: an interrupted upgrade leaves a processor that does not start.

namespace CliInterrupt {
void Install();
bool Requested();
// While set, an interrupt only says that it is refused.
void SetRefused(bool refused);
}
