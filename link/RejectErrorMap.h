#pragma once

#include <array>

// The reject station's error codes the operator can see, in the order of the error map window.
// Codes the station reports that are not listed here are still flagged, but not shown.
struct RejectErrorCaption {
    int code;
    const char* caption;
};

inline constexpr const char* kRejectErrorMapTitle = "Errori Centralina Scarti";

inline constexpr std::array<RejectErrorCaption, 12> kRejectErrorMap = {{
    {0, "Programma Peso = 0"},
    {1, "Set-Up Singola/Doppia"},
    {2, "Set-Up i due rele di carico = 0"},
    {3, "Set-Up i due rele di scarico = 0"},
    {4, "Set-Up k-Peso = 0"},
    {5, "rele Scarico Destro non assegnato"},
    {6, "rele Scarico Sinistro non assegnato"},
    {7, "Doppia manca 1 rele o 1 sensore di carico"},
    {13, "Ciclo On Tara valore errato"},
    {14, "seriale Ricezione buffer pieno"},
    {15, "seriale Trasmissione Time-Out"},
    {11, "comandi J/K errati"},
}};
