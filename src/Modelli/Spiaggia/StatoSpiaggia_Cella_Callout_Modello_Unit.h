#pragma once
// What the callout of a touched spot shows and asks, without widgets: the day section's face
// and its requests, column two with the bookings of the spot on the observed day, the badge,
// the quick-action button, the date title and where the panel goes beside the spot. The frames
// only show these and forward the operator's touches.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Spiaggia/SetNoShowCapturedData_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

class TCellaNelSettore;
class TElencoDi_DateEGGConsecutivi;
class TSettore;
class TSpiaggia;
class TElencoDi_Prenotazione;
class TPrenotazione;
class TStatoPO_PiuCelle_UnGiorno;
class TStatoPO_UnaCella_PiuGiorni;

enum class TCellaCalloutStateEnum : int32_t {
    CellaCalloutState_NonVisibile = 0,
    CellaCalloutState_Visibile_PulsantiNonVisibili,
    CellaCalloutState_Visibile_PulsantiVisibili,
};

enum class TCellaCalloutAzioneEnum : int32_t {
    CellaCalloutAzione_Aggiungi_UnGiorno_Mattina = 0,
    CellaCalloutAzione_Aggiungi_UnGiorno_Pomeriggio,
    CellaCalloutAzione_Aggiungi,
    CellaCalloutAzione_AggiungiIntero,
    CellaCalloutAzione_AggiungiIntero_DA_UNO_DeiPeriodiLiberi,
    CellaCalloutAzione_PrenotatoIntero,
    CellaCalloutAzione_NascondiCallout,
    CellaCalloutAzione_AltreOpzioni,
    CellaCalloutAzione_ApriSchedaPO_UsaFPulsanteMostraPO,
    CellaCalloutAzione_ApriSchedaPO_SelezionaDaPOIds,
    CellaCalloutAzione_AggiungiPO_UsaVariabiliFPulsanteAggiungiPO,
};

// What one button will request.
struct TDescrizioneAzionePulsante {
    TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum FAzione =
        TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum::Messaggio_Prenotazione_GiornoOPorzione_Azione_NESSUNA;
    bool FMattinaLibera_MaEGiaPomeriggio = false;  // free, but no longer bookable this morning
    TDateTime FData = 0;
    TSingoloGiorno_Porzione_Enum FPorzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
    QString FPrenotazioneId;
    QString FCellaId;  // never filled here: requests from the day section mean the selected spots

    void Clear() { *this = TDescrizioneAzionePulsante(); }
    void CopyFrom(const TDescrizioneAzionePulsante* a_source) {
        Clear();
        if (a_source) *this = *a_source;
    }
};

// A request as values, ready for InviaDaUI.
struct TCallout_Richiesta {
    TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum Azione =
        TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum::Messaggio_Prenotazione_GiornoOPorzione_Azione_NESSUNA;
    QString POId;
    QString CellaId;
    TDateTime Data = 0;
    int32_t MaxGG = -1;
    TSingoloGiorno_Porzione_Enum Porzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
    void Invia(bool a_usaTimer) const;
};

// Copies of bookings by id: the in-memory cache first, then the beach view's shared reading
// under its use guard; a copy that neither has is left out (a_mancanti counts them).
std::unique_ptr<TElencoDi_Prenotazione> Callout_CopiePrenotazioni(const QStringList& a_ids, int32_t& a_mancanti);

// The badge of the open-booking button: bookings of the spot on the day, with current no-shows.
struct TCallout_Badge {
    static QString Testo(const QStringList& a_ids, TDateTime a_giorno, const QString& a_cellaId);
    // From the counts: "%d", "%d + %dns" or "%dns" ("" for none at all).
    static QString Testo(int32_t a_n, int32_t a_noShow);
    // How the badge shows a text for a_numeroPO bookings.
    struct TAspetto {
        bool Visibile = false;
        QString Testo;
        bool Rettangolo = false;  // the wider rectangle
        int FontSize = 15;
    };
    static TAspetto Aspetto(const QString& a_badge, int32_t a_numeroPO);
};

