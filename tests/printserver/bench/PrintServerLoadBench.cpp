// Orvb's server and report form in this process on an archive of 1 000 notes, read on the
// archive's own thread as Orvb does, clients on a thread of their own over the loopback: 1 000
// valid requests spread over 10 connections (fewer than the server holds at most), then
// 10 000 malformed ones each on a connection of its own, then one valid request. Prints what the
// server took and refused, how many notes it printed (the 100 ms timer keeps only the latest
// request of each interval), its memory before and after, and that it still served the last one.
#include "ArchiveReader.h"
#include "NotePage.h"
#include "ReportPrinter.h"
#include "SampleLot.h"
#include "databaseacc.h"
#include "printboll.h"
#include "prnMain.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <atomic>
#include <cstdio>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kNotes = 1000;
constexpr int kConnections = 10;
constexpr int kValidPerConnection = 100;
constexpr int kMalformed = 10000;

// Prints every page into a PDF in memory, as costly as a real print, and counts.
class CountingPrinter : public ReportPrinter {
public:
    int copies() const override { return copies_; }
    void setCopies(int copies) override { copies_ = copies; }
    QString print(const ReportDocument& document) override {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        writeReportPdf(buffer, document);
        ++printed;
        last = document.name;
        return {};
    }
    void preview(const ReportDocument&) override {}
    bool choose(QWidget*) override { return false; }

    int printed = 0;
    QString last;
    int copies_ = 1;
};

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

