#pragma once
// Money into a booking: how one purchase was settled at the point of sale (exact cash, cash with
// change or a remainder, credit, card), and the payments and refunds recorded in the booking.
// A card is kept only as the last four digits of its number; its expiry is never stored.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"

// Ordinals are stored: never reorder.
enum class TPOS_Acquisto_PagamentoModo_Enum : uint8_t {
    pos_apm_NonSpecificato = 0,
    pos_apm_Other = 1,
    pos_apm_Cash_Exact = 2,  // cash, exact amount
    pos_apm_Cash = 3,        // cash with change or a remainder
    pos_apm_Credit = 4,      // charged to an account
    pos_apm_Card = 5,
    pos_apm_Phone = 6,
    pos_apm_PayPal = 7,
};

// How the receipt is delivered.
enum class TPOS_Acquisto_RicevutaModo_Enum : uint8_t {
    pos_arm_NonSpecificato = 0,
    pos_arm_NonConsegnata = 1,
    pos_arm_PRINT = 2,
    pos_arm_SMS = 3,
    pos_arm_EMAIL = 4,
    pos_arm_DIGITAL = 5,
};

struct TPOS_Acquisto_Ricevuta_Info {};

class TPOS_Acquisto_Pagamento_Cash_Info {
public:
    void Clear() { *this = TPOS_Acquisto_Pagamento_Cash_Info(); }
    void CopyFrom(const TPOS_Acquisto_Pagamento_Cash_Info* a_source);

    Currency Amount;           // amount settled
    Currency Cash;             // cash handed over
    Currency ResiduoACredito;  // left to pay when the cash is short
    Currency Change;           // given back
    Currency Abbuono;          // allowance, carried as it is
};

class TPOS_Acquisto_Pagamento_Credit_Info {
public:
    void Clear() { *this = TPOS_Acquisto_Pagamento_Credit_Info(); }
    void CopyFrom(const TPOS_Acquisto_Pagamento_Credit_Info* a_source);

    Currency Amount;
    QString CCId;  // the account charged; may be empty
};

class TPOS_Acquisto_Pagamento_Card_Info {
public:
    void Clear() { *this = TPOS_Acquisto_Pagamento_Card_Info(); }
    void CopyFrom(const TPOS_Acquisto_Pagamento_Card_Info* a_source);

    // Only the last four digits of whatever is given are kept ("4111 1111 1111 1234" -> "1234").
    void SetAccountNumber(const QString& a_value);
    const QString& AccountNumber() const { return FAccountNumber; }
    static QString UltimeQuattroCifre(const QString& a_cardNumber);

    Currency Amount;
    int32_t CardType = 0;
    int32_t CardCircuit = 0;
    bool CardPresent = false;

private:
    QString FAccountNumber;
};

class TPOS_Acquisto_Pagamento_Info {
public:
    TPOS_Acquisto_Pagamento_Info();
    ~TPOS_Acquisto_Pagamento_Info();
    TPOS_Acquisto_Pagamento_Info(const TPOS_Acquisto_Pagamento_Info&) = delete;
    TPOS_Acquisto_Pagamento_Info& operator=(const TPOS_Acquisto_Pagamento_Info&) = delete;

    TPOS_Acquisto_PagamentoModo_Enum PaymentMode = TPOS_Acquisto_PagamentoModo_Enum::pos_apm_NonSpecificato;

    // Each part is made on first read.
    TPOS_Acquisto_Pagamento_Cash_Info* CashInfo();
    TPOS_Acquisto_Pagamento_Credit_Info* CreditInfo();
    TPOS_Acquisto_Pagamento_Card_Info* CardInfo();
    // The parts that exist, without making them (null when absent).
    const TPOS_Acquisto_Pagamento_Cash_Info* CashInfo_SeEsiste() const { return FCashInfo.get(); }
    const TPOS_Acquisto_Pagamento_Credit_Info* CreditInfo_SeEsiste() const { return FCreditInfo.get(); }
    const TPOS_Acquisto_Pagamento_Card_Info* CardInfo_SeEsiste() const { return FCardInfo.get(); }

