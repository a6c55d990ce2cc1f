// A booking document read straight from its UTF-8 text (the flat form, as a season's reading does
// row after row) gives what the document model gives: the same booking field by field, the same
// answer, the same damage marks and messages; for clean documents, damaged ones, texts that are
// no JSON at all, repeated members and every kind a member can come in. A reading of many rows
// that shares its buffers and repeated ids gives each booking as a read of its own does.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "../BookingJsonTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonReader_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_JSONView_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_IndiceCelle_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "../TopologiaTestSupport.h"

using namespace Qt::StringLiterals;

namespace BookingDocumentDirectRead_Test_detail {

using namespace booking_json_test;

struct TLettura {
    bool Ok = false;
    QString Booking;  // the whole booking written back
    QStringList Danni;
    QStringList Messages;
    int Spots = 0;  // deleted ones too
};

TLettura Describe(bool a_ok, const TPrenotazione& a_b, const TCalvexa_Prenotazione_JsonReader& a_reader) {
    return {a_ok, TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(&a_b, true), a_b.DanniDiLettura(),
            a_reader.Messages(), a_b.PosizioniSullaSpiaggia()->Count(true)};
}

// a_base: the booking the text is read over (a read keeps what the document does not say).
TLettura ThroughTheModel(const QByteArray& a_text, const TPrenotazione* a_base) {
    auto b = a_base ? a_base->DeepClone() : std::make_unique<TPrenotazione>();
    TCalvexa_Prenotazione_JsonReader reader;
    std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(a_text);
    bool ok = false;
    if (jo) {
        ok = reader.GetPrenotazione(jo.get(), b.get());
    } else {
        // A text that is no document (bytes that are not UTF-8 among them) gives what an empty
        // text gives through the model's own path.
        ok = reader.FromString(QString(), b.get());
    }
    return Describe(ok, *b, reader);
}

TLettura Direct(const QByteArray& a_text, const TPrenotazione* a_base,
                TCalvexa_Prenotazione_JsonReader_Scorta* a_scorta = nullptr) {
    auto b = a_base ? a_base->DeepClone() : std::make_unique<TPrenotazione>();
    TCalvexa_Prenotazione_JsonReader reader;
    const bool ok = reader.FromBytes(a_text, b.get(), a_scorta);
    return Describe(ok, *b, reader);
}

void ExpectSame(const TLettura& a_model, const TLettura& a_direct) {
    EXPECT_EQ(a_direct.Ok, a_model.Ok);
    EXPECT_EQ(a_direct.Booking, a_model.Booking);
    EXPECT_EQ(a_direct.Danni, a_model.Danni);
    EXPECT_EQ(a_direct.Messages, a_model.Messages);
    EXPECT_EQ(a_direct.Spots, a_model.Spots);
}

// Three threads, each with its stock of one reading, read a_count documents: thread t's i-th is
// a_text((i * (t + 1)) % a_count).
template <class TText>
std::vector<std::vector<std::unique_ptr<TPrenotazione>>> ReadOnThreeThreads(
    TCalvexa_Prenotazione_JsonReader_ScortaComune& a_comune, int a_count, const TText& a_text) {
    std::vector<std::vector<std::unique_ptr<TPrenotazione>>> read(3);
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t)
        threads.emplace_back([&, t] {
            TCalvexa_Prenotazione_JsonReader_Scorta scorta(&a_comune);
            for (int i = 0; i < a_count; ++i) {
                auto b = std::make_unique<TPrenotazione>();
                TCalvexa_Prenotazione_JsonReader reader;
                (void)reader.FromBytes(a_text((i * (t + 1)) % a_count), b.get(), &scorta);
                read[size_t(t)].push_back(std::move(b));
            }
        });
    for (std::thread& th : threads) th.join();
    return read;
}

class BookingDocumentDirectRead : public testing::Test {
protected:
    void SetUp() override { TClock::SetFixedNow(DTm(2024, 7, 10, 10, 30)); }
    void TearDown() override { TClock::SetFixedNow(0); }
};

