// The beach window on the LAN server (the fake server on 127.0.0.1): the whole reading and the
// incremental re-read of the bookings other devices changed, driven by the window's own 4 s
// timer; the marks the requests carry, the merge of a changed and a new booking with the right
// box's counts, and a slow server that neither freezes the main thread nor lets the card open
// while the re-read runs. The fake's answers are written here from the booking-events text form.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <mutex>
#include <thread>

#include "../../core/Data/DataLocationTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "App/BookingState_XMLSerializer_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_StatoCelle_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Cella_Callout_Modello_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Data/IBookingRepository_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_RiquadroADestra_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/Frame_ListView_UnPosto_PiuPO_Unit.h"
#include "UI/Spiaggia/Frame_Spiaggia_RiquadroADestra_StatELegenda_Unit.h"
#include "UI/Spiaggia/Frame_StatoCella_GiornoOPorzione_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Cella_Callout_Unit.h"
#include "UI/Spiaggia/Spiaggia_ImageViewerController_Unit.h"
#include "UI/Kit/TQBX_ViewportCentrale_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"
#include "SpiaggiaDemo_TestSupport.h"

using namespace Qt::StringLiterals;

namespace Form_StatoSpiaggia_ServerLan_Test_detail {

using namespace DateTimeCore;
using VA = TForm_StatoSpiaggia::TViewAperta_Enum;

const TDateTime kOggi = EncodeDate(2024, 7, 10);
const QString kMain = u"{1133D15D-F17B-47EB-854A-63202AA68658}"_s;

// A day as the server stamps it: the Unix time of its local midnight.
qint64 Giorno(TDateTime a_d) {
    int y = 0, m = 0, d = 0;
    DecodeDate(a_d, y, m, d);
    return QDateTime(QDate(y, m, d), QTime(0, 0)).toSecsSinceEpoch();
}

struct TPO {
    QString Id, Codice, Ospite, Cella;
    TDateTime Da, A;
};

// The booking-events section: header, then per booking its main event and its spot event.
QString Eventi(int64_t a_lastId, const QList<TPO>& a_po) {
    QString t = QStringLiteral("<bookingEvents lastId=\"%1\" count=\"%2\">\n").arg(a_lastId).arg(a_po.size() * 2);
    for (const TPO& p : a_po) {
        const QString da = QString::number(Giorno(p.Da)), a = QString::number(Giorno(p.A));
        t += QStringLiteral("%1;%2;\"%3\";\"%4\";;;;;0;;0;%5;%6;1;;;;2;;;\n")
                 .arg(p.Id, kMain, p.Codice, p.Ospite, da, a);
        t += QStringLiteral("%1;%2;\"\";;;;;;0;;0;%3;%4;0;;;;2;;;\n").arg(p.Id, p.Cella, da, a);
    }
    return t;
}

// What a request carries in its "getBookingEvents" member.
QJsonObject Richiesta(const FakeLanCall& a_call) {
    return QJsonDocument::fromJson(a_call.RequestText().toUtf8()).object().value(u"getBookingEvents"_s).toObject();
}

class TFakeScheda : public IStatoSpiaggia_VistaScheda {
public:
    QWidget* Widget() override { return &FWidget; }
    void SetOnClose(std::function<void(bool)> a_p) override { FOnClose = std::move(a_p); }
    void SetOnPOSalvata(std::function<void(const QString&)>) override {}
    void Aggiorna(const QString& a_id, const TStatoPO_PiuCelle_UnGiorno*, const QString&, bool) override {
        FId = a_id;
        ++FAperture;
    }
    QString POId() const override { return FId; }
    bool Eliminata() const override { return false; }
    QWidget FWidget;
    std::function<void(bool)> FOnClose;
    QString FId;
    int FAperture = 0;
};

class TFakeLaterale : public IStatoSpiaggia_VistaLaterale {
public:
    QWidget* Widget() override { return &FWidget; }
    void SetOnClose(std::function<void(bool)> a_p) override { FOnClose = std::move(a_p); }
    void Prepara(const QString&, const TPeriodoDiOsservazione*) override {}
    QWidget FWidget;
    std::function<void(bool)> FOnClose;
};

// A 16 ms timer on the main thread: how often it fired and its longest gap. A window frozen on
// the server's 2 s answer shows a gap of about those 2 s; a busy machine only delays single beats,
// so the checks allow gaps up to half the answer's time (never a fixed frame time).
class TBattito {
public:
    TBattito() {
        FOrologio.start();
        FTimer.setInterval(16);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            const qint64 ora = FOrologio.elapsed();
            FPausaMassima = std::max(FPausaMassima, ora - FUltimo);
            FUltimo = ora;
            ++FBattiti;
        });
        FTimer.start();
    }
    void Ferma() {
        FTimer.stop();
        FDurata = FOrologio.elapsed();
    }
    QElapsedTimer FOrologio;
    QTimer FTimer;
    int FBattiti = 0;
    qint64 FUltimo = 0, FPausaMassima = 0, FDurata = 0;
};

class StatoSpiaggiaServerLanTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(spiaggia_demo_test::PreparaMattina(kOggi));
        FTopologia = TDatiDemo_Topologia::CreaTopologiaDEMO();
        FU << spiaggia_demo_test::PostiVisibili(*FTopologia);
        ASSERT_GE(FU.size(), 6);
        // The bookings on the server: three on today.
        FSulServer = {{u"101"_s, u"B1"_s, u"Rossi"_s, FU[0], kOggi, kOggi},
                      {u"102"_s, u"B2"_s, u"Verdi"_s, FU[2], kOggi, kOggi + 1},
                      {u"103"_s, u"B3"_s, u"Neri"_s, FU[4], kOggi - 2, kOggi + 3}};

        ASSERT_TRUE(FServer.Start());
        FController = std::make_shared<TmORMot_ClientController>(TClient_ConnectionController_Type::c_cc_t_NotSpecified,
                                                                 restclient_test::TimeoutsFactory(1000, 5000, 8000));
        const TDbLocationCfg cfg = restclient_test::LanCfg(FServer.Port());
        FController->SetDbLocationCfg(&cfg);
        (void)FController->Connect();
        TServerClientControllerAccess::Install([c = FController] { return c; });
        QString error;
        ASSERT_TRUE(TDbLocationCfg_Factory::Save(&cfg, error)) << error.toStdString();
        ASSERT_TRUE(TDbLocationCfg_Factory::IsDbLocationRESTServer());
        // A whole reading asks for its period; a re-read only for what changed after its marks.
        FServer.SetHandler(u"getBookingEvents"_s, [this](const FakeLanCall& c) {
            const QJsonObject r = Richiesta(c);
            std::lock_guard<std::mutex> lk(FM);
            if (!r.value(u"observationPeriod"_s).toObject().isEmpty()) {
                ++FLettureIntere;
                return FakeReply::Text(Eventi(50, FSulServer));
            }
            FRichieste.push_back(r);
            FakeReply reply = FakeReply::Text(std::exchange(FProssimaRisposta, Eventi(FUltimoId, {})));
            return reply.Delay(std::exchange(FProssimoRitardoMs, 0));
        });

        FDip.Topologia = FTopologia;
        FDip.CmdQueue = &FQueue;
        FDip.MostraMessaggio = [this](const QString& t) { FMessaggi << t; };
        // The link's state as the connection controller would report it.
        FDip.ServerConnesso = [this] { return FConnesso.load(); };
        // Lines may still come from a closure queued before the window went.
        FDip.Log = [log = FLog](const QString& l) {
            std::lock_guard<std::mutex> lk(log->M);
            log->Righe << l;
        };
    }
    void TearDown() override {
        FServer.Stop();
        FForm.reset();
        TServerClientControllerAccess::Install(nullptr);
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        TClock::SetFixedNow(0);
    }
    TForm_StatoSpiaggia* Apri() {
        FForm = std::make_unique<TForm_StatoSpiaggia>(FDip);
        FForm->resize(1056, 596);
        FForm->show();
        FForm->PreparaPerAnimazioneDiIngresso({});
        EXPECT_TRUE(QTest::qWaitFor([&] { return FForm->Lettura().LettureOK() >= 1 && FForm->DisegniCount() > 0; },
                                    calvexa_test::kHangMs));
        return FForm.get();
    }
    int Richieste() {
        std::lock_guard<std::mutex> lk(FM);
        return int(FRichieste.size());
    }
    QJsonObject RichiestaN(int a_i) {
        std::lock_guard<std::mutex> lk(FM);
        return FRichieste.at(size_t(a_i));
    }
    void Rispondi(const QString& a_testo, int a_ritardoMs = 0) {
        std::lock_guard<std::mutex> lk(FM);
        FProssimaRisposta = a_testo;
        FProssimoRitardoMs = a_ritardoMs;
    }
    // The 4 s timer fires, its command is delivered, the answer merged and the timer on again.
    void AttendiRilettura(int a_richiestePrima) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() == 1; }, calvexa_test::kHangMs))
            << "the timer did not start a re-read";
        ASSERT_TRUE(FQueue.Tick());
        ASSERT_TRUE(QTest::qWaitFor([&] { return Richieste() == a_richiestePrima + 1; }, calvexa_test::kHangMs));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return FForm->Lettura().TimerLeggiModificati_Attivo() && FQueue.ReadState() == 0; },
                            calvexa_test::kHangMs));
    }
    bool NelLog(const QString& a_riga) {
        std::lock_guard<std::mutex> lk(FLog->M);
        for (const QString& l : FLog->Righe)
            if (l.contains(a_riga)) return true;
        return false;
    }

    // A booking kept by the fake server (its own id); the whole reading's events name it.
    QString SulServer(const QString& a_codice, const QString& a_ospite, const QString& a_cella, TDateTime a_da, TDateTime a_a) {
        const QString id = QString::number(FServer.AddBooking(TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(
            Prenotazione({QString(), a_codice, a_ospite, a_cella, a_da, a_a}).get(), true)));
        std::lock_guard<std::mutex> lk(FM);
        FSulServer.push_back({id, a_codice, a_ospite, a_cella, a_da, a_a});
        return id;
    }
    std::unique_ptr<TPrenotazione> Prenotazione(const TPO& a_po) const {
        auto b = booking_db_test::Booking(a_po.Codice, a_po.Da, a_po.A, a_po.Cella, a_po.Ospite);
        b->Id = a_po.Id;
        b->PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId = FTopologia->Spiagge()->List().front()->Id;
        return b;
    }
    // A reading of today as the server computes it: the occupancy and the spot-day-booking
    // index, no bookings. Made here by counting the bookings, writing the server's text form
    // with the index rows in it and reading that text back.
    std::shared_ptr<TBeachView_ReadResult_Lettura> CalcolataSulServer(const QList<TPO>& a_po) const {
        auto lista = std::make_unique<TElencoDi_Prenotazione>();
        for (const TPO& p : a_po) lista->Add(Prenotazione(p));
        TPeriodoDiOsservazione_PiuGiorni letto(kOggi, true, kOggi + 30, true);
        TLetturaStatoSpiaggiaNelPeriodo_Risultato conto(true, QString(), &letto, std::move(lista), nullptr);
        conto.SetTopologia(FTopologia);
        TPeriodoDiOsservazione_SingoloGiorno disegno(kOggi, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
        conto.GeneraStatoOccupazione(&disegno, 0);
        conto.GeneraGiorniLiberiEOccupatiPerCiascunaCella(&disegno);
        conto.Token_ClientRequestRest = u"{SERVER-COMPUTED}"_s;
        QString testo = TBookingState_XMLSerializer::SerializeBookingData(conto);
        QStringList righe;
        for (const TPO& p : a_po)
            for (TDateTime d = p.Da; d <= p.A; d += 1) righe << p.Cella + u";"_s + QString::number(qint64(d)) + u";"_s + p.Id;
        static const QRegularExpression indice(uR"((<section type="cell_date_booking" id="[^"]*">)(\r?\n)0\r?\n)"_s);
        const QRegularExpressionMatch m = indice.match(testo);
        EXPECT_TRUE(m.hasMatch()) << testo.toStdString();
        const QString eol = m.captured(2);
        testo.replace(m.capturedStart(), m.capturedLength(),
                      m.captured(1) + eol + QString::number(righe.size()) + eol + righe.join(eol) + eol);
        std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> r = TBookingState_XMLSerializer::DeserializeBookingData(testo);
        r->SetTopologia(FTopologia);
        return std::make_shared<TBeachView_ReadResult_Lettura>(r, 0);
    }
    void Seleziona(const QString& a_cella) {
        QPointF p;
        ASSERT_TRUE(FForm->CentroCella(a_cella, p));
        FForm->Mappa_ClickSuCella(p);
    }
    // The booking ids the one-spot page shows: its whole-day list and its half-day cards.
    QStringList CarteDellaPagina() {
        QStringList ids;
        auto* page = FForm->Riquadro().UnaCella();
        if (!page || !page->isVisible()) return ids;
        for (int i = 0; i < page->ViewStatoGiorno()->SubViews_Count(); ++i) {
            QWidget* v = page->ViewStatoGiorno()->SubView(i);
            if (auto* c = dynamic_cast<TFrame_StatoCella_GiornoOPorzione_Elemento_PO*>(v); c && c->PO()) ids << c->PO()->Id;
            if (auto* l = dynamic_cast<TFrame_ListView_UnPosto_PiuPO*>(v)) {
                std::lock_guard<std::mutex> lk(FM);
                for (const TPO& p : std::as_const(FSulServer)) {
                    QList<TDateTime> giorni;
                    l->GetDateList_forBookingId(p.Id, giorni);
                    if (!giorni.isEmpty()) ids << p.Id;
                }
            }
        }
        return ids;
    }
    // The one-spot page shows the free row alone.
    bool LiberoMostrato() {
        auto* page = FForm->Riquadro().UnaCella();
        return page && page->isVisible() && page->ViewStatoGiorno()->SubViews_Count() == 1 &&
               dynamic_cast<TFrame_StatoCella_GiornoOPorzione_Libero*>(page->ViewStatoGiorno()->SubView(0));
    }
    QStringList LettiUnoAUno() {
        QStringList ids;
        for (const FakeLanCall& c : FServer.CallsOf(u"selectOneBooking"_s))
            ids << QJsonDocument::fromJson(c.RequestText().toUtf8()).object().value(u"selectOneBooking"_s).toObject().value(u"bookingId"_s).toString();
        return ids;
    }

    booking_db_test::TBookingDbFixture FDb;
    calvexa_test::FakeLanServer FServer;
    std::shared_ptr<TmORMot_ClientController> FController;
    std::shared_ptr<TTopologia> FTopologia;
    QStringList FU;
    QList<TPO> FSulServer;
    std::mutex FM;
    std::vector<QJsonObject> FRichieste;
    QString FProssimaRisposta;
    int FProssimoRitardoMs = 0;
    int64_t FUltimoId = 50;
    int FLettureIntere = 0;
    struct TLog {
        std::mutex M;
        QStringList Righe;
    };
    std::shared_ptr<TLog> FLog = std::make_shared<TLog>();
    std::atomic<bool> FConnesso{true};
    TCmdQueueController FQueue{TCmdQueueController::TThreadMode::ManualTicks};
    TForm_StatoSpiaggia::TDipendenze FDip;
    std::unique_ptr<TForm_StatoSpiaggia> FForm;
    QStringList FMessaggi;
};

