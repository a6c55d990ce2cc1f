#include "App/TVShow/EmbeddedHttpServer_Unit.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QNetworkInterface>
#include <QPointer>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>
#include <QUrl>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Modelli/Elenchi/ElencoDelGiorno_Pagina_Unit.h"
#include "App/TVShow/SpiaggiaHtml_Icons_cxicons_Unit.h"
#include "App/TVShow/SpiaggiaHtml_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Model/Tidora_Cfg/Tidora_Cfg_Unit.h"

using namespace Qt::StringLiterals;

namespace embedded_http_detail {
QString HtmlEnc(const QString& a_text) { return TElencoDelGiorno_Pagina::HtmlEncode(a_text); }

// The process-wide bitmap cache: decoded once per file, never evicted.
std::mutex& CacheLock() {
    static std::mutex m;
    return m;
}
QHash<QString, QImage>& Cache() {
    static QHash<QString, QImage> c;
    return c;
}
std::atomic<int64_t> GDecodeCount{0};
std::mutex GShoreLock;

QByteArray Reason(int a_status) {
    switch (a_status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 431: return "Request Header Fields Too Large";
        case 501: return "Not Implemented";
        case 503: return "Service Unavailable";
        default: return "Error";
    }
}

TWebServer_Response Risposta(int a_status) {
    TWebServer_Response r;
    r.Status = a_status;
    return r;
}

// A client's address as the limits count it: an IPv4 client of a dual-stack listener as IPv4.
QString IndirizzoDelClient(const QHostAddress& a_peer) {
    bool ok4 = false;
    const quint32 v4 = a_peer.toIPv4Address(&ok4);
    return ok4 ? QHostAddress(v4).toString() : a_peer.toString();
}
}  // namespace embedded_http_detail
using namespace embedded_http_detail;

// ---- route matching

QString TWebServer_RequestURI_Parse_Result::GetQueryParam(const QString& a_key) const {
    for (const auto& item : FQueryItems)
        if (item.Key.compare(a_key, Qt::CaseInsensitive) == 0) return item.Value;
    return {};
}

std::unique_ptr<TWebServer_RequestURI_Parse_Result> TWebServer_RequestURI_Parse_Helper::ParseRequestUri(
    const QString& a_target, const QString& a_route) {
    QString target = a_target;
    QString route = a_route;
    if (target.startsWith(u'/')) target.remove(0, 1);
    if (route.startsWith(u'/')) route.remove(0, 1);
    if (!target.toLower().startsWith(route.toLower())) return nullptr;
    auto r = std::make_unique<TWebServer_RequestURI_Parse_Result>();
    r->Path = a_route;
    target.remove(0, route.size());
    if (target.startsWith(u'?')) {
        target.remove(0, 1);
        const auto decode = [](const QString& a_s) {
            QByteArray b = a_s.toUtf8();
            b.replace('+', ' ');
            return QUrl::fromPercentEncoding(b);
        };
        for (const QString& part : target.split(u'&')) {
            const QStringList kv = part.split(u'=');
            if (kv.size() == 2) r->AddQueryKeyValue(decode(kv[0]), decode(kv[1]));
        }
    }
    return r;
}

// ---- images

bool TIndy_WebServer_GET_Image::SaveToStream(const QString& a_filePathAndName, QByteArray& a_stream) {
    if (a_filePathAndName.isEmpty()) return false;
    const std::lock_guard lock(CacheLock());
    auto it = Cache().constFind(a_filePathAndName);
    if (it == Cache().constEnd()) {
        if (!QFileInfo(a_filePathAndName).isFile()) return false;  // a missing file is not cached
        QImage img(a_filePathAndName);
        ++GDecodeCount;
        if (img.isNull()) return false;
        it = Cache().insert(a_filePathAndName, img);
    }
    QBuffer buf(&a_stream);
    if (!buf.open(QIODevice::WriteOnly)) return false;
    return it.value().save(&buf, "PNG");
}

TWebServer_Response TIndy_WebServer_GET_Image::GET_Image(const QString& a_filePathAndName) {
    try {
        TWebServer_Response r;
        if (!SaveToStream(a_filePathAndName, r.Body)) return Risposta(404);
        r.Status = 200;
        r.ContentType = TipoDellImmagine(r.Body);
        return r;
    } catch (...) {
        return Risposta(404);
    }
}

