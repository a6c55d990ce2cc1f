#pragma once
// The sectors of a beach and their spots (the cells of the beach grid): place on the drawing,
// place in the grid, numbers, code, price-list row and links; the owning lists with their
// finders, counting and bounding boxes, the display texts of a spot and the regular layout
// that generates a sector's spots. Plain owned models: no modified flag, no change events.

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class TSpiaggia;
class TSettore;
class TTopologia;

// Where a spot's text is drawn within its cell: an integer interpreted by the drawing. A new
// sector has 4; 0, 1 and 5 make the hit area of a spot taller.
using TPosizioneTestoNellaCella_Enum = int32_t;

struct TContaCelle_Risultato {
    int32_t TotaleCelle = 0;
    int32_t TotaleCelle_Visibili = 0;
    // Smallest and largest positive Numero among the visible spots of the last list counted.
    int32_t NumeroMin = 0;
    int32_t NumeroMax = 0;
};

// Bounding box of the visible spots; Valido when there was at least one.
struct TElencoDi_CellaNelSettore_CalcolaDimensioni_Result {
    bool Valido = false;
    float MinX = 0;
    float MinY = 0;
    float MaxX = 0;
    float MaxY = 0;
};

// Ordinals are stored, never reorder.
enum class TElencoDi_CellaNelSettore_SortBy_Enum : uint8_t {
    NonOrdinare = 0,
    NumeroNelSettore = 1,
    Riga_e_Colonna = 2,
    PosizioneNellaCanvas = 3,
};

struct TTopologia_Text_to_SettoreENumero_Result {
    QString OriginalText;
    bool IsEmpty = true;
};

// One spot.
class TCellaNelSettore {
public:
    // The next process-wide view-model id (the first spot of the run has 1).
    TCellaNelSettore();
    ~TCellaNelSettore();
    TCellaNelSettore(const TCellaNelSettore&) = delete;
    TCellaNelSettore& operator=(const TCellaNelSettore&) = delete;

    // A new spot with its own view-model id and every other field copied.
    std::unique_ptr<TCellaNelSettore> DeepClone() const;
    // Every field but the view-model id; nothing for a null source.
    void DeepCopyFrom(const TCellaNelSettore* a_source);

    int32_t ViewModelId() const { return FViewModelId; }

    void ApplicaSpostamentoRelativo(float a_dx, float a_dy);
    // Codice; else Numero above 0; else NumeroNelSettore above 0; else empty.
    QString Get_Code_or_Number_or_SectorNumber_asString() const;
    // The spot's price-list row (its own row, else the project's rule); true when above 0.
    bool FilaPerListino_Risolvi(int32_t& a_filaPerListino, const TSettore* a_settore = nullptr) const;
    // The logical column of the spot; a_colonnaNumero starts as Colonna.
    bool ColonnaLogica_Risolvi(const TSpiaggia* a_spiaggia, const TSettore* a_settore, int32_t& a_colonnaNumero) const;
    // "Fila %d, Posto %d" and its variants (texts 657 to 660), or empty.
    QString Riga_e_Colonna_ToString(const TSpiaggia* a_spiaggia, const TSettore* a_settore,
                                    bool a_separaConVirgola) const;
    // Sector code and number in the sector ("R 12"), by the rules of the beach's editor.
    QString GetDisplayText_CodiceSettore_e_NumeroNelSettore(const TSpiaggia* a_spiaggia,
                                                            const TSettore* a_settore) const;

    int AggiungiAnche_Count() const;
    // Appends unless empty or already present (letter case ignored).
    void AggiungiAnche_Add(const QString& ASpotId);
    // Replaces the list by ASL when ASL is given and not empty; otherwise nothing changes.
    void AggiungiAnche_Assign(const QStringList* ASL);
    // Null until the list is first needed.
    const QStringList* AggiungiAnche() const { return FAggiungiAnche.get(); }

    // How a spot without a row of its own gets one: installed by the price-list rows of the
    // project (the spot's id in, the row out). Without one such a spot has no row (0).
    using TRisolutoreFilaPerListino = std::function<int32_t(const QString& a_cellaId)>;
    static void ImpostaRisolutoreFilaPerListino(TRisolutoreFilaPerListino a_risolutore);

    QString CellaId;
    int32_t Numero = 0;
    int32_t NumeroNelSettore = 0;
    int32_t FilaPerListino = 0;
    int32_t RigaFisica = 0;
    int32_t Colonna = 0;
    int32_t PostoNellaFila = 0;
    bool Visibile = false;
    float Layout_PosX = 0;
    float Layout_PosY = 0;
    float Layout_Larghezza = 0;
    float Layout_Altezza = 0;
    float Layout_Angolo = 0;
    QString Codice;
    QString RisorsaId;
    TIconeArea_Insieme_Enum TipoCella = 0;
    QString Descrizione;
    QString PacchettoPredefinitoId;
    int32_t SogliaOccupazione = 0;

private:
    int32_t FViewModelId;
    std::unique_ptr<QStringList> FAggiungiAnche;
};

