#include "WebAccess.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

// A token is 32 random bytes in base64url: 43 characters a URL or a header carries as they are,
// and a new one each time.
TEST(WebAccess, ATokenIsThirtyTwoRandomBytesInBase64Url) {
    const QString token = newWebToken();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]{43}$")).match(token).hasMatch())
        << token.toStdString();
    EXPECT_EQ(QByteArray::fromBase64(token.toLatin1(), QByteArray::Base64UrlEncoding).size(), 32);
    EXPECT_NE(newWebToken(), token);
}

// Only the hash of the token opens the view: a clear text in the store (typed in by hand, or
// the token itself) and an empty one open nothing.
TEST(WebAccess, OnlyTheHashOfTheTokenMatchesIt) {
    const QString token = newWebToken();
    const QString hash = hashWebToken(token);
    const struct {
        const char* what;
        QString stored;
        QString presented;
        bool matches;
    } cases[] = {
        {"its hash", hash, token, true},
        {"another token", hash, newWebToken(), false},
        {"an empty token", hash, QString(), false},
        {"nothing stored", QString(), QString(), false},
        {"the token stored in clear", token, token, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(webTokenMatches(c.stored, c.presented), c.matches);
    }
    EXPECT_FALSE(hash.contains(token));
}

// The address the view listens on is an IP address, v4 or v6; a host name or a typing slip is not.
TEST(WebAccess, TheBindAddressIsAnIpAddress) {
    for (const char* address : {"127.0.0.1", "0.0.0.0", "192.168.1.20", "::", "::1", "fe80::1"})
        EXPECT_TRUE(isBindAddress(QLatin1String(address))) << address;
    for (const char* address : {"", "localhost", "192.168.1.300", "10.0.0.1:80"})
        EXPECT_FALSE(isBindAddress(QLatin1String(address))) << address;
}
