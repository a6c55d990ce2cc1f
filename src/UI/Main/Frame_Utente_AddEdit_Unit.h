#pragma once
// The operators' catalogue screen: the role combo, the editor of one user (three pages: control,
// access, contacts) and TView_Utenti, which plugs the users' repository, rows and editor into the
// generic catalogue list. The editor only shows and forwards: the checks and the save are
// TUtente_AddEdit_Logic's. Its password field starts empty, is masked and takes 20 characters;
// the stored password is never shown. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/QBX_ModelBase_Unit.h"
#include "UI/Kit/Frame_SchedaAddEdit_Base_Unit.h"
#include "UI/Kit/TComboBoxController_Scelte_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"
#include "App/Utenti_ViewRepository_Unit.h"
#include "UI/Kit/TAddEditViewFactory_Per_Unit.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class TFrame_ElencoBasePerAddEdit;
class TFrame_Separatore_TestoELineaOrizzontale;

class TComboBoxController_Utente_Ruolo final : public TComboBoxController_SceltaBase<TUtenteRoleEnum> {
public:
    TComboBoxController_Utente_Ruolo(QComboBox* a_comboBox, bool a_mostraRuolo_NonSpecificato,
                                     bool a_mostraRuolo_Amministratore);
    [[nodiscard]] bool LeggiSelezionato(TUtenteRoleEnum& a_ruolo) const { return ComboBoxOspiteTipo_LeggiSelezionato(a_ruolo); }
    [[nodiscard]] bool Seleziona(TUtenteRoleEnum a_ruolo) { return ComboBoxOspiteTipo_Seleziona(a_ruolo); }

private:
    bool DaRiportare(TUtenteRoleEnum) const override { return true; }
};

class TFrame_Utente_AddEdit final : public TFrame_SchedaAddEdit_Base {
    Q_OBJECT
public:
    explicit TFrame_Utente_AddEdit(QWidget* a_owner = nullptr);
    ~TFrame_Utente_AddEdit() override;

    void ImpostaModello(TObject* a_modello) override;
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PrimaDiChiamareFree() override;
    void Traduci();

    // Parts (tests).
    QLineEdit* EdtNome() const { return edtNome; }
    QLineEdit* EdtPassword() const { return edtPassword; }
    QLineEdit* EdtDescrizione() const { return edtDescrizione; }
    QLineEdit* EdtCodicePrenotazione() const { return edtCodicePrenotazione; }
    QLineEdit* EdtTel() const { return edtTel; }
    QLineEdit* EdtEMail() const { return edtEMail; }
    QCheckBox* SwitchAbilitato() const { return FSwitchAbilitato; }
    QLabel* TxtAbilitatoInfo() const { return txtAbilitatoInfo; }
    QComboBox* CbRuolo() const { return cbRuolo; }
    TComboBoxController_Utente_Ruolo* RuoloController() const { return FComboBoxController_UtenteRuolo.get(); }
    TUtente* ModelloCopia() const { return FModel_Copia.get(); }

protected:
    [[nodiscard]] bool Valida() override;
    // The checks again, then the controls into the copy and the copy into the user.
    [[nodiscard]] bool ScriviNelModello() override;

private:
    TUtente_AddEdit_Valori LeggiControlli() const;
    bool ValidaESalva(bool a_soloControllo);
    void AggiornaAbilitato();

    TUtente* FModel_Originale_Weak = nullptr;
    std::unique_ptr<TUtente> FModel_Copia;
    std::unique_ptr<TComboBoxController_Utente_Ruolo> FComboBoxController_UtenteRuolo;
    bool FModificato = false;

    QComboBox* cbRuolo;
    QCheckBox* FSwitchAbilitato;
    QLabel* txtAbilitatoInfo;
    QLineEdit* edtDescrizione;
    QLineEdit* edtCodicePrenotazione;
    QLineEdit* edtNome;
    QLineEdit* edtPassword;
    QLineEdit* edtTel;
    QLineEdit* edtEMail;
    TFrame_Separatore_TestoELineaOrizzontale* FView_Intestazione_Nome = nullptr;
    TFrame_Separatore_TestoELineaOrizzontale* FView_Intestazione_Quantita = nullptr;
};

class TUtenti_AddEditView_Factory final : public TAddEditViewFactory_Per<TFrame_Utente_AddEdit> {};

struct TView_Utenti {
    TView_Utenti() = delete;
    // The users' catalogue list, sorted by name, with adding and deleting.
    static TFrame_ElencoBasePerAddEdit* CreateView(QWidget* a_owner);
};
