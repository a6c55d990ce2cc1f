#pragma once
// The import of an earlier season that kept its data in its embedded database on this device:
// choosing the season, importing its project (safety copy of the current project first; no copy,
// no import), showing its bookings read from the local JSON files, and moving into the current
// database the current season's bookings entered in the earlier installation.
//
// The steps are the controllers the import manager hands out; the long ones run on pool tasks
// behind the waiting overlay and come back with this frame as context. Every file this screen
// reads to decide what to show is read on a task too. Each action acts once however often it is
// tapped; closing is refused while an import runs. Main thread only.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "CacheDeiDatiSulServer/LocalFile_ImportState/ImportaDaV2019_Cfg_Unit.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;
class ICfgImportPrevData;
class IImportFromPrevVersionLogController;
class IImportPrevEmbeddedProjectWritableParams;
class TFrameDetectedPrevApps;
class TFrameSelectedPrevApp;
class TFrame_ImportedBooking_ListView;
class TImportPrevEmbeddedVersionManager;
class TImpostazioni_Pagine;
class TKitIndicatoreAttivita;
class TKitRitorno;

// What the instructions and the checks read of the earlier season's import, read together on a
// task (the state file and the existence of two files).
struct TImportaDaV2019_StatiLetti {
    int32_t PrevSeasonYear = 0;
    QString PrevDB;
    bool PrevDBExists = false;
    bool PrevBookingsJSONExists = false;
    TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult Progetto = TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult::dsdir_Errore;
    TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult Prenotazioni = TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult::dsdir_Errore;
    TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult StessaStagione = TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult::dsdir_Errore;
    // Why the state file does not read (then the three above are errors); empty when it reads.
    QString DannoStato;
    // Any thread; a year below 1 gives the empty reading.
    static TImportaDaV2019_StatiLetti Leggi(int32_t a_prevSeasonYear);
};

