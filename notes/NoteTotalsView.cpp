#include "NoteTotalsView.h"

#include "NumberText.h"

#include <QtGlobal>

#include <cmath>
#include <cstdint>

namespace {

std::int64_t gramsOf(const QString& text) {
    return noteWeight(text).value_or(0);
}

} // namespace

NoteTotalsView noteTotalsView(const NoteBuffer& buffer, bool grams, int lotTotalKg) {
    std::array<std::int64_t, kEditableTotals> value{};
    std::array<std::int64_t, kQualities> quality{};
    std::int64_t grand = 0;
    for (int i = 0; i < kEditableTotals; ++i) {
        value[i] = gramsOf(totalText(buffer, i));
        if (i != kRejectTotal)
            quality[i / kCalibres] += value[i];
        grand += value[i];
    }

    const bool lotView = lotTotalKg > 0;
    const auto weight = [&](std::int64_t g) {
        if (lotView) {
            // Every weight counted is 0 or more, so g is at most grand and the scaled grams at
            // most 1000 times the lot total: well within what llround can give.
            const std::int64_t scaled =
                grand < 1 ? 0 : std::llround(1000.0 * lotTotalKg * double(g) / double(grand));
            return QStringLiteral("%1").arg(scaled / 1000, 8);
        }
        return grams ? QStringLiteral("%1").arg(g, 8)
                     : QStringLiteral("%1").arg(double(g) / 1000.0, 6, 'f', 1);
    };
    const auto share = [&](std::int64_t g) {
        return QStringLiteral("%1").arg(grand < 1 ? 0.0 : double(g) * 100.0 / double(grand), 3, 'f',
                                        2);
    };

    NoteTotalsView view;
    for (int i = 0; i < kEditableTotals; ++i) {
        // A total that is no weight (no number, or a negative one) stays in its field as typed,
        // for the operator to correct: shown as 0 it would be stored as 0 without a word.
        const QString& typed = totalText(buffer, i);
        view.totals[i] = noteWeight(typed) || lotView ? weight(value[i]) : typed;
        view.shares[i] = share(value[i]);
    }
    for (int q = 0; q < kQualities; ++q) {
        view.qualityTotals[q] = weight(quality[q]);
        view.qualityShares[q] = share(quality[q]);
    }
    view.grandTotal = lotView ? QStringLiteral("%1").arg(lotTotalKg, 8) : weight(grand);
    view.unit = lotView || !grams ? QT_TRANSLATE_NOOP("TNewBolla", "Kg")
                                  : QT_TRANSLATE_NOOP("TNewBolla", "gr");
    return view;
}

std::optional<int> usableLotTotal(const QString& text) {
    const std::optional<std::int32_t> kilograms = strictInt(text.trimmed().toStdString());
    if (!kilograms || *kilograms <= 0)
        return std::nullopt;
    return *kilograms;
}
