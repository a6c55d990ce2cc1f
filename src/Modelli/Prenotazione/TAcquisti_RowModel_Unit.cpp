/*
 * Holds what a purchase row can work out about itself: its days, its amounts and the effect of
 * prices typed by hand. CalcolaPrezzoTotaleDiRiga leads the calculation: it asks
 * DeterminaFattoreMoltTempo how many price units the bought time makes, multiplies, then applies
 * discount and VAT without changing the row. The manual price methods store both a unit price and
 * a total, and PrioritaPrezzoTotale decides which of them the calculation trusts. Seasonal rows
 * depend on the configured seasons and on the current year.
 */
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <atomic>
#include <cmath>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Incremented before use, so the first row gets 1. Only the default constructor draws a number;
// copying a row does not.
std::atomic<int32_t> g_rowViewModelId{0};

// The whole day number. An unset date, or a bare time such as 0.5, gives 0, which the callers read
// as no date.
int64_t TAcquisti_RowModel_Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

// Being noreturn, it can end a function that returns a value, and a case that calls it does not
// run on into the next one.
[[noreturn]] void RaiseErrorMessage() { throw Exception(ErrorMessageText()); }

// The first and last day of the seasons of the current year, else 1 March to 31 October.
bool StagioneDellAnnoCorrente(TDateTime& a_start, TDateTime& a_end, bool a_usaDefault) {
    a_start = 0;
    a_end = 0;
    const std::shared_ptr<const TStagioni> stagioni = TStagioniApplicazione::Get();
    if (stagioni && stagioni->FindMinMax_InTuttiIGruppi(true, a_start, a_end)) {
        a_start = TDateTime(TAcquisti_RowModel_Giorno(a_start));
        a_end = TDateTime(TAcquisti_RowModel_Giorno(a_end));
        return true;
    }
    // GetDate asks for the default, so a seasonal row has days even without configured seasons;
    // ImpostaStagionale does not, and refuses to make a row seasonal on an assumed period.
    if (!a_usaDefault) return false;
    const int year = DateTimeCore::YearOf(TClock::Today());
    a_start = DateTimeCore::EncodeDate(year, 3, 1);
    a_end = DateTimeCore::EncodeDate(year, 10, 31);
    return true;
}

}  // namespace

// Both raw values carry four decimals, so their product carries eight; dividing by 100 x kScale
// applies the percentage and returns to four in one rounding. 50.00 at 22 % is 500000 x 220000 /
// 1000000 = 110000, that is 11.00. The product is formed in 128 bits so that it does not overflow.
Currency Acquisti_PercentualeDi(Currency a_amount, Currency a_perc) {
    const __int128 num = __int128(a_amount.Raw()) * __int128(a_perc.Raw());
    return Currency::FromRaw(CurrencyMath::DivRoundHalfEven(num, __int128(100) * Currency::kScale));
}

// -------------------------------------------------------------------------------------------------
// Kinds and units

QString TModelTypeHelper::ToDisplayText(TModelType a_modelType) {
    // The kind is a plain integer, so a value outside the constants gets a text of its own instead
    // of an exception.
    switch (a_modelType) {
        case TModelTypes::NonSpecificato:
            return TTraduci::Id(2773);
        case TModelTypes::Risorsa:
            return TTraduci::Id(2774);
        case TModelTypes::Pacchetto:
            return TTraduci::Id(2775);
        case TModelTypes::Acquisto:
            return TTraduci::Id(2776);
        case TModelTypes::Pagamento:
            return TTraduci::Id(2777);
        case TModelTypes::PagamentoRapido:
            return u"Pagamento"_s;
        case TModelTypes::Posto:
            return u"Posto"_s;
        default:
            return TTraduci::Id(2778);
    }
}

QString TPrezzoUdM_Helper::ToDisplayText(TPrezzoUdM_Enum a_value) {
    switch (a_value) {
        // An unspecified unit reads as a piece, just as DeterminaFattoreMoltTempo counts both as
        // 1.
        case TPrezzoUdM_Enum::pudm_NonSpecificato:
        case TPrezzoUdM_Enum::pudm_Pezzo:
            return TTraduci::Id(2450);
        case TPrezzoUdM_Enum::pudm_Ora:
            return TTraduci::Id(2451);
        case TPrezzoUdM_Enum::pudm_MezzaGiornata:
            return TTraduci::Id(2452);
        case TPrezzoUdM_Enum::pudm_Giorno:
            return TTraduci::Id(2453);
    }
    RaiseErrorMessage();
}

