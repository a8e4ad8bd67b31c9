#pragma once

#include "ReportDocument.h"
#include "ReportProgram.h"

#include <QCoreApplication>
#include <QDateTime>

class QWidget;
class ReportCanvas;
class ReportPrinter;
class TDataModule1;

// The one drawing routine of the program report: "Programma :" and the code, the date of
// printing (`QRdata`), the description, and per quality the 15 calibre names with their weight
// ranges as stored.
void drawProgramPage(ReportCanvas& canvas, const ProgramRecord& program, const QString& QRdata);

// The program report form: its page (`QuickRep1`) for one program.
class TPrint_Prog {
    Q_DECLARE_TR_FUNCTIONS(TPrint_Prog)

public:
    explicit TPrint_Prog(ReportPrinter& printer)
        : printer_(printer) {}

    static ReportDocument QuickRep1(const ProgramRecord& program, const QDateTime& QRdata);
    // Dated now, shown on screen or printed; empty when done, else why it was not printed.
    QString print(const ProgramRecord& program, bool preview);
    // "&Programmi" > "&Stampa" once the program list gave a code: a code the archive does not
    // hold prints nothing and says nothing; then the system print dialog, whose cancel prints
    // nothing either. Empty unless a print failed, then why.
    QString printListed(TDataModule1& data, const QString& code, bool preview, QWidget* parent);

private:
    ReportPrinter& printer_;
};
