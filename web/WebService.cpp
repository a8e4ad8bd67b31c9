/*
 * Serves the login page and the JSON API on the web thread. The constructor builds the access
 * check and the archive module and registers every route; listen() then checks the address, port
 * and TLS files and binds a GuardedTcpServer to the HTTP server. Each route but login and logout
 * goes through guarded(), which checks the Host header and then access before calling the answer,
 * and marks the response no-store unless it already has a Cache-Control. Data handlers get the
 * archive through archive(), which opens it on first need, and unreadable() closes it after a read
 * error so that the next request opens it again.
 */
#include "WebService.h"

#include "ApiJson.h"
#include "ApiParameters.h"
#include "ExportFile.h"
#include "ExportLine.h"
#include "GuardedTcpServer.h"
#include "HostCheck.h"
#include "LoginPage.h"
#include "NotePdfArchive.h"
#include "ReportDocument.h"
#include "TlsCredentials.h"
#include "WebPages.h"
#include "databaseacc.h"
#include "printboll.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

namespace {

using Status = QHttpServerResponse::StatusCode;

// Ends the path of a note's PDF: "/api/v1/notes/42.pdf" gives number "42.pdf", which is chopped to
// "42" for notePdf().
constexpr QStringView kPdf = u".pdf";

QHttpServerResponse error(const QString& message, Status status) {
    return QHttpServerResponse(errorJson(message), status);
}

QHttpServerResponse seeOther(const QByteArray& location) {
    QHttpServerResponse response(Status::SeeOther);
    response.setHeader("Location", location);
    return response;
}

// None gives 200, WrongKey 401, and any other notice 429. This matches what guarded() and logIn()
// send for too many wrong tokens.
QHttpServerResponse login(LoginNotice notice) {
    const Status status = notice == LoginNotice::None       ? Status::Ok
                          : notice == LoginNotice::WrongKey ? Status::Unauthorized
                                                            : Status::TooManyRequests;
    QHttpServerResponse response("text/html; charset=utf-8", loginPage(notice), status);
    // Not to be framed by another site's page, nor to send the form anywhere else.
    response.setHeader("Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; "
                                                  "form-action 'self'; frame-ancestors 'none'");
    // The page is never kept, so a notice shown once does not come back from the cache.
    response.setHeader("Cache-Control", "no-store");
    return response;
}

// The one field of the login form, as a browser sends it (application/x-www-form-urlencoded).
QByteArray tokenField(const QByteArray& body) {
    // '+' is turned into a space before QUrlQuery decodes, since the form writes a space as '+'
    // and QUrlQuery does not. Decoding first would turn a real '+', sent as %2B, into a space:
    // "token=a+b%2Bc" gives "a b+c". A form without the field gives an empty token, which tryToken
    // refuses without counting.
    QString form = QString::fromUtf8(body);
    form.replace(u'+', u' ');
    return QUrlQuery(form).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded).toUtf8();
}

// A file to save rather than to show.
QHttpServerResponse download(const QByteArray& type, const QByteArray& contents,
                             const QString& fileName) {
    QHttpServerResponse response(type, contents);
    response.setHeader("Content-Disposition",
                       QByteArray("attachment; filename=\"") + fileName.toUtf8() + '"');
    return response;
}

} // namespace

// access_ is given address_, so it depends on address_ being declared, and so initialised,
// earlier. A bind address that does not parse leaves address_ null for listen() to report.
WebService::WebService(const WebConfig& config, const WebLimits& limits, ArchiveOpener open,
                       const LiveSnapshotBoard& board)
    : config_(config)
    , limits_(limits)
    , address_(config.bindAddress)
    , open_(std::move(open))
    , board_(board)
    , access_(address_, config.tokenHash, limits)
    , data_(std::make_unique<TDataModule1>()) {
    // Routes exist before listen() binds the server, so no request can arrive at an HTTP server
    // with no routes.
    addRoutes();
}

WebService::~WebService() = default;

