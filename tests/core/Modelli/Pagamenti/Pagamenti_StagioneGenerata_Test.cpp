// The payments list's text and the totals per customer on a generated season: amounts, days and
// moments that repeat across many rows, refunds, bookings in every temporal state. Each must
// equal what formatting every field of every row afresh, or judging every booking on its own
// against the clock, gives.
#include <gtest/gtest.h>

#include <QCollator>
#include <QStringList>
#include <algorithm>
#include <memory>

#include "../PrenotazioneTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Pagamenti/ElencoPagamenti_Unit.h"
#include "Modelli/Pagamenti/RiepilogoTotaliPerMese_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"

using namespace Qt::StringLiterals;

namespace Pagamenti_StagioneGenerata_Test_detail {

using prenotazione_test::D;

class Pagamenti_StagioneGenerata : public prenotazione_test::PrenotazioneTest {
protected:
    // Everything is derived from n, and the moduli decide which values repeat. As 9 and 5 both
    // divide 45, bookings that start on the same day also share their last day and their state,
    // while n % 40 gives them different guests.
    void SetUp() override {
        PrenotazioneTest::SetUp();
        using T = TPOTipo_Enum;
        const T stati[] = {T::POTipo_Prenotazione, T::POTipo_Occupazione, T::POTipo_Prenotazione_Annullata,
                           T::POTipo_Occupazione_Terminata, T::POTipo_Prenotazione_InAttesa};
        for (int n = 0; n < 300; ++n) {
            // Starts run from 20 June to 3 August and a stay adds 0 to 8 days, so n % 9 == 0 gives
            // a stay that begins and ends on one day, and the latest end is 11 August.
            const TDateTime da = D(6, 20) + n % 45, a = da + n % 9;
            auto b = prenotazione_test::Prenotazione(da, a, {u"{A1}"});
            b->Id = u"{G%1}"_s.arg(n);
            b->Codice = u"24.%1"_s.arg(n);
            b->OspiteNome = u"Ospite %1"_s.arg(n % 40);
            b->ImpostaStato_Force(stati[n % 5]);
            // Of the five states, the ended one alone gets a closing moment: 0.4 of a day is 09:36
            // on the last day.
            if (b->Stato() == T::POTipo_Occupazione_Terminata) b->ConclusoDataOra = a + 0.4;
            b->TotaleDaPagare = Currency(100 + n % 7 * 50);
            b->TotalePagato = Currency(n % 3 * 50);
            b->TotaleResiduo = b->TotaleDaPagare - b->TotalePagato;
            // Settled means nothing is left to pay: n = 14 owes 100 and has paid 100, so it is
            // settled, while n = 1 owes 150, has paid 50 and keeps 100 open.
            b->Pagato = b->TotaleResiduo <= Currency();
            for (int k = 0; k < 3; ++k) {
                auto p = std::make_unique<TPrenotazione_Pagamento>();
                p->Id = b->Id + u"-P"_s + QString::number(k);
                p->PosizioneOrdinale = k + 1;
                // The fraction is midnight, 03:00, 06:00 or 09:00, so equal moments return in many
                // rows.
                p->DataOraRegistrazione = da + k + (n % 4) / 8.0;
                p->DataOraOperazione = p->DataOraRegistrazione;
                // When n is a multiple of 4 the third payment is a refund of 15; otherwise amounts
                // run from 10 to 60. For n = 1 they are 20, 30 and 40, a sum that TotalePagato (50
                // here) does not follow.
                p->Importo = k == 2 && n % 4 == 0 ? Currency(-15) : Currency(10 * (1 + (n + k) % 6));
                p->Causale = p->Importo < Currency() ? 19 : 1;
                p->Descrizione = u"Voce %1"_s.arg(k);
                b->GetPagamentiList()->Add(std::move(p));
            }
            FList.Add(std::move(b));
        }
    }
    // The pointers refer to bookings that stay in FList, so the result is good only while FList
    // keeps them.
    QList<const TPrenotazione*> Tutte() const {
        QList<const TPrenotazione*> out;
        for (TPrenotazione* b : FList.ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO))
            out << b;
        return out;
    }
    TElencoDi_Prenotazione FList;
};

