#pragma once
// The month calendar frame: a header with the month bar (previous month, month and year, next
// month) and the two date buttons (first day, last day) with the day count, over the image that the
// month painter draws. Taps on the image change the selection by the painter's rules and tell the
// host. The image is a stop of the keyboard: a day cursor moved by the arrows and the page
// keys, Enter or Space a tap on its day. Main thread only.

#include <QImage>
#include <QPointF>
#include <QWidget>
#include <functional>
#include <memory>

#include "Modelli/Disegno/CalendarioMensile_Bitmap_Unit.h"

class QKeyEvent;
class QLabel;
class QToolButton;
class QHBoxLayout;
class QVBoxLayout;
class TKitRettangoloArrotondato;
class TMainView_PulsanteGrandeController;
class TStatoPO_PiuCelle_UnGiorno;
class TFrame_CalendarioMensile_Immagine;

class TFrame_CalendarioMensile : public QWidget {
public:
    explicit TFrame_CalendarioMensile(QWidget* AOwner = nullptr, bool a_puoiAumentareSpazi = false);
    ~TFrame_CalendarioMensile() override;

    // Before the calendar is shown: the selection, the limit, the side of the square image; draws
    // when asked. A failure shows its message and keeps what was done before it.
    void Prepara(bool a_consentiGiorniNelPassato, TDateTime a_dateStart, TDateTime a_dateEnd, bool a_puoiDisegnare,
                 TDateTime a_dataLimiteIniziale, uint32_t a_backgroundColor);
    void Disegna();
    void ImpostaDate_DataDa_e_GG(TDateTime ADateStart, int32_t ADays, TCalendarioDataModoEnum a_selezionaData,
                                 bool a_disegna);
    void ImpostaDate_DataDa_e_DataA(TDateTime ADateStart, TDateTime ADateEnd, TCalendarioDataModoEnum a_selezionaData,
                                    bool a_disegna);
    void ImpostaDaStato(const TStatoPO_PiuCelle_UnGiorno* a_stato);
    [[nodiscard]] bool GetSelected(TDateTime& ADateStart, TDateTime& ADateEnd, int32_t& ADays) const;
    void SpostaVersoAltoIlNomeDelMese();
    void AllargaERiduciAltezzaBarraMese();
    void PrimaDiChiamareFree();

    std::function<void()> FOnDateChangedProc;

    // The form's handlers (the widgets call them; public for tests). Points are the image's.
    void imgCalendarioMouseDown(Qt::MouseButton a_button, QPointF a_p);
    void imgCalendarioMouseMove(QPointF a_p);
    void imgCalendarioMouseUp(Qt::MouseButton a_button, QPointF a_p);
    void sbtnMesePrecedenteClick();
    void sbtnMeseSuccessivoClick();
    void txtMeseAnnoClick();
    void DateStartClick();
    void DateEndClick();
    // The keyboard on the days: the arrows move the cursor a day or a week (into the month before
    // or after), Page Up and Page Down a month, Enter or Space tap the cursor's day; true when
    // the key was the calendar's.
    bool TastoSulCalendario(const QKeyEvent* a_k);
    void CursoreDaTastiera_Mostra();
    void CursoreDaTastiera_Nascondi();
    // The day the keyboard's cursor stands on (0 while the keyboard has not moved it).
    TDateTime CursoreDaTastiera() const { return FCursoreDaTastiera ? FGiornoDelCursore : 0; }

    TCalendarioMensileBitmap* Painter() const { return FPainter.get(); }
    const QImage& Bitmap() const { return FBitmap; }
    bool ButtonClickTimerExecuting() const { return FButtonClickTimerExecuting; }

    TKitRettangoloArrotondato* rectSezioniSuperiori = nullptr;
    QWidget* lySezione_Precedente_NomeMese_Successivo = nullptr;
    QToolButton* sbtnMesePrecedente = nullptr;
    QToolButton* sbtnMeseSuccessivo = nullptr;
    QLabel* txtMeseAnno = nullptr;
    QWidget* lySezione_DataDa_DataA = nullptr;
    TKitRettangoloArrotondato* rDateStart = nullptr;
    QLabel* txtDateStartButtonDay = nullptr;
    QLabel* txtDateStartButtonMonthYear = nullptr;
    QLabel* txtDateStartButtonDOW = nullptr;
    QWidget* LineStart = nullptr;
    TKitRettangoloArrotondato* rDateEnd = nullptr;
    QLabel* txtDateEndButtonDay = nullptr;
    QLabel* txtDateEndButtonMonthYear = nullptr;
    QLabel* txtDateEndButtonDOW = nullptr;
    QWidget* LineEnd = nullptr;
    QLabel* txtNumeroDiGG = nullptr;
    QWidget* imgCalendario = nullptr;
    TKitRettangoloArrotondato* RectangleMouseOverDay = nullptr;
    QWidget* lyZTop = nullptr;
    QLabel* txtInfo = nullptr;

private:
    friend class TFrame_CalendarioMensile_Immagine;
    void AggiornaTesti();
    void AggiornaAltezzaImmagine();
    void AzioneMese(int a_verso);
    void DopoAzione(bool a_avvisaHost);
    void MostraErrore(const QString& a_testo) const;
    // The frame over a day of the image (hidden for none).
    void RiquadroSulGiorno(TDateTime a_d);
    TDateTime GiornoDelCursore() const;

    bool FButtonClickTimerExecuting = false;
    bool FMouseDown = false;
    bool FCursoreDaTastiera = false;
    TDateTime FGiornoDelCursore = 0;
    QPointF FMouseDownPoint;
    QImage FBitmap;
    int32_t FLato = 320;
    uint32_t FBackgroundColor = 0;
    QVBoxLayout* FLayMeseBar = nullptr;
    QVBoxLayout* FLayDate = nullptr;
    std::unique_ptr<TMainView_PulsanteGrandeController> FDateStartButtonController;
    std::unique_ptr<TMainView_PulsanteGrandeController> FDateEndButtonController;
    std::unique_ptr<TCalendarioMensileBitmap> FPainter;
};
