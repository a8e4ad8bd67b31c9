#pragma once

#include <QHostAddress>
#include <QWidget>
#include <functional>

class QLabel;
class QListWidget;
class QTcpServer;
class QTcpSocket;
class TPrint_boll;

// The print server's window, "Stampa bolle per ORV": it listens for print requests on the
// loopback address (the clients run on the same PC, and a port open to the packhouse network
// would let anyone there print) and hands each to the report form, which prints it 100 ms later.
// The latest errors stay in a list, newest first, each with its time: a flood of bad requests
// neither grows the screen nor stops the serving, as one box per request would.
class TPrintMain : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShownErrors = 50;

    explicit TPrintMain(TPrint_boll& printing, QWidget* parent = nullptr);

    // Opens the listening socket on port (0 lets the system choose); false, with the reason in
    // the list, when it cannot.
    bool listen(quint16 port);
    QTcpServer& ServerSocket1() { return *server_; }
    // Runs before every print request (the server reopens its archive there when it had to).
    void setBeforePrint(std::function<void()> beforePrint) {
        beforePrint_ = std::move(beforePrint);
    }

    // A line in the error list, stamped now.
    void showError(const QString& text);
    QStringList shownErrors() const;
    // Requests handed to the report form, and those refused, since the start.
    int requestsTaken() const { return taken_; }
    int requestsRefused() const { return refused_; }

private:
    void acceptClients();
    void ServerSocket1ClientRead(QTcpSocket& client);
    void showCounts();

    TPrint_boll& printing_;
    std::function<void()> beforePrint_;
    QTcpServer* server_;
    QLabel* listening_;
    QLabel* counts_;
    QListWidget* errors_;
    int taken_ = 0;
    int refused_ = 0;
};
