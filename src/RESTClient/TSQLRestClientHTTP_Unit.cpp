#include "RESTClient/TSQLRestClientHTTP_Unit.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QStringList>
#include <QTcpSocket>
#include <QThreadPool>
#include <QUrl>
#include <chrono>
#include <future>

#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr uint32_t kDefaultTimeoutMs = 30000;
constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
constexpr qsizetype kMaxBodyBytes = 256 * 1024 * 1024;

// ---------------------------------------------------------------------------------------------
// One HTTP/1.1 exchange on a connection of its own, with blocking socket calls.

struct TExchangeRequest {
    QString Host;
    quint16 Port = 0;
    QByteArray Method;
    QByteArray Target;  // the request target, "/cx/Timestamp"
    QByteArray Body;
    QByteArray ContentType;
    uint32_t ConnectMs = kDefaultTimeoutMs;
    uint32_t SendMs = kDefaultTimeoutMs;
    uint32_t ReceiveMs = kDefaultTimeoutMs;
};

struct TExchangeResult {
    bool Ok = false;
    QString Error;
    THttpReply Reply;
};

// Reads a reply as it arrives: the status line, the headers, then a body delimited by its length,
// by chunks or by the end of the connection. Interim 1xx replies are skipped.
class TReplyParser {
public:
    void Feed(const QByteArray& a_bytes) { FBuffer += a_bytes; }
    // Parses what it can; false with a_error when the reply is malformed.
    bool Advance(QString& a_error) {
        for (;;) {
            if (FStage == Stage::Head) {
                const qsizetype end = FBuffer.indexOf("\r\n\r\n");
                if (end < 0) {
                    if (FBuffer.size() > kMaxHeaderBytes) return Fail(a_error, u"Reply headers too long."_s);
                    return true;
                }
                if (!ParseHead(FBuffer.left(end), a_error)) return false;
                FBuffer.remove(0, end + 4);
                if (FReply.Status >= 100 && FReply.Status < 200) {
                    FReply = THttpReply();
                    continue;
                }
                if (FChunked)
                    FStage = Stage::ChunkSize;
                else if (FContentLength >= 0)
                    FStage = Stage::Sized;
                else
                    FStage = Stage::UntilClose;
                continue;
            }
            if (FStage == Stage::Sized) {
                if (FContentLength > kMaxBodyBytes) return Fail(a_error, u"Reply body too long."_s);
                if (FBuffer.size() < FContentLength) return true;
                FReply.Body = FBuffer.left(FContentLength);
                FBuffer.clear();
                FStage = Stage::Done;
                return true;
            }
            if (FStage == Stage::UntilClose) {
                FReply.Body += FBuffer;
                FBuffer.clear();
                if (FReply.Body.size() > kMaxBodyBytes) return Fail(a_error, u"Reply body too long."_s);
                return true;
            }
            if (FStage == Stage::ChunkSize) {
                const qsizetype end = FBuffer.indexOf("\r\n");
                if (end < 0) return true;
                QByteArray sizeText = FBuffer.left(end);
                const qsizetype semicolon = sizeText.indexOf(';');
                if (semicolon >= 0) sizeText.truncate(semicolon);
                bool ok = false;
                const qlonglong size = sizeText.trimmed().toLongLong(&ok, 16);
                if (!ok || size < 0) return Fail(a_error, u"Malformed chunk size."_s);
                if (FReply.Body.size() + size > kMaxBodyBytes) return Fail(a_error, u"Reply body too long."_s);
                FBuffer.remove(0, end + 2);
                FChunkLeft = size;
                FStage = size == 0 ? Stage::Trailer : Stage::ChunkData;
                continue;
            }
            if (FStage == Stage::ChunkData) {
                if (FBuffer.size() < FChunkLeft + 2) return true;
                FReply.Body += FBuffer.left(FChunkLeft);
                FBuffer.remove(0, FChunkLeft + 2);
                FStage = Stage::ChunkSize;
                continue;
            }
            if (FStage == Stage::Trailer) {
                const qsizetype end = FBuffer.indexOf("\r\n");
                if (end < 0) return true;
                FBuffer.remove(0, end + 2);
                if (end == 0) FStage = Stage::Done;
                continue;
            }
            return true;  // Done
        }
    }
    bool IsDone() const { return FStage == Stage::Done; }
    // At the end of the connection: a body delimited by the close is complete.
    bool FinishAtClose() {
        if (FStage == Stage::UntilClose) FStage = Stage::Done;
        return FStage == Stage::Done;
    }
    THttpReply TakeReply() { return std::move(FReply); }

private:
    enum class Stage { Head, Sized, UntilClose, ChunkSize, ChunkData, Trailer, Done };

