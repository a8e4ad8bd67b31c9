#pragma once

#include <QString>
#include <array>
#include <optional>

class TDataModule1;

// A grading program as the reports print it: code, description, per quality Q1-Q4 the 15
// calibre names and the 16 weight thresholds, every value as stored (a threshold stored as
// nothing is empty). Indexes count from 0.
struct ReportProgram {
    QString code;
    QString description;
    std::array<std::array<QString, 15>, 4> names;
    std::array<std::array<QString, 16>, 4> thresholds;
};

// Calibre c of quality q (both from 0) as printed: its two thresholds as stored, "-" between.
QString weightRange(const ReportProgram& program, int q, int c);

// The program with this code in the archive; nothing when there is none.
std::optional<ReportProgram> findReportProgram(TDataModule1& data, const QString& code);
// The code of a program number, or of a code stored with fewer digits: "5" and 5 give "05".
QString reportProgramCode(const QString& numberOrCode);
