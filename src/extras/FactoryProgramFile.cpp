#include "extras/FactoryProgramFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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

bool WriteFactoryProgramCopy(int n, const QString& path)
{
    QFile factory(FactoryProgramResource(n));
    if (!factory.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = factory.readAll();
    // A fresh home may have no documents folder yet.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Written beside the earlier copy and renamed over it once complete, so a
    // failed write leaves no half file to be read as factory data.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