// Documents of every kind of trouble the readers know, over an empty booking and over a full one.
TEST_F(BookingDocumentDirectRead, EveryDocumentReadsAsTheDocumentModelReadsIt) {
    const auto full = FullBooking();
    const QByteArray fullForm = TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(full.get(), true).toUtf8();
    const QByteArray dbForm = TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(full.get(), false).toUtf8();
    const QByteArray cases[] = {
        fullForm,
        dbForm,
        "\xEF\xBB\xBF" + dbForm,
        // kinds and forms of members
        R"({"v":"1","id":"{X}","stato":"2","totAdulti":"+3","totMinori":-0,"pagato":1,"dtDaMat":true,"dtAPom":0})",
        R"({"v":"1","stato":2.0,"posA":[{"cI":"{A}"}]})",
        R"({"v":"1","stato":1e0,"posA":[{"cI":"{A}"}]})",
        R"({"v":"1","pagato":1.0,"posA":[{"cI":"{A}"}]})",
        R"({"v":"1","pagato":"1","dataUsaA":2})",
        R"({"v":"1","totAdulti":99999999999,"posA":[{"cI":"{A}"}]})",
        R"({"v":"1","totAdulti":1234567890123456789012})",
        R"({"v":"1","ospiteTipo":300})",
        R"({"v":"1","creato":"yesterday","posA":[{"cI":"{A}"}]})",
        R"({"v":"1","creato":"2024-07-01T10:00:00+02:00","dtDa":"2024-07-01","dtA":" 2024-07-03T23:59:59.999Z "})",
        R"({"v":"1","creato":"null","modificato":"","dtDa":20240701,"dtA":true})",
        R"({"v":"1","creato":"2024-07-01T10:00:00.000Zà"})",
        R"({"v":"1","totDaPagare":"12.50","totPagato":12.123456,"totResiduo":-0.00005})",
        R"({"v":"1","totDaPagare":1e30,"posA":[{"cI":"{A}"}]})",
        R"({"v":"1","totDaPagare":"1,5"})",
        R"({"v":"1","totDaPagare":true})",
        R"({"v":"1db","colorId":"x","posA":[{"cI":"{A}"}]})",
        R"({"v":"1db","ospTel":12.50,"ospEmail":true,"modpag":null,"ultdat":{"a":1},"numB":[]})",
        // nested lists
        R"({"v":"1db","risA":[{"qtt":true},{"rsI":"{R}"}]})",
        R"({"v":"1db","risA":[3],"posA":[{"cI":"{A}"}]})",
        R"({"v":"1db","risA":{},"posA":[{"cI":"{A}"}]})",
        R"({"v":"1db","posA":[{"n":1.5},{"cI":"{A}"}]})",
        R"({"v":"1db","posA":[null,{"cI":"{A}"}]})",
        R"({"v":"1db","posA":{}})",
        R"({"v":"1db","posA":[]})",
        R"({"v":"1db","posA":[{"cI":"{A}","sd":"2024-07-01T00:00:00.000Z","ed":"2024-07-04T00:00:00.000Z","st":1}]})",
        R"({"v":"1db","pagamenti":[{"pp":"x"},{"id":"{P}","pi":5.0}]})",
        R"({"v":"1db","pagamenti":[{"cdt":"ieri"},{"id":"{P}"}]})",
        R"({"v":"1db","noshow":[{"s":"not a date"},{"c":"{A}"}]})",
        R"({"v":"1db","noshow":[{"i":2,"c":"{A}","s":"2024-07-02T00:00:00.000Z","e":"2024-07-02T00:00:00.000Z"}]})",
        R"({"v":"1db","eventi":[{"ety":"abc"},{"ede":"ok"}]})",
        R"({"v":"1db","eventi":[5,{"ede":"ok"}]})",
        R"({"v":"1db","posA":[{"cI":"{A}"}],"eventi":"none"})",
        R"({"v":"1db","posA":[{"cI":"{A}"}],"sdispl":[{"i":"x"}]})",
        R"({"v":"1db","posA":[{"cI":"{A}"}],"sdispl":[7]})",
        R"({"v":"1db","sdispl":[{"id":"{M}","i":1,"fs":"{A}","ts":"{B}","h":1}]})",
        // the customer and the purchases, read by their own readers
        R"({"v":"1db","cliente":{"fgm":"x","tel":"333"}})",
        R"({"v":"1db","cliente":{"imp":"alto","tel":"333","fgm":2}})",
        R"({"v":"1db","cliente":"x"})",
        R"({"v":"1db","cliente":{"tel":"1"},"cliente":{"tel":"2"}})",
        R"({"v":"1db","acquisti":[{"pi":{"m":8}}],"posA":[{"cI":"{A}"}]})",
        R"({"v":"1db","acquisti":[{"items":{}}],"posA":[{"cI":"{A}"}]})",
        R"({"v":"1db","acquisti":{}})",
        // repeated members: the first one counts
        R"({"v":"1db","posA":[{"cI":"{A}","cI":"{B}","r":1,"r":"x"}],"posA":[{"cI":"{C}"}]})",
        R"({"colorId":3,"v":"1db","colorId":4,"tRmb":1.5,"tRmb":"x"})",
        R"({"v":"1","v":"1db","id":"{X}"})",
        // texts
        "{\"v\":\"1\",\"ospiteNome\":\"Niccol\xC3\xB2 \\u00e8 \\ud83d\\ude00\",\"codice\":\"a\\\"b\\\\c\\n\"}",
        "{\"v\":\"1\",\"ospiteNome\":\"\\udc00\"}",
        "{\"v\":\"1\",\"ospiteNome\":\"\xC3\"}",
        "{\"v\":\"1\",\"n\\u00f2me\":1,\"ospiteNome\":\"x\"}",
        // no document
        "",
        "not json",
        "[]",
        "\"x\"",
        R"({"v":)",
        R"({"v":"1"} x)",
        QByteArray("{\"v\":\"1\"}\0", 10),
        QByteArray(600, '[') + QByteArray(600, ']'),
        "{\"a\":" + QByteArray(520, '[') + QByteArray(520, ']') + "}",
        "{\"a\":" + QByteArray(500, '[') + QByteArray(500, ']') + ",\"v\":\"1db\",\"colorId\":9}",
    };
    for (const TPrenotazione* base : {static_cast<const TPrenotazione*>(nullptr), static_cast<const TPrenotazione*>(full.get())}) {
        for (const QByteArray& text : cases) {
            SCOPED_TRACE(text.left(160).toStdString() + (base ? " (over a full booking)" : ""));
            ExpectSame(ThroughTheModel(text, base), Direct(text, base));
        }
    }
}

