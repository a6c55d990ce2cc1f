/*
 * Makes the guest list of a day or period, then renders it as an HTML page or as CSV. The factory
 * takes the bookings in name order from an index, builds their lines in parallel parts, numbers
 * them in a second pass and joins the parts in order. Each listed booking gives a booking line,
 * its spot lines and an empty line, and both outputs rely on that order. The page shows every
 * line, while the CSV writes one row per spot line and repeats the booking's fields from the
 * booking line before it.
 */
#include "Modelli/Elenchi/GuestList_inObservedDate_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <numeric>

#include "Modelli/Elenchi/BusySlot_Resources_Customer_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Elenchi/ElenchiDelGiorno_Indice_Unit.h"
#include "Modelli/Elenchi/ElenchiDelGiorno_InParti_Unit.h"
#include "Modelli/Elenchi/ElencoDelGiorno_Pagina_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/TInParti_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_PostiDelPeriodo_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace GuestList_inObservedDate_Unit {
using F = TGuestList_inObservedDate_FieldId;
using P = TElencoDelGiorno_Pagina;
// A part's bookings when the list is made on several threads, and the lines that are freed apart
// (tens of thousands of lines of some twenty texts each).
constexpr size_t kOspiti_PrenotazioniPerParte = 256;
constexpr size_t kOspiti_RigheDaLiberareInDisparte = 2048;
}  // namespace GuestList_inObservedDate_Unit

using namespace GuestList_inObservedDate_Unit;

// The default CSV columns: field 13, the combined booking and spot number, stands next to the
// booking's own number. The field 0 is left out because FieldTitle raises for it.
QList<TGuestList_inObservedDate_FieldId> TGuestList_inObservedDate_FieldIdHelper::All() {
    return {F(1), F(13), F(2), F(3), F(4), F(5), F(6), F(7), F(8), F(9), F(10), F(11), F(12), F(14), F(15), F(16), F(17), F(18)};
}

// Tells the CSV whether a field is read from the spot line or from its booking line. The test is a
// plain range, so a new spot field must have an ordinal inside it.
bool TGuestList_inObservedDate_FieldIdHelper::IsBookingSlotField(TGuestList_inObservedDate_FieldId a_id) {
    return int(a_id) >= 13 && int(a_id) <= 18;
}

QString TRowTexts::GetFieldValue(TGuestList_inObservedDate_FieldId a_id) const {
    switch (a_id) {
        case F::glodfid_EMPTY_FIELD: return {};
        case F::glodfid_NumeroProgressivo_Text: return NumeroProgressivo_Text;
        case F::glodfid_Ospite_Nome: return Ospite_Nome;
        case F::glodfid_Ospite_Telefono: return Ospite_Telefono;
        case F::glodfid_Ospite_Email: return Ospite_Email;
        case F::glodfid_Prenotazione_Codice: return Prenotazione_Codice;
        case F::glodfid_Prenotazione_Stato_Text: return Prenotazione_Stato_Text;
        case F::glodfid_Prenotazione_DataDa_Text: return Prenotazione_DataDa_Text;
        case F::glodfid_Prenotazione_DataA_Text: return Prenotazione_DataA_Text;
        case F::glodfid_Prenotazione_GG_Text: return Prenotazione_GG_Text;
        case F::glodfid_Prenotazione_NumPosti_Text: return Prenotazione_NumPosti_Text;
        case F::glodfid_Prenotazione_Posti: return Prenotazione_Posti;
        case F::glodfid_Pagato_Text: return Pagato_Text;
        // The form with an underscore, such as 4_2; the dotted 4.2 of a spot line is in its
        // NumeroProgressivo_Text.
        case F::glodfid_BookingSpot_CountBooking_dot_CountSlot: return BookingSpot_CountBooking_dot_Slot_AsText;
        case F::glodfid_BookingSpot_CodeAtPriceRow: return BookingSpot_CodeAtPriceRow_AsText;
        case F::glodfid_BookingSpot_Resources: return BookingSpot_Resources_AsText;
        case F::glodfid_BookingSpot_DateStart: return BookingSpot_DateStart_AsText;
        case F::glodfid_BookingSpot_DateEnd: return BookingSpot_DateEnd_AsText;
        case F::glodfid_BookingSpot_Days: return BookingSpot_Days_AsText;
    }
    // Reached only by a value cast from outside the enumeration, since each named id returns
    // above.
    throw Exception(ErrorMessageText());
}