enum class TSezioneGiorno_Faccia : int32_t { Nessuna = 0, MattinaPomeriggio, Libero, PiuGGPiuPO };

// The day section of the callout, filled from the spot state and the drawing period.
class TSezioneGiorno_Modello {
public:
    TSezioneGiorno_Modello();
    ~TSezioneGiorno_Modello();
    TSezioneGiorno_Modello(const TSezioneGiorno_Modello&) = delete;
    TSezioneGiorno_Modello& operator=(const TSezioneGiorno_Modello&) = delete;

    // a_stato may be null (nothing shown); a_periodoDisegno may be null (the state's own).
    void Contenuto_Aggiorna(const TStatoPO_PiuCelle_UnGiorno* a_stato, const TPeriodoDiOsservazione* a_periodoDisegno);
    // The request of a callout action; false when the action requests nothing.
    bool Richiesta(TCellaCalloutAzioneEnum a_azione, TCallout_Richiesta& a_r) const;
    // What the open-booking and book-free-days buttons do now; false for nothing.
    bool AzionePiuPO(TCellaCalloutAzioneEnum& a_azione) const;
    bool AzionePrenotaPrimoGGLibero(TCellaCalloutAzioneEnum& a_azione) const;

    // Section state
    TDescrizioneAzionePulsante FAzioneMattina, FAzionePomeriggio, FAzioneGiornoIntero;
    QStringList FCelleOsservate_IDArray;
    TPeriodoDiOsservazione_Risolvi_Result FPeriodoDiOsservazione_DateRisolte, FPeriodoDisegno_DateRisolte;
    int32_t FPeriodoDiOsservazione_GG = 0, FPeriodoDisegno_GG = 0;
    int32_t F_gg_liberi = 0, F_gg_occupati = 0;
    int32_t FNumeroDiPO_nellaCella_nelPeriodoDaA = 0;
    int32_t FNumeroDiPeriodiPrenotabili = 0;
    bool FPulsanteMostraPO_Abilitato = false;
    int32_t FPulsanteMostraPO_NumeroDiPO = 0;
    QString FPulsanteMostraPO_NumeroDiPO_AsDisplayText;
    QString FPulsanteMostraPO_POId;
    QStringList FPulsanteMostraPO_POIds;
    QString FPulsanteMostraPO_OspiteNome;
    bool FPulsanteAggiungiPO_Abilitato = false;
    TDateTime FPulsanteAggiungiPO_DataDa = 0;
    int32_t FPulsanteAggiungiPO_MassimoNumeroDiGG = 0;
    std::unique_ptr<TElencoDi_DateEGGConsecutivi> FDateEGGConsecutivi;
    // The free runs within the drawing period, offered by the book-free-days button.
    std::unique_ptr<TElencoDi_DateEGGConsecutivi> FPeriodiLiberiFiltrati;

    // The face
    TSezioneGiorno_Faccia Faccia = TSezioneGiorno_Faccia::Nessuna;
    bool NascondiParteSuperiore = false;  // the callout hides its date title
    QString Libero_Titolo;
    bool Libero_Quadratini = false;  // several days: the day squares under the title
    bool Mattina_Visibile = false, Pomeriggio_Visibile = false;
    QString Mattina_Stile, Pomeriggio_Stile;  // "addtoolbutton" or "infotoolbutton"
    QString PiuGG_Titolo;
    TCallout_Badge::TAspetto Badge;
    bool PulsanteMostraPO_Visibile = false;
    bool PrenotaPrimoGGLibero_Visibile = false;
    QString PrenotaPrimoGGLibero_Testo;

private:
    void StatoSezione_Calcola();
    void BoxPrenotazioni();

    const TStatoPO_PiuCelle_UnGiorno* FStato = nullptr;
    const TPeriodoDiOsservazione* FPeriodoDisegno = nullptr;
};

