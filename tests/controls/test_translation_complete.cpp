// Every text the sources translate has an English form in the translation file.

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "support/TestMain.h"

namespace {
struct Message {
    QString context;
    QString source;
    QString translation;
};

// Streams the .ts XML. A <name> sets the context for the messages after it, a <message> starts a
// new one under that context, and each <translation> appends the message. A message without a
// translation element is therefore not listed, and an unreadable file gives an empty list.
QVector<Message> ReadMessages(const QString& path)
{
    QVector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
            message = {context, QString(), QString()};
        else if (name == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            message.translation = xml.readElementText();
            messages.append(message);
        }
    }
    return messages;
}

// The newline separator keeps the same source text in two contexts as two distinct keys.
QString Key(const Message& m)
{
    return m.context + QLatin1Char('\n') + m.source;
}
}

class TestTranslationComplete : public QObject {
    Q_OBJECT

private slots:
    void everyTranslatedTextHasEnglish()
    {
        const QString source = QStringLiteral(TAVRIK_SOURCE_DIR);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString extracted = dir.filePath(QStringLiteral("extracted.ts"));
        QProcess lupdate;
        // lupdate extracts every translated text under src into a temporary .ts, without obsolete
        // entries or source locations.
        lupdate.start(QStringLiteral(TAVRIK_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                       QStringLiteral("none"), source + QStringLiteral("/src"), QStringLiteral("-ts"), extracted});
        // Allows up to 120 s for the scan of the whole source tree.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);

        QSet<QString> translated;
        const QVector<Message> ours = ReadMessages(source + QStringLiteral("/resources/Language/QT_English.ts"));
        for (const Message& m : ours) {
            // Empty translations do not count, so unfinished entries are reported as missing.
            if (!m.translation.isEmpty())
                translated.insert(Key(m));
        }
        const QVector<Message> used = ReadMessages(extracted);
        // An empty extraction would make the check pass trivially.
        QVERIFY(!used.isEmpty());
        QStringList missing;
        for (const Message& m : used) {
            if (!translated.contains(Key(m)))
                missing << m.context + QStringLiteral(": ") + m.source;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }
};

TAVRIK_TEST_MAIN(TestTranslationComplete)
#include "test_translation_complete.moc"