    static bool Fail(QString& a_error, const QString& a_text) {
        a_error = a_text;
        return false;
    }
    bool ParseHead(const QByteArray& a_head, QString& a_error) {
        const QList<QByteArray> lines = a_head.split('\n');
        const QByteArray statusLine = lines.value(0).trimmed();
        const QList<QByteArray> parts = statusLine.split(' ');
        if (parts.size() < 2 || !parts[0].startsWith("HTTP/")) return Fail(a_error, u"Malformed status line."_s);
        bool ok = false;
        FReply.Status = parts[1].toInt(&ok);
        if (!ok) return Fail(a_error, u"Malformed status line."_s);
        FContentLength = -1;
        FChunked = false;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0) continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length") {
                const qlonglong length = value.toLongLong(&ok);
                if (!ok || length < 0) return Fail(a_error, u"Malformed Content-Length."_s);
                FContentLength = length;
            } else if (name == "transfer-encoding") {
                FChunked = value.toLower().contains("chunked");
            } else if (name == "content-type") {
                FReply.ContentType = value;
            } else if (name == "location") {
                FReply.Location = value.trimmed();
            }
        }
        // No body for these, whatever the headers say.
        if (FReply.Status == 204 || FReply.Status == 304) {
            FChunked = false;
            FContentLength = 0;
        }
        return true;
    }

    Stage FStage = Stage::Head;
    QByteArray FBuffer;
    THttpReply FReply;
    qlonglong FContentLength = -1;
    qlonglong FChunkLeft = 0;
    bool FChunked = false;
};

int RemainingMs(const QDeadlineTimer& a_deadline) {
    const qint64 left = a_deadline.remainingTime();
    return left <= 0 ? 0 : int(left);
}

TExchangeResult RunExchange(const TExchangeRequest& a_request) {
    TExchangeResult result;
    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(a_request.Host, a_request.Port);
    if (!socket.waitForConnected(int(a_request.ConnectMs))) {
        result.Error = socket.error() == QAbstractSocket::SocketTimeoutError
                           ? Format(u"Connection time-out after %d ms."_s, {int(a_request.ConnectMs)})
                           : socket.errorString();
        socket.abort();
        return result;
    }

    QByteArray hostHeader = a_request.Host.toUtf8();
    if (QHostAddress(a_request.Host).protocol() == QAbstractSocket::IPv6Protocol)
        hostHeader = "[" + hostHeader + "]";
    QByteArray head = a_request.Method + ' ' + a_request.Target + " HTTP/1.1\r\n";
    head += "Host: " + hostHeader + ':' + QByteArray::number(a_request.Port) + "\r\n";
    head += "Accept: application/json\r\n";
    head += "Connection: close\r\n";
    if (!a_request.Body.isEmpty() || a_request.Method == "POST" || a_request.Method == "PUT") {
        head += "Content-Type: " +
                (a_request.ContentType.isEmpty() ? QByteArray("application/json; charset=UTF-8") : a_request.ContentType) +
                "\r\n";
        head += "Content-Length: " + QByteArray::number(a_request.Body.size()) + "\r\n";
    }
    head += "\r\n";

    const QDeadlineTimer sendDeadline(qint64(a_request.SendMs));
    socket.write(head);
    if (!a_request.Body.isEmpty()) socket.write(a_request.Body);
    while (socket.bytesToWrite() > 0) {
        const int left = RemainingMs(sendDeadline);
        if (left == 0 || !socket.waitForBytesWritten(left)) {
            result.Error = socket.error() == QAbstractSocket::SocketTimeoutError || left == 0
                               ? Format(u"Send time-out after %d ms."_s, {int(a_request.SendMs)})
                               : socket.errorString();
            socket.abort();
            return result;
        }
    }

    const QDeadlineTimer receiveDeadline(qint64(a_request.ReceiveMs));
    TReplyParser parser;
    QString parseError;
    for (;;) {
        parser.Feed(socket.readAll());
        if (!parser.Advance(parseError)) {
            result.Error = parseError;
            socket.abort();
            return result;
        }
        if (parser.IsDone()) break;
        if (socket.state() != QAbstractSocket::ConnectedState) {
            parser.Feed(socket.readAll());
            if (parser.Advance(parseError) && (parser.IsDone() || parser.FinishAtClose())) break;
            result.Error = parseError.isEmpty() ? u"Connection closed by the server before the reply was complete."_s
                                                : parseError;
            return result;
        }
        const int left = RemainingMs(receiveDeadline);
        if (left == 0) {
            result.Error = Format(u"Receive time-out after %d ms."_s, {int(a_request.ReceiveMs)});
            socket.abort();
            return result;
        }
        if (!socket.waitForReadyRead(left) && socket.state() == QAbstractSocket::ConnectedState &&
            RemainingMs(receiveDeadline) == 0) {
            result.Error = Format(u"Receive time-out after %d ms."_s, {int(a_request.ReceiveMs)});
            socket.abort();
            return result;
        }
    }
    socket.abort();
    result.Ok = true;
    result.Reply = parser.TakeReply();
    return result;
}