int64_t TIndy_WebServer_GET_Image::DecodeCount() { return GDecodeCount.load(); }

QByteArray TIndy_WebServer_GET_Image::TipoDellImmagine(const QByteArray& a_bytes) {
    if (a_bytes.startsWith("\x89PNG\r\n\x1A\n")) return "image/png";
    if (a_bytes.startsWith("\xFF\xD8\xFF")) return "image/jpeg";
    if (a_bytes.startsWith("GIF87a") || a_bytes.startsWith("GIF89a")) return "image/gif";
    if (a_bytes.startsWith("BM")) return "image/bmp";
    return "application/octet-stream";
}

// ---- handler

bool TEmbeddedHttpServer_Handler::Image_FileNameFromDocument(const QString& a_document, QString& a_filePathAndName) {
    a_filePathAndName.clear();
    QString rest = a_document;
    if (rest.startsWith(u'/')) rest.remove(0, 1);
    if (!rest.startsWith(u"cxicons"_s)) return false;
    rest.remove(0, 7);
    if (rest.startsWith(u'/')) rest.remove(0, 1);
    // Only fixed files are ever served: the shore in the season's images folder and the icon
    // files of the sets the name table knows; nothing of the request becomes a path.
    if (rest.contains(u"Shore.png"_s)) {
        try {
            const QString folder = TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati_Immagini();
            if (folder.isEmpty()) return false;
            const QString file = QDir(folder).filePath(u"Shore.png"_s);
            const std::lock_guard lock(GShoreLock);
            if (!QFileInfo::exists(file)) {
                const QImage* riva = TFrame_IMMAGINI::GetInstance()->GetBitmapByName(u"imgRow0"_s);
                if (!riva || riva->isNull()) return false;
                if (!QDir().mkpath(folder)) return false;
                QSaveFile f(file);
                if (!f.open(QIODevice::WriteOnly) || !riva->save(&f, "PNG") || !f.commit()) return false;
            }
            a_filePathAndName = file;
            return true;
        } catch (...) {
            return false;
        }
    }
    bool libero = false;
    const TIconeArea_Insieme_Enum insieme = TBundle_cxicons_FileName::FileName_to_Enum(rest, libero);
    if (insieme == 0) return false;
    const QString file =
        TIconeAreaHelper::Insieme_to_FilePathAndName(insieme, libero ? u"Libero.png"_s : u"Occupato.png"_s, true);
    if (file.isEmpty() || !QFileInfo(file).isFile()) return false;
    a_filePathAndName = file;
    return true;
}

TWebServer_Response TEmbeddedHttpServer_Handler::Handle_InfoPage(const TWebServer_Request& a_request) {
    QString s = u"<html><head><title></title></head><body>Calvexa<br/>Embedded HTTP Server<br/><br/>"_s;
    s += u"RemoteIP: "_s + HtmlEnc(a_request.RemoteIP) + u"<br/>"_s;
    s += u"Host: "_s + HtmlEnc(a_request.Host) + u"<br/>"_s;
    s += u"Document: "_s + HtmlEnc(a_request.Document) + u"<br/>"_s;
    s += u"URI: "_s + HtmlEnc(a_request.Uri) + u"<br/>"_s;
    s += u"Command: "_s + HtmlEnc(a_request.Command) + u"<br/>"_s;
    s += u"UserAgent: "_s + HtmlEnc(a_request.UserAgent) + u"<br/>"_s;
    s += u"</body></html>"_s;
    TWebServer_Response r;
    r.Status = 200;
    r.ContentType = "text/html; charset=utf-8";
    r.Body = s.toUtf8();
    return r;
}

bool TEmbeddedHttpServer_Avvio::DaAttivare(bool a_datiSuQuestoDispositivo, QString& a_avviso) {
    a_avviso.clear();
    if (!a_datiSuQuestoDispositivo) return false;
    const std::unique_ptr<TTidora_Cfg> cfg = TTidora_Cfg_Factory::UploadCfg_ReadCfg(a_avviso);
    if (!cfg && !a_avviso.isEmpty())
        a_avviso +=
            u" La pagina della spiaggia per la TV resta spenta finché le impostazioni di Calvexa TV non vengono salvate di nuovo."_s;
    return cfg && cfg->Calvexa_TVShow_IsEnabled;
}

