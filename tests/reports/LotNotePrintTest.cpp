/*
 * Follows the printing of a lot's note from printLotNote to its end, with a FakePrintServer on the
 * loopback acting as the print server. The fixture stores program 05 and note 7 and gives the
 * client a 500 ms answer timeout. print() starts the task and keeps its LotNotePrinted; ended()
 * waits for it. The cases check that a stored note is sent to the server and is printed on this PC
 * only when the server does not report it printed. A preview, a local choice or a note that is not
 * stored never reaches the server. lotNoteNotice turns each result into its status line.
 */
#include "LotNotePrint.h"
#include "FakePrintServer.h"
#include "PrintedPages.h"
#include "QtPrinting.h"
#include "ReportArchive.h"
#include "printboll.h"

#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Peer = FakePrintServer::Peer;
using Outcome = ServerAnswer::Outcome;

// The end of a lot's print, started as the run starts it and followed to its end.
class LotNotePrinting : public ::testing::Test {
protected:
    void SetUp() override {
        archive.storeProgram(QStringLiteral("05"), QStringLiteral("Mele golden"));
        archive.store(ReportArchive::note(7));
        // The timeout is kept short so a silent server ends the task quickly; the NeverReads case
        // expects "500 ms" in the detail.
        client.answerTimeoutMs = 500;
    }

    void print(const StoredNote& note, bool stored, const LotPrintChoice& choice) {
        // The lambda is attached to the task through QCoro::connect with the client as context,
        // and it stores the task's result once the task completes.
        QCoro::connect(printLotNote(printing, client, note, stored, choice), &client,
                       [this](const LotNotePrinted& printed) { result = printed; });
    }

    // Waits up to 5 s, well beyond the 500 ms answer timeout, so every outcome has time to arrive.
    bool ended() {
        return QTest::qWaitFor([this] { return result.has_value(); }, 5000);
    }

    ReportArchive archive;
    RecordingPrinter printer;
    TPrint_boll printing{archive.data, printer, {}};
    PrintServerClient client;
    std::optional<LotNotePrinted> result;
};

TEST_F(LotNotePrinting, StoredNoteGoesToTheServerAndEndsOnlyWithItsAnswer) {
    FakePrintServer server(Peer::Answers, "OK 7\r\n");
    // Holding the server keeps its answer back, so the test can see that the task is still waiting
    // after the request "P7" has arrived.
    server.held = true;
    client.port = server.port();
    // The choice asks for 3 copies and no preview; the third value true lets the server be asked.
    print(ReportArchive::note(7), true, {3, false, true});
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.received() == "P7"; }, 3000))
        << server.received().data();
    EXPECT_FALSE(result) << "ended before the server answered";
    server.release();
    ASSERT_TRUE(ended());
    EXPECT_EQ(result->server.outcome, Outcome::Printed);
    EXPECT_FALSE(result->printedHere);
    EXPECT_TRUE(printer.printed.empty());
}

// What the client makes of each kind of print server.
struct PeerCase {
    const char* name;
    Peer peer;
    QByteArray answer;
    Outcome outcome;
    QString detail; // part of what it says
};

void PrintTo(const PeerCase& c, std::ostream* os) {
    *os << c.name;
}

class ServerPeers : public LotNotePrinting, public ::testing::WithParamInterface<PeerCase> {};

TEST_P(ServerPeers, AnswerDecidesWhetherThisPcPrintsTheNote) {
    const PeerCase& c = GetParam();
    FakePrintServer server(c.peer, c.answer);
    client.port = server.port();
    print(ReportArchive::note(7), true, {2, false, true});
    ASSERT_TRUE(ended());
    EXPECT_EQ(result->server.outcome, c.outcome);
    EXPECT_TRUE(result->server.detail.contains(c.detail)) << result->server.detail.toStdString();
    // This PC prints the note in every outcome except Printed.
    const bool here = c.outcome != Outcome::Printed;
    EXPECT_EQ(result->printedHere, here);
    // The note must already be printed when the result arrives, which is why the count is checked
    // right after ended().
    ASSERT_EQ(printer.printed.size(), here ? 1u : 0u) << "printed before the task ended";
    if (here) {
        EXPECT_EQ(printer.printed.front().document.name, "Bolla 7");
        EXPECT_EQ(printer.printed.front().copies, 2);
    }
}

