// Whether the device found at a remembered processor's path after its
// restart is that processor: by the port and the serial number udev gave the
// remembered one.

#include "support/TestMain.h"

#include "link/UsbPort.h"

// Declaring the metatype lets UsbPort be a QTest data column, through addColumn<UsbPort> and
// QFETCH.
Q_DECLARE_METATYPE(UsbPort)

namespace {
// The strings are, in order, the bus, the port on the hub and the serial number, as the row names
// below show. Virtual has all three empty.
const UsbPort Virtual{};
const UsbPort OnPort{QStringLiteral("1"), QStringLiteral("1.4"), QString()};
const UsbPort OnPortWithSerial{QStringLiteral("1"), QStringLiteral("1.4"), QStringLiteral("A17")};
}

class TestUsbPort : public QObject {
    Q_OBJECT

private slots:
    // The rows show the rules. Bus and port must both match. A serial counts only when the
    // remembered one is non-empty, so in "same port, none remembered" the found A17 is accepted. A
    // found device with no port never matches a remembered one that has a port.
    void sameProcessorAtTheRememberedPath_data()
    {
        QTest::addColumn<UsbPort>("remembered");
        QTest::addColumn<UsbPort>("found");
        QTest::addColumn<bool>("same");
        QTest::newRow("virtual: its own path") << Virtual << Virtual << true;
        QTest::newRow("same port") << OnPort << OnPort << true;
        QTest::newRow("same port and serial") << OnPortWithSerial << OnPortWithSerial << true;
        QTest::newRow("same port, none remembered") << OnPort << OnPortWithSerial << true;
        QTest::newRow("same port, other serial")
            << OnPortWithSerial << UsbPort{QStringLiteral("1"), QStringLiteral("1.4"), QStringLiteral("B02")} << false;
        QTest::newRow("other port of the hub") << OnPort << UsbPort{QStringLiteral("1"), QStringLiteral("1.3"), QString()}
                                               << false;
        QTest::newRow("other bus") << OnPort << UsbPort{QStringLiteral("2"), QStringLiteral("1.4"), QString()} << false;
        QTest::newRow("a node udev places on no port") << OnPort << Virtual << false;
    }
    void sameProcessorAtTheRememberedPath()
    {
        QFETCH(UsbPort, remembered);
        QFETCH(UsbPort, found);
        QFETCH(bool, same);
        QCOMPARE(IsSameProcessor(remembered, found), same);
    }
};

TAVRIK_TEST_MAIN(TestUsbPort)
#include "test_usb_port.moc"
