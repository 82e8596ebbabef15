/*
 * Keeps one pair of translators for the whole process. The program's English translation is
 * installed only for English. The toolkit's Chinese translation is installed for every other type.
 * A signal follows each real change.
 */
#include "controls/SetLanguage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QTranslator>

int CurLanguage = LanguageUnset;

namespace {
const QString EnglishTranslation = QStringLiteral(":/Language/QT_English.qm");
// Debian's qttranslations5-l10n.
const QString ToolkitChineseTranslation = QStringLiteral("qtbase_zh_CN");
}

SetLanguage::SetLanguage()
    : translator_(new QTranslator)
    , toolkitTranslator_(new QTranslator)
{
}

SetLanguage* SetLanguage::instance()
{
    // Lives until the process ends, like the translator it installs.
    static SetLanguage* const switcher = new SetLanguage;
    return switcher;
}

bool SetLanguage::setLanguage(int type)
{
    // Asking for the current type again installs nothing and emits no signal.
    if (type == currentType_)
        return true;
    // Removed first, so a change away from English drops it; for English it is loaded and
    // installed again.
    QCoreApplication::removeTranslator(translator_);
    if (type == LanguageEnglish) {
        if (!translator_->load(EnglishTranslation))
            return false;
        QCoreApplication::installTranslator(translator_);
    }
    UseToolkitChinese(type != LanguageEnglish);
    currentType_ = type;
    emit LanguageChaned();
    return true;
}

// Without the translation the toolkit's dialogs stay in English.
void SetLanguage::UseToolkitChinese(bool use)
{
    QCoreApplication::removeTranslator(toolkitTranslator_);
    if (!use)
        return;
    // Loaded only once; later switches back to Chinese reuse the loaded translator.
    if (toolkitTranslator_->isEmpty()
        && !toolkitTranslator_->load(ToolkitChineseTranslation, QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
        qDebug() << "no Chinese translation of the toolkit's own dialogs";
        return;
    }
    QCoreApplication::installTranslator(toolkitTranslator_);
}
