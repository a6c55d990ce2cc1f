#pragma once
// What the customer grid over a list of bookings does, without its widgets: one row per booking
// that passes the filter (the totals-per-customer items), the filter written into and read back
// from the controls, the sort by a column, the totals message and the bookings that passed the
// filter, which the track bars count. Main thread only; the bookings belong to the caller and
// must outlive the rows.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "App/Pagamenti/RiepilogoTotaliPerCliente_Grid_Controller_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"

class TElencoDi_Prenotazione;
class TPO_Array_Controller;

enum class TFilter_State_Id_Enum : int32_t {
    fs_id_InProgress = 0,
    fs_id_Future = 1,
    fs_id_Over = 2,
    fs_id_Canceled = 3,
};

// The grid's columns in display order.
enum class TClientiElenco_Grid_Colonna : int32_t {
    scolTemporaleState = 0,
    scDateStart,
    scDateEnd,
    scGG,
    scRemainingdays,
    scGuestName,
    scGuestTel,
    scGuestEMail,
    scChiuso,
    scTotPurchases,
    scTotalPaid,
    scAmountDue,
};
constexpr int kClientiElenco_Grid_NumeroColonne = 12;

enum class TClientiElenco_Grid_Allineamento : uint8_t { Leading, Center, Trailing };

// The filter controls as the operator left them.
struct TClientiElenco_Grid_Controlli {
    Currency ImportoDaPagare;
    Currency GGResidui;  // the days bar works in currency units: one per day
    bool InCorso = true;
    bool Futuro = true;
    bool Terminato = true;
    bool Annullato = true;
    bool Chiuso = false;
    bool operator==(const TClientiElenco_Grid_Controlli&) const = default;
};

class TClientiElenco_Grid_Logic {
public:
    TClientiElenco_Grid_Logic();
    ~TClientiElenco_Grid_Logic();
    TClientiElenco_Grid_Logic(const TClientiElenco_Grid_Logic&) = delete;
    TClientiElenco_Grid_Logic& operator=(const TClientiElenco_Grid_Logic&) = delete;

    // A new list (may be null): the filter cleared, sorted by guest name ascending, the bookings
    // that pass handed to the array controller, the maxima over every booking, the rows rebuilt.
    void Aggiorna(const TElencoDi_Prenotazione* a_list);
    // No rows and no bookings.
    void Clear();
    // The rows built again from the list with the filter and the sort in force.
    void Riempi();

    TClientiElenco_Grid_Controlli FiltroNeiControlli() const;
    void ControlliNelFiltro(const TClientiElenco_Grid_Controlli& a_c);
    void PulisciFiltro();
    const TRiepilogoTotaliPerCliente_Filter& Filtro() const { return FFilter; }

    // A header click: false (nothing changed) for a column without a key. The current key's
    // column reverses the direction; another sorts ascending. The rows are not rebuilt here.
    [[nodiscard]] bool OrdinaPerColonna(int a_colonna);
    TRiepilogoTotaliPerCliente_SortBy_Enum OrderBy() const { return FOrderBy; }
    bool OrderDirectionAZ() const { return FOrderDirectionAZ; }

    const QList<TRiepilogoTotaliPerCliente_Item*>& Items() const { return FItemArray; }
    // The list the rows belong to; each refill makes a new one, so work that outlives it (a
    // print) keeps this one alive.
    std::shared_ptr<const TRiepilogoTotaliPerCliente_List> RiepilogoCondiviso() const { return FPerCliente_Riepilogo; }
    const TPO_Array_Controller* ArrayController() const { return FArrayController.get(); }
    // The top of the residual bar (highest residual among the open bookings of the whole list)
    // and of the days bar (highest remaining days).
    Currency MaxDaPagare() const { return FMaxDaPagare; }
    int32_t MaxGG() const { return FMaxGG; }

    TCalcolaTotaliResult CalcolaTotali() const;
    QString TestoTotali() const;

    static QString Intestazione(int a_colonna);
    static TRiepilogoTotaliPerCliente_SortBy_Enum OrdinePerColonna(int a_colonna);
    static TClientiElenco_Grid_Allineamento Allineamento(int a_colonna);
    static QString TestoCella(const TRiepilogoTotaliPerCliente_Item* a_item, int a_colonna);

private:
    const TElencoDi_Prenotazione* FList_Weak = nullptr;
    QList<TPrenotazione*> FBookings;
    QList<TRiepilogoTotaliPerCliente_Item*> FItemArray;
    TRiepilogoTotaliPerCliente_SortBy_Enum FOrderBy = TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_OspiteNome;
    bool FOrderDirectionAZ = true;
    TRiepilogoTotaliPerCliente_Filter FFilter;
    std::unique_ptr<TPO_Array_Controller> FArrayController;
    std::shared_ptr<TRiepilogoTotaliPerCliente_List> FPerCliente_Riepilogo;
    Currency FMaxDaPagare;
    int32_t FMaxGG = 0;
};
