#include "FakeLanServer.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <mutex>
#include <optional>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonReader_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "RESTClient/TSQLRestClientHTTP_Unit.h"

using namespace Qt::StringLiterals;

namespace calvexa_test {

namespace {

QByteArray ResultBody(std::unique_ptr<TJSONValue> a_outputs) {
    TJSONObject root;
    root.AddPair(u"result"_s, std::move(a_outputs));
    return root.ToJSONBytes();
}

QByteArray ReasonPhrase(int a_status) {
    switch (a_status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// The packed date-time of the client's time stamps.
int64_t PackedNow() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDate d = now.date();
    const QTime t = now.time();
    return int64_t(t.second()) | (int64_t(t.minute()) << 6) | (int64_t(t.hour()) << 12) | (int64_t(d.day() - 1) << 17) |
           (int64_t(d.month() - 1) << 22) | (int64_t(d.year()) << 26);
}

// A request as it arrives on one connection.
struct TRequestReader {
    QByteArray Buffer;
    bool HeadDone = false;
    QByteArray Method;
    QByteArray Target;
    QByteArray RequestLine;
    qsizetype BodyLength = 0;
    bool Complete = false;
    bool Bad = false;
    QByteArray Body;

    void Feed(const QByteArray& a_bytes) {
        Buffer += a_bytes;
        if (!HeadDone) {
            const qsizetype end = Buffer.indexOf("\r\n\r\n");
            if (end < 0) {
                if (Buffer.size() > 64 * 1024) Bad = true;
                return;
            }
            const QList<QByteArray> lines = Buffer.left(end).split('\n');
            const QList<QByteArray> parts = lines.value(0).trimmed().split(' ');
            if (parts.size() < 3) {
                Bad = true;
                return;
            }
            Method = parts[0];
            Target = parts[1];
            RequestLine = lines.value(0).trimmed();
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines[i].trimmed();
                const qsizetype colon = line.indexOf(':');
                if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
                    BodyLength = line.mid(colon + 1).trimmed().toLongLong();
            }
            Buffer.remove(0, end + 4);
            HeadDone = true;
        }
        if (Buffer.size() >= BodyLength) {
            Body = Buffer.left(BodyLength);
            Complete = true;
        }
    }
};

}  // namespace

// --- replies ---

FakeReply FakeReply::Text(const QString& a_result) {
    auto outputs = std::make_unique<TJSONArray>();
    outputs->Add(a_result);
    FakeReply reply;
    reply.Body = ResultBody(std::move(outputs));
    return reply;
}

FakeReply FakeReply::Outputs(const QString& a_outputsJSONArray) {
    std::unique_ptr<TJSONValue> outputs = TJSONValue::ParseJSONValue(a_outputsJSONArray);
    if (!outputs || !outputs->IsArray()) outputs = std::make_unique<TJSONArray>();
    FakeReply reply;
    reply.Body = ResultBody(std::move(outputs));
    return reply;
}

FakeReply FakeReply::Raw(const QByteArray& a_body, int a_status, const QByteArray& a_contentType) {
    FakeReply reply;
    reply.Body = a_body;
    reply.Status = a_status;
    reply.ContentType = a_contentType;
    return reply;
}

FakeReply FakeReply::EmptyBody() { return Raw(QByteArray()); }

FakeReply FakeReply::NotJSON() { return Raw("<html><body>Not the server</body></html>", 200, "text/html"); }

FakeReply FakeReply::HttpError(int a_status, const QString& a_errorText) {
    TJSONObject jo;
    jo.AddPair(u"errorCode"_s, a_status);
    jo.AddPair(u"errorText"_s, a_errorText);
    return Raw(jo.ToJSONBytes(), a_status);
}

FakeReply FakeReply::CloseWithoutReply() {
    FakeReply reply;
    reply.ReplyKind = Kind::CloseWithoutReply;
    return reply;
}

// --- server ---

struct FakeLanServer::Impl {
    QThread Thread;
    QObject* Context = nullptr;  // lives on Thread
    QTcpServer* Server = nullptr;  // lives on Thread
    quint16 ListenPort = 0;

    mutable std::mutex Mutex;
    QString Contract = u"27E14B16FB6B4E7F"_s;
    QString ServerName = u"Fake LAN Server"_s;
    QString VersionText = u"2024.1"_s;
    int VersionNumber = 20240100;
    int VersionSeason = 2024;
    int64_t TimeStamp = -1;  // -1: the packed current time
    int MinimumDelay = 0;
    QHash<QString, FakeReply> Replies;
    QHash<QString, QList<FakeReply>> Queued;
    QHash<QString, Handler> Handlers;
    QList<FakeLanCall> Calls;
    int InFlight = 0;
    int MaxInFlight = 0;
    int64_t ActionCount = 0;

    FakeLanCall Describe(const TRequestReader& a_request) const;
    FakeReply Answer(const FakeLanCall& a_call);
    FakeReply DefaultReply(const FakeLanCall& a_call);
    std::optional<FakeReply> OwnCommandReply(const FakeLanCall& a_call);
    std::optional<FakeReply> NumberingReply(const FakeLanCall& a_call, const TJSONObject& a_inner);
    std::optional<FakeReply> BookingCodeReply(const FakeLanCall& a_call, const TJSONObject& a_inner);

