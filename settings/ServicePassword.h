#pragma once

#include <QString>

// The service password is kept as "pbkdf2-sha256$<iterations>$<salt>$<key>" (salt and key in
// base64), never in the clear.

// The digit that opens the service menus of a machine whose password was never set.
inline constexpr char kDefaultServiceDigit[] = "7";
inline constexpr char kServicePasswordKey[] = "password_inst";

// The iterations a stored hash may ask for; ours use 100 000. The count is read from the file, and
// a larger one would hold the check for minutes, or hours.
inline constexpr int kLeastPasswordIterations = 1000;
inline constexpr int kMostPasswordIterations = 1000000;

QString hashServicePassword(const QString& password);
bool isServicePasswordHash(const QString& stored);
// Exact, case-sensitive comparison; a stored clear text (an installation upgraded from the old
// program) is compared as it is. A damaged hash matches nothing.
bool servicePasswordMatches(const QString& stored, const QString& typed);
// The hash of the default digit, as a machine without a stored password holds it.
QString defaultServicePasswordHash();

struct ServicePasswordCheck {
    enum class Verdict { Matches, Wrong, Damaged };
    Verdict verdict = Verdict::Wrong;
    // Why the stored password is damaged (empty, not a hash this program writes, or iterations
    // outside the limits above), for the operator: it opens nothing.
    QString damage;
    // A clear stored password that matched: its salted hash, to be stored in its place.
    QString hashToStore;
};

// The check of a typed password, costly (PBKDF2 takes a tenth of a second and more), so run it
// away from the user-interface thread; a damaged hash is refused before any work.
ServicePasswordCheck checkServicePassword(const QString& stored, const QString& typed);
