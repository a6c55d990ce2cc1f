#pragma once
// The state of a selection of spots over one period: one day-by-day spot state per spot, with
// the answers the screens need for the selection as a whole (can it be booked for a half or the
// whole day, which bookings hold it, which days are free; a day is busy when any spot of the
// selection is busy on it).

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"
#include "Modelli/Occupazione/TPrenotazioniPerCella_Unit.h"

class TCellaId_SpiaggiaId_List;
class TElencoDi_DateEGGConsecutivi;
class TElencoDi_Prenotazione;
class TPeriodoDiOsservazione;
class TPrenotazione;
class TSpiaggia;
class TStatoOccupazioneCelle_Abstract;
class TStatoPO_UnaCella_PiuGiorni;
class TTopologia;
class TTopologia_IndiceCelle;

// What the selection needs of the read result of an observation period.
class IStatoSpiaggia_PerSelezione {
public:
    virtual ~IStatoSpiaggia_PerSelezione() = default;
    // The period read from the repository; may be null.
    virtual const TPeriodoDiOsservazione* GetPeriodoLetturaDb() const = 0;
    // The bookings read; may be null.
    virtual const TElencoDi_Prenotazione* GetPOList() const = 0;
    // The day-by-day state of one spot (caller owns), or null.
    virtual std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> OttieniInformazioniSuCella(
        const QString& a_cellaId, TSpiaggia* a_spiaggia, const QString& a_noShow_ignorePOId) const = 0;
};

class TStatoPO_PiuCelle_UnGiorno {
public:
    TStatoPO_PiuCelle_UnGiorno();
    ~TStatoPO_PiuCelle_UnGiorno();
    TStatoPO_PiuCelle_UnGiorno(const TStatoPO_PiuCelle_UnGiorno&) = delete;
    TStatoPO_PiuCelle_UnGiorno& operator=(const TStatoPO_PiuCelle_UnGiorno&) = delete;

    void Clear();
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> DeepClone() const;
    void DeepCopy(const TStatoPO_PiuCelle_UnGiorno* a_source);

    void Crea(const QStringList& a_cellaId_array, const IStatoSpiaggia_PerSelezione* a_statoSpiaggia,
              const TTopologia* a_topologia, TSpiaggia* a_spiaggia);
    void Crea_DaPiuSpiagge(const TCellaId_SpiaggiaId_List* a_cellaId_spiaggiaId_list,
                           const IStatoSpiaggia_PerSelezione* a_statoSpiaggia, const TTopologia* a_topologia);
    // a_candidatiPerCella: the bookings of each spot of the selection's list in list order, as
    // TStatoPO_UnaCella_PiuGiorni::CandidatiPerCella makes them (made here when null).
    // a_indiceCelle: given when a_cellaId_array is its Ids(); its places then index the states.
    void Crea_PerBarraGiorniLiberiSuCella(const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno,
                                          const QStringList& a_cellaId_array,
                                          const IStatoSpiaggia_PerSelezione* a_statoSpiaggia,
                                          const TTopologia* a_topologia, TSpiaggia* a_spiaggia,
                                          const QHash<QString, std::vector<TPrenotazione*>>* a_candidatiPerCella = nullptr,
                                          const std::shared_ptr<const TTopologia_IndiceCelle>& a_indiceCelle = nullptr);
    // The same with the bookings of each spot kept by place: when a_cellaId_array is the Ids()
    // of a_indiceCelle and a_perCella was made with that very index, spot i's bookings are those
    // at place i, found with no id hashed.
    void Crea_PerBarraGiorniLiberiSuCella(const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno,
                                          const QStringList& a_cellaId_array,
                                          const IStatoSpiaggia_PerSelezione* a_statoSpiaggia,
                                          const TTopologia* a_topologia, TSpiaggia* a_spiaggia,
                                          const TPrenotazioniPerCella& a_perCella,
                                          const std::shared_ptr<const TTopologia_IndiceCelle>& a_indiceCelle);
    // The free-days bar over a period for every spot of an index (its Ids()), made while a list
    // is read, batch after batch in list order, with the list's bookings-per-spot table of that
    // index: what Crea_PerBarraGiorniLiberiSuCella over the index's ids with the table made from
    // the whole list gives (no topology beach for the states). Every part is given every batch
    // in turn by one thread at a time; different parts and the spots outside the index may run
    // at once on different threads.
    class TCreaInLotti {
    public:
        // Nothing is made (no part) for a period of which no spot state is made.
        TCreaInLotti(const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno,
                     std::shared_ptr<const TTopologia_IndiceCelle> a_indiceCelle, uint32_t a_parti);
        ~TCreaInLotti();
        TCreaInLotti(const TCreaInLotti&) = delete;
        TCreaInLotti& operator=(const TCreaInLotti&) = delete;
        uint32_t Parti() const;
        // The next batch's positions (TPrenotazioniPerCella::Voci of its bookings) on the spots
        // of part a_k: the places a_k, a_k + Parti(), ...
        void ContaParte(uint32_t a_k, std::span<const TPrenotazioniPerCella::TVoce> a_voci);
        // The next batch's positions on spots outside the index.
        void ContaAltre(std::span<const TPrenotazioniPerCella::TVoce> a_voci);
        // After the last batch, part by part (each once, as the parts are fed).
        void FinisciParte(uint32_t a_k);
        // Every part finished, none failed, the spots outside the index taken.
        bool Completa() const;
        // Once complete: the table and the state, taken once.
        TPrenotazioniPerCella PrendiTabella();
        std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> PrendiStato();