// Read from the server; then the 4 s timer asks only for what changed after mark 50, the grouped
// resource mark always 0. Nothing changed: the next request asks from 50 again. A booking moved
// elsewhere and a new one: both merged in place (no whole reading), the right box follows, and
// the next request asks from 77.
TEST_F(StatoSpiaggiaServerLanTest, TheTimersReReadMergesChangedBookingsAndAdvancesTheMarkOnlyOnAMerge) {
    TForm_StatoSpiaggia* w = Apri();
    {
        std::lock_guard<std::mutex> lk(FM);
        ASSERT_EQ(FLettureIntere, 1);
    }
    ASSERT_EQ(w->QuickStat()->Occupati_Totale(), 3);
    EXPECT_TRUE(w->Lettura().TimerLeggiModificati_Attivo());
    EXPECT_TRUE(w->Lettura().DiffRead_PuoiAvviare());
    const int64_t letture = w->Lettura().Letture();

    AttendiRilettura(0);
    QJsonObject r = RichiestaN(0);
    EXPECT_EQ(r.value(u"lastBookingEventsId"_s).toInteger(), 50);
    EXPECT_EQ(r.value(u"lastResourceGroupByDateEventId"_s).toInteger(), 0);
    EXPECT_TRUE(r.value(u"observationPeriod"_s).toObject().isEmpty());
    EXPECT_EQ(w->QuickStat()->Occupati_Totale(), 3);

    // Elsewhere B1 moved to the sixth umbrella and a new booking took the fourth.
    FUltimoId = 77;
    Rispondi(Eventi(77, {{u"101"_s, u"B1"_s, u"Rossi"_s, FU[5], kOggi, kOggi}, {u"104"_s, u"B4"_s, u"Bianchi"_s, FU[3], kOggi, kOggi}}));
    const int32_t disegni = w->DisegniCount();
    AttendiRilettura(1);
    EXPECT_EQ(RichiestaN(1).value(u"lastBookingEventsId"_s).toInteger(), 50);  // no merge before: still 50
    EXPECT_EQ(RichiestaN(1).value(u"lastResourceGroupByDateEventId"_s).toInteger(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->DisegniCount() > disegni; }, calvexa_test::kHangMs));
    EXPECT_EQ(w->Lettura().Letture(), letture);  // merged, not read again as a whole
    const TSpiaggia_QuickStat_Class& q = *w->QuickStat();
    EXPECT_EQ(q.Occupati_Totale(), 4);
    EXPECT_EQ(QSet<QString>(q.CelleOccupate.begin(), q.CelleOccupate.end()), (QSet<QString>{FU[5], FU[3], FU[2], FU[4]}));
    EXPECT_EQ(w->Riquadro().Stat()->Conteggi()->txtOccupati_Valore->text(), QString::number(q.OmbrelloniOccupati));
    EXPECT_EQ(w->Riquadro().Stat()->Conteggi()->txtLiberi_Valore->text(), QString::number(q.OmbrelloniLiberi));

    AttendiRilettura(2);
    EXPECT_EQ(RichiestaN(2).value(u"lastBookingEventsId"_s).toInteger(), 77);
    EXPECT_EQ(RichiestaN(2).value(u"lastResourceGroupByDateEventId"_s).toInteger(), 0);
    std::lock_guard<std::mutex> lk(FM);
    EXPECT_EQ(FLettureIntere, 1);
}

