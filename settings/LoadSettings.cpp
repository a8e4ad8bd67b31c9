/*
 * Reads the machine settings from a store's tree into a fresh record through KeyReader, which
 * knows how each kind of key is parsed and whether a bad number halts the reading. readKeys fixes
 * the key order and each key's limits. load runs it on a copy, keeps the collected messages as
 * loadProblem and rebuilds the install string before it replaces the caller's record.
 * refusedOrvValue reuses readKeys on a one-value tree, so a single value is checked exactly as a
 * load would check it.
 */
#include "MachineSettings.h"

#include "InstallString.h"
#include "NumberText.h"
#include "SettingCheck.h"
#include "SettingLimits.h"
#include "SettingsRepair.h"
#include "WebAccess.h"

#include <QStringList>

namespace {

// Reads keys in order and, like the original reading, stops at the first strict key that does not
// hold a number: every later key keeps its default (a reading for repair goes on past it). A number
// outside its limits is refused (the key keeps its default) and the reading goes on. Every refusal
// is reported with key and text.
class KeyReader {
public:
    // Stop matches a normal load; GoOn lets a repair or a single-value check see every problem.
    enum class OnBadNumber { Stop, GoOn };

    KeyReader(const SettingsTree& tree, OnBadNumber onBadNumber)
        : tree_(tree)
        , goOn_(onBadNumber == OnBadNumber::GoOn) {}

    QString problems() const { return problems_.join(u'\n'); }

    void strict(const char* section, const QString& key, int& target,
                SettingRange limits = kAnyNumber) {
        const SettingValue* value = find(section, key);
        if (value == nullptr) {
            return;
        }
        std::optional<std::int32_t> number;
        // A dword value is used as it is; a text goes through strictInt, and a text it rejects
        // counts as not a number.
        if (value->isInteger()) {
            number = value->integer();
        } else {
            number = strictInt(value->text().toStdString());
        }
        if (!number) {
            // Only in Stop mode does a bad text halt the reading. From then on, find returns
            // nothing for every later key, so those keys keep their defaults.
            stopped_ = !goOn_;
            problems_ << QStringLiteral("Impostazione \"%1\": \"%2\" non è un numero intero valido")
                             .arg(key, value->text());
            return;
        }
        hold(key, *value, *number, limits, target);
    }
    void strict(const QString& key, int& target, SettingRange limits = kAnyNumber) {
        strict(kSectionOrv, key, target, limits);
    }

    // lenientInt always yields a number for a text, so a lenient key never stops the reading; only
    // its limits can refuse it.
    void lenient(const QString& key, int& target, SettingRange limits = kAnyNumber) {
        if (const SettingValue* value = find(kSectionOrv, key)) {
            hold(key, *value,
                 value->isInteger() ? value->integer() : lenientInt(value->text().toStdString()),
                 limits, target);
        }
    }

    void text(const char* section, const QString& key, QString& target) {
        if (const SettingValue* value = find(section, key)) {
            target = value->text();
        }
    }
    void text(const QString& key, QString& target) { text(kSectionOrv, key, target); }

    // An address that does not parse is refused: the key keeps its default and the reading goes on.
    void address(const QString& key, QString& target) {
        if (const SettingValue* value = find(kSectionOrv, key)) {
            if (isBindAddress(value->text())) {
                target = value->text();
            } else {
                problems_ << QStringLiteral(
                                 "Impostazione \"%1\": \"%2\" non è un indirizzo IP valido")
                                 .arg(key, value->text());
            }
        }
    }

    void flagS(const char* section, const QString& key, bool& target) {
        if (const SettingValue* value = find(section, key)) {
            const QString t = value->text();
            // Any text that starts with S or s counts as yes, for example "Si" or "sì"; anything
            // else, an empty text included, counts as no.
            target = t.startsWith(u'S') || t.startsWith(u's');
        }
    }

    void equalsSi(const QString& key, bool& target) {
        if (const SettingValue* value = find(kSectionOrv, key)) {
            // Only the exact lowercase "si" counts as yes; "Si" or "SI" read as no.
            target = value->text() == QLatin1String("si");
        }
    }

    template <std::size_t N>
    void strictNumbered(const char* stem, std::array<int, N>& targets,
                        SettingRange limits = kAnyNumber, int firstNumber = 1) {
        for (std::size_t i = 0; i < N; ++i) {
            // Each key name is the stem plus a number. For example, stem "inenc" with the default
            // first number 1 gives inenc1 to inenc4, which go to positions 0 to 3.
            strict(QLatin1String(stem) + QString::number(firstNumber + int(i)), targets[i], limits);
        }
    }

private:
    const SettingValue* find(const char* section, const QString& key) const {
        // After a stop every key reads as absent, which is how the later keys keep their defaults.
        if (stopped_) {
            return nullptr;
        }
        const SettingsSection* s = tree_.section(QLatin1String(section));
        return s == nullptr ? nullptr : s->find(key);
    }

    void hold(const QString& key, const SettingValue& value, int number, SettingRange limits,
              int& target) {
        // An out-of-range number is reported but never stops the reading, and the target keeps
        // what it held.
        if (!limits.holds(number)) {
            problems_ << QStringLiteral("Impostazione \"%1\": \"%2\" fuori dai limiti (da %3 a %4)")
                             .arg(key, value.text())
                             .arg(limits.lowest)
                             .arg(limits.highest);
            return;
        }
        target = number;
    }

