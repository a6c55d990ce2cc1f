/*
 * Draws a beach plan into QImages and checks, mostly by comparing whole pictures, which text and
 * marks each spot gets. The fixture loads a two-spot topology into the TCalvexa singleton and
 * clears TCache, since the drawing reads shared project data besides its arguments. Tests then
 * change the options in FInfo or the cells and draw again: an expected text is proved by drawing
 * that same text as the spot's code, and a mark by switching its option off. For booked spots,
 * control goes from a period and a booking list through an occupancy object to the state adapter
 * handed to the drawing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "../DisegnaSpiaggiaTestSupport.h"
#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_StatoCelle_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Occupazione/TCache_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_GiornoOPorzione_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace TDisegnaSpiaggia_MapCaches_Test_detail {
using namespace disegno_test;
using Stato = TStatoOccupazioneCella_Enum;
using St = TDisegno_TestoNellaCella_Quale_Enum2;
using Porzione = TSingoloGiorno_Porzione_Enum;
using prenotazione_test::D;

// The drawn beach is the loaded project's: two umbrellas of 2 x 2 m, "{A1}" at (2, 2) offering
// the package "Standard" (one OMB, two LET) by default, "{A2}" at (6, 2) without one.
class DisegnaSpiaggiaCacheMappeTest : public TDisegnoTest {
protected:
    // Runs the base set-up first and stops if it failed, because a fatal assertion there only
    // returns from that function and would not end this one.
    void SetUp() override {
        TDisegnoTest::SetUp();
        if (HasFatalFailure()) return;
        prenotazione_test::SvuotaProgetto();
        prenotazione_test::ImpostaProgettoDiProva();  // resources and packages
        std::vector<std::unique_ptr<TCellaNelSettore>> celle;
        celle.push_back(Posto(u"{A1}"_s, 2, 2, 2, 2, 12));
        celle.push_back(Posto(u"{A2}"_s, 6, 2, 2, 2, 12));
        // The package is assigned before the cells are moved into the beach; after the move this
        // vector no longer holds them.
        celle[0]->PacchettoPredefinitoId = u"{PK}"_s;
        auto topologia = std::make_unique<TTopologia>();
        ASSERT_TRUE(topologia->Spiagge()->Add(disegno_test::Spiaggia(10, 8, 11, std::move(celle))));
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));
        // The topology now belongs to the controller, so the beach is looked up again through the
        // singleton instead of being kept from the local pointer.
        FSpiaggia = TCalvexa::Instance().Topologia()->Spiagge()->Find(u"{SP}"_s);
        ASSERT_TRUE(FSpiaggia);
        // TCache is one object for the whole process; clearing it once the new topology is in
        // place keeps answers about an earlier test's spots out of this one.
        TCache::Instance().Clear();
        FInfo = Info();
        FInfo->FCfg->FCella_EvidenziaStagionali = false;
    }
    void TearDown() override {
        TCache::Instance().Clear();
        prenotazione_test::SvuotaProgetto();
        TDisegnoTest::TearDown();
    }

    // Searches the first sector only and returns null when no cell has the id. The callers here
    // use the result unchecked, so they must pass "{A1}" or "{A2}".
    TCellaNelSettore* Cella(const QString& a_id) const {
        for (const auto& c : FSpiaggia->Settori()->ReadOnlyList().front()->Celle()->List())
            if (c->CellaId == a_id) return c.get();
        return nullptr;
    }

    // Each call uses a new drawing object, so two pictures can differ only through the arguments,
    // FInfo, the cells or the shared project and cache.
    QImage Disegna(const TPeriodoDiOsservazione* a_periodo, const IDisegnaSpiaggia_StatoCelle* a_stato,
                   const TElencoDi_Prenotazione* a_bookings) {
        TDisegnaSpiaggia r;
        return disegno_test::Disegna(r, FInfo.get(), FSpiaggia, a_stato, a_periodo, a_bookings);
    }

    // Not owned: it points into the topology held by TCalvexa and is of no use once that topology
    // is replaced.
    TSpiaggia* FSpiaggia = nullptr;
    std::unique_ptr<TDisegnaInfo> FInfo;
};

TEST_F(DisegnaSpiaggiaCacheMappeTest, FreeSpotShowsItsDefaultPackageNameAndResources) {
    TPeriodoDiOsservazione_PiuGiorni settimana(D(7, 8), true, D(7, 14), true);
    TDisegnaSpiaggia_StatoCelle_Mappa liberi;
    // The spot's text is drawn exactly as its code would be if the code were that text; a spot
    // without a default package has none.
    auto come = [&](St a_kind, const QString& a_codiceA1, const QString& a_codiceA2) {
        FInfo->FCfg->FSpotTextFree = a_kind;
        Cella(u"{A1}"_s)->Codice = a_codiceA1;
        Cella(u"{A2}"_s)->Codice = a_codiceA2;
        return Disegna(&settimana, &liberi, nullptr);
    };
    const QImage nome = come(St::st_Libero_PacchettoPredefinito_Nome, u"A1"_s, u"A2"_s);
    const QImage risorse = come(St::st_Libero_PacchettoPredefinito_RisorseIncluse, u"A1"_s, u"A2"_s);
    // Taken from the cache itself, so the comparison further down checks that the drawing shows
    // this very text, while the two checks here pin its content to one OM and two LE.
    const QString testoRisorse = TCache::Instance().Cache_SpotId_PacchettoPredefinito()->Get_PacketRisorseIncluse(u"{A1}"_s);
    EXPECT_TRUE(testoRisorse.contains(u"1 OM"_s)) << testoRisorse.toStdString();  // short resource codes
    EXPECT_TRUE(testoRisorse.contains(u"2 LE"_s)) << testoRisorse.toStdString();

    const QImage vuoto = come(St::st_Libero_PostiCollegati, u"A1"_s, u"A2"_s);
    EXPECT_NE(nome, vuoto);
    EXPECT_NE(risorse, vuoto);
    // All three pictures must differ in pairs; otherwise one option standing in for another, or
    // drawing nothing, could go unnoticed.
    EXPECT_NE(nome, risorse);
    // "{A1}" alone with the package's texts as its code, "{A2}" hidden behind an empty text.
    TCellaNelSettore* a2 = Cella(u"{A2}"_s);
    // With st_Codice a visible "{A2}" would show "A2", while with the package options it shows
    // nothing, and the pictures would differ for a reason that has nothing to do with "{A1}".
    a2->Visibile = false;
    const QImage soloNome = come(St::st_Libero_PacchettoPredefinito_Nome, u"A1"_s, u"A2"_s);
    const QImage codiceNome = come(St::st_Codice, u"Standard"_s, u"A2"_s);
    EXPECT_EQ(soloNome, codiceNome);
    const QImage soloRisorse = come(St::st_Libero_PacchettoPredefinito_RisorseIncluse, u"A1"_s, u"A2"_s);
    const QImage codiceRisorse = come(St::st_Codice, testoRisorse, u"A2"_s);
    EXPECT_EQ(soloRisorse, codiceRisorse);
    // "{A2}" alone: no default package, no text.
    a2->Visibile = true;
    Cella(u"{A1}"_s)->Visibile = false;
    // The order in which the two drawings run is unspecified in C++, which does no harm because
    // each call sets all the options it needs.
    EXPECT_EQ(come(St::st_Libero_PacchettoPredefinito_Nome, u"A1"_s, u"A2"_s),
              come(St::st_Libero_PostiCollegati, u"A1"_s, u"A2"_s));
}

TEST_F(DisegnaSpiaggiaCacheMappeTest, RenamedPackageIsDrawnWithItsNewName) {
    TPeriodoDiOsservazione_PiuGiorni settimana(D(7, 8), true, D(7, 14), true);
    TDisegnaSpiaggia_StatoCelle_Mappa liberi;
    Cella(u"{A2}"_s)->Visibile = false;
    FInfo->FCfg->FSpotTextFree = St::st_Libero_PacchettoPredefinito_Nome;
    // This drawing also has the old package name looked up before the swap. The cache is not
    // cleared by the test afterwards, so a remembered name would show up in the second picture.
    const QImage prima = Disegna(&settimana, &liberi, nullptr);
    // The project's packages are replaced by a list where "{PK}" has another name.
    TCalvexa_NuoviElenchi elenchi;
    elenchi.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();
    auto pacchetto = std::make_unique<TPacchetto>();
    // The id stays "{PK}", so the spot's default package still resolves and only the name it leads
    // to changes.
    pacchetto->SetPacchettoId(u"{PK}"_s);
    pacchetto->SetNome(u"Famiglia"_s);
    ASSERT_TRUE(elenchi.Pacchetti->Add(std::move(pacchetto)));
    TCalvexa::Instance().SostituisciElenchi(std::move(elenchi));
    const QImage dopo = Disegna(&settimana, &liberi, nullptr);
    FInfo->FCfg->FSpotTextFree = St::st_Codice;
    Cella(u"{A1}"_s)->Codice = u"Famiglia"_s;
    // Equality with the code "Famiglia" proves which name is drawn; the inequality below alone
    // would accept any change, even a vanished text.
    EXPECT_EQ(dopo, Disegna(&settimana, &liberi, nullptr));
    EXPECT_NE(prima, dopo);
}

TEST_F(DisegnaSpiaggiaCacheMappeTest, DemoBeachOfOneDayWithItsBookingsIsSavedAsPicture) {
    // Replaces the fixture's topology, so FSpiaggia and the helpers that read it are not used in
    // this test; the local beach pointer takes their place.
    TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(TDatiDemo_Topologia::CreaTopologiaDEMO());
    TSpiaggia* spiaggia = TCalvexa::Instance().Topologia()->Spiagge()->Find(TDatiDemo_Topologia::SpiaggiaId_DEMO());
    ASSERT_TRUE(spiaggia);
    TQBX_UtilitaBmp::SetMaxBitmapSize_ForTests(0);
    TElencoDi_Prenotazione bookings;
    const char16_t* nomi[] = {u"Rossi", u"Bianchi", u"Verdi", u"Esposito", u"Ferrari", u"Russo", u"Romano", u"Gallo"};
    int i = 0, n = 0;
    for (const auto& settore : spiaggia->Settori()->ReadOnlyList()) {
        for (const auto& cella : settore->Celle()->List()) {
            ++i;
            // Set before the skip below, so free spots get a package too: spot 4 stays free and
            // can show its name, while spot 12 is also booked.
            if (i % 4 == 0) cella->PacchettoPredefinitoId = u"{PK}"_s;
            if (i % 3 != 0 && i != 10) continue;
            // Stays of one to fifteen days around 10 July; spot 10 is taken in the morning by one
            // guest and in the afternoon by another.
            const int halves = i == 10 ? 2 : 1;
            for (int h = 0; h < halves; ++h) {
                // The first day is never after the 10th and the last never before it, so each stay
                // covers the day drawn. Spot 9 runs from 7 to 19 July, spot 30 only on the 10th.
                const TDateTime da = D(7, 10 - i % 6), a = D(7, 10 + i % 10);
                auto b = std::make_unique<TPrenotazione>();
                // Counts bookings, not spots, so the two guests of spot 10 get different ids.
                b->Id = QString(u"{B%1}"_s).arg(++n);
                // The flags say whether the stay includes the first day's morning and the last
                // day's afternoon: for spot 10, h = 0 gives true and false, the morning, and h = 1
                // gives false and true, the afternoon.
                if (halves == 2) b->ImpostaPermanenza(D(7, 10), h == 0, D(7, 10), h == 1);
                else b->ImpostaPermanenza(da, true, a, true);
                auto p = std::make_unique<TPosizioneSullaSpiaggia>();
                p->CellaId = cella->CellaId;
                p->SpiaggiaId = spiaggia->Id;
                // Copied from the booking, so the stay has to be set before this point.
                p->DataDa = b->DataOraDa();
                p->DataA = b->DataOraA();
                p->PacchettoId = u"{PK}"_s;
                b->PosizioniSullaSpiaggia()->Add(std::move(p));
                b->ImpostaStato_Force(i % 2 ? TPOTipo_Enum::POTipo_Occupazione : TPOTipo_Enum::POTipo_Prenotazione);
                b->OspiteNome = QString::fromUtf16(nomi[n % 8]);
                b->TotaleAdulti = 2;
                b->Pagato = i % 5 == 0;
                // Spot 3 owes 30, below the limit of 50 set further down, spot 6 owes 120, above
                // it, and spot 15 is paid and owes nothing.
                b->TotaleResiduo = Currency(i % 5 == 0 ? 0 : (i % 2 ? 30 : 120));
                bookings.Add(std::move(b));
            }
        }
    }
    // A new object drops the options chosen in SetUp, so those this picture needs are set after
    // it.
    FInfo = Info(false);
    FInfo->FCfg->FMostraSimboloDaPagare = true;
    FInfo->FCfg->FMostraSimboloDaPagare_TotaleResiduo = Currency(50);
    FInfo->FCfg->FDisegnaFlag_Arrivo = true;
    FInfo->FCfg->FSpotTextFree = St::st_Libero_PacchettoPredefinito_Nome;
    FInfo->FCfg->FSpotTextBusy = St::st_Occupato_GuestName;
    FInfo->FTitolo = u"Spiaggia demo - 10/07/2024"_s;
    TPeriodoDiOsservazione_SingoloGiorno giorno(D(7, 10), Porzione::TuttoIlGiorno);
    // Receives the addresses of the period and the list, which are declared earlier and therefore
    // outlive it.
    TStatoOccupazioneCelle_GiornoOPorzione occupazione(&giorno, &bookings, 0, QString());
    TDisegnaSpiaggia_StatoCelle_DaOccupazione stato(&occupazione);
    QImage bmp;
    TDisegnaSpiaggia::PreparaBitmap(FInfo.get(), spiaggia, &bmp);
    ASSERT_FALSE(bmp.isNull());
    // QImage does not initialise the pixels of a newly sized image, so parts the drawing leaves
    // alone would otherwise be undefined in the saved file.
    bmp.fill(Qt::transparent);
    // Drawn without the fixture's helper because the object's statistics are read after the
    // drawing.
    TDisegnaSpiaggia r;
    ASSERT_TRUE(r.DisegnaSpiaggia(FInfo.get(), &giorno, &stato, &bookings, spiaggia, &bmp));
    const QString out = QDir(calvexa_test::TestDataDir()).absoluteFilePath(u"../../build/test_output"_s);
    // Saving fails if the folder does not exist.
    QDir().mkpath(out);
    EXPECT_TRUE(bmp.save(out + u"/demo_beach_day.png"_s));
    // There is no reference picture to compare with; this only confirms that bookings reached the
    // drawing as occupied umbrellas.
    EXPECT_GT(r.QuickStats().OmbrelloniOccupati, 0);
}

// "{A1}" is booked on 10 July in the morning by a guest who has paid and in the afternoon by one
// who still owes 30; both arrive that day. Amounts up to 50 get the euro mark, arrivals their
// symbol, and the busy spot's text is the guest's name.
class DueMezzeGiornateTest : public DisegnaSpiaggiaCacheMappeTest {
protected:
    void SetUp() override {
        DisegnaSpiaggiaCacheMappeTest::SetUp();
        Cella(u"{A2}"_s)->Visibile = false;
        auto mattina = prenotazione_test::Prenotazione(D(7, 10), D(7, 10), {u"{A1}"});
        mattina->Id = u"{MATTINA}"_s;
        // Starts in the morning and does not reach the afternoon; the other booking has the two
        // flags reversed, so the halves meet without overlapping.
        mattina->ImpostaPermanenza(D(7, 10), true, D(7, 10), false);
        mattina->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
        mattina->OspiteNome = u"Rossi"_s;
        mattina->Pagato = true;
        auto pomeriggio = prenotazione_test::Prenotazione(D(7, 10), D(7, 10), {u"{A1}"});
        pomeriggio->Id = u"{POMERIGGIO}"_s;
        pomeriggio->ImpostaPermanenza(D(7, 10), false, D(7, 10), true);
        pomeriggio->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
        pomeriggio->OspiteNome = u"Bianchi"_s;
        pomeriggio->TotaleResiduo = Currency(30);
        FBookings.Add(std::move(mattina));
        FBookings.Add(std::move(pomeriggio));
        FInfo->FCfg->FMostraSimboloDaPagare = true;
        FInfo->FCfg->FMostraSimboloDaPagare_TotaleResiduo = Currency(50);
        FInfo->FCfg->FDisegnaFlag_Arrivo = true;
    }

    // Bmp is the picture under test. The others are drawn from the same period and bookings with
    // one thing changed, so a difference from Bmp can be put down to that one thing.
    struct TDisegno {
        Stato StatoPO;
        QImage Bmp;
        QImage SenzaNomi;  // the same with the spot's code "Rossi" and "Bianchi" in place of its text
        QImage ConRossi;
        QImage ConBianchi;
        QImage SenzaEuro;     // the euro mark switched off
        QImage SenzaArrivi;   // the arrival symbols switched off
    };
    // Expects both mark options to be on, as SetUp leaves them, and turns each back on after use,
    // so it can be called again for another portion.
    TDisegno DisegnaPorzione(Porzione a_porzione) {
        TPeriodoDiOsservazione_SingoloGiorno periodo(D(7, 10), a_porzione);
        TStatoOccupazioneCelle_GiornoOPorzione occupazione(&periodo, &FBookings, 0, QString());
        TDisegnaSpiaggia_StatoCelle_DaOccupazione stato(&occupazione);
        TDisegno d;
        // Read from the same adapter that the drawings use, so the state and the pictures describe
        // one occupancy.
        TInfoCella ic;
        stato.GetInfoCella(u"{A1}"_s, ic);
        d.StatoPO = ic.a_statoPO;
        FInfo->FCfg->FSpotTextBusy = St::st_Occupato_GuestName;
        d.Bmp = Disegna(&periodo, &stato, &FBookings);
        FInfo->FCfg->FSpotTextBusy = St::st_Libero_PostiCollegati;
        d.SenzaNomi = Disegna(&periodo, &stato, &FBookings);
        FInfo->FCfg->FSpotTextBusy = St::st_Codice;
        // The second element is a pointer, so although the pairs are copied the pictures end up in
        // d.
        for (auto [nome, bmp] : {std::pair{u"Rossi"_s, &d.ConRossi}, std::pair{u"Bianchi"_s, &d.ConBianchi}}) {
            Cella(u"{A1}"_s)->Codice = nome;
            *bmp = Disegna(&periodo, &stato, &FBookings);
        }
        Cella(u"{A1}"_s)->Codice = u"{A1}"_s;
        // The guest's name has to be back before the marks are switched off, or the text would
        // differ from Bmp as well and Euro and Arrivo would be true without any mark.
        FInfo->FCfg->FSpotTextBusy = St::st_Occupato_GuestName;
        FInfo->FCfg->FMostraSimboloDaPagare = false;
        d.SenzaEuro = Disegna(&periodo, &stato, &FBookings);
        FInfo->FCfg->FMostraSimboloDaPagare = true;
        FInfo->FCfg->FDisegnaFlag_Arrivo = false;
        d.SenzaArrivi = Disegna(&periodo, &stato, &FBookings);
        FInfo->FCfg->FDisegnaFlag_Arrivo = true;
        return d;
    }

    // Does not look for the symbol itself: the mark counts as drawn when switching its option off
    // changes the picture.
    static bool Euro(const TDisegno& d) { return d.Bmp != d.SenzaEuro; }
    static bool Arrivo(const TDisegno& d) { return d.Bmp != d.SenzaArrivi; }

    TElencoDi_Prenotazione FBookings;
};

// Both bookings stay in the list for both drawings; only the portion observed decides whose name,
// debt and arrival are shown.
TEST_F(DueMezzeGiornateTest, EachHalfShowsTheMarksOfItsOwnBooking) {
    const TDisegno m = DisegnaPorzione(Porzione::SoloMattina);
    EXPECT_EQ(m.StatoPO, Stato::StatoOccupazioneCella_Occupata_SoloMattina);
    EXPECT_EQ(m.Bmp, m.ConRossi);  // the morning guest's name
    EXPECT_FALSE(Euro(m));   // paid
    EXPECT_TRUE(Arrivo(m));

    const TDisegno p = DisegnaPorzione(Porzione::SoloPomeriggio);
    EXPECT_EQ(p.StatoPO, Stato::StatoOccupazioneCella_Occupata_SoloPomeriggio);
    EXPECT_EQ(p.Bmp, p.ConBianchi);
    EXPECT_TRUE(Euro(p));  // 30 still due
    EXPECT_TRUE(Arrivo(p));
}

TEST_F(DueMezzeGiornateTest, WholeDayHasBothHalvesAndNoSingleGuestsMarks) {
    const TDisegno g = DisegnaPorzione(Porzione::TuttoIlGiorno);
    EXPECT_EQ(g.StatoPO, Stato::StatoOccupazioneCella_Occupata_GiornoIntero);
    // Neither guest is the spot's: no name, no euro mark of the afternoon's residue, no
    // one-booking arrival symbol.
    EXPECT_EQ(g.Bmp, g.SenzaNomi);
    // Shows that a name would have been visible on this spot, so the equality above is not met
    // merely because busy spots show no text.
    EXPECT_NE(g.Bmp, g.ConBianchi);
    EXPECT_FALSE(Euro(g));
    EXPECT_FALSE(Arrivo(g));

    // Drawn without its bookings, the occupancy answers the same: two bookings counted, none.
    TPeriodoDiOsservazione_SingoloGiorno giorno(D(7, 10), Porzione::TuttoIlGiorno);
    TStatoOccupazioneCelle_GiornoOPorzione occupazione(&giorno, &FBookings, 0, QString());
    TDisegnaSpiaggia_StatoCelle_DaOccupazione stato(&occupazione);
    TDisegnaSpiaggia_SpotBookingInfo bi;
    // The lookup describes a single booking, so it reports failure when two share the spot on the
    // observed day.
    EXPECT_FALSE(stato.Find_bySpotId(u"{A1}"_s, bi));
}

// Counterpart of the previous test: the same whole-day period with one booking left shows the
// marks again, so it was the second guest, not the length of the period, that removed them.
TEST_F(DueMezzeGiornateTest, OneBookingOnTheDayGivesItsMarksForTheWholeDay) {
    ASSERT_TRUE(FBookings.Delete(u"{MATTINA}"_s));
    const TDisegno g = DisegnaPorzione(Porzione::TuttoIlGiorno);
    // Observing the whole day does not widen the state: with the morning booking gone, the spot is
    // taken in the afternoon only.
    EXPECT_EQ(g.StatoPO, Stato::StatoOccupazioneCella_Occupata_SoloPomeriggio);
    EXPECT_EQ(g.Bmp, g.ConBianchi);
    EXPECT_TRUE(Euro(g));
    EXPECT_TRUE(Arrivo(g));
}

}  // namespace
