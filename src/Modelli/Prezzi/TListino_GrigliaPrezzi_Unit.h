#pragma once
// A price grid: rows (seasons, or ranges of price-list rows "file") by columns (quantities, hours,
// numbers of days or column codes), whose cells hold prices, percentages or quantities; and the
// lookups that read the price of a stay from it.
//
// Storage: exactly Righe_Numero x Colonne_Numero cell records, always in row-major order, so a
// cell is found by its coordinates in constant time and the price lookups never allocate when no
// explanation text is asked for. Positions outside the grid are refused: nothing is written,
// readers answer empty values.
//
// A grid is a plain value (copyable, movable) used by one thread at a time; the row titles that
// name seasons and sectors ask a process-wide source installed by the application data.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"

// Unit of the rows; the ordinal is stored in the JSON ("ru").
enum class TListino_GrigliaPrezzi_Riga_UdM_Enum : uint8_t {
    l_gp_r_udm_NonSpecificato = 0,
    l_gp_r_udm_Stagioni = 1,  // one season per row: ModelId is the season's id
    l_gp_r_udm_Fila = 2,      // a range ValoreMin..ValoreMax of price-list row numbers
};

// Unit of the columns ("cu").
enum class TListino_GrigliaPrezzi_Colonna_UdM_Enum : uint8_t {
    l_gp_c_udm_NonSpecificato = 0,
    l_gp_c_udm_Quantita = 1,
    l_gp_c_udm_TempoInOre = 2,
    l_gp_c_udm_TempoInGiorni = 3,  // days 1..1000, or a column code above 1000
    l_gp_c_udm_Speciale = 4,       // column codes
};

// Unit of the cells ("vu").
enum class TListino_GrigliaPrezzi_Cella_UdM_Enum : uint8_t {
    l_gp_cella_udm_NonSpecificato = 0,
    l_gp_cella_udm_PrezzoConIVA = 1,
    l_gp_cella_udm_PrezzoSenzaIVA = 2,
    l_gp_cella_udm_Percentuale = 3,  // 0 to 100
    l_gp_cella_udm_Quantita = 4,
};

// Column values above 1000 are codes rather than numbers.
namespace TListino_GrigliaPrezzi_Codici {
constexpr int32_t kMassimoNumero = 1000;
constexpr int32_t kMattina = 2101;
constexpr int32_t kPomeriggio = 2102;
constexpr int32_t kMezzaGiornata = 2103;
constexpr int32_t kBlocco1gg = 2201;
constexpr int32_t kBlocco7gg = 2207;
constexpr int32_t kBlocco14gg = 2214;
constexpr int32_t kBlocco15gg = 2215;
constexpr int32_t kBlocco21gg = 2221;
constexpr int32_t kBlocco30gg = 2230;
constexpr int32_t kStagionale = 2301;
constexpr int32_t kFestivi = 2801;
constexpr int32_t kFeriali = 2802;
constexpr int32_t kMaggiorazionePrefestivi = 2803;
constexpr int32_t kMaggiorazioneFestivi = 2804;
constexpr int32_t kMaggiorazioneSabato = 2805;
constexpr int32_t kMaggiorazioneDomenica = 2806;
}  // namespace TListino_GrigliaPrezzi_Codici

struct TListino_GrigliaPrezzi_Riga {
    int32_t RowIndexBase0 = 0;  // always the row's position
    QString ModelId;            // a season's id, may be empty
    int32_t ValoreMin = 0;
    int32_t ValoreMax = 0;  // 0 or less: a single value
    QString DisplayText;    // empty: a computed title

    void DeepCopyFrom(const TListino_GrigliaPrezzi_Riga& a_source) { *this = a_source; }
    // Index and values equal; ModelId and DisplayText equal without regard to case.
    bool IsEqualTo(const TListino_GrigliaPrezzi_Riga& a_other) const;
    // ValoreMin below 0 and ValoreMax 0 or less.
    bool IsValueEmpty() const { return ValoreMin < 0 && ValoreMax <= 0; }
};

