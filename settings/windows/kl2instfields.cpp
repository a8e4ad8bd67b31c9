/*
 * Reads, checks and writes back the installation dialog's numeric and list fields. numberFields
 * builds a fresh list on each call, pairing every numeric edit with its caption, reading mode,
 * allowed range, display width and an accessor to its MachineSettings member. fill, refusedValues
 * and readBack all walk that same list, so a field added there is shown, checked and saved in one
 * place. readBack calls refusedValues first and changes the settings only when no value is
 * refused. fill also forgets any web token made earlier and may add the two three-step magnet
 * items.
 */
#include "kl2inst.h"

#include "MachineSettings.h"
#include "NumberText.h"
#include "SerialPortChoice.h"
#include "SettingLimits.h"
#include "TareMode.h"
#include "WebAccess.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <optional>

namespace {

// The magnet-drive items (kMagnetItems): "variabile" and "100%", then on the newer boards the
// same two driven in three steps.
constexpr int kVariableItem = 0;
// Index of each item within a pair of magnet items; an index taken modulo kMagnetItems gives one
// of these two.
constexpr int kFullItem = 1;
// The tipoatt codes for those two items: readBack writes them, and fill selects an item only for
// these two codes, leaving the selection alone for any other.
constexpr int kTipoattVariable = 1;
constexpr int kTipoattFull = 2;

// How a field's text becomes its number. Lenient: leading blanks, a sign and the digits up to the
// first other character, an empty text 0. CleanOrZero: lenient, but 0 unless the text is a clean
// number. Strict: the whole text must be a decimal integer.
enum class Reading { Lenient, CleanOrZero, Strict };

// Width 0 gives the plain number; otherwise it is padded with leading blanks, so 7 with width 4
// shows as "   7". rightJustified does not cut a longer number.
QString aligned(int value, int width) {
    return width == 0 ? QString::number(value) : QString::number(value).rightJustified(width);
}

// Message for a text that the field's reading mode could not turn into a number; caption and text
// are quoted as shown.
QString notAnInteger(const QString& caption, const QString& text) {
    return TInstallazione::tr("\"%1\": \"%2\" non è un valore intero valido").arg(caption, text);
}

// Message for a readable number outside the field's range, naming both ends of the range.
QString outOfRange(const QString& caption, const QString& text, SettingRange range) {
    return TInstallazione::tr("\"%1\": \"%2\" fuori dai limiti (da %3 a %4)")
        .arg(caption, text)
        .arg(range.lowest)
        .arg(range.highest);
}

} // namespace

// setting returns a reference, so one accessor lets fill read the member and readBack write it.
struct TInstallazione::NumberField {
    QLineEdit* edit;
    QString caption;
    Reading reading;
    SettingRange range;
    // Right-aligned in this many characters when shown; 0 for plain decimal.
    int width;
    std::function<int&(MachineSettings&)> setting;

    // Strict returns strictInt's result unchanged. CleanOrZero takes readLenient's value only when
    // its clean flag is set, so "12x" reads as 0, not 12. Lenient breaks out of the switch and
    // uses lenientInt.
    std::optional<int> value() const {
        const std::string text = edit->text().toStdString();
        switch (reading) {
        case Reading::Strict:
            return strictInt(text);
        case Reading::CleanOrZero: {
            const LenientNumber number = readLenient(text);
            return number.clean ? number.value : 0;
        }
        case Reading::Lenient:
            break;
        }
        return lenientInt(text);
    }
};

