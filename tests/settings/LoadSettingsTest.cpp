/*
 * Drives loadSettings against an in-memory store and a settings file. It covers the defaults from
 * an empty store, how each stored form converts, and which bad values stop the load and which are
 * refused while it reads on. It also covers how loadProblem and incomplete() record a partial
 * load. installString is rebuilt even after an error.
 */
#include "InstallString.h"
#include "MachineSettings.h"
#include "ServicePassword.h"
#include "SettingsTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Field = std::function<QString(const MachineSettings&)>;

// The shown overloads turn int, bool and QString fields into one text form, so a single case table
// can compare fields of mixed types.
QString shown(int n) {
    return QString::number(n);
}
QString shown(bool b) {
    return b ? "true" : "false";
}
QString shown(const QString& s) {
    return s;
}

// Wraps an expression on s into a Field lambda; s is the lambda's parameter, so the expression
// must name it.
#define FIELD(expr) [](const MachineSettings& s) { return shown(expr); }

TEST(LoadSettings, AnEmptyStoreGivesTheDefaults) {
    const struct {
        const char* name;
        Field field;
        QString expected;
    } cases[] = {
        {"porta_com", FIELD(s.porta_com), "1"},
        {"porta_aux", FIELD(s.porta_aux), "2"},
        {"porta_scarti", FIELD(s.porta_scarti), "3"},
        {"numlinee", FIELD(s.numlinee), "2"},
        {"numuscite", FIELD(s.numuscite), "8"},
        {"numtazze", FIELD(s.numtazze), "100"},
        {"tipoatt", FIELD(s.tipoatt), "0"},
        {"totaligrammi", FIELD(s.totaligrammi), "1"},
        {"stampagrammi", FIELD(s.stampagrammi), "1"},
        {"archiviazione", FIELD(s.archiviazione), "1"},
        {"stampa", FIELD(s.stampa), "1"},
        {"txremoto", FIELD(s.txremoto), "0"},
        {"zeroencoder", FIELD(s.zeroencoder), "0"},
        {"inenc4", FIELD(s.inenc[3]), "20"},
        {"fienc4", FIELD(s.fienc[3]), "80"},
        {"kpeso4", FIELD(s.kpeso[3]), "1000"},
        {"apermagn", FIELD(s.apermagn), "50"},
        {"uscita30", FIELD(s.uscita[29]), "0"},
        {"qualitaL4", FIELD(s.qualitaL[3]), "0"},
        {"rotdirection", FIELD(s.rotdirection), "false"},
        {"langinterface", FIELD(s.langinterface), "it"},
        {"autorefresh", FIELD(s.autorefresh), "0"},
        {"prn_font_name", FIELD(s.prn_font_name), "Arial"},
        {"prn_font_size", FIELD(s.prn_font_size), "8"},
        {"prn_font_set", FIELD(s.prn_font_set), "fsBold."},
        {"lev_dtara", FIELD(s.lev_dtara), "1"},
        {"taratazza", FIELD(s.taratazza), "false"},
        {"tarainc", FIELD(s.tarainc), "false"},
        {"xmoltiply", FIELD(s.xmoltiply), "0"},
        {"durata magneti", FIELD(s.durata_magneti), "50"},
        {"copyrigth", FIELD(s.copyrigth), "Copyright © Quarvel - Tutti i diritti riservati"},
        {"delay tara", FIELD(s.delay_tara), "0"},
        {"distanza fc", FIELD(s.distanza_fc), "0"},
        {"point gest", FIELD(s.point_gest), "0"},
        {"password_inst", FIELD(servicePasswordMatches(s.password_inst, kDefaultServiceDigit)),
         "true"},
        {"prod-oraria", FIELD(s.prod_oraria), "true"},
        {"v_tazzebad", FIELD(s.v_tazzebad), "false"},
        {"rx_osc", FIELD(s.rx_osc), "false"},
        {"limpercq5", FIELD(s.limpercq[3]), "0"},
        {"ritfc", FIELD(s.ritfc), "1"},
        {"ncopie", FIELD(s.ncopie), "1"},
        {"direxp", FIELD(s.direxp), "c:\\camp"},
        {"dirpdf", FIELD(s.dirpdf), ""},
        {"fine_part_auto", FIELD(s.fine_part_auto), "1"},
        {"webport", FIELD(s.webport), "0"},
        {"webbind", FIELD(s.webbind), "127.0.0.1"},
        {"webtoken", FIELD(s.webtoken), ""},
        {"webcert", FIELD(s.webcert), ""},
        {"webkey", FIELD(s.webkey), ""},
    };
    MemoryStore store;
    MachineSettings settings;
    // Set away from its default first, so the test proves the load resets fields instead of
    // keeping what the record held.
    settings.numtazze = 7;
    ASSERT_TRUE(loadSettings(settings, store).ok());
    for (const auto& c : cases) {
        EXPECT_EQ(c.field(settings), c.expected) << c.name;
    }
    // The load makes no write to the store, even when every key is missing.
    EXPECT_EQ(store.writes, 0);
}

