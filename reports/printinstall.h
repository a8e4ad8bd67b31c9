#pragma once

#include "ReportDocument.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <array>

class QWidget;
class ReportCanvas;
class ReportPrinter;
struct MachineSettings;

// The values of the installation report, each the text the installation dialog's control shows
// (named after the report's value labels). "Distanza FC =" and "Durata FC =" are no values: the
// report prints "0" for both.
struct InstallationValues {
    QString num_linee;
    QString Num_tazze;
    QString rit_tara;
    QString tipo_tara;
    QString dir_encoder;
    QString zero_encoder;
    std::array<QString, 4> pi;
    std::array<QString, 4> pf;
    std::array<QString, 4> kappa;
    std::array<QString, 4> qual;
    QString ser_centr;
    QString ser_barcode;
    QString ser_scarti;
};

// The values as the installation dialog shows the settings.
InstallationValues installationValues(const MachineSettings& settings);

// The one drawing routine of the installation report ("STAMPA INSTALLAZIONE").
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
