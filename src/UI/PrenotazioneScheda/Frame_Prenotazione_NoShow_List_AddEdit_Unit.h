/*
 * Declares two QWidget editors fed by the same pair of pointers: a const reading of the beach
 * state, which they cannot change through that pointer, and a mutable booking. A Prepare call
 * supplies both, the gesture methods then drive the selection, and the outcome leaves through a
 * std::function taking one bool. Neither class declares Q_OBJECT, so they add no Qt signals of
 * their own and that callback is the way to hear that editing has ended. The two classes share no
 * base beyond QWidget, so their similar members are separate declarations and a change to one does
 * not reach the other.
 */
#pragma once
// The two editors of the no-show days list, each over the dimmed booking card: one consecutive
// run of no-show days for one booked spot (from a day, for a number of days), and the Fridays,
// Saturdays and/or Sundays of a period. Both change only the booking in memory and report through
// their close procedure whether they saved. Main thread only.

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "Foundation/TDateTime_Unit.h"

// Forward declarations suffice because these types appear here only as pointers; code that uses
// their members needs the full headers.
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QToolButton;
class TLetturaStatoSpiaggiaNelPeriodo_Risultato;
class TNoShow_ColonnaCalendario;
class TPosizioneSullaSpiaggia;
class TPrenotazione;

// The current spots of a booking as the editors' combo offers them.
struct TNoShow_VoceCombo {
    // Holds values rather than a pointer to a position, so an entry does not depend on the
    // lifetime of the position it describes.
    int32_t PSSNum = 0;
    QString Testo;
    QString Info;
};

class TFrame_Prenotazione_NoShow_List_AddEdit : public QWidget {
public:
    explicit TFrame_Prenotazione_NoShow_List_AddEdit(QWidget* a_owner = nullptr);
    ~TFrame_Prenotazione_NoShow_List_AddEdit() override;

    void PrepareLayout();
    void Prepare_AddNew(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_data, TPrenotazione* a_booking);
    // Takes the spot and day from the caller, where the shorter variant receives neither.
    void Prepare_AddNew_SpotIdDate(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_data, TPrenotazione* a_booking,
                                   const QString& a_spotId, TDateTime a_giorno);
    void PrimaDiChiamareFree();
    // Calling an empty std::function throws std::bad_function_call, so assign it before any
    // gesture that can close the editor.
    std::function<void(bool a_salvato)> FOnCloseProc;

    // --- gestures (controls and tests) ---
    void SelezionaPosto(int a_index);
    void ImpostaData(TDateTime a_giorno);
    void PiuClick();
    void MenoClick();
    void SalvaClick();
    void AnnullaClick();
    void CalendarioTap(TDateTime a_giorno);

    // --- state (tests) ---
    int32_t NumeroDiGG() const { return FNumeroDiGG; }
    TDateTime DataInizio() const;
    // The result is a non-owning pointer to const: read through it, never delete it.
    const TPosizioneSullaSpiaggia* PosizioneSelezionata() const;
    int32_t MassimoContatore() const;
    TNoShow_ColonnaCalendario* Colonna() const { return FColonna; }

    QComboBox* cbPosto;
    QLabel* lblInfo;
    QLabel* imgPosto;
    QDateEdit* dtData;
    QLabel* edtNumero;
    QToolButton* btnMeno;
    QToolButton* btnPiu;
    QPushButton* btnAnnulla;
    QPushButton* btnSalva;

private:
    void Prepara(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_data, TPrenotazione* a_booking);
    void DopoCambioPosto();
    void DopoCambioData();
    // The delta is signed, so one method can serve both directions.
    void CambiaContatore(int32_t a_delta);
    void MostraContatore();
    void DisegnaCalendario();
    void Chiudi(bool a_salvato);

