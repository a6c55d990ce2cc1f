#pragma once
// The booking: one customer's hold on one or more beach spots for a day, a half day or a span of
// days, with the rented resources, the purchases and payments, the history, the no-show days and
// the spot moves. The same object stands for a reservation, a stay in progress and a cancelled or
// ended one (Stato). Every view, the beach-state reading, the repositories and the booking
// document work on it.
//
// Dates are local date-times unless the name says UTC; a day is the whole-day part; every "now"
// and "today" comes from TClock. Days of a stay are calendar days. An operation that changes a
// booking either completes or leaves the booking as it was. A booking is used by one thread at a
// time; only the view-model counter is process-wide (atomic).

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "Modelli/Catalogo/Calvexa_Ospiti_Unit.h"
#include "Foundation/BloccoFacoltativo_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"

class TBooking_PSS_Info_Result;
class TBooking_Spot_Displacement_List;
class TCliente_NellaPrenotazione;
class TPOS_Acquisti;
class TPrenotazione_NoShow_List;
class TPrenotazione_Pagamento_Elenco;
class TPrenotazione_Risorsa;
class TPrenotazione_Risorsa_Elenco;

// A child made on first use (several threads may ask at once: the first one made is kept) and
// owned from then on; null until then. T is complete wherever it is made or freed.
template <typename T>
class TFiglioAlPrimoUso {
public:
    TFiglioAlPrimoUso() = default;
    ~TFiglioAlPrimoUso() { delete F.load(std::memory_order_acquire); }
    TFiglioAlPrimoUso(const TFiglioAlPrimoUso&) = delete;
    TFiglioAlPrimoUso& operator=(const TFiglioAlPrimoUso&) = delete;

    T* SeCreato() const { return F.load(std::memory_order_acquire); }
    T* Ottieni() const {
        T* c = F.load(std::memory_order_acquire);
        if (c) return c;
        auto made = std::make_unique<T>();
        if (F.compare_exchange_strong(c, made.get(), std::memory_order_acq_rel, std::memory_order_acquire))
            return made.release();
        return c;
    }

private:
    mutable std::atomic<T*> F{nullptr};
};

class TPrenotazione {
public:
    // State POTipo_Prenotazione, the four permanent children empty, everything else empty, and
    // the next process-wide ViewModelId (1 for the first booking of the run).
    TPrenotazione();
    ~TPrenotazione();
    TPrenotazione(const TPrenotazione&) = delete;
    TPrenotazione& operator=(const TPrenotazione&) = delete;
    // A long reading's bookings come from blocks of their own (BlocchiDellaLettura_Unit.h).
    static void* operator new(std::size_t a_byte);
    static void operator delete(void* a_p) noexcept;

    // ---- lifecycle and copying

    // Ready to be filled as a new booking made here now (state not specified).
    void PreparaPerAggiungiPrenotazione();
    std::unique_ptr<TPrenotazione> DeepClone() const;
    // Every field and child of the source; ViewModelId stays this booking's own.
    void DeepCopyFrom(const TPrenotazione* a_source);
    // The same content: every field the booking's document carries (not RecModTimeUTC,
    // OspiteFlag, ViewModelId, nor the booking id written inside its spot moves). False for null.
    [[nodiscard]] bool IsEqualTo(const TPrenotazione* AOther) const;

    // ---- damage mark
    // What could not be read of the booking's stored document, one message a line. A marked
    // booking is shown and holds the spots that were read, but it is never stored: its document
    // would lose what was skipped. The mark travels with every copy and is never written.
    bool IsDanneggiata() const { return !FRari.Leggi().DanniDiLettura.isEmpty(); }
    const QStringList& DanniDiLettura() const { return FRari.Leggi().DanniDiLettura; }
    void ImpostaDanniDiLettura(const QStringList& a_messaggi) { FRari.Imposta(&TDatiRari::DanniDiLettura, a_messaggi); }

    // ---- state (callers test the guard first; the actions do not)

