#include "Modelli/Elenchi/ElenchiDelGiorno_Indice_Unit.h"

#include <mutex>
#include <utility>

#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

namespace ElenchiDelGiorno_Indice_Unit_detail {

// Chosen in the list's order, then sorted by name: a stable sort keeps the list's order among
// equals, so each spot's group taken from the sorted whole is that group sorted on its own.
QList<TPrenotazione*> DelPeriodoPerNome(TDateTime a_dataDa, TDateTime a_dataA, const TElencoDi_Prenotazione* a_po_list) {
    if (!a_po_list) return {};
    return TElencoDi_Prenotazione::Estrai_Aprile2016(
        a_po_list, TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NomeCliente, a_dataDa, a_dataA);
}

}  // namespace ElenchiDelGiorno_Indice_Unit_detail

TElenchiDelGiorno_Indice::TElenchiDelGiorno_Indice(TDateTime a_dataDa, TDateTime a_dataA,
                                                   const TElencoDi_Prenotazione* a_po_list)
    : FDataDa(a_dataDa),
      FDataA(a_dataA),
      FLista(a_po_list),
      FVersione(a_po_list ? a_po_list->Versione() : 0),
      FPerNome(ElenchiDelGiorno_Indice_Unit_detail::DelPeriodoPerNome(a_dataDa, a_dataA, a_po_list)),
      FPerPosto(FPerNome) {}

TElenchiDelGiorno_Indice::~TElenchiDelGiorno_Indice() = default;

std::shared_ptr<const TElenchiDelGiorno_Indice> TElenchiDelGiorno_Indice::Condiviso(
    TDateTime a_dataDa, TDateTime a_dataA, const TElencoDi_Prenotazione* a_po_list) {
    if (!a_po_list) return std::make_shared<const TElenchiDelGiorno_Indice>(a_dataDa, a_dataA, nullptr);
    // One index kept: the lists of a day are made one after the other. No two lists, nor two
    // states of one list, share a version, so a kept index is never taken for another list.
    static std::mutex mutex;
    static std::shared_ptr<const TElenchiDelGiorno_Indice> ultimo;
    const uint64_t versione = a_po_list->Versione();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (ultimo && ultimo->FLista == a_po_list && ultimo->FVersione == versione && ultimo->FDataDa == a_dataDa &&
            ultimo->FDataA == a_dataA)
            return ultimo;
    }
    auto nuovo = std::make_shared<const TElenchiDelGiorno_Indice>(a_dataDa, a_dataA, a_po_list);
    std::shared_ptr<const TElenchiDelGiorno_Indice> vecchio;  // freed after the lock, not under it
    {
        const std::lock_guard<std::mutex> lock(mutex);
        vecchio = std::exchange(ultimo, nuovo);
    }
    return nuovo;
}
