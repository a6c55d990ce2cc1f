#pragma once
// A full-window picker that slides up over the current window, shows the PNG and JPEG pictures of
// one folder as tiles (read on a pool task behind a progress bar) and hands the chosen file's path
// and name to a callback (empty when cancelled), exactly once per opening. One picker at a time:
// opening it again while it is shown moves the same picker to the new window. Main thread only.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "Foundation/IView_Unit.h"

class QLabel;
class QProgressBar;
class QToolButton;
class TFrame_WrapList_SelectIcon;
class TKitToolbar;

class TFrame_SelezionaImmagine_Elenco : public QWidget, public IViewAnimation, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    using TView_SelezionaImmagine_Elenco_OnImgSelezionata = std::function<void(const QString& a_filePathAndName)>;

    // Opens the picker on the window of a_from for the folder; without a window the callback gets
    // the empty answer at once.
    static void Mostra(QWidget* a_from, const QString& a_percorso,
                       TView_SelezionaImmagine_Elenco_OnImgSelezionata a_onImgSelezionata);
    // The picker shown now (null when none).
    static TFrame_SelezionaImmagine_Elenco* IstanzaAperta();

    explicit TFrame_SelezionaImmagine_Elenco(QWidget* a_owner = nullptr);
    ~TFrame_SelezionaImmagine_Elenco() override;

    void Traduci();
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override {}
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    void PrimaDiChiamareFree() override;

    // Reads the folder again (the list of files on a pool task, the tiles on the main thread).
    void Aggiorna();
    // Forgets the choice and the folder and empties the tiles.
    void Pulisci();

    const QString& Percorso() const { return FPercorso; }
    void SetPercorso(const QString& a_value) { FPercorso = a_value; }
    TView_SelezionaImmagine_Elenco_OnImgSelezionata OnImgSelezionata;

    // The files of the folder that the picker shows, in order (name sorted, .png/.jpg/.jpeg).
    static QStringList ElencaImmagini(const QString& a_percorso);

    // Parts (tests).
    TFrame_WrapList_SelectIcon* View_WrapList() const { return FView_WrapList; }
    QWidget* LyWait() const { return lyWait; }
    QProgressBar* ProgressBarWait() const { return FProgressBarWait; }
    QToolButton* SbtnAnnulla() const { return sbtnAnnulla; }
    bool CaricamentoInCorso() const { return FCaricamentoInCorso; }

private:
    void MostraAttesa(bool a_mostra);
    void Progresso(int a_i, int a_n);
    void ImmagineToccata(const QString& a_modelId);
    void Chiudi(const QString& a_scelta);

    TKitToolbar* toolBarSuperiore;
    QToolButton* sbtnIndietro;
    QToolButton* sbtnAnnulla;
    QWidget* rBack;
    QWidget* lyWait;
    QLabel* txtWait;
    QProgressBar* FProgressBarWait;
    QString FPercorso;
    QString FImmagineDaRestituire;
    TFrame_WrapList_SelectIcon* FView_WrapList;
    bool FOnCloseRunning = false;
    bool FCaricamentoInCorso = false;
    int32_t FGenerazione = 0;
    bool FLiberato = false;
};
