#pragma once
// The choice of a discount on an amount: a predefined percentage, a percentage typed, or an
// amount typed (or the discounted price), each showing at once the other quantities; "Salva" hands
// the result back, "Rimuovi" removes a discount that exists. The frame only shows and forwards:
// the arithmetic is TApplicaSconto_Calcolo's. Main thread only.

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "Modelli/Cassa/POS_ScontoPredefinito_Unit.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class TKitToolbar;
class TQBX_GlowEffect_AttornoAControllo;

class TFrame_POS_SelezionaSconto final : public QWidget,
                                         public IViewAnimation,
                                         public IViewAndroidHWKey,
                                         public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    using TOnViewClose = std::function<void(bool a_salvato, const TApplicaSconto_Risultato& a_risultato)>;
    // The role of an edit of a tab.
    enum TRuolo { kPercentuale = 0, kValore = 1, kPrezzo = 2 };
    // The glow of an unusable entry.
    static constexpr uint32_t kColoreErrore = 0xFFFF4500;

    explicit TFrame_POS_SelezionaSconto(QWidget* a_owner = nullptr);
    ~TFrame_POS_SelezionaSconto() override;

    void Aggiorna(const TApplicaSconto_Parametri& a_params);

    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    bool AndroidHKKey(TAndroidHWKey_Enum) override { return true; }
    void PrimaDiChiamareFree() override;

    TOnViewClose FOnViewClose;

    // What the screen holds (tests and the grab).
    TApplicaScontoModo_Enum ScontoModo() const { return FScontoModo; }
    bool PuoiSalvare() const { return FPuoiSalvare; }
    bool ChiusuraInCorso() const { return FChiusuraInCorso; }
    const TApplicaSconto_Risultato& UltimoRisultatoValido() const { return FUltimoRisultatoValido; }
    QStackedWidget* Schede() const { return tcSconto; }
    QPushButton* PulsanteModo(TApplicaScontoModo_Enum a_modo) const { return FPulsantiModo[size_t(a_modo)]; }
    QPushButton* PulsantePredefinito(int a_index) const { return FPulsantiPredefiniti[size_t(a_index)]; }
    // The edit of a role in the percentage tab (a_scheda 1) or the value tab (2); the two
    // read-only outputs of the predefined tab are its roles 1 and 2.
    QLineEdit* Edit(int a_scheda, TRuolo a_ruolo) const { return FEdit[size_t(a_scheda)][size_t(a_ruolo)]; }
    QLineEdit* ImportoDaScontare(int a_scheda) const { return FImporto[size_t(a_scheda)]; }
    QLabel* DidascaliaImporto(int a_scheda) const { return FDidascaliaImporto[size_t(a_scheda)]; }
    bool Bagliore(int a_scheda, TRuolo a_ruolo) const;
    QToolButton* PulsanteAnnulla() const { return sbtnAnnulla; }
    QPushButton* PulsanteSalva() const { return btnSalva; }
    QPushButton* PulsanteRimuovi() const { return btnRimuovi; }

    // The button actions (as the taps run them).
    void SelezionaModo(TApplicaScontoModo_Enum a_modo);
    void ScegliPredefinito(int a_index);
    void ApplicaEntrata(int a_scheda, TRuolo a_ruolo);
    void PulisciPercentuale();
    void Rimuovi();
    void Chiudi(bool a_salva);

private:
    QWidget* CreaScheda(int a_scheda, const QString& a_titolo);
    QLineEdit* CreaEdit(QWidget* a_pagina, const QString& a_didascalia, bool a_soloLettura, bool a_percentuale);
    void DisegnaPulsantiModo(TApplicaScontoModo_Enum a_modo);
    void NascondiSalva();
    void AggiornaSalva();
    void SpegniBagliori();
    void Bagliore(QLineEdit* a_edit, bool a_acceso);
    TApplicaScontoModo_Enum ModoPremuto() const;
    void MostraRisultato(int a_scheda, TRuolo a_entrata, const TApplicaSconto_Risultato& a_r);

    bool FChiusuraInCorso = false;
    TApplicaScontoModo_Enum FScontoModo = TApplicaScontoModo_Enum::smPredefinito;
    bool FSelectScontoModoFromUI_Executing = false;
    TApplicaSconto_Parametri FParams;
    std::unique_ptr<TScontoPredefinito_List> FScontiPredefinitiList;
    bool FPuoiSalvare = false;
    TApplicaSconto_Risultato FUltimoRisultatoValido;

    TKitToolbar* tbSuperiore = nullptr;
    QToolButton* sbtnAnnulla = nullptr;
    QWidget* lyContenuto = nullptr;
    std::array<QPushButton*, 3> FPulsantiModo{};
    QStackedWidget* tcSconto = nullptr;
    std::array<QPushButton*, 4> FPulsantiPredefiniti{};
    std::array<QLabel*, 3> FDidascaliaImporto{};
    std::array<QLineEdit*, 3> FImporto{};
    std::array<std::array<QLineEdit*, 3>, 3> FEdit{};
    std::vector<std::unique_ptr<TQBX_GlowEffect_AttornoAControllo>> FBagliori;
    QPushButton* btnSalva = nullptr;
    QPushButton* btnRimuovi = nullptr;
};
