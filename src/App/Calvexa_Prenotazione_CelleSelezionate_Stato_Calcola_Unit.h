#pragma once
// The state of the spots picked for a booking: from the spot ids and the beach state read for the
// observed period, the topology information of those spots and their booking state (which days
// are free or taken), or why it cannot be built. A pure function of an immutable reading, so a
// pool task may call it; every failure comes back through FValido and FErrorText, never raised.

#include <QString>
#include <QStringList>
#include <memory>

class TInformazioniTopologia_PiuCelle;
class TLetturaStatoSpiaggiaNelPeriodo_Risultato;
class TStatoPO_PiuCelle_UnGiorno;
class TTopologia;

class TCalvexa_Prenotazione_CelleSelezionate_Stato {
public:
    // Keeps a copy of the ids and takes both objects (null becomes an empty one).
    TCalvexa_Prenotazione_CelleSelezionate_Stato(bool a_valido, const QString& a_errorText, const QStringList& a_celleId,
                                                 std::unique_ptr<TInformazioniTopologia_PiuCelle> a_celleInfo,
                                                 std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> a_celleStatoPO);
    ~TCalvexa_Prenotazione_CelleSelezionate_Stato();
    TCalvexa_Prenotazione_CelleSelezionate_Stato(const TCalvexa_Prenotazione_CelleSelezionate_Stato&) = delete;
    TCalvexa_Prenotazione_CelleSelezionate_Stato& operator=(const TCalvexa_Prenotazione_CelleSelezionate_Stato&) = delete;

    // Handed over once: a second call gives null.
    std::unique_ptr<TInformazioniTopologia_PiuCelle> GetCelleInfo_TakeOwnership();
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> GetCelleStatoPO_TakeOwnership();
    const TInformazioniTopologia_PiuCelle* CelleInfo() const { return FCelleInfo.get(); }
    const TStatoPO_PiuCelle_UnGiorno* CelleStatoPO() const { return FCelleStatoPO.get(); }

    const bool FValido;
    const QString FErrorText;
    const QStringList FCelleId;

private:
    std::unique_ptr<TInformazioniTopologia_PiuCelle> FCelleInfo;
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> FCelleStatoPO;
};

// a_topologia null: the snapshot of the loaded project. The reading is held under its own lock
// while it is read; null counts as a reading with an error.
std::unique_ptr<TCalvexa_Prenotazione_CelleSelezionate_Stato> CelleSelezionate_CreaStatoPrenotazione(
    const std::shared_ptr<const TLetturaStatoSpiaggiaNelPeriodo_Risultato>& a_statoSpiaggia, const QStringList& a_celleId,
    std::shared_ptr<const TTopologia> a_topologia);
