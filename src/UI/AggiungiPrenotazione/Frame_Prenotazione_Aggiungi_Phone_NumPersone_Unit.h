/*
 * Declares a form with a guest-type combo and three count rows. One index, 0 to 2, picks the
 * combo, the minus and plus buttons and the controller of the same row. The booking comes in
 * through ImpostaModello as a plain pointer, and writing the view back to it is a separate step
 * with a bool result. Both save methods are [[nodiscard]], so a caller that ignores the answer
 * gets a compiler warning.
 */
#pragma once
// Who a booking is for: the kind of guest and the numbers of adults, minors and children (0 to
// 20 each). Every field is optional; the figures feed statistics only.

#include <QWidget>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class QComboBox;
class QToolButton;
class QWidget;
class TComboBoxController_NumeroIntero;
class TComboBoxController_OspiteTipo;
class TFrame_Toolbar_BackSave;
class TPrenotazione;
struct TToolbar_BackSave_Params;

class TFrame_Prenotazione_Aggiungi_Phone_NumPersone : public QWidget,
                                                      public IPrimaDiChiamareFree,
                                                      public IViewAnimation,
                                                      public IViewUniqueId {
    Q_OBJECT
public:
    explicit TFrame_Prenotazione_Aggiungi_Phone_NumPersone(QWidget* a_owner = nullptr);
    // Defined out of line because the unique_ptr members hold types that are only forward declared
    // here; deleting them needs the complete types.
    ~TFrame_Prenotazione_Aggiungi_Phone_NumPersone() override;

    std::function<void(bool a_salva)> FOnModalButtonPressed;

    void ImpostaModello(TPrenotazione* a_po);
    [[nodiscard]] bool PuoiSalvareViewNelModello() const;
    [[nodiscard]] bool SalvaViewNelModello();
    void MostraToolbarBackSave(const TToolbar_BackSave_Params& a_params);

    QString GetUniqueViewId() override;
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    void PrimaDiChiamareFree() override;

    // Steps a count (0 adults, 1 minors, 2 children) by a_step, within 0..20.
    void Passo(int a_count, int a_step);

    QComboBox* ComboBoxOspiteTipo() const { return FCbTipo; }
    QComboBox* ComboCount(int a_count) const;
    QToolButton* Meno(int a_count) const;
    QToolButton* Piu(int a_count) const;
    // Gives a pointer without ownership: the unique_ptr keeps the controller, so the result must
    // not be deleted or kept beyond this frame.
    TComboBoxController_OspiteTipo* ControllerOspiteTipo() const { return FComboBoxController_OspiteTipo.get(); }
    TComboBoxController_NumeroIntero* ControllerCount(int a_count) const;
    QWidget* lyCentro() const { return FCentro; }

private:
    void Carica();
    void AggiornaPulsanti(int a_count);
    int Valore(int a_count) const;

    QString FUniqueViewId;
    int FUIDisableCount = 0;
    // Null until a booking is assigned, and held without ownership.
    TPrenotazione* FPO = nullptr;
    std::unique_ptr<TComboBoxController_OspiteTipo> FComboBoxController_OspiteTipo;
    // Same row order as FCb, FMeno and FPiu; a change of order must be made in all four arrays.
    std::unique_ptr<TComboBoxController_NumeroIntero> FCount[3];
    TFrame_Toolbar_BackSave* FView_Toolbar_BackSave = nullptr;
    QWidget* FCentro = nullptr;
    QComboBox* FCbTipo = nullptr;
    QComboBox* FCb[3] = {nullptr, nullptr, nullptr};
    QToolButton* FMeno[3] = {nullptr, nullptr, nullptr};
    QToolButton* FPiu[3] = {nullptr, nullptr, nullptr};
};
