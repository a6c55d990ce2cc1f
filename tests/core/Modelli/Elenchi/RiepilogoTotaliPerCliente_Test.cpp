/*
 * Builds lists of booking lines and checks which bookings get in, what their lines say and how
 * they sort, with 10 July 2024 as today. Bookings go to CreaRiepilogoPrenotazione with a filter,
 * which is required, and optionally a map of visible ids and a list that receives the bookings
 * passed. The lines are then read through ToSortedArray or the Find methods, and a rebuild
 * replaces them. Long lists are checked against a plain loop that filters and calls PrepareBooking
 * for one booking at a time, and sorting against a stable sort with QCollator.
 */
#include <gtest/gtest.h>

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <memory>
#include <vector>
#include <functional>

#include "Foundation/Exception_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace RiepilogoTotaliPerCliente_Test_detail {
using namespace prenotazione_test;

using P = TPOTipo_Enum;
using SB = TRiepilogoTotaliPerCliente_SortBy_Enum;
using Item = TRiepilogoTotaliPerCliente_Item;

// The id doubles as the booking's code, so a test that searches or sorts by code can name its
// bookings by id. With no name given the guest's name is empty, and the line shows a placeholder
// for it.
std::unique_ptr<TPrenotazione> Booking(const char16_t* a_id, P a_stato, TDateTime a_da, TDateTime a_a,
                                       const char16_t* a_nome = u"") {
    auto b = Prenotazione(a_da, a_a);
    b->Id = S(a_id);
    b->Codice = S(a_id);
    b->OspiteNome = S(a_nome);
    b->ImpostaStato_Force(a_stato);
    return b;
}

class Totali : public PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    // Runs the filter alone: no map of visible ids and no list of the bookings passed. The ids
    // come back in the order built, so a test compares both which bookings are kept and their
    // sequence.
    QStringList Visible(const TRiepilogoTotaliPerCliente_Filter& a_filter, const QList<TPrenotazione*>& a_pos) {
        TRiepilogoTotaliPerCliente_List list;
        list.CreaRiepilogoPrenotazione(a_pos, nullptr, &a_filter, nullptr);
        QStringList out;
        for (const Item* i : list.ToSortedArray(SB::rtpc_sb_NonOrdinare, true)) out << i->PO_Id;
        return out;
    }
};

// One booking for each temporal state, plus a null entry that has to be skipped. A fresh filter
// lets all five through, the cancelled one included.
TEST_F(Totali, FilterByTemporalStateAndRemainingDays) {
    auto future = Booking(u"F", P::POTipo_Prenotazione, D(7, 15), D(7, 20));
    auto running = Booking(u"R", P::POTipo_Occupazione, D(7, 8), D(7, 14));
    auto expired = Booking(u"X", P::POTipo_Prenotazione, D(7, 1), D(7, 5));
    auto over = Booking(u"O", P::POTipo_Occupazione_Terminata, D(7, 1), D(7, 5));
    auto cancelled = Booking(u"C", P::POTipo_Prenotazione_Annullata, D(7, 12), D(7, 14));
    const QList<TPrenotazione*> all{future.get(), running.get(), expired.get(), over.get(), cancelled.get(), nullptr};

    TRiepilogoTotaliPerCliente_Filter f;
    EXPECT_EQ(Visible(f, all), (QStringList{u"F"_s, u"R"_s, u"X"_s, u"O"_s, u"C"_s}));

    f.TemporalState_Future_Visible = f.TemporalState_InProgress_Visible = f.TemporalState_Over_Visible =
        f.TemporalState_Canceled_Visible = false;
    EXPECT_EQ(Visible(f, all), QStringList{u"X"_s});  // expired without check-in: no flag applies

    f.Clear();
    f.NumeroDiGGResidui = 4;  // today 10 July: four days to the 14th
    EXPECT_EQ(Visible(f, all), QStringList{u"R"_s});
    // The number is not a ceiling: R, with 14 - 10 = 4 days left, is kept at 4 and gone at 5.
    f.NumeroDiGGResidui = 5;
    EXPECT_TRUE(Visible(f, all).isEmpty());
}

