/*
 * Builds the day-by-day count of used resources as a model, with no view involved. Rows come
 * first, from the project's resources; then the bookings that count are walked day by day and
 * their quantities added to the cells; sum columns come last, over the days the model then holds.
 * The shared-data entry point only gathers inputs, keeps the bookings locked and delegates to the
 * list-based one.
 */
#include "UI/ArriviPartenze/GridResourcesPerDay_ModelFactory_Unit.h"

#include <QSet>
#include <mutex>

#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Elenchi/AddColumn_SumQty_Unit.h"
#include "Modelli/Occupazione/ElencoDiRisorseImpiegate_Unit.h"
#include "Modelli/Occupazione/Grid_CountResourcePerDay_Model_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using DateTimeCore::DateOf;

std::unique_ptr<TGrid_CountResourcePerDay_Model> TGridResourcesPerDay_ModelFactory::Create_fromBookingList(
    const TElencoDi_Prenotazione* ABookingList, bool AIncludePackets, bool ASumWeek, bool ASumMonth, bool ASumTotal,
    TDateTime AToday) {
    if (!ABookingList) return nullptr;
    auto model = std::make_unique<TGrid_CountResourcePerDay_Model>();
    QSet<QString> ids;
    const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
    if (dati && dati->Risorse) {
        QChar previous;
        bool first = true;
        for (const TRisorsa* r : dati->Risorse->ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_Nome)) {
            if (!r) continue;
            const QString nome = r->DeterminaNome();
            // An empty name gets the null QChar as initial, so such names form their own group.
            // Anfora, asta, Boa give A, A, B: one empty row, before Boa.
            const QChar initial = nome.isEmpty() ? QChar() : nome.at(0).toUpper();
            if (!first && initial != previous) model->AddRow_Empty();
            first = false;
            previous = initial;
            model->AddRow_Resource(r->RisorsaId(), nome);
            ids.insert(r->RisorsaId());
        }
    }
    TElencoDiRisorseImpiegate risorse;
    const TDateTime today = DateOf(AToday);
    for (const std::unique_ptr<TPrenotazione>& po : ABookingList->List()) {
        if (!po) continue;
        TDateTime da = DateOf(po->DataOraDa());
        TDateTime a = 0;
        switch (po->Stato()) {
        case TPOTipo_Enum::POTipo_Prenotazione:
        case TPOTipo_Enum::POTipo_Occupazione:
        case TPOTipo_Enum::POTipo_Prenotazione_InAttesa: a = DateOf(po->DataOraA()); break;
        case TPOTipo_Enum::POTipo_Prenotazione_Annullata:
        case TPOTipo_Enum::POTipo_Occupazione_Terminata:
            // An ended booking counts through its end day, and only if that day is before today:
            // with today the 10th, an end on the 9th counts, an end on the 10th is skipped whole.
            if (DateOf(po->ConclusoDataOra) >= today) continue;
            a = DateOf(po->ConclusoDataOra);
            break;
        default: continue;
        }
        // Both ends are included: the 3rd to the 5th gives three days. A start not above zero, or
        // an end before the start, gives none.
        for (TDateTime d = da; d > 0 && d <= a; d += 1) {
            // One list serves every booking and day, so it is emptied first; otherwise the
            // previous day's quantities would be counted again.
            risorse.Clear();
            risorse.Add(po.get(), QString(), d, d, true, AIncludePackets);
            if (AIncludePackets) risorse.Add_PacketsResources();
            for (const TRisorsaImpiegataItem* item : risorse.ToArray()) {
                // A resource no longer in the project has no row: nothing to count it in.
                if (item && ids.contains(item->RisorsaId)) model->AddCell(item->RisorsaId, d, item->Qta);
            }
        }
    }
    if (ASumWeek || ASumMonth || ASumTotal) {
        TAddColumn_SumColumns_Adapter adapter(model.get(), ASumWeek, ASumMonth, ASumTotal);
        adapter.AddSumColumnsForModelDays();
    }
    return model;
}

std::unique_ptr<TGrid_CountResourcePerDay_Model> TGridResourcesPerDay_ModelFactory::Create_fromSharedData(bool AIncludePackets,
                                                                                                      bool ASumWeek,
                                                                                                      bool ASumMonth,
                                                                                                      bool ASumTotal) {
    const TCalvexa_TieniDati tieni;
    const TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), QStringLiteral("GridResourcesPerDay"));
    const TBeachView_ReadResult* result = uso.Valido();
    if (!result) return nullptr;
    // Declared last, the lock is released first, once the model is built and while uso still holds
    // the reading.
    std::lock_guard lock(result->BookingsLock());
    return Create_fromBookingList(result->Bookings(), AIncludePackets, ASumWeek, ASumMonth, ASumTotal, TClock::Today());
}
