#include "PrintRequest.h"

#include "NumberText.h"

namespace {

constexpr int kShownBytes = 40;

QByteArray numberPart(const QByteArray& request) {
    return request.mid(1);
}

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

} // namespace

QByteArray printRequest(int note) {
    return 'P' + QByteArray::number(note);
}

std::optional<int> requestedNote(const QByteArray& request) {
    const QByteArray number = numberPart(request);
    const LenientNumber read = readLenient(std::string_view(number.constData(), number.size()));
    if (!read.clean)
        return std::nullopt;
    return read.value;
}

QString invalidRequestMessage(const QByteArray& request) {
    return QStringLiteral("'%1' is not a valid integer value").arg(visible(numberPart(request)));
}
