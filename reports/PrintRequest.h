#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The print request Orv sends to the print server Orvb over TCP: a mode letter and the number of
// the delivery note in decimal, nothing after it. The server takes whatever one read brings as
// one request, and answers each request with one line once it has printed the note or knows it
// will not: "OK <num>" or "ERR <num> <reason>", ended by CR LF. A client that never reads the
// answer loses nothing: the request alone still prints.

inline constexpr quint16 kPrintServerPort = 5430;

// "P" and the number: P15.
QByteArray printRequest(int note);

// The note a request names: the text after its first byte, whatever that byte is, read by the
// platform's integer rules (leading blanks, a sign, "$" or "0x" before hexadecimal digits, and
// nothing else: a CR or LF at the end makes it invalid). Nothing when it is not a number.
std::optional<int> requestedNote(const QByteArray& request);

// What the server shows for an invalid request: "'%s' is not a valid integer value" with the
// number part in place of %s, control bytes written as escapes and a long text cut, so that
// one line of the screen holds it.
QString invalidRequestMessage(const QByteArray& request);

// The longest answer a server sends, line end included: a reader that has this many bytes and no
// line end has no answer.
inline constexpr int kLongestAnswer = 512;

// "OK <num>\r\n": note num went to the printer. A remark (a PDF copy that could not be written)
// follows the number after a blank.
QByteArray printedAnswer(int note, const QString& remark = {});
// "ERR <num> <reason>\r\n": note num was not printed; "ERR ? <reason>" for a request whose
// number could not be read. The reason goes on one line (UTF-8), cut to fit kLongestAnswer.
QByteArray refusedAnswer(std::optional<int> note, const QString& reason);

// One answer as a client reads it.
struct PrintAnswer {
    bool printed = false;
    std::optional<int> note; // nothing for "?"
    QString text;            // the reason, or the remark of a print
    bool operator==(const PrintAnswer&) const = default;
};
// The answer in a line (its CR LF, or LF, at the end); nothing when the line is not an answer.
std::optional<PrintAnswer> readPrintAnswer(const QByteArray& line);
