#pragma once
// The right box's page for two or more selected spots: how many, and on two pages the day
// squares of the observed period (free, partly busy, all busy) with a folding legend, and the
// list of the spots. Main thread only.

#include <QImage>
#include <QWidget>
#include <memory>

#include "Foundation/IView_Unit.h"

class QLabel;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QGraphicsOpacityEffect;
class QVariantAnimation;
class TFrame_ElencoDiPostiSpiaggia;
class TInformazioniTopologia_PiuCelle;
class TStatoPO_PiuCelle_UnGiorno;

class TFrame_StatoCella_PiuCelleSelezionate : public QWidget, public IPrimaDiChiamareFree {
public:
    static constexpr int kLegendaAperta = 167;
    static constexpr int kLegendaChiusa = 33;

    explicit TFrame_StatoCella_PiuCelleSelezionate(QWidget* a_parent = nullptr);
    ~TFrame_StatoCella_PiuCelleSelezionate() override;
    void PrimaDiChiamareFree() override;
    // Back to the "Stato" page with the count, the spots' list and the day squares.
    void Aggiorna(const TInformazioniTopologia_PiuCelle* a_celleSelezionate_Topologia,
                  const TStatoPO_PiuCelle_UnGiorno* a_celleSelezionate_StatoPO);

    void sbtnStatoClick();
    void sbtnElencoCelleClick();
    // Folds or unfolds the legend 60 ms later; a tap while one is pending is dropped.
    void rCalendarLegend_ShowHideClick();

    bool PulsanteChiudiVisibile() const { return FPulsanteChiudiVisibile; }
    void SetPulsanteChiudiVisibile(bool a_value) { FPulsanteChiudiVisibile = a_value; }
    bool LegendaAperta() const { return FCalendarLegen_IsOpen; }
    bool PaginaStato() const;
    TFrame_ElencoDiPostiSpiaggia* ElencoCelle() const { return FView_ElencoCelle; }
    const QImage& Calendario() const { return FCalendarBitmap; }

    QLabel* txtNumeroDiCelle = nullptr;
    QLabel* txtStatoDelPosto = nullptr;
    QToolButton* sbtnStato = nullptr;
    QToolButton* sbtnElencoCelle = nullptr;
    QStackedWidget* TabControl1 = nullptr;
    QWidget* tiStato = nullptr;
    QWidget* tiCelle = nullptr;
    QLabel* imgCalendar = nullptr;
    QWidget* lyCalendar_ImageContainer = nullptr;
    QWidget* rCalendarLegend_Container = nullptr;
    QWidget* lyCalendarLegend_Content = nullptr;
    QLabel* rCalendarLegend_ShowHide = nullptr;

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    void Legenda_Commuta();
    void Legenda_Anima(int a_altezza, double a_opacita);
    void Legenda_Suggerimento();
    void Pagina_Mostra(QWidget* a_pagina);

    bool FPulsanteChiudiVisibile = false;
    TFrame_ElencoDiPostiSpiaggia* FView_ElencoCelle = nullptr;
    bool FCalendarLegend_ButtonTimerExecuting = false;
    bool FCalendarLegen_IsOpen = false;
    QScrollArea* vsbCalendar = nullptr;
    QGraphicsOpacityEffect* FOpacitaLegenda = nullptr;
    QVariantAnimation* FAnimAltezza = nullptr;
    QVariantAnimation* FAnimOpacita = nullptr;
    QImage FCalendarBitmap;
};
