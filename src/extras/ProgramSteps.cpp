/*
 * Recalls, stores-as and deletes the six stored programs on the shared image. Each step looks up
 * the program's mirror with StoredProgramMirror and returns at once when there is none. It then
 * writes names, the current program number and request flags under one ImageLock. Recall and
 * store-as raise Pending before writing and set their own flag last, and only while UsbLinked. The
 * name helpers read the mirror names, falling back to a prefix and number.
 */
#include "extras/ProgramSteps.h"

#include "controls/myPushButton.h"
#include "link/RequestFlags.h"
#include "model/ImageGlobals.h"
#include "model/ImageLock.h"
#include "model/TextHelpers.h"

#include <algorithm>
#include <cstring>

namespace {
void CopyName(Byte* to, const Byte* from)
{
    // The whole fixed field is copied, padding included, with no search for an end.
    std::memcpy(to, from, ProgramHead::NameFieldSize);
}
}

void RecallStoredProgram(int index)
{
    // The argument is a 0-based index; the program number is one higher.
    const int program = index + 1;
    const ProgramBlock* stored = StoredProgramMirror(program);
    // Without a mirror nothing changes, not even the current program number.
    if (!stored)
        return;
    ImageLock lock;
    // The link state is read once, so Pending and Recall are both decided by the same value.
    const bool linked = UsbLinked;
    if (linked)
        RequestFlags.Pending = 1;
    // Only the name is copied into the live program; its channel data is not touched here.
    CopyName(CurProgram.name(), stored->name());
    CurMCUPresetID = program;
    CurSysData.setCurPresetID(Byte(program));
    SentSysData.setCurPresetID(Byte(program));
    if (linked)
        RequestFlags.Recall = 1;
}

void StoreLiveProgramAs(int program)
{
    ProgramBlock* stored = StoredProgramMirror(program);
    if (!stored)
        return;
    ImageLock lock;
    const bool linked = UsbLinked;
    if (linked)
        RequestFlags.Pending = 1;
    // The live name and the mirror's name both come from PresetNameBuf.
    CopyName(CurProgram.name(), PresetNameBuf.data());
    CopyName(stored->name(), PresetNameBuf.data());
    CurMCUPresetID = program;
    // The last-sent copy keeps its value, so the detector writes item 52 too.
    CurSysData.setCurPresetID(Byte(program));
    // While unlinked the name and number change only here: no channels are copied and no store is
    // requested.
    if (!linked)
        return;
    // What the processor holds, not edits still waiting to be sent.
    stored->channels = SentProgram.channels;
    RequestFlags.Store = 1;
}

void DeleteStoredProgram(int program)
{
    ProgramBlock* stored = StoredProgramMirror(program);
    if (!stored)
        return;
    ImageLock lock;
    std::memset(stored->name(), 0, ProgramHead::NameFieldSize);
    // A delete raises no Pending and does not check the link; DeleteSlot holds the 1-based program
    // number.
    RequestFlags.DeleteSlot = program;
}

QString StoredProgramName(int index)
{
    const ProgramBlock* stored = StoredProgramMirror(index + 1);
    // A missing mirror gives a null QString, which counts as empty.
    return stored ? FixedTextToQString(stored->name(), ProgramHead::NameFieldSize) : QString();
}

QString ShownProgramName(int index, const QString& prefix)
{
    const QString name = StoredProgramName(index);
    // For index 2 with no stored name and prefix "P", this gives "P3".
    return name.isEmpty() ? prefix + QString::number(index + 1) : name;
}

int FocusedButtonIndex(const QList<myPushButton*>& buttons)
{
    const auto focused = std::find_if(buttons.cbegin(), buttons.cend(),
                                      [](const myPushButton* button) { return button->hasFocus(); });
    return focused == buttons.cend() ? -1 : int(focused - buttons.cbegin());
}
