#pragma once
// The state as one JSON document (dump, status --json, file show), and the
// values in which two documents differ.

#include <QJsonObject>
#include <QStringList>

// The image as the document; firmware null when no processor was read.
QJsonObject StateDocument(const QString& firmware);
// One line per value that differs: "path: a -> b".
QStringList DocumentDifferences(const QJsonObject& a, const QJsonObject& b);
