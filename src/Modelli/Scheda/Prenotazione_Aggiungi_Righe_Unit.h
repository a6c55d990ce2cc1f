#pragma once
// The purchase rows of the add-booking wizard without its screen: one spot row per booked spot
// with its package row (a zero-priced marker: the spot row carries the price), the rows made from
// the selected spots, the copy list or an existing booking, the resources and packages added from
// the tiles, the spot that takes new rows, and the prices the tiles show, computed on copies of
// the purchase. Every change either completes or leaves the purchase as it was, with a message.
// Main thread, on the wizard's purchase (not owned).

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class TAcquisti_RowModel;
class TCellaNelSettore;
class TCopia_List;
class TInformazioniTopologia_PiuCelle;
class TPOS_Acquisto;
class TPrenotazione;
class TStatoPO_PiuCelle_UnGiorno;
class TTopologia;
struct TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione;

// The tiles' fixed ids.
namespace TWrapList_Risorse_Ids {
inline const QString AggiungiPosto = QStringLiteral("{25F12128-3E35-44DC-92D4-9D01E2989F9D}");
inline const QString DeselezionaPacchetto = QStringLiteral("{5FD6FAF1-0112-4AFE-BD10-F96D1ACA81FE}");
inline const QString ImpostarePacchetti = QStringLiteral("{3C24AC9A-F61E-4BFB-A9D5-7A1080A3ADA2}");
}  // namespace TWrapList_Risorse_Ids

// What the wizard's input says of the stay (its FDatiInIngresso and FPermanenza fields).
struct TPrenotazione_Aggiungi_Righe_Periodo {
    bool UsaCopiaDate = false;
    TDateTime Osservazione_DataIniziale = 0;
    int32_t Osservazione_NumeroDiGG = 0;
    bool IsTuttaLaStagione = false;
    int32_t Permanenza_NumeroDiGG = 0;
    TDateTime Permanenza_DataDa = 0;
    TDateTime Permanenza_DataA = 0;
};

// What a tile tap did; the screen shows Messaggio and refreshes what the flags say.
struct TArticolo_Aggiungi_Esito {
    QString Messaggio;                // empty: no message
    bool DocumentoModificato = false;  // refresh rows list, totals and tile prices
    int32_t RigaDaMostrare_VmId = 0;  // the row to scroll to
    bool ApriVistaSpiaggia = false;   // "Aggiungi posto": open the beach view
};

// The price a tile shows for the current spot.
struct TWrapList_PrezzoArticolo {
    QString ModelId;
    bool PrezzoPresente = false;  // false: clear the tile's price
    Currency Prezzo;
    QString Testo;
};

// What choosing a spot from the rows list did.
enum class TPrenotazione_Aggiungi_ScegliPosto_Enum : uint8_t { spe_Nulla = 0, spe_DeselezionaRiga = 1, spe_Cambiato = 2 };

class TPrenotazione_Aggiungi_Righe {
public:
    explicit TPrenotazione_Aggiungi_Righe(TPOS_Acquisto* a_documento);

    TPOS_Acquisto* Documento() const { return FDocumento; }
    void SetDocumento(TPOS_Acquisto* a_documento) { FDocumento = a_documento; }

    // Set by the wizard before the rows are made; the two lists are not owned (may be null).
    TPrenotazione_Aggiungi_Righe_Periodo Periodo;
    const TInformazioniTopologia_PiuCelle* Celle_InfoDaTopologia = nullptr;
    const TStatoPO_PiuCelle_UnGiorno* Celle_StatoPO = nullptr;

    // --- the spot that takes new rows ---
    const QString& CellaId_PerInserimentoRisorse() const { return FCellaId_PerInserimentoRisorse; }
    int32_t Parent_PerInserimentoRisorse_NumProg() const { return FParent_NumProg; }
    int32_t Parent_PerInserimentoRisorse_VmId() const { return FParent_VmId; }
    void PostoPerRisorse_Pulisci();
    // The spot row's name with its kind in front, by insertion number.
    const QHash<int32_t, QString>& Dict_RowNum_CellaNameConTipoDavanti() const { return FDict_RowNum_CellaNameConTipoDavanti; }
    void Dict_Pulisci() { FDict_RowNum_CellaNameConTipoDavanti.clear(); }

