#pragma once

#include <QString>
#include <array>

// One language of the "&Lingua" menu.
struct Language {
    const char* entry;     // object name of its menu entry, its Italian caption
    int localeId;          // the Windows locale identifier the old program switched to
    const char* extension; // module kl2.<extension>; the first two letters are the fallback
    const char* code;      // the code in the setting langinterface
    const char* qtLocale;  // Qt's own translations (qtbase_<qtLocale>.qm) and the help page
};

// The seven languages in the order of the menu.
inline constexpr std::array<Language, 7> kLanguages = {{
    {"Italiano", 1040, "ITA", "it", "it"},
    {"Spagnolo", 9226, "ESO", "es", "es"},
    // Qt ships Brazilian Portuguese only; its dialog buttons read right in Portugal too.
    {"Portoghese", 2070, "PTG", "pt", "pt_BR"},
    {"Inglese", 2057, "ENG", "uk", "en"},
    {"Francese", 1036, "FRA", "fr", "fr"},
    {"Tedesco", 1031, "DEU", "de", "de"},
    {"Greco", 8, "ELL", "el", "el"},
}};

// The language of a langinterface code or of a menu entry's object name; none when unknown.
const Language* languageOfCode(const QString& code);
const Language* languageOfEntry(const QString& entry);
