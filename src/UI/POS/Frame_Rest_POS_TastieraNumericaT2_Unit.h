#pragma once
// The compact price keyboard of the purchase row pop-up: twelve keys ("7" ... "9", "00", "0" and the
// decimal separator), a clear key and an OK key, with no display of its own. The typed amount is a
// TPOS_Key_List; the host is told of each accepted change and of OK. An initial value can be shown
// that the first digit replaces.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Modelli/Cassa/Restaurant_Keyboard_Unit.h"

class QKeyEvent;
class QShowEvent;
class QToolButton;
class TKitRettangoloArrotondato;
class TMainView_PulsanteGrandeController;

class TFrame_Restaurant_KeyboardT2 : public QWidget {
public:
    explicit TFrame_Restaurant_KeyboardT2(QWidget* AOwner = nullptr);
    ~TFrame_Restaurant_KeyboardT2() override;

    // The value is shown and the first key replaces it (0 shows nothing).
    void ImpostaValore(Currency a_value);
    void Clear();
    void PrimaDiChiamareFree();

    bool TastoX_Visibile() const { return FTastoX_Visibile; }
    void SetTastoX_Visibile(bool a_value) { FTastoX_Visibile = a_value; }
    bool IsDecimalSeparatorKeyVisibile() const { return FIsDecimalSeparatorKeyVisibile; }
    void SetIsDecimalSeparatorKeyVisibile(bool a_value);

    const TPOS_Key_List& KeyList() const { return *FKeyList; }
    // The typed amount (invalid when nothing or no number was typed).
    bool Valore(Currency& a_valore) const;

    std::function<void()> FOnModificato;
    std::function<void()> FOnBtnOK;

    // What a key does (the buttons call it; public for the host's tests).
    void TastoPremuto(TPulsanteEnum a_key);
    void TastoOK();

    // The keys, by what they send (digits, "00", separator, cancel).
    QToolButton* Tasto(TPulsanteEnum a_key) const;
    bool TastoAbilitato(TPulsanteEnum a_key) const;
    TKitRettangoloArrotondato* rBtnClear = nullptr;
    TKitRettangoloArrotondato* rBtnOK = nullptr;
    QToolButton* sbtnDecimalSeparator = nullptr;

protected:
    // The physical keyboard types as the keys do: digits, separator, back-space, Delete for
    // clear, Enter for OK.
    void keyPressEvent(QKeyEvent* a_event) override;
    void showEvent(QShowEvent* a_event) override;

private:
    void ApplicaVisibilitaSeparatore();
    void AggiornaTasti();

    bool FTastoX_Visibile = true;
    bool FIsDecimalSeparatorKeyVisibile = true;
    std::unique_ptr<TPOS_Key_List> FKeyList;
    bool FSovrascriviValoreIniziale = false;
    bool FSovrascriviValoreIniziale_Eseguito = false;
    bool FClearAbilitato = false;
    std::array<QToolButton*, 11> FNum{};  // 0 ... 9, then "00"
    std::unique_ptr<TMainView_PulsanteGrandeController> FRectangleAsButtonController_Clear;
    std::unique_ptr<TMainView_PulsanteGrandeController> FRectangleAsButtonController_OK;
};
