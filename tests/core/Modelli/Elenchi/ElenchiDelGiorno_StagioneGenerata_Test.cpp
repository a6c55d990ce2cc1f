// The day's lists on a generated season over the 40-spot beach: crowded spots, bookings on two
// spots and twice on one, deleted and concluded booked spots, no-shows, cancelled and checked-in
// bookings. Each list must equal what a plain walk over every booking and every booked spot gives.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <random>

#include "../ElenchiDelGiorno_Fixture.h"
#include "Modelli/Elenchi/BusySlot_Resources_Customer_Unit.h"
#include "Modelli/Elenchi/ElenchiDelGiorno_Indice_Unit.h"
#include "Modelli/Elenchi/GuestList_inObservedDate_Unit.h"
#include "Modelli/Elenchi/TabellaCelleLibereOccupate_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace ElenchiDelGiorno_StagioneGenerata_Test_detail {

using ElenchiDelGiorno_Fixture::ElenchiTest;
using prenotazione_test::D;
using Q = TTabellaCelleLibereOccupate_Quale_Enum;

// Fourteen spots, the number passed to caso() when one is picked: a spot added here must raise
// both of those 14s or it is not drawn. {B7} is in the draw although the free and occupied table
// leaves it out.
const QString kCelle[] = {u"{A1}"_s, u"{A2}"_s, u"{A3}"_s, u"{A4}"_s, u"{A5}"_s, u"{A6}"_s, u"{A7}"_s,
                          u"{A8}"_s, u"{B1}"_s, u"{B2}"_s, u"{B6}"_s, u"{B7}"_s, u"{B8}"_s, u"{B11}"_s};

// Adds 400 bookings whose traits come from the remainders of n, so they overlap in many
// combinations. Spots and dates come from the generator, and adding or moving a draw shifts all
// the later ones, changing the season.
void AggiungiStagione(TElencoDi_Prenotazione& a_list) {
    // A fixed seed gives the same season on every run; mt19937's sequence is set by the C++
    // standard, and taking the remainder by hand keeps the draws equal across standard libraries
    // too.
    std::mt19937 rng(70);
    auto caso = [&rng](int n) { return int(rng() % unsigned(n)); };
    for (int n = 0; n < 400; ++n) {
        // Stays start from 1 to 20 July and end 0 to 5 days later, so the last possible day is 25
        // July.
        const TDateTime da = D(7, 1) + caso(20);
        const TDateTime a = da + caso(6);
        QStringList celle{kCelle[caso(14)]};
        if (n % 7 == 0) celle << kCelle[caso(14)];  // sometimes the same spot twice
        // There are 101 different names for 400 bookings, so names repeat: n = 1 and n = 102 both
        // give "Ospite 37". Each multiple of 11 has no name.
        auto b = ElenchiDelGiorno_Fixture::Booking(u"G-%1"_s.arg(n, 3, 10, QChar(u'0')),
                                                   n % 11 == 0 ? QString() : u"Ospite %1"_s.arg(n * 37 % 101), da, a,
                                                   celle);
        if (n % 13 == 0) b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_Annullata);
        // A multiple of both 13 and 17, such as 221, gets both calls, with the check-in last.
        if (n % 17 == 0) {
            b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Occupazione);
            // Arrival is at 0.4 of a day, 09:36, so whoever compares it with whole days must first
            // cut off the time.
            b->ArrivatoDataOra = da + 0.4;
        }
        const auto& posti = b->PosizioniSullaSpiaggia()->List();
        // A booking with one spot has the same entry at front and back. With n = 45 it is marked
        // deleted and then concluded, so the second state stays.
        if (n % 5 == 0) posti.front()->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata;
        if (n % 9 == 0) posti.back()->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Conclusa;
        // The no-show covers 1 to 3 days from the start of the stay and may run past its end when
        // the stay is shorter.
        if (n % 6 == 0) ElenchiDelGiorno_Fixture::NoShow(b.get(), celle.front(), da, da + caso(3));
        // The list takes ownership here, so every change through b has to come before this line.
        a_list.Add(std::move(b));
    }
}