std::unique_ptr<TPrenotazione> Generated(std::mt19937& a_rng, int a_i) {
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(a_rng); };
    auto b = std::make_unique<TPrenotazione>();
    b->Id = u"{00000000-0000-4000-8000-%1}"_s.arg(a_i, 12, 10, QLatin1Char('0'));
    b->Codice = u"B%1"_s.arg(a_i);
    const TDateTime da = DTm(2024, 6, 1) + uni(0, 60);
    b->ImpostaPermanenza(da, uni(0, 3) != 0, da + uni(0, 9), uni(0, 3) != 0);
    b->ImpostaStato_Force(TPOTipo_Enum(uni(0, 4)));
    b->OspiteNome = uni(0, 1) ? u"Cliente %1 è"_s.arg(a_i) : QString();
    b->TotaleAdulti = uni(0, 4);
    b->TotaleDaPagare = Currency::FromRaw(int64_t(uni(0, 2000000)));
    b->Pagato = uni(0, 1) == 0;
    for (int p = 0, n = uni(0, 3); p < n; ++p) {
        auto pss = std::make_unique<TPosizioneSullaSpiaggia>();
        pss->CellaId = u"{SPOT-%1}"_s.arg(uni(0, 30));
        pss->SpiaggiaId = u"{BEACH}"_s;
        pss->SettoreCodice = u"S%1"_s.arg(uni(0, 3));
        pss->DataDa = da;
        pss->DataA = da + uni(0, 9);
        pss->NumeroProgressivo = p + 1;
        b->PosizioniSullaSpiaggia()->Add(std::move(pss));
    }
    if (uni(0, 4) == 0) {
        b->NoShowList_CreaSeNecessario();
        auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
        ns->Id = 1;
        ns->CellaId = u"{SPOT-1}"_s;
        ns->DataDa = da;
        ns->DataA = da;
        b->NowShowList()->Add(std::move(ns));
    }
    return b;
}

