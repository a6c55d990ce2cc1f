#pragma once
// The project table of the fake LAN server ("DefinizioneProgetto"), kept in memory: rows listed,
// read, added, changed and deleted as docs/server-protocol.md describes, with the server's packed
// time stamps in CreateTime and ModTime. It can be told to fail every request.

#include <QString>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

#include "FakeLanServer.h"
#include "TProgettoModel_Unit.h"

namespace calvexa_test {

class FakeProjectTable {
public:
    explicit FakeProjectTable(FakeLanServer& a_server);

    // Adds a row as the server would (new id, stamps now); returns the id.
    int64_t Add(TSQLRecordDefinizioneProgetto a_record);
    // The stored row; an empty record (ID 0) when there is none.
    TSQLRecordDefinizioneProgetto Row(int64_t a_id) const;
    int Count() const;
    // Every request answers 500 while set.
    void SetFailing(bool a_failing) { FFailing = a_failing; }
    // The next modification stamp the table gives (increasing).
    int64_t NextStamp();

private:
    FakeReply Answer(const FakeLanCall& a_call);

    mutable std::mutex FMutex;
    std::map<int64_t, TSQLRecordDefinizioneProgetto> FRows;
    int64_t FNextId = 1;
    int64_t FLastStamp = 0;
    std::atomic<bool> FFailing{false};
};

}  // namespace calvexa_test
