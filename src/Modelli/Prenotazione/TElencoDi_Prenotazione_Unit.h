#pragma once
// The owned list of bookings that every reader fills and every view walks: the bookings of an
// observation period, of a file or of the server. Finding by id and by view-model id, the overall
// date range, ordered arrays, the bookings of a period for lists and prints, an optional id index
// and a diagnostic text. Used by one thread at a time; a list filled on a worker is handed over
// whole.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class QCollator;
class TPrenotazione;

// Ordinals are stored: never reorder.
enum class TPrenotazioneList_OrderBy_Enum : uint8_t {
    PrenotazioneList_OrderBy_NON_SPECIFICATO = 0,  // insertion order
    PrenotazioneList_OrderBy_DataDiArrivo = 1,
    PrenotazioneList_OrderBy_NomeCliente = 2,
};

struct TElencoDi_Prenotazione_Estrai_Parametri {
    TDateTime FDataOraDa = 0;
    TDateTime FDataOraA = 0;
};

// Where the bookings of a list come from after copies replace theirs: Fonti in the new order,
// below the list's count a place in the list, from it on a copy (the count plus its index);
// Sostituita per copy, what it replaces (a place in the list, an earlier copy given as the count
// plus its index, or -1 for none).
struct TElencoDi_Prenotazione_Piano {
    std::vector<int64_t> Fonti;
    std::vector<int64_t> Sostituita;
    int64_t Conteggio = 0;  // the list's count the plan was made for
};

class TElencoDi_Prenotazione;

// The places in a list of its bookings by the day of their first and of their last day, each
// day's places in list order. Made for one state of the list (its version), only read once made.
class TElencoDi_Prenotazione_PerGiorno {
public:
    explicit TElencoDi_Prenotazione_PerGiorno(const TElencoDi_Prenotazione& a_lista);
    uint64_t Versione() const { return FVersione; }
    // The places of the bookings whose DataOraDa (DataOraA) falls on the day of a_giorno.
    std::span<const uint32_t> PrimoGiorno(TDateTime a_giorno) const { return FPrimo.Del(a_giorno); }
    std::span<const uint32_t> UltimoGiorno(TDateTime a_giorno) const { return FUltimo.Del(a_giorno); }

private:
    // Days ascending; day g's places are Posti from Inizio[g] to Inizio[g + 1].
    struct TGiorni {
        std::vector<TDateTime> Giorni;
        std::vector<uint32_t> Inizio;
        std::vector<uint32_t> Posti;
        std::span<const uint32_t> Del(TDateTime a_giorno) const;
        // Each place's day (NaN for none) sorted into the days.
        void Riempi(const std::vector<TDateTime>& a_giornoDelPosto);
        // Each place's whole day (the least int32_t for none), all from a_min to a_max, counted in.
        void Conta(const std::vector<int32_t>& a_giornoDelPosto, int32_t a_min, int32_t a_max);
    };
    uint64_t FVersione = 0;
    TGiorni FPrimo;
    TGiorni FUltimo;
};

class TElencoDi_Prenotazione {
public:
    TElencoDi_Prenotazione();
    ~TElencoDi_Prenotazione();
    TElencoDi_Prenotazione(const TElencoDi_Prenotazione&) = delete;
    TElencoDi_Prenotazione& operator=(const TElencoDi_Prenotazione&) = delete;

    const std::vector<std::unique_ptr<TPrenotazione>>& List() const { return FList; }
    // The largest modification stamp read into the list (kept by the readers).
    int64_t ModTimeMax() const { return FModTimeMax; }
    void SetModTimeMax(int64_t a_value) { FModTimeMax = a_value; }

    void AddDebugSb(const QString& a_text) { FDebug_Sb += a_text; }
    QString GetDebugSb() const { return FDebug_Sb; }

