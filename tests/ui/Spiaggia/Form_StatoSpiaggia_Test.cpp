#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "App/BookingEventsParser_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_StatoCelle_Unit.h"
#include "App/BeachView_DisegnoDellaMappa_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Modelli/Prezzi/TElencoDi_DateEGGConsecutivi_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/ArriviPartenze/Frame_StatoSpiaggia_VisioneComplessiva_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_RiquadroADestra_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraInferiore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Selezione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_MenuLaterale_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/Frame_Spiaggia_RiquadroADestra_StatELegenda_Unit.h"
#include <QLabel>
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiInferiore_Unit.h"
#include "UI/Spiaggia/ViewportMover_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_MenuLaterale_Unit.h"
#include "UI/Spiaggia/Frame_CelleSelezionate_RiquadroADestra_Unit.h"
#include "UI/Spiaggia/Frame_ElencoDiPostiSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_SelezionaSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_StatoCella_PiuCelleSelezionate_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_UIMessage_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Spiaggia/Frame_AggiungiPO_PiuDate_SelezionaUnaData_Unit.h"
#include "SpiaggiaDemo_TestSupport.h"
#include "StradaScheda_TestSupport.h"
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace Form_StatoSpiaggia_Test_detail {

using namespace DateTimeCore;

namespace {

const TDateTime kOggi = EncodeDate(2024, 7, 10);

std::unique_ptr<TPrenotazione> Booking(const QString& a_id, TDateTime a_da, TDateTime a_a, const QString& a_cella) {
    auto b = booking_db_test::Booking(a_id, a_da, a_a, a_cella);
    b->Id = a_id;
    return b;
}

// A state read for the day, as the reading thread leaves it.
std::shared_ptr<TBeachView_ReadResult_Lettura> StatoLetto(TDateTime a_giorno, std::unique_ptr<TElencoDi_Prenotazione> a_list,
                                                         std::shared_ptr<const TTopologia> a_topologia) {
    TPeriodoDiOsservazione_PiuGiorni letto(a_giorno, true, a_giorno + 30, true);
    auto r = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letto, std::move(a_list), nullptr);
    r->SetTopologia(a_topologia);
    TPeriodoDiOsservazione_SingoloGiorno disegno(a_giorno, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    r->GeneraStatoOccupazione(&disegno, 0);
    r->GeneraGiorniLiberiEOccupatiPerCiascunaCella(&disegno);
    return std::make_shared<TBeachView_ReadResult_Lettura>(r, 0);
}

// A second beach "Zeta" of three umbrellas, beside the demo one.
bool AggiungiZeta(TTopologia& a_topologia) {
    auto zeta = topologia_test::SpiaggiaInFila(topologia_test::Spiaggia(u"{SPIAGGIA-ZETA}"_s, u"Zeta"_s, u"Zeta"_s),
                                               topologia_test::Settore(u"{SZ}"_s, u"Z"_s), u"Z"_s, 3);
    return a_topologia.Spiagge()->Add(std::move(zeta));
}

int Occupati(const TSpiaggia_QuickStat_Class& q) { return q.Occupati_Totale(); }
int Liberi(const TSpiaggia_QuickStat_Class& q) { return q.Liberi_Totale(); }

class StatoSpiaggiaWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(spiaggia_demo_test::PreparaMattina(kOggi));
        // No seasons, whatever project an earlier test left loaded: the season is 1 June - 15 September.
        TStagioniApplicazione::SetAccessor(nullptr);
        FTopologia = TDatiDemo_Topologia::CreaTopologiaDEMO();
        ASSERT_GT(FTopologia->Spiagge()->Count(), 0);
        const TSpiaggia* s = FTopologia->Spiagge()->List().front().get();
        for (const auto& st : s->Settori()->ReadOnlyList())
            for (const auto& c : st->Celle()->List())
                if (c->Visibile)
                    FOmbrelloni << c->CellaId;
        ASSERT_GE(FOmbrelloni.size(), 6);
        // Three umbrellas booked today, one of them also tomorrow; one more booked only next week.
        FOccupati = {FOmbrelloni[0], FOmbrelloni[2], FOmbrelloni[4]};
        FDip.Topologia = FTopologia;
        FDip.CmdQueue = &FQueue;
        // The bookings live in the embedded database of the test.
        Salva(u"B1"_s, kOggi, kOggi, FOccupati[0]);
        Salva(u"B2"_s, kOggi, kOggi + 1, FOccupati[1]);
        Salva(u"B3"_s, kOggi - 2, kOggi + 3, FOccupati[2]);
        Salva(u"B4"_s, kOggi + 7, kOggi + 8, FOmbrelloni[1]);
        FDip.MostraMessaggio = [this](const QString& t) { FMessaggi << t; };
        FDip.ApriAggiungiPrenotazione = [this](const TStatoSpiaggia_RichiestaPrenotazione& r) { FRichieste.push_back(r); };
    }
    void TearDown() override {
        FForm.reset();
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        TClock::SetFixedNow(0);
        TStagioniApplicazione::SetAccessor([] { return TCalvexa::Instance().Dati()->Stagioni; });
    }

    // Stores a booking (its code a_codice) and keeps its id under that code.
    void Salva(const QString& a_codice, TDateTime a_da, TDateTime a_a, const QString& a_cella) {
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        auto b = booking_db_test::Booking(a_codice, a_da, a_a, a_cella);
        b->PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId = FTopologia->Spiagge()->List().front()->Id;
        builder->SetBookingTakeOwnership(std::move(b));
        auto res = ctrl->SaveBooking(builder->Build());
        ASSERT_TRUE(res->GetSuccess()) << res->GetErrorMessage().toStdString();
        FIds.insert(a_codice, res->GetSavedBookingRef()->Id);
    }
    TPOTipo_Enum StatoNelDb(const QString& a_codice) {
        QString err;
        auto b = AppServices().CreateBookingRepositoryController()->LeggiPODalRepository_Copia(FIds.value(a_codice), err);
        return b ? b->Stato() : TPOTipo_Enum(-1);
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
    void Click(const QString& a_cella) {
        QPointF p;
        ASSERT_TRUE(FForm->CentroCella(a_cella, p));
        FForm->Mappa_ClickSuCella(p);
    }
    // Delivers the queued command and waits for the window to run it.
    void Consegna(size_t a_richiesteAttese) {
        EXPECT_TRUE(FQueue.Tick());
        EXPECT_TRUE(QTest::qWaitFor([&] { return FRichieste.size() >= a_richiesteAttese || !FMessaggi.isEmpty(); },
                                    calvexa_test::kHangMs));
    }
    void Chiedi(TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum a_azione, const QString& a_po = QString()) {
        TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione m;
        m.FAzione = a_azione;
        m.FPOId = a_po;
        m.FData = kOggi;
        TMessageManager::DefaultManager().SendMessage(nullptr, m);
    }

    booking_db_test::TBookingDbFixture FDb;
    std::shared_ptr<TTopologia> FTopologia;
    QHash<QString, QString> FIds;
    QStringList FOmbrelloni, FOccupati;
    TCmdQueueController FQueue{TCmdQueueController::TThreadMode::ManualTicks};
    TForm_StatoSpiaggia::TDipendenze FDip;
    std::unique_ptr<TForm_StatoSpiaggia> FForm;
    QStringList FMessaggi;
    std::vector<TStatoSpiaggia_RichiestaPrenotazione> FRichieste;
};

}  // namespace

