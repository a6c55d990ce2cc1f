/*
 * Holds the working state of one add-booking session and turns it into a booking to store. A
 * set-up (ImpostaDati or ImpostaDati_UsaCOPIA) comes first, then CreaRigheIniziali fills the
 * purchase; before saving, Controlla_PrimaDelCodice returns the first obstacle and
 * CreaPrenotazioneDaSalvare feeds everything to the builder. The rows controller works on the same
 * purchase object and sees the spots and their state through raw pointers, which Righe_Sincronizza
 * refreshes.
 */
#include "App/Prenotazione_Aggiungi_Documento_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "App/AggiungiPO_Helper_Unit.h"
#include "Modelli/Prenotazione/CaratteriNonConsentitiNeiCampi_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Base/Copia_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Scheda/Prenotazione_Aggiungi_Totali_Unit.h"
#include "Modelli/Scheda/Prenotazione_Aggiungi_Righe_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Foundation/Traduci_Unit.h"

// The rows controller receives a raw pointer to the purchase, so FPOS_Acquisto must stay declared
// before FRighe: members are built in declaration order and destroyed in reverse.
TPrenotazione_Aggiungi_Documento::TPrenotazione_Aggiungi_Documento()
    : FPO_InEditazione(std::make_unique<TPrenotazione>()), FPOS_Acquisto(std::make_unique<TPOS_Acquisto>()),
      FCelle_StatoPO(std::make_unique<TStatoPO_PiuCelle_UnGiorno>()),
      FRighe(std::make_unique<TPrenotazione_Aggiungi_Righe>(FPOS_Acquisto.get())) {}

// Defaulted here because the header only forward-declares the owned types, and unique_ptr needs
// them complete to delete them.
TPrenotazione_Aggiungi_Documento::~TPrenotazione_Aggiungi_Documento() = default;

void TPrenotazione_Aggiungi_Documento::Reset_Comune(TView_PO_Add_Mode_Enum a_modo, const QString& a_spiaggiaId,
                                                    const TStatoPO_PiuCelle_UnGiorno* a_stato) {
    // An unknown mode value raises before this method changes anything.
    if (a_modo != TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione &&
        a_modo != TView_PO_Add_Mode_Enum::vpoam_AggiungiAcquistoAPrenotazioneEsistente)
        throw Exception(ErrorMessageText());
    Modo = a_modo;
    SpiaggiaId = a_spiaggiaId;
    // The caller keeps its own state object, and a null one becomes an empty object. The rows
    // controller still points at the replaced object until Righe_Sincronizza runs, so both set-ups
    // must end with that call.
    FCelle_StatoPO = a_stato ? a_stato->DeepClone() : std::make_unique<TStatoPO_PiuCelle_UnGiorno>();
    FPOS_Acquisto->Clear();
    PreparaPerVisualizzazione();
}

void TPrenotazione_Aggiungi_Documento::ImpostaDati(bool a_tuttaLaStagione, TView_PO_Add_Mode_Enum a_modo,
                                                   const TPrenotazione* a_esistente, const QString& a_spiaggiaId,
                                                   const TStatoPO_PiuCelle_UnGiorno* a_stato, TDateTime a_dataDa,
                                                   TDateTime a_dataA,
                                                   const TInformazioniTopologia_PiuCelle* a_celle) {
    // Checked before any field is written, so this refusal leaves the previous set-up as it was.
    if (a_modo == TView_PO_Add_Mode_Enum::vpoam_AggiungiAcquistoAPrenotazioneEsistente && !a_esistente)
        throw Exception(ErrorMessageText());
    IsTuttaLaStagione = a_tuttaLaStagione;
    PO_Id_EsistenteDaEditare = a_esistente ? a_esistente->Id : QString();
    Reset_Comune(a_modo, a_spiaggiaId, a_stato);
    if (a_celle) {
        FCelle_InfoDaTopologia = std::make_unique<TInformazioniTopologia_PiuCelle>();
        FCelle_InfoDaTopologia->DeepCopyFrom(a_celle);
    } else {
        // No spots is kept as null here, not as an empty list.
        FCelle_InfoDaTopologia.reset();
    }
    const TDateTime da = DateTimeCore::DateOf(a_dataDa);
    const TDateTime a = DateTimeCore::DateOf(a_dataA);
    // Both ends count, and times of day are ignored: 10 June 18:00 to 12 June 08:00 gives 3 days.
    // An end that is 0, on the same day or earlier gives 1.
    const int32_t gg = (a_dataA == 0 || a <= da) ? 1 : int32_t(a - da) + 1;
    DatiInIngresso = TPrenotazioneAggiungi_Dati();
    DatiInIngresso.Osservazione_DataIniziale = a_dataDa;
    DatiInIngresso.Osservazione_NumeroDiGG = gg;
    ImpostaPermanenzaIniziale(gg, a_dataDa);
    // Must come last, since it copies the stay and the input data set just above; any earlier and
    // the rows controller would work with the previous ones.
    Righe_Sincronizza();
}

