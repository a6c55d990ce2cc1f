/*
 * Makes one row per visible spot of a beach, with an entry for each day of the observed period
 * telling which booking holds the spot. The period must be set before Genera, which first creates
 * the rows and then writes the bookings' days onto them through a map from spot id to row. FRows
 * owns the rows and the map only points to them. When two bookings hold the same spot and day, the
 * later one in the list replaces the earlier.
 */
#include "Modelli/Elenchi/Tableau_Genera_Unit.h"

#include <cmath>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace Tableau_Genera_Unit_detail {
// The whole part of the value is the day and the fraction its time: 45000.75 gives 45000.
int64_t TableauDayNumber(TDateTime a_value) { return int64_t(std::trunc(a_value)); }
}  // namespace Tableau_Genera_Unit_detail

using namespace Tableau_Genera_Unit_detail;

TCella::TCella(const TCellaNelSettore* a_spotModel, int32_t a_filaNumero, TDateTime a_dataDa, TDateTime a_dataA,
               int32_t a_gg)
    : FSpotModel_Weak(a_spotModel),
      FFilaNumero(a_filaNumero),
      FOsservazione_DataMin(a_dataDa),
      FOsservazione_DataMax(a_dataA),
      FOsservazione_GG(a_gg),
      FCellaTipo(a_spotModel ? a_spotModel->TipoCella : 0) {
    FFirstDay = TableauDayNumber(a_dataDa);
    const int64_t last = TableauDayNumber(a_dataA);
    // a_gg only sizes the reservation; the number of entries comes from the two dates, and there
    // are none when the last day precedes the first.
    FDays.reserve(size_t(a_gg > 0 ? a_gg : 100));
    for (int64_t d = FFirstDay; d <= last; ++d) {
        TCellaData e;
        e.Data = TDateTime(d);
        FDays.push_back(std::move(e));
    }
}

// Days of the run are found by index, others are created in FOutside when first asked for, so the
// result is never null. With FFirstDay 100 and 5 entries, day 103 is index 3 and day 105 goes to
// FOutside.
TCellaData* TCella::Entry(TDateTime a_date) {
    const int64_t d = TableauDayNumber(a_date);
    if (d >= FFirstDay && d < FFirstDay + int64_t(FDays.size())) return &FDays[size_t(d - FFirstDay)];
    TCellaData& e = FOutside[d];
    e.Data = TDateTime(d);
    return &e;
}

const TCellaData* TCella::GetItemByDate(TDateTime a_date) const {
    const int64_t d = TableauDayNumber(a_date);
    if (d >= FFirstDay && d < FFirstDay + int64_t(FDays.size())) return &FDays[size_t(d - FFirstDay)];
    // Unlike Entry, a read creates nothing: a day outside the run that was never set gives null.
    const auto it = FOutside.find(d);
    return it == FOutside.end() ? nullptr : &it->second;
}

void TCella::Imposta(TDateTime a_data, bool a_occupata, const QString& a_occupataDa, int32_t a_po_gruppo,
                     const QString& a_poId, const QString& ABookingCode, TPOTipo_Enum a_po_stato) {
    TCellaData* e = Entry(a_data);
    e->Occupata = a_occupata;
    e->OccupataDa_Cliente = a_occupataDa;
    e->PO_Gruppo = a_po_gruppo;
    e->OccupataDa_POId = a_poId;
    e->OccupataDa_BookingCode = ABookingCode;
    e->PO_Stato = a_po_stato;
}

void TCella::ImpostaOccupata(TDateTime a_data, const TPrenotazione* a_po, int32_t a_po_gruppo) {
    if (!a_po) return;
    Imposta(a_data, true, a_po->OspiteNome, a_po_gruppo, a_po->Id, a_po->Codice, a_po->Stato());
}

QString TCella::GetPOId(TDateTime a_date) const {
    const TCellaData* e = GetItemByDate(a_date);
    return e ? e->OccupataDa_POId : QString();
}

TTableau_GeneraJSON::TTableau_GeneraJSON() = default;
TTableau_GeneraJSON::~TTableau_GeneraJSON() = default;

void TTableau_GeneraJSON::ImpostaPeriodoDiOsservazione(TDateTime a_dataDa, TDateTime a_dataA, int32_t a_gg) {
    FOsservazione_DataMin = a_dataDa;
    FOsservazione_DataMax = a_dataA;
    FOsservazione_GG = a_gg;
}

bool TTableau_GeneraJSON::EscludiDalTableau(TIconeArea_Insieme_Enum a_insieme) {
    // The ranges include both ends: 654 is left out of the tableau, 655 is not.
    return (a_insieme >= 651 && a_insieme <= 654) || (a_insieme >= 601 && a_insieme <= 604) || a_insieme == 751 ||
           a_insieme == 752 || a_insieme == 761 || (a_insieme >= 771 && a_insieme <= 774);
}

