#pragma once
// The project table of the fake LAN server ("DefinizioneProgetto"), kept in memory and answered in
// the server framework's forms: reads as "<root>?sql=select ... from DefinizioneProgetto [where ...]"
// in the server's table form (an empty result as the non-expanded header), one row as
// "GET <root>/DefinizioneProgetto/<id>", an add as 201 with "Location: DefinizioneProgetto/<id>",
// update and delete on "<root>/DefinizioneProgetto/<id>"; CreateTime and ModTime are the server's
// packed time stamps. Replies are written here, never with the client's record class. It can be
// told to fail every request.

#include <QString>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

#include "FakeLanServer.h"
#include "Model/TProgettoModel_Unit.h"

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
    FakeReply AnswerSelect(const FakeLanCall& a_call);

    FakeLanServer& FServer;
    mutable std::mutex FMutex;
    std::map<int64_t, TSQLRecordDefinizioneProgetto> FRows;
    int64_t FNextId = 1;
    int64_t FLastStamp = 0;
    std::atomic<bool> FFailing{false};
};

}  // namespace calvexa_test
