#pragma once

#include <array>

class LiveTotals;
class TMain;

// The quality alarm is off only while every share of Q2-Q5 is within its limit (percent; a share
// equal to its limit is within it). limits and shares go from Q2 to Q5.
bool withinQualityLimits(const std::array<int, 4>& limits, const std::array<double, 4>& shares);

// Plugs the live totals into the run: the reading of the controller's running and lot totals
// into the run state, the totals grid with its bar charts, the running-totals snapshot and its
// shares, the quality alarm and its picture, menu "&Totali" and F1.
LiveTotals& wireTotals(TMain& window);
