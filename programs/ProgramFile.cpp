#include "ProgramFile.h"

#include "AtomicFile.h"
#include "ProgramStore.h"
#include "ProgramWeights.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>

// The context of the file's texts.
class ProgramFile {
    Q_DECLARE_TR_FUNCTIONS(ProgramFile)
};

namespace {

const QString kHeader = QStringLiteral("orv-programs");
const QString kProgramKind = QStringLiteral("program");
const QString kNamesKind = QStringLiteral("names");
const QString kThresholdsKind = QStringLiteral("thresholds");
const QString kEndKind = QStringLiteral("end");
constexpr QChar kSeparator = u';';
constexpr QChar kEscape = u'\\';
// A line is quoted in a message up to this many characters.
constexpr int kQuotedLine = 80;

QString escaped(QString text) {
    text.replace(kEscape, QStringLiteral("\\\\"));
    text.replace(kSeparator, QStringLiteral("\\;"));
    return text;
}

QString joined(const QStringList& fields) {
    return fields.join(kSeparator);
}

struct Line {
    int number = 0;
    QString text;
};

// A control character of C0 or C1 other than the tab, a line or paragraph separator, a format
// character (a zero-width space, a bidi override, a byte order mark inside the text) or a
// noncharacter: a text that holds one would break a line where an editor shows it, hide in it, or
// show its characters in another order than they are stored.
bool isHidden(char32_t u) {
    const bool control =
        u != U'\t' && (u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029);
    return control || QChar::category(u) == QChar::Other_Format || QChar::isNonCharacter(u);
}

bool holdsHidden(const QString& text) {
    const QList<uint> characters = text.toUcs4();
    return std::any_of(characters.cbegin(), characters.cend(),
                       [](uint u) { return isHidden(char32_t(u)); });
}

// The whole text in lines without their ends, or the first line that no text file holds: bytes
// that are no UTF-8, or a control character other than the tab.
struct TextLines {
    QVector<Line> lines;
    std::optional<int> binaryLine;
};

TextLines textLines(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    TextLines result;
    const QList<QByteArray> raw = bytes.split('\n');
    // A final line end leaves an empty piece that is no line of the file.
    const qsizetype count =
        raw.size() > 1 && raw.constLast().isEmpty() ? raw.size() - 1 : raw.size();
    for (qsizetype i = 0; i < count; ++i) {
        QByteArray line = raw[i];
        if (line.endsWith('\r'))
            line.chop(1);
        QStringDecoder decoder(QStringConverter::Utf8,
                               QStringConverter::Flag::Stateless |
                                   QStringConverter::Flag::ConvertInitialBom);
        const QString text = decoder.decode(line);
        if (decoder.hasError() || holdsHidden(text)) {
            result.binaryLine = int(i + 1);
            return result;
        }
        result.lines.push_back({int(i + 1), text});
    }
    return result;
}

bool isComment(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(u'#');
}

// The fields of a line with their escapes undone; nothing when an escape is not one of the two.
std::optional<QStringList> splitFields(const QString& text) {
    QStringList fields{QString()};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == kSeparator) {
            fields << QString();
        } else if (c == kEscape) {
            if (i + 1 == text.size() || (text[i + 1] != kSeparator && text[i + 1] != kEscape))
                return std::nullopt;
            fields.last() += text[++i];
        } else {
            fields.last() += c;
        }
    }
    return fields;
}

// The refusal of a line: its number, its text (cut when long) and why.
QString lineProblem(int number, QString text, const QString& reason) {
    if (text.size() > kQuotedLine)
        text = text.left(kQuotedLine) + QStringLiteral("…");
    return ProgramFile::tr("Riga %1 del file: \"%2\"\n%3").arg(number).arg(text, reason);
}

QString tooLarge() {
    return ProgramFile::tr("Il file supera %1 byte: non è un file di programmi.")
        .arg(kMostProgramFileBytes);
}

QString notOpened(const QString& path, const QString& reason) {
    return ProgramFile::tr("Il file %1 non si apre: %2").arg(path, reason);
}