TGuestList_inObservedDate::TGuestList_inObservedDate(TDateTime AObservedDateStart, TDateTime AObservedDateEnd)
    : FObservedDateStart(AObservedDateStart), FObservedDateEnd(AObservedDateEnd), FRows(kOspiti_RigheDaLiberareInDisparte) {}
TGuestList_inObservedDate::~TGuestList_inObservedDate() = default;

void TGuestList_inObservedDate::Riserva(size_t a_righe) { FRows.Riserva(a_righe); }

void TGuestList_inObservedDate::AddRow(std::unique_ptr<TRowTexts> ARow) { FRows.Aggiungi(std::move(ARow)); }

void TGuestList_inObservedDate::AddEmptyRow() { FRows.AggiungiVuota(); }

std::shared_ptr<const IGuestList_inObservedDate> TGuestList_inObservedDate_Factory::Genera(
    TDateTime a_dataDa, TDateTime a_dataA, const TElencoDi_Prenotazione* a_po_list, const TPeriodoDiOsservazione*,
    const TSpiaggia*, const TDisegnaInfo*, const TPeriodoDiOsservazione*, const IDisegnaSpiaggia_StatoCelle*) {
    FObservedDate = 0;
    const TDateTime inizio = DateTimeCore::DateOf(a_dataDa);
    // Checked before the shared index is asked for, so no index is requested for a missing start.
    if (inizio == 0) throw Exception(u"Argument is null: ObservedDateStart."_s);
    TDateTime fine = DateTimeCore::DateOf(a_dataA);
    // A missing end means a one-day list.
    if (fine == 0) fine = inizio;
    // The period's bookings in name order as the other lists of the day find them, made once for the three.
    const auto indice = TElenchiDelGiorno_Indice::Condiviso(inizio, fine, a_po_list);
    return Genera(*indice);
}

