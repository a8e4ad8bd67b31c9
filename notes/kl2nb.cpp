/*
 * Builds the delivery-note editor once: a heading of grouped fields, one tab page per quality with
 * a row per calibre, and a summary of quality totals, the reject total and the grand total. Each
 * editable total and its percentage label sit in flat arrays indexed by (quality - 1) * kCalibres
 * + (calibre - 1), with the reject total at kRejectTotal. The note buffer is the only source of
 * what the totals show: refresh() rewrites them all from noteTotalsView. Operator edits go back
 * through captureTotals() and are then shown again by refresh(); readNote() copies the heading
 * fields into the buffer.
 */
#include "kl2nb.h"

#include "KeptText.h"
#include "MachineSettings.h"
#include "NoteNumberField.h"
#include "NoteTotalsView.h"
#include "ProgramWeights.h"
#include "RegionalFormats.h"
#include "TotalsUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Lengths given to keptLineEdit and keptLinesEdit; kKeptLines is used by both multi-line edits.
constexpr int kKeptNumber = 6;
constexpr int kKeptProducerCode = 4;
constexpr int kKeptProducerName = 20;
constexpr int kKeptLines = 30;
constexpr int kKeptLotTotal = 8;
constexpr int kKeptTotal = 8;
// Dynamic property matched by the dialog's style sheet; setTotalsLocked sets it on every total
// while "Partita" locks them.
constexpr char kLocked[] = "locked";

// Stem, then calibre, then quality: stem "TotC", calibre 3, quality 2 gives "TotC3Q2".
QString calibreName(const char* stem, int calibre, int quality) {
    return QStringLiteral("%1%2Q%3").arg(QLatin1String(stem)).arg(calibre).arg(quality);
}

// Right-aligned fixed-pitch text keeps the figures of different rows in line.
QLabel* fixedLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The group boxes' titles, in the order the editor makes the groups.
constexpr std::array<const char*, 8> kGroupTitles{
    QT_TRANSLATE_NOOP("TNewBolla", "Programma"),
    QT_TRANSLATE_NOOP("TNewBolla", "Bolla"),
    QT_TRANSLATE_NOOP("TNewBolla", "Produttore"),
    QT_TRANSLATE_NOOP("TNewBolla", "Note"),
    QT_TRANSLATE_NOOP("TNewBolla", "Codice a Barre"),
    QT_TRANSLATE_NOOP("TNewBolla", "Tot Partita"),
    QT_TRANSLATE_NOOP("TNewBolla", "Ricalcolo"),
    QT_TRANSLATE_NOOP("TNewBolla", "Ripartizione Calibri")};

// The column heads of a quality page.
constexpr std::array<const char*, 4> kPageHeads{
    QT_TRANSLATE_NOOP("TNewBolla", "Calibro"), QT_TRANSLATE_NOOP("TNewBolla", "Peso"),
    QT_TRANSLATE_NOOP("TNewBolla", "Totale"), QT_TRANSLATE_NOOP("TNewBolla", "Percentuale")};

// Kilograms as typed ("1.5", "1,5", "2") in grams. A text that is no weight a note can hold (no
// number, below 0 or beyond 32 bits of grams) stays as typed: it counts as 0 on screen and is
// named when the note is saved.
QString gramsFromKilograms(const QString& typed) {
    QString text = typed.trimmed();
    // QLocale::c() reads only a dot as the decimal mark, so a comma is turned into one first:
    // "1,5" becomes "1.5", 1500 grams, "1500".
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // An empty or blank field fails to parse and is returned as it was typed.
    const double grams = QLocale::c().toDouble(text, &ok) * 1000.0;
    // The upper bound is the largest 32-bit signed value, counted in grams.
    if (!ok || !std::isfinite(grams) || grams < 0 ||
        grams > std::numeric_limits<std::int32_t>::max())
        return typed;
    // Parts of a gram are rounded to the nearest whole gram.
    return QString::number(std::llround(grams));
}

// A value of the note is shown whole, however many places it takes: the field keeps its places
// only against what the operator types, never against what the note holds.
void showWhole(QLineEdit* field, const QString& text) {
    // The blocker stops the field's change signals while the code sets the text, so the handlers
    // that act on typing leave a value from the note alone; it unblocks when the function returns.
    const QSignalBlocker whole(field);
    field->setText(text);
}

} // namespace