// Two bookings this desk read into its booking cache; on another device one gets a new guest and
// the other is deleted. The re-read merges the change, and by the time it ends the cache holds the
// server's own copy of the first (not the merge's partial one) and nothing of the second: the
// callout reads the new guest.
TEST_F(StatoSpiaggiaServerLanTest, APeersChangeMergedByTheReReadReachesTheBookingCacheTheCalloutReads) {
    const QString cambiata = SulServer(u"P1"_s, u"Rossi"_s, FU[1], kOggi, kOggi);
    const QString eliminata = SulServer(u"P2"_s, u"Verdi"_s, FU[3], kOggi, kOggi);
    TForm_StatoSpiaggia* w = Apri();
    const std::shared_ptr<IBookingRepository> repo = TBookingRepositoryFactory::GetBookingRepository();
    ASSERT_TRUE(repo->Read_StoreInCache({cambiata, eliminata}));
    const std::unique_ptr<TPrenotazione> prima = GetBookingCacheInRAM().GetCopy_by_IdString(cambiata);
    ASSERT_TRUE(prima);
    ASSERT_EQ(prima->OspiteNome, u"Rossi"_s);

    // The other device writes the server: its store and its deletion pass no controller here.
    const TPO nuova{cambiata, u"P1"_s, u"Bianchi"_s, FU[1], kOggi, kOggi};
    ASSERT_EQ(QString::number(FServer.AddBooking(
                  TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(Prenotazione(nuova).get(), true))),
              cambiata);
    ASSERT_TRUE(repo->Delete(eliminata));
    FUltimoId = 77;
    Rispondi(Eventi(77, {nuova, {eliminata, u"P2"_s, u"Verdi"_s, FU[3], kOggi, kOggi}}));
    const int32_t disegni = w->DisegniCount();
    AttendiRilettura(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->DisegniCount() > disegni; }, calvexa_test::kHangMs));
    EXPECT_TRUE(NelLog(u"[BeachView] [ReadDiff] Updated bookings count: 2."_s));

    const std::unique_ptr<TPrenotazione> cached = GetBookingCacheInRAM().GetCopy_by_IdString(cambiata);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->OspiteNome, u"Bianchi"_s);
    ASSERT_EQ(cached->PosizioniSullaSpiaggia()->ToArray().size(), 1);
    EXPECT_EQ(cached->PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId, FTopologia->Spiagge()->List().front()->Id);
    EXPECT_FALSE(GetBookingCacheInRAM().GetCopy_by_IdString(eliminata));
    int32_t mancanti = -1;
    const std::unique_ptr<TElencoDi_Prenotazione> copie = Callout_CopiePrenotazioni({cambiata}, mancanti);
    EXPECT_EQ(mancanti, 0);
    ASSERT_TRUE(copie);
    ASSERT_EQ(copie->Count(), 1);
    EXPECT_EQ(copie->List().front()->OspiteNome, u"Bianchi"_s);
}