// The order of this list is the order in which refusedValues names the refused fields in its
// message.
std::vector<TInstallazione::NumberField> TInstallazione::numberFields() const {
    using S = MachineSettings;
    std::vector<NumberField> fields = {
        {sampleEndDelay_, tr("ritardo FC"), Reading::Strict, kTwoDigits, 0,
         [](S& s) -> int& { return s.ritfc; }},
        {magnetTime_, tr("Durata Att."), Reading::Lenient, kMagnetTime, 0,
         [](S& s) -> int& { return s.durata_magneti; }},
        {tareDelay_, tr("Rit. Tara"), Reading::CleanOrZero, kTareDelay, 0,
         [](S& s) -> int& { return s.delay_tara; }},
        {sampleEndDistance_, tr("Dist. FC"), Reading::CleanOrZero, kSampleEndDistance, 3,
         [](S& s) -> int& { return s.distanza_fc; }},
        {sampleEndDuration_, tr("Durata FC"), Reading::CleanOrZero, kTwoDigits, 2,
         [](S& s) -> int& { return s.point_gest; }}};
    // Captions count exits from 1, while the index into uscita starts at 0.
    for (std::size_t exit = 0; exit < exitDistance_.size(); ++exit)
        fields.push_back({exitDistance_[exit], tr("Distanza Uscite Us. %1").arg(exit + 1),
                          Reading::Lenient, kTwoDigits, 2,
                          [exit](S& s) -> int& { return s.uscita[exit]; }});
    fields.push_back({magnetOpening_, tr("Apertura Magneti"), Reading::Lenient, kTwoDigits, 2,
                      [](S& s) -> int& { return s.apermagn; }});
    fields.push_back({encoderZero_, tr("Fase Zero Encoder"), Reading::Lenient, kTwoDigits, 2,
                      [](S& s) -> int& { return s.zeroencoder; }});
    // Each line's start and end edits go in next to each other, so refusals are listed line by
    // line.
    for (std::size_t line = 0; line < windowStart_.size(); ++line) {
        const int n = int(line) + 1;
        fields.push_back({windowStart_[line], tr("Lettura I Linea %1").arg(n), Reading::Lenient,
                          kTwoDigits, 2, [line](S& s) -> int& { return s.inenc[line]; }});
        fields.push_back({windowEnd_[line], tr("Lettura F Linea %1").arg(n), Reading::Lenient,
                          kTwoDigits, 2, [line](S& s) -> int& { return s.fienc[line]; }});
    }
    for (std::size_t line = 0; line < kappa_.size(); ++line)
        fields.push_back({kappa_[line], tr("K-peso Linea %1").arg(line + 1), Reading::Lenient,
                          kFourDigits, 4, [line](S& s) -> int& { return s.kpeso[line]; }});
    fields.push_back({cups_, tr("Numero Tazze/L."), Reading::Lenient, kCups, 4,
                      [](S& s) -> int& { return s.numtazze; }});
    fields.push_back({webPort_, tr("Porta web"), Reading::Strict, kWebPort, 0,
                      [](S& s) -> int& { return s.webport; }});
    return fields;
}

// Collects every problem instead of stopping at the first one: number fields in list order, then
// the bind address, then the certificate and key pair.
QString TInstallazione::refusedValues() const {
    QStringList refused;
    for (const NumberField& field : numberFields()) {
        const std::optional<int> value = field.value();
        if (!value)
            refused << notAnInteger(field.caption, field.edit->text());
        else if (!field.range.holds(*value))
            refused << outOfRange(field.caption, field.edit->text(), field.range);
    }
    // The bind address is checked as typed, blanks included.
    if (!isBindAddress(webBind_->text()))
        refused << tr("\"%1\": \"%2\" non è un indirizzo IP valido")
                       .arg(tr("Indirizzo web"), webBind_->text());
    // Passes when both are filled or both are empty; one without the other is refused.
    if (webCert_->text().isEmpty() != webKey_->text().isEmpty())
        refused << tr("HTTPS vuole sia il certificato sia la chiave, o nessuno dei due");
    if (refused.isEmpty())
        return {};
    return tr("Impostazioni non salvate, valori non ammessi:") + u'\n' + refused.join(u'\n');
}