    struct TBookingRecord {
        int64_t Id = 0;
        int64_t CreateTime = 0;
        int64_t ModTime = 0;
        int Stato = 0;
        QString Codice;
        QString OspiteNome;
        int64_t DateTimeStart = 0;
        int64_t DateTimeEnd = 0;
        QString Document;  // with "id" set to the record's id
    };
    std::optional<FakeReply> BookingReply(const FakeLanCall& a_call);
    std::optional<FakeReply> TableReply(const FakeLanCall& a_call);
    // Stores a booking document (new, or the record of its "id"); under Mutex.
    int64_t StoreBooking(const QString& a_document);
    int64_t NextStamp();
    // The bookings table's row of a record: "ID" and the 37 fields of the table, in order.
    static FakeOrmRow BookingRow(const TBookingRecord& a_record);
    FakeTableForm TableForm;

    QMap<int64_t, TBookingRecord> Bookings;
    int64_t NextBookingId = 1;
    int64_t LastStamp = 0;
    QHash<QString, int64_t> StoredSaveTokens;

    // The fake's own state, used by the commands no script answers.
    QString Numbering;  // the numbering's JSON; "" while the server has none
    int64_t BookingCodeSerial = 1;
    QString BookingCodeDefinition;
    void Serve(QTcpSocket* a_socket, std::shared_ptr<TRequestReader> a_request);
    void Finish(QTcpSocket* a_socket, const FakeReply& a_reply);
};

FakeLanCall FakeLanServer::Impl::Describe(const TRequestReader& a_request) const {
    FakeLanCall call;
    call.HttpMethod = a_request.Method;
    call.RequestLine = a_request.RequestLine;
    call.Path = QString::fromUtf8(QByteArray::fromPercentEncoding(a_request.Target));
    call.Body = a_request.Body;
    QString path = call.Path;
    const qsizetype q = path.indexOf(QLatin1Char('?'));
    if (q >= 0) path.truncate(q);
    // The query as the framework reads it: members it does not know are ignored.
    QHash<QString, QString> query;
    const qsizetype rawQ = a_request.Target.indexOf('?');
    if (rawQ >= 0)
        for (const QByteArray& pair : a_request.Target.mid(rawQ + 1).split('&')) {
            const qsizetype eq = pair.indexOf('=');
            const QString name = FakeOrm_UrlDecode(eq < 0 ? pair : pair.left(eq));
            if (!query.contains(name)) query.insert(name, eq < 0 ? QString() : FakeOrm_UrlDecode(pair.mid(eq + 1)));
        }
    // Root and table names match in any case.
    const QStringList segments = path.mid(path.startsWith(QLatin1Char('/')) ? 1 : 0).split(QLatin1Char('/'));
    const bool underRoot = segments.value(0).compare(u"cx"_s, Qt::CaseInsensitive) == 0;
    if (underRoot && segments.size() == 2 && segments[1].compare(u"TimeStamp"_s, Qt::CaseInsensitive) == 0) {
        call.CommandName = u"Timestamp"_s;
        return call;
    }
    if (underRoot && segments.size() == 1) {
        call.CommandName = u"ORM.Execute"_s;
        call.Sql = call.HttpMethod == "GET" ? query.value(u"sql"_s) : QString::fromUtf8(a_request.Body);
        return call;
    }
    if (underRoot && segments.size() >= 2 && segments[1].compare(u"Booking"_s, Qt::CaseInsensitive) == 0) {
        call.CommandName = segments.size() == 3 ? u"ORM.SelectOne"_s : u"ORM.Select"_s;
        if (segments.size() == 2)
            call.Sql = u"select "_s + (query.value(u"select"_s).isEmpty() ? u"*"_s : query.value(u"select"_s)) +
                       u" from Booking"_s +
                       (query.value(u"where"_s).isEmpty() ? QString() : u" where "_s + query.value(u"where"_s));
        return call;
    }
    const QString servicePrefix = u"/cx/CalvexaServerMethods."_s;
    if (!path.startsWith(servicePrefix, Qt::CaseInsensitive)) {
        // A table access ("/cx/<Table>", "/cx/<Table>/<id>") is scripted by the table's name.
        if (path.startsWith(u"/cx/"_s, Qt::CaseInsensitive)) call.CommandName = path.mid(4).section(u'/', 0, 0);
        return call;
    }
    call.ServiceMethod = path.mid(servicePrefix.size());
    if (const std::unique_ptr<TJSONValue> args = TJSONValue::ParseJSONValue(a_request.Body)) {
        if (const TJSONArray* array = args->AsArray())
            for (const TJSONValue* v : *array) call.Args << (v->IsString() ? v->Value() : v->ToJSON());
    }
    call.CommandName = call.ServiceMethod;
    static const QStringList kCommandMethods = {u"GetPOs"_s, u"AddPO"_s, u"UpdatePO"_s, u"GetPO_ById"_s};
    if (kCommandMethods.contains(call.ServiceMethod)) {
        QString name;
        CommandOf(call.RequestText(), name, call.Token);
        if (!name.isEmpty()) call.CommandName = name;
    }
    return call;
}

FakeReply FakeLanServer::Impl::DefaultReply(const FakeLanCall& a_call) {
    std::unique_lock lock(Mutex);
    if (a_call.CommandName == u"Timestamp"_s)
        return FakeReply::Raw(QByteArray::number(qlonglong(TimeStamp < 0 ? PackedNow() : TimeStamp)), 200,
                              "text/plain; charset=UTF-8");
    const QString m = a_call.ServiceMethod;
    if (a_call.CommandName.startsWith(u"ORM."_s)) {
        lock.unlock();
        if (std::optional<FakeReply> own = TableReply(a_call)) return *own;
        return FakeReply::Raw(FakeOrm_ErrorBody(400, u"Bad Request"_s), 400);
    }
    // The framework answers what it does not route with 400.
    if (m.isEmpty()) return FakeReply::Raw(FakeOrm_ErrorBody(400, u"Invalid URI"_s), 400);
    if (m == u"_contract_"_s) return FakeReply::Text(Contract);
    if (m == u"GetServerInfo"_s) {
        TJSONObject extra;
        extra.AddPair(u"serverName"_s, ServerName);
        extra.AddPair(u"serverVersionNumber"_s, VersionNumber);
        extra.AddPair(u"serverVersionSeason"_s, VersionSeason);
        extra.AddPair(u"serverVersionDisplayText"_s, VersionText);
        extra.AddPair(u"serverUpTimeAsUnixTime"_s, int64_t(QDateTime::currentSecsSinceEpoch()));
        return FakeReply::Text(OperationResult(true, 0, QString(), &extra));
    }
    if (m == u"GetDbInfo"_s) {
        TJSONObject extra;
        extra.AddPair(u"dbName"_s, u"fake"_s);
        extra.AddPair(u"dbVersion"_s, u"1"_s);
        extra.AddPair(u"dbDriver"_s, u"memory"_s);
        return FakeReply::Text(OperationResult(true, 0, QString(), &extra));
    }
    if (m == u"Booking_DeleteAll"_s) {
        Bookings.clear();
        return FakeReply::Outputs(u"[true]"_s);
    }
    if (m == u"Project_CreateBackup"_s) return FakeReply::Outputs(u"[true]"_s);
    if (m == u"Project_GetLastModTime"_s) return FakeReply::Outputs(u"[\"\",false,\"\",false]"_s);
    if (m == u"SetRawData"_s) return FakeReply::Outputs(u"[]"_s);
    if (m == u"SetRawDataWithResult"_s || m == u"GetPOModifiedSince"_s) return FakeReply::Text(QString());
    if (m == u"GetRawData"_s) return FakeReply::Outputs(u"[{\"Header\":\"\",\"Content\":\"\"}]"_s);
    const QString unknown = u"Unknown command: "_s + a_call.CommandName;
    if (m == u"GetPOs"_s) {
        lock.unlock();
        if (std::optional<FakeReply> own = OwnCommandReply(a_call)) return *own;
        if (a_call.RequestText().startsWith(u"{\"request_v1\""_s))
            return FakeReply::Text(InterfaceMethodResponse(a_call, false, QString()));
        return FakeReply::Text(ResponseEnvelope(a_call, false, QString(), unknown));
    }
    if (m == u"AddPO"_s || m == u"UpdatePO"_s || m == u"GetPO_ById"_s) {
        lock.unlock();
        if (std::optional<FakeReply> own = BookingReply(a_call)) return *own;
        return FakeReply::Text(OperationResult(false, 404, unknown));
    }
    return FakeReply::HttpError(400, u"Unknown method: "_s + m);
}

std::optional<FakeReply> FakeLanServer::Impl::OwnCommandReply(const FakeLanCall& a_call) {
    const std::unique_ptr<TJSONObject> root = TJSONObject::ParseJSONObject(a_call.RequestText());
    if (!root || root->Count() == 0 || !root->Pairs(0).JsonValue()->AsObject()) return std::nullopt;
    const TJSONObject& inner = *root->Pairs(0).JsonValue()->AsObject();
    if (root->Pairs(0).Name() == u"request_v1"_s) return NumberingReply(a_call, inner);
    if (root->Pairs(0).Name() == u"request_bookingCode"_s) return BookingCodeReply(a_call, inner);
    return std::nullopt;
}

namespace {
QString MemberText(const TJSONObject& a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo.GetValue(a_name);
    return v && (v->IsString() || v->IsNumber()) ? v->Value() : QString();
}

// The numbering's JSON with the next number replaced.
QString WithNextNumber(const QString& a_numbering, int64_t a_next) {
    std::unique_ptr<TJSONObject> root = TJSONObject::ParseJSONObject(a_numbering);
    if (!root) root = std::make_unique<TJSONObject>();
    TJSONObject* inner = root->GetObject(u"receiptNum"_s);
    if (!inner) {
        root = std::make_unique<TJSONObject>();
        root->AddPair(u"receiptNum"_s, std::make_unique<TJSONObject>());
        inner = root->GetObject(u"receiptNum"_s);
    }
    if (TJSONPair* pair = inner->Get(u"next_number"_s))
        pair->SetJsonValue(std::make_unique<TJSONNumber>(a_next));
    else
        inner->AddPair(u"next_number"_s, a_next);
    return root->ToJSON();
}

int64_t NextNumberOf(const QString& a_numbering) {
    const std::unique_ptr<TJSONObject> root = TJSONObject::ParseJSONObject(a_numbering);
    const TJSONObject* inner = root ? root->GetObject(u"receiptNum"_s) : nullptr;
    if (root && !inner) inner = root.get();
    const TJSONValue* v = inner ? inner->GetValue(u"next_number"_s) : nullptr;
    return v && v->IsNumber() ? v->AsNumber()->AsInt64() : 0;
}
}  // namespace

std::optional<FakeReply> FakeLanServer::Impl::NumberingReply(const FakeLanCall& a_call, const TJSONObject& a_inner) {
    const QString method = MemberText(a_inner, u"method"_s);
    const QString data = MemberText(a_inner, u"data"_s);
    std::unique_lock lock(Mutex);
    QString answer;
    if (method == u"next_cfg_numerazione_ricevuta_fiscale"_s) {
        if (Numbering.isEmpty()) Numbering = WithNextNumber(QString(), 1);
        answer = Numbering;
        Numbering = WithNextNumber(Numbering, NextNumberOf(Numbering) + 1);
    } else if (method == u"get_cfg_numerazione_ricevuta_fiscale"_s) {
        answer = Numbering.isEmpty() ? WithNextNumber(QString(), 1) : Numbering;
    } else if (method == u"set_cfg_numerazione_ricevuta_fiscale"_s) {
        Numbering = data;
    } else if (method == u"set_if_not_exist_cfg_numerazione_ricevuta_fiscale"_s) {
        if (Numbering.isEmpty()) Numbering = data;
    } else {
        return std::nullopt;
    }
    lock.unlock();
    return FakeReply::Text(InterfaceMethodResponse(a_call, true, answer));
}

std::optional<FakeReply> FakeLanServer::Impl::BookingCodeReply(const FakeLanCall& a_call, const TJSONObject& a_inner) {
    const QString cmd = MemberText(a_inner, u"cmdName"_s);
    std::unique_lock lock(Mutex);
    bool executed = true;
    QString result;
    QString error;
    int format = 0;
    if (cmd == u"createBookingCode"_s) {
        result = u"BC"_s + QString::number(BookingCodeSerial++);
    } else if (cmd == u"peekBookingCode"_s) {
        result = QString::number(BookingCodeSerial);
    } else if (cmd == u"writeBookingCode"_s) {
        bool ok = false;
        const qlonglong value = MemberText(a_inner, u"newSerialNumber"_s).toLongLong(&ok);
        if (ok && value > 0)
            BookingCodeSerial = value;
        else
            executed = false, error = u"Invalid serial number."_s;
    } else if (cmd == u"readBookingCodeDefinition"_s) {
        if (BookingCodeDefinition.isEmpty())
            executed = false, error = u"No booking-code definition."_s;
        else
            result = QString::fromLatin1(BookingCodeDefinition.toUtf8().toBase64()), format = 1;
    } else if (cmd == u"writeBookingCodeDefinition"_s) {
        const auto decoded = QByteArray::fromBase64Encoding(MemberText(a_inner, u"data"_s).toLatin1(),
                                                            QByteArray::Base64Encoding);
        if (decoded && !decoded.decoded.isEmpty())
            BookingCodeDefinition = QString::fromUtf8(*decoded);
        else
            executed = false, error = u"No definition received."_s;
    } else {
        return std::nullopt;
    }
    lock.unlock();
    return FakeReply::Text(ResponseEnvelope(a_call, executed, result, error, format));
}

int64_t FakeLanServer::Impl::NextStamp() {
    LastStamp = std::max(PackedNow(), LastStamp + 1);
    return LastStamp;
}

int64_t FakeLanServer::Impl::StoreBooking(const QString& a_document) {
    std::unique_ptr<TJSONObject> doc = TJSONObject::ParseJSONObject(a_document);
    if (!doc) doc = std::make_unique<TJSONObject>();
    TPrenotazione booking;
    (void)TCalvexa_Prenotazione_JsonReader::StringToPrenotazione(doc->ToJSON(), &booking);
    bool known = false;
    const int64_t given = booking.Id.toLongLong(&known);
    TBookingRecord record;
    if (known && Bookings.contains(given)) {
        record = Bookings.value(given);
        record.ModTime = NextStamp();
    } else {
        record.Id = NextBookingId++;
        record.CreateTime = NextStamp();
    }
    record.Stato = int(booking.Stato());
    record.Codice = booking.Codice;
    record.OspiteNome = booking.OspiteNome;
    record.DateTimeStart = TTimeLogHelper::FromDateTime(booking.DataOraDa());
    record.DateTimeEnd = TTimeLogHelper::FromDateTime(booking.DataOraA());
    if (TJSONPair* id = doc->Get(u"id"_s))
        id->SetJsonValue(std::make_unique<TJSONString>(QString::number(record.Id)));
    else
        doc->AddPair(u"id"_s, QString::number(record.Id));
    record.Document = doc->ToJSON();
    Bookings.insert(record.Id, record);
    return record.Id;
}

FakeOrmRow FakeLanServer::Impl::BookingRow(const TBookingRecord& a_record) {
    using K = FakeOrmCell::Kind;
    FakeOrmRow row;
    const auto add = [&row](const char16_t* a_name, K a_kind, QVariant a_value) {
        row << FakeOrmCell{QString::fromUtf16(a_name), a_kind, std::move(a_value)};
    };
    const QVariant none;
    add(u"ID", K::Integer, qlonglong(a_record.Id));
    add(u"CreateTime", K::Integer, qlonglong(a_record.CreateTime));
    add(u"ModTime", K::Integer, qlonglong(a_record.ModTime));
    add(u"DeletedTime", K::Variant, none);
    add(u"UID", K::Text, QString());
    add(u"Codice", K::Text, a_record.Codice);
    add(u"Stato", K::Integer, qlonglong(a_record.Stato));
    add(u"RecGruppoUID", K::Text, QString());
    add(u"RecGruppoNum", K::Integer, qlonglong(0));
    add(u"OspiteTipo", K::Integer, qlonglong(0));
    add(u"OspiteNome", K::Text, a_record.OspiteNome);
    for (const char16_t* text : {u"OspiteTel", u"OspiteEMail", u"OspiteIndirizzo"}) add(text, K::Text, QString());
    for (const char16_t* number : {u"NumAdulti", u"NumMinori", u"NumBambini", u"TotaleGG", u"TotaleNotti",
                                   u"TotalePosti", u"ResourceItem"})
        add(number, K::Integer, qlonglong(0));
    add(u"DateTimeStart", K::Integer, qlonglong(a_record.DateTimeStart));
    add(u"DateTimeEnd", K::Integer, qlonglong(a_record.DateTimeEnd));
    add(u"Description", K::Variant, none);
    add(u"CheckIn", K::Boolean, false);
    add(u"CheckInDT", K::Integer, qlonglong(0));
    add(u"CheckOut", K::Boolean, false);
    add(u"CheckOutDT", K::Integer, qlonglong(0));
    add(u"ModalitaDiPagamentoDescrizione", K::Text, QString());
    for (const char16_t* amount : {u"TotaleAcquisti", u"TotalePagato", u"TotaleDaPagare"})
        add(amount, K::Currency, qlonglong(0));
    add(u"Pagato", K::Boolean, false);
    add(u"PagatoDT", K::DateTimeText, QString());
    add(u"PagatoDescrizione", K::Text, QString());
    add(u"Data", K::Blob, QByteArray());
    add(u"DataJson", K::Variant, a_record.Document.isEmpty() ? none : QVariant(a_record.Document));
    add(u"Data2Json", K::Variant, none);
    return row;
}

std::optional<FakeReply> FakeLanServer::Impl::BookingReply(const FakeLanCall& a_call) {
    const std::unique_ptr<TJSONObject> root = TJSONObject::ParseJSONObject(a_call.RequestText());
    const TJSONObject* inner = root && root->Count() > 0 ? root->Pairs(0).JsonValue()->AsObject() : nullptr;
    if (!inner) return std::nullopt;
    const QString token = MemberText(*inner, u"token"_s);
    std::unique_lock lock(Mutex);
    if (a_call.CommandName == u"saveBooking"_s) {
        const TJSONObject* data = inner->GetObject(u"bookingData"_s);
        if (!data) return FakeReply::Text(OperationResult(false, 400, u"No booking data."_s));
        // A token already stored is a retry of that save: its answer again, nothing stored twice.
        int64_t id = token.isEmpty() ? 0 : StoredSaveTokens.value(token, 0);
        if (id == 0) {
            id = StoreBooking(data->ToJSON());
            if (!token.isEmpty()) StoredSaveTokens.insert(token, id);
        }
        TJSONObject extra;
        extra.AddPair(u"id"_s, QString::number(id));
        return FakeReply::Text(OperationResult(true, 0, QString(), &extra));
    }
    bool ok = false;
    const int64_t id = MemberText(*inner, u"bookingId"_s).toLongLong(&ok);
    const bool found = ok && Bookings.contains(id);
    if (a_call.CommandName == u"deleteBooking"_s) {
        if (!found) return FakeReply::Text(OperationResult(false, 404, u"Booking not found."_s));
        Bookings.remove(id);
        TJSONObject extra;
        extra.AddPair(u"id"_s, QString::number(id));
        return FakeReply::Text(OperationResult(true, 0, QString(), &extra));
    }
    if (a_call.CommandName == u"selectOneBooking"_s) {
        if (!found) return FakeReply::Text(OperationResult(false, 404, u"Booking not found."_s));
        TJSONObject extra;
        extra.AddPair(u"bookingId"_s, QString::number(id));
        extra.AddPair(u"booking"_s, TJSONObject::ParseJSONObject(Bookings.value(id).Document));
        return FakeReply::Text(OperationResult(true, 0, QString(), &extra));
    }
    return std::nullopt;
}

std::optional<FakeReply> FakeLanServer::Impl::TableReply(const FakeLanCall& a_call) {
    std::unique_lock lock(Mutex);
    QList<FakeOrmRow> rows;
    for (const TBookingRecord& r : Bookings) rows << BookingRow(r);
    const FakeOrmRow columns = BookingRow(TBookingRecord());
    if (a_call.CommandName == u"ORM.Execute"_s) {
        // SQL in a POST body needs reSQL, which the default rights do not grant.
        if (a_call.HttpMethod != "GET") return FakeReply::Raw(FakeOrm_ErrorBody(403, u"Forbidden"_s), 403);
        // Only reads: "?sql=" with anything but a SELECT is refused.
        if (!a_call.Sql.trimmed().startsWith(u"select"_s, Qt::CaseInsensitive))
            return FakeReply::Raw(FakeOrm_ErrorBody(400, u"Bad Request"_s), 400);
        const FakeOrmAnswer answer = FakeOrm_RunSelect(a_call.Sql, u"Booking"_s, columns, rows, TableForm);
        return FakeReply::Raw(answer.Body, answer.Status);
    }
    if (a_call.CommandName == u"ORM.SelectOne"_s && a_call.HttpMethod == "GET") {
        bool ok = false;
        const int64_t id = a_call.Path.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('/'), 3, 3).toLongLong(&ok);
        if (!ok || !Bookings.contains(id)) return FakeReply::Raw(FakeOrm_ErrorBody(404, u"Not Found"_s), 404);
        return FakeReply::Raw(FakeOrm_RowObject(BookingRow(Bookings.value(id)), TableForm));
    }
    if (a_call.CommandName == u"ORM.Select"_s && a_call.HttpMethod == "GET") {
        const FakeOrmAnswer answer = FakeOrm_RunSelect(a_call.Sql, u"Booking"_s, columns, rows, TableForm);
        return FakeReply::Raw(answer.Body, answer.Status);
    }
    return std::nullopt;
}