std::shared_ptr<const IGuestList_inObservedDate> TGuestList_inObservedDate_Factory::Genera(
    const TElenchiDelGiorno_Indice& a_indice) {
    // Cleared first, so a call that raises or covers several days doesn't leave the day of an
    // earlier list behind.
    FObservedDate = 0;
    const TDateTime inizio = DateTimeCore::DateOf(a_indice.DataDa());
    if (inizio == 0) throw Exception(u"Argument is null: ObservedDateStart."_s);
    TDateTime fine = DateTimeCore::DateOf(a_indice.DataA());
    // An index with no end date, or one starting at 09:30, differs from the whole days worked out
    // here. It is exchanged below for one of whole days, and the nested call then does all the
    // work.
    if (fine == 0) fine = inizio;
    // The list takes whole days: an index of other moments is not its own.
    if (a_indice.DataDa() != inizio || a_indice.DataA() != fine)
        return Genera(*TElenchiDelGiorno_Indice::Condiviso(inizio, fine, a_indice.Lista()));
    // Equipment is known for a single day, so a longer period leaves this at 0 and its spot lines
    // carry no equipment text.
    if (inizio == fine) FObservedDate = inizio;
    auto lista = std::make_shared<TGuestList_inObservedDate>(inizio, fine);
    const QList<TPrenotazione*>& prenotazioni = a_indice.PerNome();
    // One clock reading for the whole list: each reading looks up the time zone again.
    const TDateTime adesso = TClock::Now();
    const TDateTime giorno = FObservedDate;
    // Each part makes the lines of its range of bookings; their numbers are set once every part
    // has counted its listed bookings.
    const TElenchiDelGiorno_Parti parti = ElenchiDelGiorno_Parti(size_t(prenotazioni.size()), kOspiti_PrenotazioniPerParte);
    // One slot per part: a part writes only to its own lines and its own count, so the threads
    // need no lock.
    std::vector<std::vector<std::unique_ptr<TRowTexts>>> righe(parti.Quante);  // null: an empty line
    std::vector<int32_t> elencate(parti.Quante, 0);
    ElenchiDelGiorno_Esegui(parti, [&](size_t a_k, size_t a_da, size_t a_a) {
        std::vector<std::unique_ptr<TRowTexts>>& mie = righe[a_k];
        // Three lines suit a booking on one spot: booking, spot and empty line. It is only a first
        // guess, and more spots make the vector grow.
        mie.reserve((a_a - a_da) * 3);
        // The helper, the date texts and the spot list are local to the part, so no two threads
        // share them; within the part they are reused from booking to booking.
        TDeterminaRisorsePerIlPostoNelGiorno_Helper helper;
        TElencoDelGiorno_DateBrevi date;
        QList<TPosizioneSullaSpiaggia*> posti;
        for (size_t i = a_da; i < a_a; ++i) {
            const TPrenotazione* po = prenotazioni[qsizetype(i)];
            posti.clear();
            // The spots are gathered before any line is made, since the booking line needs their
            // number and names. Deleted ones are left out.
            for (TPosizioneSullaSpiaggia* pss : TPrenotazione_PostiDelPeriodo(*po, QString(), inizio, fine, true, adesso))
                if (pss && !pss->IsDeleted()) posti << pss;
            // A booking left without spots gives no lines and isn't counted, so it leaves no gap
            // in the numbering.
            if (posti.isEmpty()) continue;
            ++elencate[a_k];
            auto b = std::make_unique<TRowTexts>();
            b->RowKind = TGuestList_inObservedDate_RowKind::globrk_Header_Booking;
            b->Ospite_Nome = po->OspiteNome;
            b->Ospite_Telefono = po->OspiteTelefono();
            b->Ospite_Email = po->OspiteEmail();
            b->Prenotazione_Codice = po->Codice;
            b->Prenotazione_Stato_Text = TPOTipo_Helper::ToDisplayText(po->Stato());
            b->Prenotazione_DataDa_Text = date(DateTimeCore::DateOf(po->DataOraDa()));
            b->Prenotazione_DataA_Text = date(DateTimeCore::DateOf(po->DataOraA()));
            b->Prenotazione_GG_Text = P::Numero(po->DeterminaNumeroDiGiorniPrenotati());
            // Counts the spots kept above, which can be fewer than the booking has in all.
            b->Prenotazione_NumPosti_Correnti = int32_t(posti.size());
            b->Prenotazione_NumPosti_Text = P::Numero(posti.size());
            // A booking on one spot is named by that spot's label, the one its spot line shows: made once
            // for both (the spots' text of a single spot is its label, or its fallback when it has none).
            const QString etichettaUnica = posti.size() == 1 ? SpotId_ToShortLabel(posti.front()->CellaId) : QString();
            b->Prenotazione_Posti = !etichettaUnica.isEmpty()
                                        ? etichettaUnica
                                        : TElencoDi_PosizioneSullaSpiaggia::BookingSlots_ToShortText(posti, nullptr, false, false, true);
            b->Pagato = po->Pagato;
            b->Pagato_Text = TTraduci::Id(po->Pagato ? 2581 : 2582);
            mie.push_back(std::move(b));
            for (const TPosizioneSullaSpiaggia* pss : posti) {
                auto s = std::make_unique<TRowTexts>();
                s->RowKind = TGuestList_inObservedDate_RowKind::globrk_BookingSlot;
                // With one spot the label is reused even when empty: the spot line then shows no
                // code, while the booking line has the fallback text.
                s->BookingSpot_CodeAtPriceRow_AsText = posti.size() == 1 ? etichettaUnica : SpotId_ToShortLabel(pss->CellaId);
                if (giorno != 0) s->BookingSpot_Resources_AsText = helper.GetRisorse(giorno, pss->CellaId, po);
                TDateTime da = DateTimeCore::DateOf(pss->DataDa);
                // A spot without its own start or end takes the booking's first or last busy day.
                // In a booking from 1 to 7 July, a spot with only an end on the 3rd is shown from
                // the 1st to the 3rd.
                if (da == 0) da = DateTimeCore::DateOf(po->GetFirstBusyDay());
                TDateTime a = DateTimeCore::DateOf(pss->DataA);
                if (a == 0) a = DateTimeCore::DateOf(po->GetLastBusyDay());
                s->BookingSpot_DateStart_AsText = date(da);
                s->BookingSpot_DateEnd_AsText = date(a);
                s->BookingSpot_Days_AsText = P::Numero(P::GiorniDelPeriodo(da, a));
                mie.push_back(std::move(s));
            }
            // Adds a null pointer, which stands for the empty line until the parts are joined.
            mie.emplace_back();
        }
    });
    // The numbers: a booking's, and each of its spots' "n.m" and "n_m".
    std::vector<int32_t> prima(parti.Quante, 0);  // the bookings listed by the parts before
    // Running sums of the counts: parts listing 3, 0 and 2 bookings give 0, 3 and 3, so the third
    // part's first booking gets number 4. This needs the first pass to be finished in every part.
    for (size_t k = 1; k < parti.Quante; ++k) prima[k] = prima[k - 1] + elencate[k - 1];
    ElenchiDelGiorno_Esegui(parti, [&](size_t a_k, size_t, size_t) {
        int32_t n = prima[a_k], m = 0;
        QString testoN;
        for (const std::unique_ptr<TRowTexts>& r : righe[a_k]) {
            if (!r) continue;
            // A booking line comes before its spots, so testoN is already set when they are
            // reached. Booking 4 with two spots gives 4, then 4.1 and 4.2, with 4_1 and 4_2 for
            // the CSV.
            if (r->IsBookingRow()) {
                ++n;
                m = 0;
                testoN = QString::number(n);
                r->NumeroProgressivo_Text = testoN;
            } else {
                const QString testoM = P::Numero(++m);
                r->NumeroProgressivo_Text = testoN + u'.' + testoM;
                r->BookingSpot_CountBooking_dot_Slot_AsText = testoN + u'_' + testoM;
            }
            // Spot lines also carry the number of their booking.
            r->NumeroProgressivo = n;
        }
    });
    // The sum includes the null entries, as each becomes a line too. The start value is a size_t
    // so that the sum is made in that type.
    lista->Riserva(std::accumulate(righe.begin(), righe.end(), size_t(0),
                                   [](size_t a_n, const auto& a_parte) { return a_n + a_parte.size(); }));
    // Joined on one thread and in part order, which keeps the name order of the index.
    for (std::vector<std::unique_ptr<TRowTexts>>& parte : righe)
        for (std::unique_ptr<TRowTexts>& r : parte) {
            if (r) lista->AddRow(std::move(r));
            else lista->AddEmptyRow();
        }
    return lista;
}

