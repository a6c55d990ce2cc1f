#pragma once
// The booked spots of a booking: one beach spot for a range of days with its guests, its own
// state (active, deleted, concluded), the purchase row that priced it and the marks of spot
// moves and grouped edits; the owning list with its queries, sums, sorts and short texts; and
// the runs of consecutive days that count a booking's spots as past, current or future.
//
// A day is the whole-day part of a date-time; a date whose day is 0 is not set; today is
// TClock::Today(). Counts of days are calendar days (both ends included), never elapsed hours.
// Deleted booked spots stay in the list until RimuoviCelleEliminate. Not synchronised: a list is
// used by one thread at a time with its booking.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/BloccoFacoltativo_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class TSpiaggia;
class TTopologia;

// Ordinals are stored: never reorder.
enum class TPosizioneNellaPO_StatoEnum : uint8_t {
    pnpo_s_NonSpecificato = 0,  // active
    pnpo_s_Eliminata = 1,       // deleted
    pnpo_s_Conclusa = 2,        // concluded
};

enum class TBooking_Spot_DeleteReason : uint8_t {
    bsdr_NotSpecified = 0,
    bsdr_EliminatoSuRichiestaUtente = 1,  // at the operator's request
    bsdr_Spostamento = 2,                 // by a spot move
};

// Where a booked spot stands against today, on whole days.
enum class TPosizioneNellaPO_StatoTemporale_Enum : uint8_t {
    pss_st_NonSpecificato = 0,
    pss_st_InCorso = 1,
    pss_st_Futuro = 2,
    pss_st_Terminato = 3,
    pss_st_Eliminato = 4,
};

class TPosizioneSullaSpiaggia {
public:
    // A long reading's booked spots come from blocks of their own (BlocchiDellaLettura_Unit.h).
    static void* operator new(std::size_t a_byte);
    static void operator delete(void* a_p) noexcept;

    std::unique_ptr<TPosizioneSullaSpiaggia> DeepClone() const;
    void DeepCopyFrom(const TPosizioneSullaSpiaggia* a_source);  // nothing for null

    // The spot's sector code and number in the sector from the loaded topology; empty when unknown.
    QString RisolviNome() const;
    // A booked spot without dates covers every day; otherwise day(DataDa) <= a_date <= day(DataA),
    // a_date compared as given.
    bool ContieneData(TDateTime a_date) const;
    // False when deleted. Two bounds: the ranges overlap; one bound: it lies in the range; none: false.
    bool ContienePeriodo(TDateTime a_dataDa, TDateTime a_dataA) const;
    // Deleted or concluded, or its last day is before today.
    bool IsEliminato_o_Concluso_Controlla() const;
    void ImpostaDataDa_DataA(TDateTime a_dateStart, TDateTime a_dateEnd);
    // The change marks are kept by the callers.
    void SetModified() {}
    // Deleted now (local time) for a reason, by the change group a_groupNumRef.
    void SetDelete(TBooking_Spot_DeleteReason a_deleteReason, int32_t a_groupNumRef);
    bool IsDeleted() const { return Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata; }
    TPosizioneNellaPO_StatoTemporale_Enum GetTemporalState() const;

    // ---- what most booked spots leave empty (made by a move, an edit on another device, a
    // guest's note), kept in one block made on the first one set

    const QString& OspiteDescrizione() const { return FRari.Leggi().OspiteDescrizione; }
    TDateTime CreatoDateTime() const { return FRari.Leggi().CreatoDateTime; }
    const QString& CreatoDaUserId() const { return FRari.Leggi().CreatoDaUserId; }
    TDateTime ModificatoDateTime() const { return FRari.Leggi().ModificatoDateTime; }
    const QString& ModificatoDaUserId() const { return FRari.Leggi().ModificatoDaUserId; }
    // The spot the guest was moved from.
    const QString& SpostamentoDaId() const { return FRari.Leggi().SpostamentoDaId; }
    void SetOspiteDescrizione(const QString& a_v) { FRari.Imposta(&TDatiRari::OspiteDescrizione, a_v); }
    void SetCreatoDateTime(TDateTime a_v) { FRari.Imposta(&TDatiRari::CreatoDateTime, a_v); }
    void SetCreatoDaUserId(const QString& a_v) { FRari.Imposta(&TDatiRari::CreatoDaUserId, a_v); }
    void SetModificatoDateTime(TDateTime a_v) { FRari.Imposta(&TDatiRari::ModificatoDateTime, a_v); }
    void SetModificatoDaUserId(const QString& a_v) { FRari.Imposta(&TDatiRari::ModificatoDaUserId, a_v); }
    void SetSpostamentoDaId(const QString& a_v) { FRari.Imposta(&TDatiRari::SpostamentoDaId, a_v); }

