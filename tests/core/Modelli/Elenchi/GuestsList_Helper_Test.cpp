/*
 * Checks the texts and the copying behind a list of guests: the counter of rows shown, the column
 * headers with a filter off and on, the body of a mail to a guest, and the passing of an edited
 * guest card into a booking. The text tests give plain values and compare whole strings; the last
 * one works on two bookings, a stored one and its changed copy.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Elenchi/GuestsList_Helper_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;
using DateTimeCore::EncodeDate;

namespace GuestsList_Helper_Test_detail {

// The share appears when some rows are hidden: 40 of 40 gives the plain total, and 0 of 0 an empty
// text. A half goes to the even number, so 12.5 falls to 12 while 37.5 rises to 38.
TEST(GuestsListCounter, ShownOfTotalWithTheShareRoundedHalfToEven) {
    const struct {
        int shown, total;
        const char16_t* text;
    } cases[] = {
        {3, 40, u"Filtro: 3 di 40 (8%)"},   // 7.5 -> 8
        {1, 8, u"Filtro: 1 di 8 (12%)"},    // 12.5 -> 12
        {3, 8, u"Filtro: 3 di 8 (38%)"},    // 37.5 -> 38
        {5, 8, u"Filtro: 5 di 8 (62%)"},    // 62.5 -> 62
        {0, 40, u"Filtro: 0 di 40 (0%)"},
        {40, 40, u"Totale righe: 40"},
        {0, 0, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(TGuestsList_Helper::CounterText(c.shown, c.total), QString::fromUtf16(c.text));
    }
}

// A neutral value (not specified, 0, a zero amount) gives the plain column title; another value
// gives a sentence that spells out the filter.
TEST(GuestsListHeaders, OffAndOnTexts) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(TGuestsList_Helper::Header_GuestFlags(TCustomer_Flag::cf_NotSpecified), u"Segnalazione"_s);
    EXPECT_EQ(TGuestsList_Helper::Header_GuestFlags(TCustomer_Flag::cf_Star),
              u"Visualizza solo gli ospiti contrassegnati con la segnalazione 4"_s);
    EXPECT_EQ(TGuestsList_Helper::Header_TemporalState(TCustomerListFilter_BookingTemporalState::clf_bts_Passato),
              u"Visualizza solo prenotazioni concluse"_s);
    EXPECT_EQ(TGuestsList_Helper::Header_DepartureDays(0), u"Giorni residui"_s);
    EXPECT_EQ(TGuestsList_Helper::Header_DepartureDays(5), u"Visualizza solo gli ospiti che partono tra meno di 5 giorni"_s);
    EXPECT_EQ(TGuestsList_Helper::Header_Days(7), u"Visualizza solo gli ospiti che hanno prenotato almeno 7 giorni"_s);
    EXPECT_EQ(TGuestsList_Helper::Header_AmountDue(Currency()), u"Rimane da pagare"_s);
    EXPECT_EQ(TGuestsList_Helper::Header_AmountDue(Currency(300)),
              u"Visualizza solo gli ospiti che devono ancora pagare almeno "_s + Format(u"%m"_s, {Currency(300)}));
}

// An end of 0 stands for a booking without an end date.
TCustomerRowVM Row(TDateTime a_from, TDateTime a_to, bool a_paid, Currency a_due, const QString& a_tel) {
    TCustomerRowVM r;
    r.ColumnValue_Name = u"Rossi Mario"_s;
    r.ColumnValue_Tel = a_tel;
    r.BookingCode = u"B-17"_s;
    r.BookingDateStart = a_from;
    r.BookingDateEnd = a_to;
    r.Pagato = a_paid;
    r.ResiduoDaPagare = a_due;
    return r;
}

// The paid flag hides the amount even with 120 due, and a zero amount is left out without the flag
// too. An end equal to the start, or missing, gives one day in place of arrival and departure.
TEST(GuestsListMailBody, LinesForPaidOneDayAndPeriod) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const TDateTime d1 = EncodeDate(2025, 7, 1), d2 = EncodeDate(2025, 7, 14);
    const QString a = DateToStr(d1), b = DateToStr(d2);
    // A period still to pay, with a telephone.
    EXPECT_EQ(TGuestsList_Helper::MailBody(Row(d1, d2, false, Currency(120), u"333 1234567"_s)),
              u"Spett. Rossi Mario\n\nTelefono: 333 1234567\n\nPrenotazione B-17\n\n  arrivo: "_s + a + u", partenza: "_s + b +
                  u"\n\n  da pagare: "_s + Format(u"%m"_s, {Currency(120)}) + u"\n\n"_s);
    // Paid in full: no amount line, even with a residue; no telephone, no telephone line.
    EXPECT_EQ(TGuestsList_Helper::MailBody(Row(d1, d2, true, Currency(120), {})),
              u"Spett. Rossi Mario\n\nPrenotazione B-17\n\n  arrivo: "_s + a + u", partenza: "_s + b + u"\n\n"_s);
    // One day, and only a start.
    EXPECT_EQ(TGuestsList_Helper::MailBody(Row(d1, d1, false, Currency(), {})),
              u"Spett. Rossi Mario\n\nPrenotazione B-17\n\n  giorno: "_s + a + u"\n\n"_s);
    EXPECT_EQ(TGuestsList_Helper::MailBody(Row(d1, 0, false, Currency(), {})),
              u"Spett. Rossi Mario\n\nPrenotazione B-17\n\n  giorno: "_s + a + u"\n\n"_s);
}

// Here stored plays the booking as just read, and edited a copy whose guest was changed while its
// payments went out of step.
TEST(GuestsListGuestCard, OnlyTheGuestGoesIntoTheBookingReadAfresh) {
    calvexa_test::EnsureApp();
    TPrenotazione stored;
    stored.OspiteNome = u"Old"_s;
    stored.TotalePagato = Currency(50);
    auto pay = std::make_unique<TPrenotazione_Pagamento>();
    pay->Importo = Currency(50);
    stored.PagamentiList()->Add(std::move(pay));
    std::unique_ptr<TPrenotazione> edited = stored.DeepClone();
    // With its payments emptied, the copy would wipe the stored ones if the whole booking were
    // written back; the checks at the end show that the payment of 50 and the total stay.
    edited->PagamentiList()->Clear();
    edited->TotalePagato = Currency();
    edited->ClienteNellaPO()->NomeVisualizzato = u"Bianchi Anna"_s;
    edited->ClienteNellaPO()->FlagSegnalato = true;
    edited->OspiteNome = u"Bianchi Anna"_s;
    edited->SetOspiteTelefono(u"333"_s);
    edited->SetOspiteEmail(u"a@b.it"_s);
    // Taken after FlagSegnalato is set, since the mask is worked out from the flags as they stand.
    edited->OspiteFlag = edited->ClienteNellaPO()->Flags_to_Mask();

    TGuestsList_Helper::GuestCard_in_Booking(edited.get(), &stored);
    EXPECT_EQ(stored.OspiteNome, u"Bianchi Anna"_s);
    EXPECT_EQ(stored.OspiteTelefono(), u"333"_s);
    EXPECT_EQ(stored.OspiteEmail(), u"a@b.it"_s);
    EXPECT_EQ(stored.OspiteFlag, edited->OspiteFlag);
    EXPECT_EQ(stored.ClienteNellaPO()->NomeVisualizzato, u"Bianchi Anna"_s);
    EXPECT_TRUE(stored.ClienteNellaPO()->FlagSegnalato);
    // Stops the test before a null pointer would be used by the count below.
    ASSERT_NE(stored.PagamentiList_SeEsiste(), nullptr);
    EXPECT_EQ(stored.PagamentiList_SeEsiste()->Count(), 1);
    EXPECT_EQ(stored.TotalePagato, Currency(50));
    // A null source leaves the booking as the earlier call made it.
    TGuestsList_Helper::GuestCard_in_Booking(nullptr, &stored);  // nothing
    EXPECT_EQ(stored.OspiteNome, u"Bianchi Anna"_s);
}

}  // namespace GuestsList_Helper_Test_detail
