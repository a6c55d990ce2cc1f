#pragma once
// The booking search: "Cerca" (by text in the guest's name and the code, or with the box ticked
// also in group, plates, phone, e-mail and lodging), "Attesi" (today's expected arrivals) and
// "In uscita" (today's departures) by half day. Each search is read asynchronously by the frame's
// own beach-state reading; a tap on a booking opens the booking card over the list, and closing the
// card returns to it. A reading that fails says so and empties the list. Main thread only.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "App/Prenotazioni_ListView_Righe_Unit.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabBar;
class QToolButton;
class TFrame_Prenotazione_Scheda_Phone;
class TFrame_Prenotazioni_ListView;
class TElencoDi_Prenotazione;
class TLetturaStatoSpiaggiaNelPeriodo_Risultato;
class TPrenotazione;
class TLetturaStatoSpiaggia_Controller;
class TTopologia;
struct TFrame_Prenotazione_Scheda_Phone_Dipendenze;

// The three buttons of which arrivals or departures: "Mattina", "Pomeriggio", "Tutti".
class TFrame_Cerca_QuandoPulsanti : public QWidget {
public:
    explicit TFrame_Cerca_QuandoPulsanti(QWidget* a_owner, const QString& a_gruppo);
    void Traduci();
    bool GetAlmenoUnPulsantePremuto() const;
    int32_t GetQuandoValore() const;
    void SetQuandoValore(int32_t a_valore);
    void SetPuoiModificare(bool a_si);
    void PrimaDiChiamareFree() { FOnModificato = nullptr; }
    std::function<void()> FOnModificato;
    QPushButton* sbtnMattina;
    QPushButton* sbtnPomeriggio;
    QPushButton* sbtnTutti;

private:
    bool FPuoiModificare = true;
    bool FQuandoImpostato = false;
    int32_t FQuandoValore = 2;
};

class TFrame_Cerca_Arrivi_Pulsanti final : public TFrame_Cerca_QuandoPulsanti {
public:
    explicit TFrame_Cerca_Arrivi_Pulsanti(QWidget* a_owner) : TFrame_Cerca_QuandoPulsanti(a_owner, QStringLiteral("InsiemeDiPulsanti_ArriviQuando")) {}
};
class TFrame_Cerca_Partenze_Pulsanti final : public TFrame_Cerca_QuandoPulsanti {
public:
    explicit TFrame_Cerca_Partenze_Pulsanti(QWidget* a_owner) : TFrame_Cerca_QuandoPulsanti(a_owner, QStringLiteral("InsiemeDiPulsanti_PartenzeQuando")) {}
};

class TFrame_Cerca : public QWidget {
public:
    // a_dipScheda: how the card reaches its data (the application's by default).
    explicit TFrame_Cerca(QWidget* a_owner = nullptr, std::shared_ptr<TFrame_Prenotazione_Scheda_Phone_Dipendenze> a_dipScheda = {});
    ~TFrame_Cerca() override;

    void SetOnClose(std::function<void()> a_proc) { FOnClose = std::move(a_proc); }
    void CloseView();
    void PreparaPerAnimazioneDiIngresso();
    void AnimazioneDiAperturaTerminata();
    void PreparaPerAnimazioneDiUscita() {}
    void AnimazioneDiUscitaTerminata() {}
    void Clear();
    void Traduci();
    void PrimaDiChiamareFree();

    // --- the controls' handlers (and tests) ---
    void edtCercaInvio();
    void tcCercaChange(int a_tab);
    void chkCercaAncheInTargaChange();
    void btnCercaClearClick();
    void btnIndietroClick();

    // --- state (tests) ---
    bool RicercaInCorso() const { return FRicercaInCorso; }
    bool SchedaAperta() const { return FAddEditView_Aperta; }
    TCercaPagina_Enum Pagina() const;
    TFrame_Prenotazioni_ListView* ListView() const { return FViewListView; }
    TFrame_Prenotazione_Scheda_Phone* Scheda() const { return FView_SchedaPrenotazione; }
    TFrame_Cerca_Arrivi_Pulsanti* Arrivi() const { return FView_Arrivi_PulsantiSuperiori; }
    TFrame_Cerca_Partenze_Pulsanti* Partenze() const { return FView_Partenze_PulsantiSuperiori; }
    int32_t Letture() const { return FLetture; }
    // The bookings of the last search's reading (null before one).
    TElencoDi_Prenotazione* Prenotazioni() const;

    QToolButton* btnIndietro;
    QLineEdit* edtCerca;
    QToolButton* btnCercaClear;
    QCheckBox* chkCercaAncheInTarga;
    QTabBar* tcCerca;
    QWidget* rectangleSuperiore;
    QWidget* lyCerca;
    QWidget* rAttesa;

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_ev) override;
    void resizeEvent(QResizeEvent* a_ev) override;

private:
    void Internal_UIModificata();
    void Internal_EseguiRicerca();
    void Internal_AggiornaPulsantiSuperiori(bool a_ricerca);
    void Internal_AggiornaListView();
    void LetturaStatoSpiaggia_InizializzaSeNecessario();
    void LetturaTerminata();
    void Ripristina();
    void SchedaPrenotazione_CreaSeNecessario();
    void SchedaPrenotazione_Mostra(TPrenotazione* a_po);
    void SchedaPrenotazione_Chiusa();
    void Attesa(bool a_si);

    std::function<void()> FOnClose;
    std::shared_ptr<TFrame_Prenotazione_Scheda_Phone_Dipendenze> FDipScheda;
    bool FTimerIndietro_InCorso = false;
    std::shared_ptr<const TTopologia> FTopologia;
    int32_t FNonRispondereAlleModificheUI_Count = 0;
    bool FRicercaInCorso = false;
    std::unique_ptr<TLetturaStatoSpiaggia_Controller> FLetturaStatoSpiaggia_Controller;
    std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> FLetturaStatoSpiaggia_Risultato;
    bool FLetturaStatoSpiaggia_InCorso = false;
    TFrame_Cerca_Arrivi_Pulsanti* FView_Arrivi_PulsantiSuperiori;
    TFrame_Cerca_Partenze_Pulsanti* FView_Partenze_PulsantiSuperiori;
    TFrame_Prenotazioni_ListView* FViewListView;
    TFrame_Prenotazione_Scheda_Phone* FView_SchedaPrenotazione = nullptr;
    bool FAddEditView_Aperta = false;
    int32_t FLetture = 0;
    // Showings so far, and the one the reading under way was started in: a reading that ends
    // in a later showing shows nothing.
    int32_t FMostre = 0;
    int32_t FMostraDellaLettura = 0;
    bool FLiberato = false;
};

class IFinestraPrincipale;
// The main window's command 5 "Cerca": one search window, made on first use and kept.
void Cerca_RegistraComando(IFinestraPrincipale* a_mainForm);
