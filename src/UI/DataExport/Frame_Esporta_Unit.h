#pragma once
// The administrator's export as a three-step wizard: what to export (the booking data or the
// project), the destination file, then the start. The export runs on a pool task behind a busy
// indicator; the screen only checks the steps, shows and forwards. The destination gets the
// archive's extension when it lacks it, and a written archive is told with its file.

#include <QString>
#include <QWidget>
#include <functional>

#include "App/Esporta_Dati_Unit.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;

class TFrameEsporta : public QWidget {
    Q_OBJECT
public:
    explicit TFrameEsporta(QWidget* a_parent = nullptr);
    ~TFrameEsporta() override;

    QString GetUniqueViewId() const { return FUniqueViewId; }
    void SetOnCloseProc(std::function<void()> a_proc) { FOnCloseProc = std::move(a_proc); }
    // Back to the first step (every showing).
    void Prepara();
    void PrimaDiChiamareFree();

    // What the screen reaches outside itself; tests put fakes here.
    static std::function<TEsporta_Richiedente()>& Richiedente();
    static std::function<TEsporta_Risultato(TEsportaCosa_Enum, const QString&, const TEsporta_Richiedente&)>& Esegui();
    // The save dialog: the extension ("zip" or "cxp"); the chosen file, empty when cancelled.
    static std::function<QString(QWidget*, const QString&)>& ScegliFile();

    // The handlers of the buttons.
    void sbtnPasso_CosaEsportare_AvantiClick();
    void sbtnPassoDirezione_IndietroClick();
    void sbtnPassoDirezione_AvantiClick();
    void SpeedButton1Click();
    void sbtnPassoOpzioni_IndietroClick();
    void sbtnAvviaEsportazioneClick();
    void DoOnClose_FromUI(bool a_value);

    // What the operator is told when the archive is written.
    static QString TestoEsportazioneCompletata(const QString& a_file);

    bool EsportazioneInCorso() const { return FEsportazioneInCorso; }
    TEsportaCosa_Enum EsportaCosa() const { return FEsportaCosa; }
    const QString& Destinazione() const { return FDestinazione_FilePathAndName; }

    QStackedWidget* tc = nullptr;
    QRadioButton* rbEsportaDati = nullptr;
    QRadioButton* rbEsportaProgetto = nullptr;
    QPushButton* sbtnPasso_CosaEsportare_Avanti = nullptr;
    QToolButton* sbtnAnnulla1 = nullptr;
    QToolButton* sbtnAnnulla2 = nullptr;
    QToolButton* sbtnAnnulla3 = nullptr;
    QLabel* lblFile = nullptr;
    QLineEdit* edtFile = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* sbtnPassoDirezione_Indietro = nullptr;
    QPushButton* sbtnPassoDirezione_Avanti = nullptr;
    QPushButton* sbtnPassoOpzioni_Indietro = nullptr;
    QPushButton* sbtnAvviaEsportazione = nullptr;
    QProgressBar* AniIndicator1 = nullptr;

private:
    void Esporta_Avvia();
    void Esporta_Terminato_Sync(const TEsporta_Risultato& a_risultato);
    void VaiAlPasso(int a_passo);

    QString FUniqueViewId;
    std::function<void()> FOnCloseProc;
    bool FChiusuraInCorso = false;
    TEsportaCosa_Enum FEsportaCosa = TEsportaCosa_Enum::ecDati;
    QString FDestinazione_FilePathAndName;
    bool FEsportazioneInCorso = false;
    TEsporta_Richiedente FRichiedente;
};
