#pragma once

#include <QString>
#include <array>

// The installation as the installation dialog shows it, each value the text its control shows
// (a list with nothing chosen shows nothing), named after the installation report's value labels
// that print them.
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
