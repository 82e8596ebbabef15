#include "support/TestMain.h"

class TestSimProcessor : public QObject {
    Q_OBJECT
};

TAVRIK_TEST_MAIN(TestSimProcessor)
#include "test_sim_processor.moc"
