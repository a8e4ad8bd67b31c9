/*
 * Finds a language in kLanguages by its langinterface code or its menu entry name, matched
 * exactly; null when none matches.
 */
#include "Languages.h"

const Language* languageOfCode(const QString& code) {
    for (const Language& language : kLanguages) {
        if (code == QLatin1String(language.code))
            return &language;
    }
    return nullptr;
}

const Language* languageOfEntry(const QString& entry) {
    for (const Language& language : kLanguages) {
        if (entry == QLatin1String(language.entry))
            return &language;
    }
    return nullptr;
}
