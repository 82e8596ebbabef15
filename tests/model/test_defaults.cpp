#include "support/TestMain.h"

class TestDefaults : public QObject {
    Q_OBJECT
};

TAVRIK_TEST_MAIN(TestDefaults)
#include "test_defaults.moc"
