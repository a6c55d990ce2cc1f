#pragma once
// The furnishings grid on the system's printer (through the printer layer), and the grid as the day's lists browser
// reads it (its page and its print), made from one built model.

#include <QString>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Printing/GrigliaArredi_Stampa_Unit.h"
#include "UI/GrigliaArredi/ElencoClienti_GrigliaArredi_Unit.h"

class TElencoDi_Prenotazione;
class TGrigliaArredi_Model_List;

struct TGrigliaArredi_Stampa_Fmx {
    TGrigliaArredi_Stampa_Fmx() = delete;
    // The grid, or its free spots only, under the configuration, on its printer through the
    // program's printer layer; false with the reason (no printer, dialog cancelled).
    [[nodiscard]] static bool Print_UseCfg(TGrigliaArredi_Stampa_Quale_Enum a_quale, const TGrigliaArredi_Model_List* a_model,
                                           const TGrigliaArredi_Stampa_Cfg& a_cfg, QString& a_errore);
    // The beach's grid of the day built from the bookings and printed; false with the reason.
    [[nodiscard]] static bool Print_fromBookingList(const QString& a_beachId, const TElencoDi_Prenotazione* a_bookings,
                                                    TDateTime a_day, QString& a_errore);
};

// Read-only once made: the browser's pool tasks may read it on their threads.
class TGrigliaArredi_ElencoClienti final : public IElencoClienti_GrigliaArredi {
public:
    TGrigliaArredi_ElencoClienti(std::shared_ptr<const TGrigliaArredi_Model_List> a_model, TGrigliaArredi_Stampa_Cfg a_cfg);
    bool IsEmpty() const override;
    QString SaveHtml(QString& a_errore) const override;
    bool Cfg(bool& a_usaFogliFissi, int32_t& a_fogliInVerticale, int32_t& a_fogliInOrizzontale) const override;
    bool Print_UseCfg(bool a_soloPostiLiberi, QString& a_errore) const override;
    const TGrigliaArredi_Model_List* Modello() const { return FModel.get(); }

    // The grid of the beach on the day, or null when the beach has none (the reason given).
    static std::shared_ptr<const IElencoClienti_GrigliaArredi> Crea(const QString& a_beachId, const TElencoDi_Prenotazione* a_bookings,
                                                                    TDateTime a_day, QString& a_errore);

private:
    std::shared_ptr<const TGrigliaArredi_Model_List> FModel;
    TGrigliaArredi_Stampa_Cfg FCfg;
};
