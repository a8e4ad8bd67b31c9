#pragma once

#include "ISettingsStore.h"
#include "SettingsOutcome.h"

#include <QString>
#include <array>

// The machine settings of this installation, as every part of the program reads them. Members
// carry the names of their stored keys ("durata magneti" becomes durata_magneti); the defaults
// are those of a key that was never stored. Arrays are indexed from line, exit or quality 1 (or 2
// for limpercq) at position 0.
struct MachineSettings {
    int porta_com = 1;
    int porta_aux = 2;
    int porta_scarti = 3;
    int numlinee = 2;
    int numuscite = 8;
    int numtazze = 100;
    int tipoatt = 0;
    int totaligrammi = 1;
    int stampagrammi = 1;
    int archiviazione = 1;
    int stampa = 1;
    int txremoto = 0;
    int zeroencoder = 0;
    std::array<int, 4> inenc{20, 20, 20, 20};
    std::array<int, 4> fienc{80, 80, 80, 80};
    std::array<int, 4> kpeso{1000, 1000, 1000, 1000};
    int apermagn = 50;
    std::array<int, 30> uscita{};
    // The quality class of each line, 0 to 4 for "Qualità1" to "Qualità5" (stored one higher).
    std::array<int, 4> qualitaL{};
    // True when the encoder turns right; stored as "rigth" (sic) or "left".
    bool rotdirection = false;
    QString langinterface = QStringLiteral("it");
    int autorefresh = 0;
    QString prn_font_name = QStringLiteral("Arial");
    QString prn_font_size = QStringLiteral("8");
    QString prn_font_set = QStringLiteral("fsBold.");
    int lev_dtara = 1;
    bool taratazza = false;
    bool tarainc = false;
    int xmoltiply = 0;
    int durata_magneti = 50;
    QString copyrigth;
    int delay_tara = 0;
    int distanza_fc = 0;
    int point_gest = 0;
    // A salted hash (see ServicePassword.h); a clear text found in the store is accepted too and
    // replaced by its hash when it opens the installation (storeServicePasswordHash), or at the
    // next save.
    QString password_inst;
    bool prod_oraria = true;
    bool v_tazzebad = false;
    bool rx_osc = false;
    std::array<int, 4> limpercq{};
    int ritfc = 1;
    int ncopie = 1;
    QString direxp = QStringLiteral("c:\\camp");
    // A folder where every delivery note printed is also kept as a PDF file; empty for none.
    QString dirpdf;
    int fine_part_auto = 1;
    // The office's read-only web view: the port it listens on (0 for none), the address it binds
    // (an IP address), and the salted hash of its access token (see ServicePassword.h), empty
    // until a token is made in the installation dialog. The token itself is never stored.
    int webport = 0;
    QString webbind = QStringLiteral("127.0.0.1");
    QString webtoken;
    // The PEM files of the certificate and of its private key the view is served with over HTTPS;
    // both empty: plain HTTP. Only the paths are settings: the files are read as the view starts.
    QString webcert;
    QString webkey;

    // The text that configures the controller (command "C"): the 103-character base, plus the tare
    // letter and magnet time when withInstallTail is set (everything but the older boards).
    QString installString;
    bool withInstallTail = false;

    // Why the last load could not take every stored value (a text that is not a number, a number
    // its field cannot hold, a store that cannot be read); empty when it took them all. While it
    // is set the record holds defaults in place of stored values: it must not configure the
    // controller, and saveSettings refuses to write it over the store.
    QString loadProblem;
    bool incomplete() const { return !loadProblem.isEmpty(); }

    MachineSettings();
};

// The one record of the running program.
MachineSettings& machineSettings();

// Reads every key from the store, in the order of the key table, and rebuilds installString.
// Absent keys keep their defaults. A strict key holding text that is not a number stops the
// reading there: the keys read so far keep their values, the rest their defaults. A number that
// its field in the installation string (or its list of choices) cannot hold is refused: the key
// keeps its default and the reading goes on. An unreadable store leaves every default. Each
// message names the key and its text (or where the store is unreadable), one per line; the same
// text is left in loadProblem.
SettingsOutcome loadSettings(MachineSettings& settings, const ISettingsStore& store);

// Writes kq5.cfg into the working folder, then every writable key in one atomic write of the
// store, and rebuilds installString. A service password held in clear is written as its hash.
// When kq5.cfg cannot be written the store is left alone. A record loaded incompletely is not
// written at all: the message says why and nothing changes on disk.
SettingsOutcome saveSettings(MachineSettings& settings, ISettingsStore& store,
                             const QString& workingFolder);

// A clear service password that was just accepted (an installation upgraded from the old
// program) is replaced by its hash (checkServicePassword) in the store, that value alone, and in
// the record. When the store cannot be written both keep the clear text, which still opens, and
// the message says so and why.
SettingsOutcome storeServicePasswordHash(MachineSettings& settings, ISettingsStore& store,
                                         const QString& hash);

// The save of a confirmed installation dialog. A complete record is saved as saveSettings saves
// it. A record loaded incompletely is where a technician mends a damaged store: the keys the
// dialog shows are written over the store, every other stored value is left as it stands (and
// kq5.cfg waits for the next complete save); the next load tells what is still wrong.
SettingsOutcome saveInstallation(MachineSettings& settings, ISettingsStore& store,
                                 const QString& workingFolder);
