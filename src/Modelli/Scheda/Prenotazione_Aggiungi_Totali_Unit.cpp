/*
 * Reads a purchase's totals for display and turns a value typed on the keypad into a change of the
 * purchase. Each calculation goes through one guarded read of CalcolaTotali, so a purchase that
 * cannot be priced comes back as a result that is not OK instead of an exception. A typed discount
 * is stored as it is, a typed paid amount or residual becomes a cash payment, and a typed grand
 * total becomes a discount or, when there is no priced amount, a row price. Nothing is kept
 * between calls: the totals are computed again from the purchase, and limits are checked before
 * anything is written to it.
 */
#include "Modelli/Scheda/Prenotazione_Aggiungi_Totali_Unit.h"

#include <QList>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/POS_InformazioniPerCreareNuovoDocumento_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_PagamentoVeloce_Helper_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"

namespace Prenotazione_Aggiungi_Totali_Unit_detail {
namespace {

using K = TView_ModalKeyboard_Kind_Enum;

// Replaces the discount instead of adding to it. Callers work out a_valore from totals taken
// before any discount, so an earlier discount left in place would count twice.
void ImpostaScontoValore(TPOS_Acquisto* a_acquisto, Currency a_valore) {
    a_acquisto->ScontoDescrizione.Clear();
    a_acquisto->ScontoDescrizione.ImpostaValore(a_valore);
}

// Rewrites the whole payment as cash. Both callers pass a_contanti and a_credito so that they add
// up to a_totale; keep that sum, since Amount is not derived from the other two.
void ImpostaPagamentoContanti(TPOS_Acquisto* a_acquisto, Currency a_totale, Currency a_contanti, Currency a_credito) {
    TPOS_Acquisto_Pagamento_Info* info = a_acquisto->PagamentoInfo();
    info->Clear();
    info->PaymentMode = TPOS_Acquisto_PagamentoModo_Enum::pos_apm_Cash;
    TPOS_Acquisto_Pagamento_Cash_Info* cash = info->CashInfo();
    cash->Amount = a_totale;
    cash->Cash = a_contanti;
    cash->ResiduoACredito = a_credito;
}

// The totals, or not valid when a row cannot be priced (its calculation raises).
TAcquisti_RowModelList_CalcolaTotaliResult Totali(const TPOS_Acquisto* a_acquisto) {
    // Only Exception is caught; other exception types pass through. Callers must test RisultatoOK
    // before they use an amount, because the fallback result carries no real figures.
    try {
        return a_acquisto->CalcolaTotali();
    } catch (const Exception&) {
        return {};
    }
}

// What the discount may take off at most: the total left after the agreement.
Currency ScontoMassimo(const TAcquisti_RowModelList_CalcolaTotaliResult& a_t) {
    // Abs() makes the sign of the agreement irrelevant: a total of 100 with an agreement of 10 or
    // -10 leaves 90. The result drops below zero when the agreement exceeds the total.
    return a_t.UndiscountedTotal - a_t.Convenzione_Valore.Abs();
}

// Used for the limit quoted in messages, not for the comparison itself. With a total of 50 and an
// agreement of 60 the limit is -10, and the operator reads 0.
Currency AlmenoZero(Currency a_v) { return a_v > Currency() ? a_v : Currency(); }

}  // namespace
}  // namespace Prenotazione_Aggiungi_Totali_Unit_detail

using namespace Prenotazione_Aggiungi_Totali_Unit_detail;

QString TPrenotazione_Aggiungi_Totali::Convenzione_DisplayText(bool a_usa, const QString& a_nome, Currency a_perc) {
    if (!a_usa) return QStringLiteral("Non convenzionato");
    // A whole percentage is printed as an integer, so 10 gives "10%"; any other value keeps its
    // decimals, which %d would lose.
    const QString perc = a_perc.IsWhole() ? Format(QStringLiteral("%d%%"), {a_perc.Trunc()})
                                          : Format(QStringLiteral("%f%%"), {a_perc.ToDouble()});
    return Format(QStringLiteral("%s %s"), {a_nome, perc});
}

TTotals_Values TPrenotazione_Aggiungi_Totali::Calcola(const TPOS_Acquisto* a_acquisto, bool& a_valido) {
    TTotals_Values v;
    v.Clear();
    // Set before the first return, so a null purchase and one that cannot be priced both leave it
    // false with cleared values.
    a_valido = false;
    if (!a_acquisto) return v;
    const TAcquisti_RowModelList_CalcolaTotaliResult t = Totali(a_acquisto);
    if (!t.RisultatoOK) return v;
    a_valido = true;
    v.SubTotal_PrimaDiConvenzioneESconti = t.UndiscountedTotal;
    v.Convenzione_DisplayText = Convenzione_DisplayText(t.Convenzione_Usa, t.Convenzione_Nome, t.Convenzione_Perc);
    v.ScontoConvenzione = t.Convenzione_Valore;
    v.Discount = t.Discount;
    v.GeneralTotal = t.Grandtotal;
    v.Payd = t.Versato;
    v.NotPayd = t.Bilancio;
    return v;
}

