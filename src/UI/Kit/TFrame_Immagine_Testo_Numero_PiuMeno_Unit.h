#pragma once
// One row of a list of quantities: an image at the left, a text, the number and a minus and a plus
// button that keep the number within its bounds (a minimum below 0 counts as 0). Each press runs
// 60 ms later, one at a time, and reports the new quantity. Main thread only.

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "Foundation/IView_Unit.h"

class QLabel;
class QToolButton;

class TFrame_Immagine_Testo_Numero_PiuMeno : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    using TOnModificatoProc = std::function<void(TFrame_Immagine_Testo_Numero_PiuMeno* a_row, int32_t a_quantita)>;

    explicit TFrame_Immagine_Testo_Numero_PiuMeno(QWidget* a_owner = nullptr);
    ~TFrame_Immagine_Testo_Numero_PiuMeno() override;

    // Sets the initial and current quantity and the bounds; no OnModificato.
    void ImpostaQta(int32_t a_quantita, int32_t a_minimo, int32_t a_massimo);
    int32_t Minimo() const { return FQuantitaMinima; }
    // A current quantity below it becomes the minimum; no OnModificato.
    void SetMinimo(int32_t a_value);
    int32_t Quantita() const { return FQuantita; }
    int32_t QuantitaOriginale() const { return FQuantitaOriginale; }
    bool QuantitaModificata() const { return FQuantita != FQuantitaOriginale; }
    int32_t Massimo() const { return FQuantitaMassima; }

    bool PulsantiMenoPiuVisibile() const { return FPulsantiMenoPiuVisibile; }
    void SetPulsantiMenoPiuVisibile(bool a_value);
    bool ImmagineVisibile() const { return FImmagineVisibile; }
    void SetImmagineVisibile(bool a_value);
    const QString& ImmagineFilePathAndName() const { return FImmagineFilePathAndName; }
    void SetImmagineFilePathAndName(const QString& a_value);
    bool TestoVisibile() const { return FTestoVisibile; }
    void SetTestoVisibile(bool a_value);
    const QString& Testo() const { return FTesto; }
    void SetTesto(const QString& a_value);
    bool TestoBold() const { return FTestoBold; }
    void SetTestoBold(bool a_value);
    bool LineaInferioreVisibile() const { return FLineaInferioreVisibile; }
    void SetLineaInferioreVisibile(bool a_value);
    int32_t IndiceBase0() const { return FIndiceBase0; }
    // Odd rows $FFCCCCF2, even rows $FFEEEEF2.
    void SetIndiceBase0(int32_t a_value);
    void SetBitmap(const QImage* a_bitmap);
    // A 64 by 64 picture of the colour.
    void SetBitmapColor(uint32_t a_color);
    void ApplicaStili();
    void PrimaDiChiamareFree() override;

    TOnModificatoProc OnModificato;

    // The presses (the buttons call them).
    void sbtnMenoClick();
    void sbtnPiuClick();

    QToolButton* SbtnMeno() const { return sbtnMeno; }
    QToolButton* SbtnPiu() const { return sbtnPiu; }
    QLabel* TxtQta() const { return txtQta; }
    QLabel* TxtTesto() const { return txtTesto; }
    QLabel* ImgSinistra() const { return imgSinistra; }
    uint32_t ColoreSfondo() const { return FColoreSfondo; }

protected:
    void paintEvent(QPaintEvent* a_event) override;

private:
    void Premi(int32_t a_delta);
    void Aggiorna();
    int32_t MinimoEffettivo() const { return FQuantitaMinima < 0 ? 0 : FQuantitaMinima; }

    QLabel* imgSinistra;
    QLabel* txtTesto;
    QLabel* txtQta;
    QToolButton* sbtnMeno;
    QToolButton* sbtnPiu;
    QWidget* Line1;
    bool FPulsantiMenoPiuVisibile = true;
    bool FImmagineVisibile = false;
    QString FImmagineFilePathAndName;
    bool FTestoVisibile = true;
    QString FTesto;
    bool FTestoBold = false;
    int32_t FQuantitaOriginale = 0;
    int32_t FQuantita = 0;
    int32_t FQuantitaMinima = 0;
    int32_t FQuantitaMassima = 100;
    bool FLineaInferioreVisibile = true;
    int32_t FIndiceBase0 = 0;
    bool FButtonTimerExecuting = false;
    uint32_t FColoreSfondo = 0xFFF0FFFF;
};
