/*
 * Checks the input against the shared expression; a partial match counts as Intermediate, so
 * unfinished typing is not rejected.
 */
#include "controls/SharedPatternValidator.h"

SharedPatternValidator::SharedPatternValidator(const QRegularExpression& expression, QObject* parent)
    : QValidator(parent), anchored_(expression)
{
}

// The verdicts of QRegularExpressionValidator.
QValidator::State SharedPatternValidator::validate(QString& input, int& position) const
{
    const QRegularExpressionMatch match = anchored_.match(input, 0, QRegularExpression::PartialPreferCompleteMatch);
    if (match.hasMatch())
        return Acceptable;
    if (input.isEmpty() || match.hasPartialMatch())
        return Intermediate;
    // On an invalid input the cursor moves to its end.
    position = input.size();
    return Invalid;
}
