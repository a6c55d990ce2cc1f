/*
 * Checks how a booking answers questions about a span of days: which spots and resources it holds,
 * which package a spot has, and which texts describe them. Most tests build a booking for days of
 * July 2024, change its spots, no-shows or state, and compare what the selections return. Several
 * results depend on the present as well as on the days asked for, so the clock is fixed; in the
 * expected results today is 10 July. Pointers taken from the booking's lists belong to the booking
 * and are used only while it lives. An end date of 0 and an empty spot id have meanings of their
 * own, which the tests pin down.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_PostiDelPeriodo_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Calvexa_Prenotazione_Selezioni_Test_detail {
using namespace prenotazione_test;

using E = TPOTipo_Enum;

// Turns a selection into its spot ids, keeping the order. The comparisons thus check the sequence
// as well as the content, and a failure prints ids instead of pointers.
QStringList Celle(const QList<TPosizioneSullaSpiaggia*>& a_spots) {
    QStringList out;
    for (const TPosizioneSullaSpiaggia* p : a_spots) out.append(p->CellaId);
    return out;
}

// Marks a spot as not used from the first to the last day, both included. The list is made first
// because a booking need not have one yet, and Add then takes ownership of the item.
void AggiungiNoShow(TPrenotazione& a_b, const char16_t* a_cella, TDateTime a_da, TDateTime a_a) {
    a_b.NoShowList_CreaSeNecessario();
    auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
    ns->CellaId = S(a_cella);
    ns->DataDa = a_da;
    ns->DataA = a_a;
    a_b.NowShowList()->Add(std::move(ns));
}

class Prenotazione_Selezioni : public PrenotazioneTest {};

// A booking of 1 to 10 July on A1, cancelled on 5 July at 10:00.
struct TChiusura {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores, as GoogleTest requires.
    const char* Nome;
    TDateTime Ora;  // when the question is asked
    // Da and A are days of July, both included; equal values ask for a single day.
    int Da;
    int A;
    bool Contiene;
};

// The three rows on 5 July differ only in the time of asking: 11:00, after the cancellation, finds
// the spot free, while the two readings at 9:00 find it held. For spans the first day matters: 4
// to 9 starts before the cancellation and counts, 6 to 9 does not.
const TChiusura kChiusura[] = {
    {"AfterTheCancellationDay", DT(7, 10, 10, 30), 7, 7, false},
    {"CancellationDayAskedLaterThatDay", DT(7, 5, 11, 0), 5, 5, false},
    {"CancellationDayAskedBeforeTheCancellation", DT(7, 5, 9, 0), 5, 5, true},
    {"CancellationDayAskedOnALaterDay", DT(7, 8, 9, 0), 5, 5, true},
    {"BeforeTheCancellation", DT(7, 10, 10, 30), 3, 3, true},
    {"SpanEndingAfterTheCancellation", DT(7, 10, 10, 30), 4, 9, true},
    {"SpanAfterTheCancellation", DT(7, 10, 10, 30), 6, 9, false},
};

class Prenotazione_SelezioneChiusa : public PrenotazioneTest, public testing::WithParamInterface<TChiusura> {};

TEST_P(Prenotazione_SelezioneChiusa, CancelledBookingHoldsItsSpotUntilItsClosingTime) {
    const TChiusura& c = GetParam();
    auto b = Prenotazione(D(7, 1), D(7, 10));
    // The clock is set before cancelling because the closing time is taken from it. It moves on to
    // the time of the question only afterwards.
    TClock::SetFixedNow(DT(7, 5, 10, 0));
    b->AnnullaPrenotazione();
    TClock::SetFixedNow(c.Ora);
    // The booking has one spot, so the size is simply yes or no. The empty id asks for any spot,
    // and the final false leaves no-shows out of the matter.
    EXPECT_EQ(b->SelectSlots_byDateRange(QString(), D(7, c.Da), D(7, c.A), false).size(), c.Contiene ? 1 : 0);
}

// A list reads the clock once and hands the reading down: the reading given decides, not the clock.
TEST_P(Prenotazione_SelezioneChiusa, TheReadingGivenDecidesAsTheClockWould) {
    const TChiusura& c = GetParam();
    auto b = Prenotazione(D(7, 1), D(7, 10));
    TClock::SetFixedNow(DT(7, 5, 10, 0));
    b->AnnullaPrenotazione();
    // The clock now shows one time for all rows. If the selection looked at it, the three rows on
    // 5 July would get the same answer, and they expect different ones.
    TClock::SetFixedNow(DT(9, 1, 8, 0));
    // The booking has no no-shows, so the switch must make no difference to the result.
    for (const bool noShow : {false, true})
        EXPECT_EQ(TPrenotazione_PostiDelPeriodo(*b, QString(), D(7, c.Da), D(7, c.A), noShow, c.Ora).size(), c.Contiene ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Tabella, Prenotazione_SelezioneChiusa, testing::ValuesIn(kChiusura),
                         [](const testing::TestParamInfo<TChiusura>& a_info) {
                             // The default names would be plain numbers; the row's own name shows
                             // in the output which case failed.
                             return std::string(a_info.param.Nome);
                         });

TEST_F(Prenotazione_Selezioni, SpanWhoseEveryDayIsANoShowIsLeftOut) {
    auto b = Prenotazione(D(7, 1), D(7, 10));
    AggiungiNoShow(*b, u"{A1}", D(7, 3), D(7, 4));
    // The no-show covers both days asked for, 3 and 4 July, so nothing of the span is left and the
    // spot drops out.
    EXPECT_TRUE(b->SelectSlots_byDateRange(QString(), D(7, 3), D(7, 4), true).isEmpty());
    // 5 July is not covered, and one remaining day is enough to keep the spot.
    EXPECT_EQ(b->SelectSlots_byDateRange(QString(), D(7, 3), D(7, 5), true).size(), 1);
    EXPECT_EQ(b->SelectSlots_byDateRange(QString(), D(7, 3), D(7, 4), false).size(), 1);
    // An end of 0 asks for the first day alone. Were it an open end, the days from 5 July on would
    // keep the spot in the result.
    EXPECT_TRUE(b->SelectSlots_byDateRange(QString(), D(7, 4), 0, true).isEmpty());
    EXPECT_EQ(b->SelectSlots_byDateRange(QString(), D(7, 4), 0, false).size(), 1);
    EXPECT_TRUE(b->SelectPSS_byDate(D(7, 3), true).isEmpty());
    EXPECT_EQ(b->SelectPSS_byDate(D(7, 3), false).size(), 1);
}

TEST_F(Prenotazione_Selezioni, SpotWithoutStartIsAlwaysSelectedAndFilterAndDeletedAreHonoured) {
    auto b = Prenotazione(D(7, 1), D(7, 10), {u"{A1}", u"{A2}"});
    // The zero dates mean that the spot has no days of its own, so no span can rule it out.
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A3}", 0, 0));
    // 20 August lies outside the stay, so A1 and A2 fall away and only the undated spot remains.
    EXPECT_EQ(Celle(b->SelectSlots_byDateRange(QString(), D(8, 20), D(8, 20), true)), QStringList{u"{A3}"_s});
    // The filter by id also applies to the undated A3, which is not returned here.
    EXPECT_EQ(Celle(b->SelectSlots_byDateRange(u"{A2}"_s, D(7, 2), D(7, 3), false)), QStringList{u"{A2}"_s});
    // Deleting marks the spot and leaves it in the list, so each selection has to pass over it.
    b->PosizioniSullaSpiaggia()->List()[0]->SetDelete(TBooking_Spot_DeleteReason::bsdr_EliminatoSuRichiestaUtente, 1);
    EXPECT_EQ(Celle(b->SelectSlots_byDateRange(QString(), D(7, 2), D(7, 3), false)),
              (QStringList{u"{A2}"_s, u"{A3}"_s}));
    TPrenotazione empty;
    EXPECT_TRUE(empty.SelectSlots_byDateRange(QString(), D(7, 2), D(7, 3), false).isEmpty());
}

TEST_F(Prenotazione_Selezioni, SpotStillInUseWinsOverTheEndedOneForTheSameSpot) {
    auto b = Prenotazione(D(7, 1), D(7, 9), {});
    // The same spot is booked twice with days that do not touch. By 10 July both entries have
    // ended, so the day asked for has to pick the right one.
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A1}", D(7, 1), D(7, 3)));
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A1}", D(7, 4), D(7, 9)));
    const auto& list = b->PosizioniSullaSpiaggia()->List();
    EXPECT_EQ(b->GetPSS_bySpotId_Date(u"{A1}"_s, D(7, 2)), list[0].get());
    EXPECT_EQ(b->GetPSS_bySpotId_Date(u"{A1}"_s, D(7, 5)), list[1].get());
    EXPECT_EQ(b->GetPSS_bySpotId_Date(u"{A2}"_s, D(7, 5)), nullptr);
    // The id matches twice, but no entry covers 20 July; the answer is null and not the nearest
    // one.
    EXPECT_EQ(b->GetPSS_bySpotId_Date(u"{A1}"_s, D(7, 20)), nullptr);
}

TEST_F(Prenotazione_Selezioni, SpotPackageIsItsOwnThenItsPurchaseRowThenTheBookings) {
    auto b = Prenotazione(D(7, 1), D(7, 9));
    b->PacchettoId = u"{PK-B}"_s;
    TPosizioneSullaSpiaggia* spot = b->PosizioniSullaSpiaggia()->List().front().get();
    EXPECT_EQ(b->ResolveSpotPacketId(spot), u"{PK-B}"_s);
    // Without a spot the question falls through to the booking's own package, so null is allowed
    // here.
    EXPECT_EQ(b->ResolveSpotPacketId(nullptr), u"{PK-B}"_s);

    auto acquisto = std::make_unique<TPOS_Acquisto>();
    auto posto = std::make_unique<TAcquisti_RowModel>();
    posto->ModelType = TModelTypes::Posto;
    posto->ModelId = u"{A1}"_s;
    acquisto->Add(std::move(posto));
    auto pacchetto = std::make_unique<TAcquisti_RowModel>();
    pacchetto->ModelType = TModelTypes::Pacchetto;
    pacchetto->ModelId = u"{PK-R}"_s;
    // Points to the spot's row by its insertion number, which is 1 because that row was added
    // first. Adding the rows in another order would break the link.
    pacchetto->Parent_NumeroProgressivoDiInserimento = 1;
    acquisto->Add(std::move(pacchetto));
    // The purchase gets its number when it is added, so the number is read from the object that
    // Add returns and not from the moved pointer.
    const int32_t numero = b->POS_Acquisti()->Add(std::move(acquisto))->NumeroProgressivo;
    spot->Acquisto_NumeroProgressivo = numero;
    // The spot finds its package in two steps: purchase number, then row number. The package is
    // the row whose parent is that row, here PK-R.
    spot->AcquistoRiga_NumeroProgressivoDiInserimento = 1;
    EXPECT_EQ(b->ResolveSpotPacketId(spot), u"{PK-R}"_s);
    // A package set on the spot itself goes before both others, even with the link to the purchase
    // still in place.
    spot->PacchettoId = u"{PK-S}"_s;
    EXPECT_EQ(b->ResolveSpotPacketId(spot), u"{PK-S}"_s);
}

TEST_F(Prenotazione_Selezioni, ResourcesOfTheObservedDaysFollowTheirSpotAndItsNoShows) {
    auto b = Prenotazione(D(7, 1), D(7, 10), {u"{A1}", u"{A2}"});
    TPrenotazione_Risorsa_Elenco* risorse = b->Risorse();
    const TRisorsa* sdr = TCalvexa::Instance().Risorse()->Find(u"{SDR}"_s);
    TPrenotazione_Risorsa* all = risorse->AddFromRisorsa(sdr, 1, 0, 0, 0, true, nullptr);  // the whole booking
    TPrenotazione_Risorsa* onA1 = risorse->AddFromRisorsa(sdr, 1, 0, 0, 0, true, nullptr);
    // This resource is tied to its spot by the spot's number in the booking, while the one below
    // uses the spot id. The selection has to understand both ties.
    onA1->PostoNellaPrenotazione_NumeroProgressivo = 1;  // on booked spot A1
    TPrenotazione_Risorsa* later = risorse->AddFromRisorsa(sdr, 1, 0, 0, 0, true, nullptr);
    later->CellaId = u"{A2}"_s;
    later->ImpostaDataDa_DataA(D(7, 6), D(7, 10));
    AggiungiNoShow(*b, u"{A1}", D(7, 3), D(7, 3));

    using L = QList<TPrenotazione_Risorsa*>;
    // The third resource starts on 6 July and is left out on the 3rd. The other two have no dates
    // of their own and go with the stay.
    EXPECT_EQ(b->SelectResources(QString(), D(7, 3), D(7, 3), false), (L{all, onA1}));
    // Spot A1 is a no-show on that day and takes its resource with it. The one for the whole
    // booking hangs on no spot and stays.
    EXPECT_EQ(b->SelectResources(QString(), D(7, 3), D(7, 3), true), (L{all}));
    // Filtering by A2 drops the resource of A1 but keeps the one without a spot. The later one
    // counts because 6 to 8 July overlaps the span.
    EXPECT_EQ(b->SelectResources(u"{A2}"_s, D(7, 2), D(7, 8), true), (L{all, later}));
    // With both dates 0 there is no limit by day, so the resource that starts later is included.
    EXPECT_EQ(b->SelectResources(QString(), 0, 0, false), (L{all, onA1, later}));
    all->Delete();
    EXPECT_EQ(b->SelectResources(QString(), 0, 0, false), (L{onA1, later}));
}

TEST_F(Prenotazione_Selezioni, DeletingTheOnlySpotIsAllowedOnceAndRemovesItsResources) {
    auto b = Prenotazione(D(7, 1), D(7, 5));
    TPosizioneSullaSpiaggia* spot = b->PosizioniSullaSpiaggia()->List().front().get();
    b->Risorse()->AddFrom(TCalvexa::Instance().Pacchetti()->Find(u"{PK}"_s), QString(), 1, D(7, 1), 5, 0, false);
    // The resources are tied to the spot by hand, since deletion is expected to take along those
    // that belong to it. The package has given two of them.
    for (const auto& r : b->Risorse()->ReadOnlyList()) r->CellaId = u"{A1}"_s;
    ASSERT_EQ(b->Risorse()->Count(), 2);

    EXPECT_TRUE(TPrenotazione::DeleteSpot_TranneLUnico(b.get(), spot,
                                                       TBooking_Spot_DeleteReason::bsdr_EliminatoSuRichiestaUtente, 7));
    EXPECT_TRUE(spot->IsDeleted());
    // The 7 passed by the caller is kept on the spot. The event gets a group number of its own, 1
    // as the first action of this booking.
    EXPECT_EQ(spot->GroupNumRef, 7);
    EXPECT_EQ(spot->DeletedDate, kNow);
    EXPECT_EQ(b->PosizioniSullaSpiaggia()->Count(false), 0);
    for (const auto& r : b->Risorse()->ReadOnlyList()) EXPECT_TRUE(r->IsDeleted());
    ASSERT_EQ(b->EventiAccaduti_Count(), 1);
    const TPrenotazione_Storia_Item* e = b->EventiAccaduti_ToArray().first();
    EXPECT_EQ(e->EventoTipo, TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_EliminaOmbrellone);
    EXPECT_EQ(e->Descrizione, TTraduci::Id(1391) + u" A 1"_s);
    EXPECT_EQ(e->EventsGroupNumber, 1);
    // No spot left: the stay stays as it was.
    EXPECT_EQ(b->DataOraDa(), D(7, 1));

    // The spot is already deleted, so the call refuses, and it does the same for null. Neither
    // attempt adds an event, as the count below shows.
    EXPECT_FALSE(TPrenotazione::DeleteSpot_TranneLUnico(
        b.get(), spot, TBooking_Spot_DeleteReason::bsdr_EliminatoSuRichiestaUtente, 8));
    EXPECT_FALSE(TPrenotazione::DeleteSpot_TranneLUnico(
        b.get(), nullptr, TBooking_Spot_DeleteReason::bsdr_EliminatoSuRichiestaUtente, 8));
    EXPECT_EQ(b->EventiAccaduti_Count(), 1);
}

TEST_F(Prenotazione_Selezioni, DeletingOneOfTwoSpotsLetsTheStayFollowTheOther) {
    auto b = Prenotazione(D(7, 1), D(7, 9), {});
    // The stay covers 1 to 9 July only because of this spot; A2 alone needs 3 to 6 July.
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A1}", D(7, 1), D(7, 9)));
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A2}", D(7, 3), D(7, 6)));
    TPosizioneSullaSpiaggia* first = b->PosizioniSullaSpiaggia()->List().front().get();
    ASSERT_TRUE(TPrenotazione::DeleteSpot_TranneLUnico(b.get(), first,
                                                       TBooking_Spot_DeleteReason::bsdr_EliminatoSuRichiestaUtente, 1));
    // With A1 gone the stay shrinks to the days of A2 at both ends.
    EXPECT_EQ(b->DataOraDa(), D(7, 3));
    EXPECT_EQ(b->DataOraA(), D(7, 6));
    // The change of the stay is recorded beside the deletion. In the test above the stay did not
    // move, and there was a single event.
    EXPECT_EQ(b->EventiAccaduti_Count(), 2);
    // Both events of the action share its group.
    for (const TPrenotazione_Storia_Item* e : b->EventiAccaduti_ToArray()) EXPECT_EQ(e->EventsGroupNumber, 1);
}

TEST_F(Prenotazione_Selezioni, SpotsAndBeachesOfTheBookingAndItsPointOfSaleRows) {
    auto b = Prenotazione(D(7, 8), D(7, 15), {u"{A1}", u"{A3}", u"{A1}"});
    EXPECT_TRUE(b->QuestaPrenotazioneRiguardaLaCella(u"{A1}"_s));
    EXPECT_FALSE(b->QuestaPrenotazioneRiguardaLaCella(u"{A2}"_s));
    // The empty id and A2 match nothing and do no harm; one hit, A3, is enough.
    EXPECT_TRUE(b->QuestaPrenotazioneRiguardaUnaTraLeCelle({QString(), u"{A2}"_s, u"{A3}"_s}));
    // An empty list of spots is a plain no, not a question about any spot.
    EXPECT_FALSE(b->QuestaPrenotazioneRiguardaUnaTraLeCelle({}));
    EXPECT_TRUE(b->QuestaPrenotazioneRiguardaLaSpiaggia(u"{S1}"_s));
    EXPECT_FALSE(b->QuestaPrenotazioneRiguardaLaSpiaggia(u"{S2}"_s));
    // A1 is an umbrella in row 2, A3 a sun-bed: every kind but the umbrella is priced by row 1.
    EXPECT_EQ(b->GetFile_SoloPerPOS(), (QList<int32_t>{1, 2}));
    // Spots that ended are not priced any more.
    for (const auto& p : b->PosizioniSullaSpiaggia()->List()) p->DataA = D(7, 9);
    // Moving the last day to 9 July puts each spot before today, the 10th, and no row is left to
    // price.
    EXPECT_TRUE(b->GetFile_SoloPerPOS().isEmpty());
}

TEST_F(Prenotazione_Selezioni, SpotSummaryCountsCurrentAndFutureSpots) {
    auto b = Prenotazione(D(7, 1), D(7, 30), {});
    // Seen from 10 July, this spot and the next are in use, the third is still to come and the
    // fourth is over. The counts below must add up to these four.
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A1}", D(7, 8), D(7, 12)));
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A2}", D(7, 10), D(7, 10)));
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A3}", D(7, 20), D(7, 25)));
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A3}", D(7, 1), D(7, 5)));
    const auto info = b->Get_PSS_Info();
    EXPECT_EQ(info->PSS_Count_InCorso, 2);
    EXPECT_EQ(info->PSS_Count_Futuro, 1);
    EXPECT_EQ(info->PSS_Count_Terminato, 1);
    // Ended spots are counted but not mentioned in the text. A spot of one day shows its weekday
    // and date instead of a range, and the weekday goes through FormatDateTime so that the test
    // holds in any language.
    EXPECT_EQ(info->GetText_Count(b.get()), u"2 in corso: Ombrellone A1 (8/7 - 12/7), 15 ("_s +
                                                FormatDateTime(u"ddd"_s, D(7, 10)) +
                                                u" 10/7)\n1 in futuro: Lettino A3 (20/7 - 25/7)"_s);
}

// -------------------------------------------------------------------------------------------------
// Texts

class Prenotazione_Testi : public PrenotazioneTest {};

TEST_F(Prenotazione_Testi, ShortStayTextByState) {
    TPrenotazione b;
    // The two false values cut off the first morning and the last afternoon. The length is half of
    // the 5th, the six days from 6 to 11 and half of the 12th: 7 days.
    b.ImpostaPermanenza(D(7, 5), false, D(7, 12), false);
    double gg = 0;
    const QString lunghezza = b.PermanenzaToText_NumeroDiGG(gg);
    EXPECT_EQ(gg, 7.0);
    EXPECT_EQ(b.PermanenzaToText_Breve(),
              TTraduci::Id(599) + u" "_s + u"da 5/lug "_s +
                  TCalvexa_Date_Helper::GetOraInizialeDelPomeriggioAmministrativo_ToString() + u" a 12/lug "_s +
                  TCalvexa_Date_Helper::GetOraFinaleDellaMattinaAmministrativa_ToString() + u" ("_s + lunghezza +
                  u")"_s);
    // The state is forced so that no cancellation has to take place. In the closed states the text
    // is a fixed phrase without days or times.
    b.ImpostaStato_Force(E::POTipo_Prenotazione_Annullata);
    EXPECT_EQ(b.PermanenzaToText_Breve(), TTraduci::Id(600));
    b.ImpostaStato_Force(E::POTipo_Occupazione_Terminata);
    EXPECT_EQ(b.PermanenzaToText_Breve(), TTraduci::Id(601));
}

TEST_F(Prenotazione_Testi, ShortTextOfOneDayNamesTheDayRelativeToToday) {
    struct TCaso {
        TDateTime Giorno;
        TSingoloGiorno_Porzione_Enum Porzione;
        QString Coda;
    };
    using P = TSingoloGiorno_Porzione_Enum;
    // The text changes with the distance from 10 July: today, tomorrow and yesterday have phrases
    // of their own, and any other day gives its date followed by the phrase for the part of the
    // day.
    const TCaso casi[] = {
        {D(7, 10), P::SoloMattina, TTraduci::Id(606)},
        {D(7, 10), P::TuttoIlGiorno, TTraduci::Id(605)},
        {D(7, 10), P::SoloPomeriggio, TTraduci::Id(607)},
        {D(7, 11), P::SoloMattina, TTraduci::Id(609)},
        {D(7, 9), P::SoloPomeriggio, TTraduci::Id(613)},
        {D(7, 20), P::TuttoIlGiorno, u"20/7"_s + TTraduci::Id(614)},
        {D(7, 20), P::SoloPomeriggio, u"20/7"_s + TTraduci::Id(616)},
    };
    for (const TCaso& c : casi) {
        TPrenotazione b;
        b.ImpostaStato_Force(E::POTipo_Occupazione);
        b.ImpostaPermanenza(c.Giorno, c.Porzione);
        double gg = 0;
        EXPECT_EQ(b.PermanenzaToText_Breve(), b.PermanenzaToText_NumeroDiGG(gg) + u"  |  "_s + c.Coda);
    }
    TPrenotazione morning;
    morning.ImpostaStato_Force(E::POTipo_Occupazione);
    morning.ImpostaPermanenza(D(7, 10), P::SoloMattina);
    double gg = 0;
    EXPECT_EQ(morning.PermanenzaToText_NumeroDiGG(gg), TTraduci::Id(561));
    // A morning alone counts as half a day; the number comes back through the parameter beside the
    // text.
    EXPECT_EQ(gg, 0.5);
}

TEST_F(Prenotazione_Testi, AddedSpotEventNamesTheSpotAndItsDays) {
    TPrenotazione b;
    auto one = Posto(u"{A1}", D(7, 5), D(7, 5));
    b.EventiAccaduti_Add_AggiuntoOmbrellone(one.get(), 2);
    auto three = Posto(u"{A1}", D(7, 5), D(7, 7));
    b.EventiAccaduti_Add_AggiuntoOmbrellone(three.get(), 2);
    // A null spot adds nothing, so three calls leave two events.
    b.EventiAccaduti_Add_AggiuntoOmbrellone(nullptr, 2);
    const auto events = b.EventiAccaduti_ToArray();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0]->Descrizione, u"A 1 1g 05/07/2024"_s);
    // Both ends count, so 5 to 7 July makes three days. From two dates on, the text gives the
    // range instead of the single date.
    EXPECT_EQ(events[1]->Descrizione, u"A 1 3gg Da: 05/07/2024 A: 07/07/2024"_s);
    EXPECT_EQ(events[1]->EventoTipo,
              TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_AggiungiOmbrellone);
}

TEST_F(Prenotazione_Testi, SpotLabelsOfTheObservedDays) {
    // A sun-bed is priced by row 1 whatever its own row.
    auto b = Prenotazione(D(7, 1), D(7, 9), {u"{A1}", u"{A3}"});
    // Starts at an impossible value, so the check sees that the call really sets it.
    int32_t count = -1;
    EXPECT_EQ(b->Slot_ToShortText_OmbrCodiceListino(D(7, 2), D(7, 2), false, count), u"Ombre A1 @2, Letti A3 @1"_s);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(TPrenotazione::Slot_ToShortText_OmbrCodiceListino({}, count).isEmpty());
    // The empty selection resets the count left over from the call before instead of leaving the
    // 2.
    EXPECT_EQ(count, 0);
}

TEST_F(Prenotazione_Testi, ResourceTextsWriteQuantitiesAndShortCodes) {
    TPrenotazione_Risorsa_Elenco elenco;
    const TRisorsa* sdr = TCalvexa::Instance().Risorse()->Find(u"{SDR}"_s);
    // The quantity 0 is deliberate: the text below still says 1.
    TPrenotazione_Risorsa* r = elenco.AddFromRisorsa(sdr, 0, 0, 0, 0, true, nullptr);
    r->RisorsaNome = u"SEDIOLA"_s;
    // Without an id there is no short code to look up in the catalogue, so the text falls back on
    // the first four letters of the name, SEDI.
    r->RisorsaId.clear();
    QString text;
    TPrenotazione::BookingResourcesList_GetShortText(elenco.RisorseToArray({}), text);
    EXPECT_EQ(text, u"1 x SEDI"_s);
    TPrenotazione_Risorsa* two = elenco.AddFromRisorsa(sdr, 2, 0, 0, 0, true, nullptr);
    Q_UNUSED(two);
    text.clear();
    TPrenotazione::BookingResourcesList_GetShortText(elenco.RisorseToArray({}), text);
    // Lines are joined by a comma. The second resource still has its id and so shows its short
    // code SDR.
    EXPECT_EQ(text, u"1 x SEDI, 2 x SDR"_s);

    // The spot's package (one umbrella, two sun-beds), then the booking's own resources.
    auto b = Prenotazione(D(7, 1), D(7, 9));
    b->PosizioniSullaSpiaggia()->List().front()->PacchettoId = u"{PK}"_s;
    // In this short style a quantity of one is not written: one umbrella is OMB, two sun-beds are
    // 2LET. The trailing space is part of the result.
    EXPECT_EQ(b->Resources_GetShortText(D(7, 3), u"{A1}"_s, nullptr), u"OMB 2LET "_s);
    b->Risorse()->AddFromRisorsa(sdr, 1, 0, 0, 0, true, nullptr);
    EXPECT_EQ(b->Resources_GetShortText(D(7, 3), u"{A1}"_s, nullptr), u"OMB 2LET + SDR "_s);
    // On 20 July the spot is over and its package drops out. The resource without dates of its own
    // stays, and so does the plus sign in front of it.
    EXPECT_EQ(b->Resources_GetShortText(D(7, 20), u"{A1}"_s, nullptr), u"+ SDR "_s);
    text.clear();
    // Called for the spot alone, this gives the same package in the longer style, with each
    // quantity written out.
    TPrenotazione::PSS_Resources_GetShortText(0, b->PosizioniSullaSpiaggia()->List().front().get(), text, true);
    EXPECT_EQ(text, u"1 x OMB, 2 x LET"_s);
}

}  // namespace