    bool PuoiAnnullarePrenotazione() const;
    bool PuoiOccupare() const;
    bool PuoiConcludereOccupazione() const;
    bool PuoiConfermare() const;
    bool CanCancelConfirm() const;
    // Each sets the new state, writes its time stamps (now, local and UTC) and records the change.
    void AnnullaPrenotazione();
    void Occupa();
    void ConcludiOccupazione();
    void Conferma();
    void RimuoviConferma();
    // A booking being added: an occupation gets its arrival (now when it starts today or has no
    // start, else its booked start). No history event.
    void ImpostaStato_InSedeDiAggiungiPrenotazione(TPOTipo_Enum a_stato);
    // Only the state: no stamp, no event (readers of stored bookings, imports).
    void ImpostaStato_Force(TPOTipo_Enum a_stato);
    // The last state change in the history's order; null when none.
    TPrenotazione_Storia_Item* GetLastStateChangedHistoryItem() const;
    bool GetStateChangedDateTime(TDateTime& ADTLocal, TDateTime& ADTUTC) const;

    // ---- history

    void EventiAccaduti_Add(TPrenotazione_Storia_EventoTipo_Enum a_eventoTipo, int32_t AEventsGroupNumber,
                            const QString& a_text, const QString& ADataAsJSONText);
    // Takes an event built by the caller (stamped now when it has no time); nothing for null.
    void EventiAccaduti_AddItem(std::unique_ptr<TPrenotazione_Storia_Item> AItem);
    bool EventiAccaduti_Esiste() const;
    int EventiAccaduti_Count() const;
    int32_t GetHistoryMaxGroup() const;
    // By local time, earlier first, stably (the history keeps the events).
    QList<TPrenotazione_Storia_Item*> EventiAccaduti_ToArray() const;
    // Replaces the booking code and records the old one.
    void BookingCode_Change_AddHistoryEvent(const QString& ABookingCode_New, int32_t AEventsGroupNumber);
    // Records the identity the booking had when it was imported.
    void AddHistoryEvent_Imported(int32_t AEventsGroupNumber);
    TPrenotazione_Storia_Item* GetLastImportedHistoryEvent() const;
    QString GetPrevIdFromLastImportedHistoryEvent() const;

    // ---- guests

    void DeterminaNumeroTotaleDiOspiti(int32_t& a_totalePostiSpiaggia, int32_t& a_totaleAdulti, int32_t& a_totaleMinori,
                                       int32_t& a_totaleBambini) const;
    QString NumeroDiOspitiToString() const;
    // "2 adulti, 1 bambino", the kind of party, or text 1293.
    static QString NumeroDiOspiti_ToString(TOspiteTipo_Enum a_ospiteTipo, int32_t a_totaleAdulti,
                                           int32_t a_totaleMinori, int32_t a_totaleBambini);

    // ---- children made on demand

    void PagamentiList_CreaSeNecessario();
    int PagamentiList_Count() const;
    TPrenotazione_Pagamento_Elenco* GetPagamentiList();
    void NoShowList_CreaSeNecessario();
    bool NoShow_Exists_CellaId_Date(const QString& a_cellaId, TDateTime a_date) const;
    TBooking_Spot_Displacement_List* SpotDisplacementList_CreateIfNecessary();
    int SpotDisplacementList_GetCount() const;

    // ---- the stay

    // One day or half day; "Error Message" (nothing changed) for no day or another portion.
    void ImpostaPermanenza(TDateTime a_data, TSingoloGiorno_Porzione_Enum a_porzione);
    // A span: arrival at 00:00 (13:00 without the morning), departure day at 00:00; "Error
    // Message" (nothing changed) for a missing day.
    void ImpostaPermanenza(TDateTime a_arrivo, bool a_arrivo_includeMattina, TDateTime a_partenza,
                           bool a_partenza_includePomeriggio);
    void ModificaDataIniziale(TDateTime a_date);
    void ModificaDataFinale_EndOfTheDay(TDateTime a_partenza);
    // The stay follows the non-deleted booked spots (whole days at a moved end), recording the
    // change in the events group.
    void ModificaDateDellaPO_ACausaDiModificaDateDiUnPosto(int32_t AStoria_GroupId);
    // The stay as stored (readers of stored bookings).
    void Ripristina_Permanenza(bool a_usaDataDaA, TDateTime a_dataOraDa, bool a_includeMattina, TDateTime a_dataOraA,
                               bool a_includePomeriggio);