// The bookings of the period, in guest-name order: every booking walked and tested.
QList<const TPrenotazione*> PrenotazioniDelPeriodo(const TElencoDi_Prenotazione& a_list, TDateTime a_da, TDateTime a_a) {
    QList<const TPrenotazione*> out;
    // The name order comes from this array; the tests below only drop bookings from it and so keep
    // that order.
    for (const TPrenotazione* b : a_list.ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NomeCliente)) {
        if (b->Stato() == TPOTipo_Enum::POTipo_Prenotazione_Annullata ||
            b->Stato() == TPOTipo_Enum::POTipo_Occupazione_Terminata)
            continue;
        // A checked-in booking counts from its real arrival, any other from its planned start.
        // Without DateOf, an arrival at 09:36 on the 10th would be later than a period ending on
        // the 10th at midnight.
        const TDateTime inizio = DateTimeCore::DateOf(
            b->Stato() == TPOTipo_Enum::POTipo_Occupazione ? b->ArrivatoDataOra : b->DataOraDa());
        // Both ends are inclusive: for the single day 10 July, a stay from the 8th to the 10th
        // passes and one starting on the 11th does not. The period must be given in whole days.
        if (inizio > a_a || DateTimeCore::DateOf(b->DataOraA()) < a_da) continue;
        // Booked spots have dates and a state of their own, so the booking's dates overlapping the
        // period are not enough.
        if (!b->PosizioniSullaSpiaggia()->ContienePeriodo_SoloNonEliminate(true, a_da, a_a)) continue;
        out << b;
    }
    return out;
}

// An active booked spot of the booking on that spot, found by walking all of them.
bool Riguarda(const TPrenotazione* a_po, const QString& a_cellaId) {
    // Ids are compared exactly, letter case included. Deleted and concluded entries both fail the
    // state test, but one active entry is enough when the spot is listed twice.
    for (const auto& p : a_po->PosizioniSullaSpiaggia()->List())
        if (p->CellaId == a_cellaId && p->Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_NonSpecificato) return true;
    return false;
}

// The season goes on top of the bookings that ElenchiTest already puts in FList, so the lists hold
// both.
class ElenchiDelGiorno_StagioneGenerata : public ElenchiTest {
protected:
    void SetUp() override {
        ElenchiTest::SetUp();
        AggiungiStagione(FList);
    }
};

// Recomputes count and names for every spot of the table, over single days and spans at the start,
// middle and end of the season.
TEST_F(ElenchiDelGiorno_StagioneGenerata, FreeAndOccupiedTableNamesEveryBookingOfEachSpot) {
    for (const auto& [da, a] : {std::pair{D(7, 10), D(7, 10)}, std::pair{D(7, 4), D(7, 10)}, std::pair{D(7, 1), D(7, 1)},
                                std::pair{D(7, 18), D(7, 24)}}) {
        SCOPED_TRACE(testing::Message() << int(da) << " " << int(a));
        const QList<const TPrenotazione*> periodo = PrenotazioniDelPeriodo(FList, da, a);
        TTabellaCelleLibereOccupate_Model_Factory f;
        // The cast gives the null pointer a type, which tells the compiler which form of
        // CreateModel is called.
        const auto m = f.CreateModel(da, a, &FList, Spiaggia(), static_cast<const IDisegnaSpiaggia_StatoCelle*>(nullptr));
        ASSERT_TRUE(m);
        int occupate = 0;
        for (const auto* it : m->ToArray(Q::tcloq_Libere_e_Occupate)) {
            int numero = 0;
            QStringList ospiti;
            for (const TPrenotazione* po : periodo) {
                // This requires an active entry, while the loop below skips just the deleted ones.
                // A concluded entry can therefore count, but only beside an active entry on the
                // same spot.
                if (!Riguarda(po, it->CellaId)) continue;
                bool conta = false;
                for (const auto& pss : po->PosizioniSullaSpiaggia()->List()) {
                    if (pss->IsDeleted() || pss->CellaId != it->CellaId) continue;
                    bool qualcheGiorno = false;
                    // One day without a no-show is enough. In the span from the 4th to the 10th, a
                    // no-show from the 4th to the 6th still leaves the 7th, while a no-show on all
                    // the days drops the booking.
                    for (TDateTime g = da; g <= a && !qualcheGiorno; g += 1)
                        qualcheGiorno = !po->NoShow_Exists_CellaId_Date(it->CellaId, g);
                    if (qualcheGiorno && pss->ContienePeriodo(da, a)) conta = true;
                }
                if (!conta) continue;
                // Counted after the loop over the entries, so a booking with the same spot twice
                // adds one, not two.
                ++numero;
                // A booking without a name is in the count but not in the text, so the number can
                // exceed the names shown.
                if (!po->OspiteNome.isEmpty()) ospiti << po->OspiteNome;
            }
            EXPECT_EQ(it->OccupataDa_NumeroDiPO, numero) << it->CellaId.toStdString();
            EXPECT_EQ(it->OccupataDa_Ospite, ospiti.join(u", "_s)) << it->CellaId.toStdString();
            // Takes in only the spots shared by two or more bookings.
            if (numero > 1) ++occupate;
        }
        if (da == D(7, 10)) EXPECT_GT(occupate, 5);  // the season is crowded enough to tell
    }
}

