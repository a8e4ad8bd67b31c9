#pragma once

#include <QString>
#include <optional>

// The interface languages in the order of the language menu: Italiano "it", Inglese "uk",
// Spagnolo "es", Portoghese "pt", Francese "fr", Tedesco "de", Greco "el".
inline constexpr int kLanguageCount = 7;

// The menu entry to tick for a language code; none for an unknown code (no tick changes then).
std::optional<int> languageMenuIndex(const QString& code);
// The code of a menu entry; an empty text for an index outside the menu.
QString languageCodeAt(int menuIndex);