// The network threads: a pool of their own, so that callers running on the global pool can
// never starve the exchange they wait for.
QThreadPool& TransportPool() {
    static QThreadPool* s_pool = [] {
        auto* pool = new QThreadPool();
        pool->setMaxThreadCount(8);
        pool->setExpiryTimeout(30000);
        return pool;
    }();
    return *s_pool;
}

TExchangeResult RunExchangeOffMainThread(const TExchangeRequest& a_request) {
    auto promise = std::make_shared<std::promise<TExchangeResult>>();
    std::future<TExchangeResult> future = promise->get_future();
    TransportPool().start([promise, a_request] {
        try {
            promise->set_value(RunExchange(a_request));
        } catch (...) {
            TExchangeResult failed;
            failed.Error = u"Network exchange failed."_s;
            promise->set_value(std::move(failed));
        }
    });
    // Every step of the exchange is bounded by its own time-out; the margin covers the name
    // look-up and a pool that is busy for a moment.
    const auto bound = std::chrono::milliseconds(qint64(a_request.ConnectMs) + a_request.SendMs +
                                                 a_request.ReceiveMs + 5000);
    if (future.wait_for(bound) != std::future_status::ready) {
        TExchangeResult late;
        late.Error = Format(u"No reply within %d ms."_s, {int(bound.count())});
        return late;
    }
    return future.get();
}

QByteArray EncodePathUnderRoot(const QString& a_root, const QString& a_uriUnderRoot) {
    QString path = a_uriUnderRoot;
    QString query;
    const qsizetype q = path.indexOf(QLatin1Char('?'));
    if (q >= 0) {
        query = path.mid(q + 1);
        path.truncate(q);
    }
    QByteArray target = "/" + QUrl::toPercentEncoding(a_root, "/._-~");
    if (!path.isEmpty()) target += "/" + QUrl::toPercentEncoding(path, "/._-~");
    if (q >= 0) target += "?" + QUrl::toPercentEncoding(query, "=&._-~*,");
    return target;
}

// The server's own words of a failure body: "errorText", else the "error" member.
QString TSQLRestClientHTTP_ServerErrorWords(const QByteArray& a_body) {
    const std::unique_ptr<TJSONObject> jo = a_body.trimmed().isEmpty() ? nullptr : TJSONObject::ParseJSONObject(a_body);
    if (!jo) return QString();
    if (const TJSONValue* text = jo->GetValue(u"errorText"_s); text && text->IsString()) return text->Value().trimmed();
    const TJSONValue* error = jo->GetValue(u"error"_s);
    if (!error || error->IsNull()) return QString();
    if (error->IsString()) return error->Value().trimmed();
    // An exception: {"EClass":{"EClass":"message", ...}}.
    if (const TJSONObject* eo = error->AsObject(); eo && eo->Count() == 1 && eo->Pairs(0).JsonValue()->AsObject()) {
        QStringList words;
        for (const TJSONPair& pair : *eo->Pairs(0).JsonValue()->AsObject())
            if (pair.JsonValue()->IsString()) words << pair.JsonValue()->Value().trimmed();
        if (!words.isEmpty()) return eo->Pairs(0).Name() + u": "_s + words.join(u"; "_s);
    }
    return error->ToJSON();
}

}  // namespace

// ---------------------------------------------------------------------------------------------

