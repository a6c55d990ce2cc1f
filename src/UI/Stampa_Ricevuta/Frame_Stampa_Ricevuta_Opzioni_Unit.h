#pragma once
// The entry page of the receipt print options: the default print mode (chosen in a popup of
// three tiles) and the state of the three modes; a mode's row opens its detail pages on a copy
// of its layout, which goes into the configuration file only when the pages are accepted.

#include <QWidget>
#include <functional>
#include <memory>

#include "Printing/Stampa_Ricevuta/Cfg/StampaRicevuta_Cfg_Unit.h"

class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TFrame_StampaRicevuta_Detail_CfgPages;

class TFrame_Stampa_Ricevuta_Opzioni : public QWidget {
    Q_OBJECT
public:
    using TOnCloseProc = std::function<void(QWidget* a_view, bool a_accepted)>;

    explicit TFrame_Stampa_Ricevuta_Opzioni(QWidget* AOwner);
    ~TFrame_Stampa_Ricevuta_Opzioni() override;

    void SetOnClose(TOnCloseProc a_proc) { FOnCloseProc = std::move(a_proc); }
    // Reloads the configuration (written with its defaults when missing) and the list.
    void Prepara();
    void PrimaDiChiamareFree();

    void sbtnToolbarCloseClick();
    // A tap on the row of that tag (-1 the default mode, 1 to 3 a mode, 0 the header).
    void lvItemClick(int a_tag);
    // "Modifica.." of the default-mode row.
    void lvButtonClick();
    void sbtnPopupCloseClick();
    // A tile of the popup (mode 1 to 3).
    void TileClick(TStampaRicevutaComeEnum a_mode);

    // What a row shows (tests and the screen's own refresh).
    QString RigaTesto(int a_tag) const;
    QString RigaDettaglio(int a_tag) const;
    bool PopupVisibile() const;
    QString PopupScelta() const;
    IPrintReceiptOptionsAndLayouts* Cfg() const { return FCfg.get(); }
    TFrame_StampaRicevuta_Detail_CfgPages* View_Detail() const { return FView_Detail; }
    bool DetailVisibile() const;

    QLabel* txtTitolo = nullptr;
    QPushButton* sbtnToolbarClose = nullptr;
    QListWidget* lv = nullptr;
    QFrame* popFormato = nullptr;

private:
    struct TTile;
    void RiempiRiga(int a_tag);
    QListWidgetItem* TrovaRiga(int a_tag) const;
    void ApriPopup();
    void InitPopup();
    void AggiornaPopup();
    void ApriDetail(TStampaRicevutaComeEnum a_mode);
    void DetailChiuso(bool a_accepted);
    void FineAzione();

    TOnCloseProc FOnCloseProc;
    bool FOnCloseProc_TimerExecuting = false;
    bool FLV_RowClick_TimerExecuting = false;
    std::shared_ptr<IPrintReceiptOptionsAndLayouts> FCfg;
    bool FPopup_FormatoPredefinito_InitExecuted = false;
    std::vector<std::unique_ptr<TTile>> FTiles;
    QLabel* txtPopupScelta = nullptr;
    TFrame_StampaRicevuta_Detail_CfgPages* FView_Detail = nullptr;
    std::unique_ptr<TCfgPrint_PageLayout> FView_Detail_Model_EditCopy;
};

