#pragma once
// A container for views shown through the page animations: a tool bar with a title, "Annulla" on
// the left and "Salva" on the right, and a client area that receives the hosted content. Either
// button asks the host to close the container (once), with the saved flag. Main thread only.

#include <QWidget>

#include "Foundation/IView_Unit.h"

class QLabel;
class QToolButton;
class TKitToolbar;

class TFrame_POS_ContenitorePerSistemaDiAnimazione final : public QWidget,
                                                           public IViewUniqueId,
                                                           public IViewAnimation,
                                                           public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    explicit TFrame_POS_ContenitorePerSistemaDiAnimazione(QWidget* a_owner = nullptr);
    ~TFrame_POS_ContenitorePerSistemaDiAnimazione() override;

    QString GetUniqueViewId() override { return FUniqueViewId; }
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override {}
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    void PrimaDiChiamareFree() override {}

    void sbtnChiudiSenzaSalvareClick() { Chiudi(false); }
    void sbtnSalvaEChiudiClick() { Chiudi(true); }

    QLabel* Titolo() const;
    QWidget* Client() const { return rClient; }
    QToolButton* PulsanteAnnulla() const { return sbtnChiudiSenzaSalvare; }
    QToolButton* PulsanteSalva() const { return sbtnSalvaEChiudi; }
    bool ChiusuraInCorso() const { return FOnClosePremuto; }

private:
    // The check a host may need before saving; nothing blocks it here.
    bool PuoiSalvare() const { return true; }
    void Chiudi(bool a_salvato);

    QString FUniqueViewId;
    bool FOnClosePremuto = false;
    TKitToolbar* tbSuperiore = nullptr;
    QToolButton* sbtnChiudiSenzaSalvare = nullptr;
    QToolButton* sbtnSalvaEChiudi = nullptr;
    QWidget* rClient = nullptr;
};
