/*
 * Drives the main window's report printing against the fixture's simulated devices. For each case
 * it checks what a recording printer receives, what the status bar says and what the log holds.
 * The fixture subclass installs a totals hook that records the service mode in force while totals
 * are read and rewrites the totals snapshot. Once start-up has settled, it hands the note-printing
 * form the recording printer and stores one program and one note. The lot-note tests point the
 * print-server client at a closed port, a held fake server or a misbehaving one, and check where
 * the note ends up and what is said.
 */
#include "FakePrintServer.h"
#include "LotNotePrint.h"
#include "ModalWindow.h"
#include "PrintedPages.h"
#include "ReportArchive.h"
#include "RunFixture.h"
#include "kl2slbol.h"
#include "kl2slprg.h"
#include "printboll.h"

#include <QCheckBox>
#include <QListWidget>
#include <QStatusBar>
#include <QTcpServer>

namespace {

// The totals read from the controller, as the totals window would: the snapshot is rewritten.
QCoro::Task<> readTotals(TMain& window, int* serviceMode) {
    *serviceMode = window.runState().serviceMode;
    // Only the first cell is set, so the page can be recognised: 1234 must turn up on the C1Q1
    // line, which proves the page was built from the rewritten snapshot.
    NoteTotals totals;
    totals.tot[0][0] = 1234;
    window.data().writeTotalsSnapshot(totals);
    co_return;
}

class ReportsInTheRun : public RunFixture {
protected:
    // The hook must go in through start's beforeShow so it is in place before start-up runs; the
    // printer, program and note can only be set afterwards, on the window start-up built.
    void startPrinting(const QString& settingsLines = {}) {
        start(settingsLines, [this](TMain& w) {
            // The lambda captures the window by reference and writes the mode it sees into
            // modeWhileReading each time totals are collected.
            w.hooks().collectTotals = [this, &w] { return readTotals(w, &modeWhileReading); };
        });
        window->findChild<TPrint_boll*>()->setPrinter(printer);
        // Program number 05 is what the program-print test expects on its page.
        storeTestProgram(window->data(), QStringLiteral("05"), QStringLiteral("Mele golden"));
        // Note 7 is the one the list, preview and lot-note tests look for.
        ASSERT_TRUE(window->data().storeNote(testNote(7)));
    }

    // Shared by every test of the fixture: it collects printed and previewed pages, counts dialog
    // choices and fails with its failure text when that is set.
    RecordingPrinter printer;
    // Starts at -1, so a read that never happened can be told apart from a read in mode 0.
    int modeWhileReading = -1;
};

TEST_F(ReportsInTheRun, PrintOfTheRunningTotalsReadsThemFirstThenPrintsTheProgramInUse) {
    startPrinting();
    // The totals entry needs a connected controller; querying repeats because the simulated
    // machine answers on its own clock.
    ASSERT_TRUE(queryUntil([&] { return state().connected; }));
    tick(); // the tick after the answer puts the machine's menus on
    // Set directly to 5, to match the program stored as 05.
    state().currentProgram = 5;
    choose("MenuLavorazione", "StampaTotali");
    ASSERT_TRUE(settle());
    // The read ran with the exchange-outside-loop mode set, which the run loop tests show suspends
    // the status query.
    EXPECT_EQ(modeWhileReading, RunState::kExchangeOutsideLoop);
    ASSERT_EQ(printer.printed.size(), 1u);
    const QString page = printer.printed.front().text();
    EXPECT_TRUE(onOneLine(page, {"Totali Temporanei"}));
    EXPECT_TRUE(onOneLine(page, {"C1Q1", "101-102", "1234", "100.00"}));

    // Key shortcuts reach only the active window, so the window is made active before F7 is sent.
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F7);
    ASSERT_TRUE(settle());
    EXPECT_EQ(printer.printed.size(), 2u) << "F7 prints them as the menu entry does";
}