std::unique_ptr<TTidora_Cfg> TEmbeddedHttpServer_Handler::ConfigurazioneDellaRichiesta(
    const TWebServer_RequestURI_Parse_Result& a_match) {
    std::unique_ptr<TTidora_Cfg> cfg = TTidora_Cfg_Factory::UploadCfg_ReadCfg();
    if (!cfg) {
        cfg = std::make_unique<TTidora_Cfg>();
        cfg->ImpostaDefaults();
    }
    // For this request only: the file is not changed, and the id is only looked up.
    const QString id = a_match.GetQueryParam(u"id"_s);
    if (!id.isEmpty()) cfg->SpiaggiaId = id;
    return cfg;
}

// ---- the listener's thread

namespace embedded_http_detail {

// Closes a connection with a reset: the client learns at once that it was dropped, and the
// system keeps nothing of it (a client that reconnects without pause would fill its tables).
void ChiudiConReset(qintptr a_descriptor) {
    if (a_descriptor < 0) return;
    const linger subito{1, 0};
    (void)::setsockopt(int(a_descriptor), SOL_SOCKET, SO_LINGER, &subito, sizeof subito);
}

// The listening socket. Each turn of the thread's event loop takes a few waiting connections and
// hands each to the server as a bare descriptor with its peer's address, so that refusing one
// makes no socket object, and clients reconnecting without pause cannot keep the thread in one
// turn: what else is waiting (the requests of the other connections) runs between two turns.
class TAscolto final : public QObject {
public:
    using TOnConnessione = std::function<void(int, const QHostAddress&)>;
    static constexpr int kConnessioniPerGiro = 32;
    static constexpr int kPausaSenzaRisorseMs = 100;

    TAscolto(TOnConnessione a_onConnessione, QObject* a_parent)
        : QObject(a_parent), FOnConnessione(std::move(a_onConnessione)) {}
    ~TAscolto() override {
        delete FNotifier;
        if (FFd >= 0) ::close(FFd);
    }
    TAscolto(const TAscolto&) = delete;
    TAscolto& operator=(const TAscolto&) = delete;

    // QHostAddress::Any listens on IPv6 and IPv4 both (IPv4 alone where IPv6 is missing).
    bool Ascolta(const QHostAddress& a_indirizzo, uint16_t a_porta, int a_coda) {
        const bool entrambi = a_indirizzo == QHostAddress(QHostAddress::Any);
        sockaddr_storage ss{};
        socklen_t len = 0;
        const auto v4 = [&](quint32 a_ip) {
            auto* a = reinterpret_cast<sockaddr_in*>(&ss);
            a->sin_family = AF_INET;
            a->sin_port = htons(a_porta);
            a->sin_addr.s_addr = htonl(a_ip);
            len = sizeof(sockaddr_in);
        };
        const auto v6 = [&](const Q_IPV6ADDR& a_ip, uint32_t a_scope) {
            auto* a = reinterpret_cast<sockaddr_in6*>(&ss);
            a->sin6_family = AF_INET6;
            a->sin6_port = htons(a_porta);
            std::memcpy(&a->sin6_addr, &a_ip, sizeof a_ip);
            a->sin6_scope_id = a_scope;
            len = sizeof(sockaddr_in6);
        };
        if (entrambi || a_indirizzo == QHostAddress(QHostAddress::AnyIPv6))
            v6(QHostAddress(QHostAddress::AnyIPv6).toIPv6Address(), 0);
        else if (a_indirizzo.protocol() == QAbstractSocket::IPv4Protocol)
            v4(a_indirizzo.toIPv4Address());
        else if (a_indirizzo.protocol() == QAbstractSocket::IPv6Protocol)
            v6(a_indirizzo.toIPv6Address(), a_indirizzo.scopeId().toUInt());
        else
            return false;
        FFd = ::socket(ss.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (FFd < 0 && entrambi) {
            v4(INADDR_ANY);
            FFd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        }
        if (FFd < 0) return false;
        const int si = 1;
        const int no = 0;
        (void)::setsockopt(FFd, SOL_SOCKET, SO_REUSEADDR, &si, sizeof si);
        if (entrambi && ss.ss_family == AF_INET6) (void)::setsockopt(FFd, IPPROTO_IPV6, IPV6_V6ONLY, &no, sizeof no);
        if (::bind(FFd, reinterpret_cast<const sockaddr*>(&ss), len) != 0 || ::listen(FFd, a_coda) != 0) {
            ::close(FFd);
            FFd = -1;
            return false;
        }
        sockaddr_storage dove{};
        socklen_t dl = sizeof dove;
        if (::getsockname(FFd, reinterpret_cast<sockaddr*>(&dove), &dl) == 0)
            FPorta = ntohs(dove.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6*>(&dove)->sin6_port
                                                      : reinterpret_cast<const sockaddr_in*>(&dove)->sin_port);
        FNotifier = new QSocketNotifier(FFd, QSocketNotifier::Read);
        QObject::connect(FNotifier, &QSocketNotifier::activated, this, [this]() { Accetta(); });
        return true;
    }

    uint16_t Porta() const { return FPorta; }

private:
    void Accetta() {
        for (int i = 0; i < kConnessioniPerGiro && FFd >= 0; ++i) {
            sockaddr_storage peer{};
            socklen_t len = sizeof peer;
            const int fd = ::accept4(FFd, reinterpret_cast<sockaddr*>(&peer), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    // Out of descriptors or memory: the waiting connections are taken again after a
                    // pause, not in a loop that would keep the thread busy meanwhile.
                    FNotifier->setEnabled(false);
                    QTimer::singleShot(kPausaSenzaRisorseMs, this, [this]() { FNotifier->setEnabled(true); });
                }
                return;
            }
            FOnConnessione(fd, QHostAddress(reinterpret_cast<const sockaddr*>(&peer)));
        }
    }

