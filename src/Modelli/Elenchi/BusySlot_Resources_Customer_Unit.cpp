/*
 * Lists the booked spots of a day or a period with their guest, booking and equipment, and writes
 * that list as an HTML page or as CSV. The factory takes the visible cells of the beach, splits
 * them into parts that may run on several threads, and makes one row for each booking found in use
 * on a cell. The rows are numbered in a second pass, once the size of each part is known, and then
 * handed to the list in that order. Rows hold finished texts, so the HTML and CSV writers only lay
 * them out and look nothing up in the bookings. The equipment helper keeps dictionaries between
 * calls, which is why each part works with its own.
 */
#include "Modelli/Elenchi/BusySlot_Resources_Customer_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Elenchi/ElenchiDelGiorno_Indice_Unit.h"
#include "Modelli/Elenchi/ElenchiDelGiorno_InParti_Unit.h"
#include "Modelli/Elenchi/ElencoDelGiorno_Pagina_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/TInParti_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_PostiDelPeriodo_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Resources_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace BusySlot_Resources_Customer_Unit {

using F = TBusySlot_Resources_Customer_FieldId;
using P = TElencoDelGiorno_Pagina;
// A part's spots when the list is made on several threads, and the rows that are freed apart
// (thousands of rows of some twenty texts each).
constexpr size_t kOccupati_PostiPerParte = 512;
constexpr size_t kOccupati_RigheDaLiberareInDisparte = 1024;

// The rules by which the day's summary counts a booked spot on a day.
struct TRegoleDelRiepilogo : TSummary_Base {
    using TSummary_Base::InCorso;
    using TSummary_Base::Soggiorno;
    using TSummary_Base::TSoggiorno;
};

// The factory skips these cells before it looks for bookings, so a booking on one of them gets no
// row. A kind not named here is listed.
bool IsCellaEsclusa(TIconeArea_Insieme_Enum a_insieme) {
    switch (a_insieme) {
        case 601: case 602: case 603: case 604:            // games
        case 651: case 652: case 653: case 654:            // walkways
        case 751: case 752: case 761: case 771: case 772: case 773: case 774:  // pools
            return true;
        default: return false;
    }
}

// The row without its number, set once the rows before it are known.
std::unique_ptr<TRowTexts_forPostiOccupatiGrid> CreaRiga(const TPrenotazione* a_po,
                                                         const TPosizioneSullaSpiaggia* a_pss,
                                                         const TCellaNelSettore* a_cella, TDateTime a_dataDa,
                                                         TDateTime a_dataA, TDateTime oggi,
                                                         TElencoDelGiorno_DateBrevi& a_data) {
    auto r = std::make_unique<TRowTexts_forPostiOccupatiGrid>();
    const TDateTime inizio = DateTimeCore::DateOf(a_dataDa);
    // An end of 0 stands for a single day.
    const TDateTime fine = a_dataA == 0 ? inizio : DateTimeCore::DateOf(a_dataA);
    TDateTime riferimento = inizio;
    // Equipment can differ from day to day, but a row shows it for one day: today when the period
    // contains it, otherwise the first day. For a period from 10 to 14, today 12 gives 12 and
    // today 20 gives 10.
    if (fine > inizio && oggi >= inizio && oggi <= fine) riferimento = oggi;
    r->SlotCode_at_PriceListRow = Cella_ToShortLabel(a_cella);
    // Without a booked spot to show, the dates, days and equipment of the spot stay empty, while
    // the guest and booking columns below are still filled.
    if (a_pss) {
        // A spot without its own start or end takes that of the booking. This has to happen before
        // the days are counted, or a 0 would enter the count.
        TDateTime da = DateTimeCore::DateOf(a_pss->DataDa);
        if (da == 0) da = DateTimeCore::DateOf(a_po->DataOraDa());
        TDateTime a = DateTimeCore::DateOf(a_pss->DataA);
        if (a == 0) a = DateTimeCore::DateOf(a_po->DataOraA());
        r->SlotDateStart_Text = a_data(da);
        r->SlotDateEnd_Text = a_data(a);
        r->SlotDays_Text = P::Numero(P::GiorniDelPeriodo(da, a));
        TPrenotazione::PSS_Resources_GetShortText(riferimento, a_pss, r->SlotResourcePacket_Text, true);
        // The same day is passed as start and end, to match the day used for the package's
        // equipment just above.
        const QList<TPrenotazione_Risorsa*> risorse = a_po->SelectResources(a_cella->CellaId, riferimento, riferimento, true);
        TPrenotazione::BookingResourcesList_GetShortText(risorse, r->SlotResourceOther_Text);
    }
    r->Ospite_Nome = a_po->OspiteNome;
    r->Ospite_Telefono = a_po->OspiteTelefono();
    r->Ospite_Email = a_po->OspiteEmail();
    r->Prenotazione_Codice = a_po->Codice;
    r->Prenotazione_Stato_Text = TPOTipo_Helper::ToDisplayText(a_po->Stato());
    r->Prenotazione_DataDa_Text = a_data(a_po->GetFirstBusyDay());
    r->Prenotazione_DataA_Text = a_data(a_po->GetLastBusyDay());
    r->Prenotazione_GG_Text = P::Numero(a_po->DeterminaNumeroDiGiorniPrenotati());
    r->Pagato_Text = TTraduci::Id(a_po->Pagato ? 2581 : 2582);
    return r;
}

}  // namespace BusySlot_Resources_Customer_Unit

