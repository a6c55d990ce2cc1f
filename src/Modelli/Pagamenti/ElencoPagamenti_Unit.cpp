/*
 * Flattens bookings into payment rows, then filters, sorts and writes them as CSV.
 * CreaRiepilogoPrenotazione fills the list, with Imposta copying the booking and payment values
 * into each item, so later steps work on the items alone. ToSortedArray chooses items by operation
 * day but orders them by registration day, using precomputed ranks in place of repeated text
 * comparisons. It returns pointers into the list, which CSVText can turn into text. Filling the
 * list again clears it first and leaves earlier arrays dangling.
 */
#include "Modelli/Pagamenti/ElencoPagamenti_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCollator>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace ElencoPagamenti_Unit_detail {

// Whole day numbers compare exactly and ignore the time: 45000.25 and 45000.75 both give 45000.
int64_t ElencoPag_Giorno(TDateTime a_value) { return int64_t(DateTimeCore::DateOf(a_value)); }

QString ElencoPag_Importo(Currency a_value) { return a_value == Currency() ? u"0"_s : Format(u"%m"_s, {a_value}); }

}  // namespace ElencoPagamenti_Unit_detail

using namespace ElencoPagamenti_Unit_detail;

TElencoPagamenti_Item::TElencoPagamenti_Item() : FBookingPayment(std::make_unique<TPrenotazione_Pagamento>()) {}
// Defined here, where TPrenotazione_Pagamento is complete, because the unique_ptr member must be
// able to delete it.
TElencoPagamenti_Item::~TElencoPagamenti_Item() = default;

// Expects a new item and two non-null pointers. Only one of PaymentPos and PaymentNeg is assigned,
// so filling an item a second time could leave the other amount from the first.
void TElencoPagamenti_Item::Imposta(const TPrenotazione* a_po, const TPrenotazione_Pagamento* a_p) {
    FBookingPayment->CopyFrom(a_p);
    // Rows are sorted by this date, so a payment with no registration date takes its operation
    // date and does not sort before all the others.
    PaymentDataOraRegistrazione = a_p->DataOraRegistrazione != 0 ? a_p->DataOraRegistrazione : a_p->DataOraOperazione;
    PaymentCausale = a_p->Causale;
    PaymentCausaleAsDisplayText = a_p->RisolviCausale();
    PaymentDescription = a_p->Descrizione;
    // The amount goes to one side without a sign: -25 gives PaymentNeg 25, and 25 gives PaymentPos
    // 25. With causale 19 a positive 25 also counts as given back and goes to PaymentNeg.
    if (a_p->Importo < Currency())
        PaymentNeg = -a_p->Importo;
    else if (a_p->Causale == 19)
        PaymentNeg = a_p->Importo;
    else
        PaymentPos = a_p->Importo;
    BookingId = a_po->Id;
    BookingCode = a_po->Codice;
    BookingState = a_po->Stato();
    BookingStateAsDisplayText = TPOTipo_Helper::ToDisplayText(a_po->Stato());
    BookingDateStart = a_po->DataOraDa();
    BookingDateEnd = a_po->DataOraA();
    BookingDateClosed = a_po->ConclusoDataOra;
    GuestId = a_po->OspiteId();
    GuestName = a_po->OspiteNome;
    GuestPhone = a_po->OspiteTelefono();
    GuestEMail = a_po->OspiteEmail();
    GuestKind = a_po->OspiteTipo;
    ListinoId = a_po->ListinoId();
    TotaleDaPagare = a_po->TotaleDaPagare;
    TotalePagato = a_po->TotalePagato;
    TotaleRimborsi = a_po->TotaleRimborsi;
    TotaleResiduo = a_po->TotaleResiduo;
    Pagato = a_po->Pagato;
    ModalitaDiPagamento = a_po->ModalitaDiPagamento();
    ContractType = a_po->ContractType;
}

TElencoPagamenti::TElencoPagamenti() = default;
TElencoPagamenti::~TElencoPagamenti() = default;

void TElencoPagamenti::Clear() { FList.clear(); }

