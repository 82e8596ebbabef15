#include "controls/SetLanguage.h"

#include <QCoreApplication>
#include <QTranslator>

int CurLanguage = LanguageUnset;

namespace {
const QString EnglishTranslation = QStringLiteral(":/Language/QT_English.qm");
}

SetLanguage::SetLanguage()
    : translator_(new QTranslator)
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
    if (type == currentType_)
        return true;
    QCoreApplication::removeTranslator(translator_);
    if (type == LanguageEnglish) {
        if (!translator_->load(EnglishTranslation))
            return false;
        QCoreApplication::installTranslator(translator_);
    }
    currentType_ = type;
    emit LanguageChaned();
    return true;
}
