#pragma once
// The state that every view of the beach map shares: the read result of the observed period
// (handed over by the reader, used under counted start/end-use pairs, never freed while in
// use), the panel flags of the left bar, the selected spot move, the arrows of the last drawing
// and the options of every beach. Its change message is the beach view's internal bus.

#include <QHash>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Foundation/Generazioni_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class TBeachView_Options_Cfg;
class TBeachView_Options_Cfg_Item;
class TElencoDi_Prenotazione;
class TPeriodoDiOsservazione;
class TPrenotazione;
class IDisegnaSpiaggia_GiorniLiberi;
class IDisegnaSpiaggia_StatoCelle;
class IStatoSpiaggia_PerSelezione;
class TStatoPO_PiuCelle_UnGiorno;

// One spot move drawn on the map.
class TSpotDisplacement_Draw_Item : public TObject {
public:
    QString BookingId;
    int32_t SpotDispNum = 0;
    bool IsToday = false;
    bool IsSelected = false;
    int32_t ArrowBitmapIndex = 0;
    uint32_t LineColor = 0;
    float Angle = 0;
    QPointF StartPoint;
    QPointF EndPoint;
    QPointF ActualEndPoint;
    QString StartSlotId;
    QString EndSlotId;
};

class TSpotDisplacement_Draw_List : public TObject {
public:
    // Null is ignored.
    void Add(std::unique_ptr<TSpotDisplacement_Draw_Item> AItem);
    // The first item of that booking (exact comparison) and number, or null.
    TSpotDisplacement_Draw_Item* Find(const QString& ABookingId, int32_t ADispNum) const;
    int Count() const { return int(FItems.size()); }
    const std::vector<std::unique_ptr<TSpotDisplacement_Draw_Item>>& Items() const { return FItems; }

private:
    std::vector<std::unique_ptr<TSpotDisplacement_Draw_Item>> FItems;
};

// The result of one reading of the beach state for a period. The reading fills a derived class;
// changes to the bookings go through BookingsLock, so a view on another thread never reads a
// booking while it is being replaced.
class TBeachView_ReadResult : public TObject {
public:
    TBeachView_ReadResult();
    ~TBeachView_ReadResult() override;
    virtual void PrimaDiChiamareFree() {}
    bool FLetturaOK = false;
    // The bookings of a result that keeps its own list; a reading that keeps them elsewhere
    // answers Bookings() instead. Read and change them only through Bookings().
    std::unique_ptr<TElencoDi_Prenotazione> FBookings;
    virtual TElencoDi_Prenotazione* Bookings() const { return FBookings.get(); }
    // The period read from the repository; false when there is none.
    virtual bool GetPeriodoLetturaDb(TDateTime& ADateStart, TDateTime& ADateEnd) const;
    // The period the occupancy was computed for (the one drawn), when known.
    virtual const TPeriodoDiOsservazione* PeriodoDisegno() const { return nullptr; }
    // The occupancy of the spots, when the reading computed it.
    virtual const IDisegnaSpiaggia_StatoCelle* StatoCelle() const { return nullptr; }
    // The free and busy days of every spot for the busy-days bar, when the reading computed them.
    virtual const IDisegnaSpiaggia_GiorniLiberi* GiorniLiberi() const { return nullptr; }
    // The day-by-day states of the spots, when the reading offers them.
    virtual const IStatoSpiaggia_PerSelezione* StatoPerSelezione() const { return nullptr; }
    // Changes of one booking in the result (under BookingsLock); a reading whose occupancy
    // points into its bookings overrides them and recomputes, so nothing points at a freed one.
    virtual void AggiungiOSostituisci(const TPrenotazione* ABooking);
    virtual void EliminaPO(const QString& ABookingId);
    virtual void SostituisciPO(const QString& ABookingId) { (void)ABookingId; }
    virtual void GeneraStatoOccupazione(const TPeriodoDiOsservazione* AFiltroPeriodoUI) { (void)AFiltroPeriodoUI; }
    virtual void GeneraGiorniLiberiEOccupatiPerCiascunaCella() {}
    // One booking saved (read again from the repository) or deleted, put into the occupancy and
    // free days on show in place for the observed period (null: the one drawn), with the same
    // outcome as the booking replaced and everything recomputed. False, with nothing changed,
    // when a result cannot do so: the caller recomputes.
    virtual bool AggiornaPO_InPosto(const QString& ABookingId, bool AEliminata, const TPeriodoDiOsservazione* AFiltroPeriodoUI) {
        (void)ABookingId;
        (void)AEliminata;
        (void)AFiltroPeriodoUI;
        return false;
    }
    std::recursive_mutex& BookingsLock() const { return FBookingsLock; }