    TDateTime GetDataIniziale_InFunzioneDiStato() const;
    TDateTime GetDataFinale_InFunzioneDiStato() const;
    // Booked days over the booked spots, each calendar day once.
    int32_t DeterminaNumeroDiGiorniPrenotati() const;
    int32_t DeterminaNumeroDiGiorniPrenotati_InFunzioneDiStato() const;
    // The first (last) day that the booking occupies when no-show days count; 0 when none.
    TDateTime GetFirstBusyDay() const;
    TDateTime GetLastBusyDay() const;
    // "Error Message" when AUseNoShow (not supported).
    bool IsFirstDay(TDateTime ADate, bool AUseNoShow) const;
    bool IsLastDay(TDateTime ADate, bool AUseNoShow) const;
    bool ArrivoPrevistoAlMattino() const { return FDataOraDa_IncludeMattina; }
    bool ArrivoPrevistoAlPomeriggio() const { return !FDataOraDa_IncludeMattina; }
    bool PartenzaPrevistaAlMattino() const { return !FDataOraA_IncludePomeriggio; }
    bool PartenzaPrevistaAlPomeriggio() const { return FDataOraA_IncludePomeriggio; }

    // ---- temporal state

    TPrenotazioneStatoTemporale_Enum DeterminaStatoTemporale() const;
    TPrenotazioneStatoTemporale_Enum DeterminaStatoTemporale2(TDateTime ADataDiRiferimento, const QString& ASpotId,
                                                              bool& ASpotId_Exists) const;
    TPrenotazioneStatoTemporale_Enum DeterminaStatoTemporale_HaveDate(TDateTime ADataDiRiferimento,
                                                                      TDateTime ABookingDateStart,
                                                                      TDateTime ABookingDateEnd, const QString& ASpotId,
                                                                      bool& ASpotId_Exists) const;
    TPrenotazioneStatoTemporale_Enum Get_PSS_TemporalState(const TPosizioneSullaSpiaggia* LPSS,
                                                           TDateTime l_dtNow) const;
    TPrenotazioneStatoTemporale_Enum Get_PSS_TemporalState_HaveBookingDates(const TPosizioneSullaSpiaggia* LPSS,
                                                                            TDateTime l_dtNow,
                                                                            TDateTime ABookingDateStart,
                                                                            TDateTime ABookingDateEnd) const;

    // ---- days and half days

    // The half days that a stay from a_primoGiorno to a_ultimoGiorno holds on a_giorno (days):
    // the first day its morning only when the arrival includes it, the last day its afternoon
    // only when the departure includes it, every other day both. The one rule of the program.
    static void MezzeGiornate(TDateTime a_primoGiorno, bool a_includeMattina, TDateTime a_ultimoGiorno,
                              bool a_includePomeriggio, TDateTime a_giorno, bool& a_mattina, bool& a_pomeriggio);
    // The guest may enter now: an active booking that holds the current half of today, by the
    // administrative day (morning until 13:58, afternoon from 14:00, 13:59 in neither): on the
    // arrival day of an afternoon arrival from 13:59, on the last day of a morning departure
    // until 13:59; a one-day booking of the morning only until 13:58, of the afternoon only
    // from 14:00.
    bool DeterminaSePuoEntrareOra() const;
    // The booking holds the day (and which halves); with no-show days, false when every spot
    // covering the day has a no-show on it.
    bool DeterminaStatoSingoloGiorno(TDateTime a_data, bool a_noShow_consideraNoShow, bool& a_mattina,
                                     bool& a_pomeriggio) const;
    // A booked spot of the booking (of that spot when AFilterExists_CellId) holds the day.
    bool DeterminaStatoSingoloGiorno(bool AFilterExists_CellId, const QString& a_cellaId, TDateTime a_data,
                                     bool a_noShow_consideraNoShow, bool& a_mattina, bool& a_pomeriggio) const;
    bool DeterminaPorzioneDiGiornoOccupato(TDateTime a_date, bool& a_mattina, bool& a_pomeriggio) const;
    // The booking's own booked spots that hold the day (not to be freed).
    QList<TPosizioneSullaSpiaggia*> DeterminaCelleOccupateInData(const QString& a_cellaId, TDateTime a_data,
                                                                 bool ANoShow) const;
    void BusySpot_AddToSL(TDateTime ADate, QStringList& ASL) const;
    // "DA: 01/07/2024-05/07/2024 5gg A: 01/07/2024-07/07/2024 7gg".
    static QString FmtDate_PerStoria(TDateTime a_old_date_start, TDateTime a_old_date_end, TDateTime a_new_date_start,
                                     TDateTime a_new_date_end);