struct TListino_GrigliaPrezzi_Colonna {
    int32_t ColumnIndexBase0 = 0;
    int32_t Valore = 0;   // a number, the first value of a range, or a column code
    int32_t ValoreB = 0;  // last value of the range; 0 or less: a single value
    QString DisplayText;

    void CopyFrom(const TListino_GrigliaPrezzi_Colonna& a_source) { *this = a_source; }
    // Index and values equal; DisplayText equal without regard to case.
    bool IsEqualTo(const TListino_GrigliaPrezzi_Colonna& a_other) const;
};

struct TListino_GrigliaPrezzi_ItemRec {
    int32_t RigaBase0 = 0;
    int32_t ColonnaBase0 = 0;
    bool Esiste = false;  // the cell holds a value (a price of 0 included)
    Currency Prezzo;

    void DeepCopyFrom(const TListino_GrigliaPrezzi_ItemRec& a_source) { *this = a_source; }
    bool IsEqualTo(const TListino_GrigliaPrezzi_ItemRec& a_other) const {
        return RigaBase0 == a_other.RigaBase0 && ColonnaBase0 == a_other.ColonnaBase0 && Esiste == a_other.Esiste &&
               Prezzo == a_other.Prezzo;
    }
};

// What the row titles need from the loaded project. Called from any thread.
class IListino_GrigliaPrezzi_FonteTitoli {
public:
    virtual ~IListino_GrigliaPrezzi_FonteTitoli();
    // The season's name and its short from-to text (without the number of days); false when
    // no season has that id.
    virtual bool TrovaStagione(const QString& a_stagioneId, QString& a_nome, QString& a_dataDaA_Short) const = 0;
    // The sector's name, else its code, else empty; false when no sector has that id.
    virtual bool TrovaSettore(const QString& a_settoreId, QString& a_nomeOCodice) const = 0;
};

class TListino_GrigliaPrezzi : public TObject {
public:
    // Bounds of a grid. Sizes above them are taken as them; the JSON reader refuses them.
    static constexpr int32_t kMaxRighe = 1000;
    static constexpr int32_t kMaxColonne = 1024;

    // Empty texts, all units 0, no rows, columns or cells.
    TListino_GrigliaPrezzi();
    ~TListino_GrigliaPrezzi() override;
    TListino_GrigliaPrezzi(const TListino_GrigliaPrezzi&) = default;
    TListino_GrigliaPrezzi& operator=(const TListino_GrigliaPrezzi&) = default;
    TListino_GrigliaPrezzi(TListino_GrigliaPrezzi&&) noexcept = default;
    TListino_GrigliaPrezzi& operator=(TListino_GrigliaPrezzi&&) noexcept = default;

