#pragma once
// The day-by-day state of one beach spot over an observation period: which bookings hold it on
// which day, and in which half of the day, with the questions the booking screens ask about it
// (can it still be booked, by whom is a day held, how many free days follow or precede a date).
// Built from a booking list or array by CreaStato / CreaStato_DaArray; the caller owns it.
//
// Whether a booking holds the spot on a day is decided by TOccupazioneCella_Regola alone (its
// no-show days free the spot on those days). "Can be booked" looks at every day of the state,
// not only at each booking's first day. A day index keeps the day questions off the item list.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class TCellaNelSettore;
class TElencoDi_Prenotazione;
class TPeriodoDiOsservazione;
class TPrenotazione;
class TSettore;
class TSpiaggia;

class TStatoPO_UnaCella_PiuGiorni {
    // One booking-day as the state keeps it, in twelve bytes (a season observed at a large beach
    // holds more than a million of them): the day, and its booking by its place in FIds.
    struct TVoce {
        int32_t Giorno = 0;
        uint32_t Po = 0;
        bool Mattina = false;
        bool Pomeriggio = false;
    };
    // Each booking the state recorded, once, with its id's hash and how many of its items it holds.
    struct TIdDelleVoci {
        QString Id;
        uint32_t Hash = 0;
        uint32_t Voci = 0;
    };

public:
    // One day of one booking on the spot, as the state gives it.
    class TItem {
    public:
        std::unique_ptr<TItem> DeepClone() const { return std::make_unique<TItem>(*this); }
        void DeepCopy(const TItem* a_source) {
            if (a_source) *this = *a_source;
        }

        TDateTime FData = 0;  // the day
        bool FMattina = false;
        bool FPomeriggio = false;
        uint32_t FHash = 0;  // FPOId's hash
        QString FPOId;
    };
    // The items in the order recorded, each given as a pointer to an item made up from what the
    // state keeps: the pointer an iterator gives lasts until it moves on, an element taken by
    // place holds its own item.
    class TItems {
    public:
        // An item taken by place.
        class TValore {
        public:
            const TItem* operator->() const { return &FItem; }
            const TItem& operator*() const { return FItem; }

        private:
            friend class TItems;
            TItem FItem;
        };
        class const_iterator {
        public:
            using difference_type = std::ptrdiff_t;
            using value_type = const TItem*;
            const_iterator() = default;
            const_iterator(const TVoce* a_at, const std::vector<TIdDelleVoci>* a_ids) : FAt(a_at), FIds(a_ids) {}
            const TItem* operator*() const {
                TItems::Riempi(FItem, *FAt, *FIds);
                return &FItem;
            }
            const_iterator& operator++() {
                ++FAt;
                return *this;
            }
            const_iterator operator++(int) {
                const_iterator old = *this;
                ++FAt;
                return old;
            }
            bool operator==(const const_iterator& a_other) const { return FAt == a_other.FAt; }
            bool operator!=(const const_iterator& a_other) const { return FAt != a_other.FAt; }

        private:
            const TVoce* FAt = nullptr;
            const std::vector<TIdDelleVoci>* FIds = nullptr;
            mutable TItem FItem;
        };
        TItems(const std::vector<TVoce>& a_list, const std::vector<TIdDelleVoci>& a_ids) : FList(&a_list), FIds(&a_ids) {}
        size_t size() const { return FList->size(); }
        bool empty() const { return FList->empty(); }
        TValore operator[](size_t a_i) const {
            TValore v;
            Riempi(v.FItem, (*FList)[a_i], *FIds);
            return v;
        }
        TValore front() const { return (*this)[0]; }
        TValore back() const { return (*this)[FList->size() - 1]; }
        const_iterator begin() const { return const_iterator(FList->data(), FIds); }
        const_iterator end() const { return const_iterator(FList->data() + FList->size(), FIds); }