// Returns the port served, or 0 with problem_ saying why; each check below stops at the first
// problem.
quint16 WebService::listen() {
    if (address_.isNull()) {
        problem_ = QStringLiteral("%1 is not an IP address").arg(config_.bindAddress);
        return 0;
    }
    // Accepts -1 (kAnyFreePort) to 65535. Port 0 is caught by WebServer before a service is made.
    if (config_.port < WebConfig::kAnyFreePort || config_.port > 65535) {
        problem_ = QStringLiteral("%1 is not a TCP port").arg(config_.port);
        return 0;
    }
    const TlsCredentials tls = readTlsCredentials(config_.certificatePem, config_.keyPem);
    if (!tls.problem.isEmpty()) {
        problem_ = tls.problem;
        return 0;
    }
    tcp_ = new GuardedTcpServer(limits_, &http_);
    // Encryption is set before listening, and secure_ then adds Secure to every session cookie.
    if (tls.configuration) {
        tcp_->encrypt(*tls.configuration);
        secure_ = true;
    }
    // kAnyFreePort becomes 0, which lets the system pick a port; serverPort() below returns the
    // one it picked.
    const quint16 port = config_.port == WebConfig::kAnyFreePort ? 0 : quint16(config_.port);
    if (!tcp_->listen(address_, port)) {
        problem_ = QStringLiteral("cannot listen on %1 port %2: %3")
                       .arg(config_.bindAddress)
                       .arg(config_.port)
                       .arg(tcp_->errorString());
        return 0;
    }
    // The HTTP server takes the socket server only after it listens, so a failed listen binds
    // nothing.
    http_.bind(tcp_);
    return tcp_->serverPort();
}

// The login routes are registered unguarded; behind guarded() no browser without a session could
// ever reach the form.
void WebService::addRoutes() {
    using Method = QHttpServerRequest::Method;
    // The login page and its form need no access, or none could be had.
    http_.route(QStringLiteral("/login"), Method::Get,
                [](const QHttpServerRequest&) { return login(LoginNotice::None); });
    http_.route(QStringLiteral("/login"), Method::Post,
                [this](const QHttpServerRequest& request) { return logIn(request); });
    // Logout is not guarded either: it only ends the session the cookie names and clears the
    // cookie.
    http_.route(QStringLiteral("/logout"), Method::Get | Method::Post,
                [this](const QHttpServerRequest& request) { return logOut(request); });
    // WebPages registers its own routes, each answered through this same guarded() by way of the
    // lambda.
    pages_ = std::make_unique<WebPages>(
        http_, board_, config_, limits_, access_,
        [this](auto& request, auto& answer) { return guarded(request, answer); });
    // Later pages go here, each behind guarded() like these.
    http_.route(QStringLiteral("/api/v1/status"), Method::Get,
                [this](const QHttpServerRequest& request) {
                    return guarded(request, [this] { return status(); });
                });
    http_.route(QStringLiteral("/api/v1/totals"), Method::Get,
                [this](const QHttpServerRequest& request) {
                    return guarded(request, [this] { return totals(); });
                });
    http_.route(QStringLiteral("/api/v1/notes"), Method::Get,
                [this](const QHttpServerRequest& request) {
                    return guarded(request, [this, &request] { return notes(request); });
                });
    // One route for a note and its PDF: the router reads a "." in a path as any character.
    http_.route(QStringLiteral("/api/v1/notes/<arg>"), Method::Get,
                [this](const QString& number, const QHttpServerRequest& request) {
                    // number and request may be captured by reference because guarded() calls the
                    // answer before it returns.
                    return guarded(request, [this, &number] {
                        return number.endsWith(kPdf) ? notePdf(number.chopped(kPdf.size()))
                                                     : note(number);
                    });
                });
    http_.route(QStringLiteral("/api/v1/producers"), Method::Get,
                [this](const QHttpServerRequest& request) {
                    return guarded(request, [this] { return producers(); });
                });
    http_.route(QStringLiteral("/api/v1/producers/<arg>/statement"), Method::Get,
                [this](const QString& code, const QHttpServerRequest& request) {
                    return guarded(request,
                                   [this, &code, &request] { return statement(code, request); });
                });
    http_.route(QStringLiteral("/api/v1/export"), Method::Get,
                [this](const QHttpServerRequest& request) {
                    return guarded(request, [this, &request] { return exportFile(request); });
                });
    // Unknown paths are guarded too, so a refused client gets the same 401 or redirect as for a
    // real path, not a 404.
    http_.setMissingHandler(
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            guarded(request, [] {
                return error(QStringLiteral("no such path"), Status::NotFound);
            }).write(std::move(responder));
        });
}