void TElencoPagamenti::CreaRiepilogoPrenotazione(const QList<const TPrenotazione*>& a_bookings, bool a_includiAnnullate,
                                                 const TPeriodoPagamenti& a_periodo) {
    // Destroys the previous items, so pointers from an earlier ToSortedArray must no longer be
    // used.
    Clear();
    for (const TPrenotazione* po : a_bookings) {
        if (!po) continue;
        // A cancelled booking left out here cannot be brought back by ToSortedArray, whose own
        // flag can only narrow what was collected.
        if (po->Stato() == TPOTipo_Enum::POTipo_Prenotazione_Annullata && !a_includiAnnullate) continue;
        const TPrenotazione_Pagamento_Elenco* pagamenti = po->PagamentiList_SeEsiste();
        if (!pagamenti || !pagamenti->LIST()) continue;
        // The spots once each, deleted ones left out, ended ones kept: the same for every payment.
        QList<TPosizioneSullaSpiaggia*> posti;
        QSet<QString> celle;
        for (TPosizioneSullaSpiaggia* pss : po->PosizioniSullaSpiaggia()->ToArray()) {
            // The first spot met with a given CellaId is kept and later ones with the same id are
            // dropped, so a cell used in several periods counts once.
            if (!pss || pss->IsDeleted() || celle.contains(pss->CellaId)) continue;
            celle.insert(pss->CellaId);
            posti.append(pss);
        }
        int32_t count = 0;
        const QString sommario = TPrenotazione::Slot_ToShortText_OmbrCodiceListino(posti, count);
        for (const auto& p : *pagamenti->LIST()) {
            if (!p || !a_periodo.Contiene(p->DataOraOperazione)) continue;
            auto item = std::make_unique<TElencoPagamenti_Item>();
            item->Imposta(po, p.get());
            item->BookingSlotsCount = count;
            item->BookingSlotsSummaryText = sommario;
            FList.push_back(std::move(item));
        }
    }
}

