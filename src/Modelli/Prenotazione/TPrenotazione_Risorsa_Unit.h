#pragma once
// Resources rented within a booking: one line per catalogue resource with its quantities, an
// optional rental time with the days it spans, the package it comes from, the booked spot it
// belongs to and the purchase row that priced it. Lines come in bulk from a package or one at a
// time by hand; a removed line stays in the list with its removal time.

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class TAcquisti_RowModel;
class TPacchetto;
class TPosizioneSullaSpiaggia;
class TPrenotazione;
class TRisorsa;

// Ordinals are stored: never reorder.
enum class TSorgenteDellaRisorsa_Enum : uint8_t {
    SorgenteDellaRisorsa_NON_SPECIFICATO = 0,
    SorgenteDellaRisorsa_Pacchetto = 1,  // included by a package
    SorgenteDellaRisorsa_PO = 2,         // of the booking
    SorgenteDellaRisorsa_Manuale = 3,    // added by hand
    SorgenteDellaRisorsa_Risorsa = 4,
    SorgenteDellaRisorsa_Spostamento = 5,  // by a spot move
};

class TPrenotazione_Risorsa {
public:
    std::unique_ptr<TPrenotazione_Risorsa> DeepClone() const;
    void CopyFrom(const TPrenotazione_Risorsa* a_source);
    // All fields equal, dates and price exactly.
    bool IsEqualTo(const TPrenotazione_Risorsa* a_other) const;

    // The project's resource with RisorsaId, or null.
    TRisorsa* RisolviRisorsa() const;
    // For a package line: its own package, else the booking's (a_pacchettoId_NellaPO); else null.
    TPacchetto* RisolviPacchetto(const QString& a_pacchettoId_NellaPO) const;
    // The kept name, else the catalogue name.
    QString RisolviNome() const;
    // A kept name of 1 to 3 characters; else the catalogue code, the kept name or the catalogue name.
    QString RisolviCodiceCorto() const;
    // "1 g 3 ore" (short) or "1 giorno 3 ore"; false and empty without a rental time.
    bool RisolviTempo_GG_e_Ore(bool a_corto, QString& a_text) const;
    // Its own dates, else those of its booked spot, else those of the booking (APO may be null).
    void RisolviDate(const TPrenotazione* APO, TDateTime& ADateStart, TDateTime& ADateEnd) const;
    QString ResolveSpotId(const TPrenotazione* ABooking) const;
    TPosizioneSullaSpiaggia* GetBookingSpot(const TPrenotazione* ABooking) const;
    bool IsDeleted() const { return RimossaDT > 0; }
    // Removed now (local time).
    void Delete();
    void SetModified();
    // From a_dataDa (its time kept only when it is today) for a_gg days, to 23:59:59.999 of the last.
    void ImpostaDataDa_GG(TDateTime a_dataDa, uint32_t a_gg);
    void ImpostaDataDa_DataA(TDateTime a_dataDa, TDateTime a_dataA);
    // Not removed, and the day within its dates (a line without dates is used every day).
    bool DeterminaSeUsataNelGiorno(TDateTime a_date) const;

    TDateTime DataDa() const { return FDataDa; }
    TDateTime DataA() const { return FDataA; }

    int32_t PosizioneOrdinale = 0;
    TSorgenteDellaRisorsa_Enum Sorgente = TSorgenteDellaRisorsa_Enum::SorgenteDellaRisorsa_NON_SPECIFICATO;
    TDateTime AggiuntaDT = 0;
    TDateTime ModificataDT = 0;
    TDateTime RimossaDT = 0;  // above 0: removed
    QString RisorsaId;
    QString RisorsaNome;  // empty: the catalogue name
    int32_t QtaTotale = 0;
    int32_t QtaInclusa = 0;
    int32_t QtaExtra = 0;
    Currency PrezzoExtra;
    int32_t TempoGG = 0;
    int32_t TempoOre = 0;
    // DataDa and DataA come here in the stored order; set them with ImpostaDataDa_GG or ImpostaDataDa_DataA.
    int32_t Gruppo = 0;
    QString PacchettoId;  // empty: not due to a package, or due to the booking's own
    QString CellaId;      // empty: the whole booking
    int32_t AcquistoNumeroProgressivo = 0;
    int32_t AcquistoRiga_NumeroProgressivoDiInserimento = 0;
    int32_t Acquisto_RowCella_NumProgr = 0;
    int32_t PostoNellaPrenotazione_NumeroProgressivo = 0;

private:
    TDateTime FDataDa = 0;  // day 0: the dates of the booked spot or of the booking apply
    TDateTime FDataA = 0;
};

