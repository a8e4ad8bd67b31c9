#pragma once

#include <QString>

// The service password is kept as "pbkdf2-sha256$<iterations>$<salt>$<key>" (salt and key in
// base64), never in the clear.

// The digit that opens the service menus of a machine whose password was never set.
inline constexpr char kDefaultServiceDigit[] = "7";

// The name of the service password in the section "orv", in any case as names are compared there.
bool isServicePasswordKey(const QString& name);

QString hashServicePassword(const QString& password);
bool isServicePasswordHash(const QString& stored);
// Exact, case-sensitive comparison; a stored clear text (from an old backup) is compared as it is.
bool servicePasswordMatches(const QString& stored, const QString& typed);
// The hash of the default digit, as a machine without a stored password holds it.
QString defaultServicePasswordHash();
