/*
 * Starts, polls and stops the streamed service tests. The starts create a reader over the shared
 * port and start it, and the polls take what that reader holds. The stops end and forget the
 * reader, then send ESC. Whether a test is running is told by whether its unique_ptr holds a
 * reader.
 */
#include "clDravo.h"

#include "WholeFile.h"
#include "clDravoAnswers.h"
#include "trCalibrazioneLinee.h"
#include "trControlloTazzeVuote.h"
#include "trTestEncoder.h"
#include "trTestMemorizzato.h"
#include "trTracciaGrafica.h"

namespace {

const std::string kCr = "\r";
const char* const kTraceLogName = "oscilloscopio.log";

// Every stop ends the reader before the ESC goes out, so that the main thread and the reader
// never read the port at the same time, and forgets it: a reader is never reused.
template <typename Reader> bool endReader(std::unique_ptr<Reader>& reader) {
    // No reader means the test was not running; each caller decides whether ESC still goes out.
    if (!reader) {
        return false;
    }
    reader->Terminate();
    reader.reset();
    return true;
}

} // namespace

bool cDravo::StartTrace(const std::string& data) {
    if (!send("O" + data + kCr, EchoMode::WholeLine,
              "Il comando di traccia grafica non è stato inviato correttamente")) {
        return false;
    }
    // The reader is made only after the whole-line echo came back, so a refused start leaves no
    // reader and PollTrace returns false.
    traceReader_ = std::make_unique<tTracciaGrafica>(*port_, traceLog);
    // Each capture may try the log again, even after the previous capture's log failed.
    traceLogFailed_ = false;
    traceReader_->Start();
    return true;
}

bool cDravo::PollTrace(rcTracciaGrafica& record) {
    if (!traceReader_ || !traceReader_->Pop(record)) {
        return false;
    }
    // The technician switches the raw trace log on by creating the file. The first addition that
    // fails is handed on with its trace and ends the log for this capture.
    if (!traceLogFailed_) {
        record.logProblem =
            appendToFile(kTraceLogName, traceReader_->LastTraceLine(), MissingFile::LeaveOut);
        traceLogFailed_ = !record.logProblem.empty();
    }
    return true;
}

bool cDravo::StopTrace() {
    const bool hadReader = endReader(traceReader_);
    // ESC is sent even when no trace was running. Only a failed ESC shows a message, and with no
    // reader the result is false.
    if (!sendEscape()) {
        return fail("Termina Oscilloscopio non eseguito...");
    }
    return hadReader;
}

bool cDravo::StartEmptyCupCheck(const std::string& data) {
    // Created before the command so that a stop after a refused start still reaches the
    // controller with its ESC.
    emptyCupReader_ = std::make_unique<tControlloTazzeVuote>(*port_);
    if (!send("N" + data + kCr, EchoMode::PerCharacter,
              "Il comando di controllo tazze vuote non è stato inviato correttamente")) {
        return false;
    }
    emptyCupReader_->Start();
    return true;
}

bool cDravo::PollEmptyCupCheck(rcCOntrolloTazzeVuote& record) {
    return emptyCupReader_ && emptyCupReader_->Pop(record);
}

bool cDravo::StopEmptyCupCheck() {
    // Without a reader, no ESC is sent and nothing is shown.
    if (!endReader(emptyCupReader_)) {
        return false;
    }
    return sendEscape() || fail("Il comando di termina tazze vuote non eseguito");
}

bool cDravo::StartLineCalibration(const std::string& data) {
    if (!send("P" + data + kCr, EchoMode::PerCharacter,
              "Il comando di calibrazione linee non è stato inviato correttamente")) {
        return false;
    }
    calibrationReader_ = std::make_unique<tCalibrazioneLinee>(*port_);
    calibrationReader_->Start();
    return true;
}

bool cDravo::PollLineCalibration(rcCalibrazioneLinee& record) {
    return calibrationReader_ && calibrationReader_->Pop(record);
}

bool cDravo::StopLineCalibration() {
    if (!endReader(calibrationReader_)) {
        return false;
    }
    return sendEscape() ||
           fail("Il comando di termina calibrazione linee non è stato inviato correttamente");
}

bool cDravo::StartStoredTest(long timeout) {
    std::string acknowledgement;
    if (!send("S\r", EchoMode::PerCharacter, "Il comando S non è stato trasmesso correttamente") ||
        !readAnswer(timeout, kCr, "Il comando S non ha ricevuto una risposta corretta",
                    acknowledgement)) {
        return false;
    }
    storedTestReader_ = std::make_unique<tTestMemorizzato>(*port_);
    storedTestReader_->Start();
    return true;
}

bool cDravo::PollStoredTest(int line, rcTestMemorizzato& record) {
    if (!storedTestReader_) {
        return false;
    }
    // Returns true whenever a reader exists, whether or not new data has come.
    record = storedTestReader_->Record(line);
    return true;
}

bool cDravo::StopStoredTest() {
    // Without a reader nothing is sent; a failed ESC returns false with no message.
    return endReader(storedTestReader_) && sendEscape();
}

bool cDravo::StartEncoderTest(long timeout) {
    if (!send("T\r", EchoMode::PerCharacter, "Il comando T non è stato trasmesso correttamente")) {
        return false;
    }
    std::string header;
    if (!ReadReply(*port_, timeout, "T", header)) {
        // The message appends the text ReadReply left in header, set off by CRs.
        return fail("Il comando T non ha ricevuto una risposta corretta=" + kCr + header + kCr);
    }
    // The header is parsed and kept before the reader starts, for GetEncoderHeader.
    encoderHeader_ = parseEncoderHeader(header);
    encoderReader_ = std::make_unique<tTestEncoder>(*port_);
    encoderReader_->Start();
    return true;
}

bool cDravo::PollEncoderTest(rcTestEncoder& record) {
    if (!encoderReader_) {
        return false;
    }
    record = encoderReader_->Record();
    return true;
}

bool cDravo::StopEncoderTest() {
    return endReader(encoderReader_) && sendEscape();
}
