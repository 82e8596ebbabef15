#pragma once
// A regular-expression validator whose expression is compiled once for all
// its copies: a window with a hundred entry boxes would otherwise compile
// (and machine-code translate) the same pattern a hundred times.

#include <QRegularExpression>
#include <QValidator>

class SharedPatternValidator : public QValidator {
    Q_OBJECT
public:
    // The whole text must match, as with QRegularExpressionValidator. Pass the
    // same long-lived expression to every box: copies share its compiled form.
    SharedPatternValidator(const QRegularExpression& expression, QObject* parent);

    State validate(QString& input, int& position) const override;

private:
    QRegularExpression anchored_;
};
