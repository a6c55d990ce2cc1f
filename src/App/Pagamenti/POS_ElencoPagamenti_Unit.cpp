/*
 * Turns a booking's account into the rows of a payments list, describes a chosen row and prints
 * its receipt again. Carica comes first: it builds FCCModelList from the booking and keeps both,
 * and Callout and Ristampa then look rows up in them by account id. A row refers either to a
 * payment, by a number of at least 1, or to a purchase, by an id held as text, and that difference
 * decides the number shown, the title and the receipt printed. The factory at the end is
 * independent of this state and fills generic list rows straight from a booking's payments.
 */
#include "App/Pagamenti/POS_ElencoPagamenti_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Foundation/POS_Calcoli_Helper_Unit.h"
#include "App/Pagamenti/POS_Pagamenti_Aggiungi_Unit.h"
#include "Printing/StampaRicevute_Copie_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;
using ElencoPagamentiKind = TContoCorrente_Model_RowKind_Enum;

TPOS_ElencoPagamenti_Model::TPOS_ElencoPagamenti_Model()
    : FStampaPagamento([](const TPrenotazione* a_po, int32_t a_num, int32_t a_modo, QString& a_msg) {
          return TStampaRicevute_Copie::StampaRicevutaDiPagamento(a_po, a_num, a_modo, a_msg);
      }),
      FStampaAcquisto([](const TPrenotazione* a_po, int32_t a_num, bool a_numerata, QString& a_msg) {
          return TStampaRicevute_Copie::StampaRicevutaDiAcquisto(a_po, a_num, a_numerata, a_msg);
      }) {}

TPOS_ElencoPagamenti_Model::~TPOS_ElencoPagamenti_Model() = default;

// Replaces both printing functions together. Ristampa copies the one it needs when it starts, so a
// reprint already under way keeps the function it began with.
void TPOS_ElencoPagamenti_Model::SetStampa(TStampaPagamentoFn a_pagamento, TStampaAcquistoFn a_acquisto) {
    FStampaPagamento = std::move(a_pagamento);
    FStampaAcquisto = std::move(a_acquisto);
}

// Other kinds throw before the assignment, so the earlier filter stays in force. Rows already
// returned do not change: the filter is read by the next Carica.
void TPOS_ElencoPagamenti_Model::SetFilter_RowKind(TPaymentListKind_Enum a_kind) {
    if (a_kind != TPaymentListKind_Enum::plk_Payments && a_kind != TPaymentListKind_Enum::plk_All)
        throw Exception(u"Error Message"_s);
    FListKind = a_kind;
}

// Until the next Carica, Callout returns an answer that is not valid and Ristampa returns false.
// The tag dictionary is left alone, so numbering goes on from where it was.
void TPOS_ElencoPagamenti_Model::Clear() {
    FModel_Weak = nullptr;
    FCCModelList.reset();
}

void TPOS_ElencoPagamenti_Model::Badge(ElencoPagamentiKind a_kind, QString& a_letter, uint32_t& a_color) {
    switch (a_kind) {
        case ElencoPagamentiKind::rs_NonSpecificato: a_letter.clear(); a_color = 0; return;
        case ElencoPagamentiKind::rs_Debit: a_letter = u"D"_s; a_color = 0xFFFFA500u; return;
        case ElencoPagamentiKind::rs_Payment: a_letter = u"P"_s; a_color = 0xFF90EE90u; return;
        case ElencoPagamentiKind::rs_Credit: a_letter = u"C"_s; a_color = 0xFF800080u; return;
        case ElencoPagamentiKind::rs_Reset: a_letter = u"R"_s; a_color = 0xFF000000u; return;
    }
    // Each known kind returns inside the switch, so this is reached by a value outside the
    // enumeration.
    throw Exception(u"Error Message"_s);
}

