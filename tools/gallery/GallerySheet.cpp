/*
 * Builds gallery sheets. The constructor gives the widget a grid with scaled margins and the
 * shared style sheet. addSection puts a framed, captioned column into one grid cell and returns
 * the row that its controls go into. The style rules select by object name, so sections, captions
 * and notes made here or by Captioned take their looks from the sheet they sit in.
 */
#include "GallerySheet.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "model/ToolSettings.h"

namespace {
const QString SheetStyle = QStringLiteral(
    "#GallerySheet{background:#16191c;}"
    "#GallerySection{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #1e2327,stop:1 #1a1e21);"
    "border:1px solid #2e363c;border-radius:3px;}"
    "#GalleryCaption{color:#cbd2db;}"
    "#GalleryNote{color:#6f6f6f;font-size:10px;}");
}

GallerySheet::GallerySheet(const QString& title)
    : grid_(new QGridLayout(this))
{
    setObjectName(QStringLiteral("GallerySheet"));
    // Without this flag, a plain QWidget subclass does not paint the #GallerySheet background from
    // its style sheet.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(SheetStyle);
    setWindowTitle(title);
    const int margin = Scaled(12);
    grid_->setContentsMargins(margin, margin, margin, margin);
    grid_->setSpacing(Scaled(10));
}

QHBoxLayout* GallerySheet::addSection(const QString& caption, int row, int column, int columnSpan)
{
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("GallerySection"));
    auto* body = new QVBoxLayout(frame);
    const int margin = Scaled(8);
    body->setContentsMargins(margin, Scaled(4), margin, margin);
    body->setSpacing(Scaled(6));
    auto* label = new QLabel(caption, frame);
    label->setObjectName(QStringLiteral("GalleryCaption"));
    body->addWidget(label);
    auto* controls = new QHBoxLayout;
    controls->setSpacing(Scaled(10));
    body->addLayout(controls);
    // The stretch under the controls keeps them at the top when a taller neighbour in the same
    // grid row makes the frame grow.
    body->addStretch();
    grid_->addWidget(frame, row, column, 1, columnSpan);
    return controls;
}

QWidget* Captioned(QWidget* control, const QString& caption)
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Scaled(3));
    column->addWidget(control, 0, Qt::AlignHCenter);
    auto* label = new QLabel(caption, box);
    label->setObjectName(QStringLiteral("GalleryNote"));
    label->setAlignment(Qt::AlignHCenter);
    column->addWidget(label);
    column->addStretch();
    return box;
}
