#pragma once
// Every folder and file name of the application's own data, computed in one place: the
// season year of this build, the season folder under the documents folder and its
// sub-folders, the project's JSON files, the users' pictures, the unpacked bundle and its
// pictures by kind, and the makers' guide and update-check addresses.
//
// The documents folder is the platform's, unless CALVEXA_DOCUMENTS_DIR is set and not
// empty: it is read at each call, so a test can point the whole application at a
// temporary folder.

#include <QString>
#include <cstdint>

class QImage;

// The pictures of the bundle addressed by a kind; ordinals are stored, never reorder.
enum class TImmagineNelBundle_Enum : uint8_t {
    inbNON_SPECIFICATO = 0,
    inb_Main_PulsanteGrande_Spiaggia = 1,
    inb_Main_PulsanteGrande_Cerca = 2,
    inb_Main_PulsanteGrande_Stat = 3,
    inb_Main_PulsanteGrande_Pass = 4,
    inbEditorSpiaggia_GrigliaSi = 5,
    inbEditorSpiaggia_GrigliaNo = 6,
    inbEditorSpiaggia_Spiaggia_ListViewRow_Identificazione = 7,
    inbEditorSpiaggia_Spiaggia_ListViewRow_Dimensioni = 8,
    inbEditorSpiaggia_Spiaggia_ListViewRow_ImmagineOColoreDiSfondo = 9,
    inbEditorSpiaggia_Spiaggia_ListViewRow_PosizioneGeografica = 10,
    inbEditorSpiaggia_Spiaggia_ListViewRow_Numerazione = 11,
    inbEditorSpiaggia_SpostaSettore_ListViewRow = 12,
    inbEditorSpiaggia_Settore_SeparaRigheEColonne_ListViewRow = 13,
    inbEditorSpiaggia_Settore_Layout_ListViewRow = 14,
    inbEditorSpiaggia_Settore_ElencoCelle_ListViewRow = 15,
    inbStatoSpiaggia_SelezionaPeriodo_GiornoOPorzione = 16,
    inbStatoSpiaggia_MenuLateraleAScomparsa_Home = 17,
    inbStatoSpiaggia_MenuLateraleAScomparsa_Cerca = 18,
    inbStatoSpiaggia_MenuLateraleAScomparsa_Statistiche = 19,
    inbStatoSpiaggia_MenuLateraleAScomparsa_ZoomIn = 20,
    inbStatoSpiaggia_MenuLateraleAScomparsa_ZoomOut = 21,
    inbStatoSpiaggia_MenuLateraleAScomparsa_MostraCalloutCellaSelezionata = 22,
    inbStatoSpiaggia_MenuLateraleAScomparsa_NascondiCalloutCellaSelezionata = 23,
    inbStatoPO_LucchettoAperto = 24,
    inbStatoPO_LucchettoChiuso = 25,
    inbStatoPO_Telefona = 26,
    inbPacchetti_Nome = 27,
    inbPacchetti_Posizione = 28,
    inbPacchetti_Persone = 29,
    inbPacchetti_GiorniAbilitati = 30,
    inbPacchetti_Prezzo = 31,
    inbStagioni_BassaStagione = 32,
    inbStagioni_MediaStagione = 33,
    inbStagioni_AltaStagione = 34,
    inbStagioni_Sconti = 35,
    inbRisorse_Ombrellone = 36,
    inbRisorse_Sedia = 37,
    inbRisorse_Sdraio = 38,
    inbRisorse_Lettino = 39,
    inbConvenzioni_Demo1 = 40,
    inbConvenzioni_Demo2 = 41,
    inbConvenzioni_Demo3 = 42,
    inbVisibilityOn = 43,
    inbVisibilityOff = 44,
};

// What CaricaInViewImage needs of an image control; a screen adapts its image widget to it.
class IViewImageControl {
public:
    virtual ~IViewImageControl() = default;
    // The control's bitmap, null when the control has none.
    virtual QImage* GetViewBitmap() = 0;
    virtual void Repaint() = 0;
};

class TCalvexaPathHelper {
public:
    TCalvexaPathHelper() = delete;

    // --- start-up ---
    // Fixes the bundle folder (season folder / "Bundle") for the path macros. Raises
    // Exception "UNIT: CalvexaPathHelper" when it cannot be computed; the program's main
    // catches it and stops. Calling it again fixes it anew for the current documents folder.
    static void InizializzaUnit();
    // The bundle folder fixed at start, empty before InizializzaUnit.
    static QString GetCartellaBundleFissata();
    // Replaces the fixed value (tests; an empty text clears it).
    static void ImpostaCartellaBundleFissata(const QString& a_folder);
    // Copies the bundle carried in the program's resources (a_sourceRoot, by default
    // ":/Bundle") into the bundle folder, replacing files of the same names and skipping
    // "thumbs.db". The folders it makes are not writable by group or others. False, with
    // the reason, when something could not be written; nothing raises.
    [[nodiscard]] static bool EstraiBundleDalleRisorse(QString* AErrorMessage = nullptr,
                                                       const QString& a_sourceRoot = QString());