TEST_F(StatoSpiaggiaWindowTest, ReadingFinishesAndTheDrawnCountsMatchTheOccupancy) {
    TForm_StatoSpiaggia* w = Apri();
    EXPECT_FALSE(w->Lettura().LetturaInCorso());
    EXPECT_TRUE(w->Lettura().TestoLettura().isEmpty());
    ASSERT_NE(w->QuickStat(), nullptr);
    const auto& q = *w->QuickStat();
    EXPECT_EQ(Occupati(q), 3);
    EXPECT_EQ(Liberi(q), FOmbrelloni.size() - 3);
    EXPECT_EQ(QSet<QString>(q.CelleOccupate.begin(), q.CelleOccupate.end()),
              QSet<QString>(FOccupati.begin(), FOccupati.end()));
    EXPECT_FALSE(w->Bitmap().isNull());

    // The next day through the command queue: the one-day booking has gone.
    w->Periodo().PeriodoDiOsservazione_Imposta_Giorno(kOggi + 1);
    EXPECT_TRUE(FQueue.Tick());
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->Lettura().LettureOK() >= 2 && !w->Lettura().LetturaInCorso(); },
                                calvexa_test::kHangMs));
    QTest::qWait(60);
    EXPECT_EQ(w->Periodo().OsservatoDa(), kOggi + 1);
    EXPECT_EQ(Occupati(*w->QuickStat()), 2);
    EXPECT_EQ(FQueue.ReadState(), 0);  // the command gave its busy state back
}

TEST_F(StatoSpiaggiaWindowTest, FailedReadingShowsItsErrorInTheReadingBar) {
    // A database without its bookings table: the reading fails with the database's message.
    db_test::Open(FDb.DbFile())->ExecSQL(u"DROP TABLE PO"_s);
    FForm = std::make_unique<TForm_StatoSpiaggia>(FDip);
    FForm->show();
    FForm->PreparaPerAnimazioneDiIngresso({});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return FForm->Lettura().Letture() >= 1 && !FForm->Lettura().TestoLettura().contains(u"Lettura"_s); },
        calvexa_test::kHangMs));
    EXPECT_EQ(FForm->Lettura().LettureFallite(), 1);
    const QString testo = FForm->Lettura().TestoLettura();
    EXPECT_TRUE(testo.startsWith(u"La lettura prenotazioni non è riuscita. "_s)) << testo;
    EXPECT_TRUE(testo.endsWith(u" Verificare la connessione di rete, oppure riavviare il Server."_s)) << testo;
}

// The explanation of a slow network is offered only once a reading has run for 5 s (the
// one-shot timer's tick is driven by hand), and with an error; never after a good reading.
TEST_F(StatoSpiaggiaWindowTest, TheReadingBarsInfoButtonWaitsFiveSecondsIntoAReading) {
    TForm_StatoSpiaggia* w = Apri();
    EXPECT_FALSE(w->Lettura().LetturaInCorso_InfoAbilitato());
    EXPECT_FALSE(w->Lettura().Timer_LetturaInCorso_Timeout1_Attivo());
    w->Lettura().LetturaStatoSpiaggia_Avvia(u"info"_s);
    ASSERT_TRUE(w->Lettura().LetturaInCorso());
    EXPECT_TRUE(w->Lettura().Timer_LetturaInCorso_Timeout1_Attivo());
    EXPECT_FALSE(w->Lettura().LetturaInCorso_InfoAbilitato());
    w->Lettura().sbtnLetturaInCorso_InfoClick();  // not usable yet
    EXPECT_TRUE(FMessaggi.isEmpty());
    w->Lettura().Timer_LetturaInCorso_Timeout1Timer();
    EXPECT_FALSE(w->Lettura().Timer_LetturaInCorso_Timeout1_Attivo());
    EXPECT_TRUE(w->Lettura().LetturaInCorso_InfoAbilitato());
    w->Lettura().sbtnLetturaInCorso_InfoClick();
    EXPECT_EQ(FMessaggi, QStringList{u"Se la rete è lenta o condivisa, l'operazione può impiegare anche un minuto."_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().LettureOK() >= 2 && !w->Lettura().LetturaInCorso(); },
                                calvexa_test::kHangMs));
    EXPECT_FALSE(w->Lettura().LetturaInCorso_InfoAbilitato());
    EXPECT_FALSE(w->Lettura().Timer_LetturaInCorso_Timeout1_Attivo());

    // A failed reading leaves it usable next to the error.
    db_test::Open(FDb.DbFile())->ExecSQL(u"DROP TABLE PO"_s);
    w->Lettura().LetturaStatoSpiaggia_Avvia(u"info"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().LettureFallite() >= 1 && !w->Lettura().LetturaInCorso(); },
                                calvexa_test::kHangMs));
    EXPECT_TRUE(w->Lettura().LetturaInCorso_InfoAbilitato());
    EXPECT_FALSE(w->Lettura().Timer_LetturaInCorso_Timeout1_Attivo());
}

// Readings asked while one runs are not lost: the window ends on the newest, and draws it.
TEST_F(StatoSpiaggiaWindowTest, AReadingAskedWhileOneRunsIsReadNextAndTheNewestIsShown) {
    TForm_StatoSpiaggia* w = Apri();
    const int64_t prima = w->Lettura().Letture();
    w->Periodo().PeriodoDiOsservazione_Applica(kOggi + 7, kOggi + 7, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, true, u"a"_s);
    ASSERT_TRUE(w->Lettura().LetturaInCorso());
    w->Periodo().PeriodoDiOsservazione_Applica(kOggi + 1, kOggi + 1, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, true, u"b"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().Letture() >= prima + 2 && !w->Lettura().LetturaInCorso(); },
                                calvexa_test::kHangMs));
    QTest::qWait(60);
    EXPECT_FALSE(w->Lettura().LetturaInCorso());
    EXPECT_EQ(w->Periodo().OsservatoDa(), kOggi + 1);
    EXPECT_EQ(Occupati(*w->QuickStat()), 2);  // B2 and B3 hold their spots tomorrow
    int32_t token = 0;
    auto res = TBeachView_SharedState::Instance()->DataFromRep_StartUse(u"test"_s, token);
    ASSERT_NE(res, nullptr);
    ASSERT_NE(res->PeriodoDisegno(), nullptr);
    EXPECT_EQ(DateOf(res->PeriodoDisegno()->Risolvi().DataOraDa), kOggi + 1);
    TBeachView_SharedState::Instance()->DataFromRep_EndUse(token);
}

TEST_F(StatoSpiaggiaWindowTest, ZoomInAndOutKeepsTheSelectedSpotInView) {
    TForm_StatoSpiaggia* w = Apri();
    const QString spot = FOmbrelloni.back();
    Click(spot);
    ASSERT_EQ(w->CelleSelezionate(), QStringList{spot});
    w->CentraSuCella(spot);
    auto inVista = [&] {
        QPointF p;
        EXPECT_TRUE(w->CentroCella(spot, p));
        const QRectF vista(w->ImageViewer()->horizontalScrollBar()->value(), w->ImageViewer()->verticalScrollBar()->value(),
                           w->ImageViewer()->viewport()->width(), w->ImageViewer()->viewport()->height());
        return vista.contains(p);
    };
    ASSERT_TRUE(inVista());
    for (float z : {2.0f, 0.5f, 1.3f, 0.25f, 2.0f}) {
        w->ImpostaZoom(false, z);
        EXPECT_FLOAT_EQ(w->Zoom(), z);
        EXPECT_TRUE(inVista()) << "zoom " << z;
        EXPECT_FLOAT_EQ(w->BarraInferiore().Barra()->ViewZoom()->BitmapScale(), z);
    }
    // Wheel steps stop at the limits; the zoom is kept in the beach's options.
    w->Wheel(true, false);
    EXPECT_FLOAT_EQ(w->Zoom(), 2.0f);
    auto cfg = TBeachView_SharedState::Instance()->DrawOptions_GetCopy(w->SpiaggiaId());
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(cfg->FBitmapScale.Raw(), 20000);
    EXPECT_TRUE(w->CelleSelezionate().contains(spot));
}