// An answer for another note, an answer without a note number, or bytes of kLongestAnswer with no
// line end are all treated as no answer, and a note is then printed here.
INSTANTIATE_TEST_SUITE_P(
    Peers, ServerPeers,
    ::testing::Values(
        PeerCase{"NobodyListens", Peer::Absent, {}, Outcome::Unreachable, {}},
        PeerCase{"NeverReads", Peer::NeverReads, {}, Outcome::NoAnswer, "500 ms"},
        PeerCase{"ClosesAtOnce", Peer::ClosesAtOnce, {}, Outcome::NoAnswer, {}},
        PeerCase{"AnswersAnError", Peer::Answers, "ERR 7 errore bolla in stampa\r\n",
                 Outcome::Refused, "errore bolla in stampa"},
        PeerCase{"AnswersOk", Peer::Answers, "OK 7\r\n", Outcome::Printed, {}},
        PeerCase{"AnswersOkWithItsPdfProblem", Peer::Answers, "OK 7 copia PDF non scritta\r\n",
                 Outcome::Printed, "copia PDF non scritta"},
        PeerCase{"AnswersForAnotherNote", Peer::Answers, "OK 8\r\n", Outcome::NoAnswer, "OK 8"},
        PeerCase{"AnswersNoLine", Peer::Answers, QByteArray(kLongestAnswer, 'x'), Outcome::NoAnswer,
                 "risposta non valida"},
        PeerCase{"AnswersSomethingElse", Peer::Answers, "OK\r\n", Outcome::NoAnswer,
                 "risposta non valida"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first run previews, the second prints locally with the third value false; neither sends
// anything to the server.
TEST_F(LotNotePrinting, PreviewOrLocalChoiceNeverAsksTheServer) {
    FakePrintServer server(Peer::Answers, "OK 7\r\n");
    client.port = server.port();
    print(ReportArchive::note(7), true, {1, true, true});
    ASSERT_TRUE(ended());
    EXPECT_EQ(printer.previewed.size(), 1u);
    // The result is cleared so that ended() waits for the second run rather than seeing the first
    // one.
    result.reset();
    print(ReportArchive::note(7), true, {1, false, false});
    ASSERT_TRUE(ended());
    EXPECT_EQ(printer.printed.size(), 1u);
    EXPECT_FALSE(result->serverAsked);
    EXPECT_EQ(server.received(), QByteArray());
}

// A note that is not stored is printed here from the note itself, even though the choice would
// allow the server.
TEST_F(LotNotePrinting, NoteNotStoredIsPrintedHereFromItself) {
    FakePrintServer server(Peer::Answers, "OK 0\r\n");
    client.port = server.port();
    StoredNote lot = ReportArchive::note(0);
    lot.bolla = QStringLiteral("LOTTO");
    print(lot, false, {1, false, true});
    ASSERT_TRUE(ended());
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_TRUE(onOneLine(printer.printed.front().text(), {"Numero Bolla:", "LOTTO"}));
    EXPECT_EQ(server.received(), QByteArray());
}

// The line of the status bar and the event log for each way a lot's note went.
struct NoticeCase {
    const char* name;
    LotNotePrinted printed;
    QString line;
};

void PrintTo(const NoticeCase& c, std::ostream* os) {
    *os << c.name;
}

class LotNoteNotices : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(LotNoteNotices, SayWhereTheNoteWasPrintedAndWhatFailed) {
    EXPECT_EQ(lotNoteNotice(7, GetParam().printed), GetParam().line);
}

// Builds a result where the server was asked. It is marked printed here only when a local
// PrintOutcome is given.
LotNotePrinted asked(Outcome outcome, const QString& detail, std::optional<PrintOutcome> here) {
    return {true, {outcome, detail}, here.has_value(), here.value_or(PrintOutcome{})};
}

// A local print with no problem gives an empty line. A silent server also warns that the note may
// come out twice.
INSTANTIATE_TEST_SUITE_P(
    Lines, LotNoteNotices,
    ::testing::Values(
        NoticeCase{"PrintedHereAsChosen", {false, {}, true, {}}, {}},
        NoticeCase{"FailedHere",
                   {false, {}, true, {"carta esaurita", {}}},
                   "Bolla 7 non stampata: carta esaurita"},
        NoticeCase{"PdfCopyFailedHere",
                   {false, {}, true, {{}, "copia PDF non scritta"}},
                   "copia PDF non scritta"},
        NoticeCase{"ServerPrinted", asked(Outcome::Printed, {}, std::nullopt),
                   "Bolla 7 stampata dal server di stampa"},
        NoticeCase{"ServerPrintedWithoutItsPdf",
                   asked(Outcome::Printed, "copia PDF non scritta", std::nullopt),
                   "Bolla 7 stampata dal server di stampa; copia PDF non scritta"},
        NoticeCase{"ServerUnreachable",
                   asked(Outcome::Unreachable, "Connection refused", PrintOutcome{}),
                   "Server di stampa non raggiungibile (Connection refused): bolla 7 stampata "
                   "su questo PC"},
        NoticeCase{"ServerRefused",
                   asked(Outcome::Refused, "errore bolla in stampa", PrintOutcome{}),
                   "Il server di stampa non ha stampato la bolla (errore bolla in stampa): "
                   "bolla 7 stampata su questo PC"},
        NoticeCase{"ServerSilent",
                   asked(Outcome::NoAnswer, "nessuna risposta entro 5000 ms", PrintOutcome{}),
                   "Nessuna risposta dal server di stampa (nessuna risposta entro 5000 ms): "
                   "bolla 7 stampata su questo PC; se il server la stampa più tardi, uscirà due "
                   "volte"},
        NoticeCase{
            "ServerUnreachableAndFailedHere",
            asked(Outcome::Unreachable, "Connection refused", PrintOutcome{"carta esaurita", {}}),
            "Server di stampa non raggiungibile (Connection refused): bolla 7 NON "
            "stampata: carta esaurita"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
