#pragma once
// A stand-in for the LAN server, for every test of the server mode. It listens on 127.0.0.1 on an
// ephemeral port, on a thread of its own, and speaks the protocol of docs/server-protocol.md:
// the server time stamp, the service contract, the service methods, and the program's own
// commands carried by GetPOs, AddPO, UpdatePO and GetPO_ById.
//
// Replies are scripted by name. A name is a service method ("GetServerInfo", "_contract_",
// "Booking_DeleteAll", ...), "Timestamp", or the name of a command carried by a method: the root
// member of the request ("saveBooking", "deleteBooking", "selectOneBooking", "getBookingEvents",
// ...), the "cmdName" inside "request_bookingCode", "request_courses" and "request_previousData"
// ("createBookingCode", ...), or the "method" inside "request_v1"
// ("next_cfg_numerazione_ricevuta_fiscale", ...), or the table of a table access
// ("DefinizioneProgetto" for "/cx/DefinizioneProgetto/12"). A command's script wins over its method's.
// For each call the fake takes, in order: the next queued reply of the name, the handler of the
// name, the fixed reply of the name, then its own default.
//
//   calvexa_test::FakeLanServer server;
//   ASSERT_TRUE(server.Start());
//   server.SetReply(u"getBookingEvents"_s, FakeReply::Text(u"<bookingData ...>"_s));
//   server.QueueReply(u"saveBooking"_s, FakeReply::Text(json).Delay(500));   // a time-out once
//   server.SetHandler(u"deleteBooking"_s, [](const FakeLanCall& c) { return FakeReply::Text(...); });
//
// It can be told to fail: a delay past the client's time-out, an empty or non-JSON body, an HTTP
// error, closing without a reply, a wrong contract, no time stamp; UnusedPort() gives a port where
// nothing listens, for a refused connection.
//
// Routes follow the server framework's wire protocol (orm-rest-wire.md), root "cx", root and
// table names in any case: "cx/TimeStamp", "cx/CalvexaServerMethods.<Method>", "cx?sql=<SELECT>"
// (named "ORM.Execute"), "cx/Booking/<id>" ("ORM.SelectOne"), "cx/Booking?select=&where="
// ("ORM.Select", where a "?" binds NULL as the framework binds it), SQL in a POST body (403: the
// default rights have no reSQL). Query members it does not know are ignored; anything it does not
// route answers 400 with the framework's error object. Tables answer in the form SetTableForm
// gives (expanded by default; an empty result always as the non-expanded header).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "FakeOrmSql.h"

class TJSONObject;

namespace calvexa_test {

// One request the fake received.
struct FakeLanCall {
    QByteArray HttpMethod;  // "GET", "POST"
    QString Path;           // "/cx/CalvexaServerMethods.GetPOs"
    QByteArray Body;
    QString ServiceMethod;  // "GetPOs", "_contract_"; "" for the time stamp
    QStringList Args;       // the arguments: a string's text, any other value as JSON
    QString CommandName;    // the name the call was scripted by (see the header comment)
    QString Token;          // the command's "token" or "requestUID"; "" when none
    QByteArray RequestLine; // as received: "GET /cx?sql=select+... HTTP/1.1"
    QString Sql;            // a table read's SQL, its "sql" query member decoded
    // The first argument: the command's request text.
    QString RequestText() const { return Args.value(0); }
};

struct FakeReply {
    enum class Kind { Http, CloseWithoutReply };

    // {"result":["<text>"]}: a method's text result.
    static FakeReply Text(const QString& a_result);
    // {"result":<outputs>}: the outputs as a JSON array text, "[true]", "[]".
    static FakeReply Outputs(const QString& a_outputsJSONArray);
    // A body of one's own.
    static FakeReply Raw(const QByteArray& a_body, int a_status = 200,
                         const QByteArray& a_contentType = QByteArrayLiteral("application/json; charset=UTF-8"));
    static FakeReply EmptyBody();
    static FakeReply NotJSON();
    // The status with {"errorCode":status,"errorText":text}.
    static FakeReply HttpError(int a_status, const QString& a_errorText);
    // The connection closed after the request, without any reply.
    static FakeReply CloseWithoutReply();
    // The reply is sent only after this many milliseconds.
    FakeReply& Delay(int a_ms) {
        DelayMs = a_ms;
        return *this;
    }

    Kind ReplyKind = Kind::Http;
    int Status = 200;
    QByteArray ContentType = QByteArrayLiteral("application/json; charset=UTF-8");
    QByteArray Body;
    QByteArray Location;  // sent as the "Location" header when not empty
    int DelayMs = 0;
};

class FakeLanServer {
public:
    using Handler = std::function<FakeReply(const FakeLanCall& a_call)>;

    FakeLanServer();
    // Stops the server.
    ~FakeLanServer();
    FakeLanServer(const FakeLanServer&) = delete;
    FakeLanServer& operator=(const FakeLanServer&) = delete;

