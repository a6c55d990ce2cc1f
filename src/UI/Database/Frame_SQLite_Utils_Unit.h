#pragma once
// The maintenance view of one SQLite database file: backup, restore from an earlier backup,
// optimise, analyse and integrity check, each on a pool task with a log of its own. The
// operations themselves, the restore with its safety backup included, are TQBX_SQLiteMaintenance's.

#include <QString>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class TQBX_SQLite_BackupInfo;
class TWaitEvent;

enum class TOperazioneQualeEnum : int32_t {
    dboqNonSpecificato = 0,
    dboqBackup = 1,
    dboqSweep = 2,
    dboqAnalyze = 3,
    dboqCheck = 4,
    dboqRipristinaBackup = 5,
};

class TFrame_SQLite_Utils final : public QWidget {
public:
    explicit TFrame_SQLite_Utils(QWidget* a_owner = nullptr);
    ~TFrame_SQLite_Utils() override;

    void TFrame_SQLite_Utils_ImpostaDb(const QString& a_dbPathAndName);
    void Chiudi();
    // Kinds 1 to 4, as their buttons.
    void PremiOperazione(TOperazioneQualeEnum a_kind);
    void CaricaElencoBackup();
    // A tap on the row of the restore list.
    void ListView_BackupEsistenti_ItemClick(int a_row);
    void MostraTabRipristino();

    std::function<void()> FOnBackButtonClick;

    bool IsRunning() const { return FOperazioneInCorso != TOperazioneQualeEnum::dboqNonSpecificato; }
    bool Terminato() const { return FTerminato; }
    int32_t NumeroDiErrori() const { return FNumeroDiErrori; }
    QStringList LogLines() const;
    QString LogTitle() const;
    QString DbInfo() const;
    QStringList RestoreListTexts() const;
    QString SafetyBackupPath() const { return FSafetyBackup; }

private:
    static QString Titolo(TOperazioneQualeEnum a_kind);
    bool PuoiAvviare() const;
    void StartOperation(TOperazioneQualeEnum a_kind);
    void AsyncExecute(std::function<void()> a_work);
    void Terminazione();
    void UI_AddLog(const QString& a_text);
    void UI_ClearLog();
    void UI_UpdateLogTitle();
    void UI_UpdateDbInfo();
    void UI_Enable(bool a_flag);

    QString FDBPercorsoENome;
    TOperazioneQualeEnum FOperazioneInCorso = TOperazioneQualeEnum::dboqNonSpecificato;
    QString FOperazioneInCorso_Titolo;
    bool FIniziato = false;
    TDateTime FIniziatoDT = 0;
    bool FTerminato = false;
    TDateTime FTerminatoDT = 0;
    std::atomic<int32_t> FNumeroDiErrori{0};
    std::vector<std::unique_ptr<TQBX_SQLite_BackupInfo>> FBackupEsistentiInfoList;
    QString FFullPathAndName_BackupDaRipristinare;
    QString FSafetyBackup;
    // Set when the last pool task no longer touches the view: the view is freed only after it.
    std::shared_ptr<TWaitEvent> FLavoroTerminato;

    QPushButton* sbtnIndietro = nullptr;
    QTabWidget* TabControl1 = nullptr;
    QPushButton* sbtnBackup = nullptr;
    QPushButton* sbtnSweep = nullptr;
    QPushButton* sbtnAnalyze = nullptr;
    QPushButton* sbtnCheck = nullptr;
    QLabel* txtOperazioneInCorso = nullptr;
    QLabel* txtDbInfo = nullptr;
    QListWidget* lvLog = nullptr;
    QListWidget* lvBackupEsistenti = nullptr;
};
