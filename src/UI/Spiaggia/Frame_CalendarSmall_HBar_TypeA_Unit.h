#pragma once
// The small calendar beside the bookings of one spot: a column of day squares coloured free or
// booked, today outlined, and a legend that folds away. A tap on a booked day selects that
// booking's row in the list beside it, and the calendar then outlines the booking's days. Main
// thread only.

#include <QHash>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class QLabel;
class QScrollArea;
class QTimer;
class QGraphicsOpacityEffect;
class QVariantAnimation;
class TCalendarSmall_DateRect_List;
class TFrame_ListView_UnPosto_PiuPO;
class TInformazioniTopologia_PiuCelle;
class TPeriodoDiOsservazione;
class TStatoPO_PiuCelle_UnGiorno;

class TFrame_CalendarSmall_HBar_TypeA : public QWidget {
public:
    explicit TFrame_CalendarSmall_HBar_TypeA(QWidget* AOwner = nullptr);
    ~TFrame_CalendarSmall_HBar_TypeA() override;

    // New content (the spots and their state are kept, not owned; the period is copied); draws nothing.
    void Aggiorna(const TInformazioniTopologia_PiuCelle* a_celleSelezionate_topologia,
                  const TStatoPO_PiuCelle_UnGiorno* a_celleSelezionate_statoPO, const TPeriodoDiOsservazione* AObservationPeriod,
                  TFrame_ListView_UnPosto_PiuPO* AView_POList);
    // Draws; the dictionary gains the bookings' numbers, which the list then shows alike.
    void AggiornaBitmap2(QHash<QString, int32_t>* ADict_BookingId_Number);
    void AggiornaBitmap();
    void DeallocaBitmap();
    void PrepareLayout_Small();
    void PrepareLayout_Large();
    void PrepareClose();

    // The scroll box's handlers; points in the viewport's coordinates.
    void vsbCalendarMouseDown(qreal X, qreal Y);
    void vsbCalendarMouseUp(qreal X, qreal Y);
    void vsbCalendarViewportPositionChange();
    void rCalendar_BackResized();
    void rCalendarLegend_ShowHideClick();
    void TimerCalendarImageCircleClickTimer();

    // Milliseconds of a monotonic clock for the press timing (tests put a fake one).
    std::function<int64_t()> FOrologio_ms;

    // For tests and screenshots.
    QScrollArea* ScrollBox() const { return vsbCalendar; }
    QWidget* ImageContainer() const { return lyCalendar_ImageContainer; }
    QLabel* ImageStato() const { return FImageStato; }
    const QImage& Bitmap() const { return FBitmap; }
    QWidget* TapMarker() const { return CircleCalendarImageClick; }
    QTimer* TapMarkerTimer() const { return TimerCalendarImageCircleClick; }
    const TCalendarSmall_DateRect_List* DateRects() const { return FDest_DateRectList.get(); }
    QString SpotId_Current() const { return FSpotId_Current; }
    QString Titolo() const;
    TDateTime Calendar_LastSelectedDate() const { return FCalendar_LastSelectedDate; }
    QString Calendar_LastSelectedBookingId() const { return FCalendar_LastSelectedBookingId; }
    bool LegendaAperta() const { return FCalendarLegen_IsOpen; }
    QWidget* LegendaPulsante() const { return rCalendarLegend_ShowHide; }
    QWidget* LegendaContenitore() const { return rCalendarLegend_Container; }
    qreal OmbraSopra_Opacita() const { return FOmbraSopra; }
    qreal OmbraSotto_Opacita() const { return FOmbraSotto; }
    int32_t ImageLeftMargin() const { return FImageLeftMargin; }
    // The days outlined as the selected booking's at the last drawing.
    const QList<TDateTime>& GiorniEvidenziati() const { return FGiorniEvidenziati; }

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    void Legenda_Imposta(bool a_aperta, bool a_anima);
    void Ombre_Aggiorna();
    void Immagine_Posiziona();

    const TInformazioniTopologia_PiuCelle* FCelleSelezionate_Topologia_Weak = nullptr;
    const TStatoPO_PiuCelle_UnGiorno* FCelleSelezionate_StatoPO_Weak = nullptr;
    std::unique_ptr<TPeriodoDiOsservazione> FObservationPeriod;
    std::unique_ptr<TPeriodoDiOsservazione> FDbReadPeriod;
    TFrame_ListView_UnPosto_PiuPO* FView_POList_Weak = nullptr;
    QString FSpotId_Current;
    QLabel* FImageStato = nullptr;
    QImage FBitmap;
    std::unique_ptr<TCalendarSmall_DateRect_List> FDest_DateRectList;
    TDateTime FCalendar_LastSelectedDate = 0;
    QString FCalendar_LastSelectedBookingId;
    bool FCalendarLegen_IsOpen = true;
    bool FCalendarLegend_ButtonTimerExecuting = false;
    qreal FImageCalendar_MouseDown_X = 0;
    qreal FImageCalendar_MouseDown_Y = 0;
    int64_t FCalendar_Click_Start = 0;
    bool FPremuto = false;

    QWidget* lyCalendar = nullptr;
    QWidget* rCalendar_Back = nullptr;
    QWidget* rStatoDelPosto = nullptr;
    QLabel* txtStatoDelPosto = nullptr;
    QLabel* imgCalendarToolbarSpot = nullptr;
    QScrollArea* vsbCalendar = nullptr;
    QWidget* lyCalendar_ImageContainer = nullptr;
    QWidget* CircleCalendarImageClick = nullptr;
    QLabel* img_shadow_top = nullptr;
    QLabel* img_shadow_bottom = nullptr;
    QWidget* rCalendarLegend_Container = nullptr;
    QWidget* rCalendarLegend_ShowHide = nullptr;
    QWidget* lyCalendarLegend_Content = nullptr;
    QGraphicsOpacityEffect* FLegendContentOpacity = nullptr;
    QVariantAnimation* FLegendAnim = nullptr;
    QTimer* TimerCalendarImageCircleClick = nullptr;
    int32_t FImageLeftMargin = 24;
    qreal FOmbraSopra = 0;
    qreal FOmbraSotto = 0;
    QList<TDateTime> FGiorniEvidenziati;
};
