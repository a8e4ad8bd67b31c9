/*
 * Tests checkServicePassword, which compares a typed password with a stored value and returns a
 * verdict, a damage message and sometimes a hash to store. The stored value is either clear text
 * or the four-field form scheme$iterations$salt$key. The check must tell a damaged hash from a
 * wrong password, and must refuse out-of-range iteration counts without doing the work. The last
 * two tests pass a new hash to storeServicePasswordHash: a write that succeeds replaces only the
 * password value, and a refused write leaves the clear password in both the store and the loaded
 * settings.
 */
#include "MachineSettings.h"
#include "ServicePassword.h"
#include "SettingsTestSupport.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QPasswordDigestor>

#include <gtest/gtest.h>

namespace {

using Verdict = ServicePasswordCheck::Verdict;

// Builds a stored hash in the same four-field form the check reads, with a fixed salt and a
// 32-byte key, so a test can choose the iteration count itself.
QString hashWith(const QString& password, int iterations) {
    const QByteArray salt("0123456789abcdef");
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, 32);
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toBase64()));
}

// The iteration count is read from the file: one beyond the limits must never be worked through
// (two thousand million would hold the check for an hour), nor open anything.
TEST(ServicePasswordCheck, AHashAskingForTooFewOrTooManyIterationsIsDamaged) {
    // Counts are kept as text so that values past an int, such as 3000000000, reach the parser
    // unchanged rather than overflowing on the test side.
    const struct {
        const char* what;
        const char* iterations;
    } cases[] = {
        {"two thousand million", "2000000000"},
        {"beyond an int", "3000000000"},
        {"one above the most", "1000001"},
        {"one below the least", "999"},
        {"none", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the count varies from case to case, and salt and key stay fixed, so a Damaged
        // verdict here comes from the count.
        const QString stored =
            QStringLiteral("pbkdf2-sha256$%1$MDEyMzQ1Njc4OWFiY2RlZg==$AAAAAAAAAAAAAAAAAAAAAA==")
                .arg(QLatin1String(c.iterations));
        QElapsedTimer clock;
        clock.start();
        const ServicePasswordCheck check = checkServicePassword(stored, "7");
        // One second is the bound. A count of two thousand million, if accepted, would run far
        // longer, so a fast answer shows the count was refused before any hashing.
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(check.verdict, Verdict::Damaged);
        EXPECT_TRUE(check.damage.contains("danneggiata")) << check.damage.toStdString();
        // A damaged hash gives nothing to write back.
        EXPECT_TRUE(check.hashToStore.isEmpty());
    }
    // Within the limits the same form opens with its password, and only with it.
    const QString least = hashWith("Ab12", kLeastPasswordIterations);
    EXPECT_EQ(checkServicePassword(least, "Ab12").verdict, Verdict::Matches);
    // The two passwords differ only in the case of the first letter, so the comparison is
    // case-sensitive.
    EXPECT_EQ(checkServicePassword(least, "ab12").verdict, Verdict::Wrong);
    const ServicePasswordCheck own = checkServicePassword(hashServicePassword("Ab12"), "Ab12");
    EXPECT_EQ(own.verdict, Verdict::Matches);
    // A value already in hash form needs no new hash, so hashToStore stays empty on a match.
    EXPECT_TRUE(own.hashToStore.isEmpty());
}

// A stored hash whose key could never match, whatever is typed, must say it is damaged: answered
// by the silence of a wrong password, it would lock the technician out without a word.
TEST(ServicePasswordCheck, AHashThatCouldMatchNothingIsDamaged) {
    // Each case spoils one field of this valid hash. The final line shows that the unspoiled hash
    // still matches.
    const QString good = hashWith("Ab12", kLeastPasswordIterations);
    // After the split, parts holds the four fields in order: scheme, count, salt and key.
    const QStringList parts = good.split(u'$');
    const struct {
        const char* what;
        QString stored;
    } cases[] = {
        {"key cut short", good.chopped(8) + "==="},
        {"key of sixteen bytes", parts.mid(0, 3).join(u'$') + "$AAAAAAAAAAAAAAAAAAAAAA=="},
        {"salt that is not base64", parts[0] + "$" + parts[1] + "$%%%$" + parts[3]},
        {"no salt", parts[0] + "$" + parts[1] + "$$" + parts[3]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ServicePasswordCheck check = checkServicePassword(c.stored, "Ab12");
        EXPECT_EQ(check.verdict, Verdict::Damaged) << c.stored.toStdString();
        EXPECT_TRUE(check.damage.contains("danneggiata"));
    }
    EXPECT_EQ(checkServicePassword(good, "Ab12").verdict, Verdict::Matches);
}

TEST(ServicePasswordCheck, AClearPasswordThatOpensComesWithItsHash) {
    // A stored value not in hash form is compared as clear text. A match carries a hash to replace
    // it.
    const ServicePasswordCheck check = checkServicePassword("4321", "4321");
    EXPECT_EQ(check.verdict, Verdict::Matches);
    EXPECT_TRUE(isServicePasswordHash(check.hashToStore));
    // The returned hash must open with the same password, so storing it keeps the technician's
    // password working.
    EXPECT_EQ(checkServicePassword(check.hashToStore, "4321").verdict, Verdict::Matches);

    // The prefix "432" does not match. A wrong clear password is neither damage nor a reason to
    // store a hash.
    const ServicePasswordCheck wrong = checkServicePassword("4321", "432");
    EXPECT_EQ(wrong.verdict, Verdict::Wrong);
    EXPECT_TRUE(wrong.hashToStore.isEmpty());
    EXPECT_TRUE(wrong.damage.isEmpty());
}

TEST(ServicePasswordCheck, TheHashReplacesTheClearPasswordInTheStoreAndTheRecord) {
    MemoryStore store;
    store.put("orv", "numtazze", SettingValue::fromText("100"));
    store.put("orv", "Password_Inst", SettingValue::fromText("4321"));
    store.put("orv", "ncopie", SettingValue::fromInteger(2));
    MachineSettings settings;
    loadSettings(settings, store);
    const QString hash = checkServicePassword(settings.password_inst, "4321").hashToStore;

    EXPECT_TRUE(storeServicePasswordHash(settings, store, hash).ok());
    // The hash costs exactly one write of the store.
    EXPECT_EQ(store.writes, 1);
    EXPECT_EQ(store.get("orv", "password_inst")->text(), hash);
    // Still three values: the password stored as "Password_Inst" was replaced under
    // "password_inst", not added beside it.
    EXPECT_EQ(store.tree.section("orv")->values().size(), 3u);
    EXPECT_EQ(store.get("orv", "numtazze")->text(), "100");
    // The loaded settings take the hash too, so later checks in the same run compare against it.
    EXPECT_EQ(settings.password_inst, hash);
}

TEST(ServicePasswordCheck, AFailedWriteKeepsTheClearPasswordWorkingAndSaysWhy) {
    RefusingStore store;
    store.put("orv", "password_inst", SettingValue::fromText("4321"));
    MachineSettings settings;
    loadSettings(settings, store);

    const SettingsOutcome outcome =
        storeServicePasswordHash(settings, store, hashServicePassword("4321"));
    EXPECT_FALSE(outcome.ok());
    // The store's own error text must reach the outcome.
    EXPECT_TRUE(outcome.error.contains("No space left on device")) << outcome.error.toStdString();
    EXPECT_EQ(store.get("orv", "password_inst")->text(), "4321");
    // With the write refused, "4321" still opens against the unchanged clear value.
    EXPECT_EQ(checkServicePassword(settings.password_inst, "4321").verdict, Verdict::Matches);
}

} // namespace
