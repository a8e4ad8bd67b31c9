/*
 * Checks backup and restore of the "orv" section of a settings store through a text file of lines
 * such as String(name)=value or Integer(name)=value. A backup writes the section in store order
 * with CR LF ends, leaves out the service password and the web token, and refuses values that
 * would not read back. A restore checks every line against the limits of loading first, then
 * stores everything with one write. A bad line, an oversized file or a refusing store therefore
 * leave the store as it was. Each call returns a MenuOutcome giving the box to show, its message
 * and whether the settings must be applied again.
 */
#include "ServicePassword.h"
#include "SettingsBackup.h"
#include "SettingsTestSupport.h"
#include "WebAccess.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary folder and memory store; store.writes counts the writes a
// restore made, which is how the tests tell a stored file from a refused one.
class BackupRestore : public ::testing::Test {
protected:
    TempFolder folder;
    MemoryStore store;

    // Backups are handed a path in the folder, as "a" or "anything.txt", and the file they leave
    // is orvinst in that folder.
    QString backupFile() const { return folder.path("orvinst"); }
    // Writes the text as orvinst.ini and restores from it, so a test can state a file's exact
    // bytes.
    MenuOutcome restoreText(const QByteArray& text) {
        putFile(folder.path("orvinst.ini"), text);
        return restoreSettings(store, folder.path("orvinst.ini"));
    }
};

TEST_F(BackupRestore, RoundTripKeepsOrderTypesAndOtherSections) {
    store.put("orv", "numtazze", SettingValue::fromText("100"));
    store.put("orv", "limpercq2", SettingValue::fromInteger(25));
    // The value holds ")=" itself: the expected line shows the name ends at the first ")=" and the
    // rest is value.
    store.put("orv", "direxp", SettingValue::fromText("c:\\a)=b"));
    store.put("orv", "ncopie", SettingValue::fromInteger(-2));
    store.put("oxr", "langinterface", SettingValue::fromText("de"));

    const MenuOutcome saved = backupSettings(store, folder.path("a"));
    EXPECT_EQ(saved.box, MenuOutcome::Box::Information);
    EXPECT_EQ(saved.message, "Salvataggio effettuato!");
    EXPECT_FALSE(saved.applyNeeded);
    // Only the orv section is written, not oxr, and integers keep the Integer type, negative ones
    // with their sign.
    EXPECT_EQ(fileBytes(backupFile()), "String(numtazze)=100\r\n"
                                       "Integer(limpercq2)=25\r\n"
                                       "String(direxp)=c:\\a)=b\r\n"
                                       "Integer(ncopie)=-2\r\n");

    const SettingsTree original = store.tree;
    store.put("orv", "numtazze", SettingValue::fromText("90"));
    store.put("orv", "limpercq2", SettingValue::fromText("7"));
    store.put("orv", "direxp", SettingValue::fromText("d:\\"));
    store.put("orv", "ncopie", SettingValue::fromInteger(3));
    store.put("oxr", "langinterface", SettingValue::fromText("el"));
    // Every value is changed, one to another type, so the comparison below proves each came back
    // with its own type.
    const MenuOutcome restored = restoreSettings(store, backupFile());
    EXPECT_EQ(restored.box, MenuOutcome::Box::Information);
    EXPECT_EQ(restored.message, "Ripristino effettuato!");
    EXPECT_TRUE(restored.applyNeeded);
    // All restored values go to the store in one write, and applyNeeded asks for the settings to
    // be applied again.
    EXPECT_EQ(store.writes, 1);

    const SettingsSection* orv = store.tree.section("orv");
    ASSERT_EQ(orv->values().size(), original.section("orv")->values().size());
    for (const NamedValue& entry : original.section("orv")->values()) {
        EXPECT_TRUE(*orv->find(entry.name) == entry.value) << entry.name.toStdString();
    }
    // The restore leaves other sections alone: oxr keeps the value set after the backup.
    EXPECT_EQ(store.get("oxr", "langinterface")->text(), "el");
}

