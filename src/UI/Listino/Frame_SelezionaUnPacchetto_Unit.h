#pragma once
// The package picker as the contained views need it: the project's packages by name (one left
// out when asked), a tap chooses one, keeps its id for the opener and closes the view.

#include <QWidget>

#include "IView_Unit.h"

class QListWidget;
class TKitToolbar;
class QToolButton;

class TFrame_SelezionaUnPacchetto final : public QWidget, public IViewUniqueId, public IViewAnimation, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    explicit TFrame_SelezionaUnPacchetto(QWidget* a_owner = nullptr);
    ~TFrame_SelezionaUnPacchetto() override;

    void SetTitoloToolbar(const QString& a_titolo);
    QString TitoloToolbar() const;
    // That package is not offered.
    void SetIgnoraPacchetto(const QString& a_pacchettoId);
    // The id of the package last chosen (kept for the whole run).
    static QString PacchettoId_Selezionato();
    // A tap on the row (tests).
    void Scegli(int a_row);
    QListWidget* Elenco() const { return lvPacchetti; }

    QString GetUniqueViewId() override { return FUniqueViewId; }
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) override { Riempi(); }
    void AnimazioneDiAperturaTerminata() override {}
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    void PrimaDiChiamareFree() override {}

private:
    void Riempi();

    QString FUniqueViewId;
    QString FIgnora;
    TKitToolbar* tbSuperiore;
    QToolButton* sbtnAnnulla;
    QListWidget* lvPacchetti;
};
