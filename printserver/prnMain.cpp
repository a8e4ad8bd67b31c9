#include "prnMain.h"

#include "PrintRequest.h"
#include "RegionalFormats.h"
#include "printboll.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QVBoxLayout>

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
    showCounts();
}

bool TPrintMain::listen(quint16 port) {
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
    // Clients may stay connected as long as they like; the server never closes a connection.
    while (QTcpSocket* client = server_->nextPendingConnection()) {
        connect(client, &QTcpSocket::readyRead, this,
                [this, client] { ServerSocket1ClientRead(*client); });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    }
}

void TPrintMain::ServerSocket1ClientRead(QTcpSocket& client) {
    // Whatever one read brings is one request.
    if (client.bytesAvailable() <= 0)
        return;
    const QByteArray request = client.readAll();
    const std::optional<int> note = requestedNote(request);
    if (!note) {
        ++refused_;
        showCounts();
        showError(invalidRequestMessage(request));
        return;
    }
    ++taken_;
    showCounts();
    if (beforePrint_)
        beforePrint_();
    printing_.requestNotePrint(*note, 1, false);
}

void TPrintMain::showCounts() {
    counts_->setText(tr("Richieste: %1   errate: %2").arg(taken_).arg(refused_));
}
