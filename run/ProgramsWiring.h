#pragma once

class TMain;

// Puts the grading programs into the run: the menu entries of "&Programmi", "Programma  (F2)",
// F6 and the program parameters, the display of the program the controller reports, the reload
// of the program kept from the previous run and the totals refresh value.
void wirePrograms(TMain& window);