FakeReply FakeLanServer::Impl::Answer(const FakeLanCall& a_call) {
    Handler handler;
    std::optional<FakeReply> reply;
    int minimumDelay = 0;
    {
        std::lock_guard g(Mutex);
        minimumDelay = MinimumDelay;
        for (const QString& name : {a_call.CommandName, a_call.ServiceMethod}) {
            if (name.isEmpty() || reply || handler) continue;
            auto queued = Queued.find(name);
            if (queued != Queued.end() && !queued->isEmpty()) {
                reply = queued->takeFirst();
            } else if (auto h = Handlers.find(name); h != Handlers.end()) {
                handler = *h;
            } else if (auto r = Replies.find(name); r != Replies.end()) {
                reply = *r;
            }
        }
    }
    if (!reply && handler) reply = handler(a_call);
    if (!reply) reply = DefaultReply(a_call);
    if (reply->DelayMs < minimumDelay) reply->DelayMs = minimumDelay;
    return *reply;
}

void FakeLanServer::Impl::Finish(QTcpSocket* a_socket, const FakeReply& a_reply) {
    {
        std::lock_guard g(Mutex);
        --InFlight;
    }
    if (a_socket->state() != QAbstractSocket::ConnectedState) return;
    if (a_reply.ReplyKind == FakeReply::Kind::CloseWithoutReply) {
        a_socket->abort();
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(a_reply.Status) + ' ' + ReasonPhrase(a_reply.Status) + "\r\n";
    head += "Content-Type: " + a_reply.ContentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(a_reply.Body.size()) + "\r\n";
    if (!a_reply.Location.isEmpty()) head += "Location: " + a_reply.Location + "\r\n";
    head += "Connection: close\r\n\r\n";
    a_socket->write(head + a_reply.Body);
    a_socket->disconnectFromHost();
}

void FakeLanServer::Impl::Serve(QTcpSocket* a_socket, std::shared_ptr<TRequestReader> a_request) {
    if (a_request->Bad) {
        a_socket->abort();
        return;
    }
    const FakeLanCall call = Describe(*a_request);
    {
        std::lock_guard g(Mutex);
        Calls.append(call);
        ++ActionCount;
        ++InFlight;
        if (InFlight > MaxInFlight) MaxInFlight = InFlight;
    }
    const FakeReply reply = Answer(call);
    if (reply.DelayMs <= 0) {
        Finish(a_socket, reply);
        return;
    }
    // A connection that goes away before its delayed reply still leaves the count right.
    auto answered = std::make_shared<bool>(false);
    QTimer::singleShot(reply.DelayMs, a_socket, [this, a_socket, reply, answered] {
        *answered = true;
        Finish(a_socket, reply);
    });
    QObject::connect(a_socket, &QObject::destroyed, Context, [this, answered] {
        if (*answered) return;
        *answered = true;
        std::lock_guard g(Mutex);
        --InFlight;
    });
}

FakeLanServer::FakeLanServer() : FImpl(std::make_unique<Impl>()) {}

FakeLanServer::~FakeLanServer() { Stop(); }

bool FakeLanServer::Start() {
    Stop();
    Impl* d = FImpl.get();
    d->Thread.start();
    d->Context = new QObject();
    d->Context->moveToThread(&d->Thread);
    bool listening = false;
    QMetaObject::invokeMethod(
        d->Context,
        [d, &listening] {
            d->Server = new QTcpServer();
            QObject::connect(d->Server, &QTcpServer::newConnection, d->Server, [d] {
                while (QTcpSocket* socket = d->Server->nextPendingConnection()) {
                    auto request = std::make_shared<TRequestReader>();
                    QObject::connect(socket, &QTcpSocket::readyRead, socket, [d, socket, request] {
                        if (request->Complete) {
                            socket->readAll();
                            return;
                        }
                        request->Feed(socket->readAll());
                        if (request->Complete || request->Bad) d->Serve(socket, request);
                    });
                    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                }
            });
            listening = d->Server->listen(QHostAddress::LocalHost, 0);
            d->ListenPort = listening ? d->Server->serverPort() : 0;
        },
        Qt::BlockingQueuedConnection);
    return listening;
}

void FakeLanServer::Stop() {
    Impl* d = FImpl.get();
    if (!d->Thread.isRunning()) return;
    QMetaObject::invokeMethod(
        d->Context,
        [d] {
            if (d->Server) {
                d->Server->close();
                // The open connections are the server's children.
                const QList<QTcpSocket*> sockets = d->Server->findChildren<QTcpSocket*>();
                for (QTcpSocket* s : sockets) s->abort();
                delete d->Server;
                d->Server = nullptr;
            }
        },
        Qt::BlockingQueuedConnection);
    d->Thread.quit();
    d->Thread.wait();
    delete d->Context;
    d->Context = nullptr;
    d->ListenPort = 0;
    std::lock_guard g(d->Mutex);
    d->InFlight = 0;
}

bool FakeLanServer::IsListening() const { return FImpl->ListenPort != 0; }
quint16 FakeLanServer::Port() const { return FImpl->ListenPort; }
QString FakeLanServer::Address() { return u"127.0.0.1"_s; }

quint16 FakeLanServer::UnusedPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 1;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void FakeLanServer::SetContract(const QString& a_contract) {
    std::lock_guard g(FImpl->Mutex);
    FImpl->Contract = a_contract;
}

void FakeLanServer::SetServerInfo(const QString& a_name, const QString& a_versionDisplayText, int a_versionNumber,
                                  int a_versionSeason) {
    std::lock_guard g(FImpl->Mutex);
    FImpl->ServerName = a_name;
    FImpl->VersionText = a_versionDisplayText;
    FImpl->VersionNumber = a_versionNumber;
    FImpl->VersionSeason = a_versionSeason;
}

void FakeLanServer::SetTimeStamp(int64_t a_timeStamp) {
    std::lock_guard g(FImpl->Mutex);
    FImpl->TimeStamp = a_timeStamp;
}

void FakeLanServer::SetTableForm(const FakeTableForm& a_form) {
    std::lock_guard g(FImpl->Mutex);
    FImpl->TableForm = a_form;
}

FakeTableForm FakeLanServer::TableForm() const {
    std::lock_guard g(FImpl->Mutex);
    return FImpl->TableForm;
}

void FakeLanServer::SetReply(const QString& a_name, const FakeReply& a_reply) {
    std::lock_guard g(FImpl->Mutex);
    FImpl->Replies.insert(a_name, a_reply);
}

void FakeLanServer::QueueReply(const QString& a_name, const FakeReply& a_reply) {
    std::lock_guard g(FImpl->Mutex);
    FImpl->Queued[a_name].append(a_reply);
}

void FakeLanServer::SetHandler(const QString& a_name, Handler a_handler) {
    std::lock_guard g(FImpl->Mutex);
    FImpl->Handlers.insert(a_name, std::move(a_handler));
}

void FakeLanServer::SetMinimumDelay(int a_ms) {
    std::lock_guard g(FImpl->Mutex);
    FImpl->MinimumDelay = a_ms;
}

void FakeLanServer::ClearScripts() {
    std::lock_guard g(FImpl->Mutex);
    FImpl->Replies.clear();
    FImpl->Queued.clear();
    FImpl->Handlers.clear();
    FImpl->MinimumDelay = 0;
}

void FakeLanServer::SetReceiptNumbering(const QString& a_numberingJSON) {
    std::lock_guard g(FImpl->Mutex);
    FImpl->Numbering = a_numberingJSON;
}

QString FakeLanServer::ReceiptNumbering() const {
    std::lock_guard g(FImpl->Mutex);
    return FImpl->Numbering;
}

void FakeLanServer::SetBookingCodeSerialNumber(int64_t a_value) {
    std::lock_guard g(FImpl->Mutex);
    FImpl->BookingCodeSerial = a_value;
}

int64_t FakeLanServer::BookingCodeSerialNumber() const {
    std::lock_guard g(FImpl->Mutex);
    return FImpl->BookingCodeSerial;
}

void FakeLanServer::SetBookingCodeDefinition(const QString& a_definitionJSON) {
    std::lock_guard g(FImpl->Mutex);
    FImpl->BookingCodeDefinition = a_definitionJSON;
}

QString FakeLanServer::BookingCodeDefinition() const {
    std::lock_guard g(FImpl->Mutex);
    return FImpl->BookingCodeDefinition;
}

FakeReply FakeLanServer::OwnReply(const FakeLanCall& a_call) { return FImpl->DefaultReply(a_call); }

int64_t FakeLanServer::AddBooking(const QString& a_bookingDocumentJSON) {
    std::lock_guard g(FImpl->Mutex);
    return FImpl->StoreBooking(a_bookingDocumentJSON);
}

int FakeLanServer::BookingCount() const {
    std::lock_guard g(FImpl->Mutex);
    return int(FImpl->Bookings.size());
}

QList<int64_t> FakeLanServer::BookingIds() const {
    std::lock_guard g(FImpl->Mutex);
    return FImpl->Bookings.keys();
}

QString FakeLanServer::BookingDocument(int64_t a_id) const {
    std::lock_guard g(FImpl->Mutex);
    return FImpl->Bookings.value(a_id).Document;
}

void FakeLanServer::SetBookingModTime(int64_t a_id, int64_t a_modTime) {
    std::lock_guard g(FImpl->Mutex);
    if (FImpl->Bookings.contains(a_id)) FImpl->Bookings[a_id].ModTime = a_modTime;
}

QString FakeLanServer::RefusedSave(int a_errorCode, const QString& a_message, const QString& a_collisionDescriptionJSON) {
    TJSONObject extra;
    if (std::unique_ptr<TJSONObject> collision = TJSONObject::ParseJSONObject(a_collisionDescriptionJSON))
        extra.AddPair(u"collisionData"_s, std::move(collision));
    return OperationResult(false, a_errorCode, a_message, &extra);
}

QList<FakeLanCall> FakeLanServer::Calls() const {
    std::lock_guard g(FImpl->Mutex);
    return FImpl->Calls;
}

QList<FakeLanCall> FakeLanServer::CallsOf(const QString& a_name) const {
    QList<FakeLanCall> result;
    for (const FakeLanCall& c : Calls())
        if (c.CommandName == a_name || c.ServiceMethod == a_name) result.append(c);
    return result;
}

int FakeLanServer::CountOf(const QString& a_name) const { return int(CallsOf(a_name).size()); }

void FakeLanServer::ClearCalls() {
    std::lock_guard g(FImpl->Mutex);
    FImpl->Calls.clear();
    FImpl->MaxInFlight = 0;
}

int FakeLanServer::MaxConcurrentRequests() const {
    std::lock_guard g(FImpl->Mutex);
    return FImpl->MaxInFlight;
}

QString FakeLanServer::ResponseEnvelope(const FakeLanCall& a_call, bool a_executed, const QString& a_resultData,
                                        const QString& a_errorMessage, int a_resultDataFormat) {
    auto inner = std::make_unique<TJSONObject>();
    if (!a_call.Token.isEmpty()) inner->AddPair(u"token"_s, a_call.Token);
    if (!a_call.CommandName.isEmpty()) inner->AddPair(u"cmdName"_s, a_call.CommandName);
    if (a_executed) inner->AddPair(u"cmdExecuted"_s, 1);
    if (!a_errorMessage.isEmpty()) inner->AddPair(u"errorMessage"_s, a_errorMessage);
    if (!a_resultData.isEmpty() && a_resultDataFormat != 0) inner->AddPair(u"resultDataFormat"_s, a_resultDataFormat);
    if (!a_resultData.isEmpty()) inner->AddPair(u"resultData"_s, a_resultData);
    auto state = std::make_unique<TJSONObject>();
    state->AddPair(u"actionsCount"_s, 1);
    inner->AddPair(u"serverState"_s, std::move(state));
    auto action = std::make_unique<TJSONObject>();
    action->AddPair(u"actionNumber"_s, 1);
    action->AddPair(u"elapsedMs"_s, 0);
    inner->AddPair(u"serverAction"_s, std::move(action));
    TJSONObject root;
    root.AddPair(u"response"_s, std::move(inner));
    return root.ToJSON();
}

QString FakeLanServer::InterfaceMethodResponse(const FakeLanCall& a_call, bool a_ok, const QString& a_dataJSONText) {
    auto inner = std::make_unique<TJSONObject>();
    inner->AddPair(u"requestUID"_s, a_call.Token);
    inner->AddPair(u"responseUID"_s, QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    inner->AddPair(u"method"_s, a_call.CommandName);
    if (a_ok) inner->AddPair(u"result"_s, 1);
    inner->AddPair(u"data"_s, a_dataJSONText);
    TJSONObject root;
    root.AddPair(u"response"_s, std::move(inner));
    return root.ToJSON();
}

QString FakeLanServer::OperationResult(bool a_executed, int a_errorCode, const QString& a_errorText,
                                       const TJSONObject* a_extra) {
    auto inner = std::make_unique<TJSONObject>();
    inner->AddPair(u"executed"_s, a_executed);
    inner->AddPair(u"errorCode"_s, a_errorCode);
    inner->AddPair(u"errorText"_s, a_errorText);
    if (a_extra)
        for (const TJSONPair& pair : *a_extra) inner->AddPair(pair.Name(), pair.JsonValue()->Clone());
    TJSONObject root;
    root.AddPair(u"result"_s, std::move(inner));
    return root.ToJSON();
}

void FakeLanServer::CommandOf(const QString& a_requestText, QString& a_name, QString& a_token) {
    a_name.clear();
    a_token.clear();
    const std::unique_ptr<TJSONObject> root = TJSONObject::ParseJSONObject(a_requestText);
    if (!root || root->Count() == 0) return;
    const TJSONPair& first = root->Pairs(0);
    a_name = first.Name();
    const TJSONObject* inner = first.JsonValue()->AsObject();
    if (!inner) return;
    const auto text = [inner](const QString& a_member) {
        const TJSONValue* v = inner->GetValue(a_member);
        return v && v->IsString() ? v->Value() : QString();
    };
    if (a_name == u"request_v1"_s) {
        a_token = text(u"requestUID"_s);
        if (!text(u"method"_s).isEmpty()) a_name = text(u"method"_s);
        return;
    }
    a_token = text(u"token"_s);
    static const QStringList kCommandEnvelopes = {u"request_bookingCode"_s, u"request_courses"_s,
                                                  u"request_previousData"_s};
    if (kCommandEnvelopes.contains(a_name) && !text(u"cmdName"_s).isEmpty()) a_name = text(u"cmdName"_s);
}

}  // namespace calvexa_test
