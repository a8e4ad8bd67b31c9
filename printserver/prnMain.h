#pragma once

#include <QHostAddress>
#include <QPointer>
#include <QWidget>
#include <vector>

class PrintClient;
class QLabel;
class QListWidget;
class QTcpServer;
class TPrint_boll;
struct PrintOutcome;

// The print server's window, "Stampa bolle per ORV": it listens for print requests on the
// loopback address (the clients run on the same PC, and a port open to the packhouse network
// would let anyone there print), hands each to the report form, which prints it 100 ms later,
// and answers each request once it is printed or known not to be (PrintRequest.h). The latest
// errors stay in a list, newest first, each with its time: a flood of bad requests neither grows
// the screen nor stops the serving, as one box per request would.
class TPrintMain : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShownErrors = 50;
    // Connections held at most: a new one beyond them closes the oldest idle one (no request
    // waiting for its answer, none sent and not yet read, no answer still to go out), so that
    // idle connections never keep a request out; when none is idle the new ones wait in the
    // queue of the listening socket.
    static constexpr int kMaxClients = 16;
    // An idle connection is closed after this time; a client that waits for its answer is not
    // idle.
    static constexpr int kIdleMs = 5000;
    // After a failed accept (no descriptors left, say) the server waits this long before it
    // accepts again, rather than retrying in a loop.
    static constexpr int kAcceptPauseMs = 1000;

    explicit TPrintMain(TPrint_boll& printing, QWidget* parent = nullptr);

    // Opens the listening socket on port (0 lets the system choose); false, with the reason in
    // the list, when it cannot.
    bool listen(quint16 port);
    QTcpServer& ServerSocket1() { return *server_; }

    // A line in the error list, stamped now.
    void showError(const QString& text);
    QStringList shownErrors() const;
    // Requests handed to the report form, and those refused, since the start.
    int requestsTaken() const { return taken_; }
    int requestsRefused() const { return refused_; }
    // Connections held now.
    int heldConnections() const { return int(clients_.size()); }

    // Tests shorten them.
    int idleMs = kIdleMs;
    int acceptPauseMs = kAcceptPauseMs;

private:
    void acceptClients();
    void acceptLater();
    bool makeRoom();
    void forget(PrintClient* client);
    void ServerSocket1ClientRead(PrintClient& client, const QByteArray& request);
    void answer(const QPointer<PrintClient>& client, int note, const PrintOutcome& outcome);
    void acceptFailed();
    void showCounts();

    TPrint_boll& printing_;
    QTcpServer* server_;
    QLabel* listening_;
    QLabel* counts_;
    QListWidget* errors_;
    std::vector<PrintClient*> clients_; // oldest first
    int taken_ = 0;
    int refused_ = 0;
};
