#include "HostCheck.h"

#include <QAbstractHttpServer>
#include <QTcpServer>
#include <algorithm>

namespace {

constexpr QByteArrayView kLoopbackNames[] = {"127.0.0.1", "localhost", "localhost.", "[::1]"};
constexpr qsizetype kMaxPortDigits = 5;

// The name of "name[:port]", or nothing when what follows it is not a port.
QByteArrayView withoutPort(QByteArrayView host) {
    // A colon inside the brackets of an IPv6 address is no port's.
    const qsizetype colon = host.lastIndexOf(':');
    if (colon < 0 || colon < host.lastIndexOf(']'))
        return host;
    const QByteArrayView port = host.sliced(colon + 1);
    if (port.isEmpty() || port.size() > kMaxPortDigits ||
        !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    return host.first(colon);
}

} // namespace

bool hostAdmitted(const QHostAddress& bound, QByteArrayView host) {
    if (!bound.isLoopback())
        return true;
    const QByteArrayView name = withoutPort(host.trimmed());
    return !name.isEmpty() &&
           std::any_of(std::begin(kLoopbackNames), std::end(kLoopbackNames),
                       [name](QByteArrayView loopback) {
                           return name.compare(loopback, Qt::CaseInsensitive) == 0;
                       });
}

QHostAddress boundAddress(const QAbstractHttpServer& http) {
    const QList<QTcpServer*> servers = http.servers();
    return servers.isEmpty() ? QHostAddress() : servers.first()->serverAddress();
}