// The expected rows come from two nested walks, cells in beach order outside and bookings in name
// order inside, which fixes the order of bookings sharing a spot.
TEST_F(ElenchiDelGiorno_StagioneGenerata, OccupiedSpotsListHasOneRowPerSpotAndBookingInBeachOrder) {
    for (const auto& [da, a] : {std::pair{D(7, 10), D(7, 10)}, std::pair{D(7, 4), D(7, 10)}, std::pair{D(7, 20), D(7, 20)}}) {
        SCOPED_TRACE(testing::Message() << int(da) << " " << int(a));
        const QList<const TPrenotazione*> periodo = PrenotazioniDelPeriodo(FList, da, a);
        QStringList atteso;
        for (const TCellaNelSettore* cella : Spiaggia()->GeneraArrayCelle_Visibili_OrdinatePerXY()) {
            const TIconeArea_Insieme_Enum t = cella->TipoCella;
            // Cells with a type in these ranges give no row even when a booking holds them.
            if ((t >= 601 && t <= 604) || (t >= 651 && t <= 654) || (t >= 751 && t <= 774)) continue;
            for (const TPrenotazione* po : periodo) {
                if (!Riguarda(po, cella->CellaId)) continue;
                bool m = false, p = false, occupa = false;
                // Stops at the first occupied day, so a booking gives one row per spot however
                // long the period is. The last two arguments are required by the call and not read
                // here.
                for (TDateTime g = da; g <= a && !occupa; g += 1)
                    occupa = po->DeterminaStatoSingoloGiorno(true, cella->CellaId, g, true, m, p);
                // The booking code is part of the text because short labels repeat between sectors
                // and a spot can have several bookings.
                if (occupa) atteso << Cella_ToShortLabel(cella) + u' ' + po->Codice;
            }
        }
        const auto lista = TBusySlot_Resources_Customer_Factory::Genera_OrdinaPerPostoSpiaggia(
            da, a, &FList, nullptr, Spiaggia(), nullptr, nullptr, nullptr);
        QStringList righe;
        for (const auto* r : lista->GetSortedRows()) righe << r->SlotCode_at_PriceListRow + u' ' + r->Prenotazione_Codice;
        EXPECT_EQ(righe, atteso);
        // Keeps the comparison from passing on two empty or nearly empty lists.
        EXPECT_GT(righe.size(), 10);
    }
}

TEST_F(ElenchiDelGiorno_StagioneGenerata, GuestListTakesTheBookingsOfThePeriodInGuestOrder) {
    for (const auto& [da, a] : {std::pair{D(7, 10), D(7, 10)}, std::pair{D(7, 4), D(7, 10)}}) {
        QStringList atteso;
        for (const TPrenotazione* po : PrenotazioniDelPeriodo(FList, da, a)) {
            bool qualcuno = false;
            // A booking gets a header line only if the entries selected for the period include one
            // that is not deleted.
            for (const TPosizioneSullaSpiaggia* pss : po->SelectSlots_byDateRange(QString(), da, a, true))
                qualcuno = qualcuno || !pss->IsDeleted();
            if (qualcuno) atteso << po->Codice;
        }
        TGuestList_inObservedDate_Factory gf;
        const auto g = gf.Genera(da, a, &FList, nullptr, nullptr, nullptr, nullptr, nullptr);
        QStringList codici;
        // Spot lines and empty lines are left aside: the test is about which bookings appear and
        // in what order.
        for (const auto* r : g->GetSortedRows())
            if (r->RowKind == TGuestList_inObservedDate_RowKind::globrk_Header_Booking) codici << r->Prenotazione_Codice;
        EXPECT_EQ(codici, atteso);
    }
}