    const QString& GrigliaPrezziId() const { return FGrigliaPrezziId; }
    void SetGrigliaPrezziId(const QString& a_value) { FGrigliaPrezziId = a_value; }
    const QString& Descrizione() const { return FDescrizione; }
    void SetDescrizione(const QString& a_value) { FDescrizione = a_value; }
    TListino_GrigliaPrezzi_Riga_UdM_Enum Righe_UdM() const { return FRighe_UdM; }
    void SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum a_value) { FRighe_UdM = a_value; }
    TListino_GrigliaPrezzi_Colonna_UdM_Enum Colonne_UdM() const { return FColonne_UdM; }
    void SetColonne_UdM(TListino_GrigliaPrezzi_Colonna_UdM_Enum a_value) { FColonne_UdM = a_value; }
    TListino_GrigliaPrezzi_Cella_UdM_Enum Celle_UdM() const { return FCelle_UdM; }
    void SetCelle_UdM(TListino_GrigliaPrezzi_Cella_UdM_Enum a_value) { FCelle_UdM = a_value; }
    const QString& Prezzo_IVAId() const { return FPrezzo_IVAId; }
    void SetPrezzo_IVAId(const QString& a_value) { FPrezzo_IVAId = a_value; }
    const QString& SpiaggiaId() const { return FSpiaggiaId; }
    void SetSpiaggiaId(const QString& a_value) { FSpiaggiaId = a_value; }
    int32_t Righe_Numero() const { return int32_t(FRighe.size()); }
    int32_t Colonne_Numero() const { return int32_t(FColonne.size()); }

    // The records, by position (cells in row-major order).
    const std::vector<TListino_GrigliaPrezzi_Riga>& Righe_Array() const { return FRighe; }
    const std::vector<TListino_GrigliaPrezzi_Colonna>& Colonne_Array() const { return FColonne; }
    const std::vector<TListino_GrigliaPrezzi_ItemRec>& Items() const { return FCelle; }
    int32_t Items_Count() const { return int32_t(FCelle.size()); }

    // ---- life cycle, copy and comparison
    // Empty texts, units 0, no rows, columns or cells.
    void Clear();
    // Clear, then a copy of everything of a_source when it is given.
    void DeepCopyFrom(const TListino_GrigliaPrezzi* a_source);
    // Id, Descrizione and Prezzo_IVAId equal without regard to case, SpiaggiaId exactly, the
    // units and counts equal, every row, column and cell equal at the same position. Null: false.
    [[nodiscard]] bool IsEqualTo(const TListino_GrigliaPrezzi* a_other) const;
    // No id, or neither rows nor columns.
    bool IsEmpty() const;

    // ---- size and values
    // Negative counts are 0, counts above the bounds the bounds. Rows get their position and
    // empty ModelId and DisplayText (ValoreMin/ValoreMax kept, new rows 0); columns their
    // position, Valore 0 and an empty DisplayText (ValoreB kept); cells all empty.
    void ImpostaNumeroDiColonneRighe(int32_t a_columnsCount, int32_t a_rowsCount);
    // Every cell empty with value 0.
    void PulisciValori();

    // ---- rows: a position outside 0..Righe_Numero-1 changes nothing and reads as an empty row.
    void ImpostaRiga(int32_t a_rowIndexBase0, const QString& a_modelId, int32_t a_valoreMin, int32_t a_valoreMax,
                     const QString& a_displayText);
    void ImpostaRiga_DisplayText(int32_t a_rowIndexBase0, const QString& a_displayText);
    // False, with empty outputs, for a position outside the grid.
    bool LeggiRiga(int32_t a_rowIndexBase0, QString& a_modelId, int32_t& a_valoreMin, int32_t& a_valoreMax,
                   QString& a_displayText) const;
    // The row's value is empty (true for a position outside the grid).
    bool Riga_IsValueEmpty(int32_t a_rowIndexBase0) const;
    // Another row than a_ignoraIndex has that DisplayText (without regard to case).
    bool RowHeader_DisplayTextExists(const QString& a_displayText, int32_t a_ignoraIndex) const;
    // "Riga %d" with the position plus one.
    QString GetTitoloPerRiga(int32_t a_rowIndexBase0) const;
    // The title by the row unit: the DisplayText of a row of empty value; with
    // AEmettiTestoStagione and season rows the season's name, a line break and its dates; else
    // DisplayText, else the sector's name or code (season rows), "Fila %d" / "File %d - %d"
    // (price-list rows), else "Riga %d". Empty for a position outside the grid.
    QString GetTitoloPerRiga_InFunzioneDiUdM(int32_t a_rowIndexBase0,
                                             bool AEmettiTestoStagionePerRigaNellaGrigliaEditazionePrezzi) const;

    // ---- columns: a position outside 0..Colonne_Numero-1 changes nothing and reads as empty.
    void ImpostaColonna_RINOMINA(int32_t a_columnIndexBase0, int32_t a_valore, int32_t a_valoreB,
                                 const QString& a_displayText);
    void ImpostaColonna_DisplayText(int32_t a_columnIndexBase0, const QString& a_displayText);
    bool LeggiColonna_RINOMINA(int32_t a_columnIndexBase0, int32_t& a_valore, int32_t& a_valoreB,
                               QString& a_displayText) const;
    // Whether a value may be stored in a column so that the columns stay strictly increasing;
    // a refusal explains itself in a_errorText (empty for a grid without columns or a position
    // outside the grid). The grid is not changed.
    [[nodiscard]] bool PuoiRegistrareColonna(int32_t a_columnIndexBase0, int32_t a_valore, QString& a_errorText) const;
    [[nodiscard]] bool PuoiRegistrareColonna_DueValori(int32_t a_columnIndexBase0, int32_t a_valore, int32_t a_valoreB,
                                                       QString& a_errorText) const;
    bool ColumnHeader_DisplayTextExists(const QString& a_displayText, int32_t a_ignoraIndex) const;
    // DisplayText; else the code text for Speciale columns; else "%d-%d %s", the code text of a
    // value above 1000, "%d+ %s" for the last column, "%d %s", with the unit word. Empty for a
    // position outside the grid.
    QString GetTitoloPerColonna(int32_t a_columnIndexBase0) const;
    // Inserts an empty column at the position (below 0: 0) and answers it; its cells are empty,
    // the cells from that column on move one column right. Raises "Error Message" for a position
    // above Colonne_Numero or a grid at kMaxColonne.
    int32_t AggiungiColonna(int32_t a_dopoLaColonnaBase0);
    // Removes the column and its cells. Raises "Error Message" for a grid without columns or a
    // position outside the grid.
    void EliminaColonna(int32_t a_colonnaIndiceBase0);

    // ---- cells
    // Sets the cell's Esiste and Prezzo; false, and nothing written, outside the grid.
    bool ScriviCella(int32_t a_rowIndexBase0, int32_t a_columnIndexBase0, bool a_valoreEsiste, Currency a_value);
    // True when the cell has a record (every cell inside the grid), with its Esiste and Prezzo;
    // false outside the grid, with false and 0. The answer says nothing about the value.
    bool LeggiCella(int32_t a_rowIndexBase0, int32_t a_columnIndexBase0, bool& a_valueExists, Currency& a_value) const;
    // The column title, then "  |  " and the row title when that is not empty.
    QString GetTitoloPerCella(int32_t a_rowIndexBase0, int32_t a_columnIndexBase0) const;
    // "Quantità", "Prezzo per ora", "Prezzo per il periodo specificato", "Prezzo al giorno",
    // "Percentuale" by the column and cell units; empty for a column unit outside the enumeration.
    QString GetLegendaContenutoCella() const;
    // The text of the cell's value by Celle_UdM; empty when the cell has no record.
    QString FmtValoreCella(int32_t a_rowIndexBase0, int32_t a_columnIndexBase0, bool a_scriviVuoto,
                           bool a_perEditazione) const;
    // Percentages "%d %%"/"%f %%", quantities "%d"/"%f", amounts as money (whole ones without
    // decimals) or, for editing, as a plain number; "vuoto" or empty for no value.
    QString FmtValoreCella(bool a_valueExists, Currency a_value, bool a_scriviVuoto, bool a_perEditazione) const;
    // No cell of the column holds a value other than 0 (a zero price counts as empty here);
    // false at once for a cell without record (a column outside a grid with rows).
    bool DeterminaSeTutteLeCelleNellaColonnaSonoVuote(int32_t a_columnIndexBase0) const;
    void DeterminaNumeroDiColonneVuote(int32_t& a_numeroDiColonneUsate, int32_t& a_numeroDiColonneVuote) const;

    // ---- lookups and price determination. Positions from 0, -1 for none. None allocates
    // unless a text builder is given (then explanation lines, each ending in "\n", are appended).

    // The column whose Valore equals a_qta, else the one before the first column whose Valore
    // exceeds it (-1 when that is the first), else the last column (-1 without columns).
    // ValoreB plays no part. ASB_Log receives nothing.
    int32_t GetColumnIndexBase0_UgualeOMinore(int32_t a_qta, QString* ASB_Log = nullptr) const;
    // The first column whose Valore equals a_value.
    int32_t GetColumnIndexBase0_FindByValueFrom_Exact(int32_t a_value) const;
    // The last row whose ModelId equals a_modelId exactly (case counts).
    int32_t GetRowIndexBase0_FindByModelId(const QString& a_modelId) const;
    // The first row whose range holds a_value (a single-value row: equal to ValoreMin); with
    // a_accettaLastRow the last row also takes every value above its range.
    int32_t GetRowIndexBase0_FindByValue(int32_t a_value, bool a_accettaLastRow) const;
    // The price of the row of a_modelId for a quantity: its column (equal or smaller), falling
    // back to the nearest column on the left that holds a value. False with a_prezzo 0 (and a
    // line) when the row or the column is missing, or when no cell from that column leftwards
    // holds a value.
    [[nodiscard]] bool DeterminaPrezzo(const QString& a_modelId, int32_t a_qta, QString* a_sbUserText,
                                       Currency& a_prezzo) const;
    // The price per day for a price-list row and a number of days (or a column code above 1000,
    // which must match a column exactly) on a "File x Giorni" grid. An empty cell falls back
    // upwards for the seasonal and surcharge codes (2301, 2803..2806), leftwards otherwise,
    // never from a code column into a column of days. False with a_prezzo 0 when no cell holds
    // a value.
    [[nodiscard]] bool DeterminaPrezzo_File_X_Giorni1_31(int32_t a_fila, int32_t a_gg, QString* a_sbUserText,
                                                         Currency& a_prezzo) const;
    // Rows of seasons by columns of days.
    bool IsGriglia_Stagioni_x_Giorni1_31() const;
    // The price of a_gg days from the day of a_dataIniziale on a grid of seasons by days, the stay
    // split over the project's seasons (TListino_Calcoli_GrigliaStagioniPerGiorni). False, with
    // 0, for any other grid or when a season of the stay has no price.
    [[nodiscard]] bool DeterminaPrezzo_Stagioni_x_Giorni1_31(TDateTime a_dataIniziale, int32_t a_gg,
                                                             Currency& a_prezzoTotale) const;
    // Over every row, the values of the column for one (day or unit) that exist: how many, the
    // smallest and the largest. True when at least one was counted. Writes no text.
    [[nodiscard]] bool DeterminaPrezzoMinMax(QString* a_sbUserText, int32_t& a_numeroDiRighe, Currency& a_prezzoMin,
                                             Currency& a_prezzoMax) const;

    // The descriptive name used in messages: Descrizione, or "Senza nome".
    QString DescrizionePerMessaggi() const;

    // The source of season and sector names for the row titles (null: none, titles fall back
    // to the row's own texts). Safe to install and read from any thread.
    static void ImpostaFonteTitoli(std::shared_ptr<const IListino_GrigliaPrezzi_FonteTitoli> a_fonte);
    static std::shared_ptr<const IListino_GrigliaPrezzi_FonteTitoli> FonteTitoli();

