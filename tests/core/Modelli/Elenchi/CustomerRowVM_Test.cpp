#include <gtest/gtest.h>

#include <QLocale>

#include "Modelli/Elenchi/CustomerRowVM_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"

using namespace Qt::StringLiterals;

namespace CustomerRowVM_Test_detail {

using namespace prenotazione_test;

namespace {

using E = TPOTipo_Enum;
using OB = TCustomerRowVM_List_OrderBy;
using TS = TCustomerListFilter_BookingTemporalState;
using TF = TCustomerListFilter_TuttiSullaSpiaggiaNoShow;

// Today is Wednesday 10 July 2024 (the fixture's clock).
class CustomerRows : public PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    static std::unique_ptr<TCustomerRowVM> Row(const QString& a_name, E a_state, int a_fromDay, int a_toDay,
                                               const QString& a_code = QString()) {
        auto r = std::make_unique<TCustomerRowVM>();
        r->ColumnValue_Name = a_name;
        r->BookingState = a_state;
        r->BookingDateStart = D(7, a_fromDay);
        r->BookingDateEnd = D(7, a_toDay);
        r->BookingDays = a_toDay - a_fromDay + 1;
        r->BookingCode = a_code.isEmpty() ? a_name : a_code;
        return r;
    }
    static QStringList Names(const QList<TCustomerRowVM*>& a_rows) {
        QStringList out;
        for (const TCustomerRowVM* r : a_rows) out.append(r->ColumnValue_Name);
        return out;
    }
};

struct TStateCase {
    const char* Name;
    E State;
    int From, To;
    const char16_t* Text;
    bool InCorso, Futuro, Passato, DaConfermare, Arrivo, Partenza;
    int Residui;
};

TEST_F(CustomerRows, DerivedStatesAroundToday) {
    const TStateCase cases[] = {
        {"CancelledStartingToday", E::POTipo_Prenotazione_Annullata, 10, 12, u"No: Annullata", false, false, true,
         false, true, false, 0},
        {"EndedOccupation", E::POTipo_Occupazione_Terminata, 1, 20, u"No: Terminata", false, false, true, false,
         false, false, 0},
        {"OnHoldInProgress", E::POTipo_Prenotazione_InAttesa, 8, 12, u"Si: Da confermare", true, false, false, true,
         false, false, 3},
        {"EndingToday", E::POTipo_Occupazione, 8, 10, u"Si", true, false, false, false, false, true, 1},
        {"FutureEndingInTenDays", E::POTipo_Prenotazione, 12, 20, u"No: Futuro", false, true, false, false, false,
         false, 11},
        {"Over", E::POTipo_Prenotazione, 1, 9, u"No: Passato", false, false, true, false, false, false, 0},
    };
    for (const TStateCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto r = Row(u"X"_s, c.State, c.From, c.To);
        EXPECT_EQ(r->GetDisplayText_InCorso_IgnoraNoShow(), QString::fromUtf16(c.Text));
        EXPECT_EQ(r->IsInCorso_IgnoraNoShow(), c.InCorso);
        EXPECT_EQ(r->IsTemporalState_Futuro(), c.Futuro);
        EXPECT_EQ(r->IsTemporalState_Passato(), c.Passato);
        EXPECT_EQ(r->IsPrenotazioneDaConfermare(), c.DaConfermare);
        EXPECT_EQ(r->IsArrivo(), c.Arrivo);
        EXPECT_EQ(r->IsPartenza(), c.Partenza);
        EXPECT_EQ(r->GetGiorniResidui(), c.Residui);
    }
}

TEST_F(CustomerRows, NoShowTodayLeavesTheBeach) {
    auto r = Row(u"X"_s, E::POTipo_Occupazione, 8, 12);
    r->FIsNoShow_Today = true;
    EXPECT_TRUE(r->IsInCorso_IgnoraNoShow());
    EXPECT_FALSE(r->IsInCorso_ConsideraNoShow());
    EXPECT_TRUE(r->IsNoShow());
    r->BookingState = E::POTipo_Prenotazione_Annullata;
    EXPECT_FALSE(r->IsNoShow());
}

TEST_F(CustomerRows, ViewModelIdsGrowAndAreNeverReused) {
    TCustomerRowVM a, b;
    EXPECT_GT(a.FViewModelId, 0);
    EXPECT_EQ(b.FViewModelId, a.FViewModelId + 1);
}

TEST_F(CustomerRows, FilterTable) {
    TCustomerRowVM_List list;
    auto add = [&](std::unique_ptr<TCustomerRowVM> r) {
        TCustomerRowVM* p = r.get();
        list.Add(std::move(r));
        return p;
    };
    TCustomerRowVM* paid0 = add(Row(u"Pagato Zero"_s, E::POTipo_Occupazione, 8, 12));
    paid0->Pagato = true;
    TCustomerRowVM* due80 = add(Row(u"Deve Ottanta"_s, E::POTipo_Occupazione, 8, 10));
    due80->ResiduoDaPagare = C("80");
    TCustomerRowVM* due100 = add(Row(u"Deve Cento"_s, E::POTipo_Prenotazione, 12, 20, u"BK-777"_s));
    due100->ResiduoDaPagare = C("100");
    due100->ColumnValue_Tel = u"+39 333 9876"_s;
    due100->CustomerFlag_Star_IsOn = true;
    due100->TypeOfContractId = 2;
    TCustomerRowVM* hold = add(Row(u"Maria Àlvarez"_s, E::POTipo_Prenotazione_InAttesa, 9, 11));
    hold->ColumnValue_Email = u"maria@example.it"_s;
    list.Add(nullptr);
    EXPECT_EQ(list.Count(), 4);

    struct TCase {
        const char* Name;
        std::function<void(TCustomerRowVM_ToArray_Args&)> Set;
        QList<TCustomerRowVM*> Expected;
    };
    const TCase cases[] = {
        {"NeutralKeepsAll", [](auto&) {}, {paid0, due80, due100, hold}},
        {"OnlySpacesFilterNothing", [](auto& a) { a.SearchText = u"   "_s; }, {paid0, due80, due100, hold}},
        {"AmountDue100", [](auto& a) { a.AmountDue = C("100"); }, {paid0, due100}},
        {"MixedCaseSearchFindsName", [](auto& a) { a.SearchText = u" mARIA àL "_s; }, {hold}},
        {"SearchFindsCode", [](auto& a) { a.SearchText = u"bk-7"_s; }, {due100}},
        {"SearchFindsTelephone", [](auto& a) { a.SearchText = u"9876"_s; }, {due100}},
        {"SearchFindsEmail", [](auto& a) { a.SearchText = u"@example"_s; }, {hold}},
        {"SearchFindsDatesText", [](auto& a) { a.SearchText = u"(5 giorni)"_s; }, {}},
        {"DepartureWithinOneDay", [](auto& a) { a.DepartureDays = 1; }, {due80}},
        {"DepartureNeverAFutureStay", [](auto& a) { a.DepartureDays = 30; }, {paid0, due80, hold}},
        {"MinDays5", [](auto& a) { a.MinDays = 5; }, {paid0, due100}},
        {"ContractType", [](auto& a) { a.TypeOfContractId = 2; }, {due100}},
        {"Future", [](auto& a) { a.TemporalState = TS::clf_bts_Futuro; }, {due100}},
        {"ToBeConfirmed", [](auto& a) { a.TemporalState = TS::clf_bts_DaConfermare; }, {hold}},
        {"Star", [](auto& a) { a.GuestFlag = TCustomer_Flag::cf_Star; }, {due100}},
        {"Departures", [](auto& a) { a.TopFilter = TF::clf_tsp_Partenze; }, {due80}},
        {"AllIsNeutral", [](auto& a) { a.TopFilter = TF::clf_tsp_Tutti; }, {paid0, due80, due100, hold}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TCustomerRowVM_ToArray_Args a;
        a.OrderBy = OB::crvmlob_DateStart;
        c.Set(a);
        QList<TCustomerRowVM*> got = list.ToArray(a);
        QList<TCustomerRowVM*> want = c.Expected;
        // Compare as sets here; the order is pinned by the sort tests.
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
}

TEST_F(CustomerRows, SortKeys) {
    TCustomerRowVM_List list;
    list.Add(Row(u"Bianchi"_s, E::POTipo_Prenotazione, 12, 20));       // future, 11 left
    list.Add(Row(u"Conti"_s, E::POTipo_Occupazione, 8, 10));           // in progress, 1 left
    list.Add(Row(u"Amato"_s, E::POTipo_Prenotazione_InAttesa, 9, 14)); // in progress on hold, 5 left
    list.Add(Row(u"Esposito"_s, E::POTipo_Prenotazione, 1, 5));        // over
    list.Add(Row(u"Ferri"_s, E::POTipo_Prenotazione_Annullata, 9, 12)); // cancelled
    list.Add(Row(u"Davoli"_s, E::POTipo_Occupazione, 3, 13));          // in progress, 4 left

    auto sorted = [&](OB a_ob, bool a_asc) {
        TCustomerRowVM_ToArray_Args a;
        a.OrderBy = a_ob;
        a.Ascending = a_asc;
        return Names(list.ToArray(a));
    };
    EXPECT_EQ(sorted(OB::crvmlob_Name, true),
              QStringList({u"Amato"_s, u"Bianchi"_s, u"Conti"_s, u"Davoli"_s, u"Esposito"_s, u"Ferri"_s}));
    EXPECT_EQ(sorted(OB::crvmlob_Name, false),
              QStringList({u"Ferri"_s, u"Esposito"_s, u"Davoli"_s, u"Conti"_s, u"Bianchi"_s, u"Amato"_s}));
    // Rank: in progress 2 (the one on hold too), future 3, past 4; then by start.
    EXPECT_EQ(sorted(OB::crvmlob_TemporalState, true),
              QStringList({u"Davoli"_s, u"Conti"_s, u"Amato"_s, u"Bianchi"_s, u"Esposito"_s, u"Ferri"_s}));
    EXPECT_EQ(sorted(OB::crvmlob_DateStart, true),
              QStringList({u"Esposito"_s, u"Davoli"_s, u"Conti"_s, u"Ferri"_s, u"Amato"_s, u"Bianchi"_s}));
    EXPECT_EQ(sorted(OB::crvmlob_Days, true),
              QStringList({u"Conti"_s, u"Ferri"_s, u"Esposito"_s, u"Amato"_s, u"Bianchi"_s, u"Davoli"_s}));
    // Days left: those in progress first in both directions.
    EXPECT_EQ(sorted(OB::crvmlob_GiorniResidui, true),
              QStringList({u"Conti"_s, u"Davoli"_s, u"Amato"_s, u"Esposito"_s, u"Ferri"_s, u"Bianchi"_s}));
    EXPECT_EQ(sorted(OB::crvmlob_GiorniResidui, false),
              QStringList({u"Amato"_s, u"Davoli"_s, u"Conti"_s, u"Bianchi"_s, u"Ferri"_s, u"Esposito"_s}));
    // "In corso": in progress first by days left, then the texts "No: Annullata", "No: Futuro",
    // "No: Passato".
    EXPECT_EQ(sorted(OB::crvmlob_InCorso_DisplayText, true),
              QStringList({u"Conti"_s, u"Davoli"_s, u"Amato"_s, u"Ferri"_s, u"Bianchi"_s, u"Esposito"_s}));
}

TEST_F(CustomerRows, FindDeleteAndNull) {
    TCustomerRowVM_List list;
    auto r = Row(u"A"_s, E::POTipo_Prenotazione, 1, 2);
    const int32_t id = r->FViewModelId;
    list.Add(std::move(r));
    EXPECT_NE(list.Find(id), nullptr);
    EXPECT_FALSE(list.Delete(id + 1000));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.Delete(id));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Find(id), nullptr);
}

TEST_F(CustomerRows, ConverterFillsTheRow) {
    auto one = Prenotazione(D(7, 10), D(7, 10));
    one->OspiteNome = u"Rossi"_s;
    TCustomerRowVM r1;
    TBooking_CustomerRowVM_Converter::Booking_in_CustomerRowVM(one.get(), &r1, D(7, 10));
    EXPECT_EQ(r1.BookingDays, 1);
    EXPECT_EQ(r1.ColumnValue_Dates, u"10/07/2024 (1 giorno)"_s);

    auto b = Prenotazione(D(7, 1), D(7, 3), {u"{A1}", u"{A3}"});
    b->Id = u"{BK}"_s;
    b->Codice = u"C-1"_s;
    b->SetOspiteId(u"{G}"_s);
    b->OspiteNome = u"Anna"_s;
    b->SetOspiteTelefono(u"333"_s);
    b->SetOspiteEmail(u"a@b.it"_s);
    b->Pagato = true;
    b->TotaleResiduo = C("12.50");
    b->ClienteNellaPO()->DomiciliatoPresso = u"Hotel Mare"_s;
    b->ClienteNellaPO()->CustomerFlag_Pin = true;
    b->ClienteNellaPO()->FlagSegnalato = true;
    b->NoShowList_CreaSeNecessario();
    auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
    ns->CellaId = u"{A3}"_s;
    ns->DataDa = D(7, 2);
    ns->DataA = D(7, 2);
    b->NowShowList()->Add(std::move(ns));

    TCustomerRowVM r;
    TBooking_CustomerRowVM_Converter::Booking_in_CustomerRowVM(b.get(), &r, D(7, 2));
    EXPECT_EQ(r.BookingId, u"{BK}"_s);
    EXPECT_EQ(r.CustomerId, u"{G}"_s);
    EXPECT_EQ(r.BookingCode, u"C-1"_s);
    EXPECT_EQ(r.BookingDays, 3);
    EXPECT_EQ(r.ColumnValue_Dates, u"01/07/2024 - 03/07/2024 (3 giorni)"_s);
    EXPECT_EQ(r.DomiciliatoPresso, u"Hotel Mare"_s);
    EXPECT_TRUE(r.Pagato);
    EXPECT_EQ(r.ResiduoDaPagare, C("12.50"));
    EXPECT_TRUE(r.CustomerFlag_Pin_IsOn);
    EXPECT_TRUE(r.CustomerFlag_Bookmark_IsOn);
    EXPECT_FALSE(r.CustomerFlag_Star_IsOn);
    EXPECT_EQ(r.TypeOfContractId, 0);
    EXPECT_TRUE(r.FIsNoShow_Today);
    TBooking_CustomerRowVM_Converter::Booking_in_CustomerRowVM(b.get(), &r, D(7, 3));
    EXPECT_FALSE(r.FIsNoShow_Today);
}

TEST_F(CustomerRows, OnlyGuestSideFieldsTravelBack) {
    auto b = Prenotazione(D(7, 1), D(7, 3));
    b->Codice = u"C-1"_s;
    b->TotaleResiduo = C("40");
    b->ClienteNellaPO()->FlagLeale = true;  // bit 1 stays
    TCustomerRowVM r;
    TBooking_CustomerRowVM_Converter::Booking_in_CustomerRowVM(b.get(), &r, D(7, 1));
    r.ColumnValue_Name = u"Nuovo Nome"_s;
    r.ColumnValue_Tel = u"111"_s;
    r.ColumnValue_Email = u"n@n.it"_s;
    r.DomiciliatoPresso = u"Villa"_s;
    r.Pagato = true;
    r.CustomerFlag_Star_IsOn = true;
    r.CustomerFlag_Bookmark_IsOn = true;
    r.BookingCode = u"ALTRO"_s;
    r.ResiduoDaPagare = C("0");
    r.BookingDateStart = D(8, 1);
    r.BookingState = E::POTipo_Prenotazione_Annullata;
    TBooking_CustomerRowVM_Converter::CustomerRowVM_in_Booking(&r, b.get());
    EXPECT_EQ(b->OspiteNome, u"Nuovo Nome"_s);
    EXPECT_EQ(b->ClienteNellaPO()->NomeVisualizzato, u"Nuovo Nome"_s);
    EXPECT_EQ(b->OspiteTelefono(), u"111"_s);
    EXPECT_EQ(b->ClienteNellaPO()->Telefono, u"111"_s);
    EXPECT_EQ(b->OspiteEmail(), u"n@n.it"_s);
    EXPECT_EQ(b->ClienteNellaPO()->DomiciliatoPresso, u"Villa"_s);
    EXPECT_TRUE(b->Pagato);
    // Bits: 0 reported (bookmark), 1 loyal, 7 star.
    EXPECT_EQ(b->OspiteFlag, 1 | 2 | 128);
    EXPECT_EQ(b->Codice, u"C-1"_s);
    EXPECT_EQ(b->TotaleResiduo, C("40"));
    EXPECT_EQ(b->DataOraDa(), D(7, 1));
    EXPECT_EQ(b->Stato(), E::POTipo_Prenotazione);
}

}  // namespace

}  // namespace CustomerRowVM_Test_detail
