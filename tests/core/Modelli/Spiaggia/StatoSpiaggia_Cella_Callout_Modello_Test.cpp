/*
 * Checks what the callout of a beach spot shows and does: its face for the day, its buttons and
 * badge, the booking details in its second column, its place on screen and the requests it sends.
 * Bookings are collected in a list, cloned into the in-memory cache, and turned into a spot state,
 * from which the model fills its fields; an action is then translated into a request, which goes
 * out through the message manager. The clock matters throughout, since half days, titles and quick
 * actions depend on the current time. The placement tests are pure geometry and use none of this.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Cella_Callout_Modello_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace StatoSpiaggia_Cella_Callout_Modello_Test_detail {

using namespace prenotazione_test;

namespace {

using A = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum;
using C = TCellaCalloutAzioneEnum;
using F = TSezioneGiorno_Faccia;
using P = TSingoloGiorno_Porzione_Enum;

// Serves the occupancy of a cell from a state computed once in the constructor. The period and the
// list are held by reference, so their owner, here the fixture, must keep them alive.
class TStatoLetto : public IStatoSpiaggia_PerSelezione {
public:
    TStatoLetto(const TPeriodoDiOsservazione& a_periodo, const TElencoDi_Prenotazione& a_list)
        : FPeriodo(a_periodo), FList(a_list), FOcc(&a_periodo, &a_list, 0, QString()) {}
    const TPeriodoDiOsservazione* GetPeriodoLetturaDb() const override { return &FPeriodo; }
    const TElencoDi_Prenotazione* GetPOList() const override { return &FList; }
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> OttieniInformazioniSuCella(const QString& a_cellaId, TSpiaggia* a_s,
                                                                            const QString& a_ns) const override {
        return FOcc.OttieniInformazioniSuCella(a_cellaId, &FList, a_s, a_ns);
    }

private:
    const TPeriodoDiOsservazione& FPeriodo;
    const TElencoDi_Prenotazione& FList;
    TStatoOccupazioneCelle_PiuGiorni FOcc;
};

// The callout's contents for spots of the test project, from bookings kept in the in-memory cache.
class CalloutContentsTest : public PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        GetBookingCacheInRAM().Clear();
    }
    void TearDown() override {
        GetBookingCacheInRAM().Clear();
        PrenotazioneTest::TearDown();
    }
    // ImpostaPermanenza comes after the creation to set the half days at both ends: morning true
    // with afternoon false on one date is a booking of the morning only. The list owns the
    // booking; the returned pointer is for further changes and is no longer valid after
    // FList.Clear(). The cache is not touched here.
    TPrenotazione* Aggiungi(const QString& a_id, TDateTime a_da, bool a_mattina, TDateTime a_a, bool a_pomeriggio,
                            const char16_t* a_cella = u"{A1}", TPOTipo_Enum a_stato = TPOTipo_Enum::POTipo_Prenotazione) {
        auto b = Prenotazione(a_da, a_a, {a_cella});
        b->Id = a_id;
        b->Codice = a_id + u"-1"_s;
        b->OspiteNome = u"Verdi"_s;
        b->ImpostaStato_Force(a_stato);
        b->ImpostaPermanenza(a_da, a_mattina, a_a, a_pomeriggio);
        TPrenotazione* raw = b.get();
        FList.Add(std::move(b));
        return raw;
    }
    // Rebuilds the cache from the list, so that changes made through the pointers returned by
    // Aggiungi reach the cached clones. It must run again after any such change.
    void Cache() {
        GetBookingCacheInRAM().Clear();
        for (const auto& b : FList.List()) GetBookingCacheInRAM().AddBooking_TakeOwnership(b->DeepClone());
    }
    // The state of a_celle observing a_periodo, the touched spot the first.
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> Stato(const TPeriodoDiOsservazione& a_periodo, const QStringList& a_celle) {
        Cache();
        // The read period and the state over it are kept in the fixture, not in locals, because
        // TStatoLetto refers to the period. The next call replaces both.
        FLetto = std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(D(7, 1), true, D(7, 31), true);
        FStatoLetto = std::make_unique<TStatoLetto>(*FLetto, FList);
        auto s = std::make_unique<TStatoPO_PiuCelle_UnGiorno>();
        s->Crea_PerBarraGiorniLiberiSuCella(&a_periodo, a_celle, FStatoLetto.get(), nullptr, nullptr);
        // The first cell becomes the current one, so a_celle must not be empty.
        s->SetCellaCorrenteId(a_celle.front());
        return s;
    }

    TElencoDi_Prenotazione FList;
    std::unique_ptr<TPeriodoDiOsservazione> FLetto;
    std::unique_ptr<TStatoLetto> FStatoLetto;
};

// The observed day is the fixture's current day, which is why the titles below say today.
const TPeriodoDiOsservazione_SingoloGiorno kOggi(D(7, 10), P::TuttoIlGiorno);

}  // namespace

TEST_F(CalloutContentsTest, AFreeSpotAfterTheMorningClosedStillOffersTheWholeDay) {
    TClock::SetFixedNow(DT(7, 10, 16, 0));
    auto stato = Stato(kOggi, {u"{A1}"_s});
    TSezioneGiorno_Modello m;
    m.Contenuto_Aggiorna(stato.get(), &kOggi);
    // At 16:00 the morning is free but over: it gets this flag and no action of its own, while the
    // face stays that of a free spot and the request below still covers the whole day.
    EXPECT_TRUE(m.FAzioneMattina.FMattinaLibera_MaEGiaPomeriggio);
    EXPECT_EQ(m.FAzioneMattina.FAzione, A::Messaggio_Prenotazione_GiornoOPorzione_Azione_NESSUNA);
    EXPECT_EQ(m.Faccia, F::Libero);
    EXPECT_EQ(m.Libero_Titolo, TTraduci::Id(2385));
    EXPECT_FALSE(m.Libero_Quadratini);
    TCallout_Richiesta r;
    ASSERT_TRUE(m.Richiesta(C::CellaCalloutAzione_AggiungiIntero, r));
    EXPECT_EQ(r.Azione, A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi);
    EXPECT_EQ(r.Data, D(7, 10));
    EXPECT_EQ(r.Porzione, P::TuttoIlGiorno);
    EXPECT_TRUE(r.CellaId.isEmpty());  // the selected spots
    EXPECT_TRUE(r.POId.isEmpty());
    EXPECT_EQ(r.MaxGG, -1);

    // In the morning the same spot offers both halves as one free day too.
    TClock::SetFixedNow(DT(7, 10, 9, 0));
    // The state is not rebuilt: moving the clock and updating again is enough, so the model reads
    // the time at each update.
    m.Contenuto_Aggiorna(stato.get(), &kOggi);
    EXPECT_EQ(m.FAzioneMattina.FAzione, A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi);
    EXPECT_EQ(m.Faccia, F::Libero);
}

TEST_F(CalloutContentsTest, TwoHalfDayBookingsShowTheMorningAndAfternoonFace) {
    // The two flags are the morning of the first day and the afternoon of the last, so these
    // bookings share 10 July without overlapping.
    Aggiungi(u"MAT"_s, D(7, 10), true, D(7, 10), false);
    Aggiungi(u"POM"_s, D(7, 10), false, D(7, 10), true);
    auto stato = Stato(kOggi, {u"{A1}"_s});
    TSezioneGiorno_Modello m;
    m.Contenuto_Aggiorna(stato.get(), &kOggi);
    EXPECT_EQ(m.Faccia, F::MattinaPomeriggio);
    EXPECT_TRUE(m.Mattina_Visibile);
    EXPECT_TRUE(m.Pomeriggio_Visibile);
    EXPECT_EQ(m.Mattina_Stile, u"infotoolbutton"_s);
    EXPECT_EQ(m.Pomeriggio_Stile, u"infotoolbutton"_s);
    TCallout_Richiesta r;
    // The action speaks of adding, but the morning is taken, so the request opens the card of the
    // booking found there. The same button serves both cases.
    ASSERT_TRUE(m.Richiesta(C::CellaCalloutAzione_Aggiungi_UnGiorno_Mattina, r));
    EXPECT_EQ(r.Azione, A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda);
    EXPECT_EQ(r.POId, u"MAT"_s);
    EXPECT_EQ(r.Porzione, P::SoloMattina);
    EXPECT_EQ(r.Data, D(7, 10));
    ASSERT_TRUE(m.Richiesta(C::CellaCalloutAzione_Aggiungi_UnGiorno_Pomeriggio, r));
    EXPECT_EQ(r.POId, u"POM"_s);
    EXPECT_EQ(r.Porzione, P::SoloPomeriggio);
    // Hiding the callout asks nothing of the booking window, so there is no request to fill.
    EXPECT_FALSE(m.Richiesta(C::CellaCalloutAzione_NascondiCallout, r));

    // The afternoon free: its button books it.
    FList.Clear();
    Aggiungi(u"MAT"_s, D(7, 10), true, D(7, 10), false);
    stato = Stato(kOggi, {u"{A1}"_s});
    m.Contenuto_Aggiorna(stato.get(), &kOggi);
    // The style follows what the half day holds: information when it is booked, adding when it is
    // free.
    EXPECT_EQ(m.Pomeriggio_Stile, u"addtoolbutton"_s);
}

TEST_F(CalloutContentsTest, OneBookingAllDayShowsTheBookingBoxWithItsBadge) {
    Aggiungi(u"TUTTO"_s, D(7, 8), true, D(7, 12), true);
    auto stato = Stato(kOggi, {u"{A1}"_s});
    TSezioneGiorno_Modello m;
    m.Contenuto_Aggiorna(stato.get(), &kOggi);
    // A booking that takes both halves of the day brings up the box used for several days or
    // bookings, even though one day is observed.
    EXPECT_EQ(m.Faccia, F::PiuGGPiuPO);
    EXPECT_TRUE(m.NascondiParteSuperiore);
    EXPECT_EQ(m.PiuGG_Titolo, u"Stato del posto"_s);
    EXPECT_TRUE(m.PulsanteMostraPO_Visibile);
    EXPECT_EQ(m.FPulsanteMostraPO_NumeroDiPO_AsDisplayText, u"1"_s);
    EXPECT_TRUE(m.Badge.Visibile);
    EXPECT_FALSE(m.Badge.Rettangolo);
    EXPECT_EQ(m.Badge.FontSize, 15);
    TCellaCalloutAzioneEnum a;
    // It takes two steps: the model first picks the action of the button, then turns that action
    // into a request with the id of the booking.
    ASSERT_TRUE(m.AzionePiuPO(a));
    EXPECT_EQ(a, C::CellaCalloutAzione_ApriSchedaPO_UsaFPulsanteMostraPO);
    TCallout_Richiesta r;
    ASSERT_TRUE(m.Richiesta(a, r));
    EXPECT_EQ(r.Azione, A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda);
    EXPECT_EQ(r.POId, u"TUTTO"_s);
}

TEST_F(CalloutContentsTest, TheBadgeCountsNoShowsApart) {
    Aggiungi(u"OGGI"_s, D(7, 8), true, D(7, 12), true);
    // This booking starts on the 11th but is counted in the badge of the 10th below: the text
    // counts the ids it is given and does not leave out those of other days.
    Aggiungi(u"DOMANI"_s, D(7, 11), true, D(7, 14), true);
    TPrenotazione* ns = Aggiungi(u"NS"_s, D(7, 9), true, D(7, 11), true);
    // The list of no-shows has to exist before an item can be added to it.
    ns->NoShowList_CreaSeNecessario();
    auto item = std::make_unique<TPrenotazione_NoShow_Item>();
    item->CellaId = u"{A1}"_s;
    item->DataDa = D(7, 10);
    item->DataA = D(7, 10);
    // The item names the cell, the day and the number of the booking's position, which ties the
    // no-show to one spot of the booking.
    item->PSS_ID = ns->PosizioniSullaSpiaggia()->ToArray().front()->NumeroProgressivo;
    ns->NowShowList()->Add(std::move(item));
    // The badge looks the bookings up by id in the cache, so the clones must be made again after
    // the no-show is added.
    Cache();
    const QString badge = TCallout_Badge::Testo({u"OGGI"_s, u"DOMANI"_s, u"NS"_s}, D(7, 10), u"{A1}"_s);
    EXPECT_EQ(badge, u"2 + 1ns"_s);
    // The longer the text, the smaller the font: 15 for the single digit of the previous test, 13
    // for three characters and 12 for these six, which also need a rectangle.
    const TCallout_Badge::TAspetto a = TCallout_Badge::Aspetto(badge, 3);
    EXPECT_TRUE(a.Rettangolo);
    EXPECT_EQ(a.FontSize, 12);
    // A copy missing from the cache and the shared reading: no text.
    EXPECT_EQ(TCallout_Badge::Testo({u"OGGI"_s, u"NESSUNA"_s}, D(7, 10), u"{A1}"_s), QString());
    EXPECT_EQ(TCallout_Badge::Testo(0, 2), u"2ns"_s);
    EXPECT_EQ(TCallout_Badge::Testo(0, 0), QString());
    // Without a text the count decides: a single booking gets no badge, while 4 are shown as a
    // plain number.
    EXPECT_EQ(TCallout_Badge::Aspetto(QString(), 1).Visibile, false);
    EXPECT_EQ(TCallout_Badge::Aspetto(QString(), 4).Testo, u"4"_s);
    EXPECT_EQ(TCallout_Badge::Aspetto(u"123"_s, 2).FontSize, 13);
}

TEST_F(CalloutContentsTest, TheBookFreeDaysButtonNamesTheRunsItOffers) {
    // Observing 10 to 14 July, {A1} busy only today: one run of 4 days from tomorrow.
    Aggiungi(u"Z"_s, D(7, 10), true, D(7, 10), true);
    const TPeriodoDiOsservazione_PiuGiorni da10(D(7, 10), true, D(7, 14), true);
    auto stato = Stato(da10, {u"{A1}"_s});
    TSezioneGiorno_Modello m;
    m.Contenuto_Aggiorna(stato.get(), &da10);
    ASSERT_EQ(m.Faccia, F::PiuGGPiuPO);
    EXPECT_EQ(m.FNumeroDiPeriodiPrenotabili, 1);
    EXPECT_TRUE(m.PrenotaPrimoGGLibero_Visibile);
    // With a single run the button names its first free day, and its label is in capitals; with
    // several runs, as further down, it gives their number instead.
    EXPECT_EQ(m.PrenotaPrimoGGLibero_Testo, TTraduci::Id(2383).toUpper() + u"\nPrimo g libero: 11 lug"_s);
    TCellaCalloutAzioneEnum a;
    ASSERT_TRUE(m.AzionePrenotaPrimoGGLibero(a));
    EXPECT_EQ(a, C::CellaCalloutAzione_AggiungiIntero_DA_UNO_DeiPeriodiLiberi);
    TCallout_Richiesta r;
    ASSERT_TRUE(m.Richiesta(a, r));
    EXPECT_EQ(r.Azione, A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi_MostraElencoDateGGConsecutivi);

    // Busy on the 11th and the 13th: three runs and too few free days from the start.
    FList.Clear();
    Aggiungi(u"X"_s, D(7, 11), true, D(7, 11), true);
    Aggiungi(u"Y"_s, D(7, 13), true, D(7, 13), true);
    stato = Stato(da10, {u"{A1}"_s});
    m.Contenuto_Aggiorna(stato.get(), &da10);
    ASSERT_EQ(m.Faccia, F::PiuGGPiuPO);
    // The free days left between 10 and 14 July are the 10th, 12th and 14th, each a run of one
    // day.
    EXPECT_EQ(m.FNumeroDiPeriodiPrenotabili, 3);
    EXPECT_EQ(m.PrenotaPrimoGGLibero_Testo, TTraduci::Id(2383) + u"\n"_s + Format(TTraduci::Id(2384), {3}));
    EXPECT_EQ(m.PiuGG_Titolo, u"Stato del posto"_s);
}

TEST_F(CalloutContentsTest, ColumnTwoTellsTheOneBookingOfTheDayWithItsResourcesAndFlags) {
    TPrenotazione* b = Aggiungi(u"ATT"_s, D(7, 8), true, D(7, 12), true, u"{A1}", TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
    // The flags are bits: 1 and 4 set the first and the third, so Flag[0] and Flag[2] get their
    // circle while Flag[1] is dimmed.
    b->OspiteFlag = 1 | 4;
    b->SetOspiteTelefono(u"333 1234567"_s);
    TPosizioneSullaSpiaggia* pss = b->PosizioniSullaSpiaggia()->ToArray().front();
    pss->PacchettoId = u"{PK}"_s;
    auto r = std::make_unique<TPrenotazione_Risorsa>();
    r->RisorsaId = u"{LET}"_s;
    r->CellaId = u"{A1}"_s;
    r->QtaTotale = 3;
    // The resource is tied to the spot by cell id and by position number, so the column can list
    // it under the spot that was touched.
    r->PostoNellaPrenotazione_NumeroProgressivo = pss->NumeroProgressivo;
    b->Risorse()->Add_JSONReader(std::move(r));
    auto stato = Stato(kOggi, {u"{A1}"_s});
    int32_t mancanti = 0;
    // Stato has just filled the cache, so every id has its copy and the count of missing ones
    // stays 0.
    auto copie = Callout_CopiePrenotazioni(stato->GetPOIds(), mancanti);
    EXPECT_EQ(mancanti, 0);
    const TCallout_ColonnaDue c = TCallout_ColonnaDue::Calcola(stato.get(), &kOggi, copie.get(), true);
    EXPECT_EQ(c.POCount, 1);
    EXPECT_EQ(c.POId, u"ATT"_s);
    EXPECT_EQ(c.Titolo, u"Oggi 10/07/2024\n"_s);
    const QStringList righe = c.Testo.split(u'\n');
    // Stops here when lines are missing, since the checks below index into the list.
    ASSERT_GE(righe.size(), 7);
    EXPECT_EQ(righe[0], u"ATT-1, DA CONFERMARE"_s);
    EXPECT_EQ(righe[1], QString());
    EXPECT_EQ(righe[2], u"Verdi"_s);
    EXPECT_EQ(righe[4], u"Standard"_s);
    EXPECT_TRUE(c.Testo.endsWith(u"\n\nUlteriori risorse:\n  3 x "_s + TCalvexa::Instance().Risorse()->Find(u"{LET}"_s)->Nome()))
        << c.Testo.toStdString();
    EXPECT_TRUE(c.FlagVisibili);
    EXPECT_TRUE(c.Telefono);
    EXPECT_TRUE(c.Flag[0].Cerchio);
    EXPECT_EQ(c.Flag[0].Hint, u"Segnalato: Si"_s);
    EXPECT_FALSE(c.Flag[1].Cerchio);
    EXPECT_EQ(c.Flag[1].Hint, u"Leale: No"_s);
    EXPECT_FLOAT_EQ(c.Flag[1].Opacita, 0.2f);
    EXPECT_FALSE(c.Flag[1].Si);
    EXPECT_TRUE(c.Flag[2].Cerchio);
    EXPECT_TRUE(c.Flag[4].Si);  // pets always show their yes image

    // Another day, no booking; two bookings.
    const TPeriodoDiOsservazione_SingoloGiorno il20(D(7, 20), P::TuttoIlGiorno);
    auto stato20 = Stato(il20, {u"{A1}"_s});
    EXPECT_EQ(TCallout_ColonnaDue::Calcola(stato20.get(), &il20, copie.get(), true).Titolo, u"Nessuna prenotazione il 20/07/2024"_s);
    // The afternoon overlaps the longer booking, so the day now has two. The title gives their
    // number, and the id and the flags are left out because they describe one booking.
    Aggiungi(u"POM"_s, D(7, 10), false, D(7, 10), true);
    stato = Stato(kOggi, {u"{A1}"_s});
    copie = Callout_CopiePrenotazioni(stato->GetPOIds(), mancanti);
    const TCallout_ColonnaDue due = TCallout_ColonnaDue::Calcola(stato.get(), &kOggi, copie.get(), true);
    EXPECT_EQ(due.POCount, 2);
    EXPECT_EQ(due.Titolo, u"2 prenotazioni oggi"_s);
    EXPECT_TRUE(due.POId.isEmpty());
    EXPECT_FALSE(due.FlagVisibili);
}

TEST(CalloutPlacement, BelowNearTheTopAboveInTheLowerHalfWhenInViewAndShiftedAtTheEdges) {
    // ClientW and ContentH are left at their defaults here; the next test sets the full size of
    // the viewer and the content.
    TCallout_Posizionamento::TInput in;
    in.VP = QPointF(0, 0);
    in.ClientH = 600;
    in.ContentW = 2000;
    // Near the top: below, the arrow at the top, centred.
    in.Cella = QRectF(600, 50, 30, 30);
    auto p = TCallout_Posizionamento::Calcola(in);
    EXPECT_FALSE(p.Sopra);
    EXPECT_EQ(p.Top, 80);
    // The spot's centre is 600 + 15 = 615, and half of the 434 wide panel is 217, so a centred
    // panel starts at 398. An arrow offset of 0 means that the arrow is in the middle.
    EXPECT_EQ(p.Left, 615 - 217);
    EXPECT_EQ(p.ArrowOffset, 0);
    EXPECT_FALSE(p.Scorri);
    // Room above and near the bottom: above.
    in.Cella = QRectF(600, 450, 30, 30);
    p = TCallout_Posizionamento::Calcola(in);
    EXPECT_TRUE(p.Sopra);
    // Below, the panel would end far past the 600 of the view; above, it starts at 165 and is
    // whole.
    EXPECT_EQ(p.Top, 450 - 285);
    // The lower half of the beach: above where the rules above would put it below...
    in.ClientH = 800;
    in.Cella = QRectF(600, 300, 30, 30);
    p = TCallout_Posizionamento::Calcola(in);
    // With a height of 800 the panel fits below, from 330 to 613, so the plain rules choose that
    // side until MetaInferiore asks for the other.
    EXPECT_FALSE(p.Sopra);
    in.MetaInferiore = true;
    p = TCallout_Posizionamento::Calcola(in);
    EXPECT_TRUE(p.Sopra);
    EXPECT_EQ(p.Top, 300 - 285);
    // ...but below where above would be cut.
    in.Cella = QRectF(600, 50, 30, 30);
    p = TCallout_Posizionamento::Calcola(in);
    EXPECT_FALSE(p.Sopra);
    EXPECT_EQ(p.Top, 80);
    in.MetaInferiore = false;
    in.ClientH = 600;
    // No room below: the viewer scrolls down.
    in.Cella = QRectF(600, 350, 30, 30);
    in.ClientH = 500;
    p = TCallout_Posizionamento::Calcola(in);
    EXPECT_TRUE(p.Sopra);  // 350 - 285 >= 0
    in.Cella = QRectF(600, 60, 30, 30);
    in.ClientH = 300;
    p = TCallout_Posizionamento::Calcola(in);
    EXPECT_TRUE(p.Scorri);
    // Above, the panel would start at 60 - 285, outside the content. Below, it ends at 60 + 30 +
    // 283 = 373, which is 73 more than the view's 300, so the viewer scrolls to 73.
    EXPECT_EQ(p.ScorriVPY, std::nearbyint(60 + 283 - 300 + 0 + 30));
    in.ClientH = 600;

    // At the content's left edge: the panel at 0, the arrow moved to the spot.
    in.Cella = QRectF(20, 50, 30, 30);
    p = TCallout_Posizionamento::Calcola(in);
    EXPECT_EQ(p.Left, 0);
    // Centred on 35, the panel would start at -182, so it moves right by 182 and its arrow goes
    // back by as much: 217 - 182 - 11.5 = 23.5, which is the spot's centre less 11.5.
    EXPECT_FLOAT_EQ(p.ArrowOffset, 217 - (217 - 35) - 11.5f);
    // Scrolled: the panel starts at the viewport's left edge...
    in.VP = QPointF(300, 0);
    in.Cella = QRectF(400, 50, 30, 30);
    p = TCallout_Posizionamento::Calcola(in);
    EXPECT_EQ(p.Left, 300);
    // The centre is 415 and the panel would start at 198, so it moves by 102 to reach 300 and the
    // arrow lands at 103.5.
    EXPECT_FLOAT_EQ(p.ArrowOffset, 217 - (300 - (415 - 217)) - 11.5f);
    // ...unless the shift is under 10: the panel stays, its arrow centred.
    in.VP = QPointF(500, 0);
    // This puts the spot's left edge at 506 and its centre at 521. Moving the panel to 500 would
    // set the arrow at 217 - 196 - 11.5 = 9.5, just under the limit.
    in.Cella = QRectF(500 - 196 + 217 - 15, 50, 30, 30);  // left 304, 196 before the viewport
    p = TCallout_Posizionamento::Calcola(in);
    EXPECT_EQ(p.Left, 304);
    EXPECT_EQ(p.ArrowOffset, 0);
    // Past the content's right edge.
    in.VP = QPointF(0, 0);
    in.Cella = QRectF(1980, 50, 20, 30);
    p = TCallout_Posizionamento::Calcola(in);
    EXPECT_EQ(p.Left, 2000 - 434);
    // Centred on 1990 the panel would end at 2207, so it moves left by 207 and the arrow moves
    // right by the same: 217 + 207 - 11.5 = 412.5.
    EXPECT_FLOAT_EQ(p.ArrowOffset, (1990 - 217) + 434 - 2000 + 217 - 11.5f);
}

// The side the spot's place asks for stands when the whole panel is then in the viewport; else
// the other side; else the panel moves inside. The content may be scrolled, shorter or
// narrower than the viewer.
TEST(CalloutPlacement, TheWholePanelIsInTheViewportWhateverTheScroll) {
    struct TCaso {
        const char* Nome;
        QPointF VP;
        float ClientW, ClientH, ContentW, ContentH;
        QRectF Cella;
        bool MetaInferiore;
        bool Sopra;
        float Top, Left;
        float ArrowOffset;  // negative: not checked
        bool Spostato;
        float VPY;  // the viewport's y after the placement
    };
    // In the first row the panel above would start at 510 - 285 = 225, outside a view that begins
    // at 500, so it goes below at 540. In "scroll bounded" the view can move by 420 - 400 = 20 at
    // most, so the panel ends with it at 420 and starts at 420 - 283 = 137. "viewport's left edge"
    // has the same spot and scroll as the 9.5 case of the previous test, but with the viewer's
    // size given the panel does move to 500.
    const TCaso casi[] = {
        // Above in content, out of the scrolled view: below.
        {"top visible row", {0, 500}, 1000, 600, 2000, 1500, {600, 510, 30, 30}, false, false, 540, 398, 0, false, 500},
        {"second visible row", {0, 500}, 1000, 600, 2000, 1500, {600, 560, 30, 30}, false, false, 590, 398, 0, false, 500},
        // Room above in view: the choice stands.
        {"near the bottom", {0, 500}, 1000, 600, 2000, 1500, {600, 1000, 30, 30}, false, true, 715, 398, 0, false, 500},
        // The lower half with no room above in view.
        {"lower half at the top", {0, 500}, 1000, 600, 2000, 1500, {600, 520, 30, 30}, true, false, 550, 398, 0, false, 500},
        // A one-row beach: the content is shorter than the viewer.
        {"one-row beach", {0, 0}, 1000, 600, 2000, 150, {600, 40, 30, 30}, true, false, 70, 398, 0, false, 0},
        // The scroll down stops at the content's end: neither side whole, moved inside.
        {"scroll bounded", {0, 0}, 1000, 400, 2000, 420, {600, 180, 30, 30}, false, false, 137, 398, 0, true, 20},
        // A viewer lower than the panel: its top at the view's top.
        {"low viewer", {0, 0}, 1000, 200, 2000, 200, {600, 50, 30, 30}, false, false, 0, 398, 0, true, 0},
        // At the viewport's right edge, the content going on: moved in, the arrow at the spot.
        {"viewport's right edge", {0, 0}, 800, 600, 2000, 1500, {760, 50, 30, 30}, false, false, 80, 366, 775 - 366 - 11.5f, false, 0},
        // Just inside the viewport's left edge, where the shift under 10 would leave it cut.
        {"viewport's left edge", {500, 0}, 800, 600, 2000, 1500, {506, 50, 30, 30}, false, false, 80, 500, 521 - 500 - 11.5f, false, 0},
        // A content narrower than the panel: inside the viewport, past the content's end.
        {"narrow content", {0, 0}, 800, 600, 300, 1500, {250, 50, 30, 30}, false, false, 80, 0, 265 - 11.5f, false, 0},
    };
    for (const TCaso& k : casi) {
        SCOPED_TRACE(k.Nome);
        TCallout_Posizionamento::TInput in;
        in.VP = k.VP;
        in.ClientW = k.ClientW;
        in.ClientH = k.ClientH;
        in.ContentW = k.ContentW;
        in.ContentH = k.ContentH;
        in.Cella = k.Cella;
        in.MetaInferiore = k.MetaInferiore;
        const auto p = TCallout_Posizionamento::Calcola(in);
        EXPECT_EQ(p.Sopra, k.Sopra);
        EXPECT_EQ(p.Top, k.Top);
        EXPECT_EQ(p.Left, k.Left);
        if (k.ArrowOffset >= 0) EXPECT_FLOAT_EQ(p.ArrowOffset, k.ArrowOffset);
        EXPECT_EQ(p.Spostato, k.Spostato);
        // ScorriVPY counts only when Scorri is set; otherwise the viewport stays where it was.
        const float vpy = p.Scorri ? p.ScorriVPY : float(k.VP.y());
        EXPECT_EQ(vpy, k.VPY);
        // Whole in view, wherever the view is big enough to hold it.
        EXPECT_GE(p.Left, k.VP.x());
        // Every row has a viewer wider than the panel, so the width is checked without a
        // condition. The height needs one for "low viewer", whose 200 cannot hold a panel of 283
        // and shows it from its top.
        EXPECT_LE(p.Left + in.PanelW, k.VP.x() + k.ClientW);
        EXPECT_GE(p.Top, vpy);
        if (k.ClientH >= in.PanelH) EXPECT_LE(p.Top + in.PanelH, vpy + k.ClientH);
    }
}

TEST_F(CalloutContentsTest, TheQuickButtonNamesItsActionAndTheGuest) {
    struct TCaso {
        TFastSetNoShowActualAction Azione;
        int32_t Giorni;
        bool Ultimo;
        QStringList Posti;
        QString Testo;
    };
    const TCaso casi[] = {
        {TFastSetNoShowActualAction::fsns_CheckOut_SingleDay, 1, true, {u"{A1}"_s}, u"LIBERA POSTO\nVerdi"_s},
        {TFastSetNoShowActualAction::fsns_CheckOut_SingleDay, 1, true, {u"{A1}"_s, u"{A2}"_s}, u"LIBERA 2 POSTI\nVerdi"_s},
        {TFastSetNoShowActualAction::fsns_CheckOut_LastDay, 3, true, {u"{A1}"_s}, u"PARTENZA\nVerdi"_s},
        {TFastSetNoShowActualAction::fsns_CheckOut_LastDay, 3, true, {u"{A1}"_s, u"{A2}"_s}, u"PARTENZA (2 posti)\nVerdi"_s},
        {TFastSetNoShowActualAction::fsns_NoShow, 3, false, {u"{A1}"_s}, u"NO-SHOW\nVerdi"_s},
        {TFastSetNoShowActualAction::fsns_NoShow, 3, false, {u"{A1}"_s, u"{A3}"_s}, u"NO-SHOW (2 posti)\nVerdi"_s},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Testo.toStdString());
        auto b = Prenotazione(D(7, 8), D(7, 10), {u"{A1}"});
        b->Id = u"B"_s;
        b->OspiteNome = u"Verdi"_s;
        b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
        // The captured data is built directly, without the factory, and takes the booking over.
        // The booking runs from 8 to 10 July in all rows, so the differences come from the days,
        // the last-day flag and the spots passed here. With 1 day and the last-day flag both set,
        // the single-day action wins.
        const TSetNoShowCapturedData d(false, QString(), D(7, 10), true, true, std::move(b), c.Posti, c.Giorni, c.Ultimo);
        const TCallout_PulsanteRapido q = TCallout_PulsanteRapido::Da(&d);
        EXPECT_TRUE(q.Abilitato);
        EXPECT_EQ(q.Azione, c.Azione);
        EXPECT_EQ(q.Testo, c.Testo);
        EXPECT_FALSE(q.Spiegazione.isEmpty());
    }
    // Without captured data the button is disabled, and asking for it with null is allowed.
    EXPECT_FALSE(TCallout_PulsanteRapido::Da(nullptr).Abilitato);
}

TEST_F(CalloutContentsTest, TheDateTitleNamesTheDayOrTheSpan) {
    EXPECT_EQ(Callout_TitoloData(&kOggi), u"mercoledì 10 luglio"_s);
    const TPeriodoDiOsservazione_SingoloGiorno altroAnno(D(7, 10, 2023), P::TuttoIlGiorno);
    // The year is written only when it differs from the current one, 2024 on the fixture's clock.
    EXPECT_EQ(Callout_TitoloData(&altroAnno), u"lunedì 10 luglio 2023"_s);
    const TPeriodoDiOsservazione_PiuGiorni cinque(D(7, 12), true, D(7, 16), true);
    // A span is named by its first day and its length, counted with both ends: 12 to 16 July is 5
    // days.
    EXPECT_EQ(Callout_TitoloData(&cinque), TTraduci::Id(508) + u" venerdì 12 luglio (5 "_s + TTraduci::Id(509) + u")"_s);
}

TEST_F(CalloutContentsTest, RequestsGoAtOnceOrFortyMillisecondsLater) {
    QList<TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione> ricevuti;
    auto& mm = TMessageManager::DefaultManager();
    // The handler refers to the local list, so the subscription must be removed before the test
    // ends.
    const int32_t id = mm.SubscribeToMessage<TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione>(
        [&](const void* a_sender, const TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione& m) {
            EXPECT_EQ(a_sender, nullptr);
            ricevuti << m;
        });
    TCallout_Richiesta r;
    r.Azione = A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda;
    r.POId = u"{P}"_s;
    r.Data = D(7, 10);
    r.Porzione = P::SoloPomeriggio;
    r.Invia(false);
    ASSERT_EQ(ricevuti.size(), 1);  // inside the call
    EXPECT_EQ(ricevuti[0].FPOId, u"{P}"_s);
    // The request was sent without setting MaxGG, so its initial -1 arrives unchanged.
    EXPECT_EQ(ricevuti[0].FMassimoNumeroDiGG, -1);
    EXPECT_EQ(ricevuti[0].FPorzione, P::SoloPomeriggio);
    QElapsedTimer t;
    // The timer starts before the request is sent, so the time measured includes the whole delay
    // and cannot fall short of it.
    t.start();
    r.Invia(true);
    EXPECT_EQ(ricevuti.size(), 1);
    // The wait runs the event loop, which the delayed request needs in order to be delivered. The
    // limit is there to end a test that hangs; the delay itself is checked by the elapsed time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ricevuti.size() == 2; }, calvexa_test::kHangMs));
    EXPECT_GE(t.elapsed(), 40);
    mm.Unsubscribe(id);
}

}  // namespace StatoSpiaggia_Cella_Callout_Modello_Test_detail