TEST_F(StatoSpiaggiaWindowTest, ClicksSelectOneOrSeveralSpotsAndABookingRequestCarriesThem) {
    TForm_StatoSpiaggia* w = Apri();
    Click(FOmbrelloni[1]);
    Click(FOmbrelloni[3]);
    EXPECT_EQ(w->CelleSelezionate(), QStringList{FOmbrelloni[3]});  // one spot at a time
    Click(FOmbrelloni[3]);
    EXPECT_TRUE(w->CelleSelezionate().isEmpty());  // a second click deselects

    // Set from code without following the bar, the window's own mode does not change.
    w->ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum::PiuCelle, false);
    EXPECT_EQ(w->ModalitaDiSelezioneCelle(), TModalitaDiSelezioneCelle_Enum::UnaCella);
    w->ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum::PiuCelle, true);
    EXPECT_EQ(w->ModalitaDiSelezioneCelle(), TModalitaDiSelezioneCelle_Enum::PiuCelle);
    Click(FOmbrelloni[1]);
    Click(FOmbrelloni[3]);
    EXPECT_EQ(w->CelleSelezionate(), (QStringList{FOmbrelloni[1], FOmbrelloni[3]}));
    Chiedi(TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum::
               Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi_MostraElencoDateGGConsecutivi);
    Consegna(1);
    ASSERT_EQ(FRichieste.size(), 1u);
    EXPECT_EQ(FRichieste[0].CelleIds, (QStringList{FOmbrelloni[1], FOmbrelloni[3]}));
    EXPECT_EQ(FRichieste[0].Data, kOggi);
    EXPECT_EQ(FRichieste[0].NumeroDiGG, 1);
    EXPECT_EQ(FRichieste[0].Porzione, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    EXPECT_EQ(FQueue.ReadState(), 0);

    // A busy spot in the selection: no request; the chooser of the free stretches opens and
    // names the day.
    Click(FOccupati[0]);
    Chiedi(TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum::
               Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi_MostraElencoDateGGConsecutivi);
    EXPECT_EQ(FQueue.Count(), 0);
    ASSERT_TRUE(w->VistaSceltaPeriodoLibero());
    EXPECT_TRUE(w->VistaSceltaPeriodoLibero()->isVisible());
    EXPECT_EQ(w->VistaSceltaPeriodoLibero()->Informazioni()->text(),
              u"Il giorno 10/07/2024 non è libero per tutti i posti selezionati."_s);
    EXPECT_EQ(w->VistaSceltaPeriodoLibero()->StatoDelPosto(), u"Stato dei 3 posti selezionati"_s);
    EXPECT_TRUE(FMessaggi.isEmpty());

    // Back to one spot keeps the last one selected.
    w->ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum::UnaCella, true);
    EXPECT_EQ(w->CelleSelezionate(), QStringList{FOccupati[0]});
}

// A second click on the selected spot deselects it while its callout is open; with the callout
// hidden it only brings the spot's information back, and nothing is redrawn.
TEST_F(StatoSpiaggiaWindowTest, ASecondClickOnTheSelectedSpotFollowsItsCallout) {
    int ripristini = 0;
    FDip.InfoCella_Ripristina = [&] { ++ripristini; };
    TForm_StatoSpiaggia* w = Apri();
    Click(FOmbrelloni[3]);
    EXPECT_TRUE(w->Selezione().CalloutCellaSelezionata_Aperto());
    EXPECT_EQ(w->Selezione().UltimaCellaToccata(), FOmbrelloni[3]);
    w->Selezione().CalloutCellaSelezionata_Nascondi();
    const int32_t disegni = w->DisegniCount();
    Click(FOmbrelloni[3]);
    EXPECT_EQ(w->CelleSelezionate(), QStringList{FOmbrelloni[3]});
    EXPECT_EQ(ripristini, 1);
    EXPECT_EQ(w->DisegniCount(), disegni);
    Click(FOmbrelloni[1]);  // another spot: selected, its callout shown
    EXPECT_EQ(w->CelleSelezionate(), QStringList{FOmbrelloni[1]});
    EXPECT_TRUE(w->Selezione().CalloutCellaSelezionata_Aperto());
    Click(FOmbrelloni[1]);
    EXPECT_TRUE(w->CelleSelezionate().isEmpty());
    EXPECT_FALSE(w->Selezione().CalloutCellaSelezionata_Aperto());
    EXPECT_EQ(ripristini, 1);
}

// A double tap asks for the overall view through the command queue, and selects nothing: a
// second press within 180 ms makes the pair one double tap, and no single tap follows.
TEST_F(StatoSpiaggiaWindowTest, ADoubleTapOnTheMapAsksForTheOverallView) {
    TForm_StatoSpiaggia* w = Apri();
    QPointF p;
    ASSERT_TRUE(w->CentroCella(FOmbrelloni[2], p));
    ASSERT_EQ(FQueue.Count(), 0);
    // The events a double click brings: press, release, press with double click, release.
    QWidget* mappa = w->ImageViewer()->widget();
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                                 QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, p, mappa->mapToGlobal(p), Qt::LeftButton,
                      t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mappa, &e);
    }
    ASSERT_EQ(FQueue.Count(), 1);
    QTest::qWait(250);
    EXPECT_TRUE(w->CelleSelezionate().isEmpty());
    EXPECT_TRUE(FQueue.Tick());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_VisioneComplessiva; },
                        calvexa_test::kHangMs));
    // Closed through its own button, the command ends.
    TFrame_StatoSpiaggia_VisioneComplessiva* vista = nullptr;  // no meta-object of its own: found by its type
    for (QWidget* c : w->findChildren<QWidget*>())
        if (auto* v = dynamic_cast<TFrame_StatoSpiaggia_VisioneComplessiva*>(c)) vista = v;
    ASSERT_TRUE(vista);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vista->IsCreateViewModelsTaskRunning(); }, calvexa_test::kHangMs));
    vista->sbtnClose->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return FQueue.ReadState() == 0; }, calvexa_test::kHangMs));
    EXPECT_EQ(w->ViewAperta(), TForm_StatoSpiaggia::TViewAperta_Enum::va_Nessuna);
}

// One spot: its single free stretch becomes the request; two stretches within a longer observed
// period are offered to choose from; within them the observed days go as they are.
TEST_F(StatoSpiaggiaWindowTest, AddingOverTheFreeDaysOfOneSpotBooksItsFreeStretchOrOffersTheChoice) {
    QStringList testi;
    std::vector<std::pair<TDateTime, int32_t>> offerti;
    FDip.MostraSceltaPeriodoLibero = [&](const QString& t, const TElencoDi_DateEGGConsecutivi* l) {
        testi << t;
        for (const TDataEGGConsecutivi_Item* it : l->ToArray()) offerti.emplace_back(DateOf(it->DataOraIniziale()), it->NumeroDiGiorni());
    };
    TForm_StatoSpiaggia* w = Apri();
    const auto aggiungi = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum::
        Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi_MostraElencoDateGGConsecutivi;
    auto chiedi = [&](const QString& a_cella) {
        TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione m;
        m.FAzione = aggiungi;
        m.FCellaId = a_cella;
        m.FData = kOggi;
        TMessageManager::DefaultManager().SendMessage(nullptr, m);
    };

    // A spot free all season: from today to the end of the days read (30 September).
    Click(FOmbrelloni[5]);
    chiedi(FOmbrelloni[5]);
    Consegna(1);
    ASSERT_EQ(FRichieste.size(), 1u);
    EXPECT_EQ(FRichieste[0].CelleIds, QStringList{FOmbrelloni[5]});
    EXPECT_EQ(FRichieste[0].Data, kOggi);
    EXPECT_EQ(FRichieste[0].NumeroDiGG, DaysBetween(kOggi, EncodeDate(2024, 9, 30)) + 1);

    // A spot busy on 17 and 18 July, observed today: today is among several free stretches.
    Click(FOmbrelloni[1]);
    chiedi(FOmbrelloni[1]);
    Consegna(2);
    ASSERT_EQ(FRichieste.size(), 2u);
    EXPECT_EQ(FRichieste[1].CelleIds, QStringList{FOmbrelloni[1]});
    EXPECT_EQ(FRichieste[1].NumeroDiGG, 1);
    EXPECT_EQ(FRichieste[1].Data, kOggi);

    // Observed 10-22 July: the two free stretches are offered, without a header.
    w->Periodo().PeriodoDiOsservazione_Applica(kOggi, kOggi + 12, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, true, u"t"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Lettura().LetturaInCorso(); }, calvexa_test::kHangMs));
    QTest::qWait(60);
    ASSERT_EQ(w->CelleSelezionate(), QStringList{FOmbrelloni[1]});
    chiedi(FOmbrelloni[1]);
    EXPECT_EQ(FQueue.Count(), 0);
    EXPECT_EQ(testi, QStringList{QString()});
    EXPECT_EQ(offerti, (std::vector<std::pair<TDateTime, int32_t>>{{kOggi, 7}, {kOggi + 9, 4}}));
    EXPECT_TRUE(FMessaggi.isEmpty());
}