QString weightReason(const QString& grams, EditorWeight::Problem problem, int weightStep) {
    switch (problem) {
    case EditorWeight::Problem::NotWhole:
        return ProgramFile::tr("\"%1\" non è un numero intero di grammi").arg(grams);
    case EditorWeight::Problem::OutOfRange:
        return ProgramFile::tr("%1 g supera il massimo di %2 g")
            .arg(grams)
            .arg(highestEditorWeight(weightStep));
    case EditorWeight::Problem::OffStep:
        return ProgramFile::tr("%1 g non è un multiplo del passo di %2 g")
            .arg(grams)
            .arg(weightStep);
    case EditorWeight::Problem::None:
        break;
    }
    return {};
}

// Reads the lines after the header (the file's first line), one program block after the other,
// and stops at the first line it refuses. The header stays in the lines so that a file ending
// right after it is named by its last line, the header, like any other cut-off file.
class Reader {
public:
    Reader(QVector<Line> lines, int weightStep)
        : lines_(std::move(lines))
        , weightStep_(weightStep) {}

    ProgramFileReading read() {
        ProgramFileReading reading;
        while (problem_.isEmpty()) {
            const std::optional<QStringList> fields = next();
            if (!fields)
                break;
            if (fields->constFirst() == kEndKind) {
                end(*fields);
                break;
            }
            if (fields->constFirst() != kProgramKind) {
                refuse(ProgramFile::tr("attesa una riga \"program\" o \"end\""));
                break;
            }
            program(*fields);
        }
        if (problem_.isEmpty())
            reading.programs = programs_;
        reading.problem = problem_;
        return reading;
    }

private:
    // The fields of the next line that is no comment; nothing at the end of the file or when
    // the line cannot be split (the problem is then set).
    std::optional<QStringList> next() {
        while (position_ < lines_.size() && isComment(lines_[position_].text))
            ++position_;
        if (position_ == lines_.size()) {
            truncated();
            return std::nullopt;
        }
        current_ = lines_[position_++];
        std::optional<QStringList> fields = splitFields(current_.text);
        if (!fields)
            refuse(
                ProgramFile::tr("una \"\\\" è seguita da un carattere diverso da \";\" e \"\\\""));
        return fields;
    }

    void truncated() {
        if (!problem_.isEmpty())
            return;
        current_ = lines_.constLast();
        refuse(ProgramFile::tr("il file finisce prima della riga \"end\": è troncato"));
    }

    void refuse(const QString& reason) {
        if (problem_.isEmpty())
            problem_ = lineProblem(current_.number, current_.text, reason);
    }

    bool hasFields(const QStringList& fields, int count) {
        if (fields.size() == count)
            return true;
        refuse(ProgramFile::tr("la riga ha %1 campi invece di %2").arg(fields.size()).arg(count));
        return false;
    }

    void program(const QStringList& fields) {
        if (!hasFields(fields, 3))
            return;
        // The code is written exactly as the archive stores it, so that "+1", " 1" or "001" do
        // not pass for 01.
        const std::optional<QString> code = storedCode(fields[1]);
        if (code != fields[1]) {
            refuse(ProgramFile::tr("il codice \"%1\" non è di due cifre da 01 a %2")
                       .arg(fields[1], programCode(kHighestProgramNumber)));
            return;
        }
        if (codeLines_.contains(*code)) {
            refuse(ProgramFile::tr("il codice %1 compare già alla riga %2")
                       .arg(*code)
                       .arg(codeLines_.value(*code)));
            return;
        }
        codeLines_.insert(*code, current_.number);
        ProgramRecord record;
        record.code = *code;
        record.description = fields[2];
        const ColumnDef& description = programDescriptionColumn();
        if (description.required && record.description.trimmed().isEmpty()) {
            refuse(ProgramFile::tr("la descrizione è obbligatoria"));
            return;
        }
        if (record.description.size() > description.width) {
            refuse(ProgramFile::tr("la descrizione supera i %1 caratteri").arg(description.width));
            return;
        }
        for (int q = 1; q <= kProgramQualities && problem_.isEmpty(); ++q) {
            if (const std::optional<QStringList> names = qualityLine(kNamesKind, q))
                readNames(*names, q, record);
            if (!problem_.isEmpty())
                break;
            if (const std::optional<QStringList> thresholds = qualityLine(kThresholdsKind, q))
                readThresholds(*thresholds, q, record);
        }
        programs_.push_back(record);
    }

