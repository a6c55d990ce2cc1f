#include "RESTClient/TDbLocationCfg_ServerAddress_Unit.h"

#include <QUrl>

#include "RESTClient/TDbLocationCfg_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

bool ServerAddress_Parse(const QString& a_typed, QString& a_host, int32_t& a_port) {
    a_host.clear();
    a_port = 0;
    QString text = a_typed;
    text.remove(u'\r').remove(u'\n');
    text = text.trimmed();
    if (text.isEmpty()) return false;
    if (!text.contains(u"://"_s)) text.prepend(u"http://"_s);
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(u"http"_s, Qt::CaseInsensitive) != 0) return false;
    if (url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()) return false;
    if (!url.path().isEmpty() && url.path() != u"/"_s) return false;
    a_host = url.host();
    a_port = url.port(0);
    return true;
}

QString ServerAddress_ForEdit(const TDbLocationCfg* a_cfg) {
    if (!a_cfg) return QString();
    if (a_cfg->FLAN_Port > 0 && !a_cfg->FLAN_Address.isEmpty())
        return a_cfg->FLAN_Address + u":"_s + QString::number(a_cfg->FLAN_Port);
    return a_cfg->FLAN_Address;
}

bool ServerAddress_IntoCfg(const QString& a_typed, TDbLocationCfg* a_cfg) {
    if (!a_cfg) return false;
    QString host;
    int32_t port = 0;
    const bool url = ServerAddress_Parse(a_typed, host, port);
    if (url) {
        a_cfg->FLAN_Address = host;
        a_cfg->FLAN_Port = port;
    } else {
        QString text = a_typed;
        text.remove(u'\r').remove(u'\n');
        a_cfg->FLAN_Address = text.trimmed();
    }
    a_cfg->FLAN_UseHttps = false;
    return url && a_cfg->LANAddress_IsValid();
}

bool ServerAddress_ProvaCfg(const QString& a_typed, TDbLocationCfg& a_cfg) {
    a_cfg.FVersion = 1;
    a_cfg.FUID = TQBX_GUIDHelper::NewGUID_AsString();
    a_cfg.FDbLocation = TDbLocation_Enum::dbl_LAN;
    a_cfg.FDBRole = TDbRole_Enum::dbr_Secondario;
    return ServerAddress_IntoCfg(a_typed, &a_cfg);
}

QString ServerAddress_HostAndPort(const TDbLocationCfg* a_cfg) { return ServerAddress_ForEdit(a_cfg); }

QString ServerAddress_HostOnly(const QString& a_address) {
    QString host = a_address;
    host.remove(u"http://"_s);
    host.remove(u"https://"_s);
    const qsizetype colon = host.indexOf(QLatin1Char(':'));
    if (colon >= 0) host.truncate(colon);
    return host;
}
