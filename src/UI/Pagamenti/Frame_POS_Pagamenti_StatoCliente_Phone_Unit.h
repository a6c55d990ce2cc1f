#pragma once
// The money page of a booking: purchases, paid, refunds and residual, the last purchase and the
// last payment, the account's open or closed state, the payment method and the agreement. From
// here the operator records a payment, lists the payments or the purchases, and asks the card to
// add spots. A payment's receipt is printed only after the host reports the booking stored
// (EsitoRegistrazione); a refused store prints nothing and says why.

#include <QWidget>
#include <functional>
#include <memory>

#include "App/Pagamenti/POS_Pagamenti_Aggiungi_Unit.h"
#include "Modelli/Pagamenti/SchedaPrenotazione_Comando_Unit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TConvenzioni_ComboBoxController;
class TModalViewController_POS_AggiungiPagamento;
class TModalViewController_POS_ElencoAcquisti;
class TModalViewController_POS_ElencoPagamenti;
class TValidazioneEditazione;

class TFrame_POS_Pagamenti_StatoCliente_Phone : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_POS_Pagamenti_StatoCliente_Phone(QWidget* a_owner);
    ~TFrame_POS_Pagamenti_StatoCliente_Phone() override;

    void ImpostaModello(TPrenotazione* a_booking);
    bool GetModelloPresente() const { return FModel_Weak != nullptr; }
    void AnimazioneDiAperturaTerminata() { ImpostaDatiNellaView(); }
    void ImpostaDatiNellaView();
    [[nodiscard]] bool PuoiSalvareViewNelModello();
    [[nodiscard]] bool SalvaViewNelModello();
    bool ModelModificato() const { return FModel_Modificato; }
    // The host's store of the booking after FOnModificato: prints the payment receipt waiting
    // for it, or tells that it was not printed.
    void EsitoRegistrazione(bool a_registrata, const QString& a_messaggio);
    void PremutoPulsanteChiudiNellaFormParent();
    void ChiudiTuttiIPopup() {}
    void PrimaDiChiamareFree();

    // The buttons (the screen's clicks come here).
    void AggiungiPagamento();
    void ElencoPagamenti();
    void ElencoAcquisti();
    void AggiungiAcquisti();
    void CambiaStato(bool a_chiuso);

    TSchedaPrenotazione_ComandoProc FOnCmd;
    std::function<void()> FOnModificato;

    TModalViewController_POS_AggiungiPagamento* AggiungiPagamentoController() const { return FViewPOS_AggiungiPagamento_ModalController.get(); }
    TModalViewController_POS_ElencoPagamenti* ElencoPagamentiController() const { return FViewPOS_ElencoPagamenti_ModalController.get(); }
    TModalViewController_POS_ElencoAcquisti* ElencoAcquistiController() const { return FViewPOS_ElencoAcquisti_ModalController.get(); }
    // The print of the next store (tests replace the printer).
    TPOS_StampaPagamentoDopoRegistrazione& StampaDopoRegistrazione() { return FStampa; }

    QLabel* lblTotaleAcquisti_Valore = nullptr;
    QLabel* lblTotalePagato_Valore = nullptr;
    QLabel* lblTotaleRimborsi_Valore = nullptr;
    QLabel* lblTotaleResiduo_Valore = nullptr;
    QLabel* lblNumeroDiPagamenti = nullptr;
    QLabel* lblUltimoPagamento = nullptr;
    QLabel* lblUltimoPagamento_Importo = nullptr;
    QLabel* lblUltimoPagamento_Data = nullptr;
    QLabel* lblNumeroDiAcquisti = nullptr;
    QLabel* lblUltimoAcquisto = nullptr;
    QLabel* lblUltimoAcquisto_Importo = nullptr;
    QLabel* lblUltimoAcquisto_Data = nullptr;
    QCheckBox* chk_Stato_PagatoSiNo_PC = nullptr;
    QLabel* txt_Stato_PagatoSi_PC = nullptr;
    QLabel* txt_Stato_PagatoNo_PC = nullptr;
    QPlainTextEdit* MemoModalitaDiPagamento = nullptr;
    QComboBox* cbConvenzione = nullptr;
    QPushButton* sbtnPagamenti_Aggiungi = nullptr;
    QPushButton* sbtnPagamenti_Elenco = nullptr;
    QPushButton* sbtnAcquisti_Aggiungi = nullptr;
    QPushButton* sbtnAcquisti_Elenco = nullptr;

private:
    void AggiornaTestiPagato();
    bool ControllaEScriviNelModello(bool a_soloControlla);
    QWidget* ParentForm();

    TPrenotazione* FModel_Weak = nullptr;
    int32_t FUIDisableCount = 0;
    bool FModel_Modificato = false;
    bool FButtonClickExecuting = false;
    std::unique_ptr<TValidazioneEditazione> FValidazioneEditazione;
    std::unique_ptr<TConvenzioni_ComboBoxController> FConvenzione_ComboBoxController;
    std::unique_ptr<TModalViewController_POS_ElencoAcquisti> FViewPOS_ElencoAcquisti_ModalController;
    std::unique_ptr<TModalViewController_POS_AggiungiPagamento> FViewPOS_AggiungiPagamento_ModalController;
    std::unique_ptr<TModalViewController_POS_ElencoPagamenti> FViewPOS_ElencoPagamenti_ModalController;
    TPOS_StampaPagamentoDopoRegistrazione FStampa;
};
