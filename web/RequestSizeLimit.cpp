/*
 * Tracks request boundaries in a connection's raw bytes. take counts head bytes and gathers each
 * line in line_. headLineEnded notes Content-Length and Transfer-Encoding as each line ends.
 * headEnded judges the announced body at the blank line and sets bodyLeft_, which take then skips
 * whole without reading it.
 */
#include "RequestSizeLimit.h"

#include <algorithm>

namespace {

constexpr QByteArrayView kContentLength = "content-length:";
constexpr QByteArrayView kTransferEncoding = "transfer-encoding:";

bool startsWithName(QByteArrayView line, QByteArrayView name) {
    return line.size() >= name.size() &&
           line.first(name.size()).compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

RequestSize RequestSizeLimit::take(QByteArrayView bytes) {
    while (!bytes.isEmpty() && verdict_ == RequestSize::Within) {
        if (bodyLeft_ > 0) {
            const qsizetype body = std::min(bodyLeft_, bytes.size());
            bodyLeft_ -= body;
            bytes = bytes.sliced(body);
            continue;
        }
        const char byte = bytes.front();
        bytes = bytes.sliced(1);
        if (++headBytes_ > headLimit_) {
            verdict_ = RequestSize::HeadTooLong;
            break;
        }
        // Lines may end in LF alone, as the parser allows; a CR is no content.
        if (byte == '\n')
            line_.isEmpty() ? headEnded() : headLineEnded();
        else if (byte != '\r')
            line_.append(byte);
    }
    return verdict_;
}

void RequestSizeLimit::headLineEnded() {
    if (startsWithName(line_, kContentLength)) {
        const QByteArray value = line_.sliced(kContentLength.size()).trimmed();
        bool number =
            std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
        // Only digits are accepted, and toLongLong fails on an empty value or one past qlonglong.
        // So "Content-Length: 12a" gives BodyUnsized.
        announcedBody_ = number ? value.toLongLong(&number) : 0;
        if (!number || value.isEmpty())
            verdict_ = RequestSize::BodyUnsized;
    } else if (startsWithName(line_, kTransferEncoding)) {
        chunked_ = true;
    }
    line_.clear();
}

// With a body limit of 100, "Content-Length: 150" ends the head as BodyTooLong. headBytes_ returns
// to 0 so that midRequest holds only while body bytes are still owed.
void RequestSizeLimit::headEnded() {
    if (chunked_)
        verdict_ = RequestSize::BodyUnsized;
    else if (announcedBody_ > bodyLimit_)
        verdict_ = RequestSize::BodyTooLong;
    bodyLeft_ = announcedBody_;
    announcedBody_ = 0;
    headBytes_ = 0;
}
