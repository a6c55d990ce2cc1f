/*
 * Builds the one-day grid of spots as finished texts and turns that grid into a CSV file. CreateVM
 * walks the wanted spot ids once, takes each spot's entry for the day from the summary, and adds
 * names, labels and icons from the shared TCalvexa root and the topology. The resulting list owns
 * its rows and keeps the observed day. The export reads such a list: CreateCSV must run first, as
 * it fills the text that SaveToFile writes. The beach id stored in each row serves both the row
 * count and the CSV filter.
 */
#include "Modelli/Elenchi/Grid_Resources_RowSpots_ColumnOneDay_ViewModel_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QStringList>
#include <atomic>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

namespace Grid_Resources_RowSpots_ColumnOneDay_ViewModel_Unit_detail {

// Atomic, so rows made on different threads still get distinct ids.
std::atomic<int32_t> GProssimoId{0};

// Quotes the text and doubles the quotes inside it: a"b becomes "a""b". A semicolon or a line
// break within a text thus stays inside its field.
QString Campo(const QString& a_testo) { return u'"' + QString(a_testo).replace(u"\""_s, u"\"\""_s) + u'"'; }

QString Riga(const QStringList& a_campi) {
    QStringList c;
    for (const QString& f : a_campi) c << Campo(f);
    return c.join(u';') + u'\n';
}

}  // namespace Grid_Resources_RowSpots_ColumnOneDay_ViewModel_Unit_detail

using namespace Grid_Resources_RowSpots_ColumnOneDay_ViewModel_Unit_detail;

TGrid_Resources_RowSpots_ColumnOneDay_ViewModelItem::TGrid_Resources_RowSpots_ColumnOneDay_ViewModelItem()
    : FViewModelId(++GProssimoId) {}

// The days are compared without their time, so two moments of one day give a single date. A stay
// from 3 to 5 July gives "03/07-05/07".
QString TGrid_Resources_RowSpots_ColumnOneDay_ViewModelItem::GetDates_ShortText() const {
    QString t = FormatDateTime(u"dd/mm"_s, Spot_DateStart_NoShow);
    if (DateOf(Spot_DateEnd_NoShow) != DateOf(Spot_DateStart_NoShow))
        t += u'-' + FormatDateTime(u"dd/mm"_s, Spot_DateEnd_NoShow);
    return t;
}

int TGrid_Resources_RowSpots_ColumnOneDay_ViewModelList::GetRowsCount(const QString& a_beachId) const {
    if (a_beachId.isEmpty()) return int(FItems.size());
    int n = 0;
    for (const auto& i : FItems)
        if (i->Spot_BeachId == a_beachId) ++n;
    return n;
}

void TGrid_Resources_RowSpots_ColumnOneDay_ViewModelList::Add(std::unique_ptr<TGrid_Resources_RowSpots_ColumnOneDay_ViewModelItem> a_item) {
    // Dropping null here lets GetRowsCount and CreateCSV dereference each row without a check.
    if (a_item) FItems.push_back(std::move(a_item));
}

