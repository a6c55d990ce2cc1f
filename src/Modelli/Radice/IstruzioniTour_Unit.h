#pragma once
// The guided tour of the beach view: the data of each step (text, arrow, place and size of the
// callout, read from the size of the view it sits on) and the factory that hands the steps out
// one after the other. No widgets: the window places and shows what these say.

#include <QSizeF>
#include <QString>
#include <cstdint>
#include <functional>

struct TIstruzioniTour_DatiPerPasso {
    bool PassoValido = false;
    int32_t PassoNumero = 0;
    bool HaPrecedente = false;
    bool HaSuccessivo = false;
    QString Testo;
    // Where the callout's arrow points: 0 none, 1 up, 2 down, 3 right, 4 left.
    int32_t Freccia = 1;
    float PosX = 0, PosY = 0;
    QSizeF Dimensioni = QSizeF(0, 0);

    void Clear() { *this = TIstruzioniTour_DatiPerPasso(); }
};

class TIstruzioniTour_DatiPerPasso_FactoryBase {
public:
    // The size of the view the steps are placed on (its client area), asked at every step; an
    // empty function stands for a parent that is no view.
    using TDimensioniParent = std::function<QSizeF()>;

    explicit TIstruzioniTour_DatiPerPasso_FactoryBase(TDimensioniParent a_parentView);
    virtual ~TIstruzioniTour_DatiPerPasso_FactoryBase() = default;

    // Back before the first step.
    void Clear() { FUltimoPassoNumero = 0; }
    TIstruzioniTour_DatiPerPasso GetDatiPerPassoSuccessivo();
    int32_t UltimoPassoNumero() const { return FUltimoPassoNumero; }

    virtual TIstruzioniTour_DatiPerPasso CreaDatiPerPasso(int32_t a_passoNumero) = 0;

protected:
    // Raises "Error Message" without a parent view.
    QSizeF DimensioniParent() const;

    TDimensioniParent FParentView_Weak;
    int32_t FUltimoPassoNumero = 0;
};

// The six steps of the beach view.
class TIstruzioniTour_DatiPerPasso_Factory_Spiaggia : public TIstruzioniTour_DatiPerPasso_FactoryBase {
public:
    static constexpr int32_t kNumeroDiPassi = 6;

    // a_indirizzoDownloadServer ends step 5; empty takes the maker's web site from the settings.
    explicit TIstruzioniTour_DatiPerPasso_Factory_Spiaggia(TDimensioniParent a_parentView,
                                                            QString a_indirizzoDownloadServer = QString());
    TIstruzioniTour_DatiPerPasso CreaDatiPerPasso(int32_t a_passoNumero) override;

private:
    QString FIndirizzoDownloadServer;
};

struct TIstruzioniTour_Geometria {
    TIstruzioniTour_Geometria() = delete;
    // A length snapped to whole device pixels at that scale (the scene's offset added before and
    // taken away after); the raw value without a positive scale.
    static double SnapToDevicePixels(double a_valore, double a_scala, double a_offset = 0);
};
