#pragma once

#include "ProgramRecord.h"

#include <QString>
#include <optional>

class TDataModule1;

// The program a delivery note names by its stored code ("05", or "5" as older notes hold it);
// nothing when the code names no program of the archive.
std::optional<ProgramRecord> programOfNote(TDataModule1& data, const QString& noteCode);

// Calibre c of quality q (both from 0) as the reports print it: its two thresholds as stored,
// "-" between.
QString weightRange(const ProgramRecord& program, int q, int c);
