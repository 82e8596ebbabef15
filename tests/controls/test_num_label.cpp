/*
 * Tests NumLabel's text colour, the line breaking done by setFitText, and its click signals, using
 * Qt Test data-driven slots. Each `_data` slot fills a table whose rows the test slot of the same
 * name reads with QFETCH. The colour rows carry a lambda, so the action to apply travels with its
 * expected colour. TextOfWidth builds text of a known pixel width in the label's own font.
 * ShownColour reads the colour after polishing, so the check covers the colour the style sheet
 * actually yields.
 */
#include "controls/NumLabel.h"

#include "support/TestMain.h"

#include <QSignalSpy>

#include <functional>

using LabelAction = std::function<void(NumLabel&)>;
// Needed so QTest::addColumn<LabelAction> and QFETCH can store the std::function in a QVariant.
Q_DECLARE_METATYPE(LabelAction)

namespace {
// Appends whole copies of piece until the advance is at least width, so the result can pass width
// by up to one piece: a 60 px piece and width 250 give 300 px. piece must have a positive advance,
// or the loop never ends.
QString TextOfWidth(const QFontMetrics& metrics, const QString& piece, int width)
{
    QString text;
    while (metrics.horizontalAdvance(text) < width)
        text += piece;
    return text;
}

QColor ShownColour(NumLabel& label)
{
    // Style sheets reach the palette when the widget is polished, so without this the palette
    // could still hold the colour from before setStyleSheet.
    label.ensurePolished();
    return label.palette().color(QPalette::WindowText);
}
}

class TestNumLabel : public QObject {
    Q_OBJECT

private slots:
    void textColour_data()
    {
        QTest::addColumn<LabelAction>("action");
        QTest::addColumn<QString>("colour");

        // The colour strings are both the expected style-sheet text and, through QColor, the
        // expected palette colour. "#F00" is the short hex form.
        QTest::newRow("highlight on") << LabelAction([](NumLabel& l) { l.highlightOn(); }) << "#F00";
        QTest::newRow("highlight on, then off") << LabelAction([](NumLabel& l) {
            l.highlightOn();
            l.highlightOff();
        }) << "#666";
        QTest::newRow("column colour") << LabelAction([](NumLabel& l) { l.setTextColor(QStringLiteral("#45f739")); })
                                       << "#45f739";
        QTest::newRow("highlight over a column colour")
            << LabelAction([](NumLabel& l) {
                   l.setTextColor(QStringLiteral("#45f739"));
                   l.highlightOn();
               })
            << "#F00";
    }

    void textColour()
    {
        QFETCH(LabelAction, action);
        QFETCH(QString, colour);
        NumLabel label(nullptr);
        action(label);
        // Checks the exact style-sheet text and also the colour it resolves to.
        QCOMPARE(label.styleSheet(), QStringLiteral("color:") + colour);
        QCOMPARE(ShownColour(label), QColor(colour));
    }

    void noStyleSheetUntilAColourIsSet()
    {
        NumLabel label(nullptr);
        QVERIFY(label.styleSheet().isEmpty());
    }

    void fitTextBreaksIntoLinesOfWholeCharacters_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<int>("labelWidth");
        QTest::addColumn<int>("textWidth");
        QTest::addColumn<int>("minLines");

