#pragma once

// The totals are shown in grams or in kilograms after the setting totaligrammi. Every label that
// shows their unit ("gr" or "Kg"), in any window, carries this property set to true, so that a
// change of the setting reaches all of them in one sweep.
inline constexpr char kTotalsUnitProperty[] = "totalsUnit";
