#pragma once
// How much each agreement was used over a span: the bookings that carry it, their adults and
// minors and the days of stay they add up to (a half day counts one half), grouped from the
// bookings read for the span. The summaries stay valid until the next Aggiorna.

#include <QHash>
#include <QList>
#include <QString>
#include <atomic>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Catalogo/Calvexa_Ospiti_Unit.h"

class TConvenzioni;
class TElencoDi_Prenotazione;
class TPrenotazione;

struct TConvenzioneRiepilogoItem {
    QString PrenotazioneNumero;
    TDateTime PrenotazioneDel = 0;
    TDateTime PrenotazioneDataDa = 0;
    TDateTime PrenotazioneDataA = 0;
    QString OspiteId;
    QString OspiteNome;
    QString OspiteTelefono;
    QString OspiteEmail;
    TOspiteTipo_Enum OspiteTipo = TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO;
    int32_t TotaleAdulti = 0;
    int32_t TotaleMinori = 0;
    Currency TotaleDaPagare;
    Currency TotalePagato;
    Currency TotaleResiduo;
    bool Pagato = false;
    QString ModalitaDiPagamento;

    static std::unique_ptr<TConvenzioneRiepilogoItem> FromBooking(const TPrenotazione* a_po);
};

class TConvenzioneRiepilogo {
public:
    TConvenzioneRiepilogo();
    void AddPOItem(std::unique_ptr<TConvenzioneRiepilogoItem> a_item);  // null ignored
    // By start date, then by guest name (locale order).
    QList<const TConvenzioneRiepilogoItem*> PO_ToArray() const;

    int32_t ViewModelId;
    QString ConvenzioneId;
    QString ConvenzioneDisplayText;
    int32_t NumeroDiPO = 0;
    int32_t NumeroDiAdulti = 0;
    int32_t NumeroDiMinori = 0;
    double NumeroEquivalenteDiGG = 0;

private:
    std::vector<std::unique_ptr<TConvenzioneRiepilogoItem>> FList;
    static std::atomic<int32_t> FCounter;
};

class TConvenzioniRiepilogo {
public:
    TConvenzioniRiepilogo();
    ~TConvenzioniRiepilogo();
    // Every booking with an agreement id counts, whatever its state; the names come from the
    // agreements ("SENZA NOME" when missing or unnamed). Sorted by name, locale order, case
    // significant. Empty without bookings.
    QList<TConvenzioneRiepilogo*> Aggiorna(const TElencoDi_Prenotazione* a_pos, const TConvenzioni* a_convenzioni);
    TConvenzioneRiepilogo* Trova_CR_ViewModelId(int32_t a_id) const;

private:
    std::vector<std::unique_ptr<TConvenzioneRiepilogo>> FList;
    QHash<QString, TConvenzioneRiepilogo*> FDict;
};