// Every branch replaces the 500 the response starts as. Example: a browser with no session asking
// for "/notes" gets 303 to /login, and a script asking for "/api/v1/totals" with no token gets 401
// with "WWW-Authenticate: Bearer".
QHttpServerResponse WebService::guarded(const QHttpServerRequest& request, const Answer& answer) {
    QHttpServerResponse response(Status::InternalServerError);
    // The Host header is checked before the access check, so a request it turns away never reaches
    // the wrong-token count.
    if (!hostAdmitted(address_, request.value("Host"))) {
        response = error(QStringLiteral("the Host header must name the loopback: 127.0.0.1, "
                                        "localhost or [::1]"),
                         Status::MisdirectedRequest);
    } else if (const auto access =
                   access_.check(request.remoteAddress(), request.value("Authorization"),
                                 request.value("Cookie"));
               access == WebAccessCheck::Access::Admitted) {
        response = answer();
    } else if (access == WebAccessCheck::Access::TooManyWrong) {
        // API paths get JSON with 429, pages get the login form with its notice, which login()
        // also sends as 429.
        response = request.url().path().startsWith(QLatin1String("/api/"))
                       ? error(QStringLiteral("too many wrong tokens"), Status::TooManyRequests)
                       : login(LoginNotice::TooManyWrong);
    } else if (request.url().path().startsWith(QLatin1String("/api/"))) {
        response = error(QStringLiteral("a valid access token is needed"), Status::Unauthorized);
        response.setHeader("WWW-Authenticate", "Bearer");
    } else {
        response = seeOther("/login");
    }
    // Only a file of the pages says otherwise: every answer with data, and every refusal, is not
    // kept.
    if (!response.hasHeader("Cache-Control"))
        response.setHeader("Cache-Control", "no-store");
    return response;
}

// A wrong or limited token gets the form again with 401 or 429; only an admitted one gets 303 to
// "/" with the new session's cookie.
QHttpServerResponse WebService::logIn(const QHttpServerRequest& request) {
    const WebAccessCheck::LogIn logIn =
        access_.logIn(request.remoteAddress(), tokenField(request.body()));
    if (logIn.access != WebAccessCheck::Access::Admitted)
        return login(logIn.access == WebAccessCheck::Access::TooManyWrong
                         ? LoginNotice::TooManyWrong
                         : LoginNotice::WrongKey);
    QHttpServerResponse response = seeOther("/");
    response.setHeader("Set-Cookie", sessionCookieHeader(logIn.session, secure_));
    response.setHeader("Cache-Control", "no-store");
    return response;
}

QHttpServerResponse WebService::logOut(const QHttpServerRequest& request) {
    access_.logOut(request.value("Cookie"));
    QHttpServerResponse response = seeOther("/login");
    // The browser's cookie is cleared even when the session it named was unknown or had already
    // ended.
    response.setHeader("Set-Cookie", sessionCookieHeader({}, secure_));
    response.setHeader("Cache-Control", "no-store");
    return response;
}

// Reuses the open connection, else opens it with open_. failure is filled with a 503 only when
// null is returned, and callers return it as it stands.
TDataModule1* WebService::archive(QHttpServerResponse& failure) {
    if (data_->isOpen() || open_(*data_))
        return data_.get();
    failure = error(QStringLiteral("archive not available: %1").arg(data_->lastError()),
                    Status::ServiceUnavailable);
    return nullptr;
}