TEST_F(Totali, FilterByAmountPaymentTextAndDay) {
    auto paid = Booking(u"P1", P::POTipo_Prenotazione, D(7, 10), D(7, 12), u"Rossi");
    paid->Pagato = true;
    paid->TotaleResiduo = C("80");
    auto owes4999 = Booking(u"P2", P::POTipo_Prenotazione, D(7, 10), D(7, 12), u"Bianchi");
    owes4999->TotaleResiduo = C("49.99");
    auto owes50 = Booking(u"P3", P::POTipo_Prenotazione, D(7, 11), D(7, 12), u"Verdi");
    owes50->TotaleResiduo = C("50");
    owes50->ClienteNellaPO()->Targhe = u"AB123CD"_s;
    const QList<TPrenotazione*> all{paid.get(), owes4999.get(), owes50.get()};

    TRiepilogoTotaliPerCliente_Filter f;
    // The bound is included: P3 owes exactly 50 and stays, P2 is a cent short. P1 has 80 left but
    // is marked paid, so it does not count as owing.
    f.ImportoDaPagare = C("50");
    EXPECT_EQ(Visible(f, all), QStringList{u"P3"_s});
    f.Clear();
    f.PagamentoChiuso = TRiepilogoTotaliPerCliente_FilterClose_Enum::rtpc_fc_MostraSoloPagamentoChiuso;
    EXPECT_EQ(Visible(f, all), QStringList{u"P1"_s});
    f.PagamentoChiuso = TRiepilogoTotaliPerCliente_FilterClose_Enum::rtpc_fc_MostraSoloPagamentoAperto;
    EXPECT_EQ(Visible(f, all), (QStringList{u"P2"_s, u"P3"_s}));
    f.Clear();
    // The text is sought without regard to case and as a part of the field: "BIAN" in the guest's
    // name, "ab123" in the number plates, "p1" in the booking's own code or id. Each SetText
    // replaces the text before it.
    f.SetText(u"BIAN"_s);
    EXPECT_EQ(Visible(f, all), QStringList{u"P2"_s});
    f.SetText(u"ab123"_s);
    EXPECT_EQ(Visible(f, all), QStringList{u"P3"_s});
    f.SetText(u"p1"_s);
    EXPECT_EQ(Visible(f, all), QStringList{u"P1"_s});
    f.Clear();
    // An observed date with a time in it, here 0.7 of the 10th, still gives the bookings of that
    // day; P3 starts on the 11th and is left out.
    f.SetObservedDate(D(7, 10) + 0.7);
    EXPECT_EQ(Visible(f, all), (QStringList{u"P1"_s, u"P2"_s}));
}

TEST_F(Totali, TheLineOfABookingObservedOnOneDay) {
    auto po = Booking(u"B", P::POTipo_Prenotazione, D(7, 10), D(7, 14));
    po->ClienteNellaPO()->Richieste = u"Ombra"_s;
    po->TotaleDaPagare = C("120");
    po->TotalePagato = C("20");
    po->TotaleResiduo = C("100");
    Item item(TRiepilogoTotaliPerCliente_ItemKind::rtpcik_Booking);
    // Start and end of the observed period are the same day, which turns on the day texts. The
    // stay counts both ends, 14 - 10 + 1 = 5 days, while the days remaining run from today to the
    // last day, 14 - 10 = 4.
    item.PrepareBooking(po.get(), D(7, 10), D(7, 10));
    EXPECT_EQ(item.PO_GG, 5);
    EXPECT_EQ(item.PO_GG_asText, u"5 giorni"_s);
    EXPECT_EQ(item.PO_TemporalState, TPrenotazioneStatoTemporale_Enum::pstInCorso_SenzaCheckIn);
    EXPECT_EQ(item.PO_GG_Remaining, 4);
    EXPECT_EQ(item.Day_index_of_total, u"Giorno 1 di 5"_s);
    EXPECT_EQ(item.Day_index_of_total_Short, u"1 di 5"_s);
    EXPECT_EQ(item.ObservedDay_DayKind(), TBooking_Slot_DayKind::bsdk_FirstDay);
    EXPECT_EQ(item.Day_Kind_DisplayText, u"Arrivo"_s);
    EXPECT_TRUE(item.Dates_Slots_Resources_Available());
    EXPECT_TRUE(item.ObservedDay_Slots_ContainsFirstDay());
    EXPECT_EQ(item.PostiNum, 1);
    EXPECT_EQ(item.MinValidPriceListRow(), 2);
    EXPECT_EQ(item.MinValidPriceListRow_SpotCode(), u"A1"_s);
    EXPECT_EQ(item.Customer_Name, u"Nome non specificato"_s);
    EXPECT_EQ(item.RichiesteNecessita, u"Richieste: Ombra"_s);
    EXPECT_EQ(item.TotaleResiduo, C("100"));
    EXPECT_EQ(item.TotaleAcquistato, C("120"));

    // Several days: no day texts and no day-by-day object.
    item.PrepareBooking(po.get(), D(7, 10), D(7, 12));
    // The same item is prepared a second time, so this also shows that the day texts of the first
    // call do not linger. The number of spots does not depend on the observed day and stays 1.
    EXPECT_TRUE(item.Day_index_of_total.isEmpty());
    EXPECT_TRUE(item.Day_Kind_DisplayText.isEmpty());
    EXPECT_EQ(item.ObservedDay_DayKind(), TBooking_Slot_DayKind::bsdk_NotSpecified);
    EXPECT_FALSE(item.Dates_Slots_Resources_Available());
    EXPECT_EQ(item.PostiNum, 1);
}

// The state and the days remaining are reckoned from today, 10 July, while the day text belongs to
// the observed day; the two may differ.
struct DayKindCase {
    const char* name;
    P stato;
    TDateTime da, a, observed;
    const char* stateText;
    const char* dayText;
    int remaining;
    const char* remainingText;
};

