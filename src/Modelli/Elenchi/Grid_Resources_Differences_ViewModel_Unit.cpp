/*
 * Turns the summary of an observed day into finished display rows, then writes those rows out as
 * CSV or counts their kinds of day. CreateVM walks the spots of the topology, picks one entry each
 * for yesterday and tomorrow, and makes a row for each entry of the day itself, storing ready
 * texts and changed flags. The CSV export takes its cells from those stored texts and works
 * nothing out again, so a wording chosen in CreateVM shows up in the file too. FCSV is the link
 * between CreateCSV and SaveToFile, so the first must run before the second. The row counter is
 * the state shared by every list of the process.
 */
#include "Modelli/Elenchi/Grid_Resources_Differences_ViewModel_Unit.h"

#include <QStringList>
#include <atomic>

#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

namespace Grid_Resources_Differences_ViewModel_Unit_detail {

// Atomic because lists may be built on several threads at once. The constructor increments before
// reading, so the first row gets 1 and the 0 of the field's initialiser stays free to mean no row.
std::atomic<int32_t> GRD_ProssimoId{0};

using GRD_B = TGrid_Resources_Differences_BoolUnknown;

// The text serves for display and also for comparison: CreateVM decides whether the equipment
// changed by comparing yesterday's result with today's. With nothing to list, an entry with a
// package and one without get different texts, so passing from one to the other counts as a
// change.
QString GRD_TestoRisorse(const TRiepilogoDifferenze_Item_Date_Booking& e, const TDict_ResourceId_Resource& a_risorse) {
    if (e.FRisorseNelPacchetto.count() > 0 || e.FRisorseAggiuntive.count() > 0)
        return e.GetResources_SmallText(&a_risorse, TDict_ResourceId_Count_TextSize::drcts_Small);
    return e.PacchettoId.isEmpty() ? u"(nessun pacchetto o risorsa)"_s : u"(nessuna risorsa)"_s;
}

// The row gets its own copy, so it does not depend on the summary afterwards. A booking the
// summary does not know still yields a usable record, made from its id and the "(non trovato)"
// text.
void GRD_CopiaInfo(const TSummary_All& a_summary, const QString& a_bookingId, TRiepilogoDifferenze_BookingInfoItem& a_info) {
    if (const TRiepilogoDifferenze_BookingInfoItem* info = a_summary.GetBookingInfo(a_bookingId))
        a_info.DeepCopy(info);
    else
        a_info.ClearNoInfo(a_bookingId, u"(non trovato)"_s);
}

// Takes the first entry in list order, so if two bookings share the spot on that day only the
// first is seen. Only the entry's date is cut to the day: a_giorno must come without a time or
// nothing matches.
const TRiepilogoDifferenze_Item_Date_Booking* GRD_PrimaDelGiorno(const QList<TRiepilogoDifferenze_Item_Date_Booking*>& a_voci,
                                                             TDateTime a_giorno) {
    for (const auto* e : a_voci)
        if (DateOf(e->Date) == a_giorno) return e;
    return nullptr;
}

// A value in quotes with inner quotes doubled, then ";".
void GRD_Campo(QString& a_riga, const QString& a_valore) {
    // For example Sala "Blu" becomes "Sala ""Blu"""; in the line. The quotes also let a value hold
    // a semicolon without splitting the cell. The replacement works on a copy because it changes
    // the string in place.
    a_riga += u'"';
    a_riga += QString(a_valore).replace(u"\""_s, u"\"\""_s);
    a_riga += u"\";"_s;
}

// Each field ends with its own separator, so the last one is dropped here; the closing quote
// before it shields a semicolon that belongs to a value. Clearing the line lets the caller reuse
// the same string for the next row.
void GRD_FineRiga(QString& a_csv, QString& a_riga) {
    if (a_riga.endsWith(u';')) a_riga.chop(1);
    a_csv += a_riga;
    a_csv += u'\n';
    a_riga.clear();
}

// Writes the five cells of a neighbouring day. The header of CreateCSV has five titles for each
// such day, so the two must change together.
void GRD_Gruppo(QString& a_riga, bool a_esiste, const QString& a_risorse, const TRiepilogoDifferenze_BookingInfoItem& a_info) {
    if (!a_esiste) {
        // Five separators stand for five empty cells, which keeps the columns after them aligned.
        // When the group closes the line, GRD_FineRiga removes one separator and the last cell is
        // still there, empty.
        a_riga += u";;;;;"_s;
        return;
    }
    GRD_Campo(a_riga, a_risorse);
    GRD_Campo(a_riga, a_info.FBookingCode);
    GRD_Campo(a_riga, a_info.FGuestName);
    GRD_Campo(a_riga, a_info.FGuestTel);
    GRD_Campo(a_riga, a_info.FGuestEmail);
}

}  // namespace Grid_Resources_Differences_ViewModel_Unit_detail

