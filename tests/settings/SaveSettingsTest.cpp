/*
 * Exercises saveSettings, which writes a MachineSettings record into a settings store and kq5.cfg
 * in a folder. Most cases then reload the store with loadSettings to check the round trip. The
 * fixture gives each test a temporary folder and a MemoryStore. The cases cover clamping and text
 * formats, the tare keys, integer versus text values, keys the save leaves alone, and password
 * hashing. They also cover the refusals that leave a stored file or the store unchanged.
 */
#include "MachineSettings.h"
#include "ServicePassword.h"
#include "SettingsTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// save targets the fixture's store and writes kq5.cfg into its temporary folder; stored returns
// the text under section orv, or nullopt when the key is absent.
class SaveSettings : public ::testing::Test {
protected:
    TempFolder folder;
    MemoryStore store;

    SettingsOutcome save(MachineSettings& settings) {
        return saveSettings(settings, store, folder.dir.path());
    }
    std::optional<QString> stored(const QString& key) const {
        const SettingValue* value = store.get("orv", key);
        return value == nullptr ? std::nullopt : std::optional<QString>(value->text());
    }
};

// Save rules the table pins: delay tara is capped at 255, distanza fc at 999 and durata magneti at
// 100, each right-aligned in three characters. point gest of 100 or more is written as 94.
// rotdirection is written as rigth or left, and qualitaL is written one above its field.
TEST_F(SaveSettings, ClampsAndFormatsAndReadsBack) {
    const struct {
        const char* what;
        std::function<void(MachineSettings&)> change;
        const char* key;
        std::optional<QString> text;
        std::function<int(const MachineSettings&)> reloaded;
        int expected;
    } cases[] = {
        {"delay 300", [](auto& s) { s.delay_tara = 300; }, "delay tara", "255",
         [](auto& s) { return s.delay_tara; }, 255},
        {"delay 12", [](auto& s) { s.delay_tara = 12; }, "delay tara", " 12",
         [](auto& s) { return s.delay_tara; }, 12},
        {"negative delay", [](auto& s) { s.delay_tara = -4; }, "delay tara", "  7",
         [](auto& s) { return s.delay_tara; }, 7},
        {"distance 1200", [](auto& s) { s.distanza_fc = 1200; }, "distanza fc", "999",
         [](auto& s) { return s.distanza_fc; }, 999},
        {"distance 5", [](auto& s) { s.distanza_fc = 5; }, "distanza fc", "  5",
         [](auto& s) { return s.distanza_fc; }, 5},
        {"duration 120", [](auto& s) { s.point_gest = 120; }, "point gest", "94",
         [](auto& s) { return s.point_gest; }, 94},
        {"duration 100", [](auto& s) { s.point_gest = 100; }, "point gest", "94",
         [](auto& s) { return s.point_gest; }, 94},
        {"duration 99", [](auto& s) { s.point_gest = 99; }, "point gest", "99",
         [](auto& s) { return s.point_gest; }, 99},
        {"magnet 150", [](auto& s) { s.durata_magneti = 150; }, "durata magneti", "100",
         [](auto& s) { return s.durata_magneti; }, 100},
        {"magnet 5", [](auto& s) { s.durata_magneti = 5; }, "durata magneti", "  5",
         [](auto& s) { return s.durata_magneti; }, 5},
        {"negative magnet", [](auto& s) { s.durata_magneti = -1; }, "durata magneti", "  7",
         [](auto& s) { return s.durata_magneti; }, 7},
        {"right", [](auto& s) { s.rotdirection = true; }, "rotdirection", "rigth",
         [](auto& s) { return int(s.rotdirection); }, 1},
        {"left", [](auto& s) { s.rotdirection = false; }, "rotdirection", "left",
         [](auto& s) { return int(s.rotdirection); }, 0},
        {"quality", [](auto& s) { s.qualitaL[2] = 2; }, "qualitaL3", "3",
         [](auto& s) { return s.qualitaL[2]; }, 2},
        {"exit", [](auto& s) { s.uscita[29] = 45; }, "uscita30", "45",
         [](auto& s) { return s.uscita[29]; }, 45},
        {"cups", [](auto& s) { s.numtazze = 1000; }, "numtazze", "1000",
         [](auto& s) { return s.numtazze; }, 1000},
        {"web port", [](auto& s) { s.webport = 8080; }, "webport", "8080",
         [](auto& s) { return s.webport; }, 8080},
        {"web address", [](auto& s) { s.webbind = "192.168.10.5"; }, "webbind", "192.168.10.5",
         [](auto& s) { return int(s.webbind == "192.168.10.5"); }, 1},
        {"web token", [](auto& s) { s.webtoken = "pbkdf2-sha256$h"; }, "webtoken",
         "pbkdf2-sha256$h", [](auto& s) { return int(s.webtoken == "pbkdf2-sha256$h"); }, 1},
        {"web certificate", [](auto& s) { s.webcert = "/etc/orv/cert.pem"; }, "webcert",
         "/etc/orv/cert.pem", [](auto& s) { return int(s.webcert == "/etc/orv/cert.pem"); }, 1},
        {"web key", [](auto& s) { s.webkey = "/etc/orv/key.pem"; }, "webkey", "/etc/orv/key.pem",
         [](auto& s) { return int(s.webkey == "/etc/orv/key.pem"); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh store with "  7" under delay tara and durata magneti, so a
        // negative value shows up as that earlier text left in place and reloaded as 7.
        store = MemoryStore();
        store.put("orv", "delay tara", SettingValue::fromText("  7"));
        store.put("orv", "durata magneti", SettingValue::fromText("  7"));
        MachineSettings settings;
        c.change(settings);
        ASSERT_TRUE(save(settings).ok());
        EXPECT_EQ(stored(c.key), c.text);
        MachineSettings back;
        ASSERT_TRUE(loadSettings(back, store).ok());
        EXPECT_EQ(c.reloaded(back), c.expected);
    }
}

// taratazza and tarainc go out as S or N; lev_dtara keeps its step only when both are set and is
// written as 1 otherwise.
TEST_F(SaveSettings, WritesTheTareModeAsThreeKeys) {
    const struct {
        bool taratazza;
        bool tarainc;
        int step;
        const char* written[3];
    } cases[] = {
        {false, true, 4, {"N", "N", "1"}},
        {true, false, 4, {"S", "N", "1"}},
        {true, true, 4, {"S", "S", "4"}},
    };
    for (const auto& c : cases) {
        MachineSettings settings;
        settings.taratazza = c.taratazza;
        settings.tarainc = c.tarainc;
        settings.lev_dtara = c.step;
        ASSERT_TRUE(save(settings).ok());
        EXPECT_EQ(stored("taratazza"), c.written[0]);
        EXPECT_EQ(stored("tarainc"), c.written[1]);
        EXPECT_EQ(stored("lev_dtara"), c.written[2]);
    }
}

// A key already stored as text stays text, as ncopie does here. limpercq2 to limpercq5, ritfc and
// fine_part_auto are written as integers, with limpercq5 holding limpercq[3].
TEST_F(SaveSettings, KeepsIntegerKeysIntegerUnlessStoredAsText) {
    store.put("orv", "ncopie", SettingValue::fromText("2"));
    MachineSettings settings;
    settings.ncopie = 3;
    settings.limpercq = {10, 20, 30, 40};
    ASSERT_TRUE(save(settings).ok());
    for (const char* key : {"limpercq2", "limpercq5", "ritfc", "fine_part_auto"}) {
        ASSERT_NE(store.get("orv", key), nullptr) << key;
        EXPECT_TRUE(store.get("orv", key)->isInteger()) << key;
    }
    EXPECT_EQ(store.get("orv", "limpercq5")->integer(), 40);
    EXPECT_FALSE(store.get("orv", "ncopie")->isInteger());
    EXPECT_EQ(stored("ncopie"), "3");
}

// Save writes langinterface under orv while load reads it from oxr, so es comes back after the
// save, not de.
TEST_F(SaveSettings, WritesTheLanguageWhereStartUpDoesNotReadIt) {
    store.put("oxr", "langinterface", SettingValue::fromText("es"));
    MachineSettings settings;
    settings.langinterface = "de";
    ASSERT_TRUE(save(settings).ok());
    EXPECT_EQ(stored("langinterface"), "de");
    EXPECT_EQ(store.get("oxr", "langinterface")->text(), "es");
    ASSERT_TRUE(loadSettings(settings, store).ok());
    EXPECT_EQ(settings.langinterface, "es");
}

// copyrigth keeps its stored text, and v_tazzebad, custom autorefresh and password_inst are not
// created. The whole save is a single write to the store.
TEST_F(SaveSettings, LeavesTheKeysItDoesNotOwnAlone) {
    store.put("orv", "copyrigth", SettingValue::fromText("Frutta Srl"));
    MachineSettings settings;
    settings.copyrigth = "changed";
    settings.autorefresh = 9;
    settings.v_tazzebad = true;
    ASSERT_TRUE(save(settings).ok());
    EXPECT_EQ(stored("copyrigth"), "Frutta Srl");
    EXPECT_EQ(stored("v_tazzebad"), std::nullopt);
    EXPECT_EQ(store.get("custom", "autorefresh"), nullptr);
    EXPECT_EQ(stored("password_inst"), std::nullopt);
    EXPECT_EQ(store.writes, 1);
}

// A clear password is hashed on save and the record takes the hash; saving the reloaded record
// again writes that same hash rather than a fresh salted one.
TEST_F(SaveSettings, ReplacesAClearPasswordByItsHash) {
    store.put("orv", "password_inst", SettingValue::fromText("4321"));
    MachineSettings settings;
    ASSERT_TRUE(loadSettings(settings, store).ok());
    ASSERT_TRUE(save(settings).ok());
    const QString hash = *stored("password_inst");
    EXPECT_TRUE(isServicePasswordHash(hash));
    EXPECT_FALSE(hash.contains("4321"));
    EXPECT_EQ(settings.password_inst, hash);

    MachineSettings back;
    ASSERT_TRUE(loadSettings(back, store).ok());
    // The reloaded hash still matches 4321 but not its prefix 432.
    EXPECT_TRUE(servicePasswordMatches(back.password_inst, "4321"));
    EXPECT_FALSE(servicePasswordMatches(back.password_inst, "432"));
    ASSERT_TRUE(save(back).ok());
    EXPECT_EQ(stored("password_inst"), hash);
}

// An empty stored password opens nothing (the password window takes no empty text): the check
// says so, and a save of other settings must not turn it into the hash of an empty text, which
// would lock the installation for good without a word.
TEST_F(SaveSettings, AnEmptyPasswordStaysAsItIsAndIsToldAsDamaged) {
    store.put("orv", "password_inst", SettingValue::fromText(""));
    MachineSettings settings;
    ASSERT_TRUE(loadSettings(settings, store).ok());
    ASSERT_TRUE(save(settings).ok());
    EXPECT_EQ(stored("password_inst"), "");
    EXPECT_EQ(checkServicePassword(settings.password_inst, "7").verdict,
              ServicePasswordCheck::Verdict::Damaged);
}

// The file fails to read, so the save stops with the path in its error and leaves every byte of
// the file as it was.
TEST_F(SaveSettings, AStoreThatCannotBeReadIsNotOverwritten) {
    const QString path = folder.path("settings.reg");
    const QByteArray broken = "[HKEY_CURRENT_USER\\Quarvel\\orv]\n\"numtazze\"=100\n";
    putFile(path, broken);
    FileSettingsStore file(path);
    MachineSettings settings;
    const SettingsOutcome outcome = saveSettings(settings, file, folder.dir.path());
    EXPECT_TRUE(outcome.error.contains(path)) << outcome.error.toStdString();
    EXPECT_EQ(fileBytes(path), broken);
}

// A load that could not take every stored value leaves defaults in the record; saving them would
// overwrite the calibration that is still in the file.
TEST_F(SaveSettings, ARecordLoadedIncompletelyIsNeverWritten) {
    const struct {
        const char* what;
        QByteArray line;
    } cases[] = {
        {"not a number", "\"numlinee\"=\"x\"\n"},
        {"trailing blank", "\"numlinee\"=\"3 \"\n"},
        {"out of range", "\"qualitaL1\"=\"0\"\n"},
        {"file that does not parse", "numlinee=3\n"},
    };
    // Each case gets its own folder. A trailing blank counts as not a number, and a file that
    // fails to parse also counts as an incomplete load. Neither the settings file nor kq5.cfg may
    // be written, and the save error repeats loadProblem.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder here;
        const QString path = here.path("settings.reg");
        const QByteArray stored = "[HKEY_CURRENT_USER\\Quarvel\\orv]\n" + c.line +
                                  "\"numtazze\"=\"250\"\n\"kpeso1\"=\"1234\"\n";
        putFile(path, stored);
        FileSettingsStore file(path);
        MachineSettings settings;
        ASSERT_FALSE(loadSettings(settings, file).ok());
        ASSERT_TRUE(settings.incomplete());

        const SettingsOutcome outcome = saveSettings(settings, file, here.dir.path());
        EXPECT_TRUE(outcome.error.contains(settings.loadProblem)) << outcome.error.toStdString();
        EXPECT_EQ(fileBytes(path), stored);
        EXPECT_FALSE(QFile::exists(here.path("kq5.cfg")));
    }
}

// When kq5.cfg cannot be written because its folder is missing, the save fails and the store is
// left with no write at all.
TEST_F(SaveSettings, AKq5FileThatCannotBeWrittenStopsTheSave) {
    MachineSettings settings;
    const SettingsOutcome outcome = saveSettings(settings, store, folder.path("missing/folder"));
    EXPECT_TRUE(outcome.error.contains("kq5.cfg")) << outcome.error.toStdString();
    EXPECT_EQ(store.writes, 0);
}

} // namespace