// When the re-read may start: on the server with its link up, no reading running and a shown
// result; a tick that may not start it only arms the timer again.
TEST_F(StatoSpiaggiaServerLanTest, TheReReadStartsOnlyOnAConnectedServerWithAResultShown) {
    TForm_StatoSpiaggia* w = Apri();
    struct TCaso {
        bool Connesso;
        bool LetturaInCorso;
        bool Parte;
    };
    const TCaso casi[] = {{false, false, false}, {true, true, false}, {true, false, true}};
    for (const TCaso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.Connesso << c.LetturaInCorso);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !w->Lettura().LetturaInCorso() && w->Lettura().TimerLeggiModificati_Attivo(); },
            calvexa_test::kHangMs));
        FConnesso = c.Connesso;
        if (c.LetturaInCorso) {
            // A slow whole reading keeps the re-read off until it is shown.
            FServer.SetMinimumDelay(1500);
            w->Lettura().LetturaStatoSpiaggia_Avvia(u"t"_s);
        }
        EXPECT_EQ(w->Lettura().DiffRead_PuoiAvviare(), c.Parte);
        w->Lettura().TimerLeggiModificatiTimer();
        QTest::qWait(100);
        EXPECT_EQ(FQueue.Count(), c.Parte ? 1 : 0);
        FServer.SetMinimumDelay(0);
    }
    ASSERT_TRUE(FQueue.Tick());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Richieste() == 1 && FQueue.ReadState() == 0; }, calvexa_test::kHangMs));
}

// The card asked as the re-read starts is refused; the server then takes 2 s and the main thread
// keeps serving a 16 ms timer meanwhile; after the re-read the card opens.
TEST_F(StatoSpiaggiaServerLanTest, ASlowServerNeitherFreezesTheWindowNorLetsTheCardOpenDuringTheReRead) {
    TFakeScheda* scheda = nullptr;
    FDip.VistaScheda = [&](QWidget*) {
        auto s = std::make_unique<TFakeScheda>();
        scheda = s.get();
        return s;
    };
    TForm_StatoSpiaggia* w = Apri();
    Rispondi(Eventi(50, {}), 2000);
    // The card is asked, then the re-read starts: the card's command comes first and is refused.
    w->Viste().ViewBookingDetail_EnqueueCmd(u"101"_s, QString(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, 0);
    w->Lettura().TimerLeggiModificatiTimer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() == 2; }, calvexa_test::kHangMs));
    ASSERT_TRUE(FQueue.Tick());
    ASSERT_TRUE(QTest::qWaitFor([&] { return NelLog(u"ShowBookingDetailView ERROR ReadDiffRunning."_s); },
                                calvexa_test::kHangMs));
    QTest::qWait(50);
    EXPECT_EQ(scheda ? scheda->FAperture : 0, 0);
    EXPECT_EQ(w->ViewAperta(), VA::va_Nessuna);
    EXPECT_EQ(FQueue.ReadState(), 0);
    // Delivered on a thread of its own, as the queue's thread does: the re-read waits on the server.
    std::atomic<bool> consegnato{false};
    std::thread coda([&] { consegnato = FQueue.Tick(); });
    struct TJoin {
        std::thread& T;
        ~TJoin() {
            if (T.joinable()) T.join();
        }
    } join{coda};
    ASSERT_TRUE(QTest::qWaitFor([&] { return FServer.CountOf(u"getBookingEvents"_s) == 2; }, calvexa_test::kHangMs));

    QElapsedTimer orologio;
    orologio.start();
    int battiti = 0;
    qint64 ultimo = 0, pausaMassima = 0;
    QTimer t;
    t.setInterval(16);
    QObject::connect(&t, &QTimer::timeout, [&] {
        const qint64 ora = orologio.elapsed();
        pausaMassima = std::max(pausaMassima, ora - ultimo);
        ultimo = ora;
        ++battiti;
    });
    t.start();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return NelLog(u"[BeachView] CLOSE Cmd ReadDiffBookings.."_s); }, calvexa_test::kHangMs));
    t.stop();
    coda.join();
    EXPECT_TRUE(consegnato.load());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().TimerLeggiModificati_Attivo(); }, calvexa_test::kHangMs));
    EXPECT_GE(orologio.elapsed(), 1000);
    EXPECT_GE(battiti, int(orologio.elapsed() / 1000));
    EXPECT_LT(pausaMassima, 1000);
    EXPECT_EQ(FQueue.ReadState(), 0);
    // After the re-read the card opens.
    w->Viste().ViewBookingDetail_EnqueueCmd(u"101"_s, QString(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() == 1; }, calvexa_test::kHangMs));
    ASSERT_TRUE(FQueue.Tick());
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheda && scheda->FAperture == 1; }, calvexa_test::kHangMs));
    EXPECT_EQ(scheda->FId, u"101"_s);
    scheda->FOnClose(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return FQueue.ReadState() == 0; }, calvexa_test::kHangMs));
}

