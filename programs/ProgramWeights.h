#pragma once

#include <QString>
#include <optional>

// Weights of a program in their three forms. A threshold is stored, and sent to the controller,
// in controller units from 0 to 999: grams while the weight step (the setting xmoltiply) is below
// 2, units of weightStep grams from 2 on. The editor shows grams, in fields as wide as 999 steps.

inline constexpr int kHighestThreshold = 999;

// Prefixes "0" until the text has the width; a longer text is returned unchanged.
QString padZeros(const QString& text, int width);

// The stored threshold in grams for the ranges shown: empty stays empty; otherwise the number
// (0 for a text that is not one) times weightStep when weightStep is above 0, in at least four
// digits.
QString toEditorWeight(const QString& stored, int weightStep);

// The digits an editor weight field keeps: 3 below a step of 2, otherwise as many as 999 steps
// take in grams, at least 4.
int editorWeightDigits(int weightStep);

// What the editor shows for a stored threshold: the stored text itself below a step of 2,
// otherwise its grams zero-filled to the field's digits. Never shorter than the value.
QString editorWeightOf(const QString& stored, int weightStep);

// The heaviest threshold in editor grams: 999 steps (999 g below a step of 2).
int highestEditorWeight(int weightStep);

// A weight field of the editor read by the one rule that both leaving the field and storing the
// program follow. Empty is a threshold of nothing.
struct EditorWeight {
    enum class Problem { None, NotWhole, OutOfRange, OffStep };
    // What the field shows once left: below a step of 1 the text with its blanks made "0",
    // otherwise the grams in decimal.
    QString shown;
    // The threshold in controller units, in decimal; empty for an empty field.
    QString stored;
    Problem problem = Problem::None;
};

// Leaving a weight field: the text must be whole grams of 0 or more; from a step of 1 on they go
// to the nearest multiple of the step (an exact half to the even multiple) and down to 999 steps
// at most; below that, a blank counts as the 0 the field then shows, and more than 999 is out of
// range.
EditorWeight leftWeight(const QString& typed, int weightStep);

// Storing a program: the field read as leftWeight reads it, and refused as well where leaving the
// field would change its value (a weight beyond 999 steps that came from the archive is out of
// range, one between two steps off the step), so that what is stored is what the field shows.
EditorWeight storedWeight(const QString& shown, int weightStep);

// A calibre's bounds in any one unit are out of order when both are given and the upper is below
// the lower; equal bounds are allowed.
bool boundsOutOfOrder(std::optional<int> lower, std::optional<int> upper);

// The weight range "lower-upper" of a calibre: the stored values as they are with a step of 0,
// otherwise grams in at least four digits ("0500-0600" with a step of 10). Empty when the calibre
// has neither bound.
QString rangeText(const QString& lower, const QString& upper, int weightStep);
