/*
 * setFilledText lists each character of the filled text that has no GBK form. validate removes one
 * occurrence per listed character from the input and accepts only if the rest has a GBK form. So
 * with two such characters filled, a third is refused.
 */
#include "extras/GBKNameValidator.h"

#include "model/TextHelpers.h"

#include <QVector>

void GBKNameValidator::setFilledText(const QString& text)
{
    keptCharacters_.clear();
    for (const uint codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        if (!HasGBKForm(character))
            keptCharacters_ << character;
    }
}

QValidator::State GBKNameValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    QString rest = input;
    for (const QString& kept : keptCharacters_) {
        const int at = rest.indexOf(kept);
        if (at >= 0)
            rest.remove(at, kept.size());
    }
    return HasGBKForm(rest) ? Acceptable : Invalid;
}