// The owning list of a sector's spots, in insertion order.
class TElencoDi_CellaNelSettore {
public:
    TElencoDi_CellaNelSettore();
    ~TElencoDi_CellaNelSettore();
    TElencoDi_CellaNelSettore(const TElencoDi_CellaNelSettore&) = delete;
    TElencoDi_CellaNelSettore& operator=(const TElencoDi_CellaNelSettore&) = delete;

    const std::vector<std::unique_ptr<TCellaNelSettore>>& List() const { return FList; }
    void Clear();
    std::unique_ptr<TElencoDi_CellaNelSettore> DeepClone() const;
    // Appends and owns; nothing for null.
    void Add(std::unique_ptr<TCellaNelSettore> a_cella);
    int Count() const { return int(FList.size()); }

    TContaCelle_Risultato ContaCelle() const;
    // Adds this list's counts to the result; NumeroMin and NumeroMax become this list's.
    void ContaCelle(TContaCelle_Risultato& a_sommaRisultato) const;
    TElencoDi_CellaNelSettore_CalcolaDimensioni_Result CalcolaDimensioneNellaCanvas() const;
    void DeterminaNumeroDiRigheEColonne_SoloCelleVisibili(int32_t& a_righe, int32_t& a_colonne) const;

    TCellaNelSettore* TrovaCella(const QString& a_cellaId) const;
    TCellaNelSettore* TrovaCella_per_CellaViewModelId(int32_t a_spot_viewModelId) const;
    // Exact code; null for an empty code.
    TCellaNelSettore* TrovaCella_perCodice(const QString& a_codice) const;
    TCellaNelSettore* TrovaCella_perRigaColonna(int32_t a_rigaBase1, int32_t a_colonnaBase1) const;
    // The first spot whose hit area holds the point (left and top edges in, right and bottom out).
    TCellaNelSettore* TrovaCella_perPosizione(const TSpiaggia* a_spiaggia, bool AAumentaDimensioneCella,
                                              const TSettore* a_settore, const QPointF& a_point,
                                              bool a_includiCelleNonVisibili, bool a_aggiungiMargini) const;

    void ApplicaSpostamentoRelativo(float a_dx, float a_dy);
    // Borrowed references; sorted unless NonOrdinare (PosizioneNellaCanvas keeps list order).
    QList<TCellaNelSettore*> ToArray(TElencoDi_CellaNelSettore_SortBy_Enum a_orderBy) const;

private:
    std::vector<std::unique_ptr<TCellaNelSettore>> FList;
};

// A regular grid of spots that can generate a sector's spots.
class TSettore_LayoutRegolare {
public:
    void Clear();
    // Righe and Colonne both 0 or less.
    bool IsEmpty() const { return Righe <= 0 && Colonne <= 0; }

    float Larghezza = 0;
    float Altezza = 0;
    bool CalcolaAutomaticamente = false;
    int32_t Righe = 0;
    int32_t Colonne = 0;
    bool DimensioniDellaCellaFissate = false;
    float Cella_Larghezza = 0;
    float Cella_Altezza = 0;
    float DistanzaTraLeRighe = 0;
    float DistanzaTraLeColonne = 0;
};

struct TSettore_Layout_Factory {
    TSettore_Layout_Factory() = delete;
    // The spots of the layout placed from the sector's position, numbered row by row from 1;
    // empty when Righe or Colonne is 0 or less.
    static std::unique_ptr<TElencoDi_CellaNelSettore> GeneraCelle(const TSettore* a_settore,
                                                                  const TSettore_LayoutRegolare* a_layout);
};

// One sector of a beach.
class TSettore {
public:
    TSettore();
    ~TSettore();
    TSettore(const TSettore&) = delete;
    TSettore& operator=(const TSettore&) = delete;

    // A new sector ready to be added: new id, umbrellas (12), text position 4, automatic layout.
    static std::unique_ptr<TSettore> CreaPerAggiungi();
    // Empties id, name, code and spots, TipoCella 0, flags false, opacity 1.0, offsets 0; colour,
    // text position, position and layout stay.
    void Clear();
    // Every field and a deep clone of the spots; the regular layout is not copied.
    std::unique_ptr<TSettore> DeepClone() const;
    void Add(std::unique_ptr<TCellaNelSettore> a_cella);
    // Replaces the spots by those of the regular layout (none for an empty layout); true.
    bool GeneraCelle();
    bool LayoutEsiste() const;
    QString Get_Nome_o_Codice_o_Empty() const;
    void ApplicaSpostamentoRelativo(float a_dx, float a_dy);

