#pragma once
// The export of the packages' price lists, as HTML (a plain sequence of headings and tables, no
// html, head or body element, every text taken from data escaped) or as CSV. Each package gets its
// heading, then every grid its price list prices with, as the price list shows them: the seasonal
// grid ("Stagionale e Maggiorazioni") when it holds a price, then, per season of the project in
// date order that the list has, the season's heading, its dates and the grid its kind of list
// prices by (rows by days, or rows by special dates).

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

class TCSVExportBuilder;
class TElencoDi_Pacchetto;
class TElencoDiIdStringa;
class TListino_GrigliaPrezzi;
class QByteArray;
class TListino_List;
class TPacchetto;
class TStagioneEspansa_List;

// Ordinals are stored: never reorder.
enum class TEsportaListinoCome_Enum : int32_t { elc_NonSpecificato = 0, elc_EMail = 1, elc_File = 2, elc_OpenURL = 3 };

struct TEsportaListinoCome_EnumHelper {
    TEsportaListinoCome_EnumHelper() = delete;
    static QString ToDisplayText(TEsportaListinoCome_Enum a_value);
};

// The document being written.
class TEsporta_StringBuilderHelper {
public:
    TEsporta_StringBuilderHelper();
    void Append(const QString& a_text) { FSB += a_text; }
    // The text and a line feed.
    void AppendLine(const QString& a_text) {
        FSB += a_text;
        FSB += QLatin1Char('\n');
    }
    // &, <, > and " as character entities.
    static QString Escape(const QString& a_text);
    const QString& Text() const { return FSB; }
    // The whole text as UTF-8 without a byte-order mark, replacing the file only once it is
    // written whole. False with the file system's reason.
    [[nodiscard]] bool SaveToFile(const QString& a_path, QString* a_errore = nullptr) const;
    // The bytes, the same way.
    [[nodiscard]] static bool SaveBytesToFile(const QString& a_path, const QByteArray& a_bytes,
                                              QString* a_errore = nullptr);

private:
    QString FSB;
};

// One grid as a table: only the columns that hold a value other than 0; the header row only
// when there is such a column.
class TGrigliaPrezzi_to_Table_Helper {
public:
    explicit TGrigliaPrezzi_to_Table_Helper(TEsporta_StringBuilderHelper* a_sb) : FSB(a_sb) {}
    void ToTable(const TListino_GrigliaPrezzi* a_griglia);
    // The same table as CSV lines: the header line (an empty corner, the column titles) only when
    // there is a used column, then one line per row; an empty cell is an empty field.
    static void ToCSV(const TListino_GrigliaPrezzi* a_griglia, TCSVExportBuilder* a_csv);
    // The columns that hold a value other than 0, in order.
    static QList<int32_t> ColonneUsate(const TListino_GrigliaPrezzi* a_griglia);
    // A row's title: as the grid names it, with "+" after the last row of price-list rows when it
    // is a single row, which takes every row from there on ("Fila 10+").
    static QString TitoloRiga(const TListino_GrigliaPrezzi* a_griglia, int32_t a_rowIndexBase0);

private:
    TEsporta_StringBuilderHelper* FSB;  // not owned
    int32_t FNumeroRighe = 0;
    int32_t FNumeroColonneUsate = 0;
};

// One grid of a package's price list as the export writes it: its heading, its dates (empty for
// the seasonal grid) and the grid (not owned).
struct TListino_Esporta_Sezione {
    QString Titolo;
    QString Periodo;
    const TListino_GrigliaPrezzi* Griglia = nullptr;
};

class TListino_Esporta {
public:
    // The heading of the seasonal grid, as the price list names it.
    static inline const QString kTitoloStagionale = QStringLiteral("Stagionale e Maggiorazioni");

    // A file whose name ends in ".csv" (any case) takes the CSV form; any other the HTML one.
    static bool IsPercorsoCSV(const QString& a_path);
    // The grids of the price list, in the order the document writes them.
    static QList<TListino_Esporta_Sezione> Sezioni(const TListino_List* a_listino, const TStagioneEspansa_List* a_stagioni);

    TListino_Esporta();
    ~TListino_Esporta();
    TListino_Esporta(const TListino_Esporta&) = delete;
    TListino_Esporta& operator=(const TListino_Esporta&) = delete;

    // The document of the loaded project's packages (those of the listed beaches; every beach
    // without a list), written to the path: as CSV for a ".csv" file (UTF-16 with its byte-order
    // mark, as the grid's own CSV export), else as HTML. False with the reason when it cannot be
    // written.
    [[nodiscard]] bool Emetti_TuttiIPacchetti(const TElencoDiIdStringa* a_spiagge, const QString& a_path,
                                              QString* a_errore = nullptr);
    // The document alone, from the given packages and seasons (tests and the call above).
    QString Documento(const TElencoDi_Pacchetto* a_pacchetti, const TStagioneEspansa_List* a_stagioni,
                      const TElencoDiIdStringa* a_spiagge);
    // The same as CSV: the title line, then per package an empty line and its name, and per grid
    // a line with its heading and dates followed by the grid's lines.
    static QString DocumentoCSV(const TElencoDi_Pacchetto* a_pacchetti, const TStagioneEspansa_List* a_stagioni,
                                const TElencoDiIdStringa* a_spiagge);

    void Emetti_TitoloDelReport();
    void Emetti_NomePacchetto(const TPacchetto* a_pacchetto);
    // A line feed, the heading, the dates on a line of their own when there are any, the table.
    void EmettiSezione(const TListino_Esporta_Sezione& a_sezione);
    void Esporta_File_x_Entita(const TListino_GrigliaPrezzi* a_griglia);

    const TEsporta_StringBuilderHelper* SB() const { return FSB_Helper.get(); }

private:
    std::unique_ptr<TEsporta_StringBuilderHelper> FSB_Helper;
};
