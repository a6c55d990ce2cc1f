#pragma once
// The maintenance view of the local cache's control file ("sc_info.json"): its state read on a
// pool task (the server asked while connected), the rows showing a waiting text meanwhile; the
// file deleted or invalidated after the question; a check, an import or an export started in the
// confirmation frame docked over this view, the page read again when it ends.

#include <QWidget>
#include <functional>
#include <memory>

#include "CacheDeiDatiSulServer/CacheLocale_Riga_Unit.h"
#include "Foundation/IView_Unit.h"
#include "CacheDeiDatiSulServer/Project_SyncFileState_Unit.h"
#include "CacheDeiDatiSulServer/TProgetto_CacheLocale_StateMachine_Unit.h"

class ILogFileController;
class QLabel;
class QListWidget;
class QPushButton;
class TFrame_CacheLocale_Controller;

class TFrame_Project_SyncFileState final : public QWidget, public IPrimaDiChiamareFree {
public:
    explicit TFrame_Project_SyncFileState(QWidget* a_owner = nullptr);
    ~TFrame_Project_SyncFileState() override;

    void Prepara(std::shared_ptr<ILogFileController> a_logger);
    void PrimaDiChiamareFree() override;

    void sbtnToolbarBackClick();
    void SpeedButton2Click();
    void sbtnFileCfgCache_EliminaClick();
    void sbtnFileCfgCache_InvalidaClick();
    void sbtnSincronizzaClick();
    void sbtnImportaClick();
    void sbtnEsportaClick();

    std::function<void()> OnBackButtonClick;

    // For the owner and tests.
    const TCacheLocale_Righe& Righe() const { return FRighe; }
    QString Messaggio() const { return FStato.FCacheLocaleDelProgetto_Messaggio; }
    bool PuoiUsare() const { return FStato.FCacheLocaleDelProgetto_PuoiUsare; }
    bool LavoroInCorso() const { return FLavori > 0 || FAzioneInCorso; }
    TFrame_CacheLocale_Controller* Controller() const { return FView_CacheLocaleDelProgetto_Controller; }
    QString Titolo() const;

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void CaricaStato(bool a_conTextBuilder);
    // a_proc 80 ms from now, one tap at a time.
    void Dopo80(std::function<void()> a_proc);
    void Conferma_E(bool a_elimina);
    void ServerCache_Avvia(TProgetto_CacheLocale_StateMachine_Funzione_Enum a_funzione);
    void ServerCache_Terminato();

    bool FOnClosing = false;
    bool FAzioneInCorso = false;
    bool FModificaInCorso = false;  // the control file is being deleted or invalidated
    int FLavori = 0;
    int FLettura = 0;
    TProject_SyncFileState_Stato FStato;
    TCacheLocale_Righe FRighe;
    TFrame_CacheLocale_Controller* FView_CacheLocaleDelProgetto_Controller = nullptr;
    std::shared_ptr<ILogFileController> FLogger;

    QLabel* lblToolbarTitle = nullptr;
    QPushButton* sbtnToolbarBack = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* sbtnFileCfgCache_Elimina = nullptr;
    QPushButton* sbtnFileCfgCache_Invalida = nullptr;
    QPushButton* sbtnSincronizza = nullptr;
    QPushButton* sbtnImporta = nullptr;
    QPushButton* sbtnEsporta = nullptr;
    QListWidget* lvList = nullptr;
};
