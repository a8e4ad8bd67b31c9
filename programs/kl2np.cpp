/*
 * Builds the program editor dialog: a code and description field above one tab page per quality,
 * each page holding a name field and a lower and upper weight field per calibre. Typed weights go
 * through weightChanged, which cuts them to the digit width of the current step, copies them into
 * the neighbouring calibre's shared bound and reruns markOrder over every calibre. Leaving a
 * weight field runs weightLeft, which checks it with leftWeight and either reports through
 * errorBox_ or rewrites it in step. showProgram fills the fields with linking_ off, exec turns it
 * back on, and readProgram turns the fields back into thresholds with storedWeight.
 */
#include "kl2np.h"

#include "MachineSettings.h"
#include "NumberText.h"
#include "ProgramWeights.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Lengths kept by the code, description and calibre-name fields; textField lets each take one
// character more, so the extra keystroke arrives and is cut away rather than refused.
constexpr int kKeptCode = 15;
constexpr int kKeptDescription = 63;
constexpr int kKeptName = 6;
// Dynamic property put on weight fields whose calibre bounds are out of order; the dialog's style
// sheet selects on it for the background.
constexpr char kOutOfOrder[] = "outOfOrder";

// A field keeps `kept` characters and takes one more, the keystroke that is then cut away again
// with the caret left where it was. In a digit field every blank becomes "0": typing at the caret
// then overwrites the digit there.
void cutToKept(QLineEdit* field, int kept, bool digits) {
    // Read before setText, which moves the caret to the end; it is put back below, clamped to the
    // kept length, e.g. kept 6, a letter typed at position 2 of "ABCDEF" leaves "ABxCDEF" with
    // caret 3, cut to "ABxCDE" with the caret still at 3.
    const int caret = field->cursorPosition();
    QString text = field->text().left(kept);
    if (digits)
        text.replace(QLatin1Char(' '), QLatin1Char('0'));
    field->setText(text);
    field->setCursorPosition(std::min(caret, kept));
}

QLineEdit* textField(const QString& name, int kept, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    // One over kept, so QLineEdit accepts the keystroke and the handler below cuts the text back.
    field->setMaxLength(kept + 1);
    QObject::connect(field, &QLineEdit::textChanged, field, [field, kept](const QString& text) {
        // cutToKept's own setText fires textChanged again, but the text is then no longer than
        // kept, so the handler stops there.
        if (text.size() > kept)
            cutToKept(field, kept, false);
    });
    return field;
}

// Trimmed text read through strictInt; a field strictInt refuses, empty ones included, gives no
// value, and boundsOutOfOrder receives it as such.
std::optional<int> weightValue(const QLineEdit* field) {
    return strictInt(field->text().trimmed().toStdString());
}

// Message for one refused weight field naming quality, calibre and which bound; Problem::None
// yields an empty string, and the range message quotes highestEditorWeight for the current step.
QString weightProblem(int quality, int calibre, bool upper, const QString& text,
                      EditorWeight::Problem problem, int weightStep) {
    const QString field = TNewProgram::tr("Pesi Qualita %1, calibro %2, peso %3")
                              .arg(quality)
                              .arg(calibre)
                              .arg(upper ? TNewProgram::tr("massimo") : TNewProgram::tr("minimo"));
    switch (problem) {
    case EditorWeight::Problem::None:
        break;
    case EditorWeight::Problem::NotWhole:
        return TNewProgram::tr("%1: \"%2\" non è un numero intero.").arg(field, text);
    case EditorWeight::Problem::OutOfRange:
        return TNewProgram::tr("%1: \"%2\" non è compreso tra 0 e %3.")
            .arg(field, text)
            .arg(highestEditorWeight(weightStep));
    case EditorWeight::Problem::OffStep:
        return TNewProgram::tr("%1: \"%2\" non è un multiplo di %3.")
            .arg(field, text)
            .arg(weightStep);
    }
    return {};
}

void showMarkTip(QLineEdit* field) {
    field->setToolTip(field->property(kOutOfOrder).toBool()
                          ? TNewProgram::tr("Il peso massimo è minore del peso minimo")
                          : QString());
}