TEST_F(Pagamenti_StagioneGenerata, ListTextEqualsEveryFieldFormattedAfresh) {
    TElencoPagamenti list;
    list.CreaRiepilogoPrenotazione(Tutte(), true);
    const QList<TElencoPagamenti_Item*> items = list.ToSortedArray(false, TElencoPagamentiSortGroupBy::plgb_Date, 0, 0);
    // Keeps the row loop from passing on a list so short that hardly anything was compared.
    ASSERT_GT(items.size(), 500);
    const QStringList righe = TElencoPagamenti_CSVHelper::CSVText(items).split(u"\r\n"_s);
    // Must stop the test on a wrong count, because the loop indexes righe by the number of items.
    ASSERT_EQ(righe.size(), items.size() + 2);  // the header, then a row each, then nothing after the last end
    auto soldi = [](Currency a_value) { return Format(u"%m"_s, {a_value}); };
    for (qsizetype r = 0; r < items.size(); ++r) {
        const TElencoPagamenti_Item& i = *items[r];
        // Fields in column order, formatted from the item alone. The unused side of a payment is a
        // bare 0, whereas the totals go through the money format even at zero. The registration
        // keeps its time, the operation shows its day.
        const QStringList attesi{
            DateTimeToStr(i.PaymentDataOraRegistrazione),
            i.PaymentCausaleAsDisplayText,
            i.PaymentDescription,
            i.PaymentPos == Currency() ? u"0"_s : soldi(i.PaymentPos),
            i.PaymentNeg == Currency() ? u"0"_s : soldi(i.PaymentNeg),
            DateToStr(i.FBookingPayment->DataOraOperazione),
            i.BookingCode,
            i.BookingStateAsDisplayText,
            DateToStr(i.BookingDateStart),
            DateToStr(i.BookingDateEnd),
            QString::number(i.BookingSlotsCount),
            i.BookingSlotsSummaryText,
            i.GuestName,
            i.GuestPhone,
            i.GuestEMail,
            QString::number(i.FBookingPayment->PosizioneOrdinale),
            i.ModalitaDiPagamento,
            soldi(i.TotaleDaPagare),
            soldi(i.TotalePagato),
            soldi(i.TotaleRimborsi),
            soldi(i.TotaleResiduo),
            i.Pagato ? u"PAGATO"_s : u"NON PAGATO"_s,
        };
        // Fields are quoted and parted by semicolons, so a and b give "a";"b". No quote inside a
        // field is doubled here, so the season's texts must not contain one.
        EXPECT_EQ(righe[r + 1], u'"' + attesi.join(u"\";\""_s) + u'"') << "row " << r;
    }
    EXPECT_TRUE(righe.last().isEmpty());
}

TEST_F(Pagamenti_StagioneGenerata, CustomerTotalsJudgeEachBookingAsOnItsOwn) {
    // Two moments fall inside the season and the last, 20 August, comes after the latest stay has
    // ended, so the same bookings are judged at different temporal states.
    for (const TDateTime ora : {prenotazione_test::DT(7, 10, 10, 30), prenotazione_test::DT(7, 2, 14, 0),
                                prenotazione_test::DT(8, 20, 9, 0)}) {
        // Has to come before both the list and the single items are built, since both are judged
        // against this clock.
        TClock::SetFixedNow(ora);
        TRiepilogoTotaliPerCliente_Filter filtro;
        // June to August covers all the generated stays, so the period itself cuts none of them
        // off.
        filtro.SetObservedDateStart(D(6, 1));
        filtro.SetObservedDateEnd(D(8, 31));
        filtro.TemporalState_Over_Visible = true;
        filtro.TemporalState_Canceled_Visible = true;
        QList<TPrenotazione*> tutte = FList.ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO);
        TRiepilogoTotaliPerCliente_List lista;
        lista.CreaRiepilogoPrenotazione(tutte, nullptr, &filtro, nullptr);

        QStringList attese, avute;
        for (const TPrenotazione* po : tutte) {
            if (!filtro.IsPOVisible(po)) continue;
            // The expected side prepares a fresh item for each visible booking, so nothing worked
            // out for one booking can reach the next.
            TRiepilogoTotaliPerCliente_Item item(TRiepilogoTotaliPerCliente_ItemKind::rtpcik_Booking);
            item.PrepareBooking(po, D(6, 1), D(8, 31));
            attese << Format(u"%s %d %d %s %s"_s, {item.PO_Id, int(item.PO_TemporalState), item.PO_GG_Remaining,
                                                  item.TemporalState_DisplayText, item.PO_GG_Remaining_asText});
        }
        // The unsorted order must be the order of tutte, because the two text lists are compared
        // position by position.
        for (const auto* item : lista.ToSortedArray(TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_NonOrdinare, true))
            if (item->IsBooking())
                avute << Format(u"%s %d %d %s %s"_s, {item->PO_Id, int(item->PO_TemporalState), item->PO_GG_Remaining,
                                                     item->TemporalState_DisplayText, item->PO_GG_Remaining_asText});
        EXPECT_EQ(avute, attese);
        // Equality alone would also hold for two empty lists.
        EXPECT_GT(avute.size(), 50);

        // By first day, then guest (collated), then amount bought; ties keep the built order.
        QList<const TRiepilogoTotaliPerCliente_Item*> costruite;
        for (const auto* item : lista.ToSortedArray(TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_NonOrdinare, true))
            costruite << item;
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseSensitive);
        for (const bool az : {true, false}) {
            QList<const TRiepilogoTotaliPerCliente_Item*> attesa = costruite;
            // A stable sort leaves ties in built order. The descending case negates the comparison
            // instead of reversing the result, so ties keep that order there too.
            std::stable_sort(attesa.begin(), attesa.end(), [&](const auto* a, const auto* b) {
                // Gives 1, 0 or -1 on the day alone; DateOf drops the time.
                int c = int(DateTimeCore::DateOf(a->PO_DateStart) > DateTimeCore::DateOf(b->PO_DateStart)) -
                        int(DateTimeCore::DateOf(a->PO_DateStart) < DateTimeCore::DateOf(b->PO_DateStart));
                if (c == 0) c = collator.compare(a->Customer_Name, b->Customer_Name);
                if (c == 0) {
                    // Integer division drops the part below one kScale, so amounts closer than
                    // that count as equal: 150 against 100 gives m = 50 and c = 1.
                    const int64_t m = (a->TotaleAcquistato.Raw() - b->TotaleAcquistato.Raw()) / Currency::kScale;
                    c = int(m > 0) - int(m < 0);
                }
                // The collator may return any magnitude, so the result is reduced to its sign
                // before it is negated.
                c = c < 0 ? -1 : (c > 0 ? 1 : 0);
                return (az ? c : -c) < 0;
            });
            QList<const TRiepilogoTotaliPerCliente_Item*> ordinate;
            for (const auto* item : lista.ToSortedArray(TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_DateStart, az))
                ordinate << item;
            // Compares pointers, so the sorted list must hold the very same items, not equal
            // copies.
            EXPECT_EQ(ordinate, attesa);
        }
    }
}

