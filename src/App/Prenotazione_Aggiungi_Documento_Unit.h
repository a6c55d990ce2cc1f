#pragma once
// What the add-booking wizard is building, without its screen: the booking being edited (guest,
// people, package, agreement), the purchase document with its rows, the stay set at set-up, the
// chosen spots and their state, the booking state chosen by the operator, and the checks and the
// build of the booking to store. The frame only shows it and forwards the operator's input.
// Main thread only (it reads the project's topology and prices).

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"

class TInformazioniTopologia_PiuCelle;
class TPOS_Acquisto;
class TPrenotazione;
class TPrenotazione_Aggiungi_Righe;
class TStatoPO_PiuCelle_UnGiorno;

// Ordinals are the wizard's modes: never reorder.
enum class TView_PO_Add_Mode_Enum : uint8_t {
    vpoam_AggiungiPrenotazione = 0,                  // a new booking
    vpoam_AggiungiAcquistoAPrenotazioneEsistente = 1,  // a purchase for an existing booking
};

// The wizard's input.
struct TPrenotazioneAggiungi_Dati {
    bool UsaCopiaDate = false;  // the spots and days come from the copy list
    TDateTime Osservazione_DataIniziale = 0;
    int32_t Osservazione_NumeroDiGG = 0;
    QStringList CelleIds;
};

class TPrenotazione_Aggiungi_Documento {
public:
    TPrenotazione_Aggiungi_Documento();
    ~TPrenotazione_Aggiungi_Documento();
    TPrenotazione_Aggiungi_Documento(const TPrenotazione_Aggiungi_Documento&) = delete;
    TPrenotazione_Aggiungi_Documento& operator=(const TPrenotazione_Aggiungi_Documento&) = delete;

    // A set-up for the spots over a span (a_dataA 0 or on a_dataDa's day: one day). Resets
    // everything of the previous use. a_celle and a_stato are copied (null: none, an empty
    // state). "Error Message" for the second mode without an existing booking.
    void ImpostaDati(bool a_tuttaLaStagione, TView_PO_Add_Mode_Enum a_modo, const TPrenotazione* a_esistente,
                     const QString& a_spiaggiaId, const TStatoPO_PiuCelle_UnGiorno* a_stato, TDateTime a_dataDa,
                     TDateTime a_dataA, const TInformazioniTopologia_PiuCelle* a_celle);
    // A set-up from the copy list: the spots and the stay from its items.
    void ImpostaDati_UsaCOPIA(TView_PO_Add_Mode_Enum a_modo, const QString& a_spiaggiaId,
                              const TStatoPO_PiuCelle_UnGiorno* a_stato);
    // The booking, the purchase, the chosen state and package emptied for a new booking.
    void PreparaPerVisualizzazione();
    // The first rows of a set-up: one spot row with its default package per selected spot, one
    // per item of the copy list (a_daCopia), or the spots of a_esistente in the second mode.
    // The message to show (empty for none); the purchase is whole either way.
    QString CreaRigheIniziali(bool a_daCopia, const TPrenotazione* a_esistente);
    // The stay: a_gg days from a_dataDa, morning and afternoon included.
    void ImpostaPermanenzaIniziale(int32_t a_gg, TDateTime a_dataDa);
    // The typed guest name (without ";" and double quotes) as the guest and the customer's
    // display name.
    void ImpostaNomeOspite(const QString& a_testo);
    // The agreement on the booking and the purchase; an empty id removes it.
    void Convenzione_Imposta(const QString& a_convenzioneId);

    // The checks made before a booking code is drawn, in order: a spot row, totals that can be
    // computed, no money that turns negative, a guest name for a stay of two or more days (the
    // stay taken from the purchase).
    // The message to show, or empty when the save can go on.
    QString Controlla_PrimaDelCodice() const;
    // The booking to store with the code drawn, or null when the builder's inputs are
    // incomplete. Raises what the builder raises.
    std::unique_ptr<TPrenotazione> CreaPrenotazioneDaSalvare(const QString& a_codice) const;
    // The state handed to the builder: the chosen one; "Automatico" on a stay begun before today
    // is an occupation.
    TPOTipo_Enum StatoDaSalvare() const;

    static QString Testo_NessunPosto() {
        return QStringLiteral("Non è possibile salvare: Aggiungere almeno un posto spiaggia.");
    }
    static QString Testo_NomeObbligatorio() {
        return QStringLiteral("Nome ospite obbligatorio quando la prenotazione è per 2 o più giorni.");
    }
    // "Errore: Totali non calcolati." then one line per row whose price cannot be computed (or,
    // when none is found, a_errore).
    static QString Testo_TotaliNonCalcolati(const TPOS_Acquisto* a_acquisto, const QString& a_errore = QString());

    TView_PO_Add_Mode_Enum Modo = TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione;
    QString SpiaggiaId;
    bool IsTuttaLaStagione = false;
    QString PO_Id_EsistenteDaEditare;
    TPOTipo_Enum POStato_SelezionatoNellaUI = TPOTipo_Enum::POTipo_NON_SPECIFICATO;
    int32_t Permanenza_NumeroDiGG = 0;
    TDateTime Permanenza_DataDa = 0;
    TDateTime Permanenza_DataA = 0;
    TPrenotazioneAggiungi_Dati DatiInIngresso;
    bool PacchettoSceltoDallUtente = false;
    QString ModalitaDiPagamento;  // never set by the wizard: stays empty

    TPrenotazione* PO_InEditazione() const { return FPO_InEditazione.get(); }
    // The rows controller of the purchase: the spot that takes new rows and the tiles' prices.
    TPrenotazione_Aggiungi_Righe* Righe() const { return FRighe.get(); }
    TPOS_Acquisto* POS_Acquisto() const { return FPOS_Acquisto.get(); }
    const TInformazioniTopologia_PiuCelle* Celle_InfoDaTopologia() const { return FCelle_InfoDaTopologia.get(); }
    const TStatoPO_PiuCelle_UnGiorno* Celle_StatoPO() const { return FCelle_StatoPO.get(); }
    // The chosen spots and their state replaced (a spot added from the beach view); null: empty.
    void SostituisciCelle(std::unique_ptr<TInformazioniTopologia_PiuCelle> a_celle,
                          std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> a_stato);

private:
    void Reset_Comune(TView_PO_Add_Mode_Enum a_modo, const QString& a_spiaggiaId,
                      const TStatoPO_PiuCelle_UnGiorno* a_stato);
    // The rows controller follows the stay and the spots of the set-up.
    void Righe_Sincronizza();

    std::unique_ptr<TPrenotazione> FPO_InEditazione;
    std::unique_ptr<TPOS_Acquisto> FPOS_Acquisto;
    std::unique_ptr<TInformazioniTopologia_PiuCelle> FCelle_InfoDaTopologia;
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> FCelle_StatoPO;
    std::unique_ptr<TPrenotazione_Aggiungi_Righe> FRighe;
};