// -------------------------------------------------------------------------------------------------
// TQtaTempo

bool TQtaTempo::IsEmpty() const {
    // Setting the unit is not enough: after ImpostaGiorni(0) the time is still empty.
    return !(UdM != TQtaTempo_UdM_Enum::qt_udm_NonSpecificato && (Ore != 0 || Giorni != 0));
}

// Days come before hours in the parameters, although the fields are declared the other way round.
void TQtaTempo::Imposta(TQtaTempo_UdM_Enum a_udm, int32_t a_gg, int32_t a_ore) {
    UdM = a_udm;
    Giorni = a_gg;
    Ore = a_ore;
}

void TQtaTempo::ImpostaGiorni(int32_t a_gg) {
    // Clears old hours too; with an hourly price DeterminaFattoreMoltTempo would otherwise add
    // them to the days.
    Clear();
    UdM = TQtaTempo_UdM_Enum::qt_udm_Giorni;
    Giorni = a_gg;
}

QString TQtaTempo::ToDisplayText_Short() const {
    switch (UdM) {
        case TQtaTempo_UdM_Enum::qt_udm_NonSpecificato:
            return {};
        case TQtaTempo_UdM_Enum::qt_udm_Ore:
            return Format(TTraduci::Id(2447), {Ore});
        case TQtaTempo_UdM_Enum::qt_udm_Giorni:
            return Format(TTraduci::Id(2448), {Giorni});
    }
    RaiseErrorMessage();
}

Currency TQtaTempo::GetNumeroDiOreEquivalente() const {
    if (UdM == TQtaTempo_UdM_Enum::qt_udm_Ore) return Currency(Ore);
    // Two days give 48 hours; zero or negative days give zero.
    if (UdM == TQtaTempo_UdM_Enum::qt_udm_Giorni && Giorni > 0) return Currency(Giorni) * Currency(24);
    return {};
}

Currency TQtaTempo::GetNumeroDiGiorniEquivalente() const {
    // A fraction to four decimals, not started days: 36 hours give 1.5 and 10 hours 0.4167.
    if (UdM == TQtaTempo_UdM_Enum::qt_udm_Ore && Ore > 0) return Currency(Ore) / Currency(24);
    if (UdM == TQtaTempo_UdM_Enum::qt_udm_Giorni) return Currency(Giorni);
    return {};
}

int32_t TQtaTempo::GetNumeroDiGiorni_AsInt() const {
    // Adding 23 before the integer division rounds up: 25 + 23 = 48 gives 2, while 24 + 23 = 47
    // still gives 1.
    if (UdM == TQtaTempo_UdM_Enum::qt_udm_Ore && Ore > 0) return (Ore + 23) / 24;
    if (UdM == TQtaTempo_UdM_Enum::qt_udm_Giorni) return Giorni;
    return 0;
}

// Hours are not split into days: 30 hours come back as 0 days and 30 hours. False means that
// neither value is positive.
bool TQtaTempo::GetGGeHH(int32_t& a_gg, int32_t& a_hh) const {
    a_gg = 0;
    a_hh = 0;
    if (UdM == TQtaTempo_UdM_Enum::qt_udm_Ore) a_hh = Ore;
    if (UdM == TQtaTempo_UdM_Enum::qt_udm_Giorni) a_gg = Giorni;
    return a_gg > 0 || a_hh > 0;
}

// -------------------------------------------------------------------------------------------------
// VAT

TAliquotaIVA_Risultato TAliquotaIVA_Descrizione::Calcola(Currency a_imponibileIVA) const {
    TAliquotaIVA_Risultato r;
    if (AliquotaIVA_Tipo != TAliquotaIVA_Tipo_Enum::aiva_t_Imponibile) return r;
    r.ImponibileIVA = a_imponibileIVA;
    r.ValoreIVA = Acquisti_PercentualeDi(a_imponibileIVA, AliquotaIVA_Perc);
    return r;
}

