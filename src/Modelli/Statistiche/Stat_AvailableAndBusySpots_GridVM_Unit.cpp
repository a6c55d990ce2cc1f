/*
 * Builds the rows of a spot grid from the busy-spot statistics and the project's cached topology,
 * packages and equipment. The factory walks the days, then the beach's spots, and adds each
 * finished row to the view model, which owns the rows and hands out plain pointers to them. The
 * text helpers then turn a row into twelve cells that line up by position with the twelve headers.
 * A build touches one piece of shared state, the row id counter.
 */
#include "Modelli/Statistiche/Stat_AvailableAndBusySpots_GridVM_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QDebug>
#include <atomic>

#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Occupazione/ProjectCaches_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Shared by the rows of all grids and atomic because grids may be built on several threads at
// once. Ids therefore do not restart with a new grid, and two concurrent builds can interleave
// theirs.
std::atomic<int32_t> g_AvailableAndBusySpots_ViewModelId{0};
}  // namespace

TStat_AvailableAndBusySpots_GridRowVM::TStat_AvailableAndBusySpots_GridRowVM()
    : ViewModelId(++g_AvailableAndBusySpots_ViewModelId) {}

TStat_AvailableAndBusySpots_GridVM::TStat_AvailableAndBusySpots_GridVM(const QString& ABeachId,
                                                                       const QString& ABeachCodeAndName,
                                                                       TDateTime ADateStart, TDateTime ADateEnd)
    : FBeachId(ABeachId), FBeachCodeAndName(ABeachCodeAndName), FDateStart(ADateStart), FDateEnd(ADateEnd) {}

TStat_AvailableAndBusySpots_GridVM::~TStat_AvailableAndBusySpots_GridVM() = default;

// Takes ownership of the row and returns its zero-based position: the first row added gives 0.
int TStat_AvailableAndBusySpots_GridVM::Add(std::unique_ptr<TStat_AvailableAndBusySpots_GridRowVM> ARow) {
    FRowsVM.push_back(std::move(ARow));
    return int(FRowsVM.size()) - 1;
}

// The pointers stay owned by this view model and must not outlive it. Rows added later do not move
// the existing ones, but they are missing from a list taken earlier.
QList<const TStat_AvailableAndBusySpots_GridRowVM*> TStat_AvailableAndBusySpots_GridVM::ReadOnlyList() const {
    QList<const TStat_AvailableAndBusySpots_GridRowVM*> r;
    r.reserve(qsizetype(FRowsVM.size()));
    for (const auto& row : FRowsVM) r.append(row.get());
    return r;
}