void TInstallazione::fill(const MachineSettings& settings, bool magnetThreeStep,
                          bool threeStepBoard) {
    // A copy, because the accessors need a non-const MachineSettings even when they only read.
    MachineSettings shown = settings;
    for (const NumberField& field : numberFields())
        field.edit->setText(aligned(field.setting(shown), field.width));

    // Same order as ports_: main, auxiliary, rejects.
    const std::array<int, 3> ports = {settings.porta_com, settings.porta_aux,
                                      settings.porta_scarti};
    for (std::size_t i = 0; i < ports_.size(); ++i) {
        // A port the list does not hold leaves the selection as it was.
        const int item = ports_[i]->findData(portItemText(ports[i]));
        if (item >= 0)
            ports_[i]->setCurrentIndex(item);
    }
    // findText gives -1 for a count that is not in the list, which leaves no item selected;
    // readBack then keeps the stored count.
    lines_->setCurrentIndex(lines_->findText(QString::number(settings.numlinee)));
    exits_->setCurrentIndex(exits_->findText(QString::number(settings.numuscite)));
    // The stored quality is used directly as the item index, and readBack stores the index back
    // the same way.
    for (std::size_t line = 0; line < qualities_.size(); ++line)
        qualities_[line]->setCurrentIndex(settings.qualitaL[line]);
    tare_->setCurrentIndex(tareItemIndex(settings));
    webBind_->setText(settings.webbind);
    webCert_->setText(settings.webcert);
    webKey_->setText(settings.webkey);
    // A token made in an earlier opening is dropped here, so readBack writes a token only when
    // "Genera chiave" was pressed after this fill.
    webTokenHash_.clear();
    right_ = settings.rotdirection;
    showDirection();

    // Only while the list holds just the two basic items, so repeated fills never add the extra
    // items twice.
    if (threeStepBoard && magnet_->count() == kMagnetItems) {
        // Their texts come with the others, in the language in force.
        magnet_->addItems({QString(), QString()});
        retranslate();
    }
    // Example: tipoatt 2 with magnetThreeStep set selects item kFullItem + 2 = 3.
    const int threeStepOffset = magnetThreeStep ? kMagnetItems : 0;
    if (settings.tipoatt == kTipoattVariable)
        magnet_->setCurrentIndex(kVariableItem + threeStepOffset);
    else if (settings.tipoatt == kTipoattFull)
        magnet_->setCurrentIndex(kFullItem + threeStepOffset);
}

// Removes items from the end until only the two basic ones remain; does nothing when the extras
// were never added.
void TInstallazione::removeThreeStepItems() {
    while (magnet_->count() > kMagnetItems)
        magnet_->removeItem(magnet_->count() - 1);
}

// Refused values return early, before any member of settings or magnetThreeStep is written.
QString TInstallazione::readBack(MachineSettings& settings, bool& magnetThreeStep) const {
    const QString refused = refusedValues();
    if (!refused.isEmpty())
        return refused;
    // Every value() here holds a number, because refusedValues has just checked each field with
    // the same reading.
    for (const NumberField& field : numberFields())
        field.setting(settings) = *field.value();
    for (std::size_t line = 0; line < qualities_.size(); ++line)
        settings.qualitaL[line] = qualities_[line]->currentIndex();
    setTareFromItem(settings, tare_->currentIndex());
    settings.rotdirection = right_;
    settings.webbind = webBind_->text();
    settings.webcert = webCert_->text();
    settings.webkey = webKey_->text();
    if (!webTokenHash_.isEmpty())
        settings.webtoken = webTokenHash_;
    // Item i stands for count i + 1; with no item selected, the stored count stays as it was.
    if (lines_->currentIndex() >= 0)
        settings.numlinee = lines_->currentIndex() + 1;
    if (exits_->currentIndex() >= 0)
        settings.numuscite = exits_->currentIndex() + 1;

    // Example: item 3 gives 3 % 2 == 1, so Full, and three-step because 3 >= 2. With no item
    // selected, both outputs are left unchanged.
    const int magnetItem = magnet_->currentIndex();
    if (magnetItem >= 0) {
        settings.tipoatt =
            magnetItem % kMagnetItems == kVariableItem ? kTipoattVariable : kTipoattFull;
        magnetThreeStep = magnetItem >= kMagnetItems;
    }
    // Same order as ports_. Each port is read from its item's data text, with the value already
    // stored passed as the second argument.
    int* ports[] = {&settings.porta_com, &settings.porta_aux, &settings.porta_scarti};
    for (std::size_t i = 0; i < ports_.size(); ++i)
        *ports[i] = portFromItemText(ports_[i]->currentData().toString(), *ports[i]);
    return {};
}
