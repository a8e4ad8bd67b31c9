/*
 * Tests FileSettingsStore, which writes a settings tree to a text file of bracketed key sections
 * holding quoted strings and dword integers, and reads it back. A written tree must read back with
 * the same sections, value order and types. A hand-edited file must be accepted, and a missing
 * file reads as an empty tree. A line that does not parse makes read fail with the path and the
 * line number, and the next write to that file is refused, so the file stays byte for byte.
 */
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The values include a leading space, a backslash and quotes, an accented letter with CRLF inside,
// a negative integer and an empty section, each a text the format must keep exactly.
SettingsTree sampleTree() {
    SettingsTree tree;
    SettingsSection& orv = tree.writableSection("orv");
    orv.set("porta_com", SettingValue::fromText("1"));
    orv.set("durata magneti", SettingValue::fromText(" 50"));
    orv.set("direxp", SettingValue::fromText("c:\\camp \"nuova\""));
    orv.set("copyrigth", SettingValue::fromText("Qualità\r\nseconda riga"));
    orv.set("ncopie", SettingValue::fromInteger(2));
    // -1 is written as dword ffffffff, as checked below, and must read back as -1.
    orv.set("limpercq2", SettingValue::fromInteger(-1));
    tree.writableSection("oxr").set("langinterface", SettingValue::fromText("de"));
    // A section with no values must still survive the round trip, since the comparison counts
    // sections.
    tree.writableSection("log");
    return tree;
}

// The comparison goes position by position, so reordered sections or values fail even when the
// content is the same. The size asserts stop the test before indexing past the shorter list.
void expectSameTree(const SettingsTree& actual, const SettingsTree& expected) {
    ASSERT_EQ(actual.sections().size(), expected.sections().size());
    for (int s = 0; s < expected.sections().size(); ++s) {
        const SettingsSection& a = actual.sections()[s];
        const SettingsSection& e = expected.sections()[s];
        EXPECT_EQ(a.name(), e.name());
        ASSERT_EQ(a.values().size(), e.values().size()) << e.name().toStdString();
        for (int v = 0; v < e.values().size(); ++v) {
            EXPECT_EQ(a.values()[v].name, e.values()[v].name);
            // SettingValue equality also compares type, so the text "2" would not equal the
            // integer 2.
            EXPECT_TRUE(a.values()[v].value == e.values()[v].value)
                << e.values()[v].name.toStdString();
        }
    }
}

TEST(SettingsFile, KeepsOrderTypesAndAwkwardTextsThroughTheFile) {
    TempFolder folder;
    FileSettingsStore store(folder.path("Quarvel/settings.reg"));
    QString error;
    // The file's parent folder does not exist yet, so write must create it.
    ASSERT_TRUE(store.write(sampleTree(), error)) << error.toStdString();

    SettingsTree back;
    ASSERT_TRUE(store.read(back, error)) << error.toStdString();
    expectSameTree(back, sampleTree());

    const QByteArray text = fileBytes(store.path());
    // The key path line and LF line ends are exactly as written.
    EXPECT_TRUE(text.contains("[HKEY_CURRENT_USER\\Quarvel\\orv]\n\"porta_com\"=\"1\"\n"));
    EXPECT_TRUE(text.contains("\"ncopie\"=dword:00000002\n"));
    EXPECT_TRUE(text.contains("\"limpercq2\"=dword:ffffffff\n"));
}

