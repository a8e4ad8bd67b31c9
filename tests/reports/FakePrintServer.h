#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

// A stand-in for Orvb on a port of the loopback the system chose, behaving as the test says.
// Held, it takes a request but does nothing with it until released, so that a test sees the
// client waiting.
class FakePrintServer : public QObject {
public:
    enum class Peer {
        Absent,       // nobody listens on the port
        NeverReads,   // accepts and never reads, as a server that is stopped
        Answers,      // reads the request and answers the line given
        ClosesAtOnce, // reads the request and closes without a word
    };

    explicit FakePrintServer(Peer peer, QByteArray answer = {})
        : peer_(peer)
        , answer_(std::move(answer)) {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
        port_ = server_.serverPort();
        if (peer_ == Peer::Absent) {
            server_.close(); // the port is free again: nobody answers on it
            return;
        }
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                if (peer_ == Peer::NeverReads)
                    continue;
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    received_ += socket->readAll();
                    waiting_.push_back(socket);
                    if (!held)
                        release();
                });
            }
        });
    }

    quint16 port() const { return port_; }
    QByteArray received() const { return received_; }

    // Does with the requests taken what the peer does.
    void release() {
        held = false;
        for (QTcpSocket* socket : std::exchange(waiting_, {})) {
            if (peer_ == Peer::Answers)
                socket->write(answer_);
            else
                socket->abort();
        }
    }

    bool held = false;

private:
    Peer peer_;
    QByteArray answer_;
    QTcpServer server_;
    quint16 port_ = 0;
    QByteArray received_;
    std::vector<QTcpSocket*> waiting_;
};