private:
    bool RigaValida(int32_t a_row) const { return a_row >= 0 && a_row < Righe_Numero(); }
    bool ColonnaValida(int32_t a_column) const { return a_column >= 0 && a_column < Colonne_Numero(); }
    const TListino_GrigliaPrezzi_ItemRec* Cella(int32_t a_row, int32_t a_column) const;
    void RinumeraColonne();

    QString FGrigliaPrezziId;
    QString FDescrizione;
    TListino_GrigliaPrezzi_Riga_UdM_Enum FRighe_UdM = TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_NonSpecificato;
    TListino_GrigliaPrezzi_Colonna_UdM_Enum FColonne_UdM =
        TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_NonSpecificato;
    TListino_GrigliaPrezzi_Cella_UdM_Enum FCelle_UdM =
        TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_NonSpecificato;
    QString FPrezzo_IVAId;
    QString FSpiaggiaId;
    std::vector<TListino_GrigliaPrezzi_Riga> FRighe;
    std::vector<TListino_GrigliaPrezzi_Colonna> FColonne;
    std::vector<TListino_GrigliaPrezzi_ItemRec> FCelle;  // row-major, Righe_Numero x Colonne_Numero
};

// "Non specificato", "Stagioni", "File", or "RigaUdM %d" for a value outside the enumeration.
QString GrigliaPrezzi_RigaUdM_ToDisplayText(TListino_GrigliaPrezzi_Riga_UdM_Enum a_udm);
// "Non specificato", "Quantità", "Ore", "Giorni", "Date", or "ColonnaUdM %d".
QString GrigliaPrezzi_ColonnaUdM_ToDisplayText(TListino_GrigliaPrezzi_Colonna_UdM_Enum a_udm);