    const SettingsTree& tree_;
    const bool goOn_;
    bool stopped_ = false;
    QStringList problems_;
};

void readKeys(KeyReader& r, MachineSettings& s) {
    r.strict("porta_com", s.porta_com);
    r.strict("porta_aux", s.porta_aux);
    r.strict("porta_scarti", s.porta_scarti);
    r.strict("numlinee", s.numlinee, kLineCount);
    r.strict("numuscite", s.numuscite, kExitCount);
    r.strict("numtazze", s.numtazze, kCups);
    r.strict("tipoatt", s.tipoatt);
    r.strict("totaligrammi", s.totaligrammi);
    r.strict("stampagrammi", s.stampagrammi);
    r.strict("archiviazione", s.archiviazione);
    r.strict("stampa", s.stampa);
    r.strict("txremoto", s.txremoto);
    r.strict("zeroencoder", s.zeroencoder, kTwoDigits);
    r.strictNumbered("inenc", s.inenc, kTwoDigits);
    r.strictNumbered("fienc", s.fienc, kTwoDigits);
    r.strictNumbered("kpeso", s.kpeso, kFourDigits);
    r.strict("apermagn", s.apermagn, kTwoDigits);
    r.strictNumbered("uscita", s.uscita, kTwoDigits);
    // Stored qualities are one higher than the classes kept in the record, so the defaults of 1
    // give class 0 for any line whose key is missing.
    std::array<int, 4> storedQuality{1, 1, 1, 1};
    r.strictNumbered("qualitaL", storedQuality, kStoredQuality);
    for (std::size_t i = 0; i < storedQuality.size(); ++i) {
        s.qualitaL[i] = storedQuality[i] - 1;
    }
    QString direction = QStringLiteral("left");
    r.text("rotdirection", direction);
    // Only the exact text "rigth" means right; anything else, the correct spelling included, means
    // left.
    s.rotdirection = direction == QLatin1String("rigth");
    r.text(kSectionOxr, "langinterface", s.langinterface);
    r.strict(kSectionCustom, "autorefresh", s.autorefresh);
    r.text("prn_font_name", s.prn_font_name);
    r.text("prn_font_size", s.prn_font_size);
    r.text("prn_font_set", s.prn_font_set);
    r.strict("lev_dtara", s.lev_dtara, kTareStep);
    // A stored 0, or a value above 6, falls back to 1 whatever kTareStep allowed.
    if (s.lev_dtara == 0 || s.lev_dtara > 6) {
        s.lev_dtara = 1;
    }
    r.flagS(kSectionOrv, "taratazza", s.taratazza);
    r.flagS(kSectionOrv, "tarainc", s.tarainc);
    r.strict("xmoltiply", s.xmoltiply);
    r.lenient("durata magneti", s.durata_magneti, kMagnetTime);
    r.text("copyrigth", s.copyrigth);
    r.lenient("delay tara", s.delay_tara);
    r.lenient("distanza fc", s.distanza_fc);
    r.lenient("point gest", s.point_gest);
    r.text("password_inst", s.password_inst);
    r.equalsSi("prod-oraria", s.prod_oraria);
    r.equalsSi("v_tazzebad", s.v_tazzebad);
    r.flagS(kSectionLog, "rx_osc", s.rx_osc);
    // The limpercq keys start at limpercq2, so position 0 holds limpercq2.
    r.strictNumbered("limpercq", s.limpercq, kAnyNumber, 2);
    r.strict("ritfc", s.ritfc);
    r.strict("ncopie", s.ncopie);
    r.text("direxp", s.direxp);
    r.text("dirpdf", s.dirpdf);
    r.strict("fine_part_auto", s.fine_part_auto);
    r.strict("webport", s.webport, kWebPort);
    r.address("webbind", s.webbind);
    r.text("webcert", s.webcert);
    r.text("webkey", s.webkey);
    r.text(kWebTokenKey, s.webtoken);
}

} // namespace

namespace {

SettingsOutcome load(MachineSettings& settings, const ISettingsStore& store,
                     KeyReader::OnBadNumber onBadNumber) {
    MachineSettings loaded;
    // withInstallTail is not a stored key, so it is carried over from the caller's record to build
    // the right install string.
    loaded.withInstallTail = settings.withInstallTail;
    SettingsTree tree;
    SettingsOutcome outcome;
    // When the read fails, the store's message stays in outcome.error and every value keeps its
    // default.
    if (store.read(tree, outcome.error)) {
        KeyReader reader(tree, onBadNumber);
        readKeys(reader, loaded);
        outcome.error = reader.problems();
    }
    loaded.loadProblem = outcome.error;
    loaded.installString = buildInstallString(loaded);
    // The caller's record is replaced only here and as a whole, even when problems were found.
    settings = loaded;
    return outcome;
}

} // namespace

SettingsOutcome loadSettings(MachineSettings& settings, const ISettingsStore& store) {
    return load(settings, store, KeyReader::OnBadNumber::Stop);
}

SettingsOutcome loadSettingsForRepair(MachineSettings& settings, const ISettingsStore& store) {
    return load(settings, store, KeyReader::OnBadNumber::GoOn);
}

QString refusedOrvValue(const QString& name, const SettingValue& value) {
    // The one value alone, read as every load reads it, so that the keys and their limits are
    // those of readKeys and nowhere else.
    SettingsTree tree;
    tree.writableSection(QLatin1String(kSectionOrv)).set(name, value);
    // GoOn makes a bad text be reported rather than only stop the reading. Keys absent from the
    // tree add nothing, so only the problems of name come back.
    KeyReader reader(tree, KeyReader::OnBadNumber::GoOn);
    MachineSettings unused;
    readKeys(reader, unused);
    return reader.problems();
}
