#pragma once
// The day button of the beach view's observation period: day number, month and year, weekday
// and half-day bars. A short tap asks the owner for the date picker; a long press picks
// "Oggi", "Settimanale" or "Stagionale" by where the finger rests. Rules in
// TData_SingoloGiorno_Model; this widget paints them and runs the two press timers. A stop of the
// keyboard: Enter or Space ask for the date picker.

#include <QWidget>
#include <functional>
#include <memory>

#include "Modelli/Occupazione/Data_SingoloGiorno_Model_Unit.h"

class QLabel;
class QTimer;

class TFrame_Data_SingoloGiorno : public QWidget {
public:
    explicit TFrame_Data_SingoloGiorno(QWidget* AOwner = nullptr);
    ~TFrame_Data_SingoloGiorno() override;

    void Traduci();
    void PrimaDiChiamareFree();
    // The narrowest width at which every month and year and every weekday (with its half day, a
    // size smaller) is written whole.
    int LarghezzaMinimaPerITesti() const;
    // The font a text of the button is written in within a_larghezza: 16 px, or smaller to fit.
    QFont FontPerTesto(const QString& a_testo, int a_larghezza) const;

    TMostraGGConPorzione_ModalitaEnum Modalita() const { return FModel.Modalita(); }
    void SetModalita(TMostraGGConPorzione_ModalitaEnum a_modalita);
    bool AccettaLongTap() const { return FModel.AccettaLongTap(); }
    void SetAccettaLongTap(bool a_value) { FModel.SetAccettaLongTap(a_value); }
    bool PuoiModificareMattina() const { return FModel.PuoiModificareMattina(); }
    bool PuoiModificarePomeriggio() const { return FModel.PuoiModificarePomeriggio(); }
    bool IncludeMattina() const { return FModel.IncludeMattina(); }
    bool IncludePomeriggio() const { return FModel.IncludePomeriggio(); }
    bool IsValid() const { return FModel.IsValid(); }
    TDateTime Date() const { return FModel.Date(); }
    TSingoloGiorno_Porzione_Enum Intervallo() const { return FModel.Intervallo(); }
    bool SoloMattina() const { return FModel.SoloMattina(); }
    bool SoloPomeriggio() const { return FModel.SoloPomeriggio(); }
    bool SelezioneNellaDataValida() const { return FModel.SelezioneNellaDataValida(); }
    TSingoloGiorno_Porzione_Enum SelezioneNellaDataPeriodo() const { return FModel.SelezioneNellaDataPeriodo(); }
    const TData_SingoloGiorno_Model& Model() const { return FModel; }

    std::function<void()> OnModificato;
    std::function<void()> OnRichiestaSelezionaData;

    void Clear(bool ANotify);
    void Imposta(const TPeriodoDiOsservazione_SingoloGiorno* a_periodo, bool ANotify);
    void Imposta(TDateTime a_date, TSingoloGiorno_Porzione_Enum a_porzione, bool ANotify);
    void Imposta(TDateTime a_date, bool a_includeMattina, bool a_includePomeriggio, bool ANotify);
    void Modifica(TSingoloGiorno_Porzione_Enum a_porzione, bool ANotify);
    void Modifica(bool a_includeMattina, bool a_includePomeriggio, bool ANotify);
    [[nodiscard]] bool Read(TDateTime& a_date, bool& a_includeMattina, bool& a_includePomeriggio) const {
        return FModel.Read(a_date, a_includeMattina, a_includePomeriggio);
    }
    std::unique_ptr<TPeriodoDiOsservazione_SingoloGiorno> CreatePeriodoDiOsservazione() const;
    // The quick-period callout shown beside the button during a long press (for tests).
    QLabel* PopupInfo() const { return txtPopupInfo; }

protected:
    void paintEvent(QPaintEvent* a_event) override;
    void mousePressEvent(QMouseEvent* a_event) override;
    void mouseMoveEvent(QMouseEvent* a_event) override;
    void mouseReleaseEvent(QMouseEvent* a_event) override;
    // Enter or Space: the date picker, as a short tap.
    void keyPressEvent(QKeyEvent* a_event) override;
    void leaveEvent(QEvent* a_event) override;

private:
    void Aggiorna();
    void ResetPress();
    void PopupMostra();
    void Notifica(const std::function<void()>& a_proc);

    TData_SingoloGiorno_Model FModel;
    QTimer* TimerPremuto = nullptr;
    QTimer* TimerControllo = nullptr;
    QLabel* txtPopupInfo = nullptr;
};
