#pragma once
// The maintenance view of the local project's safety copies: listed newest first, a new one
// made, all deleted, one restored, each after its question and with the waiting overlay while a
// pool task works. The list is a snapshot read off the main thread and replaced whole.

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "Foundation/IView_Unit.h"
#include "Model/Progetto/ProjectZipArchive_Unit.h"

class ILogFileController;
class QLabel;
class QListWidget;
class QPushButton;
namespace cachelocale_ui {
class TAttesa;
}

class TFrame_Progetto_Backup_ElencoBackupDisponibili final : public QWidget, public IPrimaDiChiamareFree {
public:
    explicit TFrame_Progetto_Backup_ElencoBackupDisponibili(QWidget* a_owner = nullptr);
    ~TFrame_Progetto_Backup_ElencoBackupDisponibili() override;

    void Prepara(std::shared_ptr<ILogFileController> a_logger);
    void PrimaDiChiamareFree() override;

    void sbtnList_ToolbarBackClick();
    void sbtnList_CreateBackupNowClick();
    void sbtnList_DeleteAllClick();
    // The "Ripristina" button of a row.
    void lvButtonClick(int a_row);

    std::function<void()> OnBackButtonClick;

    // For the owner and tests.
    int BackupDisponibiliCount() const { return FBackupDisponibiliCount; }
    QStringList RigheTesti() const;
    bool LavoroInCorso() const { return FBackupInCorso || FRipristinoInCorso || FEliminaInCorso || FElencoInLettura; }
    bool AttesaVisibile() const;

private:
    void CaricaElenco();
    void MostraElenco();
    void CreaBackupOra_ChiediConferma();
    void CreaBackupOra_SenzaConferma();
    void EliminaTutti_ChiediConferma();
    void Ripristina_ChiediConferma(const QString& a_file, TDateTime a_data);
    void Ripristina_SenzaConferma(const QString& a_file);

    bool FOnClosing = false;
    bool FBackupInCorso = false;
    bool FRipristinoInCorso = false;
    bool FEliminaInCorso = false;
    bool FElencoInLettura = false;
    bool FRigaTap_InCorso = false;
    bool FCreaTap_InCorso = false;
    bool FEseguiOra_ChiediConferma_Aperto = false;
    int FLettura = 0;
    std::shared_ptr<const TProgetto_BackupInfo_List> FBackupDisponibiliList;
    int32_t FBackupDisponibiliCount = 0;
    std::shared_ptr<ILogFileController> FLogger;

    QLabel* lblList_ToolbarTitle = nullptr;
    QPushButton* sbtnList_ToolbarBack = nullptr;
    QPushButton* sbtnList_CreateBackupNow = nullptr;
    QPushButton* sbtnList_DeleteAll = nullptr;
    QListWidget* lv = nullptr;
    cachelocale_ui::TAttesa* rOpaqueScreen = nullptr;
};