TNewBolla::TNewBolla(TDataModule1& data, const MachineSettings& settings, QWidget* parent)
    : QDialog(parent)
    , data_(data)
    , settings_(settings) {
    setObjectName(QStringLiteral("NewBolla"));
    // The rule applies to any line edit whose "locked" property is true, giving locked totals
    // their own background and text colour.
    setStyleSheet(
        QStringLiteral("QLineEdit[locked=\"true\"] { background: #ffff00; color: #000000; }"));

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    // One page per quality, in order, so tab q - 1 is quality q, as retranslate expects.
    for (int q = 1; q <= kQualities; ++q)
        pages_->addTab(buildPage(q), QString());
    auto* pagesLayout = new QVBoxLayout;
    pagesLayout->addWidget(pages_);

    save_ = new QPushButton(this);
    save_->setObjectName(QStringLiteral("Salva"));
    // With no auto-default button, Enter in a field does not press "Salva" and close the dialog.
    save_->setAutoDefault(false);
    connect(save_, &QPushButton::clicked, this, &QDialog::accept);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(buildSummary(), 1);
    bottom->addWidget(save_, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    // The heading must be built before the pages' group: group() appends each box to groups_, and
    // retranslate gives titles by position from kGroupTitles, whose last entry is the pages'
    // title.
    layout->addWidget(buildHeading());
    layout->addWidget(group(pagesLayout, this), 1);
    layout->addLayout(bottom);
    // Run last, once every label and group it sets exists.
    retranslate();
}

void TNewBolla::retranslate() {
    setWindowTitle(tr("Nuova Bolla"));
    for (qsizetype i = 0; i < groups_.size(); ++i)
        groups_[i]->setTitle(tr(kGroupTitles[i]));
    numberLabel_->setText(tr("Numero :"));
    dateLabel_->setText(tr("Data Bolla"));
    codeLabel_->setText(tr("Codice :"));
    change_->setText(tr("Cambia"));
    lotUnit_->setText(tr("Kg"));
    Corr->setText(tr("Partita"));
    for (int q = 0; q < kQualities; ++q) {
        pages_->setTabText(q, tr("Qualita %1").arg(q + 1));
        for (std::size_t i = 0; i < kPageHeads.size(); ++i)
            pageHeads_[q][i]->setText(tr(kPageHeads[i]));
    }
    // The last caption, over the reject total, is numbered kQualities + 1 like the rest.
    for (std::size_t q = 0; q < summaryCaptions_.size(); ++q)
        summaryCaptions_[q]->setText(tr("Qualita %1").arg(q + 1));
    grandCaption_->setText(tr("TOTALE"));
    save_->setText(tr("Salva"));
}

void TNewBolla::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

QGroupBox* TNewBolla::group(QLayout* content, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    // The box takes the layout; boxes enter groups_ in the order they are made.
    box->setLayout(content);
    groups_.push_back(box);
    return box;
}

TNewBolla::~TNewBolla() {
    // The dialog hides as it goes, and a total that loses the focus then would be shown again
    // through members that are already gone.
    for (QWidget* field : findChildren<QWidget*>())
        field->disconnect(this);
}

QWidget* TNewBolla::buildHeading() {
    auto* heading = new QWidget(this);

    Programma = new QComboBox(heading);
    Programma->setObjectName(QStringLiteral("Programma"));
    Programma->setMinimumContentsLength(24);
    // activated is emitted only by the operator's choice, and the combo's rows follow programs_ in
    // order, so the index selects the same entry; the setCurrentIndex in showProgram does not come
    // back here.
    connect(Programma, &QComboBox::activated, this,
            [this](int index) { showProgram(programs_[index].code); });
    // Shows the program code; readNote stores the code from this label, not from the combo box.
    NProgramma = fixedLabel(QStringLiteral("NProgramma"), heading);
    auto* program = new QHBoxLayout;
    program->addWidget(Programma, 1);
    program->addWidget(NProgramma);

    Numero = keptLineEdit(QStringLiteral("Numero"), kKeptNumber, heading);
    refuseExportSeparators(Numero);
    DataBolla = new QDateEdit(heading);
    DataBolla->setObjectName(QStringLiteral("DataBolla"));
    DataBolla->setDisplayFormat(shortDateFormat());
    DataBolla->setCalendarPopup(true);
    TimeBolla = new QTimeEdit(heading);
    TimeBolla->setObjectName(QStringLiteral("TimeBolla"));
    // 24-hour time with seconds.
    TimeBolla->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    auto* note = new QGridLayout;
    numberLabel_ = new QLabel(heading);
    dateLabel_ = new QLabel(heading);
    note->addWidget(numberLabel_, 0, 0);
    note->addWidget(Numero, 0, 1);
    note->addWidget(dateLabel_, 1, 0);
    note->addWidget(DataBolla, 1, 1);
    note->addWidget(TimeBolla, 1, 2);

    CodProd = keptLineEdit(QStringLiteral("CodProd"), kKeptProducerCode, heading);
    NomeProd = keptLineEdit(QStringLiteral("NomeProd"), kKeptProducerName, heading);
    change_ = new QPushButton(heading);
    change_->setObjectName(QStringLiteral("Cambia"));
    change_->setAutoDefault(false);
    connect(change_, &QPushButton::clicked, this, &TNewBolla::producerChangeRequested);
    codeLabel_ = new QLabel(heading);
    auto* producer = new QGridLayout;
    producer->addWidget(codeLabel_, 0, 0);
    producer->addWidget(CodProd, 0, 1);
    producer->addWidget(change_, 0, 2);
    producer->addWidget(NomeProd, 1, 0, 1, 3);

    Note = keptLinesEdit(QStringLiteral("Note"), kKeptLines, heading);
    cod_bar = keptLinesEdit(QStringLiteral("cod_bar"), kKeptLines, heading);
    for (QPlainTextEdit* lines : {Note, cod_bar})
        lines->setFixedHeight(lines->fontMetrics().lineSpacing() * 3);
    auto* noteLayout = new QVBoxLayout;
    noteLayout->addWidget(Note);
    auto* barcodeLayout = new QVBoxLayout;
    barcodeLayout->addWidget(cod_bar);

    TotalePart = keptLineEdit(QStringLiteral("TotalePart"), kKeptLotTotal, heading);
    // A lot total changed while "Partita" is ticked is checked and shown again.
    connect(TotalePart, &QLineEdit::editingFinished, this, [this] {
        // partitaToggled(true) checks the new total; if it cannot be used, it unticks "Partita",
        // whose toggled signal then unlocks the totals.
        if (Corr->isChecked())
            partitaToggled(true);
    });
    auto* lotTotal = new QHBoxLayout;
    lotTotal->addWidget(TotalePart);
    lotUnit_ = new QLabel(heading);
    lotTotal->addWidget(lotUnit_);
    Corr = new QCheckBox(heading);
    Corr->setObjectName(QStringLiteral("Corr"));
    // Also reached from setPartita, so ticking from code locks and refreshes the same way.
    connect(Corr, &QCheckBox::toggled, this, &TNewBolla::partitaToggled);
    auto* recount = new QVBoxLayout;
    recount->addWidget(Corr);

    auto* grid = new QGridLayout(heading);
    grid->setContentsMargins(0, 0, 0, 0);
    // These seven calls make groups in the order of the first seven titles; reordering them
    // changes which title each box gets.
    grid->addWidget(group(program, heading), 0, 0);
    grid->addWidget(group(note, heading), 0, 1);
    grid->addWidget(group(producer, heading), 0, 2, 1, 2);
    grid->addWidget(group(noteLayout, heading), 1, 0);
    grid->addWidget(group(barcodeLayout, heading), 1, 1);
    grid->addWidget(group(lotTotal, heading), 1, 2);
    grid->addWidget(group(recount, heading), 1, 3);
    return heading;
}

QWidget* TNewBolla::buildPage(int quality) {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabSheet%1").arg(quality));
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(1);
    // Calibre over number and name, weight, total over value and unit, share over value and "%".
    constexpr std::array<std::pair<int, int>, kPageHeads.size()> headColumns{
        {{0, 2}, {2, 1}, {3, 2}, {5, 2}}};
    for (std::size_t i = 0; i < headColumns.size(); ++i) {
        // Page heads are stored per quality so retranslate can reach them.
        QLabel*& head = pageHeads_[quality - 1][i];
        head = new QLabel(page);
        grid->addWidget(head, 0, headColumns[i].first, 1, headColumns[i].second);
    }
    for (int c = 1; c <= kCalibres; ++c) {
        // Quality 2, calibre 3 gives kCalibres + 2; totalField maps it back to calibre index %
        // kCalibres + 1 = 3 and quality index / kCalibres + 1 = 2.
        const int index = (quality - 1) * kCalibres + (c - 1);
        QLabel*& name = names_[quality - 1][c - 1];
        QLabel*& range = ranges_[quality - 1][c - 1];
        name = new QLabel(page);
        name->setObjectName(calibreName("NomeCal", c, quality));
        range = fixedLabel(calibreName("PesoCal", c, quality), page);
        shares_[index] = fixedLabel(calibreName("TotP", c, quality), page);
        // Row 0 holds the heads, so calibre c takes row c.
        grid->addWidget(new QLabel(QString::number(c), page), c, 0, Qt::AlignRight);
        grid->addWidget(name, c, 1);
        grid->addWidget(range, c, 2);
        grid->addWidget(totalField(index, page), c, 3);
        grid->addWidget(unitLabel(page), c, 4);
        grid->addWidget(shares_[index], c, 5);
        grid->addWidget(new QLabel(QStringLiteral("%"), page), c, 6);
    }
    // Only the name column grows with the page.
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget* TNewBolla::buildSummary() {
    auto* summary = new QWidget(this);
    auto* grid = new QGridLayout(summary);
    grid->setContentsMargins(0, 0, 0, 0);
    // One column per quality, Q5 and the grand total: caption, weight and unit, share and "%".
    for (int q = 1; q <= kQualities + 1; ++q) {
        // Three columns per block: quality 1 starts at 0, quality 2 at 3, the reject block at 3 *
        // kQualities.
        const int column = 3 * (q - 1);
        summaryCaptions_[q - 1] = new QLabel(summary);
        grid->addWidget(summaryCaptions_[q - 1], 0, column, 1, 3);
        QWidget* total = nullptr;
        QLabel* share = nullptr;
        // The reject block's total is an editable field that shares totals_ and shares_ with the
        // calibres; each quality's total and share are labels that only refresh() fills.
        if (q == kQualities + 1) {
            total = totalField(kRejectTotal, summary);
            share = shares_[kRejectTotal] = fixedLabel(QStringLiteral("LavoratoPQ5"), summary);
        } else {
            total = qualityTotals_[q - 1] =
                fixedLabel(QStringLiteral("LavoratoQ%1").arg(q), summary);
            share = qualityShares_[q - 1] =
                fixedLabel(QStringLiteral("LavoratoPQ%1").arg(q), summary);
        }
        grid->addWidget(total, 1, column);
        grid->addWidget(unitLabel(summary), 1, column + 1);
        grid->addWidget(share, 2, column);
        grid->addWidget(new QLabel(QStringLiteral("%"), summary), 2, column + 1);
    }
    // The grand total goes in the block after the reject class.
    const int column = 3 * (kQualities + 1);
    Totale = fixedLabel(QStringLiteral("Totale"), summary);
    grandCaption_ = new QLabel(summary);
    grid->addWidget(grandCaption_, 0, column, 1, 2);
    grid->addWidget(Totale, 1, column);
    grid->addWidget(unitLabel(summary), 1, column + 1);
    return summary;
}

QLineEdit* TNewBolla::totalField(int index, QWidget* parent) {
    // The reject total is named apart; a calibre field gets its calibre and quality back from the
    // index.
    const QString name = index == kRejectTotal
                             ? QStringLiteral("LavoratoQ5")
                             : calibreName("TotC", index % kCalibres + 1, index / kCalibres + 1);
    QLineEdit* field = keptLineEdit(name, kKeptTotal, parent);
    field->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // As wide as eleven zeros in the fixed font.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 11);
    // textEdited comes only from typing, not from setText, so only fields the operator changed are
    // marked.
    connect(field, &QLineEdit::textEdited, this, [this, index] { edited_[index] = true; });
    // On Enter or focus loss the typed totals go into the buffer, then refresh shows them all
    // again from it and clears every mark.
    connect(field, &QLineEdit::editingFinished, this, [this] {
        captureTotals();
        refresh();
    });
    totals_[index] = field;
    return field;
}

QLabel* TNewBolla::unitLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    // Tagged with kTotalsUnitProperty and kept in units_ so refresh can set its unit text.
    label->setProperty(kTotalsUnitProperty, true);
    units_ << label;
    return label;
}

bool TNewBolla::grams() const {
    // Grams only for the value 1; any other value means kilograms.
    return settings_.totaligrammi == 1;
}

void TNewBolla::setPrograms(const QVector<ProgramEntry>& programs) {
    // Kept in the combo's order, so a combo index is also an index here.
    programs_ = programs;
    Programma->clear();
    for (const ProgramEntry& entry : programs)
        Programma->addItem(entry.line);
}

void TNewBolla::clearNote(const QDate& day, const QTime& time) {
    // Starts again from a default NoteBuffer.
    buffer_ = NoteBuffer();
    for (QLineEdit* field : {Numero, CodProd, NomeProd, TotalePart})
        field->clear();
    Note->clear();
    cod_bar->clear();
    // Goes through the checkbox: when it was ticked, its toggled signal unlocks the totals.
    setPartita(false);
    DataBolla->setDate(day);
    TimeBolla->setTime(time);
    // programCode(1) stands in when no program is listed.
    showProgram(programs_.isEmpty() ? programCode(1) : programs_.first().code);
    refresh();
}

void TNewBolla::showNote() {
    Numero->setText(buffer_.noteNumber);
    DataBolla->setDate(buffer_.date);
    TimeBolla->setTime(buffer_.time);
    Note->setPlainText(joinedLines(buffer_.noteText));
    setProducer(buffer_.producerCode, buffer_.producerName);
    // A lot total read from the note goes in whole, without the field's typing handlers.
    showWhole(TotalePart, buffer_.lotTotal);
    cod_bar->setPlainText(buffer_.barcode);
    refresh();
}

void TNewBolla::showProgram(const QString& code) {
    NProgramma->setText(code);
    const std::optional<ProgramRecord> program = findProgram(data_, code);
    // An xmoltiply of 0 or less is treated as 1.
    const int step = std::max(settings_.xmoltiply, 1);
    for (int q = 0; q < kQualities; ++q) {
        for (int c = 0; c < kCalibres; ++c) {
            names_[q][c]->setText(program ? program->names[q][c] : QString());
            // Calibre c's range runs from its threshold to the next one.
            ranges_[q][c]->setText(
                program ? rangeText(program->thresholds[q][c], program->thresholds[q][c + 1], step)
                        : QString());
        }
    }
    // Stops at the first matching code; stays -1 when the code is not listed.
    int listed = -1;
    for (int i = 0; i < programs_.size() && listed < 0; ++i)
        if (programs_[i].code == code)
            listed = i;
    // -1 leaves the combo box with no current item, while NProgramma still shows the code.
    Programma->setCurrentIndex(listed);
}

void TNewBolla::setProducer(const QString& code, const QString& name) {
    CodProd->setText(code);
    NomeProd->setText(name);
}

void TNewBolla::setPartita(bool checked) {
    Corr->setChecked(checked);
}

void TNewBolla::partitaToggled(bool checked) {
    // Ticking is refused while the lot total cannot be used.
    if (checked && !usableLotTotal(TotalePart->text())) {
        Corr->setChecked(false); // comes back here unticked
        return;
    }
    setTotalsLocked(checked);
    refresh();
}

void TNewBolla::setTotalsLocked(bool locked) {
    for (QLineEdit* field : totals_) {
        field->setEnabled(!locked);
        // Qt reads dynamic properties in style sheets only at polish time, so unpolish and polish
        // apply the new property value.
        field->setProperty(kLocked, locked);
        field->style()->unpolish(field);
        field->style()->polish(field);
    }
}

void TNewBolla::refresh() {
    const std::optional<int> lotTotal =
        Corr->isChecked() ? usableLotTotal(TotalePart->text()) : std::nullopt;
    const NoteTotalsView view = noteTotalsView(buffer_, grams(), lotTotal.value_or(0));
    for (int i = 0; i < kEditableTotals; ++i) {
        showWhole(totals_[i], view.totals[i]);
        shares_[i]->setText(view.shares[i]);
    }
    for (int q = 0; q < kQualities; ++q) {
        qualityTotals_[q]->setText(view.qualityTotals[q]);
        qualityShares_[q]->setText(view.qualityShares[q]);
    }
    Totale->setText(view.grandTotal);
    for (QLabel* unit : units_)
        unit->setText(tr(view.unit));
    // Every field now shows the buffer, so nothing counts as edited.
    edited_.fill(false);
}

void TNewBolla::captureTotals() {
    for (int i = 0; i < kEditableTotals; ++i) {
        // In grams a field shows what the buffer holds, so every field is copied back as it is; in
        // kilograms only edited fields are converted, and the others keep the buffer's exact
        // grams.
        if (grams())
            totalText(buffer_, i) = totals_[i]->text();
        else if (edited_[i])
            totalText(buffer_, i) = gramsFromKilograms(totals_[i]->text());
    }
}

const NoteBuffer& TNewBolla::readNote() {
    // Locked totals show the lot's scaled weights; the measured ones stay in the buffer.
    if (!Corr->isChecked())
        captureTotals();
    buffer_.programCode = NProgramma->text();
    buffer_.noteNumber = Numero->text();
    buffer_.date = DataBolla->date();
    buffer_.time = TimeBolla->time();
    buffer_.noteText = Note->toPlainText();
    buffer_.producerCode = CodProd->text();
    buffer_.producerName = NomeProd->text();
    // Stored as typed, not converted to grams.
    buffer_.lotTotal = TotalePart->text();
    buffer_.barcode = cod_bar->toPlainText();
    return buffer_;
}

int TNewBolla::exec() {
    // The focus starts on the note number each time the dialog opens.
    Numero->setFocus();
    return QDialog::exec();
}
