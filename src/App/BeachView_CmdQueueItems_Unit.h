/*
 * Defines the commands as small data carriers: a constructor fixes the kind and the destination
 * view, and the fields hold what the receiver needs to carry the command out. All derive from one
 * base that turns the kind into both the command id and the busy state, so a receiver can ask for
 * the kind and cast to the matching class. Text is held by value and larger parameter objects in
 * shared ownership, so a waiting command does not depend on its creator staying alive. Commands
 * without data share one template.
 */
#pragma once
// The commands the beach window puts into its command queue: one class per kind. Each takes the
// busy state of its own kind while it runs, so two commands of one kind never run at once.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "App/BeachView_CmdParams_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"

// Declared with its underlying type, which is enough to store a value below without including its
// header; the type must match the full definition.
enum class TBeachView_SharedState_MsgID : uint8_t;

// Ordinals are the command ids: never reorder.
enum class TCmdQueueItemId : int32_t {
    // The values that follow count up by one, from 1 for CreateBooking through 8 for Tableau to 14
    // for SetObservationPeriod. Adding a kind anywhere but at the end would shift those after it.
    cmdqiid_None = 0,
    cmdqiid_OpenView_CreateBooking,
    cmdqiid_OpenView_EditBooking,
    cmdqiid_OpenView_BookingDirectCmd,
    cmdqiid_OpenView_SelectOneBooking,
    cmdqiid_ReadBookingStateFromServer,
    cmdqiid_ReadDiffBookingStateFromServer,
    cmdqiid_Repository_Read_BookingTexts,
    cmdqiid_OpenView_Tableau,
    cmdqiid_OpenView_Search,
    cmdqiid_OpenView_Lists,
    cmdqiid_OpenView_Stat,
    cmdqiid_OpenView_VisioneComplessiva,
    cmdqiid_PrintGrigliaArredi,
    cmdqiid_SetObservationPeriod,
};

// Base of the beach-view commands: id and busy state both the kind's ordinal, no label.
class TBeachViewCmdBase : public TCmdQueueItemBase {
public:
    // The kind is passed twice, as id and as busy state: a Tableau command has 8 for both, so it
    // does not share a busy state with Search, which has 9.
    TBeachViewCmdBase(TCmdQueueItemId a_kind, int32_t a_destViewId)
        : TCmdQueueItemBase(int32_t(a_kind), int32_t(a_kind), QString(), a_destViewId) {}
    // Valid because the constructor sets the id from the same enum; whoever changes FCmdId changes
    // the kind reported here.
    TCmdQueueItemId Kind() const { return TCmdQueueItemId(FCmdId); }
};

// Carries the place and time a new booking starts from: a cell, a first day with a number of days,
// and a part of the day. The values are stored unchecked.
class TCmdQueueItem_OpenView_CreateBooking : public TBeachViewCmdBase {
public:
    TCmdQueueItem_OpenView_CreateBooking(int32_t a_destViewId, bool a_usaDateDaCOPIA, QString a_cellaId,
                                         TDateTime a_data, int32_t a_numeroDiGG, TSingoloGiorno_Porzione_Enum a_porzione)
        : TBeachViewCmdBase(TCmdQueueItemId::cmdqiid_OpenView_CreateBooking, a_destViewId),
          FusaDateDaCOPIA(a_usaDateDaCOPIA),
          FcellaId(std::move(a_cellaId)),
          Fdata(a_data),
          FnumeroDiGG(a_numeroDiGG),
          Fporzione(a_porzione) {}
    // Stored along with Fdata and FnumeroDiGG, not in place of them; the choice between them is
    // left to whoever runs the command.
    bool FusaDateDaCOPIA;
    QString FcellaId;
    TDateTime Fdata;
    int32_t FnumeroDiGG;
    TSingoloGiorno_Porzione_Enum Fporzione;
};

// Names the booking by id instead of holding the object, so the receiver has to obtain the booking
// itself. The spot, date and part of the day say where it was opened from.
class TCmdQueueItem_OpenView_EditBooking : public TBeachViewCmdBase {
public:
    TCmdQueueItem_OpenView_EditBooking(int32_t a_destViewId, QString a_bookingId, QString a_spotId, TDateTime a_date,
                                       TSingoloGiorno_Porzione_Enum a_datePart)
        : TBeachViewCmdBase(TCmdQueueItemId::cmdqiid_OpenView_EditBooking, a_destViewId),
          FBookingId(std::move(a_bookingId)),
          FSpotId(std::move(a_spotId)),
          FDate(a_date),
          FDatePart(a_datePart) {}
    QString FBookingId;
    QString FSpotId;
    TDateTime FDate;
    TSingoloGiorno_Porzione_Enum FDatePart;
};

// One kind serves several direct actions on a booking; FBookingCmdId tells them apart, so the kind
// alone is not enough to know what to do.
class TCmdQueueItem_OpenView_Booking_DirectCmd : public TBeachViewCmdBase {
public:
    TCmdQueueItem_OpenView_Booking_DirectCmd(int32_t a_destViewId, QString a_bookingId,
                                             TBeachView_SharedState_MsgID a_bookingCmdId, QString a_selectedSpotId,
                                             TDateTime a_observedDateStart, TDateTime a_observedDateEnd)
        : TBeachViewCmdBase(TCmdQueueItemId::cmdqiid_OpenView_BookingDirectCmd, a_destViewId),
          FBookingId(std::move(a_bookingId)),
          FBookingCmdId(a_bookingCmdId),
          FSelectedSpotId(std::move(a_selectedSpotId)),
          FObservedDateStart(a_observedDateStart),
          FObservedDateEnd(a_observedDateEnd) {}
    QString FBookingId;
    TBeachView_SharedState_MsgID FBookingCmdId;
    QString FSelectedSpotId;
    // The observed period travels with the command, so it stays as it was at creation even if the
    // window moves to other dates before the command runs.
    TDateTime FObservedDateStart;
    TDateTime FObservedDateEnd;
};