// Without a chooser of its own the window shows the free-stretch picker over the map: the
// stretch chosen becomes the booking request; cancel clears the selection.
TEST_F(StatoSpiaggiaWindowTest, TheFreeStretchPickerOverTheMapTurnsTheChoiceIntoTheRequest) {
    TForm_StatoSpiaggia* w = Apri();
    w->Periodo().PeriodoDiOsservazione_Applica(kOggi, kOggi + 12, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, true, u"t"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Lettura().LetturaInCorso(); }, calvexa_test::kHangMs));
    QTest::qWait(60);
    auto chiedi = [&] {
        if (!w->CelleSelezionate().contains(FOmbrelloni[1])) Click(FOmbrelloni[1]);
        TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione m;
        m.FAzione = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum::
            Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi_MostraElencoDateGGConsecutivi;
        m.FCellaId = FOmbrelloni[1];
        m.FData = kOggi;
        TMessageManager::DefaultManager().SendMessage(nullptr, m);
    };
    chiedi();
    TFrame_AggiungiPO_PiuDate_SelezionaUnaData* v = w->VistaSceltaPeriodoLibero();
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->height(), 596);
    EXPECT_EQ(w->ViewAperta(), TForm_StatoSpiaggia::TViewAperta_Enum::va_PrenotazioneAggiungi_SelezionaDataDaElencoDiDateLibere);
    TQBX_ListView* lv = v->ListView();
    ASSERT_EQ(lv->Count(), 2);
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, lv->visualRect(lv->Items()->index(1)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() == 1; }, calvexa_test::kHangMs));
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(w->ViewAperta(), TForm_StatoSpiaggia::TViewAperta_Enum::va_Nessuna);
    Consegna(1);
    ASSERT_EQ(FRichieste.size(), 1u);
    EXPECT_EQ(FRichieste[0].CelleIds, QStringList{FOmbrelloni[1]});
    EXPECT_EQ(FRichieste[0].Data, kOggi + 9);
    EXPECT_EQ(FRichieste[0].NumeroDiGG, 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.ReadState() == 0; }, calvexa_test::kHangMs));

    // Offered again and cancelled: no request, the selection cleared.
    chiedi();
    ASSERT_TRUE(v->isVisible());
    v->CloseView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !v->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FQueue.Count(), 0);
    EXPECT_TRUE(w->CelleSelezionate().isEmpty());
    EXPECT_EQ(FRichieste.size(), 1u);
}

// After a shown reading the modified-bookings timer runs; with the bookings on this device its
// tick says so once, on the LAN server it hands an incremental reading to the command queue.
TEST_F(StatoSpiaggiaWindowTest, TheModifiedBookingsTimerStartsAnIncrementalReadingOnlyOnTheServer) {
    std::mutex m;
    QStringList log;
    FDip.Log = [&](const QString& l) {
        std::lock_guard<std::mutex> lk(m);
        log << l;
    };
    bool server = false, connesso = false;
    FDip.ModalitaServer = [&] { return server; };
    FDip.ServerConnesso = [&] { return connesso; };
    FDip.LeggiEventiModificati = [](const IDiffReadParams&) { return QString(); };  // the server is not there
    TForm_StatoSpiaggia* w = Apri();
    EXPECT_TRUE(w->Lettura().TimerLeggiModificati_Attivo());
    auto righe = [&](const QString& a_testo) {
        std::lock_guard<std::mutex> lk(m);
        return int(log.count(a_testo));
    };
    const QString esce = u"[BeachView] [ReadDiffTimer] EXIT Cannot start read diff. re-enable timer."_s;
    const QString locale = u"[BeachView] [ReadDiffTimer] Local mode: no changes to read from a peer."_s;
    // In local mode there is no peer: said once, however many ticks follow.
    for (int i = 0; i < 3; ++i) w->Lettura().TimerLeggiModificatiTimer();
    EXPECT_EQ(righe(locale), 1);
    EXPECT_EQ(righe(esce), 0);
    EXPECT_TRUE(w->Lettura().TimerLeggiModificati_Attivo());
    EXPECT_EQ(FQueue.Count(), 0);

    // On the server, but its link is down: still nothing, said once too.
    server = true;
    EXPECT_FALSE(w->Lettura().DiffRead_PuoiAvviare());
    w->Lettura().TimerLeggiModificatiTimer();
    w->Lettura().TimerLeggiModificatiTimer();
    EXPECT_EQ(righe(esce), 1);
    EXPECT_EQ(righe(locale), 1);
    EXPECT_TRUE(w->Lettura().TimerLeggiModificati_Attivo());
    EXPECT_EQ(FQueue.Count(), 0);
    connesso = true;
    ASSERT_TRUE(w->Lettura().DiffRead_PuoiAvviare());
    w->Lettura().TimerLeggiModificatiTimer();
    EXPECT_FALSE(w->Lettura().TimerLeggiModificati_Attivo());
    ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() == 1; }, calvexa_test::kHangMs));
    EXPECT_FALSE(w->Lettura().DiffRead_PuoiAvviare());  // one incremental reading at a time
    EXPECT_EQ(righe(u"[BeachView] [ReadDiffTimer] task.."_s), 1);
    // Delivered: the server gives nothing here, so nothing is read again and the timer goes on.
    const int64_t letture = w->Lettura().Letture();
    EXPECT_TRUE(FQueue.Tick());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().TimerLeggiModificati_Attivo(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FQueue.ReadState(), 0);
    EXPECT_TRUE(w->Lettura().DiffRead_PuoiAvviare());
    EXPECT_EQ(w->Lettura().Letture(), letture);
    // A reading in progress stops the timer until its result is shown.
    w->Lettura().LetturaStatoSpiaggia_Avvia(u"t"_s);
    EXPECT_FALSE(w->Lettura().TimerLeggiModificati_Attivo());
    EXPECT_FALSE(w->Lettura().DiffRead_PuoiAvviare());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !w->Lettura().LetturaInCorso() && w->Lettura().TimerLeggiModificati_Attivo(); },
                        calvexa_test::kHangMs));
}