// The text grows in the member FSB, so one helper can't make two pages at the same time. Without a
// model the dates are 0 and no lines are written between the opening and the closing.
QString TGuestList_inObservedDate_HTMLHelper::Genera(const IGuestList_inObservedDate* AModel) {
    const TDateTime da = AModel ? AModel->GetDateStart() : 0;
    const TDateTime a = AModel ? AModel->GetDateEnd() : 0;
    FSB.clear();
    FSB.reserve(P::kCapacitaPagina);
    const QString rigaData = P::GiorniDelPeriodo(da, a) == 1 ? u"presenti o attesi in data "_s + P::DataLunga(da)
                                                            : u"presenti o attesi nel periodo "_s + P::PeriodoLungo(da, a);
    // Ten titles, so each table row must fill ten columns.
    P::Apri(FSB, true, u"Elenco Ospiti"_s, rigaData,
            {TTraduci::Id(2573), TTraduci::Id(2574), TTraduci::Id(2842), TTraduci::Id(2843), TTraduci::Id(2575),
             TTraduci::Id(2576), TTraduci::Id(2577), TTraduci::Id(2578), TTraduci::Id(2844), TTraduci::Id(2579)});
    if (AModel)
        for (const TRowTexts* r : AModel->GetSortedRows()) {
            if (!r) continue;
            if (r->IsEmptyRow()) {
                FSB += u"<tr style=\"height:24px;\"><td colspan=\"10\"><span></span></td></tr>"_s;
            } else if (r->IsBookingRow()) {
                FSB += u"<tr>"_s;
                FSB += u"<td><span><b>"_s + P::HtmlEncode(r->NumeroProgressivo_Text) + u"</span></b></td>"_s;
                FSB += u"<td><span><b>"_s + P::HtmlEncode(r->Ospite_Nome) + u"</span></b></td>"_s;
                FSB += u"<td><span>"_s + P::HtmlEncode(r->Ospite_Telefono);
                // The line break appears only between a phone number and an email, not beside a
                // single contact.
                if (!r->Ospite_Telefono.isEmpty() && !r->Ospite_Email.isEmpty()) FSB += u"<br>"_s;
                FSB += P::HtmlEncode(r->Ospite_Email) + u"</span></td>"_s;
                P::Cella(FSB, r->Prenotazione_Codice);
                P::Cella(FSB, r->Prenotazione_Stato_Text);
                P::Cella(FSB, r->Prenotazione_DataDa_Text);
                P::Cella(FSB, r->Prenotazione_DataA_Text);
                P::Cella(FSB, r->Prenotazione_GG_Text);
                P::Cella(FSB, r->Prenotazione_NumPosti_Text);
                P::Cella(FSB, r->Pagato_Text);
                FSB += u"</tr>"_s;
            } else {
                FSB += u"<tr>"_s;
                P::Cella(FSB, r->NumeroProgressivo_Text);
                // Spans the guest, contacts, code and state columns, so the spot's dates and days
                // fall under those of the booking. With the number before it and two blank cells
                // at the end, the row has 1 + 4 + 3 + 2 = 10 columns.
                FSB += u"<td colspan=\"4\"><span style=\"margin-left:30px;\">"_s +
                       P::HtmlEncode(u"Posto: "_s + r->BookingSpot_CodeAtPriceRow_AsText) + u"&nbsp;&nbsp;"_s +
                       P::HtmlEncode(r->BookingSpot_Resources_AsText) + u"</span></td>"_s;
                P::Cella(FSB, r->BookingSpot_DateStart_AsText);
                P::Cella(FSB, r->BookingSpot_DateEnd_AsText);
                P::Cella(FSB, r->BookingSpot_Days_AsText);
                P::Cella(FSB, QString());
                P::Cella(FSB, QString());
                FSB += u"</tr>"_s;
            }
        }
    P::Chiudi(FSB);
    // The copy shares the characters with FSB, and clearing FSB afterwards leaves the returned
    // text whole.
    QString t = FSB;
    FSB.clear();
    return t;
}