QHttpServerResponse WebService::unreadable() {
    // The reason is read before close(); closing makes the next request go through archive() and
    // open the archive again.
    const QString reason = data_->lastError();
    data_->close();
    return error(QStringLiteral("archive not readable: %1").arg(reason),
                 Status::ServiceUnavailable);
}

QHttpServerResponse WebService::status() const {
    // An empty snapshot before the first reading is answered 503, not as zero values.
    const auto snapshot = board_.current();
    if (!snapshot)
        return error(QStringLiteral("no reading yet"), Status::ServiceUnavailable);
    return QHttpServerResponse(statusJson(*snapshot));
}

QHttpServerResponse WebService::totals() const {
    const auto snapshot = board_.current();
    if (!snapshot)
        return error(QStringLiteral("no reading yet"), Status::ServiceUnavailable);
    return QHttpServerResponse(totalsJson(*snapshot));
}

QHttpServerResponse WebService::notes(const QHttpServerRequest& request) {
    // The filter is read first, so a bad query gets 400 without the archive being opened.
    const NoteFilterRead read = readNoteFilter(request.query());
    if (!read.filter)
        return error(read.problem, Status::BadRequest);
    const NoteFilter& filter = *read.filter;
    QHttpServerResponse failure(Status::InternalServerError);
    TDataModule1* data = archive(failure);
    if (!data)
        return failure;
    const auto found = data->notesBetween(filter.period.start(), filter.period.end());
    // notesBetween gives nothing on a read error, as opposed to an empty list for a period with no
    // notes.
    if (!found)
        return unreadable();
    QJsonArray lines;
    for (const NoteView& view : *found)
        if (!filter.producer || sameProducer(view.note.produttore, *filter.producer))
            lines.append(noteLineJson(view));
    return QHttpServerResponse(lines);
}

QHttpServerResponse WebService::note(const QString& number) {
    const std::optional<int> num = readNoteNumber(number);
    if (!num)
        return error(QStringLiteral("a note number is digits only"), Status::BadRequest);
    QHttpServerResponse failure(Status::InternalServerError);
    TDataModule1* data = archive(failure);
    if (!data)
        return failure;
    const std::optional<NoteView> view = data->findNote(*num);
    // findNote gives nothing both for a missing note and on an error; lastError tells them apart,
    // and only the first is 404.
    if (!view) {
        if (!data->lastError().isEmpty())
            return unreadable();
        return error(QStringLiteral("no note %1").arg(*num), Status::NotFound);
    }
    std::optional<QString> description;
    // A program with no row leaves the description unset rather than failing the note; only a read
    // error fails it.
    if (const auto program = data->findRow(TableId::Programmi, view->note.programma.trimmed()))
        description = program->value(QStringLiteral("descrizione")).toString();
    else if (!data->lastError().isEmpty())
        return unreadable();
    // The whole producer list is read so that producerNameFor can pick the note's name from it.
    const QVector<Row> producers = data->listRows(TableId::Produttori);
    if (!data->lastError().isEmpty())
        return unreadable();
    const std::optional<QString> producerName = producerNameFor(view->note.produttore, producers);
    return QHttpServerResponse(noteJson(*view, description, producerName));
}

QHttpServerResponse WebService::producers() {
    QHttpServerResponse failure(Status::InternalServerError);
    TDataModule1* data = archive(failure);
    if (!data)
        return failure;
    const QVector<Row> rows = data->listRows(TableId::Produttori);
    if (!data->lastError().isEmpty())
        return unreadable();
    QJsonArray list;
    for (const Row& row : rows)
        list.append(producerJson(row));
    return QHttpServerResponse(list);
}