TEST_F(ReportsInTheRun, ProgramChosenFromTheListIsPrintedAfterThePrintDialog) {
    startPrinting();
    QString caption;
    // The callback runs when the list window appears inside trigger() below, so the only program
    // is picked while the action is still running.
    whenShown<TListaProgrammi>(window.get(), [&caption](TListaProgrammi& list) {
        caption = list.windowTitle();
        auto* lines = list.findChild<QListWidget*>(QStringLiteral("ListaBox"));
        ASSERT_EQ(lines->count(), 1);
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {},
                          lines->visualItemRect(lines->item(0)).center());
    });
    window->findChild<QAction*>(QStringLiteral("StampaProgramma"))->trigger();
    // The leading and trailing spaces are part of the expected title.
    EXPECT_EQ(caption, QStringLiteral(" Stampa Programma "));
    // One dialog choice shows that the print dialog came after the pick from the list.
    EXPECT_EQ(printer.choices, 1);
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_TRUE(onOneLine(printer.printed.front().text(), {"Programma :", "05"}));
}

TEST_F(ReportsInTheRun, LotNoteGoesHereWhenThePrintServerIsNotThereAndSaysSo) {
    startPrinting(QStringLiteral("\"txremoto\"=\"1\"\n\"ncopie\"=dword:00000002\n"));
    // Port 0 takes a free port; closing the server at once leaves a port no one listens on, so the
    // client's connection is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    window->findChild<PrintServerClient*>(QStringLiteral("ClientSocket1"))->port =
        closed.serverPort();
    closed.close();

    // Run as a flow so that settle can wait for it to end.
    window->startFlow(window->hooks().printLotNote(testNote(7), true));
    // The end of lot goes on once the note is printed and said so.
    ASSERT_TRUE(settle(std::chrono::seconds(5)));
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed.front().document.name, "Bolla 7");
    // Two copies, from the ncopie dword in the settings lines.
    EXPECT_EQ(printer.printed.front().copies, 2);
    const QString said = window->statusBar()->currentMessage();
    EXPECT_TRUE(said.contains(QStringLiteral("bolla 7 stampata su questo PC")))
        << said.toStdString();
    // The status message must also appear word for word in the log.
    EXPECT_TRUE(log().contains(said.toUtf8())) << log().toStdString();
}

TEST_F(ReportsInTheRun, ClosingWhileThePrintServerHoldsItsAnswerEndsTheWaitBeforeTheWindowGoes) {
    startPrinting(QStringLiteral("\"txremoto\"=\"1\"\n"));
    // Answers OK for note 7 but holds the answer back until release().
    FakePrintServer server(FakePrintServer::Peer::Answers, "OK 7\r\n");
    server.held = true;
    window->findChild<PrintServerClient*>(QStringLiteral("ClientSocket1"))->port = server.port();
    window->startFlow(window->hooks().printLotNote(testNote(7), true));
    // Once the server has received P7, the client is waiting on the held answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.received() == "P7"; }, 5000));

    window->close();
    // Closing must end the waiting flow at once, so nothing resumes into a window that is going.
    EXPECT_EQ(window->flows().running(), 0) << "the print flow still waits on a closed window";
    EXPECT_TRUE(printer.printed.empty()) << "nothing is printed here while the window goes";
    window.reset();
    // The server is released only after the window is gone, and queued deletes and events are
    // drained so nothing outlives the test.
    server.release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

TEST_F(ReportsInTheRun, NoteChosenFromTheListIsPreviewedWhenPreviewIsTicked) {
    startPrinting();
    auto* preview = window->findChild<QCheckBox*>(QStringLiteral("CheckPreview"));
    // With preview ticked, the chosen note goes to the preview and not to the printer.
    QTest::mouseClick(preview, Qt::LeftButton);
    ASSERT_TRUE(preview->isChecked());
    whenShown<TListaBolla>(window.get(), [](TListaBolla& list) {
        auto* lines = list.findChild<QListWidget*>(QStringLiteral("ListaBox"));
        const QList<QListWidgetItem*> found =
            lines->findItems(QStringLiteral("   7 "), Qt::MatchStartsWith);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {},
                          lines->visualItemRect(found.first()).center());
    });
    window->findChild<QAction*>(QStringLiteral("StampaBolla"))->trigger();
    ASSERT_EQ(printer.previewed.size(), 1u);
    EXPECT_TRUE(onOneLine(printer.previewed.front().text(), {"Numero Registrazione :", "7"}));
    EXPECT_TRUE(printer.printed.empty());
}

