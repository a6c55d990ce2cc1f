#pragma once
// "File e Settori": the logical-sector rows of the complete price list, beach by beach. The
// operator picks a beach, moves the boundaries between rows with minus and plus, adds rows at
// the end, deletes rows, and taps a row to choose its spots. The edits of every beach visited
// stay in memory; Save writes the whole price list, Cancel writes nothing. The frame only shows
// and forwards: the rows and their arithmetic are the controller's. Main thread only.

#include <QDialog>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TComboBoxController_Spiagge;
class TFila_ViewModel;
class TSettoriLogici_File_Controller;

class TFrame_SettoriLogici_File final : public QWidget, public IPrimaDiChiamareFree {
public:
    explicit TFrame_SettoriLogici_File(QWidget* AOwner = nullptr);
    ~TFrame_SettoriLogici_File() override;

    void Aggiorna();
    void PrimaDiChiamareFree() override;
    // The window's end: true after a Save that wrote the file, false after Cancel.
    std::function<void(bool)> FOnChiudi;
    // Opens the spots of a row (the spots window); set by the host.
    std::function<void(const QString& a_spiaggiaId, TFila_ViewModel* a_row)> FOnApriRiga;

    void sbtnToolbarSaveClick();
    void sbtnToolbarCancelClick();
    void sbtnAggiungiClick();
    void SpeedButton1Click();
    // The minus (false) or plus (true) of the row with that view-model id.
    void PulsantePiuMeno(int32_t a_viewModelId, bool a_piu);
    void ConfermaElimina(int32_t a_viewModelId);
    void ApriRiga(int32_t a_viewModelId);
    void CambiaSpiaggia(const QString& a_spiaggiaId);

    TSettoriLogici_File_Controller* Controller() const { return FController.get(); }
    QListWidget* ListaFile() const { return kstvFile; }
    QComboBox* ComboSpiaggia() const { return cmbSpiaggia; }
    QPushButton* PulsanteAggiungi() const { return sbtnAggiungi; }
    QLabel* TestoVuoto() const { return lblVuoto; }
    // The titles of the rows on show, top to bottom.
    QStringList Titoli() const;
    // The minus and plus of the row at that place (null when none).
    QPushButton* Meno(int a_riga) const;
    QPushButton* Piu(int a_riga) const;
    // The delete button of the row at that place, shown only after a swipe to the left.
    QPushButton* Elimina(int a_riga) const;
    // Shows the delete button of that row alone (0: of none).
    void MostraElimina(int32_t a_viewModelId);

protected:
    // The swipes on the rows: to the left shows the row's delete button, to the right hides it.
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    void CaricaSpiaggiaSelezionata();
    void AggiungiVoce(TFila_ViewModel* a_row);
    void AggiornaTitoli();
    void AggiornaPulsanti();
    void AvviaChiusura(bool a_salva);

    std::unique_ptr<TSettoriLogici_File_Controller> FController;
    std::unique_ptr<TComboBoxController_Spiagge> FComboBoxController_Spiaggia;
    bool FGestionePulsantePiuMenoInCorso = false;
    bool FGestioneEliminaInCorso = false;
    bool FChiusuraInCorso = false;
    bool FAggiungiRigaInCorso = false;
    bool FListView_ClickSuRiga_InCorso = false;
    bool FLiberato = false;
    bool FSwipe_Premuto = false;
    bool FSwipe_Fatto = false;
    QPoint FSwipe_Inizio;
    int32_t FSwipe_ViewModelId = 0;

    QComboBox* cmbSpiaggia = nullptr;
    QListWidget* kstvFile = nullptr;
    QLabel* lblVuoto = nullptr;
    QPushButton* sbtnAggiungi = nullptr;
};

// The modal window that hosts the frame; it closes only through Save or Cancel.
class TForm_SettoriLogici_File final : public QDialog {
public:
    explicit TForm_SettoriLogici_File(QWidget* a_owner);
    // Shows the window modally over the owner; a_endProc receives true when the operator saved.
    static void ShowForm(QWidget* a_owner, std::function<void(bool)> a_endProc);
    // The window on show (for tests), or null.
    static TForm_SettoriLogici_File* Istanza();
    TFrame_SettoriLogici_File* View() const { return FView; }
    void Prepara();

protected:
    void closeEvent(QCloseEvent* a_event) override;
    void reject() override;

private:
    TFrame_SettoriLogici_File* FView = nullptr;
    bool FPuoiChiudureView = false;
    std::function<void(bool)> FEndProc;
};
