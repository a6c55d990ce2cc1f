/*
 * Collects in three pages what the grid editor needs to number its elements, and hands it over in
 * one callback. Prepara receives the grid controller that step 1 lists from; the chosen icon sets,
 * the direction, the prefix and the first number then travel together through FOnCloseProc. Two
 * inner frames stand for the first two pages, while the fields of the third belong to the wizard
 * itself. The owner calls Prepara at each showing, PreparaPerChiusura when the callback has come,
 * and PrimaDiChiamareFree before destroying the wizard.
 */
#pragma once
// The numbering wizard over the grid editor: step 1 the elements to number by icon set, step 2
// the direction, step 3 the group prefix and the start with a 3 x 3 preview. It reports through
// FOnCloseProc and never hides itself: its owner does. Main thread only.

#include <QList>
#include <QWidget>
#include <functional>
#include <memory>

#include "Modelli/GridEditor/WizNumerazione_Unit.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class TGridController;

class TFrame_GridEditor_WizNumerazione_SelezionaElementi final : public QWidget {
public:
    explicit TFrame_GridEditor_WizNumerazione_SelezionaElementi(QWidget* AOwner = nullptr);
    void Aggiorna(const TGridController* a_gridController);
    void ClearView();
    int32_t DeterminaNumeroDiSelezionati() const;
    QList<TIconeArea_Insieme_Enum> DeterminaInsiemiSelezionati() const;
    void PrimaDiChiamareFree() {}
    QListWidget* lv = nullptr;
    QLabel* txtSelezionati = nullptr;

private:
    QList<int32_t> IdSelezionati() const;
    void AggiornaConteggio();
    QList<TWizNumerazione_RigaElemento> FRighe;
};

class TFrame_GridEditor_WizNumerazione_SelezioneDirezione final : public QWidget {
public:
    explicit TFrame_GridEditor_WizNumerazione_SelezioneDirezione(QWidget* AOwner = nullptr);
    // Drops the callback, so that a late selection cannot call into a wizard that is being
    // destroyed.
    void PrimaDiChiamareFree() { FOnSelect = nullptr; }
    std::function<void(TOrdinamentoElementiInGriglia)> FOnSelect;
    // Starts as NonSpecificato, the value for a direction that has not been chosen yet.
    TOrdinamentoElementiInGriglia FSelected = TOrdinamentoElementiInGriglia::NonSpecificato;
    QListWidget* lv = nullptr;

private:
    std::unique_ptr<TNumerazioneCelle_SelezioneDirezione_ListViewItem_ViewModels> FRowsVM;
    bool FChiusuraInCorso = false;
};

class TFrame_GridEditor_WizNumerazione final : public QWidget {
public:
    using TOnCloseProc = std::function<void(bool a_confermato, const QList<TIconeArea_Insieme_Enum>& a_insiemi,
                                            TOrdinamentoElementiInGriglia a_direzione, const QString& a_prefisso,
                                            int32_t a_numeroIniziale)>;
    explicit TFrame_GridEditor_WizNumerazione(QWidget* AOwner = nullptr);
    ~TFrame_GridEditor_WizNumerazione() override;

    void Prepara(const TGridController* a_gridController);
    void PreparaPerChiusura();
    void PrimaDiChiamareFree();
    // When a_confermato is false the grid editor ignores the other arguments, so they need no
    // meaningful values on a cancel.
    TOnCloseProc FOnCloseProc;

    // The steps' controls (also for tests).
    void PassoIstruzioni_Avanti();
    void PassoDirezione_Indietro();
    void PassoDirezione_Avanti();
    void PassoOpzioni_Indietro();
    void PassoOpzioni_Avanti();
    void Chiudi(bool a_confermato);
    void AggiornaPassoOpzioni();
    int Passo() const;
    TFrame_GridEditor_WizNumerazione_SelezionaElementi* PassoElementi() const { return FView_Passo_Elementi; }
    TFrame_GridEditor_WizNumerazione_SelezioneDirezione* PassoDirezione() const { return FView_Passo_Direzione; }
    QLineEdit* edtPrefissoGruppo = nullptr;
    QLineEdit* edtIniziaDa = nullptr;
    QPushButton* sbtnPassoOpzioni_Prefisso_Errore = nullptr;
    QPushButton* sbtnPassoOpzioni_IniziaDa_Errore = nullptr;
    QLabel* txtPassoOpzioni_Esempio = nullptr;

private:
    // The two buttons come back through the pointer references, so the caller can connect them for
    // its own page.
    QWidget* Pagina(const QString& a_titolo, QWidget* a_contenuto, QPushButton*& a_indietro, QPushButton*& a_avanti);

    QStackedWidget* tc = nullptr;
    TFrame_GridEditor_WizNumerazione_SelezionaElementi* FView_Passo_Elementi = nullptr;
    TFrame_GridEditor_WizNumerazione_SelezioneDirezione* FView_Passo_Direzione = nullptr;
    // Borrowed from the grid editor's model, which must outlive its use here.
    const TGridController* FGridController_Weak = nullptr;
    QList<TIconeArea_Insieme_Enum> FInsiemiSelezionati;
};