TPOS_ElencoPagamenti_Riga TPOS_ElencoPagamenti_Model::RigaDi(const TContoCorrente_Model_Row* a_r, int32_t a_tag) {
    TPOS_ElencoPagamenti_Riga out;
    out.Tag = a_tag;
    out.CCModelId = a_r->FId;
    out.Testo = a_r->FDescription.isEmpty() ? u"DESCRIZIONE ASSENTE"_s : a_r->FDescription;
    // The payment number wins when it is at least 1; otherwise the purchase id is read as a
    // number. With no payment number, " 12 " gives 12, and text that is not a number gives 0.
    const int32_t n = a_r->FSourceRef_PaymentNum >= 1 ? a_r->FSourceRef_PaymentNum : a_r->FSourceRef_PurchaseId.trimmed().toInt();
    out.Dettaglio = Format(u"%s num. %d, data: %s"_s, {TContoCorrente_Model_RowKind_EnumHelper::ToDisplayText(a_r->FRowKind), n,
                                                       DateTimeToStr(a_r->FOperationDateTimeUTC)});
    Badge(a_r->FRowKind, out.BadgeLettera, out.BadgeColore);
    out.BadgeNumero = n;
    // An amount that is zero is left out. With FDare 0 and FAvere 50 just the 50 appears, with
    // both zero the text is empty, and with both set they are joined, FDare first.
    const bool noD = a_r->FDare == Currency(), noA = a_r->FAvere == Currency();
    if (noD && noA) {
        out.Importo.clear();
    } else if (noD) {
        out.Importo = Format(u"%m"_s, {a_r->FAvere});
        out.ImportoColore = 0xFF228B22u;
    } else if (noA) {
        out.Importo = Format(u"%m"_s, {a_r->FDare});
        out.ImportoColore = 0xFFFFA500u;
    } else {
        out.Importo = Format(u"%m  %m"_s, {a_r->FDare, a_r->FAvere});
        out.ImportoColore = 0xFF000000u;
    }
    return out;
}

QList<TPOS_ElencoPagamenti_Riga> TPOS_ElencoPagamenti_Model::Carica(const TPrenotazione* a_po) {
    FModel_Weak = a_po;
    QList<TPOS_ElencoPagamenti_Riga> out;
    if (!a_po) {
        FCCModelList.reset();
        return out;
    }
    // The previous account list is replaced here, so row pointers taken from it must not be kept
    // across a reload; the rows returned carry the id instead.
    FCCModelList = TContoCorrente_Model_Factory::CreateCC(a_po);
    for (const TContoCorrente_Model_Row* r : FCCModelList->ToArray(TContoCorrente_Model_OrderBy_Enum::lvrob_DateDESC)) {
        if (r->FRowKind != ElencoPagamentiKind::rs_Payment && FListKind != TPaymentListKind_Enum::plk_All) continue;
        // Tags stay unique across reloads: the dictionary only grows.
        const int32_t tag = int32_t(FDict_UIRowTag_CCModelId.size()) + 1;
        // After a first load of 5 rows, a reload of 3 gets the tags 6, 7 and 8, and the tags 1 to
        // 5 still lead to the ids they were given.
        FDict_UIRowTag_CCModelId.insert(tag, r->FId);
        out.append(RigaDi(r, tag));
    }
    return out;
}

TPOS_ElencoPagamenti_Callout TPOS_ElencoPagamenti_Model::Callout(const QString& a_ccId) const {
    TPOS_ElencoPagamenti_Callout out;
    const TContoCorrente_Model_Row* r = FCCModelList && !a_ccId.isEmpty() ? FCCModelList->Find(a_ccId) : nullptr;
    // Valido is set after this test, so an empty or unknown id, or no loaded booking, leaves it
    // unset.
    if (!r || !FModel_Weak) return out;
    out.Valido = true;
    out.Titolo = TContoCorrente_Model_RowKind_EnumHelper::ToDisplayText(r->FRowKind);
    if (r->FSourceRef_PaymentNum >= 1) {
        out.Titolo += u"\n"_s;
        const auto* list = FModel_Weak->PagamentiList_SeEsiste();
        // The payment line is added when the booking still has a payment with that number; the
        // account row alone is not enough.
        if (list && list->FindBy_PosizioneOrdinale(r->FSourceRef_PaymentNum))
            out.Titolo += Format(TTraduci::Id(2646), {r->FSourceRef_PaymentNum, DateTimeToStr(r->FOperationDateTimeUTC)});
    }
    out.Titolo += u"\n"_s + r->FDescription;
    out.Totali = r->FSourceRef_PaymentNum >= 1;
    return out;
}