// On the LAN server the bookings other devices changed reach the map without a whole reading:
// they replace their copies in the state on show, and the next request asks from the new marks.
TEST_F(StatoSpiaggiaWindowTest, AnIncrementalReadingMergesTheChangedBookingsAndRedrawsTheMap) {
    std::mutex m;
    std::vector<int64_t> chiesti;  // the last booking-event id of each request
    QString risposta;
    FDip.ModalitaServer = [] { return true; };
    FDip.ServerConnesso = [] { return true; };
    FDip.LeggiEventiModificati = [&](const IDiffReadParams& p) {
        std::lock_guard<std::mutex> lk(m);
        chiesti.push_back(p.GetLastModifiedBookingEventsId());
        EXPECT_EQ(p.GetLastModifiedBookingResourceEventIdGroupByDate(), 0);
        return std::exchange(risposta, QString());
    };
    TForm_StatoSpiaggia* w = Apri();
    ASSERT_EQ(Occupati(*w->QuickStat()), 3);
    const int64_t letture = w->Lettura().Letture();
    const int32_t disegni = w->DisegniCount();

    // Elsewhere B1 moved to the sixth umbrella and a new booking took the fourth.
    TBookingEvents_List eventi;
    eventi.LastModifiedBookingEventsId = 77;
    for (auto [id, cella] : {std::pair{FIds.value(u"B1"_s), FOmbrelloni[5]}, std::pair{u"{NEW}"_s, FOmbrelloni[3]}}) {
        auto b = Booking(id, kOggi, kOggi, cella);
        const auto e = TBookingEvents_Factory::FromModel(b.get());
        for (auto* x : e->GetSortedArray()) eventi.Add(x->DeepClone());
    }
    risposta = TBookingEvents_Factory::Events_to_String(&eventi);
    const auto giro = [&] {
        w->Lettura().TimerLeggiModificatiTimer();
        EXPECT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() == 1; }, calvexa_test::kHangMs));
        EXPECT_TRUE(FQueue.Tick());
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->Lettura().TimerLeggiModificati_Attivo(); }, calvexa_test::kHangMs));
        EXPECT_EQ(FQueue.ReadState(), 0);
    };
    giro();
    EXPECT_EQ(w->Lettura().Letture(), letture);  // no whole reading
    // The map is drawn while the window goes on, and shown once ready.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->DisegniCount() > disegni; }, calvexa_test::kHangMs));
    EXPECT_EQ(w->DisegnoMappa().DisegnatiDopoUnaFusione(), 1);
    const auto& q = *w->QuickStat();
    EXPECT_EQ(Occupati(q), 4);
    EXPECT_EQ(QSet<QString>(q.CelleOccupate.begin(), q.CelleOccupate.end()),
              (QSet<QString>{FOmbrelloni[5], FOmbrelloni[3], FOccupati[1], FOccupati[2]}));
    // The right box's counts follow the merge.
    EXPECT_EQ(w->Riquadro().Stat()->Conteggi()->txtOccupati_Valore->text(), QString::number(q.OmbrelloniOccupati));
    EXPECT_EQ(w->Riquadro().Stat()->Conteggi()->txtLiberi_Valore->text(), QString::number(q.OmbrelloniLiberi));

    // Nothing new: the map stays, and the request after asks from mark 77 again.
    const int32_t disegni2 = w->DisegniCount();
    giro();
    giro();
    EXPECT_EQ(w->DisegniCount(), disegni2);
    std::lock_guard<std::mutex> lk(m);
    EXPECT_EQ(chiesti, (std::vector<int64_t>{0, 77, 77}));
}

// A whole reading asked while an incremental one runs is not lost: it follows it.
TEST_F(StatoSpiaggiaWindowTest, AReadingAskedDuringAnIncrementalOneFollowsIt) {
    FDip.ModalitaServer = [] { return true; };
    FDip.ServerConnesso = [] { return true; };
    FDip.LeggiEventiModificati = [](const IDiffReadParams&) { return QString(); };
    TForm_StatoSpiaggia* w = Apri();
    const int64_t letture = w->Lettura().Letture();
    w->Lettura().TimerLeggiModificatiTimer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() == 1; }, calvexa_test::kHangMs));
    w->Lettura().LetturaStatoSpiaggia_Avvia(u"t"_s);
    EXPECT_FALSE(w->Lettura().LetturaInCorso());
    EXPECT_TRUE(FQueue.Tick());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().Letture() > letture && !w->Lettura().LetturaInCorso(); },
                                calvexa_test::kHangMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->Lettura().TimerLeggiModificati_Attivo(); }, calvexa_test::kHangMs));
}

// Today, the week and the season are taken afresh from the calendar at every reading.
TEST_F(StatoSpiaggiaWindowTest, RelativePeriodsFollowTheCalendar) {
    TForm_StatoSpiaggia* w = Apri();
    w->Periodo().PeriodoDiOsservazione_Applica(kOggi, kOggi, TSingoloGiorno_Porzione_Enum::Oggi, true, u"t"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Lettura().LetturaInCorso(); }, calvexa_test::kHangMs));
    EXPECT_EQ(Occupati(*w->QuickStat()), 3);

    // Past midnight the same choice observes the new day: the one-day booking has gone.
    TClock::SetFixedNow(kOggi + 1 + 9.0 / 24);
    w->Lettura().LetturaStatoSpiaggia_Avvia(u"t"_s);
    EXPECT_EQ(w->Periodo().OsservatoDa(), kOggi + 1);
    EXPECT_EQ(w->Periodo().OsservatoPorzione(), TSingoloGiorno_Porzione_Enum::Oggi);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Lettura().LetturaInCorso(); }, calvexa_test::kHangMs));
    QTest::qWait(60);
    EXPECT_EQ(Occupati(*w->QuickStat()), 2);

    auto p = w->Periodo().PeriodoDiOsservazione_DaBarraSuperiore();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(DateOf(p->Risolvi().DataOraDa), kOggi + 1);
    w->Periodo().PeriodoDiOsservazione_Applica(kOggi, kOggi + 6, TSingoloGiorno_Porzione_Enum::Settimanale, false, u"t"_s);
    p = w->Periodo().PeriodoDiOsservazione_DaBarraSuperiore();
    EXPECT_EQ(DateOf(p->Risolvi().DataOraDa), kOggi + 1);
    EXPECT_EQ(DateOf(p->Risolvi().DataOraA), kOggi + 7);
    EXPECT_EQ(w->Periodo().OsservatoA(), kOggi + 7);

    // The season (no seasons in this project: 1 June - 15 September) through the command queue.
    w->Periodo().PeriodoDiOsservazione_Imposta_Stagione();
    EXPECT_TRUE(FQueue.Tick());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w->Periodo().OsservatoDa() == EncodeDate(2024, 6, 1); }, calvexa_test::kHangMs));
    EXPECT_EQ(w->Periodo().OsservatoA(), EncodeDate(2024, 9, 15));
    EXPECT_TRUE(w->Periodo().OsservatoTuttaLaStagione());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Lettura().LetturaInCorso(); }, calvexa_test::kHangMs));
    // The same days chosen as a span are the season; any other span is not.
    w->Periodo().PeriodoDiOsservazione_Imposta_DaA(EncodeDate(2024, 6, 1), EncodeDate(2024, 9, 15));
    EXPECT_TRUE(FQueue.Tick());
    ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.ReadState() == 0 && !w->Lettura().LetturaInCorso(); },
                                calvexa_test::kHangMs));
    EXPECT_EQ(w->Periodo().OsservatoPorzione(), TSingoloGiorno_Porzione_Enum::Stagionale);
    w->Periodo().PeriodoDiOsservazione_Imposta_DaA(kOggi, kOggi + 3);
    EXPECT_TRUE(FQueue.Tick());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Periodo().OsservatoA() == kOggi + 3; }, calvexa_test::kHangMs));
    EXPECT_EQ(w->Periodo().OsservatoPorzione(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    EXPECT_FALSE(w->Periodo().OsservatoTuttaLaStagione());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Lettura().LetturaInCorso(); }, calvexa_test::kHangMs));
}

