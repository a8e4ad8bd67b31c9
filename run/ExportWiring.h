#pragma once

class TMain;

// Serves the menu entries "esporta per Date" and "esporta giornaliero" and the export offered at
// quit (the hook dailyExport), on the window's archive; failures reach the operator's boxes.
void wireExport(TMain& window);
