#pragma once
// The occupancy of one day, or of the morning or afternoon of one day: every valid booking
// counted on every spot it holds that day, with arrivals, departures, chairs and loungers in use.

#include <QHash>
#include <QString>
#include <memory>

#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"

class TPacchetto_ElementiCount_List;
class TPeriodoDiOsservazione_SingoloGiorno;

class TStatoOccupazioneCelle_GiornoOPorzione final : public TStatoOccupazioneCelle_Abstract {
public:
    // The ids of the default chair and lounger resources.
    static const QString kRisorsaSediaId;
    static const QString kRisorsaSdraioId;

    // The period and the list stay the caller's. a_numeroTotaleDiCelle: spots expected (0:
    // unknown). AIgnore_BookingId: a booking left out (the one being edited).
    TStatoOccupazioneCelle_GiornoOPorzione(const TPeriodoDiOsservazione_SingoloGiorno* a_periodoDiOsservazione,
                                           const TElencoDi_Prenotazione* a_po_list, int32_t a_numeroTotaleDiCelle,
                                           const QString& AIgnore_BookingId);
    ~TStatoOccupazioneCelle_GiornoOPorzione() override;

    const TPeriodoDiOsservazione* GetPeriodoDiOsservazione() const override;
    // Neither is offered for one day: "Error Message".
    void SerializeListToCSV(QString& ASB) const override;
    bool Compare(const TStatoOccupazioneCelle_Abstract* AOther, QString& ASB) const override;

    const TCellaStatoPO_Item* GetStatoCella(const QString& a_cellaId) const override;
    // Counts the booking with its halves limited to those of the period (cancelled and ended
    // ones hold nothing); a booking counted before is taken out first.
    void AggiornaStatoPO_UnGiornoOPorzione(const TPrenotazione* a_po) override;
    void TogliPrenotazione(const QString& a_poId) override;
    void ContaPrenotazione(const TPrenotazione* a_po) override;

    int Count() const { return int(FDictSpotIDSpotStateItem.size()); }
    TDateTime PeriodiDiOsservazione_Start_DateOf() const { return FPeriodiDiOsservazione_Start_DateOf; }

private:
    // The booking-state text rebuilds these from the LAN server's rows.
    friend struct TBookingState_XMLSerializer;
    // Counts one booking (on a_filtroCella only, when given).
    void Internal_Conta(const TPrenotazione* a_po, bool a_daAggiornamento, const QString& a_filtroCella);
    void Internal_TouchCella(const TPrenotazione* a_po, const QString& a_cellaId, bool a_mattina, bool a_pomeriggio,
                             bool a_daAggiornamento);

    std::unique_ptr<TPeriodoDiOsservazione_SingoloGiorno> FPeriodoDiOsservazione;
    QHash<QString, std::shared_ptr<TCellaStatoPO_Item>> FDictSpotIDSpotStateItem;
    TDateTime FPeriodiDiOsservazione_Start_DateOf = 0;
    bool FPM = false;
    bool FPP = false;
    std::unique_ptr<TPacchetto_ElementiCount_List> FPacchetti_Dict_SedieCount;
};
