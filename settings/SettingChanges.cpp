/*
 * Lists what changed in section "orv" between two trees, treating a missing section as an empty
 * one. Secret values are never shown: their entry says only "changed".
 */
#include "SettingChanges.h"

#include "SecretSettings.h"

namespace {

// Stands in for a missing section, and is static so that orvOf can return a reference.
const SettingsSection kEmptySection{QString()};

const SettingsSection& orvOf(const SettingsTree& tree) {
    const SettingsSection* orv = tree.section(QLatin1String(kSectionOrv));
    return orv == nullptr ? kEmptySection : *orv;
}

QString shown(const SettingValue* value) {
    return value == nullptr ? QStringLiteral("(assente)") : u'"' + value->text() + u'"';
}

QString change(const QString& name, const SettingValue* old, const SettingValue* now) {
    if (isSecretSetting(name)) {
        return name + QStringLiteral(": changed");
    }
    return name + QStringLiteral(": ") + shown(old) + QStringLiteral(" -> ") + shown(now);
}

} // namespace

QStringList settingChanges(const SettingsTree& before, const SettingsTree& after) {
    const SettingsSection& old = orvOf(before);
    const SettingsSection& now = orvOf(after);
    QStringList changes;
    // The first pass catches added and altered values and the second only removed ones, so each
    // name appears at most once.
    for (const NamedValue& entry : now.values()) {
        const SettingValue* previous = old.find(entry.name);
        if (previous == nullptr || *previous != entry.value) {
            changes << change(entry.name, previous, &entry.value);
        }
    }
    for (const NamedValue& entry : old.values()) {
        if (now.find(entry.name) == nullptr) {
            changes << change(entry.name, &entry.value, nullptr);
        }
    }
    return changes;
}
