#pragma once

#include "ProgramRecord.h"

// Program 01 with every quality cut from 100 to 250 in steps of 10 and calibres named C1-C15:
// the simulated machine's fruit (180 around 40) falls into most of its calibres.
inline ProgramRecord evenProgram() {
    ProgramRecord program;
    program.code = QStringLiteral("01");
    program.description = QStringLiteral("Mele");
    for (auto& quality : program.thresholds)
        for (int t = 0; t < kProgramThresholds; ++t)
            quality[std::size_t(t)] = QString::number(100 + 10 * t);
    for (auto& quality : program.names)
        for (int c = 0; c < kProgramCalibres; ++c)
            quality[std::size_t(c)] = QStringLiteral("C%1").arg(c + 1);
    return program;
}