        // 250 px of text in a 100 px label cannot fit in fewer than 3 lines.
        QTest::newRow("latin, 250 px into 100 px") << "abcdefgh" << 100 << 250 << 3;
        QTest::newRow("chinese, 250 px into 100 px") << QStringLiteral("预置场景") << 100 << 250 << 3;
        // The middle character is a UTF-16 surrogate pair, so a break between its two halves would
        // fail the surrogate check below.
        QTest::newRow("characters beyond the basic plane stay whole") << QStringLiteral("a\U0001D11Eb") << 100 << 250 << 3;
        // Every W is wider than 2 px, so each line holds one character and 20 px of text gives at
        // least 2 lines.
        QTest::newRow("every character wider than the label") << "W" << 2 << 20 << 2;
    }

    void fitTextBreaksIntoLinesOfWholeCharacters()
    {
        QFETCH(QString, piece);
        QFETCH(int, labelWidth);
        QFETCH(int, textWidth);
        QFETCH(int, minLines);
        NumLabel label(nullptr);
        label.setFixedWidth(labelWidth);
        const QFontMetrics metrics = label.fontMetrics();
        const QString text = TextOfWidth(metrics, piece, textWidth);

        label.setFitText(text);

        const QStringList lines = label.text().split(QLatin1Char('\n'));
        QVERIFY2(lines.size() >= minLines, qPrintable(label.text()));
        // Joining the lines without separators must give back the input, so no character is
        // dropped, added or reordered.
        QCOMPARE(lines.join(QString()), text);
        for (const QString& line : lines) {
            QVERIFY(!line.isEmpty());
            QVERIFY2(!line.front().isLowSurrogate() && !line.back().isHighSurrogate(), qPrintable(line));
            // toUcs4 counts code points, so a surrogate pair counts as one character. Only a
            // single-character line may exceed the label width.
            const bool oneCharacter = line.toUcs4().size() == 1;
            QVERIFY2(oneCharacter || metrics.horizontalAdvance(line) <= labelWidth, qPrintable(line));
        }
    }

    void fitTextOfSingleWideCharactersGivesOneCharacterPerLine()
    {
        NumLabel label(nullptr);
        label.setFixedWidth(2);
        label.setFitText(QStringLiteral("WMW"));
        // Each W is wider than 2 px, so every character gets its own line.
        QCOMPARE(label.text(), QStringLiteral("W\nM\nW"));
    }

    // Each line ends one character before the one at which the running width
    // reaches the label width; the rest is broken again once it no longer fits.
    void fitTextLinesStopOneCharacterShort_data()
    {
        QTest::addColumn<int>("halfCharacters");
        QTest::addColumn<QString>("broken");

        // At 3.5 W the first two lines hold WW. The last WWW is 3 W wide and fits, so it stays
        // whole. At 1.5 W every line holds one W.
        QTest::newRow("3.5 characters wide") << 7 << "WW\nWW\nWWW";
        QTest::newRow("1.5 characters wide") << 3 << "W\nW\nW\nW\nW\nW\nW";
    }

    void fitTextLinesStopOneCharacterShort()
    {
        QFETCH(int, halfCharacters);
        QFETCH(QString, broken);
        NumLabel label(nullptr);
        // Multiplying before dividing keeps the half: an 11 px W times 7 is 77, and 77 / 2 gives
        // 38 px.
        label.setFixedWidth(label.fontMetrics().horizontalAdvance(QLatin1Char('W')) * halfCharacters / 2);
        label.setFitText(QStringLiteral("WWWWWWW"));
        QCOMPARE(label.text(), broken);
    }

    void fitTextThatFitsStaysOnOneLine()
    {
        NumLabel label(nullptr);
        label.setFixedWidth(100);
        // Text of roughly 60 to 62 px is well inside the 100 px label, so it must come back
        // unchanged.
        const QString text = TextOfWidth(label.fontMetrics(), QStringLiteral("ab"), 60);
        label.setFitText(text);
        QCOMPARE(label.text(), text);
    }

    void mouseSignals_data()
    {
        QTest::addColumn<bool>("clickable");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("doubleClicks");

        // One left click plus one left double-click gives a clicked signal only when the label is
        // clickable. doubleClicked comes either way. The right button gives neither.
        QTest::newRow("clickable, left") << true << int(Qt::LeftButton) << 1 << 1;
        QTest::newRow("not clickable, left") << false << int(Qt::LeftButton) << 0 << 1;
        QTest::newRow("clickable, right") << true << int(Qt::RightButton) << 0 << 0;
    }

    void mouseSignals()
    {
        QFETCH(bool, clickable);
        QFETCH(int, button);
        QFETCH(int, clicks);
        QFETCH(int, doubleClicks);
        NumLabel label(nullptr);
        // Gives the label a non-empty area, so the centre point that QTest clicks by default falls
        // inside it.
        label.resize(60, 20);
        label.setClickable(clickable);
        QSignalSpy clicked(&label, &NumLabel::clicked);
        QSignalSpy doubleClicked(&label, &NumLabel::doubleClicked);

        QTest::mouseClick(&label, Qt::MouseButton(button));
        QTest::mouseDClick(&label, Qt::MouseButton(button));

        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(doubleClicked.count(), doubleClicks);
    }
};

TAVRIK_TEST_MAIN(TestNumLabel)
#include "test_num_label.moc"
