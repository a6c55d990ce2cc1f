#pragma once
// The resources a package being composed will hold, each with its quantity and place: a tap on
// a row opens a small menu (quantity minus and plus, move up and down, remove). The rows come
// back sorted by place. The resource picker of the add-package wizard adds rows to it. Main
// thread only (it reads the loaded project's resources).

#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/IView_Unit.h"

class QFrame;
class QLabel;
class QToolButton;
class TPacchetto_Risorsa;
class TQBX_ListView;
class TQBX_ListViewItem;

class TFrame_Calvexa_Risorse_LV final : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    static constexpr int kRitardoSpostaMs = 40;
    static constexpr int kRitardoRidisegnoMs = 60;
    static constexpr int kDeselezionaDopoMs = 180;

    explicit TFrame_Calvexa_Risorse_LV(QWidget* AOwner = nullptr);
    ~TFrame_Calvexa_Risorse_LV() override;

    void Clear();
    int GetCount() const { return int(FRisorseNelPacchetto.size()); }
    // Appends a row of quantity 1 after the last place (no check for an existing row of the
    // resource: callers look first with SelectedResources_ScrollTo_ResourceId).
    void SelectedResources_AddRow_Select(const QString& a_resourceId);
    bool SelectedResources_ScrollTo_ResourceId(const QString& a_resourceId);
    // The rows sorted by place after renumbering them in screen order; the frame keeps them.
    QList<TPacchetto_Risorsa*> GetModel_SortedByOrdinalPosition();
    // A new row for a resource of the project, or null.
    std::unique_ptr<TPacchetto_Risorsa> RisorsaId_to_SelectedResourcesRowViewModel(const QString& a_resourceId) const;
    int32_t ModelId_to_ViewModelId(const QString& a_modelId) const { return FDict_ModelId_ViewModelId.value(a_modelId, 0); }
    QString ViewModelId_to_ModelId(int32_t a_viewModelId) const { return FDict_ViewModelId_ModelId.value(a_viewModelId); }
    TPacchetto_Risorsa* FindRowViewModel_byModelId(const QString& a_modelId) const;
    TPacchetto_Risorsa* FindRowViewModel_byViewModelId(int32_t a_viewModelId) const;
    TQBX_ListViewItem* FindRow_byModelId(const QString& a_modelId) const;
    TQBX_ListViewItem* FindRow_byViewModelId(int32_t a_viewModelId) const;
    void Set_Quantity_Diff(const QString& a_resourceId, int32_t a_diff);
    void PrimaDiChiamareFree() override;

    int32_t FMaxQuantity = 999;

    // The menu of a row (the list and the menu's buttons call them; public for tests).
    void lvItemClickEx(TQBX_ListViewItem* a_item, const QPoint& a_at);
    void PopupSelectedRowClosePopup();
    void sbtnPopupRow_Qty_DecreaseClick();
    void sbtnPopupRow_Qty_IncreaseClick();
    void SpeedButton1Click();  // up
    void SpeedButton2Click();  // down
    void sbtn_Popup_SelectedRow_DeleteRowClick();
    bool PopupAperto() const;
    bool CmdInCorso() const { return FCmdInCorso; }
    TQBX_ListView* Lv() const { return lv; }

    // The row's text: "<qty> x  <name>".
    static QString TestoRiga(const TPacchetto_Risorsa* a_row);

private:
    void LVUpdate();
    void RinumeraDaSchermo();
    void Sposta(int32_t a_delta);
    QList<TPacchetto_Risorsa*> Ordinate() const;

    std::vector<std::unique_ptr<TPacchetto_Risorsa>> FRisorseNelPacchetto;
    QHash<int32_t, QString> FDict_ViewModelId_ModelId;
    QHash<QString, int32_t> FDict_ModelId_ViewModelId;
    bool FCmdInCorso = false;
    TQBX_ListViewItem* FSelected_Row_Weak = nullptr;
    bool FLiberato = false;
    QLabel* lblIstruzioni;
    TQBX_ListView* lv;
    QFrame* PopupSelectedRow;
};
