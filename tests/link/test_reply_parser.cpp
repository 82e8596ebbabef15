#include "support/TestMain.h"

class TestReplyParser : public QObject {
    Q_OBJECT
};

TAVRIK_TEST_MAIN(TestReplyParser)
#include "test_reply_parser.moc"