using namespace Grid_Resources_Differences_ViewModel_Unit_detail;

TGrid_Resources_Differences_ViewModelItem::TGrid_Resources_Differences_ViewModelItem() : FViewModelId(++GRD_ProssimoId) {}

// Rows are held by pointer, so one returned by Find or FindItem stays at its address while others
// are added, for as long as the list lives.
void TGrid_Resources_Differences_ViewModelList::Add(std::unique_ptr<TGrid_Resources_Differences_ViewModelItem> a_item) {
    if (a_item) FItems.push_back(std::move(a_item));
}

int TGrid_Resources_Differences_ViewModelList::GetRowsCount(const QString& a_beachId) const {
    if (a_beachId.isEmpty()) return int(FItems.size());
    int n = 0;
    for (const auto& i : FItems)
        if (i->Spot_BeachId == a_beachId) ++n;
    return n;
}

// Ids are not reused between lists, so an id kept from an earlier list finds nothing in a rebuilt
// one instead of hitting another row.
TGrid_Resources_Differences_ViewModelItem* TGrid_Resources_Differences_ViewModelList::Find(int32_t a_viewModelId) const {
    for (const auto& i : FItems)
        if (i->FViewModelId == a_viewModelId) return i.get();
    return nullptr;
}

TGrid_Resources_Differences_ViewModelItem* TGrid_Resources_Differences_ViewModelList::FindItem(const QString& a_spotId,
                                                                                               const QString& a_bookingId,
                                                                                               TDateTime a_date) const {
    // The time of a_date is ignored: 10:30 on the observed day still matches. FObservedDate is
    // compared as it stands, so it must hold a bare date, as CreateVM stores it.
    if (a_date == 0 || a_spotId.isEmpty() || a_bookingId.isEmpty() || DateOf(a_date) != FObservedDate) return nullptr;
    for (const auto& i : FItems)
        if (i->SpotId == a_spotId && i->Today_DataExists && i->Today_BookingInfo.FBookingId == a_bookingId) return i.get();
    return nullptr;
}