// A reading the server computed brings the occupancy and which bookings are on each spot, not
// the bookings. Selecting a spot reads its bookings on a task: the server takes 2 s and the main
// thread keeps serving a 16 ms timer meanwhile; then the spot's page shows them. A spot read
// once is not read again; another spot reads its own alone.
TEST_F(StatoSpiaggiaServerLanTest, TheSelectionsBookingsOfAServerComputedReadingAreReadOnATask) {
    FConnesso = false;  // no re-read of changed bookings meanwhile
    TForm_StatoSpiaggia* w = Apri();
    const QString id1 = SulServer(u"S1"_s, u"Rossi"_s, FU[0], kOggi, kOggi);
    const QString id2 = SulServer(u"S2"_s, u"Verdi"_s, FU[2], kOggi, kOggi + 1);
    const QString id3 = SulServer(u"S3"_s, u"Neri"_s, FU[4], kOggi + 1, kOggi + 2);
    QList<TPO> po;
    {
        std::lock_guard<std::mutex> lk(FM);
        po = FSulServer.mid(FSulServer.size() - 3);
    }
    TBeachView_SharedState::Instance()->DataFromRep_Set(CalcolataSulServer(po), true);
    FServer.ClearCalls();
    FServer.SetHandler(u"selectOneBooking"_s, [this](const FakeLanCall& c) { return FServer.OwnReply(c).Delay(2000); });

    TBattito battito;
    Seleziona(FU[0]);
    // Until the copy comes the page and the open callout show the spot with what is in: free.
    EXPECT_TRUE(w->Riquadro().PrenotazioniInLettura());
    EXPECT_TRUE(LiberoMostrato());
    TSpiaggia_ImageViewerController* mappa = w->ImageViewerController();
    ASSERT_TRUE(mappa->CalloutAperto());
    EXPECT_EQ(mappa->Callout()->SezioneGiorno()->Modello().Faccia, TSezioneGiorno_Faccia::Libero);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Riquadro().PrenotazioniInLettura(); }, calvexa_test::kHangMs));
    // Once they are in, the callout tells the booking without another tap.
    ASSERT_TRUE(mappa->CalloutAperto());
    EXPECT_NE(mappa->Callout()->SezioneGiorno()->Modello().Faccia, TSezioneGiorno_Faccia::Libero);
    EXPECT_EQ(mappa->Callout()->SezioneGiorno()->Modello().FNumeroDiPO_nellaCella_nelPeriodoDaA, 1);
    battito.Ferma();
    EXPECT_GE(battito.FDurata, 1900);
    EXPECT_GE(battito.FBattiti, int(battito.FDurata / 1000));
    EXPECT_LT(battito.FPausaMassima, 1000);
    EXPECT_EQ(LettiUnoAUno(), QStringList{id1});
    EXPECT_TRUE(QTest::qWaitFor([&] { return CarteDellaPagina() == QStringList{id1}; }, calvexa_test::kHangMs));
    ASSERT_TRUE(w->Riquadro().StatoPO()->GetCellaId(FU[0]));
    EXPECT_EQ(w->Riquadro().StatoPO()->GetCellaId(FU[0])->NumeroDiPO(), 1);

    // Another spot reads its own booking alone; back to the first, nothing is read.
    FServer.SetHandler(u"selectOneBooking"_s, [this](const FakeLanCall& c) { return FServer.OwnReply(c); });
    Seleziona(FU[2]);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !w->Riquadro().PrenotazioniInLettura() && CarteDellaPagina() == QStringList{id2}; },
        calvexa_test::kHangMs));
    Seleziona(FU[0]);
    EXPECT_FALSE(w->Riquadro().PrenotazioniInLettura());
    EXPECT_TRUE(QTest::qWaitFor([&] { return CarteDellaPagina() == QStringList{id1}; }, calvexa_test::kHangMs));
    QTest::qWait(100);
    EXPECT_EQ(LettiUnoAUno(), (QStringList{id1, id2}));

    // A booking over the free days asked while the spot's bookings are on their way is decided
    // once they are in.
    FServer.SetHandler(u"selectOneBooking"_s, [this](const FakeLanCall& c) { return FServer.OwnReply(c).Delay(1000); });
    Seleziona(FU[4]);
    ASSERT_TRUE(w->Riquadro().PrenotazioniInLettura());
    TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione::InviaDaUI(
        false, TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi_MostraElencoDateGGConsecutivi,
        QString(), FU[4], kOggi, -1, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    EXPECT_EQ(FQueue.Count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Riquadro().PrenotazioniInLettura(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FQueue.Count(), 1);
    EXPECT_EQ(LettiUnoAUno(), (QStringList{id1, id2, id3}));
    EXPECT_TRUE(FMessaggi.isEmpty());
}

// The lists of a one-day observation read every booking of that day again, one request each
// (and no texts); on a seven-day observation the lists only refresh the booking texts, which
// reach the bookings on show.
TEST_F(StatoSpiaggiaServerLanTest, TheListsReadTheDaysBookingsAgainOnOneDayAndOnlyTheTextsOnAWeek) {
    FConnesso = false;
    {
        std::lock_guard<std::mutex> lk(FM);
        FSulServer.clear();
    }
    const QString a = SulServer(u"L1"_s, u"Rossi"_s, FU[0], kOggi, kOggi);
    const QString b = SulServer(u"L2"_s, u"Verdi"_s, FU[2], kOggi, kOggi + 1);
    const QString c = SulServer(u"L3"_s, u"Neri"_s, FU[4], kOggi, kOggi + 3);
    const QString d = SulServer(u"L4"_s, u"Gialli"_s, FU[1], kOggi + 3, kOggi + 4);  // not today
    FServer.SetReply(u"getBookingTexts"_s,
                     FakeReply::Text(QStringLiteral("<bookingTexts count=\"1\">\n%1;\"L4\";\"Gialli Anna\";;;;;;\n").arg(d)));
    TFakeLaterale* vista = nullptr;
    FDip.VistaLaterale_Esiste = [](TStatoSpiaggia_VistaLaterale_Tipo) { return true; };
    FDip.VistaLaterale = [&](TStatoSpiaggia_VistaLaterale_Tipo, QWidget*) {
        auto v = std::make_unique<TFakeLaterale>();
        vista = v.get();
        return v;
    };
    TForm_StatoSpiaggia* w = Apri();
    // The view is made once and kept.
    const auto apriElenchi = [&] {
        FServer.ClearCalls();
        ASSERT_TRUE(w->Viste().VistaLaterale_EnqueueCmd(TStatoSpiaggia_VistaLaterale_Tipo::ElencoClienti));
        ASSERT_TRUE(FQueue.Tick());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return vista && w->ViewAperta() == VA::va_ElencoClienti_HtmlBrowser && !w->Attesa_Visibile(); },
            calvexa_test::kHangMs))
            << FMessaggi.join(u'|').toStdString() << " view " << int(w->ViewAperta()) << " wait "
            << w->Attesa_Visibile() << " " << [&] {
                   std::lock_guard<std::mutex> lk(FLog->M);
                   return FLog->Righe.join(u'\n').toStdString();
               }();
    };
    const auto chiudi = [&] {
        vista->FOnClose(false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->ViewAperta() == VA::va_Nessuna && FQueue.ReadState() == 0; },
                                    calvexa_test::kHangMs));
    };

    apriElenchi();
    QStringList letti = LettiUnoAUno();
    letti.sort();
    QStringList oggi{a, b, c};
    oggi.sort();
    EXPECT_EQ(letti, oggi);
    EXPECT_EQ(FServer.CountOf(u"getBookingTexts"_s), 0);
    chiudi();

    w->Periodo().PeriodoDiOsservazione_Applica(kOggi, kOggi + 6, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, true, u"t"_s);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !w->Lettura().LetturaInCorso() && w->Periodo().OsservatoA() == kOggi + 6; },
                        calvexa_test::kHangMs));
    apriElenchi();
    EXPECT_TRUE(LettiUnoAUno().isEmpty());
    EXPECT_EQ(FServer.CountOf(u"getBookingTexts"_s), 1);
    {
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"test"_s);
        ASSERT_TRUE(uso.Valido());
        std::lock_guard<std::recursive_mutex> bl(uso.Valido()->BookingsLock());
        const TPrenotazione* letta = uso.Valido()->Bookings()->Find(d);
        ASSERT_TRUE(letta);
        EXPECT_EQ(letta->OspiteNome, u"Gialli Anna"_s);
    }
    chiudi();
    EXPECT_TRUE(FMessaggi.isEmpty());
}

