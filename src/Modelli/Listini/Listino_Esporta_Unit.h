#pragma once
// The HTML export of the packages' price lists: a plain sequence of headings and tables (no html,
// head or body element), every text taken from data escaped. A package priced on the grid of rows
// by special dates gets, per season of the project in date order that its price list has, the
// season's heading, its dates and that grid as a table; a package priced by days gets its heading
// only (there is no output for that grid).

#include <QString>
#include <cstdint>
#include <memory>

class TElencoDi_Pacchetto;
class TElencoDiIdStringa;
class TListino_GrigliaPrezzi;
class TListino_Item;
class TListino_List;
class TPacchetto;
class TStagioneEspansa;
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

private:
    QString FSB;
};

// One grid as a table: only the columns that hold a value other than 0; the header row only
// when there is such a column.
class TGrigliaPrezzi_to_Table_Helper {
public:
    explicit TGrigliaPrezzi_to_Table_Helper(TEsporta_StringBuilderHelper* a_sb) : FSB(a_sb) {}
    void ToTable(const TListino_GrigliaPrezzi* a_griglia);

private:
    TEsporta_StringBuilderHelper* FSB;  // not owned
    int32_t FNumeroRighe = 0;
    int32_t FNumeroColonneUsate = 0;
};

class TListino_Esporta {
public:
    TListino_Esporta();
    ~TListino_Esporta();
    TListino_Esporta(const TListino_Esporta&) = delete;
    TListino_Esporta& operator=(const TListino_Esporta&) = delete;

    // The document of the loaded project's packages (those of the listed beaches; every beach
    // without a list), written to the path. False with the reason when it cannot be written.
    [[nodiscard]] bool Emetti_TuttiIPacchetti(const TElencoDiIdStringa* a_spiagge, const QString& a_path,
                                              QString* a_errore = nullptr);
    // The document alone, from the given packages and seasons (tests and the call above).
    QString Documento(const TElencoDi_Pacchetto* a_pacchetti, const TStagioneEspansa_List* a_stagioni,
                      const TElencoDiIdStringa* a_spiagge);

    void Emetti_TitoloDelReport();
    void Emetti_NomePacchetto(const TPacchetto* a_pacchetto);
    void Esporta_File_x_Entita_TutteLeStagioni(const TListino_List* a_listino, const TStagioneEspansa_List* a_stagioni);
    void EmettiStagione(const TStagioneEspansa* a_stagione);
    void Esporta_File_x_Entita_UnaStagione(const TListino_Item* a_item);
    void Esporta_File_x_Entita(const TListino_GrigliaPrezzi* a_griglia);
    // Not part of the document: the first raises "Error Message", the second writes nothing.
    void Esporta_File_x_Giorni(const TListino_GrigliaPrezzi* a_griglia);
    void Esporta_File_x_Stagionali(const TListino_GrigliaPrezzi* a_griglia);

    const TEsporta_StringBuilderHelper* SB() const { return FSB_Helper.get(); }

private:
    std::unique_ptr<TEsporta_StringBuilderHelper> FSB_Helper;
};