QString TPrenotazione_Aggiungi_Totali::TitoloTastiera(TView_ModalKeyboard_Kind_Enum a_kind) {
    switch (a_kind) {
        case K::vmkk_PriceToOrder: return QStringLiteral("Totale generale");
        case K::vmkk_TotalePagato_Anticipo: return QStringLiteral("Pagato / Anticipo");
        case K::vmkk_Residuo_ACredito: return QStringLiteral("Residuo / A credito");
        case K::vmkk_Discount: return QStringLiteral("Sconti");
        // Any kind other than the four above is a caller's error and raises, here and in
        // ValoreInizialeTastiera, instead of opening a keypad with a wrong title or value.
        default: throw Exception(ErrorMessageText());
    }
}

Currency TPrenotazione_Aggiungi_Totali::ValoreInizialeTastiera(TView_ModalKeyboard_Kind_Enum a_kind,
                                                               const TTotals_Values& a_mostrati,
                                                               const TPOS_Acquisto* a_acquisto) {
    switch (a_kind) {
        case K::vmkk_Discount: return a_mostrati.Discount;
        case K::vmkk_PriceToOrder: return a_mostrati.GeneralTotal;
        case K::vmkk_TotalePagato_Anticipo: {
            bool valido = false;
            // The validity flag is not looked at: without a purchase or valid totals the amounts
            // are cleared, so the keypad starts at 0.
            return Calcola(a_acquisto, valido).GeneralTotal;
        }
        case K::vmkk_Residuo_ACredito: return a_mostrati.NotPayd;
        default: throw Exception(ErrorMessageText());
    }
}

TTotali_ValoreDigitato_Esito TPrenotazione_Aggiungi_Totali::ApplicaValoreDigitato(
    TPOS_Acquisto* a_acquisto, TView_ModalKeyboard_Kind_Enum a_kind, bool a_confermato, Currency a_valore,
    const TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione& a_infoIngresso) {
    TTotali_ValoreDigitato_Esito esito;
    // A cancelled keypad ends here, before the kind is examined: the default outcome closes it
    // with no message and no change.
    if (!a_confermato) return esito;
    const Currency T = a_valore;
    // Of the kinds listed, only vmkk_PriceToOrder leaves the switch and reaches the code below;
    // the others return or throw.
    switch (a_kind) {
        case K::vmkk_AmountToOrder:
        case K::vmkk_ChangePrice:
        case K::vmkk_AddQuantity:
        case K::vmkk_RemoveQuantity:
            throw Exception(ErrorMessageText());
        case K::vmkk_NumeroDiPersone:
        case K::vmkk_DiscountedPrice:
            return esito;
        case K::vmkk_Discount: {
            if (!a_acquisto) return esito;
            // The totals take off the discount's size: no larger than what is left to discount.
            const auto t = Totali(a_acquisto);
            // The size is compared, so the sign typed does not get round the limit: with 100 less
            // an agreement of 10, both 95 and -95 are refused and 90 is accepted.
            if (t.RisultatoOK && T.Abs() > ScontoMassimo(t)) {
                esito.TastieraDaChiudere = false;
                esito.Messaggio = Testo_ScontoOltreIlTotale(AlmenoZero(ScontoMassimo(t)));
                return esito;
            }
            ImpostaScontoValore(a_acquisto, T);
            esito.AcquistoModificato = true;
            return esito;
        }
        case K::vmkk_TotalePagato_Anticipo:
        case K::vmkk_Residuo_ACredito: {
            if (!a_acquisto) return esito;
            const auto t = Totali(a_acquisto);
            if (!t.RisultatoOK) return esito;
            // Paid and residual each between 0 and the grand total: neither turns the other negative.
            const bool pagato = a_kind == K::vmkk_TotalePagato_Anticipo;
            QString rifiuto;
            // A negative grand total is tested first, because no amount could then lie between 0
            // and it. ControllaDenaro supplies the reason, and its text cannot be empty in this
            // case.
            if (t.Grandtotal < Currency())
                rifiuto = ControllaDenaro(a_acquisto);
            else if (T < Currency())
                rifiuto = pagato ? Testo_PagatoNegativo() : Testo_ResiduoNegativo();
            else if (T > t.Grandtotal)
                rifiuto = pagato ? Testo_PagatoOltreIlTotale(t.Grandtotal) : Testo_ResiduoOltreIlTotale(t.Grandtotal);
            if (!rifiuto.isEmpty()) {
                esito.TastieraDaChiudere = false;
                esito.Messaggio = rifiuto;
                return esito;
            }
            // The typed value fixes one part and the other is the remainder. With a grand total of
            // 80, typing 30 as paid stores cash 30 and credit 50; typing 30 as residual stores
            // cash 50 and credit 30.
            if (a_kind == K::vmkk_TotalePagato_Anticipo)
                ImpostaPagamentoContanti(a_acquisto, t.Grandtotal, T, t.Grandtotal - T);
            else
                ImpostaPagamentoContanti(a_acquisto, t.Grandtotal, t.Grandtotal - T, T);
            esito.AcquistoModificato = true;
            return esito;
        }
        case K::vmkk_PriceToOrder:
            break;
    }

    // A typed grand total.
    if (!a_acquisto) {
        // Unlike the discount and payment kinds, a grand total that cannot be applied for lack of
        // a purchase or of valid totals keeps the keypad open.
        esito.TastieraDaChiudere = false;
        return esito;
    }
    const auto t = Totali(a_acquisto);
    if (!t.RisultatoOK) {
        esito.TastieraDaChiudere = false;
        return esito;
    }
    if (T < Currency()) {
        esito.TastieraDaChiudere = false;
        esito.Messaggio = Testo_TotaleNegativo();
        return esito;
    }
    // The total after the agreement but before the discount, so the present discount plays no
    // part. With 100 less 10, A is 90: typing 80 stores a discount of 10 whatever it was before,
    // and typing 95 is refused because a discount cannot raise a price.
    const Currency A = t.UndiscountedTotal - t.Convenzione_Valore;
    if (A > Currency(0) && T > A) {
        esito.TastieraDaChiudere = false;
        esito.Messaggio = Testo_TroppoGrande();
        return esito;
    }
    if (T <= A) {
        ImpostaScontoValore(a_acquisto, A - T);
        esito.AcquistoModificato = true;
        return esito;
    }

    // Nothing priced to take it off from: a new spot row takes the typed total.
    QList<TAcquisti_RowModel*> posti;
    // Counts every row not deleted, including existing spots opened for editing. Those are kept
    // out of posti, so their price is not overwritten, yet they still prevent the entrance-only
    // case below.
    int nonEliminate = 0;
    for (TAcquisti_RowModel* r : a_acquisto->ToArray()) {
        if (r->IsDeleted) continue;
        ++nonEliminate;
        if (r->ModelType == TModelTypes::Posto && !r->SOLO_IN_MEMORIA_PostoEsistenteDaEditare) posti.append(r);
    }
    if (!posti.isEmpty()) {
        Currency altri;
        // Starts at 1 because the first spot absorbs the difference. If the other spots cost 20
        // and 30 and the typed total is 120, the first one is set to 70.
        for (qsizetype i = 1; i < posti.size(); ++i) altri += posti[i]->PrezzoTotale;
        posti.first()->ImpostaPrezzo_Manuale_Totale_vFeb2017(T - altri);
        esito.AcquistoModificato = true;
        esito.RigaPosto_ViewModelId = posti.first()->ViewModelId();
        return esito;
    }
    TAcquisti_RowModel* ingresso = TPOS_Acquisto_PagamentoVeloce_Helper::GetRow(a_acquisto);
    // True when the purchase has no live rows, or when its single live row is the one the helper
    // finds. A deleted helper row does not count as that live row.
    const bool soloIngresso = nonEliminate == 0 || (nonEliminate == 1 && ingresso && !ingresso->IsDeleted);
    if (soloIngresso) {
        if (ingresso && !t.UndiscountedTotal.IsZero()) ImpostaScontoValore(a_acquisto, t.UndiscountedTotal - T);
        TPOS_Acquisto_PagamentoVeloce_Helper::Add_or_Update_Row(a_acquisto, T, a_infoIngresso);
        esito.AcquistoModificato = true;
        return esito;
    }
    // Rows that carry no price: a discount of T - (total + row discounts) would turn the grand
    // total into -T, as the totals subtract the discount's absolute value. Refused instead.
    esito.TastieraDaChiudere = false;
    esito.Messaggio = Testo_TroppoGrande();
    return esito;
}