// False means that nothing was started and neither callback will be called. True means that the
// print was handed to the pool, not that it succeeded.
bool TPOS_ElencoPagamenti_Model::Ristampa(const QString& a_ccId, int32_t a_modo, QObject* a_context,
                                          std::function<void(const QString&)> a_onMessaggio, std::function<void()> a_onFine) {
    const TContoCorrente_Model_Row* r = FCCModelList && FModel_Weak ? FCCModelList->Find(a_ccId) : nullptr;
    if (!r) return false;
    TPOS_StampaPagamentoDopoRegistrazione::TStampaFn fn;
    int32_t num = 0;
    if (r->FSourceRef_PaymentNum >= 1) {
        num = r->FSourceRef_PaymentNum;
        fn = FStampaPagamento;
    } else {
        bool ok = false;
        num = r->FSourceRef_PurchaseId.trimmed().toInt(&ok);
        // Stricter than the list, which shows 0 for an id that is not a number: without a positive
        // purchase number there is no receipt to ask for.
        if (!ok || num <= 0) return false;
        const auto acquisto = FStampaAcquisto;
        // Gives the purchase function the shape of the payment one. The mode becomes a flag, so 0
        // and 1 ask for a numbered receipt and 2 does not. It captures a copy of the function and
        // not the model, which need not outlive the print.
        fn = [acquisto](const TPrenotazione* a_po, int32_t a_num, int32_t a_m, QString& a_msg) {
            return acquisto(a_po, a_num, a_m == 0 || a_m == 1, a_msg);
        };
    }
    TPOS_StampaPagamentoDopoRegistrazione::AvviaSuPool(FModel_Weak, num, a_modo, fn, a_context, std::move(a_onMessaggio),
                                                       std::move(a_onFine));
    return true;
}

std::unique_ptr<TListView_Row_ViewModel_List_Base> TPOS_ElencoPagamenti_ViewModel_Factory::ModelList_to_ViewModelList(
    const TPrenotazione_Pagamento_Elenco* a_list) {
    auto vm = std::make_unique<TListView_Row_ViewModel_List_Base>();
    ModelList_in_ViewModelList(a_list, vm.get());
    return vm;
}

// Rows are appended and a_vm is not emptied first, so filling the same list twice doubles them. A
// null payments list adds nothing, and ModelList_to_ViewModelList then returns an empty list, not
// null.
void TPOS_ElencoPagamenti_ViewModel_Factory::ModelList_in_ViewModelList(const TPrenotazione_Pagamento_Elenco* a_list,
                                                                        TListView_Row_ViewModel_List_Base* a_vm) {
    if (!a_list || !a_vm) return;
    for (const TPrenotazione_Pagamento* p : a_list->ToArray(TPrenotazione_Pagamento_Elenco_OrderBy_Enum::ppeobPosizioneOrdinale)) {
        auto row = std::make_unique<TListView_Row_ViewModel_Base>();
        Update(row.get(), p);
        a_vm->Internal_Add(std::move(row));
    }
}

void TPOS_ElencoPagamenti_ViewModel_Factory::Update(TListView_Row_ViewModel_Base* a_row, const TPrenotazione_Pagamento* a_p) {
    if (!a_row || !a_p) return;
    a_row->SetModelId(QString::number(a_p->PosizioneOrdinale));
    a_row->SetModelType(4);
    a_row->SetText(Format(TTraduci::Id(2646), {a_p->PosizioneOrdinale, DateTimeToStr(a_p->DataOraOperazione)}));
    // The cut to 40 characters comes before the replacement, so a line break inside the cut, two
    // characters turned into one space, leaves 39.
    a_row->SetDetail(a_p->Descrizione.left(40).replace(u"\r\n"_s, u" "_s));
    a_row->SetTestoAllineatoADestra(POS_Calcoli_Helper::CurrencyToDisplayText(a_p->Importo));
    a_row->SetImageName(QString());
    a_row->SetColor(0);
}