    // No other result of the process ever has this number.
    uint64_t Numero() const { return FNumero; }
    // A peer's merge is being put in step by step: between two steps the state holds part of it.
    // Frames meanwhile draw what they read before it, so that none shows half a merge.
    bool FusioneInCorso() const { return FFusioni.load(std::memory_order_acquire) > 0; }
    // Held for the steps of one merge.
    class TFusioneInCorso {
    public:
        explicit TFusioneInCorso(const TBeachView_ReadResult& a_res) : FRes(a_res) {
            FRes.FFusioni.fetch_add(1, std::memory_order_acq_rel);
        }
        ~TFusioneInCorso() { FRes.FFusioni.fetch_sub(1, std::memory_order_acq_rel); }
        TFusioneInCorso(const TFusioneInCorso&) = delete;
        TFusioneInCorso& operator=(const TFusioneInCorso&) = delete;

    private:
        const TBeachView_ReadResult& FRes;
    };

    // Who hears, on the merging thread, that a step of a merge put in by steps is in and its locks
    // are let go: a reader that keeps up with the merge step by step. Once NonAscoltareIPassi
    // returns, no call of that listener is under way.
    using TAscoltoDeiPassi = std::function<void(const TBeachView_ReadResult&)>;
    static int AscoltaIPassi(TAscoltoDeiPassi a_ascolto);
    static void NonAscoltareIPassi(int a_id);
    // Tells them (the merge, after each of its steps but the last).
    void PassoDiFusione() const;

private:
    mutable std::recursive_mutex FBookingsLock;
    const uint64_t FNumero = Generazione_Nuova();
    mutable std::atomic<int> FFusioni{0};
};

// 44 codes; the ordinals are the message codes, never reorder.
enum class TBeachView_SharedState_MsgID : uint8_t {
    bvssmid_SideBar_Arrivals_Action_Show = 0,
    bvssmid_SideBar_Arrivals_Action_Hide,
    bvssmid_SideBar_Arrivals_StateChanged_Visible,
    bvssmid_SideBar_Arrivals_StateChanged_NotVisible,
    bvssmid_SideBar_Departures_Action_Show,
    bvssmid_SideBar_Departures_Action_Hide,
    bvssmid_SideBar_Departures_StateChanged_Visible,
    bvssmid_SideBar_Departures_StateChanged_NotVisible,
    bvssmid_SideBar_History_Action_Show,
    bvssmid_SideBar_History_Action_Hide,
    bvssmid_SideBar_History_StateChanged_Visible,
    bvssmid_SideBar_History_StateChanged_NotVisible,
    bvssmid_SideBar_SpotDisplacements_Action_Show,
    bvssmid_SideBar_SpotDisplacements_Action_Hide,
    bvssmid_SideBar_SpotDisplacements_StateChanged_Visible,
    bvssmid_SideBar_SpotDisplacements_StateChanged_NotVisible,
    bvssmid_Repository_SelectAll_Start,  // 16
    bvssmid_Repository_SelectAll_EndOK,
    bvssmid_Repository_SelectAll_EndERR,
    bvssmid_SharedData_AfterSet,  // 19
    bvssmid_SpotDisplacement_Selected,
    bvssmid_SpotDisplacement_Deselected,
    bvssmid_SpotDisplacement_DrawInfoAvailable,
    bvssmid_SpotDisplacement_Selected_SetDone_Confirm,
    bvssmid_SpotDisplacement_SetDone_ConfirmCancel,
    bvssmid_SpotDisplacement_SetDone_OK,
    bvssmid_SpotDisplacement_SetDone_Failed,
    bvssmid_Booking_Edit,  // 27
    bvssmid_View_BookingEdit_Closed,
    bvssmid_Booking_AfterModified,
    bvssmid_AggiuntoBookingASharedData,
    bvssmid_SostituitoBookingInSharedData,
    bvssmid_EliminatoBookingDaSharedData,
    bvssmid_DetailView_UpdateNowFromSharedData,
    bvssmid_Booking_CheckIn,  // 34
    bvssmid_Booking_CheckOut,
    bvssmid_Booking_CheckOut_ConfirmCancel,
    bvssmid_Booking_Tel,
    bvssmid_Booking_Email,
    bvssmid_Booking_Delete,
    bvssmid_BeachView_ImageViewer_ZoomChanged,  // 40
    bvssmid_BeachView_DrawBeach_CfgChanged,
    bvssmid_HighlightSpots,
    bvssmid_HighlightSpots_Remove,  // 43
};

