/*
 * Derives the texts and command states for one booking and its list of movements. Each function
 * reads the model through const pointers, keeps nothing between calls and accepts null, for which
 * it returns a fixed text, an empty value or default states. The grid's cells and its totals read
 * the same two amounts of a movement, purchases as Dare and payments as Avere.
 */
#include "Modelli/Pagamenti/Payments_OneBooking_Testi_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Pagamenti/ContoMovimento_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace Payments_OneBooking_Testi_Unit_detail {
// Used for cells only: a movement usually fills one of the two amount columns and the other stays
// blank. Totali formats its sums directly, so there a zero is printed.
QString Money(Currency a_v) { return a_v.IsZero() ? QString() : Format(u"%m"_s, {a_v}); }
}  // namespace Payments_OneBooking_Testi_Unit_detail

QString TPayments_OneBooking_Testi::HeaderText(const QString& a_title, const TPrenotazione* a_booking) {
    QString t;
    // The prefix is built before the null test, so the title also precedes the text for no
    // booking.
    if (!a_title.isEmpty()) t = a_title + u": "_s;
    if (!a_booking) return t + u"(nessuna prenotazione selezionata)"_s;
    // Times are cut off before comparing, so a stay from 09:00 to 18:00 of one day counts as a
    // single day.
    const TDateTime first = DateTimeCore::DateOf(a_booking->DataOraDa());
    const TDateTime last = DateTimeCore::DateOf(a_booking->DataOraA());
    QString stay;
    if (first == last) {
        stay = u"1g: "_s + DateToStr(first);
    } else {
        // Both end days count, hence the 1: from 01/07 to 03/07 the difference is 2 and the text
        // says 3gg.
        const int32_t days = int32_t(DateTimeCore::DaysBetween(first, last)) + 1;
        stay = Format(u"%dgg: "_s, {days}) + DateToStr(first) + u" - "_s + DateToStr(last);
    }
    const QString guest = a_booking->OspiteNome.isEmpty() ? u"(nome ospite non specificato)"_s : a_booking->OspiteNome;
    return t + a_booking->Codice + u", "_s + stay + u", "_s + guest;
}

TBooking_Details_Testi TPayments_OneBooking_Testi::Dettagli(const TPrenotazione* a_booking) {
    TBooking_Details_Testi d;
    if (!a_booking) return d;
    d.Ospite = a_booking->OspiteNome.isEmpty() ? u"(nome ospite non specificato)"_s : a_booking->OspiteNome;
    const TCliente_NellaPrenotazione* c = a_booking->ClienteNellaPO();
    // Added on a second line of the same text, and only when there is something to add.
    if (c && !c->Targhe.isEmpty()) d.Ospite += u'\n' + c->Targhe;
    d.Telefono = a_booking->OspiteTelefono().isEmpty() ? u"(telefono non specificato)"_s : a_booking->OspiteTelefono();
    d.Email = a_booking->OspiteEmail().isEmpty() ? u"(email non specificata)"_s : a_booking->OspiteEmail();
    if (c) {
        if (!c->DomiciliatoPresso.isEmpty()) d.Indirizzo += u"Domiciliato presso:\n"_s + c->DomiciliatoPresso + u'\n';
        // Empty lines are skipped and the order is kept. Each part ends with a line break, so a
        // non-empty address always ends with one; without a customer the text stays empty.
        for (const QString& r : {c->IndirizzoR1, c->IndirizzoR2, c->IndirizzoR3})
            if (!r.isEmpty()) d.Indirizzo += r + u'\n';
    }
    return d;
}

TBooking_Commands_Stato TPayments_OneBooking_Testi::Comandi(const TPrenotazione* a_booking) {
    TBooking_Commands_Stato s;
    if (!a_booking) {
        // PagatoAbilitato is the one flag that starts as false; the defaults of the struct already
        // enable the others and supply the caption.
        s.PagatoAbilitato = true;
        return s;
    }
    using T = TPOTipo_Enum;
    const T st = a_booking->Stato();
    s.PagatoAbilitato = true;
    // The caption names the state the command would set, so it is the opposite of the present one.
    s.PagatoCaption = a_booking->Pagato ? u"Imposta come\nNON PAGATO"_s : u"Imposta come\nPAGATO"_s;
    s.CheckOutAbilitato = st == T::POTipo_NON_SPECIFICATO || st == T::POTipo_Prenotazione || st == T::POTipo_Occupazione;
    // Cancelling is allowed wherever check-out is, and also for a waiting booking. A waiting
    // booking thus has check-out off and cancel on; an ended one has both off and can still be
    // deleted.
    s.AnnullaAbilitato = s.CheckOutAbilitato || st == T::POTipo_Prenotazione_InAttesa;
    s.EliminaAbilitato = true;
    return s;
}

QString TPayments_OneBooking_Testi::CellText(const TContoMovimento* a_m, int a_col) {
    using Payments_OneBooking_Testi_Unit_detail::Money;
    if (!a_m) return QString();
    switch (a_col) {
        case 0: return DateTimeToStr(a_m->OperationDateTime);
        case 1: return a_m->Causale;
        case 2: return Money(a_m->ValoreAcquisti);
        case 3: return Money(a_m->ValorePagamenti);
        default: return QString();
    }
}

TPayments_Grid_Totali TPayments_OneBooking_Testi::Totali(const QList<const TContoMovimento*>& a_movimenti) {
    TPayments_Grid_Totali t;
    for (const TContoMovimento* m : a_movimenti) {
        // A null entry is neither summed nor counted in Righe.
        if (!m) continue;
        ++t.Righe;
        t.Dare += m->ValoreAcquisti;
        t.Avere += m->ValorePagamenti;
    }
    t.TotaleRighe = Format(u"Righe: %d"_s, {t.Righe});
    t.TotaleDare = Format(u"%m"_s, {t.Dare});
    t.TotaleAvere = Format(u"%m"_s, {t.Avere});
    // The difference goes under the smaller column and is always positive. Purchases of 100 and
    // payments of 60 show 40 under the payments; the reverse shows 40 under the purchases. With
    // equal sums both stay hidden.
    if (t.Dare > t.Avere) {
        t.DiffPaymentsVisibile = true;
        t.DiffPayments = Format(u"%m"_s, {t.Dare - t.Avere});
    } else if (t.Avere > t.Dare) {
        t.DiffPurchasesVisibile = true;
        t.DiffPurchases = Format(u"%m"_s, {t.Avere - t.Dare});
    }
    return t;
}

QString TPayments_OneBooking_Testi::TitoloPlaceholder() { return u"ELENCO PAGAMENTI DELLA PRENOTAZIONE SELEZIONATA"_s; }

QString TPayments_OneBooking_Testi::SottotitoloGriglia(int32_t a_kind) {
    switch (a_kind) {
        case 0: return u"Dati non disponibili."_s;
        case 1: return u"L'elenco è vuoto perché nessuna prenotazione è stata selezionata."_s;
        case 2: return u"L'elenco è vuoto perché nessun pagamento è stato eseguito per la prenotazione."_s;
        default: return QString();
    }
}

// Kinds 0 and 1 read as in SottotitoloGriglia, but kind 2 here blames the filter and not a lack of
// payments, so the two are not interchangeable.
QString TPayments_OneBooking_Testi::SottotitoloPannello(int32_t a_kind) {
    switch (a_kind) {
        case 0: return u"Dati non disponibili."_s;
        case 1: return u"L'elenco è vuoto perché nessuna prenotazione è stata selezionata."_s;
        case 2: return u"L'elenco è vuoto perché il filtro è troppo restrittivo."_s;
        default: return QString();
    }
}