TGuestList_inObservedDate_CSVOptions::TGuestList_inObservedDate_CSVOptions()
    : TElencoDelGiorno_CSVOptions(TGuestList_inObservedDate_FieldIdHelper::All()) {}

QString TGuestList_inObservedDate_CSVHelper::FieldTitle(const IGuestList_inObservedDate*, TGuestList_inObservedDate_FieldId AId) {
    // Indexed by the field's ordinal, so the titles must follow the enumeration; the null entry
    // only fills position 0.
    static const char16_t* const kTitoli[] = {
        nullptr,
        u"Numero progressivo",
        u"Nome ospite",
        u"Telefono ospite",
        u"Email ospite",
        u"Codice prenotazione",
        u"Stato prenotazione",
        u"Arrivo",
        u"Partenza",
        u"Giorni",
        u"Totale posti",
        u"Posti",
        u"Pagato",
        u"Numero progressivo e numero progressivo posto",
        u"Codice posto",
        u"Allestimento nel posto",
        u"Data iniziale nel posto",
        u"Data finale nel posto",
        u"Giorni nel posto",
    };
    const int i = int(AId);
    // Must come before the array is read: it keeps out the null title as well as positions beyond
    // the end.
    if (i < 1 || i > 18) throw Exception(ErrorMessageText());
    return QString::fromUtf16(kTitoli[i]);
}

QString TGuestList_inObservedDate_CSVHelper::FieldValue(const TRowTexts* ARow, TGuestList_inObservedDate_FieldId AId) {
    return ARow->GetFieldValue(AId);
}

// Flattens the list: a booking on two spots gives two rows with the same guest and booking fields
// and different spot fields. Booking lines and empty lines give no row of their own.
QString TGuestList_inObservedDate_CSVHelper::ToCSVString(const IGuestList_inObservedDate* AModel,
                                                         const IGuestList_inObservedDate_CSVOptions* AOptions) {
    if (!AModel) return {};
    const TGuestList_inObservedDate_CSVOptions predefinite;
    QString sb = Inizia(AOptions ? *AOptions : predefinite, [&](F id) { return FieldTitle(AModel, id); });
    const TRowTexts* prenotazione = nullptr;
    // Stands in when a spot line has no booking line before it, leaving its booking fields blank.
    // The factory's lists don't need it, as they put the booking line first.
    static const TRowTexts kVuota;
    for (const TRowTexts* r : AModel->GetSortedRows()) {
        if (!r) continue;
        // Remembered for the spot lines that follow, so the result depends on the order of the
        // lines.
        if (r->IsBookingRow()) prenotazione = r;
        if (!r->IsBookingSlotRow()) continue;
        const TRowTexts* b = prenotazione ? prenotazione : &kVuota;
        Riga(sb, [&](F id) -> QString {
            if (id == F::glodfid_EMPTY_FIELD) return {};
            // Fields 13 to 18 come from the spot line, the others from its booking.
            return FieldValue(TGuestList_inObservedDate_FieldIdHelper::IsBookingSlotField(id) ? r : b, id);
        });
    }
    return sb;
}

bool TGuestList_inObservedDate_CSVHelper::SaveToFile(const QString& AFilePathAndName, const IGuestList_inObservedDate* AModel,
                                                     const IGuestList_inObservedDate_CSVOptions* AOptions,
                                                     QString* a_errore) {
    // The text is handed over as a function rather than ready made, and whether there is a list is
    // passed apart from it.
    return P::SalvaTesto(AFilePathAndName, AModel != nullptr, [&] { return ToCSVString(AModel, AOptions); }, true, a_errore);
}