    // ---- texts

    QString PermanenzaToText_NumeroDiGG(double& a_ggTotali) const;
    QString PermanenzaToText_Breve() const;
    void EventiAccaduti_Add_AggiuntoOmbrellone(const TPosizioneSullaSpiaggia* a_pss, int32_t AStoria_GroupId);
    QString Slot_ToShortText_OmbrCodiceListino(TDateTime ADateStart, TDateTime ADateEnd, bool ACheckNoShow,
                                               int32_t& ASlotCount) const;
    static QString Slot_ToShortText_OmbrCodiceListino(const QList<TPosizioneSullaSpiaggia*>& ASlots,
                                                      int32_t& ASlotCount);
    // "2 x OMBR, 1 x LETT".
    static void BookingResourcesList_GetShortText(const QList<TPrenotazione_Risorsa*>& ABookingResources,
                                                  QString& a_sb);
    // The resources of the booked spot's package.
    static void PSS_Resources_GetShortText(TDateTime a_date, const TPosizioneSullaSpiaggia* a_pss, QString& a_sb,
                                           bool AEmitQtyX);
    // "OMB 2LET + SDR ": the package resources of the spot, then the booking's own on the day.
    QString Resources_GetShortText(TDateTime a_date, const QString& a_cellaId,
                                   const TPosizioneSullaSpiaggia* a_pss) const;

    // ---- spots and resources by date

    bool QuestaPrenotazioneRiguardaLaCella(const QString& a_cellaId) const;
    bool QuestaPrenotazioneRiguardaUnaTraLeCelle(const QStringList& a_cellaId_array) const;
    bool QuestaPrenotazioneRiguardaLaSpiaggia(const QString& a_spiaggiaId) const;
    QList<TPosizioneSullaSpiaggia*> SelectPSS_byDate(TDateTime ADate, bool AUseNoShow) const;
    // The booked spots shown for the observed days; an ended or cancelled booking no longer holds
    // its spots after its closing time.
    QList<TPosizioneSullaSpiaggia*> SelectSlots_byDateRange(const QString& AFilter_SpotId, TDateTime ADateStart,
                                                            TDateTime ADateEnd, bool ACheckNoShow) const;
    // A spot still in use wins over an ended one for the same beach spot and date.
    TPosizioneSullaSpiaggia* GetPSS_bySpotId_Date(const QString& ASpotId, TDateTime ADate) const;
    std::unique_ptr<TBooking_PSS_Info_Result> Get_PSS_Info() const;
    QList<TPrenotazione_Risorsa*> SelectResources(const QString& AFilter_SpotId, TDateTime AObservedDateStart,
                                                  TDateTime AObservedDateEnd, bool ACheckNoShow) const;
    QString ResolveSpotPacketId(const TPosizioneSullaSpiaggia* ASpot) const;
    QList<int32_t> GetFile_SoloPerPOS() const;
    // Deletes a booked spot of a_po with its resources and lets the stay follow the others. False
    // (and the booking as it was) for no spot, a booking without active spots, or a failure.
    [[nodiscard]] static bool DeleteSpot_TranneLUnico(TPrenotazione* a_po, TPosizioneSullaSpiaggia* a_pss,
                                                      TBooking_Spot_DeleteReason ADeleteReason, int32_t AGroupNumRef);

    // ---- read-only properties and children

