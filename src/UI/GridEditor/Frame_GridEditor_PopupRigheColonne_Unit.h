#pragma once
// The editor's three small popups over the grid, each opened above its command button and left
// open after its buttons act: adding a column (left, right) or a row (top, bottom), removing the
// focus column or row (enabled only when empty), and moving the focused element in eight
// directions (each button carries its direction as the "direzione" property). They only show
// and forward; the editor frame does the work through its model.

#include <QFrame>
#include <functional>

class QLabel;
class QPushButton;

class TFrame_GridEditor_PopupBase : public QFrame {
public:
    explicit TFrame_GridEditor_PopupBase(QWidget* a_parent, const QString& a_nome);
    // Above the button, centred on it, kept inside the parent.
    void MostraSopra(const QWidget* a_pulsante);
    QLabel* Testo() const { return txtIstruzioni; }

protected:
    QWidget* FContenuto = nullptr;
    QLabel* txtIstruzioni = nullptr;
};

class TFrame_GridEditor_PopupAggiungi final : public TFrame_GridEditor_PopupBase {
public:
    explicit TFrame_GridEditor_PopupAggiungi(QWidget* a_parent);
    std::function<void(bool a_aSinistra)> FOnAggiungiColonna;
    std::function<void(bool a_sopra)> FOnAggiungiRiga;
    QPushButton* sbtnColonnaSinistra = nullptr;
    QPushButton* sbtnColonnaDestra = nullptr;
    QPushButton* sbtnRigaSopra = nullptr;
    QPushButton* sbtnRigaSotto = nullptr;
};

class TFrame_GridEditor_PopupRimuovi final : public TFrame_GridEditor_PopupBase {
public:
    explicit TFrame_GridEditor_PopupRimuovi(QWidget* a_parent);
    void AbilitaPulsanti(bool a_colonna, bool a_riga);
    std::function<void()> FOnRimuoviColonna;
    std::function<void()> FOnRimuoviRiga;
    QPushButton* sbtnRimuoviColonna = nullptr;
    QPushButton* sbtnRimuoviRiga = nullptr;
};

class TFrame_GridEditor_PopupSposta final : public TFrame_GridEditor_PopupBase {
public:
    explicit TFrame_GridEditor_PopupSposta(QWidget* a_parent);
    // The focused element's picture; null clears it.
    void ImpostaImmagine(const QImage* a_bitmap);
    // The button of a direction (1 .. 8), or null.
    QPushButton* Pulsante(int a_direzione) const;
    std::function<void(int a_direzione)> FOnSposta;
    QLabel* imgElemento = nullptr;

private:
    QPushButton* FPulsanti[9] = {};
};
