#pragma once
// A row of small circles near the bottom of a parent, one per page of a multi-page screen, the
// current page's circle highlighted. Main thread only.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

// One dot: a 10 by 10 circle with its own stroke, fill and opacity.
class TPuntoViewCircle : public QWidget {
    Q_OBJECT
public:
    explicit TPuntoViewCircle(QWidget* a_parent);
    void ImpostaAspetto(uint32_t a_perimetro, uint32_t a_riempimento, qreal a_opacita);
    uint32_t Perimetro() const { return FPerimetro; }
    uint32_t Riempimento() const { return FRiempimento; }
    qreal Opacita() const { return FOpacita; }

protected:
    void paintEvent(QPaintEvent* a_event) override;

private:
    uint32_t FPerimetro = 0;
    uint32_t FRiempimento = 0;
    qreal FOpacita = 1;
};

class TPuntoViewItem {
public:
    TPuntoViewItem(QWidget* a_parent, int32_t a_indiceBase1, uint32_t a_Selezionato_Perimetro,
                   uint32_t a_Selezionato_Riempimento, uint32_t a_NonSelezionato_Perimetro,
                   uint32_t a_NonSelezionato_Riempimento);
    ~TPuntoViewItem();
    TPuntoViewItem(const TPuntoViewItem&) = delete;
    TPuntoViewItem& operator=(const TPuntoViewItem&) = delete;

    int32_t IndiceBase1() const { return FIndiceBase1; }
    void ImpostaPosizione(qreal a_startX, qreal a_startY);
    QWidget* GetParent() const;
    // Takes the circle off its parent and frees it.
    void DisposeControl();
    bool Selected() const { return FSelected; }
    void SetSelected(bool a_value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool a_value);
    TPuntoViewCircle* CircleControl() const { return FCircleControl.data(); }

private:
    void ApplicaAspetto();

    int32_t FIndiceBase1;
    QPointer<TPuntoViewCircle> FCircleControl;
    bool FSelected = false;
    bool FVisible = true;
    uint32_t FSelezionato_Perimetro;
    uint32_t FSelezionato_Riempimento;
    uint32_t FNonSelezionato_Perimetro;
    uint32_t FNonSelezionato_Riempimento;
};

class TPuntoViewController {
public:
    TPuntoViewController() = default;
    ~TPuntoViewController();
    TPuntoViewController(const TPuntoViewController&) = delete;
    TPuntoViewController& operator=(const TPuntoViewController&) = delete;

    // The colours of dots made afterwards.
    void ImpostaColori(uint32_t a_selPerimetro, uint32_t a_selRiempimento, uint32_t a_nonSelPerimetro,
                       uint32_t a_nonSelRiempimento);
    // Replaces the dots by a_numero new ones (none selected) in the parent and lays them out.
    void GeneraPunti(QWidget* a_parent, int32_t a_numero);
    void AggiornaPosizione();
    float PosizioneY_Perc0100NelParent() const { return FPosizioneY_Perc0100NelParent; }
    // A fraction from 0 to 1 of the parent's height.
    void SetPosizioneY_Perc0100NelParent(float a_value);
    int32_t SelectedIndexBase1() const { return FSelectedIndexBase1; }
    void SetSelectedIndexBase1(int32_t a_value);
    bool Visible() const { return FVisible; }
    void PrimaDiChiamareFree();

    int Count() const { return int(FList.size()); }
    TPuntoViewItem* Item(int a_index) const { return FList.at(size_t(a_index)).get(); }

private:
    void LiberaPunti();

    std::vector<std::unique_ptr<TPuntoViewItem>> FList;
    int32_t FNumero = 0;
    float FPosizioneY_Perc0100NelParent = 0.9f;
    int32_t FSelectedIndexBase1 = -1;
    bool FVisible = true;
    uint32_t FSelezionato_Perimetro = 0xFFF0FFFF;
    uint32_t FSelezionato_Riempimento = 0xFFFFFFFF;
    uint32_t FNonSelezionato_Perimetro = 0xFF0000FF;
    uint32_t FNonSelezionato_Riempimento = 0xFFC0C0C0;
};
