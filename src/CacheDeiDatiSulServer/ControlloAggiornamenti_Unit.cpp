/*
 * Asks a web address for the latest version and words the answer for the user. GetURL builds the
 * request, ReadFromWeb fetches the text and blocks its caller until it has finished or run out of
 * time, and String_to_Obj makes a result object from such a text. That object then picks the
 * language and the wording. Failed requests and unreadable texts come back as false or null, not
 * as exceptions.
 */
#include "CacheDeiDatiSulServer/ControlloAggiornamenti_Unit.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <exception>

#include "Foundation/Exception_Unit.h"
#include "Foundation/IndirizziProduttore_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

bool TControlloAggiornamenti_RisultatoDalWeb::MessaggioEsiste() const {
    return !MessaggioIT.isEmpty() || !MessaggioEN.isEmpty();
}

QString TControlloAggiornamenti_RisultatoDalWeb::GetMessaggio() const {
    const bool italiano = TTraduci::LinguaId() == kLinguaId_Italiano;
    const QString& scelto = italiano ? MessaggioIT : MessaggioEN;
    const QString& altro = italiano ? MessaggioEN : MessaggioIT;
    // The other language fills in when the preferred one is empty: an Italian user gets the
    // English text if only that was sent. Any language but Italian prefers English.
    return scelto.isEmpty() ? altro : scelto;
}

QString TControlloAggiornamenti_RisultatoDalWeb::GetTestoPerShowMessage() const {
    // A positive version lower than this build's adds no line, so without a message the whole text
    // can be empty.
    QString t;
    if (Versione <= 0)
        t += TTraduci::Id(2611) + u'\n';
    else if (Versione == kControlloAggiornamenti_VersioneApp)
        t += TTraduci::Id(2612) + u'\n';
    else if (Versione > kControlloAggiornamenti_VersioneApp)
        t += TTraduci::Id(2613) + u'\n';
    if (MessaggioEsiste()) t += GetMessaggio() + u'\n';
    return t;
}

TVerificaAggiornamenti_Connessione::TVerificaAggiornamenti_Connessione() = default;
TVerificaAggiornamenti_Connessione::~TVerificaAggiornamenti_Connessione() = default;

QString TVerificaAggiornamenti_Connessione::GetURL() {
    QUrl url(TIndirizziProduttore::ControlloAggiornamenti().trimmed());
    // Starts from the query already in the address, so its items are kept and the three below are
    // added to them.
    QUrlQuery q(url);
    q.addQueryItem(u"p"_s, QString::number(kControlloAggiornamenti_Prodotto));
    q.addQueryItem(u"v"_s, QString::number(kControlloAggiornamenti_VersioneApp));
    q.addQueryItem(u"l"_s, QString::number(TTraduci::LinguaId()));
    url.setQuery(q);
    return url.toString(QUrl::FullyEncoded);
}

bool TVerificaAggiornamenti_Connessione::ReadFromWeb(QString& a_text) {
    a_text.clear();
    try {
        const QUrl url(GetURL());
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || url.host().isEmpty() || (scheme != u"https"_s && scheme != u"http"_s)) return false;
        const int timeout = FTimeoutMs;
        // The worker writes ok and body through references. They are read only after wait() has
        // returned, which is why no lock is needed and why the wait must stay.
        bool ok = false;
        QByteArray body;
        // The manager and its loop live on their own thread, so the caller's thread pumps nothing.
        std::unique_ptr<QThread> t(QThread::create([&] {
            QNetworkAccessManager nam;
            QNetworkRequest req(url);
            // This limit concerns a transfer that stalls, while the timer below bounds the whole
            // request. With 5000 ms, a server sending one byte a second passes the first but is
            // cut off by the second after 5 seconds.
            req.setTransferTimeout(timeout);
            // Redirects are followed, but not from https down to http.
            req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
            // Declared after nam so that it is destroyed first; the manager is the reply's parent
            // and would otherwise delete it too.
            std::unique_ptr<QNetworkReply> reply(nam.get(req));
            QEventLoop loop;
            QTimer limit;
            limit.setSingleShot(true);
            QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
            // abort() makes the reply emit finished, so a timeout leaves the loop by the same way
            // as a normal end.
            QObject::connect(&limit, &QTimer::timeout, &loop, [&] { reply->abort(); });
            limit.start(timeout);
            // A reply that has already finished will not emit the signal again, and the loop would
            // have nothing to end it.
            if (!reply->isFinished()) loop.exec();
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            // Without an HTTP answer there is no status, and ok stays false with an empty body.
            if (status.isValid()) {
                ok = status.toInt() == 200 && reply->error() == QNetworkReply::NoError;
                body = reply->readAll();
            }
        }));
        t->start();
        t->wait();
        // The text is handed over for other statuses too, so a_text can hold an error page while
        // the result is false.
        if (!body.isEmpty()) a_text = QString::fromUtf8(body);
        return ok;
    } catch (const std::exception&) {
        return false;
    } catch (...) {
        return false;
    }
}

std::unique_ptr<TControlloAggiornamenti_RisultatoDalWeb> TControlloAggiornamenti_JSONReader::String_to_Obj(
    const QString& a_text) {
    try {
        const std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(a_text);
        if (!jo) return nullptr;
        return Read_Utenti_CreateModel(jo.get());
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::unique_ptr<TControlloAggiornamenti_RisultatoDalWeb> TControlloAggiornamenti_JSONReader::Read_Utenti_CreateModel(
    const TJSONObject* a_jo) {
    if (!a_jo) return nullptr;
    auto r = std::make_unique<TControlloAggiornamenti_RisultatoDalWeb>();
    try {
        Read_Utente_InModel(a_jo, r.get());
    } catch (const std::exception&) {
        // A half-filled model is dropped, so callers get a complete one or null.
        return nullptr;
    }
    return r;
}

void TControlloAggiornamenti_JSONReader::Read_Utente_InModel(const TJSONObject* a_jo,
                                                             TControlloAggiornamenti_RisultatoDalWeb* a_model) {
    const QString v = TQBX_Json_ReaderBase::ReadValueAsText(a_jo, u"version"_s);
    if (v.isEmpty()) {
        // A missing version is not an error: it becomes 0, which GetTestoPerShowMessage words with
        // text 2611.
        a_model->Versione = 0;
    } else {
        bool ok = false;
        const int32_t n = v.trimmed().toInt(&ok);
        // Text such as "1.2" or a number beyond 32 bits raises, and Read_Utenti_CreateModel turns
        // that into null. The messages are then lost as well, since they are read afterwards.
        if (!ok) throw Exception(u"\""_s + v + u"\" is not a valid integer value"_s);
        a_model->Versione = n;
    }
    a_model->MessaggioIT = TQBX_Json_ReaderBase::ReadString(a_jo, u"msgIT"_s);
    a_model->MessaggioEN = TQBX_Json_ReaderBase::ReadString(a_jo, u"msgEN"_s);
}
