#pragma once
// A new LAN server address applied to this device: "dbLoc.json" takes it and the stored grant of
// this device ("clientDeviceAuth.json", which carries the server's address) follows it, re-signed.

#include <QString>

class IClientDeviceAuth_ClientSideRepository;
class TDbLocationCfg;

// Refuses, writing nothing, without a model, without a grant in a_repo, or with a grant whose
// signature or code is not valid. Otherwise saves a_cfg as "dbLoc.json", then the grant with
// ServerAddress_HostAndPort(a_cfg). When the grant cannot be saved "dbLoc.json" is put back as it
// was (removed when there was none), so that the two files never disagree. a_error holds the
// operator's message of a failure.
[[nodiscard]] bool ClientDeviceAuth_ApplicaIndirizzoServer(const TDbLocationCfg* a_cfg,
                                                           IClientDeviceAuth_ClientSideRepository* a_repo,
                                                           QString& a_error);
