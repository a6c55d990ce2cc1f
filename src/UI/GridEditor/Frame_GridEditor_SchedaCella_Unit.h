#pragma once
// The cell card: one spot of the grid (code, price-list row, default package, number, place in
// the row, symbol), over the grid or docked at its right. The checks and the writing are the
// editor model's; the card shows, asks and forwards.

#include <QWidget>
#include <functional>

#include "Modelli/GridEditor/GridEditor_Model_Unit.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class TFrame_GridEditor_SelezioneIconaInsieme;
class TFrame_Prenotazione_Passo_SelezionaPacchetto;

class TFrame_GridEditor_SchedaCella : public QWidget {
public:
    using TOnSelectProc = std::function<void(bool a_salvato)>;
    explicit TFrame_GridEditor_SchedaCella(QWidget* AOwner = nullptr);
    ~TFrame_GridEditor_SchedaCella() override;

    void Aggiorna(const QString& ASpiaggiaId, int32_t a_col, int32_t a_row, TGridEditor_Model* a_model,
                  TCellVM* a_cellVM, bool AIsBookableItem);
    void ImpostaModalitaADestra();
    void DeassociaModel();
    void PreparaPerChiusura();
    void PrimaDiChiamareFree();

    // The two toolbar actions (also run 40 ms after their buttons).
    void Salva();
    void Annulla();
    // The line-wide actions, after the operator's Yes.
    void ImpostaTuttaLaFila_FilaListino();
    void ImpostaTuttaLaFila_Pacchetto();
    void ApplicaSimbolo(TIconeArea_Insieme_Enum a_insieme);
    void ApplicaPacchetto(const QString& a_pacchettoId);
    // A tap on the package box: the package chooser in a popup on the box.
    void Popup_SelezionaPacchetto_Show();
    QWidget* PopupPacchetto() const { return Popup_Ticket_SelectedRow_Pacchetto; }
    TFrame_Prenotazione_Passo_SelezionaPacchetto* SelezionePacchetto() const { return FView_SelezionePacchetto; }
    QWidget* PacchettoBox() const { return rPacchettoPredefinito_btn; }

    TCellVM* CellVM() const { return FCellVM_Weak; }
    QString Titolo() const;

    TOnSelectProc FOnCloseProc;
    std::function<void()> FOnSaveProc;
    std::function<void()> FOnRedrawGridProc;

    QLineEdit* edtCodice = nullptr;
    QLineEdit* edtPriceListRow = nullptr;
    QLineEdit* edtNumero = nullptr;
    QLineEdit* edtPostoNellaFila = nullptr;
    QLabel* txtToolbarTitle = nullptr;
    QLabel* txtPriceListRow = nullptr;
    QLabel* txtSimboloNome = nullptr;
    QLabel* txtPacchettoPredefinito_displayText = nullptr;
    QPushButton* sbtnToolbarSave = nullptr;
    QPushButton* sbtnToolbarBack = nullptr;
    QPushButton* sbtnToolbarBottom_Save = nullptr;
    QPushButton* sbtnFilaPerListino_ImpostaTutte = nullptr;
    QPushButton* sbtnImpostaTuttaLaFila_PacchettoPredefinito = nullptr;

private:
    TSchedaCella_Valori Valori() const;
    void MostraSimbolo(TIconeArea_Insieme_Enum a_insieme);
    void MostraPacchetto();
    void Chiudi(bool a_salva);
    void ApriSelezioneSimbolo();

    TGridEditor_Model* FModel_Weak = nullptr;
    TCellVM* FCellVM_Weak = nullptr;
    QString FSpiaggiaId;
    int32_t FCol = 0;
    int32_t FRow = 0;
    bool FIsBookableItem = false;
    TIconeArea_Insieme_Enum FIconaSelezionata = 0;
    QString FPacchettoId_Predefinito;
    bool FPriceListRow_Mandatory = false;
    bool FModalitaADestra = false;
    bool FChiusuraInCorso = false;
    bool FButtonClickTimerExecuting = false;

    QWidget* rToolbarBottom = nullptr;
    QScrollArea* vsb = nullptr;
    QLabel* imgLibero = nullptr;
    QLabel* imgOccupato = nullptr;
    QWidget* tPulsanteImmagini = nullptr;
    QWidget* rPacchettoPredefinito_btn = nullptr;
    QWidget* Popup_SelezionaIconaInsieme = nullptr;
    TFrame_GridEditor_SelezioneIconaInsieme* FView_SelezionaIconaInsieme = nullptr;
    QWidget* Popup_Ticket_SelectedRow_Pacchetto = nullptr;
    TFrame_Prenotazione_Passo_SelezionaPacchetto* FView_SelezionePacchetto = nullptr;
};
