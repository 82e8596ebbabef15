#include "programs/FactoryProgramFile.h"

#include "model/FileReplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// The factory files live in a static library; registering them here keeps the
// linker from dropping them. Outside any namespace, as the macro needs.
static int RegisterFactoryPrograms()
{
    Q_INIT_RESOURCE(factoryprograms);
    return 0;
}
static const int factoryProgramsRegistered = RegisterFactoryPrograms();

QString FactoryProgramResource(int n)
{
    return QStringLiteral(":/Theme/Default/DefaultPreset/%1.Q7ZN_SINGLE").arg(n);
}

QString FactoryProgramCopyPath(int n)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents + QStringLiteral("/TJ_Default_MCU_Data_%1.Q7ZN_SINGLE").arg(n);
}

bool ProvideFactoryProgramCopy(int n)
{
    const QString path = FactoryProgramCopyPath(n);
    if (QFileInfo(path).isFile())
        return true;
    QFile factory(FactoryProgramResource(n));
    if (!factory.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = factory.readAll();
    // A fresh home may have no documents folder yet.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // No half file is ever left to be read as factory data.
    return ReplaceFileWith(path, bytes);
}
