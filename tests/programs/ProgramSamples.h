#pragma once

#include "ProgramRecord.h"

#include <QString>

// A program as the file tests need one: Q1 complete and rising from `first` by 10 (in controller
// units, grams on a step below 2), its names "<code>-<c>".
inline ProgramRecord sampleProgram(const QString& code, const QString& description,
                                   int first = 50) {
    ProgramRecord p;
    p.code = code;
    p.description = description;
    for (int i = 0; i < kProgramThresholds; ++i)
        p.thresholds[0][i] = QString::number(first + 10 * i);
    for (int c = 0; c < kProgramCalibres; ++c)
        p.names[0][c] = code + QLatin1Char('-') + QString::number(c + 1);
    return p;
}