class Totali_DayKind : public Totali, public testing::WithParamInterface<DayKindCase> {};

TEST_P(Totali_DayKind, TextsOfTheObservedDay) {
    const DayKindCase& c = GetParam();
    auto po = Booking(u"B", c.stato, c.da, c.a);
    Item item(TRiepilogoTotaliPerCliente_ItemKind::rtpcik_Booking);
    // An end of 0 observes the start day alone, so the day texts are filled as with two equal
    // dates.
    item.PrepareBooking(po.get(), c.observed, 0);
    EXPECT_EQ(item.TemporalState_DisplayText, QString::fromUtf8(c.stateText));
    EXPECT_EQ(item.Day_Kind_DisplayText, QString::fromUtf8(c.dayText));
    EXPECT_EQ(item.PO_GG_Remaining, c.remaining);
    EXPECT_EQ(item.PO_GG_Remaining_asText, QString::fromUtf8(c.remainingText));
}

// For a stay already begun the days remaining are the last day less today: 8 to 12 July gives 12 -
// 10 = 2. For one still to begin they are the whole stay with both ends: 12 to 14 July gives 3. At
// 0 the text is empty, and at -1 a word for the state takes its place. In "Expired" the observed
// day, the 7th, lies inside the stay and keeps its day text, though the state, seen from today, is
// already expired.
INSTANTIATE_TEST_SUITE_P(
    Table, Totali_DayKind,
    testing::Values(
        DayKindCase{"OneDay", P::POTipo_Prenotazione, D(7, 10), D(7, 10), D(7, 10), "In corso (senza registrazione)",
                    "Arrivo e Partenza", 0, ""},
        DayKindCase{"BookedLeaving", P::POTipo_Prenotazione, D(7, 8), D(7, 10), D(7, 10),
                    "In corso (senza registrazione)", "Partenza prevista", 0, ""},
        DayKindCase{"BookedPresent", P::POTipo_Prenotazione, D(7, 8), D(7, 12), D(7, 10),
                    "In corso (senza registrazione)", "Presenza prevista", 2, "2 giorni"},
        DayKindCase{"ArrivedToday", P::POTipo_Occupazione, D(7, 10), D(7, 12), D(7, 10), "In corso",
                    "Arrivato oggi 10/07/2024", 2, "2 giorni"},
        DayKindCase{"ArrivedOnAnotherDay", P::POTipo_Occupazione, D(7, 11), D(7, 12), D(7, 11), "In corso",
                    "Arrivato il 11/07/2024", 2, "2 giorni"},
        DayKindCase{"OccupationLeaving", P::POTipo_Occupazione, D(7, 8), D(7, 11), D(7, 11), "In corso", "Partenza",
                    1, "1 giorno"},
        DayKindCase{"ToConfirmArriving", P::POTipo_Prenotazione_InAttesa, D(7, 12), D(7, 14), D(7, 12), "Futuro",
                    "[DACONF] Previsto il 12/07/2024", 3, "3 giorni"},
        DayKindCase{"ToConfirmLeaving", P::POTipo_Prenotazione_InAttesa, D(7, 8), D(7, 12), D(7, 12),
                    "In corso (senza registrazione)", "[DACONF] Partenza prevista il 12/07/2024", 2, "2 giorni"},
        DayKindCase{"ToConfirmOneDay", P::POTipo_Prenotazione_InAttesa, D(7, 12), D(7, 12), D(7, 12), "Futuro",
                    "[DACONF] Arrivo previsto e partenza", 1, "1 giorno"},
        DayKindCase{"EndedObservedOnItsLastDay", P::POTipo_Occupazione_Terminata, D(7, 5), D(7, 9), D(7, 9),
                    "Terminato", "", -1, "Terminato"},
        DayKindCase{"EndedWithoutCheckOut", P::POTipo_Occupazione, D(7, 5), D(7, 9), D(7, 9), "Partenza", "Partenza",
                    -1, "Terminato"},
        DayKindCase{"Expired", P::POTipo_Prenotazione, D(7, 5), D(7, 9), D(7, 7), "Scaduto (senza registrazione)",
                    "Presenza prevista", -1, "Scaduto"},
        DayKindCase{"Cancelled", P::POTipo_Prenotazione_Annullata, D(7, 12), D(7, 14), D(7, 12), "Annullato", "", -1,
                    "Annullato"}),
    [](const testing::TestParamInfo<DayKindCase>& a_info) { return std::string(a_info.param.name); });

