#include "support/TestMain.h"

class TestChannelTypes : public QObject {
    Q_OBJECT
};

TAVRIK_TEST_MAIN(TestChannelTypes)
#include "test_channel_types.moc"