QByteArray TSQLWire::UrlEncode(const QString& a_value) {
    static const char kHex[] = "0123456789ABCDEF";
    QByteArray out;
    const QByteArray utf8 = a_value.toUtf8();
    out.reserve(utf8.size() * 3);
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '_' || b == '-' ||
            b == '.' || b == '~') {
            out += char(b);
        } else if (b == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    return out;
}

QString TSQLWire::InlineInt64(int64_t a_value) { return u":("_s + QString::number(a_value) + u"):"_s; }

QString TSQLWire::InlineText(const QString& a_value) {
    QString quoted = a_value;
    quoted.replace(QLatin1Char('"'), u"\"\""_s);
    return u":(\""_s + quoted + u"\"):"_s;
}

QString TSQLWire::FormatBind(const QString& a_sql, const QList<QString>& a_inlineValues) {
    QString out;
    out.reserve(a_sql.size() + 32 * a_inlineValues.size());
    qsizetype next = 0;
    for (const QChar c : a_sql) {
        if (c != QLatin1Char('?')) {
            out += c;
            continue;
        }
        out += next < a_inlineValues.size() ? a_inlineValues[next] : u":(null):"_s;
        ++next;
    }
    return out;
}

bool TSQLWire::IsAccessRefused(int a_status) { return a_status == 401 || a_status == 403; }

QString TSQLWire::StatusText(const THttpReply& a_reply) {
    const QString words = TSQLRestClientHTTP_ServerErrorWords(a_reply.Body);
    return words.isEmpty() ? Format(u"HTTP %d"_s, {a_reply.Status}) : Format(u"HTTP %d: %s"_s, {a_reply.Status, words});
}

TSQLModel::TSQLModel(const QString& a_root, QList<TSQLRecordClassInfo> a_tables)
    : FRoot(a_root), FTables(std::move(a_tables)) {
    while (FRoot.endsWith(QLatin1Char('/'))) FRoot.chop(1);
}

