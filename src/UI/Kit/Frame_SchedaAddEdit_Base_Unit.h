#pragma once
// The skeleton of a catalogue's card (the one model the generic catalogue list opens to add or
// edit): a grey frame with the top bar of "Salva" and "Annulla", a white background holding the
// pages' tab control, the view id of its close message, the validation messages, the save (the
// card's checks, then its writing into the model) and the close: after the keyboard's delay,
// "Salva" saves the view into the model and sends the close with true, or stays; "Annulla"
// closes unsaved through Annulla, which a card may make ask first. Each card builds its pages, fills them and animates its entry itself.
// Main thread only.

#include <QString>
#include <QWidget>
#include <memory>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/IView_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"

class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class TKitToolbar;
class TValidazioneEditazione;

class TFrame_SchedaAddEdit_Base : public QWidget,
                                  public IPrimaDiChiamareFree,
                                  public IViewAnimation,
                                  public IViewUniqueId,
                                  public IViewToModel {
    Q_OBJECT
public:
    ~TFrame_SchedaAddEdit_Base() override;

    QString GetUniqueViewId() override { return FUniqueViewId; }
    // The checks alone (Valida): their messages are collected in FValidazioneEditazione.
    [[nodiscard]] bool PuoiSalvareViewNelModello() override { return Valida(); }
    // When the checks pass, the view is written into the model (ScriviNelModello) and that is
    // the answer; otherwise the collected messages are shown as one text, and false.
    [[nodiscard]] bool SalvaViewNelModello() override;
    void PreparaPerAnimazioneDiUscita() override {}
    // The background stops taking touches and hides.
    void AnimazioneDiUscitaTerminata() override;

    void sbtnIndietroClick();  // "Salva"
    void sbtnAnnullaClick();
    bool PulsanteIndietroInCorso() const { return FPulsanteIndietro_InCorso; }
    QTabWidget* Tc() const { return tc; }

protected:
    // a_nome: the frame's object name; a_nomeSfondo: the background's; a_origine names the
    // close in the log of exceptions ("<a_origine>.Chiudi").
    TFrame_SchedaAddEdit_Base(QWidget* a_owner, const QString& a_nome, const QString& a_nomeSfondo,
                              const QString& a_origine);

    [[nodiscard]] virtual bool Valida() = 0;
    [[nodiscard]] virtual bool ScriviNelModello() = 0;
    // "Annulla" once the keyboard is gone: the close message without saving. A card that asks
    // first clears FPulsanteIndietro_InCorso itself.
    virtual void Annulla();

    // The start of ImpostaModello: a_originale takes the model handed in (when it is a T) and
    // a_copia its deep clone, both in-progress flags and the validation messages are cleared and
    // the first page is shown.
    template <class T>
    void ImpostaCopiaDiLavoro(TObject* a_modello, T*& a_originale, std::unique_ptr<T>& a_copia) {
        CheckMainThread();
        a_originale = dynamic_cast<T*>(a_modello);
        a_copia.reset();
        if (a_originale) a_copia = a_originale->DeepClone();
        NuovoModelloImpostato();
    }
    // True the first time only: PrimaDiChiamareFree then frees what the card holds.
    [[nodiscard]] bool LiberaUnaVolta();

    // A page of the tab control: white, with its column of controls in a_lay.
    static QWidget* CreaPagina(QWidget* a_parent, const QString& a_name, QVBoxLayout*& a_lay);
    // A one-line edit (a_maxLength 0: the default length), greyed when disabled.
    static QLineEdit* CreaEdit(QWidget* a_parent, const QString& a_name, int a_maxLength = 0);
    // A bold label over a field.
    static QLabel* CreaEtichetta(QWidget* a_parent, const QString& a_name);

    QString FUniqueViewId;
    bool FAnimazioneDiAperturaInCorso = false;
    bool FPulsanteIndietro_InCorso = false;
    std::unique_ptr<TValidazioneEditazione> FValidazioneEditazione;
    bool FLiberato = false;

    TKitToolbar* tbSuperiore = nullptr;
    QToolButton* sbtnIndietro = nullptr;
    QToolButton* sbtnAnnulla = nullptr;
    // The white background of the pages (the card's "rSfondo" or "rSfondoContenuto").
    QWidget* FSfondo = nullptr;
    QTabWidget* tc = nullptr;

private:
    void NuovoModelloImpostato();
    void DoClose_Timer(bool a_salva);

    QString FOrigine;
};