void TPrenotazione_Aggiungi_Documento::ImpostaDati_UsaCOPIA(TView_PO_Add_Mode_Enum a_modo, const QString& a_spiaggiaId,
                                                            const TStatoPO_PiuCelle_UnGiorno* a_stato) {
    IsTuttaLaStagione = false;
    PO_Id_EsistenteDaEditare.clear();
    Reset_Comune(a_modo, a_spiaggiaId, a_stato);
    const TCopia_List& copia = TCopia_Manager::Copia();
    TDateTime da = 0, a = 0;
    (void)copia.GetDateMinMax(da, a);
    // Both ends count here too: a first and last day five days apart give 6, equal dates give 1.
    const int32_t gg = (a <= da) ? 1 : int32_t(a - da) + 1;
    DatiInIngresso = TPrenotazioneAggiungi_Dati();
    DatiInIngresso.UsaCopiaDate = true;
    DatiInIngresso.Osservazione_DataIniziale = da;
    DatiInIngresso.Osservazione_NumeroDiGG = gg;
    FCelle_InfoDaTopologia = std::make_unique<TInformazioniTopologia_PiuCelle>();
    // Items without a spot id add no spot; the others are added by id alone, with no topology
    // object.
    for (const TCopia_Item& item : copia.ToArray())
        if (!item.CellaId.isEmpty()) FCelle_InfoDaTopologia->Add(nullptr, item.CellaId);
    ImpostaPermanenzaIniziale(gg, da);
    Righe_Sincronizza();
}

void TPrenotazione_Aggiungi_Documento::Righe_Sincronizza() {
    // The period is copied by value, so a later change to the stay fields reaches the controller
    // only through another call. The two pointers at the end are lent, not owned.
    TPrenotazione_Aggiungi_Righe_Periodo& p = FRighe->Periodo;
    p.UsaCopiaDate = DatiInIngresso.UsaCopiaDate;
    p.Osservazione_DataIniziale = DatiInIngresso.Osservazione_DataIniziale;
    p.Osservazione_NumeroDiGG = DatiInIngresso.Osservazione_NumeroDiGG;
    p.IsTuttaLaStagione = IsTuttaLaStagione;
    p.Permanenza_NumeroDiGG = Permanenza_NumeroDiGG;
    p.Permanenza_DataDa = Permanenza_DataDa;
    p.Permanenza_DataA = Permanenza_DataA;
    FRighe->Celle_InfoDaTopologia = FCelle_InfoDaTopologia.get();
    FRighe->Celle_StatoPO = FCelle_StatoPO.get();
}

