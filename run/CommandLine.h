#pragma once

#include <QStringList>

// "-o" selects the older controller boards, and only as the very first parameter, as the older
// installations started the program.
bool oldBoardModeRequested(const QStringList& arguments);