    // The platform's join rule: an empty part yields the other, an absolute second part
    // replaces the first, no doubled separator. Raises Exception for a part that holds a
    // character a path may not hold (NUL).
    static QString PathCombine(const QString& a_first, const QString& a_second);

    // --- season and base folders ---
    static int32_t GetAppSeasonYear();
    static QString GetFolder_Documents();
    static QString GetFolder_Documents_forYear(int32_t AYear);
    static QString GetAppFolderNameForYear(int32_t AYear);
    static QString GetFolderName_Documents_Calvexa();
    static QString GetAppData_Roaming_CX();
    static QString GetFolder_Documents_Calvexa();
    // 0: the season folder; > 0: the documents folder / "Calvexa<year>"; raises for < 0.
    static QString GetAppPath(int32_t AYear);
    static QString GetFolder_Documents_Calvexa_Logs();
    static QString GetFolder_Documents_Calvexa_Db();
    static QString GetFolder_Documents_Calvexa_Topologia();
    static QString GetFolder_Documents_Calvexa_Dati();
    static QString GetFolder_Documents_Calvexa_Dati_Immagini();
    static QString GetFolder_Documents_Calvexa_Dati_Immagini_Risorse();
    static QString GetFolder_Documents_Calvexa_Dati_Immagini_Stagioni();
    static QString GetFolder_Documents_Calvexa_Dati_Immagini_Pacchetti();
    static QString GetFolder_Documents_Calvexa_Dati_Immagini_Spiagge();
    static QString GetFolder_Documents_Calvexa_Dati_Immagini_Convenzioni();
    static QString GetFolder_Documents_Calvexa_Dati_Immagini_Azienda();  // created when missing
    static QString GetFolder_Documents_AppName_Cfg();                    // created when missing
    // Raise "PrevSeasonYear" for a year of 0 or less; the folder is created when missing.
    static QString GetFolderName_Documents_Calvexa_DatiDaVersionePrev(int32_t APrevSeasonYear);
    static QString GetFolder_Documents_Calvexa_DatiDaVersionePrev(int32_t APrevSeasonYear);
    static QString GetFolderDocumentsCalvexaImportedPrevDataAsJSONFilesFromServer();  // created

    // --- files of the season and of the project ---
    static QString GetFilePathAndName_Topologia();
    static QString GetFilePathAndName_PasswordFileDiControlloJSON();
    static QString GetFilePathAndName_Dati_StatoSpiaggiaCfg_Feb2017_JSON(bool a_creaCartellaSeNecessario);
    static QString GetFilePathAndName_Dati_UtentiEPasswordJSON(bool a_creaCartellaSeNecessario);
    static QString GetFilePathAndName_Dati_AziendeSoggettoJSON(bool a_creaCartellaSeNecessario);
    static QString GetFilePathAndName_Dati_StagioniJSON(bool a_creaCartellaSeNecessario);
    static QString GetFilePathAndName_Dati_SettoriLogiciJSON(bool a_creaCartellaSeNecessario);
    static QString GetFilePathAndName_Dati_ListinoCompletoJSON(bool a_creaCartellaSeNecessario);
    static QString GetFilePathAndName_Dati_PacchettiJSON(bool a_creaCartellaSeNecessario);
    static QString GetFilePathAndName_Dati_RisorseJSON(bool a_creaCartellaSeNecessario);
    static QString GetFilePathAndName_Dati_ConvenzioniJSON(bool a_creaCartellaSeNecessario);
    static QString GetFilePathAndName_Dati_StatoSpiaggiaCfgJSON(bool a_creaCartellaSeNecessario);
    static QString GetFilePathAndName_Dati_CoursesJSON(bool a_creaCartellaSeNecessario);
    static QString GetFilePathAndName_Dati_CoursesSpacesJSON(bool a_creaCartellaSeNecessario);
    static QString GetFilePathAndName_Dati_BookingCodeDefinitionJSON(bool a_creaCartellaSeNecessario);
    static QString GetFilePathAndName_Turni_CfgCfgJSON(bool a_creaCartellaSeNecessario);
    static QString GetFilePathAndName_Cfg_ImportPrevDataJSON();
    static QString GetFilePathAndName_Dati_StatoSpiaggiaCfg_Local_2018_JSON();
    static QString GetFilePathAndName_Cfg_PrintBeachAsBitmap_JSON(bool a_creaCartellaSeNecessario);
    static QString GetFilePathAndName_Documents_AppName_Cfg_TidoraCfgJSON();
    static QString GetFilePathAndName_Documents_AppName_Cfg_TicketPrinter_LocalCfgJSON();
    static QString GetFilePathAndName_Documents_AppName_Cfg_TicketPrinter_ModelJSON();