// Every text of every line of a guest list, one per line.
QStringList Testi(const IGuestList_inObservedDate& a_lista) {
    QStringList out;
    for (const auto* r : a_lista.GetSortedRows()) {
        QStringList campi{QString::number(int(r->RowKind))};
        // Walks the field ids as plain numbers from 0, so it needs them to be contiguous, with
        // BookingSpot_Days as the last; a field added after that one would go uncompared.
        for (int id = 0; id <= int(TGuestList_inObservedDate_FieldId::glodfid_BookingSpot_Days); ++id)
            campi << r->GetFieldValue(TGuestList_inObservedDate_FieldId(id));
        out << campi.join(u'|');
    }
    return out;
}

TEST_F(ElenchiDelGiorno_StagioneGenerata, TheDaysListsShareOneIndexUntilTheListOrThePeriodChanges) {
    using I = TElenchiDelGiorno_Indice;
    // Results are compared as pointers, so equal means the same index object, not one with equal
    // contents. Holding primo keeps it available for all the comparisons.
    const auto primo = I::Condiviso(D(7, 10), D(7, 10), &FList);
    EXPECT_EQ(I::Condiviso(D(7, 10), D(7, 10), &FList), primo);  // the next list of the day
    EXPECT_NE(I::Condiviso(D(7, 11), D(7, 11), &FList), primo);
    EXPECT_NE(I::Condiviso(D(7, 10), D(7, 12), &FList), primo);
    // The clone has the same bookings but is another list, so it must not be served the index of
    // FList.
    const auto copia = FList.DeepClone();
    EXPECT_NE(I::Condiviso(D(7, 10), D(7, 10), copia.get()), primo);
    // The requests in between may have replaced the shared index, so the contents are compared
    // here, not the pointer.
    const auto ancora = I::Condiviso(D(7, 10), D(7, 10), &FList);
    EXPECT_EQ(ancora->PerNome(), primo->PerNome());
    FList.SegnaModificata();  // a booking changed in place
    EXPECT_NE(I::Condiviso(D(7, 10), D(7, 10), &FList), ancora);
}

// Checks the grouping against a plain walk for every id, including ids that no booking uses.
TEST(ElenchiDelGiorno_Indice, EachSpotGivesItsBookingsInNameOrderAlsoWithManySpotsABooking) {
    // Far more spots than bookings (the index grows while it groups), some spots repeated in a
    // booking, a deleted one, and spot ids differing only in letter case.
    TElencoDi_Prenotazione lista;
    const TDateTime giorno = D(7, 10);
    for (int n = 0; n < 30; ++n) {
        QStringList celle;
        // For n = 0 this gives P0, P13, P26, P39, P52 and P65. Being a multiple of 4, it also gets
        // P0 again and {p0}, which is last in the list and so the one marked deleted below.
        for (int k = 0; k < 6; ++k) celle << u"{P%1}"_s.arg((n * 7 + k * 13) % 150);
        if (n % 4 == 0) celle << celle.front() << u"{p%1}"_s.arg(n);
        // 11 and 30 have no common factor, so the 30 names are all different and the order has no
        // ties. Stays start on 8, 9 or 10 July and all include the 10th.
        auto b = ElenchiDelGiorno_Fixture::Booking(u"I-%1"_s.arg(n), u"Ospite %1"_s.arg(n * 11 % 30), giorno - n % 3,
                                                   giorno + 2, celle);
        if (n % 5 == 0) b->PosizioniSullaSpiaggia()->List().back()->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata;
        lista.Add(std::move(b));
    }
    const TElenchiDelGiorno_Indice indice(giorno, giorno, &lista);
    ASSERT_EQ(indice.PerNome().size(), 30);
    int gruppi = 0;
    // Booked numbers stay below 150, so the last ten passes ask for spots without bookings and
    // expect empty groups.
    for (int c = 0; c < 160; ++c)
        for (const QString& id : {u"{P%1}"_s.arg(c), u"{p%1}"_s.arg(c)}) {
            QList<const TPrenotazione*> attese;
            for (const TPrenotazione* po : indice.PerNome())
                if (Riguarda(po, id)) attese << po;
            const auto gruppo = indice.DelPosto(id);
            EXPECT_EQ(QList<const TPrenotazione*>(gruppo.begin(), gruppo.end()), attese) << id.toStdString();
            if (!attese.isEmpty()) ++gruppi;
        }
    EXPECT_GT(gruppi, 64);  // more groups than the index starts with room for
    EXPECT_TRUE(indice.DelPosto(QString()).empty());
}

