#include "PrintSettingsFile.h"

#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Entry = std::pair<QString, QString>;

// The name of the section a line opens; none for a key or blank line. "[]" and "[ ]" open a
// section too, one without a name: the keys after them are not the section's before them.
std::optional<QString> sectionOf(const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']')))
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return std::nullopt;
}

QString keyOf(const QString& line) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.left(equals).trimmed();
}

// Sets the keys of one section in the file's lines, as the private-profile functions do: a key
// keeps its place, a missing key goes at the end of its section, a missing section at the end.
void setSection(QStringList& lines, const QString& section, const std::vector<Entry>& entries) {
    qsizetype begin = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QString> name = sectionOf(lines[i]);
        if (name && name->compare(section, Qt::CaseInsensitive) == 0) {
            begin = i + 1;
            break;
        }
    }
    if (begin < 0) {
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        begin = lines.size();
    }
    qsizetype end = begin;
    while (end < lines.size() && !sectionOf(lines[end]))
        ++end;
    // A section's own blank lines stay after its last key.
    while (end > begin && lines[end - 1].trimmed().isEmpty())
        --end;
    for (const auto& [key, value] : entries) {
        const QString line = key + QLatin1Char('=') + value;
        qsizetype found = -1;
        for (qsizetype i = begin; i < end && found < 0; ++i) {
            if (keyOf(lines[i]).compare(key, Qt::CaseInsensitive) == 0)
                found = i;
        }
        if (found >= 0) {
            lines[found] = line;
        } else {
            lines.insert(end, line);
            ++end;
        }
    }
}

} // namespace

QString fontSetText(const PrintSettings& settings) {
    QString text = settings.bold ? QStringLiteral("fsBold") : QString();
    if (settings.italic)
        text += QStringLiteral(",fsItalic");
    if (settings.underline)
        text += QStringLiteral(",fsUnderline");
    if (settings.strikeout)
        text += QStringLiteral(",fsStrikeout");
    return text + QLatin1Char('.');
}

QString printSettingsPath(const QString& workingFolder, const QString& settingsFolder) {
    const QDir working(workingFolder);
    // The old PC's file system paid no heed to case: "Kl2l.ini" and "kl2l.ini" were one file.
    const QStringList local = working.entryList({QStringLiteral("kl2l.ini")}, QDir::Files);
    if (!local.isEmpty())
        return working.filePath(local.first());
    return QDir(settingsFolder).filePath(QStringLiteral("kl2.ini"));
}

QString writePrintSettings(const QString& path, const PrintSettings& settings) {
    QStringList lines;
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly))
            return QStringLiteral("\"%1\": %2").arg(path, existing.errorString());
        // Each byte read as the character of its own value and written back as that byte: the
        // lines kept stay byte for byte whatever their code page (the old PC wrote
        // Windows-1252), never turned into replacement characters.
        lines = QString::fromLatin1(existing.readAll()).split(QStringLiteral("\n"));
        for (QString& line : lines) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
        }
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
    }
    setSection(lines, QStringLiteral("print"),
               {{QStringLiteral("font_name"), QString::fromLatin1(settings.fontName.toUtf8())},
                {QStringLiteral("font_size"), QString::number(settings.fontSize)},
                {QStringLiteral("font_set"), fontSetText(settings)}});
    setSection(lines, QStringLiteral("custom"),
               {{QStringLiteral("autorefresh"), QString::number(settings.autorefresh)}});

    QByteArray contents;
    for (const QString& line : lines)
        contents += line.toLatin1() + "\r\n";
    // The program's one writer of whole files, called in the standard types: this library sits
    // beside settings/, whose Qt form of it (AtomicFile.h) it cannot use.
    return QString::fromLocal8Bit(replaceWholeFile(QFile::encodeName(path).toStdString(),
                                                   contents.toStdString(), FileReaders::AsBefore));
}
