#pragma once
// What the beach renderer reads of the occupancy of the observed period: per spot its state and
// counts, the booking information of a single observed day, and the free and busy days of the
// busy-days bar. The occupancy reading fills these through the interfaces; the map-based
// implementation below serves previews, prints of a fixed state and tests.

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Foundation/Generazioni_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"

// The booking that holds a spot on the observed single day.
struct TDisegnaSpiaggia_SpotBookingInfo {
    TDateTime BookingStartDate = 0;
    TDateTime BookingEndDate = 0;
    bool Pagato = false;
    Currency TotaleResiduo;
    QString SpotPacketName;
    QString SpotPacketResourcesDisplayText;
    QString GuestName;
    int32_t GuestNumAdults = 0;
    int32_t GuestNumChildren = 0;
};

class IDisegnaSpiaggia_StatoCelle {
public:
    virtual ~IDisegnaSpiaggia_StatoCelle();
    // The same number for as long as every answer stays the same, never one another state or
    // source had (Generazione_Nuova); the renderer keeps the answers of a spot while it holds.
    // 0: no such promise (asked anew at every drawing).
    virtual uint64_t Generazione() const { return 0; }
    // The spots whose answers may differ now from those at generation a_da, each once; false when
    // that is not known (any spot may answer otherwise).
    virtual bool CelleCambiateDa(uint64_t a_da, QStringList& a_celle) const {
        (void)a_da;
        a_celle.clear();
        return false;
    }
    // The occupancy's own answer for a spot. False (and a free spot) for a spot it does not know.
    virtual bool GetInfoCella(const QString& a_cellaId, TInfoCella& a_info) const = 0;
    // Single observed day only; false when the spot has no booking information.
    virtual bool Find_bySpotId(const QString& a_cellaId, TDisegnaSpiaggia_SpotBookingInfo& a_info) const = 0;
};

class IDisegnaSpiaggia_GiorniLiberi {
public:
    virtual ~IDisegnaSpiaggia_GiorniLiberi();
    // As for the states above.
    virtual uint64_t Generazione() const { return 0; }
    virtual bool CelleCambiateDa(uint64_t a_da, QStringList& a_celle) const {
        (void)a_da;
        a_celle.clear();
        return false;
    }
    // Both 0 for a spot it does not know.
    virtual void GetNumeroDiGGLiberi_PerLaCella(const QString& a_cellaId, int32_t& a_liberi,
                                                int32_t& a_occupati) const = 0;
};

class TDisegnaSpiaggia_StatoCelle_Mappa final : public IDisegnaSpiaggia_StatoCelle, public IDisegnaSpiaggia_GiorniLiberi {
public:
    void SetInfoCella(const QString& a_cellaId, const TInfoCella& a_info) {
        FInfo.insert(a_cellaId, a_info);
        FGenerazione = Generazione_Nuova();
    }
    void SetBookingInfo(const QString& a_cellaId, const TDisegnaSpiaggia_SpotBookingInfo& a_info) {
        FBooking.insert(a_cellaId, a_info);
        FGenerazione = Generazione_Nuova();
    }
    void SetGiorni(const QString& a_cellaId, int32_t a_liberi, int32_t a_occupati) {
        FGiorni.insert(a_cellaId, {a_liberi, a_occupati});
        FGenerazione = Generazione_Nuova();
    }
    void Clear();
    uint64_t Generazione() const override { return FGenerazione; }

    bool GetInfoCella(const QString& a_cellaId, TInfoCella& a_info) const override;
    bool Find_bySpotId(const QString& a_cellaId, TDisegnaSpiaggia_SpotBookingInfo& a_info) const override;
    void GetNumeroDiGGLiberi_PerLaCella(const QString& a_cellaId, int32_t& a_liberi, int32_t& a_occupati) const override;

private:
    QHash<QString, TInfoCella> FInfo;
    QHash<QString, TDisegnaSpiaggia_SpotBookingInfo> FBooking;
    QHash<QString, std::pair<int32_t, int32_t>> FGiorni;
    uint64_t FGenerazione = Generazione_Nuova();
};

class TStatoOccupazioneCelle_Abstract;
class TStatoPO_PiuCelle_UnGiorno;

// The occupancy of a reading as the renderer reads it. Without the bookings of the drawing, the
// booking information of a single day comes from the one booking the occupancy counted on the
// spot (none when it counted two or more).
class TDisegnaSpiaggia_StatoCelle_DaOccupazione final : public IDisegnaSpiaggia_StatoCelle {
public:
    explicit TDisegnaSpiaggia_StatoCelle_DaOccupazione(const TStatoOccupazioneCelle_Abstract* a_stato) : FStato(a_stato) {}
    bool GetInfoCella(const QString& a_cellaId, TInfoCella& a_info) const override;
    bool Find_bySpotId(const QString& a_cellaId, TDisegnaSpiaggia_SpotBookingInfo& a_info) const override;

private:
    const TStatoOccupazioneCelle_Abstract* FStato;
};

// The free and busy days of the spots for the busy-days bar.
class TDisegnaSpiaggia_GiorniLiberi_DaStatoPO final : public IDisegnaSpiaggia_GiorniLiberi {
public:
    explicit TDisegnaSpiaggia_GiorniLiberi_DaStatoPO(const TStatoPO_PiuCelle_UnGiorno* a_stato) : FStato(a_stato) {}
    void GetNumeroDiGGLiberi_PerLaCella(const QString& a_cellaId, int32_t& a_liberi, int32_t& a_occupati) const override;

private:
    const TStatoPO_PiuCelle_UnGiorno* FStato;
};
