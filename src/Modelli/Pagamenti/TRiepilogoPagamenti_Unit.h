#pragma once
// The payments summary of a period: one item per calendar day of the period on which payments
// were made (by operation date, whatever the stay), with counts, receipts, refunds (by the sign
// of the amount alone) and the receipts split into seven groups of booking length. Built on a
// worker task, then only read.

#include <QList>
#include <QMap>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Modelli/Pagamenti/PeriodoPagamenti_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class TPrenotazione;
class TPrenotazione_Pagamento;

// Ordinals index the sums: never reorder.
enum class TRiepilogoPagamenti_Gruppo_PerGiorni_Enum : uint8_t {
    rp_gpg_NonSpecificato = 0,
    rp_gpg_1g = 1,
    rp_gpg_2gg_3gg = 2,
    rp_gpg_4gg_13gg = 3,
    rp_gpg_14gg_29gg = 4,
    rp_gpg_30gg_59gg = 5,
    rp_gpg_59gg_up = 6,
};

struct TRiepilogoPagamenti_Gruppo_PerGiorni_EnumRange {
    int32_t Da = 0;
    int32_t A = 0;  // 0: no upper bound
    int32_t Totale = 0;
};

struct TRiepilogoPagamenti_Gruppo_PerGiorni_EnumHelper {
    TRiepilogoPagamenti_Gruppo_PerGiorni_EnumHelper() = delete;
    static QString ToDisplayText(TRiepilogoPagamenti_Gruppo_PerGiorni_Enum a_group);
    // "Error Message" outside 0 to 6.
    static TRiepilogoPagamenti_Gruppo_PerGiorni_EnumRange ToRange(TRiepilogoPagamenti_Gruppo_PerGiorni_Enum a_group);
    static TRiepilogoPagamenti_Gruppo_PerGiorni_Enum GG_to_Group(int32_t a_days);
    static TRiepilogoPagamenti_Gruppo_PerGiorni_Enum DetermineGroup(const TPrenotazione* a_po);
};

class TRiepilogoPagamenti_Gruppo_PerGiorni_Sum {
public:
    void Add_Pagamento(TRiepilogoPagamenti_Gruppo_PerGiorni_Enum a_group, const TPrenotazione_Pagamento* a_p);
    Currency GetSumPagamenti(TRiepilogoPagamenti_Gruppo_PerGiorni_Enum a_group) const;
    void Add(TRiepilogoPagamenti_Gruppo_PerGiorni_Enum a_group, Currency a_value);

private:
    std::array<Currency, 7> FSums{};
};

class TRiepilogoPagamenti_Item {
public:
    explicit TRiepilogoPagamenti_Item(TDateTime a_date);
    void Add(TRiepilogoPagamenti_Gruppo_PerGiorni_Enum a_group, const TPrenotazione_Pagamento* a_p);

    int32_t FViewModelId = 0;  // process-wide counter, from 1
    TRiepilogoPagamenti_Gruppo_PerGiorni_Sum FGruppiPerGGPermanenza;
    TDateTime Date = 0;
    int32_t OperationCount = 0;
    int32_t PosCount = 0;
    Currency Pos;
    int32_t NegCount = 0;
    Currency Neg;  // negative
};

struct TRiepilogoPagamenti_Parametri {
    bool IncludiPrenotazioniAnnullate = false;
    TPeriodoPagamenti Periodo;  // the payments' days; open: every payment
    void Clear() { *this = TRiepilogoPagamenti_Parametri(); }
};

class TRiepilogoPagamenti {
public:
    TRiepilogoPagamenti();
    ~TRiepilogoPagamenti();
    TRiepilogoPagamenti(const TRiepilogoPagamenti&) = delete;
    TRiepilogoPagamenti& operator=(const TRiepilogoPagamenti&) = delete;

    void Clear();
    void CreaRiepilogoPrenotazione(const QList<const TPrenotazione*>& a_bookings, const TRiepilogoPagamenti_Parametri& a_par);
    TRiepilogoPagamenti_Item* Find_ByViewModelId(int32_t a_id) const;
    // By day; valid until the summary changes.
    QList<TRiepilogoPagamenti_Item*> ToSortedArray() const;

private:
    QMap<int64_t, TRiepilogoPagamenti_Item*> FDict;  // owned
};

struct TRiepilogoPagamenti_Item_SOMMA {
    void CreaDa(const QList<TRiepilogoPagamenti_Item*>& a_items);

    TDateTime FDateMin = 0;
    TDateTime FDateMax = 0;
    int32_t FOperationCount_Sum = 0;
    int32_t FPosCount = 0;
    Currency FPos;
    int32_t FNegCount = 0;
    Currency FNeg;
    TRiepilogoPagamenti_Gruppo_PerGiorni_Sum FGruppi;
};

class TRaggruppaPer_Base {
public:
    virtual ~TRaggruppaPer_Base() = default;
    virtual bool CreaGruppo(TDateTime a_date, QString& a_text) = 0;
};

// A new group at each change of month: "luglio 2024".
class TRaggruppaPer_Mese : public TRaggruppaPer_Base {
public:
    bool CreaGruppo(TDateTime a_date, QString& a_text) override;

private:
    bool FValid = false;
    uint16_t FLastGroup_Year = 0;
    uint16_t FLastGroup_Month = 0;
};
