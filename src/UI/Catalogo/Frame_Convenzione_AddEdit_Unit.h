#pragma once
// The agreements' catalogue screen: the card of one agreement (three pages: name, contacts, tax
// data) and TView_Convenzioni, which plugs the agreements' repository, rows and card into the
// generic catalogue list. The card works on a copy and only shows and forwards: the checks, the
// discount reading, the date coupling and the save are TConvenzione_AddEdit_Logic's. Main thread
// only.

#include <QString>
#include <cstdint>
#include <memory>

#include "App/Convenzioni_ViewRepository_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"
#include "UI/Kit/Frame_SchedaAddEdit_Base_Unit.h"
#include "UI/Kit/TAddEditViewFactory_Per_Unit.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class TConvenzione;
class TFrame_ElencoBasePerAddEdit;
class TFrame_SelezionaImmagine;
class TFrame_Separatore_TestoELineaOrizzontale;

class TFrame_Convenzione_AddEdit final : public TFrame_SchedaAddEdit_Base {
    Q_OBJECT
public:
    explicit TFrame_Convenzione_AddEdit(QWidget* a_owner = nullptr);
    ~TFrame_Convenzione_AddEdit() override;

    void ImpostaModello(TObject* a_modello) override;
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PrimaDiChiamareFree() override;
    void Traduci();

    // Parts (tests).
    QLineEdit* EdtNome() const { return edtNome; }
    QComboBox* CbStato() const { return ComboBoxFinestraIngressi; }
    QLineEdit* EdtPerc() const { return edtPerc; }
    QCheckBox* ChkDataDa() const { return chkDataDa; }
    QDateEdit* DateEditDA() const { return dateEditDA; }
    QCheckBox* ChkDataA() const { return chkDataA; }
    QDateEdit* DateEditA() const { return dateEditA; }
    QLineEdit* EdtTelefono() const { return edtTelefono; }
    QLineEdit* EdtEMail() const { return edtEMail; }
    QPlainTextEdit* MemoIndirizzo() const { return memoIndirizzo; }
    QLineEdit* EdtCodiceFiscale() const { return edtCodiceFiscale; }
    QLineEdit* EdtPartitaIVA() const { return edtPartitaIVA; }
    QPlainTextEdit* MemoFiscaleNote() const { return memoFiscaleNote; }
    TFrame_SelezionaImmagine* SelezionaImmagine() const { return FView_SelezionaImmagine; }
    TConvenzione* ModelloCopia() const { return FModel_Copia.get(); }

protected:
    [[nodiscard]] bool Valida() override;
    // The image stored or deleted first: a failure shows "Non è possibile salvare l'immagine.",
    // and false.
    [[nodiscard]] bool ScriviNelModello() override;
    // Asks first: "Si desidera chiudere la scheda senza salvare ?".
    void Annulla() override;

private:
    void ModelloInView();
    TConvenzione_AddEdit_Valori LeggiControlli() const;
    void ScriviDate(const TConvenzione_AddEdit_Valori& a_v);
    void AggiornaAbilitazioni();

    TConvenzione* FModel_Originale_Weak = nullptr;
    std::unique_ptr<TConvenzione> FModel_Copia;
    int32_t FUIDisableCount = 0;

    QScrollArea* sbNome;
    QLineEdit* edtNome;
    QComboBox* ComboBoxFinestraIngressi;
    QLineEdit* edtPerc;
    QCheckBox* chkDataDa;
    QDateEdit* dateEditDA;
    QCheckBox* chkDataA;
    QDateEdit* dateEditA;
    QLineEdit* edtTelefono;
    QLineEdit* edtEMail;
    QPlainTextEdit* memoIndirizzo;
    QLineEdit* edtCodiceFiscale;
    QLineEdit* edtPartitaIVA;
    QPlainTextEdit* memoFiscaleNote;
    TFrame_Separatore_TestoELineaOrizzontale* FView_Intestazione_Nome = nullptr;
    TFrame_Separatore_TestoELineaOrizzontale* FView_Intestazione_Periodo = nullptr;
    TFrame_Separatore_TestoELineaOrizzontale* FView_Intestazione_Icona = nullptr;
    TFrame_SelezionaImmagine* FView_SelezionaImmagine = nullptr;
};

class TConvenzioni_AddEditView_Factory final : public TAddEditViewFactory_Per<TFrame_Convenzione_AddEdit> {};

struct TView_Convenzioni {
    TView_Convenzioni() = delete;
    // The agreements' catalogue list, by start date, with adding and deleting.
    static TFrame_ElencoBasePerAddEdit* CreateView(QWidget* a_owner);
};
