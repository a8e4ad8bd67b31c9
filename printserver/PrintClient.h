#pragma once

#include <QObject>
#include <QTimer>

class QTcpSocket;

// One connection to the print server. What one read brings is one request; each request taken
// waits for its answer, and the answers go out in the order they come. A connection with no
// request waiting is idle: after idleMs of that it is closed, so that connections nobody uses
// do not pile up.
class PrintClient : public QObject {
    Q_OBJECT
public:
    // Takes the socket over.
    PrintClient(QTcpSocket* socket, int idleMs, QObject* parent = nullptr);

    bool idle() const { return waiting_ == 0; }
    // Idle, nothing the peer sent waits to be read (here or in the system) and no answer waits
    // to go out: closing it loses nothing.
    bool closable() const;
    // A request of this connection waits for its answer; the idle time stops meanwhile.
    void awaitAnswer();
    // Sends the answer to one of its requests; empty when it went out, else why not.
    QString answer(const QByteArray& line);
    // Closes the connection; gone follows.
    void close();

signals:
    void request(const QByteArray& bytes);
    // The connection is closed, by the peer or here; emitted once.
    void gone();

private:
    void end();

    QTcpSocket* socket_;
    QTimer idleTimer_;
    int waiting_ = 0;
    bool gone_ = false;
};
