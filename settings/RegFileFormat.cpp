/*
 * Converts between a settings tree and the text of a registry-export file. formatRegFile writes a
 * header, then each section under the fixed key prefix, with its values quoted or written as eight
 * hex digits. parseRegFile reads the lines back trimmed, tracks the current section, and stops at
 * the first bad line with that line's number. quoted and readQuoted escape and unescape in
 * matching ways, so a text value that is written and read again comes back unchanged.
 */
#include "RegFileFormat.h"

#include <QByteArrayList>
#include <QStringDecoder>

namespace {

QString quoted(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        // Only backslash, quote, carriage return and line feed are escaped; the parser splits on
        // newlines, so a raw line break would cut the value.
        if (c == u'\\' || c == u'"') {
            out += u'\\';
            out += c;
        } else if (c == u'\r') {
            out += QStringLiteral("\\r");
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else {
            out += c;
        }
    }
    return out + u'"';
}

QString formattedValue(const SettingValue& value) {
    if (value.isInteger()) {
        // Negative numbers pass through quint32, so -1 is written as dword:ffffffff and read back
        // as -1.
        return QStringLiteral("dword:%1")
            .arg(static_cast<quint32>(value.integer()), 8, 16, QLatin1Char('0'));
    }
    return quoted(value.text());
}

// Reads a quoted text starting at pos (which holds the opening quote) and leaves pos after the
// closing one.
std::optional<QString> readQuoted(const QString& line, int& pos) {
    QString text;
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == u'"') {
            ++pos;
            return text;
        }
        if (c != u'\\') {
            text += c;
            continue;
        }
        // A backslash as the very last character leaves nothing to escape, so the text counts as
        // unclosed.
        if (++pos == line.size()) {
            break;
        }
        const QChar escaped = line[pos];
        if (escaped == u'r') {
            text += u'\r';
        } else if (escaped == u'n') {
            text += u'\n';
        } else if (escaped == u'\\' || escaped == u'"') {
            text += escaped;
        } else {
            // Any escape other than r, n, backslash or quote is refused.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

void skipBlanks(const QString& line, int& pos) {
    while (pos < line.size() && line[pos].isSpace()) {
        ++pos;
    }
}

std::optional<SettingValue> readDword(const QString& digits) {
    // More than eight hex digits cannot fit in 32 bits, so they are refused before parsing.
    if (digits.isEmpty() || digits.size() > 8) {
        return std::nullopt;
    }
    bool ok = false;
    const uint number = digits.toUInt(&ok, 16);
    if (!ok) {
        return std::nullopt;
    }
    // Values above 7fffffff wrap to negatives, which matches how formattedValue writes them.
    return SettingValue::fromInteger(static_cast<qint32>(number));
}

// Parses one value line into name and value, or returns what is wrong with it.
QString readValueLine(const QString& line, QString& name, SettingValue& value) {
    int pos = 0;
    const std::optional<QString> quotedName = readQuoted(line, pos);
    if (!quotedName) {
        return QStringLiteral("il nome del valore non è chiuso da virgolette");
    }
    name = *quotedName;
    skipBlanks(line, pos);
    if (pos == line.size() || line[pos] != u'=') {
        return QStringLiteral("manca \"=\" dopo il nome");
    }
    ++pos;
    skipBlanks(line, pos);
    const QString rest = line.mid(pos);
    if (rest.startsWith(u'"')) {
        int textPos = pos;
        const std::optional<QString> text = readQuoted(line, textPos);
        // textPos must reach the end of the line, so anything after the closing quote, even a
        // comment, makes the line invalid.
        if (!text || textPos != line.size()) {
            return QStringLiteral("testo tra virgolette non valido");
        }
        value = SettingValue::fromText(*text);
        return {};
    }
    // The dword prefix is matched regardless of case.
    if (rest.startsWith(QStringLiteral("dword:"), Qt::CaseInsensitive)) {
        const std::optional<SettingValue> number = readDword(rest.mid(6));
        if (!number) {
            return QStringLiteral("dword vuole da 1 a 8 cifre esadecimali");
        }
        value = *number;
        return {};
    }
    return QStringLiteral("il valore deve essere un testo tra virgolette o dword:");
}

} // namespace

QByteArray formatRegFile(const SettingsTree& tree) {
    QString out = QString::fromLatin1(kRegFileHeader) + QStringLiteral("\n");
    for (const SettingsSection& section : tree.sections()) {
        out += QStringLiteral("\n[%1%2]\n").arg(QLatin1String(kRegKeyPrefix), section.name());
        for (const NamedValue& entry : section.values()) {
            out += quoted(entry.name) + u'=' + formattedValue(entry.value) + u'\n';
        }
    }
    return out.toUtf8();
}

// On error, the tree keeps whatever sections and values came before the bad line.
std::optional<RegParseError> parseRegFile(const QByteArray& text, SettingsTree& tree) {
    // Splitting on '\n' leaves a '\r' at the end of CRLF lines, which trimmed removes.
    const QByteArrayList lines = text.split('\n');
    SettingsSection* section = nullptr;
    bool headerAllowed = true;
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        // Bytes that are not UTF-8 would come back as U+FFFD at the next save: the line is
        // refused while the technician can still see what was meant.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = QString(utf8(lines[i])).trimmed();
        if (utf8.hasError()) {
            return RegParseError{lineNumber, QStringLiteral("byte non validi in UTF-8")};
        }
        if (line.isEmpty() || line.startsWith(u';')) {
            continue;
        }
        // The header is recognised only as the first line that is neither blank nor a comment;
        // later it fails as an unrecognised line.
        const bool firstContent = headerAllowed;
        headerAllowed = false;
        if (firstContent && (line == QLatin1String(kRegFileHeader) || line == "REGEDIT4")) {
            continue;
        }
        if (line.startsWith(u'[')) {
            const QString prefix = QStringLiteral("[") + QLatin1String(kRegKeyPrefix);
            // The prefix is matched regardless of case. The name between the prefix and the
            // closing bracket must be non-empty and a single level.
            const bool framed = line.startsWith(prefix, Qt::CaseInsensitive) && line.endsWith(u']');
            const QString name = framed ? line.mid(prefix.size()).chopped(1) : QString();
            if (name.isEmpty() || name.contains(u'\\')) {
                return RegParseError{lineNumber, QStringLiteral("chiave diversa da [%1<sezione>]")
                                                     .arg(QLatin1String(kRegKeyPrefix))};
            }
            section = &tree.writableSection(name);
            continue;
        }
        if (!line.startsWith(u'"')) {
            return RegParseError{lineNumber, QStringLiteral("riga non riconosciuta")};
        }
        // A value needs a section first; the header line does not open one.
        if (section == nullptr) {
            return RegParseError{lineNumber, QStringLiteral("valore prima di ogni [sezione]")};
        }
        QString name;
        SettingValue value;
        const QString problem = readValueLine(line, name, value);
        if (!problem.isEmpty()) {
            return RegParseError{lineNumber, problem};
        }
        section->set(name, value);
    }
    return std::nullopt;
}