// Row after row with one stock, as a season's reading does: every booking as read on its own.
TEST_F(BookingDocumentDirectRead, ManyRowsSharingTheirBuffersReadAsEachOnItsOwn) {
    std::mt19937 rng(28);
    TCalvexa_Prenotazione_JsonReader_Scorta scorta;
    for (int i = 0; i < 300; ++i) {
        const auto b = Generated(rng, i);
        QByteArray text = TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(b.get(), i % 2 == 0).toUtf8();
        if (i % 37 == 5) text = "{\"v\":\"1db\",\"posA\":[{\"n\":1.5},{\"cI\":\"{SPOT-2}\"}]}";
        if (i % 41 == 7) text = "not json";
        SCOPED_TRACE(text.left(120).toStdString());
        const TLettura alone = ThroughTheModel(text, nullptr);
        ExpectSame(alone, Direct(text, nullptr, &scorta));
        if (i % 2 == 0 && i % 37 != 5 && i % 41 != 7) {
            EXPECT_EQ(alone.Booking, TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(b.get(), true));
        }
    }
}

// Ids past the stock's first table size (and texts that only share their length and ends) come
// back as they are written, the same text for the same id.
TEST_F(BookingDocumentDirectRead, ManyDifferentIdsInOneStockReadAsWritten) {
    TCalvexa_Prenotazione_JsonReader_Scorta scorta;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 3000; ++i) {
            const QString spot = u"{00000000-0000-4000-8000-%1}"_s.arg(i, 12, 10, QLatin1Char('0'));
            const QString middle = u"{%1-0000-4000-8000-000000000000}"_s.arg(i, 8, 10, QLatin1Char('0'));
            const QByteArray text = "{\"v\":\"1db\",\"posA\":[{\"aI\":\"" + middle.toUtf8() + "\",\"cI\":\"" +
                                    spot.toUtf8() + "\",\"lpid\":\"\"}]}";
            TPrenotazione b;
            TCalvexa_Prenotazione_JsonReader reader;
            ASSERT_TRUE(reader.FromBytes(text, &b, &scorta)) << i;
            ASSERT_EQ(b.PosizioniSullaSpiaggia()->Count(false), 1);
            const TPosizioneSullaSpiaggia* p = b.PosizioniSullaSpiaggia()->List().front().get();
            ASSERT_EQ(p->CellaId, spot);
            ASSERT_EQ(p->SpiaggiaId, middle);
            ASSERT_TRUE(p->PacchettoId.isEmpty());
        }
}

// The threads of one reading, each with its stock over one shared set of texts: a spot named by
// documents read on different threads comes back as one and the same text, as written.
TEST_F(BookingDocumentDirectRead, StocksOfOneReadingShareTheirSpotTexts) {
    TCalvexa_Prenotazione_JsonReader_ScortaComune comune;
    constexpr int kSpots = 500;
    auto text = [](int a_spot) {
        const QString spot = u"{00000000-0000-4000-8000-%1}"_s.arg(a_spot, 12, 10, QLatin1Char('0'));
        return QByteArray("{\"v\":\"1db\",\"posA\":[{\"aI\":\"{BEACH}\",\"cI\":\"") + spot.toUtf8() + "\"}]}";
    };
    const auto read = ReadOnThreeThreads(comune, kSpots, text);
    std::vector<const QChar*> first(kSpots, nullptr);
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < kSpots; ++i) {
            const int spot = (i * (t + 1)) % kSpots;
            const auto& list = read[size_t(t)][size_t(i)]->PosizioniSullaSpiaggia()->List();
            ASSERT_EQ(list.size(), 1u);
            const QString& id = list.front()->CellaId;
            ASSERT_EQ(id, u"{00000000-0000-4000-8000-%1}"_s.arg(spot, 12, 10, QLatin1Char('0')));
            EXPECT_EQ(list.front()->SpiaggiaId, u"{BEACH}"_s);
            if (!first[size_t(spot)]) first[size_t(spot)] = id.constData();
            EXPECT_EQ(id.constData(), first[size_t(spot)]) << "thread " << t << " spot " << spot;
        }
}

