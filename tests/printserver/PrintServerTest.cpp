#include "PrintedPages.h"
#include "ReportArchive.h"
#include "printboll.h"
#include "prnMain.h"

#include <QFile>
#include <QListWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Orvb in this process: its window and server on a port of the loopback the system chose, its
// own read-only data module on the archive the test writes, a printer that records.
class PrintServer : public ::testing::Test {
protected:
    void SetUp() override {
        archive.storeProgram(QStringLiteral("05"), QStringLiteral("Mele golden"));
        for (int num : {3, 4, 15})
            archive.store(ReportArchive::note(num));
        archive.store(ReportArchive::note(16, 800));
        ASSERT_TRUE(reader.open(archive.db.alias(), TDataModule1::Access::ReadOnly))
            << reader.lastError().toStdString();
        ASSERT_TRUE(window.listen(0));
    }

    // A client connects and sends the bytes in one write; it stays connected.
    void send(const QByteArray& bytes) {
        auto& client = clients.emplace_back(std::make_unique<QTcpSocket>());
        client->connectToHost(QHostAddress::LocalHost, window.ServerSocket1().serverPort());
        ASSERT_TRUE(client->waitForConnected(3000));
        client->write(bytes);
        ASSERT_TRUE(client->waitForBytesWritten(3000));
    }

    // Lets the server read, and its print timer fire.
    void serve() { QTest::qWait(400); }

    QStringList printedNames() const {
        QStringList names;
        for (const auto& job : printer.printed)
            names << job.document.name;
        return names;
    }

    ReportArchive archive;
    TDataModule1 reader;
    RecordingPrinter printer;
    TPrint_boll printing{reader,
                         printer,
                         {[this](const QString& text) { window.showError(text); },
                          [this](const QString& text) { window.showError(text); }}};
    TPrintMain window{printing};
    std::vector<std::unique_ptr<QTcpSocket>> clients;
};

TEST_F(PrintServer, AnyModeLetterPrintsTheNoteOnceWithoutPreview) {
    for (const char* request : {"P15", "X15"}) {
        SCOPED_TRACE(request);
        printer.printed.clear();
        send(request);
        serve();
        EXPECT_EQ(printedNames(), QStringList{"Bolla 15"});
        EXPECT_TRUE(printer.previewed.empty());
        EXPECT_EQ(printer.printed.front().copies, 1);
    }
    EXPECT_EQ(window.shownErrors(), QStringList());
}

TEST_F(PrintServer, MalformedRequestsPrintNothingShowTheirErrorAndTheServerGoesOn) {
    send("P15\r\n");
    send("P");
    serve();
    EXPECT_TRUE(printer.printed.empty());
    const QStringList errors = window.shownErrors();
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].endsWith(QStringLiteral("'' is not a valid integer value")));
    EXPECT_TRUE(errors[1].endsWith(QStringLiteral("'15\\r\\n' is not a valid integer value")));
    send("P15");
    serve();
    EXPECT_EQ(printedNames(), QStringList{"Bolla 15"});
}

TEST_F(PrintServer, TwoRequestsWithinTheTimerPrintOnlyTheLater) {
    send("P3");
    send("P4");
    serve();
    EXPECT_EQ(printedNames(), QStringList{"Bolla 4"});
}

TEST_F(PrintServer, NoteWithALotTotalPrintsTheLotTotalReport) {
    send("P16");
    serve();
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_TRUE(onOneLine(printer.printed.front().text(), {"Totale Partita", "800.00"}));
}

TEST_F(PrintServer, MissingNoteIsShownInTheListNotInABox) {
    send("P99");
    serve();
    EXPECT_TRUE(printer.printed.empty());
    ASSERT_EQ(window.shownErrors().size(), 1);
    EXPECT_TRUE(window.shownErrors().front().endsWith(QStringLiteral("errore bolla in stampa")));
}

TEST_F(PrintServer, ErrorListKeepsOnlyTheLatest) {
    for (int i = 0; i < TPrintMain::kShownErrors + 10; ++i)
        window.showError(QString::number(i));
    send("Pa");
    serve();
    const QStringList errors = window.shownErrors();
    EXPECT_EQ(errors.size(), TPrintMain::kShownErrors);
    EXPECT_TRUE(errors.front().endsWith(QStringLiteral("'a' is not a valid integer value")));
}

TEST_F(PrintServer, ListensOnTheLoopbackOnly) {
    const QTcpServer& server = window.ServerSocket1();
    EXPECT_EQ(server.serverAddress(), QHostAddress(QHostAddress::LocalHost));
    // The kernel's table of sockets: LISTEN (0A) on 127.0.0.1 at the port, and on nothing else.
    const QString port =
        QStringLiteral("%1").arg(server.serverPort(), 4, 16, QLatin1Char('0')).toUpper();
    QStringList listening;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << table;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 3 && fields[1].endsWith(':' + port.toLatin1()) && fields[3] == "0A")
                listening << QString::fromLatin1(fields[1]);
        }
    }
    EXPECT_EQ(listening, QStringList{QStringLiteral("0100007F:") + port});
}

TEST_F(PrintServer, PortInUseIsShown) {
    TPrintMain second(printing);
    EXPECT_FALSE(second.listen(window.ServerSocket1().serverPort()));
    ASSERT_EQ(second.shownErrors().size(), 1);
    EXPECT_TRUE(second.shownErrors().front().contains(
        QString::number(window.ServerSocket1().serverPort())));
}

} // namespace