// Returns early when the mark is unchanged, so the restyling below runs only on fields whose mark
// flips, although markOrder calls this for every field on each change.
void setMarked(QLineEdit* field, bool marked) {
    if (field->property(kOutOfOrder).toBool() == marked)
        return;
    field->setProperty(kOutOfOrder, marked);
    showMarkTip(field);
    // Unpolish then polish makes the style sheet evaluate the outOfOrder selector again; changing
    // a dynamic property alone does not restyle the widget.
    field->style()->unpolish(field);
    field->style()->polish(field);
}

} // namespace

TNewProgram::TNewProgram(ErrorBox errorBox, QWidget* parent)
    : QDialog(parent)
    , errorBox_(std::move(errorBox)) {
    setObjectName(QStringLiteral("NewProgram"));
    setStyleSheet(QStringLiteral("QLineEdit[outOfOrder=\"true\"] { background: #f6c6c1; }"));

    code_ = textField(QStringLiteral("codprog"), kKeptCode, this);
    description_ = textField(QStringLiteral("NomeProgramma"), kKeptDescription, this);
    codeLabel_ = new QLabel(this);
    descriptionLabel_ = new QLabel(this);
    auto* heading = new QGridLayout;
    heading->addWidget(codeLabel_, 0, 0);
    heading->addWidget(code_, 0, 1);
    heading->addWidget(descriptionLabel_, 1, 0);
    heading->addWidget(description_, 1, 1);
    heading->setColumnStretch(1, 1);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    // Every page and field exists before linkWeights runs, because each link reaches into the
    // neighbouring calibre's fields.
    for (int q = 1; q <= kProgramQualities; ++q)
        pages_->addTab(buildPage(q), QString());
    for (int q = 1; q <= kProgramQualities; ++q)
        for (int c = 1; c <= kProgramCalibres; ++c)
            linkWeights(q, c);

    save_ = new QPushButton(this);
    save_->setObjectName(QStringLiteral("Button1"));
    // Enter in a field must not store the program: only the button does.
    save_->setAutoDefault(false);
    connect(save_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(pages_, 1);
    layout->addWidget(save_, 0, Qt::AlignRight);
    // Step 0 until settingsApplied supplies the machine's step.
    setWeightStep(0);
    retranslate();
}

void TNewProgram::retranslate() {
    setWindowTitle(tr("Nuovo programma"));
    codeLabel_->setText(tr("Codice"));
    descriptionLabel_->setText(tr("Descrizione"));
    for (int q = 1; q <= kProgramQualities; ++q) {
        pages_->setTabText(q - 1, tr("Pesi Qualita %1").arg(q));
        columnHeads_[q - 1].calibre->setText(tr("Calibro"));
        columnHeads_[q - 1].weight->setText(tr("Peso"));
    }
    // Tooltips are set again because showMarkTip fetches the translated warning text.
    for (auto& row : calibres_) {
        for (Calibre& calibre : row) {
            showMarkTip(calibre.lower);
            showMarkTip(calibre.upper);
        }
    }
    save_->setText(tr("Salva"));
    // Wide enough for the four page tabs side by side, in the longest language too.
    setMinimumWidth(std::max(560, pages_->tabBar()->sizeHint().width() + 40));
}

void TNewProgram::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

QWidget* TNewProgram::buildPage(int quality) {
    auto* page = new QWidget(pages_);
    page->setObjectName(QStringLiteral("TabSheet%1").arg(quality));
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(2);
    ColumnHeads& heads = columnHeads_[quality - 1];
    heads.calibre = new QLabel(page);
    heads.weight = new QLabel(page);
    grid->addWidget(heads.calibre, 0, 1);
    grid->addWidget(heads.weight, 0, 2, 1, 2, Qt::AlignHCenter);
    for (int c = 1; c <= kProgramCalibres; ++c) {
        // Object names such as "NomeCal3Q2" for calibre 3 of quality 2.
        const QString suffix = QStringLiteral("%1Q%2").arg(c).arg(quality);
        Calibre& calibre = calibres_[quality - 1][c - 1];
        calibre.name = textField(QStringLiteral("NomeCal") + suffix, kKeptName, page);
        calibre.lower = weightField(QStringLiteral("PesoCalMin") + suffix, page);
        calibre.upper = weightField(QStringLiteral("PesoCalMax") + suffix, page);
        grid->addWidget(new QLabel(QString::number(c), page), c, 0, Qt::AlignRight);
        grid->addWidget(calibre.name, c, 1);
        grid->addWidget(calibre.lower, c, 2);
        grid->addWidget(calibre.upper, c, 3);
    }
    grid->setColumnStretch(4, 1);
    return page;
}

QLineEdit* TNewProgram::weightField(const QString& name, QWidget* page) {
    auto* field = new QLineEdit(page);
    field->setObjectName(name);
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(72);
    return field;
}

// Calibre c's upper bound and calibre c + 1's lower bound are the same threshold; the lower
// bound of calibre 1 and the upper bound of calibre 15 stand alone.
void TNewProgram::linkWeights(int quality, int calibre) {
    auto& row = calibres_[quality - 1];
    const Calibre& own = row[calibre - 1];
    // Calibre 1 has no lower partner and the last calibre no upper partner; those pointers stay
    // null and weightChanged then copies nothing.
    QLineEdit* below = calibre > 1 ? row[calibre - 2].upper : nullptr;
    QLineEdit* above = calibre < kProgramCalibres ? row[calibre].lower : nullptr;
    connect(own.lower, &QLineEdit::textChanged, this,
            [this, field = own.lower, below] { weightChanged(field, below); });
    connect(own.upper, &QLineEdit::textChanged, this,
            [this, field = own.upper, above] { weightChanged(field, above); });
    // Each bound is checked on its own when left, so a message names the exact field, with quality
    // and calibre counted from 1.
    connect(own.lower, &QLineEdit::editingFinished, this,
            [=, this, field = own.lower] { weightLeft(field, quality, calibre, false); });
    connect(own.upper, &QLineEdit::editingFinished, this,
            [=, this, field = own.upper] { weightLeft(field, quality, calibre, true); });
}

void TNewProgram::weightChanged(QLineEdit* field, QLineEdit* partner) {
    // Only what the operator types is kept to the field's digits: a weight loaded from the
    // archive is shown whole, for the store to refuse rather than to be stored cut.
    if (linking_ && field->text().size() > editorWeightDigits(weightStep_)) {
        // Setting the cut text comes back here, and that pass links it.
        cutToKept(field, editorWeightDigits(weightStep_), true);
        return;
    }
    // The text comparison ends the echo: setting the partner fires its textChanged, which comes
    // back here with this field as partner, finds equal text and only marks again.
    if (linking_ && partner && partner->text() != field->text())
        partner->setText(field->text());
    // Runs whether or not linking_ is on, so a loaded program shows its out-of-order calibres at
    // once.
    markOrder();
}

void TNewProgram::weightLeft(QLineEdit* field, int quality, int calibre, bool upper) {
    // After done() a field losing the focus is not checked, so no error box opens over a closing
    // dialog.
    if (closing_)
        return;
    const EditorWeight weight = leftWeight(field->text(), weightStep_);
    if (weight.problem != EditorWeight::Problem::None) {
        errorBox_(
            weightProblem(quality, calibre, upper, field->text(), weight.problem, weightStep_));
        return;
    }
    // Rewriting with leftWeight's shown form fires textChanged, which carries the stepped value to
    // the partner bound.
    field->setText(weight.shown);
}

void TNewProgram::markOrder() {
    for (int q = 0; q < kProgramQualities; ++q) {
        bool pageMarked = false;
        for (const Calibre& calibre : calibres_[q]) {
            const std::optional<int> lower = weightValue(calibre.lower);
            const std::optional<int> upper = weightValue(calibre.upper);
            // Both bounds of one calibre carry the same mark; an unreadable bound reaches
            // boundsOutOfOrder as an empty optional.
            const bool marked = boundsOutOfOrder(lower, upper);
            setMarked(calibre.lower, marked);
            setMarked(calibre.upper, marked);
            pageMarked = pageMarked || marked;
        }
        // A page shows the warning icon as long as any calibre on it is marked.
        pages_->setTabIcon(q, pageMarked ? style()->standardIcon(QStyle::SP_MessageBoxWarning)
                                         : QIcon());
    }
}

bool TNewProgram::isMarkedOutOfOrder(int quality, int calibre) const {
    // The lower field alone is read, since markOrder sets both bounds of a calibre alike.
    return calibres_[quality - 1][calibre - 1].lower->property(kOutOfOrder).toBool();
}

void TNewProgram::settingsApplied(const MachineSettings& settings) {
    // The settings' xmoltiply becomes the step every weight conversion here uses.
    setWeightStep(settings.xmoltiply);
}

void TNewProgram::setWeightStep(int weightStep) {
    weightStep_ = weightStep;
}

void TNewProgram::clearProgram() {
    // Clearing fires textChanged on the weight fields, so markOrder also drops every mark and page
    // icon.
    description_->clear();
    for (auto& row : calibres_) {
        for (Calibre& calibre : row) {
            calibre.name->clear();
            calibre.lower->clear();
            calibre.upper->clear();
        }
    }
}

void TNewProgram::showProgram(const ProgramRecord& program) {
    linking_ = false;
    code_->setText(program.code);
    description_->setText(program.description);
    for (int q = 0; q < kProgramQualities; ++q) {
        const auto& thresholds = program.thresholds[q];
        for (int c = 0; c < kProgramCalibres; ++c) {
            Calibre& calibre = calibres_[q][c];
            calibre.name->setText(program.names[q][c]);
            calibre.lower->setText(editorWeightOf(thresholds[c], weightStep_));
            // Calibre c's upper bound and calibre c + 1's lower bound both come from thresholds[c
            // + 1], e.g. thresholds 10, 20, 30 show calibre 1 as 10-20 and calibre 2 as 20-30.
            calibre.upper->setText(editorWeightOf(thresholds[c + 1], weightStep_));
        }
    }
    // Turned on here as well as in exec, so edits made between showProgram and exec still link.
    linking_ = true;
}

EditorReading TNewProgram::readProgram() const {
    EditorReading reading;
    ProgramRecord& program = reading.program;
    program.code = code_->text();
    program.description = description_->text();
    for (int q = 0; q < kProgramQualities; ++q) {
        for (int i = 0; i < kProgramThresholds; ++i) {
            // Threshold i comes from calibre i's lower bound, except the one past the last
            // calibre, which is read from the last calibre's upper bound.
            const bool upper = i == kProgramCalibres;
            const Calibre& calibre = calibres_[q][upper ? i - 1 : i];
            const QString text = (upper ? calibre.upper : calibre.lower)->text();
            const EditorWeight weight = storedWeight(text, weightStep_);
            // Only the first refused field is reported; later fields still store whatever
            // storedWeight returns, and the caller decides from problem.
            if (reading.problem.isEmpty() && weight.problem != EditorWeight::Problem::None) {
                // Calibre number in the message: i + 1 for a lower bound, i (the last calibre) for
                // the upper bound.
                reading.problem = weightProblem(q + 1, upper ? i : i + 1, upper, text,
                                                weight.problem, weightStep_);
            }
            program.thresholds[q][i] = weight.stored;
        }
        for (int c = 0; c < kProgramCalibres; ++c)
            program.names[q][c] = calibres_[q][c].name->text();
    }
    return reading;
}

QString TNewProgram::code() const {
    return code_->text();
}

void TNewProgram::setCode(const QString& code) {
    code_->setText(code);
}

void TNewProgram::setCodeEditable(bool editable) {
    code_->setReadOnly(!editable);
}

void TNewProgram::done(int result) {
    // Set before QDialog::done hides the dialog, since hiding can take the focus from a weight
    // field and fire its editingFinished.
    closing_ = true;
    QDialog::done(result);
}

void TNewProgram::showEvent(QShowEvent* event) {
    // Cleared on each show, so leaving a weight field is checked again.
    closing_ = false;
    QDialog::showEvent(event);
}

int TNewProgram::exec() {
    // Each run opens on the first quality page with linking on, whatever showProgram or the
    // previous run left.
    linking_ = true;
    pages_->setCurrentIndex(0);
    return QDialog::exec();
}