    // Laid out so that no field leaves a gap before the next (a season holds 200,000 of them).
    QString SpiaggiaId;  // may be empty: then resolved from the topology by CellaId
    QString CellaId;
    QString SettoreCodice;  // for texts when the spot is no longer in the topology
    int32_t Riga = 0;
    int32_t FilaPerListino = 0;  // 0 or less: the row of the topology
    int32_t Colonna = 0;
    int32_t Numero_RelativoAlSettore = 0;
    int32_t Numero_RelativoAllaSpiaggia = 0;
    int32_t NumeroProgressivo = 0;  // from 1, unique within the booking
    int32_t NumeroDiAdulti = 0;
    int32_t NumeroDiMinori = 0;
    TDateTime DataDa = 0;
    TDateTime DataA = 0;
    TDateTime DeletedDate = 0;
    QString PacchettoId;
    int32_t SpostamentoFlag = 0;  // kept and copied, not interpreted
    int32_t Acquisto_NumeroProgressivo = 0;
    int32_t AcquistoRiga_NumeroProgressivoDiInserimento = 0;
    int32_t GroupNum = 0;     // change group that last changed it
    QString Id;
    int32_t GroupNumRef = 0;  // change group that deleted it
    bool Condivisa = false;
    TPosizioneNellaPO_StatoEnum Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_NonSpecificato;
    TBooking_Spot_DeleteReason DeleteReason = TBooking_Spot_DeleteReason::bsdr_NotSpecified;

private:
    struct TDatiRari {
        QString OspiteDescrizione;
        TDateTime CreatoDateTime = 0;
        QString CreatoDaUserId;
        TDateTime ModificatoDateTime = 0;
        QString ModificatoDaUserId;
        QString SpostamentoDaId;
    };
    TBloccoFacoltativo<TDatiRari> FRari;
};

// Its FilaPerListino when above 0, else the row the project gives its spot (0 when unknown).
int32_t PosizioneSullaSpiaggia_GetFila(const TPosizioneSullaSpiaggia* a_pss);
// SpotId_ToLabelKindShort of its spot, then " @" and the row when above 0.
QString PosizioneSullaSpiaggia_ToLabel(const TPosizioneSullaSpiaggia* a_pss, TIconeArea_Insieme_Enum& a_insieme);

// Days counted once each, whatever the time of day.
class TDict_Date_Count {
public:
    void DateInc(TDateTime a_date);
    int32_t GetUniqueDaysCount() const { return int32_t(FDict.size()); }

private:
    QHash<int64_t, int32_t> FDict;
};

class TElencoDi_PosizioneSullaSpiaggia {
public:
    TElencoDi_PosizioneSullaSpiaggia();
    ~TElencoDi_PosizioneSullaSpiaggia();
    TElencoDi_PosizioneSullaSpiaggia(const TElencoDi_PosizioneSullaSpiaggia&) = delete;
    TElencoDi_PosizioneSullaSpiaggia& operator=(const TElencoDi_PosizioneSullaSpiaggia&) = delete;

    const std::vector<std::unique_ptr<TPosizioneSullaSpiaggia>>& List() const { return FList; }

    std::unique_ptr<TElencoDi_PosizioneSullaSpiaggia> DeepClone() const;
    // Clear, then a deep clone of each booked spot of the source; empty for null.
    void CopiaDa(const TElencoDi_PosizioneSullaSpiaggia* a_sorgente);
    void Clear();

    // Deleted ones included.
    TPosizioneSullaSpiaggia* Find_ByNumeroProgressivo(int32_t a_num) const;
    TPosizioneSullaSpiaggia* Find_by_AcquistoRiga_NumeroProgressivoDiInserimento(int32_t AAcquisto_Num,
                                                                                 int32_t AAcquito_RigaNum) const;
    TPosizioneSullaSpiaggia* Find_CellaId_NonEliminata(const QString& ACellaId) const;
    int Count(bool a_includiEliminati) const;
    int32_t GetMaxNumeroProgressivo() const;
    int32_t GetMax_GroupNum() const;
    // Takes the booked spot; numbered GetMaxNumeroProgressivo + 1 when its number is below 1.
    void Add(std::unique_ptr<TPosizioneSullaSpiaggia> a_posizione);
    // Every non-deleted booked spot back to active and moved from the old year to the new one
    // (a stay across New Year keeps its length). All or nothing: false, and nothing changed,
    // when a day does not exist in the new year (29 February).
    [[nodiscard]] bool CambiaAnno(int32_t AOldYear, int32_t ANewYear);

