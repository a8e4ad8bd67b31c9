/*
 * Converts between serial port numbers and the items of the installation dialog's port lists, with
 * 0 meaning a disabled port.
 */
#include "SerialPortChoice.h"

#include "NumberText.h"

namespace {

constexpr int kHighestPort = 99;

} // namespace

QString portItemText(int port) {
    return port == 0 ? QString::fromLatin1(kPortDisabledItem) : QStringLiteral("COM%1").arg(port);
}

QString portItemCaption(int port) {
    return port == 0 ? QCoreApplication::translate("SerialPortChoice", kPortDisabledItem)
                     : portItemText(port);
}

int portFromItemText(const QString& itemText, int currentPort) {
    // A text of three characters or fewer, such as "COM" alone, keeps currentPort.
    if (itemText.size() <= 3) {
        return currentPort;
    }
    int port = currentPort;
    if (itemText.contains(QLatin1String("abilitata"))) {
        port = 0;
    } else if (const int com = itemText.indexOf(QLatin1String("COM")); com >= 0) {
        port = lenientInt(itemText.mid(com + 3).toStdString());
    }
    // A number above 99, e.g. "COM150", becomes 0, a disabled port.
    return port > kHighestPort ? 0 : port;
}
