/*
 * Writes MachineSettings back to the settings store. It writes either every key this code owns or
 * only the keys the installation dialog shows. saveSettings refuses to save when loading was
 * incomplete; otherwise it writes the Kq5 record first and then the store. saveInstallation uses
 * the narrower key set when loading was incomplete. writeStore reads the whole tree and lets
 * KeyWriter overwrite keys in section "orv" only, so other keys and sections are written back as
 * read. It replaces a clear service password with its hash, and the settings take that hash only
 * once the store has written it.
 */
#include "MachineSettings.h"

#include "InstallString.h"
#include "Kq5Record.h"
#include "NumberText.h"
#include "ServicePassword.h"
#include "TareMode.h"
#include "WebAccess.h"

#include <QCoreApplication>

namespace {

QString aligned(int value, int width) {
    return QString::fromStdString(rightAligned(value, static_cast<std::size_t>(width)));
}

// Holds the section by reference, so the section must outlive the writer.
class KeyWriter {
public:
    explicit KeyWriter(SettingsSection& section)
        : section_(section) {}

    void text(const QString& key, const QString& value) {
        section_.set(key, SettingValue::fromText(value));
    }
    void number(const QString& key, int value) { text(key, QString::number(value)); }
    // Keys are the stem plus a 1-based index, with the offset added to each value: qualitaL with
    // offset 1 stores values[0] + 1 under "qualitaL1".
    template <std::size_t N>
    void numbered(const char* stem, const std::array<int, N>& values, int offset = 0) {
        for (std::size_t i = 0; i < N; ++i) {
            number(QLatin1String(stem) + QString::number(i + 1), values[i] + offset);
        }
    }
    // Keys of integer type; one a technician stored as text stays text.
    void integer(const QString& key, int value) {
        const SettingValue* existing = section_.find(key);
        // A key not yet present is created as an integer.
        if (existing != nullptr && !existing->isInteger()) {
            number(key, value);
        } else {
            section_.set(key, SettingValue::fromInteger(value));
        }
    }

private:
    SettingsSection& section_;
};

void writeTareMode(KeyWriter& w, const MachineSettings& s) {
    // taratazza is "N" only for PerLine and tarainc is "S" only for Incremental; lev_dtara is
    // forced to 1 unless the mode is Incremental.
    const TareMode mode = tareMode(s);
    w.text("taratazza", mode == TareMode::PerLine ? "N" : "S");
    w.text("tarainc", mode == TareMode::Incremental ? "S" : "N");
    w.number("lev_dtara", mode == TareMode::Incremental ? s.lev_dtara : 1);
}

// Which keys a save writes: all it owns, or those the installation dialog shows.
enum class KeySet { All, Installation };

// With KeySet::Installation, the total, print, archive and transmission keys are skipped, and of
// the keys after the web settings only ritfc is written.
void writeKeys(KeyWriter& w, const MachineSettings& s, KeySet keys) {
    const bool all = keys == KeySet::All;
    w.number("porta_com", s.porta_com);
    w.number("porta_aux", s.porta_aux);
    w.number("porta_scarti", s.porta_scarti);
    w.number("numlinee", s.numlinee);
    w.number("numuscite", s.numuscite);
    w.number("numtazze", s.numtazze);
    w.number("tipoatt", s.tipoatt);
    if (all) {
        w.number("totaligrammi", s.totaligrammi);
        w.number("stampagrammi", s.stampagrammi);
        w.number("archiviazione", s.archiviazione);
        w.number("stampa", s.stampa);
        w.number("txremoto", s.txremoto);
    }
    w.number("zeroencoder", s.zeroencoder);
    // inenc and fienc share the index, so fienc must hold at least as many entries as inenc; keys
    // are 1-based, e.g. inenc1 and fienc1.
    for (std::size_t line = 0; line < s.inenc.size(); ++line) {
        w.number(QStringLiteral("inenc%1").arg(line + 1), s.inenc[line]);
        w.number(QStringLiteral("fienc%1").arg(line + 1), s.fienc[line]);
    }
    w.numbered("kpeso", s.kpeso);
    w.number("apermagn", s.apermagn);
    w.numbered("uscita", s.uscita);
    w.numbered("qualitaL", s.qualitaL, 1);
    w.text("rotdirection", s.rotdirection ? "rigth" : "left");
    // A negative delay leaves the stored key as it is; a value above 255 is capped, e.g. 300
    // writes "255".
    if (s.delay_tara >= 0) {
        w.text("delay tara", s.delay_tara > 255 ? "255" : aligned(s.delay_tara, 3));
    }
    // A value above 999 is capped, e.g. 1200 writes "999".
    w.text("distanza fc", s.distanza_fc > 999 ? "999" : aligned(s.distanza_fc, 3));
    // 94 rather than 99 is what the controllers in the field were set up with.
    w.text("point gest", s.point_gest >= 100 ? "94" : aligned(s.point_gest, 2));
    writeTareMode(w, s);
    // As with the tare delay, a negative value leaves the stored key alone; e.g. 150 writes "100".
    if (s.durata_magneti >= 0) {
        w.text("durata magneti", s.durata_magneti > 100 ? "100" : aligned(s.durata_magneti, 3));
    }
    w.integer("webport", s.webport);
    w.text("webbind", s.webbind);
    w.text("webcert", s.webcert);
    w.text("webkey", s.webkey);
    w.text(kWebTokenKey, s.webtoken);
    // The installation set ends here, with ritfc as its last key.
    if (!all) {
        w.integer("ritfc", s.ritfc);
        return;
    }
    w.text("langinterface", s.langinterface);
    // Keys start at 2: element 0 is stored as "limpercq2".
    for (std::size_t q = 0; q < s.limpercq.size(); ++q) {
        w.integer(QStringLiteral("limpercq%1").arg(q + 2), s.limpercq[q]);
    }
    w.integer("ritfc", s.ritfc);
    w.integer("ncopie", s.ncopie);
    w.text("direxp", s.direxp);
    w.text("dirpdf", s.dirpdf);
    w.integer("fine_part_auto", s.fine_part_auto);
}

SettingsOutcome writeStore(MachineSettings& settings, ISettingsStore& store, KeySet keys) {
    SettingsOutcome outcome;
    // The installation string is rebuilt before the store is read, so it changes even when the
    // read fails.
    settings.installString = buildInstallString(settings);
    SettingsTree tree;
    // A failed read returns the store's error with nothing written.
    if (!store.read(tree, outcome.error)) {
        return outcome;
    }
    SettingsSection& orv = tree.writableSection(kSectionOrv);
    KeyWriter writer(orv);
    writeKeys(writer, settings, keys);
    // An empty text opens nothing and is told as damaged; its hash would look sound and lock the
    // installation without a word.
    const bool clearPassword =
        !settings.password_inst.isEmpty() && !isServicePasswordHash(settings.password_inst);
    const QString passwordHash =
        clearPassword ? hashServicePassword(settings.password_inst) : settings.password_inst;
    // Only a clear password is written; a hash or an empty text leaves the stored key as it is.
    if (clearPassword) {
        writer.text("password_inst", passwordHash);
    }
    // The settings take the hash only after the store accepted it, so a failed write keeps the
    // clear text in memory and the next save hashes it anew.
    if (store.write(tree, outcome.error)) {
        settings.password_inst = passwordHash;
    }
    return outcome;
}

} // namespace

