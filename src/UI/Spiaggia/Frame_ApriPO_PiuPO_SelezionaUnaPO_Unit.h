#pragma once
// The chooser of one booking among the several of the selected spot: its bookings listed beside
// the small calendar of booked days, which number them alike. A row chosen closes the panel with
// the booking's id; cancel closes it without one. The window is told once per opening. Main
// thread only.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "UI/Spiaggia/StatoSpiaggia_VisteProprie_Unit.h"

class QLabel;
class QToolButton;
class TFrame_CalendarSmall_HBar_TypeA;
class TFrame_ListView_UnPosto_PiuPO;
class TInformazioniTopologia_PiuCelle;
class TPeriodoDiOsservazione;
class TStatoPO_PiuCelle_UnGiorno;

class TFrame_ApriPO_PiuPO_SelezionaUnaPO : public QWidget, public IStatoSpiaggia_VistaSceltaPO {
public:
    explicit TFrame_ApriPO_PiuPO_SelezionaUnaPO(QWidget* AOwner = nullptr);
    ~TFrame_ApriPO_PiuPO_SelezionaUnaPO() override;

    QWidget* Widget() override { return this; }
    void SetOnClose(std::function<void(bool a_confermato)> a_proc) override { FOnClose = std::move(a_proc); }
    // The spots and their state are kept (not owned) until the next filling; the period is copied.
    void Aggiorna(const TInformazioniTopologia_PiuCelle* a_celleSelezionate_topologia,
                  const TStatoPO_PiuCelle_UnGiorno* a_celleSelezionate_statoPO, const TPeriodoDiOsservazione* AObservationPeriod) override;
    QString Selezionata_POId() const override { return FSelezionata_POId; }
    void PreparaPerAnimazioneDiIngresso() override {}
    // Draws the calendar, then lists the bookings with the calendar's numbers.
    void AnimazioneDiAperturaTerminata() override;
    void PrimaDiChiamareFree() override;
    // Closes as cancelled.
    void CloseView();

    void sbtnAnnullaClick() { CloseView(); }
    void sbtnToolbarTop_SearchClick();

    TFrame_CalendarSmall_HBar_TypeA* CalendarBar() const { return FView_CalendarBar; }
    TFrame_ListView_UnPosto_PiuPO* BookingList() const { return FView_POList; }
    QToolButton* PulsanteAnnulla() const { return sbtn_Annulla_AltoDestra; }
    QToolButton* PulsanteCerca() const { return sbtnToolbarTop_Search; }
    QLabel* Titolo() const { return lblTitle; }
    bool ChiusuraInCorso() const { return FChiusuraInCorso; }

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void DoOnClose_Timer(bool a_result);
    void Layout_Applica();

    std::function<void(bool)> FOnClose;
    bool FChiusuraInCorso = false;
    const TInformazioniTopologia_PiuCelle* FCelleSelezionate_Topologia_Weak = nullptr;
    const TStatoPO_PiuCelle_UnGiorno* FCelleSelezionate_StatoPO_Weak = nullptr;
    std::unique_ptr<TPeriodoDiOsservazione> FObservationPeriod;
    QString FSelezionata_POId;
    TFrame_ListView_UnPosto_PiuPO* FView_POList = nullptr;
    bool FButtonTimerExecuting = false;
    TFrame_CalendarSmall_HBar_TypeA* FView_CalendarBar = nullptr;

    QWidget* lyCentro = nullptr;
    QLabel* lblTitle = nullptr;
    QToolButton* sbtnToolbarTop_Search = nullptr;
    QToolButton* sbtn_Annulla_AltoDestra = nullptr;
    QWidget* lyContent_Large_Left = nullptr;
    QWidget* lyContent_Large_Right = nullptr;
};
