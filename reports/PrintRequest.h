#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The print request Orv sends to the print server Orvb over TCP: a mode letter and the number of
// the delivery note in decimal, nothing after it. The server takes whatever one read brings as
// one request and answers nothing.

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
