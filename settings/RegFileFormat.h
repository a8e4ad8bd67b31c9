#pragma once

#include "SettingsTree.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The text form of the settings file, in the style of a registry export (UTF-8). Texts are quoted
// with backslash escapes for backslash, quote, CR and LF; integers are "dword:" and eight
// hexadecimal digits. Blank lines and lines starting with ";" are ignored.

inline constexpr char kRegFileHeader[] = "Windows Registry Editor Version 5.00";
inline constexpr char kRegKeyPrefix[] = "HKEY_CURRENT_USER\\Quarvel\\";

QByteArray formatRegFile(const SettingsTree& tree);

struct RegParseError {
    int line = 0;
    QString what;
};

// Fills the tree from the text; on failure tells the first line (1-based) that does not parse.
std::optional<RegParseError> parseRegFile(const QByteArray& text, SettingsTree& tree);