// Stocks of one reading given the spots of a topology: a listed spot is named with the index's
// own text, a spot it does not list with one text for all the threads, as without it; every other
// id reads as written.
TEST_F(BookingDocumentDirectRead, StocksGivenTheSpotsNameListedSpotsWithTheIndexOwnTexts) {
    constexpr int kListed = 200, kSpots = 300;
    auto spot = [](int a_spot) { return u"{00000000-0000-4000-8000-%1}"_s.arg(a_spot, 12, 10, QLatin1Char('0')); };
    TTopologia topology;
    {
        QStringList listed;
        for (int i = 0; i < kListed; ++i) listed << spot(i);
        topologia_test::SpiaggiaDiUnSettore(topology, u"{BEACH}"_s, listed);
    }
    const auto index = TTopologia_IndiceCelle::Crea(&topology);
    TCalvexa_Prenotazione_JsonReader_ScortaComune comune(index);
    auto text = [&](int a_spot) {
        return QByteArray("{\"v\":\"1db\",\"posA\":[{\"aI\":\"{BEACH}\",\"cI\":\"") + spot(a_spot).toUtf8() +
               "\",\"cui\":\"{USER}\"}],\"risA\":[{\"rsI\":\"{CHAIR}\",\"cid\":\"" + spot(a_spot).toUtf8() + "\"}]}";
    };
    const auto read = ReadOnThreeThreads(comune, kSpots, text);
    std::vector<const QChar*> first(kSpots, nullptr);
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < kSpots; ++i) {
            const int s = (i * (t + 1)) % kSpots;
            const TPrenotazione& b = *read[size_t(t)][size_t(i)];
            ASSERT_EQ(b.PosizioniSullaSpiaggia()->List().size(), 1u);
            const TPosizioneSullaSpiaggia& p = *b.PosizioniSullaSpiaggia()->List().front();
            ASSERT_EQ(p.CellaId, spot(s));
            EXPECT_EQ(p.SpiaggiaId, u"{BEACH}"_s);
            EXPECT_EQ(p.CreatoDaUserId(), u"{USER}"_s);
            ASSERT_EQ(b.Risorse()->ReadOnlyList().size(), 1u);
            const TPrenotazione_Risorsa& r = *b.Risorse()->ReadOnlyList().front();
            EXPECT_EQ(r.RisorsaId, u"{CHAIR}"_s);
            EXPECT_EQ(r.CellaId, spot(s));
            if (s < kListed) {
                EXPECT_EQ(index->PosizioneDelTesto(p.CellaId), s);
                EXPECT_EQ(index->PosizioneDelTesto(r.CellaId), s);
                continue;
            }
            // Outside the index: one text for the whole reading, as without it.
            EXPECT_EQ(index->PosizioneDelTesto(p.CellaId), -1);
            if (!first[size_t(s)]) first[size_t(s)] = p.CellaId.constData();
            EXPECT_EQ(p.CellaId.constData(), first[size_t(s)]) << "thread " << t << " spot " << s;
            EXPECT_EQ(r.CellaId.constData(), first[size_t(s)]);
        }
}

