// A second instance of the tool, as far as the device record goes: connects
// like the main window does and prints the path it got (an empty line when
// none); exits with 1 when it found nothing free.

#include "link/UsbAccess.h"
#include "model/GlobalConfig.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool connected = FindOpenUsbDevice();
    QTextStream(stdout) << UsbDevicePath << '\n';
    return connected ? 0 : 1;
}
