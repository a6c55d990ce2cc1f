#pragma once
// The data-maintenance window: the five local stores with presence, size and readability, the
// card of one store with "Elimina", "Ripristina default" and, for the database, the maintenance
// frame. Every file and database operation runs on a pool task (TDatiLocali_Manutenzione) and
// comes back to the window; the in-progress flags are cleared on every path. Created once by the
// main window and shown non-modal each time; every new showing refills the list.

#include <QList>
#include <QWidget>
#include <memory>

#include "Data/DatiLocali_Manutenzione_Unit.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class TFrame_SQLite_Utils;
class TListView_Row_ViewModel_Helper;
class TListView_Row_ViewModel_List_Base;
class TQBX_ListView;
class TQBX_ListViewItem;

class TForm_Configurazione final : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Configurazione(QWidget* a_parent = nullptr);
    ~TForm_Configurazione() override;

    // The stores the window works on (tests point the database elsewhere).
    TDatiLocali_Manutenzione& Manutenzione() { return FManutenzione; }

    void FormActivate();
    void RiempiElenco();
    void ApriScheda(const QString& a_id);
    void AggiornaScheda();
    void btnDatiScheda_EliminaClick();
    void btnDatiScheda_CreaDefaultClick();
    void btnDatiScheda_Db_BackupClick();
    void btnDatiScheda_IndietroClick();
    void bntElencoDati_IndietroClick();
    void PrimaDiChiamareFree();

    // State and parts (tests).
    bool ElencoInCorso() const { return FElencoInCorso; }
    int NumeroRiempimenti() const { return FNumeroRiempimenti; }
    bool SchedaInCorso() const { return FSchedaInCorso; }
    bool EliminaInCorso() const { return FDatiScheda_InCorso_EliminaDatiLocali; }
    bool CreaDefaultInCorso() const { return FDatiScheda_InCorso_CreaDefaultDatiLocali; }
    const QList<TDatiLocali_Riga>& Righe() const { return FRighe; }
    const QString& SchedaId() const { return FSchedaDati_RowId; }
    QStackedWidget* TcDati() const { return tcDati; }
    TQBX_ListView* LvDati() const { return lvDati; }
    QLabel* LblFileExists() const { return lblDatiScheda_FileExists; }
    QLabel* LblFileSize() const { return lblDatiScheda_FileSize; }
    QLabel* LblFileLeggibile() const { return lblDatiScheda_FileLeggibile; }
    QPushButton* BtnElimina() const { return btnDatiScheda_Elimina; }
    QPushButton* BtnCreaDefault() const { return btnDatiScheda_CreaDefault; }
    QPushButton* BtnDbBackup() const { return btnDatiScheda_Db_Backup; }
    TFrame_SQLite_Utils* DbBackupView() const { return FDBLocaleBackupView; }

protected:
    void showEvent(QShowEvent* a_event) override;
    void closeEvent(QCloseEvent* a_event) override;

private:
    void MostraRighe();
    void MostraScheda(const TDatiLocali_Scheda& a_s);
    using TDatiLocali_Operazione = TDatiLocali_Esito (TDatiLocali_Manutenzione::*)(const QString&) const;
    // A card command ("Elimina", "Ripristina default"): asked first, run on a pool task, its
    // message shown; a_inCorso and the button are given back on every path.
    void EseguiSullaScheda(bool& a_inCorso, QPushButton* a_bottone, const QString& a_domanda,
                           TDatiLocali_Operazione a_operazione);
    void Messaggio(const QString& a_testo);

    TDatiLocali_Manutenzione FManutenzione;
    bool FEseguitoAggiornamentoDopoFormActivate = false;
    TFrame_SQLite_Utils* FDBLocaleBackupView = nullptr;
    std::unique_ptr<TListView_Row_ViewModel_Helper> FListViewController;
    std::unique_ptr<TListView_Row_ViewModel_List_Base> FRowVMList;
    QList<TDatiLocali_Riga> FRighe;
    QString FSchedaDati_RowId;
    bool FDatiScheda_InCorso_EliminaDatiLocali = false;
    bool FDatiScheda_InCorso_CreaDefaultDatiLocali = false;
    bool FElencoInCorso = false;
    int FNumeroRiempimenti = 0;
    bool FSchedaInCorso = false;
    bool FLiberato = false;

    QStackedWidget* tcDati;
    QWidget* tiDatiElenco;
    QWidget* tiDatiScheda;
    QWidget* tiDatiDbBackup;
    QPushButton* bntElencoDati_Indietro;
    TQBX_ListView* lvDati;
    QLabel* lblDatiScheda_Titolo;
    QPushButton* btnDatiScheda_Indietro;
    QPushButton* btnDatiScheda_CreaDefault;
    QPushButton* btnDatiScheda_Elimina;
    QLabel* lblDatiScheda_FileExists;
    QLabel* lblDatiScheda_FileSize;
    QLabel* lblDatiScheda_FileLeggibile;
    QWidget* lyDatiScheda_ComandiDb;
    QPushButton* btnDatiScheda_Db_Backup;
};
