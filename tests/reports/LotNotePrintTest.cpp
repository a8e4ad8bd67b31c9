#include "LotNotePrint.h"
#include "PrintedPages.h"
#include "ReportArchive.h"
#include "printboll.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class LotNotePrinting : public ::testing::Test {
protected:
    void SetUp() override {
        archive.storeProgram(QStringLiteral("05"), QStringLiteral("Mele golden"));
        archive.store(ReportArchive::note(7));
    }

    void print(const StoredNote& note, bool stored, const LotPrintChoice& choice) {
        printLotNote(printing, client, note, stored, choice,
                     [this](const QString& why) { printedHere << why; });
    }

    // A print server's socket on a port of the loopback the system chose, and what it read.
    quint16 listen() {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead,
                             [this, socket] { received += socket->readAll(); });
        });
        return server.serverPort();
    }

    bool printedLocally(int timeoutMs = 3000) {
        return QTest::qWaitFor([this] { return !printer.printed.empty(); }, timeoutMs);
    }

    ReportArchive archive;
    RecordingPrinter printer;
    TPrint_boll printing{archive.data, printer, {}};
    PrintServerClient client;
    QTcpServer server;
    QByteArray received;
    QStringList printedHere;
};

TEST_F(LotNotePrinting, StoredNoteGoesToTheServerWhenRemoteIsChosen) {
    client.port = listen();
    print(ReportArchive::note(7), true, {3, false, true});
    EXPECT_TRUE(QTest::qWaitFor([this] { return received == "P7"; }, 3000)) << received.data();
    EXPECT_FALSE(printedLocally(400));
    EXPECT_EQ(printedHere, QStringList());
}

TEST_F(LotNotePrinting, NobodyListeningPrintsHereAndSaysWhy) {
    client.port = listen();
    server.close(); // the port is free again: nobody answers on it
    print(ReportArchive::note(7), true, {3, false, true});
    ASSERT_TRUE(printedLocally());
    EXPECT_EQ(printer.printed.front().document.name, "Bolla 7");
    EXPECT_EQ(printer.printed.front().copies, 3);
    ASSERT_EQ(printedHere.size(), 1);
    EXPECT_FALSE(printedHere.front().isEmpty());
}

TEST_F(LotNotePrinting, PreviewOrLocalChoiceNeverAsksTheServer) {
    client.port = listen();
    print(ReportArchive::note(7), true, {1, true, true});
    print(ReportArchive::note(7), true, {1, false, false});
    QTest::qWait(400);
    EXPECT_EQ(received, QByteArray());
    EXPECT_EQ(printer.previewed.size() + printer.printed.size(), 1u)
        << "the later request replaces the earlier";
}

TEST_F(LotNotePrinting, NoteNotStoredIsPrintedHereFromItself) {
    client.port = listen();
    StoredNote lot = ReportArchive::note(0);
    lot.bolla = QStringLiteral("LOTTO");
    print(lot, false, {1, false, true});
    ASSERT_TRUE(printedLocally());
    EXPECT_TRUE(onOneLine(printer.printed.front().text(), {"Numero Bolla:", "LOTTO"}));
    EXPECT_EQ(received, QByteArray());
}

} // namespace
