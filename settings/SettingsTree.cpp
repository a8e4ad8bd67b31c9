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

bool SettingValue::operator==(const SettingValue& other) const {
    return integer_ == other.integer_ &&
           (integer_ ? number_ == other.number_ : text_ == other.text_);
}

const SettingValue* SettingsSection::find(const QString& name) const {
    for (const NamedValue& entry : values_) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0) {
            return &entry.value;
        }
    }
    return nullptr;
}

void SettingsSection::set(const QString& name, SettingValue value) {
    for (NamedValue& entry : values_) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0) {
            entry.value = std::move(value);
            return;
        }
    }
    values_.push_back({name, std::move(value)});
}

const SettingsSection* SettingsTree::section(const QString& name) const {
    for (const SettingsSection& s : sections_) {
        if (s.name().compare(name, Qt::CaseInsensitive) == 0) {
            return &s;
        }
    }
    return nullptr;
}

SettingsSection& SettingsTree::writableSection(const QString& name) {
    for (SettingsSection& s : sections_) {
        if (s.name().compare(name, Qt::CaseInsensitive) == 0) {
            return s;
        }
    }
    sections_.push_back(SettingsSection(name));
    return sections_.back();
}
