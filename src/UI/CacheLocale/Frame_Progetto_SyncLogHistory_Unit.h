#pragma once
// The maintenance view of the synchronisation logs: listed newest first, one shown, one or all
// copied to the clipboard, all deleted after the question. The files are listed and read on pool
// tasks.

#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "CacheDeiDatiSulServer/TProgetto_CacheLocale_StateMachine_Unit.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
namespace cachelocale_ui {
class TAttesa;
}

class TFrame_Progetto_SyncLogHistory final : public QWidget, public IPrimaDiChiamareFree {
public:
    explicit TFrame_Progetto_SyncLogHistory(QWidget* a_owner = nullptr);
    ~TFrame_Progetto_SyncLogHistory() override;

    void Prepara();
    void PrimaDiChiamareFree() override;

    void sbtnList_ToolbarBackClick();
    void lvListItemClick(int a_row);
    void sbtnDetail_ToolbarBackClick();
    void SpeedButton1Click();
    void sbtnList_CopyAllClick();
    void sbtnList_DeleteAllClick();

    std::function<void()> OnBackButtonClick;

    // For the owner and tests.
    int BackupDisponibiliCount() const { return FBackupDisponibiliCount; }
    QStringList RigheTesti() const;
    int PaginaCorrente() const;  // 0 the list, 1 one log
    QString TestoLog() const;
    bool LavoroInCorso() const { return FLavori > 0; }

private:
    using TLista = std::shared_ptr<const TProgetto_LogFile_ItemList>;
    void CaricaElenco();
    void MostraLog(const QString& a_file);
    void EliminaTutti_ChiediConferma();

    bool FOnClosing = false;
    bool FTabTransitionRunning = false;
    bool FApriInCorso = false;
    bool FCopiaInCorso = false;
    bool FEliminaInCorso = false;
    int FLavori = 0;
    int FLettura = 0;
    TLista FBackupDisponibiliList;
    int32_t FBackupDisponibiliCount = 0;
    QHash<int, QString> FDict_RowIndex_FileName;

    QStackedWidget* tc = nullptr;
    QLabel* lblList_ToolbarTitle = nullptr;
    QPushButton* sbtnList_ToolbarBack = nullptr;
    QPushButton* sbtnList_DeleteAll = nullptr;
    QPushButton* sbtnList_CopyAll = nullptr;
    QListWidget* lvList = nullptr;
    QLabel* lblDetail_ToolbarTitle = nullptr;
    QPushButton* sbtnDetail_ToolbarBack = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPlainTextEdit* memoLog = nullptr;
    cachelocale_ui::TAttesa* rAttesa = nullptr;
};
