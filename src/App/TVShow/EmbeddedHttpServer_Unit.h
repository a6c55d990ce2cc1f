#pragma once
// The small HTTP server through which the TV display app at the entrance shows the live beach:
// "beach.html" (a built page kept until what it shows changes), the icons it names under
// "cxicons", an information page at "/". It listens on a thread of its own; page builds and
// image replies run on pool tasks and answer when they end. While it listens, a beacon text is
// broadcast from every IPv4 address.
//
// It faces the LAN: only GET and HEAD are served, the request head is bounded in size and in
// time, and no reply is read from a path a request names (icon names are looked up in a fixed
// table). No client keeps the page from the others: one address holds only a few connections, a
// refused connection costs the server's thread next to nothing, a reply the client does not take
// for a few seconds drops its connection, and when every connection is taken a new client's makes
// room by dropping one of the client holding the most: one still without its request head, or
// one whose reply waits on the client's reading. A reply ends as HTTP servers end theirs: the
// server's side is closed once the reply is out whole, and what the client still sends is read and
// dropped until the client closes or a short time passes, so that no reset cuts the reply's end.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QThread;
class QTimer;
class QUdpSocket;
class TSpiaggiaHtml_PageService;
class TTidora_Cfg;
class TEmbeddedHttpServer_Worker;

struct TWebServer_RequestURI_QueryItem {
    QString Key;
    QString Value;
};

class TWebServer_RequestURI_Parse_Result {
public:
    QString Path;
    void AddQueryKeyValue(const QString& a_key, const QString& a_value) { FQueryItems.append({a_key, a_value}); }
    // The first value whose key equals a_key ignoring case; empty when none.
    QString GetQueryParam(const QString& a_key) const;
    const QList<TWebServer_RequestURI_QueryItem>& QueryItems() const { return FQueryItems; }

private:
    QList<TWebServer_RequestURI_QueryItem> FQueryItems;
};

struct TWebServer_RequestURI_Parse_Helper {
    TWebServer_RequestURI_Parse_Helper() = delete;
    // Null when the target (path and query) does not start with the route, ignoring case.
    static std::unique_ptr<TWebServer_RequestURI_Parse_Result> ParseRequestUri(const QString& a_target,
                                                                               const QString& a_route);
};

// One request as the handler sees it.
struct TWebServer_Request {
    QString Command;   // "GET"
    QString Document;  // the decoded path
    QString Target;    // the raw path, with "?" and the raw query when there is one
    QString Uri;       // the raw request target as received
    QString Host;
    QString RemoteIP;
    QString UserAgent;
};

struct TWebServer_Response {
    int Status = 404;
    QByteArray ContentType;
    QByteArray Body;
};

struct TIndy_WebServer_GET_Image {
    TIndy_WebServer_GET_Image() = delete;
    // The cached bitmap of the file encoded as PNG; false for no path, a missing file or a
    // failure. Each file is decoded once for the life of the process.
    [[nodiscard]] static bool SaveToStream(const QString& a_filePathAndName, QByteArray& a_stream);
    // 200 with the PNG bytes and their type, or 404.
    static TWebServer_Response GET_Image(const QString& a_filePathAndName);
    // The content type of a picture's bytes, told by their signature.
    static QByteArray TipoDellImmagine(const QByteArray& a_bytes);
    // Decodes done so far (for tests).
    static int64_t DecodeCount();
};

struct TEmbeddedHttpServer_Handler {
    TEmbeddedHttpServer_Handler() = delete;
    // The file an image document names; false when it names none.
    [[nodiscard]] static bool Image_FileNameFromDocument(const QString& a_document, QString& a_filePathAndName);
    static TWebServer_Response Handle_InfoPage(const TWebServer_Request& a_request);
    // The stored settings (the defaults without them) with "id" of the query for this request.
    static std::unique_ptr<TTidora_Cfg> ConfigurazioneDellaRichiesta(const TWebServer_RequestURI_Parse_Result& a_match);
};

// Whether the main window serves the TV page now.
struct TEmbeddedHttpServer_Avvio {
    TEmbeddedHttpServer_Avvio() = delete;
    // True when the data live on this device and the stored settings have the show enabled. The
    // settings are read only then; a damaged file is told in a_avviso (its name, why, its copy
    // and what the TV page does now), empty otherwise.
    static bool DaAttivare(bool a_datiSuQuestoDispositivo, QString& a_avviso);
};

