/*
 * Only the argument at index 1 may be "-o"; index 0 is skipped.
 */
#include "CommandLine.h"

bool oldBoardModeRequested(const QStringList& arguments) {
    return arguments.size() > 1 && arguments.at(1) == QLatin1String("-o");
}