TEST_F(Totali, ErrorsAndTheBuildOfTheList) {
    auto po = Booking(u"N", P::POTipo_NON_SPECIFICATO, D(7, 10), D(7, 12));
    auto ok = Booking(u"K", P::POTipo_Prenotazione, D(7, 10), D(7, 12));
    TRiepilogoTotaliPerCliente_List list;
    try {
        // Of the three pointers the filter alone may not be null. FAIL ends the test if nothing is
        // raised.
        list.CreaRiepilogoPrenotazione({ok.get()}, nullptr, nullptr, nullptr);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"CreaRiepilogoPrenotazione Filter == null"_s);
    }
    TRiepilogoTotaliPerCliente_Filter f;
    f.SetObservedDateStart(D(7, 10));
    try {
        // The booking without a state comes second, so the error arises when one line has already
        // been made.
        list.CreaRiepilogoPrenotazione({ok.get(), po.get()}, nullptr, &f, nullptr);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
    EXPECT_EQ(list.Count(), 1);  // the line made before it stays

    const QHash<QString, int32_t> visible{{u"K"_s, 1}};
    // Starts with a booking that must not be in the result, to show that the call replaces the
    // content instead of adding to it.
    QList<TPrenotazione*> out{po.get()};
    // The booking without a state is not in the visible map, so it is skipped before it can raise.
    // The other one, listed twice, makes two lines but is passed once.
    list.CreaRiepilogoPrenotazione({ok.get(), po.get(), ok.get()}, &visible, &f, &out);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(out, QList<TPrenotazione*>{ok.get()});
    const int32_t oldId = list.Find_ByBookingId(u"K"_s)->ViewModelId();
    EXPECT_EQ(list.Max_gg(), 2);
    list.CreaRiepilogoPrenotazione({ok.get()}, nullptr, &f, nullptr);
    // Ids are not used again after a rebuild: one kept from the old list finds nothing, rather
    // than some other line.
    EXPECT_EQ(list.Find_ByViewModelId(oldId), nullptr);
    EXPECT_GT(list.Find_ByBookingId(u"K"_s)->ViewModelId(), oldId);
}

// What a line shows, as the grid, the CSV and the prints read it.
QString Firma(const Item* a_i) {
    QString spots, resources;
    // The day-by-day object can be missing, as when several days are observed; spots and resources
    // then stay empty.
    if (const TBooking_Dates_Slots_Resources* r = a_i->Dates_Slots_Resources()) {
        spots = r->ToShortSlotCodes();
        (void)r->ToResources(resources);
    }
    return QStringList{a_i->PO_Id, a_i->BookingCode, QString::number(int(a_i->BookingState)),
                       QString::number(int(a_i->PO_TemporalState)), a_i->TemporalState_DisplayText,
                       QString::number(a_i->PO_DateStart), QString::number(a_i->PO_DateEnd), a_i->PO_GG_asText,
                       a_i->PO_GG_Remaining_asText, a_i->Day_index_of_total, a_i->Day_index_of_total_Short,
                       a_i->Day_Kind_DisplayText, QString::number(a_i->PostiNum), a_i->MinValidPriceListRow_SpotCode(),
                       a_i->Customer_Name, a_i->Customer_Guests, a_i->TotaleResiduo.ToString(),
                       QString::number(int(a_i->ObservedDay_DayKind())), spots, resources}
        .join(u'|');
}