SettingsOutcome saveSettings(MachineSettings& settings, ISettingsStore& store,
                             const QString& workingFolder) {
    // The defaults standing in for what could not be read would overwrite the stored values.
    if (settings.incomplete()) {
        return {QCoreApplication::translate(
                    "SaveSettings", "Impostazioni non salvate: la lettura era incompleta e le "
                                    "impostazioni memorizzate verrebbero perse. Correggere "
                                    "prima:\n%1")
                    .arg(settings.loadProblem)};
    }
    // The Kq5 record goes first; if it fails, the store is not touched.
    SettingsOutcome outcome = writeKq5File(settings, workingFolder);
    if (!outcome.ok()) {
        return outcome;
    }
    return writeStore(settings, store, KeySet::All);
}

SettingsOutcome saveInstallation(MachineSettings& settings, ISettingsStore& store,
                                 const QString& workingFolder) {
    // A complete load saves every key, the same as saveSettings.
    if (!settings.incomplete()) {
        return saveSettings(settings, store, workingFolder);
    }
    // Every key the technician saw and confirmed is his; every other stored value stays as it
    // stands, since the record may hold a default in its place.
    return writeStore(settings, store, KeySet::Installation);
}

// Replaces only the password key. If the read or the write fails, the store's error is wrapped in
// a message saying the password stays in clear, and settings.password_inst keeps its old value.
SettingsOutcome storeServicePasswordHash(MachineSettings& settings, ISettingsStore& store,
                                         const QString& hash) {
    SettingsOutcome outcome;
    SettingsTree tree;
    if (store.read(tree, outcome.error)) {
        tree.writableSection(kSectionOrv)
            .set(QLatin1String(kServicePasswordKey), SettingValue::fromText(hash));
        if (store.write(tree, outcome.error)) {
            settings.password_inst = hash;
            return outcome;
        }
    }
    outcome.error = QCoreApplication::translate(
                        "SaveSettings", "Password di servizio accettata, ma resta in chiaro nelle "
                                        "impostazioni: non si è potuta sostituire con la sua "
                                        "impronta.\n%1")
                        .arg(outcome.error);
    return outcome;
}