TGrid_Resources_Differences_DateKind TGrid_Resources_Differences_ViewModel_Factory::DayKind(
    const TRiepilogoDifferenze_Item_Date_Booking& e, TDateTime a_observedDate, QString& a_text) {
    using K = TGrid_Resources_Differences_DateKind;
    // Both ends count, hence the + 1: for a stay from the 10th to the 12th seen on the 11th, n is
    // 2 and m is 3, giving "Giorno 2 di 3". Times are cut before subtracting, otherwise 14:00 on
    // the 10th to 10:00 on the 12th would lose a day in the conversion to int. Nothing clamps n,
    // so a date outside the stay gives a number below 1 or above m.
    const int32_t n = int32_t(DateOf(a_observedDate) - DateOf(e.Spot_DateStart_NoShow)) + 1;
    const int32_t m = int32_t(DateOf(e.Spot_DateEnd_NoShow) - DateOf(e.Spot_DateStart_NoShow)) + 1;
    const QString giorno = Format(u"(Giorno %d di %d)"_s, {n, m});
    switch (e.SpotState) {
    case TSummarySpotStateEnum::sps_FirstDay:
        // A move to this spot is tested before the length of the stay, so a one-day move is still
        // rddk_Arrival_Displacement; only its text says that it is a departure too.
        if (e.IsSpostamento) {
            a_text = e.SpotDays == 1 ? u"Spostamento e Partenza"_s : u"Spostamento "_s + giorno;
            return K::rddk_Arrival_Displacement;
        }
        if (e.SpotDays == 1) {
            a_text = u"Arrivo e Partenza"_s;
            return K::rddk_Arrival_and_Departure;
        }
        a_text = u"Arrivo "_s + giorno;
        return K::rddk_Arrival_TwoOrMoreDay;
    case TSummarySpotStateEnum::sps_Day:
        a_text = Format(u"Giorno %d di %d"_s, {n, m});
        return K::rddk_Day2_n;
    case TSummarySpotStateEnum::sps_LastDay:
        a_text = u"Partenza"_s;
        return K::rddk_Departure;
    case TSummarySpotStateEnum::sps_NotUsed: break;
    }
    // Reached for an unused spot state or one not listed above. The text is cleared because the
    // caller's string may hold an earlier value.
    a_text.clear();
    return K::rddk_NotSpecified;
}

