#include "support/TestMain.h"

class TestUnits : public QObject {
    Q_OBJECT
};

TAVRIK_TEST_MAIN(TestUnits)
#include "test_units.moc"
