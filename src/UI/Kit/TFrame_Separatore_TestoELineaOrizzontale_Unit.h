#pragma once
// A bold heading with a thin horizontal line under it, placed between groups of fields. It takes
// no taps. Each one is named "SeparatoreTELO_<n>", n counted per run from 1.

#include <QWidget>
#include <cstdint>

#include "Foundation/IView_Unit.h"

class QLabel;

class TFrame_Separatore_TestoELineaOrizzontale : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    explicit TFrame_Separatore_TestoELineaOrizzontale(QWidget* a_owner = nullptr);

    // Sets the heading and lays out.
    void Aggiorna(const QString& a_titolo);
    int32_t Contenuto_MargineSinistro() const { return FContenuto_MargineSinistro; }
    void SetContenuto_MargineSinistro(int32_t a_value);
    bool MostraLinea() const { return FMostraLinea; }
    void SetMostraLinea(bool a_value);

    // Leaves its parent; the caller then frees it.
    void PrimaDiChiamareFree() override;

    QLabel* Titolo() const { return txtTitolo; }
    QWidget* Linea() const { return lineSeparatore; }

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void Layout();

    QLabel* txtTitolo;
    QWidget* lineSeparatore;
    int32_t FContenuto_MargineSinistro = 8;
    bool FMostraLinea = true;
};