using namespace BusySlot_Resources_Customer_Unit;

// Counts through the numeric values, so the ids must run from 0 without gaps and the one named in
// the loop must stay the last. The CSV options take this list as their default, so a field added
// after it would be missing there.
QList<TBusySlot_Resources_Customer_FieldId> TBusySlot_Resources_Customer_FieldIdHelper::All() {
    QList<F> l;
    for (int i = 0; i <= int(F::bsrcfid_BookingPaymentIsClosed); ++i) l << F(i);
    return l;
}

// There is no default case, so a compiler that checks switches over enums can point out a field
// that was added without a text here.
QString TRowTexts_forPostiOccupatiGrid::GetFieldValueAsString(TBusySlot_Resources_Customer_FieldId AFieldId) const {
    switch (AFieldId) {
        case F::bsrcfid_NumeroProgressivo: return NumeroProgressivo_Text;
        case F::bsrcfid_SlotCode_at_PriceListRow: return SlotCode_at_PriceListRow;
        case F::bsrcfid_SlotDateStart: return SlotDateStart_Text;
        case F::bsrcfid_SlotDateEnd: return SlotDateEnd_Text;
        case F::bsrcfid_SlotDays: return SlotDays_Text;
        case F::bsrcfid_SlotResourceAll: return SlotResourceAll_Text;
        case F::bsrcfid_SlotResourcePacket: return SlotResourcePacket_Text;
        case F::bsrcfid_SlotResourceOther: return SlotResourceOther_Text;
        case F::bsrcfid_GuestName: return Ospite_Nome;
        case F::bsrcfid_GuestTel: return Ospite_Telefono;
        case F::bsrcfid_GuestEmail: return Ospite_Email;
        case F::bsrcfid_BookingCode: return Prenotazione_Codice;
        case F::bsrcfid_BookingState: return Prenotazione_Stato_Text;
        case F::bsrcfid_BookingDateStart: return Prenotazione_DataDa_Text;
        case F::bsrcfid_BookingDateEnd: return Prenotazione_DataA_Text;
        case F::bsrcfid_BookingDays: return Prenotazione_GG_Text;
        case F::bsrcfid_BookingPaymentIsClosed: return Pagato_Text;
    }
    // An id without a case raises an exception that carries its number, so it does not pass for an
    // empty cell.
    throw Exception(Format(u"FieldId: %d"_s, {int(AFieldId)}));
}

