#include "ServicePassword.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {

constexpr char kScheme[] = "pbkdf2-sha256";
constexpr int kIterations = 100000;
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;

// The hash of kDefaultServiceDigit, worked out once so that loading the settings stays cheap.
constexpr char kDefaultHash[] = "pbkdf2-sha256$100000$UXVhcnZlbE9ydkRlZmF1bA==$"
                                "dMaMsFk17zuG3CCh/fO+nDLR9so8NDfBtEjr0vlzEyk=";

QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, kKeyBytes);
}

QString format(const QByteArray& salt, int iterations, const QByteArray& key) {
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(kScheme))
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toBase64()));
}

// Empty when the text is not base64 throughout: a lenient reading would make a key of some other
// bytes out of a damaged one.
QByteArray strictBase64(const QString& text) {
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

ServicePasswordCheck verdictOf(const QString& stored, const QString& typed) {
    using Verdict = ServicePasswordCheck::Verdict;
    // An empty text is damaged as well: the password window takes no empty text.
    if (!stored.isEmpty() && !stored.startsWith(QLatin1String(kScheme) + u'$')) {
        return {stored == typed ? Verdict::Matches : Verdict::Wrong, {}, {}};
    }
    const QStringList parts = stored.split(u'$');
    bool numeric = false;
    const int iterations = parts.size() == 4 ? parts[1].toInt(&numeric) : 0;
    const QByteArray salt = parts.size() == 4 ? strictBase64(parts[2]) : QByteArray();
    const QByteArray key = parts.size() == 4 ? strictBase64(parts[3]) : QByteArray();
    // A key of another length, or no salt, could match nothing: the right password would be
    // answered as a wrong one, and the technician never told why.
    if (!numeric || iterations < kLeastPasswordIterations || iterations > kMostPasswordIterations ||
        salt.isEmpty() || key.size() != kKeyBytes) {
        return {Verdict::Damaged,
                QCoreApplication::translate(
                    "ServicePassword",
                    "La password di servizio memorizzata è danneggiata: nessuna password apre "
                    "l'installazione. Scriverla di nuovo in chiaro come \"%1\" nelle "
                    "impostazioni.")
                    .arg(QLatin1String(kServicePasswordKey)),
                {}};
    }
    const bool same = sameBytes(derive(typed, salt, iterations), key);
    return {same ? Verdict::Matches : Verdict::Wrong, {}, {}};
}

} // namespace

QString hashServicePassword(const QString& password) {
    QByteArray salt(kSaltBytes, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          kSaltBytes / int(sizeof(quint32)));
    return format(salt, kIterations, derive(password, salt, kIterations));
}

bool isServicePasswordHash(const QString& stored) {
    return stored.startsWith(QLatin1String(kScheme) + u'$');
}

ServicePasswordCheck checkServicePassword(const QString& stored, const QString& typed) {
    ServicePasswordCheck check = verdictOf(stored, typed);
    if (check.verdict == ServicePasswordCheck::Verdict::Matches && !isServicePasswordHash(stored)) {
        check.hashToStore = hashServicePassword(typed);
    }
    return check;
}

bool servicePasswordMatches(const QString& stored, const QString& typed) {
    return verdictOf(stored, typed).verdict == ServicePasswordCheck::Verdict::Matches;
}

QString defaultServicePasswordHash() {
    return QString::fromLatin1(kDefaultHash);
}