int connectTo(quint16 port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool sendAll(int fd, const QByteArray& bytes) {
    return ::send(fd, bytes.constData(), std::size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
}

// Runs the event loop, sleeping while there is nothing to do, until the condition holds or the
// time is up.
bool serveUntil(const std::function<bool()>& done, int ms) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    check.start(5);
    if (!done())
        loop.exec();
    return done();
}

bool fillArchive(TDataModule1& data) {
    const ProgramRecord program = sampleProgram();
    Row row{{QStringLiteral("descrizione"), program.description}};
    for (int q = 1; q <= 4; ++q) {
        for (int t = 1; t <= 16; ++t)
            row.insert(QStringLiteral("pesocal%1q%2").arg(t).arg(q),
                       program.thresholds[q - 1][t - 1]);
        for (int c = 1; c <= 15; ++c)
            row.insert(QStringLiteral("nomecal%1q%2").arg(c).arg(q), program.names[q - 1][c - 1]);
    }
    if (!data.storeRow(TableId::Programmi, program.code, row))
        return false;
    for (int num = 1; num <= kNotes; ++num) {
        StoredNote note = sampleNote();
        note.num = num;
        if (!data.storeNote(note))
            return false;
    }
    return true;
}

// The malformed requests, each on a connection of its own that the client closes at once;
// the time they took, or -1 when a connection failed.
double sendMalformed(quint16 port) {
    QElapsedTimer timer;
    timer.start();
    const QByteArray bad[] = {"P15\r\n", "P", "Pabc", "P99999999999", "\r\n"};
    for (int i = 0; i < kMalformed; ++i) {
        const int fd = connectTo(port);
        const bool sent = fd >= 0 && sendAll(fd, bad[i % 5]);
        if (fd >= 0)
            ::close(fd);
        if (!sent)
            return -1;
    }
    return timer.nsecsElapsed() / 1e6;
}

// The same flood on a bare Qt server that reads and drops what comes: the floor the figures of
// Orvb stand on (the loopback, the kernel's queue of connections, the event loop).
double bareServerFlood() {
    QTcpServer bare;
    if (!bare.listen(QHostAddress::LocalHost, 0))
        return -1;
    QObject::connect(&bare, &QTcpServer::newConnection, [&bare] {
        while (QTcpSocket* client = bare.nextPendingConnection()) {
            QObject::connect(client, &QTcpSocket::readyRead, [client] { client->readAll(); });
            QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        }
    });
    std::atomic<double> ms = 0;
    std::atomic<bool> done = false;
    std::thread client([&] {
        ms = sendMalformed(bare.serverPort());
        done = true;
    });
    serveUntil([&] { return done.load(); }, 600000);
    client.join();
    return ms;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    DatabaseAlias alias;
    alias.sqliteFile = folder.filePath(QStringLiteral("orvdata"));
    TDataModule1 writer;
    if (!writer.open(alias) || !fillArchive(writer)) {
        std::fprintf(stderr, "archive: %s\n", qPrintable(writer.lastError()));
        return 1;
    }
    writer.close();

    CountingPrinter printer;
    TPrintMain* window = nullptr;
    const auto show = [&window](const QString& text) { window->showError(text); };
    ArchiveReader archive(
        [&alias](TDataModule1& data) { return data.open(alias, TDataModule1::Access::ReadOnly); });
    TDataModule1 unused;
    TPrint_boll printing(unused, printer, {show, show});
    printing.setNoteReader([&archive](int num) { return archive.read(num); });
    TPrintMain server(printing);
    window = &server;
    if (!server.listen(0))
        return 1;
    server.show();
    const quint16 port = server.ServerSocket1().serverPort();

    // Warm up: one print, so that fonts and the PDF writer are loaded before the first figure.
    printing.requestNotePrint(1, 1, false);
    serveUntil([&] { return printer.printed == 1; }, 5000);
    const long before = residentKb();

    std::atomic<bool> clientsDone = false;
    std::atomic<int> failures = 0;
    double validMs = 0;
    double malformedMs = 0;
    std::thread clients([&] {
        QElapsedTimer timer;
        timer.start();
        std::vector<int> connections;
        for (int i = 0; i < kConnections; ++i)
            connections.push_back(connectTo(port));
        // Round by round, so that no connection has two requests waiting to be read at once
        // (the server would read them as one request, as the protocol says).
        int note = 0;
        for (int round = 0; round < kValidPerConnection; ++round) {
            for (int fd : connections)
                if (fd < 0 || !sendAll(fd, 'P' + QByteArray::number(++note % kNotes + 1)))
                    ++failures;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        for (int fd : connections)
            if (fd >= 0)
                ::close(fd);
        validMs = timer.nsecsElapsed() / 1e6;
        malformedMs = sendMalformed(port);
        if (malformedMs < 0)
            ++failures;
        clientsDone = true;
    });
    const int printedBefore = printer.printed;
    serveUntil([&] { return clientsDone.load(); }, 600000);
    clients.join();
    serveUntil(
        [&] {
            return server.requestsTaken() + server.requestsRefused() >=
                   kConnections * kValidPerConnection + kMalformed;
        },
        10000);
    const int printedByLoad = printer.printed - printedBefore;

    // Afterwards one valid request must still be served.
    const int last = connectTo(port);
    const bool sent = last >= 0 && sendAll(last, "P777");
    const bool served =
        sent && serveUntil([&] { return printer.last == QStringLiteral("Bolla 777"); }, 5000);
    if (last >= 0)
        ::close(last);
    serveUntil([] { return false; }, 500); // closed connections are let go
    const long after = residentKb();

    std::printf("Orvb under load (server, report form and clients in one process, loopback)\n");
    std::printf("  1 000 valid requests over 10 connections: %.0f ms; taken %d\n", validMs,
                server.requestsTaken() - (served ? 1 : 0));
    std::printf("  10 000 malformed requests, one connection each: %.0f ms; refused %d\n",
                malformedMs, server.requestsRefused());
    std::printf("  notes printed during the load: %d (the 100 ms timer prints only the latest "
                "request of each interval)\n",
                printedByLoad);
    std::printf("  a valid request afterwards: %s\n", served ? "printed" : "NOT printed");
    std::printf("  errors shown in the window: %d lines (bounded)\n",
                int(server.shownErrors().size()));
    std::printf("  resident memory: %ld kB before, %ld kB after (%+ld kB)\n", before, after,
                after - before);
    std::printf("  connections the server still holds: %d\n", server.heldConnections());
    std::printf(
        "  the same malformed flood on a bare Qt server that drops what it reads: %.0f ms\n",
        bareServerFlood());
    std::printf("  client failures: %d\n", failures.load());
    return served && failures == 0 ? 0 : 1;
}