QList<TElencoPagamenti_Item*> TElencoPagamenti::ToSortedArray(bool a_includiAnnullate,
                                                              TElencoPagamentiSortGroupBy a_groupBy,
                                                              TDateTime a_primoGiorno, TDateTime a_ultimoGiorno) const {
    // Checked before any work, because the sort below treats every grouping other than plgb_Date
    // as by guest.
    if (a_groupBy != TElencoPagamentiSortGroupBy::plgb_Date && a_groupBy != TElencoPagamentiSortGroupBy::plgb_Guest)
        throw Exception(Format(u"GroupBy: %d."_s, {int32_t(a_groupBy)}));
    // The bounds are cut to whole days as well, so a last day given as 45000 still includes a
    // payment made at 45000.9.
    const int64_t da = ElencoPag_Giorno(a_primoGiorno), a = ElencoPag_Giorno(a_ultimoGiorno);
    struct TKey {
        TElencoPagamenti_Item* Item;
        int64_t Day;
        int32_t Guest;  // rank of the guest name in the locale's order
        int32_t Code;   // rank of the booking code
    };
    std::vector<TKey> keys;
    keys.reserve(FList.size());
    for (const auto& it : FList) {
        if (!it) continue;
        // The filter looks at the operation day while the sort key below takes the registration
        // day. A payment made on day 45000 and registered on 45003 passes a filter ending at
        // 45001, yet sorts under 45003.
        const int64_t g = ElencoPag_Giorno(it->FBookingPayment->DataOraOperazione);
        if (da > 0 && g < da) continue;
        if (a > 0 && g > a) continue;
        if (it->BookingState == TPOTipo_Enum::POTipo_Prenotazione_Annullata && !a_includiAnnullate) continue;
        keys.push_back({it.get(), ElencoPag_Giorno(it->PaymentDataOraRegistrazione), 0, 0});
    }
    // Texts are compared once per distinct value: each gets its rank in the locale's order.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // Gives each key the rank of one of its texts: a_text reads the text from the item and a_set
    // stores the rank in the key. The final sort then compares integers, however many rows share a
    // guest.
    auto rank = [&](auto a_text, auto a_set) {
        QStringList distinct;
        QHash<QString, int32_t> index;
        for (const TKey& k : keys) {
            const QString& t = a_text(k.Item);
            if (!index.contains(t)) {
                // The 0 only marks the text as seen; the real rank replaces it once the texts are
                // sorted.
                index.insert(t, 0);
                distinct.append(t);
            }
        }
        // Each distinct text gets its collation key once; keys then compare as bytes, in the
        // collator's order. The C locale has no such keys that agree with its comparison.
        std::vector<int32_t> order(size_t(distinct.size()));
        // Holds positions in distinct and is sorted in its place, so distinct and sortKeys stay
        // aligned and one position serves both.
        for (int32_t i = 0; i < int32_t(order.size()); ++i) order[size_t(i)] = i;
        std::function<int(int32_t, int32_t)> cmp;
        std::vector<QCollatorSortKey> sortKeys;
        if (collator.locale().language() != QLocale::C) {
            sortKeys.reserve(size_t(distinct.size()));
            for (const QString& t : std::as_const(distinct)) sortKeys.push_back(collator.sortKey(t));
            cmp = [&](int32_t x, int32_t y) {
                // An empty text comes first whatever the collator's keys say, as compare() has it.
                const bool ex = distinct[x].isEmpty(), ey = distinct[y].isEmpty();
                if (ex || ey) return ex == ey ? 0 : ex ? -1 : 1;
                return sortKeys[size_t(x)].compare(sortKeys[size_t(y)]);
            };
        } else {
            cmp = [&](int32_t x, int32_t y) { return collator.compare(distinct[x], distinct[y]); };
        }
        std::sort(order.begin(), order.end(), [&](int32_t x, int32_t y) { return cmp(x, y) < 0; });
        int32_t r = 0;
        // The rank is the position of the first text in a run of equals: with four sorted texts
        // whose second and third compare equal, the ranks are 0, 1, 1, 3. The gap is harmless,
        // since only order and equality matter. Without shared ranks, names the collator treats as
        // equal would be kept apart and the next sort key would not be reached.
        for (int32_t i = 0; i < int32_t(order.size()); ++i) {
            // Equal under the collation: equal rank.
            if (i == 0 || cmp(order[size_t(i - 1)], order[size_t(i)]) != 0) r = i;
            index[distinct[order[size_t(i)]]] = r;
        }
        for (TKey& k : keys) a_set(k, index.value(a_text(k.Item)));
    };
    rank([](const TElencoPagamenti_Item* i) -> const QString& { return i->GuestName; },
         [](TKey& k, int32_t r) { k.Guest = r; });
    // The date order never looks at the booking code, so its rank is worked out only for the guest
    // order and otherwise stays 0.
    if (a_groupBy == TElencoPagamentiSortGroupBy::plgb_Guest)
        rank([](const TElencoPagamenti_Item* i) -> const QString& { return i->BookingCode; },
             [](TKey& k, int32_t r) { k.Code = r; });
    // The last tie-breaker: payments equal on the other keys follow their ordinal position. Rows
    // equal on this too have no guaranteed order.
    const auto pos = [](const TKey& k) { return k.Item->FBookingPayment->PosizioneOrdinale; };
    if (a_groupBy == TElencoPagamentiSortGroupBy::plgb_Date) {
        std::sort(keys.begin(), keys.end(), [&](const TKey& x, const TKey& y) {
            if (x.Day != y.Day) return x.Day < y.Day;
            if (x.Guest != y.Guest) return x.Guest < y.Guest;
            return pos(x) < pos(y);
        });
    } else {
        // The code comes before the day so that guests with the same name but different bookings
        // are not interleaved by date.
        std::sort(keys.begin(), keys.end(), [&](const TKey& x, const TKey& y) {
            if (x.Guest != y.Guest) return x.Guest < y.Guest;
            if (x.Code != y.Code) return x.Code < y.Code;
            if (x.Day != y.Day) return x.Day < y.Day;
            return pos(x) < pos(y);
        });
    }
    QList<TElencoPagamenti_Item*> out;
    out.reserve(qsizetype(keys.size()));
    for (const TKey& k : keys) out.append(k.Item);
    return out;
}

