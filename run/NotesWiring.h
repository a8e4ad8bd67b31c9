#pragma once

class TMain;

// Puts the delivery notes and producers into the run: the menu entries of "Bolle" and
// "Produttori", "Dati   (F3)" and its key, the lot fields numBolla and totPartita, and the hooks
// that clear and restore the lot data and keep its producer for the next start.
void wireNotes(TMain& window);
