#pragma once
// The price quote view: the operator picks a package (in the packages list shown modally), a row
// of the beach, a first day and a number of days (or one day, or the whole season), and reads the
// price with its explanation at once. The arithmetic and the texts are TListino_Preventivo's; the
// view shows and forwards and changes nothing. Main thread only.

#include <QPointer>
#include <QWidget>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "Modelli/Catalogo/Listino_Preventivo_Unit.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QToolButton;
class TKitToolbar;
class TSelezionaPacchetto;

class TFrame_Listino_Preventivo final : public QWidget, public IViewUniqueId, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    explicit TFrame_Listino_Preventivo(QWidget* a_owner = nullptr);
    ~TFrame_Listino_Preventivo() override;

    // Resets and fills the view from the loaded project; the host calls it after creating it.
    void Prepara();
    QString GetUniqueViewId() override;
    void PrimaDiChiamareFree() override;

    // The button actions (as the taps run them).
    void sbtnDataInizialeMenoClick() { SetDataIniziale(FModello.DataIniziale_GGOffset() - 1); }
    void sbtnDataInizialePiuClick() { SetDataIniziale(FModello.DataIniziale_GGOffset() + 1); }
    void sbtnGiorniMenoClick() { SetGiorni(FModello.Giorni() - 1); }
    void sbtnGiorniPiuClick() { SetGiorni(FModello.Giorni() + 1); }
    void sbtnFilaMenoClick() { SetFila(FModello.Fila() - 1); }
    void sbtnFilaPiuClick() { SetFila(FModello.Fila() + 1); }
    void sbtnPeriodClick(TButtonPeriodId a_periodo);
    void sbtnSelezionaPacchettoClick();
    void sbtnToolbarSaveClick() { Chiudi(true); }
    void sbtnToolbarCancelClick() { Chiudi(false); }
    // The answer of the packages list: applied 220 ms later.
    void PacchettoScelto(const QString& a_pacchettoId);

    const TListino_Preventivo& Modello() const { return FModello; }
    QLabel* Prezzo() const { return lblPrezzo; }
    QLabel* TestoPacchetto() const { return txtPacchetto; }
    QLabel* TestoData() const { return txtDataInizialeCurrent; }
    QLabel* TestoGiorni() const { return txtGiorniCurrent; }
    QLabel* TestoFila() const { return txtFilaCurrent; }
    QSlider* TrackData() const { return tbDataIniziale; }
    QSlider* TrackGiorni() const { return tbGiorni; }
    QSlider* TrackFila() const { return tbFila; }
    QToolButton* Piu(int a_sezione) const;   // 0 first day, 1 days, 2 row
    QToolButton* Meno(int a_sezione) const;
    QPushButton* PulsantePeriodo(TButtonPeriodId a_periodo) const { return FPeriodo[size_t(a_periodo)]; }
    QToolButton* PulsanteChiudi() const { return sbtnToolbarSave; }
    QToolButton* PulsanteCercaPacchetto() const { return sbtnSelezionaPacchetto; }
    TSelezionaPacchetto* SelezionePacchetto() const { return FViewSelectOne.get(); }
    bool SelezioneAperta() const { return FViewSelectOne_IsOpen; }

private:
    QWidget* Sezione(const QString& a_titolo, QLabel*& a_corner, QWidget*& a_corpo);
    void Stepper(QWidget* a_corpo, QToolButton*& a_meno, QSlider*& a_track, QToolButton*& a_piu, int a_sezione);
    void SetDataIniziale(int32_t a_value);
    void SetGiorni(int32_t a_value);
    void SetFila(int32_t a_value);
    void MostraValori();
    void MostraPeriodo();
    void AggiornaPrezzo();
    void Chiudi(bool a_salvato);

    TListino_Preventivo FModello;
    QString FViewUniqueId;
    bool FChiusuraInCorso = false;
    bool FPuoiAggiornareIlPrezzo = false;
    bool FButtonPeriodClickedTimerExecuting = false;
    bool FViewSelectOne_IsOpen = false;
    std::unique_ptr<TSelezionaPacchetto> FViewSelectOne;

    TKitToolbar* tbSuperiore = nullptr;
    QToolButton* sbtnToolbarSave = nullptr;
    QToolButton* sbtnToolbarCancel = nullptr;
    QLabel* txtPacchetto = nullptr;
    QToolButton* sbtnSelezionaPacchetto = nullptr;
    QLabel* txtFilaCurrent = nullptr;
    QLabel* txtDataInizialeCurrent = nullptr;
    QLabel* txtGiorniCurrent = nullptr;
    QSlider* tbFila = nullptr;
    QSlider* tbDataIniziale = nullptr;
    QSlider* tbGiorni = nullptr;
    QToolButton* FMeno[3] = {};
    QToolButton* FPiu[3] = {};
    QPushButton* FPeriodo[3] = {};
    QScrollArea* sbPrezzo = nullptr;
    QLabel* lblPrezzo = nullptr;
};