// Freeing a booked spot on a slow server: the page's request, then the booking read and
// deleted on a task while the server takes 2 s to delete; the main thread keeps serving a 16 ms
// timer, then the spot shows free and the booking is gone from the server.
TEST_F(StatoSpiaggiaServerLanTest, FreeingASpotOnASlowServerDoesNotFreezeTheWindow) {
    FConnesso = false;
    FDip.PuoModificarePrenotazioni = [] { return true; };
    {
        std::lock_guard<std::mutex> lk(FM);
        FSulServer.clear();
    }
    const QString id = SulServer(u"F1"_s, u"Rossi"_s, FU[0], kOggi, kOggi);
    Apri();
    Seleziona(FU[0]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return CarteDellaPagina() == QStringList{id}; }, calvexa_test::kHangMs));
    FServer.SetHandler(u"deleteBooking"_s, [this](const FakeLanCall& c) { return FServer.OwnReply(c).Delay(2000); });

    // What the page sends once the operator answered yes.
    TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione::InviaDaUI(
        false, TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum::Messaggio_Prenotazione_GiornoOPorzione_Azione_Elimina, id, FU[0],
        kOggi, -1, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    TBattito battito;
    ASSERT_TRUE(QTest::qWaitFor([&] { return FServer.CountOf(u"deleteBooking"_s) == 1; }, calvexa_test::kHangMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FMessaggi.isEmpty(); }, calvexa_test::kHangMs));
    battito.Ferma();
    EXPECT_EQ(FMessaggi, QStringList{u"Prenotazione eliminata."_s});
    EXPECT_GE(battito.FDurata, 1500);
    EXPECT_GE(battito.FBattiti, int(battito.FDurata / 1000));
    EXPECT_LT(battito.FPausaMassima, 1000);
    EXPECT_EQ(FServer.BookingCount(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return LiberoMostrato(); }, calvexa_test::kHangMs));
    EXPECT_EQ(TBeachView_SharedState::Instance()->GetBooking_Copy(id), nullptr);
}

