#pragma once

#include <array>

// The captions are window texts, translated by the error map window; the link knows no Qt, so
// the marker the translation tools look for is spelt here as Qt spells it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The reject station's error codes the operator can see, in the order of the error map window.
// Codes the station reports that are not listed here are still flagged, but not shown.
struct RejectErrorCaption {
    int code;
    const char* caption;
};

inline constexpr const char* kRejectErrorMapTitle =
    QT_TRANSLATE_NOOP("TErr_map", "Errori Centralina Scarti");

inline constexpr std::array<RejectErrorCaption, 12> kRejectErrorMap = {{
    {0, QT_TRANSLATE_NOOP("TErr_map", "Programma Peso = 0")},
    {1, QT_TRANSLATE_NOOP("TErr_map", "Set-Up Singola/Doppia")},
    {2, QT_TRANSLATE_NOOP("TErr_map", "Set-Up i due rele di carico = 0")},
    {3, QT_TRANSLATE_NOOP("TErr_map", "Set-Up i due rele di scarico = 0")},
    {4, QT_TRANSLATE_NOOP("TErr_map", "Set-Up k-Peso = 0")},
    {5, QT_TRANSLATE_NOOP("TErr_map", "rele Scarico Destro non assegnato")},
    {6, QT_TRANSLATE_NOOP("TErr_map", "rele Scarico Sinistro non assegnato")},
    {7, QT_TRANSLATE_NOOP("TErr_map", "Doppia manca 1 rele o 1 sensore di carico")},
    {13, QT_TRANSLATE_NOOP("TErr_map", "Ciclo On Tara valore errato")},
    {14, QT_TRANSLATE_NOOP("TErr_map", "seriale Ricezione buffer pieno")},
    {15, QT_TRANSLATE_NOOP("TErr_map", "seriale Trasmissione Time-Out")},
    {11, QT_TRANSLATE_NOOP("TErr_map", "comandi J/K errati")},
}};
