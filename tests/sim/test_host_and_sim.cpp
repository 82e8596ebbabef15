#include "support/TestMain.h"

class TestHostAndSim : public QObject {
    Q_OBJECT
};

TAVRIK_TEST_MAIN(TestHostAndSim)
#include "test_host_and_sim.moc"