class TBeachView_MsgData_BookingEdit : public TObject {
public:
    explicit TBeachView_MsgData_BookingEdit(QString ABookingID) : FBookingID(std::move(ABookingID)) {}
    static bool Resolve(const TObject* AMsgData_asObj, QString& ABookingID);
    QString FBookingID;
};

class TBeachView_MsgData_SpotDisplacement : public TObject {
public:
    TBeachView_MsgData_SpotDisplacement(QString ABookingID, int32_t ASpotDisplacementNumber)
        : FBookingID(std::move(ABookingID)), FSpotDisplacementNumber(ASpotDisplacementNumber) {}
    static bool Resolve(const TObject* AMsgData_asObj, QString& ABookingID, int32_t& ASpotDisplacementNumber);
    QString FBookingID;
    int32_t FSpotDisplacementNumber = 0;
};

class TBeachView_MsgData_HighlightSpots : public TObject {
public:
    TBeachView_MsgData_HighlightSpots(QString ADisplayText, std::unique_ptr<QStringList> ASL)
        : FDisplayText(std::move(ADisplayText)), FSL(std::move(ASL)) {}
    // The list stays owned by the payload.
    static bool Resolve(const TObject* AMsgData_asObj, QString& ADisplayText, const QStringList*& ASL);
    QString FDisplayText;
    std::unique_ptr<QStringList> FSL;
};

class TBeachView_SharedStateChangedMessage : public TMessageBase {
public:
    TBeachView_SharedStateChangedMessage(TBeachView_SharedState_MsgID AMsgID, std::unique_ptr<TObject> AMsgData)
        : FMsgID(AMsgID), FMsgData(std::move(AMsgData)) {}
    // The listener that calls it owns the payload from now on.
    std::unique_ptr<TObject> GetMsgData_TakeOwnership() const { return std::move(FMsgData); }
    const TObject* MsgData() const { return FMsgData.get(); }
    // Synchronous, on the caller's thread, through the default message manager.
    static void Send(TBeachView_SharedState_MsgID AMsgID, std::unique_ptr<TObject> AMsgData = nullptr);

    TBeachView_SharedState_MsgID FMsgID;

private:
    mutable std::unique_ptr<TObject> FMsgData;
};

struct TBeachView_SharedStateChangedMessageFactory {
    TBeachView_SharedStateChangedMessageFactory() = delete;
    static void Send_Booking_AfterSave(const QString& ABookingID);
};

class TBeachView_SharedState : public TObject {
public:
    // Created once, safely from any thread.
    static TBeachView_SharedState* Instance();
    ~TBeachView_SharedState() override;

    // Reading results
    void DataFromRep_Set(std::shared_ptr<TBeachView_ReadResult> AValue, bool ASendMessage);
    void DataFromRep_Clear();
    // The current result (null and token 0 when none); end the use with the token in every case.
    std::shared_ptr<TBeachView_ReadResult> DataFromRep_StartUse(const QString& ADebugText, int32_t& AToken);
    void DataFromRep_EndUse(int32_t AToken);
    bool DataFromRep_ExistsAndValid();
    int32_t DataFromRep_UseCount() const;
    int32_t DataFromRep_SetCount() const;

    // Bookings of the current result (copies owned by the caller)
    std::unique_ptr<TPrenotazione> GetBooking_Copy(const QString& ABookingID);
    std::unique_ptr<TElencoDi_Prenotazione> GetBooking_Copy_List(const QStringList& ABookingIDs, int32_t& AErrorsCount);
    void Booking_Replace(const TPrenotazione* ABooking);
    void Booking_Delete(const QString& ABookingID);
    std::unique_ptr<QStringList> GetSpotIds(const QString& ABookingID, TDateTime ADate);
    [[nodiscard]] bool GetDbReadDates(TDateTime& ADateStart, TDateTime& ADateEnd);
    // The day-by-day state of every spot of the booking (caller owns), or null.
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> DeterminaStato_DiTutteLeCelle_NellaPO(const QString& ABookingID);
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> DeterminaStato_DiTutteLeCelle_NellaPO(const TPrenotazione* a_po);
    // Re-reads (or removes) one booking in the current result and recomputes the occupancy;
    // false without a valid current result. AOnCacheBooking, when given, receives the booking
    // now in the result (null when it is gone) for the bookings cache in memory.
    bool SostituisciPO_o_Aggiorna(const QString& ADebugText, const TPeriodoDiOsservazione* AFiltroPeriodoUI,
                                  const QString& ABookingId, bool AEliminata,
                                  const std::function<void(const QString&, const TPrenotazione*)>& AOnCacheBooking = {});