    // The next line, which must be of this kind and for quality q; nothing otherwise.
    std::optional<QStringList> qualityLine(const QString& kind, int q) {
        const std::optional<QStringList> fields = next();
        if (!fields)
            return std::nullopt;
        const QString expected = kind + kSeparator + QString::number(q);
        if (fields->size() < 2 || fields->at(0) != kind || fields->at(1) != QString::number(q)) {
            refuse(ProgramFile::tr("attesa la riga \"%1\"").arg(expected));
            return std::nullopt;
        }
        const int count = 2 + (kind == kNamesKind ? kProgramCalibres : kProgramThresholds);
        if (!hasFields(*fields, count))
            return std::nullopt;
        return fields;
    }

    void readNames(const QStringList& fields, int q, ProgramRecord& record) {
        for (int c = 1; c <= kProgramCalibres; ++c) {
            const QString& name = fields[c + 1];
            const ColumnDef& column = programNameColumn(q, c);
            if (column.required && name.trimmed().isEmpty()) {
                refuse(ProgramFile::tr("il nome del calibro %1 è obbligatorio").arg(c));
                return;
            }
            if (name.size() > column.width) {
                refuse(ProgramFile::tr("il nome del calibro %1 supera i %2 caratteri")
                           .arg(c)
                           .arg(column.width));
                return;
            }
            record.names[q - 1][c - 1] = name;
        }
    }

    void readThresholds(const QStringList& fields, int q, ProgramRecord& record) {
        static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
        std::array<std::optional<int>, kProgramThresholds> units{};
        for (int i = 1; i <= kProgramThresholds; ++i) {
            const QString& grams = fields[i + 1];
            if (grams.isEmpty()) {
                if (programThresholdColumn(q, i).required) {
                    refuse(ProgramFile::tr("la soglia %1 è obbligatoria").arg(i));
                    return;
                }
                continue;
            }
            const bool onlyDigits = digits.match(grams).hasMatch();
            EditorWeight weight = onlyDigits
                                      ? storedWeight(grams, weightStep_)
                                      : EditorWeight{{}, {}, EditorWeight::Problem::NotWhole};
            // Digits that no whole number holds are too many: beyond the range, as 1000 is.
            if (onlyDigits && weight.problem == EditorWeight::Problem::NotWhole)
                weight.problem = EditorWeight::Problem::OutOfRange;
            if (weight.problem != EditorWeight::Problem::None) {
                refuse(ProgramFile::tr("soglia %1: %2")
                           .arg(i)
                           .arg(weightReason(grams, weight.problem, weightStep_)));
                return;
            }
            record.thresholds[q - 1][i - 1] = weight.stored;
            units[i - 1] = weight.stored.toInt();
        }
        for (int c = 1; c <= kProgramCalibres; ++c) {
            if (boundsOutOfOrder(units[c - 1], units[c])) {
                refuse(ProgramFile::tr("la soglia %1 (%2) è più bassa della soglia %3 (%4)")
                           .arg(c + 1)
                           .arg(fields[c + 2])
                           .arg(c)
                           .arg(fields[c + 1]));
                return;
            }
        }
    }

    void end(const QStringList& fields) {
        if (!hasFields(fields, 2))
            return;
        // A blank or a sign would not show in "declares 1 programs, the file holds 1".
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        if (!digits.match(fields[1]).hasMatch()) {
            refuse(ProgramFile::tr("il numero di programmi \"%1\" della riga \"end\" non è un "
                                   "numero")
                       .arg(fields[1]));
            return;
        }
        if (fields[1] != QString::number(programs_.size())) {
            refuse(ProgramFile::tr("la riga \"end\" dichiara %1 programmi, il file ne contiene %2")
                       .arg(fields[1], QString::number(programs_.size())));
            return;
        }
        if (programs_.isEmpty()) {
            refuse(ProgramFile::tr("il file non contiene alcun programma"));
            return;
        }
        while (position_ < lines_.size()) {
            current_ = lines_[position_++];
            if (!isComment(current_.text)) {
                refuse(ProgramFile::tr("dopo la riga \"end\" non può esserci altro"));
                return;
            }
        }
    }

    const QVector<Line> lines_;
    const int weightStep_;
    qsizetype position_ = 1;
    Line current_;
    QVector<ProgramRecord> programs_;
    QHash<QString, int> codeLines_;
    QString problem_;
};

} // namespace

