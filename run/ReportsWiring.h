#pragma once

class TMain;

// Plugs the reports into the run: "&Stampa   (F7)" (the running totals, read afresh), the
// printing of a lot's delivery note (on this PC or through the print server) and of a note
// chosen in the note list, each previewed instead when "Preview stampa" is ticked.
void wireReports(TMain& window);
