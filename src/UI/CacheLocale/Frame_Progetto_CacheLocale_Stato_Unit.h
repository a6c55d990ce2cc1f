#pragma once
// The settings view: one list with this device's address, the database in use, the authorisation
// and network configuration, the server's projects and bookings (while connected to the LAN
// server) and the most recent safety copy. A tap on a row opens its maintenance view full size in
// the frame (data location, sync file state, sync logs, bookings per state, backups); at most one
// is open, and returning frees it. The list is read on pool tasks, the server's rows showing a
// waiting text until the server answers.

#include <QWidget>
#include <functional>
#include <memory>

#include "CacheDeiDatiSulServer/CacheLocale_Riga_Unit.h"
#include "CacheDeiDatiSulServer/CacheLocale_Stato_Elenco_Unit.h"
#include "Foundation/IView_Unit.h"

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class TFrame_ElencoPrenotazioniPerStato;
class TFrame_Progetto_Backup_ElencoBackupDisponibili;
class TFrame_Progetto_SyncLogHistory;
class TFrame_Project_SyncFileState;
class TFrame_Stato_DbLocation;

class TFrame_Progetto_CacheLocale_Stato final : public QWidget,
                                                public IViewUniqueId,
                                                public IViewAnimation,
                                                public IViewOnClose,
                                                public IViewAndroidHWKey,
                                                public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    enum class TViewAperta { Nessuna, DbLocation, SyncFileState, PrenotazioniPerStato, Backup, SyncLogHistory };

    explicit TFrame_Progetto_CacheLocale_Stato(QWidget* a_owner = nullptr);
    ~TFrame_Progetto_CacheLocale_Stato() override;

    QString GetUniqueViewId() override;
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override;
    void AnimazioneDiUscitaTerminata() override;
    void SetOnClose(TAddEditViewCloseProc a_proc) override;
    bool AndroidHKKey(TAndroidHWKey_Enum a_key) override;
    void PrimaDiChiamareFree() override;

    void sbtnToolbar_BackClick();
    void lvListItemClickEx(int a_itemIndex);
    // Rebuilds the list from scratch.
    void Aggiorna();

    std::function<void()> FOnCloseProc;

    // For the owner and tests.
    const TCacheLocale_Righe& Righe() const { return FRighe; }
    // Every row's text and detail, one row a line.
    QString Testo() const;
    bool LetturaInCorso() const { return FLetturaInCorso; }
    TViewAperta ViewAperta() const;
    QWidget* ViewApertaWidget() const;
    bool ElencoVisibile() const;

private:
    void ChiudiTutteLeView();
    void ApriView(QWidget* a_view, TViewAperta a_kind);
    void RitornoDallaView(bool a_aggiorna);
    void InviaMessaggio_ChiudiFormContenitore();
    void ViewPrenotazioniPerStato_Inizializza();
    void ViewBackupDelProgetto_Inizializza();
    void ViewProgettoSyncLogHistory_Inizializza();
    void ViewProgettoSyncControlFileState_Inizializza();
    void ViewDbLocation_Inizializza();
    void Mostra(const TCacheLocale_Righe& a_righe);

    QString FViewUID;
    TAddEditViewCloseProc FOnClose;
    TCacheLocale_Stato_Ingressi FIngressi;
    TCacheLocale_Righe FRighe;
    int FLettura = 0;
    bool FLetturaInCorso = false;
    bool FLVItemClick_InCorso = false;
    bool FChiusuraInCorso = false;
    TFrame_ElencoPrenotazioniPerStato* FView_PrenotazioniPerStato = nullptr;
    TFrame_Progetto_Backup_ElencoBackupDisponibili* FView_BackupDelProgetto = nullptr;
    TFrame_Progetto_SyncLogHistory* FView_ProgettoSyncLogHistory = nullptr;
    TFrame_Project_SyncFileState* FView_ProgettoSyncControlFileState = nullptr;
    TFrame_Stato_DbLocation* FView_DbLocation = nullptr;

    QStackedWidget* tc = nullptr;
    QWidget* tiStatoElenco = nullptr;
    QWidget* tiViewFullScreen = nullptr;
    QVBoxLayout* FViewFullScreenLayout = nullptr;
    QWidget* rToolbarTop_Back = nullptr;
    QLabel* lblToolbar_Title = nullptr;
    QPushButton* sbtnToolbar_Back = nullptr;
    QPushButton* sbtnToolbar_Close = nullptr;
    QListWidget* lvList = nullptr;
};
