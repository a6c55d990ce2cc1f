#pragma once
// Turns a shape (a rounded rectangle that a screen lays out with an icon and a caption inside it)
// into a touch-friendly button: a hover look and a pressed look, a click accepted only when the
// pointer did not slide, did not leave the shape and the scroll area around it did not scroll, a
// long tap and a drag start, the click callbacks, and finally the message that tells the program
// which button was pressed. The controller does not create the shape; it watches the shape's
// events through an event filter. The shape takes the focus from the keyboard (Tab) and Enter or
// Space presses it. Main thread only.

#include <QBrush>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/MessageManager_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"

class QAbstractScrollArea;
class QObject;
class QTimer;
class QWidget;
class TKitRettangoloArrotondato;

// Sent 20 ms after an accepted click (no sender). The main window acts on it when the receiver is
// "MainView" and runs the menu command PulsanteId.
class TMainView_PulsanteGrandeController_Message : public TMessageBase {
public:
    TMainView_PulsanteGrandeController_Message(int32_t a_pulsanteId, const QString& a_destinatario)
        : FPulsanteId(a_pulsanteId), FDestinatarioMessaggio(a_destinatario) {}
    int32_t PulsanteId() const { return FPulsanteId; }
    const QString& DestinatarioMessaggio() const { return FDestinatarioMessaggio; }

private:
    int32_t FPulsanteId;
    QString FDestinatarioMessaggio;
};

class TMainView_PulsanteGrandeController {
public:
    using TDebugProc = std::function<void(const QString& a_line)>;
    using TTagProc = std::function<void(int32_t a_value)>;
    // The platform's drag: from the window, with the shape as source, the data and a picture.
    using TDragService =
        std::function<void(QWidget* a_form, QWidget* a_source, QObject* a_data, const QPixmap& a_image)>;

    TMainView_PulsanteGrandeController(TKitRettangoloArrotondato* a_rectangle, int32_t a_tag,
                                       const QString& a_destinatarioMessaggio);
    ~TMainView_PulsanteGrandeController();
    TMainView_PulsanteGrandeController(const TMainView_PulsanteGrandeController&) = delete;
    TMainView_PulsanteGrandeController& operator=(const TMainView_PulsanteGrandeController&) = delete;

    // The drag every controller starts (null: the platform's own, a QDrag).
    static void SetDragService(TDragService a_service);

    void PrimaDiChiamareFree();
    // The colour of the saved normal fill: the next restore paints the shape with it.
    void Set_SaveFillBrush_Color(uint32_t a_color);

    TKitRettangoloArrotondato* Shape() const { return FRectanglePulsante.data(); }
    int32_t Tag() const { return FTag; }
    bool SalvaBrushInMouseDown() const { return FSalvaBrushInMouseDown; }
    void SetSalvaBrushInMouseDown(bool a_value) { FSalvaBrushInMouseDown = a_value; }
    bool PuoiVibrare() const { return FPuoiVibrare; }
    void SetPuoiVibrare(bool a_value) { FPuoiVibrare = a_value; }
    uint32_t ColorePerimetro_MouseDown() const { return FColorePerimetro_MouseDown; }
    void SetColorePerimetro_MouseDown(uint32_t a_value) { FColorePerimetro_MouseDown = a_value; }
    uint32_t ColoreSfondo_MouseDown() const { return FColoreSfondo_MouseDown; }
    void SetColoreSfondo_MouseDown(uint32_t a_value) { FColoreSfondo_MouseDown = a_value; }
    uint32_t PerimeterColor_MouseHover() const { return FPerimeterColor_MouseHover; }
    void SetPerimeterColor_MouseHover(uint32_t a_value) { FPerimeterColor_MouseHover = a_value; }
    uint32_t BackgroundColor_MouseHover() const { return FBackgroundColor_MouseHover; }
    void SetBackgroundColor_MouseHover(uint32_t a_value) { FBackgroundColor_MouseHover = a_value; }
    std::function<void()> OnClick;
    TTagProc OnClickTagProc;
    int32_t TagForOnClickProc() const { return FTagForOnClickProc; }
    void SetTagForOnClickProc(int32_t a_value) { FTagForOnClickProc = a_value; }
    bool UseDrag() const { return FUseDrag; }
    void SetUseDrag(bool a_value) { FUseDrag = a_value; }
    QObject* UseDrag_Data() const { return FUseDrag_Data.data(); }
    void SetUseDrag_Data(QObject* a_value) { FUseDrag_Data = a_value; }
    bool UseLongTap() const { return FUseLongTap; }
    void SetUseLongTap(bool a_value) { FUseLongTap = a_value; }
    bool IsLongTap() const { return FIsLongTap; }
    int32_t LongTapInterval_MSec() const { return FLongTapInterval_MSec; }
    void SetLongTapInterval_MSec(int32_t a_value) { FLongTapInterval_MSec = a_value; }
    bool LongTap_SendClickEvent() const { return FLongTap_SendClickEvent; }
    void SetLongTap_SendClickEvent(bool a_value) { FLongTap_SendClickEvent = a_value; }
    TTagProc OnLongTapProc;
    bool UsaClickQuandoMouseUp() const { return FUsaClickQuandoMouseUp; }
    void SetUsaClickQuandoMouseUp(bool a_value) { FUsaClickQuandoMouseUp = a_value; }
    int32_t ViewModelId() const { return FViewModelId; }
    void SetViewModelId(int32_t a_value) { FViewModelId = a_value; }
    bool Enabled() const { return FEnabled; }
    // A disabled button takes no clicks and no focus.
    void SetEnabled(bool a_value);
    bool PuoiInviareMessaggio() const { return FPuoiInviareMessaggio; }
    void SetPuoiInviareMessaggio(bool a_value) { FPuoiInviareMessaggio = a_value; }
    const QString& DestinatarioMessaggio() const { return FDestinatarioMessaggio; }
    bool IsMouseEnter() const { return FIsMouseEnter; }
    TDebugProc DebugProc;

