/*
 * Each reader names one operation and passes a lambda to CallUnderLock, which takes the server
 * lock, builds a proxy on the current connection and runs the lambda on it. Failures travel as
 * exceptions up to the reader, which turns them into a text: GetServerInfo and GetDbInfo return it
 * in place of the answer, GetSpiaggiaHtml hands it out beside a false result. Nothing is kept
 * between calls.
 */
#include "App/TVShow/Spiaggia_Html_Reader_Unit.h"

#include <exception>
#include <functional>

#include "Foundation/Exception_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"
#include "RESTClient/TRepository_Client_Queue_Unit.h"
#include "RESTClient/TServiceCalvexaServerMethods_Unit.h"
#include "RESTClient/TSQLRestClientHTTP_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "RESTClient/TmORMot_ClientController_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Runs a_call on a fresh proxy under the server lock; raises whatever fails.
QString CallUnderLock(const QString& a_operation, const std::function<QString(ICalvexaServerMethods&)>& a_call) {
    // Declared before the proxy and so destroyed after it: the proxy is gone before the lock is
    // released.
    const TServerLockGuard lock(u"Spiaggia_Html_Reader."_s + a_operation);
    if (!lock.IsLocked())
        throw Exception(u"Il server è occupato da un'altra operazione: "_s + a_operation + u" non eseguito."_s);
    const std::unique_ptr<ICalvexaServerMethods> proxy = TSpiaggia_Html_Reader::GetIRESTProxy();
    return a_call(*proxy);
}

// An exception without a text still gives a non-empty reason.
QString MessageOf(const std::exception& a_e) {
    const QString text = ExceptionMessageText(a_e);
    return text.isEmpty() ? u"Errore."_s : text;
}

QString InfoText(const QString& a_operation, const std::function<QString(ICalvexaServerMethods&)>& a_call) {
    try {
        return CallUnderLock(a_operation, a_call);
    } catch (const std::exception& e) {
        // Answer and failure share one string here, so the prefix is what marks a failure for the
        // caller.
        return u"ERR: "_s + MessageOf(e);
    } catch (...) {
        return u"ERR: Errore."_s;
    }
}

}  // namespace

std::unique_ptr<ICalvexaServerMethods> TSpiaggia_Html_Reader::GetIRESTProxy() {
    const std::shared_ptr<TmORMot_ClientController> controller = TServerClientControllerAccess::Get();
    // A missing controller and a controller without a connection both end as a null client and
    // raise the same text.
    std::shared_ptr<TSQLRestClientHTTP> client = controller ? controller->iGetmORMotConnectionObj() : nullptr;
    if (!client) throw Exception(TTraduci::Id(1993));
    return std::make_unique<TServiceCalvexaServerMethods>(std::move(client));
}

QString TSpiaggia_Html_Reader::GetServerInfo() {
    return InfoText(u"GetServerInfo"_s, [](ICalvexaServerMethods& a_proxy) { return a_proxy.GetServerInfo(); });
}

QString TSpiaggia_Html_Reader::GetDbInfo() {
    return InfoText(u"GetDbInfo"_s, [](ICalvexaServerMethods& a_proxy) { return a_proxy.GetDbInfo(); });
}

bool TSpiaggia_Html_Reader::GetSpiaggiaHtml(QString& a_page, QString& a_errorText) {
    a_page.clear();
    a_errorText.clear();
    try {
        a_page = CallUnderLock(u"GetPOs"_s, [](ICalvexaServerMethods& a_proxy) { return a_proxy.GetPOs(u"spiaggia.html"_s); });
        return true;
    } catch (const std::exception& e) {
        a_page.clear();
        a_errorText = MessageOf(e);
    } catch (...) {
        a_page.clear();
        a_errorText = u"Errore."_s;
    }
    return false;
}