    // Copies of the bookings (new view-model ids); not the index, the stamp or the diagnostics.
    std::unique_ptr<TElencoDi_Prenotazione> DeepClone() const;
    void DeepCopyFrom(const TElencoDi_Prenotazione* a_sorgente);
    // The index is not touched.
    void Clear();
    int Count() const { return int(FList.size()); }
    // Moves on with every change of the list, and with SegnaModificata after a booking in it was
    // changed in place: what is derived from the list (spot indexes) knows it must be made again.
    // No two lists of the process, and no two states of one list, share a version: a cache keyed
    // by the version alone cannot mistake a newer list for the one it was built from.
    uint64_t Versione() const { return FVersione; }
    void SegnaModificata();
    // The bookings by their first and last day for the list as it stands, made once per version
    // and kept until the list changes. Safe from several threads reading the list at once; the
    // list must not change meanwhile.
    std::shared_ptr<const TElencoDi_Prenotazione_PerGiorno> PerGiorno() const;
    // Takes the booking; the index is not updated.
    void Add(std::unique_ptr<TPrenotazione> a_prenotazione);
    [[nodiscard]] bool Delete(const QString& a_poId);
    // Each copy replaces the first booking with its id (or is added): the list ends as Delete then
    // Add of each copy in turn leaves it (the others keep their order, the copies go at the end in
    // the order given), found through one id index and compacted once, not searched per copy.
    // a_ogni is called for each copy, once it is in the list, with the booking it replaced (null
    // for none), still alive. Null copies are skipped; the index is not updated. Returns the copies
    // put in.
    int32_t Sostituisci_TakeOwnership(std::vector<std::unique_ptr<TPrenotazione>> a_copie,
                                      const std::function<void(TPrenotazione* a_vecchia, TPrenotazione* a_nuova)>& a_ogni);
    // The plan of Sostituisci_TakeOwnership for these copies, made without changing the list:
    // a reading can count the list it gives beside the one in use.
    TElencoDi_Prenotazione_Piano PianoSostituzione(const std::vector<std::unique_ptr<TPrenotazione>>& a_copie) const;
    // Puts the copies in as a plan made for this list as it stands says, in one pass; the
    // bookings replaced are handed back, alive.
    std::vector<std::unique_ptr<TPrenotazione>> ApplicaPiano(const TElencoDi_Prenotazione_Piano& a_piano,
                                                             std::vector<std::unique_ptr<TPrenotazione>>& a_copie);
    // The bookings of a_tolte (still in the list) taken out and handed back alive, and the copies
    // added at the end in their order (null ones skipped), in one pass that reads no booking: the
    // list ends as Delete of each booking then Add of each copy leave it. The index is not updated.
    std::vector<std::unique_ptr<TPrenotazione>> TogliEAccoda(std::vector<const TPrenotazione*> a_tolte,
                                                             std::vector<std::unique_ptr<TPrenotazione>>& a_copie);
    // The same with the list's place of each booking to take out beside it, so that only what
    // follows the first of them moves; when a place does not hold its booking, the walk above.
    std::vector<std::unique_ptr<TPrenotazione>> TogliAiPostiEAccoda(
        std::vector<std::pair<size_t, const TPrenotazione*>> a_tolte, std::vector<std::unique_ptr<TPrenotazione>>& a_copie);
    // Hands every booking over to the caller and leaves the list empty (the index is cleared).
    std::vector<std::unique_ptr<TPrenotazione>> TakeAll();
    // The first booking with that id (exact, case included).
    TPrenotazione* Find(const QString& a_poId) const;
    TPrenotazione* FindViewModelId(int32_t a_vmId) const;
    // The earliest first day and latest last day; false (0, 0) for an empty list.
    [[nodiscard]] bool GetMinMaxDate(TDateTime& ADateMin, TDateTime& ADateMax) const;
    // The bookings (still owned here) in that order; stable.
    QList<TPrenotazione*> ToArray(TPrenotazioneList_OrderBy_Enum a_orderBy) const;
    // By arrival, then state, then booked days, then customer name; stable.
    static void Sort_Data(QList<TPrenotazione*>& a_po_array);
    // By customer name, then arrival, then departure, then state; stable.
    static void Sort_Nome(QList<TPrenotazione*>& a_po_array);
    // The same order for a few bookings (those of one spot), with a collator of CollatorNomi made
    // once by the caller.
    static void Sort_Nome_Pochi(QList<const TPrenotazione*>& a_po_array, const QCollator& a_collator);
    static QCollator CollatorNomi();
    // The bookings of a period that are neither cancelled nor ended and whose spots cover it.
    static QList<TPrenotazione*> Estrai_Aprile2016(const TElencoDi_Prenotazione* a_po_list,
                                                   TPrenotazioneList_OrderBy_Enum a_orderBy, TDateTime a_dataDa,
                                                   TDateTime a_dataA);

    void Dict_BookingId_Booking_Init();
    void Dict_BookingId_Booking_Clear();
    // False when the index was not made or has no such id.
    bool Dict_BookingId_Booking_Get(const QString& ABookingId, TPrenotazione*& ABooking) const;
    // Raises "Duplicates not allowed" for an id already there (the index is made when missing).
    void Dict_BookingId_Booking_Add(const QString& ABookingId, TPrenotazione* ABooking);

private:
    // The order of ToArray for any subset; stable.
    static void Ordina(QList<TPrenotazione*>& a_po_array, TPrenotazioneList_OrderBy_Enum a_orderBy);

    std::vector<std::unique_ptr<TPrenotazione>> FList;
    int64_t FModTimeMax = 0;
    uint64_t FVersione = 0;
    QString FDebug_Sb;
    std::unique_ptr<QHash<QString, TPrenotazione*>> FDict_BookingId_Booking;
    struct TPerGiorno_Tenuto;
    std::unique_ptr<TPerGiorno_Tenuto> FPerGiorno;
};
