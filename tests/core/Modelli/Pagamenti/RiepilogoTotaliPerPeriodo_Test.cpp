/*
 * Checks the month and day summaries of bookings: arrivals, departures, payments, refunds and
 * three amounts for a period. Most tests fill a list with CreaRiepilogo from raw booking pointers,
 * sort it, and turn its items into TRiga rows with Riga, so that a whole grid is compared with one
 * expected list. The fixture supplies a season of bookings and the ids left visible by a July
 * filter. Without an explicit period those ids decide which dates are covered, while bookings
 * outside them can still count within those dates. The remaining tests work on the month count, on
 * single items and on the running sums directly.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"

#include "Foundation/FormatDateTime_Unit.h"
#include "App/Pagamenti/RiepilogoPagamenti_Controller_Unit.h"
#include "Modelli/Pagamenti/RiepilogoTotaliPerGiorno_Unit.h"
#include "Modelli/Pagamenti/RiepilogoTotaliPerMese_Unit.h"
#include "RiepilogoPagamentiTestSupport.h"

using namespace Qt::StringLiterals;

namespace RiepilogoTotaliPerPeriodo_Test_detail {

using namespace riepilogo_pagamenti_test;

// One row as the grids show it: the period's text, the four counts and the three amounts.
struct TRiga {
    // Field order matters: Riga and the expected tables fill this aggregate by position, so
    // swapping two of the int or QString fields would still compile and compare the wrong figures.
    QString Periodo;
    int Ingressi, Partenze, Pagamenti, Rimborsi;
    QString Totale, Giornalieri, Contratti;
    bool operator==(const TRiga&) const = default;
};

// gtest uses this to print the rows of a failed comparison. It has to stay in the namespace of
// TRiga, because gtest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& a_os, const TRiga& r) {
    return a_os << r.Periodo.toStdString() << " " << r.Ingressi << "/" << r.Partenze << "/" << r.Pagamenti << "/" << r.Rimborsi
                << " " << r.Totale.toStdString() << " " << r.Giornalieri.toStdString() << " " << r.Contratti.toStdString();
}

// Takes the sums type that month items and day items both convert to, so one function serves both
// grids. The period's text comes separately because the two items keep it in different members.
// For a day item the "NelMese" counts hold the arrivals and departures of that day.
TRiga Riga(const QString& a_periodo, const TRiepilogoTotaliPerPeriodo_Somme& s) {
    return {a_periodo,
            s.NumeroDiPO_IniziateNelMese,
            s.NumeroDiPO_TerminateNelMese,
            s.PaymentsCount_Pos,
            s.PaymentsCount_Neg,
            RiepilogoTotaliPerPeriodo_AmountText(s.PaymentsSum),
            RiepilogoTotaliPerPeriodo_AmountText(s.PaymentsSum_Giornalieri),
            RiepilogoTotaliPerPeriodo_AmountText(s.PaymentsSum_Contratti)};
}

class RiepilogoTotaliPerPeriodo : public RiepilogoPagamentiTest {
protected:
    void SetUp() override {
        RiepilogoPagamentiTest::SetUp();
        // FStagione has to be filled before the controller call below, which reads it to work out
        // the visible ids.
        FStagione = Stagione();
        // The bookings of July through the summary's own filter.
        const TBookingFilters luglio(false, D(7, 1), D(7, 31));
        // Sharing ownership of the id table keeps it alive after the view models returned here are
        // gone. The tests pass it on as a plain pointer.
        FVisibili = TRiepilogoPagamenti_Controller::CreateViewModels(FStagione.get(), &luglio).VisibleBookingsID;
    }
    // The pointers refer to bookings held by FStagione, so they are good only while the fixture
    // lives. No order is requested, and the summaries are sorted later by their own ToSortedArray.
    QList<TPrenotazione*> Tutte() const {
        return FStagione->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO);
    }
    std::unique_ptr<TElencoDi_Prenotazione> FStagione;
    std::shared_ptr<QHash<QString, int32_t>> FVisibili;
};

// Ending of a nonzero amount. A zero amount is shown as a bare "0", which is why the expected rows
// add this to some amounts and not to others.
const QString E = u" \u20AC"_s;

TEST_F(RiepilogoTotaliPerPeriodo, MonthsOfTheVisibleBookingsRefundsByTheirSize) {
    TRiepilogoTotaliPerMese_List list;
    list.CreaRiepilogo(Tutte(), FVisibili.get());
    // August has departures but no payments and still gets a row: a month needs some activity to
    // be listed, not necessarily money.
    QList<TRiga> rows;
    for (const auto* i : list.ToSortedArray(TRiepilogoTotaliPerMese_OrderBy_Enum::rtpm_ob_AnnoMese, true))
        rows << Riga(i->FMonthDisplayText, *i);
    // The range 25/06 to 02/08 spans three whole average months, hence four; every booking of
    // the list that is neither cancelled nor on hold counts in them, visible or not.
    const QList<TRiga> expected = {
        {u"giugno 2024"_s, 2, 0, 2, 0, u"360,00"_s + E, u"0"_s, u"360,00"_s + E},
        {u"luglio 2024"_s, 4, 4, 8, 1, u"475,00"_s + E, u"75,00"_s + E, u"400,00"_s + E},
        {u"agosto 2024"_s, 0, 2, 0, 0, u"0"_s, u"0"_s, u"0"_s},
        {u"settembre 2024"_s, 1, 1, 0, 0, u"0"_s, u"0"_s, u"0"_s},
    };
    EXPECT_EQ(rows, expected);
    // July is at index 1 because June comes first in ascending order. The array is a temporary,
    // but the item it points to belongs to the list and stays valid after this line.
    const auto* luglio = list.ToSortedArray(TRiepilogoTotaliPerMese_OrderBy_Enum::rtpm_ob_AnnoMese, true)[1];
    EXPECT_EQ(luglio->PaymentsSum_Pos, C("445"));
    EXPECT_EQ(luglio->PaymentsSum_Neg, C("-30"));
    // Refunds are kept as a negative sum and subtracted, so the total is the money moved and not
    // the net: 445 - (-30) = 475. The daily and contract parts split that same total, 75 + 400.
    EXPECT_EQ(luglio->PaymentsSum, luglio->PaymentsSum_Pos - luglio->PaymentsSum_Neg);
    EXPECT_EQ(luglio->PaymentsSum_Giornalieri + luglio->PaymentsSum_Contratti, luglio->PaymentsSum);
    EXPECT_EQ(luglio->FDate, D(7, 1));
    EXPECT_EQ(list.Find_ByViewModelId(luglio->FViewModelId), luglio);
    // Newest first when descending.
    EXPECT_EQ(list.ToSortedArray(TRiepilogoTotaliPerMese_OrderBy_Enum::rtpm_ob_AnnoMese, false).front()->FMonthDisplayText,
              u"settembre 2024"_s);
}

// A date range and the number of months the list should allot to it.
struct TCasoMesi {
    TDateTime First, Last;
    int32_t Months;
};

// The expected counts fit the calendar months from First to Last taken whole, divided by an
// average month of about 30.44 days, rounded down, plus one. From 25/06 to 02/08 that is June to
// August, 92 days, so 3 + 1 = 4. February has 29 days, so 0 + 1 = 1, and January to March has 91,
// so 2 + 1 = 3. The result can therefore exceed the months touched: July alone gives 2.
TEST(RiepilogoTotaliPerMese_Mesi, TheAverageMonthCountPlusOne) {
    using prenotazione_test::D;
    const TCasoMesi casi[] = {
        {D(6, 15), D(8, 15), 4}, {D(6, 25), D(8, 2), 4}, {D(7, 1), D(7, 31), 2},  {D(7, 10), D(7, 10), 2},
        {D(2, 1), D(2, 29), 1},  {D(1, 1), D(3, 31), 3}, {D(1, 1), D(12, 31), 13}, {D(7, 1), D(8, 1), 3},
    };
    for (const TCasoMesi& c : casi)
        EXPECT_EQ(TRiepilogoTotaliPerMese_List::NumeroDiMesi(c.First, c.Last), c.Months)
            << DateTimeCore::DayOf(c.First) << "/" << DateTimeCore::MonthOf(c.First);
}

TEST_F(RiepilogoTotaliPerPeriodo, DaysWithPaymentsOnlyAndTheRelativeWords) {
    TRiepilogoTotaliPerGiorno_List list;
    list.CreaRiepilogo(Tutte(), FVisibili.get());
    QList<TRiga> rows;
    // The last argument chooses whether days without payments are returned as well; false gives
    // the rows of the grid.
    for (const auto* i : list.ToSortedArray(TRiepilogoTotaliPerGiorno_OrderBy_Enum::rtpm_ob_AnnoMese, true, false))
        rows << Riga(i->FDateAsText, *i);
    // The words Ieri, Oggi and Domani require the code under test to take 10/07/2024 as today. The
    // July rows add up to the July month row: 8 payments, 1 refund and 475,00, of which 70 + 5
    // daily. June does not match its month row, 60,00 against 360,00, because the days begin at
    // 25/06 while the month counts from its first day.
    const QList<TRiga> expected = {
        {u"25/06/2024"_s, 1, 0, 1, 0, u"60,00"_s + E, u"0"_s, u"60,00"_s + E},
        {u"01/07/2024"_s, 1, 1, 2, 0, u"130,00"_s + E, u"0"_s, u"130,00"_s + E},
        {u"05/07/2024"_s, 0, 0, 1, 0, u"15,00"_s + E, u"0"_s, u"15,00"_s + E},
        {u"Ieri 09/07/2024"_s, 0, 0, 1, 1, u"230,00"_s + E, u"0"_s, u"230,00"_s + E},
        {u"Oggi 10/07/2024"_s, 1, 1, 2, 0, u"70,00"_s + E, u"70,00"_s + E, u"0"_s},
        {u"Domani 11/07/2024"_s, 0, 0, 1, 0, u"5,00"_s + E, u"5,00"_s + E, u"0"_s},
        {u"31/07/2024"_s, 1, 0, 1, 0, u"25,00"_s + E, u"0"_s, u"25,00"_s + E},
    };
    EXPECT_EQ(rows, expected);
    // Days where bookings only start or end are built, not shown: 14/07, 20/07, 24/07, 02/08.
    const auto all = list.ToSortedArray(TRiepilogoTotaliPerGiorno_OrderBy_Enum::rtpm_ob_AnnoMese, true, true);
    QStringList days;
    for (const auto* i : all) days << DateToStr(i->FDate);
    EXPECT_EQ(days, (QStringList{u"25/06/2024"_s, u"01/07/2024"_s, u"05/07/2024"_s, u"09/07/2024"_s, u"10/07/2024"_s,
                                 u"11/07/2024"_s, u"14/07/2024"_s, u"20/07/2024"_s, u"24/07/2024"_s, u"31/07/2024"_s,
                                 u"02/08/2024"_s}));
    // Two header clicks: newest first, then oldest first again.
    const auto desc = list.ToSortedArray(TRiepilogoTotaliPerGiorno_OrderBy_Enum::rtpm_ob_AnnoMese, false, false);
    EXPECT_EQ(desc.front()->FDate, D(7, 31));
    EXPECT_EQ(desc.back()->FDate, D(6, 25));
    EXPECT_EQ(list.Find_ByViewModelId(desc.front()->FViewModelId), desc.front());
}

// One booking state and whether each grid should then have rows.
struct TCasoStati {
    const char* Nome;
    TPOTipo_Enum Stato;
    bool Mesi;    // the month grid has rows
    bool Giorni;  // the day grid has rows
};

TEST_F(RiepilogoTotaliPerPeriodo, CancelledAndOnHoldCountNothing) {
    // One booking alone with a payment; the months keep the empty months out, the days show none.
    const TCasoStati casi[] = {
        {"booking", TPOTipo_Enum::POTipo_Prenotazione, true, true},
        {"cancelled", TPOTipo_Enum::POTipo_Prenotazione_Annullata, false, false},
        {"on hold", TPOTipo_Enum::POTipo_Prenotazione_InAttesa, false, false},
    };
    for (const TCasoStati& c : casi) {
        TElencoDi_Prenotazione list;
        auto b = Booking(u"{X}", u"X", u"Neri", D(7, 2), D(7, 4), c.Stato, "50", "50", false);
        // The payment goes in before the booking is moved into the list, since b no longer holds
        // it afterwards.
        Pagamento(b.get(), 1, DT(7, 2, 9, 0), "50");
        list.Add(std::move(b));
        const QList<TPrenotazione*> all = list.ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO);
        TRiepilogoTotaliPerMese_List mesi;
        // A null table of visible ids does not hide the booking: the plain booking still has to
        // produce rows in both grids.
        mesi.CreaRiepilogo(all, nullptr);
        EXPECT_EQ(mesi.Count() > 0, c.Mesi) << c.Nome;
        TRiepilogoTotaliPerGiorno_List giorni;
        giorni.CreaRiepilogo(all, nullptr);
        // Asks for the shown rows, because days on which a booking merely starts or ends are built
        // too.
        EXPECT_EQ(!giorni.ToSortedArray(TRiepilogoTotaliPerGiorno_OrderBy_Enum::rtpm_ob_AnnoMese, true, false).isEmpty(), c.Giorni)
            << c.Nome;
    }
    // No bookings, or bookings without dates: no rows.
    TRiepilogoTotaliPerMese_List mesi;
    mesi.CreaRiepilogo({}, nullptr);
    EXPECT_EQ(mesi.Count(), 0);
    // A default booking has no dates, so it gives no range to build periods from. It lives on the
    // stack and is only lent to the lists by address.
    TPrenotazione senzaDate;
    mesi.CreaRiepilogo({&senzaDate}, nullptr);
    EXPECT_EQ(mesi.Count(), 0);
    TRiepilogoTotaliPerGiorno_List giorni;
    giorni.CreaRiepilogo({&senzaDate}, nullptr);
    EXPECT_EQ(giorni.Count(), 0);
}

// A customer is daily when the name is empty or the first and last day coincide. The second case
// stays from 03/07 to 09/07 and is daily only through its empty name; the third has a name and two
// days, so its money goes to the contract side.
TEST_F(RiepilogoTotaliPerPeriodo, ADailyCustomerHasNoNameOrOneDay) {
    struct TCaso {
        const char16_t* Nome;
        TDateTime Da, A;
        bool Giornaliero;
    };
    const TCaso casi[] = {
        {u"Rossi", D(7, 3), D(7, 3), true},
        {u"", D(7, 3), D(7, 9), true},
        {u"Rossi", D(7, 3), D(7, 4), false},
    };
    for (const TCaso& c : casi) {
        auto b = Booking(u"{Z}", u"Z", c.Nome, c.Da, c.A, TPOTipo_Enum::POTipo_Prenotazione, "0", "0", false);
        EXPECT_EQ(TRiepilogoTotaliPerPeriodo_Somme::IsGiornaliero(b.get()), c.Giornaliero);
        // A refund of 30 and a payment of 100 in the month: 1 and 1, 130 moved, on the booking's side.
        Pagamento(b.get(), 1, DT(7, 3, 9, 0), "100");
        Pagamento(b.get(), 2, DT(7, 4, 9, 0), "-30");
        // The item is used without a list: AddPO alone must pick out the arrivals, departures and
        // payments that fall in its month.
        TRiepilogoTotaliPerMese_Item m(D(7, 1));
        m.AddPO(b.get());
        EXPECT_EQ(Riga(m.FMonthDisplayText, m),
                  (TRiga{u"luglio 2024"_s, 1, 1, 1, 1, u"130,00"_s + E, c.Giornaliero ? u"130,00"_s + E : u"0"_s,
                         c.Giornaliero ? u"0"_s : u"130,00"_s + E}));
        // Built from 15:00, the item must drop the time to stand for the whole day, so that the
        // refund at 09:00 counts. The 100 paid on 03/07 stays out, leaving a sum of 30.
        TRiepilogoTotaliPerGiorno_Item g(DT(7, 4, 15, 0));
        g.AddPO(b.get());
        EXPECT_EQ(g.FDate, D(7, 4));
        EXPECT_EQ(g.PaymentsCount_Neg, 1);
        EXPECT_EQ(g.PaymentsSum, C("30"));
    }
}

TEST_F(RiepilogoTotaliPerPeriodo, PeriodsOfDecadesGiveTheSeasonsMonthsAndDays) {
    // A season's range finds a day's month or day in a table of its days, a range of decades by
    // the date, and one reaching before 1899-12-30 decodes every day: all give the same rows.
    const TPeriodoPagamenti stagione{D(6, 1), D(9, 30)};
    const TPeriodoPagamenti decenni{DateTimeCore::EncodeDate(1990, 1, 1), DateTimeCore::EncodeDate(2060, 12, 31)};
    const TPeriodoPagamenti dal1890{DateTimeCore::EncodeDate(1890, 1, 1), DateTimeCore::EncodeDate(2030, 12, 31)};
    // Builds the month rows for a given period from a fresh list, so the runs share no items.
    const auto mesi = [&](const TPeriodoPagamenti& a_periodo) {
        TRiepilogoTotaliPerMese_List list;
        list.CreaRiepilogo(Tutte(), FVisibili.get(), a_periodo);
        QList<TRiga> rows;
        for (const auto* i : list.ToSortedArray(TRiepilogoTotaliPerMese_OrderBy_Enum::rtpm_ob_AnnoMese, true))
            rows << Riga(i->FMonthDisplayText, *i);
        return rows;
    };
    const auto giorni = [&](const TPeriodoPagamenti& a_periodo) {
        TRiepilogoTotaliPerGiorno_List list;
        list.CreaRiepilogo(Tutte(), FVisibili.get(), a_periodo);
        QList<TRiga> rows;
        // Days without payments are included here, so the comparison also covers days that have
        // only arrivals or departures.
        for (const auto* i : list.ToSortedArray(TRiepilogoTotaliPerGiorno_OrderBy_Enum::rtpm_ob_AnnoMese, true, true))
            rows << Riga(i->FDateAsText, *i);
        return rows;
    };
    const QList<TRiga> mesiStagione = mesi(stagione), giorniStagione = giorni(stagione);
    // The minimum sizes keep the equalities below from passing on empty lists.
    EXPECT_GE(mesiStagione.size(), 3);
    EXPECT_GE(giorniStagione.size(), 10);
    EXPECT_EQ(mesi(decenni), mesiStagione);
    EXPECT_EQ(mesi(dal1890), mesiStagione);
    EXPECT_EQ(giorni(decenni), giorniStagione);
    EXPECT_EQ(giorni(dal1890), giorniStagione);
}

TEST_F(RiepilogoTotaliPerPeriodo, OneWalkGivesTheMonthsAndTheDaysTheirOwnRanges) {
    // A visible cancelled booking in May widens the months' range, not the days': so the May payment
    // of a counted booking that is not visible falls in a month shown, and in no day shown.
    TElencoDi_Prenotazione list;
    using T = TPOTipo_Enum;
    auto x = Booking(u"{X}", u"24.20", u"Neri", D(5, 10), D(5, 12), T::POTipo_Prenotazione_Annullata, "40", "40", true);
    Pagamento(x.get(), 1, DT(5, 10, 9, 0), "40");
    auto y = Booking(u"{Y}", u"24.21", u"Rosa", D(5, 20), D(5, 22), T::POTipo_Prenotazione, "80", "80", true);
    Pagamento(y.get(), 1, DT(5, 20, 9, 0), "80");
    auto z = Booking(u"{Z}", u"24.22", u"Blu", D(7, 2), D(7, 4), T::POTipo_Prenotazione, "50", "50", true);
    Pagamento(z.get(), 1, DT(7, 2, 9, 0), "50");
    list.Add(std::move(x));
    list.Add(std::move(y));
    list.Add(std::move(z));
    const QList<TPrenotazione*> all = list.ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO);
    // {Y} is left out on purpose: it is counted but not visible, while {X} is visible but not
    // counted.
    const QHash<QString, int32_t> visibili{{u"{X}"_s, 0}, {u"{Z}"_s, 0}};
    const auto righeMesi = [](const TRiepilogoTotaliPerMese_List& a_list) {
        QList<TRiga> rows;
        for (const auto* i : a_list.ToSortedArray(TRiepilogoTotaliPerMese_OrderBy_Enum::rtpm_ob_AnnoMese, true))
            rows << Riga(i->FMonthDisplayText, *i);
        return rows;
    };
    const auto righeGiorni = [](const TRiepilogoTotaliPerGiorno_List& a_list) {
        QList<TRiga> rows;
        for (const auto* i : a_list.ToSortedArray(TRiepilogoTotaliPerGiorno_OrderBy_Enum::rtpm_ob_AnnoMese, true, false))
            rows << Riga(i->FDateAsText, *i);
        return rows;
    };
    struct TCaso {
        const char* Nome;
        TPeriodoPagamenti Periodo;
        QList<TRiga> Mesi, Giorni;
    };
    // With an empty period the months start in May because of {X}, yet the May row holds only the
    // 80 of {Y}, not the 40 of the cancelled booking. June has no activity and gets no row. The
    // days follow {Z} alone, and its departure on 04/07 has no payment, so just 02/07 appears.
    // With May given as the period, both grids use it and 20/05 becomes a shown day.
    const TCaso casi[] = {
        {"the visible bookings' ranges",
         {},
         {{u"maggio 2024"_s, 1, 1, 1, 0, u"80,00"_s + E, u"0"_s, u"80,00"_s + E},
          {u"luglio 2024"_s, 1, 1, 1, 0, u"50,00"_s + E, u"0"_s, u"50,00"_s + E}},
         {{u"02/07/2024"_s, 1, 0, 1, 0, u"50,00"_s + E, u"0"_s, u"50,00"_s + E}}},
        {"the summary's days",
         {D(5, 1), D(5, 31)},
         {{u"maggio 2024"_s, 1, 1, 1, 0, u"80,00"_s + E, u"0"_s, u"80,00"_s + E}},
         {{u"20/05/2024"_s, 1, 0, 1, 0, u"80,00"_s + E, u"0"_s, u"80,00"_s + E}}},
    };
    for (const TCaso& c : casi) {
        // The bookings are read once here, and the one reading then fills both lists, although the
        // two may cover different dates.
        const TRiepilogoTotaliPerPeriodo_Lettura lettura = TRiepilogoTotaliPerPeriodo_Lettura::Leggi(all, &visibili, c.Periodo);
        TRiepilogoTotaliPerMese_List mesi;
        mesi.CreaRiepilogo(lettura);
        TRiepilogoTotaliPerGiorno_List giorni;
        giorni.CreaRiepilogo(lettura);
        EXPECT_EQ(righeMesi(mesi), c.Mesi) << c.Nome;
        EXPECT_EQ(righeGiorni(giorni), c.Giorni) << c.Nome;
        // Each page reading the list on its own shows the same.
        TRiepilogoTotaliPerMese_List mesiDaSoli;
        mesiDaSoli.CreaRiepilogo(all, &visibili, c.Periodo);
        TRiepilogoTotaliPerGiorno_List giorniDaSoli;
        giorniDaSoli.CreaRiepilogo(all, &visibili, c.Periodo);
        EXPECT_EQ(righeMesi(mesiDaSoli), c.Mesi) << c.Nome;
        EXPECT_EQ(righeGiorni(giorniDaSoli), c.Giorni) << c.Nome;
    }
}

TEST(RiepilogoTotaliPerPeriodo_Somme, SumsPastTheCurrencyRangeRaiseItsOverflow) {
    // The first amount fits; the second takes a sum past the range, or fits exactly.
    struct TCaso {
        const char* Nome;
        Currency Primo, Secondo;
        bool Troppo;
    };
    // FromRaw(1) is the smallest step of Currency, so MaxValue plus it is just out of range. A
    // refund adds its size to the total, so -MaxValue fits by itself and one more raw step down
    // does not. MinValue has no positive counterpart within the range, so its size cannot be added
    // at all.
    const TCaso casi[] = {
        {"payments up to the top", Currency::MaxValue() - Currency(1), Currency(1), false},
        {"payments past the top", Currency::MaxValue(), Currency::FromRaw(1), true},
        {"refunds past the top of their size", -Currency::MaxValue(), Currency::FromRaw(-1), true},
        {"a refund of the least amount", Currency(5), Currency::MinValue(), true},
    };
    for (const TCaso& c : casi) {
        TRiepilogoTotaliPerPeriodo_Somme s;
        // The first amount is added outside EXPECT_THROW because it must be accepted in each case.
        // The flag true books it on the daily side, which is why PaymentsSum_Giornalieri is
        // expected to equal the full sum below.
        s.AddPagamento(c.Primo, true);
        if (c.Troppo) {
            EXPECT_THROW(s.AddPagamento(c.Secondo, true), EOverflow) << c.Nome;
        } else {
            s.AddPagamento(c.Secondo, true);
            EXPECT_EQ(s.PaymentsSum, Currency::MaxValue()) << c.Nome;
            EXPECT_EQ(s.PaymentsSum_Giornalieri, Currency::MaxValue()) << c.Nome;
        }
    }
}

}  // namespace RiepilogoTotaliPerPeriodo_Test_detail