    bool UsaDataDaA() const { return FDataOraA_Usa; }
    TDateTime DataOraDa() const { return FDataOraDa; }
    bool DataOraDa_IncludeMattina() const { return FDataOraDa_IncludeMattina; }
    TDateTime DataOraA() const { return FDataOraA; }
    bool DataOraA_IncludePomeriggio() const { return FDataOraA_IncludePomeriggio; }
    TPOTipo_Enum Stato() const { return FStato; }
    bool IsPrenotazione() const { return FStato == TPOTipo_Enum::POTipo_Prenotazione; }
    bool IsOccupazione() const { return FStato == TPOTipo_Enum::POTipo_Occupazione; }
    bool IsPrenotazione_DaConfermare() const { return FStato == TPOTipo_Enum::POTipo_Prenotazione_InAttesa; }
    int32_t ViewModelId() const { return FViewModelId; }

    // The customer's details, made on first use (never null; several threads may ask at once):
    // most bookings of a season hold none, and an empty one is 650 bytes.
    TCliente_NellaPrenotazione* ClienteNellaPO() const;
    // The customer's details when ever made, else null (read as empty details).
    const TCliente_NellaPrenotazione* ClienteNellaPO_SeCreato() const {
        return FClienteNellaPO.load(std::memory_order_acquire);
    }
    TElencoDi_PosizioneSullaSpiaggia* PosizioniSullaSpiaggia() const { return &FPosizioniSullaSpiaggia; }
    // The resources and the purchases, made on first use (never null; several threads may ask at
    // once): most bookings of a season hold neither.
    TPrenotazione_Risorsa_Elenco* Risorse() const;
    TPOS_Acquisti* POS_Acquisti() const;
    // To read: the same when ever made, else an empty one (nothing is made).
    const TPrenotazione_Risorsa_Elenco& Risorse_DaLeggere() const;
    const TPOS_Acquisti& POS_Acquisti_DaLeggere() const;
    // The children made on demand: null while absent.
    TPrenotazione_Storia_List* EventiAccaduti() const { return FStoriaList.get(); }
    TPrenotazione_Pagamento_Elenco* PagamentiList_SeEsiste() const { return FPagamentiList.get(); }
    TPrenotazione_Pagamento_Elenco* PagamentiList() { return GetPagamentiList(); }
    TPrenotazione_NoShow_List* NowShowList() const;
    TBooking_Spot_Displacement_List* SpotDisplacementList() const;

    // ---- texts that most bookings of a season leave empty (a walk-in's day has no contact, no
    // account, no agreement), kept in one block made on the first one set

    const QString& CreatoDa() const { return FRari.Leggi().CreatoDa; }
    const QString& ModificatoDa() const { return FRari.Leggi().ModificatoDa; }
    const QString& OspiteId() const { return FRari.Leggi().OspiteId; }
    const QString& OspiteTelefono() const { return FRari.Leggi().OspiteTelefono; }
    const QString& OspiteEmail() const { return FRari.Leggi().OspiteEmail; }
    const QString& ContoId() const { return FRari.Leggi().ContoId; }
    const QString& ListinoId() const { return FRari.Leggi().ListinoId; }
    const QString& ModalitaDiPagamento() const { return FRari.Leggi().ModalitaDiPagamento; }
    const QString& DatiUlteriori() const { return FRari.Leggi().DatiUlteriori; }
    void SetCreatoDa(const QString& a_v) { FRari.Imposta(&TDatiRari::CreatoDa, a_v); }
    void SetModificatoDa(const QString& a_v) { FRari.Imposta(&TDatiRari::ModificatoDa, a_v); }
    void SetOspiteId(const QString& a_v) { FRari.Imposta(&TDatiRari::OspiteId, a_v); }
    void SetOspiteTelefono(const QString& a_v) { FRari.Imposta(&TDatiRari::OspiteTelefono, a_v); }
    void SetOspiteEmail(const QString& a_v) { FRari.Imposta(&TDatiRari::OspiteEmail, a_v); }
    void SetContoId(const QString& a_v) { FRari.Imposta(&TDatiRari::ContoId, a_v); }
    void SetListinoId(const QString& a_v) { FRari.Imposta(&TDatiRari::ListinoId, a_v); }
    void SetModalitaDiPagamento(const QString& a_v) { FRari.Imposta(&TDatiRari::ModalitaDiPagamento, a_v); }
    void SetDatiUlteriori(const QString& a_v) { FRari.Imposta(&TDatiRari::DatiUlteriori, a_v); }