class TPrenotazione_Risorsa_Elenco {
public:
    using TCallback = std::function<void(TPrenotazione_Risorsa* a_risorsa)>;

    TPrenotazione_Risorsa_Elenco();
    ~TPrenotazione_Risorsa_Elenco();
    TPrenotazione_Risorsa_Elenco(const TPrenotazione_Risorsa_Elenco&) = delete;
    TPrenotazione_Risorsa_Elenco& operator=(const TPrenotazione_Risorsa_Elenco&) = delete;

    const std::vector<std::unique_ptr<TPrenotazione_Risorsa>>& ReadOnlyList() const { return FRisorse; }
    bool ElencoModificato() const { return FElencoModificato; }
    void SetElencoModificato(bool a_value) { FElencoModificato = a_value; }

    void DeepCopyFrom(const TPrenotazione_Risorsa_Elenco* a_sorgente);
    int Count() const { return int(FRisorse.size()); }
    void Clear();
    int32_t GetPosizioneOrdinaleMax() const;
    int32_t GetGruppoMax() const;
    // A stored line: numbered next when its position is 0.
    void Add_JSONReader(std::unique_ptr<TPrenotazione_Risorsa> a_item);
    // One line per resource of the package (quantity times a_qta), all in one new group.
    void AddFrom(const TPacchetto* a_pacchetto, const QString& a_poPacchettoId, int32_t a_qta, TDateTime a_dataOraDa,
                 int32_t a_gg, int32_t a_hh, bool a_staiCreandoUnaNuovaPrenotazione,
                 const TCallback& a_callback_proc = {});
    // One line by hand; null for no resource.
    TPrenotazione_Risorsa* AddFromRisorsa(const TRisorsa* a_risorsa, int32_t a_qta, TDateTime a_dataOraDa, int32_t a_gg,
                                          int32_t a_hh, bool a_staiCreandoUnaNuovaPrenotazione,
                                          const TAcquisti_RowModel* a_acquistoRow);
    // Removed lines included.
    QList<TPrenotazione_Risorsa*> RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum a_orderBy) const;
    TPrenotazione_Risorsa* Find_byOrdinalPosition(int32_t a_pos) const;
    QList<TPrenotazione_Risorsa*> Select_byCellaId(const QString& a_cellaId,
                                                   TRisorseNelPacchetto_OrderBy_Enum a_orderBy) const;
    // Lines of the spot due to a package, tied to that booked spot or to none, not removed.
    QList<TPrenotazione_Risorsa*> Select_RisorsePerIlPosto_DovuteAlPacchettoDelPosto_NonEliminate(
        const QString& ACellaId, int32_t APSS_NumeroProgressivo) const;
    QList<TPrenotazione_Risorsa*> Select_RisorsePerIlPosto_NonDovuteAlPacchettoDelPosto_NonEliminate(
        const QString& ACellaId, int32_t APSS_NumeroProgressivo) const;
    // By position (then name) or by name (then position); stable; other orders keep the list order.
    static void Sort(QList<TPrenotazione_Risorsa*>& a_array, TRisorseNelPacchetto_OrderBy_Enum a_orderBy);

private:
    std::vector<std::unique_ptr<TPrenotazione_Risorsa>> FRisorse;
    bool FElencoModificato = false;
};