std::unique_ptr<TGrid_Resources_Differences_ViewModelList> TGrid_Resources_Differences_ViewModel_Factory::CreateVM(
    const TSummary_All& a_summary) {
    // Taken before the data are read and held until the function returns, so the topology,
    // resources and packages used below belong to one snapshot.
    const TCalvexa_TieniDati tieni;
    const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();

    auto vm = std::make_unique<TGrid_Resources_Differences_ViewModelList>();
    // All the dates are cut to the day because they are compared with == further down, where a
    // leftover time would make equal days differ.
    vm->FObservedDate = DateOf(a_summary.FObservationDate);
    vm->FYesterdayDate = DateOf(vm->FObservedDate - 1);
    vm->FTomorrowDate = DateOf(vm->FObservedDate + 1);
    vm->FBookingMinDate = DateOf(a_summary.FBooking_MinDate);
    vm->FBookingMaxDate = DateOf(a_summary.FBooking_MaxDate);
    auto& h = vm->FColumnHeaders;
    h.Yesterday_Resources = FormatDateTime(u"ddddd"_s, vm->FYesterdayDate);
    h.Today_BookingChanged = u"Cambia prenotazione ?"_s;
    h.Today_Resources_IsChanged = u"Cambiano risorse ?"_s;
    h.Today_GuestName = u"Ospite"_s;
    h.Today_GuestTel = u"Tel."_s;
    h.Today_BookingCode = u"Codice"_s;
    h.Today_Resources = FormatDateTime(u"ddddd"_s, vm->FObservedDate);
    h.Today_ResourcesDiff = u"Differenze"_s;
    h.Today_DayKind = u"Tipo giorno"_s;
    h.Tomorrow_Resources = FormatDateTime(u"ddddd"_s, vm->FTomorrowDate);

    const TTopologia* topologia = dati ? dati->Topologia.get() : nullptr;
    // Without a topology the result is a list with its dates and headers but no rows, not null.
    if (!topologia) return vm;
    const TDict_ResourceId_Resource risorse = dati->Risorse ? dati->Risorse->GetDict() : TDict_ResourceId_Resource();
    const TElencoDi_Pacchetto* pacchetti = dati->Pacchetti.get();
    const TSpotLabel_Indice indice;
    // The index is trusted only if it was built on this very topology object; otherwise labels and
    // beach ids are looked up through the slower direct calls, so that they match the spots being
    // walked.
    const bool stessaTopologia = indice.Topologia() == topologia;
    TFrame_IMMAGINI* immagini = TFrame_IMMAGINI::GetInstance();
    const QStringList spotIds = topologia->ToCellaIdArray(QString())->ToArray();
    // Separates two reasons for an empty yesterday. With bookings starting on 1 June, a row
    // observed on 1 June shows "(dati assenti)", while on 2 June a spot free the day before shows
    // "(nessuna prenotazione)".
    const bool senzaIeri = vm->FObservedDate <= vm->FBookingMinDate;

    for (const QString& spotId : spotIds) {
        const TRiepilogoDifferenze_Item* spot = a_summary.GetSpotInfo(spotId);
        if (!spot) continue;
        const QList<TRiepilogoDifferenze_Item_Date_Booking*> voci = spot->FIn_List.ToArray();
        const TRiepilogoDifferenze_Item_Date_Booking* ieri = GRD_PrimaDelGiorno(voci, vm->FYesterdayDate);
        const TRiepilogoDifferenze_Item_Date_Booking* domani = GRD_PrimaDelGiorno(voci, vm->FTomorrowDate);
        TIconeArea_Insieme_Enum tipo = 0;
        QString etichetta;
        int32_t icona = -1;
        bool risolto = false;
        // Each entry of the day is a row of its own, filled from its own booking.
        for (const TRiepilogoDifferenze_Item_Date_Booking* oggi : voci) {
            // A spot with no entry on the observed day gets no row, even if it was booked
            // yesterday or will be tomorrow.
            if (DateOf(oggi->Date) != vm->FObservedDate) continue;
            // Label and icon are the same for all the rows of a spot, so they are resolved once
            // and only when a row needs them. The label call must come first because it fills
            // tipo, which selects the icon.
            if (!risolto) {
                etichetta = stessaTopologia ? indice.ToLabelWithKind(spotId, tipo) : SpotId_ToLabelWithKind(spotId, tipo);
                if (immagini) icona = immagini->GetImageIndex(tipo);
                risolto = true;
            }
            auto r = std::make_unique<TGrid_Resources_Differences_ViewModelItem>();
            r->SpotId = spotId;
            r->Spot_BeachId = stessaTopologia ? indice.ToSpiaggiaId(spotId) : topologia->CellaId_to_SpiaggiaId(spotId);
            r->SpotIconIndex = icona;
            r->SpotDisplayText = etichetta;

            if (ieri) {
                r->Yesterday_DataExists = true;
                r->Yesterday_ResourcesText = GRD_TestoRisorse(*ieri, risorse);
                GRD_CopiaInfo(a_summary, ieri->BookingId, r->Yesterday_BookingInfo);
            } else {
                r->Yesterday_ResourcesText = senzaIeri ? u"(dati assenti)"_s : u"(nessuna prenotazione)"_s;
            }

            r->Today_DataExists = true;
            r->PacchettoId = oggi->PacchettoId;
            const TPacchetto* pk = (!oggi->PacchettoId.isEmpty() && pacchetti) ? pacchetti->Find(oggi->PacchettoId) : nullptr;
            r->PacchettoDisplayText = pk ? pk->Nome() : u"(non selezionato)"_s;
            r->Today_ResourcesText = GRD_TestoRisorse(*oggi, risorse);
            r->Today_ResourcesDiffText =
                a_summary.FResourceDiff_Spot_DateA_DateB_List.Get(spotId, vm->FObservedDate, r->Today_ResourcesDiffCount);
            r->Today_DateKind_Enum = DayKind(*oggi, vm->FObservedDate, r->Today_DateKind);
            GRD_CopiaInfo(a_summary, oggi->BookingId, r->Today_BookingInfo);

            if (domani) {
                r->Tomorrow_DataExists = true;
                r->Tomorrow_ResourcesText = GRD_TestoRisorse(*domani, risorse);
                GRD_CopiaInfo(a_summary, domani->BookingId, r->Tomorrow_BookingInfo);
            } else {
                r->Tomorrow_ResourcesText =
                    vm->FObservedDate >= vm->FBookingMaxDate ? u"(dati assenti)"_s : u"(nessuna prenotazione)"_s;
            }

            // On the first booking date there is nothing earlier to compare with, so both flags
            // are unknown rather than changed.
            if (vm->FObservedDate == vm->FBookingMinDate && !ieri) {
                r->Today_Changed_Booking = GRD_B::rdbool_Unknown;
                r->Today_Changed_Resources = GRD_B::rdbool_Unknown;
                r->Today_Changed_Booking_Text = u"(dati assenti)"_s;
                r->Today_Changed_Resources_Text = u"(dati assenti)"_s;
            } else {
                // Each row of the spot is compared with the same entry of yesterday. If booking A
                // held the spot yesterday and A and B both hold it today, A's row says "No" and
                // B's says "SI". With no entry yesterday, its code is still the default and its
                // text a placeholder, so a newly occupied spot shows its equipment as changed.
                const bool prenotazione = r->Yesterday_BookingInfo.FBookingCode != r->Today_BookingInfo.FBookingCode;
                const bool cose = r->Yesterday_ResourcesText != r->Today_ResourcesText;
                r->Today_Changed_Booking = prenotazione ? GRD_B::rdbool_True : GRD_B::rdbool_False;
                r->Today_Changed_Booking_Text = prenotazione ? u"SI"_s : u"No"_s;
                r->Today_Changed_Resources = cose ? GRD_B::rdbool_True : GRD_B::rdbool_False;
                r->Today_Changed_Resources_Text = cose ? u"SI"_s : u"No"_s;
            }
            vm->Add(std::move(r));
        }
    }
    return vm;
}

