#include "extras/GBKNameValidator.h"

#include "model/TextHelpers.h"

QValidator::State GBKNameValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    return HasGBKForm(input) ? Acceptable : Invalid;
}