// Freeing a spot: an occupation ends (the booking and its payments stay, the spot is free on the
// map), a booking not yet arrived is deleted; without the right nothing changes.
TEST_F(StatoSpiaggiaWindowTest, FreeingASpotChecksAnOccupationOutAndDeletesABookingNotYetArrived) {
    bool permesso = false;
    FDip.PuoModificarePrenotazioni = [&] { return permesso; };
    // B3 is an occupation: the guest has arrived.
    {
        auto ctrl = AppServices().CreateBookingRepositoryController();
        QString err;
        auto b = ctrl->LeggiPODalRepository_Copia(FIds.value(u"B3"_s), err);
        ASSERT_TRUE(b);
        b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Occupazione);
        auto builder = ctrl->CreateUpdateBookingParamsBuilder();
        builder->SetBookingRef(b.get());
        ASSERT_TRUE(ctrl->UpdateBooking(builder->Build())->GetSuccess());
    }
    TForm_StatoSpiaggia* w = Apri();
    ASSERT_EQ(Occupati(*w->QuickStat()), 3);
    const QString b1 = FIds.value(u"B1"_s), b3 = FIds.value(u"B3"_s);

    // Without the right nothing changes and the operator is told so.
    Chiedi(TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum::Messaggio_Prenotazione_GiornoOPorzione_Azione_Elimina, b1);
    EXPECT_EQ(FMessaggi, QStringList{u"L'operatore connesso non è autorizzato a modificare le prenotazioni."_s});
    EXPECT_EQ(StatoNelDb(u"B1"_s), TPOTipo_Enum::POTipo_Prenotazione);
    EXPECT_FALSE(w->Lettura().LetturaInCorso());

    // The booking not yet arrived: deleted on a pool task and taken off the map in place.
    permesso = true;
    FMessaggi.clear();
    const int64_t letture = w->Lettura().Letture();
    Chiedi(TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum::Messaggio_Prenotazione_GiornoOPorzione_Azione_Elimina, b1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FMessaggi.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FMessaggi, QStringList{u"Prenotazione eliminata."_s});
    EXPECT_EQ(StatoNelDb(u"B1"_s), TPOTipo_Enum(-1));
    EXPECT_EQ(w->Lettura().Letture(), letture);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Occupati(*w->QuickStat()) == 2; }, calvexa_test::kHangMs));
    EXPECT_FALSE(w->QuickStat()->CelleOccupate.contains(FOccupati[0]));
    EXPECT_EQ(TBeachView_SharedState::Instance()->GetBooking_Copy(b1), nullptr);

    // The occupation: checked out, kept with its state ended, its spot free on the map.
    FMessaggi.clear();
    Chiedi(TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum::Messaggio_Prenotazione_GiornoOPorzione_Azione_Elimina, b3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FMessaggi.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FMessaggi, QStringList{u"Occupazione terminata."_s});
    EXPECT_EQ(StatoNelDb(u"B3"_s), TPOTipo_Enum::POTipo_Occupazione_Terminata);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !w->QuickStat()->CelleOccupate.contains(FOccupati[2]); }, calvexa_test::kHangMs));

    // Gone already: the operator is told, nothing else changes.
    FMessaggi.clear();
    Chiedi(TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum::Messaggio_Prenotazione_GiornoOPorzione_Azione_Elimina, b1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FMessaggi.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_NE(FMessaggi.front(), u"Prenotazione eliminata."_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Lettura().LetturaInCorso(); }, calvexa_test::kHangMs));
}

TEST_F(StatoSpiaggiaWindowTest, CommandsOfLaterViewsAreDisabledAndTheBarSendsZoomOnlyForABeach) {
    TForm_StatoSpiaggia* w = Apri();
    // The options panel, the guided tour and the grid's print are the window's own; the search,
    // the lists browser (and with it the print of the drawing), the statistics, the overall view of
    // the day and the tableau exist: every entry is on.
    for (QAction* a : w->Sovrapposizioni().MenuADiscesa()->actions()) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_EQ(w->Sovrapposizioni().MenuADiscesa()->actions().size(), 9);
    // The two option pop-ups of the bar exist.
    EXPECT_TRUE(w->BarraInferiore().Barra()->sbtnPopupOpzioni->isEnabled());
    EXPECT_TRUE(w->BarraInferiore().Barra()->sbtnPopupFont->isEnabled());

    // A zoom made in the bar reaches the window as a side-menu message.
    auto* zoom = w->BarraInferiore().Barra()->ViewZoom();
    zoom->btnZoomPiu->click();
    EXPECT_NEAR(w->Zoom(), zoom->BitmapScale(), 1e-6);
    zoom->ImpostaBitmapScale(2.0f);
    EXPECT_FALSE(zoom->btnZoomPiu->isEnabled());
    zoom->ImpostaBitmapScale(0.1f);
    EXPECT_FLOAT_EQ(zoom->BitmapScale(), 0.25f);
    EXPECT_FALSE(zoom->sbtnZoomMeno->isEnabled());

    // The bar alone: the window, which answers the pop-up codes, is closed first.
    FForm.reset();
    TFrame_StatoSpiaggia_BarraComandiInferiore bar;
    int ricevuti = 0;
    const int32_t sub = TMessageManager::DefaultManager().SubscribeToMessage<TStatoSpiaggia_MenuLaterale_Message>(
        [&](const void*, const TStatoSpiaggia_MenuLaterale_Message&) { ++ricevuti; });
    bar.ViewZoom()->btnZoomPiu->click();  // no beach yet: nothing is sent
    bar.ImpostaBitmapScale(1.5f);         // changes made by the window never echo back
    EXPECT_EQ(ricevuti, 0);
    bar.ViewZoom()->imgZoom100->click();
    EXPECT_EQ(ricevuti, 0);
    // With a beach: the 100 % picture notifies even when the factor is already 1, and a second
    // press of the options button within its 60 ms sends one message.
    const TSpiaggia* spiaggia = FTopologia->Spiagge()->List().front().get();
    TBeachView_Options_Cfg_Item opzioni;
    bar.ImpostaModello(spiaggia, &opzioni);
    bar.ImpostaBitmapScale(1.0f);
    bar.ViewZoom()->imgZoom100->click();
    EXPECT_EQ(ricevuti, 1);
    bar.sbtnPopupOpzioni->click();
    bar.sbtnPopupOpzioni->click();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const auto& t : TTimerOneShot::ElencoItem())
                if (t.Running) return false;
            return ricevuti >= 2;
        },
        calvexa_test::kHangMs));
    EXPECT_EQ(ricevuti, 2);
    TMessageManager::DefaultManager().Unsubscribe(sub);
}

// The bar's own hide button puts the show button in the map's corner; both choices are kept in
// the beach's options, so the next loading of the beach shows the bar as it was left.
TEST_F(StatoSpiaggiaWindowTest, TheBottomBarHidesAndComesBackFromTheMapsCorner) {
    TForm_StatoSpiaggia* w = Apri();
    ASSERT_TRUE(w->BarraInferiore().Visibile());
    EXPECT_FALSE(w->BarraInferiore().PulsanteMostra()->isVisible());
    const auto salvato = [&] {
        auto c = TBeachView_SharedState::Instance()->DrawOptions_GetCopy(w->SpiaggiaId());
        return c && c->FBarraInBassoVisibile;
    };

    w->BarraInferiore().Barra()->sbtnToolbarHide->click();
    EXPECT_FALSE(w->BarraInferiore().Visibile());
    EXPECT_TRUE(w->BarraInferiore().PulsanteMostra()->isVisible());
    EXPECT_FALSE(salvato());
    if (qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) {
        QTest::qWait(50);  // the layout gives the bar's room to the map
        w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/beachwin_barhidden.png"_s);
    }
    // Loaded again, the beach keeps its bar hidden.
    ASSERT_TRUE(w->CaricaTopologia(w->SpiaggiaId()));
    EXPECT_FALSE(w->BarraInferiore().Visibile());

    // A double press stores once and shows the bar once.
    w->BarraInferiore().sbtnMostraClick();
    w->BarraInferiore().sbtnMostraClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->BarraInferiore().Visibile(); }, calvexa_test::kHangMs));
    EXPECT_FALSE(w->BarraInferiore().PulsanteMostra()->isVisible());
    EXPECT_TRUE(salvato());
    ASSERT_TRUE(w->CaricaTopologia(w->SpiaggiaId()));
    EXPECT_TRUE(w->BarraInferiore().Visibile());
}

