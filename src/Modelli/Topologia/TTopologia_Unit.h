#pragma once
// The in-memory layout of the establishment: the project header and at most ten beaches, each
// with its sectors of spots. Every finder walks beaches, sectors and spots in stored order and
// answers the first match; ids are compared exactly. Plain owned models: no modified flag, no
// change events; build it on one thread, then only read it while other threads do.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class TSpiaggia;
class TSettore;
class TCellaNelSettore;
class TElencoDiIdStringa;

// Orders of a beach list; ordinals are stored, never reorder.
enum class TElencoDiSpiagge_OrderBy_Enum : uint8_t {
    eds_ob_NonOrdinare = 0,
    eds_ob_NomeSpiaggia = 1,
    eds_ob_CodiceSpiaggia = 2,
    eds_ob_NumeroDiCelleVisibiliNellaSpiaggia = 3,
    eds_ob_PosizioneOrdinale = 4,
};

class TElencoDi_Spiaggia {
public:
    static constexpr int kMaxSpiagge = 10;

    TElencoDi_Spiaggia();
    ~TElencoDi_Spiaggia();
    TElencoDi_Spiaggia(const TElencoDi_Spiaggia&) = delete;
    TElencoDi_Spiaggia& operator=(const TElencoDi_Spiaggia&) = delete;

    const std::vector<std::unique_ptr<TSpiaggia>>& List() const { return FList; }
    void Clear();
    // Deep copies of the beaches in the same order, and the start-up beach id.
    std::unique_ptr<TElencoDi_Spiaggia> DeepClone() const;
    // Fewer than ten beaches.
    bool PuoiAggiungere() const { return Count() < kMaxSpiagge; }
    // Appends and takes the beach (a_spiaggia left empty); false, and the caller keeps it, for
    // null or when the list is full.
    [[nodiscard]] bool Add(std::unique_ptr<TSpiaggia>&& a_spiaggia);
    int Count() const { return int(FList.size()); }
    void Delete(const QString& a_spiaggiaId);
    TSpiaggia* Find(const QString& a_id) const;
    // The beach's name; empty for an empty or unknown id.
    QString GetName(const QString& ABeachId) const;
    QList<TSpiaggia*> ToArray(TElencoDiSpiagge_OrderBy_Enum a_orderBy) const;
    // Ids of unknown beaches last; nothing for eds_ob_NonOrdinare.
    void Sort_BeachIdArray(QStringList& ABeachIdArray, TElencoDiSpiagge_OrderBy_Enum AOrderBy) const;
    // The beach of SpiaggiaId_DaSelezionareAllAvvio, else the first, else null.
    TSpiaggia* DeterminaSpiaggiaDaSelezionareAllAvvio() const;
    bool DeterminaSeCodiceGiaUtilizzato(const QString& a_codice, const QString& a_ignoraSpiaggiaId) const;
    bool DeterminaSeNomeGiaUtilizzato(const QString& a_nome, const QString& a_ignoraSpiaggiaId) const;
    // A free letter as code and a free "Spiaggia %d" as name; true when both were found.
    bool SuggerisciNomePerNuovaSpiaggia(QString& a_codice, QString& a_nome) const;
    bool EsisteAlmenoUnaSpiaggiaCreataConEditorV1() const;
    // Beaches of the second editor; the first one's id, or empty.
    int GetCount_NumeroDiSpiaggia_v2_enabled(QString& a_prima_spiaggiaId) const;
    // Ids of every spot of all beaches, or of the beach with the given id (empty: all).
    std::unique_ptr<TElencoDiIdStringa> ToCellaIdArray(const QString& a_filtroSpiaggiaId_orNull) const;
    // The beaches holding at least one of the spots, in beach order.
    std::unique_ptr<TElencoDiIdStringa> SpotIDs_ToUniqueBeachIDs(const TElencoDiIdStringa* ASpotIDs) const;
    // TSpiaggia::GetCelleNelleFileLogiche of the beach with that id; null for an empty or unknown id.
    std::unique_ptr<TElencoDiIdStringa> GetCelleNelleFileLogiche(const QString& a_spiaggiaId, int32_t a_filaDa,
                                                                 int32_t a_filaA,
                                                                 bool a_includiSoloPostiSpiaggia) const;

    QString SpiaggiaId_DaSelezionareAllAvvio;

private:
    std::vector<std::unique_ptr<TSpiaggia>> FList;
};

class TTopologia : public TObject {
public:
    TTopologia();
    ~TTopologia() override;
    TTopologia(const TTopologia&) = delete;
    TTopologia& operator=(const TTopologia&) = delete;