    // --- the users' pictures (empty for an empty id; the folder is not created) ---
    static QString CreaFilePathAndName_DatiUtente_Img_Risorsa(const QString& a_risorsaId);
    static QString CreaFilePathAndName_DatiUtente_Img_Stagione(const QString& a_stagioneId);
    static QString CreaFilePathAndName_DatiUtente_Img_Pacchetto(const QString& a_pacchettoId);
    static QString CreaFilePathAndName_DatiUtente_Img_Spiaggia(const QString& a_spiaggiaId);
    static QString CreaFilePathAndName_DatiUtente_Img_Convenzione(const QString& a_convenzioneId);

    // --- the bundle (none of these creates a folder) ---
    static QString GetFolder_CartellaDestinazionePerBUNDLEZIP();
    static QString GetFolder_CartellaContenutoBUNDLEZIP();
    static QString GetFolder_Bundle();
    static QString GetFolder_Bundle_DatiIniziali();
    static QString GetFolder_Bundle_Immagini();
    static QString GetFolder_Bundle_Immagini_Main_PulsantiGrandi();
    static QString GetFolder_Bundle_Immagini_Editor();
    static QString GetFolder_Bundle_Immagini_Editor_Spiaggia();
    static QString GetFolder_Bundle_Immagini_StatoPO();
    static QString GetFolder_Bundle_Immagini_Pacchetti();
    static QString GetFolder_Bundle_Immagini_Pacchetti_Visibili();
    static QString GetFolder_Bundle_Immagini_Stagioni();
    static QString GetFolder_Bundle_Immagini_Risorse();
    static QString GetFolder_Bundle_Immagini_Spiagge();
    static QString GetFolder_Bundle_Immagini_Convenzioni();
    static QString GetFolder_Bundle_Immagini_IconeArea();

    // The full path of a bundle picture; empty for kind 0 or a kind without folder or file.
    static QString GetFilePathAndName_Immagine(TImmagineNelBundle_Enum a_immagineQuale);
    // Loads a bundle picture into the control's bitmap; when the file is missing the bitmap
    // is cleared to transparent. The control is repainted; never raises.
    [[nodiscard]] static bool CaricaInViewImage(IViewImageControl* a_img, TImmagineNelBundle_Enum a_immagineQuale);

    // Keeps ASCII letters (in lower case) and digits, drops everything else.
    static QString GuidString_to_FileName(const QString& a_guidAsString);
    static void CreaCartelleSeNecessario_DaFilePathAndName(const QString& a_filePathAndName);
    // The folders of a new season; always true.
    static bool CreaCartelleSeNecessario();

    // --- the makers' pages ---
    static QString GetURL_GuidaInLinea();
    static QString GetURL_ControlloAggiornamenti();
    static void ApriControlloAggiornamenti();
};

// Checks and creates folders with error texts.
class ICreateDirectoryHelper {
public:
    virtual ~ICreateDirectoryHelper() = default;
    // Raise the argument check's exception for an empty or blank path.
    virtual bool DirectoryExists(const QString& ADirPath) = 0;
    [[nodiscard]] virtual bool CreateDirectory(const QString& ADirPath, QString& AErrorMessage) = 0;
    [[nodiscard]] virtual bool CreateDirectoryHaveFileName(const QString& APathAndName, QString& AErrorMessage) = 0;
    virtual bool FileExists(const QString& AFilePathAndName) = 0;
    [[nodiscard]] virtual bool DeleteFile(const QString& AFilePathAndName, QString& AErrorMessage) = 0;
};

class TCreateDirectoryHelper : public ICreateDirectoryHelper {
public:
    TCreateDirectoryHelper();
    ~TCreateDirectoryHelper() override;
    bool DirectoryExists(const QString& ADirPath) override;
    [[nodiscard]] bool CreateDirectory(const QString& ADirPath, QString& AErrorMessage) override;
    [[nodiscard]] bool CreateDirectoryHaveFileName(const QString& APathAndName, QString& AErrorMessage) override;
    bool FileExists(const QString& AFilePathAndName) override;
    [[nodiscard]] bool DeleteFile(const QString& AFilePathAndName, QString& AErrorMessage) override;
};

// The two files the local cache of the project needs; handed out by the service registry.
class IProjectLocalCachePathService {
public:
    virtual ~IProjectLocalCachePathService() = default;
    virtual QString GetFilePathAndName_TopologyJSON() = 0;
    virtual QString GetFilePathAndName_SeasonsJSON() = 0;
};

class TProjectLocalCachePathService : public IProjectLocalCachePathService {
public:
    QString GetFilePathAndName_TopologyJSON() override;
    QString GetFilePathAndName_SeasonsJSON() override;
};

// The folder of the program's private libraries: the program's own folder. Nothing is
// loaded from it here.
class IPrivateDLLsPathHelper {
public:
    virtual ~IPrivateDLLsPathHelper() = default;
    virtual QString GetFolderPathLibrary() = 0;
};

class TPrivateDLLsPathHelper : public IPrivateDLLsPathHelper {
public:
    QString GetFolderPathLibrary() override;
};