// -------------------------------------------------------------------------------------------------
// TAcquisti_RowModel

TAcquisti_RowModel::TAcquisti_RowModel() : FViewModelId(++g_rowViewModelId) {}

void TAcquisti_RowModel::CopyFrom(const TAcquisti_RowModel* a_source) {
    // A null source leaves this row unchanged.
    if (a_source && a_source != this) *this = *a_source;
}

std::unique_ptr<TAcquisti_RowModel> TAcquisti_RowModel::DeepClone() const {
    return std::make_unique<TAcquisti_RowModel>(*this);
}

bool TAcquisti_RowModel::GetDate(const TPOS_Acquisto* a_parentList, TDateTime& a_dateStart, TDateTime& a_dateEnd,
                                 int32_t& a_gg) const {
    a_dateStart = 0;
    a_dateEnd = 0;
    a_gg = 0;
    // Comes first, so a deleted row has no days even when it is seasonal.
    if (IsDeleted) return false;
    if (IsStagionale) {
        StagioneDellAnnoCorrente(a_dateStart, a_dateEnd, true);
        a_gg = TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(a_dateStart, a_dateEnd);
        return true;
    }
    const int64_t d = TAcquisti_RowModel_Giorno(DataDa);
    // Read whatever the unit is: a row with hours but 0 days goes on to the days of its spot.
    const int32_t n = TempoAcquistato.Giorni;
    if (d > 0 && n > 0) {
        a_dateStart = TDateTime(d);
        // The last day is included: 3 days from 45000 end on 45002.
        a_dateEnd = TDateTime(d + n - 1);
        a_gg = n;
        return true;
    }
    // Other rows borrow their days from the spot row, so a spot without days has nowhere else to
    // look.
    if (ModelType == TModelTypes::Posto) RaiseErrorMessage();
    if (CellaId.isEmpty()) RaiseErrorMessage();
    if (!a_parentList) return false;
    const TAcquisti_RowModel* spotRow = a_parentList->FindCell_byCellId(CellaId);
    if (!spotRow) RaiseErrorMessage();
    // Passing no purchase limits the search to one step: the spot row must answer from its own
    // fields and cannot lead to another row.
    return spotRow->GetDate(nullptr, a_dateStart, a_dateEnd, a_gg);
}

bool TAcquisti_RowModel::DeterminaFattoreMoltTempo(Currency& a_tempoFattore) const {
    a_tempoFattore = Currency();
    TPrezzoUdM_Enum u = PrezzoUnitario_UdM_Tempo;
    // For these three kinds a price per piece still runs by the day, so 3 days give a factor of 3;
    // for other kinds it stays 1. The change is made on a local copy, and the row keeps its unit.
    if (u == TPrezzoUdM_Enum::pudm_Pezzo &&
        (ModelType == TModelTypes::Risorsa || ModelType == TModelTypes::Pacchetto || ModelType == TModelTypes::Posto))
        u = TPrezzoUdM_Enum::pudm_Giorno;
    const TQtaTempo_UdM_Enum t = TempoAcquistato.UdM;
    switch (u) {
        case TPrezzoUdM_Enum::pudm_NonSpecificato:
        case TPrezzoUdM_Enum::pudm_Pezzo:
            a_tempoFattore = Currency(1);
            return true;
        case TPrezzoUdM_Enum::pudm_Ora:
            // A time without a unit is read in the unit of the price: as hours here, as days for a
            // daily price. Two days at an hourly price give 48.
            if (t == TQtaTempo_UdM_Enum::qt_udm_NonSpecificato || t == TQtaTempo_UdM_Enum::qt_udm_Ore)
                a_tempoFattore = Currency(TempoAcquistato.Ore);
            else if (t == TQtaTempo_UdM_Enum::qt_udm_Giorni)
                a_tempoFattore = Currency(TempoAcquistato.Ore) + Currency(TempoAcquistato.Giorni) * Currency(24);
            else
                RaiseErrorMessage();
            return true;
        case TPrezzoUdM_Enum::pudm_MezzaGiornata:
            // A half-day price has no conversion, so pricing such a row raises instead of
            // returning an invalid result.
            RaiseErrorMessage();
        case TPrezzoUdM_Enum::pudm_Giorno:
            if (t == TQtaTempo_UdM_Enum::qt_udm_NonSpecificato || t == TQtaTempo_UdM_Enum::qt_udm_Giorni)
                a_tempoFattore = Currency(TempoAcquistato.Giorni);
            else if (t == TQtaTempo_UdM_Enum::qt_udm_Ore)
                a_tempoFattore = Currency(TempoAcquistato.Ore) / Currency(24);
            else
                RaiseErrorMessage();
            return true;
    }
    // Reached only by a value outside the enumeration, for example one cast from a number.
    throw Exception(Format(u"PrezzoUnitario_UdM_Tempo: %d"_s, {int(u)}));
}

