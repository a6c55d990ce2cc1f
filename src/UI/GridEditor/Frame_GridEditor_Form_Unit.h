#pragma once
// The grid editor form the main window opens: the list of the beaches drawn with the grid editor
// and, on a tap, the editor of one beach. It reads the local topology file when it opens and
// keeps that topology for its whole life; deleting beaches from the list saves the file at once
// and then deletes the bookings of those beaches on a task. Main thread only.

#include <QString>
#include <QWidget>
#include <memory>

#include "Foundation/IView_Unit.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class TFrame_GridEditor_ElencoSpiagge;
class TFrame_Layout_GridEditor;
class TTopologia;

class TFrame_GridEditor_Form final : public QWidget, public IPrimaDiChiamareFree, public IViewAnimation {
public:
    explicit TFrame_GridEditor_Form(QWidget* AOwner = nullptr);
    ~TFrame_GridEditor_Form() override;

    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args = {}) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    bool AndroidHKKey(int) { return false; }
    void PrimaDiChiamareFree() override;
    void sbtnToolbarSaveClick();

    TChiudiBoolProc FOnViewClose;

    // For tests and the owner.
    TTopologia* Topologia() const { return FTopologia.get(); }
    TFrame_GridEditor_ElencoSpiagge* ElencoSpiagge() const { return FView_ElencoSpiagge; }
    TFrame_Layout_GridEditor* GridEditor() const { return FView_GridEditor; }
    QStackedWidget* Pagine() const { return tc; }
    QWidget* ElencoVuoto() const { return lyElencoVuoto; }
    QLabel* TestoVuoto() const { return txtEmpty; }
    // Above a list that shows beaches: the beaches of the earlier editor it leaves out.
    QLabel* TestoSpiaggePrecedenti() const { return txtPrecedenti; }
    QLabel* Titolo() const { return lblTitle; }
    QPushButton* PulsanteChiudi() const { return sbtnToolbarSave; }
    bool ChiusuraInCorso() const { return FChiusuraInCorso; }
    // Why the topology file did not read (its name and the reason); empty when it read or is
    // missing.
    const QString& TopologiaNonLeggibile() const { return FTopologiaNonLeggibile; }
    // Opens the editor on the beach (or a new one for "ID_CREA_NUOVA_SPIAGGIA").
    void ApriSpiaggia(const QString& a_spiaggiaId);

private:
    void Testi();
    void AggiornaElenco();
    void CreaElenco();
    void EditorChiuso();
    void SpiaggeEliminate(const QSet<QString>& a_cellaIds);

    std::unique_ptr<TTopologia> FTopologia;
    QString FTopologiaNonLeggibile;
    TFrame_GridEditor_ElencoSpiagge* FView_ElencoSpiagge = nullptr;
    TFrame_Layout_GridEditor* FView_GridEditor = nullptr;
    int FUIDisableCount = 0;
    bool FChiusuraInCorso = false;
    bool FAggiungiSpiaggia_Timer_InCorso = false;
    bool FModificaSpiaggia_Timer_InCorso = false;
    bool FLiberato = false;

    QStackedWidget* tc = nullptr;
    QWidget* tiList = nullptr;
    QWidget* tiGridEditor = nullptr;
    QWidget* rToolbar = nullptr;
    QWidget* rListBack = nullptr;
    QLabel* lblTitle = nullptr;
    QPushButton* sbtnToolbarSave = nullptr;
    QWidget* lyElencoVuoto = nullptr;
    QLabel* txtEmpty = nullptr;
    QLabel* txtPrecedenti = nullptr;
};
