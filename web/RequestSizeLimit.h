#pragma once

#include <QByteArray>
#include <QByteArrayView>

// What a connection's bytes so far say about the size of its requests.
enum class RequestSize {
    Within,
    HeadTooLong, // the request line and headers pass their limit
    BodyTooLong, // the Content-Length passes the body limit
    BodyUnsized, // a body sent in chunks or with a length that is no number
};

// Follows the bytes of one connection, request after request, and tells when a request's line and
// headers run past their limit before the blank line that ends them, or when its head announces a
// body beyond the body limit. Only bodies of a stated Content-Length are taken, so that the size
// is known before a byte of the body arrives; a chunked body is refused unread.
class RequestSizeLimit {
public:
    RequestSizeLimit(qsizetype headLimit, qsizetype bodyLimit)
        : headLimit_(headLimit)
        , bodyLimit_(bodyLimit) {}

    // Anything but Within from the byte that broke a limit on, for good.
    RequestSize take(QByteArrayView bytes);
    // Whether a request's head or body has begun and not yet ended.
    bool midRequest() const { return headBytes_ > 0 || bodyLeft_ > 0; }

private:
    void headLineEnded();
    void headEnded();

    qsizetype headLimit_;
    qsizetype bodyLimit_;
    qsizetype headBytes_ = 0;
    QByteArray line_; // the header line being read, without its CR
    qsizetype announcedBody_ = 0;
    bool chunked_ = false;
    qsizetype bodyLeft_ = 0;
    RequestSize verdict_ = RequestSize::Within;
};
