/*
 * Keeps the settings as ordered vectors of sections and of named values. Each vector is paired
 * with a hash from case-folded name to index, so a lookup takes one hash probe while iteration
 * follows first-write order. Writers go through SettingsTree::writableSection and
 * SettingsSection::set; readers go through section and find.
 */
#include "SettingsTree.h"

SettingValue SettingValue::fromText(QString text) {
    SettingValue value;
    value.text_ = std::move(text);
    return value;
}

SettingValue SettingValue::fromInteger(qint32 number) {
    SettingValue value;
    value.integer_ = true;
    value.number_ = number;
    return value;
}

QString SettingValue::text() const {
    return integer_ ? QString::number(number_) : text_;
}

// An integer never equals a text, even one of the same digits: fromInteger(5) differs from
// fromText("5").
bool SettingValue::operator==(const SettingValue& other) const {
    return integer_ == other.integer_ &&
           (integer_ ? number_ == other.number_ : text_ == other.text_);
}

const SettingValue* SettingsSection::find(const QString& name) const {
    const auto at = positions_.constFind(name.toCaseFolded());
    return at == positions_.cend() ? nullptr : &values_[*at].value;
}

// Adding a new name may reallocate values_, so a pointer got earlier from find may no longer be
// valid. Example: set("Port", 1) then set("PORT", 2) leaves one entry, named "Port", holding 2.
void SettingsSection::set(const QString& name, SettingValue value) {
    const QString key = name.toCaseFolded();
    const auto at = positions_.constFind(key);
    if (at != positions_.cend()) {
        values_[*at].value = std::move(value);
        return;
    }
    positions_.insert(key, values_.size());
    values_.push_back({name, std::move(value)});
}

const SettingsSection* SettingsTree::section(const QString& name) const {
    const auto at = positions_.constFind(name.toCaseFolded());
    return at == positions_.cend() ? nullptr : &sections_[*at];
}

// As with set, a new section appended here may reallocate sections_ and so invalidate references
// and pointers handed out before.
SettingsSection& SettingsTree::writableSection(const QString& name) {
    const QString key = name.toCaseFolded();
    const auto at = positions_.constFind(key);
    if (at != positions_.cend()) {
        return sections_[*at];
    }
    positions_.insert(key, sections_.size());
    sections_.push_back(SettingsSection(name));
    return sections_.back();
}
