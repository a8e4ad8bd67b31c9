#pragma once

#include <QString>
#include <QVector>
#include <optional>

class TDataModule1;

// The producers (table produttori). A producer's code is its number written in decimal ("7");
// delivery notes name their producer by that code. Every operation on a list line goes by the
// code of that line's producer, never by the line's place.

// Codes run from 1 to 9999: the note editor and the lot data keep four characters of a code.
inline constexpr int kHighestProducerCode = 9999;

// One line of the producer list: "(   7) Rossi".
struct ProducerEntry {
    QString code;
    QString name;
    QString line;
};

// Every producer, in the numeric order of the codes ("10" after "9"); empty when the archive has
// no producer table.
QVector<ProducerEntry> listProducers(TDataModule1& data);
// The name of the producer with this code; nothing when there is none.
std::optional<QString> findProducer(TDataModule1& data, const QString& code);
// Stores the name under the code, replacing the name of the producer with that code or adding
// the producer. Empty on success, otherwise why nothing was stored.
QString saveProducer(TDataModule1& data, int code, const QString& name);
// A code that is not stored is no failure.
bool deleteProducer(TDataModule1& data, const QString& code);
// The code offered to a new producer: one above the highest number or code in use.
int nextProducerCode(TDataModule1& data);
// The code typed for a producer: a whole number from 1 to kHighestProducerCode, or nothing.
std::optional<int> producerCode(const QString& typed);
