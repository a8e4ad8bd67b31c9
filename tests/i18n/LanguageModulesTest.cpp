/*
 * Checks how LanguageModules finds and loads a language's kl2 translation module in a folder. The
 * three-letter extension is preferred over the two-letter one, and an absent or unloadable file is
 * reported as Missing or Refused. No refusal touches the current language. The damaged cases start
 * from the English module the build produced, locate its message records through layoutOf, corrupt
 * one part through a Damage, and expect the copy to be refused with a reason while translation
 * still returns the Italian source text. A QCoreApplication lives for the whole DamagedModule
 * suite so that translators can be installed.
 */
#include "LanguageModules.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Writes bytes to path, replacing any file there; the default content is not a module, so the
// tests expect a load of it to be refused.
void touch(const QString& path, const QByteArray& bytes = "not a module") {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Dereferences the lookup without a check, so this is only for codes the table holds;
// languageOfCode gives nullptr for others such as "zh".
const Language& language(const char* code) {
    return *languageOfCode(QLatin1String(code));
}

TEST(LanguageModules, ExactThreeLetterNameFirstThenTheTwoLetterOne) {
    QTemporaryDir dir;
    LanguageModules modules(dir.path());
    // The empty folder has no module, so the name is empty. With only kl2.EN present that file is
    // chosen, and once kl2.ENG appears it takes over, since "uk" has the extension ENG.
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
    // Missing comes from an absent file and Refused from one that exists but does not load;
    // neither sets a current language.
    EXPECT_EQ(modules.load(language("de")).outcome, ModuleLoad::Outcome::Missing);
    touch(dir.filePath(QStringLiteral("kl2.DEU")));
    EXPECT_EQ(modules.load(language("de")).outcome, ModuleLoad::Outcome::Refused);
    EXPECT_EQ(modules.current(), nullptr);
}

// Where the parts of the built English module are: the start of its messages block, and of each
// message record as its hash table points at them (in the table's order).
struct ModuleLayout {
    qsizetype messages = -1;
    qsizetype hashes = -1;
    std::vector<qsizetype> records;
};

quint32 read32(const QByteArray& bytes, qsizetype at) {
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

void write32(QByteArray& bytes, qsizetype at, quint32 value) {
    qToBigEndian(value, bytes.data() + at);
}

ModuleLayout layoutOf(const QByteArray& module) {
    ModuleLayout layout;
    qsizetype hashesSize = 0;
    // Blocks follow the first 16 bytes, each a tag byte and a four-byte big-endian length before
    // its payload, so the next block starts 5 + length further on: a block at 16 of length 100
    // puts the next at 121. The loop stops once fewer than 5 bytes are left.
    for (qsizetype at = 16; at + 5 <= module.size(); at += 5 + read32(module, at + 1)) {
        if (quint8(module[at]) == 0x69)
            layout.messages = at + 5;
        if (quint8(module[at]) == 0x42) {
            layout.hashes = at + 5;
            hashesSize = read32(module, at + 1);
        }
    }
    // Each hash-table entry is 8 bytes, its second four bytes an offset into the messages block:
    // an offset of 40 places the record at messages + 40. Records therefore come in the table's
    // order, not the file's.
    for (qsizetype entry = 0; entry < hashesSize; entry += 8)
        layout.records.push_back(layout.messages + read32(module, layout.hashes + entry + 4));
    return layout;
}

// The length field of a record's translation, its first field; then of its source text.
qsizetype translationLength(const ModuleLayout& layout, std::size_t record) {
    // The byte at a record's start is its first field's tag, so the translation's length field
    // follows at record + 1.
    return layout.records[record] + 1;
}
qsizetype sourceLength(const QByteArray& module, const ModuleLayout& layout, std::size_t record) {
    const qsizetype translation = translationLength(layout, record);
    // The source length field comes after the translation's 4-byte length, its text and the next
    // tag byte: a translation length field at 1001 holding 10 puts the source length field at 1001
    // + 4 + 10 + 1 = 1016.
    return translation + 4 + read32(module, translation) + 1;
}

struct Damage {
    const char* name;
    std::function<void(QByteArray& module, const ModuleLayout& layout)> apply;
};

// Copies of the English module the build made, each damaged as a disk, a cut transfer or a
// hand edit leaves it: Qt would read past the file at the first text looked up in most of them.
class DamagedModule : public ::testing::TestWithParam<Damage> {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "i18n_tests";
        static char* argv[] = {name, nullptr};
        // Translators are installed only in an application.
        application_ = new QCoreApplication(argc, argv);
    }
    static void TearDownTestSuite() {
        delete application_;
        application_ = nullptr;
    }

    static QByteArray builtModule() {
        QFile file(QStringLiteral(ORV_MODULES_DIR "/kl2.ENG"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        return file.readAll();
    }

    static QString lotMenu() { return QCoreApplication::translate("MainMenu", "&Lavorazione"); }

private:
    // Created once for the whole suite and shared by its tests; the static argc and argv outlive
    // it, as QCoreApplication requires.
    static inline QCoreApplication* application_ = nullptr;
};

TEST_P(DamagedModule, IsRefusedAndItalianStays) {
    QByteArray module = builtModule();
    const ModuleLayout layout = layoutOf(module);
    // The eight-record damage needs at least eight records for its eight picks to be distinct.
    ASSERT_GE(layout.records.size(), 8u);
    // Confirms that layoutOf found real record starts, with the tag every damage below assumes
    // sits just before the translation length.
    ASSERT_EQ(quint8(module[layout.records.front()]), 3) << "a record starts with its translation";
    GetParam().apply(module, layout);

    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("kl2.ENG")), module);
    LanguageModules modules(dir.path());
    const ModuleLoad load = modules.load(language("uk"));
    EXPECT_EQ(load.outcome, ModuleLoad::Outcome::Refused);
    EXPECT_EQ(load.module, dir.filePath(QStringLiteral("kl2.ENG")));
    EXPECT_FALSE(load.reason.isEmpty());
    EXPECT_EQ(modules.current(), nullptr);
    // With no translator installed, translate still returns the Italian source text.
    EXPECT_EQ(lotMenu(), QStringLiteral("&Lavorazione"));
}

INSTANTIATE_TEST_SUITE_P(
    Copies, DamagedModule,
    ::testing::Values(
        Damage{"FirstTranslationTwoBytesLonger",
               [](QByteArray& m, const ModuleLayout& l) {
                   // Lengthening the first translation by two bytes shifts where every later field
                   // of that record is read.
                   write32(m, translationLength(l, 0), read32(m, translationLength(l, 0)) + 2);
               }},
        Damage{"MiddleTranslationTwoBytesShorter",
               [](QByteArray& m, const ModuleLayout& l) {
                   const qsizetype at = translationLength(l, l.records.size() / 2);
                   write32(m, at, read32(m, at) - 2);
               }},
        Damage{"OneByteOfATranslationLength",
               [](QByteArray& m, const ModuleLayout& l) {
                   // Flips the low bit of the length's third big-endian byte, which changes the
                   // length by 256 up or down.
                   m[translationLength(l, l.records.size() / 3) + 2] ^= 0x01;
               }},
        Damage{"LastSourceTextPastTheFile",
               [](QByteArray& m, const ModuleLayout& l) {
                   // Sets the last record's source length to 0x7fffffff, so its text would run far
                   // past the end of the file.
                   write32(m, sourceLength(m, l, l.records.size() - 1), 0x7fffffff);
               }},
        Damage{"EightRecordsAcrossTheModule",
               [](QByteArray& m, const ModuleLayout& l) {
                   for (std::size_t i = 0; i < 8; ++i) {
                       // For i from 0 to 7, i * (n - 1) / 7 spreads eight picks from the first
                       // record to the last: with 15 records they are 0, 2, 4, up to 14. Each
                       // chosen length grows by 0x10000.
                       const qsizetype at = translationLength(l, i * (l.records.size() - 1) / 7);
                       write32(m, at, read32(m, at) + 0x10000);
                   }
               }},
        Damage{"HashPointsIntoARecord",
               [](QByteArray& m, const ModuleLayout& l) {
                   // Moves the first hash entry's offset five bytes on, so it lands inside a
                   // record instead of at its start.
                   write32(m, l.hashes + 4, read32(m, l.hashes + 4) + 5);
               }},
        Damage{"NamesAnotherModuleToLoad",
               [](QByteArray& m, const ModuleLayout&) {
                   m += QByteArray("\x96\x00\x00\x00\x04\x00\x00\x00\x00", 9);
               }},
        Damage{"CutInHalf", [](QByteArray& m, const ModuleLayout&) { m.truncate(m.size() / 2); }},
        Damage{"LastByteCut", [](QByteArray& m, const ModuleLayout&) { m.chop(1); }},
        Damage{"WrongMagic", [](QByteArray& m, const ModuleLayout&) { m[0] = char(m[0] ^ 0xff); }},
        Damage{"Empty", [](QByteArray& m, const ModuleLayout&) { m.clear(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The module as built is taken; a damaged one offered next changes nothing of it.
TEST_F(DamagedModule, IntactModuleIsTakenAndKeptWhenADamagedOneIsOffered) {
    QTemporaryDir dir;
    QByteArray module = builtModule();
    touch(dir.filePath(QStringLiteral("kl2.ENG")), module);
    LanguageModules modules(dir.path());
    // The built module loads and makes "uk" current, so the menu text comes back translated.
    EXPECT_TRUE(modules.load(language("uk")).loaded());
    EXPECT_EQ(modules.current(), &language("uk"));
    EXPECT_EQ(lotMenu(), QStringLiteral("&Work"));

    module.chop(1);
    touch(dir.filePath(QStringLiteral("kl2.DEU")), module);
    // A module one byte short is refused, and the earlier language and its translation stay in
    // place.
    EXPECT_EQ(modules.load(language("de")).outcome, ModuleLoad::Outcome::Refused);
    EXPECT_EQ(modules.current(), &language("uk"));
    EXPECT_EQ(lotMenu(), QStringLiteral("&Work"));
}

TEST(Languages, TableMatchesCodesEntriesAndModules) {
    EXPECT_STREQ(language("uk").extension, "ENG");
    EXPECT_STREQ(language("el").entry, "Greco");
    EXPECT_EQ(languageOfEntry(QStringLiteral("Spagnolo"))->localeId, 9226);
    // A code with no entry in the table gives nullptr.
    EXPECT_EQ(languageOfCode(QStringLiteral("zh")), nullptr);
}

} // namespace