    // ---- read-write fields
    // Laid out so that the fields, the private ones after them, leave one gap of four bytes at most
    // (a season holds 100,000 bookings).

    QString Id;
    QString Codice;
    TDateTime DataOraDiCreazione = 0;  // UTC
    TDateTime DataOraUltimaModifica = 0;
    int32_t NumeroDiModifiche = 0;
    TPO_Sorgente_Enum CreataSorgente = TPO_Sorgente_Enum::PO_Sorgente_NON_SPECIFICATO;
    TOspiteTipo_Enum OspiteTipo = TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO;
    TBookingContractKind ContractType = TBookingContractKind::bck_NotSpecified;
    bool Pagato = false;
    int64_t RecModTimeUTC = 0;  // kept by the repositories
    QString OspiteNome;
    int32_t OspiteFlag = 0;
    int32_t ColorId = 0;
    int32_t TotaleAdulti = 0;
    int32_t TotaleMinori = 0;
    int32_t TotaleBambini = 0;
    int32_t ClientRowState = 0;
    QString PacchettoId;
    Currency TotaleDaPagare;
    Currency TotalePagato;
    Currency TotaleRimborsi;
    Currency TotaleResiduo;
    TDateTime ConfirmedDateTimeUTC = 0;
    TDateTime ConfirmedDateTimeLocal = 0;
    TDateTime CheckInDateTimeUTC = 0;
    TDateTime ArrivatoDataOra = 0;
    TDateTime ConcludedDateTimeUTC = 0;
    TDateTime ConclusoDataOra = 0;
    int32_t TotGG = 0;

private:
    struct TDatiRari {
        QString CreatoDa;
        QString ModificatoDa;
        QString OspiteId;
        QString OspiteTelefono;
        QString OspiteEmail;
        QString ContoId;
        QString ListinoId;
        QString ModalitaDiPagamento;
        QString DatiUlteriori;
        QStringList DanniDiLettura;
    };

    // Sets the state, its stamps, then records the change (the text made first).
    void CambiaStato(TPOTipo_Enum a_nuovo, const std::function<void()>& a_stamps);
    void ImpostaArrivo(TDateTime a_local);
    bool CopreGiorno_ConLimitiPrenotazione(const TPosizioneSullaSpiaggia* a_pss, TDateTime a_data) const;

    int32_t FViewModelId;  // beside TotGG
    TDateTime FDataOraDa = 0;
    TDateTime FDataOraA = 0;
    bool FDataOraA_Usa = false;
    bool FDataOraDa_IncludeMattina = false;
    bool FDataOraA_IncludePomeriggio = false;
    TPOTipo_Enum FStato = TPOTipo_Enum::POTipo_Prenotazione;
    TBloccoFacoltativo<TDatiRari> FRari;

    mutable std::atomic<TCliente_NellaPrenotazione*> FClienteNellaPO{nullptr};  // owned
    // Every booking holds booked spots: the list is part of the booking.
    mutable TElencoDi_PosizioneSullaSpiaggia FPosizioniSullaSpiaggia;
    TFiglioAlPrimoUso<TPrenotazione_Risorsa_Elenco> FRisorse;
    TFiglioAlPrimoUso<TPOS_Acquisti> FPOS_Acquisti;
    std::unique_ptr<TPrenotazione_Storia_List> FStoriaList;
    std::unique_ptr<TPrenotazione_Pagamento_Elenco> FPagamentiList;
    // The no-show days and the spot moves, that few bookings have: one block made on the first.
    struct TFigliRari;
    TFigliRari& FigliRari();
    std::unique_ptr<TFigliRari> FFigliRari;
};

// The identity of a booking when it was imported, as the data of its history event.
class TBooking_HistoryEventJSONData_Imported {
public:
    static QString GetDataAsJSONText(const TPrenotazione* ABooking);
    // {"id":...,"code":...,"createDateTime":...} (the time only when above 0).
    static QString GetDataAsJSONText(const QString& ABookingId, const QString& ABookingCode,
                                     TDateTime ABookingCreateDateTimeUTC);
    // The "id" of such a text; empty for an empty text, no JSON object or no "id".
    static QString GetId(const QString& ADataAsJSONText);
};