QString TGrid_Resources_Differences_ExportHelper::SuggestFileName(const TGrid_Resources_Differences_ViewModelList& a_list) {
    // The month is written as a name rather than in the short date form used for the headers,
    // which may contain slashes that a file name cannot hold.
    return Format(u"Situazione arredi il %s.csv"_s, {FormatDateTime(u"dd mmm yyyy"_s, a_list.FObservedDate)});
}

void TGrid_Resources_Differences_ExportHelper::CreateCSV(const TGrid_Resources_Differences_ViewModelList* a_list,
                                                         const TGrid_Resources_Differences_ExportOptions& a_options) {
    // A null list leaves the text of an earlier call in FCSV; it is replaced only at the end, once
    // the new text is complete.
    if (!a_list) return;
    QString csv;
    QString riga;
    // The titles must keep the order and number of the cells written in the row loop: 2 fixed, 5
    // for yesterday if asked, 11 for the observed day, 5 for tomorrow if asked, so 13 to 23
    // columns.
    GRD_Campo(riga, u"#"_s);
    GRD_Campo(riga, u"Posto"_s);
    if (a_options.Export_Yesterday) {
        const QString y = FormatDateTime(u"ddddd"_s, a_list->FYesterdayDate);
        for (const char16_t* t : {u"%s (Risorse)", u"%s (Codice prenotazione)", u"%s (Ospite)", u"%s (Telefono)", u"%s (Email)"})
            GRD_Campo(riga, Format(QString::fromUtf16(t), {y}));
    }
    const QString oggi = FormatDateTime(u"ddddd"_s, a_list->FObservedDate);
    for (const char16_t* t : {u"%s Dati presenti ?", u"%s La prenotazione è cambiata rispetto a ieri ?",
                              u"%s Le risorse sono cambiate rispetto a ieri ?", u"%s (Giorno nella prenotazione)",
                              u"%s (Risorse)", u"%s (Modifiche alle risorse)", u"%s (Numero di modifiche alle risorse)",
                              u"%s (Codice della prenotazione)", u"%s (Ospite)", u"%s (Telefono)", u"%s (Email)"})
        GRD_Campo(riga, Format(QString::fromUtf16(t), {oggi}));
    if (a_options.Export_Tomorrow) {
        const QString d = FormatDateTime(u"ddddd"_s, a_list->FTomorrowDate);
        for (const char16_t* t :
             {u"%s (Risorse)", u"%s (Codice della prenotazione)", u"%s (Ospite)", u"%s (Telefono)", u"%s (Email)"})
            GRD_Campo(riga, Format(QString::fromUtf16(t), {d}));
    }
    GRD_FineRiga(csv, riga);

    int n = 0;
    for (const auto& r : a_list->FItems) {
        // The filter comes before the numbering, so the exported rows count 1, 2, 3 without gaps
        // whatever the beach chosen.
        if (!a_options.Filter_BeachId.isEmpty() && r->Spot_BeachId != a_options.Filter_BeachId) continue;
        GRD_Campo(riga, QString::number(++n));
        GRD_Campo(riga, r->SpotDisplayText);
        if (a_options.Export_Yesterday)
            GRD_Gruppo(riga, r->Yesterday_DataExists, r->Yesterday_ResourcesText, r->Yesterday_BookingInfo);
        GRD_Campo(riga, r->Today_DataExists ? u"Si"_s : u"No"_s);
        GRD_Campo(riga, r->Today_Changed_Booking_Text);
        GRD_Campo(riga, r->Today_Changed_Resources_Text);
        GRD_Campo(riga, r->Today_DateKind);
        GRD_Campo(riga, r->Today_ResourcesText);
        GRD_Campo(riga, r->Today_ResourcesDiffText);
        GRD_Campo(riga, QString::number(r->Today_ResourcesDiffCount));
        GRD_Campo(riga, r->Today_BookingInfo.FBookingCode);
        GRD_Campo(riga, r->Today_BookingInfo.FGuestName);
        GRD_Campo(riga, r->Today_BookingInfo.FGuestTel);
        GRD_Campo(riga, r->Today_BookingInfo.FGuestEmail);
        if (a_options.Export_Tomorrow)
            GRD_Gruppo(riga, r->Tomorrow_DataExists, r->Tomorrow_ResourcesText, r->Tomorrow_BookingInfo);
        GRD_FineRiga(csv, riga);
    }
    FCSV = csv;
}