// The 22 names must stay in step with the AddField calls of AddDataRow, which match them by
// position only. A column added or moved in one must be changed in the other.
void TElencoPagamenti_CSVHelper::WriteHeaderRow() {
    static const char16_t* const kHeaders[] = {
        u"DataEOraRegistrazione", u"Causale", u"Descrizione", u"ImportoRicevuto", u"ImportoReso", u"Valuta",
        u"CodicePrenotazione", u"StatoPrenotazione", u"DataInizialePrenotazione", u"DataFinalePrenotazione",
        u"NumeroDiPosti", u"SommarioPosti", u"Cliente", u"ClienteTelefono", u"ClienteEMail", u"ProgressivoCliente",
        u"ModalitaDiPagamento", u"TotaleDaPagare", u"TotalePagato", u"TotaleRimborsi", u"TotaleResiduo", u"Pagato"};
    for (const char16_t* h : kHeaders) AddField(QString::fromUtf16(h));
    EndRow();
}

void TElencoPagamenti_CSVHelper::AddDataRow(const TElencoPagamenti_Item* a_item) {
    if (!a_item) return;
    const TElencoPagamenti_Item& i = *a_item;
    // A missing moment gives an empty field, not the text of day zero.
    AddField(i.PaymentDataOraRegistrazione != 0 ? Momento(i.PaymentDataOraRegistrazione) : QString());
    AddField(i.PaymentCausaleAsDisplayText);
    AddField(i.PaymentDescription);
    // A zero here is written as a bare 0, without the currency format. The booking totals further
    // down go through Soldi even when they are zero.
    AddField(i.PaymentPos == Currency() ? u"0"_s : Soldi(i.PaymentPos));
    AddField(i.PaymentNeg == Currency() ? u"0"_s : Soldi(i.PaymentNeg));
    AddField(Giorno(i.FBookingPayment->DataOraOperazione));
    AddField(i.BookingCode);
    AddField(i.BookingStateAsDisplayText);
    AddField(Giorno(i.BookingDateStart));
    AddField(Giorno(i.BookingDateEnd));
    AddField(QString::number(i.BookingSlotsCount));
    AddField(i.BookingSlotsSummaryText);
    AddField(i.GuestName);
    AddField(i.GuestPhone);
    AddField(i.GuestEMail);
    AddField(QString::number(i.FBookingPayment->PosizioneOrdinale));
    AddField(i.ModalitaDiPagamento);
    AddField(Soldi(i.TotaleDaPagare));
    AddField(Soldi(i.TotalePagato));
    AddField(Soldi(i.TotaleRimborsi));
    AddField(Soldi(i.TotaleResiduo));
    AddField(i.Pagato ? u"PAGATO"_s : u"NON PAGATO"_s);
    EndRow();
    // Reached only for a written row, so null items are not counted.
    ++FDataRowCount;
}

// The raw integer is the cache key, so equal amounts share one text and no rounding is involved.
QString TElencoPagamenti_CSVHelper::Soldi(Currency a_value) {
    auto it = FSoldi.find(a_value.Raw());
    if (it == FSoldi.end()) it = FSoldi.insert(a_value.Raw(), Format(u"%m"_s, {a_value}));
    return it.value();
}

// The cache key is the whole day, so 45000.25 and 45000.75 share the text made for 45000. The
// negated test also catches NaN, which has no valid conversion to an integer.
QString TElencoPagamenti_CSVHelper::Giorno(TDateTime a_value) {
    // Only the day is shown; days before 1899-12-30 are left to the formatter as they are.
    if (!(a_value >= 0)) return DateToStr(a_value);
    const int64_t day = int64_t(a_value);
    auto it = FGiorni.find(day);
    if (it == FGiorni.end()) it = FGiorni.insert(day, DateToStr(TDateTime(day)));
    return it.value();
}

// Keyed by the full value because the text includes the time: two moments of the same day need
// separate entries.
QString TElencoPagamenti_CSVHelper::Momento(TDateTime a_value) {
    auto it = FMomenti.find(a_value);
    if (it == FMomenti.end()) it = FMomenti.insert(a_value, DateTimeToStr(a_value));
    return it.value();
}

// Each call uses its own helper, so cached texts and the row count never carry over between
// exports. Rows keep the order of a_items.
QString TElencoPagamenti_CSVHelper::CSVText(const QList<TElencoPagamenti_Item*>& a_items) {
    TElencoPagamenti_CSVHelper csv;
    for (const TElencoPagamenti_Item* i : a_items) csv.AddDataRow(i);
    return csv.ToString();
}
