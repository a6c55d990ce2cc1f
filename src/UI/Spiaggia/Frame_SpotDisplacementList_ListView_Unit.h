#pragma once
// The side list of the left bar with the spot moves of the observed day: today's and tonight's,
// in two sections, filtered by text and by day. A selected move is shown on the map through the
// shared beach-view state, and a move of today can be marked done with its "✓" button (the
// window asks for confirmation and answers with a shared-state message).

#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Elenchi/SpotDisplacement_ListVM_Unit.h"
#include "UI/Spiaggia/Frame_LeftBar_ListView_Base_Unit.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class TBeachView_SharedStateChangedMessage;
class TElencoDi_Prenotazione;
class TFrame_PriceList_PacketNotSelected;
class TQBX_ListView;
class TQBX_ListViewItem;

class TFrame_SpotDisplacementList_ListView : public TFrame_LeftBar_ListView_Base {
    Q_OBJECT
public:
    // Builds the moves on the pool task (a test may put a builder of its own).
    using TCostruisciElenco =
        std::function<std::unique_ptr<TSpotDisplacement_List_ViewModel>(const TElencoDi_Prenotazione* a_bookings, TDateTime a_day)>;

    explicit TFrame_SpotDisplacementList_ListView(QWidget* a_owner = nullptr);
    ~TFrame_SpotDisplacementList_ListView() override;

    void Animation_In_Start() override;
    void Animation_In_End() override;
    void Animation_Out_Start() override;
    void Animation_Out_End() override;

    TCostruisciElenco FCostruisciElenco;

    // Handlers (also driven by tests).
    void lvChange() override;
    void lvItemClickEx(int a_itemIndex, const QString& a_objectName);
    void lvButtonClick(int a_itemIndex);
    void lvMouseDown(qreal a_contentY) override;
    void sbtnUpdateClick() override;
    void sbtnDeselectRowClick() override;
    void sbtnSelectedRow_UpClick() override;
    void sbtnSelectedRow_DownClick() override;
    void sbtnLegendClick() override;
    void DateFilter_Click(TSpotDisplacementList_DateFilter a_filter);
    void SharedState_MessageListener(const TBeachView_SharedStateChangedMessage& a_msg) override;

    // State for the bar and tests.
    bool IsReady() const { return FIsViewVisible && !FUpdateTaskExecuting && !FItemClick_TimerExecuting; }
    const TSpotDisplacement_List_ViewModel* Elenco() const { return FListVM.get(); }
    TSpotDisplacementList_DateFilter DateFilter() const { return FDateFilter; }
    TQBX_ListView* Lista() const { return lv; }
    int ItemsCount() const { return FLV_ItemsCount; }
    // A move item's drawing state: struck through (done) and the "✓" button shown.
    bool Item_Eseguito(int a_index) const;
    bool Item_Pulsante(int a_index) const;
    QToolButton* PulsanteGiorno(int a_i) const { return a_i >= 0 && a_i < 3 ? FDayButtons[a_i] : nullptr; }
    bool LineaGiorno_Visibile(int a_i) const;
    QString DayButtonsGroupName() const { return FGroupName; }
    // The selection colours now in use (normal or the "done" ones while a confirmation runs).
    uint32_t ColoreSelezione() const { return FColoreSelezione; }
    QString UltimoMessaggio() const { return FUltimoMessaggio; }
    // Shows a message to the operator (a test may catch it).
    std::function<void(const QString&)> FMostraMessaggio;

private:
    class TDelegato;
    void Costruisci();
    TAggiornamento Aggiornamento_Prepara() override;
    bool Filtro_Pronto() const override { return IsReady(); }
    void Filtro_Applica() override { LV_Update(); }
    void lvMouseUp(QMouseEvent* a_event) override;
    void ElencoArrivato(std::shared_ptr<TSpotDisplacement_List_ViewModel> a_elenco, const QString& a_errore);
    void DayButtons_Update();
    void DateFilter_Show();
    void LV_Update();
    void LV_DrawArrows();
    void LV_ItemClick(int a_index, bool a_sempre = false);
    void UpdateToolbar();
    void Deselect();
    void Selezione_Colori(bool a_eseguito);
    void ViewEmpty_Show(TSpotDisplacement_Placeholder a_forma, const QString& a_sottotitolo = QString());
    TSpotDisplacement_Item_ViewModel* ItemVM(int a_index) const;

    std::shared_ptr<TSpotDisplacement_List_ViewModel> FListVM;
    int FLV_ItemsCount = 0;
    TSpotDisplacementList_DateFilter FDateFilter = TSpotDisplacementList_DateFilter::sdldf_All;
    qreal FListView_MouseDownY = 0;
    int FLastSelectedItemIndex = -1;
    uint32_t FColoreSelezione = 0;
    QString FGroupName;
    QString FUltimoMessaggio;

    QToolButton* FDayButtons[3];
    QWidget* FDayLines[3];
    QButtonGroup* FDayGroup;
    TQBX_ListView* lv;
};
