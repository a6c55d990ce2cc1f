#pragma once
// The "Altro" tab of the booking card: the rows that sum the booking up, by its state and the
// operator's amounts permission; a chosen row is reported once until the host ends its handling.
// And the manual amounts sheet the card opens from the commercial row: the total, the paid total,
// the residual and the paid flag overwritten by hand (the rules are TSchedaImportiManuale_Modello's).
// Main thread.

#include <QWidget>
#include <functional>
#include <memory>

#include "Modelli/Scheda/PrenotazioneScheda_Altro_Unit.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TPrenotazione;

class TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe : public QWidget {
public:
    explicit TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe(QWidget* a_owner = nullptr);
    ~TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe() override;

    void AssociaModello(const TPrenotazione* a_po, bool a_puoiMostrareImporti);
    void DeassociaModello();
    void GestioneRigaSelezionataTerminato();
    // A tap on the row with that id (as the list gives it).
    void SelezionaRiga(int32_t a_id);

    std::function<void(int32_t a_rowId)> FOnRigaSelezionata;
    QListWidget* lvRighe = nullptr;
    const TPrenotazione_Scheda_StatoPO_ListView_RowVMList* Righe() const { return FRighe.get(); }

private:
    std::unique_ptr<TPrenotazione_Scheda_StatoPO_ListView_RowVMList> FRighe;
    bool FGestioneRigaSelezionataInCorso = false;
    int32_t FUltimaRigaSelezionata = -1;
};

class TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale : public QWidget {
public:
    explicit TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale(QWidget* a_owner = nullptr);
    ~TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale() override;

    void ImpostaModello(TPrenotazione* a_po);
    // Shows the booking's values.
    void AnimazioneDiAperturaTerminata();
    // Back with saving (true) or the trash button: the close procedure hears whether the booking
    // changed; a failed check shows its messages and keeps the sheet open.
    void Chiudi(bool a_salva);
    std::function<void(bool a_modificato)> FOnClose;

    const TSchedaImportiManuale_Modello& Modello() const { return FModello; }
    QPushButton* sbtnSchedaIndietro = nullptr;
    QPushButton* btnChiudiView_Annulla = nullptr;
    QLineEdit* edtTotale = nullptr;
    QLineEdit* edtTotalePagato = nullptr;
    QLineEdit* edtTotaleResiduo = nullptr;
    QCheckBox* switchPagato = nullptr;
    QLabel* txtPagatoSi = nullptr;
    QLabel* txtPagatoNo = nullptr;

private:
    void Mostra(QLineEdit* a_inDigitazione = nullptr);
    TSchedaImportiManuale_Modello FModello;
    int FUIDisableCount = 0;
    bool FChiusuraInCorso = false;
};
