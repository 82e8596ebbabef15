#include "mainwindow/DefaultDataFile.h"

#include "model/FileReplace.h"

#include <QFile>
#include <QStandardPaths>

// The factory preset lives in a static library; registering it here, before
// main, keeps the linker from dropping it. Outside any namespace, as the macro needs.
static int RegisterFactoryPreset()
{
    Q_INIT_RESOURCE(factorypreset);
    return 0;
}
static const int factoryPresetRegistered = RegisterFactoryPreset();

namespace {
const QString FactoryPresetResource = QStringLiteral(":/Theme/Default/DefaultPreset/FACTORY.Q7ZN_ALL");
const QString DefaultDataFileName = QStringLiteral("TJ_Default_Data.Q7ZN_ALL");
}

QString DefaultDataFilePath()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return {};
    return documents + QLatin1Char('/') + DefaultDataFileName;
}

bool WriteDefaultDataFile(const QString& path)
{
    QFile factory(FactoryPresetResource);
    if (!factory.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = factory.readAll();

    return ReplaceFileWith(path, bytes);
}
