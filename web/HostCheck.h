#pragma once

#include <QByteArrayView>
#include <QHostAddress>

class QAbstractHttpServer;

// Bound to the loopback, the server needs no token, so a page of any site open in a browser on
// this PC could point its own name at 127.0.0.1 (DNS rebinding) and read the answers as its own.
// Its requests still carry that name in "Host": only 127.0.0.1, localhost (a trailing dot too) and
// [::1], in any case, with or without a port, are answered. Any port, since a tunnel to this
// PC (ssh -L) is reached by a port of its own. Bound elsewhere the token guards and any name is
// taken.
bool hostAdmitted(const QHostAddress& bound, QByteArrayView host);

// The address the HTTP server listens on; none before it listens.
QHostAddress boundAddress(const QAbstractHttpServer& http);
