#pragma once

class QWidget;

// The lot's own fields on the main screen: the lot number numBolla and lot weight totPartita the
// operator types, and the machine's cup readings (cup number on the shaft, bad cups).
QWidget* buildLotFields(QWidget* parent);
QWidget* buildCupFields(QWidget* parent);
// The scanned codes, one per line; an ordinary text box so the operator can correct it.
QWidget* buildBarcodeList(QWidget* parent);
