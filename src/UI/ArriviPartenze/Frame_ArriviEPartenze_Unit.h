#pragma once
// The arrivals-and-departures view of one observed day: the day, the beach and the observed group
// chosen on its tool bar; the situation read for them; the bookings grid with the totals per
// customer of the group, the beach with the group's spots, the counts, the group list and the
// summary pop-up, and the printed arrivals list. The situation, the totals and the counts are
// computed in core; the totals are rebuilt on a pool task beside the old ones and swapped in on
// the main thread. A refused reading leaves the reading state at once.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "SituazioneArriviEPartenze_Factory_Unit.h"
#include "TDateTime_Unit.h"
#include "Elenchi/SituazioneArriviEPartenze_Unit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class TComboBoxController_Spiagge;
class TFrame_ArriviEPartenze_Grid;
class TFrame_ArriviEPartenze_Spiaggia;
class TRiepilogoTotaliPerCliente_List;

class TFrame_ArriviEPartenze : public QWidget {
public:
    enum class TViewId { vid_ObservePeriod_Grid_Bookings = 0, vid_ObservePeriod_Beach = 1, vid_ObservePeriod_SumResources = 2,
                         vid_ObservePeriod_ResourcePerSpot = 3 };

    explicit TFrame_ArriviEPartenze(QWidget* a_owner = nullptr,
                                    TDbReadController_24maggio2019::TLettoreFactory a_lettore = {});
    ~TFrame_ArriviEPartenze() override;

    void SetOnClose(std::function<void()> a_proc) { FOnCloseProc = std::move(a_proc); }
    void PreparaPerAnimazioneDiIngresso();
    // The entry: after 160 ms the one-time set-up, today, and the reading.
    void AnimazioneDiAperturaTerminata();
    void PreparaPerAnimazioneDiUscita();
    void AnimazioneDiUscitaTerminata();
    QString GetUniqueViewId() const { return FView_UID; }
    void PrimaDiChiamareFree();

    void AvviaLettura();
    void ObservedPeriod_SetOneDay(bool a_read, TDateTime a_date);
    void ObservedPeriod_ChangeDelta(int a_delta);
    void ObservedGroup_ButtonPressed(TVista_Enum a_group);
    void ShowSubView(TViewId a_id);
    void Print();

    bool AggiornamentoInCorso() const { return FAggiornamentoInCorso; }
    bool TotalsTaskRunning() const { return FTotalsRunning; }
    TDateTime ObservedDay() const { return FObservedPeriod_DateStart; }
    TVista_Enum ObservedGroup() const { return FObservedGroup; }
    std::shared_ptr<const TSituazioneArriviEPartenze> Situazione() const;
    TFrame_ArriviEPartenze_Grid* ViewGrid() const { return FView_Grid; }
    TFrame_ArriviEPartenze_Spiaggia* ViewSpiaggia() const { return FView_Spiaggia; }
    std::function<bool()> FPuoVedereImporti;

    QLabel* lblToolbarTitle = nullptr;
    QPushButton* sbtnAggiorna = nullptr;
    QPushButton* sbtnToolbarIndietro = nullptr;
    QComboBox* cbSpiaggia = nullptr;
    QPushButton* sbtnObservedPeriodDec = nullptr;
    QPushButton* sbtnObservedPeriodToday = nullptr;
    QPushButton* sbtnObservedPeriodInc = nullptr;
    QLabel* txtObservedDateValue = nullptr;
    QPushButton* sbtnPopupSummary = nullptr;
    QWidget* PopupSummary = nullptr;
    QLabel* txtSummary_Arrivals_Value = nullptr;
    QLabel* txtSummary_ExistingPresences_Value = nullptr;
    QLabel* txtSummary_NewPresences_Value = nullptr;
    QLabel* txtSummary_Departures_Value = nullptr;
    QLabel* txtSummary_NeedConfirm_Value = nullptr;
    QLabel* txtSummary_Period = nullptr;
    QCheckBox* chkSummaryAddConfirm = nullptr;
    QComboBox* cbObservedGroup = nullptr;
    QPushButton* sbtnViewElenco = nullptr;
    QPushButton* sbtnViewPosti = nullptr;
    QPushButton* sbtnViewSpiaggia = nullptr;
    QPushButton* sbtnViewRiepilogo = nullptr;
    QStackedWidget* lyViews = nullptr;
    QLabel* rOpaque = nullptr;

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void InitOnce();
    void EndOfReading();
    void GroupRefill();
    void SummaryUpdate();
    void ViewGrid_Update();
    void DayButtons_Update();
    void Overlay_Show(const QString& a_text);
    void Overlay_Hide();
    void LetturaTerminata();

    QString FView_UID;
    std::function<void()> FOnCloseProc;
    bool FChiusuraInCorso = false;
    bool FNeedInit = true;
    TViewId FVisibleViewId = TViewId::vid_ObservePeriod_Grid_Bookings;
    std::unique_ptr<TSituazioneArriviEPartenze_Factory> FSituazioneFactory;
    TDbReadController_24maggio2019::TLettoreFactory FLettoreFactory;
    bool FAggiornamentoInCorso = false;
    std::unique_ptr<TComboBoxController_Spiagge> FComboBoxController_Spiaggia;
    QString FSpiaggiaId;
    TFrame_ArriviEPartenze_Spiaggia* FView_Spiaggia = nullptr;
    TFrame_ArriviEPartenze_Grid* FView_Grid = nullptr;
    QWidget* FViewPlaceholder_Sum = nullptr;
    QWidget* FViewPlaceholder_Spots = nullptr;
    TDateTime FObservedPeriod_DateStart = 0;
    TDateTime FObservedPeriod_DateEnd = 0;
    int32_t FObservedPeriod_Days = 1;
    std::shared_ptr<const TRiepilogoTotaliPerCliente_List> FPerCliente_Riepilogo;
    uint64_t FTotalsGeneration = 0;
    bool FTotalsRunning = false;
    bool FObservedGroup_ComboBoxIndex_IgnoreEvents = false;
    TVista_Enum FObservedGroup = TVista_Enum::vq_NoFilter;
    QList<TVista_Enum> FObservedGroup_ComboBoxIndex_Value;
    bool FLiberato = false;
};
