#pragma once
// The tool bar of the kit's full-window frames: a centred title, an optional button at each end,
// a background and a thin coloured line along the bottom edge.

#include <QWidget>
#include <cstdint>

class QAbstractButton;
class QGridLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

class TKitToolbar : public QWidget {
    Q_OBJECT
public:
    explicit TKitToolbar(QWidget* a_parent = nullptr, int a_altezza = 44);
    // The add/edit frames' top: a new margin-less column layout on a_frame (returned in a_colonna)
    // whose first item is the bar "tbSuperiore" with the Save/Cancel pair.
    static TKitToolbar* CreaInCima(QWidget* a_frame, int a_altezza, QVBoxLayout*& a_colonna, QToolButton*& a_indietro,
                                   QToolButton*& a_annulla, const QString& a_nomeAnnulla = QStringLiteral("sbtnAnnulla"));

    QLabel* Titolo() const { return FTitolo; }
    // A flat text button of the bar (named, with its text colour), not yet placed.
    QToolButton* CreaPulsante(const QString& a_objectName, uint32_t a_coloreTesto);
    void SetPulsanteSinistro(QAbstractButton* a_button);
    void SetPulsanteDestro(QAbstractButton* a_button);
    // The add/edit frames' pair, placed: a blue "sbtnIndietro" (it saves) on the left and a grey
    // cancel button on the right, the one Esc presses.
    void CreaPulsantiIndietroAnnulla(QToolButton*& a_indietro, QToolButton*& a_annulla,
                                     const QString& a_nomeAnnulla = QStringLiteral("sbtnAnnulla"));
    // Bold 16 px title, as the tabbed add/edit frames show it.
    void SetTitoloGrassetto();
    uint32_t ColoreSfondo() const { return FColoreSfondo; }
    void SetColoreSfondo(uint32_t a_argb);
    // 0: no line.
    void SetColoreLinea(uint32_t a_argb);

protected:
    void paintEvent(QPaintEvent* a_event) override;

private:
    QGridLayout* FLayout;
    QLabel* FTitolo;
    uint32_t FColoreSfondo = 0xFFFFFFFF;
    uint32_t FColoreLinea = 0;
};
