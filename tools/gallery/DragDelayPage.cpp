// The speaker-position view working against the image (a linked processor's
// too), with the delays of outputs 1 to 4 shown beside it as the view writes
// them.

#include <QLabel>

#include "GalleryRegistry.h"
#include "controls/WindowScaling.h"
#include "delay/DragDelayForm.h"
#include "delay/DragDelayWidget.h"
#include "model/ProgramImages.h"

namespace {
constexpr int ReadoutWidth = 150;
constexpr int CornerOutputs = 4;

QString DelayReadout()
{
    QString text;
    for (int k = 0; k < CornerOutputs; ++k)
        text += QStringLiteral("CH%1: %2\n").arg(k + 1).arg(CurProgram.channels[std::size_t(k)].settings.delay());
    return text;
}

QWidget* BuildDragDelay()
{
    auto* page = new QWidget;
    page->setWindowTitle(QStringLiteral("Tavrik speaker-position view"));
    page->setObjectName(QStringLiteral("DragDelayPage"));
    page->setStyleSheet(QStringLiteral("QWidget#DragDelayPage { background: #16191c; }"));
    auto* form = new DragDelayForm(page);
    // The form placed the point from the delays in scaled pixels already; the
    // scaling of the rest, as an owner shows it, must not move it. A seat
    // button would place it again but write its delays.
    auto* point = form->findChild<DragDelayWidget*>(QStringLiteral("QBtn_DragDelay"));
    const QPoint placed = point->pos();
    ScaleDialogToFactor(form);
    point->move(placed);
    auto* readout = new QLabel(DelayReadout(), page);
    readout->setStyleSheet(QStringLiteral("color: #cbd2db;"));
    readout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    readout->setGeometry(form->width(), 0, ReadoutWidth, form->height());
    QObject::connect(form, &DragDelayForm::delaysChanged, readout, [readout] { readout->setText(DelayReadout()); });
    page->setFixedSize(form->width() + ReadoutWidth, form->height());
    return page;
}

const GalleryPageRegistration dragDelayPage({QStringLiteral("dragdelay"),
                                             QStringLiteral("the speaker-position view over the cabin"),
                                             BuildDragDelay, PageLink::Sends});
}
