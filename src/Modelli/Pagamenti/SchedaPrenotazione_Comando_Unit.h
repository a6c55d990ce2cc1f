#pragma once
// Commands that a part of the booking card sends to the card. Ordinals are the card's contract:
// never renumber.

#include <cstdint>
#include <functional>
#include <memory>

class TParametro_per_PostoEliminato_Rimborsa;
class TParametro_per_RisorsaEliminata_Rimborsa;
class TPosizioneSullaSpiaggia;
class TPrenotazione_Risorsa;

enum class TSchedaPrenotazione_ComandoEnum : int32_t {
    spc_NonSpecificato = 0,
    spc_MostraSchedaCliente = 1,
    spc_MostraSpazi = 2,
    spc_ModificaDataDa_o_DataA = 3,
    spc_ModificaDateRisorsa = 4,
    spc_RisorsaNellaPO_Eliminata = 5,
    spc_ModificaDateOmbrelloneNellaPO = 6,
    spc_OmbrelloneNellaPO_Eliminato = 7,
    spc_ElencoPosti_Sposta = 8,
    spc_NascondiSchedaPrenotazione = 9,
    spc_MostraSchedaPrenotazione = 10,
    spc_AggiungiPosto_SelezionaUnPostoDaSpiaggia = 11,  // let the operator pick a spot or resource to add
    spc_PO_Eliminata = 12,
    spc_Chiudi_Senza_Salvare = 13,
    spc_RisorsaEliminata_Rimborsa = 14,
    spc_PostoEliminato_Rimborsa = 15,
};

// What a command carries: a booked spot or resource of the card's working copy (not owned), or a
// refund parameter (handed over to the card).
struct TSchedaPrenotazione_ComandoOggetto {
    TPosizioneSullaSpiaggia* Posto = nullptr;
    TPrenotazione_Risorsa* Risorsa = nullptr;
    std::shared_ptr<TParametro_per_RisorsaEliminata_Rimborsa> RimborsoRisorsa;
    std::shared_ptr<TParametro_per_PostoEliminato_Rimborsa> RimborsoPosto;
};

using TSchedaPrenotazione_ComandoProc = std::function<void(TSchedaPrenotazione_ComandoEnum a_cmd)>;
using TSchedaPrenotazione_ComandoObjProc =
    std::function<void(TSchedaPrenotazione_ComandoEnum a_cmd, const TSchedaPrenotazione_ComandoOggetto& a_obj)>;
