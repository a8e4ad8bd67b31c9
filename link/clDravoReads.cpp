/*
 * Reads the controller data that arrives in one reply: totals pages, cell readings and the tare
 * table. Each sends its command, collects the reply and hands it to the parsers. Only the tare
 * table watches its reply as it arrives, for progress, cancelling and silence.
 */
#include "clDravo.h"

#include "clDravoAnswers.h"

namespace {

const std::string kCr = "\r";
const std::string kNoTotals = "Il comando V non ha ricevuto una risposta corretta";
// A table under way leaves no gap this long between its bytes.
constexpr std::chrono::milliseconds kTareTableQuiet{300};

} // namespace

bool cDravo::readTotalsPage(const std::string& command, long timeout, rcRichiestaTotali& into) {
    std::string answer;
    if (!send(command, EchoMode::PerCharacter,
              "Il comando " + command.substr(0, 1) + " non è stato trasmesso correttamente") ||
        !readAnswer(timeout, "", kNoTotals, answer)) {
        return false;
    }
    // The reply is parsed only after it has arrived whole, so a failure leaves the previous page
    // in the record.
    parseTotalsAnswer(answer, into);
    return true;
}

bool cDravo::ReadTotals(long timeout, const std::string& page) {
    return readTotalsPage("V" + page + kCr, timeout, totals_);
}

bool cDravo::ReadLotTotals(long timeout, const std::string& page) {
    return readTotalsPage("v" + page + kCr, timeout, lotTotals_);
}

bool cDravo::ReadCells(const std::string& text, long timeout, bool nine, bool tellOperator) {
    const auto failed = [&](const std::string& message) {
        return tellOperator ? fail(message) : false;
    };
    // The controller answers at once, so the echo is part of the answer rather than checked.
    if (!port_->Write(text + kCr)) {
        return failed("Il comando " + text + " non è andato a buon fine");
    }
    std::string answer;
    if (!ReadReply(*port_, timeout, text, answer)) {
        return failed("Il comando " + text + " non ha ricevuto una risposta corretta");
    }
    parseCellsAnswer(answer, text, nine ? 9 : 4, cells_);
    return true;
}

bool cDravo::ReadTareTable(const std::string& range, long timeout, std::atomic<int>* cupsArrived,
                           const std::atomic<bool>* cancelled) {
    if (cupsArrived != nullptr) {
        // The count is reset before anything is sent, so a progress bar starts from zero even when
        // the write fails.
        cupsArrived->store(0);
    }
    if (!port_->Write("R" + range + kCr)) {
        return fail("Il comando tara tazza non è andato a buon fine");
    }
    ReplyWatch watch;
    watch.onPiece = [cupsArrived](const std::string& collected) {
        if (cupsArrived != nullptr) {
            cupsArrived->store(tareCupsArrived(collected));
        }
    };
    watch.stopped = [cancelled] { return cancelled != nullptr && cancelled->load(); };
    watch.silenceLimit = kTareSilence;
    std::string answer;
    if (!ReadReply(*port_, timeout, "R", answer, watch)) {
        // A cancelled read drains the rest of the table until the line has been quiet for
        // kTareTableQuiet, so that rest does not end up in the next command's reply. It shows
        // nothing.
        if (watch.stopped()) {
            // The controller sends the table to its end whatever happens here.
            DiscardUntilQuiet(*port_, timeout, kTareTableQuiet);
            return false;
        }
        return fail("Il comando R non ha ricevuto una risposta corretta");
    }
    if (!parseTareTableAnswer(answer, range, *tareTable_)) {
        return fail("Il comando R non ha ricevuto una risposta corretta");
    }
    return true;
}
