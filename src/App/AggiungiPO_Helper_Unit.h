#pragma once
// A new booking built from what the add-booking wizard collected: the stay, the chosen spots (or
// the copy list), the package, the purchase document, the agreement, the booking being edited
// (guest and people) and the state chosen by the operator. It draws the booking code, books one
// position per spot row, lists the resources bought for those spots, keeps a copy of the purchase
// with a payment for what was paid, and sets the totals. One instance builds one booking, on the
// main thread (it reads the project's topology and resources).

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"

class IBookingCode_Repository;
class TAcquisti_RowModel;
class TInformazioniTopologia_PiuCelle;
class TInformazioniTopologia_UnaCella;
class TPOS_Acquisto;
class TPosizioneSullaSpiaggia;
class TPrenotazione;
class TPrenotazione_Risorsa_Elenco;

class TCreaPO_PerAggiungi {
public:
    TCreaPO_PerAggiungi();
    ~TCreaPO_PerAggiungi();
    TCreaPO_PerAggiungi(const TCreaPO_PerAggiungi&) = delete;
    TCreaPO_PerAggiungi& operator=(const TCreaPO_PerAggiungi&) = delete;

    // The package id the package step gives for a package typed by hand; stored as no package.
    static QString PacchettoIdCustom() { return QStringLiteral("---pacchetto_id_custom---"); }

    void ImpostaStato(TPOTipo_Enum a_stato);
    // The stay over the purchase's spot, resource and package rows; "Error Message" when there is
    // no purchase or it has no dates.
    void ImpostaPermanenza_DaAcquisti(const TPOS_Acquisto* a_acquisti);
    void ImpostaPermanenza_DateStart_DateEnd(TDateTime a_dateStart, TDateTime a_dateEnd);
    // The wizard's arrival includes the morning; the flag is there for the state rules.
    void ImpostaPermanenza_DateStart_GG(int32_t a_gg, TDateTime a_dateStart, bool a_arrivoIncludeMattina = true);
    // The wizard always books the whole day; the portion is there for the state rules.
    void ImpostaPermanenza_1G(TDateTime a_data,
                              TSingoloGiorno_Porzione_Enum a_porzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    // Nothing for null.
    void ImpostaCelle(const TInformazioniTopologia_PiuCelle* a_celle);
    void ImpostaCelle_DaCOPIA();
    void ImpostaPacchetto(const QString& a_pacchettoId);
    void ImpostaAcquisti(TPOS_Acquisto* a_acquisti, const QString& a_modalitaDiPagamento,
                         const QString& a_convenzioneId);
    void ImpostaPO(const TPrenotazione* a_po);
    // Where the booking code comes from; by default the repository of the data location.
    void ImpostaBookingCodeRepository(std::shared_ptr<IBookingCode_Repository> a_repository);
    // A code drawn beforehand (on a pool task): the build then draws none. Nothing for empty.
    void ImpostaCodice(const QString& a_codice);

    // The new booking, or null when the stay, the spots, the package, the purchase or the booking
    // being edited was not set. Raises the "[Crea Prenotazione] ..." texts for invalid inputs, and
    // "Errore: Totali non calcolati." (before any code is drawn) when the purchase's totals cannot
    // be computed: such a booking is never stored.
    std::unique_ptr<TPrenotazione> CreaPO();

    bool NuovoCodice_Creato() const { return FNuovoCodice_Creato; }
    const QString& NuovoCodice() const { return FNuovoCodice; }
    int32_t NumeroDiGiorni() const { return FNumeroDiGiorni; }
    int32_t NumeroDiCelle() const { return FNumeroDiCelle; }

    std::unique_ptr<TPrenotazione_Risorsa_Elenco> CreaElencoRisorse(TPrenotazione* a_po, const TPOS_Acquisto* a_acquisti,
                                                                    const QString& a_pacchettoId, bool a_daAcquisti);
    // The number of resources added to a_elenco.
    int32_t AddToElencoRisorse(TPrenotazione* a_po, const TPOS_Acquisto* a_acquisti, const QString& a_pacchettoId,
                               TPrenotazione_Risorsa_Elenco* a_elenco, bool a_daAcquisti);
    static std::unique_ptr<TPrenotazione_Risorsa_Elenco> CreaElencoRisorseDa(TPrenotazione* a_po,
                                                                             const TPOS_Acquisto* a_acquisti,
                                                                             const QString& a_pacchettoId,
                                                                             bool a_daAcquisti);
    static int32_t AggiornaElencoRisorseDa(TPrenotazione* a_po, const TPOS_Acquisto* a_acquisti,
                                           const QString& a_pacchettoId, TPrenotazione_Risorsa_Elenco* a_elenco,
                                           bool a_daAcquisti);
    static std::unique_ptr<TPosizioneSullaSpiaggia> CreaPosizioneSullaSpiaggia(
        const TPrenotazione* a_po, const TInformazioniTopologia_UnaCella* a_cella,
        const TPOS_Acquisto* a_acquisti = nullptr, const TAcquisti_RowModel* a_row = nullptr);

private:
    void CreaPO_GeneraCodice();
    TPOTipo_Enum DeterminaStato() const;
    int CreaPO_PosizioniDaCopia(TPrenotazione* a_po) const;
    int CreaPO_PosizioniDaRighe(TPrenotazione* a_po) const;

    bool FStato_Impostato = false;
    bool FPermanenza_Impostata = false;
    bool FCelle_Impostata = false;
    bool FPacchetto_Impostato = false;
    bool FAcquisti_Impostato = false;
    bool FPO_Impostata = false;
    TPOTipo_Enum FStato = TPOTipo_Enum::POTipo_NON_SPECIFICATO;
    bool FNuovoCodice_Creato = false;
    QString FNuovoCodice;
    int32_t FNumeroDiGiorni = 0;
    TDateTime FUnGiorno_Data = 0;
    TSingoloGiorno_Porzione_Enum FUnGiorno_Porzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
    TDateTime FPiuGiorni_DataArrivo = 0;
    bool FPiuGiorni_DataArrivoIncludeMattina = false;
    TDateTime FPiuGiorni_DataPartenza = 0;
    bool FPiuGiorni_DataPartenzaIncludePomeriggio = false;
    int32_t FNumeroDiCelle = 0;
    std::unique_ptr<TInformazioniTopologia_PiuCelle> FCelle;
    bool FCelle_UsaDaCOPIA = false;
    QString FPacchettoId_SelezionatoNellElenco;
    TPOS_Acquisto* FAcquisti_Weak = nullptr;
    QString FModalitaDiPagamento;
    QString FConvenzioneId;
    const TPrenotazione* FPOInEditazione_Weak = nullptr;
    std::shared_ptr<IBookingCode_Repository> FBookingCodeRepository;
};