// Cases worth noting: "0925" reads as 925, and qualitaL is stored one above its field, so 3 reads
// as 2. Only the text rigth makes rotdirection true. lev_dtara 7 or 0 falls back to 1 without an
// error. v_tazzebad takes si, but prod-oraria reads Si as false. durata magneti takes the leading
// digits of " 12x", delay tara reads $1F as hex 31, and empty or non-digit text reads as 0.
TEST(LoadSettings, ConvertsEachStoredForm) {
    const struct {
        // The section matters. langinterface is read from oxr and autorefresh from custom, so the
        // same key under orv leaves the default; rx_osc comes from log, and limpercq2 fills
        // limpercq[0].
        const char* section;
        const char* key;
        // A value may be stored as text or as an integer; both read the same, as the two numtazze
        // cases show.
        SettingValue stored;
        Field field;
        QString expected;
    } cases[] = {
        {"orv", "numtazze", SettingValue::fromText("120"), FIELD(s.numtazze), "120"},
        {"orv", "numtazze", SettingValue::fromInteger(130), FIELD(s.numtazze), "130"},
        {"orv", "kpeso3", SettingValue::fromText("0925"), FIELD(s.kpeso[2]), "925"},
        {"orv", "numtazze", SettingValue::fromText("9999"), FIELD(s.numtazze), "9999"},
        {"orv", "uscita17", SettingValue::fromText("12"), FIELD(s.uscita[16]), "12"},
        {"orv", "qualitaL1", SettingValue::fromText("3"), FIELD(s.qualitaL[0]), "2"},
        {"orv", "rotdirection", SettingValue::fromText("rigth"), FIELD(s.rotdirection), "true"},
        {"orv", "rotdirection", SettingValue::fromText("right"), FIELD(s.rotdirection), "false"},
        {"orv", "lev_dtara", SettingValue::fromText("7"), FIELD(s.lev_dtara), "1"},
        {"orv", "lev_dtara", SettingValue::fromText("0"), FIELD(s.lev_dtara), "1"},
        {"orv", "lev_dtara", SettingValue::fromText("6"), FIELD(s.lev_dtara), "6"},
        {"orv", "taratazza", SettingValue::fromText("si"), FIELD(s.taratazza), "true"},
        {"orv", "tarainc", SettingValue::fromText("N"), FIELD(s.tarainc), "false"},
        {"log", "rx_osc", SettingValue::fromText("S"), FIELD(s.rx_osc), "true"},
        {"orv", "prod-oraria", SettingValue::fromText("Si"), FIELD(s.prod_oraria), "false"},
        {"orv", "v_tazzebad", SettingValue::fromText("si"), FIELD(s.v_tazzebad), "true"},
        {"orv", "durata magneti", SettingValue::fromText(" 12x"), FIELD(s.durata_magneti), "12"},
        {"orv", "durata magneti", SettingValue::fromText("100"), FIELD(s.durata_magneti), "100"},
        {"orv", "delay tara", SettingValue::fromText("$1F"), FIELD(s.delay_tara), "31"},
        {"orv", "distanza fc", SettingValue::fromText(""), FIELD(s.distanza_fc), "0"},
        {"orv", "point gest", SettingValue::fromText("abc"), FIELD(s.point_gest), "0"},
        {"oxr", "langinterface", SettingValue::fromText("de"), FIELD(s.langinterface), "de"},
        {"orv", "langinterface", SettingValue::fromText("fr"), FIELD(s.langinterface), "it"},
        {"custom", "autorefresh", SettingValue::fromText("5"), FIELD(s.autorefresh), "5"},
        {"orv", "autorefresh", SettingValue::fromText("5"), FIELD(s.autorefresh), "0"},
        {"orv", "limpercq2", SettingValue::fromInteger(30), FIELD(s.limpercq[0]), "30"},
        {"orv", "ncopie", SettingValue::fromText("4"), FIELD(s.ncopie), "4"},
        {"orv", "dirpdf", SettingValue::fromText("d:\\bolle"), FIELD(s.dirpdf), "d:\\bolle"},
        {"orv", "password_inst", SettingValue::fromText("4321"),
         FIELD(servicePasswordMatches(s.password_inst, "4321")), "true"},
        {"orv", "webport", SettingValue::fromInteger(8080), FIELD(s.webport), "8080"},
        {"orv", "webport", SettingValue::fromText("65535"), FIELD(s.webport), "65535"},
        {"orv", "webbind", SettingValue::fromText("0.0.0.0"), FIELD(s.webbind), "0.0.0.0"},
        {"orv", "webbind", SettingValue::fromText("fe80::1"), FIELD(s.webbind), "fe80::1"},
        {"orv", "webtoken", SettingValue::fromText("pbkdf2-sha256$x"), FIELD(s.webtoken),
         "pbkdf2-sha256$x"},
        {"orv", "webcert", SettingValue::fromText("/etc/orv/cert.pem"), FIELD(s.webcert),
         "/etc/orv/cert.pem"},
        {"orv", "webkey", SettingValue::fromText("/etc/orv/key.pem"), FIELD(s.webkey),
         "/etc/orv/key.pem"},
    };
    // Each case starts from a fresh store holding only its own key, so every other field keeps its
    // default; the trace names the key and value on failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key + " = " + c.stored.text().toStdString());
        MemoryStore store;
        store.put(c.section, c.key, c.stored);
        MachineSettings settings;
        EXPECT_TRUE(loadSettings(settings, store).ok());
        EXPECT_EQ(c.field(settings), c.expected);
    }
}

