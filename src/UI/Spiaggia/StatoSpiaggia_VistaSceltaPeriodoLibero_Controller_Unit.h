#pragma once
// A booking over the free days of the selection: one request when the observed days (or, for one
// spot, its single free stretch) can be booked at once, else the chooser of one free stretch,
// centred over the map on the semi-transparent cover; the chosen stretch is booked.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VistaOspitata_Unit.h"

class TCmdQueueItemBase;
class TElencoDi_DateEGGConsecutivi;
class TFrame_AggiungiPO_PiuDate_SelezionaUnaData;
class TStatoPO_PiuCelle_UnGiorno;
class TTopologia;

class TStatoSpiaggia_VistaSceltaPeriodoLibero_Controller {
public:
    struct TFinestra : TStatoSpiaggia_VistaOspitata_Finestra {
        // Offers the stretches under a header text elsewhere (other screens); default: the chooser.
        std::function<void(const QString& a_testo, const TElencoDi_DateEGGConsecutivi* a_offerti)> MostraSceltaPeriodoLibero;
        std::function<QStringList()> CelleSelezionate;
        std::function<void(bool a_refresh)> CelleSelezionate_Deseleziona;
        std::function<TDateTime()> OsservatoDa;
        std::function<TDateTime()> OsservatoA;
        std::function<TSingoloGiorno_Porzione_Enum()> OsservatoPorzione;
        // False while the selection's bookings are still read; a_poi runs once they came.
        std::function<bool(std::function<void()> a_poi)> PrenotazioniCaricate;
        std::function<std::shared_ptr<std::recursive_mutex>()> LetturaLock;
        std::function<const TTopologia*()> Topologia;
        std::function<bool(std::unique_ptr<TCmdQueueItemBase>)> CmdQueue_EnqueueCmd;
        // The semi-transparent cover under the chooser.
        std::function<void()> Copertura_Mostra;
        std::function<void()> Copertura_Nascondi;
    };
    explicit TStatoSpiaggia_VistaSceltaPeriodoLibero_Controller(TFinestra a_finestra);
    ~TStatoSpiaggia_VistaSceltaPeriodoLibero_Controller();

    void AggiungiSuGiorniLiberi(const QString& a_cellaId);
    // The chooser, once it was first shown (null before).
    TFrame_AggiungiPO_PiuDate_SelezionaUnaData* Vista() const { return FVista; }
    void PrimaDiChiamareFree();

private:
    // The stretches offered for the spots of a_stato within the observed days a_da..a_a.
    void Mostra(const QString& a_testo, std::unique_ptr<TElencoDi_DateEGGConsecutivi> a_offerti,
                std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> a_stato, TDateTime a_da, TDateTime a_a);
    void Chiudi(bool a_confermato);

    TFinestra FF;
    QString FCellaId;  // the spot a choice of free stretches was offered for
    TFrame_AggiungiPO_PiuDate_SelezionaUnaData* FVista = nullptr;  // a child of the window
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> FStato;  // what the chooser shows, while open
};