// The side menu lives in a drawer on the left, made on first use: the bar's menu button shows
// and hides it, filled for the beach on show; its own close button hides it again.
TEST_F(StatoSpiaggiaWindowTest, TheSideMenuDrawerOpensFromTheBarAndClosesFromItsOwnButton) {
    TForm_StatoSpiaggia* w = Apri();
    EXPECT_EQ(w->MenuLateraleSinistro().MenuLateraleFrame(), nullptr);
    EXPECT_FALSE(w->MenuLateraleSinistro().MenuLaterale_Visibile());
    TStatoSpiaggia_UI_Message::Send(TStatoSpiaggia_UI_Element::ssuie_Pulsante_MostraNascondiMenuLaterale);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w->MenuLateraleSinistro().MenuLaterale_Visibile(); }, calvexa_test::kHangMs));
    TFrame_StatoSpiaggia_MenuLaterale* m = w->MenuLateraleSinistro().MenuLateraleFrame();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isEnabled());
    EXPECT_FALSE(m->InvioInCorso());
    EXPECT_LE(m->parentWidget()->width(), 320);
    if (qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) {
        QTest::qWait(50);
        w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/beachwin_side_menu.png"_s);
    }
    // Its own close button: one message, id 5, and the drawer goes.
    m->sbtnChiudiClick();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !w->MenuLateraleSinistro().MenuLaterale_Visibile(); }, calvexa_test::kHangMs));
    // Shown again, it is the same menu; a second press of the bar's button hides it.
    TStatoSpiaggia_UI_Message::Send(TStatoSpiaggia_UI_Element::ssuie_Pulsante_MostraNascondiMenuLaterale);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w->MenuLateraleSinistro().MenuLaterale_Visibile(); }, calvexa_test::kHangMs));
    EXPECT_EQ(w->MenuLateraleSinistro().MenuLateraleFrame(), m);
    TStatoSpiaggia_UI_Message::Send(TStatoSpiaggia_UI_Element::ssuie_Pulsante_MostraNascondiMenuLaterale);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !w->MenuLateraleSinistro().MenuLaterale_Visibile(); }, calvexa_test::kHangMs));
}

// Several spots selected: the right box shows their count, day squares and list; back to none,
// the statistics again.
TEST_F(StatoSpiaggiaWindowTest, SeveralSelectedSpotsFillTheRightBoxsSeveralSpotsPage) {
    TForm_StatoSpiaggia* w = Apri();
    using TPagina = TView_CelleSelezionate_RiquadroADestra_Pagina_Enum;
    TFrame_CelleSelezionate_RiquadroADestra* box = w->Riquadro().Frame();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->PaginaQuale(), TPagina::View_CelleSelezionate_RiquadroADestra_Pagina_Vuota);
    EXPECT_TRUE(w->Riquadro().Stat()->isVisible());
    w->ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum::PiuCelle, true);
    Click(FOmbrelloni[1]);
    Click(FOccupati[0]);
    Click(FOmbrelloni[3]);
    ASSERT_EQ(w->CelleSelezionate().size(), 3);
    EXPECT_EQ(box->PaginaQuale(), TPagina::View_CelleSelezionate_RiquadroADestra_Pagina_PiuCelle_UnGiorno);
    ASSERT_NE(box->VistaPiuCelle(), nullptr);
    EXPECT_TRUE(box->VistaPiuCelle()->isVisible());
    EXPECT_FALSE(w->Riquadro().Stat()->isVisible());
    EXPECT_EQ(box->VistaPiuCelle()->txtNumeroDiCelle->text(), u"3 posti"_s);
    EXPECT_EQ(box->VistaPiuCelle()->txtStatoDelPosto->text(), u"Stato dei 3 posti selezionati"_s);
    EXPECT_FALSE(box->VistaPiuCelle()->Calendario().isNull());
    EXPECT_EQ(box->VistaPiuCelle()->ElencoCelle()->ViewItemList()->Count(), 3);
    if (qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) {
        QTest::qWait(50);
        w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/beachwin_right_box_several.png"_s);
    }
    Click(FOccupati[0]);  // a second click deselects: two left
    EXPECT_EQ(box->VistaPiuCelle()->txtNumeroDiCelle->text(), u"2 posti"_s);
    w->CelleSelezionate_Deseleziona(true);
    EXPECT_EQ(box->PaginaQuale(), TPagina::View_CelleSelezionate_RiquadroADestra_Pagina_Vuota);
    EXPECT_TRUE(w->Riquadro().Stat()->isVisible());
    EXPECT_FALSE(box->VistaPiuCelle()->isVisible());
}

// The drawer's tiles are the window's beaches with the one on show highlighted; touching another
// (id 8) loads that beach.
TEST_F(StatoSpiaggiaWindowTest, ABeachTileInTheSideMenuLoadsItsBeach) {
    ASSERT_TRUE(AggiungiZeta(*FTopologia));
    TForm_StatoSpiaggia* w = Apri();
    const QString primaId = w->SpiaggiaId();
    ASSERT_FALSE(primaId.isEmpty());
    ASSERT_NE(primaId, u"{SPIAGGIA-ZETA}"_s);
    TStatoSpiaggia_UI_Message::Send(TStatoSpiaggia_UI_Element::ssuie_Pulsante_MostraNascondiMenuLaterale);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w->MenuLateraleSinistro().MenuLaterale_Visibile(); }, calvexa_test::kHangMs));
    TFrame_SelezionaSpiaggia* sel = w->MenuLateraleSinistro().MenuLateraleFrame()->SelezionaSpiaggia();
    ASSERT_EQ(sel->Tiles().size(), size_t(FTopologia->Spiagge()->Count()));
    TFrame_SelezionaSpiaggia_Item* tZeta = nullptr;
    for (const auto& t : sel->Tiles()) {
        EXPECT_EQ(t->Selezionata(), t->SpiaggiaId() == primaId) << t->SpiaggiaId().toStdString();
        if (t->SpiaggiaId() == u"{SPIAGGIA-ZETA}"_s) tZeta = t.get();
    }
    ASSERT_NE(tZeta, nullptr);
    EXPECT_EQ(tZeta->Circle1->text(), u"Z"_s);
    EXPECT_EQ(tZeta->txtTitolo->text(), u"Zeta"_s);
    if (qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) {
        QTest::qWait(50);
        w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/beachwin_side_menu_tiles.png"_s);
    }
    const int disegni = w->DisegniCount();
    tZeta->Rectangle1Click();
    EXPECT_TRUE(tZeta->Selezionata());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->SpiaggiaId() == u"{SPIAGGIA-ZETA}"_s; }, calvexa_test::kHangMs));
    // The new beach is drawn.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->DisegniCount() > disegni; }, calvexa_test::kHangMs));
    EXPECT_TRUE(w->CelleSelezionate().isEmpty());
    EXPECT_EQ(TBeachView_SharedState::Instance()->DrawOptions_Load_LastBeachId(), u"{SPIAGGIA-ZETA}"_s);
    // Prepared again, the menu highlights the beach now on show.
    TStatoSpiaggia_UI_Message::Send(TStatoSpiaggia_UI_Element::ssuie_Pulsante_MostraNascondiMenuLaterale);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !w->MenuLateraleSinistro().MenuLaterale_Visibile(); }, calvexa_test::kHangMs));
    TStatoSpiaggia_UI_Message::Send(TStatoSpiaggia_UI_Element::ssuie_Pulsante_MostraNascondiMenuLaterale);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w->MenuLateraleSinistro().MenuLaterale_Visibile(); }, calvexa_test::kHangMs));
    for (const auto& t : sel->Tiles()) EXPECT_EQ(t->Selezionata(), t->SpiaggiaId() == u"{SPIAGGIA-ZETA}"_s);
    TBeachView_SharedState::Instance()->DrawOptions_Save_LastBeachId(QString());
}

