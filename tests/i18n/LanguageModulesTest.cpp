#include "LanguageModules.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void touch(const QString& path, const QByteArray& bytes = "not a module") {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const Language& language(const char* code) {
    return *languageOfCode(QLatin1String(code));
}

TEST(LanguageModules, ExactThreeLetterNameFirstThenTheTwoLetterOne) {
    QTemporaryDir dir;
    LanguageModules modules(dir.path());
    EXPECT_EQ(modules.moduleName(language("uk")), QString());
    touch(dir.filePath(QStringLiteral("kl2.EN")));
    EXPECT_EQ(modules.moduleName(language("uk")), QStringLiteral("kl2.EN"));
    touch(dir.filePath(QStringLiteral("kl2.ENG")));
    EXPECT_EQ(modules.moduleName(language("uk")), QStringLiteral("kl2.ENG"));
    // Neither a plain "kl2" nor another language's module stands in for a missing one.
    touch(dir.filePath(QStringLiteral("kl2")));
    EXPECT_EQ(modules.moduleName(language("de")), QString());
}

TEST(LanguageModules, MissingOrDamagedModuleChangesNothing) {
    QTemporaryDir dir;
    LanguageModules modules(dir.path());
    EXPECT_FALSE(modules.load(language("de")));
    touch(dir.filePath(QStringLiteral("kl2.DEU")));
    EXPECT_FALSE(modules.load(language("de")));
    EXPECT_EQ(modules.current(), nullptr);
}

TEST(Languages, TableMatchesCodesEntriesAndModules) {
    EXPECT_STREQ(language("uk").extension, "ENG");
    EXPECT_STREQ(language("el").entry, "Greco");
    EXPECT_EQ(languageOfEntry(QStringLiteral("Spagnolo"))->localeId, 9226);
    EXPECT_EQ(languageOfCode(QStringLiteral("zh")), nullptr);
}

} // namespace