// A booked spot id that starts with U+FEFF (written as the character or as its escape) reads as it
// is written by every reader: the document model, the flat reading on its own, and a season's
// reading through its stocks, with and without the spots' index; the id without the mark, read
// by the same stocks, stays a spot of its own.
TEST_F(BookingDocumentDirectRead, ASpotIdStartingWithAByteOrderMarkReadsAsWrittenByEveryReader) {
    const QString marcato = QChar(0xFEFF) + u"{A}"_s;
    const QByteArray forms[] = {
        "{\"v\":\"1db\",\"posA\":[{\"aI\":\"{BEACH}\",\"cI\":\"\xEF\xBB\xBF{A}\"}],"
        "\"risA\":[{\"rsI\":\"{R}\",\"cid\":\"\xEF\xBB\xBF{A}\"}]}",
        "{\"v\":\"1db\",\"posA\":[{\"aI\":\"{BEACH}\",\"cI\":\"\\ufeff{A}\"}],\"risA\":[{\"rsI\":\"{R}\",\"cid\":\"\\uFEFF{A}\"}]}",
    };
    const QByteArray senza = "{\"v\":\"1db\",\"posA\":[{\"aI\":\"{BEACH}\",\"cI\":\"{A}\"}],\"risA\":[{\"rsI\":\"{R}\",\"cid\":\"{A}\"}]}";
    TTopologia topology;
    topologia_test::SpiaggiaDiUnSettore(topology, u"{BEACH}"_s, {u"{B}"_s});
    TCalvexa_Prenotazione_JsonReader_ScortaComune conIndice(TTopologia_IndiceCelle::Crea(&topology));
    TCalvexa_Prenotazione_JsonReader_ScortaComune senzaIndice;
    TCalvexa_Prenotazione_JsonReader_Scorta sola, traLetture(&senzaIndice), conLIndice(&conIndice);
    struct TIds {
        QString Posto, Risorsa;
    };
    const auto ids = [](const TPrenotazione& a_b) {
        TIds r;
        if (!a_b.PosizioniSullaSpiaggia()->List().empty()) r.Posto = a_b.PosizioniSullaSpiaggia()->List().front()->CellaId;
        if (!a_b.Risorse()->ReadOnlyList().empty()) r.Risorsa = a_b.Risorse()->ReadOnlyList().front()->CellaId;
        return r;
    };
    const auto diretta = [&](const QByteArray& a_text, TCalvexa_Prenotazione_JsonReader_Scorta* a_scorta) {
        TPrenotazione b;
        TCalvexa_Prenotazione_JsonReader reader;
        EXPECT_TRUE(reader.FromBytes(a_text, &b, a_scorta));
        return ids(b);
    };
    for (int giro = 0; giro < 2; ++giro)  // the second time the stocks know the texts
        for (const QByteArray& text : forms) {
            SCOPED_TRACE(text.toStdString() + (giro ? " (again)" : ""));
            TPrenotazione b;
            TCalvexa_Prenotazione_JsonReader reader;
            const std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(text);
            ASSERT_TRUE(jo);
            ASSERT_TRUE(reader.GetPrenotazione(jo.get(), &b));
            EXPECT_EQ(ids(b).Posto, marcato);
            EXPECT_EQ(ids(b).Risorsa, marcato);
            for (TCalvexa_Prenotazione_JsonReader_Scorta* scorta : {static_cast<TCalvexa_Prenotazione_JsonReader_Scorta*>(nullptr), &sola,
                                                                   &traLetture, &conLIndice}) {
                const TIds letti = diretta(text, scorta);
                EXPECT_EQ(letti.Posto, marcato);
                EXPECT_EQ(letti.Risorsa, marcato);
            }
            for (TCalvexa_Prenotazione_JsonReader_Scorta* scorta : {&sola, &traLetture, &conLIndice}) {
                EXPECT_EQ(diretta(senza, scorta).Posto, u"{A}"_s);
                EXPECT_EQ(diretta(senza, scorta).Risorsa, u"{A}"_s);
            }
        }
}

// Names asked of small and large objects, present and absent, among them absent names of the
// same length and end letters as present ones: the answers of the model.
TEST(JSONViewDocument, FindsEveryMemberAndNoAbsentOne) {
    QStringList present;
    for (int i = 0; i < 40; ++i) present << u"k%1"_s.arg(i);
    present << u"ab"_s << u"aab"_s << u"a\u00e8b"_s << u"z"_s << QString();
    const QStringList absent = {u"k40"_s, u"kk"_s, u"a"_s, u"axb"_s, u"acb"_s, u"a\u00e9b"_s, u"k"_s, u"b"_s,
                                u"aa"_s, u"k1 "_s};
    for (const qsizetype size : {qsizetype(3), qsizetype(8), present.size()}) {
        QString text = u"{"_s;
        for (qsizetype i = 0; i < size; ++i) {
            const QString& name = present[present.size() - 1 - i];
            text += (i ? u","_s : QString()) + u"\""_s + name + u"\":"_s + QString::number(i);
        }
        text += u"}"_s;
        SCOPED_TRACE(text.toStdString());
        TJSONViewDocument doc;
        ASSERT_TRUE(doc.Parse(text.toUtf8()));
        const std::unique_ptr<TJSONObject> model = TJSONObject::ParseJSONObject(text.toUtf8());
        ASSERT_TRUE(model);
        for (const QStringList* names : {static_cast<const QStringList*>(&present), &absent})
            for (const QString& name : *names) {
                const TJSONView v = doc.Root().GetValue(name);
                const TJSONValue* m = model->GetValue(name);
                ASSERT_EQ(v.Exists(), m != nullptr) << name.toStdString();
                if (m) EXPECT_EQ(v.Value(), m->Value()) << name.toStdString();
            }
    }
}

