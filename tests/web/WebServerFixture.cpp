#include "WebServerFixture.h"

StoredNote archivedNote(int num) {
    static const QDate days[] = {QDate(2026, 12, 10), QDate(2026, 12, 11), QDate(2026, 12, 11),
                                 QDate(2026, 12, 12)};
    StoredNote n;
    n.num = num;
    n.data = QDateTime(days[num - 1], QTime(8 + num, 15, 30));
    n.programma = num == 4 ? "06" : "05";
    n.bolla = QStringLiteral("B%1").arg(num);
    n.produttore = num == 4 ? "12" : "7";
    n.note = QStringLiteral("consegna %1").arg(num);
    n.codicebarre = QStringLiteral("800123456789%1").arg(num);
    for (int q = 0; q < 4; ++q)
        for (int c = 0; c < 15; ++c)
            n.totals.tot[q][c] = 1000 * num + 37 * q + c;
    n.totals.totq5 = 250 * num;
    n.totals.totpartita = 900 + num;
    return n;
}

ServedArchive::ServedArchive(DatabaseEngine engine)
    : db_(engine) {}

ServedArchive::~ServedArchive() {
    server_.reset();
    writer_.close();
}

bool ServedArchive::fill() {
    if (!writer_.open(db_.alias()))
        return false;
    bool stored = writer_.storeRow(TableId::Programmi, "05", testProgramRow("Mele Golden"));
    stored = stored && writer_.storeRow(TableId::Produttori, "7",
                                        {{"num", 7}, {"descrizione", "Rossi Mario"}});
    stored = stored && writer_.storeRow(TableId::Produttori, "12",
                                        {{"num", 12}, {"descrizione", "Bianchi Anna"}});
    for (int num = 1; num <= kArchivedNotes && stored; ++num)
        stored = writer_.storeNote(archivedNote(num));
    return stored;
}

quint16 ServedArchive::serve(WebConfig config, WebLimits limits) {
    const DatabaseAlias alias = db_.alias();
    server_ = std::make_unique<WebServer>(
        board,
        [alias](TDataModule1& data) {
            return data.open(alias, TDataModule1::Access::ReadOnly, PageCheck::Done);
        },
        limits);
    const WebServer::Started started = server_->start(config);
    if (!started.port)
        ADD_FAILURE() << started.problem.toStdString();
    return started.port;
}
