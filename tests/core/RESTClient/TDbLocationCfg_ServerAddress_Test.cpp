/*
 * Checks how a typed server address is split into host and port, turned into a trial LAN
 * configuration, or reduced to its bare host.
 */
#include <gtest/gtest.h>

#include "RESTClient/TDbLocationCfg_ServerAddress_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

// Port 0 means that none was typed. Surrounding blanks and line breaks are dropped and the host is
// lowercased, while 99999 is refused because it exceeds the port range.
TEST(ServerAddressText, ReadsTypedAddressesAsHttpUrls) {
    struct Case {
        QString typed;
        bool ok;
        QString host;
        int port;
    } cases[] = {
        {u"192.168.1.10"_s, true, u"192.168.1.10"_s, 0},
        {u" 192.168.1.10:8188 \r\n"_s, true, u"192.168.1.10"_s, 8188},
        {u"http://server:9000/"_s, true, u"server"_s, 9000},
        {u"LOCALHOST"_s, true, u"localhost"_s, 0},
        {u"   "_s, false, QString(), 0},
        {u"a b"_s, false, QString(), 0},
        {u"host:99999"_s, false, QString(), 0},
        {u"host/path?x=1"_s, false, QString(), 0},
        {u"ftp://host"_s, false, QString(), 0},
    };
    for (const auto& c : cases) {
        QString host;
        // Starting at -1 lets a row that expects 0 prove that the parser wrote the port.
        int32_t port = -1;
        EXPECT_EQ(ServerAddress_Parse(c.typed, host, port), c.ok) << c.typed;
        if (c.ok) {
            EXPECT_EQ(host, c.host) << c.typed;
            EXPECT_EQ(port, c.port) << c.typed;
        }
    }
}

TEST(ServerAddressText, ATypedAddressIsTriedAsASecondaryDeviceOnTheLanServer) {
    TDbLocationCfg cfg;
    ASSERT_TRUE(ServerAddress_ProvaCfg(u"192.168.1.20:8190"_s, cfg));
    EXPECT_EQ(cfg.FVersion, 1);
    EXPECT_FALSE(cfg.FUID.isEmpty());
    EXPECT_EQ(cfg.FDbLocation, TDbLocation_Enum::dbl_LAN);
    EXPECT_EQ(cfg.FDBRole, TDbRole_Enum::dbr_Secondario);
    EXPECT_EQ(cfg.FLAN_Address, u"192.168.1.20"_s);
    EXPECT_EQ(cfg.FLAN_Port, 8190);
    TDbLocationCfg other;
    EXPECT_FALSE(ServerAddress_ProvaCfg(u"a b"_s, other));
    // Holds whether the refused call leaves the identifier empty or makes a new one; only a
    // repeated identifier fails.
    EXPECT_NE(other.FUID, cfg.FUID);
}

TEST(ServerAddressText, HostOnlyDropsTheSchemeAndThePort) {
    EXPECT_EQ(ServerAddress_HostOnly(u"http://192.168.1.10:8188"_s), u"192.168.1.10"_s);
    EXPECT_EQ(ServerAddress_HostOnly(u"https://server.local:443/cx"_s), u"server.local"_s);
    EXPECT_EQ(ServerAddress_HostOnly(u"server.local"_s), u"server.local"_s);
}
