#pragma once
// What the page of totals per customer of the payments summary does, without its widgets: the
// operator's filter and sort order, the rows built from the shared booking list on pool tasks,
// the totals text ("Totali"), the CSV of the rows, the booking read of a selected row and the
// booking commands sent from the payments of the selected booking.
//
// Lists are never shared with a task: each build makes a new summary list and booking array
// beside the current ones and hands them over on the main thread. One build runs at a time; a
// request made meanwhile waits for it. Changes to the shared booking list wait for every task
// that reads it. Every outcome comes back on the main thread through the controller's own
// context, so nothing runs once the controller is gone.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Data/BookingRepositoryController_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"

class TRitornoAlMainThread;
class TElencoDi_Prenotazione_Condiviso;
class TPO_Array_Controller;
class TPrenotazione;

struct TCalcolaTotaliResult {
    bool Valido = false;
    int32_t Chiuso_count = 0;
    int32_t Aperto_count = 0;
    int32_t Count = 0;
    Currency Chiuso_totale_acquistato;
    Currency Chiuso_totale_pagato;
    Currency Aperto_totale_acquistato;
    Currency Aperto_totale_pagato;
    Currency Aperto_totale_residuo;
    int32_t Annullati_Count = 0;
    Currency Annullati_totale_acquistato;
    Currency Annullati_totale_pagato;
    Currency Annullati_totale_residuo;

    void Clear() { *this = TCalcolaTotaliResult(); }
};

// The column tags of the grid, as the Part's layout numbers them.
enum class TRiepilogoTotaliPerCliente_Colonna : int32_t {
    rtpcc_Stato = 1,
    rtpcc_DataDa = 2,
    rtpcc_DataA = 3,
    rtpcc_GG = 4,
    rtpcc_GGResidui = 5,
    rtpcc_Posto = 6,
    rtpcc_Ospite = 7,
    rtpcc_Tel = 8,
    rtpcc_Email = 9,
    rtpcc_Chiuso = 10,
    rtpcc_TotAcquisti = 11,
    rtpcc_TotPagato = 12,
    rtpcc_TotResiduo = 13,
    rtpcc_Codice = 14,
};

struct TRiepilogoTotaliPerCliente_Testi {
    TRiepilogoTotaliPerCliente_Testi() = delete;
    // Empty for zero, else "%m".
    static QString MoneyText(Currency a_value);
    // Over the rows on show; all zero and not valid for an empty or stale array.
    static TCalcolaTotaliResult CalcolaTotali(const QList<TRiepilogoTotaliPerCliente_Item*>& a_items, bool a_valid);
    // The "RIEPILOGO" message of "Totali", each line ended by LF.
    static QString TestoTotali(const TCalcolaTotaliResult& a_r);
    // The grid's columns in display order, their captions and their sort keys (none: NonOrdinare).
    static QList<int32_t> ColonneInOrdine();
    static QString Intestazione(int32_t a_tag);
    static TRiepilogoTotaliPerCliente_SortBy_Enum OrdinePerColonna(int32_t a_tag);
    // The header with " ▼" (ascending) or " ▲" (descending) on the column of the sort key.
    static QString IntestazioneConOrdine(int32_t a_tag, TRiepilogoTotaliPerCliente_SortBy_Enum a_orderBy, bool a_az);
    static QString TestoCella(const TRiepilogoTotaliPerCliente_Item* a_item, int32_t a_tag);
    // The CSV of "Esporta" ("," between quoted fields, LF line ends), rows by first day.
    static QString CreaTestoCSV(const TRiepilogoTotaliPerCliente_List* a_list);
    // "Si desidera eliminare la prenotazione %s "%s" ?", two line feeds and the warning.
    static QString DomandaElimina(const TPrenotazione* a_po);
};

// The filter controls as the operator left them.
struct TRiepilogoTotaliPerCliente_FiltroUI {
    QString Testo;
    Currency ImportoDaPagare;
    Currency GGResidui;  // the days track bar works in currency units: one per day
    bool InCorso = true;
    bool Futuro = true;
    bool Terminato = true;
    bool Annullato = true;
    bool SoloChiusi = false;
};