    TSettore_LayoutRegolare* LayoutRegolare() { return FLayoutRegolare.get(); }
    const TSettore_LayoutRegolare* LayoutRegolare() const { return FLayoutRegolare.get(); }
    TElencoDi_CellaNelSettore* Celle() { return FCelle.get(); }
    const TElencoDi_CellaNelSettore* Celle() const { return FCelle.get(); }

    QString SettoreId;
    QString SettoreNome;
    QString SettoreCodice;
    uint32_t SettoreColore = 0;
    TIconeArea_Insieme_Enum TipoCella = 0;
    TPosizioneTestoNellaCella_Enum PosizioneTestoNellaCella = 0;
    bool PerimeterVisible = false;
    bool BackgroundVisible = false;
    float BackgroundOpacity = 1.0f;
    int32_t FilaLogica_Offset = 0;
    int32_t ColonnaLogica_Offset = 0;
    float PosizioneX = 0;
    float PosizioneY = 0;

private:
    std::unique_ptr<TSettore_LayoutRegolare> FLayoutRegolare;
    std::unique_ptr<TElencoDi_CellaNelSettore> FCelle;
};

// The owning list of a beach's sectors, in insertion order.
class TElencoDi_Settore {
public:
    static constexpr int kMaxSettori = 50;

    TElencoDi_Settore();
    ~TElencoDi_Settore();
    TElencoDi_Settore(const TElencoDi_Settore&) = delete;
    TElencoDi_Settore& operator=(const TElencoDi_Settore&) = delete;

    const std::vector<std::unique_ptr<TSettore>>& ReadOnlyList() const { return FList; }
    void Clear();
    std::unique_ptr<TElencoDi_Settore> DeepClone() const;
    // Appends and owns; nothing for null. The limit is the caller's (PuoiAggiungere).
    void Add(std::unique_ptr<TSettore> a_settore);
    // Fewer than 50 sectors.
    bool PuoiAggiungere() const { return Count() < kMaxSettori; }
    bool Delete(const QString& a_settoreId);
    int Count() const { return int(FList.size()); }

    TContaCelle_Risultato ContaCelle() const;
    TSettore* Find(const QString& a_settoreId) const;
    TSettore* TrovaSettore_perSettoreCodice(const QString& a_settoreCodice) const;
    TSettore* TrovaSettore_perCellaId(const QString& a_cellaId) const;
    // The first sector whose box of visible spots holds the point.
    TSettore* TrovaSettore_perPosizioneInMetri(const QPointF& a_posInMetri) const;
    bool TrovaCella_perId(const QString& a_cellaId, TSettore*& a_topologiaSettore,
                          TCellaNelSettore*& a_topologiaCella) const;
    TCellaNelSettore* TrovaCella_perId(const QString& a_cellaId) const;
    bool TrovaCella_per_CellaViewModelId(int32_t a_spot_viewModelId, TSettore*& a_settore,
                                         TCellaNelSettore*& a_cella) const;
    TCellaNelSettore* TrovaCella_perCodice(const QString& a_codice) const;
    TCellaNelSettore* TrovaCella_perPosizione(const TSpiaggia* a_spiaggia, bool AAumentaDimensioneCella,
                                              const QPointF& a_point, bool a_includiCelleNonVisibili,
                                              bool a_aggiungiMargini) const;
    // With a code: in the first sector of that code only; without: in any sector.
    TCellaNelSettore* TrovaCella_perRigaColonna(const QString& a_settoreCodice, int32_t a_rigaBase1,
                                                int32_t a_colonnaBase1) const;
    QList<TSettore*> ToArray() const;
    // Another sector (id different from the one to ignore) with the same code / name, letter
    // case ignored.
    bool DeterminaSeCodiceGiaUtilizzato(const QString& a_codice, const QString& a_ignoraSettoreId) const;
    bool DeterminaSeNomeGiaUtilizzato(const QString& a_nome, const QString& a_ignoraSettoreId) const;

private:
    std::vector<std::unique_ptr<TSettore>> FList;
};

struct TTopologiaParser {
    TTopologiaParser() = delete;
    // Not available: raises "Error Message" on every call.
    [[noreturn]] static TTopologia_Text_to_SettoreENumero_Result Text_to_SettoreENumero(const TTopologia* a_topologia,
                                                                                        const QString& a_text);
};