QString TPrenotazione_Aggiungi_Totali::ControllaDenaro(const TPOS_Acquisto* a_acquisto) {
    if (!a_acquisto) return QString();
    const auto t = Totali(a_acquisto);
    if (!t.RisultatoOK) return QString();  // the save refuses totals it cannot compute on its own
    // Order matters: an excessive discount can also make the grand total negative, and this
    // message names the limit to correct. The later tests then deal with causes other than the
    // discount.
    if (t.Discount.Abs() > ScontoMassimo(t)) return Testo_ScontoOltreIlTotale(AlmenoZero(ScontoMassimo(t)));
    if (t.Grandtotal < Currency()) return Testo_TotaleNegativo();
    if (t.Versato < Currency()) return Testo_PagatoNegativo();
    // A negative balance means more was paid than is due, so the limit quoted is the grand total.
    if (t.Bilancio < Currency()) return Testo_PagatoOltreIlTotale(t.Grandtotal);
    return QString();
}

QString TPrenotazione_Aggiungi_Totali::Testo_ScontoOltreIlTotale(Currency a_massimo) {
    return Format(QStringLiteral("Lo sconto non può superare il totale: al massimo %m."), {a_massimo});
}
QString TPrenotazione_Aggiungi_Totali::Testo_PagatoOltreIlTotale(Currency a_massimo) {
    return Format(QStringLiteral("Il pagato non può superare il totale da pagare: al massimo %m."), {a_massimo});
}
QString TPrenotazione_Aggiungi_Totali::Testo_ResiduoOltreIlTotale(Currency a_massimo) {
    return Format(QStringLiteral("Il residuo non può superare il totale da pagare: al massimo %m."), {a_massimo});
}