void TGrid_Resources_Differences_ExportHelper::SaveToFile(const QString& a_path) const {
    QByteArray bytes("\xFF\xFE", 2);
    // The size counts 16-bit units, so twice as many bytes are appended; the terminating zero is
    // left out.
    bytes.append(reinterpret_cast<const char*>(FCSV.utf16()), FCSV.size() * 2);
    QString reason;
    if (!TQBX_JsonRWBase::WriteFile_Atomically(a_path, bytes, reason))
        throw Exception(Format(u"Impossibile scrivere il file %s: %s"_s, {a_path, reason}));
}

void TGrid_Resources_Differences_DateKind_SumHelper::Add(TGrid_Resources_Differences_DateKind a_kind) {
    using K = TGrid_Resources_Differences_DateKind;
    switch (a_kind) {
    case K::rddk_NotSpecified: ++FCount_NotSpecified; break;
    case K::rddk_Arrival_and_Departure: ++FCount_Arrival_and_Departure; break;
    case K::rddk_Arrival_TwoOrMoreDay: ++FCount_Arrival_TwoOrMoreDay; break;
    case K::rddk_Arrival_Displacement: ++FCount_Arrival_Displacement; break;
    case K::rddk_Day2_n: ++FCount_Day2_n; break;
    case K::rddk_Departure: ++FCount_Departure; break;
    default: throw Exception(u"Error Message"_s);
    }
    // Reached only for a known kind, because the default case throws first. FCount therefore stays
    // equal to the sum of the six counters.
    ++FCount;
}