    TOnConnessione FOnConnessione;
    int FFd = -1;
    uint16_t FPorta = 0;
    QSocketNotifier* FNotifier = nullptr;
};

}  // namespace embedded_http_detail

class TEmbeddedHttpServer_Worker final : public QObject {
public:
    TEmbeddedHttpServer_Worker(const TEmbeddedHttpServer_Params& a_params, TSpiaggiaHtml_PageService* a_service)
        : FParams(a_params), FService(a_service) {}

    bool Avvia(uint16_t& a_port) {
        FAscolto = new TAscolto([this](int a_fd, const QHostAddress& a_peer) { NuovaConnessione(a_fd, a_peer); }, this);
        if (!FAscolto->Ascolta(FParams.BindAddress, FParams.Port, FParams.ListenBacklog)) {
            delete FAscolto;
            FAscolto = nullptr;
            return false;
        }
        a_port = FAscolto->Porta();
        return true;
    }

    // Closes the listener and every connection; nothing of this object runs afterwards.
    void Ferma() {
        delete FAscolto;
        FAscolto = nullptr;
        for (auto& [id, c] : FConn) {
            c.Socket->disconnect(this);
            c.Socket->abort();
            delete c.Socket;
        }
        FConn.clear();
        FPerIndirizzo.clear();
    }