    private:
        static void Riempi(TItem& a_item, const TVoce& a_voce, const std::vector<TIdDelleVoci>& a_ids) {
            const TIdDelleVoci& id = a_ids[a_voce.Po];
            a_item.FData = TDateTime(a_voce.Giorno);
            a_item.FMattina = a_voce.Mattina;
            a_item.FPomeriggio = a_voce.Pomeriggio;
            a_item.FHash = id.Hash;
            a_item.FPOId = id.Id;
        }
        const std::vector<TVoce>* FList;
        const std::vector<TIdDelleVoci>* FIds;
    };

    // Where the booking copies come from when the booking cache does not hold a booking (the
    // data on show in the beach view install theirs); empty: nowhere else.
    using TBookingCopyProvider = std::function<std::unique_ptr<TPrenotazione>(const QString&)>;
    static void SetBeachViewBookingCopyProvider(TBookingCopyProvider AProvider);

    // An empty state; the period is copied when given.
    explicit TStatoPO_UnaCella_PiuGiorni(const QString& a_cellaId, TSpiaggia* a_topologiaSpiaggia = nullptr,
                                         const TPeriodoDiOsservazione* a_periodoToolbar = nullptr);
    ~TStatoPO_UnaCella_PiuGiorni();
    TStatoPO_UnaCella_PiuGiorni(const TStatoPO_UnaCella_PiuGiorni&) = delete;
    TStatoPO_UnaCella_PiuGiorni& operator=(const TStatoPO_UnaCella_PiuGiorni&) = delete;

    // By the period's kind: over a span or for one day; null for a span that does not resolve.
    // a_noShow_ignore_poId: that booking's no-show days do not free the spot.
    static std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> CreaStato(const TPeriodoDiOsservazione* a_periodoDiOsservazione,
                                                                  const QString& a_cellaId,
                                                                  const TElencoDi_Prenotazione* a_po_list,
                                                                  TSpiaggia* a_topologiaSpiaggia,
                                                                  const QString& a_noShow_ignore_poId,
                                                                  const QString& AIgnoreBookingId);
    // By the period's class; no-show days always free the spot.
    static std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> CreaStato_DaArray(
        const TPeriodoDiOsservazione* a_periodoDiOsservazione, const QString& a_cellaId,
        const QList<TPrenotazione*>& a_po_array, TSpiaggia* a_topologiaSpiaggia, const QString& AIgnoreBookingId);
    // The same over candidates already known to concern the spot (an index's answer), in order.
    static std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> CreaStato_DaCandidati(
        const TPeriodoDiOsservazione* a_periodoDiOsservazione, const QString& a_cellaId,
        const std::vector<TPrenotazione*>& a_candidati, TSpiaggia* a_topologiaSpiaggia,
        const QString& a_noShow_ignore_poId, const QString& AIgnoreBookingId);
    // The same with a period shared by the states of one build (not copied per spot).
    static std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> CreaStato_DaCandidati(
        const std::shared_ptr<const TPeriodoDiOsservazione>& a_periodoDiOsservazione, const QString& a_cellaId,
        const std::vector<TPrenotazione*>& a_candidati, TSpiaggia* a_topologiaSpiaggia,
        const QString& a_noShow_ignore_poId, const QString& AIgnoreBookingId);

    // The first and last day a state over that period records (equal for one day); false for a
    // period of another kind or one that does not resolve (no state is made over it).
    static bool GiorniDelPeriodo(const TPeriodoDiOsservazione* a_periodoDiOsservazione, int64_t& a_primo, int64_t& a_ultimo);
    // One more candidate recorded, as CreaStato_DaCandidati records each candidate in turn over
    // a_primo..a_ultimo (GiorniDelPeriodo of its period): a state made with no candidates, given
    // them so one by one and then FinisciCandidati, is the state made with them all.
    void RegistraCandidato(const TPrenotazione* a_po, int64_t a_primo, int64_t a_ultimo,
                           const QString& a_noShow_ignore_poId, const QString& AIgnoreBookingId);
    void FinisciCandidati();
    // After a merge put copies last in the list in place of bookings recorded here (unchanged
    // since): a_vecchie's days taken out and a_nuove recorded after the rest, in their order, as
    // the state made from the spot's candidates now. False, nothing changed, over no period.
    bool SostituisciCandidati(const std::vector<const TPrenotazione*>& a_vecchie,
                              const std::vector<const TPrenotazione*>& a_nuove);

