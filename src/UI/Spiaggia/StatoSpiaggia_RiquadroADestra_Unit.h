#pragma once
// The beach window's right box for the selected spots: with none selected, the statistics and
// legend of the drawing; with several, their state and list; with one, the page of that spot
// over the observed period. It keeps the summaries of the selection (their topology and their
// bookings) that the views hosted over the map open with, and, for a reading computed on the LAN
// server, reads the bookings of the selected spots that the reading did not bring.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "UI/Spiaggia/StatoSpiaggia_Finestra_Unit.h"

class QLabel;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TFrame_CelleSelezionate_RiquadroADestra;
class TFrame_Spiaggia_RiquadroADestra_StatELegenda;
class TFrame_StatoCella_GiornoOPorzione;
class TInformazioniTopologia_PiuCelle;
class TPrenotazione;
class TSpiaggia_QuickStat_Class;
class TStatoPO_PiuCelle_UnGiorno;
class TStatoPO_UnaCella_PiuGiorni;
struct TRisorseOccupateCount_Stat;

class TStatoSpiaggia_RiquadroADestra {
public:
    // The box's width beside the map.
    static constexpr int kLarghezza = 360;
    struct TDipendenze {
        // A fresh copy of one booking (on a pool task).
        std::function<std::unique_ptr<TPrenotazione>(const QString& a_id, QString& a_errore)> LeggiPrenotazioneCopia;
        std::function<void(const QString&)> Log;  // for the pool task
    };
    TStatoSpiaggia_RiquadroADestra(IStatoSpiaggia_RiquadroADestra_Finestra& a_finestra, TDipendenze a_dip);
    ~TStatoSpiaggia_RiquadroADestra();

    // The box, a child of the window; its layout takes what the window adds below.
    QVBoxLayout* Crea();
    QWidget* Contenitore() const { return lyStatoCella_Destra; }

    // The statistics box with no spot selected, the selection's summary otherwise.
    void Pagina();
    // One spot selected: its state on the right box's page of one spot.
    void UnaCella_Aggiorna();
    // A drawing's free and busy counts, with the names of the selected spots.
    void Disegno_Aggiorna(const TSpiaggia_QuickStat_Class* a_stat, const TRisorseOccupateCount_Stat& a_risorse);
    void PulsantePrenota_Abilita(bool a_abilitato);

    // Selected spots: their topology and their bookings on the observed day.
    const TInformazioniTopologia_PiuCelle* Topologia() const { return FCelleSelezionate_Topologia.get(); }
    const TStatoPO_PiuCelle_UnGiorno* StatoPO() const { return FCelleSelezionate_StatoPO.get(); }
    void Riepiloghi_Aggiorna();
    // The same state of the selected spots, each state knowing its spot on the beach on show, as a
    // page of one spot needs it (the caller owns it).
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> StatoPO_ConSpiaggia() const;
    // A reading computed on the LAN server brings no bookings: true when those of the selected
    // spots are in; otherwise they are read on a task (one read at a time), put in on the main
    // thread, the selection's state and the right box made again, then a_poi runs (also when a
    // read failed: it then works with what is in).
    bool PrenotazioniCaricate(std::function<void()> a_poi = {});
    bool PrenotazioniInLettura() const { return FPrenotazioniSelezione_InLettura; }

    TFrame_CelleSelezionate_RiquadroADestra* Frame() const { return FRiquadroADestra; }
    TFrame_Spiaggia_RiquadroADestra_StatELegenda* Stat() const { return FRiquadroStat; }
    // The right box's page of one selected spot (null until a spot is first selected alone).
    TFrame_StatoCella_GiornoOPorzione* UnaCella() const { return FView_UnaCella_UnGiorno; }

private:
    QStringList IdsSelezionati() const;
    void StatoPO_Riempi(TStatoPO_PiuCelle_UnGiorno& a_stato, const QStringList& a_ids, bool a_conSpiaggia) const;

    IStatoSpiaggia_RiquadroADestra_Finestra& FFinestra;
    TDipendenze FDip;
    QWidget* lyStatoCella_Destra = nullptr;
    QLabel* txtStatoCella = nullptr;
    QToolButton* sbtnPrenota = nullptr;
    TFrame_Spiaggia_RiquadroADestra_StatELegenda* FRiquadroStat = nullptr;  // the right box's statistics page
    TFrame_CelleSelezionate_RiquadroADestra* FRiquadroADestra = nullptr;
    TFrame_StatoCella_GiornoOPorzione* FView_UnaCella_UnGiorno = nullptr;
    // The state the one-spot page shows, kept as long as it shows it.
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> FUnaCella_Stato;
    std::unique_ptr<TInformazioniTopologia_PiuCelle> FCelleSelezionate_Topologia;
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> FCelleSelezionate_StatoPO;
    // The selection's bookings being read for a reading computed on the LAN server, what waits
    // for them, and whether their arrival is being handled (no new read meanwhile).
    bool FPrenotazioniSelezione_InLettura = false;
    bool FPrenotazioniSelezione_Arrivate = false;
    std::vector<std::function<void()>> FPrenotazioniSelezione_Poi;
};