// A key whose text is not a number ends the load there. numlinee before it is taken, numtazze
// keeps 100, kpeso1 after it keeps 1000, and the later bad ncopie is not reported.
TEST(LoadSettings, StopsAtAStrictKeyThatIsNotANumber) {
    MemoryStore store;
    store.put("orv", "numlinee", SettingValue::fromText("3"));
    store.put("orv", "numtazze", SettingValue::fromText("12a"));
    store.put("orv", "kpeso1", SettingValue::fromText("900"));
    store.put("orv", "ncopie", SettingValue::fromText("due"));
    MachineSettings settings;
    const SettingsOutcome outcome = loadSettings(settings, store);
    EXPECT_TRUE(outcome.error.contains("numtazze")) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.error.contains("\"12a\"")) << outcome.error.toStdString();
    EXPECT_EQ(settings.numlinee, 3);
    EXPECT_EQ(settings.numtazze, 100);
    EXPECT_EQ(settings.kpeso[0], 1000);
    // installString is still rebuilt, from the fields as the stopped load left them.
    EXPECT_EQ(settings.installString, installStringBase(settings));
}

// A number outside its field's range is refused but reading goes on: the field keeps its default
// and later keys such as ncopie are taken. Together with the accepted cases, numtazze refuses 0
// and 10000 but takes 9999, qualitaL takes stored 1 to 5, and webport refuses -1 and 65536 but
// takes 65535.
TEST(LoadSettings, RefusesNumbersTheirFieldCannotHoldAndReadsOn) {
    const struct {
        const char* key;
        const char* stored;
        Field field;
    } cases[] = {
        {"numlinee", "5", FIELD(s.numlinee)},
        {"numlinee", "0", FIELD(s.numlinee)},
        {"numuscite", "31", FIELD(s.numuscite)},
        {"numtazze", "0", FIELD(s.numtazze)},
        {"numtazze", "10000", FIELD(s.numtazze)},
        {"zeroencoder", "100", FIELD(s.zeroencoder)},
        {"inenc1", "-1", FIELD(s.inenc[0])},
        {"fienc4", "100", FIELD(s.fienc[3])},
        {"kpeso1", "-25", FIELD(s.kpeso[0])},
        {"kpeso2", "10000", FIELD(s.kpeso[1])},
        {"apermagn", "100", FIELD(s.apermagn)},
        {"uscita30", "100", FIELD(s.uscita[29])},
        {"qualitaL1", "0", FIELD(s.qualitaL[0])},
        {"qualitaL4", "6", FIELD(s.qualitaL[3])},
        {"lev_dtara", "-1", FIELD(s.lev_dtara)},
        {"durata magneti", "-5", FIELD(s.durata_magneti)},
        {"durata magneti", "101", FIELD(s.durata_magneti)},
        {"webport", "65536", FIELD(s.webport)},
        {"webport", "-1", FIELD(s.webport)},
        {"webbind", "192.168.1.300", FIELD(s.webbind)},
        {"webbind", "ufficio", FIELD(s.webbind)},
        {"webbind", "", FIELD(s.webbind)},
    };
    const MachineSettings defaults;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        MemoryStore store;
        store.put("orv", c.key, SettingValue::fromText(c.stored));
        store.put("orv", "ncopie", SettingValue::fromText("4"));
        MachineSettings settings;
        settings.withInstallTail = true;
        const SettingsOutcome outcome = loadSettings(settings, store);
        // The error quotes the key and the refused text in the form "key": "text".
        EXPECT_TRUE(outcome.error.contains(QStringLiteral("\"%1\": \"%2\"").arg(c.key, c.stored)))
            << outcome.error.toStdString();
        EXPECT_EQ(settings.loadProblem, outcome.error);
        EXPECT_EQ(c.field(settings), c.field(defaults));
        // With withInstallTail set, the string keeps its full length after the refusal: 103 base
        // characters plus a 3-character tail.
        EXPECT_EQ(settings.installString.size(), 106) << settings.installString.toStdString();
        EXPECT_EQ(settings.ncopie, 4);
    }
}

