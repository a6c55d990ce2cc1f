#pragma once
// The card of one season: name, first and last day, colour, with the dates checked live against
// the other seasons (a red "!" row and information button while they overlap or are reversed)
// and a calendar of the days of every season, this one in blue. It works on a copy; only a
// successful save writes the season handed in. Storing the season is the caller's business.
// Main thread only.
//
// Hosts: ImpostaModello, PreparaPerAnimazioneDiIngresso, AnimazioneDiAperturaTerminata; the close
// reports through FOnCloseProc(saved) when set, otherwise through TViewMessage::SendClose.

#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/IView_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"
#include "UI/Kit/TAddEditViewFactory_Per_Unit.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class TKitToolbar;
class TStagione;
class TStagioni;
class TStagioni_Bitmap_Settimanale;
class TValidazioneEditazione;

class TFrame_Stagione_AddEdit final : public QWidget,
                                      public IPrimaDiChiamareFree,
                                      public IViewAnimation,
                                      public IViewUniqueId,
                                      public IViewToModel {
    Q_OBJECT
public:
    explicit TFrame_Stagione_AddEdit(QWidget* a_owner = nullptr);
    ~TFrame_Stagione_AddEdit() override;

    // A TStagione (not owned) or null.
    void ImpostaModello(TObject* a_modello) override;
    [[nodiscard]] bool PuoiSalvareViewNelModello() override;
    [[nodiscard]] bool SalvaViewNelModello() override;
    QString GetUniqueViewId() override { return FUniqueViewId; }
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override;
    void AnimazioneDiUscitaTerminata() override;
    void PrimaDiChiamareFree() override;
    void Traduci();

    // Called once per close with saved = true after a successful save; optional.
    std::function<void(bool a_saved)> FOnCloseProc;

    void sbtnIndietroClick();  // "Salva"
    void sbtnAnnullaClick();
    void sbtnDatesErrorClick();
    void Circle2Click();
    void ClearEditButton1Click();

    // Parts (tests).
    QLineEdit* EdtNome() const { return edtNome; }
    QDateEdit* DateEditDA() const { return dateEditDA; }
    QDateEdit* DateEditA() const { return dateEditA; }
    QLabel* TxtGGValue() const { return txtGGValue; }
    QLabel* TxtValidazioneDate() const { return txtValidazioneDate; }
    QToolButton* SbtnDatesError() const { return sbtnDatesError; }
    QLabel* ImgQuadratini() const { return imgQuadratini; }
    QPushButton* CircleColor() const { return Circle2; }
    QToolButton* SbtnIndietro() const { return sbtnIndietro; }
    QToolButton* SbtnAnnulla() const { return sbtnAnnulla; }
    const QString& TestoValidazioneDate() const { return FTestoValidazioneDate; }
    TStagione* ModelloCopia() const { return FModel_Copia.get(); }
    // The calendar's height as last drawn (0 when the span is too long to draw).
    int AltezzaCalendario() const { return FAltezzaCalendario; }
    bool PulsanteIndietroInCorso() const { return FPulsanteIndietro_InCorso; }

private:
    void ModelToView();
    void AggiornaGG();
    void VerificaDate();
    void AggiornaCalendario();
    void RiallineaContenuto();
    void ImpostaColoreCerchio(uint32_t a_colore);
    void DateDAChanged();
    void DateAChanged();
    void DoClose_Timer(bool a_salva);
    void ChiudiView(bool a_saved);
    TDateTime DataDa() const;
    TDateTime DataA() const;
    std::unique_ptr<TStagioni> LeggiStagioni() const;

    QString FUniqueViewId;
    TStagione* FModel_Originale_Weak = nullptr;
    std::unique_ptr<TStagione> FModel_Copia;
    std::unique_ptr<TValidazioneEditazione> FValidazioneEditazione;
    QString FTestoValidazioneDate;
    std::unique_ptr<TStagioni_Bitmap_Settimanale> FQuadratini;
    QImage FCalendarioImmagine;
    int FAltezzaCalendario = 0;
    bool FAnimazioneDiAperturaInCorso = false;
    bool FPulsanteIndietro_InCorso = false;
    bool FModelToView_Executing = false;
    bool FSelezionaColore_InCorso = false;
    bool FLiberato = false;

    TKitToolbar* tbSuperiore = nullptr;
    QToolButton* sbtnIndietro = nullptr;
    QToolButton* sbtnAnnulla = nullptr;
    QWidget* rSfondo = nullptr;
    QScrollArea* VertScrollBox1 = nullptr;
    QLabel* lblNome = nullptr;
    QLineEdit* edtNome = nullptr;
    QWidget* rDates = nullptr;
    QLabel* lblDates = nullptr;
    QToolButton* sbtnDatesError = nullptr;
    QLabel* lblDa = nullptr;
    QDateEdit* dateEditDA = nullptr;
    QLabel* lblA = nullptr;
    QDateEdit* dateEditA = nullptr;
    QLabel* txtGGValue = nullptr;
    QLabel* txtValidazioneDate = nullptr;
    QLabel* imgQuadratini = nullptr;
    QLabel* lblColor = nullptr;
    QPushButton* Circle2 = nullptr;
};

class TStagioni_AddEditView_Factory final : public TAddEditViewFactory_Per<TFrame_Stagione_AddEdit> {};

class TFrame_ElencoBasePerAddEdit;

struct TView_Stagioni {
    TView_Stagioni() = delete;
    // The seasons list (header "Stagioni", adding and deleting, rows by start date).
    static TFrame_ElencoBasePerAddEdit* CreateView(QWidget* a_owner = nullptr);
};