TBusySlot_Resources_Customer_List::TBusySlot_Resources_Customer_List(TDateTime AObservedDateStart,
                                                                     TDateTime AObservedDateEnd)
    : FObservedDateStart(AObservedDateStart), FObservedDateEnd(AObservedDateEnd), FRows(kOccupati_RigheDaLiberareInDisparte) {
    // A title's position in this table is the number of its field, and GetHeaderTitle looks it up
    // by that number. Moving an entry, or a field id, puts the wrong title over a column.
    static const char16_t* const kTitoli[] = {
        u"Numero progressivo",
        u"Posto",
        u"Data iniziale nel posto",
        u"Data finale nel posto",
        u"Totale giorni nel posto",
        u"Tutti gli allestimenti ([nel pacchetto] ulteriori)",
        u"Allestimenti previsti dal pacchetto",
        u"Allestimenti ulteriori",
        u"Nome ospite",
        u"Telefono ospite",
        u"Email ospite",
        u"Codice della prenotazione",
        u"Stato della prenotazione",
        u"Data iniziale della prenotazione (arrivo dell'ospite)",
        u"Data finale della prenotazione (partenza prevista dell'ospite)",
        u"Totale giorni della prenotazioni (permanenza dell'ospite)",
        u"Pagato",
    };
    // The bound is written out: it has to change together with the table, as a smaller one drops
    // titles and a larger one reads past the end.
    for (int i = 0; i < 17; ++i) FHeadersTitle.insert(i, QString::fromUtf16(kTitoli[i]));
}

TBusySlot_Resources_Customer_List::~TBusySlot_Resources_Customer_List() = default;

void TBusySlot_Resources_Customer_List::Riserva(size_t a_righe) { FRows.Riserva(a_righe); }

// The row passes into the list's ownership. No number is given here, so the caller adds rows that
// are already numbered.
void TBusySlot_Resources_Customer_List::Add(std::unique_ptr<TRowTexts_forPostiOccupatiGrid> ARow) { FRows.Aggiungi(std::move(ARow)); }

// An id without a title gives an empty string, whereas GetFieldValueAsString raises for an id it
// does not know.
QString TBusySlot_Resources_Customer_List::GetHeaderTitle(TBusySlot_Resources_Customer_FieldId AFieldId) const {
    return FHeadersTitle.value(int32_t(AFieldId));
}

TDeterminaRisorsePerIlPostoNelGiorno_Helper::TDeterminaRisorsePerIlPostoNelGiorno_Helper() = default;
TDeterminaRisorsePerIlPostoNelGiorno_Helper::~TDeterminaRisorsePerIlPostoNelGiorno_Helper() = default;

// The label of the spot is filled only when the booking really uses the spot that day; in every
// other case it comes back empty, whatever the caller had in it.
QString TDeterminaRisorsePerIlPostoNelGiorno_Helper::GetRisorse(TDateTime AObservedDate, const QString& ASpotId,
                                                                const TPrenotazione* ABooking,
                                                                QString& ASpotDisplayText) {
    bool usato = false;
    QString testo = Risorse(AObservedDate, ASpotId, ABooking, usato);
    ASpotDisplayText.clear();
    if (usato) {
        TIconeArea_Insieme_Enum insieme = 0;
        ASpotDisplayText = SpotId_ToLabelWithKind(ASpotId, insieme);
    }
    return testo;
}

QString TDeterminaRisorsePerIlPostoNelGiorno_Helper::GetRisorse(TDateTime AObservedDate, const QString& ASpotId,
                                                                const TPrenotazione* ABooking) {
    bool usato = false;
    return Risorse(AObservedDate, ASpotId, ABooking, usato);
}