    TPrenotazione* FPO_Weak = nullptr;
    const TLetturaStatoSpiaggiaNelPeriodo_Risultato* FLetturaSpiaggiaRisultato_Weak = nullptr;
    // Forward and reverse maps between combo index and PSSNum; they must be filled and cleared
    // together or the two lookups disagree. QHash::value gives 0 for an absent key, the same as a
    // default PSSNum, so test with contains where that matters.
    QHash<int, int32_t> FDict_ComboBoxIndex_PSSNum;
    QHash<int32_t, int> FDict_PSSNum_ComboBoxIndex;
    QHash<int, QString> FDict_ComboBoxIndex_DateText;
    // Length of the run, not its last day: 3 days from 10 July cover 10, 11 and 12 July, so the
    // last day is start + 3 - 1. The start day has no field here and is obtained through
    // DataInizio.
    int32_t FNumeroDiGG = 0;
    bool FOnCloseTimerExecuting = false;
    bool FNonRispondere = false;
    TNoShow_ColonnaCalendario* FColonna;
};

class TFrame_Prenotazione_NoShow_List_AddEdit_Many : public QWidget {
public:
    explicit TFrame_Prenotazione_NoShow_List_AddEdit_Many(QWidget* a_owner = nullptr);
    ~TFrame_Prenotazione_NoShow_List_AddEdit_Many() override;

    void PrepareLayout();
    void Prepare(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_data, TPrenotazione* a_booking);
    void PrimaDiChiamareFree();
    std::function<void(bool a_salvato)> FOnCloseProc;

    // --- gestures (controls and tests) ---
    void SelezionaPosto(int a_index);
    void ImpostaPeriodo(TDateTime a_da, TDateTime a_a);
    // The three flags are independent. With Friday and Sunday set, a period from Monday 1 to
    // Monday 15 yields the 5th, 7th, 12th and 14th as candidates.
    void ImpostaGiorni(bool a_venerdi, bool a_sabato, bool a_domenica);
    void SalvaClick();
    void AnnullaClick();
    void Aggiorna();

    // --- state (tests) ---
    const QList<TDateTime>& GiorniAnteprima() const { return FAnteprima; }
    int32_t Aggiunti() const { return FNoShow_AddResult_Days_Added; }
    int32_t Rifiutati() const { return FNoShow_AddResult_Days_Error; }
    const QString& Riepilogo() const { return FNoShow_AddResult_SB; }
    const TPosizioneSullaSpiaggia* PosizioneSelezionata() const;
    TNoShow_ColonnaCalendario* Colonna() const { return FColonna; }

    QComboBox* cbPosto;
    QLabel* lblInfo;
    QLabel* imgPosto;
    QCheckBox* chkVenerdi;
    QCheckBox* chkSabato;
    QCheckBox* chkDomenica;
    QDateEdit* dtDa;
    QDateEdit* dtA;
    QPushButton* btnAnnulla;
    QPushButton* btnSalva;

private:
    void DisegnaAnteprima();
    void Chiudi(bool a_salvato);

    // Raw pointers do not keep their objects alive, so the booking and the reading must outlive
    // their use here. Both are null until assigned.
    TPrenotazione* FPO_Weak = nullptr;
    const TLetturaStatoSpiaggiaNelPeriodo_Risultato* FLetturaSpiaggiaRisultato_Weak = nullptr;
    // Same pairing as in the single-run editor, with the same need to keep both directions in
    // step.
    QHash<int, int32_t> FDict_ComboBoxIndex_PSSNum;
    QHash<int32_t, int> FDict_PSSNum_ComboBoxIndex;
    QHash<int, QString> FDict_ComboBoxIndex_DateText;
    int32_t FNoShow_AddResult_Days_Added = 0;
    int32_t FNoShow_AddResult_Days_Error = 0;
    QString FNoShow_AddResult_SB;
    QList<TDateTime> FAnteprima;
    bool FOnCloseTimerExecuting = false;
    bool FNonRispondere = false;
    // Has no default value, unlike the fields above it, so it must be assigned before Colonna is
    // called.
    TNoShow_ColonnaCalendario* FColonna;
};
