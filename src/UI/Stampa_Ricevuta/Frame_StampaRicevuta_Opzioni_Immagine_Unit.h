#pragma once
// The header picture of each receipt copy: a sketch of the copy's page with the picture's band,
// the band's height and indents with steppers, and the choice of the picture, which is copied
// into the program's own folder so that every print mode prints the same file.

#include <QImage>
#include <QWidget>

#include "Printing/StampaRicevuta_Opzioni_ViewModelHelper_Unit.h"

class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;

class TFrame_StampaRicevuta_Opzioni_Immagine : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_StampaRicevuta_Opzioni_Immagine(QWidget* AOwner);
    ~TFrame_StampaRicevuta_Opzioni_Immagine() override;

    void PreparaDaModello(TCfgPrint_PageLayout* a_layout);
    void PreparaDaQuale(TStampaRicevutaComeEnum a_mode);
    void SetPageMargins(float a_left, float a_right, float a_top, float a_bottom);
    [[nodiscard]] bool CanSave(QString& a_message) const;
    [[nodiscard]] bool Save(TCfgPrint_PageLayout* a_layout, QString& a_message) const;
    // Opens the file dialog (height 0 becomes 5 first).
    void imgAnteprimaClick();
    // What the dialog does with a chosen file.
    void FileScelto(const QString& a_file);
    void sbtnImmagine_EliminaClick();
    void Passo(QLineEdit* a_edit, TDirEnum a_dir);
    void SetImmagine(const QString& a_nome);
    void PrimaDiChiamareFree();

    const QString& NomeImmagine() const { return FImmagineSelezionataDallUtente_Nome; }
    bool ImmaginePresente() const { return FImmaginePresente; }
    QFileDialog* OpenDialog() const { return FOpenDialog; }

    QLabel* txtTitolo = nullptr;
    QWidget* recPagina = nullptr;
    QLabel* txtErrore = nullptr;
    QLineEdit* edtAltezza = nullptr;
    QLineEdit* edtMargineLeft = nullptr;
    QLineEdit* edtMargineRight = nullptr;
    QLineEdit* edtMargineTop = nullptr;
    QLineEdit* edtMargineBottom = nullptr;
    QPushButton* sbtnImmagine_Scegli = nullptr;
    QPushButton* sbtnImmagine_Elimina = nullptr;

private:
    friend class TStampaRicevuta_Opzioni_Anteprima;
    void Carica(const TCfgPrint_PageLayout* a_layout);
    TImmagine_Testi Testi() const;
    void Mostra(const QString& a_errore);
    TCfgPrint_PageLayout* FModel_Weak = nullptr;
    TStampaRicevutaComeEnum FQuale = TStampaRicevutaComeEnum::src_NonStampare;
    QFileDialog* FOpenDialog = nullptr;
    QString FImmagineSelezionataDallUtente_Nome;
    QImage FImmagine;
    bool FImmaginePresente = false;
    bool FPageMargin_Set = false;
    float FPageMarginLeft_Value = 0, FPageMarginRight_Value = 0, FPageMarginTop_Value = 0, FPageMarginBottom_Value = 0;
    TGrigliaArredi_Stampa_Margin FMarginiLayout;
};
