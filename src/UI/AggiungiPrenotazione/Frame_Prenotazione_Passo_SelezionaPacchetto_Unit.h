#pragma once
// The package step of the add-booking wizard: the packages that fit a search request (only the
// compatible ones, or all those of its beaches), the hint above them and, at the bottom,
// "Deseleziona pacchetto". The package chosen, or the no-package id, is reported 20 ms after the
// tap. The choice of packages and the hint are TPrenotazione_Passo_SelezionaPacchetto_Modello's.

#include <QWidget>
#include <functional>
#include <memory>

#include "Modelli/Scheda/Prenotazione_Passo_SelezionaPacchetto_Modello_Unit.h"

class QLabel;
class QPushButton;
class TFrame_Pacchetti_ElencoEmbedded;

class TFrame_Prenotazione_Passo_SelezionaPacchetto : public QWidget {
public:
    explicit TFrame_Prenotazione_Passo_SelezionaPacchetto(QWidget* Owner = nullptr);
    ~TFrame_Prenotazione_Passo_SelezionaPacchetto() override;

    void ImpostaParametri(std::unique_ptr<TCercaPacchettiCompatibili_Richiesta> a_richiesta, bool a_aggiorna,
                          const TPOS_Acquisto* a_purchase, int32_t a_rowNum, const QString& a_beachName);
    void MostraBarraInferiore(bool a_mostra);
    void NascondiFiltriInAlto();
    void NascondiSearchBox();
    void MostraPrimaRiga();
    void Traduci();
    void PreparaPerAnimazioneDiIngresso();
    void AnimazioneDiAperturaTerminata();
    void PreparaPerAnimazioneDiUscita() {}
    void AnimazioneDiUscitaTerminata() {}
    void PrimaDiChiamareFree();

    std::function<void(const QString& a_pacchettoId)> FOnPacchettoSelezionato;

    // The controls' actions (public for tests).
    void sbtnFiltro_SoloCompatibiliClick();
    void sbtnFiltro_TuttiClick();
    void sbtnRimuoviConvenzioneClick();
    void PacchettoToccato(const QString& a_pacchettoId);

    const TPrenotazione_Passo_SelezionaPacchetto_Modello& Modello() const { return FModello; }
    TFrame_Pacchetti_ElencoEmbedded* Elenco() const { return FViewElencoPacchetti; }

    QWidget* rSfondo = nullptr;
    QWidget* lyContenuto = nullptr;
    QWidget* rOpzioni = nullptr;
    QPushButton* sbtnFiltro_SoloCompatibili = nullptr;
    QPushButton* sbtnFiltro_Tutti = nullptr;
    QWidget* lyPacchetti_Avviso_SelezionaUno = nullptr;
    QLabel* txtInfo = nullptr;
    QWidget* lyElenco = nullptr;
    QLabel* txtNoPacketsForBeach = nullptr;
    QWidget* rInferiore = nullptr;
    QPushButton* sbtnRimuoviConvenzione = nullptr;

private:
    void StileFiltri();
    void MostraElenco();
    void Filtro(TMostraPacchetti_Enum a_filtro);
    void Risultato(const QString& a_pacchettoId);

    int32_t FUIDisableCount = 0;
    int FRectangleSuperiore_SaveHeight = 0;
    int FSezioneSelezionaUno_SaveHeight = 0;
    TFrame_Pacchetti_ElencoEmbedded* FViewElencoPacchetti = nullptr;
    TPrenotazione_Passo_SelezionaPacchetto_Modello FModello;
};