// One kind of print server at the end of a lot, and what Orv does with its note.
struct ServerCase {
    // Becomes the instance's test name and is what PrintTo shows.
    const char* name;
    FakePrintServer::Peer peer;
    // The line the server sends back; empty for peers that never answer.
    QByteArray answer;
    // Makes the recording printer fail with a set message, so the status must say the note was not
    // printed.
    bool localPrintFails;
    // Whether one page is expected on this PC's printer.
    bool printedHere;
    QString said; // part of the status line
};

// Lets gtest show a failing case by its name instead of its raw bytes.
void PrintTo(const ServerCase& c, std::ostream* os) {
    *os << c.name;
}

class LotNoteAndThePrintServer : public ReportsInTheRun,
                                 public ::testing::WithParamInterface<ServerCase> {};

TEST_P(LotNoteAndThePrintServer, NoteIsPrintedSomewhereOrSaidNotToBeBeforeTheEndOfLotGoesOn) {
    const ServerCase& c = GetParam();
    startPrinting(QStringLiteral("\"txremoto\"=\"1\"\n"));
    FakePrintServer server(c.peer, c.answer);
    server.held = true;
    auto* client = window->findChild<PrintServerClient*>(QStringLiteral("ClientSocket1"));
    client->port = server.port();
    // A short answer time-out keeps the silent cases well inside the 10-second settle.
    client->answerTimeoutMs = 500;
    if (c.localPrintFails)
        printer.failure = QStringLiteral("carta esaurita");

    window->startFlow(window->hooks().printLotNote(testNote(7), true));
    // An absent server, or one that never reads, never holds the request, so only the other peers
    // are checked midway and then released.
    if (c.peer != FakePrintServer::Peer::Absent && c.peer != FakePrintServer::Peer::NeverReads) {
        // Held at the server: the end of lot waits for it, and nothing is printed here yet.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.received() == "P7"; }, 5000));
        // Exactly one flow, the lot note, is still under way while the server holds.
        EXPECT_EQ(window->flows().running(), 1);
        EXPECT_TRUE(printer.printed.empty());
        server.release();
    }
    ASSERT_TRUE(settle(std::chrono::seconds(10))) << "the end of lot waits for ever";
    EXPECT_EQ(printer.printed.size(), c.printedHere ? 1u : 0u);
    const QString said = window->statusBar()->currentMessage();
    EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
    // The printed-on-this-PC wording is expected only when the local print was wanted and did not
    // fail.
    EXPECT_EQ(said.contains(QStringLiteral("stampata su questo PC")),
              c.printedHere && !c.localPrintFails)
        << said.toStdString();
    EXPECT_TRUE(log().contains(said.toUtf8())) << log().toStdString();
}

// An OK answer means the server printed, so nothing is printed here; an error answer, a peer that
// never reads or closes at once, and an absent server all fall back to this PC, and a failing
// local printer turns the message into not printed with the printer's reason.
INSTANTIATE_TEST_SUITE_P(
    Peers, LotNoteAndThePrintServer,
    ::testing::Values(
        ServerCase{"AnswersOk", FakePrintServer::Peer::Answers, "OK 7\r\n", false, false,
                   "Bolla 7 stampata dal server di stampa"},
        ServerCase{"AnswersAnError", FakePrintServer::Peer::Answers,
                   "ERR 7 nessuna stampante installata\r\n", false, true,
                   "(nessuna stampante installata): bolla 7 stampata su questo PC"},
        ServerCase{
            "NeverReads", FakePrintServer::Peer::NeverReads, {}, false, true, "uscirà due volte"},
        ServerCase{"ClosesAtOnce",
                   FakePrintServer::Peer::ClosesAtOnce,
                   {},
                   false,
                   true,
                   "Nessuna risposta dal server di stampa"},
        ServerCase{"AbsentAndThisPcFails",
                   FakePrintServer::Peer::Absent,
                   {},
                   true,
                   true,
                   "bolla 7 NON stampata: carta esaurita"},
        ServerCase{"AnswersAnErrorAndThisPcFails", FakePrintServer::Peer::Answers,
                   "ERR 7 nessuna stampante installata\r\n", true, true,
                   "bolla 7 NON stampata: carta esaurita"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
