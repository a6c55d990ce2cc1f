#pragma once
// The HTTP REST client of the LAN server, written on QtNetwork: a server address and port, a data
// model (root and record classes), three time-outs, the server's time stamp learnt by Connect,
// calls of interface-based service methods, SQL reads of the tables ("<root>?sql=") and plain
// calls under the model's root. The wire form is the one of docs/server-protocol.md, which is
// the server framework's own.
//
// Every exchange is one HTTP/1.1 request on a TCP connection of its own ("Connection: close"),
// run on a private pool of network threads, never on the main thread: the calling thread waits
// for it, bounded by the time-outs. The client never sends a request twice by itself.
//
// Not safe for several threads at once: callers hold the server lock (TRepository_Client_Queue).
// ServerTimeStamp, IsConnectionOpen and ServerURL may be read from any thread.

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>

#include "Foundation/Exception_Unit.h"
#include "Foundation/TTimeLogHelper_Unit.h"

class TJSONArray;

struct TSQLFieldInfo {
    QString Name;
    QString TypeName;  // as declared: "string", "Integer", "Int64", "TTimeLog", ...
};

struct TSQLRecordClassInfo {
    QString ClassName;     // "TSQLRecordBooking"
    QString SQLTableName;  // "Booking"
    QList<TSQLFieldInfo> Fields;  // the published fields in order, without the ID
};

// The data model a REST client is created with: a root and the record classes in order.
class TSQLModel {
public:
    // A trailing "/" of the root is removed.
    TSQLModel(const QString& a_root, QList<TSQLRecordClassInfo> a_tables);

    const QString& Root() const { return FRoot; }
    const QList<TSQLRecordClassInfo>& Tables() const { return FTables; }
    // -1 when the class is not in the model.
    int GetTableIndex(const QString& a_className) const;
    // The SQL table name of a class of the model; "" when it is not in the model.
    QString GetTableName(const QString& a_className) const;
    // The table name the client gives a record class: the class name without "TSQLRecord",
    // else without "TSQL", else without its leading "T".
    static QString SQLTableNameOfClassName(const QString& a_className);

private:
    QString FRoot;
    QList<TSQLRecordClassInfo> FTables;
};

// A failure of the REST client: the server could not be reached, did not answer in time,
// answered an HTTP error or a reply that is not of the protocol's form.
class ERESTClientError : public Exception {
public:
    using Exception::Exception;
};

struct THttpReply {
    int Status = 0;
    QByteArray ContentType;
    QByteArray Body;
    QByteArray Location;  // the "Location" header: where an added row lives ("Table/<id>")
};

// The server framework's forms of SQL text and of its replies.
struct TSQLWire {
    TSQLWire() = delete;
    // A query value as the framework's clients encode it: UTF-8, a space as "+", every byte
    // other than A-Z a-z 0-9 _ - . ~ as %XX.
    static QByteArray UrlEncode(const QString& a_value);
    // Values written into the SQL text in the framework's inline form, which its server binds as
    // statement parameters: an integer bare, ":(42):"; a text double-quoted with every inner
    // double quote doubled, ":("O""Neil"):"; nothing else of the text changes.
    static QString InlineInt64(int64_t a_value);
    static QString InlineText(const QString& a_value);
    // Each "?" of the statement, in order, replaced by the next inline value; ":(null):" once
    // the values run out.
    static QString FormatBind(const QString& a_sql, const QList<QString>& a_inlineValues);
    // 401 and 403: the server refused the request for its access rights or authentication.
    static bool IsAccessRefused(int a_status);
    // "HTTP <status>" followed by the server's own text: "errorText", else the "error" member
    // (an exception object as "EClass: message"); "" after the status when the body has neither.
    static QString StatusText(const THttpReply& a_reply);
};

class TSQLRestClientHTTP {
public:
    // A time-out of 0 counts as 30000 ms. The proxy arguments are kept for the record only: the
    // client never uses a proxy. The HTTPS flag is kept too; the client speaks plain HTTP.
    TSQLRestClientHTTP(const QString& aServer, int aPort, std::unique_ptr<TSQLModel> aModel, bool aHttps,
                       const QString& aProxyName, const QString& aProxyByPass, uint32_t aSendTimeout,
                       uint32_t aReceiveTimeout, uint32_t aConnectionTimeout);
    ~TSQLRestClientHTTP();
    TSQLRestClientHTTP(const TSQLRestClientHTTP&) = delete;
    TSQLRestClientHTTP& operator=(const TSQLRestClientHTTP&) = delete;

    const QString& Server() const { return FServer; }
    int Port() const { return FPort; }
    bool Https() const { return FHttps; }
    const TSQLModel* Model() const { return FModel.get(); }
    uint32_t SendTimeout() const { return FSendTimeout; }
    uint32_t ReceiveTimeout() const { return FReceiveTimeout; }
    uint32_t ConnectionTimeout() const { return FConnectionTimeout; }

    // "http://<server>:<port>/"; "" without a server address.
    QString ServerURL() const;

    // Asks the server's time stamp ("GET <root>/TimeStamp"). True when the server answered one
    // above 0, which the client then keeps; false when it answered something else. Raises
    // ERESTClientError when the server could not be reached or did not answer in time.
    bool Connect();
    // The time stamp of the last successful Connect; 0 before.
    int64_t ServerTimeStamp() const { return FServerTimeStamp.load(); }
    // True after a successful Connect while the last exchange reached the server.
    bool IsConnectionOpen() const { return FConnectionOpen.load(); }

    // One call of an interface-based service method: POST "<root>/<service>.<method>" with the
    // arguments as a JSON array; the outputs of {"result":[...]} (or of {"result":{...}}, its
    // members' values in order), at least a_expectedOutputs of them. Raises ERESTClientError for
    // every failure (transport, HTTP status, reply form).
    std::unique_ptr<TJSONArray> CallRemoteService(const QString& aServiceURI, const QString& aMethodName,
                                                  int aExpectedOutputs, const TJSONArray& aArgs);
    // A plain HTTP call of "<root>/<a_uriUnderRoot>" (the URI may hold a query). Raises
    // ERESTClientError only when no HTTP reply came back; the reply's status is the caller's.
    THttpReply CallURI(const QByteArray& a_method, const QString& a_uriUnderRoot, const QByteArray& a_body,
                       const QByteArray& a_contentType = QByteArray());
    // One SELECT as the framework's clients send it: "GET <root>?sql=<the SQL, UrlEncode>", no
    // body. Raises ERESTClientError only when no HTTP reply came back.
    THttpReply ExecuteList(const QString& a_sql);
    // The request target ExecuteList sends, "/<root>?sql=...".
    QByteArray ExecuteListTarget(const QString& a_sql) const;

private:
    THttpReply Exchange(const QByteArray& a_method, const QByteArray& a_target, const QByteArray& a_body,
                        const QByteArray& a_contentType);

    QString FServer;
    int FPort = 0;
    std::unique_ptr<TSQLModel> FModel;
    bool FHttps = false;
    QString FProxyName;
    QString FProxyByPass;
    uint32_t FSendTimeout = 0;
    uint32_t FReceiveTimeout = 0;
    uint32_t FConnectionTimeout = 0;
    std::atomic<int64_t> FServerTimeStamp{0};
    std::atomic<bool> FConnectionOpen{false};
};
