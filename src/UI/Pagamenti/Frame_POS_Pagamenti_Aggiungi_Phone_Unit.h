#pragma once
// The panel that records one payment or refund of a booking: amount, operation date and
// description, the four default descriptions, the "mark as paid" box and the five ways out
// (cancel, save without printing, save and print in one of four receipt modes). The rules live in
// TPOS_AggiungiPagamento_Model; the receipt is printed by the host once the booking is stored.

#include <QWidget>
#include <functional>
#include <memory>

#include "App/Pagamenti/POS_Pagamenti_Aggiungi_Unit.h"
#include "UI/Kit/TQBX_nov2015_ModalViewController_Unit.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TFrame_Restaurant_PriceToOrder;
class TQBX_EditController;

class TFrame_POS_Pagamenti_Aggiungi_Phone : public QWidget {
    Q_OBJECT
public:
    // Saved, the payment as appended (null for a cancel), and the receipt to print once stored.
    using TOnChiudi = std::function<void(bool a_saved, TPrenotazione_Pagamento* a_payment,
                                         const TPOS_RichiestaStampaPagamento& a_print)>;

    explicit TFrame_POS_Pagamenti_Aggiungi_Phone(QWidget* a_owner);
    ~TFrame_POS_Pagamenti_Aggiungi_Phone() override;

    void ImpostaModello(const TFrame_POS_Pagamenti_Aggiungi_Parameters* a_params);
    void PreparaPerAnimazioneDiIngresso() {}
    // Fills the controls (the amount keypad opens by itself once it is available).
    void AnimazioneDiAperturaTerminata();
    void PreparaPerAnimazioneDiUscita() {}
    void AnimazioneDiUscitaTerminata() {}
    void PrimaDiChiamareFree();

    // Every way out goes through here: ignored while a close is under way.
    void ChiudiDaPulsante(TPaymentView_CloseAction a_action);
    void ImpostaDescrizionePredefinita(const QString& a_word);
    // The amount keypad: a tap on the price button opens it 60 ms later over a translucent cover.
    void sbtnPriceClick();
    TFrame_Restaurant_PriceToOrder* KeypadView() const { return FView_PriceToOrder; }
    bool KeypadVisible() const { return FView_PriceToOrder_Visible; }

    TOnChiudi FOnChiudi;

    // For tests and the keypad: the controls.
    QLineEdit* edtTotalePagato = nullptr;
    QDateEdit* deDataOperazione = nullptr;
    QPlainTextEdit* memoDescrizione = nullptr;
    QCheckBox* chkSetClose = nullptr;
    QLabel* txtInfo = nullptr;
    QPushButton* sbtn_Save_DoNotPrint_Close = nullptr;
    QPushButton* sbtn_Save_PrintNum_Close = nullptr;
    QPushButton* sbtn_Save_PrintNoNum_Close = nullptr;
    QPushButton* sbtn_Save_PrintNumTotal_Close = nullptr;
    QPushButton* sbtn_Save_PrintNoNumTotals_Close = nullptr;
    QPushButton* sbtnToolbarBack = nullptr;
    QPushButton* sbtnPrice = nullptr;
    QWidget* rOpaqueScreen = nullptr;
    bool ChiusuraInCorso() const { return FChiusuraInCorso; }

private:
    void ImpostaDatiNellaView();
    void Internal_ChiudiDaUI(TPaymentView_CloseAction a_action);
    TPOS_AggiungiPagamento_Controlli LeggiControlli() const;
    void View_PriceToOrder_Init();
    void View_PriceToOrder_Show(Currency a_value);
    void View_PriceToOrder_Hide();
    void View_PriceToOrder_Chiuso(bool a_confermato, Currency a_valore);
    void PosizionaKeypad();
    void resizeEvent(QResizeEvent* a_event) override;

    TPOS_AggiungiPagamento_Model FModel;
    std::unique_ptr<TQBX_EditController> FTotalePagato_EditController;
    TDateTime FDataOraRiempimento = 0;
    bool FChiusuraInCorso = false;
    bool FChiuso = false;
    TFrame_Restaurant_PriceToOrder* FView_PriceToOrder = nullptr;  // child, made on first use
    bool FView_PriceToOrder_Visible = false;
    bool FButtonClickTimerExecuting = false;
};

class TModalViewController_POS_AggiungiPagamento : public TQBX_nov2015_ModalViewController {
public:
    TModalViewController_POS_AggiungiPagamento();
    ~TModalViewController_POS_AggiungiPagamento() override;
    // 100 ms later: the panel made for the booking and shown over the parent.
    void ViewPOS_Apri(QWidget* a_parentView, TPrenotazione* a_booking);
    void PrimaDiChiamareFree();
    TFrame_POS_Pagamenti_Aggiungi_Phone* View() const { return FView_POS; }

    TFrame_POS_Pagamenti_Aggiungi_Phone::TOnChiudi FOnViewPOSClosed;

protected:
    void ChiusuraViewTerminata() override;

private:
    void ViewPOS_Inizializza(QWidget* a_parentView);
    void ViewPOS_Dealloca();

    bool FDistruggiView = true;
    std::unique_ptr<TFrame_POS_Pagamenti_Aggiungi_Parameters> FParams;
    TFrame_POS_Pagamenti_Aggiungi_Phone* FView_POS = nullptr;
    std::unique_ptr<QObject> FContext;
};