// Also null without a topology. Booking details, packages and equipment are optional, and without
// them their cells stay blank. With two days and three spots, one of them booked twice on the
// first day, the grid has 4 + 3 = 7 rows.
std::unique_ptr<TStat_AvailableAndBusySpots_GridVM> TStat_AvailableAndBusySpots_GridVMFactory::CreateGridVM(
    const QString& ABeachId, const IStat_BookingsSmallInfo* ABookingsInfo, const TStat_BusySpots_PerDay_List* ABusySpots,
    IProjectCache& AProjectCache, TDateTime ADateStart, TDateTime ADateEnd) {
    // The shared pointers keep the three models alive until the build ends, even if the cache
    // drops its own hold on them meanwhile.
    const std::shared_ptr<const IProjectTopologyModelCache> topology = AProjectCache.GetTopology();
    const std::shared_ptr<const IProjectPacketModelsCache> packets = AProjectCache.GetPackets();
    const std::shared_ptr<const IProjectEquipmentsModelCache> equipments = AProjectCache.GetEquipments();
    if (!ABusySpots || !topology) return nullptr;
    const QStringList spots = topology->GetSortedSpotsId(ABeachId);
    auto vm = std::make_unique<TStat_AvailableAndBusySpots_GridVM>(ABeachId, topology->GetBeachCodeAndName(ABeachId),
                                                                    ADateStart, ADateEnd);
    // Leaves the guest, package and booking fields at their defaults, which RowCells shows as
    // blank cells.
    auto freeRow = [&](const QString& ASpotId) {
        auto r = std::make_unique<TStat_AvailableAndBusySpots_GridRowVM>();
        r->SpotCode = topology->GetSpotCode(ASpotId);
        r->SpotKind = topology->GetSpotKind(ASpotId);
        r->SpotPriceListRow = topology->GetSpotPriceListRow(ASpotId);
        r->SpotStateIsAvailable = true;
        r->SpotStateDisplayText = u"Libero"_s;
        vm->Add(std::move(r));
    };
    auto busyRow = [&](const TStat_BusySpots_PerDay_Date_SpotId_Booking& AEntry) {
        auto r = std::make_unique<TStat_AvailableAndBusySpots_GridRowVM>();
        r->SpotCode = topology->GetSpotCode(AEntry.SpotId());
        // The kind comes from the booking entry here, while a free row takes it from the topology.
        r->SpotKind = AEntry.SpotKind;
        // A booked spot's row of 0 or less means the topology's row.
        r->SpotPriceListRow =
            AEntry.SpotPriceListRow > 0 ? AEntry.SpotPriceListRow : topology->GetSpotPriceListRow(AEntry.SpotId());
        const TPacchetto* packet = packets ? packets->GetPacketModel(AEntry.PacketId()) : nullptr;
        if (packet) r->PacketDisplayText = packet->Nome();
        r->SpotStateIsAvailable = false;
        // Any entry makes the spot unavailable, but only one with a booking id makes it busy. An
        // entry without an id is neither, so RowCells leaves its dates and days blank.
        r->SpotStateIsBusy = !AEntry.BookingId().isEmpty();
        // Without details for the booking the row is still added, with an empty state text and no
        // guest or dates.
        if (const TStat_BookingSmallInfo* info = ABookingsInfo ? ABookingsInfo->GetInfo(AEntry.BookingId()) : nullptr) {
            r->BookingDateStart = DateTimeCore::DateOf(info->DateStart());
            r->BookingDateEnd = DateTimeCore::DateOf(info->DateEnd());
            r->BookingDays = info->Days();
            r->SpotStateDisplayText = TPOTipo_Helper::ToDisplayText(info->BookingState());
            r->GuestName = info->GuestName();
            r->GuestTel = info->GuestTel();
            r->GuestEmail = info->GuestEmail();
        }
        if (equipments && AEntry.Equipments()) {
            // An item no longer in the project must not take the whole grid down: its spot shows
            // no equipment text.
            try {
                // A throw skips the assignment, so the text stays empty and the row is still added
                // below. Only Exception is caught; other types leave the build.
                r->EquipmentsDisplayText = equipments->GetDisplayTextLong(AEntry.Equipments());
            } catch (const Exception& e) {
                qWarning().noquote() << "Allestimento ai posti:" << AEntry.SpotId() << e.Message();
            }
        }
        vm->Add(std::move(r));
    };
    // Both ends are included and compared without their time, so an equal start and end give one
    // day. An end before the start gives an empty grid, not null.
    for (TDateTime day = DateTimeCore::DateOf(ADateStart); day <= DateTimeCore::DateOf(ADateEnd);
         day = DateTimeCore::DateOf(day + 1)) {
        const TStat_BusySpots_PerDay_Item* dayInfo = ABusySpots->GetDayInfo(day);
        for (const QString& spot : spots) {
            bool any = false;
            // A day without statistics skips the loop, so each spot gets its free row.
            if (dayInfo)
                for (const TStat_BusySpots_PerDay_Date_SpotId_Booking* e : dayInfo->GetSpotIdInfo(spot)) {
                    if (!e) continue;
                    busyRow(*e);
                    // Set only after a real entry: a list holding nothing but nulls still counts
                    // the spot as free.
                    any = true;
                }
            if (!any) freeRow(spot);
        }
    }
    return vm;
}

// The order must match RowCells, as the two are tied by position alone.
QStringList TStat_AvailableAndBusySpots_GridTexts::ColumnHeaders() {
    return {QString(),          u"Codice"_s,    u"Fila listino"_s, u"Stato"_s,      u"Ospite"_s, u"Data iniziale"_s,
            u"Data finale"_s,   u"Giorni"_s,    u"Pacchetto"_s,    u"Allestimenti"_s, u"Tel."_s,   u"E-mail"_s};
}

QStringList TStat_AvailableAndBusySpots_GridTexts::RowCells(const TStat_AvailableAndBusySpots_GridRowVM& ARow) {
    // The days cell depends on the start date and not on its own value, so a busy row without
    // booking details shows a blank instead of 0. A price list row of 0 or -1 is blank too.
    const bool busy = ARow.SpotStateIsBusy;
    return {QString(),
            ARow.SpotCode,
            ARow.SpotPriceListRow > 0 ? QString::number(ARow.SpotPriceListRow) : QString(),
            ARow.SpotStateDisplayText,
            ARow.GuestName,
            busy && ARow.BookingDateStart != 0 ? DateToStr(ARow.BookingDateStart) : QString(),
            busy && ARow.BookingDateEnd != 0 ? DateToStr(ARow.BookingDateEnd) : QString(),
            busy && ARow.BookingDateStart != 0 ? QString::number(ARow.BookingDays) : QString(),
            ARow.PacketDisplayText,
            ARow.EquipmentsDisplayText,
            ARow.GuestTel,
            ARow.GuestEmail};
}