// Carries no booking id, only a spot and a date range, within which one booking is still to be
// selected.
class TCmdQueueItem_OpenView_SelectOneBooking : public TBeachViewCmdBase {
public:
    TCmdQueueItem_OpenView_SelectOneBooking(int32_t a_destViewId, QString a_spotId, TDateTime a_dateStart,
                                            TDateTime a_dateEnd)
        : TBeachViewCmdBase(TCmdQueueItemId::cmdqiid_OpenView_SelectOneBooking, a_destViewId),
          FSpotId(std::move(a_spotId)),
          FDateStart(a_dateStart),
          FDateEnd(a_dateEnd) {}
    QString FSpotId;
    TDateTime FDateStart;
    TDateTime FDateEnd;
};

// Kinds 5 and 7 exist with their fields; nothing creates them.
class TCmdQueueItem_ReadBookingStateFromServer : public TBeachViewCmdBase {
public:
    explicit TCmdQueueItem_ReadBookingStateFromServer(int32_t a_destViewId)
        : TBeachViewCmdBase(TCmdQueueItemId::cmdqiid_ReadBookingStateFromServer, a_destViewId) {}
};

// Holds the bounds of an incremental reading through the interface, as const, so the command
// cannot alter what other holders share.
class TCmdQueueItem_ReadDiffBookingStateFromServer : public TBeachViewCmdBase {
public:
    TCmdQueueItem_ReadDiffBookingStateFromServer(int32_t a_destViewId, std::shared_ptr<const IDiffReadParams> a_params)
        : TBeachViewCmdBase(TCmdQueueItemId::cmdqiid_ReadDiffBookingStateFromServer, a_destViewId),
          FDiffReadParams(std::move(a_params)) {}
    // Returns a counted reference, so the bounds stay alive for a reader even after the command is
    // freed.
    std::shared_ptr<const IDiffReadParams> GetDiffReadParams() const { return FDiffReadParams; }

private:
    // Private, unlike the fields of the other commands, so the bounds cannot be exchanged once the
    // command exists.
    std::shared_ptr<const IDiffReadParams> FDiffReadParams;
};

// Needs only a modification time as its bound, where the incremental reading above takes a whole
// set of them.
class TCmdQueueItem_Repository_Read_BookingTexts : public TBeachViewCmdBase {
public:
    TCmdQueueItem_Repository_Read_BookingTexts(int32_t a_destViewId, int64_t a_modTimeMax)
        : TBeachViewCmdBase(TCmdQueueItemId::cmdqiid_Repository_Read_BookingTexts, a_destViewId),
          FModTimeMax(a_modTimeMax) {}
    int64_t FModTimeMax;
};

// Each kind given as K yields a distinct class, so the aliases below can be told apart by type as
// well as by Kind(). A command that later needs data has to become a class of its own.
template <TCmdQueueItemId K>
class TCmdQueueItem_NoPayload : public TBeachViewCmdBase {
public:
    // The kind is fixed by the template argument, so a caller passes the destination view and
    // nothing else.
    explicit TCmdQueueItem_NoPayload(int32_t a_destViewId) : TBeachViewCmdBase(K, a_destViewId) {}
};
using TCmdQueueItem_ShowViewTableau = TCmdQueueItem_NoPayload<TCmdQueueItemId::cmdqiid_OpenView_Tableau>;
using TCmdQueueItem_ShowViewSearch = TCmdQueueItem_NoPayload<TCmdQueueItemId::cmdqiid_OpenView_Search>;
using TCmdQueueItem_ShowViewLists = TCmdQueueItem_NoPayload<TCmdQueueItemId::cmdqiid_OpenView_Lists>;
using TCmdQueueItem_ShowViewStat = TCmdQueueItem_NoPayload<TCmdQueueItemId::cmdqiid_OpenView_Stat>;
using TCmdQueueItem_ShowViewVisioneComplessiva =
    TCmdQueueItem_NoPayload<TCmdQueueItemId::cmdqiid_OpenView_VisioneComplessiva>;
using TCmdQueueItem_PrintGrigliaArredi = TCmdQueueItem_NoPayload<TCmdQueueItemId::cmdqiid_PrintGrigliaArredi>;

// Without a model the command stands for the whole of the current day.
class TCmdQueueItem_SetObservationPeriod : public TBeachViewCmdBase {
public:
    TCmdQueueItem_SetObservationPeriod(int32_t a_destViewId, std::shared_ptr<const ISelezionaDataDaCalendarioModel> a_model)
        : TBeachViewCmdBase(TCmdQueueItemId::cmdqiid_SetObservationPeriod, a_destViewId), FModel(std::move(a_model)) {}
    // May be null, with the meaning given above, so test it before reading dates from it. Shared
    // and const: the creator may keep its own reference to the same range.
    std::shared_ptr<const ISelezionaDataDaCalendarioModel> FModel;
};

// The window's side of enqueueing: logs the attempt and its refusal through a_log (may be empty);
// a refused command is freed here. Returns whether the command was queued.
bool BeachView_CmdQueue_EnqueueCmd(TCmdQueueController* a_controller, std::unique_ptr<TCmdQueueItemBase> a_cmd,
                                   const std::function<void(const QString&)>& a_log);
