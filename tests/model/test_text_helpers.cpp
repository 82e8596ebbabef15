#include "support/TestMain.h"

class TestTextHelpers : public QObject {
    Q_OBJECT
};

TAVRIK_TEST_MAIN(TestTextHelpers)
#include "test_text_helpers.moc"
