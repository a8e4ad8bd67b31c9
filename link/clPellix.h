#pragma once

#include "IPort.h"
#include "Messenger.h"

#include <array>
#include <chrono>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The reject station's controller: one-letter commands answered by "---" and fields, or by "E"
// and a two-digit error code. Every command gives -1 when it fails; error codes the station
// reports stay flagged for the error map until the program ends. An answer is awaited for as long
// as its characters take on the line plus a margin, so a silent station costs little; whatever
// is still on the line before a command (a late answer) is dropped first. A late answer can still
// arrive after that, so the answer is read line by line: a line that cannot be this command's
// answer is dropped and logged, and the wait goes on for the true one.
// answerMargin: how long the station may take to start an answer; tests that hold one give more.
class cPellix {
public:
    static constexpr int kErrorCodes = 100;
    static constexpr int kBaud = 9600;
    // How long the station may take to start its answer.
    static constexpr std::chrono::milliseconds kAnswerMargin{100};

    cPellix(int portNumber, int baud, Messenger& messenger);
    cPellix(std::unique_ptr<IPort> port, Messenger& messenger, int baud = kBaud,
            std::chrono::milliseconds answerMargin = kAnswerMargin);

    bool Open();
    void Close();

    // The scale's decimals code 0-3, also kept in Decimals().
    int StationDecimals();
    int StationEndOfLot();
    int StationZero();
    int StationCycleOn();
    // The second value is the reject weight in the station's unit (see StationDecimals).
    int StationWeights(double& first, double& second);
    // Times in tenths of a second; cycleOn 0 means the station's cycle is off; state 0-9.
    int StationParameters(double& firstTime, double& secondTime, int& cycleOn, int& state);

    int Decimals() const { return decimals_; }
    // The last command got no complete answer in time (a station switched off or unplugged).
    bool Silent() const { return silent_; }
    const std::array<bool, kErrorCodes>& ErrorFlags() const { return errorFlags_; }

private:
    // What a success answer carries after "---": so many characters, only digits when asked
    // (Fields{} for nothing at all).
    struct Fields {
        std::size_t width;
        bool digitsOnly;
    };

    // Sends the letter and returns the fields after "---", or nullopt when the command failed.
    std::optional<std::string> exchange(char letter, Fields fields = {});
    // Sends the letter and reads the fields of its success answer; reports a conversion error
    // when one is no number.
    std::optional<std::vector<int>>
    readFields(char letter, std::initializer_list<std::size_t> widths, bool digitsOnly);
    // The first line that has the shape of this command's answer (without its CR), or nullopt
    // when none came in time.
    std::optional<std::string> readAnswer(char letter, Fields fields);
    void dropLateInput();
    void reportConversionError(char letter, const std::string& text);

    std::unique_ptr<IPort> port_;
    Messenger& messenger_;
    int baud_;
    std::chrono::milliseconds answerMargin_;
    int decimals_ = 0;
    bool silent_ = false;
    std::array<bool, kErrorCodes> errorFlags_{};
};
