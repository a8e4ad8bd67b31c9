/*
 * Shows a live encoder test. Opening asks the controller to start the test, and only after it
 * accepts does it switch the run to encoder mode, clear the seven fields and show the window. At
 * each tick feed() polls the test and copies the record's fields in order. Closing stops the test
 * and beeps when the stop fails while the controller is present.
 */
#include "tstencoder.h"

#include "ServiceFields.h"
#include "StreamPoll.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace {

constexpr long kEncoderTimeout = 500;

struct Field {
    const char* name;
    const char* caption;
};
// The order here is the order of the record's fields: entry i shows record field i.
constexpr std::array<Field, 7> kFields = {
    {{"NGiro", QT_TRANSLATE_NOOP("TTestEncoder", "N. Giro")},
     {"Valore", QT_TRANSLATE_NOOP("TTestEncoder", "Valore")},
     {"Errore1", QT_TRANSLATE_NOOP("TTestEncoder", "Ultimo Errore")},
     {"Errore2", QT_TRANSLATE_NOOP("TTestEncoder", "Penultimo Errore")},
     {"Errore3", QT_TRANSLATE_NOOP("TTestEncoder", "Terzultimo Errore")},
     {"Errore4", QT_TRANSLATE_NOOP("TTestEncoder", "Quartultimo Errore")},
     {"Errore5", QT_TRANSLATE_NOOP("TTestEncoder", "Quintultimo Errore")}}};

} // namespace

TTestEncoder::TTestEncoder(ServiceRun& run, QWidget* parent)
    : ServiceWindow(run, parent) {
    setObjectName(QStringLiteral("TestEncoder"));
    texts_.add(this, QT_TR_NOOP("Test Encoder"));
    auto* layout = new QFormLayout(this);
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        fields_[i] = readingField(this, QLatin1String(kFields[i].name));
        layout->addRow(texts_.add(new QLabel(this), kFields[i].caption), fields_[i]);
    }
}

void TTestEncoder::retranslate() {
    texts_.retranslate();
}

QCoro::Task<> TTestEncoder::openFromMenu() {
    if (!beginOpening())
        co_return;
    bool started = false;
    {
        // Scoped to the block, so the line is held only for the start and is released before the
        // window opens.
        const auto hold = run_.holdLine();
        started = co_await controllerExchange(
            run_, [](cDravo& c) { return c.StartEncoderTest(kEncoderTimeout); });
    }
    // A refused start releases the window without showing it or changing the mode.
    if (!started) {
        endUse();
        co_return;
    }
    run_.setServiceMode(ServiceRun::kEncoder);
    for (QLineEdit* field : fields_)
        field->clear();
    showModal();
}

QCoro::Task<> TTestEncoder::feed() {
    const auto record = co_await pollStream(run_, &cDravo::PollEncoderTest);
    // No record this tick leaves the fields as they were.
    if (!record)
        co_return;
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i]->setText(QString::fromStdString(record->fields[i]));
}

QCoro::Task<> TTestEncoder::closed(int) {
    const bool stopped = co_await endStream(&cDravo::StopEncoderTest);
    if (!stopped && controllerPresent(run_))
        run_.beep();
    endClosing();
}
