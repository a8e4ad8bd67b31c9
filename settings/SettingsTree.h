#pragma once

#include <QHash>
#include <QString>
#include <QVector>
#include <QtGlobal>

// The company key in memory: sections of named values, each value text or a 32-bit integer, all
// kept in the order they were first written (the backup file lists them in that order). Names
// compare without regard to case, as they do in the registry the settings came from; lookups go
// through a hash of the case-folded name, so a file of many thousand values reads in linear time.

inline constexpr char kSectionOrv[] = "orv";
inline constexpr char kSectionOxr[] = "oxr";
inline constexpr char kSectionCustom[] = "custom";
inline constexpr char kSectionLog[] = "log";

class SettingValue {
public:
    static SettingValue fromText(QString text);
    static SettingValue fromInteger(qint32 number);

    bool isInteger() const { return integer_; }
    // Integers read as their decimal text, so a reader that wants text never fails on type.
    QString text() const;
    qint32 integer() const { return number_; }

    bool operator==(const SettingValue& other) const;
    bool operator!=(const SettingValue& other) const { return !(*this == other); }

private:
    bool integer_ = false;
    QString text_;
    qint32 number_ = 0;
};

struct NamedValue {
    QString name;
    SettingValue value;
};

class SettingsSection {
public:
    explicit SettingsSection(QString name)
        : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    const QVector<NamedValue>& values() const { return values_; }

    const SettingValue* find(const QString& name) const;
    // An existing name keeps its place and its spelling; a new one goes to the end.
    void set(const QString& name, SettingValue value);

private:
    QString name_;
    QVector<NamedValue> values_;
    QHash<QString, qsizetype> positions_; // case-folded name -> index in values_
};

class SettingsTree {
public:
    const QVector<SettingsSection>& sections() const { return sections_; }
    const SettingsSection* section(const QString& name) const;
    // Creates the section at the end when it is missing.
    SettingsSection& writableSection(const QString& name);

private:
    QVector<SettingsSection> sections_;
    QHash<QString, qsizetype> positions_; // case-folded name -> index in sections_
};