    // The shape's events (the event filter calls them; public for the screens' tests).
    void MouseEnter();
    void MouseLeave();
    void MouseDown(Qt::MouseButton a_button, qreal a_x, qreal a_y);
    void MouseMove(qreal a_x, qreal a_y);
    void MouseUp(Qt::MouseButton a_button, qreal a_x, qreal a_y);
    void Click();
    void Tap();
    // Enter or Space on the focused shape: the accepted click, with no pointer to check.
    void PremiDaTastiera();

    // Whether the timers are running (tests).
    bool TimerControlloAttivo() const;
    bool LongTapTimerAttivo() const;

private:
    class TFiltro;

    void Trace(const QString& a_line) const;
    void Ripristina();
    void GlowEffectSetEnable(bool a_enable);
    void SalvaBrush();
    void AzzeraStatoPressione();
    void FermaTimer(QTimer* a_timer);
    bool CanAcceptClick();
    // False when a callback freed the controller.
    bool InviaMessaggio();
    void TimerControlloScaduto();
    void LongTapScaduto();
    qreal ViewportY() const;

    QPointer<TKitRettangoloArrotondato> FRectanglePulsante;
    bool FDeviRipristinare = false;
    QBrush FSaveFillBrush{QColor::fromRgba(0)};
    QBrush FSavePerimeterBrush{QColor::fromRgba(0)};
    bool FSalvaBrushInMouseDown = false;
    int32_t FTag;
    std::unique_ptr<QTimer> FTimerControllo;
    bool FPuoiVibrare = false;
    uint32_t FColorePerimetro_MouseDown = 0xFF87CEFA;
    uint32_t FColoreSfondo_MouseDown = 0x00000000;
    uint32_t FPerimeterColor_MouseHover = 0xFFADD8E6;
    uint32_t FBackgroundColor_MouseHover = 0xFF1E90FF;
    int32_t FTagForOnClickProc = 0;
    bool FVSB_RicercaEseguita = false;
    QPointer<QAbstractScrollArea> FVSB_Weak;
    qreal FVSB_SaveViewportPos = 0;
    QPointF FMouseDown_Pos;
    QPointF FMouseUp_Pos;
    bool FMouseDown_Ricevuto = false;
    bool FMouseLeave_Ricevuto = false;
    bool FMouseUp_Ricevuto = false;
    bool FUseDrag = false;
    QPointer<QObject> FUseDrag_Data;
    bool FUseLongTap = false;
    bool FIsLongTap = false;
    int32_t FLongTapInterval_MSec = 1000;
    bool FLongTap_SendClickEvent = false;
    std::unique_ptr<QTimer> FLongTap_Timer;
    bool FUsaClickQuandoMouseUp = false;
    int32_t FViewModelId = 0;
    bool FEnabled = true;
    bool FPuoiInviareMessaggio = true;
    QString FDestinatarioMessaggio;
    bool FIsMouseEnter = false;
    bool FDragAvviato = false;
    std::unique_ptr<TFiltro> FFiltro;
    std::unique_ptr<QObject> FContesto;
};