int TSQLModel::GetTableIndex(const QString& a_className) const {
    for (int i = 0; i < FTables.size(); ++i)
        if (FTables[i].ClassName.compare(a_className, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString TSQLModel::GetTableName(const QString& a_className) const {
    const int i = GetTableIndex(a_className);
    return i < 0 ? QString() : FTables[i].SQLTableName;
}

QString TSQLModel::SQLTableNameOfClassName(const QString& a_className) {
    for (const QString& prefix : {u"TSQLRecord"_s, u"TSQL"_s, u"T"_s})
        if (a_className.startsWith(prefix, Qt::CaseInsensitive) && a_className.size() > prefix.size())
            return a_className.mid(prefix.size());
    return a_className;
}

TSQLRestClientHTTP::TSQLRestClientHTTP(const QString& aServer, int aPort, std::unique_ptr<TSQLModel> aModel,
                                       bool aHttps, const QString& aProxyName, const QString& aProxyByPass,
                                       uint32_t aSendTimeout, uint32_t aReceiveTimeout, uint32_t aConnectionTimeout)
    : FServer(aServer.trimmed()),
      FPort(aPort),
      FModel(std::move(aModel)),
      FHttps(aHttps),
      FProxyName(aProxyName),
      FProxyByPass(aProxyByPass),
      FSendTimeout(aSendTimeout == 0 ? kDefaultTimeoutMs : aSendTimeout),
      FReceiveTimeout(aReceiveTimeout == 0 ? kDefaultTimeoutMs : aReceiveTimeout),
      FConnectionTimeout(aConnectionTimeout == 0 ? kDefaultTimeoutMs : aConnectionTimeout) {
    if (!FModel) FModel = std::make_unique<TSQLModel>(QString(), QList<TSQLRecordClassInfo>());
}

TSQLRestClientHTTP::~TSQLRestClientHTTP() = default;

QString TSQLRestClientHTTP::ServerURL() const {
    if (FServer.isEmpty()) return QString();
    const bool v6 = QHostAddress(FServer).protocol() == QAbstractSocket::IPv6Protocol;
    return Format(u"http://%s:%d/"_s, {v6 ? u"["_s + FServer + u"]"_s : FServer, FPort});
}

THttpReply TSQLRestClientHTTP::Exchange(const QByteArray& a_method, const QByteArray& a_target,
                                        const QByteArray& a_body, const QByteArray& a_contentType) {
    if (FServer.isEmpty()) throw ERESTClientError(u"No server address."_s);
    if (FPort <= 0 || FPort > 65535) throw ERESTClientError(Format(u"Invalid server port: %d."_s, {FPort}));
    TExchangeRequest request;
    request.Host = FServer;
    request.Port = quint16(FPort);
    request.Method = a_method;
    request.Target = a_target;
    request.Body = a_body;
    request.ContentType = a_contentType;
    request.ConnectMs = FConnectionTimeout;
    request.SendMs = FSendTimeout;
    request.ReceiveMs = FReceiveTimeout;
    TExchangeResult result = RunExchangeOffMainThread(request);
    FConnectionOpen = result.Ok && FServerTimeStamp.load() > 0;
    if (!result.Ok) throw ERESTClientError(result.Error);
    return std::move(result.Reply);
}

bool TSQLRestClientHTTP::Connect() {
    // The framework's method-based service, named as its clients name it.
    const THttpReply reply = Exchange("GET", EncodePathUnderRoot(FModel->Root(), u"TimeStamp"_s), QByteArray(), {});
    bool ok = false;
    const qlonglong stamp = reply.Status == 200 ? reply.Body.trimmed().toLongLong(&ok) : 0;
    if (!ok || stamp <= 0) {
        FConnectionOpen = false;
        return false;
    }
    FServerTimeStamp = stamp;
    FConnectionOpen = true;
    return true;
}

THttpReply TSQLRestClientHTTP::CallURI(const QByteArray& a_method, const QString& a_uriUnderRoot,
                                       const QByteArray& a_body, const QByteArray& a_contentType) {
    return Exchange(a_method, EncodePathUnderRoot(FModel->Root(), a_uriUnderRoot), a_body, a_contentType);
}

QByteArray TSQLRestClientHTTP::ExecuteListTarget(const QString& a_sql) const {
    return "/" + QUrl::toPercentEncoding(FModel->Root(), "/._-~") + "?sql=" + TSQLWire::UrlEncode(a_sql);
}

THttpReply TSQLRestClientHTTP::ExecuteList(const QString& a_sql) {
    return Exchange("GET", ExecuteListTarget(a_sql), QByteArray(), QByteArray());
}

std::unique_ptr<TJSONArray> TSQLRestClientHTTP::CallRemoteService(const QString& aServiceURI,
                                                                  const QString& aMethodName, int aExpectedOutputs,
                                                                  const TJSONArray& aArgs) {
    const QString uri = aServiceURI + QLatin1Char('.') + aMethodName;
    const THttpReply reply =
        Exchange("POST", EncodePathUnderRoot(FModel->Root(), uri), aArgs.ToJSONBytes(), QByteArray());
    const std::unique_ptr<TJSONObject> jo =
        reply.Body.isEmpty() ? nullptr : TJSONObject::ParseJSONObject(reply.Body);
    if (reply.Status < 200 || reply.Status > 299) {
        if (TSQLWire::IsAccessRefused(reply.Status))
            throw ERESTClientError(Format(u"%s: refused by the server's access rights or authentication (%s)."_s,
                                          {uri, TSQLWire::StatusText(reply)}));
        throw ERESTClientError(Format(u"%s: %s"_s, {uri, TSQLWire::StatusText(reply)}));
    }
    if (reply.Body.trimmed().isEmpty()) throw ERESTClientError(Format(u"%s: empty reply."_s, {uri}));
    if (!jo) throw ERESTClientError(Format(u"%s: the reply is not a JSON object."_s, {uri}));
    std::unique_ptr<TJSONArray> outputs;
    if (const TJSONArray* array = jo->GetArray(u"result"_s)) {
        outputs = array->CloneArray();
    } else if (const TJSONObject* named = jo->GetObject(u"result"_s)) {
        // A service set to answer objects: its members are the outputs in their declared order.
        outputs = std::make_unique<TJSONArray>();
        for (const TJSONPair& pair : *named) outputs->Add(pair.JsonValue()->Clone());
    } else {
        throw ERESTClientError(Format(u"%s: the reply has no \"result\"."_s, {uri}));
    }
    if (outputs->Count() < aExpectedOutputs)
        throw ERESTClientError(
            Format(u"%s: %d outputs expected, %d received."_s, {uri, aExpectedOutputs, outputs->Count()}));
    return outputs;
}