// The flat form answers what the model answers, member by member.
TEST(JSONViewDocument, AnswersWhatTheDocumentModelAnswers) {
    const QByteArray text = R"({"a":1,"b":"x","a":2,"c":[1,"2",true,false,null,{"d":-0.5e3}],"e":{},"f":[],"g":"\u00e8"})";
    TJSONViewDocument doc;
    ASSERT_TRUE(doc.Parse(text));
    const std::unique_ptr<TJSONObject> model = TJSONObject::ParseJSONObject(text);
    ASSERT_TRUE(model);
    const TJSONView root = doc.Root();
    ASSERT_TRUE(root.IsObject());
    EXPECT_EQ(root.Count(), model->Count());
    for (const QString& name : {u"a"_s, u"b"_s, u"c"_s, u"e"_s, u"f"_s, u"g"_s, u"zz"_s, QString(), u"è"_s}) {
        SCOPED_TRACE(name.toStdString());
        const TJSONView v = root.GetValue(name);
        const TJSONValue* m = model->GetValue(name);
        ASSERT_EQ(v.Exists(), m != nullptr);
        if (!m) continue;
        EXPECT_EQ(v.ClassName(), m->ClassName());
        EXPECT_EQ(v.Value(), m->Value());
        EXPECT_EQ(v.ToJSONValue()->ToJSON(), m->ToJSON());
    }
    // Asked twice, out of order, the first of a name still answers.
    EXPECT_EQ(root.GetValue(u"c"_s).Count(), 6);
    EXPECT_EQ(root.GetValue(u"a"_s).Value(), u"1"_s);
    EXPECT_EQ(root.GetValue(u"a"_s).Value(), u"1"_s);
    EXPECT_EQ(root.ToJSONValue()->ToJSON(), model->ToJSON());
    QStringList kinds;
    for (const TJSONView e : root.GetValue(u"c"_s)) kinds << e.ClassName();
    EXPECT_EQ(kinds, (QStringList{u"TJSONNumber"_s, u"TJSONString"_s, u"TJSONTrue"_s, u"TJSONFalse"_s,
                                  u"TJSONNull"_s, u"TJSONObject"_s}));
    // A refused text leaves nothing; the next one parses in the same buffers.
    EXPECT_FALSE(doc.Parse("{\"a\":"));
    EXPECT_FALSE(doc.Root().Exists());
    ASSERT_TRUE(doc.Parse("[1]"));
    EXPECT_TRUE(doc.Root().IsArray());
}

// Texts of plain ASCII, texts with bytes above it (valid or not) and escapes: the flat form
// takes what the model takes and refuses what it refuses, with the same answers.
TEST(JSONViewDocument, TakesAndRefusesTheTextsTheDocumentModelDoes) {
    const QList<QByteArray> texts = {
        R"({"a":"plain"})",
        "{\"a\":\"\xC3\xA8\"}",
        "{\"a\":\"\xC3\"}",
        "{\"a\":\"\xFF\"}",
        "{\"\xFF\":1}",
        "{\"a\":\"\xED\xA0\x80\"}",
        "{\"a\":\"\xF0\x9F\x98\x80\"}",
        "{\"a\":\"\xF4\x90\x80\x80\"}",
        "{\"a\":\"\xC0\xAF\"}",
        "\xEF\xBB\xBF{\"a\":1}",
        R"({"a":"\u00e8\ud83d\ude00"})",
        R"({"a":"\ud83d"})",
        R"({"a":"\ude00x"})",
        R"({"a":"\u0000"})",
        "{\"a\":\"x\" }\x80",
        R"({"a":1e400,"b":-0,"c":0.1})",
    };
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.toHex().toStdString());
        TJSONViewDocument doc;
        const bool taken = doc.Parse(text);
        const std::unique_ptr<TJSONValue> model = TJSONValue::ParseJSONValue(text);
        ASSERT_EQ(taken, model != nullptr);
        if (taken) EXPECT_EQ(doc.Root().ToJSONValue()->ToJSON(), model->ToJSON());
    }
}

}  // namespace BookingDocumentDirectRead_Test_detail