TAcquisti_RowModel_CalcoloRisultato TAcquisti_RowModel::CalcolaPrezzoTotaleDiRiga() const {
    TAcquisti_RowModel_CalcoloRisultato r;
    Currency f;
    if (!DeterminaFattoreMoltTempo(f)) return r;
    r.PrezzoUnitarioSenzaIVA = PrezzoUnitario;
    r.PrezzoUnitarioConIVA = PrezzoUnitario;
    r.QtaTempo = f;
    r.Quantita = Currency(Qta);

    Currency t;
    // With no time bought the price is taken once per unit, otherwise the row would fall to zero.
    // A seasonal price per piece also leaves the factor out, since for a resource that would be
    // the days of the season: 2 x 300.00 is 600.00. Both cases come before the priority of the
    // stored total.
    if (f.IsZero() || (IsStagionale && PrezzoUnitario_UdM_Tempo == TPrezzoUdM_Enum::pudm_Pezzo)) {
        t = r.Quantita * PrezzoUnitario;
    } else if (PrioritaPrezzoTotale) {
        t = PrezzoTotale;
    } else {
        t = r.Quantita * PrezzoUnitario * f;
        // Per-day prices that do not divide evenly come back to the whole amount they stand for.
        const Currency whole = Currency::FromInt64(t.Round());
        // The limit itself is excluded: 99.9001 becomes 100, while 99.90 stays.
        if ((t - whole).Abs() < Currency::FromRaw(1000)) t = whole;
    }
    r.TotaleSenzaIVA_PrimaDelloSconto = t;

    if (ScontoDescrizione.Modo == TScontoTipo_Enum::stUsato_Funzione) {
        // A discount by formula is worked out by whoever set it; here the row keeps its amount.
        r.ScontoRisultato.Base = t;
        r.ScontoRisultato.BaseMenoSconto = t;
    } else {
        r.ScontoRisultato = ScontoDescrizione.Calcola(t);
    }
    r.TotaleSconto = r.ScontoRisultato.ScontoValore;
    r.TotaleSenzaIVA_MenoLoSconto = r.ScontoRisultato.BaseMenoSconto;
    r.TotaleImponibile = r.TotaleSenzaIVA_MenoLoSconto;

    // The VAT description in r still has its default, unspecified type, so Calcola returns zeros
    // and the final total equals the discounted one.
    r.AliquotaIVA_Risultato = r.AliquotaIVA_Descrizione.Calcola(r.TotaleImponibile);
    r.TotaleIVA = r.AliquotaIVA_Risultato.ValoreIVA;
    r.TotaleNonImponibile = Currency();
    r.TotaleConIVA = r.TotaleImponibile + r.TotaleNonImponibile + r.TotaleIVA;
    r.RisultatoValido = true;
    return r;
}

QString TAcquisti_RowModel::CalcolaPrezzoTotaleDiRiga_AsDisplayText() const {
    const TAcquisti_RowModel_CalcoloRisultato r = CalcolaPrezzoTotaleDiRiga();
    if (!r.RisultatoValido) return TTraduci::Id(2449);
    return POS_Calcoli_Helper::CurrencyToDisplayText(r.TotaleConIVA);
}

