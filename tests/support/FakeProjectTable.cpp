#include "FakeProjectTable.h"

#include <QUrlQuery>

#include "DateTimeCore_Unit.h"
#include "QBX_JSONValue_Unit.h"
#include "TSQLRestClientHTTP_Unit.h"

using namespace Qt::StringLiterals;

namespace calvexa_test {

FakeProjectTable::FakeProjectTable(FakeLanServer& a_server) {
    a_server.SetHandler(TSQLRecordDefinizioneProgetto::TableName(), [this](const FakeLanCall& a_call) { return Answer(a_call); });
}

int64_t FakeProjectTable::NextStamp() {
    int64_t stamp = TTimeLogHelper::FromDateTime(TClock::NowUTC());
    if (stamp <= FLastStamp) stamp = FLastStamp + 1;
    FLastStamp = stamp;
    return stamp;
}

int64_t FakeProjectTable::Add(TSQLRecordDefinizioneProgetto a_record) {
    std::lock_guard g(FMutex);
    a_record.ID = FNextId++;
    a_record.CreateTime = NextStamp();
    a_record.ModTime = a_record.CreateTime;
    FRows[a_record.ID] = a_record;
    return a_record.ID;
}

TSQLRecordDefinizioneProgetto FakeProjectTable::Row(int64_t a_id) const {
    std::lock_guard g(FMutex);
    const auto it = FRows.find(a_id);
    return it == FRows.end() ? TSQLRecordDefinizioneProgetto() : it->second;
}

int FakeProjectTable::Count() const {
    std::lock_guard g(FMutex);
    return int(FRows.size());
}

FakeReply FakeProjectTable::Answer(const FakeLanCall& a_call) {
    if (FFailing) return FakeReply::HttpError(500, u"Table unavailable."_s);
    QString path = a_call.Path;
    QString query;
    if (const qsizetype q = path.indexOf(u'?'); q >= 0) {
        query = path.mid(q + 1);
        path.truncate(q);
    }
    const QString idText = path.section(u'/', 3, 3);  // "/cx/DefinizioneProgetto/<id>"
    const int64_t id = idText.toLongLong();
    std::lock_guard g(FMutex);
    if (a_call.HttpMethod == "GET" && idText.isEmpty()) {
        const QUrlQuery q(query);
        const bool withWhere = q.hasQueryItem(u"where"_s);
        int64_t whereId = 0;
        if (withWhere) {
            const auto params = TJSONValue::ParseJSONValue(q.queryItemValue(u"params"_s, QUrl::FullyDecoded));
            if (params && params->AsArray() && params->AsArray()->Count() > 0)
                whereId = params->AsArray()->Items(0)->Value().toLongLong();
        }
        QString rows = u"["_s;
        bool first = true;
        for (const auto& [rid, row] : FRows) {
            if (withWhere && rid != whereId) continue;
            if (!first) rows += u","_s;
            rows += row.ToJSONRow(false);
            first = false;
        }
        rows += u"]"_s;
        return FakeReply::Raw(rows.toUtf8());
    }
    if (a_call.HttpMethod == "GET") {
        const auto it = FRows.find(id);
        if (it == FRows.end()) return FakeReply::HttpError(404, u"Not found."_s);
        return FakeReply::Raw(it->second.ToJSONRow(true).toUtf8());
    }
    if (a_call.HttpMethod == "POST" || a_call.HttpMethod == "PUT") {
        const auto jv = TJSONValue::ParseJSONValue(a_call.Body);
        std::unique_ptr<TSQLRecordDefinizioneProgetto> r = TSQLRecordDefinizioneProgetto::FromJSONRow(jv ? jv->AsObject() : nullptr);
        if (!r) return FakeReply::HttpError(400, u"Bad row."_s);
        if (a_call.HttpMethod == "POST") {
            r->ID = FNextId++;
            r->CreateTime = NextStamp();
            r->ModTime = r->CreateTime;
            r->RecordState = 0;
            FRows[r->ID] = *r;
            return FakeReply::Raw(u"{\"ID\":%1}"_s.arg(r->ID).toUtf8(), 201);
        }
        const auto it = FRows.find(id);
        if (it == FRows.end()) return FakeReply::HttpError(404, u"Not found."_s);
        r->ID = id;
        r->CreateTime = it->second.CreateTime;
        r->RecordState = it->second.RecordState;
        r->ModTime = NextStamp();
        it->second = *r;
        return FakeReply::Raw(QByteArray());
    }
    if (a_call.HttpMethod == "DELETE") {
        if (FRows.erase(id) == 0) return FakeReply::HttpError(404, u"Not found."_s);
        return FakeReply::Raw(QByteArray());
    }
    return FakeReply::HttpError(400, u"Unknown request."_s);
}

}  // namespace calvexa_test