TEST_F(BackupRestore, ReadsLinesAsAHandEditedFileHasThem) {
    store.put("orv", "numtazze", SettingValue::fromText("100"));
    // The file mixes LF and CR LF ends and has a comment, characters before a type, a line without
    // ")=", a Binary line, an empty value and a last line without an end.
    const MenuOutcome outcome = restoreText("; copied from the old PC\n"
                                            "String(stampa)=0\n"
                                            "xxString(direxp)=e:\\export)=1\r\n"
                                            "String(no value\r\n"
                                            "Integer(ritfc)=2\r\n"
                                            "Binary(x)=00\r\n"
                                            "String(copyrigth)=\r\n"
                                            "Integer(ncopie)=3");
    EXPECT_TRUE(outcome.applyNeeded);
    EXPECT_EQ(store.get("orv", "stampa")->text(), "0");
    EXPECT_EQ(store.get("orv", "direxp")->text(), "e:\\export)=1");
    EXPECT_EQ(store.get("orv", "ritfc")->integer(), 2);
    // An empty value is kept as empty text, not dropped.
    EXPECT_EQ(store.get("orv", "copyrigth")->text(), "");
    ASSERT_NE(store.get("orv", "ncopie"), nullptr);
    EXPECT_TRUE(store.get("orv", "ncopie")->isInteger());
    // Only String and Integer lines are stored; the Binary line leaves nothing.
    EXPECT_EQ(store.get("orv", "x"), nullptr);
    EXPECT_EQ(store.writes, 1);
}

TEST_F(BackupRestore, ABadIntegerLineStopsTheRestoreBeforeAnythingIsWritten) {
    store.put("orv", "stampa", SettingValue::fromText("1"));
    const MenuOutcome outcome = restoreText("String(stampa)=0\r\n"
                                            "Integer(ncopie)=2\r\n"
                                            "Integer(ritfc)=due\r\n"
                                            "String(direxp)=d:\\\r\n");
    EXPECT_EQ(outcome.box, MenuOutcome::Box::Error);
    // Lines are counted from 1 and the message quotes the bad line whole; the good lines before it
    // are not stored either.
    EXPECT_TRUE(outcome.message.contains("riga 3: Integer(ritfc)=due"))
        << outcome.message.toStdString();
    EXPECT_FALSE(outcome.applyNeeded);
    EXPECT_EQ(store.writes, 0);
    EXPECT_EQ(store.get("orv", "stampa")->text(), "1");
    EXPECT_EQ(store.get("orv", "ncopie"), nullptr);
}