QString TDeterminaRisorsePerIlPostoNelGiorno_Helper::Risorse(TDateTime AObservedDate, const QString& ASpotId,
                                                             const TPrenotazione* ABooking, bool& a_usato) {
    // Cleared first, so that each early return below reports the spot as not used.
    a_usato = false;
    // Made at the first call and kept as long as the helper lives. A project without resources
    // gets an empty dictionary, so the pointer handed on below is not null.
    if (!FResourcesDict) {
        const TRisorse* risorse = Prenotazione_DatiDelProgetto::Risorse();
        FResourcesDict = std::make_unique<TDict_ResourceId_Resource>(risorse ? risorse->GetDict()
                                                                             : TDict_ResourceId_Resource());
    }
    if (!ABooking || ASpotId.isEmpty()) return {};
    // The entry the day's summary records for this booking and spot (its first booked spot there
    // in use that day), found without building the summary of three days for every row. The
    // summary records whole days, so an observed time of day matches none.
    using R = BusySlot_Resources_Customer_Unit::TRegoleDelRiepilogo;
    const TDateTime giorno = DateTimeCore::DateOf(AObservedDate);
    if (giorno != AObservedDate || !R::InCorso(ABooking, giorno)) return {};
    const TCalvexa_TieniDati tieni;  // one project for the packages and their resources
    // A booking can hold the same spot more than once. With stays from 1 to 5 and from 10 to 12,
    // day 11 passes over the first and is answered by the second; the return inside the loop means
    // that later ones are not added up.
    for (const auto& posto : ABooking->PosizioniSullaSpiaggia()->List()) {
        const TPosizioneSullaSpiaggia* pss = posto.get();
        if (!pss || pss->CellaId != ASpotId) continue;
        R::TSoggiorno s;
        if (!R::Soggiorno(ABooking, pss, s)) continue;
        // Both ends of the stay belong to it. A no-show recorded for this spot and day takes the
        // day out even inside the stay.
        if (giorno < s.DateStart || giorno > s.DateEnd || ABooking->NoShow_Exists_CellaId_Date(pss->CellaId, giorno))
            continue;
        // Built for the first row that needs it and reused by the helper for the rows after it.
        if (!FPacchetti) FPacchetti = TLL_Packets::CreatePacketsResourcesCount();
        const auto conta =
            TBookingEvents_Resources_List_Factory::ContaRisorseDataPosto(ABooking, pss->CellaId, giorno, FPacchetti.get());
        TRiepilogoDifferenze_Item_Date_Booking voce;
        voce.FRisorseNelPacchetto.DeepCopy(conta ? conta->RisorseNelPacchetto() : nullptr);
        voce.FRisorseAggiuntive.DeepCopy(conta ? conta->RisorseAddizionali() : nullptr);
        // Set even when no count was found: the spot is in use, with or without equipment, and the
        // caller's label depends on that.
        a_usato = true;
        return voce.GetResources_SmallText(FResourcesDict.get(), TDict_ResourceId_Count_TextSize::drcts_Normal);
    }
    return {};
}

// The parameters without a name have no effect on the result: dates, bookings and beach decide it.
std::shared_ptr<const IBusySlot_Resources_Customer_List> TBusySlot_Resources_Customer_Factory::Genera_OrdinaPerPostoSpiaggia(
    TDateTime a_dataDa, TDateTime a_dataA, const TElencoDi_Prenotazione* a_po_list, const TPeriodoDiOsservazione*,
    const TSpiaggia* a_spiaggia, const TDisegnaInfo*, const TPeriodoDiOsservazione*, const IDisegnaSpiaggia_StatoCelle*) {
    // The day's bookings by spot as the other lists of the day find them, made once for the three.
    const auto indice = TElenchiDelGiorno_Indice::Condiviso(a_dataDa, a_dataA, a_po_list);
    return Genera_OrdinaPerPostoSpiaggia(*indice, a_spiaggia);
}

