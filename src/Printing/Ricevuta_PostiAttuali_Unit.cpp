/*
 * Finds which booked spots now stand for a purchase's spot row and whether they still match what
 * was bought. DellaRiga runs every spot of the booking through RigaDi, which traces it back to a
 * row number, and keeps the spots whose number is the row's. Its list is what ComeAcquistata
 * expects, and both take a spot's days from Giorni, so sorting and comparing use the same fallback
 * to the booking's dates.
 */
#include "Printing/Ricevuta_PostiAttuali_Unit.h"

#include <algorithm>
#include <exception>

#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

namespace Ricevuta_PostiAttuali_Unit_detail {

// A number of zero or less means no link and is not looked up; a row of another kind counts as no
// spot row.
bool RigaDiPosto(const TPOS_Acquisto* a_acquisto, int32_t a_num) {
    const TAcquisti_RowModel* r = a_num > 0 ? a_acquisto->Trova_NumProgr(a_num) : nullptr;
    return r && r->ModelType == TModelTypes::Posto;
}

// The insertion number of the purchase's spot row a booked spot comes from, 0 when none. A piece
// of a split follows its displacement back to the spot it was split from, else the booked spot
// of a row left on its own spot, else the purchase's one spot row.
int32_t RigaDi(const TPrenotazione* a_po, const TPOS_Acquisto* a_acquisto, const TPosizioneSullaSpiaggia* a_p,
               int a_passi) {
    if (!a_p || a_p->Acquisto_NumeroProgressivo != a_acquisto->NumeroProgressivo) return 0;
    const int32_t num = a_p->AcquistoRiga_NumeroProgressivoDiInserimento;
    if (RigaDiPosto(a_acquisto, num)) return num;
    // Only a number that no row of the purchase has goes on to the searches below. One that names
    // a row of another kind is a real link, so guessing a spot row for it would be wrong.
    if (num > 0 && a_acquisto->Trova_NumProgr(num)) return 0;  // a row of another kind
    // The list is used without a null test because DellaRiga turns away a booking that has none
    // before it calls here.
    const TElencoDi_PosizioneSullaSpiaggia* posti = a_po->PosizioniSullaSpiaggia();
    // The step limit ends the recursion when displacements form a ring, such as 5 to 7 and 7 back
    // to 5. At the limit only this search is skipped; the two below still run.
    if (const TBooking_Spot_Displacement_List* spostamenti = a_po->SpotDisplacementList(); spostamenti && a_passi < 32)
        for (const TBooking_Spot_Displacement* d : spostamenti->ToArray()) {
            // With a displacement from spot 3 to spot 8, spot 8 is resolved through spot 3: if
            // that one is linked to row 2, the answer is 2.
            if (!d || d->A_PSS_Num != a_p->NumeroProgressivo) continue;
            const TPosizioneSullaSpiaggia* da = posti->Find_ByNumeroProgressivo(d->Da_PSS_Num);
            if (da && da != a_p)
                if (const int32_t r = RigaDi(a_po, a_acquisto, da, a_passi + 1)) return r;
        }
    // Deletion is not tested here, so a deleted spot on the same cell can still lend its row
    // number.
    for (const TPosizioneSullaSpiaggia* q : posti->ToArray())
        if (q && q != a_p && q->CellaId == a_p->CellaId &&
            q->Acquisto_NumeroProgressivo == a_acquisto->NumeroProgressivo &&
            RigaDiPosto(a_acquisto, q->AcquistoRiga_NumeroProgressivoDiInserimento))
            return q->AcquistoRiga_NumeroProgressivoDiInserimento;
    // With two or more spot rows there is no telling which one the spot came from, so the answer
    // is 0.
    const QList<TAcquisti_RowModel*> righe = a_acquisto->SelectCells(TModelTypes::Posto);
    return righe.size() == 1 && righe.first() ? righe.first()->NumeroProgressivoDiInserimento : 0;
}

}  // namespace Ricevuta_PostiAttuali_Unit_detail

QList<const TPosizioneSullaSpiaggia*> TRicevuta_PostiAttuali::DellaRiga(const TPrenotazione* a_po,
                                                                        const TPOS_Acquisto* a_acquisto,
                                                                        const TAcquisti_RowModel* a_riga,
                                                                        bool& a_noto) {
    using namespace Ricevuta_PostiAttuali_Unit_detail;
    // Set before the checks, so that each early return also reports the row as unknown.
    a_noto = false;
    QList<const TPosizioneSullaSpiaggia*> out;
    if (!a_po || !a_acquisto || !a_riga || a_riga->ModelType != TModelTypes::Posto || !a_po->PosizioniSullaSpiaggia())
        return out;
    for (const TPosizioneSullaSpiaggia* p : a_po->PosizioniSullaSpiaggia()->ToArray()) {
        if (RigaDi(a_po, a_acquisto, p, 0) != a_riga->NumeroProgressivoDiInserimento) continue;
        // Set for deleted spots too: an empty list with a_noto true means that the row's spots
        // were all deleted, while false means that none was traced to it.
        a_noto = true;
        if (!p->IsDeleted()) out << p;
    }
    const auto primo = [a_po](const TPosizioneSullaSpiaggia* a_p) {
        TDateTime da = 0, a = 0;
        Giorni(a_po, a_p, da, a);
        return DateTimeCore::DateOf(da);
    };
    // Only the date counts, not the time, and the stable sort leaves spots with the same first day
    // in the booking's order.
    std::stable_sort(out.begin(), out.end(), [&](const auto* a, const auto* b) { return primo(a) < primo(b); });
    return out;
}

bool TRicevuta_PostiAttuali::ComeAcquistata(const TPrenotazione* a_po, const TPOS_Acquisto* a_acquisto,
                                            const TAcquisti_RowModel* a_riga,
                                            const QList<const TPosizioneSullaSpiaggia*>& a_posti) {
    // A row split over several spots, or left with none, is not as bought.
    if (!a_po || !a_riga || a_posti.size() != 1 || !a_posti.first()) return false;
    const TPosizioneSullaSpiaggia* p = a_posti.first();
    // The row's ModelId is the spot bought when it is filled; CellaId stands in for it only when
    // it is empty.
    if (p->CellaId != (a_riga->ModelId.isEmpty() ? a_riga->CellaId : a_riga->ModelId)) return false;
    TDateTime primo = 0, ultimo = 0, da = 0, a = 0;
    int32_t gg = 0;
    try {
        if (!a_riga->GetDate(a_acquisto, primo, ultimo, gg)) return false;
    } catch (const std::exception&) {
        return false;  // a spot row without days of its own: nothing to compare
    }
    Giorni(a_po, p, da, a);
    return DateTimeCore::SameDate(da, primo) && DateTimeCore::SameDate(a, ultimo);
}

void TRicevuta_PostiAttuali::Giorni(const TPrenotazione* a_po, const TPosizioneSullaSpiaggia* a_posto, TDateTime& a_da,
                                    TDateTime& a_a) {
    // Each end falls back separately: a spot with a first day of its own but no last day gets the
    // booking's last day. A date part of zero counts as not set, and without a booking the result
    // is 0.
    a_da = a_posto && DateTimeCore::DateOf(a_posto->DataDa) != 0 ? a_posto->DataDa : (a_po ? a_po->DataOraDa() : 0);
    a_a = a_posto && DateTimeCore::DateOf(a_posto->DataA) != 0 ? a_posto->DataA : (a_po ? a_po->DataOraA() : 0);
}
