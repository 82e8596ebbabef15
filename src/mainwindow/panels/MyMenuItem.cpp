/*
 * Builds a menu title row: one label, named so the style sheet can find it, in a margin-free
 * layout of fixed minimum height.
 */
#include "mainwindow/panels/MyMenuItem.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int TitleRowMinHeight = 28;
}

MyMenuItem::MyMenuItem(const QString& title, QWidget* parent)
    : QWidget(parent)
{
    auto* label = new QLabel(title, this);
    label->setObjectName(QStringLiteral("MyQMenuTitle"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(label);
    setMinimumHeight(TitleRowMinHeight);
}