    bool SpiaggiaExist(const QString& a_spiaggiaId) const;
    // An active booked spot (stored state) on that spot.
    bool Exist(const QString& a_cellaId, bool a_solo_attivi) const;
    QList<TPosizioneSullaSpiaggia*> ToArray() const;
    // Without the deleted and concluded ones unless asked, sorted by SortArray.
    QList<TPosizioneSullaSpiaggia*> ToArray_PerDataIniziale(bool a_includi_eliminate_o_terminate) const;
    // By first day, last day, short label and kind order; stable.
    static void SortArray(QList<TPosizioneSullaSpiaggia*>& AArray);
    // -1, 0 or 1: the order of SortArray.
    static int CreateComparerDateAZ(const TPosizioneSullaSpiaggia* a, const TPosizioneSullaSpiaggia* b);

    // Calendar days of the booked spots that are not deleted (nor concluded unless asked);
    // with AGiorniUnici a day booked on two spots counts once.
    int32_t SommaGG(bool a_includi_terminate, bool AGiorniUnici) const;
    int32_t SumUniqueDays(bool a_includi_terminate) const;
    // Days from a_start (or the spot's own start when later) to the end, over the non-deleted
    // booked spots of that spot that hold a_start.
    int32_t SommaGG_APartireDa_SoloCellaId(TDateTime a_periodiDiOsservazione_Start_DateOf,
                                           const QString& a_cellaId) const;
    bool ContienePeriodo_SoloNonEliminate(bool a_includi_terminate, TDateTime a_dataDa, TDateTime a_dataA) const;
    bool DeterminaSeGiornoOccupato_SoloNonEliminate(bool a_includi_terminate, TDateTime a_data) const;
    // Without duplicates ids compare without regard to case (the first occurrence is kept).
    QStringList To_CellaId_Array(bool a_includiDuplicati, bool a_includi_eliminate_o_terminate) const;
    QStringList To_SpiaggiaId_Array(const TTopologia* ATopology) const;
    // Over the non-deleted booked spots: their number, the earliest first and latest last day.
    void GetDates(int32_t& a_count, TDateTime& a_dateMin, TDateTime& a_dateMax) const;
    int32_t GetNumeroDiCelle_NonEliminate_e_NonConcluse(bool a_includiDuplicati) const;
    void RimuoviCelleEliminate();
    // Runs of consecutive days per spot, counted as past, current and future.
    void GetNumeroDiCelleCorrentiOFuture(int32_t& a_passato, int32_t& a_corrente, int32_t& a_futuro) const;

    // Short texts, entries joined by ", ".
    QString ToShortText(const TSpiaggia* a_topologiaSpiaggia, bool a_includiDuplicati, bool a_includiEliminati,
                        bool AIncludiConclusi) const;
    static QString BookingSlots_ToShortText(const QList<TPosizioneSullaSpiaggia*>& ABookingSlots,
                                            const TSpiaggia* a_topologiaSpiaggia, bool a_includiDuplicati,
                                            bool a_includiEliminati, bool AIncludiConclusi);
    QString ToShortText_Arrivi(TDateTime a_date, int32_t& a_count) const;
    QString ToShortText_Partenze(TDateTime a_date) const;
    QString ToShortText_Partenze(TDateTime a_date, int32_t& a_count) const;
    QString ToShortText_OmbrCodiceListino(bool AIncludiConclusi) const;
    QString NumeroRelativo_ToText() const;

private:
    std::vector<std::unique_ptr<TPosizioneSullaSpiaggia>> FList;
};

// One run of consecutive days on one spot.
class TElencoDi_PosizioneSullaSpiaggia_Espandi_Item {
public:
    QString CellaId;
    int32_t PosizioneTemporale = 0;  // -1 past, 0 current, 1 future
    TDateTime DataOraDa = 0;
    TDateTime DataOraA = 0;
    int32_t Giorni = 0;
    int32_t Count = 0;
};

class TElencoDi_PosizioneSullaSpiaggia_Espandi_List {
public:
    TElencoDi_PosizioneSullaSpiaggia_Espandi_List();
    ~TElencoDi_PosizioneSullaSpiaggia_Espandi_List();
    TElencoDi_PosizioneSullaSpiaggia_Espandi_List(const TElencoDi_PosizioneSullaSpiaggia_Espandi_List&) = delete;
    TElencoDi_PosizioneSullaSpiaggia_Espandi_List& operator=(const TElencoDi_PosizioneSullaSpiaggia_Espandi_List&) =
        delete;

    // Every booked spot of the list, deleted ones included, in list order.
    void Add(const TElencoDi_PosizioneSullaSpiaggia* a_pssList);
    // Extends every run of its spot that it continues or precedes; else a new run.
    void Add(const TPosizioneSullaSpiaggia* a_pss);
    void Conta(int32_t& a_passato, int32_t& a_presente, int32_t& a_futuro) const;
    const std::vector<std::unique_ptr<TElencoDi_PosizioneSullaSpiaggia_Espandi_Item>>& Items() const { return FItems; }

private:
    std::vector<std::unique_ptr<TElencoDi_PosizioneSullaSpiaggia_Espandi_Item>> FItems;
};
