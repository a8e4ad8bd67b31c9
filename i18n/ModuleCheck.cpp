#include "ModuleCheck.h"

#include <QtEndian>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned char kMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                      0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// The blocks after the magic: a tag byte, a 32-bit big-endian length, that many bytes.
enum Block : unsigned char { Contexts = 0x2f, Hashes = 0x42, Messages = 0x69, Dependencies = 0x96 };

// The fields of a message record, each a tag byte; all but the end and the obsolete one carry
// a 32-bit big-endian length and that many bytes.
enum Field : unsigned char {
    End = 1,
    Translation = 3,
    Obsolete = 5,
    SourceText = 6,
    Context = 7,
    Comment = 8
};

// A translation stored as "no text": its length field alone, no bytes after it.
constexpr quint32 kNullTranslation = 0xffffffff;

// A block's bytes and where they start in the file (for the damage's place).
struct Bytes {
    const unsigned char* data = nullptr;
    qsizetype size = 0;
    qsizetype offset = 0;

    bool present() const { return data != nullptr; }
    quint32 read32(qsizetype at) const { return qFromBigEndian<quint32>(data + at); }
    quint16 read16(qsizetype at) const { return qFromBigEndian<quint16>(data + at); }
};

QString at(const char* what, qsizetype offset) {
    return QStringLiteral("%1 (byte %2)").arg(QString::fromUtf8(what)).arg(offset);
}

// Walks every record of the messages block; each must end inside the block, and the records
// must fill it. Marks where each record starts.
QString walkMessages(const Bytes& messages, std::vector<bool>& recordStarts) {
    const qsizetype base = messages.offset;
    recordStarts.assign(std::size_t(messages.size), false);
    qsizetype pos = 0;
    while (pos < messages.size) {
        recordStarts[std::size_t(pos)] = true;
        for (;;) {
            if (pos >= messages.size)
                return at("messaggio oltre la fine del suo blocco", base + pos);
            const unsigned char field = messages.data[pos++];
            if (field == End)
                break;
            if (messages.size - pos < 4)
                return at("campo di messaggio tagliato", base + pos);
            if (field == Obsolete) {
                pos += 4;
                continue;
            }
            if (field != Translation && field != SourceText && field != Context && field != Comment)
                return at("campo di messaggio sconosciuto", base + pos - 1);
            const quint32 length = messages.read32(pos);
            pos += 4;
            if (field == Translation && length == kNullTranslation)
                continue;
            if (length > quint64(messages.size - pos))
                return at("lunghezza di messaggio oltre il suo blocco", base + pos - 4);
            if (field == Translation && length % 2 != 0)
                return at("lunghezza dispari di una traduzione", base + pos - 4);
            pos += qsizetype(length);
        }
    }
    return {};
}

// Every entry of the hash table (hash, offset) must point at the start of a record.
QString checkHashes(const Bytes& hashes, const std::vector<bool>& recordStarts) {
    const qsizetype base = hashes.offset;
    if (hashes.size % 8 != 0)
        return at("tabella dei messaggi di lunghezza errata", base);
    for (qsizetype entry = 0; entry < hashes.size; entry += 8) {
        const quint32 offset = hashes.read32(entry + 4);
        if (offset >= recordStarts.size() || !recordStarts[offset])
            return at("tabella dei messaggi che non punta a un messaggio", base + entry + 4);
    }
    return {};
}

// The table of contexts: a count of slots, the slots (16-bit offsets in pairs of bytes past the
// slots), and at each offset a list of names (a length byte and the name) up to a length 0.
QString checkContexts(const Bytes& contexts) {
    const qsizetype base = contexts.offset;
    if (contexts.size < 2)
        return at("tabella dei contesti tagliata", base);
    const qsizetype slotCount = contexts.read16(0);
    const qsizetype names = 2 + 2 * slotCount;
    if (slotCount == 0 || names > contexts.size)
        return at("tabella dei contesti di lunghezza errata", base);
    for (qsizetype slot = 0; slot < slotCount; ++slot) {
        const quint16 offset = contexts.read16(2 + 2 * slot);
        if (offset == 0)
            continue;
        qsizetype pos = names + 2 * qsizetype(offset);
        for (;;) {
            if (pos >= contexts.size)
                return at("contesto oltre la fine della sua tabella", base + 2 + 2 * slot);
            const qsizetype length = contexts.data[pos++];
            if (length == 0)
                break;
            if (length > contexts.size - pos)
                return at("contesto oltre la fine della sua tabella", base + pos - 1);
            pos += length;
        }
    }
    return {};
}

} // namespace

QString moduleDamage(QByteArrayView module) {
    const auto* data = reinterpret_cast<const unsigned char*>(module.data());
    const qsizetype size = module.size();
    if (size < qsizetype(sizeof kMagic) || std::memcmp(data, kMagic, sizeof kMagic) != 0)
        return QStringLiteral("non è un modulo di lingua (intestazione errata)");

    Bytes messages, hashes, contexts;
    qsizetype pos = sizeof kMagic;
    while (pos < size) {
        if (size - pos < 5)
            return at("blocco tagliato alla fine del file", pos);
        const unsigned char tag = data[pos];
        const quint32 length = qFromBigEndian<quint32>(data + pos + 1);
        // Qt stops reading at an empty block and would take what follows for no part of it.
        if (tag == 0 || length == 0)
            return at("blocco vuoto", pos);
        if (length > quint64(size - pos - 5))
            return at("lunghezza di blocco oltre la fine del file", pos + 1);
        // Qt would load the modules it names from their files, past this check.
        if (tag == Dependencies)
            return at("modulo che ne richiede altri", pos);
        const Bytes block{data + pos + 5, qsizetype(length), pos + 5};
        Bytes* known = tag == Messages   ? &messages
                       : tag == Hashes   ? &hashes
                       : tag == Contexts ? &contexts
                                         : nullptr;
        if (known != nullptr) {
            if (known->present())
                return at("blocco ripetuto", pos);
            *known = block;
        }
        pos += 5 + qsizetype(length);
    }

    std::vector<bool> recordStarts;
    QString damage = walkMessages(messages, recordStarts);
    if (damage.isEmpty())
        damage = checkHashes(hashes, recordStarts);
    if (damage.isEmpty() && contexts.present())
        damage = checkContexts(contexts);
    return damage;
}
