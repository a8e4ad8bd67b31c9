#include "RequestHeadLimit.h"

bool RequestHeadLimit::take(QByteArrayView bytes) {
    for (const char byte : bytes) {
        if (exceeded_)
            break;
        if (++headBytes_ > limit_) {
            exceeded_ = true;
            break;
        }
        // Lines may end in LF alone, as the parser allows; a CR is no content.
        if (byte == '\n') {
            if (lineBytes_ == 0)
                headBytes_ = 0;
            lineBytes_ = 0;
        } else if (byte != '\r') {
            ++lineBytes_;
        }
    }
    return !exceeded_;
}
