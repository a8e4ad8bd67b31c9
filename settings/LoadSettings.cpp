#include "MachineSettings.h"

#include "InstallString.h"
#include "NumberText.h"

namespace {

// Reads keys in order and, like the original reading, stops at the first strict key that does not
// hold a number: every later key keeps its default.
class KeyReader {
public:
    explicit KeyReader(const SettingsTree& tree)
        : tree_(tree) {}

    const QString& error() const { return error_; }

    void strict(const char* section, const QString& key, int& target) {
        const SettingValue* value = find(section, key);
        if (value == nullptr) {
            return;
        }
        if (value->isInteger()) {
            target = value->integer();
            return;
        }
        if (const std::optional<std::int32_t> number = strictInt(value->text().toStdString())) {
            target = *number;
            return;
        }
        error_ = QStringLiteral("Impostazione \"%1\": \"%2\" non è un numero intero valido")
                     .arg(key, value->text());
    }
    void strict(const QString& key, int& target) { strict(kSectionOrv, key, target); }

    void lenient(const QString& key, int& target) {
        if (const SettingValue* value = find(kSectionOrv, key)) {
            target =
                value->isInteger() ? value->integer() : lenientInt(value->text().toStdString());
        }
    }

    void text(const char* section, const QString& key, QString& target) {
        if (const SettingValue* value = find(section, key)) {
            target = value->text();
        }
    }
    void text(const QString& key, QString& target) { text(kSectionOrv, key, target); }

    void flagS(const char* section, const QString& key, bool& target) {
        if (const SettingValue* value = find(section, key)) {
            const QString t = value->text();
            target = t.startsWith(u'S') || t.startsWith(u's');
        }
    }

    void equalsSi(const QString& key, bool& target) {
        if (const SettingValue* value = find(kSectionOrv, key)) {
            target = value->text() == QLatin1String("si");
        }
    }

    template <std::size_t N>
    void strictNumbered(const char* stem, std::array<int, N>& targets, int firstNumber = 1) {
        for (std::size_t i = 0; i < N; ++i) {
            strict(QLatin1String(stem) + QString::number(firstNumber + int(i)), targets[i]);
        }
    }

private:
    const SettingValue* find(const char* section, const QString& key) const {
        if (!error_.isEmpty()) {
            return nullptr;
        }
        const SettingsSection* s = tree_.section(QLatin1String(section));
        return s == nullptr ? nullptr : s->find(key);
    }

    const SettingsTree& tree_;
    QString error_;
};

void readKeys(KeyReader& r, MachineSettings& s) {
    r.strict("porta_com", s.porta_com);
    r.strict("porta_aux", s.porta_aux);
    r.strict("porta_scarti", s.porta_scarti);
    r.strict("numlinee", s.numlinee);
    r.strict("numuscite", s.numuscite);
    r.strict("numtazze", s.numtazze);
    r.strict("tipoatt", s.tipoatt);
    r.strict("totaligrammi", s.totaligrammi);
    r.strict("stampagrammi", s.stampagrammi);
    r.strict("archiviazione", s.archiviazione);
    r.strict("stampa", s.stampa);
    r.strict("txremoto", s.txremoto);
    r.strict("zeroencoder", s.zeroencoder);
    r.strictNumbered("inenc", s.inenc);
    r.strictNumbered("fienc", s.fienc);
    r.strictNumbered("kpeso", s.kpeso);
    r.strict("apermagn", s.apermagn);
    r.strictNumbered("uscita", s.uscita);
    std::array<int, 4> storedQuality{1, 1, 1, 1};
    r.strictNumbered("qualitaL", storedQuality);
    for (std::size_t i = 0; i < storedQuality.size(); ++i) {
        s.qualitaL[i] = storedQuality[i] - 1;
    }
    QString direction = QStringLiteral("left");
    r.text("rotdirection", direction);
    s.rotdirection = direction == QLatin1String("rigth");
    r.text(kSectionOxr, "langinterface", s.langinterface);
    r.strict(kSectionCustom, "autorefresh", s.autorefresh);
    r.text("prn_font_name", s.prn_font_name);
    r.text("prn_font_size", s.prn_font_size);
    r.text("prn_font_set", s.prn_font_set);
    r.strict("lev_dtara", s.lev_dtara);
    if (s.lev_dtara == 0 || s.lev_dtara > 6) {
        s.lev_dtara = 1;
    }
    r.flagS(kSectionOrv, "taratazza", s.taratazza);
    r.flagS(kSectionOrv, "tarainc", s.tarainc);
    r.strict("xmoltiply", s.xmoltiply);
    r.lenient("durata magneti", s.durata_magneti);
    r.text("copyrigth", s.copyrigth);
    r.lenient("delay tara", s.delay_tara);
    r.lenient("distanza fc", s.distanza_fc);
    r.lenient("point gest", s.point_gest);
    r.text("password_inst", s.password_inst);
    r.equalsSi("prod-oraria", s.prod_oraria);
    r.equalsSi("v_tazzebad", s.v_tazzebad);
    r.flagS(kSectionLog, "rx_osc", s.rx_osc);
    r.strictNumbered("limpercq", s.limpercq, 2);
    r.strict("ritfc", s.ritfc);
    r.strict("ncopie", s.ncopie);
    r.text("direxp", s.direxp);
    r.strict("fine_part_auto", s.fine_part_auto);
}

} // namespace

SettingsOutcome loadSettings(MachineSettings& settings, const ISettingsStore& store) {
    MachineSettings loaded;
    loaded.withInstallTail = settings.withInstallTail;
    SettingsTree tree;
    SettingsOutcome outcome;
    if (store.read(tree, outcome.error)) {
        KeyReader reader(tree);
        readKeys(reader, loaded);
        outcome.error = reader.error();
    }
    loaded.installString = buildInstallString(loaded);
    settings = loaded;
    return outcome;
}
