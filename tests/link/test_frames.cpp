#include "support/TestMain.h"

class TestFrames : public QObject {
    Q_OBJECT
};

TAVRIK_TEST_MAIN(TestFrames)
#include "test_frames.moc"
