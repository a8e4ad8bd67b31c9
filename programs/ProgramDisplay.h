#pragma once

#include "ProgramRecord.h"

#include <QVector>
#include <array>

class QLabel;
class QWidget;

// The program in use on the main screen's four pages: the name (NomeCal<c>Q<q>) and weight range
// (PesoCal<c>Q<q>) of every calibre. The fields are looked up once, on the screen given.
class ProgramDisplay {
public:
    explicit ProgramDisplay(QWidget& screen);

    void show(const ProgramRecord& program, int weightStep);
    // A program the archive does not hold: names and ranges empty, the totals left as they are.
    void clear();
    // No program in the controller: names and ranges empty and every total of the pages and of
    // Q1-Q4 shows 0.
    void showNone();

private:
    template <class Fill> void forEachCalibre(Fill fill);

    std::array<std::array<QLabel*, kProgramCalibres>, kProgramQualities> names_{};
    std::array<std::array<QLabel*, kProgramCalibres>, kProgramQualities> ranges_{};
    QVector<QLabel*> totals_;
};
