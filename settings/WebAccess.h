#pragma once

#include <QString>

// The settings of the office's read-only web view (webport, webbind, webtoken).

inline constexpr char kWebTokenKey[] = "webtoken";

// Whether the text is an IP address (v4 or v6) the view can bind to, as QHostAddress reads it.
bool isBindAddress(const QString& text);

// A new access token: 32 bytes of the system's random source in base64url, unpadded. It is shown
// to the technician once; only hashWebToken's result is kept.
QString newWebToken();
// A salted hash in the form of the service password's (ServicePassword.h).
QString hashWebToken(const QString& token);
// Whether the token presented matches the stored hash. Costly as the service password's check;
// an empty or clear stored text matches nothing, so that no token opens a machine that has none.
bool webTokenMatches(const QString& storedHash, const QString& token);