    void Rispondi(uint64_t a_id, const TWebServer_Response& a_r) {
        const auto it = FConn.find(a_id);
        if (it == FConn.end() || it->second.Risposto) return;
        TConn& c = it->second;
        c.Risposto = true;
        if (c.Attesa) c.Attesa->stop();
        // A reply the client does not take drops its connection once it has stood still a while:
        // each byte that goes out gives it that time again.
        c.Ferma = new QTimer(c.Socket);
        c.Ferma->setSingleShot(true);
        QObject::connect(c.Ferma, &QTimer::timeout, this, [this, a_id]() { Chiudi(a_id, true); });
        QObject::connect(c.Socket, &QTcpSocket::bytesWritten, this, [this, a_id]() {
            const auto conn = FConn.find(a_id);
            if (conn == FConn.end()) return;
            if (conn->second.Socket->bytesToWrite() == 0) {
                ChiudiInScrittura(a_id);
                return;
            }
            if (conn->second.Ferma) conn->second.Ferma->start();
        });
        c.Ferma->start(FParams.ReplyStallTimeoutMs);
        QByteArray head = "HTTP/1.1 " + QByteArray::number(a_r.Status) + ' ' + Reason(a_r.Status) + "\r\n";
        if (!a_r.ContentType.isEmpty()) head += "Content-Type: " + a_r.ContentType + "\r\n";
        head += "Content-Length: " + QByteArray::number(a_r.Body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        c.Socket->write(head);
        if (!c.Head) c.Socket->write(a_r.Body);
    }

private:
    struct TConn {
        QTcpSocket* Socket = nullptr;
        QString Indirizzo;
        QByteArray Buffer;
        QTimer* Attesa = nullptr;
        QTimer* Inattivita = nullptr;
        QTimer* Ferma = nullptr;  // the reply standing still
        QTimer* Chiusura = nullptr;  // the wait for the client's end once the reply is out
        int DaConsegnare = 0;  // the reply's bytes the system held at the last look
        bool Letta = false;
        bool Risposto = false;
        bool Head = false;
        bool InChiusura = false;  // the reply is out and the server's side ended
    };

    // The whole reply is in the system's hands: the server's side ends there (the client reads the
    // end of the stream after the last byte), while what the client still sends is read and
    // dropped until it closes its own side. A socket closed with unread input would send a reset,
    // and the system would throw away the part of the reply not yet delivered.
    void ChiudiInScrittura(uint64_t a_id) {
        const auto it = FConn.find(a_id);
        if (it == FConn.end() || it->second.InChiusura) return;
        TConn& c = it->second;
        c.InChiusura = true;
        // Its reply is out: it no longer counts among its client's connections, and it is the
        // first to give its place when all are taken.
        Scala(c.Indirizzo);
        if (c.Ferma) c.Ferma->stop();
        (void)::shutdown(int(c.Socket->socketDescriptor()), SHUT_WR);
        c.Socket->readAll();
        c.Chiusura = new QTimer(c.Socket);
        c.Chiusura->setSingleShot(true);
        QObject::connect(c.Chiusura, &QTimer::timeout, this, [this, a_id]() { FineAttesaChiusura(a_id); });
        c.DaConsegnare = InCodaDiInvio(c.Socket);
        c.Chiusura->start(FParams.CloseWaitMs);
    }

    // The bytes of the reply the system still holds, not yet taken by the client; 0 when not known.
    static int InCodaDiInvio(const QTcpSocket* a_s) {
        int n = 0;
        return ::ioctl(int(a_s->socketDescriptor()), TIOCOUTQ, &n) == 0 ? n : 0;
    }

    // The client has not closed its side in the time given: closed once it takes no more of the
    // reply either (one still reading is waited for, within the connection's own deadline).
    void FineAttesaChiusura(uint64_t a_id) {
        const auto it = FConn.find(a_id);
        if (it == FConn.end()) return;
        TConn& c = it->second;
        const int resta = InCodaDiInvio(c.Socket);
        if (resta > 0 && resta < c.DaConsegnare) {
            c.DaConsegnare = resta;
            c.Chiusura->start(FParams.CloseWaitMs);
            return;
        }
        c.Socket->readAll();
        Chiudi(a_id);
    }

    void Scala(const QString& a_indirizzo) {
        const auto conta = FPerIndirizzo.find(a_indirizzo);
        if (conta != FPerIndirizzo.end() && --conta.value() <= 0) FPerIndirizzo.erase(conta);
    }

    // The oldest connection whose reply is out and that only waits for its client's end; 0 when none.
    uint64_t InChiusuraPiuVecchia() const {
        for (const auto& [id, c] : FConn)
            if (c.InChiusura) return id;
        return 0;
    }

    static void Rifiuta(int a_fd) {
        ChiudiConReset(a_fd);
        ::close(a_fd);
    }

    // The connection that makes room when all are taken: of the client holding the most
    // connections, its oldest one that has not sent its request head yet or whose reply only
    // waits on the client's reading (ids grow with each accept); 0 when none has. a_quante: how
    // many that client holds.
    uint64_t DaLasciare(int& a_quante) const {
        uint64_t scelta = 0;
        a_quante = 0;
        for (const auto& [id, c] : FConn) {
            if ((c.Letta && !c.Risposto) || c.InChiusura) continue;  // its reply is being made, or is out
            const int quante = FPerIndirizzo.value(c.Indirizzo);
            if (quante > a_quante) {
                scelta = id;
                a_quante = quante;
            }
        }
        return scelta;
    }

    void NuovaConnessione(int a_fd, const QHostAddress& a_peer) {
        const QString indirizzo = IndirizzoDelClient(a_peer);
        // One client's many connections cost only that client.
        if (FPerIndirizzo.value(indirizzo) >= FParams.MaxConnectionsPerAddress) {
            Rifiuta(a_fd);
            return;
        }
        // Every connection taken: one whose reply is out and that only waits for its client's end
        // gives its place first; else one without its request head, or one whose reply the client
        // leaves unread, makes room, taken from the client that holds the most, so that clients
        // reconnecting without pause only replace each other; a client holding as many itself is
        // refused. Connections whose replies are being made are never cut for a new one.
        if (int(FConn.size()) >= FParams.MaxConnections) {
            if (const uint64_t finita = InChiusuraPiuVecchia(); finita != 0) {
                Chiudi(finita);
            } else {
                int quante = 0;
                const uint64_t vecchia = DaLasciare(quante);
                if (vecchia == 0 || FPerIndirizzo.value(indirizzo) >= quante) {
                    Rifiuta(a_fd);
                    return;
                }
                Chiudi(vecchia, true);
            }
        }
        if (FParams.SendBufferBytes > 0)
            (void)::setsockopt(a_fd, SOL_SOCKET, SO_SNDBUF, &FParams.SendBufferBytes, sizeof FParams.SendBufferBytes);
        auto* s = new QTcpSocket;
        if (!s->setSocketDescriptor(a_fd)) {
            delete s;
            ::close(a_fd);
            return;
        }
        const uint64_t id = ++FNextId;
        TConn c;
        c.Socket = s;
        c.Indirizzo = indirizzo;
        // A connection that does not finish its request head in time is dropped, however it trickles.
        auto* idle = new QTimer(s);
        idle->setSingleShot(true);
        QObject::connect(idle, &QTimer::timeout, this, [this, id]() { Chiudi(id, true); });
        idle->start(FParams.HeaderTimeoutMs);
        c.Inattivita = idle;
        FConn.emplace(id, std::move(c));
        ++FPerIndirizzo[indirizzo];
        QObject::connect(s, &QTcpSocket::readyRead, this, [this, id]() { Leggi(id); });
        QObject::connect(s, &QTcpSocket::disconnected, this, [this, id]() { Chiudi(id); });
        Leggi(id);
    }

    // a_reset: dropped by the server (its time is up, or it makes room), not ended by the client.
    void Chiudi(uint64_t a_id, bool a_reset = false) {
        const auto it = FConn.find(a_id);
        if (it == FConn.end()) return;
        QTcpSocket* s = it->second.Socket;
        if (a_reset) ChiudiConReset(s->socketDescriptor());
        if (!it->second.InChiusura) Scala(it->second.Indirizzo);
        FConn.erase(it);
        s->disconnect(this);
        s->abort();
        s->deleteLater();
    }

    void Leggi(uint64_t a_id) {
        const auto it = FConn.find(a_id);
        if (it == FConn.end()) return;
        TConn& c = it->second;
        if (c.Letta) {
            c.Socket->readAll();  // a body, or a second request: not served
            return;
        }
        const qint64 spazio = qint64(FParams.MaxHeaderBytes) + 1 - c.Buffer.size();
        c.Buffer += c.Socket->read(qMax<qint64>(spazio, 0));
        int fine = c.Buffer.indexOf("\r\n\r\n");
        int sep = 4;
        if (fine < 0) {
            fine = c.Buffer.indexOf("\n\n");
            sep = 2;
        }
        // The limit counts the head's own bytes, its closing blank line included: one ending past
        // it is as one that has not ended.
        if (fine >= 0 && fine + sep > FParams.MaxHeaderBytes) fine = -1;
        if (fine < 0) {
            if (c.Buffer.size() > FParams.MaxHeaderBytes) {
                c.Letta = true;
                Rispondi(a_id, Risposta(431));
            }
            return;
        }
        c.Letta = true;
        // From here the reply's own wait bounds the connection, then the time to send it.
        c.Inattivita->start(FParams.PageWaitMs + FParams.IdleTimeoutMs);
        const QByteArray head = c.Buffer.left(fine + sep);
        c.Buffer.clear();
        Gestisci(a_id, head);
    }

    void Gestisci(uint64_t a_id, const QByteArray& a_head) {
        TConn& c = FConn.at(a_id);
        QList<QByteArray> righe = a_head.split('\n');
        for (QByteArray& r : righe)
            if (r.endsWith('\r')) r.chop(1);
        const QList<QByteArray> primo = righe.value(0).split(' ');
        if (primo.size() != 3 || !primo[2].startsWith("HTTP/") || primo[1].isEmpty()) {
            Rispondi(a_id, Risposta(400));
            return;
        }
        TWebServer_Request req;
        req.Command = QString::fromLatin1(primo[0]);
        if (req.Command != u"GET"_s && req.Command != u"HEAD"_s) {
            Rispondi(a_id, Risposta(501));
            return;
        }
        c.Head = req.Command == u"HEAD"_s;
        for (int i = 1; i < righe.size(); ++i) {
            const QByteArray& r = righe[i];
            const int p = r.indexOf(':');
            if (p <= 0) continue;
            const QByteArray nome = r.left(p).trimmed().toLower();
            const QString valore = QString::fromUtf8(r.mid(p + 1).trimmed());
            if (nome == "host" && req.Host.isEmpty()) req.Host = valore;
            if (nome == "user-agent" && req.UserAgent.isEmpty()) req.UserAgent = valore;
        }
        QByteArray target = primo[1];
        req.Uri = QString::fromUtf8(target);
        // An absolute target: its path and query only.
        if (target.startsWith("http://") || target.startsWith("https://")) {
            const int p = target.indexOf('/', target.indexOf("//") + 2);
            target = p < 0 ? QByteArray("/") : target.mid(p);
        }
        const int q = target.indexOf('?');
        const QByteArray path = q < 0 ? target : target.left(q);
        req.Document = QUrl::fromPercentEncoding(path);
        req.Target = QString::fromUtf8(target);
        req.RemoteIP = c.Indirizzo;
        CommandGet(a_id, req);
    }

    void Posta(uint64_t a_id, const TWebServer_Response& a_r) {
        QMetaObject::invokeMethod(this, [this, a_id, a_r]() { Rispondi(a_id, a_r); }, Qt::QueuedConnection);
    }

    void CommandGet(uint64_t a_id, const TWebServer_Request& a_req) {
        const QString doc = a_req.Document.toLower();
        if (doc.isEmpty() || doc == u"/"_s) {
            Rispondi(a_id, TEmbeddedHttpServer_Handler::Handle_InfoPage(a_req));
            return;
        }
        if (auto match = TWebServer_RequestURI_Parse_Helper::ParseRequestUri(a_req.Target, u"beach.html"_s)) {
            // A page that is not ready in time is refused rather than shown blank.
            TConn& c = FConn.at(a_id);
            c.Attesa = new QTimer(c.Socket);
            c.Attesa->setSingleShot(true);
            QObject::connect(c.Attesa, &QTimer::timeout, this, [this, a_id]() { Rispondi(a_id, Risposta(503)); });
            c.Attesa->start(FParams.PageWaitMs);
            std::shared_ptr<TWebServer_RequestURI_Parse_Result> m(std::move(match));
            TSpiaggiaHtml_PageService* service = FService;
            FService->Esegui([this, a_id, m, service]() {
                std::unique_ptr<TTidora_Cfg> cfg = TEmbeddedHttpServer_Handler::ConfigurazioneDellaRichiesta(*m);
                service->RichiediPagina(std::move(cfg), [this, a_id](bool a_ok, const QByteArray& a_page) {
                    TWebServer_Response r;
                    if (a_ok) {
                        r.Status = 200;
                        r.ContentType = "text/html; charset=utf-8";
                        r.Body = a_page;
                    } else {
                        r.Status = 503;
                    }
                    Posta(a_id, r);
                });
            });
            return;
        }
        if (a_req.Document.startsWith(u"/cxicons"_s) || a_req.Document.startsWith(u"cxicons"_s)) {
            const QString document = a_req.Document;
            FService->Esegui([this, a_id, document]() {
                QString file;
                Posta(a_id, TEmbeddedHttpServer_Handler::Image_FileNameFromDocument(document, file)
                                ? TIndy_WebServer_GET_Image::GET_Image(file)
                                : Risposta(404));
            });
            return;
        }
        Rispondi(a_id, Risposta(404));
    }

    TEmbeddedHttpServer_Params FParams;
    TSpiaggiaHtml_PageService* FService;
    TAscolto* FAscolto = nullptr;
    std::map<uint64_t, TConn> FConn;
    QHash<QString, int> FPerIndirizzo;  // open connections of each client address
    uint64_t FNextId = 0;
};

// ---- the server object

TEmbeddedHttpServer_Indy::TEmbeddedHttpServer_Indy(TEmbeddedHttpServer_Params a_params)
    : FParams(std::move(a_params)) {}

TEmbeddedHttpServer_Indy::~TEmbeddedHttpServer_Indy() {
    try {
        if (FUdpTimer) {
            FUdpTimer->stop();
            FUdpTimer->disconnect();
            FUdpTimer.reset();
        }
        for (auto& s : FUdpClient_List) s->close();
        FUdpClient_List.clear();
        FUDPClient_Created = false;
        Internal_Stop();
    } catch (...) {
    }
}

bool TEmbeddedHttpServer_Indy::GetActive() const { return FListening; }

uint16_t TEmbeddedHttpServer_Indy::ServerPort() const { return FListening ? FPort : 0; }

void TEmbeddedHttpServer_Indy::Internal_Stop() {
    if (FWorker) {
        TEmbeddedHttpServer_Worker* w = FWorker;
        QMetaObject::invokeMethod(w, [w]() { w->Ferma(); }, Qt::BlockingQueuedConnection);
    }
    // Builds under way end before the thread goes; their answers find no connection.
    if (FPageService) FPageService->AttendiFine();
    if (FThread) {
        FThread->quit();
        FThread->wait();
    }
    delete FWorker;
    FWorker = nullptr;
    FThread.reset();
    FPageService.reset();
    FListening = false;
    FPort = 0;
}

void TEmbeddedHttpServer_Indy::SetActive(bool a_value) {
    bool ok = false;
    try {
        if (a_value && FListening) {
            ok = true;
        } else if (a_value) {
            // The name tables are read by request threads: built before anything listens.
            TBundle_cxicons_FileName::Inizializza();
            FPageService = std::make_unique<TSpiaggiaHtml_PageService>(FParams.PageBuilder);
            FThread = std::make_unique<QThread>();
            FThread->setObjectName(u"EmbeddedHttpServer"_s);
            FThread->start();
            FWorker = new TEmbeddedHttpServer_Worker(FParams, FPageService.get());
            FWorker->moveToThread(FThread.get());
            TEmbeddedHttpServer_Worker* w = FWorker;
            bool listening = false;
            uint16_t port = 0;
            QMetaObject::invokeMethod(w, [w, &listening, &port]() { listening = w->Avvia(port); },
                                      Qt::BlockingQueuedConnection);
            if (listening) {
                FListening = true;
                FPort = port;
                ok = true;
            } else {
                Internal_Stop();
            }
        } else {
            Internal_Stop();
        }
    } catch (...) {
        ok = false;
    }
    try {
        if (ok) {
            if (!FUdpTimer) {
                FUdpTimer = std::make_unique<QTimer>();
                FUdpTimer->setInterval(FParams.BeaconIntervalMs);
                QObject::connect(FUdpTimer.get(), &QTimer::timeout, FUdpTimer.get(), [this]() { UdpTimer_OnTimer(); });
            }
            FUdpTimer->start();
        } else {
            if (FUdpTimer) FUdpTimer->stop();
            for (auto& s : FUdpClient_List) s->close();
        }
    } catch (...) {
    }
    FIsActive = ok;
}

void TEmbeddedHttpServer_Indy::UdpTimer_OnTimer() {
    if (!FListening) return;
    FUdpTimer->stop();
    try {
        Broadcast();
    } catch (...) {
    }
    if (FIsActive && FUdpTimer) FUdpTimer->start();
}

void TEmbeddedHttpServer_Indy::Broadcast() {
    if (!FUDPClient_Created) {
        FUDPClient_Created = true;
        QList<QHostAddress> sources;
        if (FParams.BeaconSources) {
            sources = FParams.BeaconSources();
        } else {
            for (const QHostAddress& a : QNetworkInterface::allAddresses())
                if (a.protocol() == QAbstractSocket::IPv4Protocol) sources.append(a);
        }
        for (const QHostAddress& a : sources) {
            const QString text = a.toString();
            if (text.isEmpty() || text.contains(u':')) continue;  // IPv4 only
            auto s = std::make_unique<QUdpSocket>();
            s->setProperty("calvexa_bind", text);
            FUdpClient_List.push_back(std::move(s));
        }
    }
    const QByteArray beacon(kBeaconText);
    for (auto& s : FUdpClient_List) {
        try {
            if (s->state() != QAbstractSocket::BoundState) {
                const QHostAddress a(s->property("calvexa_bind").toString());
                if (!s->bind(a, 0)) continue;
            }
            // Qt sets SO_BROADCAST on its IPv4 UDP sockets.
            (void)s->writeDatagram(beacon, FParams.BeaconTarget, FParams.BeaconPort);
        } catch (...) {
        }
    }
}