// A season long enough to be made in parts: its lines, their order and their rising ids are those
// of the bookings taken one at a time, and a booking listed twice, in two parts, is passed once.
TEST_F(Totali, ASeasonMadeInPartsGivesTheLinesOfOneBookingAtATime) {
    const TDateTime giorno = D(7, 15);
    std::vector<std::unique_ptr<TPrenotazione>> bookings;
    QList<TPrenotazione*> pos;
    const P stati[] = {P::POTipo_Prenotazione, P::POTipo_Occupazione, P::POTipo_Prenotazione_InAttesa,
                       P::POTipo_Prenotazione_Annullata, P::POTipo_Occupazione_Terminata};
    const char16_t* celle[] = {u"{A1}", u"{A2}", u"{A3}"};
    for (int n = 0; n < 7000; ++n) {
        // The remainders mix starts, lengths, spots, states and names in a fixed way, so a failure
        // can be repeated. With n = 25 the stay starts on 1 + 5 = 6 July and ends 25 % 9 = 7 days
        // later, on the 13th, on {A2}, as a plain booking for "Ospite 25". When n is a multiple of
        // 11 the name is left empty.
        const TDateTime da = D(7, 1) + n % 20;
        auto b = Prenotazione(da, da + n % 9, {celle[n % 3]});
        b->Id = u"{K%1}"_s.arg(n);
        b->Codice = u"24.%1"_s.arg(n);
        b->OspiteNome = n % 11 == 0 ? QString() : u"Ospite %1"_s.arg(n % 700);
        b->ImpostaStato_Force(stati[n % 5]);
        b->TotaleResiduo = Currency(n % 300);
        b->Pagato = n % 4 == 0;
        pos << b.get();
        bookings.push_back(std::move(b));
    }
    pos[10] = nullptr;
    // 20 is not a multiple of 13, so both entries pass the visible map filled below.
    pos.append(pos[20]);  // the same booking again, in the last part
    QHash<QString, int32_t> visible;
    for (int n = 0; n < 7000; ++n)
        if (n % 13 != 0) visible.insert(bookings[size_t(n)]->Id, 0);
    TRiepilogoTotaliPerCliente_Filter f;
    f.SetObservedDateStart(D(7, 1));
    f.SetObservedDateEnd(D(8, 31));
    // The wide period above serves the filter; this day is the one each line is observed on, and
    // the loop below hands it to PrepareBooking as both start and end.
    f.SetObservedDayForSlots(giorno);
    f.TemporalState_Over_Visible = false;

    QStringList attese;
    QList<TPrenotazione*> passateAttese;
    // Read once, so that the filter and the lines judge all the bookings at the same moment.
    const TDateTime now = TClock::Now();
    for (TPrenotazione* po : pos) {
        // The same three tests decide in the list: a null entry, an id missing from the map and a
        // booking the filter hides make no line. In the map the key alone matters, not the value.
        if (!po || !visible.contains(po->Id) || !f.IsPOVisible(po, now)) continue;
        Item i(TRiepilogoTotaliPerCliente_ItemKind::rtpcik_Booking);
        i.PrepareBooking(po, giorno, giorno, now);
        attese << Firma(&i);
        if (!passateAttese.contains(po)) passateAttese << po;
    }
    // Keeps the comparison from passing on a short or empty list.
    ASSERT_GT(attese.size(), 3000);

    TRiepilogoTotaliPerCliente_List list;
    QList<TPrenotazione*> passate;
    list.CreaRiepilogoPrenotazione(pos, &visible, &f, &passate);
    QStringList fatte;
    // Starting from 0 also requires the first id to be positive. The ids must rise strictly,
    // across the joins between parts too.
    int32_t id = 0;
    for (const Item* i : list.ToSortedArray(SB::rtpc_sb_NonOrdinare, true)) {
        fatte << Firma(i);
        EXPECT_GT(i->ViewModelId(), id);
        id = i->ViewModelId();
        EXPECT_EQ(list.Find_ByViewModelId(id), i);
    }
    EXPECT_EQ(fatte, attese);
    EXPECT_EQ(passate, passateAttese);

    // A booking that cannot be shown, late in the list: the lines before it stay, as in one walk.
    auto guasta = Booking(u"{G}", P::POTipo_NON_SPECIFICATO, giorno, giorno + 2);
    // Without this entry the booking would be skipped and no error would arise.
    visible.insert(guasta->Id, 0);
    QList<TPrenotazione*> conGuasta = pos;
    // It takes index 5000, so the entries 0 to 4999 are those before it, and the loop below works
    // out their lines.
    conGuasta.insert(5000, guasta.get());
    QStringList prima;
    for (qsizetype n = 0; n < 5000; ++n) {
        TPrenotazione* po = conGuasta[n];
        if (!po || !visible.contains(po->Id) || !f.IsPOVisible(po, now)) continue;
        Item i(TRiepilogoTotaliPerCliente_ItemKind::rtpcik_Booking);
        i.PrepareBooking(po, giorno, giorno, now);
        prima << Firma(&i);
    }
    try {
        list.CreaRiepilogoPrenotazione(conGuasta, &visible, &f, &passate);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
    QStringList rimaste;
    for (const Item* i : list.ToSortedArray(SB::rtpc_sb_NonOrdinare, true)) rimaste << Firma(i);
    // Equality also rules out lines of later bookings, which may have been ready in another part
    // when the error came up.
    EXPECT_EQ(rimaste, prima);
}

// Thousands of distinct names, whose keys are made in parts: the order is still the collator's, pair by pair.
TEST_F(Totali, ThousandsOfNamesSortAsTheCollatorComparesThemPairByPair) {
    const QStringList radici{u"alba"_s, u"\u00e0lba"_s, u"Alba"_s, u"de luca"_s, u"De Luca"_s, u"\u00c9clair"_s, u"eclair"_s, u"Zeta"_s};
    std::vector<std::unique_ptr<TPrenotazione>> bookings;
    QList<TPrenotazione*> pos;
    for (int n = 0; n < 2400; ++n) {
        bookings.push_back(Booking(u"K", P::POTipo_Prenotazione, D(7, 10), D(7, 14)));
        bookings.back()->Id = u"K%1"_s.arg(n);
        bookings.back()->Codice = u"24.%1"_s.arg(n % 97);
        // As 7919 and 1200 share no factor, the numbers run through 0 to 1199 before they repeat,
        // and 1200 is a multiple of the 8 roots: n and n + 1200 get the same name. Their codes
        // differ, so the code settles the tie: "alba 0" occurs with 24.0 and with 24.36.
        bookings.back()->OspiteNome = radici[n % radici.size()] + u" "_s + QString::number((n * 7919) % 1200);
        pos << bookings.back().get();
    }
    TRiepilogoTotaliPerCliente_List list;
    TRiepilogoTotaliPerCliente_Filter f;
    list.CreaRiepilogoPrenotazione(pos, nullptr, &f, nullptr);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // Starts from the order built and sorts stably by name, then code. The final check compares
    // pointers, so the very same lines must stand in the same places, not just lines with equal
    // texts.
    QList<Item*> expected = list.ToSortedArray(SB::rtpc_sb_NonOrdinare, true);
    std::stable_sort(expected.begin(), expected.end(), [&](const Item* a, const Item* b) {
        const int c = collator.compare(a->Customer_Name, b->Customer_Name);
        return c != 0 ? c < 0 : collator.compare(a->BookingCode, b->BookingCode) < 0;
    });
    EXPECT_EQ(list.ToSortedArray(SB::rtpc_sb_OspiteNome, true), expected);
}

TEST_F(Totali, PeriodOfTheList) {
    auto ok = Booking(u"K", P::POTipo_Prenotazione, D(7, 10), D(7, 12));
    TRiepilogoTotaliPerCliente_List list;
    TRiepilogoTotaliPerCliente_Filter f;
    list.CreaRiepilogoPrenotazione({ok.get()}, nullptr, &f, nullptr);
    EXPECT_EQ(list.ObservedDateStart(), D(7, 10));  // today
    EXPECT_EQ(list.ObservedDateEnd(), D(7, 10));
    f.SetObservedDateStart(D(7, 11));
    f.SetObservedDateEnd(D(7, 13));
    list.CreaRiepilogoPrenotazione({ok.get()}, nullptr, &f, nullptr);
    EXPECT_EQ(list.ObservedDateEnd(), D(7, 13));
    // The day for the slots wins over the period: both ends become the 12th, though 11 to 13 July
    // is still set.
    f.SetObservedDayForSlots(D(7, 12));
    list.CreaRiepilogoPrenotazione({ok.get()}, nullptr, &f, nullptr);
    EXPECT_EQ(list.ObservedDateStart(), D(7, 12));
    EXPECT_EQ(list.ObservedDateEnd(), D(7, 12));
}

// ---- sorting: three lines A, B, C whose fields each case sets; the expected ascending order.

struct SortCase {
    const char* name;
    SB key;
    // Changes the fields of lines already built. Nothing is worked out again from the bookings, so
    // a case can set values that do not agree with each other.
    std::function<void(Item&, Item&, Item&)> set;
    const char* ascending;
};

class Totali_Sort : public Totali, public testing::WithParamInterface<SortCase> {};

TEST_P(Totali_Sort, KeyThenTieBreaks) {
    auto a = Booking(u"A", P::POTipo_Prenotazione, D(7, 10), D(7, 12));
    auto b = Booking(u"B", P::POTipo_Prenotazione, D(7, 10), D(7, 12));
    auto c = Booking(u"C", P::POTipo_Prenotazione, D(7, 10), D(7, 12));
    TRiepilogoTotaliPerCliente_List list;
    TRiepilogoTotaliPerCliente_Filter f;
    list.CreaRiepilogoPrenotazione({a.get(), b.get(), c.get()}, nullptr, &f, nullptr);
    // The lines are looked up before the fields change. The order is read through PO_Id, so a case
    // is free to alter names and codes.
    GetParam().set(*list.Find_ByBookingId(u"A"_s), *list.Find_ByBookingId(u"B"_s), *list.Find_ByBookingId(u"C"_s));
    const auto order = [&](bool a_az) {
        QString s;
        for (const Item* i : list.ToSortedArray(GetParam().key, a_az)) s += i->PO_Id;
        return s;
    };
    const QString asc = QString::fromLatin1(GetParam().ascending);
    EXPECT_EQ(order(true), asc);
    // The exact reverse is expected, so a case has to leave no two lines tied on every key:
    // nothing would make such a pair change places.
    QString desc = asc;
    std::reverse(desc.begin(), desc.end());
    EXPECT_EQ(order(false), desc);  // the whole chain negated
}

void Names(Item& a, Item& b, Item& c, const char16_t* na, const char16_t* nb, const char16_t* nc) {
    a.Customer_Name = S(na);
    b.Customer_Name = S(nb);
    c.Customer_Name = S(nc);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Totali_Sort,
    testing::Values(
        SortCase{"TemporalState", SB::rtpc_sb_TemporalState,
                 [](Item& a, Item& b, Item& c) {
                     // A comes last by its state. B and C share state and name, so the total
                     // decides: 20 before 30.
                     a.PO_TemporalState = TPrenotazioneStatoTemporale_Enum::pstAnnullato;
                     b.PO_TemporalState = c.PO_TemporalState = TPrenotazioneStatoTemporale_Enum::pstFuturo;
                     Names(a, b, c, u"x", u"y", u"y");
                     b.TotaleAcquistato = C("30");
                     c.TotaleAcquistato = C("20");
                 },
                 "CBA"},
        SortCase{"DateStart", SB::rtpc_sb_DateStart,
                 [](Item& a, Item& b, Item& c) {
                     a.PO_DateStart = D(7, 12);
                     b.PO_DateStart = D(7, 10) + 0.9;
                     c.PO_DateStart = D(7, 10);
                     Names(a, b, c, u"a", u"b", u"a");
                 },
                 "CBA"},
        SortCase{"DateEnd", SB::rtpc_sb_DateEnd,
                 [](Item& a, Item& b, Item& c) {
                     a.PO_DateEnd = D(7, 9);
                     b.PO_DateEnd = c.PO_DateEnd = D(7, 12);
                     Names(a, b, c, u"z", u"n", u"n");
                     b.TotaleAcquistato = C("5");
                     c.TotaleAcquistato = C("1");
                 },
                 "ACB"},
        SortCase{"GG", SB::rtpc_sb_GG,
                 [](Item& a, Item& b, Item& c) {
                     // With equal lengths the days remaining come next and put C first; A and B
                     // tie on those too, and "l" goes before "m".
                     a.PO_GG = b.PO_GG = c.PO_GG = 3;
                     a.PO_GG_Remaining = b.PO_GG_Remaining = 2;
                     c.PO_GG_Remaining = 1;
                     Names(a, b, c, u"m", u"l", u"z");
                 },
                 "CBA"},
        SortCase{"GGResidui", SB::rtpc_sb_GGResidui,
                 [](Item& a, Item& b, Item& c) {
                     a.PO_GG_Remaining = -1;
                     b.PO_GG_Remaining = c.PO_GG_Remaining = 4;
                     Names(a, b, c, u"z", u"n", u"m");
                 },
                 "ACB"},
        SortCase{"DayKind", SB::rtpc_sb_DayKind,
                 [](Item& a, Item& b, Item& c) {
                     a.Day_Kind_DisplayText = u"Presenza"_s;
                     b.Day_Kind_DisplayText = u"Arrivo"_s;
                     c.Day_Kind_DisplayText = u"Partenza"_s;
                 },
                 "BCA"},
        SortCase{"CodicePosto", SB::rtpc_sb_CodicePosto,
                 [](Item& a, Item& b, Item& c) {
                     Names(a, b, c, u"b", u"a", u"a");
                     b.TotaleAcquistato = C("9");
                     c.TotaleAcquistato = C("3");
                 },
                 "CBA"},  // all on spot A1
        SortCase{"OspiteNome", SB::rtpc_sb_OspiteNome,
                 [](Item& a, Item& b, Item& c) {
                     // A and C share the name, so the code decides: C still has its own code "C",
                     // which precedes "Z9".
                     Names(a, b, c, u"Rossi", u"Bianchi", u"Rossi");
                     a.BookingCode = u"Z9"_s;
                 },
                 "BCA"},
        SortCase{"Chiuso", SB::rtpc_sb_Chiuso,
                 [](Item& a, Item& b, Item& c) {
                     // Closed lines come first in ascending order. B goes before C by name,
                     // although its total is the larger one.
                     a.Chiuso = false;
                     b.Chiuso = c.Chiuso = true;
                     b.TotaleAcquistato = C("10.80");
                     c.TotaleAcquistato = C("10.20");
                     Names(a, b, c, u"a", u"a", u"b");
                 },
                 "BCA"},
        SortCase{"TotaleAcquistiByWholeUnits", SB::rtpc_sb_TotaleAcquisti,
                 [](Item& a, Item& b, Item& c) {
                     // 10.80 and 10.20 differ by less than a whole unit and count as equal, so
                     // Anna goes before Bruno; 9 is more than a unit below both.
                     a.TotaleAcquistato = C("10.80");
                     b.TotaleAcquistato = C("10.20");
                     c.TotaleAcquistato = C("9");
                     Names(a, b, c, u"Anna", u"Bruno", u"Carla");
                 },
                 "CAB"},
        SortCase{"TotalePagamenti", SB::rtpc_sb_TotalePagamenti,
                 [](Item& a, Item& b, Item& c) {
                     // 99.5 and 100 lie half a unit apart and count as equal, so "a" goes before
                     // "c". It is the difference that is cut to whole units, not each amount: cut
                     // to 99 and 100 they would put C before A.
                     a.TotalePagato = C("100");
                     b.TotalePagato = C("-5");
                     c.TotalePagato = C("99.5");
                     Names(a, b, c, u"a", u"b", u"c");
                 },
                 "BAC"},
        SortCase{"TotaleResiduo", SB::rtpc_sb_TotaleResiduo,
                 [](Item& a, Item& b, Item& c) {
                     a.TotaleResiduo = C("3");
                     b.TotaleResiduo = C("1");
                     c.TotaleResiduo = C("2");
                 },
                 "BCA"},
        SortCase{"BookingCode", SB::rtpc_sb_BookingCode,
                 [](Item& a, Item& b, Item& c) {
                     a.BookingCode = b.BookingCode = u"K1"_s;
                     c.BookingCode = u"J7"_s;
                     Names(a, b, c, u"z", u"y", u"x");
                 },
                 "CBA"}),
    [](const testing::TestParamInfo<SortCase>& a_info) { return std::string(a_info.param.name); });

TEST_F(Totali, NoSortKeepsTheOrderBuilt) {
    auto a = Booking(u"A", P::POTipo_Prenotazione, D(7, 10), D(7, 12), u"z");
    auto b = Booking(u"B", P::POTipo_Prenotazione, D(7, 10), D(7, 12), u"a");
    TRiepilogoTotaliPerCliente_List list;
    TRiepilogoTotaliPerCliente_Filter f;
    list.CreaRiepilogoPrenotazione({a.get(), b.get()}, nullptr, &f, nullptr);
    // The bare value 14 behaves like no sorting. The descending flag has no effect in either case:
    // A, built first, is still first.
    for (auto key : {SB::rtpc_sb_NonOrdinare, static_cast<SB>(14)}) {
        const auto arr = list.ToSortedArray(key, false);
        ASSERT_EQ(arr.size(), 2);
        EXPECT_EQ(arr[0]->PO_Id, u"A"_s);
    }
}

// Names that the collator orders apart from their code points (case, accents, blanks, repeats): the
// sorted lines equal a plain sort that asks the collator for every pair.
TEST_F(Totali, NamesSortAsTheCollatorComparesThemPairByPair) {
    const QStringList names{u"Zeta"_s, u"\u00e0lba"_s, u"Alba"_s, u"alba"_s, u"\u00c9clair"_s, u"eclair"_s, QString(),
                            u"b"_s,    u"Alba"_s,       u"ALBA"_s, u"de Luca"_s, u"De Luca"_s, u"DeLuca"_s, u"\u00e0lba"_s};
    std::vector<std::unique_ptr<TPrenotazione>> bookings;
    QList<TPrenotazione*> pos;
    for (int n = 0; n < names.size(); ++n) {
        // Ids run down from K14 to K01, against the order built, and two digits make them sort as
        // text like numbers. The two "Alba" entries get K12 and K06, so the tie on the name has to
        // turn them round when sorted by name and code.
        const QString id = u"K%1"_s.arg(names.size() - n, 2, 10, QLatin1Char('0'));
        bookings.push_back(Booking(reinterpret_cast<const char16_t*>(id.utf16()), P::POTipo_Prenotazione,
                                   D(7, 10 + n % 3), D(7, 14)));
        bookings.back()->OspiteNome = names[n];
        pos << bookings.back().get();
    }
    TRiepilogoTotaliPerCliente_List list;
    TRiepilogoTotaliPerCliente_Filter f;
    list.CreaRiepilogoPrenotazione(pos, nullptr, &f, nullptr);
    ASSERT_EQ(list.Count(), names.size());

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    const auto sign = [](int a_v) { return a_v < 0 ? -1 : (a_v > 0 ? 1 : 0); };
    for (const SB key : {SB::rtpc_sb_OspiteNome, SB::rtpc_sb_BookingCode, SB::rtpc_sb_DateStart}) {
        for (const bool az : {true, false}) {
            SCOPED_TRACE(testing::Message() << int(key) << (az ? " az" : " za"));
            QList<Item*> expected = list.ToSortedArray(SB::rtpc_sb_NonOrdinare, true);
            const auto chain = [&](const Item* a, const Item* b) {
                int c = 0;
                if (key == SB::rtpc_sb_DateStart) {
                    // Dates are compared by whole days, with the fraction of the difference cut
                    // off.
                    c = sign(int(a->PO_DateStart - b->PO_DateStart));
                    if (c == 0) c = sign(collator.compare(a->Customer_Name, b->Customer_Name));
                } else if (key == SB::rtpc_sb_OspiteNome) {
                    c = sign(collator.compare(a->Customer_Name, b->Customer_Name));
                    if (c == 0) c = sign(collator.compare(a->BookingCode, b->BookingCode));
                } else {
                    c = sign(collator.compare(a->BookingCode, b->BookingCode));
                    if (c == 0) c = sign(collator.compare(a->Customer_Name, b->Customer_Name));
                }
                // Negating the result reverses the tie-breaks along with the key, but a full tie
                // stays 0.
                return az ? c : -c;
            };
            // Stability matters by start date: the two "Alba" lines both start on the 12th and tie
            // on the name too, so K12 stays before K06, as built, in both directions. The code in
            // the compared texts makes that order visible.
            std::stable_sort(expected.begin(), expected.end(), [&](const Item* a, const Item* b) { return chain(a, b) < 0; });
            QStringList want, got;
            for (const Item* i : expected) want << i->Customer_Name + u"/"_s + i->BookingCode;
            for (const Item* i : list.ToSortedArray(key, az)) got << i->Customer_Name + u"/"_s + i->BookingCode;
            EXPECT_EQ(got, want);
        }
    }
}

}  // namespace RiepilogoTotaliPerCliente_Test_detail