TEST_F(ElenchiDelGiorno_StagioneGenerata, ListsMadeAfterABookingChangedShowTheChange) {
    const TDateTime giorno = D(7, 10);
    // Both lists are made once before the change, so an index for this day already exists when the
    // booking is renamed.
    const auto prima = TBusySlot_Resources_Customer_Factory::Genera_OrdinaPerPostoSpiaggia(
        giorno, giorno, &FList, nullptr, Spiaggia(), nullptr, nullptr, nullptr);
    TGuestList_inObservedDate_Factory gf;
    (void)gf.Genera(giorno, giorno, &FList, nullptr, nullptr, nullptr, nullptr, nullptr);
    // The booking of the last occupied row, listed last on its spot, is renamed in place to come
    // first of the named ones (bookings without a name come before every name), as a save does.
    const QList<const TRowTexts_forPostiOccupatiGrid*> righePrima = prima->GetSortedRows();
    ASSERT_FALSE(righePrima.isEmpty());
    const QString posto = righePrima.back()->SlotCode_at_PriceListRow;
    // Find takes the booking's id, which here is its code in braces.
    TPrenotazione* rinominata = FList.Find(u'{' + righePrima.back()->Prenotazione_Codice + u'}');
    ASSERT_TRUE(rinominata);
    rinominata->OspiteNome = u"Aaa Primo"_s;
    // The rename goes straight into the booking, so the list has to be told; this mark is what
    // makes the next request build a new index.
    FList.SegnaModificata();

    const auto occupati = TBusySlot_Resources_Customer_Factory::Genera_OrdinaPerPostoSpiaggia(
        giorno, giorno, &FList, nullptr, Spiaggia(), nullptr, nullptr, nullptr);
    // The last spot's rows close the list (labels repeat across sectors: the last ones alone).
    const TRowTexts_forPostiOccupatiGrid* primaDelPosto = nullptr;
    const QList<const TRowTexts_forPostiOccupatiGrid*> righe = occupati->GetSortedRows();
    // Going backwards, each named row overwrites the one before, so the pointer ends on the first
    // named row of the spot.
    for (qsizetype i = righe.size() - 1; i >= 0 && righe[i]->SlotCode_at_PriceListRow == posto; --i)
        if (!righe[i]->Ospite_Nome.isEmpty()) primaDelPosto = righe[i];
    ASSERT_TRUE(primaDelPosto);
    EXPECT_EQ(primaDelPosto->Prenotazione_Codice, rinominata->Codice);
    // The rename may move rows but must not add or lose one.
    EXPECT_EQ(occupati->GetRowCount(), prima->GetRowCount());

    const auto ospiti = gf.Genera(giorno, giorno, &FList, nullptr, nullptr, nullptr, nullptr, nullptr);
    const TRowTexts* primoConNome = nullptr;
    for (const auto* r : ospiti->GetSortedRows())
        if (r->IsBookingRow() && !r->Ospite_Nome.isEmpty()) {
            primoConNome = r;
            break;
        }
    ASSERT_TRUE(primoConNome);
    EXPECT_EQ(primoConNome->Ospite_Nome, u"Aaa Primo"_s);
    EXPECT_EQ(primoConNome->Prenotazione_Codice, rinominata->Codice);
}

TEST_F(ElenchiDelGiorno_StagioneGenerata, GuestListOnAnIndexOfOtherMomentsTakesItsOwnWholeDays) {
    // The lists view gives whole days; a guest list handed an index of times of day still lists
    // the whole days, as when it is made from the dates.
    const TDateTime da = D(7, 10), a = D(7, 12);
    TGuestList_inObservedDate_Factory gf;
    const auto atteso = Testi(*gf.Genera(da, a, &FList, nullptr, nullptr, nullptr, nullptr, nullptr));
    // Noon of the 10th to 06:00 of the 12th: taken as they are, these moments would cut off parts
    // of the first and last day.
    const TElenchiDelGiorno_Indice conOre(da + 0.5, a + 0.25, &FList);
    // A second factory, so that the FObservedDate read below can come only from the call that was
    // handed the index.
    TGuestList_inObservedDate_Factory gf2;
    EXPECT_EQ(Testi(*gf2.Genera(conOre)), atteso);
    // Zero stands for a period of more than one day, which has no single observed date.
    EXPECT_EQ(gf2.FObservedDate, 0);
    EXPECT_GT(atteso.size(), 10);
}

}  // namespace ElenchiDelGiorno_StagioneGenerata_Test_detail
