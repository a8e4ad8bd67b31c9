/*
 * Sends the controller commands that take at most one answer line. Each sends its text with an
 * echo check through SendCommand, reads the answer with ReadReply, and keeps the parsed result in
 * a member for the getters. fail beeps, shows the message and returns false, so a chain of || and
 * && ends on it. ReadVersion and ReadBoardType show a message only when the answer is missing, not
 * when the send fails.
 */
#include "clDravo.h"

#include "LinkTime.h"
#include "clDravoAnswers.h"
#include "trCalibrazioneLinee.h"
#include "trControlloTazzeVuote.h"
#include "trTestEncoder.h"
#include "trTestMemorizzato.h"
#include "trTracciaGrafica.h"

namespace {

const std::string kCr = "\r";

} // namespace

cDravo::cDravo(std::unique_ptr<IPort> port, Messenger& messenger)
    : port_(std::move(port))
    , messenger_(messenger)
    , tareTable_(std::make_unique<rcTestTaraTazza>()) {}

// Out of line because the readers are incomplete types in the header. Members go in reverse
// order, so every reader has stopped before the port goes.
cDravo::~cDravo() = default;

bool cDravo::Open() {
    return port_->Open();
}

void cDravo::Close() {
    // The readers are ended before the port closes, because their threads read from it.
    endReaders();
    port_->Close();
}

void cDravo::endReaders() {
    traceReader_.reset();
    emptyCupReader_.reset();
    calibrationReader_.reset();
    storedTestReader_.reset();
    encoderReader_.reset();
}

bool cDravo::fail(const std::string& message) {
    messenger_.beep();
    messenger_.showError(message);
    return false;
}

bool cDravo::send(const std::string& text, EchoMode mode, const std::string& failureMessage) {
    // A failed send is reported through fail, which returns false, so the result is false either
    // way; a success short-circuits before fail is reached.
    return SendCommand(*port_, text, mode) || fail(failureMessage);
}

bool cDravo::readAnswer(long timeout, const std::string& marker, const std::string& noAnswer,
                        std::string& into) {
    std::string answer;
    if (!ReadReply(*port_, timeout, marker, answer)) {
        return fail(noAnswer);
    }
    // `into` is moved into only on success, so a failed read keeps the previous answer.
    into = std::move(answer);
    return true;
}

bool cDravo::sendEscape() {
    return SendCommand(*port_, "\x1b", EchoMode::PerCharacter);
}

bool cDravo::QueryState(long timeout) {
    if (!SendCommand(*port_, alarmOn ? "A1\r" : "A0\r", EchoMode::PerCharacter)) {
        // Whatever the controller half-received must not stay pending in its input.
        sendEscape();
        return false;
    }
    std::string answer;
    if (!ReadReply(*port_, timeout, "", answer)) {
        return false;
    }
    // state_ is replaced only once a reply has arrived; after a time-out it keeps the last state.
    state_ = parseStateAnswer(answer);
    return true;
}

bool cDravo::SendLetter(const std::string& letter, const std::string& data) {
    return send(letter + data + kCr, EchoMode::PerCharacter,
                "Il comando " + letter + " non è andato a buon fine");
}

bool cDravo::ReadVersion(long timeout) {
    return SendCommand(*port_, ">0\r", EchoMode::PerCharacter) &&
           readAnswer(timeout, "", "Il comando di versione non ha ricevuto una risposta corretta",
                      version_);
}

std::string cDravo::GetVersion() const {
    // Drops the last character, taken to be the line's CR; an empty version is returned as it is.
    return version_.empty() ? version_ : version_.substr(0, version_.size() - 1);
}

bool cDravo::ReadBoardType(long timeout) {
    return SendCommand(*port_, ">1\r", EchoMode::PerCharacter) &&
           readAnswer(timeout, "", "Il comando di type non ha ricevuto una risposta corretta",
                      boardTypeText_);
}

int cDravo::GetBoardType() const {
    return boardCodeOf(boardTypeText_);
}

bool cDravo::exchangeRotation(const std::string& command, long timeout, const std::string& notSent,
                              const std::string& noAnswer) {
    std::string answer;
    if (!send(command, EchoMode::PerCharacter, notSent) ||
        !readAnswer(timeout, "", noAnswer, answer)) {
        return false;
    }
    // rotation_ takes the controller's answer, not the direction asked for, so after a set it
    // holds what the controller reports.
    rotation_ = rotationOf(answer);
    return true;
}

bool cDravo::ReadRotation(long timeout) {
    return exchangeRotation("-2\r", timeout,
                            "Il comando di controllo rotazione non è stato trasmesso correttamente",
                            "Il comando di rotazione non ha ricevuto una risposta corretta");
}

bool cDravo::SetRotation(long timeout, bool clockwise) {
    return exchangeRotation(clockwise ? "-1\r" : "-0\r", timeout,
                            "Il comando di Set rotazione non è stato trasmesso correttamente",
                            "Il comando di Set rotazione non ha ricevuto una risposta corretta");
}

bool cDravo::SetTareDelay(long, int delay, int distance, int point, int pause) {
    const bool sent = send(tareDelayCommand(delay, distance, point, pause), EchoMode::WholeLine,
                           "Il comando di Set Delay Tara non è stato trasmesso correttamente");
    // The pause of kReplyPauseUnits happens even after a failed send; the result is still that of
    // the send.
    pauseUnits(kReplyPauseUnits);
    return sent;
}

bool cDravo::SetMagnetType(long, int kind) {
    // Kind 1 sends -41; any other value sends -40.
    const bool sent = send(kind == 1 ? "-41\r" : "-40\r", EchoMode::WholeLine,
                           "Il comando di Set Tipo Magneti non è stato trasmesso correttamente");
    pauseUnits(kReplyPauseUnits);
    return sent;
}

bool cDravo::SetCalibrationFactors(const std::string& data) {
    std::string factors = data;
    // Each blank becomes '0' one for one, so the length is kept; for example, " 12 345" becomes
    // "0120345".
    for (char& c : factors) {
        if (c == ' ') {
            c = '0';
        }
    }
    // The factors follow "(" with no separator and end with CR; the echo is checked per character
    // and no answer is read.
    return send("(" + factors + kCr, EchoMode::PerCharacter,
                "Il comando ( non è stato trasmesso correttamente");
}
