#pragma once
// "Riepilogo convenzioni": for a span the operator picks, how many bookings, adults, minors and
// days of stay each agreement brought. Three pages: the span, the agreements found, the card of
// one agreement. The bookings are read off the main thread by the beach-state reader.

#include <QWidget>
#include <functional>
#include <memory>

#include "Modelli/Elenchi/SelezionaPeriodoODate_Unit.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class IRepository_Prenotazioni_Select_Args;
class TConvenzione;
class TConvenzioneRiepilogo;
class TConvenzioni;
class TConvenzioniRiepilogo;
class TElencoDi_Prenotazione;
class TFrame_SelezionaPeriodoODate;
class TLetturaStatoSpiaggia_Controller;
class TLetturaStatoSpiaggiaNelPeriodo_Risultato;

class TForm_Convenzioni_Riepilogo : public QWidget {
    Q_OBJECT
public:
    // How a reading ends, on the main thread: the bookings (null when it failed) and the reason.
    using TOnRead = std::function<void(std::shared_ptr<const TElencoDi_Prenotazione> a_pos, const QString& a_error)>;
    // Starts a reading; false (with the reason) when it does not start.
    using TReader = std::function<bool(std::shared_ptr<const IRepository_Prenotazioni_Select_Args>, TOnRead, QString&)>;

    explicit TForm_Convenzioni_Riepilogo(QWidget* a_parent = nullptr);
    ~TForm_Convenzioni_Riepilogo() override;

    QString GetUniqueViewId() const { return FUniqueViewId; }
    void PrimaDiChiamareFree();

    // The system's reader unless a test sets another; the agreements of the project unless set.
    TReader FReader;
    std::function<const TConvenzioni*()> FConvenzioni;
    // Dials the agreement's phone (a "skype:" call unless a test sets another).
    std::function<void(const QString& a_name, const QString& a_number)> FPhoneCall;
    std::function<void()> FOnCloseProc;

    void btnAvviaClick();
    void btnPeriodo_ChiudiClick();
    void btnRisultati_IndietroClick();
    void btnScheda_IndietroClick();
    // A tap on the result row / card row (index in the list).
    void RisultatoClick(int a_row);
    void SchedaClick(int a_row);
    bool GeneraRiepilogoInCorso() const { return FGeneraRiepilogoInCorso; }

    QStackedWidget* TabControl1 = nullptr;
    QWidget* tiPeriodo = nullptr;
    QWidget* tiRisultati = nullptr;
    QWidget* tiScheda = nullptr;
    TFrame_SelezionaPeriodoODate* FView_SelezionaPeriodoODate = nullptr;
    QPushButton* btnAvvia = nullptr;
    QLineEdit* edtCercaRisultati = nullptr;
    QListWidget* lvRisultati = nullptr;
    QLabel* lblRisultati_NessunRisultato = nullptr;
    QListWidget* lvScheda = nullptr;

protected:
    void showEvent(QShowEvent* a_event) override;

private:
    void Inizializza();
    void LetturaRicevuta(std::shared_ptr<const TElencoDi_Prenotazione> a_pos, const QString& a_error);
    void Risultati_Aggiorna(const QList<TConvenzioneRiepilogo*>& a_lista);
    void Risultati_Filtra();
    void Scheda_Aggiorna(const TConvenzioneRiepilogo* a_cr, const TConvenzione* a_c);
    void Attesa(bool a_on);
    const TConvenzioni* Convenzioni() const;

    QString FUniqueViewId;
    bool FInizializzato = false;
    bool FGeneraRiepilogoInCorso = false;
    bool FLetturaInCorso = false;
    std::unique_ptr<TLetturaStatoSpiaggia_Controller> FLetturaStatoSpiaggia_Controller;
    std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> FLetturaStatoSpiaggia_Risultato;
    std::shared_ptr<const TElencoDi_Prenotazione> FPOs;
    TSelezionaPeriodoODate_DateRisolte FPeriodoODate_Record;
    std::unique_ptr<TConvenzioniRiepilogo> FModelloRiepilogo;
    const TConvenzioneRiepilogo* FSchedaCR = nullptr;
    const TConvenzione* FSchedaConvenzione = nullptr;
    QWidget* FAttesa = nullptr;
    int FLetture = 0;
};
