#pragma once
// The stay chosen on a tapped spot: its start date and number of days, kept inside the run of
// consecutive free days of that spot, with the steppers, a tap on another free day and the texts
// the selected-spot panel shows. No widgets: the panel only forwards the operator's actions.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Spiaggia/SelezionaUnPostoNellaSpiaggia_Funzione_Unit.h"

class TCellaNelSettore;
class TStagioni;
class TStatoPO_UnaCella_PiuGiorni;

// The data of the spot last tapped on the map.
class ISelectedSpotParams {
public:
    virtual ~ISelectedSpotParams() = default;
    virtual QString GetSpotId() const = 0;
    virtual const TCellaNelSettore* GetSpotModelRef() const = 0;
    virtual const TStatoPO_UnaCella_PiuGiorni* GetSpotStateRef() const = 0;
    virtual QString GetBookingIdTemporary() const = 0;
    virtual TDateTime GetObservedMinDate() const = 0;
    virtual TDateTime GetObservedMaxDate() const = 0;
};

// Owns the spot (a clone) and its state.
class TSelectedSpotParams final : public ISelectedSpotParams {
public:
    TSelectedSpotParams(const QString& ASpotId, std::unique_ptr<TCellaNelSettore> ASpotModel,
                        std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> ASpotState, const QString& ABookingId_Temporary,
                        TDateTime AObservedMinDate, TDateTime AObservedMaxDate);
    ~TSelectedSpotParams() override;

    QString GetSpotId() const override { return FSpotId; }
    const TCellaNelSettore* GetSpotModelRef() const override { return FSpotModel.get(); }
    const TStatoPO_UnaCella_PiuGiorni* GetSpotStateRef() const override { return FSpotState.get(); }
    QString GetBookingIdTemporary() const override { return FBookingIdTemporary; }
    TDateTime GetObservedMinDate() const override { return FObservedMinDate; }
    TDateTime GetObservedMaxDate() const override { return FObservedMaxDate; }

private:
    QString FSpotId;
    std::unique_ptr<TCellaNelSettore> FSpotModel;
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> FSpotState;
    QString FBookingIdTemporary;
    TDateTime FObservedMinDate = 0;
    TDateTime FObservedMaxDate = 0;
};

// The panel's close procedure: saved, number of days, start date.
using TView_OnCloseProc = std::function<void(bool, int32_t, TDateTime)>;

// A tap on the day calendar: a release within 300 ms of the press and within 5 points of it
// (y counted with the scroll offset, so that scrolling is not a tap).
class TSelectedSpot_CalendarTap {
public:
    void Press(double a_x, double a_y, int64_t a_msecs);
    // True for a tap; the press is forgotten either way.
    [[nodiscard]] bool Release(double a_x, double a_y, int64_t a_msecs);
    double PressX() const { return FX; }
    double PressY() const { return FY; }

private:
    bool FPressed = false;
    double FX = 0, FY = 0;
    int64_t FMsecs = 0;
};

class TSelectedSpot_StayModel {
public:
    // Loads a spot: the start moves to its first free day from a_startDate, one day is chosen
    // (in a move, the moved spot's days, but no more than the free run holds).
    void ImpostaModello(TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum AFunzione, int32_t AMoveTo_SourceDays,
                        TDateTime a_startDate, std::shared_ptr<const ISelectedSpotParams> ASelectedSpotParams);

    // Start date one day back (-1) or on (+1); false when not allowed.
    bool CanMoveStart(int32_t a_delta) const;
    bool MoveStart(int32_t a_delta);
    // Steps -1, +1, -10, +10 of the number of days; any other raises "Error Message".
    bool CanStepDays(int32_t a_step) const;
    bool StepDays(int32_t a_step);
    // Applies n only while the stay still ends inside the free run.
    bool SetNumeroDiGG(int32_t a_n);
    // A tap on day a_day of the calendar: a free day becomes the start, with the bounds of its
    // own free run and no more days than still fit; false (nothing changed) otherwise.
    bool TapDay(TDateTime a_day);

    // Closing, once per loaded spot: false when a close already started.
    bool BeginClose();
    bool Closing() const { return FChiusuraInCorso; }
    // "Salva" closes only with a start date and at least one day.
    bool CanSave() const;

    TDateTime EndDate() const;
    QString DaysText() const;
    QString StartDateText(const TStagioni* a_stagioni) const;
    QString EndDateText(const TStagioni* a_stagioni) const;
    // "Aggiungi "/"Sposta in ", the kind, the code or number and the price-list row.
    QString Title(int32_t a_filaPerListino) const;
    // The day in the short date form and, on a second line, its season's name (or where it lies
    // outside the seasons); empty for 0.
    static QString DateText(TDateTime a_date, const TStagioni* a_stagioni);

    TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum Funzione() const { return FFunzione; }
    const ISelectedSpotParams* Params() const { return FParams.get(); }
    const TStatoPO_UnaCella_PiuGiorni* State() const;
    TDateTime StartDate() const { return FStartDate; }
    TDateTime SelectedStartDate() const { return FSelectedStartDate; }
    int32_t NumeroDiGG() const { return FNumeroDiGG; }
    int32_t MaxNumeroDiGG() const { return FMax_NumeroDiGG; }
    TDateTime MinDateStart() const { return FMin_DateStart; }
    TDateTime MaxDateEnd() const { return FMax_DateEnd; }

private:
    void FreeRunOf(TDateTime a_day);

    TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum FFunzione =
        TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum::supnsf_SelezionaIlPostoDaAggiungere;
    std::shared_ptr<const ISelectedSpotParams> FParams;
    bool FChiusuraInCorso = false;
    TDateTime FStartDate = 0;
    TDateTime FSelectedStartDate = 0;
    int32_t FNumeroDiGG = 0;
    int32_t FMax_NumeroDiGG = 0;
    TDateTime FMin_DateStart = 0;
    TDateTime FMax_DateEnd = 0;
};
