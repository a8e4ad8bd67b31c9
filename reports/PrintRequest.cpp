/*
 * Builds and reads the bytes of the print protocol: requests "P<num>", answer lines of OK or ERR
 * with a number and optional text, and a printable form of bad request bytes for the server's
 * message. answerLine keeps every answer within kLongestAnswer, which lets a reader give up once
 * it holds that many bytes without a line end.
 */
#include "PrintRequest.h"

#include "NumberText.h"

namespace {

constexpr int kShownBytes = 40;

constexpr char kLineEnd[] = "\r\n";

// The first byte is taken as the mode letter and skipped whatever it is; an empty request gives an
// empty number part.
QByteArray numberPart(const QByteArray& request) {
    return request.mid(1);
}

// Shows at most 40 bytes, writing CR, LF and the other control bytes as escapes. For example, the
// bytes 1 2 CR LF show as 12\r\n. Longer input ends with the full byte count.
QString visible(const QByteArray& bytes) {
    QString text;
    for (const char byte : bytes.left(kShownBytes)) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == '\r')
            text += QStringLiteral("\\r");
        else if (c == '\n')
            text += QStringLiteral("\\n");
        else if (c < 0x20 || c == 0x7f)
            text += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
        else
            text += QChar(c); // Latin-1, as the bytes came
    }
    if (bytes.size() > kShownBytes)
        text += QStringLiteral("... (%1 byte)").arg(bytes.size());
    return text;
}

// Word, number and text on one line of at most kLongestAnswer bytes; the text is cut at a whole
// character.
QByteArray answerLine(const char* word, const QByteArray& number, const QString& text) {
    QByteArray line = QByteArray(word) + ' ' + number;
    QString oneLine = text;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    oneLine = oneLine.trimmed();
    if (oneLine.isEmpty())
        return line + kLineEnd;
    // Room for the text is 512 minus the word-and-number prefix, the blank and the two bytes of CR
    // LF. For "ERR 15" (6 bytes) that leaves 503.
    const qsizetype room = kLongestAnswer - line.size() - 1 - qsizetype(sizeof kLineEnd - 1);
    // A character takes at least one byte: cut to the room first, then to whole characters.
    oneLine.truncate(room);
    // Chops until the UTF-8 form fits and no lone high surrogate ends the text; a trailing low
    // surrogate goes together with its high half.
    while (oneLine.toUtf8().size() > room ||
           (!oneLine.isEmpty() && oneLine.back().isHighSurrogate()))
        oneLine.chop(oneLine.size() > 1 && oneLine.back().isLowSurrogate() ? 2 : 1);
    return line + ' ' + oneLine.toUtf8() + kLineEnd;
}

} // namespace

QByteArray printRequest(int note) {
    return 'P' + QByteArray::number(note);
}

std::optional<int> requestedNote(const QByteArray& request) {
    const QByteArray number = numberPart(request);
    const LenientNumber read = readLenient(std::string_view(number.constData(), number.size()));
    // Only a read that readLenient marks clean names a note.
    if (!read.clean)
        return std::nullopt;
    return read.value;
}

QString invalidRequestMessage(const QByteArray& request) {
    return QStringLiteral("'%1' is not a valid integer value").arg(visible(numberPart(request)));
}

QByteArray printedAnswer(int note, const QString& remark) {
    return answerLine("OK", QByteArray::number(note), remark);
}

QByteArray refusedAnswer(std::optional<int> note, const QString& reason) {
    return answerLine("ERR", note ? QByteArray::number(*note) : QByteArray("?"), reason);
}

std::optional<PrintAnswer> readPrintAnswer(const QByteArray& line) {
    QByteArray body = line;
    if (!body.endsWith('\n'))
        return std::nullopt;
    // A bare LF ending is accepted as well as CR LF.
    body.chop(body.endsWith(kLineEnd) ? 2 : 1);
    const qsizetype wordEnd = body.indexOf(' ');
    if (wordEnd < 0)
        return std::nullopt;
    const QByteArray word = body.left(wordEnd);
    if (word != "OK" && word != "ERR")
        return std::nullopt;
    const qsizetype numberEnd = body.indexOf(' ', wordEnd + 1);
    // The number runs from after the first blank up to the next blank, or to the end.
    const QByteArray number = body.mid(wordEnd + 1, numberEnd < 0 ? -1 : numberEnd - wordEnd - 1);
    PrintAnswer answer;
    answer.printed = word == "OK";
    // "ERR ?" leaves note empty. "OK ?" is rejected because "?" does not read as an integer. Any
    // other number must read fully.
    if (number != "?" || answer.printed) {
        bool ok = false;
        answer.note = number.toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // With no second blank, the text stays empty.
    if (numberEnd >= 0)
        answer.text = QString::fromUtf8(body.mid(numberEnd + 1));
    return answer;
}