void TAcquisti_RowModel::ImpostaPrezzo_Manuale_Totale_vFeb2017(Currency a_prezzo_digitato) {
    // Tested first because the unit price below is divided by Qta.
    if (Qta == 0) {
        PrezzoUnitario = Currency();
        PrezzoTotale = Currency();
    } else if (IsStagionale) {
        PrezzoUnitario = a_prezzo_digitato;
        PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_Pezzo;
        PrezzoTotale = a_prezzo_digitato;
    } else if (TAcquisti_RowModel_Giorno(DataDa) > 0 && TempoAcquistato.UdM == TQtaTempo_UdM_Enum::qt_udm_Giorni) {
        const int64_t g = TempoAcquistato.Giorni <= 0 ? 1 : TempoAcquistato.Giorni;
        // P / (Qta x G) to 8 decimals, then 4, then 2, halves to even at each step.
        const __int128 den = __int128(Qta) * __int128(g);
        // 100.00 for 2 pieces and 3 days goes through 16.66666667 and 16.6667 to 16.67. Days below
        // 1 count as 1, which also keeps the divisor from being zero.
        const int64_t e8 = CurrencyMath::DivRoundHalfEven(__int128(a_prezzo_digitato.Raw()) * Currency::kScale, den);
        const int64_t e4 = CurrencyMath::DivRoundHalfEven(e8, Currency::kScale);
        PrezzoUnitario = Currency::FromRaw(e4).RoundTo(2);
        PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_Giorno;
        PrezzoTotale = a_prezzo_digitato;
    } else {
        PrezzoUnitario = Currency();
        PrezzoTotale = Currency();
    }
    PrezzoManuale = true;
    PrezzoDeterminato = true;
    Prezzo_DeterminaErrore.clear();
    // Keeps the typed total from being rebuilt out of the rounded unit price: 100.50 over 7 days
    // gives 14.36 a day, and 7 x 14.36 would be 100.52.
    PrioritaPrezzoTotale = true;
}

void TAcquisti_RowModel::ImpostaPrezzo_Manuale_Unitario_vFeb2017(Currency a_prezzo_digitato) {
    const int32_t g = TempoAcquistato.Giorni <= 0 ? 1 : TempoAcquistato.Giorni;
    PrezzoManuale = true;
    PrezzoUnitario = a_prezzo_digitato;
    PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_Giorno;
    // Covers the whole row, quantity included: 20.00 a day for 2 pieces and 3 days is 120.00.
    PrezzoTotale = Currency(g) * a_prezzo_digitato * Currency(Qta);
    PrezzoDeterminato = true;
    Prezzo_DeterminaErrore.clear();
    // An ordinary row is multiplied out again at each calculation, so a later change of Qta or
    // days shows in its total; this also cancels the priority left by a typed total. A seasonal
    // row keeps the stored total.
    PrioritaPrezzoTotale = IsStagionale;
}

QString TAcquisti_RowModel::ToDisplayText_Quantita_X_TempoAcquistato() const {
    if (TempoAcquistato.UdM != TQtaTempo_UdM_Enum::qt_udm_NonSpecificato) {
        const QString tempo = TempoAcquistato.ToDisplayText_Short();
        if (!tempo.isEmpty()) return Format(u"%d x %s"_s, {Qta, tempo});
    }
    return Format(u"%d"_s, {Qta});
}

bool TAcquisti_RowModel::DiminuisciQta() {
    // The quantity cannot go below 1 this way: 2 becomes 1, while 1 is refused. Stored prices are
    // not touched here or in AumentaQta.
    if (!PuoiModificareQta || Qta < 2) return false;
    --Qta;
    return true;
}

bool TAcquisti_RowModel::AumentaQta() {
    if (!PuoiModificareQta) return false;
    ++Qta;
    return true;
}

bool TAcquisti_RowModel::ImpostaStagionale() {
    if (IsStagionale) return false;
    TDateTime start = 0, end = 0;
    // Looked up before any field is written, so a refusal leaves the row as it was.
    if (!StagioneDellAnnoCorrente(start, end, false)) return false;
    const int32_t n = TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(start, end);
    DataDa = start;
    TempoAcquistato.ImpostaGiorni(n);
    // The prices stay those of the earlier period until the row is priced again with this flag
    // set.
    IsStagionale = true;
    return true;
}