// Column two: the bookings that hold the spot on the observed day.
struct TCallout_ColonnaDue {
    int32_t POCount = 0;
    QString POId;  // the one booking's id when the count is 1
    QString Titolo;
    QString Testo;
    bool FlagVisibili = false;
    int32_t OspiteFlag = 0;
    bool Telefono = false;
    TDateTime GiornoOsservato = 0;
    // The flags as shown: for each of the five bits, set or not, and its hint.
    struct TFlag {
        bool Cerchio = false;
        bool Si = false;  // yes image (else no image), for the first three
        float Opacita = 0.2f;
        QString Hint;
    };
    TFlag Flag[5];

    // a_bookings: copies of the spot's bookings (may be null); a_iconeVisibili: the two-column form.
    static TCallout_ColonnaDue Calcola(const TStatoPO_PiuCelle_UnGiorno* a_stato, const TPeriodoDiOsservazione* a_periodoDisegno,
                                       const TElencoDi_Prenotazione* a_bookings, bool a_iconeVisibili);
    static TDateTime GiornoOsservato_Da(const TPeriodoDiOsservazione* a_periodoDisegno);
};

// The quick departure or no-show button.
struct TCallout_PulsanteRapido {
    bool Abilitato = false;
    TFastSetNoShowActualAction Azione = TFastSetNoShowActualAction::fsns_No;
    QString Spiegazione;  // the hint
    QString Testo;
    QString Immagine;  // the image library's name
    QString ID, BookingID, BookingCode, GuestName;
    int32_t SpotsCount = 0;
    QStringList SpotsIDs;
    TDateTime ObservedDate = 0;
    int32_t TotalDays = 0;
    bool IsLastDay = false;

    static TCallout_PulsanteRapido Da(const ISetNoShowCapturedData* a_dati);
};

// "%s %d %s" and the other forms of the callout's date title.
QString Callout_TitoloData(const TPeriodoDiOsservazione* a_periodo);

// Where the panel goes, in the viewer's content coordinates. The side the spot's place asks for
// is kept when the whole panel is then in the viewport; else the other side; else the panel is
// moved into the viewport, so that it is never cut whatever the zoom and the scroll.
struct TCallout_Posizionamento {
    struct TInput {
        QRectF Cella;
        float PanelW = 434, PanelH = 283;
        float ArrowW = 23;
        QPointF VP;
        float ClientH = 0;   // the viewer's client height
        float ClientW = 0;   // the viewer's client width; 0: not known, no check across
        float ContentW = 0;  // the viewer's content width
        float ContentH = 0;  // the viewer's content height, which bounds its scroll; 0: no bound
        bool MetaInferiore = false;  // the spot lies in the lower half of the beach
    };
    bool Sopra = false;  // the panel above the spot, its arrow at the bottom
    float Left = 0, Top = 0;
    float ArrowOffset = 0;  // 0: centred
    bool Scorri = false;  // the viewer scrolls down first
    float ScorriVPY = 0;  // the viewport's y after that scroll, within the content
    bool Spostato = false;  // neither side was whole in view: moved inside, over the spot
    static TCallout_Posizionamento Calcola(const TInput& a_in);
};

// The header band: which spot it is.
struct TCallout_SezioneCella {
    uint32_t ColoreChip = 0xFFA9A9A9;
    int32_t IconaTipo = 0;  // the icon set whose icon is shown, 0 for the chip
    QString Numero;
    QString Dettagli1;
    bool Semibold = false;
    float Dettagli1_MargineSopra = 0;
    QString HintCodice, HintFila;

    static TCallout_SezioneCella Vuota() { return TCallout_SezioneCella(); }
    static TCallout_SezioneCella Calcola(const TSpiaggia* a_spiaggia, const TSettore* a_settore, const TCellaNelSettore* a_cella);
    // The touch area's hint over the left half (hide) or the right one (more functions).
    QString Hint(bool a_metaDestra) const;
};
