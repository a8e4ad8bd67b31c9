#pragma once

#include "ControllerRecords.h"
#include "Exchange.h"
#include "IPort.h"
#include "Messenger.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

class tTracciaGrafica;
class tControlloTazzeVuote;
class tCalibrazioneLinee;
class tTestMemorizzato;
class tTestEncoder;

// The link to the machine controller: one operation per controller command, each a short ASCII
// line checked through the controller's echo and, for most commands, followed by one answer line.
// Every operation blocks the caller until its answer or its time-out (in link units, LinkTime.h).
// Failures beep and show their fixed Italian text through the Messenger, then return false; a read
// that fails keeps the record of the previous exchange. While a streamed service test runs, its
// reader thread owns the reading side of the port: call only that test's Poll and Stop meanwhile.
class cDravo {
public:
    // The controller on serial port COM<portNumber>.
    cDravo(int portNumber, int baud, Messenger& messenger);
    // The controller behind any byte stream (tests, the simulator).
    cDravo(std::unique_ptr<IPort> port, Messenger& messenger);
    ~cDravo();
    cDravo(const cDravo&) = delete;
    cDravo& operator=(const cDravo&) = delete;

    bool Open();
    // Ends any running stream reader, then closes the port.
    void Close();

    // Status query ("A1" while alarmOn, else "A0"). Never shows a message: the polling loop calls
    // it about every 1.2 s and treats a failure as the controller being off.
    bool QueryState(long timeout);
    rcStateMachine GetState() const { return state_; }

    // letter + data + CR, no answer read ("C" configuration, "Z", "F" program part, "V"/"v" zero).
    bool SendLetter(const std::string& letter, const std::string& data = "");

    bool ReadVersion(long timeout);
    // The version line without its CR.
    std::string GetVersion() const;
    bool HasVersion() const { return !version_.empty(); }

    bool ReadBoardType(long timeout);
    // Controller generation: 0 KL2, 1 KL2mod, 2 KL3, 3 KL3-1.
    int GetBoardType() const;

    bool ReadRotation(long timeout);
    bool SetRotation(long timeout, bool clockwise);
    // 0 anticlockwise, 1 clockwise.
    int GetRotation() const { return rotation_; }

    // The controller acknowledges these through the whole-line echo, so the time-out of their
    // callers is not needed to wait for anything; it stays for symmetry with the other settings.
    bool SetTareDelay(long timeout, int delay, int distance, int point, int pause);
    bool SetMagnetType(long timeout, int kind);
    // data: the four line factors, 16 characters; blanks are sent as "0".
    bool SetCalibrationFactors(const std::string& data);

    // page: "20" to "23", one weighing line each.
    bool ReadTotals(long timeout, const std::string& page);
    bool ReadLotTotals(long timeout, const std::string& page);
    rcRichiestaTotali GetTotals() const { return totals_; }
    rcRichiestaTotali GetLotTotals() const { return lotTotals_; }

    // text: "Q" live cell readings, "R" stored tares. Fills four fields, or nine when asked.
    // tellOperator false: a failure shows nothing (a reading repeated at every tick has told the
    // operator once already).
    bool ReadCells(const std::string& text, long timeout, bool nine, bool tellOperator = true);
    rcTestCelle GetCells() const { return cells_; }

    // range: first cup (3 digits) and number of cups (3 digits), e.g. "001100". A chain of 512
    // cups takes seconds on the line: cupsArrived, when given, counts the cups whose tares have
    // come so far, for a progress bar that reads it from another thread while the read runs;
    // cancelled, when given and set from another thread, ends the read (false, and no message),
    // the rest of the table read off the line first. A controller that stops sending in the
    // middle fails the read after kTareSilence, whatever the time-out.
    static constexpr std::chrono::seconds kTareSilence{3};
    bool ReadTareTable(const std::string& range, long timeout,
                       std::atomic<int>* cupsArrived = nullptr,
                       const std::atomic<bool>* cancelled = nullptr);
    // rows[line - 1][cup - 1]; cups the last answers did not carry keep their earlier texts.
    const rcTestTaraTazza& GetTareTable() const { return *tareTable_; }

    // Streamed service tests. Start sends the command and starts the reader; Poll hands over
    // what the reader has (false when there is nothing or no reader); Stop ends the reader and
    // sends ESC.
    bool StartTrace(const std::string& data);
    // Also appends the raw trace line to ./oscilloscopio.log when that file exists; the record
    // says when that failed, once per capture.
    bool PollTrace(rcTracciaGrafica& record);
    bool StopTrace();

    bool StartEmptyCupCheck(const std::string& data);
    bool PollEmptyCupCheck(rcCOntrolloTazzeVuote& record);
    bool StopEmptyCupCheck();

    bool StartLineCalibration(const std::string& data);
    bool PollLineCalibration(rcCalibrazioneLinee& record);
    bool StopLineCalibration();

    bool StartStoredTest(long timeout);
    // line: 1 to 4.
    bool PollStoredTest(int line, rcTestMemorizzato& record);
    bool StopStoredTest();

    bool StartEncoderTest(long timeout);
    bool PollEncoderTest(rcTestEncoder& record);
    bool StopEncoderTest();
    // The header line that answered the encoder test's start.
    rcTestEncoder GetEncoderHeader() const { return encoderHeader_; }

    // Parameter of the status query; set and cleared by the totals display.
    bool alarmOn = false;
    // 1 makes each new trace reader log what it reads.
    int traceLog = 0;

private:
    bool fail(const std::string& message);
    bool send(const std::string& text, EchoMode mode, const std::string& failureMessage);
    // The answer line of the command just sent (holding the marker, when one is given); on a
    // time-out reports noAnswer and leaves `into` as it was.
    bool readAnswer(long timeout, const std::string& marker, const std::string& noAnswer,
                    std::string& into);
    bool exchangeRotation(const std::string& command, long timeout, const std::string& notSent,
                          const std::string& noAnswer);
    bool readTotalsPage(const std::string& command, long timeout, rcRichiestaTotali& into);
    bool sendEscape();
    void endReaders();

    // Declared first so that it outlives the readers that read from it.
    std::unique_ptr<IPort> port_;
    Messenger& messenger_;

    rcStateMachine state_;
    std::unique_ptr<tTracciaGrafica> traceReader_;
    bool traceLogFailed_ = false;
    std::unique_ptr<tControlloTazzeVuote> emptyCupReader_;
    std::unique_ptr<tCalibrazioneLinee> calibrationReader_;
    std::unique_ptr<tTestMemorizzato> storedTestReader_;
    std::unique_ptr<tTestEncoder> encoderReader_;
    rcTestCelle cells_;
    std::unique_ptr<rcTestTaraTazza> tareTable_;
    rcTestEncoder encoderHeader_;
    rcRichiestaTotali totals_;
    rcRichiestaTotali lotTotals_;
    std::string version_;
    std::string boardTypeText_;
    int rotation_ = 0;
};
