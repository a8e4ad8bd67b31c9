#pragma once

#include "DataRecords.h"

// The note the writer stores under a number: its whole content follows from the number.
inline StoredNote expectedNote(int num) {
    StoredNote n;
    n.num = num;
    n.data = QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(num);
    n.programma = QString::number(num % 99 + 1).rightJustified(2, '0');
    n.bolla = QStringLiteral("N%1").arg(num);
    n.produttore = QString::number(num % 200 + 1);
    n.note = QStringLiteral("nota %1").arg(num);
    for (int q = 0; q < 4; ++q)
        for (int c = 0; c < 15; ++c)
            n.totals.tot[q][c] = num * 100 + q * 15 + c;
    n.totals.totq5 = num;
    n.totals.totpartita = num % 1000;
    return n;
}
