/*
 * Serves print requests from the window: acceptClients wraps pending sockets in PrintClients up to
 * kMaxClients, and each request is parsed and counted, then either refused at once or handed to
 * printing_ with a callback. When the print ends, answer writes the reply line. clients_ holds
 * connections oldest first; makeRoom closes the first closable one, and its gone signal removes it
 * through forget. Connections gone, answers sent and refusals call acceptLater, so connections
 * left in the queue are taken when a slot may have freed.
 */
#include "prnMain.h"

#include "PrintClient.h"
#include "PrintRequest.h"
#include "RegionalFormats.h"
#include "printboll.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

TPrintMain::TPrintMain(TPrint_boll& printing, QWidget* parent)
    : QWidget(parent)
    , printing_(printing)
    , server_(new QTcpServer(this))
    , listening_(new QLabel(this))
    , counts_(new QLabel(this))
    , errors_(new QListWidget(this)) {
    setObjectName(QStringLiteral("PrintMain"));
    setWindowTitle(tr("Stampa bolle per ORV"));
    resize(658, 172);
    server_->setObjectName(QStringLiteral("ServerSocket1"));
    listening_->setObjectName(QStringLiteral("InAscolto"));
    counts_->setObjectName(QStringLiteral("Richieste"));
    errors_->setObjectName(QStringLiteral("Errori"));
    errors_->setSelectionMode(QAbstractItemView::NoSelection);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    heading->addWidget(listening_, 1);
    heading->addWidget(counts_);
    layout->addLayout(heading);
    layout->addWidget(errors_, 1);
    connect(server_, &QTcpServer::newConnection, this, &TPrintMain::acceptClients);
    connect(server_, &QTcpServer::acceptError, this, &TPrintMain::acceptFailed);
    showCounts();
}

bool TPrintMain::listen(quint16 port) {
    // Only the loopback address is bound; with port 0 the label shows the port the system chose,
    // read back from serverPort.
    if (!server_->listen(QHostAddress::LocalHost, port)) {
        listening_->setText(tr("Porta %1 non disponibile").arg(port));
        showError(tr("Impossibile aprire la porta %1: %2").arg(port).arg(server_->errorString()));
        return false;
    }
    listening_->setText(tr("In attesa di richieste su %1:%2")
                            .arg(server_->serverAddress().toString())
                            .arg(server_->serverPort()));
    return true;
}

void TPrintMain::showError(const QString& text) {
    errors_->insertItem(0,
                        dateTimeText(QDateTime::currentDateTime()) + QStringLiteral("  ") + text);
    // New lines enter at row 0 and the tail is trimmed: with 50 shown, the 51st error deletes the
    // line at row 50, the oldest.
    while (errors_->count() > kShownErrors)
        delete errors_->takeItem(errors_->count() - 1);
}

QStringList TPrintMain::shownErrors() const {
    QStringList lines;
    for (int row = 0; row < errors_->count(); ++row)
        lines << errors_->item(row)->text();
    return lines;
}

void TPrintMain::acceptClients() {
    while (server_->hasPendingConnections()) {
        // The others wait in the queue until a connection goes or has its answer.
        if (int(clients_.size()) >= kMaxClients && !makeRoom())
            return;
        // The socket passes to the client; the lambdas hold the raw pointer, which stays valid
        // until forget schedules the deletion after gone.
        auto* client = new PrintClient(server_->nextPendingConnection(), idleMs, this);
        clients_.push_back(client);
        connect(client, &PrintClient::request, this, [this, client](const QByteArray& request) {
            ServerSocket1ClientRead(*client, request);
        });
        connect(client, &PrintClient::gone, this, [this, client] { forget(client); });
    }
}

void TPrintMain::acceptLater() {
    if (server_->hasPendingConnections())
        QMetaObject::invokeMethod(this, &TPrintMain::acceptClients, Qt::QueuedConnection);
}

bool TPrintMain::makeRoom() {
    // clients_ is oldest first, so find_if picks the oldest closable connection; closing it runs
    // forget through gone, which shrinks clients_ before acceptClients checks the size again.
    const auto oldest = std::find_if(clients_.begin(), clients_.end(),
                                     [](const PrintClient* c) { return c->closable(); });
    if (oldest == clients_.end())
        return false;
    (*oldest)->close(); // gone forgets it
    return true;
}

void TPrintMain::forget(PrintClient* client) {
    clients_.erase(std::remove(clients_.begin(), clients_.end(), client), clients_.end());
    // deleteLater rather than delete, because forget runs from the client's own gone signal.
    client->deleteLater();
    acceptLater();
}

void TPrintMain::ServerSocket1ClientRead(PrintClient& client, const QByteArray& request) {
    // Whatever one read brings is one request.
    const std::optional<int> note = requestedNote(request);
    if (!note) {
        ++refused_;
        showCounts();
        const QString message = invalidRequestMessage(request);
        showError(message);
        // A malformed request is answered at once with no note number and never reaches the
        // printer; since no waiting count was taken for it, answer leaves the connection idle and
        // its timer running.
        client.answer(refusedAnswer(std::nullopt, message));
        acceptLater();
        return;
    }
    ++taken_;
    showCounts();
    // Counted before printing starts, so the idle timer cannot close the connection while the note
    // prints.
    client.awaitAnswer();
    printing_.requestNotePrint(*note, 1, false,
                               [window = QPointer<TPrintMain>(this),
                                client = QPointer<PrintClient>(&client),
                                num = *note](const PrintOutcome& outcome) {
                                   // A window closed in the meantime drops the outcome; a client
                                   // already deleted reaches answer as a null pointer.
                                   if (window)
                                       window->answer(client, num, outcome);
                               });
}

void TPrintMain::answer(const QPointer<PrintClient>& client, int note,
                        const PrintOutcome& outcome) {
    const QByteArray line = outcome.printed() ? printedAnswer(note, outcome.pdfProblem)
                                              : refusedAnswer(note, outcome.notPrinted);
    // A null client or a short write both give a reason in lost; empty means the line went out.
    const QString lost = client ? client->answer(line) : tr("connessione chiusa dal client");
    acceptLater();
    // The client may print the note itself when it hears nothing: the one case of a note
    // printed twice, named here.
    if (!lost.isEmpty() && outcome.printed())
        showError(tr("Bolla %1 stampata, ma il client non ha avuto la risposta (%2): potrebbe "
                     "averla stampata anche lui")
                      .arg(note)
                      .arg(lost));
}

void TPrintMain::acceptFailed() {
    showError(tr("Connessione non accettata: %1").arg(server_->errorString()));
    // Accepting is paused instead of retried, and the timer that resumes it has server_ as its
    // context, so it never fires after the server is destroyed.
    server_->pauseAccepting();
    QTimer::singleShot(acceptPauseMs, server_, [server = server_] { server->resumeAccepting(); });
}

void TPrintMain::showCounts() {
    counts_->setText(tr("Richieste: %1   errate: %2").arg(taken_).arg(refused_));
}
