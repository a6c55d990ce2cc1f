/*
 * Keeps project rows in a map keyed by id and answers a fake server's REST calls on them. The
 * constructor registers two handlers: one serves single rows by HTTP method, the other turns the
 * whole map into cells and hands them to the SELECT runner. Rows pass through two conversions,
 * record to cells for replies and JSON body to record for POST and PUT. One mutex guards the rows,
 * the id counter and the last stamp, while the failing switch is atomic and read without it.
 */
#include "FakeProjectTable.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <cmath>

#include "Foundation/DateTimeCore_Unit.h"
#include "RESTClient/TSQLRestClientHTTP_Unit.h"

using namespace Qt::StringLiterals;

namespace calvexa_test {

namespace FakeProjectTable_detail {

const QString kTable = u"DefinizioneProgetto"_s;

// The sixteen section columns, in the table's order.
const char16_t* const kSections[] = {u"AziendaJSON",       u"TopologiaJSON",  u"StagioniJSON", u"RisorseJSON",
                                     u"PacchettiJSON",     u"ConvenzioniJSON", u"ListinoJSON",  u"CfgJSON",
                                     u"UtentiJSON",        u"CollaboratoriJSON", u"NumeriUtiliJSON", u"ArticoliJSON",
                                     u"MenuJSON",          u"Altro1JSON",     u"Altro2JSON",   u"Altro3JSON"};

// The server writes a TDateTime as ISO 8601 text without zone; "" for none.
QString IsoText(TDateTime a_value) {
    // Zero stands for no date, so day zero itself (1899-12-30 at midnight) cannot be told from an
    // empty value.
    if (a_value == 0) return QString();
    // Day zero of TDateTime; whole days count from it and the fraction is the time of day.
    // Rounding to the millisecond keeps a double that lies just below a second from printing the
    // second before. Example: 1.5 gives 129600000 ms, so "1899-12-31T12:00:00".
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    return base.addMSecs(qint64(std::llround(a_value * 86400000.0))).toString(u"yyyy-MM-ddTHH:mm:ss"_s);
}

// Inverse of IsoText: "1899-12-31T12:00:00" is 129600000 ms after the base and gives 1.5. Blank or
// unparsable text gives 0, the value for no date.
TDateTime FromIsoText(const QString& a_text) {
    if (a_text.trimmed().isEmpty()) return 0;
    QDateTime dt = QDateTime::fromString(a_text, Qt::ISODateWithMs);
    if (!dt.isValid()) return 0;
    // Takes the clock reading as it stands and labels it UTC like the base; otherwise the
    // machine's zone and daylight saving would shift the difference.
    dt = QDateTime(dt.date(), dt.time(), Qt::UTC);
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    return double(base.msecsTo(dt)) / 86400000.0;
}

// The stored row as the framework's cells, in the table's column order.
FakeOrmRow Cells(const TSQLRecordDefinizioneProgetto& a_r) {
    using K = FakeOrmCell::Kind;
    FakeOrmRow row;
    const auto add = [&row](const QString& a_name, K a_kind, QVariant a_value) {
        row << FakeOrmCell{a_name, a_kind, std::move(a_value)};
    };
    // The id cell must come first, as FakeOrm_RunSelect requires, and every row must get the same
    // cells in the same order.
    add(u"ID"_s, K::Integer, qlonglong(a_r.ID));
    add(u"CreateTime"_s, K::Integer, qlonglong(a_r.CreateTime));
    add(u"ModTime"_s, K::Integer, qlonglong(a_r.ModTime));
    add(u"RecordState"_s, K::Integer, qlonglong(a_r.RecordState));
    add(u"UID"_s, K::Text, a_r.UID);
    add(u"CreatoDa"_s, K::Text, a_r.CreatoDa);
    add(u"CreatoDTUTC"_s, K::DateTimeText, IsoText(a_r.CreatoDTUTC));
    add(u"ModificatoUID"_s, K::Text, a_r.ModificatoUID);
    add(u"ModificatoDa"_s, K::Text, a_r.ModificatoDa);
    add(u"ModificatoDTUTC"_s, K::DateTimeText, IsoText(a_r.ModificatoDTUTC));
    add(u"Codice"_s, K::Text, a_r.Codice);
    add(u"Nome"_s, K::Text, a_r.Nome);
    add(u"Descrizione"_s, K::Text, a_r.Descrizione);
    add(u"Stato"_s, K::Integer, qlonglong(a_r.Stato));
    add(u"ValidaDescrizione"_s, K::Text, a_r.ValidaDescrizione);
    add(u"ValidaDa"_s, K::DateTimeText, IsoText(a_r.ValidaDa));
    add(u"ValidaA"_s, K::DateTimeText, IsoText(a_r.ValidaA));
    for (int i = 0; i < 16; ++i) add(QString::fromUtf16(kSections[i]), K::Text, a_r.JSON.Texts[i]);
    return row;
}

// A row sent by the client (POST, PUT): the columns it holds; false when the body is no object.
bool ReadBody(const QByteArray& a_body, TSQLRecordDefinizioneProgetto& a_r) {
    const QJsonDocument doc = QJsonDocument::fromJson(a_body);
    if (!doc.isObject()) return false;
    const QJsonObject o = doc.object();
    // A column that is absent or not a string reads as empty text, and an absent number as 0, so
    // it overwrites what a_r held. ID, CreateTime, ModTime and RecordState are not read from the
    // body; they stay as the caller set them.
    const auto text = [&o](const char16_t* a_name) { return o.value(QString::fromUtf16(a_name)).toString(); };
    const auto integer = [&o](const char16_t* a_name) {
        const QJsonValue v = o.value(QString::fromUtf16(a_name));
        // Integers may come as JSON strings ("42") or as numbers; both forms are accepted.
        return v.isString() ? v.toString().toLongLong() : qlonglong(v.toDouble());
    };
    a_r.UID = text(u"UID");
    a_r.CreatoDa = text(u"CreatoDa");
    a_r.CreatoDTUTC = FromIsoText(text(u"CreatoDTUTC"));
    a_r.ModificatoUID = text(u"ModificatoUID");
    a_r.ModificatoDa = text(u"ModificatoDa");
    a_r.ModificatoDTUTC = FromIsoText(text(u"ModificatoDTUTC"));
    a_r.Codice = text(u"Codice");
    a_r.Nome = text(u"Nome");
    a_r.Descrizione = text(u"Descrizione");
    a_r.Stato = int32_t(integer(u"Stato"));
    a_r.ValidaDescrizione = text(u"ValidaDescrizione");
    a_r.ValidaDa = FromIsoText(text(u"ValidaDa"));
    a_r.ValidaA = FromIsoText(text(u"ValidaA"));
    for (int i = 0; i < 16; ++i) a_r.JSON.Texts[i] = text(kSections[i]);
    return true;
}

}  // namespace FakeProjectTable_detail

// Both handlers capture this, so the table has to outlive any call the server makes to them.
FakeProjectTable::FakeProjectTable(FakeLanServer& a_server) : FServer(a_server) {
    a_server.SetHandler(FakeProjectTable_detail::kTable, [this](const FakeLanCall& a_call) { return Answer(a_call); });
    // Reads come as "<root>?sql=": those of this table are answered here, the others by the server.
    a_server.SetHandler(u"ORM.Execute"_s, [this](const FakeLanCall& a_call) { return AnswerSelect(a_call); });
}

// Stamps strictly increase even when the clock stands still or steps back: with a last stamp of
// 100, a clock at 100 gives 101 and a clock at 99 then gives 102. It takes no lock itself, since
// Add and Answer call it while holding FMutex, which is not recursive.
int64_t FakeProjectTable::NextStamp() {
    int64_t stamp = TTimeLogHelper::FromDateTime(TClock::NowUTC());
    if (stamp <= FLastStamp) stamp = FLastStamp + 1;
    FLastStamp = stamp;
    return stamp;
}

// The id and both stamps of the passed record are overwritten. A new row has equal CreateTime and
// ModTime.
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

FakeReply FakeProjectTable::AnswerSelect(const FakeLanCall& a_call) {
    // The word boundaries keep a table whose name merely begins with this one from matching.
    static const QRegularExpression kFromThisTable(u"\\bfrom\\s+DefinizioneProgetto\\b"_s,
                                                   QRegularExpression::CaseInsensitiveOption);
    // Tested before FFailing, so reads of other tables still succeed while this one fails.
    if (!kFromThisTable.match(a_call.Sql).hasMatch()) return FServer.OwnReply(a_call);
    if (FFailing) return FakeReply::Raw(FakeOrm_ErrorBody(500, u"Table unavailable."_s), 500);
    if (a_call.HttpMethod != "GET") return FakeReply::Raw(FakeOrm_ErrorBody(403, u"Forbidden"_s), 403);
    QList<FakeOrmRow> rows;
    {
        // The lock covers only the copying; the statement then runs on the copy. The map yields
        // rows in ascending id order.
        std::lock_guard g(FMutex);
        for (const auto& [id, row] : FRows) rows << FakeProjectTable_detail::Cells(row);
    }
    // The cells of an empty record supply the column list, so column names are known even when the
    // table has no rows.
    const FakeOrmAnswer answer = FakeOrm_RunSelect(a_call.Sql, FakeProjectTable_detail::kTable,
                                                   FakeProjectTable_detail::Cells(TSQLRecordDefinizioneProgetto()), rows,
                                                   FServer.TableForm());
    return FakeReply::Raw(answer.Body, answer.Status);
}

FakeReply FakeProjectTable::Answer(const FakeLanCall& a_call) {
    namespace d = FakeProjectTable_detail;
    if (FFailing) return FakeReply::Raw(FakeOrm_ErrorBody(500, u"Table unavailable."_s), 500);
    const QString path = a_call.Path.section(u'?', 0, 0);
    // The leading slash makes section 0 empty: "/cx/DefinizioneProgetto/7" splits into "", "cx",
    // the table and "7". Without an id the text is empty and idOk stays false.
    const QString idText = path.section(u'/', 3, 3);  // "/cx/DefinizioneProgetto/<id>"
    bool idOk = false;
    const int64_t id = idText.toLongLong(&idOk);
    // Held to the end of the method, so finding a row and changing it is one step for other
    // threads.
    std::lock_guard g(FMutex);
    if (a_call.HttpMethod == "GET" && idOk) {
        const auto it = FRows.find(id);
        if (it == FRows.end()) return FakeReply::Raw(FakeOrm_ErrorBody(404, u"Not Found"_s), 404);
        return FakeReply::Raw(FakeOrm_RowObject(d::Cells(it->second), FServer.TableForm()));
    }
    if (a_call.HttpMethod == "POST" && idText.isEmpty()) {
        TSQLRecordDefinizioneProgetto r;
        // Parsed before an id is drawn, so a rejected body uses up no id.
        if (!d::ReadBody(a_call.Body, r)) return FakeReply::Raw(FakeOrm_ErrorBody(400, u"Bad Request"_s), 400);
        r.ID = FNextId++;
        r.CreateTime = NextStamp();
        r.ModTime = r.CreateTime;
        FRows[r.ID] = r;
        FakeReply reply = FakeReply::Raw(QByteArray(), 201);
        reply.Location = d::kTable.toUtf8() + '/' + QByteArray::number(qlonglong(r.ID));
        return reply;
    }
    if (a_call.HttpMethod == "PUT" && idOk) {
        const auto it = FRows.find(id);
        if (it == FRows.end()) return FakeReply::Raw(FakeOrm_ErrorBody(404, u"Not Found"_s), 404);
        // Works on a copy that starts from the stored row: the id, CreateTime and RecordState
        // survive the update, and a rejected body leaves the stored row and its ModTime unchanged.
        TSQLRecordDefinizioneProgetto r = it->second;
        if (!d::ReadBody(a_call.Body, r)) return FakeReply::Raw(FakeOrm_ErrorBody(400, u"Bad Request"_s), 400);
        r.ModTime = NextStamp();
        it->second = r;
        return FakeReply::Raw(QByteArray());
    }
    if (a_call.HttpMethod == "DELETE" && idOk) {
        if (FRows.erase(id) == 0) return FakeReply::Raw(FakeOrm_ErrorBody(404, u"Not Found"_s), 404);
        return FakeReply::Raw(QByteArray());
    }
    // The framework answers what it does not route with 400.
    return FakeReply::Raw(FakeOrm_ErrorBody(400, u"Bad Request"_s), 400);
}

}  // namespace calvexa_test
