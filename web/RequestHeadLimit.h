#pragma once

#include <QByteArrayView>

// Follows the bytes of one connection and tells when a request's line and headers run past the
// limit before the blank line that ends them. The server takes no request bodies, so every byte
// after a blank line belongs to the next request's head.
class RequestHeadLimit {
public:
    explicit RequestHeadLimit(qsizetype limit)
        : limit_(limit) {}

    // False from the byte that passes the limit on, for good.
    bool take(QByteArrayView bytes);

private:
    qsizetype limit_;
    qsizetype headBytes_ = 0;
    qsizetype lineBytes_ = 0;
    bool exceeded_ = false;
};