// incomplete() follows the latest load only: a failed load sets it, and a later complete load on
// the same record clears it.
TEST(LoadSettings, ACompleteLoadClearsTheMarkOfAnEarlierOne) {
    MemoryStore store;
    store.put("orv", "numlinee", SettingValue::fromText("x"));
    MachineSettings settings;
    EXPECT_FALSE(loadSettings(settings, store).ok());
    EXPECT_TRUE(settings.incomplete());
    store.put("orv", "numlinee", SettingValue::fromText("3"));
    EXPECT_TRUE(loadSettings(settings, store).ok());
    EXPECT_FALSE(settings.incomplete());
}

TEST(LoadSettings, AnUnreadableStoreGivesDefaultsAndSaysWhere) {
    TempFolder folder;
    const QString path = folder.path("settings.reg");
    putFile(path, "[HKEY_CURRENT_USER\\Quarvel\\orv]\n\"numtazze\"=\"150\"\nbroken\n");
    MachineSettings settings;
    const SettingsOutcome outcome = loadSettings(settings, FileSettingsStore(path));
    EXPECT_TRUE(outcome.error.contains("\"" + path + "\", riga 3:")) << outcome.error.toStdString();
    EXPECT_EQ(settings.numtazze, 100);
    EXPECT_TRUE(settings.incomplete());
}

} // namespace