    // Listens on 127.0.0.1 on an ephemeral port.
    [[nodiscard]] bool Start();
    // Closes the listener and every open connection; Start listens again (on a new port).
    void Stop();
    bool IsListening() const;
    quint16 Port() const;
    static QString Address();
    // A loopback port where nothing listens (bound, then released).
    static quint16 UnusedPort();

    // The identity the fake states. Defaults: contract "27E14B16FB6B4E7F", server "Fake LAN
    // Server" version "2024.1" (number 20240100, season 2024), the packed current time as time stamp.
    void SetContract(const QString& a_contract);
    void SetServerInfo(const QString& a_name, const QString& a_versionDisplayText, int a_versionNumber = 20240100,
                       int a_versionSeason = 2024);
    // 0 makes the fake deny a time stamp (the client then counts as not connected).
    void SetTimeStamp(int64_t a_timeStamp);
    // The form of the table replies (default: expanded, "ID", 0/1, numbers as numbers).
    void SetTableForm(const FakeTableForm& a_form);
    FakeTableForm TableForm() const;

    void SetReply(const QString& a_name, const FakeReply& a_reply);
    void QueueReply(const QString& a_name, const FakeReply& a_reply);
    void SetHandler(const QString& a_name, Handler a_handler);
    // Every reply of every name is delayed at least this long.
    void SetMinimumDelay(int a_ms);
    // Drops every script of every name (the identity stays).
    void ClearScripts();

    // The fake's own state, answering the commands that no script answers.
    // Receipt numbering ("request_v1"): the numbering's JSON, "" while the server has none; "next"
    // answers the stored numbering and advances its "next_number"; "get" answers it (next number
    // 1 when none); "set" stores the data; "set_if_not_exist" stores it only when none is stored.
    void SetReceiptNumbering(const QString& a_numberingJSON);
    QString ReceiptNumbering() const;
    // Booking codes ("request_bookingCode"): "createBookingCode" answers "BC" and the serial
    // number, then advances it (default 1); "peekBookingCode" the serial number; "writeBookingCode"
    // stores a number above 0; the definition is answered in Base64 (not executed while none is
    // stored) and stored from Base64.
    void SetBookingCodeSerialNumber(int64_t a_value);
    int64_t BookingCodeSerialNumber() const;
    void SetBookingCodeDefinition(const QString& a_definitionJSON);
    QString BookingCodeDefinition() const;

    // Bookings: "saveBooking" stores the booking data (a new id, or the record of the document's
    // "id") and answers the id; a token already stored is a retry and gets the first answer again,
    // storing nothing. "deleteBooking" and "selectOneBooking" find the record by "bookingId" (not
    // executed, error 404, when unknown). The table access (docs/server-protocol.md) reads them as
    // the table "Booking" with its 37 columns (those the fake does not keep are empty): its calls
    // are named "ORM.Execute", "ORM.SelectOne" and "ORM.Select".
    int64_t AddBooking(const QString& a_bookingDocumentJSON);
    int BookingCount() const;
    QList<int64_t> BookingIds() const;
    QString BookingDocument(int64_t a_id) const;  // "" when none
    void SetBookingModTime(int64_t a_id, int64_t a_modTime);

    // What the fake itself answers to a call (its own state, then its defaults), for handlers that
    // change it, delay it or count it: server.SetHandler(n, [&](auto& c) { return server.OwnReply(c).Delay(900); }).
    FakeReply OwnReply(const FakeLanCall& a_call);

    QList<FakeLanCall> Calls() const;
    // The calls scripted by that name.
    QList<FakeLanCall> CallsOf(const QString& a_name) const;
    int CountOf(const QString& a_name) const;
    void ClearCalls();
    // The most requests the fake was answering at the same time.
    int MaxConcurrentRequests() const;

    // Reply texts in the server's forms, for handlers.
    // {"response":{"token","cmdName","cmdExecuted":1,"errorMessage","resultDataFormat","resultData",
    //  "serverState":{"actionsCount"},"serverAction":{"actionNumber","elapsedMs"}}}, empty members left out.
    static QString ResponseEnvelope(const FakeLanCall& a_call, bool a_executed, const QString& a_resultData,
                                    const QString& a_errorMessage = QString(), int a_resultDataFormat = 0);
    // {"response":{"requestUID","responseUID","method","result":1,"data"}}, "result" only when OK.
    static QString InterfaceMethodResponse(const FakeLanCall& a_call, bool a_ok, const QString& a_dataJSONText);
    // {"result":{"executed","errorCode","errorText", <the members of a_extra>}}.
    static QString OperationResult(bool a_executed, int a_errorCode, const QString& a_errorText,
                                   const TJSONObject* a_extra = nullptr);
    // A refused "saveBooking": not executed, the code and message, and the collision
    // description object when the text is one.
    static QString RefusedSave(int a_errorCode, const QString& a_message, const QString& a_collisionDescriptionJSON);
    // The command name and token of a request text (see the header comment).
    static void CommandOf(const QString& a_requestText, QString& a_name, QString& a_token);

private:
    struct Impl;
    std::unique_ptr<Impl> FImpl;
};

}  // namespace calvexa_test

using calvexa_test::FakeLanCall;
using calvexa_test::FakeReply;
