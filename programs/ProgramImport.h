#pragma once

#include "ProgramRecord.h"

#include <QString>
#include <QVector>

class TDataModule1;

// What storing the programs of a file would do to the archive: the programs it would add, and
// those whose code is there already, which it would replace (with the description they have now).
struct ImportPlan {
    struct Replaced {
        ProgramRecord program;
        QString archivedDescription;
    };
    QVector<ProgramRecord> added;
    QVector<Replaced> replaced;
};

ImportPlan planImport(TDataModule1& data, const QVector<ProgramRecord>& programs);

// The plan in lines for the operator, one program a line: "Aggiunti:" with "01  Mele Golden",
// "Sostituiti:" with "02  Pere (ora: Pere Kaiser)".
QString describePlan(const ImportPlan& plan);

// Every program of the plan in one transaction. Empty on success; otherwise why none was stored.
QString storePlan(TDataModule1& data, const ImportPlan& plan);
