// Which texts an entry box lets a person type: digits, at most one decimal
// point and a leading minus sign.

#include "controls/NumSpin.h"
#include "support/TestMain.h"

#include <QLineEdit>

class TestNumSpinValidator : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the verdict validate returns for a whole text, with the cursor at its end.
    void verdicts_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");

        QTest::newRow("decimal point") << QString() << "-1.5" << int(QValidator::Acceptable);
        QTest::newRow("comma") << QString() << "-1,5" << int(QValidator::Invalid);
        QTest::newRow("any other character") << QString() << "1x5" << int(QValidator::Invalid);
        QTest::newRow("two points") << QString() << "1.2.3" << int(QValidator::Invalid);
        QTest::newRow("minus inside") << QString() << "1-5" << int(QValidator::Invalid);
        // An empty text is Acceptable, so a box may be cleared before a new number is typed.
        QTest::newRow("empty") << QString() << "" << int(QValidator::Acceptable);
        // Eighteen digits with a point pass, while nineteen without one are refused.
        QTest::newRow("nine digits each side") << QString() << "123456789.123456789" << int(QValidator::Acceptable);
        QTest::newRow("nineteen digits") << QString() << "1234567890123456789" << int(QValidator::Invalid);
        QTest::newRow("with the box's suffix") << "%" << "50%" << int(QValidator::Acceptable);
        QTest::newRow("other character before the suffix") << "%" << "5x%" << int(QValidator::Invalid);
        // With no suffix set, the % is just another character and fails.
        QTest::newRow("a suffix the box does not have") << QString() << "50%" << int(QValidator::Invalid);
    }
    void verdicts()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, text);
        QFETCH(int, state);
        NumSpin box;
        box.setSuffix(suffix);
        // validate takes the position by reference; here it points past the last character.
        int position = text.size();

        QCOMPARE(int(box.validate(text, position)), state);
    }

    // The line edit refuses a keystroke only after a valid text, so a suffix
    // that fails the pattern would let every character through.
    void refusedKeystrokes_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");

        // The comma keystroke is refused, so the digits on either side of it join.
        QTest::newRow("comma") << QString() << "-1,5" << "-15";
        // The suffix stays after the typed digits, and only the comma is dropped.
        QTest::newRow("comma before the suffix") << "%" << "5,0" << "50%";
    }
    void refusedKeystrokes()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        NumSpin box;
        box.setSpinRange(-100, 100);
        box.setSpinType(SpinTypePlain, false);
        box.setSuffix(suffix);
        auto* edit = box.findChild<QLineEdit*>();
        // Empties the line edit, so the keys start from no text rather than from the box's shown
        // value.
        edit->clear();

        QTest::keyClicks(&box, typed);

        // The line edit's text includes the suffix.
        QCOMPARE(edit->text(), shown);
    }
};

TAVRIK_TEST_MAIN(TestNumSpinValidator)
#include "test_numspin_validator.moc"
