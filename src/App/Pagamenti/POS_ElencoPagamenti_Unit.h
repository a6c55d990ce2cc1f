#pragma once
// What the payments list of a booking shows: its ledger newest first, filtered to the payments
// or every row, each row with its texts, badge and amount colour; the callout of a tapped row;
// and the reprint of a row's document (the payment receipt, or the booking receipt of a
// purchase), which runs on a pool task and reports a failure with its reason.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Modelli/Pagamenti/ContoCorrente_Model_Unit.h"

class QObject;
class TListView_Row_ViewModel_Base;
class TListView_Row_ViewModel_List_Base;
class TPrenotazione;
class TPrenotazione_Pagamento;
class TPrenotazione_Pagamento_Elenco;

enum class TPaymentListKind_Enum : int32_t {
    plk_Payments = 0,
    plk_All = 1,
};

struct TPOS_ElencoPagamenti_Riga {
    int32_t Tag = 0;
    QString CCModelId;
    QString Testo;
    QString Dettaglio;
    QString BadgeLettera;      // empty: no badge
    int32_t BadgeNumero = 0;   // shown when 1 or more
    uint32_t BadgeColore = 0;
    QString Importo;           // right-aligned; empty when both amounts are 0
    uint32_t ImportoColore = 0;
};

struct TPOS_ElencoPagamenti_Callout {
    bool Valido = false;
    QString Titolo;
    bool Totali = false;  // the payment row's two "totals" buttons
};

class TPOS_ElencoPagamenti_Model {
public:
    using TStampaPagamentoFn = std::function<bool(const TPrenotazione*, int32_t a_num, int32_t a_modo, QString& a_msg)>;
    using TStampaAcquistoFn = std::function<bool(const TPrenotazione*, int32_t a_num, bool a_numerata, QString& a_msg)>;

    // The receipt printers by default.
    TPOS_ElencoPagamenti_Model();
    ~TPOS_ElencoPagamenti_Model();
    void SetStampa(TStampaPagamentoFn a_pagamento, TStampaAcquistoFn a_acquisto);

    // "Error Message" for a value other than 0 and 1.
    void SetFilter_RowKind(TPaymentListKind_Enum a_kind);
    TPaymentListKind_Enum ListKind() const { return FListKind; }
    // The ledger rebuilt from the booking (none: empty) and the rows for the filter.
    QList<TPOS_ElencoPagamenti_Riga> Carica(const TPrenotazione* a_po);
    void Clear();
    const TContoCorrente_Model_List* Ledger() const { return FCCModelList.get(); }
    // The ledger id of a list tag; empty for none.
    QString IdDelTag(int32_t a_tag) const { return FDict_UIRowTag_CCModelId.value(a_tag); }
    TPOS_ElencoPagamenti_Callout Callout(const QString& a_ccId) const;
    // The copy of a row's document with the print button's mode, on a pool task over a copy of
    // the booking; a_onMessaggio gets "Stampa non riuscita.\n" and the reason of a failure.
    // False (nothing started) for an unknown row or a purchase row without a number.
    bool Ristampa(const QString& a_ccId, int32_t a_modo, QObject* a_context,
                  std::function<void(const QString&)> a_onMessaggio, std::function<void()> a_onFine = {});

    static TPOS_ElencoPagamenti_Riga RigaDi(const TContoCorrente_Model_Row* a_row, int32_t a_tag);
    // "Error Message" for a kind beyond 4.
    static void Badge(TContoCorrente_Model_RowKind_Enum a_kind, QString& a_letter, uint32_t& a_color);

private:
    const TPrenotazione* FModel_Weak = nullptr;
    std::unique_ptr<TContoCorrente_Model_List> FCCModelList;
    QHash<int32_t, QString> FDict_UIRowTag_CCModelId;
    TPaymentListKind_Enum FListKind = TPaymentListKind_Enum::plk_Payments;
    TStampaPagamentoFn FStampaPagamento;
    TStampaAcquistoFn FStampaAcquisto;
};

// The payments of a booking as list rows, in number order.
struct TPOS_ElencoPagamenti_ViewModel_Factory {
    TPOS_ElencoPagamenti_ViewModel_Factory() = delete;
    static std::unique_ptr<TListView_Row_ViewModel_List_Base> ModelList_to_ViewModelList(const TPrenotazione_Pagamento_Elenco* a_list);
    static void ModelList_in_ViewModelList(const TPrenotazione_Pagamento_Elenco* a_list, TListView_Row_ViewModel_List_Base* a_vm);
    static void Update(TListView_Row_ViewModel_Base* a_row, const TPrenotazione_Pagamento* a_p);
};
