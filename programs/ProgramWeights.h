#pragma once

#include <QString>
#include <optional>

// Weights of a program in their three forms. A threshold is stored, and sent to the controller,
// in controller units: grams while the weight step (the setting xmoltiply) is below 2, units of
// weightStep grams from 2 on. The editor shows grams, with four digits from a step of 2 on.

// Prefixes "0" until the text has the width; a longer text is returned unchanged.
QString padZeros(const QString& text, int width);

// The stored threshold in editor grams: empty stays empty; otherwise the number (0 for a text
// that is not one) times weightStep when weightStep is above 0, in four digits.
QString toEditorWeight(const QString& stored, int weightStep);

// The editor's grams as a stored threshold: empty stays empty and a divisor of 0 or less leaves
// the text as it is. A whole number is divided by the divisor, the remainder dropped; a text with
// "." is kilograms, brought to the nearest gram first ("1.5" with divisor 10 is 150; one that
// cannot be read is 0). A text that is not a number at all comes back unchanged, so that the
// store can name it.
QString toStoredWeight(const QString& text, int divisor);

// What the editor shows for a stored threshold: the stored text itself below a step of 2.
QString editorWeightOf(const QString& stored, int weightStep);

// The grams typed into a weight field, once the operator leaves it: brought to the nearest
// multiple of weightStep (above 0; exact halves to the even multiple) and capped at 999 steps.
// nullopt when the text is not a whole number.
std::optional<QString> roundedToStep(const QString& text, int weightStep);

// The weight range "lower-upper" of a calibre on the main screen: the stored values as they are
// with a step of 0, otherwise grams in four digits ("0500-0600" with a step of 10). Empty when
// the calibre has neither bound.
QString rangeText(const QString& lower, const QString& upper, int weightStep);