QByteArray programFileText(const QVector<ProgramRecord>& programs, int weightStep) {
    QStringList lines{kHeader + u' ' + QString::number(kProgramFileVersion)};
    for (const ProgramRecord& program : programs) {
        lines << joined({kProgramKind, program.code, escaped(program.description)});
        for (int q = 0; q < kProgramQualities; ++q) {
            QStringList names{kNamesKind, QString::number(q + 1)};
            for (const QString& name : program.names[q])
                names << escaped(name);
            QStringList thresholds{kThresholdsKind, QString::number(q + 1)};
            for (const QString& stored : program.thresholds[q])
                thresholds << editorWeightOf(stored, weightStep);
            lines << joined(names) << joined(thresholds);
        }
    }
    lines << joined({kEndKind, QString::number(programs.size())});
    return (lines.join(u'\n') + u'\n').toUtf8();
}

namespace {

QString exportProblem(const ProgramRecord& program, int weightStep) {
    // Read back as an import reads it, so that no rule is written down twice.
    const QString problem =
        readProgramFile(programFileText({program}, weightStep), weightStep).problem;
    if (problem.isEmpty())
        return problem;
    return ProgramFile::tr("Il programma %1 verrebbe rifiutato alla lettura del file:\n%2")
        .arg(program.code + QStringLiteral("  ") + program.description, problem);
}

} // namespace

QString writeProgramFile(const QString& path, const QVector<ProgramRecord>& programs,
                         int weightStep) {
    for (const ProgramRecord& program : programs) {
        const QString problem = exportProblem(program, weightStep);
        if (!problem.isEmpty())
            return problem;
    }
    // The rename that puts the file in place would replace a pipe, a device or an empty folder
    // as it replaces a file.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return ProgramFile::tr("%1 non è un file normale: non viene sostituito.").arg(path);
    return writeFileAtomically(path, programFileText(programs, weightStep), FileReaders::AsBefore);
}

ProgramFileReading readProgramFile(const QByteArray& bytes, int weightStep) {
    if (bytes.size() > kMostProgramFileBytes)
        return {{}, tooLarge()};
    const TextLines text = textLines(bytes);
    if (text.binaryLine)
        return {{},
                ProgramFile::tr("Il file non è di testo (riga %1): non è un file di programmi.")
                    .arg(*text.binaryLine)};
    const QString header = text.lines.isEmpty() ? QString() : text.lines.constFirst().text;
    static const QRegularExpression headerForm(QStringLiteral("^orv-programs ([1-9][0-9]*)$"));
    const QRegularExpressionMatch match = headerForm.match(header);
    if (!match.hasMatch())
        return {{},
                lineProblem(1, header,
                            ProgramFile::tr("non è un file di programmi (la prima riga deve "
                                            "essere \"%1 %2\")")
                                .arg(kHeader)
                                .arg(kProgramFileVersion))};
    // Versions start at 1 and have no leading zero: any other is a newer one.
    if (match.captured(1) != QString::number(kProgramFileVersion))
        return {{},
                lineProblem(1, header,
                            ProgramFile::tr("versione %1 del file, questo Orv legge fino alla %2")
                                .arg(match.captured(1))
                                .arg(kProgramFileVersion))};
    return Reader(text.lines, weightStep).read();
}

ProgramFileReading readProgramFileAt(const QString& path, int weightStep) {
    // Qt warns of an empty name on its own; the system's answer to it is that no such file exists.
    if (path.isEmpty())
        return {{}, notOpened(path, QString::fromLocal8Bit(std::strerror(ENOENT)))};
    // Opening a pipe waits for a writer, and reading a terminal or a device waits for input or
    // never ends: only a regular file is opened. What is not there is left to open() to name.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return {{}, ProgramFile::tr("%1 non è un file normale: non viene letto.").arg(path)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, notOpened(path, file.errorString())};
    if (file.size() > kMostProgramFileBytes)
        return {{}, tooLarge()};
    // One byte beyond the limit tells a file that grew while it was read.
    const QByteArray bytes = file.read(kMostProgramFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, ProgramFile::tr("Il file %1 non si legge: %2").arg(path, file.errorString())};
    return readProgramFile(bytes, weightStep);
}