// What one build of the page makes from the shared booking list.
struct TRiepilogoTotaliPerCliente_Righe {
    std::unique_ptr<TRiepilogoTotaliPerCliente_List> Riepilogo;
    QList<TRiepilogoTotaliPerCliente_Item*> Items;  // in the order asked
    QList<TPrenotazione*> Filtered;                 // on a reload: the bookings of the lines
    Currency MaxResiduo;                            // on a reload: the track bars' maxima
    int32_t MaxGG = 0;
};

class TRiepilogoTotaliPerCliente_Grid_Controller {
public:
    // The lines through the filter in the order asked; on a reload also the bookings they show and
    // the maxima of the lines through the empty filter (the same lines when the filter lets every
    // booking pass, so they are not made twice). Runs on a pool task.
    static TRiepilogoTotaliPerCliente_Righe CreaRighe(const QList<TPrenotazione*>& a_bookings,
                                                      const QHash<QString, int32_t>* a_visibleBookingsID,
                                                      const TRiepilogoTotaliPerCliente_Filter& a_filter,
                                                      const TRiepilogoTotaliPerCliente_Filter& a_filterEmpty, bool a_reload,
                                                      TRiepilogoTotaliPerCliente_SortBy_Enum a_orderBy, bool a_az);

    using TRepositoryFactory = std::function<std::shared_ptr<IBookingRepositoryController>()>;

    explicit TRiepilogoTotaliPerCliente_Grid_Controller(TRepositoryFactory a_repository = {});
    ~TRiepilogoTotaliPerCliente_Grid_Controller();
    TRiepilogoTotaliPerCliente_Grid_Controller(const TRiepilogoTotaliPerCliente_Grid_Controller&) = delete;
    TRiepilogoTotaliPerCliente_Grid_Controller& operator=(const TRiepilogoTotaliPerCliente_Grid_Controller&) = delete;

    // ---- what the page shows, on the main thread
    // A reload is over: the track bars' maxima (largest open residue, largest remaining days).
    std::function<void(Currency a_maxResiduo, int32_t a_maxGG)> OnTrackbars;
    // The rows are new: write them and select again the booking named (may be empty).
    std::function<void(const QString& a_reselectId)> OnRighe;
    // The rows on show were dropped (their items may go): stop showing them.
    std::function<void()> OnRigheSvuotate;
    // The payments view: a booking to show (a copy, handed over), or cleared with a placeholder kind.
    std::function<void(std::unique_ptr<TPrenotazione> a_booking)> OnMostraPrenotazione;
    std::function<void(int32_t a_kind)> OnPulisciPrenotazione;
    // A build started or ended (the waiting overlay).
    std::function<void(bool a_inCorso)> OnAttesa;
    // A booking was deleted: after the reload, select the row of this index when it still exists.
    std::function<void(int32_t a_rowIndex)> OnDopoEliminazione;

    // The controls as they are now (a reload reads them); without it the filter as last applied.
    std::function<TRiepilogoTotaliPerCliente_FiltroUI()> LeggiFiltroUI;

    // ---- data from the summary
    // The list's first day is raised to 1 January of this year when earlier; then a reload.
    void Aggiorna(std::shared_ptr<TElencoDi_Prenotazione_Condiviso> a_list,
                  std::shared_ptr<const QHash<QString, int32_t>> a_visibleBookingsID);
    void Clear();

    // ---- operator actions
    // The filter reset from the controls, then the rows built again with the maxima (a reload).
    void Internal_UpdateFromFilters(const QString& a_reselectId);
    // The rows built again with the current filter and order; a_done runs once they are on show.
    void Internal_AggiornaGriglia(const QString& a_reselectId, std::function<void()> a_done = {});
    // A header click: the key of the column (nothing for a column without one).
    [[nodiscard]] bool ImpostaOrdinePerColonna(int32_t a_tag);
    void FiltroDaUI(const TRiepilogoTotaliPerCliente_FiltroUI& a_ui);
    TRiepilogoTotaliPerCliente_FiltroUI FiltroInUI() const;
    // "Pulisci": the filter cleared, the search text kept.
    void PulisciFiltro(const QString& a_testoRicerca);
    // A row was selected (empty: none): its booking from the cache or, on a task, the repository.
    void SelezioneCambiata(const QString& a_bookingId);
    // The booking commands of the payments view; "Not implemented. CmdId: %d." for the others.
    void EseguiComandoPrenotazione(TBookingCmdID a_cmd, const QString& a_bookingId, int32_t a_selectedRow);