std::shared_ptr<const IBusySlot_Resources_Customer_List> TBusySlot_Resources_Customer_Factory::Genera_OrdinaPerPostoSpiaggia(
    const TElenchiDelGiorno_Indice& a_indice, const TSpiaggia* a_spiaggia) {
    const TDateTime a_dataDa = a_indice.DataDa(), a_dataA = a_indice.DataA();
    auto lista = std::make_shared<TBusySlot_Resources_Customer_List>(a_dataDa, a_dataA);
    const TDateTime inizio = DateTimeCore::DateOf(a_dataDa), fine = DateTimeCore::DateOf(a_dataA);
    // One day and several days take different paths below: the test for use is made once or day by
    // day, and the text of all the equipment is made for one day only.
    const bool unGiorno = inizio == fine;
    // One clock reading for the whole list: each reading looks up the time zone again.
    const TDateTime adesso = TClock::Now();
    const TDateTime oggi = DateTimeCore::DateOf(adesso);
    // Without a beach there are no cells, and the result is an empty list rather than null.
    const QList<TCellaNelSettore*> celle = a_spiaggia ? a_spiaggia->GeneraArrayCelle_Visibili_OrdinatePerXY()
                                                      : QList<TCellaNelSettore*>();
    // Each part makes the rows of its range of spots; their numbers are set once every part has
    // counted its rows.
    const TElenchiDelGiorno_Parti parti = ElenchiDelGiorno_Parti(size_t(celle.size()), kOccupati_PostiPerParte);
    // Sized before the parts start, so each part writes to its own element and needs no lock, and
    // the outer vector does not move while they run.
    std::vector<std::vector<std::unique_ptr<TRowTexts_forPostiOccupatiGrid>>> righe(parti.Quante);
    ElenchiDelGiorno_Esegui(parti, [&](size_t a_k, size_t a_da, size_t a_a) {
        std::vector<std::unique_ptr<TRowTexts_forPostiOccupatiGrid>>& mie = righe[a_k];
        // The date texts and the equipment helper change as they are used, so they are made inside
        // the part and not shared between threads.
        TElencoDelGiorno_DateBrevi date;
        TDeterminaRisorsePerIlPostoNelGiorno_Helper helper;
        for (size_t i = a_da; i < a_a; ++i) {
            const TCellaNelSettore* cella = celle[qsizetype(i)];
            if (!cella || IsCellaEsclusa(cella->TipoCella)) continue;
            // A row stands for one booking on one cell: a booking with three cells gives three
            // rows, and a cell that changes guest during the period gives one for each booking in
            // use.
            for (const TPrenotazione* po : a_indice.DelPosto(cella->CellaId)) {
                int32_t giorni = 0;
                bool m = false, p = false;
                // Only zero or not zero matters afterwards: a booking in use on 3 days of 7 gets
                // one row, the same as one in use on all 7. The values left in m and p are not
                // read.
                if (unGiorno) {
                    giorni = po->DeterminaStatoSingoloGiorno(true, cella->CellaId, inizio, true, m, p) ? 1 : 0;
                } else {
                    for (TDateTime g = inizio; g <= fine; g = DateTimeCore::IncDay(g, 1))
                        if (po->DeterminaStatoSingoloGiorno(true, cella->CellaId, g, true, m, p)) ++giorni;
                }
                if (giorni == 0) continue;
                // The equipment and the booked spots only for a row that is listed.
                QString risorse;
                // Over a period the text stays empty, because the helper answers for a single day.
                if (unGiorno) risorse = helper.GetRisorse(a_dataDa, cella->CellaId, po);
                const QList<TPosizioneSullaSpiaggia*> posti =
                    TPrenotazione_PostiDelPeriodo(*po, cella->CellaId, a_dataDa, a_dataA, true, adesso);
                const TPosizioneSullaSpiaggia* mostrata = nullptr;
                // The first spot whose state is pnpo_s_NonSpecificato supplies the spot columns.
                // When none has it the pointer stays null, and CreaRiga leaves those columns empty
                // without dropping the row.
                for (const TPosizioneSullaSpiaggia* pss : posti)
                    if (pss && pss->Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_NonSpecificato) {
                        mostrata = pss;
                        break;
                    }
                auto riga = CreaRiga(po, mostrata, cella, a_dataDa, a_dataA, oggi, date);
                riga->SlotResourceAll_Text = risorse;
                mie.push_back(std::move(riga));
            }
        }
    });
    // Running totals: parts of 3, 0 and 4 rows give 0, 3 and 3, so the third part numbers its rows
    // from 4 to 7. The sizes are final only when the first run over the parts has ended.
    std::vector<int32_t> prima(parti.Quante, 0);  // the rows made by the parts before
    for (size_t k = 1; k < parti.Quante; ++k) prima[k] = prima[k - 1] + int32_t(righe[k - 1].size());
    // Here too a part touches only its own rows and merely reads the totals, so the numbering can
    // be split in the same way.
    ElenchiDelGiorno_Esegui(parti, [&](size_t a_k, size_t, size_t) {
        int32_t n = prima[a_k];
        for (const auto& r : righe[a_k]) {
            r->NumeroProgressivo = ++n;
            r->NumeroProgressivo_Text = QString::number(n);
        }
    });
    // The last total plus the last part's size is the number of all rows, 3 + 4 = 7 in the example
    // above. Calling back() on an empty vector is undefined, so there must be at least one part,
    // even without cells.
    lista->Riserva(size_t(prima.back()) + righe.back().size());
    // Done after the parallel work, since the list is shared. Going through the parts in the order
    // used for the numbering adds the rows with numbers rising from 1.
    for (auto& parte : righe)
        for (auto& r : parte) lista->Add(std::move(r));
    return lista;
}

