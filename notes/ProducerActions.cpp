/*
 * Drives the producer list and form over the host's archive. chooseProducer shows every producer
 * and returns the entry of the chosen row. The new and edit actions fill the form, then loop
 * through store until it succeeds or the operator cancels. store checks the typed code and asks
 * before replacing another producer with that code, then saves the name. Its errors go to the
 * host's boxes and send the operator back to the form with what was typed.
 */
#include "ProducerActions.h"

#include "NoteHost.h"
#include "databaseacc.h"
#include "kl2nprod.h"
#include "kl2slprd.h"

ProducerActions::ProducerActions(NoteHost& host, QWidget* parent)
    : QObject(parent)
    , host_(host)
    , list_(new TListaProduttori(parent))
    , form_(new TProduttori(parent)) {}

std::optional<ProducerEntry> ProducerActions::chooseProducer() {
    const QVector<ProducerEntry> entries = listProducers(host_.data());
    QStringList lines;
    for (const ProducerEntry& entry : entries)
        lines << entry.line;
    list_->setLines(lines);
    if (list_->exec() != QDialog::Accepted || list_->chosen() < 0)
        return std::nullopt;
    return entries[list_->chosen()];
}

void ProducerActions::newProducer() {
    // A new producer has an empty own code, so any code already in the table makes store ask
    // before replacing that producer.
    editAndStore(QString::number(nextProducerCode(host_.data())), QString(), QString());
}

void ProducerActions::editProducer() {
    const std::optional<ProducerEntry> entry = chooseProducer();
    if (entry)
        editAndStore(entry->code, entry->name, entry->code);
}

void ProducerActions::deleteProducer() {
    const std::optional<ProducerEntry> entry = chooseProducer();
    if (!entry ||
        !host_.question(tr("Cancellare il produttore %1 (%2)?").arg(entry->code, entry->name)))
        return;
    if (!::deleteProducer(host_.data(), entry->code))
        host_.error(host_.data().lastError());
}

void ProducerActions::viewProducers() {
    // The list is only shown; the row chosen is dropped.
    chooseProducer();
}

void ProducerActions::editAndStore(const QString& code, const QString& name,
                                   const QString& ownCode) {
    form_->setProducer(code, name);
    // A producer that cannot be stored goes back to the form with everything typed still there.
    while (form_->exec() == QDialog::Accepted) {
        if (store(ownCode))
            return;
    }
}

bool ProducerActions::store(const QString& ownCode) {
    const std::optional<int> code = producerCode(form_->code());
    if (!code) {
        host_.error(tr("Codice produttore \"%1\": deve essere un numero intero da 1 a %2.")
                        .arg(form_->code().trimmed())
                        .arg(kHighestProducerCode));
        return false;
    }
    // The key is the code written in decimal, as saveProducer stores it, and it is compared with
    // ownCode as text.
    const QString key = QString::number(*code);
    if (key != ownCode) {
        const std::optional<QString> other = findProducer(host_.data(), key);
        // Answering No returns false, so the form opens again with what was typed.
        if (other &&
            !host_.question(tr("Il produttore %1 (%2) esiste già: vuoi sostituirlo con questo?")
                                .arg(key, *other)))
            return false;
    }
    const QString problem = saveProducer(host_.data(), *code, form_->name());
    if (!problem.isEmpty())
        host_.error(problem);
    return problem.isEmpty();
}
