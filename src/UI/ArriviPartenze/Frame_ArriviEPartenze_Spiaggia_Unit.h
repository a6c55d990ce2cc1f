#pragma once
// The beach of the arrivals view with the spots of the observed group marked: a title, the
// observed date, the sentence that counts the marked spots, the map of one beach and a beach
// picker in a pop-up. It is given a list of spot ids or a situation and keeps neither; main
// thread only.

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "Modelli/Elenchi/SituazioneArriviEPartenze_Unit.h"

class QAbstractAnimation;
class QGraphicsOpacityEffect;
class QLabel;
class QParallelAnimationGroup;
class QPropertyAnimation;
class QPushButton;
class TDisegnaInfo;
class TEditor_ControllerState;
class TFrame_Layout_Disegno;
class TFrame_SelezionaSpiaggia_ListBox;

class TFrame_ArriviEPartenze_Spiaggia : public QWidget {
public:
    enum class TViewState { vs_SelectADay = 0, vs_Preparing, vs_Prepared };

    explicit TFrame_ArriviEPartenze_Spiaggia(QWidget* a_owner = nullptr);
    ~TFrame_ArriviEPartenze_Spiaggia() override;

    // The reduced header (the view's own form): the short line on a white bar, 50 high.
    void PreparaRidotto();
    // The map alone, without the header's bar.
    void NascondiToolbarSelezioneSpiaggia();
    // "Espandi": the header slides to 170 (the date and the sentence, the bar as a tab over the
    // map) or back to 50 (the short line on white), in 0.3 s, from wherever a slide under way is.
    void Comprimi_o_Espandi();
    bool Ridotto() const { return FRidotto; }
    QAbstractAnimation* AnimazioneIntestazione() const;
    qreal Opacita_A() const;
    qreal Opacita_B() const;
    qreal Opacita_RigaBreve() const;
    void SetTitle(const QString& ATitle);
    void SetViewState_SelectADay();
    void SetViewState_Preparing();
    void SetViewState_Prepared();
    void Prepare(TVista_Enum AObservedGroup, const QStringList& ASlotIds, const QString& ABeachId);
    void Aggiorna(TVista_Enum AObservedGroup, std::shared_ptr<const TSituazioneArriviEPartenze> ASituazione);
    void Pulisci();
    void PrimaDiChiamareFree();
    void UtenteHaSelezionaSpiaggiaNellElenco(const QString& a_beachId);

    TViewState ViewState() const { return FViewState; }
    QString BeachId() const;
    QStringList SelectedSpots() const;

    QLabel* txtTitle = nullptr;
    QLabel* txtTotale = nullptr;
    QLabel* txtSpiaggiaSelezionataInfo = nullptr;
    QLabel* lblNumeroDiCelleSelezionareNellaSpiaggia = nullptr;
    QPushButton* sbtnSelezionaSpiaggia = nullptr;
    QPushButton* sbtnEspandi = nullptr;
    QWidget* lySuperiore = nullptr;
    QWidget* lySpiaggiaInfo = nullptr;
    QWidget* rIntestazioneSuperioreDisegno_A = nullptr;
    QWidget* rIntestazioneSuperioreDisegno_B = nullptr;
    QLabel* rOpaque = nullptr;

protected:
    void resizeEvent(QResizeEvent* a_event) override;
    void showEvent(QShowEvent* a_event) override;

private:
    void Mostra(const QString& a_beachId);
    void Marca();
    void Testi(int32_t a_count = -1);
    void Overlay(const QString& a_text);

    TViewState FViewState = TViewState::vs_SelectADay;
    std::unique_ptr<TEditor_ControllerState> FEditorCS;
    std::unique_ptr<TDisegnaInfo> FDisegnoInfo;
    TFrame_Layout_Disegno* FViewSpiaggia = nullptr;
    TFrame_SelezionaSpiaggia_ListBox* FView_SelezionaSpiaggia_ListBox = nullptr;
    QWidget* PopupSelectBeach = nullptr;
    bool FRidotto = false;
    QGraphicsOpacityEffect* FOpacita_A = nullptr;
    QGraphicsOpacityEffect* FOpacita_B = nullptr;
    QGraphicsOpacityEffect* FOpacita_Riga = nullptr;
    QParallelAnimationGroup* FAnimazioneIntestazione = nullptr;
    QPropertyAnimation* FAnima_AltezzaMin = nullptr;
    QPropertyAnimation* FAnima_AltezzaMax = nullptr;
    QPropertyAnimation* FAnima_A = nullptr;
    QPropertyAnimation* FAnima_B = nullptr;
    QPropertyAnimation* FAnima_Riga = nullptr;
    TVista_Enum FVistaQuale = TVista_Enum::vq_NoFilter;
    std::shared_ptr<const TSituazioneArriviEPartenze> FSituazione;
    QStringList FSlotIds;
    bool FHasSlotIds = false;
    bool FLiberato = false;
    // The beach of the start is drawn when the frame first shows with nothing else asked: a frame
    // made and kept hidden (the arrivals view's sub-view) draws nothing until it is given a beach.
    bool FPrimoDisegnoInSospeso = true;
};
