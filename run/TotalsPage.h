#pragma once

class QWidget;

// One page "Qualita q" of the main screen: a row per calibre 1-15 with its name (NomeCal<c>Q<q>),
// weight range (PesoCal<c>Q<q>), total (TotC<c>Q<q>) and percentage (TotP<c>Q<q>).
QWidget* buildTotalsPage(int quality, QWidget* parent);

inline constexpr int kCalibres = 15;
inline constexpr int kPagedQualities = 4;
