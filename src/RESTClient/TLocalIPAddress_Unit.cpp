#include "RESTClient/TLocalIPAddress_Unit.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QStringList>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {
std::mutex g_lock;
bool g_computed = false;
QString g_address;

QString Compute() {
    QStringList candidates;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.protocol() != QAbstractSocket::IPv4Protocol || a.isLoopback()) continue;
        candidates.append(a.toString());
    }
    for (const QString& prefix : {u"192.168.0."_s, u"192.168.1."_s})
        for (const QString& c : candidates)
            if (c.startsWith(prefix)) return c;
    return candidates.value(0);
}
}  // namespace

QString GetLocalIPAddress_LAN() {
    const std::lock_guard<std::mutex> guard(g_lock);
    if (!g_computed) {
        g_address = Compute();
        g_computed = true;
    }
    return g_address;
}

void SetLocalIPAddress_LAN_Override(const QString& a_address) {
    const std::lock_guard<std::mutex> guard(g_lock);
    g_address = a_address;
    g_computed = !a_address.isEmpty();
}

bool IsAddressInLocalSubnet(const QString& a_address, bool& a_sameNetwork) {
    a_sameNetwork = false;
    if (a_address.isEmpty()) return false;
    if (a_address == u"127.0.0.1"_s || a_address.compare(u"localhost"_s, Qt::CaseInsensitive) == 0) {
        a_sameNetwork = true;
        return true;
    }
    const QStringList mine = GetLocalIPAddress_LAN().split(u'.');
    const QStringList other = a_address.split(u'.');
    if (mine.size() != 4 || other.size() != 4) return false;
    a_sameNetwork = mine[0] == other[0] && mine[1] == other[1] && mine[2] == other[2];
    return true;
}
