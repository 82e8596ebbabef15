// The polarity dialog, the factory-reset password gate and the input-source
// panel, working against the image: output 3 inverted, the low-level input
// in use and mixed with itself; linked to a processor, the processor's.

#include <QWidget>

#include "GalleryRegistry.h"
#include "GallerySession.h"
#include "controls/WindowScaling.h"
#include "extras/EncryPwd_Dlg.h"
#include "extras/InputSourceDlg.h"
#include "extras/PhaseSetDlg.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"

namespace {
constexpr int PageMargin = 12;
constexpr int Spacing = 16;
constexpr int ShownChannel = 2;
constexpr Byte Inverted = 1;
constexpr Byte LowLevelSource = 3;

void FillImage()
{
    if (GalleryLinked())
        return;
    InitDefaultData();
    CurProgram.channels[ShownChannel].settings.setPhase(Inverted);
    CurSysData.setInputSource(LowLevelSource);
    CurSysData.setMixerSource(LowLevelSource);
}

// Places the window at (x, y) in the page, as a child without its own frame.
void Embed(QWidget* window, QWidget* page, int x, int y)
{
    window->setWindowFlags(Qt::Widget);
    window->setParent(page);
    window->move(x, y);
}

QWidget* BuildExtrasDialogs()
{
    FillImage();
    auto* page = new QWidget;
    page->setWindowTitle(QStringLiteral("Tavrik polarity, password and input-source windows"));
    page->setObjectName(QStringLiteral("ExtrasDialogsPage"));
    page->setStyleSheet(QStringLiteral("QWidget#ExtrasDialogsPage { background: #16191c; }"));

    auto* phase = new PhaseSetDlg;
    phase->setChannel(ShownChannel);
    // The password gate scales itself; the other two leave it to the window that holds them.
    ScaleDialogToFactor(phase);
    auto* password = new EncryPwd_Dlg;
    auto* sources = new InputSourceDlg;
    sources->ChangeLanguage();
    ScaleDialogToFactor(sources);

    Embed(phase, page, PageMargin, PageMargin);
    Embed(password, page, phase->x() + phase->width() + Spacing, PageMargin);
    const int secondRow = PageMargin + qMax(phase->height(), password->height()) + Spacing;
    Embed(sources, page, PageMargin, secondRow);
    const int width = qMax(password->x() + password->width(), sources->width() + PageMargin) + PageMargin;
    page->setFixedSize(width, secondRow + sources->height() + PageMargin);
    return page;
}

const GalleryPageRegistration extrasDialogsPage({QStringLiteral("extrasdialogs"),
                                                 QStringLiteral("the polarity dialog, the password gate and the input-source panel"),
                                                 BuildExtrasDialogs, PageLink::Sends});
}
