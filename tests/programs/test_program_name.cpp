// The rule of a program's name: characters without a GBK form are left out,
// and the rest is cut to 13 GBK bytes without splitting a character.

#include "model/TextHelpers.h"
#include "programs/ProgramName.h"
#include "support/TestMain.h"

#include <QtTest>

class TestProgramName : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetLocaleTextCodec("GBK"); }

    void storableName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "My Car" << "My Car";
        QTest::newRow("thirteen bytes") << "一二三四五六A" << "一二三四五六A";
        QTest::newRow("longer, cut between characters") << "一二三四五六七" << "一二三四五六";
        QTest::newRow("Hangul left out") << "Car 한국" << "Car ";
        QTest::newRow("an emoji left out") << "Bass😀Boost" << "BassBoost";
        QTest::newRow("left out before the cut") << "한한一二三四五六A" << "一二三四五六A";
        QTest::newRow("nothing storable") << "😀한" << "";
    }
    void storableName()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(StorableProgramName(text), name);
        QVERIFY(HasGBKForm(StorableProgramName(text)));
    }
};

TAVRIK_TEST_MAIN(TestProgramName)
#include "test_program_name.moc"