    // The candidates of every spot of a list (of those in a_soloCelle when given): each booking
    // once per spot it names, in list order. One pass over the list instead of one per spot.
    static QHash<QString, std::vector<TPrenotazione*>> CandidatiPerCella(const TElencoDi_Prenotazione* a_po_list,
                                                                         const QSet<QString>* a_soloCelle = nullptr);

    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> DeepClone() const;

    // Records one booking-day: nothing for no booking or a cancelled or ended one. The first day
    // recorded for a booking counts it as morning only, afternoon only or all day.
    void Internal_AggiungiItem(const TPrenotazione* a_po, bool a_mattina, bool a_pomeriggio, TDateTime a_data);

    [[nodiscard]] bool GetTopologia(TSettore*& a_topologiaSettore, TCellaNelSettore*& a_topologiaCella) const;
    TCellaNelSettore* GetCellaModel() const;

    // No booking holds the morning (afternoon, any half) of any day of the state.
    bool GetPuoiPrenotareMattina() const;
    bool GetPuoiPrenotarePomeriggio() const;
    bool GetPuoiPrenotareTuttoIlGiorno() const;
    // Copies of the bookings holding some day in that exact pattern, each once (caller owns).
    std::unique_ptr<TElencoDi_Prenotazione> GetSoloMattina() const;
    std::unique_ptr<TElencoDi_Prenotazione> GetSoloPomeriggio() const;
    std::unique_ptr<TElencoDi_Prenotazione> GetTuttoIlGiorno() const;

    void Add_POId(QStringList& a_dest) const;
    void Add_CellaId(QStringList& a_dest) const;
    // Drops that booking's items; the counters stay as they are.
    void RimuoviPOId(const QString& a_poId);
    bool POId_Exists(const QString& a_poId) const;

    // From the earlier to the later day: free days before the first busy one.
    int32_t GetNumeroDiGGLiberi_Consecutivi(TDateTime a_dataDa, TDateTime a_dataA) const;
    // From the earlier to the later day: busy days before the first free one; -1 all busy.
    int32_t GetNumeroDiGGOccupati_Consecutivi(TDateTime a_dataDa, TDateTime a_dataA) const;
    // The first free day from ADate to the period's end, 0 when none; ADate when the period does
    // not resolve; "Error Message" without a period.
    TDateTime DeterminaIlPrimoGiornoLiberoAPartireDa(TDateTime ADate) const;
    int32_t DeterminaNumeroDiGiorniLiberiConsecutiviPrecedenti(TDateTime ADate_NotIncluded) const;

    bool IsGiornoOccupato(TDateTime a_date) const;
    // A booking other than AIgnoreBookingId holds the day.
    bool IsGiornoOccupato_IgnoreBookingId(TDateTime a_date, const QString& AIgnoreBookingId) const;
    // The items on the day; a_poId the first one's booking.
    int32_t IsGiornoOccupato_DaChi(TDateTime a_date, QString& a_poId) const;
    // Only items whose booking still holds the spot with its no-show days (unknown ones count).
    int32_t IsGiornoOccupato_DaChi_IgnoraNoShow(TDateTime a_date, QString& a_poId) const;
    // Only items whose booking is found and holds the spot (a_cellaId, this spot when empty)
    // on the day with its no-show days.
    int32_t IsGiornoOccupato_DaChi_UsaFiltroCellaId(TDateTime a_date, const QString& a_cellaId, QString& a_poId) const;
    // Over the period's days; both 0 without a period or when it does not resolve.
    void GetNumeroDiGGLiberi(int32_t& a_liberi, int32_t& a_occupati) const;
    void GetMaxEndDate(TDateTime& a_maxEndDate) const;