TEST(SettingsFile, AcceptsATechniciansEdits) {
    TempFolder folder;
    const QString path = folder.path("settings.reg");
    // CRLF line ends, a ';' comment, a blank line, spaces around '=' and a name and type written
    // in capitals are all accepted.
    putFile(path, "; edited on site\r\n"
                  "[HKEY_CURRENT_USER\\Quarvel\\orv]\r\n"
                  "  \"numtazze\" = \"120\"  \r\n"
                  "\r\n"
                  "\"NCOPIE\"=DWORD:3\r\n");
    SettingsTree tree;
    QString error;
    ASSERT_TRUE(FileSettingsStore(path).read(tree, error)) << error.toStdString();
    const SettingsSection* orv = tree.section("orv");
    ASSERT_NE(orv, nullptr);
    EXPECT_EQ(orv->find("numtazze")->text(), "120");
    ASSERT_NE(orv->find("ncopie"), nullptr);
    EXPECT_TRUE(orv->find("ncopie")->isInteger());
    // "DWORD:3" is read as the integer 3, and "NCOPIE" is found under "ncopie".
    EXPECT_EQ(orv->find("ncopie")->integer(), 3);
}

TEST(SettingsFile, AMissingFileIsAnEmptyStore) {
    TempFolder folder;
    SettingsTree tree;
    QString error;
    // A missing file is no error, and the tree stays empty.
    EXPECT_TRUE(FileSettingsStore(folder.path("none.reg")).read(tree, error));
    EXPECT_TRUE(tree.sections().isEmpty());
}

TEST(SettingsFile, ReportsTheLineThatDoesNotParseAndNeverOverwritesIt) {
    const struct {
        QByteArray text;
        int line;
    } cases[] = {
        {"\"numtazze\"=\"100\"\n", 1},
        {"[HKEY_CURRENT_USER\\Quarvel\\orv]\n\"numtazze=\"100\"\n", 2},
        {"[HKEY_CURRENT_USER\\Quarvel\\orv]\n\"numtazze\"=\"100\n", 2},
        {"[HKEY_CURRENT_USER\\Quarvel\\orv]\n\"numtazze\" \"100\"\n", 2},
        {"[HKEY_CURRENT_USER\\Quarvel\\orv]\n\n\"ncopie\"=dword:123456789\n", 3},
        {"[HKEY_CURRENT_USER\\Quarvel\\orv]\n\"ncopie\"=dword:xyz\n", 2},
        {"[HKEY_CURRENT_USER\\Quarvel\\orv]\n\"a\"=\"b\" trailing\n", 2},
        {"[HKEY_CURRENT_USER\\Quarvel\\orv]\n\"a\"=\"\\q\"\n", 2},
        {"[HKEY_LOCAL_MACHINE\\Quarvel\\orv]\n", 1},
        {"[HKEY_CURRENT_USER\\Quarvel\\orv\\sub]\n", 1},
        {"Windows Registry Editor Version 5.00\nporta_com=1\n", 2},
        // Latin-1 text: the next save would turn the byte into U+FFFD.
        {"[HKEY_CURRENT_USER\\Quarvel\\orv]\n\"a\"=\"b\"\n\"direxp\"=\"c:\\\\caf\xe8\"\n", 3},
        {"[HKEY_CURRENT_USER\\Quarvel\\orv]\n\"a\xc3\"=\"b\"\n", 2},
    };
    // Lines are counted from 1 and blank lines count, as in the dword case whose bad line is 3.
    TempFolder folder;
    const QString path = folder.path("settings.reg");
    FileSettingsStore store(path);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        putFile(path, c.text);
        SettingsTree tree;
        QString error;
        EXPECT_FALSE(store.read(tree, error));
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("riga %1:").arg(c.line))) << error.toStdString();

        // After a failed read, write is refused and the bytes are unchanged, so the technician's
        // file is kept for correction.
        EXPECT_FALSE(store.write(sampleTree(), error));
        EXPECT_EQ(fileBytes(path), c.text);
    }
}

TEST(SettingsFile, LivesUnderTheConfigurationFolderOfTheUser) {
    TempFolder folder;
    // defaultPath follows XDG_CONFIG_HOME. The saved value is put back afterwards for later tests.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", folder.dir.path().toUtf8());
    EXPECT_EQ(FileSettingsStore::defaultPath(), folder.path("Quarvel/settings.reg"));
    qputenv("XDG_CONFIG_HOME", saved);
}

} // namespace
