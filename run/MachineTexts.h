#pragma once

#include <QString>
#include <string>

// The operator's texts for what the machine reports, as resource strings that a language
// module can replace.

// Panel 4 text of a status answer's state code "0"-"5"; empty for any other code.
QString machineStateText(const std::string& code);
// Panel 5 text of the reject station's state 0-9; empty for any other state.
QString rejectStateText(int state);
// What is appended to the caption for a board generation 0-3.
QString boardCaption(int boardCode);