    // "Cod. A1", "Num. 12 , Fila 2, Posto 3 , fila listino: 1 , Ombrellone"; a_conTipoDavanti:
    // the kind and a blank in front instead of at the end. Empty for an unknown spot.
    static QString NomeCella(const QString& a_cellaId, bool a_conTipoDavanti);
    // The same from that topology: off the main thread, from a snapshot of the project.
    static QString NomeCella(const TTopologia* a_topologia, const QString& a_cellaId, bool a_conTipoDavanti);

    // The new spot row's view-model id, or 0 when the cell is not in the topology (or the spot
    // could not be priced: UltimoErrore tells, the purchase is as it was).
    int32_t Posto_Aggiungi(const QString& a_cellaId, int32_t a_gg, const QString& a_pacchettoId, bool a_esistente,
                           TDateTime a_primoGiorno);
    // The package (or none, for an empty id) on the spot row of insertion number a_numProgr;
    // false when there is no such spot row.
    [[nodiscard]] bool Posto_ImpostaPacchetto(int32_t a_numProgr, const QString& a_pacchettoId,
                                              int32_t& a_pacchettoRow_VmId);

    const QString& UltimoErrore() const { return FUltimoErrore; }

    // Fill the empty purchase at set-up.
    void Righe_DaCelleSelezionate();
    void Righe_DaCopia(const TCopia_List& a_copia);
    // "Error Message" for no booking.
    void Righe_DaPrenotazioneEsistente(const TPrenotazione* a_prenotazione);

    // A tile tap; the purchase is unchanged whenever a message comes back.
    TArticolo_Aggiungi_Esito Articolo_Aggiungi(const QString& a_itemId);

    // The tiles' prices for the current spot (none without one); the purchase is not touched.
    QList<TWrapList_PrezzoArticolo> WrapList_CalcolaPrezzi(const QStringList& a_pacchettiIds,
                                                           const QStringList& a_risorseIds) const;
    // The current spot's default package, empty without one.
    QString PacchettoPredefinito_PostoCorrente() const;
    // "Tocca per aggiungere a  %s" (two blanks) with the current spot's name; empty without one.
    QString WrapList_Titolo() const;
    // The one beach of the selected spots, empty when they lie on none or several.
    QString SpiaggiaUnica() const;

    // The creation information of the wizard's period: quantity 1, the stay, the larger of the
    // observed and the stayed days, and the price-list row of the first selected spot.
    void InfoDaPeriodo(TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione& a_info) const;

    // A tap on a spot's header (or the left of its row).
    TPrenotazione_Aggiungi_ScegliPosto_Enum ScegliPosto(int32_t a_numProgr);

private:
    // Runs a_fn; on an exception the purchase goes back to what it was and its text is answered.
    QString Transazione(const std::function<void()>& a_fn);
    int32_t Internal_PostoAggiungi(const QString& a_cellaId, int32_t a_gg, const QString& a_pacchettoId, bool a_esistente,
                                   TDateTime a_primoGiorno);
    bool Internal_ImpostaPacchetto(int32_t a_numProgr, const QString& a_pacchettoId, int32_t& a_vmId);
    // The row for a resource under the current spot, or null with a message.
    std::unique_ptr<TAcquisti_RowModel> CreaRigaRisorsa(TPOS_Acquisto* a_doc, const QString& a_risorsaId,
                                                        QString& a_messaggio) const;
    TPOS_Acquisto* FDocumento;
    QString FCellaId_PerInserimentoRisorse;
    int32_t FParent_NumProg = 0;
    int32_t FParent_VmId = 0;
    QHash<int32_t, QString> FDict_RowNum_CellaNameConTipoDavanti;
    QString FUltimoErrore;
};