std::unique_ptr<TGrid_Resources_RowSpots_ColumnOneDay_ViewModelList> TGrid_Resources_RowSpots_ColumnOneDay_ViewModel_Factory::CreateVM(
    const TSummary_All& a_summary, const QStringList& a_spotIds) {
    auto vm = std::make_unique<TGrid_Resources_RowSpots_ColumnOneDay_ViewModelList>();
    vm->FObservedDate = DateOf(a_summary.FObservationDate);
    // Positional: the order must follow the fields of TColumnHeaders.
    vm->FColumnHeaders = {u"Posto"_s, u"Pacchetto"_s, u"Risorse"_s, u"Differenze"_s, u"Tipo giorno"_s, u"Periodo"_s};
    TCalvexa& root = TCalvexa::Instance();
    // Taken once for all rows; without a resource catalogue the lookup runs on an empty
    // dictionary.
    const TDict_ResourceId_Resource risorse = root.Risorse() ? root.Risorse()->GetDict() : TDict_ResourceId_Resource();
    const TTopologia* topologia = root.GetTopologia();
    const TElencoDi_Pacchetto* pacchetti = root.Pacchetti();
    // Every spot of a large beach looked up once, not with a walk of the topology per row.
    const TSpotLabel_Indice indice;
    // The index answers for its own topology. When that isn't the root's, the beach id is asked of
    // the root's topology instead.
    const bool stessaTopologia = indice.Topologia() == topologia;
    for (const QString& spotId : a_spotIds) {
        if (spotId.isEmpty()) continue;
        const TRiepilogoDifferenze_Item* spot = a_summary.GetSpotInfo(spotId);
        if (!spot) continue;
        // Filled by ToLabelWithKind along with the label, then used to choose the icon.
        TIconeArea_Insieme_Enum tipo = 0;
        const QString etichetta = indice.ToLabelWithKind(spotId, tipo);
        int32_t icona = -1;
        if (TFrame_IMMAGINI* immagini = TFrame_IMMAGINI::GetInstance()) icona = immagini->GetImageIndex(tipo);
        const QList<TRiepilogoDifferenze_Item_Date_Booking*> delGiorno = spot->FIn_List.Select_byDate(a_summary.FObservationDate);
        // A spot without an entry on the observed day gives no row, so the list can be shorter
        // than a_spotIds.
        if (delGiorno.isEmpty()) continue;
        // One row per spot: its first entry of the day.
        const TRiepilogoDifferenze_Item_Date_Booking* e = delGiorno.front();
        auto r = std::make_unique<TGrid_Resources_RowSpots_ColumnOneDay_ViewModelItem>();
        r->SpotId = spot->FSpotId;
        // Without a topology the beach id stays empty, and the row is then counted or exported
        // only when no beach is asked for.
        r->Spot_BeachId = !topologia ? QString() : stessaTopologia ? indice.ToSpiaggiaId(spotId) : topologia->CellaId_to_SpiaggiaId(spotId);
        r->SpotIconIndex = icona;
        r->SpotDisplayText = etichetta;
        r->PacchettoId = e->PacchettoId;
        // An empty id, a missing catalogue and an unknown package all end in the same "(non
        // selezionato)" text.
        const TPacchetto* pk = (!e->PacchettoId.isEmpty() && pacchetti) ? pacchetti->Find(e->PacchettoId) : nullptr;
        r->PacchettoDisplayText = pk ? pk->Nome() : u"(non selezionato)"_s;
        r->Today_ResourcesText = e->GetResources_SmallText(&risorse, TDict_ResourceId_Count_TextSize::drcts_Smallest);
        r->Today_ResourcesDiffText =
            a_summary.FResourceDiff_Spot_DateA_DateB_List.Get(e->SpotId, e->Date, r->Today_ResourcesDiffCount);
        // Both counts include the first day. For a spot held from 10 to 14 July and observed on
        // the 12th, numero is 2 + 1 = 3 and totale 4 + 1 = 5, giving "Giorno 3 di 5".
        const int32_t numero = int32_t(DateOf(vm->FObservedDate) - DateOf(e->Spot_DateStart_NoShow)) + 1;
        const int32_t totale = int32_t(DateOf(e->Spot_DateEnd_NoShow) - DateOf(e->Spot_DateStart_NoShow)) + 1;
        switch (e->SpotState) {
        // A one-day stay has no separate last day, so this state names both arrival and departure.
        case TSummarySpotStateEnum::sps_FirstDay: r->Today_DateKind = e->SpotDays == 1 ? u"Arrivo e Partenza"_s : u"Arrivo"_s; break;
        case TSummarySpotStateEnum::sps_Day: r->Today_DateKind = Format(u"Giorno %d di %d"_s, {numero, totale}); break;
        case TSummarySpotStateEnum::sps_LastDay: r->Today_DateKind = u"Partenza"_s; break;
        case TSummarySpotStateEnum::sps_NotUsed: break;
        }
        r->Spot_DateStart_NoShow = e->Spot_DateStart_NoShow;
        r->Spot_DateEnd_NoShow = e->Spot_DateEnd_NoShow;
        // The row holds its own booking details; an unknown booking keeps its id and shows "(non
        // trovato)".
        if (const TRiepilogoDifferenze_BookingInfoItem* info = a_summary.GetBookingInfo(e->BookingId))
            r->Today_BookingInfo.DeepCopy(info);
        else
            r->Today_BookingInfo.ClearNoInfo(e->BookingId, u"(non trovato)"_s);
        vm->Add(std::move(r));
    }
    return vm;
}

QString TGrid_Resources_RowSpots_ColumnOneDay_ViewModel_ExportAsCSV::SuggestFileName(
    const TGrid_Resources_RowSpots_ColumnOneDay_ViewModelList& a_vm) {
    return Format(u"Stato %s.csv"_s, {FormatDateTime(u"dd mmm yyyy"_s, a_vm.FObservedDate)});
}

// The text is built apart and stored at the end. A null list returns before that, leaving the text
// of an earlier call in place.
void TGrid_Resources_RowSpots_ColumnOneDay_ViewModel_ExportAsCSV::CreateCSV(
    const TGrid_Resources_RowSpots_ColumnOneDay_ViewModelList* a_vm,
    const TGrid_Resources_RowSpots_ColumnOneDay_ViewModel_ExportAsCSV_Options& a_options) {
    if (!a_vm) return;
    const QString giorno = FormatDateTime(u"ddddd"_s, a_vm->FObservedDate);
    QString t = Riga({u"#"_s, u"Posto"_s, Format(u"%s (Giorno nella prenotazione)"_s, {giorno}), u"Pacchetto"_s, u"Risorse"_s,
                      u"Modifiche alle risorse"_s, u"Codice della prenotazione"_s, Format(u"%s (Ospite)"_s, {giorno}),
                      u"Telefono"_s, u"Email"_s});
    int n = 0;
    for (const auto& r : a_vm->Items()) {
        // Filtered rows are skipped before n grows, so the exported numbers run 1, 2, 3 without
        // gaps.
        if (!a_options.Filter_BeachId.isEmpty() && r->Spot_BeachId != a_options.Filter_BeachId) continue;
        const TRiepilogoDifferenze_BookingInfoItem& b = r->Today_BookingInfo;
        // These ten values must keep the order of the ten titles above.
        t += Riga({QString::number(++n), r->SpotDisplayText, r->Today_DateKind, r->PacchettoDisplayText, r->Today_ResourcesText,
                   r->Today_ResourcesDiffText, b.FBookingCode, b.FGuestName, b.FGuestTel, b.FGuestEmail});
    }
    FCSV = t;
}

void TGrid_Resources_RowSpots_ColumnOneDay_ViewModel_ExportAsCSV::SaveToFile(const QString& a_path) const {
    QByteArray bytes("\xFF\xFE", 2);
    // size() counts UTF-16 units of two bytes each, so 10 units give 20 bytes after the 2 of the
    // mark. The units come in the machine's own byte order, which agrees with the mark on
    // little-endian machines.
    bytes.append(reinterpret_cast<const char*>(FCSV.utf16()), FCSV.size() * 2);
    QString reason;
    if (!TQBX_JsonRWBase::WriteFile_Atomically(a_path, bytes, reason))
        throw Exception(Format(u"Impossibile scrivere il file %s: %s"_s, {a_path, reason}));
}
