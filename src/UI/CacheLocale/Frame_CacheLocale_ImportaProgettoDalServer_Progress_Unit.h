#pragma once
// The view that reads the server's project into this device's local copy once the operator has
// confirmed the overwrite: the import runs as one pool task, each step it reports is shown with a
// bar and coloured texts, a failure offers Riprova and Annulla, and the owner is told once, 360 ms
// after the import succeeded or the operator gave up.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"

class ILogFileController;
class QLabel;
class QProgressBar;
class QPushButton;
class TThreadStringBuilder;

class TFrame_CacheLocale_ImportaProgettoDalServer_Progress : public QWidget {
    Q_OBJECT
public:
    // The import the view starts; the server's one by default (tests put a scripted one in).
    using TImporta = std::function<bool(std::shared_ptr<ILogFileController> a_logger, int64_t a_progettoId,
                                        TImportaProgetto_OnProgressProc a_onStep)>;

    explicit TFrame_CacheLocale_ImportaProgettoDalServer_Progress(QWidget* a_parent = nullptr);
    ~TFrame_CacheLocale_ImportaProgettoDalServer_Progress() override;

    void PrimaDiChiamareFree();
    // a_log is the synchronisation log of the check (not owned, may be null); main thread only.
    void AvviaImportazione(std::shared_ptr<ILogFileController> a_logger, TThreadStringBuilder* a_log, int64_t a_progettoId,
                           const QString& a_backFilePathAndName);
    // The log goes before its owner does.
    void StaccaLog() { FSB_Weak = nullptr; }

    std::function<void(bool a_success)> FOnImportazioneTerminata;
    TImporta FImporta;

    // Shows one step report (main thread).
    void ApplicaPasso(const TImportaProgetto_ProgressParams& a_params);

    // For tests and the owner.
    int Progresso() const;
    QString Titolo() const;
    QString Passo() const;
    uint32_t ColoreTitolo() const { return FColoreTitolo; }
    uint32_t ColoreBordo() const { return FColoreBordo; }
    bool ComandiVisibili() const;
    bool ImportazioneInCorso() const { return FImportazioneInCorso; }
    QPushButton* PulsanteRiprova() const { return sbtnRiprova; }
    QPushButton* PulsanteAnnulla() const { return sbtnAnnulla; }

private:
    void Internal_AvviaImportazione();
    void DoOnImportazioneTerminata_Timer(bool a_success);
    void Scrivi(const QString& a_riga);
    void ImpostaTitolo(const QString& a_testo, uint32_t a_colore);
    void ImpostaPasso(const QString& a_testo, uint32_t a_colore);
    void ImpostaBordo(uint32_t a_colore);
    void InCorso(const QString& a_testo);
    void Errore(const QString& a_testo, const QString& a_errorText);

    bool FChiusuraInCorso = false;
    bool FImportazioneInCorso = false;
    int64_t FProgettoId = 0;
    QString FBackFilePathAndName;
    TThreadStringBuilder* FSB_Weak = nullptr;
    std::shared_ptr<ILogFileController> FLogger;
    uint32_t FColoreTitolo = 0;
    uint32_t FColoreBordo = 0;

    QWidget* rSfondoPB;
    QProgressBar* ProgressBar1;
    QLabel* lblTitolo;
    QLabel* txtPasso;
    QWidget* rComandi;
    QPushButton* sbtnRiprova;
    QPushButton* sbtnAnnulla;
};
