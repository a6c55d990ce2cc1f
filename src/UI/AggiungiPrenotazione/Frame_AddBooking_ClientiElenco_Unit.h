#pragma once
// The customer list of the add-booking wizard: pick the guest of an earlier booking so that the
// guest need not be typed again. The current season's bookings are read once, on a task, at the
// first search; every later search filters them again in memory. The previous season's page
// lists the bookings imported from an earlier version and runs the import off the main thread.
// Closing never waits: a read still running is abandoned and its late result dropped.

#include <QHash>
#include <QMap>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class QLabel;
class QLineEdit;
class QToolButton;
struct TClientiElenco_Filtro;
class TElencoDi_Prenotazione;
class TFrame_ImportedBooking_ListView;
class TFrame_PriceList_PacketNotSelected;
class TFrameTwoOptionButtons;
class TKitRitorno;
class TImpostazioni_Pagine;
class TPO_Array_Controller;
class TPO_DbRead_Controller;
class TPrenotazione;
class TQBX_ListView;
class TQBX_ListViewItem;
class TRettangoloSemitrasparenteDiAttesa_Controller;
class TRepository_Prenotazioni_Select_Result;
class IRepository_Prenotazioni_Select_Args;
struct TAddBooking_ClientiElenco_Riga;
struct TPrevSeason_FileNames;

enum class TPrevData_State : uint8_t {
    pds_NotChecked = 0,
    pds_NotPresent = 1,
    pds_Present = 2,
    pds_Task_Import = 3,
    pds_Task_Import_ERR = 4,
};

// What the import from the LAN server asks of it; the default talks to the server.
class IPrevVersionData_Executor {
public:
    virtual ~IPrevVersionData_Executor() = default;
    // Whether the request succeeded; a_exists and a_year tell what the server has. May raise.
    [[nodiscard]] virtual bool CheckExists(bool& a_exists, int32_t& a_year, QString& a_message) = 0;
    // Downloads the data into the local folder of data from the server. May raise.
    [[nodiscard]] virtual bool Read(QString& a_message) = 0;
};

