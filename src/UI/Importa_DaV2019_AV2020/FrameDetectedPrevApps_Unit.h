#pragma once
// The two small panels of the import screen that pick the earlier season to import from:
// - TFrameDetectedPrevApps lists the earlier seasons' installations found on this device and
//   offers "Seleziona" only on those that kept their data in their embedded database;
// - TFrameSelectedPrevApp shows the season stored in "importPrevData.json" with its folder and
//   what the detection says of it, and checks, in order, that the import can start.
// Detection and file reading run on pool tasks; the panels only show and forward. Main thread.

#include <QMap>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "CacheDeiDatiSulServer/DetectedPreviousVersion_Unit.h"

class QLabel;
class QListWidget;
class QPushButton;
class ICfgImportPrevData;
class TKitIndicatoreAttivita;
class TKitRitorno;

enum class TPresentedView : uint8_t { pvWaitView, pvNoPrevAppsView, pvPrevAppsList };

class TFrameDetectedPrevApps : public QWidget {
    Q_OBJECT
public:
    explicit TFrameDetectedPrevApps(QWidget* a_owner = nullptr);
    ~TFrameDetectedPrevApps() override;

    // Detects the earlier seasons anew; the wait view stays at least MinimumWaitMs().
    void Prepare();
    // Called with the chosen season's year and folder.
    std::function<void(int32_t a_year, const QString& a_folder)> FOnSelectedPrevAppProc;

    // The tap on a row's "Seleziona" (ignored for rows that cannot be chosen).
    void lvPrevAppsButtonClick(int a_row);

    TPresentedView PresentedView() const { return FPresentedView; }
    QListWidget* lvPrevApps() const { return FLv; }
    // The row's text ("2023 *  -  Disponibile"), its image index and whether it offers "Seleziona".
    QString RowText(int a_row) const;
    int RowImageIndex(int a_row) const;
    bool RowCanImport(int a_row) const { return FDictRowIndexCanImport.value(a_row, false); }
    QPushButton* RowButton(int a_row) const;
    int32_t SelectedAppYear() const { return FSelectedAppYear; }
    const QString& SelectedAppPath() const { return FSelectedAppPath; }

    // The shortest time the wait view is shown (2 s; tests shorten it and put it back).
    static int MinimumWaitMs();
    static void SetMinimumWaitMs(int a_ms);

private:
    void FillList();
    void Present(TPresentedView a_view);

    std::shared_ptr<TKitRitorno> FRitorno;
    IDetectedPreviousVersionList FDetectedPreviousVersionList;
    int32_t FAlreadySelectedPrevSeasonYear = 0;
    QMap<int, bool> FDictRowIndexCanImport;
    QMap<int, int32_t> FDictRowIndexSeasonYear;
    QMap<int, int> FRowImage;
    TPresentedView FPresentedView = TPresentedView::pvWaitView;
    int32_t FSelectedAppYear = 0;
    QString FSelectedAppPath;
    int FPrepareNumero = 0;

    QWidget* FWaitView = nullptr;
    TKitIndicatoreAttivita* FWaitIndicator = nullptr;
    QWidget* FNoPrevAppsView = nullptr;
    QWidget* FPrevAppsView = nullptr;
    QListWidget* FLv = nullptr;
};

class TFrameSelectedPrevApp : public QWidget {
    Q_OBJECT
public:
    explicit TFrameSelectedPrevApp(QWidget* a_owner = nullptr);
    ~TFrameSelectedPrevApp() override;

    // Reads the import configuration and detects its season on a task, then fills the panel.
    void Prepare();
    std::function<void()> FOnSelectPrevAppFromList;
    std::function<void(int32_t a_year)> FOnImportClick;

    void btnSelectPrevAppClick();
    void btnOpenFolderClick();
    void btnImportStartClick();

    bool Ready() const { return FReady; }
    QLabel* txtAppYear() const { return FAppYear; }
    QLabel* txtAppPath() const { return FAppPath; }
    QLabel* txtPrevAppFolderExists() const { return FFolderExists; }
    QLabel* txtPrevAppUseLocalDB() const { return FUseLocalDB; }
    QPushButton* btnOpenFolder() const { return FBtnOpenFolder; }
    QPushButton* btnImportStart() const { return FBtnImport; }
    QPushButton* btnSelectPrevApp() const { return FBtnSelect; }

    // The first check that fails, as the operator reads it; "" when the import can start.
    QString ImportCheckMessage() const;

private:
    std::shared_ptr<TKitRitorno> FRitorno;
    bool FSelectPrevAppClickRunning = false;
    bool FImportClickRunning = false;
    bool FReady = false;
    std::shared_ptr<ICfgImportPrevData> FCfgImportPrevData;
    IDetectedPreviousVersion FDetectedPreviousVersion;
    int FPrepareNumero = 0;

    QLabel* FAppYear = nullptr;
    QLabel* FAppPath = nullptr;
    QLabel* FFolderExists = nullptr;
    QLabel* FUseLocalDB = nullptr;
    QPushButton* FBtnOpenFolder = nullptr;
    QPushButton* FBtnImport = nullptr;
    QPushButton* FBtnSelect = nullptr;
};