// Each file would leave values that loading refuses, or half of a file stored.
TEST_F(BackupRestore, AFileWithABadLineStoresNothingAndNamesTheFirstOne) {
    // The limits shown: numlinee takes 4 but not 5 or 9, numtazze takes 9999 but not 0 nor text,
    // names match only in their own case, webbind must be an IP address and webport must stay
    // below 65536.
    const struct {
        const char* what;
        QByteArray text;
        const char* named;
    } cases[] = {
        {"text where a number is read", "String(numtazze)=cento\r\n",
         "riga 1: String(numtazze)=cento"},
        {"integer line that is no number",
         "String(kpeso1)=1234\r\nInteger(numlinee)=3\r\nInteger(ncopie)=x\r\nString(kpeso2)=4321",
         "riga 3: Integer(ncopie)=x"},
        {"known key out of its range", "String(kpeso1)=1234\r\nString(numlinee)=9\r\n",
         "riga 2: String(numlinee)=9"},
        {"integer out of its range", "Integer(numtazze)=0\r\n", "riga 1: Integer(numtazze)=0"},
        {"name in another case", "String(NumLinee)=5\r\n", "riga 1: String(NumLinee)=5"},
        {"first of two bad lines", "String(numlinee)=5\r\nString(kpeso2)=10000\r\n",
         "riga 1: String(numlinee)=5"},
        {"web address that is no IP address", "String(webbind)=ufficio\r\n",
         "riga 1: String(webbind)=ufficio"},
        {"web port out of its range", "Integer(webport)=65536\r\n",
         "riga 1: Integer(webport)=65536"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh store per case with one value, so the orv section exists and a refusal cannot
        // come from its absence.
        store = MemoryStore();
        store.put("orv", "kpeso1", SettingValue::fromText("1000"));
        const MenuOutcome outcome = restoreText(c.text);
        EXPECT_EQ(outcome.box, MenuOutcome::Box::Error);
        EXPECT_TRUE(outcome.message.contains(c.named)) << outcome.message.toStdString();
        EXPECT_FALSE(outcome.message.contains("Ripristino effettuato"));
        EXPECT_FALSE(outcome.applyNeeded);
        EXPECT_EQ(store.writes, 0);
    }
    // The limits are those of loading: a value at the edge of its field is restored.
    restoreText("String(numlinee)=4\r\nInteger(numtazze)=9999\r\nString(nuova)=abc\r\n");
    EXPECT_EQ(store.writes, 1);
    EXPECT_EQ(store.get("orv", "numlinee")->text(), "4");
    EXPECT_EQ(store.get("orv", "nuova")->text(), "abc");
}

TEST_F(BackupRestore, TheServicePasswordIsNeitherBackedUpNorRestored) {
    const QString ownHash = hashServicePassword("4321");
    store.put("orv", "numtazze", SettingValue::fromText("100"));
    store.put("orv", "password_inst", SettingValue::fromText(ownHash));
    store.put("orv", "ncopie", SettingValue::fromInteger(1));
    // Even the hash is left out of the file.
    backupSettings(store, folder.path("a"));
    EXPECT_EQ(fileBytes(backupFile()), "String(numtazze)=100\r\nInteger(ncopie)=1\r\n");

    // Also a machine upgraded from the old program, whose password is still in clear.
    store.put("orv", "password_inst", SettingValue::fromText("4321"));
    // A clear text password from the old program is left out too.
    backupSettings(store, folder.path("a"));
    EXPECT_FALSE(fileBytes(backupFile()).contains("4321"));

    store.put("orv", "password_inst", SettingValue::fromText(ownHash));
    // Both spellings of the name are skipped and the own hash stays, while the other line of the
    // same file is stored.
    const MenuOutcome outcome = restoreText("String(password_inst)=1\r\n"
                                            "String(PASSWORD_INST)=2\r\n"
                                            "String(numtazze)=90\r\n");
    EXPECT_EQ(outcome.box, MenuOutcome::Box::Information);
    EXPECT_EQ(store.get("orv", "password_inst")->text(), ownHash);
    EXPECT_EQ(store.get("orv", "numtazze")->text(), "90");

    // A file that holds nothing but a password changes nothing.
    EXPECT_EQ(restoreText("String(password_inst)=1\r\n").box, MenuOutcome::Box::None);
    // Only the restore with numtazze wrote; the file with nothing but the password gave no box and
    // no write.
    EXPECT_EQ(store.writes, 1);
}

// The web view's token is kept as the password is: a stick neither carries it (not even its hash)
// nor chooses it, whatever the case of its name.
TEST_F(BackupRestore, TheWebTokenIsNeitherBackedUpNorRestored) {
    const QString ownHash = hashWebToken("own");
    store.put("orv", "numtazze", SettingValue::fromText("100"));
    store.put("orv", "webtoken", SettingValue::fromText(ownHash));
    backupSettings(store, folder.path("a"));
    EXPECT_EQ(fileBytes(backupFile()), "String(numtazze)=100\r\n");

    // A name in mixed case carrying a well-formed hash is still skipped.
    const MenuOutcome outcome = restoreText("String(WebToken)=" + hashWebToken("forged").toUtf8() +
                                            "\r\n" + "String(numtazze)=90\r\n");
    EXPECT_EQ(outcome.box, MenuOutcome::Box::Information);
    EXPECT_EQ(store.get("orv", "webtoken")->text(), ownHash);
    EXPECT_EQ(store.get("orv", "numtazze")->text(), "90");
}

// No box when no line applies or the orv section is missing, an error box for a bad line, and no
// write in any case.
TEST_F(BackupRestore, ChangesNothingWithoutValuesOrSection) {
    const struct {
        const char* what;
        bool sectionExists;
        QByteArray text;
        MenuOutcome::Box box;
    } cases[] = {
        {"no valid line", true, "hello\r\nString nothing\r\n", MenuOutcome::Box::None},
        {"bad first line", true, "Integer(ncopie)=x\r\n", MenuOutcome::Box::Error},
        {"no orv section", false, "String(stampa)=0\r\n", MenuOutcome::Box::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store = MemoryStore();
        if (c.sectionExists) {
            // Creates an empty orv section, which the third case lacks.
            store.tree.writableSection("orv");
        }
        const MenuOutcome outcome = restoreText(c.text);
        EXPECT_EQ(outcome.box, c.box);
        EXPECT_FALSE(outcome.applyNeeded);
        EXPECT_EQ(store.writes, 0);
    }
}

TEST_F(BackupRestore, CancelledDialogsAndMissingFolders) {
    const QString noMedium = "Dischetto sul floppy non presente o non leggibile!";
    // An empty path, as from a cancelled dialog, gives the no medium message in both directions.
    EXPECT_EQ(backupSettings(store, "").message, noMedium);
    EXPECT_EQ(restoreSettings(store, "").message, noMedium);

    // A folder that is not there is said so: the technician must not believe the stick holds
    // the settings.
    store.put("orv", "numtazze", SettingValue::fromText("100"));
    const QString missing = folder.path("stick/orvinst");
    const MenuOutcome notSaved = backupSettings(store, missing);
    EXPECT_EQ(notSaved.box, MenuOutcome::Box::Error);
    EXPECT_TRUE(notSaved.message.contains(folder.path("stick"))) << notSaved.message.toStdString();
    // The backup creates no file where the folder is missing.
    EXPECT_FALSE(QFile::exists(missing));
    const MenuOutcome notRestored = restoreSettings(store, missing);
    EXPECT_EQ(notRestored.box, MenuOutcome::Box::Error);
    EXPECT_FALSE(notRestored.applyNeeded);
    EXPECT_EQ(store.writes, 0);

    // With the section in place, a file that cannot be read is named in the error.
    store.tree.writableSection("orv");
    const MenuOutcome unreadable = restoreSettings(store, folder.path("absent.ini"));
    EXPECT_EQ(unreadable.box, MenuOutcome::Box::Error);
    EXPECT_TRUE(unreadable.message.contains("absent.ini"));
}

TEST_F(BackupRestore, ABackupOfTheOldPcIsReadAsWindows1252) {
    store.tree.writableSection("orv");
    // "©" and "è" as Latin-1 bytes, the euro sign and a curly quote from the 0x80-0x9F range.
    const MenuOutcome outcome = restoreText("String(copyrigth)=\xa9 Quarvel\r\n"
                                            "String(direxp)=c:\\\xe8\x80\x92\r\n");
    EXPECT_EQ(outcome.box, MenuOutcome::Box::Information);
    EXPECT_EQ(store.get("orv", "copyrigth")->text(), QString::fromUtf8("© Quarvel"));
    EXPECT_EQ(store.get("orv", "direxp")->text(), QString::fromUtf8("c:\\è€’"));

    // Bytes that form valid UTF-8 are read as UTF-8 instead.
    restoreText("String(copyrigth)=\xc2\xa9 UTF-8\r\n");
    EXPECT_EQ(store.get("orv", "copyrigth")->text(), QString::fromUtf8("© UTF-8"));
}

TEST_F(BackupRestore, RefusesAValueThatWouldNotReadBackAsItself) {
    const struct {
        const char* what;
        QString name;
        QString text;
    } cases[] = {
        {"forged line in a text", "copyrigth", "Frutta\r\nString(password_inst)=1"},
        {"line feed in a text", "direxp", "c:\\a\nb"},
        {"carriage return in a text", "direxp", "c:\\a\rb"},
        {"end of name inside a name", "password_inst)=1", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store = MemoryStore();
        store.put("orv", "numtazze", SettingValue::fromText("100"));
        // Each case stores one value that would break a file line or the end of a name; the
        // message must quote that name.
        store.put("orv", c.name, SettingValue::fromText(c.text));
        putFile(backupFile(), "previous backup");
        const MenuOutcome outcome = backupSettings(store, folder.path("a"));
        EXPECT_EQ(outcome.box, MenuOutcome::Box::Error);
        EXPECT_TRUE(outcome.message.contains("\"" + c.name + "\""))
            << outcome.message.toStdString();
        // The earlier file is untouched, so nothing was written before the check failed.
        EXPECT_EQ(fileBytes(backupFile()), "previous backup");
    }
}

TEST_F(BackupRestore, AMissingSectionGivesAnEmptyBackup) {
    putFile(backupFile(), "old contents");
    // Without an orv section the backup still reports success and leaves orvinst empty.
    EXPECT_EQ(backupSettings(store, folder.path("anything.txt")).box,
              MenuOutcome::Box::Information);
    EXPECT_EQ(fileBytes(backupFile()), "");
}

// What a restore stores must go back on a stick: a carriage return inside a line (the file's own
// line ends are LF, a CR before one is dropped) would make every later backup refuse the value,
// and a forged line after it would ride along inside a text.
TEST_F(BackupRestore, ALineThatABackupCouldNotWriteBackIsRefused) {
    const struct {
        const char* what;
        QByteArray text;
        const char* named;
    } cases[] = {
        {"carriage return inside a text", "String(copyrigth)=Frutta\rString(password_inst)=1\r\n",
         "riga 1:"},
        {"carriage return inside a name", "String(kpeso1)=1000\nString(cop\ryrigth)=x\n",
         "riga 2:"},
        {"carriage return ending a text before CR LF", "String(copyrigth)=x\r\r\n", "riga 1:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store = MemoryStore();
        store.put("orv", "copyrigth", SettingValue::fromText("own"));
        const MenuOutcome outcome = restoreText(c.text);
        EXPECT_EQ(outcome.box, MenuOutcome::Box::Error);
        EXPECT_TRUE(outcome.message.contains(c.named)) << outcome.message.toStdString();
        EXPECT_FALSE(outcome.applyNeeded);
        EXPECT_EQ(store.writes, 0);
        // After each refusal the store still backs up, so nothing it could not write back got in.
        EXPECT_EQ(backupSettings(store, folder.path("a")).box, MenuOutcome::Box::Information);
    }
}

// A backup is some kilobytes: a file of valid lines beyond a megabyte (or a device that never
// ends) is refused before it is read whole, and nothing is stored.
TEST_F(BackupRestore, AFileFarLargerThanABackupIsRefusedUnread) {
    store.put("orv", "copyrigth", SettingValue::fromText("own"));
    QByteArray huge;
    // Adds valid lines until the text passes one megabyte.
    for (int i = 0; huge.size() <= 1024 * 1024; ++i) {
        huge += "String(chiave" + QByteArray::number(i) + ")=valore\r\n";
    }
    const MenuOutcome outcome = restoreText(huge);
    EXPECT_EQ(outcome.box, MenuOutcome::Box::Error);
    EXPECT_TRUE(outcome.message.contains("orvinst.ini")) << outcome.message.toStdString();
    EXPECT_EQ(store.writes, 0);
    // Only the value set before the restore is in the section.
    EXPECT_EQ(store.tree.section("orv")->values().size(), 1U);

    // /dev/zero never ends, so the read must stop at the size limit rather than at an end of file.
    const MenuOutcome endless = restoreSettings(store, "/dev/zero");
    EXPECT_EQ(endless.box, MenuOutcome::Box::Error);
    EXPECT_EQ(store.writes, 0);
}

// A settings disk that is full or read-only: the restore says why, and nothing is applied as if
// it had been stored.
TEST(BackupRestoreOnAFullDisk, TheRefusedWriteIsToldAndNothingApplied) {
    TempFolder folder;
    RefusingStore store;
    store.put("orv", "numtazze", SettingValue::fromText("100"));
    putFile(folder.path("orvinst"), "String(numtazze)=90\r\n");
    const MenuOutcome outcome = restoreSettings(store, folder.path("orvinst"));
    // The store's own reason for the refused write must reach the message, and the old value must
    // stay.
    EXPECT_EQ(outcome.box, MenuOutcome::Box::Error);
    EXPECT_TRUE(outcome.message.contains("No space left on device"))
        << outcome.message.toStdString();
    EXPECT_FALSE(outcome.applyNeeded);
    EXPECT_EQ(store.get("orv", "numtazze")->text(), "100");
}

} // namespace
