#pragma once

#include "FileSettingsStore.h"
#include "ISettingsStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A store kept in memory that counts its writes, so a test can tell one save from several.
class MemoryStore : public ISettingsStore {
public:
    SettingsTree tree;
    int writes = 0;

    bool read(SettingsTree& out, QString&) const override {
        out = tree;
        return true;
    }
    bool write(const SettingsTree& in, QString&) override {
        tree = in;
        ++writes;
        return true;
    }

    void put(const char* section, const QString& name, SettingValue value) {
        tree.writableSection(QLatin1String(section)).set(name, std::move(value));
    }
    const SettingValue* get(const char* section, const QString& name) const {
        const SettingsSection* s = tree.section(QLatin1String(section));
        return s == nullptr ? nullptr : s->find(name);
    }
};

// A store whose every write fails, as a full or read-only disk makes it.
class RefusingStore : public MemoryStore {
public:
    bool write(const SettingsTree&, QString& error) override {
        error = "No space left on device";
        return false;
    }
};

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void putFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
}

// A private folder per test for the store file, kq5.cfg and backup files.
struct TempFolder {
    QTemporaryDir dir;
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
};