// Spots selected, then another beach's tile pressed in the side menu: the right box and the
// callout no longer show the spots of the beach left behind.
TEST_F(StatoSpiaggiaWindowTest, AnotherBeachFromTheSideMenuEmptiesTheRightBox) {
    using namespace strada_banco_test;
    using TPagina = TView_CelleSelezionate_RiquadroADestra_Pagina_Enum;
    ASSERT_TRUE(AggiungiZeta(*FTopologia));
    TForm_StatoSpiaggia* w = Apri();
    TFrame_CelleSelezionate_RiquadroADestra* box = w->Riquadro().Frame();
    ASSERT_NE(box, nullptr);
    w->ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum::PiuCelle, true);
    Click(FOmbrelloni[1]);
    Click(FOmbrelloni[3]);
    ASSERT_EQ(box->PaginaQuale(), TPagina::View_CelleSelezionate_RiquadroADestra_Pagina_PiuCelle_UnGiorno);

    QToolButton* apri = Visibile<QToolButton>(w, [](QToolButton* b) { return b->objectName() == u"sbtnMenuLaterale"_s; });
    ASSERT_TRUE(Premi(apri));
    TStatoSpiaggia_MenuLaterale& menu = w->MenuLateraleSinistro();
    ASSERT_TRUE(Finche([&] { return menu.MenuLateraleFrame() && menu.MenuLateraleFrame()->isVisible() && Fermo(); }));
    TFrame_StatoSpiaggia_MenuLaterale* frame = menu.MenuLateraleFrame();
    TFrame_SelezionaSpiaggia_Item* zeta = nullptr;
    for (const auto& t : frame->SelezionaSpiaggia()->Tiles())
        if (t->SpiaggiaId() == u"{SPIAGGIA-ZETA}"_s) zeta = t.get();
    ASSERT_NE(zeta, nullptr);
    for (int i = 0; i < frame->tc->count(); ++i)
        if (frame->tc->widget(i)->isAncestorOf(zeta) && frame->tc->currentIndex() != i) ClicScheda(frame->tc, frame->tc->widget(i));
    ASSERT_TRUE(Premi(zeta->Rectangle1));
    ASSERT_TRUE(Finche([&] { return w->SpiaggiaId() == u"{SPIAGGIA-ZETA}"_s; }));
    EXPECT_TRUE(w->CelleSelezionate().isEmpty());
    EXPECT_EQ(box->PaginaQuale(), TPagina::View_CelleSelezionate_RiquadroADestra_Pagina_Vuota);
    EXPECT_TRUE(w->Riquadro().Stat()->isVisible());
    EXPECT_FALSE(w->Selezione().CalloutCellaSelezionata_Aperto());
    TBeachView_SharedState::Instance()->DrawOptions_Save_LastBeachId(QString());
}

// The window's own close box asks first; a view's "Close" does not. Closing lets the beach go.
TEST_F(StatoSpiaggiaWindowTest, ClosingAsksFirstAndEndsTheReading) {
    QStringList domande;
    bool risposta = false;
    FDip.ChiediConferma = [&](const QString& t) {
        domande << t;
        return risposta;
    };
    int chiusure = 0;
    TForm_StatoSpiaggia* w = Apri();
    w->SetOnClose([&](int32_t, bool) { ++chiusure; });

    EXPECT_FALSE(w->close());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !domande.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(domande, QStringList{u"Si desidera chiudere la vista spiaggia ?"_s});
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Lettura().TimerLeggiModificati_Attivo());
    EXPECT_EQ(chiusure, 0);

    risposta = true;
    EXPECT_FALSE(w->close());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_EQ(domande.size(), 2);
    EXPECT_EQ(chiusure, 1);
    EXPECT_FALSE(w->Lettura().TimerLeggiModificati_Attivo());
    EXPECT_TRUE(w->SpiaggiaId().isEmpty());

    // Shown again: the beach and today's state are read afresh.
    w->Periodo().PeriodoDiOsservazione_Applica(kOggi + 3, kOggi + 3, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, false, u"t"_s);
    w->show();
    w->PreparaPerAnimazioneDiIngresso({});
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().LettureOK() >= 2 && !w->Lettura().LetturaInCorso(); },
                                calvexa_test::kHangMs));
    EXPECT_EQ(w->Periodo().OsservatoDa(), kOggi);
    EXPECT_FALSE(w->SpiaggiaId().isEmpty());
    // A later activation alone neither reloads nor resets the period.
    w->Periodo().PeriodoDiOsservazione_Applica(kOggi + 3, kOggi + 3, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, false, u"t"_s);
    w->FormActivate();
    QTest::qWait(150);
    EXPECT_EQ(w->Periodo().OsservatoDa(), kOggi + 3);

    // "Close" from the reading bar closes without asking.
    w->CloseView();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(domande.size(), 2);
    EXPECT_EQ(chiusure, 2);
}

TEST_F(StatoSpiaggiaWindowTest, AResizeWaitsForTheFirstActivationAndAReadingCoversTheMap) {
    FForm = std::make_unique<TForm_StatoSpiaggia>(FDip);
    FForm->resize(900, 500);
    EXPECT_FALSE(FForm->TimerResize_Attivo());
    TForm_StatoSpiaggia* w = Apri();
    w->resize(1000, 560);
    EXPECT_TRUE(w->TimerResize_Attivo());

    // While reading the map is covered and takes no clicks; the refresh repeats that reading.
    w->Periodo().PeriodoDiOsservazione_Applica(kOggi + 1, kOggi + 1, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, true, u"t"_s);
    EXPECT_TRUE(w->Lettura().OpaqueScreenLettura_Visibile());
    EXPECT_FALSE(w->ImageViewer()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Lettura().LetturaInCorso(); }, calvexa_test::kHangMs));
    EXPECT_FALSE(w->Lettura().OpaqueScreenLettura_Visibile());
    EXPECT_TRUE(w->ImageViewer()->isEnabled());
    const int64_t letture = w->Lettura().Letture();
    w->Periodo().PeriodoDiOsservazione_Applica(kOggi + 2, kOggi + 2, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, false, u"t"_s);
    w->Lettura().Lettura_Ripeti();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().Letture() > letture && !w->Lettura().LetturaInCorso(); },
                                calvexa_test::kHangMs));
    QTest::qWait(60);
    EXPECT_EQ(Occupati(*w->QuickStat()), 2);  // the day read again is the 11th, not the 12th
}

TEST_F(StatoSpiaggiaWindowTest, OverviewRectangleFollowsTheMapAndMovesIt) {
    TForm_StatoSpiaggia* w = Apri();
    w->ImpostaZoom(false, 2.0f);
    TViewportMover* m = w->ViewportMover();
    ASSERT_TRUE(m->ViewPortBoundsValid());
    EXPECT_TRUE(m->IsWorldBitmapCaptured());
    const QRectF prima = m->ViewPortBounds();
    w->ImageViewer()->horizontalScrollBar()->setValue(w->ImageViewer()->horizontalScrollBar()->maximum());
    const QRectF dopo = m->ViewPortBounds();
    EXPECT_GT(dopo.left(), prima.left());
    EXPECT_NEAR(dopo.right(), m->WorldView()->width(), 1.0);
    // A click at the world's left edge scrolls the map back to its start.
    QWidget* root = m->WorldView()->parentWidget();
    QTest::mouseClick(root, Qt::LeftButton, {}, m->WorldView()->geometry().topLeft() + QPoint(1, 1));
    EXPECT_EQ(w->ImageViewer()->horizontalScrollBar()->value(), 0);
    QTest::mouseClick(root, Qt::RightButton, {}, m->WorldView()->geometry().center());
    EXPECT_EQ(w->ImageViewer()->horizontalScrollBar()->value(), 0);

    if (qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) {
        const QString dir = qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR");
        w->Zoom_Full();
        Click(FOmbrelloni[5]);
        w->grab().save(dir + u"/beachwin_full.png"_s);
        w->ImpostaZoom(false, 1.0f);
        w->grab().save(dir + u"/beachwin_1.png"_s);
    }
}

TEST_F(StatoSpiaggiaWindowTest, AStateReadAfterASaveReplacesTheOneOnShow) {
    TForm_StatoSpiaggia* w = Apri();
    const int disegni = w->DisegniCount();
    auto l = std::make_unique<TElencoDi_Prenotazione>();
    for (int i = 0; i < 5; ++i) l->Add(Booking(QStringLiteral("{N%1}").arg(i), kOggi, kOggi, FOmbrelloni[i]));
    TLetturaStatoSpiaggia_Sostituisci_Message m(StatoLetto(kOggi, std::move(l), FTopologia));
    TMessageManager::DefaultManager().SendMessage(nullptr, m);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->DisegniCount() > disegni; }, calvexa_test::kHangMs));
    EXPECT_EQ(Occupati(*w->QuickStat()), 5);
    // The saved state covers the season: the bar shows it, and nothing was read again.
    EXPECT_EQ(w->Periodo().OsservatoPorzione(), TSingoloGiorno_Porzione_Enum::Stagionale);
    EXPECT_EQ(w->Periodo().OsservatoDa(), EncodeDate(2024, 6, 1));
    EXPECT_EQ(w->Lettura().Letture(), 1);
}

}  // namespace Form_StatoSpiaggia_Test_detail
