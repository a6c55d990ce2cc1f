#pragma once
// The views of other screens that the beach window hosts over its map: the add-booking wizard,
// the booking card and the side views (search, statistics, tableau, customer lists, overall
// view). Each screen implements its interface here, below both it and the beach window; the
// window creates, places, fills and closes them, and keeps the command that opened one running
// until its close procedure. The views of the window's own folder have theirs beside it.

#include <QString>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class QWidget;
class TInformazioniTopologia_PiuCelle;
class TPeriodoDiOsservazione;
class TPrenotazione;
class TStatoPO_PiuCelle_UnGiorno;
struct TAggiungiPO_ImpostaDati;

class IStatoSpiaggia_Vista {
public:
    virtual ~IStatoSpiaggia_Vista() = default;
    // The view's widget; the window parents, aligns and shows it.
    virtual QWidget* Widget() = 0;
    // Called once with the confirmed (or saved) flag when the operator closes the view.
    virtual void SetOnClose(std::function<void(bool a_confermato)> a_proc) = 0;
    virtual void PreparaPerAnimazioneDiIngresso() {}
    virtual void AnimazioneDiAperturaTerminata() {}
    virtual void PreparaPerAnimazioneDiUscita() {}
    virtual void AnimazioneDiUscitaTerminata() {}
    virtual void PrimaDiChiamareFree() {}
};

// The add-booking wizard (borrowed for each opening, given back on close).
class IStatoSpiaggia_VistaAggiungiPO : public IStatoSpiaggia_Vista {
public:
    // One of the three fillings (a_dati.Forma), the selected spots and their state, the beach, and
    // whether the observed period is the whole season.
    virtual void ImpostaDati(const TAggiungiPO_ImpostaDati& a_dati, const TInformazioniTopologia_PiuCelle* a_celle,
                             const TStatoPO_PiuCelle_UnGiorno* a_stato, const QString& a_spiaggiaId,
                             bool a_tuttaLaStagione) = 0;
    // The booking prepared from the copy list, for the selected spots.
    virtual void ImpostaDati_UsaCOPIA(const QString& a_spiaggiaId, const TStatoPO_PiuCelle_UnGiorno* a_stato,
                                      const TInformazioniTopologia_PiuCelle* a_celle) = 0;
    // The copy of the booking it saved, or null; the caller owns it.
    virtual std::unique_ptr<TPrenotazione> TakeSavedBooking() = 0;
};

// The booking card (created once, kept between openings).
class IStatoSpiaggia_VistaScheda : public IStatoSpiaggia_Vista {
public:
    // Called with the booking id every time the card saved the booking.
    virtual void SetOnPOSalvata(std::function<void(const QString& a_bookingId)> a_proc) = 0;
    virtual void Aggiorna(const QString& a_poId, const TStatoPO_PiuCelle_UnGiorno* a_stato, const QString& a_spiaggiaId,
                          bool a_tuttaLaStagione) = 0;
    virtual QString POId() const = 0;
    virtual bool Eliminata() const = 0;
};

enum class TStatoSpiaggia_VistaLaterale_Tipo : uint8_t { Cerca = 0, Statistiche, Tableau, ElencoClienti, VisioneComplessiva };

// Search, statistics, tableau, customer lists and overall view (created once, kept).
class IStatoSpiaggia_VistaLaterale : public IStatoSpiaggia_Vista {
public:
    // The beach and the observed period of the top bar (null when none).
    virtual void Prepara(const QString& a_spiaggiaId, const TPeriodoDiOsservazione* a_periodo) = 0;
    // The tableau's choice on close: a booking to open, or a spot and days to book.
    virtual QString Tableau_ApriPOId() const { return QString(); }
    virtual bool Tableau_Aggiungi(QString& a_spotId, TDateTime& a_dataDa, int32_t& a_giorni) const {
        (void)a_spotId;
        (void)a_dataDa;
        (void)a_giorni;
        return false;
    }
};
