#pragma once

#include "ProducerStore.h"

#include <QObject>
#include <optional>

class NoteHost;
class QWidget;
class TListaProduttori;
class TProduttori;

// The menu "Produttori": "Nuovo", "Modifica", "Cancella" and "Stampa" (the list, to look at),
// and the choice of a producer for the note editor. The windows are created once, with the
// parent given.
class ProducerActions : public QObject {
    Q_OBJECT
public:
    ProducerActions(NoteHost& host, QWidget* parent);

    TListaProduttori& list() { return *list_; }
    TProduttori& form() { return *form_; }

    void newProducer();
    void editProducer();
    void deleteProducer();
    void viewProducers();
    // The producer picked from the list; nothing when the operator cancels.
    std::optional<ProducerEntry> chooseProducer();

private:
    // Shows the form until the producer is stored or the operator cancels. A code that belongs
    // to another producer than ownCode replaces that one only when the operator says so.
    void editAndStore(const QString& code, const QString& name, const QString& ownCode);
    bool store(const QString& ownCode);

    NoteHost& host_;
    TListaProduttori* list_ = nullptr;
    TProduttori* form_ = nullptr;
};