    private:
        struct TDati;
        std::unique_ptr<TDati> FDati;
    };

    void Crea_SenzaDate(TDateTime a_dataDa, TDateTime a_dataA, const QStringList& a_cellaId_array,
                        const QList<TPrenotazione*>& a_po_array, const TStatoOccupazioneCelle_Abstract* a_statoOccupazioneCelle,
                        TSpiaggia* a_spiaggia);
    // After a change of a few bookings: the states of these spots made again as the build for the
    // free-days bar makes them (with this state's own period), each in its place. Spots without a
    // state here are not in the topology the state was built for and stay out. A whole build
    // costs every spot; a saved booking touches only its old and new spots.
    void SostituisciCelle_PerBarraGiorniLiberi(const QStringList& a_cellaId_array,
                                               const IStatoSpiaggia_PerSelezione* a_statoSpiaggia, TSpiaggia* a_spiaggia,
                                               const QHash<QString, std::vector<TPrenotazione*>>* a_candidatiPerCella = nullptr);
    void SostituisciCelle_PerBarraGiorniLiberi(const QStringList& a_cellaId_array,
                                               const IStatoSpiaggia_PerSelezione* a_statoSpiaggia, TSpiaggia* a_spiaggia,
                                               const TPrenotazioniPerCella& a_perCella);
    // What a merge replaced on a spot: the bookings taken out (unchanged since they were counted)
    // and the copies put last in the list in their place, in their order.
    struct TSostituite {
        std::vector<const TPrenotazione*> Vecchie;
        std::vector<const TPrenotazione*> Nuove;
    };
    // The same after such a merge: a spot's state over this state's period takes the old
    // bookings' days out and the copies' in, and is made again only where it cannot, on the
    // calling thread alone (a merge's step holds the window's locks meanwhile).
    void SostituisciCelle_PerBarraGiorniLiberi(const QStringList& a_cellaId_array,
                                               const IStatoSpiaggia_PerSelezione* a_statoSpiaggia,
                                               TSpiaggia* a_spiaggia, const TPrenotazioniPerCella& a_perCella,
                                               const QHash<QString, TSostituite>& a_sostituite);
    // Spots made again so go to threads from so many of their days a thread (for tests: any
    // number; 0 puts back the default).
    static void GiorniDiCellaPerParte(size_t a_giorni);
    static size_t GiorniDiCellaPerParte();

