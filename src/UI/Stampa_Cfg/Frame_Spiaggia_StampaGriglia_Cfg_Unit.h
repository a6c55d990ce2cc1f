#pragma once
// The per-beach titles of the daily grid's printout: a list of the beaches drawn with the grid
// editor and, touching one, the editor of its column titles and cell font size. Nothing is
// written until "Salva"; a failed save shows its reason and the editor stays.

#include <QWidget>
#include <functional>
#include <memory>

#include "Printing/Spiaggia_StampaGriglia_Cfg_Unit.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class TSpiaggia;
class TSpiaggia_StampaGriglia_DisplayText_Editor;

class TFrame_Spiaggia_StampaGriglia_DisplayText : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_Spiaggia_StampaGriglia_DisplayText(QWidget* AOwner);
    ~TFrame_Spiaggia_StampaGriglia_DisplayText() override;
    void Prepara(const TSpiaggia* a_spiaggia, TStampaGriglia_Asse_Enum a_asse);
    [[nodiscard]] bool SaveToModel(QString& AErrorText);
    void sbtnFontSize_DecClick();
    void sbtnFontSize_IncClick();
    void AnimazioneDiAperturaTerminata();
    void PrimaDiChiamareFree();

    QTabWidget* tc = nullptr;
    QLabel* txtInfo = nullptr;
    QTableWidget* sgridTexts = nullptr;
    QLineEdit* edtFontSize = nullptr;
    QPushButton* sbtnFontSize_Dec = nullptr;
    QPushButton* sbtnFontSize_Inc = nullptr;

private:
    std::unique_ptr<TSpiaggia_StampaGriglia_DisplayText_Editor> FEditor;
};

class TFrame_Spiaggia_StampaGriglia_Cfg : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_Spiaggia_StampaGriglia_Cfg(QWidget* AOwner);
    ~TFrame_Spiaggia_StampaGriglia_Cfg() override;
    void PreparaPerAnimazioneDiIngresso();
    // Fills the beach list.
    void AnimazioneDiAperturaTerminata();
    bool AndroidHKKey(int) { return true; }
    QString GetUniqueViewId();
    void SetOnClose(std::function<void()> a_onCloseProc) { FAddEditViewCloseProc = std::move(a_onCloseProc); }
    void CloseView();
    void PrimaDiChiamareFree();

    // Opens the editor of the beach of that list row.
    void lvItemClick(QListWidgetItem* a_item);
    void sbtnToolbarCancelClick();
    void sbtnToolbarBackClick();
    void sbtnToolbarSaveClick();
    bool InEditor() const;

    std::function<void()> OnCloseProc;

    QStackedWidget* tc = nullptr;
    QListWidget* lv = nullptr;
    QLabel* txtInformation = nullptr;
    QPushButton* sbtnToolbarCancel = nullptr;
    QPushButton* sbtnToolbarBack = nullptr;
    QPushButton* sbtnToolbarSave = nullptr;
    TFrame_Spiaggia_StampaGriglia_DisplayText* FView_Grid = nullptr;

private:
    void DoOnCloseDetail(bool a_salva);
    struct TRowViewModel {
        int32_t ViewModelId = 0;
        QString SpiaggiaId;
        TStampaGriglia_Asse_Enum Asse = TStampaGriglia_Asse_Enum::sga_Colonne;
    };
    QList<TRowViewModel> FRowVMList;
    QString FUniqueViewId;
    std::function<void()> FAddEditViewCloseProc;
    bool FChiusuraInCorso = false;
    bool FChiusuraInCorso_Detail = false;
    bool FAperturaInCorso_Detail = false;
};