// Another device changed 1,300 of the 2,000 bookings on the server (moved and a day later): the
// re-read merges them all, and what the window shows afterwards (the bookings, every spot's state
// and free days, the right box's counts) is what a fresh reading of the server's bookings shows.
TEST_F(StatoSpiaggiaServerLanTest, AMergeOfThousandsOfAPeersChangesShowsWhatAFreshReadingShows) {
    constexpr int kSulServer = 2000, kCambiate = 1300;
    {
        std::lock_guard<std::mutex> lk(FM);
        FSulServer.clear();
        for (int i = 0; i < kSulServer; ++i)
            FSulServer.push_back({QString::number(1000 + i), u"M%1"_s.arg(i), u"Ospite %1"_s.arg(i),
                                  FU[i % FU.size()], kOggi - (i % 4), kOggi + (i % 5)});
    }
    TForm_StatoSpiaggia* w = Apri();
    QList<TPO> cambiate;
    {
        std::lock_guard<std::mutex> lk(FM);
        for (int i = 0; i < kCambiate; ++i) {
            TPO& p = FSulServer[(i * 3) % kSulServer];
            p.Cella = FU[(i * 7 + 3) % FU.size()];
            p.Da += 1;
            p.A += 1;
            cambiate << p;
        }
    }
    FUltimoId = 77;
    Rispondi(Eventi(77, cambiate));
    const int32_t disegni = w->DisegniCount();
    AttendiRilettura(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->DisegniCount() > disegni; }, calvexa_test::kHangMs));
    EXPECT_TRUE(NelLog(QStringLiteral("[BeachView] [ReadDiff] Updated bookings count: %1.").arg(kCambiate)));

    TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Test"_s);
    auto* mostrata = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Result());
    ASSERT_NE(mostrata, nullptr);
    EXPECT_EQ(mostrata->Lettura()->LastModifiedBookingEventsId, 77);
    const std::unique_ptr<TPeriodoDiOsservazione> disegno = mostrata->PeriodoDisegno()->DeepClone();
    // A fresh reading of what the server now holds, for the same period.
    const std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> fresca = TThreadLetturaStatoSpiaggia::EseguiLettura(
        TBeachView_Lettura::FiltroLettura_PerPeriodo(disegno.get()), disegno.get(), FTopologia);
    ASSERT_TRUE(fresca->LetturaOK()) << fresca->MessaggioDiErrore().toStdString();
    const TBeachView_ReadResult_Lettura attesa(fresca, 0);

    std::lock_guard<std::recursive_mutex> bl(mostrata->BookingsLock());
    QSet<QString> idMostrati, idFreschi;
    for (const auto& b : mostrata->Bookings()->List()) idMostrati << b->Id;
    for (const auto& b : attesa.Bookings()->List()) idFreschi << b->Id;
    EXPECT_EQ(idMostrati.size(), kSulServer);
    EXPECT_EQ(idMostrati, idFreschi);
    for (const auto& b : attesa.Bookings()->List()) {
        const TPrenotazione* m = mostrata->Bookings()->Find(b->Id);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->PosizioniSullaSpiaggia()->ToArray().front()->CellaId, b->PosizioniSullaSpiaggia()->ToArray().front()->CellaId);
        EXPECT_EQ(m->DataOraDa(), b->DataOraDa());
    }
    QStringList diversi;
    for (const QString& cella : std::as_const(FU)) {
        TInfoCella a, b;
        const bool ha = mostrata->StatoCelle()->GetInfoCella(cella, a), hb = attesa.StatoCelle()->GetInfoCella(cella, b);
        int32_t la = 0, oa = 0, lb = 0, ob = 0;
        mostrata->GiorniLiberi()->GetNumeroDiGGLiberi_PerLaCella(cella, la, oa);
        attesa.GiorniLiberi()->GetNumeroDiGGLiberi_PerLaCella(cella, lb, ob);
        if (ha != hb || a.a_statoPO != b.a_statoPO || a.ACountBooking != b.ACountBooking ||
            a.a_numArrivi != b.a_numArrivi || a.a_numPartenze != b.a_numPartenze || a.a_numAdulti != b.a_numAdulti ||
            a.a_maxGG != b.a_maxGG || la != lb || oa != ob) diversi << cella;
    }
    EXPECT_EQ(diversi, QStringList());
    const TSpiaggia_QuickStat_Class& q = *w->QuickStat();
    EXPECT_EQ(w->Riquadro().Stat()->Conteggi()->txtOccupati_Valore->text(), QString::number(q.OmbrelloniOccupati));
    std::lock_guard<std::mutex> lk(FM);
    EXPECT_EQ(FLettureIntere, 2);  // the window's own and the fresh one: the merge read nothing whole
}

}  // namespace Form_StatoSpiaggia_ServerLan_Test_detail
