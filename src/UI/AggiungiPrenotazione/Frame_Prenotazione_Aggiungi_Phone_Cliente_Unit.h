#pragma once
// The guest card of a booking: the customer stored inside the booking on six pages of edits,
// written back into it. Nothing is validated; most texts lose ";" and double quotes on saving.
// The edit prompted "Nome" holds the customer's FCognome and the one prompted "Cognome" FNome
// (stored bookings rely on it).

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QCheckBox;
class QTabWidget;
class QToolButton;
class TFrame_Toolbar_BackSave;
class TPrenotazione;
class TPulsanteFlagController;
struct TToolbar_BackSave_Params;

class TFrame_Prenotazione_Aggiungi_Phone_Cliente : public QWidget,
                                                   public IPrimaDiChiamareFree,
                                                   public IViewAnimation,
                                                   public IViewUniqueId {
    Q_OBJECT
public:
    explicit TFrame_Prenotazione_Aggiungi_Phone_Cliente(QWidget* a_owner = nullptr);
    ~TFrame_Prenotazione_Aggiungi_Phone_Cliente() override;

    std::function<void(bool a_salva)> FOnModalButtonPressed;
    bool FImpostaFocus_InAnimazioneDiApertura = false;

    void ImpostaModello(TPrenotazione* a_po);
    [[nodiscard]] bool PuoiSalvareViewNelModello() const { return FPO_Weak != nullptr; }
    [[nodiscard]] bool SalvaViewNelModello();
    void MostraToolbarBackSave(const TToolbar_BackSave_Params& a_params);

    QString GetUniqueViewId() override;
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    void PrimaDiChiamareFree() override;

    void SwitchInviaPubblicitaSwitch();

    // The controls, by their names.
    QLineEdit* Edit(const QString& a_name) const;
    QPlainTextEdit* Memo(const QString& a_name) const;
    QCheckBox* SwitchInviaPubblicita() const { return FSwitch; }
    QLabel* txtInviaPubblicitaSiNo() const { return FSwitchText; }
    QToolButton* sbtnWhatsApp() const { return FWhatsApp; }
    TPulsanteFlagController* Flag(int a_index) const;
    QTabWidget* tc() const { return FTc; }

private:
    void Carica();
    void Svuota();

    QString FUniqueViewId;
    TPrenotazione* FPO_Weak = nullptr;
    bool FAvviaTelefonata_InCorso = false;
    TFrame_Toolbar_BackSave* FView_Toolbar_BackSave = nullptr;
    std::array<std::unique_ptr<TPulsanteFlagController>, 5> FFlags;
    QTabWidget* FTc = nullptr;
    QCheckBox* FSwitch = nullptr;
    QLabel* FSwitchText = nullptr;
    QToolButton* FWhatsApp = nullptr;
    QToolButton* FTelefona = nullptr;
};
