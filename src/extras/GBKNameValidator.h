#pragma once
// The validator of a program-name entry: the processor keeps names as GBK, so
// a character without a GBK form is refused as it is typed rather than stored
// as "?".

#include <QValidator>

class GBKNameValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};
