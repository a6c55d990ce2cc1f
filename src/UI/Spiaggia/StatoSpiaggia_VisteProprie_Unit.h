#pragma once
// The views of the beach window's own folder that it hosts over its map: the chooser of one
// booking among the selected spots' bookings, the copy view and the calendar of the observed
// period.

#include <memory>

#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"

class ISelezionaDataDaCalendarioModel;
class TInformazioniTopologia_PiuCelle;
class TPeriodoDiOsservazione;
class TStatoPO_PiuCelle_UnGiorno;

// The chooser of one booking among those of the selected spots (freed on every close).
class IStatoSpiaggia_VistaSceltaPO : public IStatoSpiaggia_Vista {
public:
    virtual void Aggiorna(const TInformazioniTopologia_PiuCelle* a_celle, const TStatoPO_PiuCelle_UnGiorno* a_stato,
                          const TPeriodoDiOsservazione* a_periodo) = 0;
    virtual QString Selezionata_POId() const = 0;
};

// The copy view (freed on every close); on confirmation it stores the copy itself.
class IStatoSpiaggia_VistaCopia : public IStatoSpiaggia_Vista {
public:
    virtual void ImpostaModello(const TStatoPO_PiuCelle_UnGiorno* a_stato) = 0;
};

// The calendar of the observed period (created once).
class IStatoSpiaggia_VistaCalendario : public IStatoSpiaggia_Vista {
public:
    virtual void ImpostaModello(std::shared_ptr<const ISelezionaDataDaCalendarioModel> a_modello) = 0;
    // The period chosen when the operator confirmed.
    virtual std::shared_ptr<const ISelezionaDataDaCalendarioModel> Scelta() const = 0;
};