QString TPrenotazione_Aggiungi_Documento::CreaRigheIniziali(bool a_daCopia, const TPrenotazione* a_esistente) {
    // The stay fields are public and may have changed since the set-up, so they are copied again
    // before any row is made.
    Righe_Sincronizza();
    FRighe->PostoPerRisorse_Pulisci();
    try {
        // The mode is tested first: when a purchase is added to an existing booking, a_daCopia has
        // no effect.
        if (Modo == TView_PO_Add_Mode_Enum::vpoam_AggiungiAcquistoAPrenotazioneEsistente)
            FRighe->Righe_DaPrenotazioneEsistente(a_esistente);
        else if (a_daCopia)
            FRighe->Righe_DaCopia(TCopia_Manager::Copia());
        else
            FRighe->Righe_DaCelleSelezionate();
    } catch (const std::exception& e) {
        // A raised error becomes the message to show; otherwise the text comes from the rows
        // controller's last error.
        return ExceptionMessageText(e);
    }
    return FRighe->UltimoErrore();
}

void TPrenotazione_Aggiungi_Documento::PreparaPerVisualizzazione() {
    // Booking and purchase are emptied in place, not recreated, so the rows controller's pointer
    // and those handed out by the getters stay valid.
    FPO_InEditazione->PreparaPerAggiungiPrenotazione();
    FPOS_Acquisto->Clear();
    FRighe->PostoPerRisorse_Pulisci();
    FRighe->Dict_Pulisci();
    PacchettoSceltoDallUtente = false;
    POStato_SelezionatoNellaUI = TPOTipo_Enum::POTipo_NON_SPECIFICATO;
}

void TPrenotazione_Aggiungi_Documento::ImpostaPermanenzaIniziale(int32_t a_gg, TDateTime a_dataDa) {
    Permanenza_NumeroDiGG = a_gg;
    Permanenza_DataDa = a_dataDa;
    // The last day is included: 3 days from 10 June end on 12 June, and 1 day ends where it
    // starts. a_gg must be at least 1, as both set-ups ensure, or the end would fall before the
    // start.
    Permanenza_DataA = DateTimeCore::DateOf(a_dataDa) + (a_gg - 1);
    FPO_InEditazione->ImpostaPermanenza(Permanenza_DataDa, true, Permanenza_DataA, true);
}

void TPrenotazione_Aggiungi_Documento::ImpostaNomeOspite(const QString& a_testo) {
    // Normalised once and stored in both places so that they agree. The mandatory-name check later
    // sees this text, not the typed one.
    const QString nome = TCharsNotUsedHelper::Normalize(a_testo);
    FPO_InEditazione->OspiteNome = nome;
    FPO_InEditazione->ClienteNellaPO()->NomeVisualizzato = nome;
}

void TPrenotazione_Aggiungi_Documento::Convenzione_Imposta(const QString& a_convenzioneId) {
    // Booking and purchase must change together, because the builder later receives the purchase
    // and the booking's list id side by side.
    FPO_InEditazione->SetListinoId(a_convenzioneId);
    if (a_convenzioneId.isEmpty())
        FPOS_Acquisto->Convenzione_Clear();
    else
        FPOS_Acquisto->Convenzione_Set(a_convenzioneId);
}

QString TPrenotazione_Aggiungi_Documento::Testo_TotaliNonCalcolati(const TPOS_Acquisto* a_acquisto,
                                                                   const QString& a_errore) {
    QString righe;
    if (a_acquisto)
        for (const TAcquisti_RowModel* r : a_acquisto->ToArray()) {
            if (!r || r->IsDeleted || r->PrioritaPrezzoTotale) continue;
            bool valida = false;
            try {
                // A row that raises counts as having no valid price, so the loop goes on and can
                // name the other failing rows too. Two such rows, the first with a reason, give "-
                // A: reason" and "- B" on separate lines.
                valida = r->CalcolaPrezzoTotaleDiRiga().RisultatoValido;
            } catch (const std::exception&) {
                valida = false;
            }
            if (valida) continue;
            righe += QStringLiteral("\n- ") + r->Nome;
            if (!r->Prezzo_DeterminaErrore.isEmpty()) righe += QStringLiteral(": ") + r->Prezzo_DeterminaErrore;
        }
    // The rows in error say more than the raised text; that is shown only when no row is named.
    if (righe.isEmpty() && !a_errore.isEmpty()) righe = u'\n' + a_errore;
    return TTraduci::Id(2597) + righe;
}

