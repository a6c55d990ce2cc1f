#pragma once
// The bookings of a period that match a filter, in one call: the booking repository of the
// current data location selects the period, then the bookings are kept that concern the
// filter's spots and match its search texts.
#include <memory>

class IRepository_Prenotazioni_Select_Args;
class TElencoDi_Prenotazione;

class TRepository_Prenotazioni_Select_Result {
public:
    TRepository_Prenotazioni_Select_Result(std::shared_ptr<IRepository_Prenotazioni_Select_Args> AFiltro,
                                           std::unique_ptr<TElencoDi_Prenotazione> APOList);
    ~TRepository_Prenotazioni_Select_Result();
    TRepository_Prenotazioni_Select_Result(const TRepository_Prenotazioni_Select_Result&) = delete;
    TRepository_Prenotazioni_Select_Result& operator=(const TRepository_Prenotazioni_Select_Result&) = delete;

    const std::shared_ptr<IRepository_Prenotazioni_Select_Args>& FFiltro() const { return FFiltroArgs; }
    // May be null when the repository answered none.
    TElencoDi_Prenotazione* POList() const { return FPOList.get(); }
    // The list passes to the caller.
    std::unique_ptr<TElencoDi_Prenotazione> TakePOList();

    bool FPuoiDeallocareFiltroPeriodo = true;

private:
    std::shared_ptr<IRepository_Prenotazioni_Select_Args> FFiltroArgs;
    std::unique_ptr<TElencoDi_Prenotazione> FPOList;
};

struct TRepository_Prenotazioni {
    TRepository_Prenotazioni() = delete;
    // "Argument is null: Filtro." for none.
    static std::unique_ptr<TRepository_Prenotazioni_Select_Result> LeggiPrenotazioni(
        const std::shared_ptr<IRepository_Prenotazioni_Select_Args>& AFiltro);
};
