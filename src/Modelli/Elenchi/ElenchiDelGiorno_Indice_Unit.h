#pragma once
// The bookings of an observed day or period as the day's lists read them, found once and shared
// by the free and occupied table, the occupied spots list and the guest list: the period's
// bookings in the order of the guests' names and each spot's bookings in that order. Each list
// walked the whole season, and grouped and sorted it by spot, again on its own.
// Only read once made; it points into the bookings list and answers for it only as it was then
// (its version).

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class TElencoDi_Prenotazione;
class TPrenotazione;

class TElenchiDelGiorno_Indice {
public:
    // The bookings of a_dataDa to a_dataA as the lists choose them (null list: none).
    TElenchiDelGiorno_Indice(TDateTime a_dataDa, TDateTime a_dataA, const TElencoDi_Prenotazione* a_po_list);
    ~TElenchiDelGiorno_Indice();
    TElenchiDelGiorno_Indice(const TElenchiDelGiorno_Indice&) = delete;
    TElenchiDelGiorno_Indice& operator=(const TElenchiDelGiorno_Indice&) = delete;

    // The index of that list as it is now and of that period: the one made last when neither the
    // list (its version) nor the period changed since, else a new one, kept for the next list of
    // the day. Safe from any thread; the list must not change while it is read.
    static std::shared_ptr<const TElenchiDelGiorno_Indice> Condiviso(TDateTime a_dataDa, TDateTime a_dataA,
                                                                     const TElencoDi_Prenotazione* a_po_list);

    TDateTime DataDa() const { return FDataDa; }
    TDateTime DataA() const { return FDataA; }
    const TElencoDi_Prenotazione* Lista() const { return FLista; }
    // The period's bookings in the order of the guests' names (as a list sorted by name gives them).
    const QList<TPrenotazione*>& PerNome() const { return FPerNome; }
    // The bookings with an active booked spot on a_cellaId, in the order of the guests' names.
    std::span<const TPrenotazione* const> DelPosto(const QString& a_cellaId) const;

private:
    TDateTime FDataDa = 0;
    TDateTime FDataA = 0;
    const TElencoDi_Prenotazione* FLista = nullptr;
    uint64_t FVersione = 0;
    QList<TPrenotazione*> FPerNome;

    // The spots' groups by id in open addressing: each slot keeps the id's hash, so a probe
    // compares the id's text only where the hashes match (every spot of a beach is asked, most
    // of them holding no booking; a table keyed by the text compared it at every probe). The
    // groups are split by the hashes' top bits in tables of their own, made side by side.
    // A slot holds where the id's characters lie and how many they are, so that a probe reads no
    // booking: an id sharing its characters with the one asked (a read season's spot ids are the
    // topology's own texts) matches without comparing them.
    struct TSlot {
        size_t Hash = 0;
        const char16_t* Dati = nullptr;
        int32_t Lunghezza = 0;
        int32_t Gruppo = -1;  // -1: a free slot
    };
    struct TGruppi {
        std::vector<TSlot> Slot;
        // Every group's bookings one group after the other: group g is Prenotazioni from
        // Inizio[g] to Inizio[g + 1].
        std::vector<uint32_t> Inizio;
        std::vector<const TPrenotazione*> Prenotazioni;
        int32_t Trova(const QString& a_cellaId, size_t a_hash) const;
        void Raddoppia();
    };
    // Chooses the period's bookings, orders them by name and groups them by spot, in one walk of
    // the list in parts.
    void Costruisci();
    size_t Tabella(size_t a_hash) const { return FBitTabelle == 0 ? 0 : a_hash >> (sizeof(size_t) * 8 - FBitTabelle); }
    std::vector<TGruppi> FTabelle{1};
    unsigned FBitTabelle = 0;
};