    // Every spot state answers true (an empty selection too).
    bool GetPuoiPrenotareMattina() const;
    bool GetPuoiPrenotarePomeriggio() const;
    bool GetPuoiPrenotareTuttoIlGiorno() const;
    // Distinct booking ids (case ignored), in order of first appearance.
    QStringList GetPOIds() const;
    int32_t GetNumeroDiPO() const { return int32_t(GetPOIds().size()); }
    QStringList GetCelleIds() const;
    int32_t GetNumeroDiCelle() const { return int32_t(GetCelleIds().size()); }
    QString GetCellaId_First() const;
    QString Debug_GetCelleIds() const;
    TStatoPO_UnaCella_PiuGiorni* GetFirst() const;
    TStatoPO_UnaCella_PiuGiorni* GetLast() const;
    TStatoPO_UnaCella_PiuGiorni* GetCellaId(const QString& a_cellaId) const;
    QList<TStatoPO_UnaCella_PiuGiorni*> ToArray() const;
    int32_t DeterminaTipoCella() const;
    QStringList GetPOId(TSingoloGiorno_Porzione_Enum a_quando) const;
    bool IsGiornoOccupato(TDateTime a_data) const;
    int32_t IsGiornoOccupato_DaChi(TDateTime a_date, QString& a_poId) const;
    void GetNumeroDiGGLiberi(int32_t& a_liberi, int32_t& a_occupati) const;
    void GetNumeroDiGGLiberi_PerLaCella(const QString& a_cella_id, int32_t& a_liberi, int32_t& a_occupati) const;
    TDateTime GetPrimoGiornoLibero_APartireDa_Incluso(TDateTime a_data) const;
    int32_t GetNumeroDiGGLiberi_Consecutivi_DopoLaFineDellaPO(TDateTime a_po_dataA) const;
    int32_t GetNumeroDiGGLiberi_APartireDaIncluso(TDateTime a_date) const;
    std::unique_ptr<TElencoDi_DateEGGConsecutivi> GeneraElencoDi_DateEGGConsecutivi(bool a_includiOccupati) const;

    void RimuoviPOId(const QString& a_po_id);
    void ConservaSoloCellaId(const QString& ACellaId);
    bool Compare(const TStatoPO_PiuCelle_UnGiorno* AOther, QString& ASB) const;

    const TPeriodoDiOsservazione* Periodo() const { return FPeriodoDiOsservazione.get(); }
    QString CellaCorrenteId() const { return FCellaCorrenteId; }
    void SetCellaCorrenteId(const QString& AValue) { FCellaCorrenteId = AValue; }
    int Count() const { return int(FList.size()); }

private:
    // The booking-state text rebuilds these from the LAN server's rows.
    friend struct TBookingState_XMLSerializer;
    void Internal_Prepara(qsizetype a_count);
    // The bookings of the spot at a_i of the list asked, with its id.
    using TCandidatiDi = std::function<const std::vector<TPrenotazione*>&(qsizetype a_i, const QString& a_id)>;
    void Internal_CreaPerBarra(const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno,
                               const QStringList& a_cellaId_array, const IStatoSpiaggia_PerSelezione* a_statoSpiaggia,
                               TSpiaggia* a_spiaggia, const TCandidatiDi& a_candidatiDi,
                               const std::shared_ptr<const TTopologia_IndiceCelle>& a_indiceCelle);
    // One of a_candidatiPerCella and a_perCella gives the bookings of each spot (both null:
    // found here).
    // a_sostituite: what a merge replaced on each spot, when known.
    void Internal_Sostituisci(const QStringList& a_cellaId_array, const IStatoSpiaggia_PerSelezione* a_statoSpiaggia,
                              TSpiaggia* a_spiaggia,
                              const QHash<QString, std::vector<TPrenotazione*>>* a_candidatiPerCella,
                              const TPrenotazioniPerCella* a_perCella,
                              const QHash<QString, TSostituite>* a_sostituite = nullptr);
    // The place of each spot's first state in the list, made again after every change of the
    // list's spots: the drawing asks it for every spot of every frame.
    void Internal_IndicizzaCelle();
    // Resolved first and last day of the period; false when there is none or it does not resolve.
    bool Internal_Giorni(int64_t& a_primo, int64_t& a_ultimo) const;
    int32_t Internal_LiberiDa(int64_t a_da) const;

    std::unique_ptr<TPeriodoDiOsservazione> FPeriodoDiOsservazione;
    std::vector<std::unique_ptr<TStatoPO_UnaCella_PiuGiorni>> FList;
    // Spot id -> place of its first state; null or empty: none. Shared with the topology's own
    // index when the states are one per spot of it, in its order.
    std::shared_ptr<const QHash<QString, int32_t>> FIndiceCelle;
    QString FCellaCorrenteId;
};
