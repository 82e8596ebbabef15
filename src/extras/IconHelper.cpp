/*
 * Loads an icon font from the resources once, at construction, and sets one symbol of it as the
 * text of a label or a button at a given point size. If no family loads, iconFont_ stays a default
 * QFont.
 */
#include "extras/IconHelper.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>

namespace {
constexpr char IconFontResource[] = ":/Theme/fontawesome-webfont.ttf";
}

IconHelper::IconHelper()
    : QObject(QCoreApplication::instance())
{
    const int id = QFontDatabase::addApplicationFont(QLatin1String(IconFontResource));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty())
        iconFont_ = QFont(families.first());
}

void IconHelper::setIcon(QLabel* label, QChar symbol, int pointSize)
{
    // A copy, so the point size of one call never changes the stored font used by the next.
    QFont font = iconFont_;
    font.setPointSize(pointSize);
    label->setFont(font);
    label->setText(QString(symbol));
}

void IconHelper::setIcon(QAbstractButton* button, QChar symbol, int pointSize)
{
    QFont font = iconFont_;
    font.setPointSize(pointSize);
    button->setFont(font);
    button->setText(QString(symbol));
}
