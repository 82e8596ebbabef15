// The shared-pattern validator gives the verdicts and positions of Qt's own
// regular-expression validator, for boxes that share one compiled pattern.

#include "controls/SharedPatternValidator.h"
#include "support/TestMain.h"

#include <QRegularExpressionValidator>

#include <tuple>

namespace {
// The verdict, the position and the text as a validator leaves them.
using Verdict = std::tuple<int, int, QString>;

// Runs validate on a copy of the input and returns the state together with the position and text
// the validator left, so a difference in any of the three fails QCOMPARE.
Verdict VerdictOf(const QValidator& validator, const QString& input)
{
    QString text = input;
    // Starts at 1 rather than 0, so any change either validator makes to the cursor shows in the
    // tuple.
    int position = 1;
    const QValidator::State state = validator.validate(text, position);
    return {int(state), position, text};
}
}

class TestSharedPatternValidator : public QObject {
    Q_OBJECT
private slots:
    void sameVerdictsAsQt_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("input");
        const QString number = QStringLiteral("-?[0-9]{0,9}\\.?[0-9]{0,9}");
        const QString word = QStringLiteral("[A-Za-z0-9]+");
        const QString exact = QStringLiteral("abc");
        QTest::newRow("number: whole") << number << "-12.5";
        QTest::newRow("number: empty") << number << "";
        QTest::newRow("number: a letter") << number << "1x";
        // Nineteen digits exceed the nine plus nine the pattern allows even with a point.
        QTest::newRow("number: too long") << number << "1234567890123456789";
        QTest::newRow("word: digits and letters") << word << "a1B2";
        QTest::newRow("word: empty") << word << "";
        QTest::newRow("word: a space") << word << "a b";
        // "ab" is only a prefix of "abc", the partial-match case.
        QTest::newRow("exact: a beginning") << exact << "ab";
        QTest::newRow("exact: whole") << exact << "abc";
        QTest::newRow("exact: one too many") << exact << "abcd";
        QTest::newRow("exact: wrong start") << exact << "x";
    }
    void sameVerdictsAsQt()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, input);
        // Ours gets the pattern anchored by hand, while Qt's validator gets the bare pattern.
        const QRegularExpression shared(QRegularExpression::anchoredPattern(pattern));
        const SharedPatternValidator ours(shared, nullptr);
        // A second validator on the same QRegularExpression must give the same verdict as the
        // first.
        const SharedPatternValidator second(shared, nullptr);
        const QRegularExpressionValidator qts(QRegularExpression(pattern), nullptr);

        const Verdict expected = VerdictOf(qts, input);
        QCOMPARE(VerdictOf(ours, input), expected);
        QCOMPARE(VerdictOf(second, input), expected);
    }
};

TAVRIK_TEST_MAIN(TestSharedPatternValidator)
#include "test_shared_pattern_validator.moc"
