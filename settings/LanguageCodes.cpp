/*
 * Maps between language codes and language menu positions through one fixed table. It searches the
 * table linearly by code and indexes it directly by position; an index outside the table gives
 * empty text.
 */
#include "LanguageCodes.h"

#include <array>

namespace {

constexpr std::array<const char*, kLanguageCount> kCodes{"it", "uk", "es", "pt", "fr", "de", "el"};

} // namespace

std::optional<int> languageMenuIndex(const QString& code) {
    for (int i = 0; i < kLanguageCount; ++i) {
        if (code == QLatin1String(kCodes[static_cast<std::size_t>(i)])) {
            return i;
        }
    }
    return std::nullopt;
}

QString languageCodeAt(int menuIndex) {
    if (menuIndex < 0 || menuIndex >= kLanguageCount) {
        return {};
    }
    return QLatin1String(kCodes[static_cast<std::size_t>(menuIndex)]);
}
