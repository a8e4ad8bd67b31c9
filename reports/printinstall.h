#pragma once

#include "InstallationValues.h"
#include "ReportDocument.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

class QWidget;
class ReportCanvas;
class ReportPrinter;

// The one drawing routine of the installation report ("STAMPA INSTALLAZIONE"): the values as the
// installation dialog shows them (TInstallazione::shownValues). "Distanza FC =" and "Durata FC ="
// are no values: the report prints "0" for both.
void drawInstallationPage(ReportCanvas& canvas, const InstallationValues& values,
                          const QString& printedAt);

// The installation report form: its page (`QuickRep_inst`), always printed, never previewed.
class Tprint_Install {
    Q_DECLARE_TR_FUNCTIONS(Tprint_Install)

public:
    explicit Tprint_Install(ReportPrinter& printer)
        : printer_(printer) {}

    static ReportDocument QuickRep_inst(const InstallationValues& values,
                                        const QDateTime& printedAt);
    // Empty when it went to the printer, else why not.
    QString print(const InstallationValues& values);
    // The installation dialog's "Stampa": the system print dialog first, whose cancel prints
    // nothing.
    QString printChosen(const InstallationValues& values, QWidget* parent);

private:
    ReportPrinter& printer_;
};
