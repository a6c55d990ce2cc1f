#pragma once
// The maintenance view of the bookings the LAN server holds: in all and in the state
// "Prenotazione". The counts are read on a pool task, the rows showing a waiting text meanwhile;
// "Aggiorna" reads them again. The server's bookings are never deleted from here.

#include <QWidget>
#include <functional>
#include <memory>

#include "CacheDeiDatiSulServer/CacheLocale_Riga_Unit.h"
#include "Foundation/IView_Unit.h"

class QListWidget;
class QPushButton;
class QLabel;
class TPO_CountStato;

class TFrame_ElencoPrenotazioniPerStato final : public QWidget, public IPrimaDiChiamareFree {
public:
    explicit TFrame_ElencoPrenotazioniPerStato(QWidget* a_owner = nullptr);
    ~TFrame_ElencoPrenotazioniPerStato() override;

    void Prepara();
    void PrimaDiChiamareFree() override;
    void sbtnList_ToolbarBackClick();
    void sbtnListToolbar_RefreshClick();

    std::function<void()> OnBackButtonClick;

    // For the owner and tests.
    const TCacheLocale_Righe& Righe() const { return FRighe; }
    bool RefreshInCorso() const { return FRefreshInCorso; }
    bool TotalCount_IsValid() const { return FTotalCount_IsValid; }
    int32_t TotalCount() const { return FTotalCount; }

private:
    void Aggiorna();

    bool FTotalCount_IsValid = false;
    int32_t FTotalCount = 0;
    std::shared_ptr<const TPO_CountStato> FGroupTotals;
    bool FOnClosing = false;
    bool FRefreshInCorso = false;
    int FLettura = 0;  // a completion of an older read is dropped
    TCacheLocale_Righe FRighe;

    QLabel* lblList_ToolbarTitle = nullptr;
    QPushButton* sbtnList_ToolbarBack = nullptr;
    QPushButton* sbtnListToolbar_Refresh = nullptr;
    QListWidget* lvList = nullptr;
};