class TFrame_Importa_DaV2019Embedded_AV2020Embedded : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_Importa_DaV2019Embedded_AV2020Embedded(QWidget* a_owner = nullptr);
    ~TFrame_Importa_DaV2019Embedded_AV2020Embedded() override;

    // Restarts the frame for an opening: the configuration held so far at once, then the one
    // in "importPrevData.json".
    void Prepare();
    std::function<void()> FOnCloseProc;

    // Button handlers.
    void sbtnToolbarTop_BackClick();
    void sbtnShowPrevSeasonBookingsClick();
    void sbtnImportSameSeasonBookingsClick();
    void sbtnLog_ToolbarTop_BackClick();
    void sbtnList_ToolbarTop_BackClick();
    void sbtnLog_ToolbarTop_SaveClick();
    // The panel's "IMPORTA".
    void ImportPrevEmbeddedProjectStart(int32_t a_year);

    // The file the Save button writes to: the operator's choice in a save dialog; tests answer
    // in its place (an empty answer cancels). Put back with nullptr.
    using TChooseSaveFile = std::function<QString(QWidget* a_parent, const QString& a_folder, const QString& a_fileName)>;
    static void SetChooseSaveFile(TChooseSaveFile a_fn);
    // Writes the text as UTF-16 little-endian with its byte-order mark; false with the reason.
    [[nodiscard]] static bool WriteLogFile(const QString& a_filePathAndName, const QString& a_text, QString& a_error);
    // "Risultato importazione 28 dic 2026.txt" for today.
    static QString DefaultLogFileName();

    // For the screen's tests.
    bool Busy() const;
    bool WaitShown() const;
    int32_t PrevSeasonYear() const { return FPrevSeasonYear; }
    int32_t CurrentSeasonYear() const { return FCurrentSeasonYear; }
    const QString& ImportBookingsLogText() const { return FImportBookingsLogText; }
    QWidget* CurrentPage() const;
    QWidget* tiMain() const { return FTiMain; }
    QWidget* tiLog() const { return FTiLog; }
    QWidget* tiList() const { return FTiList; }
    QTabWidget* TCMain() const { return FTCMain; }
    QLabel* LabelMainTitle() const { return FLabelMainTitle; }
    QLabel* txtInstructions() const { return FTxtInstructions; }
    QLabel* txtLog() const { return FTxtLog; }
    QLabel* txtPrevBookings_Title() const { return FTxtPrevBookingsTitle; }
    QLabel* txtPrevBookings_Description() const { return FTxtPrevBookingsDescription; }
    QLabel* txtCurrentBooking_Title() const { return FTxtCurrentBookingTitle; }
    QLabel* txtCurrentBookings_Description() const { return FTxtCurrentBookingsDescription; }
    QPushButton* sbtnShowPrevSeasonBookings() const { return FBtnShowPrev; }
    QPushButton* sbtnImportSameSeasonBookings() const { return FBtnImportSame; }
    TFrameDetectedPrevApps* FrameDetectedPrevApps() const { return FFrameDetectedPrevApps; }
    TFrameSelectedPrevApp* FrameSelectedPrevApp() const { return FFrameSelectedPrevApp; }
    TFrame_ImportedBooking_ListView* ImportedBookingsListView() const { return FView_ImportedBookings_ListView; }

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void ApplyCfgImportPrevData();
    void LogCurrentState();
    void UpdateSeasonTexts();
    void UpdateInstructions();
    void ViewDetectedPrevAppsShow();
    void ViewSelectedPrevAppShow();
    void SaveUserSelectedPrevAppsAsyncStart(int32_t a_year, const QString& a_folder);
    void ChoosePrevAppViewAndShowAsyncStart();
    void ImportPrevEmbeddedProjectConfirmElements(int32_t a_year);
    void ImportPrevEmbeddedProjectASync(int32_t a_year, std::shared_ptr<IImportPrevEmbeddedProjectWritableParams> a_params);
    void ImportSameSeasonBookingsInCurrentEmbeddedDBASync();
    void ShowPrevSeasonBookings();
    void View_ImportedBookings_ListView_Show();
    void LogViewShow(const QString& a_text);
    void SaveLogToFile();
    TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult GetPrevProjectImportState(int32_t a_year) const;
    std::unique_ptr<TImportPrevEmbeddedVersionManager> CreateImportManager() const;
    QString PrevDB() const;
    void Log(const QString& a_text) const;
    void ShowWait(bool a_show);
    void SetSeasonButtonsEnabled(bool a_enabled);
    // A button's deferred action: dropped while another is pending.
    void Deferred(int a_ms, std::function<void()> a_fn);

    std::shared_ptr<TKitRitorno> FRitorno;
    bool FImportaDati_InCorso = false;
    bool FImportaProgetto_InCorso = false;
    bool FImportaProgetto_Conferma_InCorso = false;
    bool FTimer_InCorso = false;
    bool FChiudi_InCorso = false;  // a close tap waits for its timer
    bool FSalva_InCorso = false;   // a save tap waits for its timer and dialog
    QString FImportBookingsLogText;
    int32_t FCurrentSeasonYear = 0;
    int32_t FPrevSeasonYear = 0;
    std::shared_ptr<IImportFromPrevVersionLogController> FLogController;
    std::shared_ptr<ICfgImportPrevData> FCfgImportPrevData;
    TImportaDaV2019_StatiLetti FStati;
    int FCfgNumero = 0;

    TImpostazioni_Pagine* FTc = nullptr;
    QWidget* FTiMain = nullptr;
    QWidget* FTiLog = nullptr;
    QWidget* FTiList = nullptr;
    QTabWidget* FTCMain = nullptr;
    QWidget* FTiIstruzioni = nullptr;
    QWidget* FTabItemPrevAppSelect = nullptr;
    QWidget* FTiBookingPrev = nullptr;
    QWidget* FTiBookingCurrent = nullptr;
    QLabel* FLabelMainTitle = nullptr;
    QPushButton* FBtnBack = nullptr;
    QLabel* FTxtInstructions = nullptr;
    QWidget* FLyPrevAppsList = nullptr;
    QLabel* FTxtPrevBookingsTitle = nullptr;
    QLabel* FTxtPrevBookingsDescription = nullptr;
    QPushButton* FBtnShowPrev = nullptr;
    QLabel* FTxtCurrentBookingTitle = nullptr;
    QLabel* FTxtCurrentBookingsDescription = nullptr;
    QPushButton* FBtnImportSame = nullptr;
    QScrollArea* FVsbLog = nullptr;
    QLabel* FTxtLog = nullptr;
    QWidget* FLyImportedBookingsContainer = nullptr;
    QWidget* FROpaqueScreen = nullptr;
    QWidget* FRWait = nullptr;
    TKitIndicatoreAttivita* FAniIndicator = nullptr;
    TFrameDetectedPrevApps* FFrameDetectedPrevApps = nullptr;
    TFrameSelectedPrevApp* FFrameSelectedPrevApp = nullptr;
    TFrame_ImportedBooking_ListView* FView_ImportedBookings_ListView = nullptr;
};
