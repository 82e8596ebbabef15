/*
 * Fits program names to the processor's GBK byte limit, either by filtering out characters that
 * cannot be stored or by refusing the whole name.
 */
#include "programs/ProgramName.h"

#include "model/ParamImage.h"
#include "model/TextHelpers.h"

#include <QCoreApplication>
#include <QVector>

QString StorableProgramName(const QString& text)
{
    QString kept;
    // Walks code points, so a character outside the basic plane is tested whole rather than as two
    // halves.
    for (const uint codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        if (HasGBKForm(character))
            kept += character;
    }
    return CutGBKText(kept, ProgramHead::NameBytesStored);
}

// refusal must point to a string; it is written only when the result is empty.
QString EnteredProgramName(const QString& text, QString* refusal)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        *refusal = EmptyNameMessage();
        return QString();
    }
    if (!HasGBKForm(trimmed)) {
        *refusal = UnstorableCharactersMessage();
        return QString();
    }
    return CutGBKText(trimmed, ProgramHead::NameBytesStored);
}

QString UnstorableCharactersMessage()
{
    return QCoreApplication::translate("ProgramName", "名称中有设备无法保存的字符！");
}

QString EmptyNameMessage()
{
    return QCoreApplication::translate("ProgramName", "名称不能为空！");
}
