#pragma once

#include <QString>

struct rcTracciaGrafica;

// The file of traces of a line, in the working folder: "ondal" + the line's text + ".osc".
QString traceFileName(const QString& line);

// Appends one trace: "T=" and the cup number, then the 100 samples as received separated by ",",
// each line ended by CR LF; the file is created when missing. Empty on success, else what went
// wrong, naming the file.
QString appendTrace(const QString& line, const rcTracciaGrafica& trace);
