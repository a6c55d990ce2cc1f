#pragma once
// The vocabulary of spot numbering: the 13 directions in which the positions of a block of R
// rows by C columns are visited (row 0 at the top, column 0 at the left), their display and
// three-by-three example texts, the column labels A..Z, AA.., the whole sequence of numbers and
// codes of a block, and its application to the spots of one sector or of several sectors laid
// side by side. Pure functions of their arguments, no state of their own.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class TSettore;

// Ordinals are passed around and stored: never reorder. 11 starts bottom-left and 12
// bottom-right (their names read the other way round; the visiting order is what counts).
enum class TOrdinamentoElementiInGriglia : int32_t {
    NonSpecificato = 0,
    Manuale = 1,
    ColonneAZ_Righe19 = 2,
    ColonneZA_Righe19 = 3,
    FilaListino_PostoNellaFila = 4,
    PerRighe_IniziaAltoSinistra_TerminaBassoDestra = 5,
    PerRighe_IniziaAltoDestra_TerminaBassoSinistra = 6,
    PerRighe_IniziaBassoSinistra_TerminaAltoDestra = 7,
    PerRighe_IniziaBassoDestra_TerminaAltoSinistra = 8,
    PerColonne_IniziaAltoSinistra_TerminaBassoDestra = 9,
    PerColonne_IniziaAltoDestra_TerminaBassoSinistra = 10,
    PerColonne_IniziaBassoDestra_TerminaAltoSinistra = 11,
    PerColonne_IniziaBassoSinistra_TerminaAltoDestra = 12,
};

// Which number of a spot a sequence sets. Ordinals stored: never reorder.
enum class TOrdinamento_ImpostaNumero_Modo : int32_t {
    oinm_NonSpecificato = 0,
    oinm_No = 1,
    oinm_Si_NumeroAbs = 2,
    oinm_Si_NumeroRel = 3,
};

struct TSequendaDiOrdinamentoItem {
    int32_t RowIndexBase0 = 0;
    int32_t ColumnIndexBase0 = 0;
    int32_t NumeroProgressivoBase1 = 0;  // row-major place, from the start
    int32_t SequenzaNumeroBase1 = 0;     // place in the direction's visiting order
    QString SequenzaCodice;              // empty for the directions without codes
};

class TSequendaDiOrdinamentoResult {
public:
    // Items in row-major order: rows x columns of them.
    TSequendaDiOrdinamentoResult(int32_t a_rows, int32_t a_columns, std::vector<TSequendaDiOrdinamentoItem> a_items);

    // Raises "Error Message" for a position outside the block.
    const TSequendaDiOrdinamentoItem& GetItemAt(int32_t a_row, int32_t a_column) const;
    int32_t GetSequenzaNumeroAt(int32_t a_row, int32_t a_column) const;
    // The code, or the number in decimal when the position has no code.
    QString GetSequenzaCodiceOrSequenzaNumeroAt(int32_t a_row, int32_t a_column) const;

    int32_t FRowsCount = 0;
    int32_t FColumnsCount = 0;
    std::vector<TSequendaDiOrdinamentoItem> FSequenzaArray;
};

struct TOrdinamentoElementiInGrigliaHelper {
    TOrdinamentoElementiInGrigliaHelper() = delete;
    // Empty for a value the table does not hold.
    static QString ToDisplayText(TOrdinamentoElementiInGriglia a_value);
    // Three lines separated by LF; empty for 0, 1 and values over 12.
    static QString ToMultilineExampleText(TOrdinamentoElementiInGriglia a_value);
    // The same pattern with the prefix before every label.
    static QString ToMultilineExampleText_Prefisso(TOrdinamentoElementiInGriglia a_value, const QString& a_prefisso);
    // 2 and 3.
    static bool ContieneCodiceAlfanumerico(TOrdinamentoElementiInGriglia a_value);
    // 3, 6, 8, 10, 12; "Error Message" over 12.
    static bool DaDestraASinistra(TOrdinamentoElementiInGriglia a_value);
    // A..Z, AA..AZ, BA..ZZ, AAA...; reversed when not ascending. "Error Message" for a negative count.
    static QStringList GeneraElencoDiPrefissoAlfanumericoAZ(int32_t a_count, bool a_lowerCase, bool a_ascending);
    // Null for 0 and 1; "Error Message" over 12. Negative sizes count as 0, a start of 0 or 1
    // numbers from 1.
    static std::unique_ptr<TSequendaDiOrdinamentoResult> GeneraSequenzaDiOrdinamento(
        TOrdinamentoElementiInGriglia a_value, int32_t a_rows, int32_t a_columns, int32_t a_start);
};

struct TOrdinamento_ImpostaNumero_Modo_Helper {
    TOrdinamento_ImpostaNumero_Modo_Helper() = delete;
    // "No", "Assoluto", "Relativo"; empty otherwise.
    static QString ToDisplayText(TOrdinamento_ImpostaNumero_Modo a_value);
};

struct TOrdinamentoUnSettore_Helper {
    TOrdinamentoUnSettore_Helper() = delete;
    // Numbers the sector's spots over the block of its visible spots (holes keep their place in
    // the sequence). False, nothing changed, when the sector has no visible spot.
    static bool CreaSequenza_ImpostaOrdinamento(TSettore* a_settore, TOrdinamentoElementiInGriglia a_value,
                                                int32_t a_start, TOrdinamento_ImpostaNumero_Modo a_modo,
                                                bool a_impostaCodici);
};

class TOrdinamentoPiuSettori_DescrizioneGriglia_Item {
public:
    int32_t FRigaBase0 = 0;
    int32_t FColonnaBase0 = 0;
    TSettore* FSettore = nullptr;  // the topology's
};

class TOrdinamentoPiuSettori_DescrizioneGriglia {
public:
    void Add(int32_t a_riga, int32_t a_colonna, TSettore* a_settore);
    // The first sector added at that place, or null.
    TSettore* TrovaSettore(int32_t a_riga, int32_t a_colonna) const;

    std::vector<std::unique_ptr<TOrdinamentoPiuSettori_DescrizioneGriglia_Item>> FItems;
    int32_t FRighe = 0;
    int32_t FColonne = 0;
};

struct TOrdinamentoPiuSettori_Helper {
    TOrdinamentoPiuSettori_Helper() = delete;
    // One sequence over the sectors side by side; the caller made it for the whole block.
    static void ApplicaOrdinamentoACelle(const TOrdinamentoPiuSettori_DescrizioneGriglia* a_descrizione,
                                         const TSequendaDiOrdinamentoResult* a_sequenza);
};
