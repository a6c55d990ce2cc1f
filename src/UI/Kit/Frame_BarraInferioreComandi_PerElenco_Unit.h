#pragma once
// The command bar at the bottom of an editable list. In its normal mode it offers an add button
// and a button that enters the delete mode; in the delete mode a confirm-delete and a cancel
// button. It does no work itself: each press is reported as a button code through one callback
// (0 add, 1 delete mode entered, 2 confirm delete, 3 delete mode cancelled). Main thread only.

#include <QWidget>
#include <cstdint>
#include <functional>

#include "Foundation/IView_Unit.h"

class QToolButton;
class TKitRettangolo;

enum class TBarraInferioreComandi_PerElenco_Modalita_Enum { bic_pe_Modalita_Normale, bic_pe_Modalita_ModalitaEliminazione };
using TBarraInferioreComandi_OnPulsanteClick_Proc = std::function<void(uint8_t a_codice)>;

class TFrame_BarraInferioreComandi_PerElenco : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    static constexpr uint32_t kColoreNormale = 0xFFC5E3F6;
    static constexpr uint32_t kColoreEliminazione = 0xFFFFA500;

    explicit TFrame_BarraInferioreComandi_PerElenco(QWidget* a_owner = nullptr);
    ~TFrame_BarraInferioreComandi_PerElenco() override;

    TBarraInferioreComandi_OnPulsanteClick_Proc OnPulsanteClick;

    TBarraInferioreComandi_PerElenco_Modalita_Enum Modalita() const { return FModalita; }
    bool MostraPulsante_Aggiungi() const { return FMostraPulsante_Aggiungi; }
    void SetMostraPulsante_Aggiungi(bool a_value);
    bool MostraPulsante_AvviaModalitaEliminazione() const { return FMostraPulsante_AvviaModalitaEliminazione; }
    // In the normal mode the trash button follows at once.
    void SetMostraPulsante_AvviaModalitaEliminazione(bool a_value);
    bool MostraIstruzioniElimina() const { return FMostraIstruzioniElimina; }
    void SetMostraIstruzioniElimina(bool a_value) { FMostraIstruzioniElimina = a_value; }

    // Hints of the add, trash, confirm and cancel buttons by text id (0 or less: no hint).
    void ImpostaTooltip(int32_t a_idAggiungi, int32_t a_idElimina, int32_t a_idConferma, int32_t a_idAnnulla);
    // Back to the normal mode without calling the callback.
    void ChiudiModalitaEliminazione();
    void PrimaDiChiamareFree() override;

    // The presses (the buttons call them).
    void sbtnAggiungiClick();
    void sbtnAvviaModalitaEliminazioneClick();
    void sbtnModalitaEliminazione_ConfermaEliminaClick();
    void sbtnModalitaEliminazione_AnnullaClick();

    QToolButton* SbtnAggiungi() const { return sbtnAggiungi; }
    QToolButton* SbtnAvviaModalitaEliminazione() const { return sbtnAvviaModalitaEliminazione; }
    QToolButton* SbtnConfermaElimina() const { return sbtnModalitaEliminazione_ConfermaElimina; }
    QToolButton* SbtnAnnulla() const { return sbtnModalitaEliminazione_Annulla; }
    uint32_t ColoreBarra() const;

private:
    void ImpostaModalita(TBarraInferioreComandi_PerElenco_Modalita_Enum a_modalita);
    void ApplicaModalita();
    void Chiama(uint8_t a_codice);
    static void Abilita(QToolButton* a_b, bool a_value);

    TKitRettangolo* rInferiore;
    QWidget* lyPulsantiBarraNormale;
    QWidget* lyModalitaEliminazione;
    QToolButton* sbtnAggiungi;
    QToolButton* sbtnAvviaModalitaEliminazione;
    QToolButton* sbtnModalitaEliminazione_ConfermaElimina;
    QToolButton* sbtnModalitaEliminazione_Annulla;
    TBarraInferioreComandi_PerElenco_Modalita_Enum FModalita =
        TBarraInferioreComandi_PerElenco_Modalita_Enum::bic_pe_Modalita_Normale;
    bool FMostraPulsante_AvviaModalitaEliminazione = true;
    bool FMostraPulsante_Aggiungi = true;
    bool FMostraIstruzioniElimina = true;
    bool FAdd_TimerExecuting = false;
};