// The text and the observed dates are kept in the helper and overwritten by each call, so one
// helper must not make two pages at the same time. A null model counts as dates of 0 and gives a
// page without rows.
QString TBusySlot_Resources_Customer_HTMLHelper::ToHTML(const IBusySlot_Resources_Customer_List* AModel) {
    const TDateTime da = AModel ? AModel->GetObservedDateStart() : 0;
    const TDateTime a = AModel ? AModel->GetObservedDateEnd() : 0;
    FOsservazione_DataMin = da;
    FOsservazione_DataMax = a;
    FOsservazione_GG = P::GiorniDelPeriodo(da, a);
    // Only the days are compared, so a period that starts and ends at different hours of one day
    // still gets the heading for a single date.
    const QString rigaData = DateTimeCore::DateOf(da) == DateTimeCore::DateOf(a) ? u"In data "_s + P::DataLunga(da)
                                                                               : P::PeriodoLungo(da, a);
    FSB.clear();
    FSB.reserve(P::kCapacitaPagina);
    // Eleven titles, matched by the eleven cells written for each row and by the colspan of the
    // spacer; a column added or removed has to change all three. The text of all the equipment has
    // no column here and reaches the user through the CSV.
    P::Apri(FSB, true, u"Posti occupati"_s, rigaData,
            {TTraduci::Id(2573), u"Posto"_s, u"Allestimento\r\npacchetto"_s, u"Allestimento\r\nulteriore"_s,
             u"Data da\r\n(nel posto)"_s, u"Data a\r\n(nel posto)"_s, u"GG"_s, TTraduci::Id(2574), u"Prenotazione"_s,
             u"Il cliente parte in data"_s, TTraduci::Id(2579)});
    int contatore = 0;
    if (AModel)
        for (const TRowTexts_forPostiOccupatiGrid* r : AModel->GetSortedRows()) {
            if (!r) continue;
            // A spacer goes in before the sixth row, the eleventh and so on. As the test comes
            // before the row is written, none follows the last one: ten rows have a single spacer.
            if (contatore > 0 && contatore % 5 == 0)
                FSB += u"<tr style=\"height:24px;\"><td colspan=\"11\"><span></span></td></tr>"_s;
            ++contatore;
            FSB += u"<tr>"_s;
            P::Cella(FSB, r->NumeroProgressivo_Text);
            P::Cella(FSB, r->SlotCode_at_PriceListRow);
            P::Cella(FSB, r->SlotResourcePacket_Text);
            P::Cella(FSB, r->SlotResourceOther_Text);
            P::Cella(FSB, r->SlotDateStart_Text);
            P::Cella(FSB, r->SlotDateEnd_Text);
            P::Cella(FSB, r->SlotDays_Text);
            // Name, telephone and email share one cell and are encoded one by one, so that the
            // line breaks between them remain markup. An empty telephone or email leaves no blank
            // line.
            FSB += u"<td><span>"_s + P::HtmlEncode(r->Ospite_Nome);
            if (!r->Ospite_Telefono.isEmpty()) FSB += u"<br>"_s + P::HtmlEncode(r->Ospite_Telefono);
            if (!r->Ospite_Email.isEmpty()) FSB += u"<br>"_s + P::HtmlEncode(r->Ospite_Email);
            FSB += u"</span></td>"_s;
            FSB += u"<td><span>"_s + P::HtmlEncode(r->Prenotazione_Codice) + u"<br>"_s +
                   P::HtmlEncode(r->Prenotazione_Stato_Text) + u"</span></td>"_s;
            // The column holds the end of the whole booking, which can be later than the end on
            // this spot shown further left.
            P::Cella(FSB, r->Prenotazione_DataA_Text);
            P::Cella(FSB, r->Pagato_Text);
            FSB += u"</tr>"_s;
        }
    P::Chiudi(FSB);
    return FSB;
}