class TFrame_AddBooking_ClientiElenco : public QWidget,
                                        public IPrimaDiChiamareFree,
                                        public IViewAnimation,
                                        public IViewClose,
                                        public IViewOnClose {
    Q_OBJECT
public:
    using TReader = std::function<std::unique_ptr<TRepository_Prenotazioni_Select_Result>(
        const std::shared_ptr<IRepository_Prenotazioni_Select_Args>&)>;
    using TExecutorFactory = std::function<std::unique_ptr<IPrevVersionData_Executor>()>;
    using TServerModeProc = std::function<bool()>;

    // a_reader reads the bookings (by default the booking repository of the data location).
    explicit TFrame_AddBooking_ClientiElenco(QWidget* a_owner = nullptr, TReader a_reader = {});
    ~TFrame_AddBooking_ClientiElenco() override;

    std::function<void()> FOnCloseProc;
    std::function<void(TPrenotazione* a_booking)> FOnRigaPO_Click;
    bool FAggiungi_PrenotazioneSenzaNome = false;
    bool FModalita_AggiungiPrenotazione = true;

    void SetOnClose(TAddEditViewCloseProc a_proc) override { FOnClose = std::move(a_proc); }
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override;
    void AnimazioneDiUscitaTerminata() override;
    void CloseView() override;
    void PrimaDiChiamareFree() override;
    void View_ChiusaDallEsterno() { Close(); }
    void Close();

    // Handlers.
    void edtCercaReturn();
    void ClearEditButton_CercaClick();
    void sbtnAggiornaClick();
    void lvItemClick(TQBX_ListViewItem* a_item);
    void sbtnSelectBooking_CopySelectedClick();
    void sbtnToolbarIndietroClick();
    void sbtnPrevData_LVUpdateClick();
    void sbtnPrevData_DownloadClick();
    void ShowPage_CurrentSeason();
    void ShowPage_PrevSeason();

    // Test seams: where data live (true: the LAN server) and the server import's executor.
    void SetServerModeProc(TServerModeProc a_proc) { FServerMode = std::move(a_proc); }
    void SetExecutorFactory(TExecutorFactory a_factory) { FExecutorFactory = std::move(a_factory); }

    QLineEdit* edtCerca() const { return FCerca; }
    TQBX_ListView* lv() const { return FLv; }
    // The previous season's list (null until first shown).
    TFrame_ImportedBooking_ListView* ViewLV() const { return FView_LV; }
    QLabel* txtSelectedClient() const { return FSelected; }
    QToolButton* sbtnSelectBooking_CopySelected() const { return FSeleziona; }
    QToolButton* sbtnPrevData_Download() const { return FDownload; }
    QToolButton* sbtnToolbarIndietro() const { return FIndietro; }
    QWidget* rWait() const { return FWait; }
    TImpostazioni_Pagine* tc() const { return FTc; }
    QWidget* tiStagioneCorrente() const { return FTiCorrente; }
    QWidget* tiStagionePrecedente() const { return FTiPrecedente; }
    TFrame_PriceList_PacketNotSelected* ViewPrevDataEmpty() const { return FView_PrevData_Empty; }
    TPrevData_State PrevDataState() const { return FPrevDataState; }
    bool RicercaInCorso() const { return FRicercaInCorso; }
    int NumeroLetture() const { return FNumeroLetture; }
    const TPrenotazione* SelectedBooking() const { return FSelectedBooking.get(); }
    TViewAnimationState_Enum StatoAnimazione() const { return FViewAnimationStateEnum; }

private:
    void Internal_UIModificata();
    void LetturaAvvia();
    void LetturaTerminata();
    void AggiornaLista();
    void Seleziona(const TPrenotazione* a_po);
    void tcChange();
    void View_PrevBookings_Empty_Show(TPrevData_State a_state);
    void View_LV_PrevBookings_Show();
    void View_LV_PrevBookings_Fill();
    bool PrevBookingsFileExists() const;
    std::unique_ptr<TPrevSeason_FileNames> FileNames() const;
    void Import();
    void ImportDataFromPrevVersionDownloadFromServer();
    void ImportDataFromPrevEmbeddedVersionASync();
    void MostraAttesa(bool a_mostra);
    bool IsServerMode() const;

    std::shared_ptr<TKitRitorno> FRitorno;
    TAddEditViewCloseProc FOnClose;
    TViewAnimationState_Enum FViewAnimationStateEnum = TViewAnimationState_Enum::ViewAnimationState_NON_SPECIFICATO;
    bool FChiusuraInCorso = false;
    int FNonRispondereAlleModificheUI_Count = 0;
    bool FRicercaInCorso = false;
    int FNumeroLetture = 0;
    std::unique_ptr<TRettangoloSemitrasparenteDiAttesa_Controller> FAttesa;
    std::unique_ptr<TClientiElenco_Filtro> FFiltro;
    std::unique_ptr<TPO_DbRead_Controller> FPO_DbRead_Controller;
    std::unique_ptr<TPO_Array_Controller> FPO_Array_Controller;
    QMap<int, QString> FDict_RowTag_POId;
    // The rows of the bookings read, made once per read.
    std::unique_ptr<QHash<const TPrenotazione*, TAddBooking_ClientiElenco_Riga>> FRigheFatte;
    TPrevData_State FPrevDataState = TPrevData_State::pds_NotChecked;
    std::unique_ptr<TPrenotazione> FSelectedBooking;
    int FCurrentPageId = 0;
    int FSelectCurrentSeasonButtonNumber = -1;
    int FSelectPrevSeasonButtonNumber = -1;
    TServerModeProc FServerMode;
    TExecutorFactory FExecutorFactory;

    QToolButton* FIndietro = nullptr;
    TFrameTwoOptionButtons* FViewOptionButtons = nullptr;
    TImpostazioni_Pagine* FTc = nullptr;
    QWidget* FTiCorrente = nullptr;
    QWidget* FTiPrecedente = nullptr;
    QLineEdit* FCerca = nullptr;
    TQBX_ListView* FLv = nullptr;
    QToolButton* FDownload = nullptr;
    QWidget* FPrevLvContainer = nullptr;
    QWidget* FPrevEmptyContainer = nullptr;
    TFrame_ImportedBooking_ListView* FView_LV = nullptr;
    TFrame_PriceList_PacketNotSelected* FView_PrevData_Empty = nullptr;
    QLabel* FSelected = nullptr;
    QToolButton* FSeleziona = nullptr;
    QWidget* FOpaque = nullptr;
    QWidget* FWait = nullptr;
};