QHttpServerResponse WebService::notePdf(const QString& number) {
    const std::optional<int> num = readNoteNumber(number);
    if (!num)
        return error(QStringLiteral("a note number is digits only"), Status::BadRequest);
    QHttpServerResponse failure(Status::InternalServerError);
    TDataModule1* data = archive(failure);
    if (!data)
        return failure;
    // Checks run in order: read error, then missing note, then missing program, each with its own
    // answer.
    const NoteToPrint found = readNoteToPrint(*data, *num);
    if (!found.archiveProblem.isEmpty())
        return unreadable();
    if (!found.note)
        return error(QStringLiteral("no note %1").arg(*num), Status::NotFound);
    if (!found.program)
        return error(QStringLiteral("the program %1 of note %2 is not in the archive")
                         .arg(found.note->note.programma.trimmed())
                         .arg(*num),
                     Status::NotFound);
    // The same moment is printed on the note and used for the file name's time.
    const SheetContext context{QDateTime::currentDateTime(), config_.reports.decimalPoint,
                               config_.reports.printedBy};
    const ReportDocument document = TPrint_boll::noteDocument(
        *found.note, *found.program, TPrint_boll::requestedReport(found.note->note), context);
    QString problem;
    const QByteArray pdf = reportPdfBytes(document, problem);
    // The drawing problem is not sent to the client; the answer only says the PDF could not be
    // drawn.
    if (!problem.isEmpty())
        return error(QStringLiteral("the PDF could not be drawn"), Status::InternalServerError);
    const QString fileName =
        notePdfName(*num, found.note->note.data.date(), context.printedAt.time());
    return download("application/pdf", pdf, fileName);
}

QHttpServerResponse WebService::statement(const QString& code, const QHttpServerRequest& request) {
    // The code and the period are both checked before the archive is touched, so bad input is 400
    // without opening it.
    const std::optional<int> producer = readProducerCode(code);
    if (!producer)
        return error(QStringLiteral("a producer code is 1 to 5 digits"), Status::BadRequest);
    const PeriodRead read = readPeriod(request.query());
    if (!read.period)
        return error(read.problem, Status::BadRequest);
    QHttpServerResponse failure(Status::InternalServerError);
    TDataModule1* data = archive(failure);
    if (!data)
        return failure;
    const QVector<Row> rows = data->listRows(TableId::Produttori);
    if (!data->lastError().isEmpty())
        return unreadable();
    const Row* row = producerRowFor(*producer, rows);
    // Notes of the period, kept only when sameProducer matches the asked code; nothing on a read
    // error.
    const auto ofProducer = [&](const Period& period) -> std::optional<QVector<NoteView>> {
        const auto found = data->notesBetween(period.start(), period.end());
        if (!found)
            return std::nullopt;
        QVector<NoteView> notes;
        for (const NoteView& view : *found)
            if (sameProducer(view.note.produttore, *producer))
                notes.append(view);
        return notes;
    };
    const auto notes = ofProducer(*read.period);
    if (!notes)
        return unreadable();
    // A producer whose row was deleted still has its notes: only a code that names neither is
    // unknown.
    if (!row && notes->isEmpty()) {
        // A second, default-constructed Period is read only in this case, so a code with no row
        // and no notes in any period it covers is 404.
        const auto ever = ofProducer(Period{});
        if (!ever)
            return unreadable();
        if (ever->isEmpty())
            return error(QStringLiteral("no producer %1").arg(*producer), Status::NotFound);
    }
    // Without a row, the code is written as the parsed number and the name is left unset.
    const QString codice = row ? row->value(QStringLiteral("codice")).toString().trimmed()
                               : QString::number(*producer);
    std::optional<QString> name;
    if (row)
        name = row->value(QStringLiteral("descrizione")).toString();
    return QHttpServerResponse(statementJson(codice, name, *read.period, *notes));
}

QHttpServerResponse WebService::exportFile(const QHttpServerRequest& request) {
    const PeriodRead read = readPeriod(request.query());
    if (!read.period)
        return error(read.problem, Status::BadRequest);
    QHttpServerResponse failure(Status::InternalServerError);
    TDataModule1* data = archive(failure);
    if (!data)
        return failure;
    // A period with no notes gives an empty file, still answered 200.
    const auto notes = data->notesBetween(read.period->start(), read.period->end());
    if (!notes)
        return unreadable();
    QByteArray lines;
    for (const NoteView& note : *notes)
        lines += exportLine(note, config_.reports.decimalPoint);
    return download("text/plain; charset=windows-1252", lines,
                    exportFileName(QDate::currentDate()));
}
