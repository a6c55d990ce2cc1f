#pragma once
// Two option frames of the side menu's view tab: which text the map writes under a free and
// under a busy spot, and from which amount still due the map marks a guest's spots. Both only
// report the operator's choice; the side menu saves it and asks for a redraw.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Foundation/Currency_Unit.h"

class QLabel;
class QSlider;
class QTimer;
class QToolButton;

class TFrame_StatoSpiaggia_Opzioni_TestoInBasso : public QWidget {
public:
    using TOnModificato = std::function<void(bool a_libero, TDisegno_TestoNellaCella_Quale_Enum2 a_valore)>;
    explicit TFrame_StatoSpiaggia_Opzioni_TestoInBasso(QWidget* a_parent = nullptr);
    ~TFrame_StatoSpiaggia_Opzioni_TestoInBasso() override;
    // Shows both choices without reporting (not specified reads as the code).
    void ImpostaVista(TDisegno_TestoNellaCella_Quale_Enum2 a_libero, TDisegno_TestoNellaCella_Quale_Enum2 a_occupato);
    void Traduci() {}
    void PushDisableUI() { ++FUIDisableCount; }
    void PopDisableUI() { --FUIDisableCount; }
    bool IsUIEnabled() const { return FUIDisableCount == 0; }
    // A button of a column chosen by the operator.
    void Scegli(bool a_libero, TDisegno_TestoNellaCella_Quale_Enum2 a_valore);
    TDisegno_TestoNellaCella_Quale_Enum2 Free_SelectedValue() const { return FFree_SelectedValue; }
    TDisegno_TestoNellaCella_Quale_Enum2 Busy_SelectedValue() const { return FBusy_SelectedValue; }
    // The button of that value in its column (null when the column has none).
    QToolButton* Pulsante(bool a_libero, TDisegno_TestoNellaCella_Quale_Enum2 a_valore) const;
    bool Scelto(const QToolButton* a_pulsante) const;
    TOnModificato FOnModificato;

private:
    struct TPulsante {
        QToolButton* Bottone;
        bool Libero;
        TDisegno_TestoNellaCella_Quale_Enum2 Valore;
    };
    void Ridisegna(bool a_libero);
    int32_t FUIDisableCount = 0;
    TDisegno_TestoNellaCella_Quale_Enum2 FFree_SelectedValue = TDisegno_TestoNellaCella_Quale_Enum2::st_Codice;
    TDisegno_TestoNellaCella_Quale_Enum2 FBusy_SelectedValue = TDisegno_TestoNellaCella_Quale_Enum2::st_Codice;
    std::vector<TPulsante> FPulsanti;
};

class TFrame_BeachCfg_SpotSymbol_AmountDue : public QWidget {
public:
    explicit TFrame_BeachCfg_SpotSymbol_AmountDue(QWidget* a_parent = nullptr);
    ~TFrame_BeachCfg_SpotSymbol_AmountDue() override;
    void SetValues(bool a_visibile, Currency a_importo, int32_t a_giorni);
    // The operator drags: the text follows at once, the report 100 ms after the last movement.
    void tbAmountDueTracking();
    void TimerDelayTimer();
    Currency Importo() const;
    std::function<void(Currency, int32_t)> OnChangeProc;
    QSlider* tbAmountDue = nullptr;
    QLabel* txtValue = nullptr;
    QTimer* TimerDelay = nullptr;

private:
    void Testo_Aggiorna();
    int32_t FUIDisableCount = 0;
};
