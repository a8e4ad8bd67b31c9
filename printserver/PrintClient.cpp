/*
 * Wraps one accepted socket: each read goes out as a request, awaitAnswer and answer keep a count
 * of requests waiting, and the single-shot idle timer runs only while that count is zero. end
 * turns a peer's disconnect and a local close alike into one gone signal, guarded by gone_.
 */
#include "PrintClient.h"

#include <QTcpSocket>
#include <algorithm>
#include <sys/socket.h>

PrintClient::PrintClient(QTcpSocket* socket, int idleMs, QObject* parent)
    : QObject(parent)
    , socket_(socket) {
    // Parented here, the socket is deleted together with the client.
    socket_->setParent(this);
    idleTimer_.setSingleShot(true);
    idleTimer_.setInterval(idleMs);
    connect(&idleTimer_, &QTimer::timeout, this, &PrintClient::close);
    connect(socket_, &QTcpSocket::readyRead, this, [this] {
        if (socket_->bytesAvailable() > 0)
            emit request(socket_->readAll());
    });
    connect(socket_, &QTcpSocket::disconnected, this, &PrintClient::end);
    idleTimer_.start();
    // A connection that waited in the server's queue may hold its request already, or be closed
    // by now: its signals went to nobody. Once the caller has connected to this one, it catches
    // up.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (socket_->bytesAvailable() > 0)
                emit request(socket_->readAll());
            if (socket_->state() != QAbstractSocket::ConnectedState)
                end();
        },
        Qt::QueuedConnection);
}

bool PrintClient::closable() const {
    if (!idle() || socket_->bytesAvailable() > 0 || socket_->bytesToWrite() > 0)
        return false;
    char byte = 0;
    // A peek that does not wait: 0 means the peer closed and -1 that nothing waits in the system,
    // so only bytes still held by the kernel keep the connection open.
    return ::recv(int(socket_->socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

void PrintClient::awaitAnswer() {
    ++waiting_;
    idleTimer_.stop();
}

QString PrintClient::answer(const QByteArray& line) {
    // Clamped, so an answer with no request counted cannot take the count below zero; the idle
    // timer restarts only when the last waiting request is answered.
    waiting_ = std::max(waiting_ - 1, 0);
    if (idle() && !gone_)
        idleTimer_.start();
    if (gone_ || socket_->state() != QAbstractSocket::ConnectedState)
        return tr("connessione chiusa dal client");
    if (socket_->write(line) != line.size())
        return socket_->errorString();
    return {};
}

void PrintClient::close() {
    socket_->abort();
    end();
}

void PrintClient::end() {
    if (gone_)
        return;
    gone_ = true;
    idleTimer_.stop();
    emit gone();
}