    // Selected spot move
    void SpotDisplacement_Select(const QString& ABookingID, int32_t ADisplacementNum);
    void SpotDisplacement_Deselect();
    bool SpotDisplacement_GetSelected(QString& ABookingID, int32_t& ADisplacementNum) const;

    // Arrows of the last drawing (main thread)
    void SpotDisplacement_DrawInfo_Set(std::unique_ptr<TSpotDisplacement_Draw_List> AData);
    bool SpotDisplacement_DrawInfo_Get(const QString& ABookingID, int32_t ADispNum, bool& AIsToday,
                                       int32_t& AArrowBitmapIndex, uint32_t& ALineColor, float& AAngle) const;
    bool SpotDisplacement_DrawInfo_GetStartSlot(const QString& ABookingID, int32_t ADispNum, QString& AStartSpotID,
                                                QString& AEndSpotID) const;

    // Options per beach
    std::unique_ptr<TBeachView_Options_Cfg_Item> DrawOptions_GetCopy(const QString& ABeachID);
    void DrawOptions_CopyIn(const QString& ABeachID, TBeachView_Options_Cfg_Item* ADest);
    void DrawOptions_Save(const TBeachView_Options_Cfg_Item* AItem, bool ASendEvent_DrawBeach);
    void DrawOptions_Save_LastBeachId(const QString& ABeachID);
    QString DrawOptions_Load_LastBeachId();

    bool FSideBar_Arrivals_IsVisible = false;
    bool FSideBar_Departures_IsVisible = false;
    bool FSideBar_History_IsVisible = false;
    bool FSideBar_SpotDisplacement_IsVisible = false;

private:
    TBeachView_SharedState();
    TBeachView_Options_Cfg_Item* TrovaOAggiungi(const QString& ABeachID);
    void CaricaOpzioniSeNecessario();

    mutable std::recursive_mutex FDataFromRep_Lock;
    QHash<int32_t, QString> FDataFromRep_Dict_Token_DebugText;
    std::shared_ptr<TBeachView_ReadResult> FReadResultCurrent;
    int32_t FReadResultCurrent_UseCount = 0;
    int32_t FReadResultCurrent_UseToken = 0;
    std::shared_ptr<TBeachView_ReadResult> FReadResultNext;
    int32_t FReadResultNext_SetCount = 0;
    TDateTime FReadResultNext_SetDT = 0;
    std::unique_ptr<TSpotDisplacement_Draw_List> FSpotDisplacement_DrawInfo;
    std::unique_ptr<TBeachView_Options_Cfg> FDrawOptions_Cfg;
    std::recursive_mutex FDrawOptions_Cfg_LockObj;
    mutable std::recursive_mutex FSpotDisplacement_Selected_Lock;
    QString FSpotDisplacement_Selected_BookingId;
    int32_t FSpotDisplacement_Selected_DispNum = 0;
};

// One counted use of the read result on show (DataFromRep_StartUse), ended on every path.
class TBeachView_SharedState_Uso {
public:
    TBeachView_SharedState_Uso(TBeachView_SharedState* a_state, const QString& a_label) : FState(a_state) {
        FResult = a_state->DataFromRep_StartUse(a_label, FToken);
    }
    ~TBeachView_SharedState_Uso() { FState->DataFromRep_EndUse(FToken); }
    TBeachView_SharedState_Uso(const TBeachView_SharedState_Uso&) = delete;
    TBeachView_SharedState_Uso& operator=(const TBeachView_SharedState_Uso&) = delete;
    // The result when it was read well and has its bookings; else null.
    TBeachView_ReadResult* Valido() const {
        return FResult && FResult->FLetturaOK && FResult->Bookings() ? FResult.get() : nullptr;
    }
    TBeachView_ReadResult* Result() const { return FResult.get(); }
    // The same result, for a holder that must keep it alive past the use (its bookings stay
    // valid only as long as the shared state does not change them).
    const std::shared_ptr<TBeachView_ReadResult>& Condiviso() const { return FResult; }
    int32_t Token() const { return FToken; }

private:
    TBeachView_SharedState* FState;
    int32_t FToken = 0;
    std::shared_ptr<TBeachView_ReadResult> FResult;
};