    // Mode not specified; the existing parts cleared (none made or freed).
    void Clear();
    // The source's mode and parts; a part the source lacks is cleared here, not freed.
    void CopyFrom(const TPOS_Acquisto_Pagamento_Info* a_source);
    bool IsEmpty() const { return PaymentMode == TPOS_Acquisto_PagamentoModo_Enum::pos_apm_NonSpecificato; }
    // The money that reaches the booking: for cash the cash minus the change given back, for
    // credit and card their amounts, 0 otherwise.
    Currency GetVersato();
    // "Contanti", "Contanti %m, resto %m.", "Credito", "Carta %s." or empty.
    QString GetDescrizione();
    void Pay_CashExact(Currency a_amount);
    // The change when the cash exceeds the amount, the remainder on credit when it falls short.
    void Pay_Cash(Currency a_amount, Currency a_cash);
    void Pay_Credit(Currency a_amount, const QString& a_ccId);

private:
    std::unique_ptr<TPOS_Acquisto_Pagamento_Cash_Info> FCashInfo;
    std::unique_ptr<TPOS_Acquisto_Pagamento_Credit_Info> FCreditInfo;
    std::unique_ptr<TPOS_Acquisto_Pagamento_Card_Info> FCardInfo;
};

// One payment or refund of a booking.
class TPrenotazione_Pagamento {
public:
    void CopyFrom(const TPrenotazione_Pagamento* a_source);
    std::unique_ptr<TPrenotazione_Pagamento> DeepClone() const;
    // Everything but DataOraRegistrazione.
    bool IsEqualTo(const TPrenotazione_Pagamento* a_other) const;
    // "Pagamento" (0, 1), "Rimborso" (19), else "Causale sconosciuta: %d".
    QString RisolviCausale() const;

    QString Id;
    int32_t PosizioneOrdinale = 0;
    TDateTime DataOraRegistrazione = 0;
    int32_t Sorgente_POSAcquisto_NumeroProgressivo = 0;
    TDateTime DataOraOperazione = 0;
    int32_t Causale = 0;  // 0 and 1 a payment, 19 a refund
    QString Descrizione;
    Currency Importo;
};

// Ordinals are stored: never reorder.
enum class TPrenotazione_Pagamento_Elenco_OrderBy_Enum : uint8_t {
    ppeobNonSpecificato = 0,
    ppeobPosizioneOrdinale = 1,
};

class TPrenotazione_Pagamento_Elenco {
public:
    TPrenotazione_Pagamento_Elenco();
    ~TPrenotazione_Pagamento_Elenco();
    TPrenotazione_Pagamento_Elenco(const TPrenotazione_Pagamento_Elenco&) = delete;
    TPrenotazione_Pagamento_Elenco& operator=(const TPrenotazione_Pagamento_Elenco&) = delete;

    // Null until the first Add or copy.
    const std::vector<std::unique_ptr<TPrenotazione_Pagamento>>* LIST() const { return FPagamenti.get(); }
    bool ElencoModificato() const { return FElencoModificato; }
    void SetElencoModificato(bool a_value) { FElencoModificato = a_value; }

    void Clear();
    int Count() const;
    // A copy of the source's payments; unchanged afterwards.
    void DeepCopyFrom(const TPrenotazione_Pagamento_Elenco* a_sorgente);
    std::unique_ptr<TPrenotazione_Pagamento_Elenco> DeepClone() const;
    // Takes the payment: dated now when not dated, numbered GetPosizioneOrdinaleMax + 1 when below 1.
    void Add(std::unique_ptr<TPrenotazione_Pagamento> a_pp);
    int32_t GetPosizioneOrdinaleMax() const;
    TPrenotazione_Pagamento* FindBy_PosizioneOrdinale(int32_t a_posOrd) const;
    // The payment with the greatest position.
    bool GetUltimoPagamentoInfo(TDateTime& a_data, Currency& a_importo) const;
    // By position, then by operation time (to the millisecond); stable.
    QList<TPrenotazione_Pagamento*> ToArray(TPrenotazione_Pagamento_Elenco_OrderBy_Enum a_orderBy) const;

private:
    void AllocaSeNecessario();

    std::unique_ptr<std::vector<std::unique_ptr<TPrenotazione_Pagamento>>> FPagamenti;
    bool FElencoModificato = false;
};
