/*
 * Checks the lists, chart figures and JSON pairs that are derived from bookings and resources. The
 * tests build their objects in memory, pass them to a factory or static function and compare the
 * resulting rows, counts and texts. The list and statistics tests share a fixture with a fixed
 * clock, so that texts about "today" do not depend on when they run; the JSON test needs no clock.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "../../Modelli/FixedClockTestSupport.h"
#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Elenchi/ExpectedGuests_List_ViewModel_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Pagamenti/CX_AcquistiEPagamenti_Elenco_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Statistiche/Stat_RecuperaOspiti_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Foundation/TJSONWriterHelper_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace PagamentiListeEStatistiche_Test_detail {

// The year is fixed at 2024, which the expected texts further down spell out.
TDateTime D(int a_month, int a_day) { return DateTimeCore::EncodeDate(2024, a_month, a_day); }
TDateTime DT(int a_month, int a_day, int a_h, int a_m) { return DateTimeCore::EncodeDateTime(2024, a_month, a_day, a_h, a_m, 0, 0); }

class Liste : public calvexa_test::TFixedClockTest {
protected:
    // Ten minutes before midnight, so a test can cross into the next day by moving the clock to
    // 00:10.
    Liste() : TFixedClockTest(DT(7, 10, 23, 50)) {}
};

// ---- purchases and payments of one booking

std::unique_ptr<TPOS_Acquisto> Acquisto(int32_t a_num, TDateTime a_when, const char* a_total, const QString& a_nome) {
    // With a total, the row's fixed price takes precedence over unit prices. Without one, the row
    // gets a time unit for which no price exists, and the list then shows an error text. The total
    // must be a whole number in text form: toInt gives 0 for something like "12.5".
    auto a = std::make_unique<TPOS_Acquisto>();
    a->NumeroProgressivo = a_num;
    a->DataDiCreazione = a_when;
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->ModelType = TModelTypes::Risorsa;
    r->ModelId = u"{R}"_s;
    r->Nome = a_nome;
    r->Qta = 1;
    if (a_total) {
        r->PrioritaPrezzoTotale = true;
        r->PrezzoTotale = Currency(QString::fromLatin1(a_total).toInt());
    } else {
        r->PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_MezzaGiornata;  // a unit no row is priced in
    }
    a->Add(std::move(r));
    return a;
}

// Both times get the same value, so the tests do not tell which of them the list sorts by. The
// purchase number links the payment to a purchase and need not match an existing one.
void Pagamento(TPrenotazione& b, TDateTime a_when, int a_importo, int32_t a_acquisto, const QString& a_descr) {
    auto p = std::make_unique<TPrenotazione_Pagamento>();
    p->DataOraOperazione = a_when;
    p->DataOraRegistrazione = a_when;
    p->Importo = Currency(a_importo);
    p->Sorgente_POSAcquisto_NumeroProgressivo = a_acquisto;
    p->Descrizione = a_descr;
    b.GetPagamentiList()->Add(std::move(p));
}

// The payments are added out of order, so the result proves sorting by time: purchase 1 and the
// payment of 50 on 2 July, purchase 2 on 3 July, purchase 3 and its payment on 4 July, the refund
// on 5 July.
TEST_F(Liste, PurchasesAndPaymentsComeInTheOrderTheyHappened) {
    TPrenotazione b;
    b.POS_Acquisti()->Add(Acquisto(1, DT(7, 2, 9, 0), "100", u"Ombrellone"_s));
    b.POS_Acquisti()->Add(Acquisto(2, DT(7, 3, 9, 0), nullptr, u"Lettino"_s));
    b.POS_Acquisti()->Add(Acquisto(3, DT(7, 4, 10, 0), "30", u"Sdraio"_s));
    Pagamento(b, DT(7, 4, 10, 0), 30, 3, u"acconto"_s);  // the same instant as purchase 3
    Pagamento(b, DT(7, 2, 12, 0), 50, 9, u"contanti"_s);  // purchase 9 does not exist
    Pagamento(b, DT(7, 5, 8, 0), -10, 0, u"rimborso"_s);

    auto list = TCX_AcquistiEPagamenti_Elenco_ViewModel_Factory().CreateList(&b);
    const auto rows = list->ToArray();
    ASSERT_EQ(rows.size(), 6);
    using K = TCX_AcquistiEPagamenti_OperazioneTipo_Enum;
    EXPECT_EQ(rows[0]->FCausale, u"Ombrellone."_s);
    EXPECT_EQ(rows[0]->FTotaleAcquisto_AsText, Format(u"%m"_s, {Currency(100)}));
    EXPECT_EQ(rows[0]->FTotalePagamento_AsText, QString());
    EXPECT_EQ(rows[1]->FOperazioneTipo, K::cx_ap_Pagamento);
    // The payment names purchase 9, which is not there, so its own description is shown instead.
    EXPECT_EQ(rows[1]->FCausale, u"contanti"_s);
    EXPECT_EQ(rows[1]->FTotalePagamento_AsText, Format(u"%m"_s, {Currency(50)}));
    // A purchase that cannot be priced stays in the list and shows the error in both amount
    // columns.
    EXPECT_EQ(rows[2]->FTotaleAcquisto_AsText, u"ERR"_s);
    EXPECT_EQ(rows[2]->FTotalePagamento_AsText, u"ERR"_s);
    // Purchase before payment at the same instant.
    EXPECT_EQ(rows[3]->FOperazioneTipo, K::cx_ap_Acquisto);
    EXPECT_EQ(rows[4]->FOperazioneTipo, K::cx_ap_Pagamento);
    // When the purchase exists, a reference to it replaces the payment's own description
    // "acconto".
    EXPECT_EQ(rows[4]->FCausale, Format(u"Per acquisto n. %d del %s"_s, {3, DateTimeToStr(DT(7, 4, 10, 0))}));
    EXPECT_EQ(rows[4]->FDataOperazione_Local_AsText, DateTimeToStr(DT(7, 4, 10, 0)));
    EXPECT_EQ(rows[5]->FTotalePagamento_AsText, Format(u"%m"_s, {Currency(-10)}));
    EXPECT_EQ(list->Find_byVMId(rows[5]->FViewModelId), rows[5]);

    // No booking gives an empty list, not a null one, so callers can count it directly.
    EXPECT_EQ(TCX_AcquistiEPagamenti_Elenco_ViewModel_Factory().CreateList(nullptr)->Count(), 0);
    TPrenotazione vuota;
    EXPECT_EQ(TCX_AcquistiEPagamenti_Elenco_ViewModel_Factory().CreateList(&vuota)->Count(), 0);
}

// ---- expected guests

std::unique_ptr<TPrenotazione> Booking(const QString& a_id, TPOTipo_Enum a_stato, TDateTime a_da, TDateTime a_a) {
    // An end of 0 means a stay without an end date. The stay is then restored without one, while
    // its position still needs a last day and gets the first day again. The booking has one
    // position, on {A1}.
    auto b = std::make_unique<TPrenotazione>();
    b->Id = a_id;
    b->Codice = a_id;
    b->ImpostaStato_Force(a_stato);
    if (a_a > 0)
        b->ImpostaPermanenza(a_da, true, a_a, true);
    else
        b->Ripristina_Permanenza(false, a_da, true, 0, true);
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    p->CellaId = u"{A1}"_s;
    p->SpiaggiaId = u"{S1}"_s;
    p->DataDa = a_da;
    p->DataA = a_a > 0 ? a_a : a_da;
    b->PosizioniSullaSpiaggia()->Add(std::move(p));
    return b;
}

// Cancelled and ended bookings are left out, and so is the one that began the day before, although
// it still covers the day. The others keep the order in which they were added.
TEST_F(Liste, ExpectedGuestsAreTheOpenStaysBeginningOnTheDay) {
    using T = TPOTipo_Enum;
    TElencoDi_Prenotazione l;
    l.Add(Booking(u"P"_s, T::POTipo_Prenotazione, D(7, 10), D(7, 12)));
    l.Add(Booking(u"O"_s, T::POTipo_Occupazione, D(7, 10), D(7, 10)));
    l.Add(Booking(u"H"_s, T::POTipo_Prenotazione_InAttesa, D(7, 10), D(7, 11)));
    l.Add(Booking(u"C"_s, T::POTipo_Prenotazione_Annullata, D(7, 10), D(7, 12)));
    l.Add(Booking(u"E"_s, T::POTipo_Occupazione_Terminata, D(7, 10), D(7, 12)));
    l.Add(Booking(u"IERI"_s, T::POTipo_Occupazione, D(7, 9), D(7, 12)));
    l.Add(Booking(u"SENZA"_s, T::POTipo_Prenotazione, D(7, 10), 0));
    auto two = Booking(u"DUE"_s, T::POTipo_Prenotazione, D(7, 10), D(7, 11));
    // A second position on the same day, which the no-show below takes out again for 10 July: only
    // {A1} is left to prepare, so the count is 1 and not 2.
    auto p2 = std::make_unique<TPosizioneSullaSpiaggia>();
    p2->CellaId = u"{A2}"_s;
    p2->DataDa = D(7, 10);
    p2->DataA = D(7, 11);
    two->PosizioniSullaSpiaggia()->Add(std::move(p2));
    // The no-show list is created on demand, so this has to come before it is reached through
    // NowShowList.
    two->NoShowList_CreaSeNecessario();
    auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
    ns->CellaId = u"{A2}"_s;
    ns->DataDa = D(7, 10);
    ns->DataA = D(7, 10);
    two->NowShowList()->Add(std::move(ns));
    l.Add(std::move(two));

    TExpectedGuests_List_ViewModel_Factory f;
    auto rows = f.CreateFromBookingList(&l, D(7, 10));
    ASSERT_TRUE(rows);
    QStringList ids;
    for (const auto& r : rows->List()) ids << r->BookingId;
    EXPECT_EQ(ids, (QStringList{u"P"_s, u"O"_s, u"H"_s, u"SENZA"_s, u"DUE"_s}));
    // Both end days count: 10, 11 and 12 July make 3.
    EXPECT_EQ(rows->Find_byBookingId(u"P"_s)->DaysCount, 3);
    const auto* senza = rows->Find_byBookingId(u"SENZA"_s);
    // Without an end date the first day is shown as the end as well, which makes a stay of one
    // day.
    EXPECT_DOUBLE_EQ(senza->BookingDateEnd, D(7, 10));
    EXPECT_EQ(senza->DaysCount, 1);
    const auto* due = rows->Find_byBookingId(u"DUE"_s);
    EXPECT_EQ(due->SpotsInObservedDate_Count, 1);
    EXPECT_EQ(due->SpotsInObservedDate_PSSCopyList.size(), 1u);
    EXPECT_EQ(due->SpotsInObservedDate_PSSCopyList.front()->CellaId, u"{A1}"_s);
    EXPECT_EQ(due->SpotsInObservedDate_CountText, u"1 posto da preparare oggi"_s);
    // A missing booking list gives a null result, unlike the purchase list above, which comes back
    // empty.
    EXPECT_FALSE(f.CreateFromBookingList(nullptr, D(7, 10)));

    // Past midnight the factory's creation day is still "today".
    TClock::SetFixedNow(DT(7, 11, 0, 10));
    EXPECT_EQ(f.SpotsText(2, D(7, 10)), u"2 posti da preparare oggi"_s);
    EXPECT_EQ(f.SpotsText(0, D(7, 10)), u"Nessun posto da preparare oggi"_s);
    EXPECT_EQ(f.SpotsText(0, D(7, 11)), u"Nessun posto da preparare il 11/07/2024"_s);
    EXPECT_EQ(f.SpotsText(1, D(7, 11)), u"1 posto da preparare il 11/07/2024"_s);
    EXPECT_EQ(f.SpotsText(3, D(7, 11)), u"3 posti da preparare il 11/07/2024"_s);
}

// ---- statistics

TEST_F(Liste, ResourceChartsShowInUseAndFreeOrNotUsed) {
    TRisorse res;
    // The assertion inside the lambda leaves only the lambda, not the test.
    auto add = [&](const QString& a_id, const QString& a_nome, const QString& a_plurale, int32_t a_q) {
        auto r = std::make_unique<TRisorsa>();
        r->SetRisorsaId(a_id);
        r->SetNome(a_nome);
        r->SetNomePlurale(a_plurale);
        r->SetQuantita(a_q);
        ASSERT_TRUE(res.Add(std::move(r)));
    };
    add(u"{L}"_s, u"Lettino"_s, u"Lettini"_s, 10);
    add(u"{S}"_s, u"Sdraio"_s, QString(), 0);
    QString title;
    QList<TStat_Fetta> slices;
    // With 10 owned and 4 in use there are two slices, 4 in use and 6 free. When nothing is in
    // use, the in-use slice is left out and a single free one of 10 remains.
    TStat_RecuperaOspiti::Risorsa(&res, {{u"{L}"_s, 4}}, u"{L}"_s, title, slices);
    EXPECT_EQ(title, u"Lettini"_s);
    ASSERT_EQ(slices.size(), 2);
    EXPECT_EQ(slices[0], (TStat_Fetta{4, Format(TTraduci::Id(709), {4, u"Lettini"_s}), TStat_RecuperaOspiti::kOccupate}));
    EXPECT_EQ(slices[1], (TStat_Fetta{6, Format(TTraduci::Id(710), {6, u"Lettini"_s}), TStat_RecuperaOspiti::kLibere}));
    // The other checks build their text from the same translation entry as the code, so this one
    // pins the actual wording.
    EXPECT_EQ(slices[0].Etichetta, u"4 Lettini occupate"_s);
    TStat_RecuperaOspiti::Risorsa(&res, {}, u"{L}"_s, title, slices);
    ASSERT_EQ(slices.size(), 1);
    EXPECT_EQ(slices[0], (TStat_Fetta{10, Format(TTraduci::Id(711), {10, u"Lettini"_s}), TStat_RecuperaOspiti::kLibere}));
    // A quantity of 0 leaves nothing to subtract from, so only the 2 in use are shown, with a text
    // of their own. The title falls back to the singular name because no plural is set.
    TStat_RecuperaOspiti::Risorsa(&res, {{u"{S}"_s, 2}}, u"{S}"_s, title, slices);
    EXPECT_EQ(title, u"Sdraio"_s);
    ASSERT_EQ(slices.size(), 1);
    EXPECT_EQ(slices[0], (TStat_Fetta{2, Format(TTraduci::Id(712), {2, u"Sdraio"_s}), TStat_RecuperaOspiti::kOccupate}));
    // Without a resource the chart still gets one slice, with value 0 and no label, so there is
    // something to draw.
    TStat_RecuperaOspiti::Risorsa(&res, {}, QString(), title, slices);
    EXPECT_EQ(title, u"non usato"_s);
    ASSERT_EQ(slices.size(), 1);
    EXPECT_EQ(slices[0], (TStat_Fetta{0, QString(), TStat_RecuperaOspiti::kNonUsato}));

    EXPECT_EQ(TStat_RecuperaOspiti::PrimeTreRisorse({{u"{L}"_s, 4}}), QStringList{u"{L}"_s});
    // Sorted by rising count and, for equal counts, by id: c has 1, a and b have 2 each, and d
    // with 9 comes fourth and is dropped.
    EXPECT_EQ(TStat_RecuperaOspiti::PrimeTreRisorse({{u"b"_s, 2}, {u"a"_s, 2}, {u"c"_s, 1}, {u"d"_s, 9}}),
              (QStringList{u"c"_s, u"a"_s, u"b"_s}));
}

// One booking has three adults and two have no guest numbers at all, yet all three count as
// groups. The adults still add up to 3, from the first booking alone.
TEST_F(Liste, UnspecifiedGuestKindsCountAsGroups) {
    TBookings_Equipments_Spots_SumPerDayList stat(false, nullptr, nullptr, D(7, 1), D(7, 31), D(7, 1), D(7, 31));
    for (int i = 0; i < 3; ++i) {
        auto b = Booking(u"N"_s + QString::number(i), TPOTipo_Enum::POTipo_Occupazione, D(7, 10), D(7, 10));
        // No kind given: three adults make a group, no guest numbers leave it unspecified.
        b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO;
        b->TotaleAdulti = i == 0 ? 3 : 0;
        stat.BookingsSum_ForDay_List()->IncludeBooking(b.get(), D(7, 10));
    }
    // Half a day is added to show that the lookup goes by the day and ignores the time.
    auto sums = TStat_RecuperaOspiti::SommeDelGiorno(&stat, D(7, 10) + 0.5);
    ASSERT_TRUE(sums);
    const QList<TStat_Fetta> comp = TStat_RecuperaOspiti::Composizione(*sums);
    ASSERT_EQ(comp.size(), 4);
    EXPECT_EQ(comp[3], (TStat_Fetta{3, u"Gruppi 3"_s, TStat_RecuperaOspiti::kGruppi}));
    EXPECT_EQ(comp[0].Etichetta, u"Singoli 0"_s);
    const QList<TStat_Fetta> counts = TStat_RecuperaOspiti::Conteggi(*sums);
    EXPECT_EQ(counts[0], (TStat_Fetta{3, u"Adulti 3"_s, 0x00FFFFFF}));
    EXPECT_EQ(counts[1], (TStat_Fetta{0, u"Minori 0"_s, 0x00FFFFFF}));
    EXPECT_EQ(counts[2].Etichetta, u"Bambini 0"_s);
    EXPECT_FALSE(TStat_RecuperaOspiti::SommeDelGiorno(nullptr, D(7, 10)));
}

// ---- optional JSON pairs

TEST(JSONWriterHelper, PairsAreAddedOnlyWhenWorthWriting) {
    // Empty text, false, zero and a zero date and time are left out, so the object stays empty at
    // first. The plain date pair is the exception: a zero is written as day zero of the date type,
    // "1899-12-30".
    TJSONObject jo;
    TJSONWriterHelper::AddString(&jo, u"s"_s, QString());
    TJSONWriterHelper::AddBool(&jo, u"b"_s, false);
    TJSONWriterHelper::AddInt64(&jo, u"i"_s, 0);
    TJSONWriterHelper::AddDateTimeUTCAsISO8601(&jo, u"t"_s, 0);
    EXPECT_EQ(jo.Count(), 0);
    TJSONWriterHelper::AddString(&jo, u"s"_s, u"x"_s);
    // Larger than 32 bits can hold, so a narrowing on the way to the text would show.
    TJSONWriterHelper::AddInt64(&jo, u"i"_s, 5000000000LL);
    TJSONWriterHelper::AddBool(&jo, u"b"_s, true);
    // Milliseconds are padded to three digits, 7 becoming ".007", and the value is written as it
    // stands with a Z, without a time zone shift.
    TJSONWriterHelper::AddDateTimeUTCAsISO8601(&jo, u"t"_s, DateTimeCore::EncodeDateTime(2024, 7, 1, 8, 5, 3, 7));
    TJSONWriterHelper::AddDateAsYYYYMMDD(&jo, u"d"_s, D(7, 1));
    TJSONWriterHelper::AddDateAsYYYYMMDD(&jo, u"z"_s, 0);
    // A missing object is ignored without an error.
    TJSONWriterHelper::AddString(nullptr, u"s"_s, u"x"_s);
    // The pairs appear in the order they were added, and true is written as 1.
    EXPECT_EQ(jo.ToJSON(),
              uR"({"s":"x","i":5000000000,"b":1,"t":"2024-07-01T08:05:03.007Z","d":"2024-07-01","z":"1899-12-30"})"_s);
}

}  // namespace PagamentiListeEStatistiche_Test_detail