    const QString& CellaId() const { return FCellaId; }
    TSpiaggia* Spiaggia() const { return FSpiaggiaModel_Weak; }
    const TPeriodoDiOsservazione* Periodo() const { return FPeriodoNellaToolbar.get(); }
    TItems Items() const { return TItems(FList, FIds); }
    int32_t NumeroDiPO() const { return FNumeroDiPO; }
    int32_t SoloMattinaCount() const { return FSoloMattinaCount; }
    int32_t SoloPomeriggioCount() const { return FSoloPomeriggioCount; }
    int32_t TuttoIlGiornoCount() const { return FTuttoIlGiornoCount; }

private:
    // The booking-state text rebuilds these from the LAN server's rows.
    friend struct TBookingState_XMLSerializer;
    static std::unique_ptr<TPrenotazione> CopiaPrenotazione(const QString& a_poId);
    std::unique_ptr<TElencoDi_Prenotazione> Internal_GetConSchema(bool a_mattina, bool a_pomeriggio) const;
    template <typename TCheck>
    int32_t Internal_DaChi(TDateTime a_date, QString& a_poId, TCheck a_check) const;
    void Internal_IndiceAggiungi(const TVoce& a_voce, int a_delta);
    // An item read back as it was written (the counts of bookings are the text's own).
    void Internal_MettiItem(const TItem& a_item);
    // The place in FIds of that booking; kNessunId when it was never recorded.
    static constexpr uint32_t kNessunId = ~uint32_t(0);
    uint32_t Internal_PostoDi(const QString& a_poId, uint32_t a_hash) const;
    // The same, recording it when new.
    uint32_t Internal_PostoOAggiungi(const QString& a_poId, uint32_t a_hash);
    const QString& Internal_IdDi(const TVoce& a_voce) const { return FIds[a_voce.Po].Id; }
    // A booking counted in (a_delta +1) or out (-1) by the halves of its first day recorded.
    void Internal_ContaPO(bool a_mattina, bool a_pomeriggio, int32_t a_delta);
    // The days of the period observed get their item count in one array; any other day (a
    // state rebuilt from text, an item recorded from outside) in the map beside it.
    void Internal_Finestra(int64_t a_primo, int64_t a_ultimo);
    int32_t Internal_ItemsNelGiorno(int64_t a_giorno) const {
        const int64_t i = a_giorno - FGiornoBase;
        if (i >= 0 && i < int64_t(FDayCountFinestra.size())) return FDayCountFinestra[size_t(i)];
        return FDayCount.isEmpty() ? 0 : FDayCount.value(a_giorno);
    }
    bool Internal_GiornoConItems(int64_t a_giorno) const { return Internal_ItemsNelGiorno(a_giorno) > 0; }

    QString FCellaId;
    TSpiaggia* FSpiaggiaModel_Weak = nullptr;
    mutable TCellaNelSettore* FCellaModel_Weak = nullptr;
    mutable bool FCellaModel_Cercata = false;
    // Never changed once set: the states of one build share one copy.
    std::shared_ptr<const TPeriodoDiOsservazione> FPeriodoNellaToolbar;
    std::vector<TVoce> FList;
    int32_t FNumeroDiPO = 0;
    int32_t FSoloMattinaCount = 0;
    int32_t FSoloPomeriggioCount = 0;
    int32_t FTuttoIlGiornoCount = 0;
    // Items per day (the period's days from FGiornoBase, then the others), and items holding a
    // morning / an afternoon.
    int64_t FGiornoBase = 0;
    int64_t FGiorniFinestra = 0;  // the array is made with the first item
    std::vector<int32_t> FDayCountFinestra;
    QHash<int64_t, int32_t> FDayCount;
    int32_t FItemsMattina = 0;
    int32_t FItemsPomeriggio = 0;
    // The bookings recorded, each once in the order first recorded, and their places in it by id
    // hash, sorted: a booking added is found without walking the items.
    std::vector<TIdDelleVoci> FIds;
    std::vector<std::pair<uint32_t, uint32_t>> FPerHash;
    static uint32_t Internal_IdHash(const QString& a_id);
    // GetNumeroDiGGLiberi's answer once asked (kSenzaGiorni: not yet), until an item comes or
    // goes: the map asks it of every spot in every frame. Readers on several threads may find it
    // at once; each finds the same.
    static constexpr uint64_t kSenzaGiorni = ~uint64_t(0);
    mutable std::atomic<uint64_t> FGiorniLiberi{kSenzaGiorni};
};
