#pragma once
// The full point-of-sale keypad: a title with a round close button, the display, the digit keys,
// "00"-free decimal entry, back-space (a long press restores the initial value), sign and OK.
// The typing rules are TPOS_Key_List's; the frame only shows them and reports the amount.

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Modelli/Base/POS_Keypad_Unit.h"
#include "Modelli/Cassa/Restaurant_Keyboard_Unit.h"

class QGridLayout;
class QKeyEvent;
class QShowEvent;
class QLabel;
class TKitRettangoloArrotondato;
class TMainView_PulsanteGrandeController;

using TView_PriceToOrder_OnCloseProc = std::function<void(bool a_confermato, Currency a_valore)>;

class TFrame_Restaurant_PriceToOrder : public QWidget {
public:
    explicit TFrame_Restaurant_PriceToOrder(QWidget* AOwner = nullptr);
    ~TFrame_Restaurant_PriceToOrder() override;

    void Prepare(TView_ModalKeyboard_Kind_Enum a_kind, const QString& a_title, const QString& a_okText,
                 Currency a_initialValue);
    void Prepare_PriceToOrder(Currency a_value);
    void Prepare_AmountToOrder(Currency a_value);
    void Prepare_ChangePrice(const QString& a_title, Currency a_value);
    void Prepare_NumeroDiPersone(int32_t a_persone);
    void Clear();
    // The change-sign key, hidden by every Prepare (a host that takes refunds shows it after).
    void MostraCambioSegno(bool a_visible);
    void PrimaDiChiamareFree();

    std::function<void()> FOnModificato;
    TView_PriceToOrder_OnCloseProc FOnCloseProc;

    TView_ModalKeyboard_Kind_Enum Kind() const { return FKind; }
    const TPOS_Key_List& KeyList() const { return FKeyList; }

    // What a key does when it is released (the buttons call it; public for the host's tests).
    void TastoPremuto(TPulsanteEnum a_key);
    // The long press of back-space.
    void RipristinaValoreIniziale();
    // OK (true) or the close circle (false).
    void Chiudi(bool a_confermato);

    // The controls, for tests and for the host's layout.
    TKitRettangoloArrotondato* Tasto(TPulsanteEnum a_key) const;
    TKitRettangoloArrotondato* rTitle = nullptr;
    QLabel* txtTitle = nullptr;
    TKitRettangoloArrotondato* CircleClose = nullptr;
    TKitRettangoloArrotondato* rVisore = nullptr;
    QLabel* txtImporto_TestoPiccolo = nullptr;
    QLabel* txtImporto_TestoGrande = nullptr;
    TKitRettangoloArrotondato* rDecimalSeparator = nullptr;
    TKitRettangoloArrotondato* rNegate = nullptr;
    TKitRettangoloArrotondato* rBackspace = nullptr;
    TKitRettangoloArrotondato* rOK = nullptr;
    QLabel* txtOK = nullptr;

protected:
    // The physical keyboard types as the keys do: digits, separator, back-space, sign, Enter, Esc.
    void keyPressEvent(QKeyEvent* a_event) override;
    void showEvent(QShowEvent* a_event) override;

private:
    void ImpostaValore(Currency a_value);
    void AggiornaTasti();
    void AggiornaDisplay();
    void SistemaUltimaRiga();
    TMainView_PulsanteGrandeController* CreaController(TKitRettangoloArrotondato* a_shape, bool a_trasparente);

    TView_ModalKeyboard_Kind_Enum FKind = TView_ModalKeyboard_Kind_Enum::vmkk_PriceToOrder;
    bool FSovrascriviValoreIniziale = false;
    bool FSovrascriviValoreIniziale_Eseguito = false;
    bool FInitialValue_Exists = false;
    Currency FInitialValue;
    bool FCloseTimerExecuting = false;
    TPOS_Key_List FKeyList;
    std::array<TKitRettangoloArrotondato*, 10> r{};
    QGridLayout* FGriglia = nullptr;
    std::unique_ptr<TMainView_PulsanteGrandeController> FBtnCtrl_Close;
    std::array<std::unique_ptr<TMainView_PulsanteGrandeController>, 10> FBtnCtrl_Num;
    std::unique_ptr<TMainView_PulsanteGrandeController> FBtnCtrl_DecimalSeparator;
    std::unique_ptr<TMainView_PulsanteGrandeController> FBtnCtrl_Backspace;
    std::unique_ptr<TMainView_PulsanteGrandeController> FBtnCtrl_Enter;
    std::unique_ptr<TMainView_PulsanteGrandeController> FBtnCtrl_Negate;
};
