#pragma once
// The money side of the add-booking wizard without its screen: the six amounts of the totals
// box, the value each tappable amount opens the keypad with, and what a typed discount, amount
// paid, residual or grand total changes in the purchase. Main thread, on the wizard's purchase.
//
// No money of the booking turns negative: a discount larger than what is left after the
// agreement, a paid amount or a residual outside 0 to the grand total, or a negative grand
// total are refused where they are typed, with the limit; ControllaDenaro tells the wizard (and
// its save) that a purchase changed since holds such money, so that it does not go on.

#include <QString>
#include <cstdint>

#include "Foundation/Currency_Unit.h"
#include "Modelli/Base/POS_Keypad_Unit.h"

class TPOS_Acquisto;
struct TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione;

struct TTotals_Values {
    Currency SubTotal_PrimaDiConvenzioneESconti;
    QString Convenzione_DisplayText;
    Currency ScontoConvenzione;
    Currency Discount;
    Currency GeneralTotal;
    Currency Payd;
    Currency NotPayd;

    void Clear() { *this = TTotals_Values(); }
};

// Ordinals are the tapped amounts' ids: never reorder.
enum class TTotali_PulsanteId_Enum : uint8_t {
    tpid_SubTotal = 0,
    tpid_Convenzione = 1,
    tpid_Discount = 2,
    tpid_GeneralTotal = 3,
    tpid_TotalePagato = 4,
    tpid_TotaleNonPagato = 5,
};

// What became of a typed value.
struct TTotali_ValoreDigitato_Esito {
    bool TastieraDaChiudere = true;  // false: the keypad stays open with the typed value
    QString Messaggio;               // to show to the operator; empty for none
    bool AcquistoModificato = false;
    int32_t RigaPosto_ViewModelId = 0;  // the spot row that took a typed total (to scroll to)
};

struct TPrenotazione_Aggiungi_Totali {
    TPrenotazione_Aggiungi_Totali() = delete;

    // The amounts of the purchase; all 0 and the text empty when its totals are not valid (or
    // there is no purchase). a_valido tells which.
    static TTotals_Values Calcola(const TPOS_Acquisto* a_acquisto, bool& a_valido);
    // "Hotel 10%", "Hotel 12,5%"; "Non convenzionato" without an agreement.
    static QString Convenzione_DisplayText(bool a_usa, const QString& a_nome, Currency a_perc);
    // The keypad's title for a kind; "Error Message" for a kind the totals do not open.
    static QString TitoloTastiera(TView_ModalKeyboard_Kind_Enum a_kind);
    // The keypad's initial value for a kind, from the values last shown (the amount paid starts
    // at the grand total computed afresh).
    static Currency ValoreInizialeTastiera(TView_ModalKeyboard_Kind_Enum a_kind, const TTotals_Values& a_mostrati,
                                           const TPOS_Acquisto* a_acquisto);
    // The typed value a_valore applied to the purchase. a_infoIngresso: the wizard's period,
    // for the "Ingresso" row a grand total may create. "Error Message" for the kinds that never
    // come from the totals (amount to order to remove quantity).
    static TTotali_ValoreDigitato_Esito ApplicaValoreDigitato(
        TPOS_Acquisto* a_acquisto, TView_ModalKeyboard_Kind_Enum a_kind, bool a_confermato, Currency a_valore,
        const TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione& a_infoIngresso);

    // "" when none of the purchase's money is negative; else what to mend, with its limit.
    static QString ControllaDenaro(const TPOS_Acquisto* a_acquisto);

    static QString Testo_ScontoOltreIlTotale(Currency a_massimo);
    static QString Testo_PagatoOltreIlTotale(Currency a_massimo);
    static QString Testo_ResiduoOltreIlTotale(Currency a_massimo);
    static QString Testo_PagatoNegativo() { return QStringLiteral("Il pagato non può essere negativo."); }
    static QString Testo_ResiduoNegativo() { return QStringLiteral("Il residuo non può essere negativo."); }
    static QString Testo_TotaleNegativo() { return QStringLiteral("Il totale non può essere negativo."); }
    static QString Testo_TroppoGrande() { return QStringLiteral("Troppo grande.\nModificare direttamente gli importi."); }
    static QString Testo_ScontoSenzaPrezzo() {
        return QStringLiteral(
            "Non è possibile modificare lo sconto perché prima è necessario digitare il prezzo.");
    }
};
