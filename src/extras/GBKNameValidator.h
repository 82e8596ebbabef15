#pragma once
// The validator of a program-name entry: the processor keeps names as GBK, so
// a character without a GBK form is refused as it is typed rather than stored
// as "?". A stored name may hold such characters (bytes that are no GBK text);
// those the entry is filled with stay, as many as there were.

#include <QStringList>
#include <QValidator>

class GBKNameValidator : public QValidator {
public:
    using QValidator::QValidator;

    // The text the entry is filled with; call before the entry shows it.
    void setFilledText(const QString& text);

    State validate(QString& input, int& pos) const override;

private:
    // The characters of the filled text without a GBK form, one per occurrence.
    QStringList keptCharacters_;
};