    // ---- state
    bool BuildInCorso() const { return FBuildInCorso; }
    bool ComandoInCorso() const { return FComandoInCorso; }
    const QList<TRiepilogoTotaliPerCliente_Item*>& Items() const { return FItemArray; }
    bool ItemsValid() const { return FItemArray_IsValid; }
    const TRiepilogoTotaliPerCliente_List* Riepilogo() const { return FPerCliente_Riepilogo.get(); }
    // The list the rows on show belong to, for work that outlives the next build (a print).
    std::shared_ptr<const TRiepilogoTotaliPerCliente_List> RiepilogoCondiviso() const { return FPerCliente_Riepilogo; }
    const TPO_Array_Controller* ArrayController() const { return FArrayController.get(); }
    const TRiepilogoTotaliPerCliente_Filter& Filtro() const { return FFilter; }
    TRiepilogoTotaliPerCliente_SortBy_Enum OrderBy() const { return FOrderBy; }
    bool OrderDirectionAZ() const { return FOrderDirectionAZ; }
    TDateTime DateMin() const { return FBookings_DateMin; }
    TDateTime DateMax() const { return FBookings_DateMax; }
    TElencoDi_Prenotazione_Condiviso* ElencoCondiviso() const { return FList.get(); }
    QString LastBookingId() const { return FLastBookingId; }
    void SetLastBookingId(const QString& a_id) { FLastBookingId = a_id; }
    TCalcolaTotaliResult CalcolaTotali() const;
    QString CreaTestoCSV() const { return TRiepilogoTotaliPerCliente_Testi::CreaTestoCSV(FPerCliente_Riepilogo.get()); }
    // Writes the CSV (UTF-16LE after its byte-order mark) in one step; false with the reason.
    [[nodiscard]] bool EsportaCSV(const QString& a_path, QString& a_errore) const;

private:
    struct TBuild;
    void AvviaBuild(bool a_reload, const QString& a_reselectId, std::function<void()> a_done);
    void BuildTerminata(const std::shared_ptr<TBuild>& a_build);
    void DopoSalvataggio(const std::shared_ptr<ISaveBookingResult>& a_result);
    void Booking_Delete_Confirm(const QString& a_bookingId, int32_t a_selectedRow);
    void Booking_Delete(const QString& a_bookingId, int32_t a_selectedRow);
    void ResetFiltro();
    void SvuotaItems();
    std::shared_ptr<IBookingRepositoryController> Repository() const;

    TRepositoryFactory FRepository;
    std::unique_ptr<TRitornoAlMainThread> FRitorno;
    std::shared_ptr<int> FAlive = std::make_shared<int>(0);  // changes waiting on the shared list check it
    std::shared_ptr<TElencoDi_Prenotazione_Condiviso> FList;
    std::shared_ptr<const QHash<QString, int32_t>> FVisibleBookingsID;
    QList<TRiepilogoTotaliPerCliente_Item*> FItemArray;
    bool FItemArray_IsValid = false;
    TRiepilogoTotaliPerCliente_SortBy_Enum FOrderBy = TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_DateStart;
    bool FOrderDirectionAZ = true;
    TDateTime FBookings_DateMin = 0;
    TDateTime FBookings_DateMax = 0;
    TRiepilogoTotaliPerCliente_Filter FFilter;
    TRiepilogoTotaliPerCliente_Filter FFilter_Empty;
    std::shared_ptr<TRiepilogoTotaliPerCliente_List> FPerCliente_Riepilogo;
    std::unique_ptr<TPO_Array_Controller> FArrayController;
    bool FBuildInCorso = false;
    QList<std::function<void()>> FInAttesa;
    bool FComandoInCorso = false;
    QString FLastBookingId;
    int FSelezioneToken = 0;
};