    // Null only after TakeOwnership.
    TElencoDi_Spiaggia* Spiagge() { return FSpiagge.get(); }
    const TElencoDi_Spiaggia* Spiagge() const { return FSpiagge.get(); }

    // Frees the beaches; the header stays.
    void Clear();
    TSpiaggia* GetSpiaggiaDaSelezionareAllAvvio() const;
    QString GetSpiaggiaIdDaSelezionareAllAvvio() const;

    bool TrovaCella(const QString& a_cellaId, TSpiaggia*& a_spiaggia, TSettore*& a_settore,
                    TCellaNelSettore*& a_cella) const;
    TCellaNelSettore* TrovaCella_SoloCella(const QString& a_cellaId) const;
    bool IsCella(const QString& a_cellaId) const;
    QString CellaId_to_SpiaggiaId(const QString& a_cellaId) const;
    bool TrovaCella_per_CellaViewModelId(int32_t a_spot_viewModelId, TSpiaggia*& a_spiaggia, TSettore*& a_settore,
                                         TCellaNelSettore*& a_cella) const;
    bool TrovaSettore(const QString& a_settoreId, TSpiaggia*& a_spiaggia, TSettore*& a_settore) const;
    // The start-up beach is searched first.
    QString SettoreId_to_SpiaggiaId(const QString& a_settoreId) const;
    TSettore* TrovaSettore_perSettoreCodice(const QString& a_settoreCodice) const;

    // Spot id to its own icon set, over all spots (the first spot of an id wins).
    QHash<QString, TIconeArea_Insieme_Enum> CreateDict_CellaId_TipoCella() const;
    // The spot's icon set, its sector's for 0 and 1; 0 for an empty or unknown id.
    TIconeArea_Insieme_Enum GetTipoCella(const QString& a_cellaId) const;
    bool Is_TipoCella_Bitmap(const QString& a_cellaId) const;
    // Ids of the spots whose Numero or NumeroNelSettore is a_numero, in sectors whose code or
    // name is a_settoreCodiceONome (letter case ignored; any sector when empty).
    QStringList TrovaCelle_CercaPerNumero_RelativoEAssoluto(const QString& a_settoreCodiceONome,
                                                            int32_t a_numero) const;
    // Distinct sector codes and/or names of a beach (all when the id is empty), ordinal order.
    QStringList EstraiCodiciDeiSettori(const QString& a_spiaggiaId, bool a_includiCodiceSettore,
                                       bool a_includiNomeSettore) const;
    // Spots lying in the given rows, once per matching entry of a_righe.
    QList<TCellaNelSettore*> EstraiCelle_CheSiTrovanoNelleRighe(const QString& a_settoreCodice,
                                                                const QList<int32_t>& a_righe) const;
    void ContaCella(int32_t& a_totale, int32_t& a_totaleVisibili) const;
    // Spots of the listed beaches (all beaches for an empty list).
    int32_t NumeroTotaleDiCelle(const QStringList& a_spiaggiaId_array) const;
    std::unique_ptr<TElencoDiIdStringa> ToCellaIdArray(const QString& a_filtroSpiaggiaId_orNull) const;
    // TSpiaggia::GetCelleNelleFileLogiche of the beach with that id; null for an empty or unknown id.
    std::unique_ptr<TElencoDiIdStringa> GetCelleNelleFileLogiche(const QString& a_spiaggiaId, int32_t a_filaDa,
                                                                 int32_t a_filaA,
                                                                 bool a_includiSoloPostiSpiaggia) const;
    bool EsisteAlmenoUnaSpiaggiaCreataConEditorV1() const;
    void CaricaBitmap();
    bool DeallocaBitmapNonNecessarie();
    // Hands the beach list to the caller; the topology is then only to be freed.
    std::unique_ptr<TElencoDi_Spiaggia> TakeOwnership();

    QString ProgettoUID;
    QString RevisioneUID;
    QString Nome;
    QString Descrizione;
    QString CreatoDa;
    TDateTime DataOraDiCreazione = 0;
    QString ModificatoDa;
    TDateTime DataOraDiUltimaModifica = 0;
    int32_t NumeroDiModifiche = 0;

private:
    // The start-up beach first, then the others in list order.
    QList<TSpiaggia*> SpiaggeConAvvioPrima() const;
    // The walk of TrovaCella, answering the positions of the first match.
    bool TrovaCella_Scorri(const QString& a_cellaId, int& a_b, int& a_s, int& a_c) const;
    std::unique_ptr<TElencoDi_Spiaggia> FSpiagge;
    // Spot id to its place, filled on first use and checked against the lists at every use.
    struct TPostiPerId;
    std::unique_ptr<TPostiPerId> FPostiPerId;
};
