#pragma once

#include <QString>

struct rcTracciaGrafica;

// The file of traces of a line: "ondal" + the line's text + ".osc".
QString traceFileName(const QString& line);

// Adds one trace to the line's file in the folder (the working folder, for the program): "T="
// and the cup number, then the 100 samples as received separated by ",", each line ended by
// CR LF; the file is created when missing. A write that fails (a full disk) leaves the file as it
// was, never with half a trace at its end (appendToFile). Empty on success, else what went wrong,
// naming the file and the system's reason.
QString appendTrace(const QString& folder, const QString& line, const rcTracciaGrafica& trace);
