#pragma once

#include "ControllerRecords.h"

#include <string>

// Fixed-position readings of the controller's answers and the fixed-width fields it expects.
// Positions count from 1, as the controller's answer layouts are documented; a field that runs
// past the end of an answer is cut short (or empty), never read beyond it.

std::string cutField(const std::string& answer, std::size_t position, std::size_t width);

// Status answer: 14 characters, or 29 with the five end-stop fields.
rcStateMachine parseStateAnswer(const std::string& answer);

// Controller generation from the board-type answer: 0 unless the first character is above "0",
// then the second digit plus 1 ("12" is 3).
int boardCodeOf(const std::string& boardTypeText);

// Rotation answer: "0" before the closing CR is anticlockwise (0), anything else clockwise (1).
int rotationOf(const std::string& answer);

// "-3" + tare delay, end-stop distance, management point, end-stop pause + CR. Values the
// controller cannot take are replaced by the ones it treats as "off" or default.
std::string tareDelayCommand(int delay, int distance, int point, int pause);

// Totals page: status at position 2, then fifteen 8-character totals from position 1.
void parseTotalsAnswer(const std::string& answer, rcRichiestaTotali& into);

// Cell readings: 4-character fields right after the echoed command text (position 2 when the
// answer starts with the echoed letter).
void parseCellsAnswer(const std::string& answer, const std::string& command, int fieldCount,
                      rcTestCelle& into);

// Tare table for range (first cup, 3 digits; number of cups, 3 digits): after the "R" the answer
// repeats the seven command characters, then 16 characters per cup (4 per line). False, leaving
// the table untouched, when the answer is too short for the cups asked for.
bool parseTareTableAnswer(const std::string& answer, const std::string& range,
                          rcTestTaraTazza& into);

// How many cups of a tare-table answer have arrived whole so far (0 before the echoed "R").
int tareCupsArrived(const std::string& answer);

// Encoder test header: the first character is dropped, then a 3-character turn counter and six
// 4-character values.
rcTestEncoder parseEncoderHeader(const std::string& answer);