const TCella* TTableau_GeneraJSON::Cella(const QString& a_cellaId) const { return FDict_CellaId_CellaNelTableau.value(a_cellaId); }

void TTableau_GeneraJSON::Genera(const TElencoDi_Prenotazione* a_po_list, const TSpiaggia* a_spiaggia) {
    if (!a_spiaggia) return;
    FSpiaggia_Id = a_spiaggia->Id;
    FSpiaggia_Versione = a_spiaggia->VersioneEditor;
    const QList<TCellaNelSettore*> spots = a_spiaggia->GeneraArrayCelle_Visibili_OrdinatePerXY();
    // Emptied before the rows are freed, so the map never points to rows of an earlier call.
    FDict_CellaId_CellaNelTableau.clear();
    FRows.clear();
    FDict_CellaId_CellaNelTableau.reserve(spots.size());
    FCellaId_Ordinate.clear();
    for (const TCellaNelSettore* spot : spots) {
        if (!spot || EscludiDalTableau(spot->TipoCella)) continue;
        // A second insert would replace the first row in the map, and the bookings would then
        // reach only one of the two rows.
        if (FDict_CellaId_CellaNelTableau.contains(spot->CellaId))
            throw Exception(u"Duplicates not allowed"_s);
        FCellaId_Ordinate.append(spot->CellaId);
        auto row = std::make_unique<TCella>(spot, spot->RigaFisica, FOsservazione_DataMin, FOsservazione_DataMax,
                                            FOsservazione_GG);
        row->FCellaId = spot->CellaId;
        // The spot's own code comes first: code 12 with FilaPerListino 3 gives "12 @3". Without a
        // code the sector's text is used, and the bare number only when no sector is found.
        if (!spot->Codice.isEmpty()) {
            row->FCellaCodice = Format(u"%s @%d"_s, {spot->Codice, spot->FilaPerListino});
        } else if (const TSettore* sector = a_spiaggia->Settori() ? a_spiaggia->Settori()->TrovaSettore_perCellaId(spot->CellaId)
                                                                  : nullptr) {
            row->FCellaCodice = Format(u"%s (%s)"_s, {spot->GetDisplayText_CodiceSettore_e_NumeroNelSettore(a_spiaggia, sector),
                                                       spot->Riga_e_Colonna_ToString(a_spiaggia, sector, true)});
        } else {
            row->FCellaCodice = Format(u"%d"_s, {spot->Numero});
        }
        // The pointer is taken before the move, which empties row; the object itself stays in
        // place when FRows grows.
        FDict_CellaId_CellaNelTableau.insert(spot->CellaId, row.get());
        FRows.push_back(std::move(row));
    }
    if (!a_po_list) return;
    const int64_t periodFirst = TableauDayNumber(FOsservazione_DataMin);
    const int64_t periodLast = TableauDayNumber(FOsservazione_DataMax);
    int32_t group = 0;
    for (const auto& po : a_po_list->List()) {
        if (!po || po->Stato() == TPOTipo_Enum::POTipo_Prenotazione_Annullata ||
            po->Stato() == TPOTipo_Enum::POTipo_Occupazione_Terminata)
            continue;
        // Cancelled and ended bookings take no number. A booking without a row here still takes
        // one, so the numbers seen in the tableau can have gaps.
        ++group;
        const auto* positions = po->PosizioniSullaSpiaggia();
        if (!positions) continue;
        for (const TPosizioneSullaSpiaggia* pss : positions->ToArray()) {
            if (!pss || pss->IsDeleted()) continue;
            TCella* row = FDict_CellaId_CellaNelTableau.value(pss->CellaId);
            if (!row) continue;
            // A date of 0 means the position has none of its own; each end falls back to the
            // booking's separately.
            const TDateTime from = pss->DataDa != 0 ? pss->DataDa : po->DataOraDa();
            const TDateTime to = pss->DataA != 0 ? pss->DataA : po->DataOraA();
            // Days outside the period are never shown: a stay of years does not fill memory.
            const int64_t first = std::max(TableauDayNumber(from), periodFirst);
            const int64_t last = std::min(TableauDayNumber(to), periodLast);
            // Both ends count. In a period from day 100 to 110, a stay from 95 to 102 marks 100,
            // 101 and 102, while one from 90 to 95 gives first 100 and last 95 and marks nothing.
            // A no-show day is not written, so it keeps what an earlier booking set.
            for (int64_t d = first; d <= last; ++d)
                if (!po->NoShow_Exists_CellaId_Date(pss->CellaId, TDateTime(d))) row->ImpostaOccupata(TDateTime(d), po.get(), group);
        }
    }
}
