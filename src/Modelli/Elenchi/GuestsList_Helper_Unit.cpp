/*
 * Turns plain values and a guest row into the numbers and Italian texts that the guests list shows
 * or mails. Apart from the last method, which changes the booking it is handed, the methods keep
 * no state and can be called in any order. The counter text takes its percentage from the share
 * calculation. The state and flag icon numbers form one range, with -1 for no icon, and the header
 * texts fall back to a plain column title when their filter is off.
 */
#include "Modelli/Elenchi/GuestsList_Helper_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"

using namespace Qt::StringLiterals;

int TGuestsList_Helper::SharePercent(int a_shown, int a_total) {
    if (a_total <= 0) return 0;
    // Exact integer rounding, ties to even.
    const int64_t num = int64_t(a_shown) * 100;
    int64_t q = num / a_total;
    const int64_t r = num % a_total;
    // The doubled remainder shows which side of one half the fraction lies on, without floating
    // point. 3 of 8 gives 37 remainder 4, a tie on an odd number, so 38; 1 of 8 gives 12 remainder
    // 4, and the even 12 stays.
    if (2 * r > a_total || (2 * r == a_total && (q % 2) != 0)) ++q;
    return int(q);
}

QString TGuestsList_Helper::CounterText(int a_shown, int a_total) {
    if (a_total <= 0) return {};
    if (a_shown >= a_total) return Format(u"Totale righe: %d"_s, {a_total});
    // Rounding can show 100% while rows are still hidden: 999 of 1000 gives 99 remainder 900,
    // which rounds up.
    return Format(u"Filtro: %d di %d (%d%%)"_s, {a_shown, a_total, SharePercent(a_shown, a_total)});
}

int TGuestsList_Helper::StateIconIndex(const TCustomerRowVM& a_row) {
    // The first test that holds wins, so the order of these lines decides the icon of a row that
    // meets several.
    if (a_row.IsInCorso_IgnoraNoShow()) return 0;
    if (a_row.IsPrenotazioneDaConfermare()) return 1;
    if (a_row.IsTemporalState_Futuro()) return 2;
    if (a_row.IsTemporalState_Passato()) return 3;
    return -1;
}

int TGuestsList_Helper::FlagIconIndex(const TCustomerRowVM& a_row, int a_flagIndex) {
    bool on = false;
    switch (a_flagIndex) {
        case 0: on = a_row.CustomerFlag_Pin_IsOn; break;
        case 1: on = a_row.CustomerFlag_Bookmark_IsOn; break;
        case 2: on = a_row.CustomerFlag_Flag_IsOn; break;
        case 3: on = a_row.CustomerFlag_Star_IsOn; break;
        default: return -1;
    }
    // The offset keeps flag icons clear of the state icons 0 to 3: flag 2 switched on gives 6.
    return on ? 4 + a_flagIndex : -1;
}

QString TGuestsList_Helper::Header_GuestFlags(TCustomer_Flag a_flag) {
    switch (a_flag) {
        case TCustomer_Flag::cf_Pin: return u"Visualizza solo gli ospiti contrassegnati con la segnalazione 1"_s;
        case TCustomer_Flag::cf_Bookmark: return u"Visualizza solo gli ospiti contrassegnati con la segnalazione 2"_s;
        case TCustomer_Flag::cf_Flag: return u"Visualizza solo gli ospiti contrassegnati con la segnalazione 3"_s;
        case TCustomer_Flag::cf_Star: return u"Visualizza solo gli ospiti contrassegnati con la segnalazione 4"_s;
        default: return u"Segnalazione"_s;
    }
}

QString TGuestsList_Helper::Header_TemporalState(TCustomerListFilter_BookingTemporalState a_state) {
    using S = TCustomerListFilter_BookingTemporalState;
    switch (a_state) {
        case S::clf_bts_SullaSpiaggia: return u"Visualizza solo prenotazioni in corso"_s;
        case S::clf_bts_DaConfermare: return u"Visualizza solo prenotazioni da confermare"_s;
        case S::clf_bts_Futuro: return u"Visualizza solo prenotazioni future"_s;
        case S::clf_bts_Passato: return u"Visualizza solo prenotazioni concluse"_s;
        default: return u"Inizio della prenotazione"_s;
    }
}

QString TGuestsList_Helper::Header_DepartureDays(int a_days) {
    if (a_days <= 0) return u"Giorni residui"_s;
    return Format(u"Visualizza solo gli ospiti che partono tra meno di %d giorni"_s, {a_days});
}

QString TGuestsList_Helper::Header_Days(int a_days) {
    if (a_days <= 0) return u"Giorni di permanenza"_s;
    return Format(u"Visualizza solo gli ospiti che hanno prenotato almeno %d giorni"_s, {a_days});
}

QString TGuestsList_Helper::Header_AmountDue(Currency a_amount) {
    if (a_amount <= Currency()) return u"Rimane da pagare"_s;
    return Format(u"Visualizza solo gli ospiti che devono ancora pagare almeno %m"_s, {a_amount});
}

QString TGuestsList_Helper::MailBody(const TCustomerRowVM& a_row) {
    QString body;
    auto line = [&body](const QString& a_text) { body += a_text + u"\n\n"_s; };
    line(u"Spett. "_s + a_row.ColumnValue_Name);
    if (!a_row.ColumnValue_Tel.isEmpty()) line(u"Telefono: "_s + a_row.ColumnValue_Tel);
    line(u"Prenotazione "_s + a_row.BookingCode);
    // A date counts as set only above zero. With the start alone the mail names a single day;
    // without a start it names no date, even if the end is set.
    if (a_row.BookingDateStart > 0 && a_row.BookingDateEnd > 0) {
        if (a_row.BookingDateStart != a_row.BookingDateEnd)
            line(u"  arrivo: "_s + DateToStr(a_row.BookingDateStart) + u", partenza: "_s + DateToStr(a_row.BookingDateEnd));
        else
            line(u"  giorno: "_s + DateToStr(a_row.BookingDateStart));
    } else if (a_row.BookingDateStart > 0) {
        line(u"  giorno: "_s + DateToStr(a_row.BookingDateStart));
    }
    // The paid flag outranks the amount: a row marked as paid gets no line here, even with a
    // residue above zero.
    if (!a_row.Pagato && a_row.ResiduoDaPagare > Currency()) line(u"  da pagare: "_s + Format(u"%m"_s, {a_row.ResiduoDaPagare}));
    return body;
}

void TGuestsList_Helper::GuestCard_in_Booking(const TPrenotazione* a_edited, TPrenotazione* a_fresh) {
    if (!a_edited || !a_fresh) return;
    a_fresh->ClienteNellaPO()->DeepCopyFrom(a_edited->ClienteNellaPO());
    // The booking holds these values beside its customer record, and the summary list reads name,
    // telephone and e-mail from the booking, so copying the record alone would not be enough.
    a_fresh->OspiteNome = a_edited->OspiteNome;
    a_fresh->SetOspiteTelefono(a_edited->OspiteTelefono());
    a_fresh->SetOspiteEmail(a_edited->OspiteEmail());
    a_fresh->OspiteFlag = a_edited->OspiteFlag;
}
