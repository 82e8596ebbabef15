#pragma once
// The process-wide switch between the Chinese source texts and the compiled-in
// English translation. The toolkit's own texts (its file dialogs and their
// questions) follow: in Chinese with the toolkit's Chinese translation, when
// it is installed.

#include <QObject>

class QTranslator;

constexpr int LanguageUnset = 0;
constexpr int LanguageEnglish = 1;
constexpr int LanguageChinese = 2;

// The language windows read when they choose a text, picture or size.
extern int CurLanguage;

class SetLanguage : public QObject {
    Q_OBJECT
public:
    static SetLanguage* instance();

    // Installs the translation for English, removes it for any other type;
    // the toolkit's Chinese translation the other way round.
    // False when English was asked for and the translation could not be loaded:
    // then nothing changed and the caller must not store the choice.
    bool setLanguage(int type);

signals:
    void LanguageChaned();

private:
    SetLanguage();

    void UseToolkitChinese(bool use);

    QTranslator* translator_;
    QTranslator* toolkitTranslator_;
    int currentType_ = LanguageUnset;
};
