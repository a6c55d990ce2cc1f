#pragma once
// One grid page of a package's price list: the grid by days or the grid by half days and
// periods of the season picked in the combo box, or the seasonal grid, shown in the drawn grid
// frame and edited in place; a menu copies, pastes, clears or deletes the grid.
//
// The page keeps the selected season's id, never the season's entry: it takes the entry from the
// price list each time, so an entry that another page deleted is never used. After a deletion
// the host makes the other pages reload (FOnListinoCambiato). Main thread only.

#include <QString>
#include <QWidget>
#include <functional>

#include "Foundation/IView_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"

class QComboBox;
class QFrame;
class QPushButton;
class TFrame_POS_GrigliaPrezzi;
class TListino_GrigliaPrezzi;
class TListino_Item;
class TListino_List;

class TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali final : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    static constexpr int kRitardoComandoMs = 80;

    TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali(QWidget* a_owner, TListino_GrigliaQuale_Enum a_quale);
    ~TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali() override;

    void ModelToView(const QString& a_spiaggiaId, TListino_List* a_listino);
    [[nodiscard]] bool ViewToModel();
    void ClearView();
    void PrimaDiChiamareFree() override;
    // Reloads from the price list (after another page changed its entries).
    void Carica();

    // The operator picks the season at that combo position (-1: none).
    void SelezionaStagione(int a_indice);
    void sbtnMenuClick();
    void sbtnCopiaClick();
    void sbtnIncollaClick();
    void sbtnPulisciValoriClick();
    void sbtnEliminaClick();

    // Called after "Elimina" changed the price list's entries.
    std::function<void()> FOnListinoCambiato;

    // For hosts and tests.
    TListino_GrigliaQuale_Enum Quale() const { return FGrigliaPrezzi_Quale; }
    const QString& StagioneId() const { return FStagioneId; }
    TListino_Item* Entry() const;
    TListino_GrigliaPrezzi* GrigliaCorrente() const;
    TFrame_POS_GrigliaPrezzi* VistaGriglia() const { return FView_GrigliaFileEDate; }
    QComboBox* ComboStagioni() const { return cbSelezionaStagione; }
    QPushButton* SbtnCopia() const { return sbtnCopia; }
    QPushButton* SbtnIncolla() const { return sbtnIncolla; }
    QPushButton* SbtnPulisciValori() const { return sbtnPulisciValori; }
    QPushButton* SbtnElimina() const { return sbtnElimina; }
    QPushButton* SbtnMenu() const { return sbtnMenu; }
    bool MenuAperto() const;

private:
    bool PerStagione() const;
    void AggiornaStagioni();
    void MostraGriglia();
    bool PrendiOCreaEntry();
    void AggiornaComandi();
    void Deseleziona();
    QString NomeStagione(const QString& a_id, bool& a_trovata) const;
    void Comando(const QString& a_nome, std::function<void()> a_fn);
    void Copia();
    void Incolla();
    void PulisciValori();
    void Elimina();
    void AbilitaComandi(bool a_copia, bool a_incolla);

    TListino_GrigliaQuale_Enum FGrigliaPrezzi_Quale;
    TListino_List* FModelListino_Weak = nullptr;
    QString FStagioneId;
    QString FSpiaggiaId;
    bool FPopupMenu_BtnTimerExecuting = false;
    bool FPrimaDiChiamareFreeFatto = false;

    QWidget* lySezioneSelezionaStagione = nullptr;
    QComboBox* cbSelezionaStagione = nullptr;
    QPushButton* sbtnMenu = nullptr;
    QWidget* lyGrigliaPrezzi = nullptr;
    QWidget* lySezioneNome = nullptr;
    QFrame* PopupMenu = nullptr;
    QPushButton* sbtnCopia = nullptr;
    QPushButton* sbtnIncolla = nullptr;
    QPushButton* sbtnPulisciValori = nullptr;
    QPushButton* sbtnElimina = nullptr;
    QPushButton* sbtnRiscostruisci = nullptr;
    TFrame_POS_GrigliaPrezzi* FView_GrigliaFileEDate = nullptr;
};
