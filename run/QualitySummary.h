#pragma once

class QWidget;

// The totals of the five qualities (LavoratoQ<n>, LavoratoPQ<n>; Q5 is the reject station) and
// the grand total TotaleG, beside the pages.
QWidget* buildQualitySummary(QWidget* parent);

inline constexpr int kQualities = 5;