// The months of the season in one pass over the bookings equal every month asking every counted
// booking on its own.
TEST_F(Pagamenti_StagioneGenerata, MonthTotalsEqualEachMonthAskingEveryBooking) {
    QList<TPrenotazione*> tutte = FList.ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO);
    // A few payments outside the months asked, and one on a day before 1899-12-30.
    tutte.first()->GetPagamentiList()->LIST()->front()->DataOraOperazione = D(1, 3, 2030) + 0.5;
    // This moment lies in December 1899, which the third range below asks for; the 2030 payment
    // lies outside all three ranges.
    tutte.last()->GetPagamentiList()->LIST()->front()->DataOraOperazione = -3.5;
    const auto testo = [](const TRiepilogoTotaliPerMese_Item& m) {
        return Format(u"%d-%d %d %d %d %d %m %m %m %m %m"_s,
                      {m.FYear, m.FMonth, m.NumeroDiPO_IniziateNelMese, m.NumeroDiPO_TerminateNelMese,
                       m.PaymentsCount_Pos, m.PaymentsCount_Neg, m.PaymentsSum, m.PaymentsSum_Pos, m.PaymentsSum_Neg,
                       m.PaymentsSum_Giornalieri, m.PaymentsSum_Contratti});
    };
    // May to October has empty months on both sides of the season, July is a single month, and
    // December 1899 with January 1900 crosses a year.
    for (const auto& [primo, mesi] : {std::pair{D(5, 1), 6}, std::pair{D(7, 1), 1}, std::pair{D(12, 1, 1899), 2}}) {
        TRiepilogoTotaliPerMese_Parametri par;
        par.DataIniziale = primo;
        par.NumeroDiMesi = mesi;
        TRiepilogoTotaliPerMese_List lista;
        lista.CreaRiepilogoPrenotazione(par, tutte);
        QStringList avute, attese;
        for (const auto* m : lista.ToSortedArray(TRiepilogoTotaliPerMese_OrderBy_Enum::rtpm_ob_AnnoMese, true))
            avute << testo(*m);
        TDateTime mese = primo;
        for (int n = 0; n < mesi; ++n) {
            // The slow reference: a fresh month item is offered each counted booking and picks out
            // its own share.
            TRiepilogoTotaliPerMese_Item m(mese);
            for (const TPrenotazione* po : tutte)
                if (TRiepilogoTotaliPerPeriodo_Somme::IsContata(po)) m.AddPO(po);
            // Months with nothing in them are left out here, so the list must leave them out as
            // well.
            if (!m.IsEmpty()) attese << testo(m);
            mese = DateTimeCore::IncMonth(mese, 1);
        }
        EXPECT_EQ(avute, attese) << mesi;
    }
    TRiepilogoTotaliPerMese_Parametri stagione;
    stagione.DataIniziale = D(6, 1);
    stagione.NumeroDiMesi = 3;
    TRiepilogoTotaliPerMese_List lista;
    lista.CreaRiepilogoPrenotazione(stagione, tutte);
    // Shows that the season really fills at least two months; otherwise the comparisons above
    // could have matched empty lists.
    EXPECT_GE(lista.ToSortedArray(TRiepilogoTotaliPerMese_OrderBy_Enum::rtpm_ob_AnnoMese, true).size(), 2);
}

}  // namespace Pagamenti_StagioneGenerata_Test_detail