QString TPrenotazione_Aggiungi_Documento::Controlla_PrimaDelCodice() const {
    if (FPOS_Acquisto->Count_Cells_NotDeleted() <= 0) return Testo_NessunPosto();
    try {
        // Totals can fail in two ways, by a result that is not OK or by an exception; only the
        // second has a text to pass on.
        if (!FPOS_Acquisto->CalcolaTotali().RisultatoOK) return Testo_TotaliNonCalcolati(FPOS_Acquisto.get());
    } catch (const std::exception& e) {
        return Testo_TotaliNonCalcolati(FPOS_Acquisto.get(), ExceptionMessageText(e));
    }
    // A booking never stores negative money (a discount beyond the total, paid or residual out of it).
    if (const QString denaro = TPrenotazione_Aggiungi_Totali::ControllaDenaro(FPOS_Acquisto.get()); !denaro.isEmpty())
        return denaro;
    if (FPO_InEditazione->OspiteNome.isEmpty()) {
        TDateTime da = 0, a = 0;
        // The span comes from the purchase rows, not from the stay fields. 10 June to 10 June
        // passes without a name, 10 to 11 June does not; if no dates are found, no name is asked
        // for.
        if (FPOS_Acquisto->GetDate_MinMax_CellsRisorsePacchetti(da, a) &&
            DateTimeCore::DateOf(a) > DateTimeCore::DateOf(da))
            return Testo_NomeObbligatorio();
    }
    return QString();
}

TPOTipo_Enum TPrenotazione_Aggiungi_Documento::StatoDaSalvare() const {
    // Compared by day: with no state chosen, a stay begun yesterday becomes an occupation, while
    // one beginning today stays unspecified. A state chosen by the operator is returned unchanged.
    if (POStato_SelezionatoNellaUI == TPOTipo_Enum::POTipo_NON_SPECIFICATO &&
        TClock::Today() > DateTimeCore::DateOf(Permanenza_DataDa))
        return TPOTipo_Enum::POTipo_Occupazione;
    return POStato_SelezionatoNellaUI;
}

std::unique_ptr<TPrenotazione> TPrenotazione_Aggiungi_Documento::CreaPrenotazioneDaSalvare(const QString& a_codice) const {
    TCreaPO_PerAggiungi crea;
    crea.ImpostaCodice(a_codice);
    crea.ImpostaStato(StatoDaSalvare());
    crea.ImpostaPermanenza_DaAcquisti(FPOS_Acquisto.get());
    if (DatiInIngresso.UsaCopiaDate)
        crea.ImpostaCelle_DaCOPIA();
    else
        crea.ImpostaCelle(FCelle_InfoDaTopologia.get());
    const TPOS_Acquisti* acquisti = FPO_InEditazione->POS_Acquisti();
    // Numbered before the purchase goes to the builder, starting from 1 if the booking has no
    // purchase list. This writes to the document's own purchase even though the method is const,
    // since constness does not extend through the unique_ptr.
    FPOS_Acquisto->NumeroProgressivo = acquisti ? acquisti->GetProssimoNumeroProgressivo() : 1;
    crea.ImpostaPacchetto(FPO_InEditazione->PacchettoId);
    crea.ImpostaAcquisti(FPOS_Acquisto.get(), ModalitaDiPagamento, FPO_InEditazione->ListinoId());
    crea.ImpostaPO(FPO_InEditazione.get());
    return crea.CreaPO();
}

void TPrenotazione_Aggiungi_Documento::SostituisciCelle(std::unique_ptr<TInformazioniTopologia_PiuCelle> a_celle,
                                                       std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> a_stato) {
    // Takes ownership of both objects; a null spot list becomes an empty one here, whereas
    // ImpostaDati keeps it null.
    FCelle_InfoDaTopologia = a_celle ? std::move(a_celle) : std::make_unique<TInformazioniTopologia_PiuCelle>();
    FCelle_StatoPO = a_stato ? std::move(a_stato) : std::make_unique<TStatoPO_PiuCelle_UnGiorno>();
}