bool TBusySlot_Resources_Customer_HTMLHelper::SaveFiles(const QString& AFilePathAndName,
                                                        const IBusySlot_Resources_Customer_List* AModel,
                                                        QString* a_errore) {
    // A missing list makes the page with an empty table.
    return P::SalvaTesto(AFilePathAndName, true, [&] { return ToHTML(AModel); }, false, a_errore);
}

// Starts with every field, in the order of the ids.
TBusySlot_Resources_Customer_CSV_Options::TBusySlot_Resources_Customer_CSV_Options()
    : TElencoDelGiorno_CSVOptions(TBusySlot_Resources_Customer_FieldIdHelper::All()) {}

QString TBusySlot_Resources_Customer_CSV_Helper::FieldTitle(const IBusySlot_Resources_Customer_List* AModel,
                                                           TBusySlot_Resources_Customer_FieldId AId) {
    return AModel->GetHeaderTitle(AId);
}

QString TBusySlot_Resources_Customer_CSV_Helper::FieldValue(const TRowTexts_forPostiOccupatiGrid* ARow,
                                                           TBusySlot_Resources_Customer_FieldId AId) {
    return ARow->GetFieldValueAsString(AId);
}

// Without a list the result is an empty string, with no line of titles either.
QString TBusySlot_Resources_Customer_CSV_Helper::ToCSVString(const IBusySlot_Resources_Customer_List* AModel,
                                                            const IBusySlot_Resources_Customer_CSV_Options* AOptions) {
    if (!AModel) return {};
    const TBusySlot_Resources_Customer_CSV_Options predefinite;
    // Inizia has to run first: it alone receives the options, and it opens the text that Riga then
    // extends. Titles and values are asked for by field id through the two functions, so a
    // column's title and values cannot drift apart.
    QString sb = Inizia(AOptions ? *AOptions : predefinite, [&](F id) { return FieldTitle(AModel, id); });
    for (const TRowTexts_forPostiOccupatiGrid* r : AModel->GetSortedRows())
        if (r) Riga(sb, [&](F id) { return FieldValue(r, id); });
    return sb;
}

bool TBusySlot_Resources_Customer_CSV_Helper::SaveToFile(const QString& AFilePathAndName,
                                                        const IBusySlot_Resources_Customer_List* AModel,
                                                        const IBusySlot_Resources_Customer_CSV_Options* AOptions,
                                                        QString* a_errore) {
    // A missing list is reported as false in the second argument, where the HTML helper passes
    // true and still writes its page.
    return P::SalvaTesto(AFilePathAndName, AModel != nullptr, [&] { return ToCSVString(AModel, AOptions); }, true, a_errore);
}