// The server's limits on its connections. A TV set's browser opens a handful at once; a client
// that opens more, or sends nothing, only costs itself.
struct TEmbeddedHttpServer_Limiti {
    TEmbeddedHttpServer_Limiti() = delete;
    static constexpr int kMaxConnessioni = 256;
    static constexpr int kMaxConnessioniPerIndirizzo = 16;
    // From the connection to the end of its request head.
    static constexpr int kScadenzaIntestazioneMs = 3000;
    // The request head's bytes, its closing blank line included.
    static constexpr int kMaxByteIntestazione = 16 * 1024;
    // How long a reply handed to its connection may stand still, not a byte of it taken by the
    // client, before the connection is dropped.
    static constexpr int kScadenzaRispostaFermaMs = 5000;
    // Once a reply is out whole and the server's side is ended: how long the server waits for the
    // client to end its own, dropping what it still sends, before closing (longer while the client
    // still takes the end of the reply, within the connection's own deadline).
    static constexpr int kAttesaChiusuraMs = 2000;
    // Connections the system keeps waiting while the server's thread accepts the ones before.
    static constexpr int kCodaDiAscolto = 1024;
};

struct TEmbeddedHttpServer_Params {
    QHostAddress BindAddress = QHostAddress::Any;
    uint16_t Port = 8184;
    int BeaconIntervalMs = 3000;
    QHostAddress BeaconTarget = QHostAddress::Broadcast;
    uint16_t BeaconPort = 8178;
    // The addresses the beacon is sent from; empty: every IPv4 address of the device.
    std::function<QList<QHostAddress>()> BeaconSources;
    // The page builder; empty: the page of today's state.
    std::function<bool(const TTidora_Cfg*, QString&)> PageBuilder;
    // How long a page request waits for its build before 503.
    int PageWaitMs = 10000;
    // Limits of the connections (TEmbeddedHttpServer_Limiti); tests set smaller ones.
    int MaxConnections = TEmbeddedHttpServer_Limiti::kMaxConnessioni;
    int MaxConnectionsPerAddress = TEmbeddedHttpServer_Limiti::kMaxConnessioniPerIndirizzo;
    int MaxHeaderBytes = TEmbeddedHttpServer_Limiti::kMaxByteIntestazione;
    int HeaderTimeoutMs = TEmbeddedHttpServer_Limiti::kScadenzaIntestazioneMs;
    int ListenBacklog = TEmbeddedHttpServer_Limiti::kCodaDiAscolto;
    // Once the head is read: how long the reply may take to go out after its own wait.
    int IdleTimeoutMs = 15000;
    // How long a reply may stand still, not a byte of it taken, before its connection is dropped.
    int ReplyStallTimeoutMs = TEmbeddedHttpServer_Limiti::kScadenzaRispostaFermaMs;
    // After the reply: the wait for the client to end its side (TEmbeddedHttpServer_Limiti).
    int CloseWaitMs = TEmbeddedHttpServer_Limiti::kAttesaChiusuraMs;
    // The system's send buffer of each connection (SO_SNDBUF); 0: the system's own. Tests set a
    // small one, as a LAN's packet sizes give, so that a reply does not fit in it.
    int SendBufferBytes = 0;
};

class TEmbeddedHttpServer_Indy {
public:
    static constexpr const char* kBeaconText = "Calvexa Embedded Web Server v1";

    explicit TEmbeddedHttpServer_Indy(TEmbeddedHttpServer_Params a_params = {});
    // Stops the beacon, then the listener and its thread.
    ~TEmbeddedHttpServer_Indy();
    TEmbeddedHttpServer_Indy(const TEmbeddedHttpServer_Indy&) = delete;
    TEmbeddedHttpServer_Indy& operator=(const TEmbeddedHttpServer_Indy&) = delete;

    bool GetActive() const;
    // Main thread only; never raises. A port that cannot be taken leaves it inactive.
    void SetActive(bool a_value);
    // The port listened on (the chosen one for port 0); 0 when not listening.
    uint16_t ServerPort() const;
    TSpiaggiaHtml_PageService* PageService() const { return FPageService.get(); }

private:
    void UdpTimer_OnTimer();
    void Broadcast();
    void Internal_Stop();

    TEmbeddedHttpServer_Params FParams;
    std::unique_ptr<TSpiaggiaHtml_PageService> FPageService;
    std::unique_ptr<QThread> FThread;
    TEmbeddedHttpServer_Worker* FWorker = nullptr;  // lives on FThread
    bool FListening = false;
    uint16_t FPort = 0;
    bool FUDPClient_Created = false;
    std::vector<std::unique_ptr<QUdpSocket>> FUdpClient_List;
    std::unique_ptr<QTimer> FUdpTimer;
    bool FIsActive = false;
};
