/*
 * Models bookable packages: resource lines with quantities, a validity window, prices and a
 * picture, plus the search for the packages that fit a request. A package owns its lines, window,
 * cell list and price list, while the list hands out plain pointers to packages it keeps. Beach
 * names, seasons and resources are reached through callbacks that Imposta has to install first;
 * without them texts and names fall back to defaults. A search filters first and sorts last, and
 * the factories at the end reduce packages to counts per resource.
 */
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCollator>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <typeinfo>

#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Catalogo/Dict_ResourceId_Count_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/ModelBitmapHelper_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Topologia/TElencoDiCelleSelezionate_NelPacchetto_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Guards g_dati. Imposta and Get hold it just for the move or the copy, so the callbacks
// themselves run outside the lock.
QMutex g_datiLock;
TPacchetti_DatiDelProgetto g_dati;

// Source of the ViewModelId of a resource line. It is atomic so that lines built on different
// threads still get distinct numbers, and the pre-increment in the constructor makes the first one
// 1.
std::atomic<int32_t> g_pacchettoRisorsaViewModelId{0};

// The day of a date-time (its integral part).
int64_t GiornoPacchetto(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

// A date counts as set from day 1 on. The value 0 and a bare time such as 0.75 both truncate to 0
// and read as unset.
bool IsDataImpostata(TDateTime a_value) { return GiornoPacchetto(a_value) > 0; }

// Compares names by the rules of the default locale. The sorts below ask for case sensitivity and
// the uniqueness checks for insensitivity, so "Mare" and "MARE" clash as names although a sort
// tells them apart.
QCollator CollatorNomi(Qt::CaseSensitivity a_case) {
    QCollator collator;  // the default locale
    collator.setCaseSensitivity(a_case);
    return collator;
}

}  // namespace

// --- TPacchetti_DatiDelProgetto ---

void TPacchetti_DatiDelProgetto::Imposta(TPacchetti_DatiDelProgetto a_dati) {
    // The callbacks are replaced as one set under the lock, so a reader cannot get a mixture of
    // old and new ones.
    QMutexLocker lock(&g_datiLock);
    g_dati = std::move(a_dati);
}

// Answers a copy made while the lock is held. The caller then uses it without locking, and a later
// Imposta does not change a copy already handed out.
TPacchetti_DatiDelProgetto TPacchetti_DatiDelProgetto::Get() {
    QMutexLocker lock(&g_datiLock);
    return g_dati;
}

// --- TValiditaTemporale_GiornoDellaSettimana_Enum_Helper ---

int32_t TValiditaTemporale_GiornoDellaSettimana_Enum_Helper::To_DayOfWeek_Index(
    TValiditaTemporale_GiornoDellaSettimana_Enum a_giorno) {
    // Converts a numbering that runs from Monday 1 to Sunday 7 into one that starts with Sunday at
    // 1. Monday 1 becomes 2, Saturday 6 becomes 7 and Sunday 7 wraps round to 1.
    const int32_t value = int32_t(a_giorno);
    // A value outside 1 to 7, which a cast can produce, raises here, so LongDayName does not reach
    // its table with a bad index.
    if (value < 1 || value > 7)
        throw Exception(
            Format(u"%s ERR! enumValue: %d."_s,
                   {u"[TValiditaTemporale_GiornoDellaSettimana_Enum_Helper].To_DayOfWeek_Index()"_s, value}));
    return value == 7 ? 1 : value + 1;
}

QString TValiditaTemporale_GiornoDellaSettimana_Enum_Helper::LongDayName(
    TValiditaTemporale_GiornoDellaSettimana_Enum a_giorno) {
    const int32_t index = To_DayOfWeek_Index(a_giorno);
    // The names start with Sunday at position 0, hence the minus one: Wednesday is 3 in the
    // enumeration, 4 as index and sits at position 3.
    return TFormatSettings::Current().LongDayNames[size_t(index - 1)];
}

// --- TValiditaTemporale ---

TValiditaTemporale::TValiditaTemporale() = default;
TValiditaTemporale::~TValiditaTemporale() = default;

// The weekday flags go to true while the weekday filter goes off. Turning the filter on later
// therefore admits the whole week until single days are switched off.
void TValiditaTemporale::Clear() {
    FDescrizione.clear();
    FTipo = TValiditaTemporaleTipo_Enum::ValiditaTemporaleTipo_NON_SPECIFICATO;
    FUsaDOW = false;
    FGiorni.fill(true);
    FDataDa = 0;
    FDataA = 0;
    FStagioneId.clear();
    FIntervalloDataDa = 0;
    FIntervalloDataA = 0;
}

std::unique_ptr<TValiditaTemporale> TValiditaTemporale::DeepClone() const {
    auto copy = std::make_unique<TValiditaTemporale>();
    copy->CopyFrom(this);
    return copy;
}

// A null source, or the object itself, leaves this window as it is. A field added to the class
// must be added here, in Clear and in IsEqualTo as well, or clones would silently lose it.
void TValiditaTemporale::CopyFrom(const TValiditaTemporale* a_source) {
    if (!a_source || a_source == this) return;
    FDescrizione = a_source->FDescrizione;
    FTipo = a_source->FTipo;
    FUsaDOW = a_source->FUsaDOW;
    FGiorni = a_source->FGiorni;
    FDataDa = a_source->FDataDa;
    FDataA = a_source->FDataA;
    FStagioneId = a_source->FStagioneId;
    FIntervalloDataDa = a_source->FIntervalloDataDa;
    FIntervalloDataA = a_source->FIntervalloDataA;
}

// Dates are compared with their time of day, whereas IncludeGiorno looks at whole days only. The
// weekday flags count even when FUsaDOW is off.
bool TValiditaTemporale::IsEqualTo(const TValiditaTemporale* a_other) const {
    if (!a_other) return false;
    return FDescrizione == a_other->FDescrizione && FTipo == a_other->FTipo && FUsaDOW == a_other->FUsaDOW &&
           FGiorni == a_other->FGiorni && FDataDa == a_other->FDataDa && FDataA == a_other->FDataA &&
           FStagioneId == a_other->FStagioneId && FIntervalloDataDa == a_other->FIntervalloDataDa &&
           FIntervalloDataA == a_other->FIntervalloDataA;
}

// Counts the flags whether or not FUsaDOW is on, so a window just cleared reports 7.
int32_t TValiditaTemporale::ContaNumeroDiGiorniAbilitati() const {
    return int32_t(std::count(FGiorni.begin(), FGiorni.end(), true));
}

// Admits the same days as having no weekday filter, but with the filter on, so that switching off
// a single day afterwards takes effect in IncludeGiorno.
void TValiditaTemporale::AbilitaTuttiIGiorniDellaSettimana() {
    FUsaDOW = true;
    FGiorni.fill(true);
}

// Day 1 is Monday and day 7 Sunday, stored at positions 0 to 6. A number outside that range
// answers false instead of raising, so it reads as a day that is not enabled.
bool TValiditaTemporale::GetIsDayofWeekEnabled(int32_t a_dow1_7) const {
    if (a_dow1_7 < 1 || a_dow1_7 > 7) return false;
    return FGiorni[size_t(a_dow1_7 - 1)];
}

bool TValiditaTemporale::GetIsDayofWeekEnabled(TValiditaTemporale_GiornoDellaSettimana_Enum a_giorno) const {
    return GetIsDayofWeekEnabled(int32_t(a_giorno));
}

// A day outside 1 to 7 is ignored without notice. FUsaDOW is not touched, so the flag has no
// effect on IncludeGiorno while the filter is off.
void TValiditaTemporale::SetIsDayofWeekEnabled(int32_t a_dow1_7, bool a_value) {
    if (a_dow1_7 < 1 || a_dow1_7 > 7) return;
    FGiorni[size_t(a_dow1_7 - 1)] = a_value;
}

void TValiditaTemporale::SetIsDayofWeekEnabled(TValiditaTemporale_GiornoDellaSettimana_Enum a_giorno, bool a_value) {
    SetIsDayofWeekEnabled(int32_t(a_giorno), a_value);
}

// Decides whether an arrival day, with the part of the day it takes up, fits the window. The outer
// interval is tested first, then the weekday, then the kind, and the first test that fails settles
// it. Times are cut off, so an arrival at 18:00 on the last day still fits.
bool TValiditaTemporale::IncludeGiorno(TDateTime a_dataArrivo, TSingoloGiorno_Porzione_Enum a_permanenza) const {
    const int64_t arrivo = GiornoPacchetto(a_dataArrivo);
    // Each bound counts only when it is set, so an interval with just a start stays open at the
    // end. With a start on day 100, day 99 is refused and day 100 passes.
    if (IsDataImpostata(FIntervalloDataDa) && GiornoPacchetto(FIntervalloDataDa) > arrivo) return false;
    if (IsDataImpostata(FIntervalloDataA) && arrivo > GiornoPacchetto(FIntervalloDataA)) return false;
    // This runs before the kind is looked at, so even a window of unspecified kind refuses a
    // weekday whose flag is off.
    if (FUsaDOW && !GetIsDayofWeekEnabled(DateTimeCore::DayOfTheWeek(a_dataArrivo))) return false;
    using P = TSingoloGiorno_Porzione_Enum;
    switch (FTipo) {
        case TValiditaTemporaleTipo_Enum::ValiditaTemporaleTipo_NON_SPECIFICATO:
            return true;
        case TValiditaTemporaleTipo_Enum::ValiditaTemporaleTipo_Mattina:
            return a_permanenza == P::SoloMattina;
        case TValiditaTemporaleTipo_Enum::ValiditaTemporaleTipo_Pomeriggio:
            return a_permanenza == P::SoloPomeriggio;
        case TValiditaTemporaleTipo_Enum::ValiditaTemporaleTipo_TuttoIlGiorno:
            return a_permanenza == P::TuttoIlGiorno;
        case TValiditaTemporaleTipo_Enum::ValiditaTemporaleTipo_DaDueASeiGiorni:
            // A window of this kind is refused here whatever the day and the part of the day.
            return false;
        case TValiditaTemporaleTipo_Enum::ValiditaTemporaleTipo_DaA:
            // Both bounds are inclusive and, unlike those of the outer interval, they apply even
            // when unset: an end left at 0 refuses any arrival from day 1 on. A part of the day
            // other than the three named is refused too.
            return (a_permanenza == P::SoloMattina || a_permanenza == P::SoloPomeriggio ||
                    a_permanenza == P::TuttoIlGiorno) &&
                   GiornoPacchetto(FDataDa) <= arrivo && arrivo <= GiornoPacchetto(FDataA);
    }
    // Reached by a value that has no case above, which a cast from a number can produce; it counts
    // as not fitting.
    return false;
}

// Judges a stay from arrival to departure rather than a single day. The outer interval is held
// against the arrival alone, and the weekday flags play no part here.
bool TValiditaTemporale::InclusaNelPeriodo(TDateTime a_dataArrivo, TDateTime a_dataPartenza) const {
    const int64_t arrivo = GiornoPacchetto(a_dataArrivo);
    const int64_t partenza = GiornoPacchetto(a_dataPartenza);
    if (IsDataImpostata(FIntervalloDataDa) && GiornoPacchetto(FIntervalloDataDa) > arrivo) return false;
    if (IsDataImpostata(FIntervalloDataA) && arrivo > GiornoPacchetto(FIntervalloDataA)) return false;
    switch (FTipo) {
        case TValiditaTemporaleTipo_Enum::ValiditaTemporaleTipo_TuttoIlGiorno:
            return arrivo == GiornoPacchetto(FDataDa);
        case TValiditaTemporaleTipo_Enum::ValiditaTemporaleTipo_DaA: {
            const int64_t da = GiornoPacchetto(FDataDa);
            const int64_t a = GiornoPacchetto(FDataA);
            // Both ends of the stay must lie inside the range. With a range of days 100 to 110, a
            // stay from 108 to 110 fits and one from 108 to 111 does not.
            return da <= arrivo && arrivo <= a && da <= partenza && partenza <= a;
        }
        default:
            // The remaining kinds add no limit of their own, so having passed the interval is
            // enough.
            return true;
    }
}

// Gathers the enabled weekdays into runs of neighbouring days and joins the runs with commas. No
// day gives an empty text and the full week gives text 572, so the loop only handles one to six
// days.
QString TValiditaTemporale::GiorniAbilitatiToDisplayText() const {
    const int32_t count = ContaNumeroDiGiorniAbilitati();
    if (count == 0) return QString();
    if (count == 7) return TTraduci::Id(572);
    const auto name = [](int32_t a_day) {
        return TValiditaTemporale_GiornoDellaSettimana_Enum_Helper::LongDayName(
            TValiditaTemporale_GiornoDellaSettimana_Enum(a_day));
    };
    // Runs of consecutive enabled days, Monday to Sunday (Sunday and Monday are not consecutive).
    QStringList runs;
    // At the top of the loop, day is the first one not yet handled. A run moves it one past its
    // last day, so a run that reaches Sunday leaves 8 and ends the loop.
    int32_t day = 1;
    while (day <= 7) {
        if (!GetIsDayofWeekEnabled(day)) {
            ++day;
            continue;
        }
        const int32_t first = day;
        while (day + 1 <= 7 && GetIsDayofWeekEnabled(day + 1)) ++day;
        const int32_t last = day;
        ++day;
        const int32_t length = last - first + 1;
        // A run of four or more is shortened to its first and last day, so Monday to Thursday
        // shows two names, while Monday to Wednesday has length 3 and is spelled out. Text 571
        // follows the first name directly, so a space before it has to come from the text itself.
        if (length >= 4) {
            runs.append(TTraduci::Id(570) + QLatin1Char(' ') + name(first) + TTraduci::Id(571) + QLatin1Char(' ') +
                        name(last));
            continue;
        }
        QString run;
        for (int32_t d = first; d <= last; ++d) {
            // Text 569 introduces the last day and commas separate the ones before it. Friday to
            // Sunday gives Friday, a comma, Saturday, text 569 and Sunday. As with text 571, no
            // space is added in front of it here.
            if (d > first) run += (d == last) ? TTraduci::Id(569) + QLatin1Char(' ') : u", "_s;
            run += name(d);
        }
        runs.append(run);
    }
    return runs.join(u", "_s);
}

// Puts the season first and the outer interval after it. An empty season id is not an error but
// has a text of its own, 573.
QString TValiditaTemporale::Stagione_e_Intervallo_ToDisplayText(bool a_includiDettagliStagione) const {
    QString text;
    if (FStagioneId.isEmpty()) {
        text = TTraduci::Id(573);
    } else {
        QString nome;
        QString dateText;
        const TPacchetti_DatiDelProgetto dati = TPacchetti_DatiDelProgetto::Get();
        // The callback is tested before it is called. A callback that was not installed and a
        // season that is not found end in the same text, 574, so the reader of the text cannot
        // tell them apart.
        if (!dati.Stagione || !dati.Stagione(FStagioneId, nome, dateText))
            text = TTraduci::Id(574);
        else if (a_includiDettagliStagione)
            text = Format(TTraduci::Id(575), {nome, dateText});
        else
            text = Format(TTraduci::Id(576), {nome});
    }
    // The interval is added only when both bounds are set; one bound alone leaves the text without
    // it.
    if (IsDataImpostata(FIntervalloDataDa) && IsDataImpostata(FIntervalloDataA))
        text += Format(TTraduci::Id(577), {DateToStr(FIntervalloDataDa), DateToStr(FIntervalloDataA)});
    return text;
}

QString TValiditaTemporale::FinestraIngressi_ToDisplayText() const {
    // A description stored with the window wins over the generated text, whatever the kind and the
    // days.
    if (!FDescrizione.isEmpty()) return FDescrizione;
    const int32_t n = ContaNumeroDiGiorniAbilitati();
    // Texts: none enabled, all seven, some.
    const auto perGiorni = [&](int a_nessuno, int a_tutti, int a_alcuni) {
        // The variant depends on the number of enabled flags alone, so FUsaDOW does not influence
        // it. The day names are worked out only for one to six days, since 0 and 7 have texts
        // without a placeholder filled in.
        if (n == 0) return TTraduci::Id(a_nessuno);
        if (n == 7) return TTraduci::Id(a_tutti);
        return Format(TTraduci::Id(a_alcuni), {GiorniAbilitatiToDisplayText()});
    };
    switch (FTipo) {
        case TValiditaTemporaleTipo_Enum::ValiditaTemporaleTipo_NON_SPECIFICATO:
            return TTraduci::Id(578);
        case TValiditaTemporaleTipo_Enum::ValiditaTemporaleTipo_Mattina:
            return perGiorni(579, 581, 580);
        case TValiditaTemporaleTipo_Enum::ValiditaTemporaleTipo_Pomeriggio:
            return perGiorni(582, 584, 583);
        case TValiditaTemporaleTipo_Enum::ValiditaTemporaleTipo_TuttoIlGiorno:
            return perGiorni(585, 587, 586);
        case TValiditaTemporaleTipo_Enum::ValiditaTemporaleTipo_DaDueASeiGiorni:
            return QString();
        case TValiditaTemporaleTipo_Enum::ValiditaTemporaleTipo_DaA: {
            // Filled by the call below because it is an output parameter; the text shown uses only
            // the returned string.
            double days = 0;
            const QString stay =
                TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza_toText(FDataDa, true, FDataA, true, days);
            return Format(TTraduci::Id(588), {DateToStr(FDataDa), DateToStr(FDataA), stay});
        }
    }
    // A kind without a case raises here, whereas IncludeGiorno answers false for the same value.
    throw Exception(ErrorMessageText());
}

// --- TPacchetto_Risorsa ---

TPacchetto_Risorsa::TPacchetto_Risorsa() : FViewModelId(++g_pacchettoRisorsaViewModelId) {}
TPacchetto_Risorsa::~TPacchetto_Risorsa() = default;

std::unique_ptr<TPacchetto_Risorsa> TPacchetto_Risorsa::DeepClone() const {
    auto copy = std::make_unique<TPacchetto_Risorsa>();
    copy->CopyFrom(this);
    return copy;
}

// FViewModelId is left out, so a clone keeps the number its own constructor drew and the original
// and the copy stay distinguishable in RisorseToArray.
void TPacchetto_Risorsa::CopyFrom(const TPacchetto_Risorsa* a_source) {
    if (!a_source || a_source == this) return;
    FRisorsaId = a_source->FRisorsaId;
    FPosizioneOrdinale = a_source->FPosizioneOrdinale;
    FRisorsaNome = a_source->FRisorsaNome;
    FQta = a_source->FQta;
    FQtaMax = a_source->FQtaMax;
    FPrezzoUlteriorePrimo = a_source->FPrezzoUlteriorePrimo;
    FPrezzoUlterioreSecondo = a_source->FPrezzoUlterioreSecondo;
    FPrezzoUlterioreTerzo = a_source->FPrezzoUlterioreTerzo;
    FPrezzoUlteriore = a_source->FPrezzoUlteriore;
}

bool TPacchetto_Risorsa::IsEqualTo(const TPacchetto_Risorsa* a_other) const {
    if (!a_other) return false;
    return FRisorsaId == a_other->FRisorsaId && FPosizioneOrdinale == a_other->FPosizioneOrdinale &&
           FRisorsaNome == a_other->FRisorsaNome && FQta == a_other->FQta && FQtaMax == a_other->FQtaMax;
}

// Looks the resource up again on each call instead of keeping a pointer, so a reload of the
// project's resources leaves no stale pointer in this line. The answer is null for an empty id, a
// missing callback or a missing list, and callers have to check for it.
TRisorsa* TPacchetto_Risorsa::RisolviRisorsa() const {
    if (FRisorsaId.isEmpty()) return nullptr;
    const TPacchetti_DatiDelProgetto dati = TPacchetti_DatiDelProgetto::Get();
    const TRisorse* risorse = dati.Risorse ? dati.Risorse() : nullptr;
    return risorse ? risorse->Find(FRisorsaId) : nullptr;
}

// The name stored on the line comes first, so a resource renamed later still shows under the name
// recorded in the package. Only a line without a name asks the project.
QString TPacchetto_Risorsa::RisolviNome() const {
    if (!FRisorsaNome.isEmpty()) return FRisorsaNome;
    if (const TRisorsa* resource = RisolviRisorsa()) return resource->Nome();
    return QString();
}

// Finds the price for a rank: the first, second and third unit have a price each, and from the
// fourth on they share FPrezzoUlteriore. A price of zero means that the nearest lower rank
// applies. With prices 10, 8, 0 and 0, a quantity of 5 starts at rank 4, steps down past 3 and
// answers 8.
Currency TPacchetto_Risorsa::RisolviPrezzoUnitario(int32_t a_qta) const {
    // This has to come before the cast to size_t, which would turn a negative quantity into a huge
    // index.
    if (a_qta <= 0) return Currency();
    const std::array<Currency, 4> prices = {FPrezzoUlteriorePrimo, FPrezzoUlterioreSecondo, FPrezzoUlterioreTerzo,
                                            FPrezzoUlteriore};
    size_t rank = size_t(std::min(a_qta, 4));
    while (rank > 1 && prices[rank - 1].IsZero()) --rank;
    // The loop stops at rank 1 even if that price is zero too, so the index cannot fall below 0
    // and a line without prices answers zero.
    return prices[rank - 1];
}

// --- TPacchetto ---

TPacchetto::TPacchetto()
    : FPacchettoId(TQBX_GUIDHelper::NewGUID_AsString()),
      FPrezzo_ValiditaTemporale(std::make_unique<TValiditaTemporale>()),
      FModelBitmapHelper(std::make_unique<TModelBitmapHelper>()),
      FApplicaAiPosti(std::make_unique<TElencoDiCelleSelezionate_NelPacchetto>()),
      FPrezzoNuovo(std::make_unique<TListino_List>()) {}

// Lets go of the picture explicitly while the holder still exists; the holder itself is released
// with the members afterwards.
TPacchetto::~TPacchetto() { FModelBitmapHelper->DisposeBitmap(); }

// Makes the package that an "add" starts from. With a package as source it is a deep clone under a
// new id, with text 550 put directly before the name. A null source, or a model of another type,
// fails the cast and gives a package as the constructor leaves it.
std::unique_ptr<TModel_Base> TPacchetto::CreaCopiaPerAggiungi(TModelList_Base* a_list,
                                                              const TModel_Base* a_copiaDa) const {
    Q_UNUSED(a_list);
    if (const auto* source = dynamic_cast<const TPacchetto*>(a_copiaDa)) {
        std::unique_ptr<TPacchetto> copy = source->DeepClone();
        // The clone carries the id of its source, so it must be replaced here or two packages in
        // the list would answer to the same id.
        copy->FPacchettoId = TQBX_GUIDHelper::NewGUID_AsString();
        copy->FNome = TTraduci::Id(550) + source->FNome;
        return copy;
    }
    return std::make_unique<TPacchetto>();
}

// Failure is reported by raising, for an empty id as well as for an empty path, so a caller that
// gets a result can rely on it not being empty.
QString TPacchetto::GeneraNomeImmaginePerCartellaDocumenti(const QString& a_pacchettoId) {
    if (a_pacchettoId.isEmpty()) throw Exception(u"PacketID is null."_s);
    const QString path = TCalvexaPathHelper::CreaFilePathAndName_DatiUtente_Img_Pacchetto(a_pacchettoId);
    if (path.isEmpty()) throw Exception(u"Create Image FileName for PacketID failed."_s);
    return path;
}

// A package id left empty counts as custom just like the reserved constant, so callers should ask
// here rather than compare with the constant.
bool TPacchetto::IsPacchettoIdCustom(const QString& a_pacchettoId) {
    return a_pacchettoId.isEmpty() || a_pacchettoId == kPacchettoIdCustom;
}

bool TPacchetto::CaricaBitmap() {
    return LoadModelBitmap_KeepingHeldOnFailure(FModelBitmapHelper.get(), RisolviImageName());
}

bool TPacchetto::BitmapEsiste() const { return FModelBitmapHelper->IsBitmapLoaded(); }

void TPacchetto::DeallocaBitmap() { FModelBitmapHelper->DisposeBitmap(); }

// A const reader that may still load the picture: constness covers the pointer to the holder, not
// the holder it points to.
const QImage* TPacchetto::Bitmap() const { return GetOrLoadModelBitmap(FModelBitmapHelper.get(), FImageName); }

// The outcome of the call is discarded, so the caller is not told when the bytes could not be
// taken.
void TPacchetto::SetBackgroundBitmapAsBytes(const QByteArray& ABytes) {
    (void)FModelBitmapHelper->SetBitmapAsBytes(ABytes);
}

QByteArray TPacchetto::GetBackgroundBitmapAsBytes() const { return FModelBitmapHelper->SerializeBitmapToBytes(); }

std::unique_ptr<TPacchetto> TPacchetto::DeepClone() const {
    auto copy = std::make_unique<TPacchetto>();
    copy->DeepCopyFrom(this);
    return copy;
}

// Takes over the id as well, so the result stands for the same package; CreaCopiaPerAggiungi
// assigns a new id afterwards. The window, cell list and price list are overwritten in place, so
// pointers to those objects stay valid, but pointers to the resource lines do not.
void TPacchetto::DeepCopyFrom(const TPacchetto* a_source) {
    if (!a_source || a_source == this) return;
    FPacchettoId = a_source->FPacchettoId;
    FAbilitato = a_source->FAbilitato;
    FNome = a_source->FNome;
    FNomeMoltoCorto = a_source->FNomeMoltoCorto;
    FDescrizione = a_source->FDescrizione;
    FIstruzioni = a_source->FIstruzioni;
    FSpiaggiaId = a_source->FSpiaggiaId;
    FRighe = a_source->FRighe;
    FColonne = a_source->FColonne;
    FMaxAdulti = a_source->FMaxAdulti;
    FMaxMinori = a_source->FMaxMinori;
    FLimiteAdulti = a_source->FLimiteAdulti;
    FLimiteMinori = a_source->FLimiteMinori;
    // The old lines are destroyed here and replaced by clones. Null entries of the source are not
    // carried over, so the copy can hold fewer lines than the source.
    FRisorse.clear();
    for (const auto& item : a_source->FRisorse)
        if (item) FRisorse.push_back(item->DeepClone());
    FPrezzo_ValiditaTemporale->CopyFrom(a_source->FPrezzo_ValiditaTemporale.get());
    FPrezzo_ConIVA = a_source->FPrezzo_ConIVA;
    FImageName = a_source->FImageName;
    FImageNameNonAmmesso = a_source->FImageNameNonAmmesso;
    // A source without a picture but with a file gives the copy the same ImageName, which loads
    // it when drawn.
    CopyModelBitmapBytes(FModelBitmapHelper.get(), a_source->FModelBitmapHelper.get());
    FColore = a_source->FColore;
    FApplicaAiPosti->DeepCopyFrom(a_source->FApplicaAiPosti.get());
    FPrezzoNuovo->DeepCopyFrom(a_source->FPrezzoNuovo.get());
    FIsDeleted = a_source->FIsDeleted;
    FGroupName = a_source->FGroupName;
    FOrdinalPosition = a_source->FOrdinalPosition;
    FSeasonIdList = a_source->FSeasonIdList;
}

bool TPacchetto::IsEqualTo(const TPacchetto* a_other) const {
    if (!a_other) return false;
    if (a_other == this) return true;
    // The numbers of lines are compared here because the loop below uses one index for both
    // vectors. The window, cell list and price list are compared by content, not by address.
    const bool fields = FPacchettoId == a_other->FPacchettoId && FAbilitato == a_other->FAbilitato &&
                        FNome == a_other->FNome && FDescrizione == a_other->FDescrizione &&
                        FIstruzioni == a_other->FIstruzioni && FSpiaggiaId == a_other->FSpiaggiaId &&
                        FRighe == a_other->FRighe && FColonne == a_other->FColonne &&
                        FMaxAdulti == a_other->FMaxAdulti && FMaxMinori == a_other->FMaxMinori &&
                        FLimiteAdulti == a_other->FLimiteAdulti && FLimiteMinori == a_other->FLimiteMinori &&
                        FRisorse.size() == a_other->FRisorse.size() &&
                        FPrezzo_ValiditaTemporale->IsEqualTo(a_other->FPrezzo_ValiditaTemporale.get()) &&
                        FPrezzo_ConIVA == a_other->FPrezzo_ConIVA && FColore == a_other->FColore &&
                        FApplicaAiPosti->IsEqualTo(a_other->FApplicaAiPosti.get()) &&
                        FPrezzoNuovo->IsEqualTo(a_other->FPrezzoNuovo.get()) && FGroupName == a_other->FGroupName &&
                        FOrdinalPosition == a_other->FOrdinalPosition;
    if (!fields) return false;
    // Lines are compared place by place, so the same resources in another order make the packages
    // unequal.
    for (size_t i = 0; i < FRisorse.size(); ++i) {
        const TPacchetto_Risorsa* mine = FRisorse[i].get();
        const TPacchetto_Risorsa* theirs = a_other->FRisorse[i].get();
        if (!mine && !theirs) continue;
        // Two nulls at the same place were accepted above. A null on one side only raises instead
        // of answering false, so callers must be ready for an exception when null lines are
        // possible.
        if (!mine || !theirs) throw Exception(ErrorMessageText());
        if (!mine->IsEqualTo(theirs)) return false;
    }
    return true;
}

// Takes ownership of the lines and drops nulls. The lines keep the ordinal positions they bring,
// and resources already present are not checked for, as they are in the overload that takes an id.
void TPacchetto::AggiungiRisorse(std::vector<std::unique_ptr<TPacchetto_Risorsa>> a_risorse) {
    for (auto& item : a_risorse)
        if (item) FRisorse.push_back(std::move(item));
}

void TPacchetto::AggiungiRisorsa(std::unique_ptr<TPacchetto_Risorsa> a_risorsa) {
    if (a_risorsa) FRisorse.push_back(std::move(a_risorsa));
}

// Builds a line for a resource the package does not have yet and answers a pointer that the
// package still owns. A resource already present raises, so a higher quantity has to be set on the
// existing line, which RisorsaTrova finds.
TPacchetto_Risorsa* TPacchetto::AggiungiRisorsa(const QString& a_risorsaId, int32_t a_qta) {
    if (RisorsaEsiste(a_risorsaId))
        throw Exception(Format(u"[%s].%s ERR! Risorsa già presente. Id: \"%s\"."_s,
                               {u"TPacchetto"_s, u"AggiungiRisorsa()"_s, a_risorsaId}));
    auto item = std::make_unique<TPacchetto_Risorsa>();
    item->SetRisorsaId(a_risorsaId);
    // One past the highest position in use, not the number of lines: after positions 1 and 5 the
    // new line gets 6 and sorts last, where a count would have given 3. The first line of an empty
    // package gets 1.
    item->SetPosizioneOrdinale(GetRisorsaMaxPosizioneOrdinale() + 1);
    QString name;
    if (const TRisorsa* resource = item->RisolviRisorsa()) name = resource->Nome();
    // The name is recorded on the line at this moment. It comes from the resource, otherwise from
    // the helper's text for the id, and text 593 is the last resort that keeps the name from
    // staying empty.
    if (name.isEmpty()) name = TRisorseNote_Helper::ToDisplayText(a_risorsaId);
    if (name.isEmpty()) name = TTraduci::Id(593);
    item->SetRisorsaNome(name);
    item->SetQta(a_qta);
    // Taken before the move, after which item is null. The pointer stays good when the vector
    // grows, because only the owning pointers are moved and not the lines.
    TPacchetto_Risorsa* added = item.get();
    FRisorse.push_back(std::move(item));
    return added;
}

// Answers pointers to lines that the package keeps owning, so removing a line or calling
// DeepCopyFrom makes them unusable. The unspecified order leaves the lines as they are stored.
QList<TPacchetto_Risorsa*> TPacchetto::RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum a_orderBy) const {
    QList<TPacchetto_Risorsa*> items;
    for (const auto& item : FRisorse)
        if (item) items.append(item.get());
    if (a_orderBy == TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_NON_SPECIFICATO) return items;

    // Names are resolved once, before sorting.
    QHash<const TPacchetto_Risorsa*, QString> names;
    // Looking names up inside the comparison could give one line two names if the resources were
    // reloaded during the sort, and std::sort needs an ordering that stays consistent.
    for (const TPacchetto_Risorsa* item : items) names.insert(item, item->RisolviNome());
    const QCollator collator = CollatorNomi(Qt::CaseSensitive);
    // Once the unspecified order is excluded, a value other than this one sorts by name first and
    // by position second.
    const bool byPosition =
        a_orderBy == TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_POSIZIONE_ORDINALE;
    std::sort(items.begin(), items.end(), [&](const TPacchetto_Risorsa* a, const TPacchetto_Risorsa* b) {
        const int byName = collator.compare(names.value(a), names.value(b));
        if (byPosition) {
            if (a->PosizioneOrdinale() != b->PosizioneOrdinale())
                return a->PosizioneOrdinale() < b->PosizioneOrdinale();
            if (byName != 0) return byName < 0;
        } else {
            if (byName != 0) return byName < 0;
            if (a->PosizioneOrdinale() != b->PosizioneOrdinale())
                return a->PosizioneOrdinale() < b->PosizioneOrdinale();
        }
        if (a->RisorsaId() != b->RisorsaId()) return a->RisorsaId() < b->RisorsaId();
        // Reached by lines that agree in position, name and resource, which AggiungiRisorse can
        // let in. std::sort does not preserve the order of equal elements, so this number,
        // distinct for each line, fixes the result.
        return a->ViewModelId() < b->ViewModelId();
    });
    return items;
}

// The first line with that id wins when a resource occurs more than once. The pointer stays owned
// by the package.
TPacchetto_Risorsa* TPacchetto::RisorsaTrova(const QString& a_risorsaId) const {
    for (const auto& item : FRisorse)
        if (item && item->RisorsaId() == a_risorsaId) return item.get();
    return nullptr;
}

// Removes and destroys only the first line with that id, so a pointer obtained earlier from
// RisorsaTrova must not be used afterwards. The positions of the remaining lines are not
// renumbered, which leaves a gap.
bool TPacchetto::RisorsaElimina(const QString& a_risorsaId) {
    const auto it = std::find_if(FRisorse.begin(), FRisorse.end(),
                                 [&](const auto& item) { return item && item->RisorsaId() == a_risorsaId; });
    if (it == FRisorse.end()) return false;
    FRisorse.erase(it);
    return true;
}

// Starts from 0, so an empty package answers 0 and negative positions have no influence.
int32_t TPacchetto::GetRisorsaMaxPosizioneOrdinale() const {
    int32_t max = 0;
    for (const auto& item : FRisorse)
        if (item) max = std::max(max, item->PosizioneOrdinale());
    return max;
}

// Reads the quantity of the first matching line, not a sum over lines; a package without that
// resource answers 0. The next three methods work the same way for their resources.
int32_t TPacchetto::GetNumeroDiOmbrelloni() const {
    const TPacchetto_Risorsa* item = RisorsaTrova(kRisorsaId_Ombrellone.toString());
    return item ? item->Qta() : 0;
}

int32_t TPacchetto::GetNumeroDiSedie() const {
    const TPacchetto_Risorsa* item = RisorsaTrova(kRisorsaId_Sedia.toString());
    return item ? item->Qta() : 0;
}

int32_t TPacchetto::GetNumeroDiSdraio() const {
    const TPacchetto_Risorsa* item = RisorsaTrova(kRisorsaId_Sdraio.toString());
    return item ? item->Qta() : 0;
}

int32_t TPacchetto::GetNumeroDiLettini() const {
    const TPacchetto_Risorsa* item = RisorsaTrova(kRisorsaId_Lettino.toString());
    return item ? item->Qta() : 0;
}

// Collects both quantities in one pass and adds up repeated lines: two chair lines of 2 and 3 give
// 5, where GetNumeroDiSedie answers 2. The outputs are zeroed first, so values left in the
// caller's variables do not leak into the result.
void TPacchetto::DeterminaNumeroDiSedie(int32_t& ASedia_Count, int32_t& AStraio_Count) const {
    ASedia_Count = 0;
    AStraio_Count = 0;
    for (const auto& item : FRisorse) {
        if (!item) continue;
        if (item->RisorsaId() == kRisorsaId_Sedia) ASedia_Count += item->Qta();
        if (item->RisorsaId() == kRisorsaId_Sdraio) AStraio_Count += item->Qta();
    }
}

QString TPacchetto::Righe_e_Colonne_ToDisplayText() const {
    // The case with both empty has to come first, or the next test would catch it and show a text
    // with an empty row.
    if (FRighe.isEmpty() && FColonne.isEmpty()) return TTraduci::Id(590);
    if (FColonne.isEmpty()) return Format(TTraduci::Id(591), {FRighe});
    if (FRighe.isEmpty()) return Format(TTraduci::Id(592), {FColonne});
    // Text 589 names the columns without a placeholder for them: they follow after ": ".
    return Format(TTraduci::Id(589), {FRighe}) + u": "_s + FColonne;
}

QString TPacchetto::RisolviImageName() const { return TRisorseNote_Helper::RisolviImageName(FImageName); }

// --- TElencoDi_Pacchetto ---

TElencoDi_Pacchetto::TElencoDi_Pacchetto() = default;
TElencoDi_Pacchetto::~TElencoDi_Pacchetto() = default;

// Sets up a package that is enabled straight away, with a whole-day window, the weekday filter on
// for the full week and no season. It is not added to the list: the caller owns it.
std::unique_ptr<TModel_Base> TElencoDi_Pacchetto::CreateModel() const {
    auto created = std::make_unique<TPacchetto>();
    created->SetAbilitato(true);
    TValiditaTemporale* window = created->Prezzo_ValiditaTemporale();
    window->SetTipo(TValiditaTemporaleTipo_Enum::ValiditaTemporaleTipo_TuttoIlGiorno);
    window->AbilitaTuttiIGiorniDellaSettimana();
    window->SetStagioneId(QString());
    return created;
}

QList<TPacchetto*> TElencoDi_Pacchetto::ToArray(TElencoDi_Pacchetto_OrderBy_Enum a_orderBy) const {
    QList<TPacchetto*> items = EntriesAs<TPacchetto>();
    Internal_SortArray(items, a_orderBy);
    return items;
}

// Sorts in place. An order other than the three tested below returns at once and leaves the array
// untouched, null entries included.
void TElencoDi_Pacchetto::Internal_SortArray(QList<TPacchetto*>& a_array, TElencoDi_Pacchetto_OrderBy_Enum a_orderBy) {
    using O = TElencoDi_Pacchetto_OrderBy_Enum;
    if (a_orderBy != O::TElencoDi_Pacchetto_OrderBy_Prezzo_AZ &&
        a_orderBy != O::TElencoDi_Pacchetto_OrderBy_Prezzo_ZA &&
        a_orderBy != O::TElencoDi_Pacchetto_OrderBy_NomeSpiaggia_e_NomePacchetto)
        return;
    // The comparisons below dereference both sides, so nulls have to go before sorting, which can
    // make the array shorter.
    a_array.removeAll(nullptr);
    const QCollator collator = CollatorNomi(Qt::CaseSensitive);

    if (a_orderBy == O::TElencoDi_Pacchetto_OrderBy_NomeSpiaggia_e_NomePacchetto) {
        // Beach names are looked up once; a package whose beach is not found has none.
        const TPacchetti_DatiDelProgetto dati = TPacchetti_DatiDelProgetto::Get();
        QHash<const TPacchetto*, QString> beachNames;
        for (const TPacchetto* p : a_array) {
            QString name;
            // Emptied when the lookup fails, so that nothing the callback may have written counts
            // as a beach name. Packages without a known beach then share the empty name and end up
            // together.
            if (!dati.NomeSpiaggia || !dati.NomeSpiaggia(p->SpiaggiaId(), name)) name.clear();
            beachNames.insert(p, name);
        }
        std::sort(a_array.begin(), a_array.end(), [&](const TPacchetto* a, const TPacchetto* b) {
            const int byBeach = collator.compare(beachNames.value(a), beachNames.value(b));
            if (byBeach != 0) return byBeach < 0;
            const int byName = collator.compare(a->Nome(), b->Nome());
            if (byName != 0) return byName < 0;
            // Packages with the same beach and the same name are settled by id, so the result does
            // not depend on their order in the list.
            return a->PacchettoId() < b->PacchettoId();
        });
        return;
    }

    // Prices count in whole units (truncated), so that packages a few cents apart are ordered by
    // name; bucketing keeps the comparison a valid ordering.
    const bool ascending = a_orderBy == O::TElencoDi_Pacchetto_OrderBy_Prezzo_AZ;
    // Prices of 10.20 and 10.90 both count as 10 and go by name, while 11.00 differs from them by
    // a unit. A descending sort turns names and ids round as well as prices, so it is the exact
    // reverse of the ascending one.
    std::sort(a_array.begin(), a_array.end(), [&](const TPacchetto* a, const TPacchetto* b) {
        const int64_t unitsA = a->Prezzo_ConIVA().Trunc();
        const int64_t unitsB = b->Prezzo_ConIVA().Trunc();
        if (unitsA != unitsB) return ascending ? unitsA < unitsB : unitsA > unitsB;
        const int byName = collator.compare(a->Nome(), b->Nome());
        if (byName != 0) return ascending ? byName < 0 : byName > 0;
        return ascending ? a->PacchettoId() < b->PacchettoId() : a->PacchettoId() > b->PacchettoId();
    });
}

// Compares place by place, so the same packages in another order make the lists unequal.
bool TElencoDi_Pacchetto::IsEqualTo(const TElencoDi_Pacchetto* a_other) const {
    if (!a_other) return false;
    const auto& mine = List();
    const auto& theirs = a_other->List();
    if (mine.size() != theirs.size()) return false;
    for (size_t i = 0; i < mine.size(); ++i) {
        // The static_cast relies on the list holding nothing but TPacchetto items; an item of
        // another model type would be misread here without any check.
        const auto* a = static_cast<const TPacchetto*>(mine[i].get());
        const auto* b = static_cast<const TPacchetto*>(theirs[i].get());
        if (!a && !b) continue;
        // As with the lines of a package, a null on one side only raises, while two nulls at the
        // same place pass.
        if (!a || !b) throw Exception(ErrorMessageText());
        if (!a->IsEqualTo(b)) return false;
    }
    return true;
}

// An empty a_spiaggiaId searches across beaches; otherwise only packages of that beach can clash.
// Deleted packages do not reserve their name, and a_ignoraId lets a package being edited keep its
// own.
bool TElencoDi_Pacchetto::DeterminaSeNomeUnivoco(const QString& a_nome, const QString& a_spiaggiaId,
                                                 const QString& a_ignoraId) const {
    const QCollator collator = CollatorNomi(Qt::CaseInsensitive);
    for (const TPacchetto* p : EntriesAs<TPacchetto>()) {
        if (p->IsDeleted() || p->PacchettoId() == a_ignoraId) continue;
        if (!a_spiaggiaId.isEmpty() && p->SpiaggiaId() != a_spiaggiaId) continue;
        if (collator.compare(p->Nome(), a_nome) == 0) return false;
    }
    return true;
}

// The beach id is applied even when it is empty, and then matches only packages without a beach.
// DeterminaSeNomeUnivoco would search the whole list in that case.
bool TElencoDi_Pacchetto::DeterminaSeNomeUnivoco_NellaSpiaggia(const QString& a_spiaggiaId, const QString& a_nome,
                                                               const QString& a_ignoraId) const {
    const QCollator collator = CollatorNomi(Qt::CaseInsensitive);
    for (const TPacchetto* p : EntriesAs<TPacchetto>()) {
        if (p->IsDeleted() || p->PacchettoId() == a_ignoraId) continue;
        if (p->SpiaggiaId() != a_spiaggiaId) continue;
        if (collator.compare(p->Nome(), a_nome) == 0) return false;
    }
    return true;
}

void TElencoDi_Pacchetto::CaricaBitmap() {
    // The result of each load is dropped, so a package whose picture cannot be loaded does not
    // keep the others from loading.
    for (TPacchetto* p : ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato))
        (void)p->CaricaBitmap();
}

// -------------------------------------------------------------------------------------------------
// The compatible-package search

QList<TPacchetto*> TElencoDi_Pacchetto::SelezionaTuttiAbilitati(TElencoDi_Pacchetto_OrderBy_Enum a_orderBy) const {
    QList<TPacchetto*> out;
    for (TPacchetto* pacchetto : EntriesAs<TPacchetto>())
        if (pacchetto->Abilitato() && !pacchetto->IsDeleted()) out.append(pacchetto);
    Internal_SortArray(out, a_orderBy);
    return out;
}

// Picks the enabled packages whose beach and cells agree with the request, and sorts them at the
// end. The count tells how many enabled packages there were before those tests: with 8 enabled and
// 3 that fit, the list has 3 and the count is 8. The pointers answered still belong to the list.
QList<TPacchetto*> TElencoDi_Pacchetto::Seleziona(const TCercaPacchettiCompatibili_Richiesta* a_richiesta,
                                                  TElencoDi_Pacchetto_OrderBy_Enum a_orderBy,
                                                  int32_t& a_numeroDiPacchettiAbilitati) const {
    a_numeroDiPacchettiAbilitati = 0;
    // A missing request and one without criteria mean no filter, so the enabled packages come back
    // unfiltered and the count equals the size of the list.
    if (!a_richiesta || a_richiesta->IsEmpty()) {
        QList<TPacchetto*> tutti = SelezionaTuttiAbilitati(a_orderBy);
        a_numeroDiPacchettiAbilitati = int32_t(tutti.size());
        return tutti;
    }
    // A period that is neither a single day nor several days ends the search with an empty list
    // and the count still at 0. A request without a period goes on.
    if (const TPeriodoDiOsservazione* periodo = a_richiesta->PeriodoDiOsservazione()) {
        if (!dynamic_cast<const TPeriodoDiOsservazione_SingoloGiorno*>(periodo) &&
            !dynamic_cast<const TPeriodoDiOsservazione_PiuGiorni*>(periodo))
            return {};
    }
    const TElencoDiIdStringa* spiagge = a_richiesta->SpiaggiaId_List();
    const bool haCelle = !a_richiesta->CellePrenotate().empty();
    QList<TPacchetto*> out;
    for (TPacchetto* pacchetto : EntriesAs<TPacchetto>()) {
        if (pacchetto->IsDeleted() || !pacchetto->Abilitato()) continue;
        // Counted before the beach and cell tests, so a caller can tell "nothing is enabled" from
        // "nothing fits".
        ++a_numeroDiPacchettiAbilitati;
        // A package without a beach passes for any beach. For the others the request's beach list
        // decides when it has entries, and only without it do the beaches of the booked cells
        // decide. If the request has neither, the beach is no obstacle.
        if (!pacchetto->SpiaggiaId().isEmpty()) {
            if (spiagge && spiagge->Count() > 0) {
                if (!spiagge->Exists(pacchetto->SpiaggiaId())) continue;
            } else if (haCelle && !a_richiesta->ContieneSpiaggia(pacchetto->SpiaggiaId())) {
                continue;
            }
        }
        const TElencoDiCelleSelezionate_NelPacchetto* posti = pacchetto->ApplicaAiPosti();
        // A package tied to certain cells needs just one of them in the request. If it is tied to
        // cells 1 and 2, a request for 2 and 3 fits. A request without cells therefore gets none
        // of the packages tied to cells.
        if (posti && !posti->IsEmpty()) {
            bool trovato = false;
            for (const auto& cella : a_richiesta->CellePrenotate())
                if (cella && posti->ContieneCella(cella->CellaId())) {
                    trovato = true;
                    break;
                }
            if (!trovato) continue;
        }
        out.append(pacchetto);
    }
    Internal_SortArray(out, a_orderBy);
    return out;
}

TCercaPacchettiCompatibili_Richiesta::TCercaPacchettiCompatibili_Richiesta()
    : FSpiaggiaId_List(std::make_unique<TElencoDiIdStringa>()) {}

TCercaPacchettiCompatibili_Richiesta::~TCercaPacchettiCompatibili_Richiesta() = default;

// One criterion is enough to make the request count as filled. A criterion added to the class must
// be tested here too, or a request that holds nothing else would make Seleziona answer the enabled
// packages unfiltered.
bool TCercaPacchettiCompatibili_Richiesta::IsEmpty() const {
    return !FPeriodoDiOsservazione && FOspiteTipo == TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO &&
           FNumeroDiAdulti == 0 && FNumeroDiMinori == 0 && FNumeroDiBambini == 0 && FConvenzioneId.isEmpty() &&
           FNumeroDiOmbrelloni == 0 && FCellePrenotate.empty() && FSpiaggiaId_List->Count() == 0;
}

std::unique_ptr<TCercaPacchettiCompatibili_Richiesta> TCercaPacchettiCompatibili_Richiesta::DeepClone() const {
    auto copia = std::make_unique<TCercaPacchettiCompatibili_Richiesta>();
    copia->DeepCopyFrom(this);
    return copia;
}

void TCercaPacchettiCompatibili_Richiesta::DeepCopyFrom(const TCercaPacchettiCompatibili_Richiesta* a_source) {
    if (!a_source || a_source == this) return;
    if (const TPeriodoDiOsservazione* periodo = a_source->FPeriodoDiOsservazione.get()) {
        // A period of another kind cannot take the values in place: it is replaced by a copy.
        const TPeriodoDiOsservazione* mio = FPeriodoDiOsservazione.get();
        // typeid on the dereferenced pointers compares the actual classes of the periods. The null
        // test must come first, because typeid on a dereferenced null pointer throws.
        if (mio && typeid(*mio) == typeid(*periodo))
            FPeriodoDiOsservazione->DeepCopyFrom(periodo);
        else
            FPeriodoDiOsservazione = periodo->DeepClone();
    } else {
        // A source without a period removes the one held here, so no old period survives the copy.
        FPeriodoDiOsservazione.reset();
    }
    FOspiteTipo = a_source->FOspiteTipo;
    FNumeroDiAdulti = a_source->FNumeroDiAdulti;
    FNumeroDiMinori = a_source->FNumeroDiMinori;
    FNumeroDiBambini = a_source->FNumeroDiBambini;
    FConvenzioneId = a_source->FConvenzioneId;
    FNumeroDiOmbrelloni = a_source->FNumeroDiOmbrelloni;
    FCellePrenotate.clear();
    // Null cells are copied as nulls, so the copy has the same number of entries as the source, in
    // the same places.
    for (const auto& cella : a_source->FCellePrenotate) FCellePrenotate.push_back(cella ? cella->DeepClone() : nullptr);
    FSpiaggiaId_List->DeepCopyFrom(a_source->FSpiaggiaId_List.get());
}

bool TCercaPacchettiCompatibili_Richiesta::UgualeA(const TCercaPacchettiCompatibili_Richiesta* a_richiesta) const {
    if (!a_richiesta) return false;
    if (FCellePrenotate.size() != a_richiesta->FCellePrenotate.size()) return false;
    const TPeriodoDiOsservazione* mio = FPeriodoDiOsservazione.get();
    const TPeriodoDiOsservazione* altro = a_richiesta->FPeriodoDiOsservazione.get();
    // Two requests without a period agree on this point and a period on one side only makes them
    // differ. With two periods, their own comparison decides.
    if (mio || altro) {
        if (!mio || !altro || !mio->UgualeA(altro)) return false;
    }
    return FOspiteTipo == a_richiesta->FOspiteTipo && FNumeroDiAdulti == a_richiesta->FNumeroDiAdulti &&
           FNumeroDiMinori == a_richiesta->FNumeroDiMinori && FNumeroDiBambini == a_richiesta->FNumeroDiBambini &&
           FConvenzioneId == a_richiesta->FConvenzioneId && FNumeroDiOmbrelloni == a_richiesta->FNumeroDiOmbrelloni;
}

// Gathers the beach ids of the booked cells, skipping null entries, into a new list that the
// caller owns.
std::unique_ptr<TElencoDiIdStringa> TCercaPacchettiCompatibili_Richiesta::CellePrenotate_to_SpiaggiaId() const {
    auto ids = std::make_unique<TElencoDiIdStringa>();
    for (const auto& cella : FCellePrenotate)
        if (cella) ids->Add(cella->SpiaggiaId());
    return ids;
}

// The id list is rebuilt on each call and dropped at the end of the statement. Seleziona may call
// this once per package, so the cost grows with packages times cells.
bool TCercaPacchettiCompatibili_Richiesta::ContieneSpiaggia(const QString& a_spiaggiaId) const {
    return CellePrenotate_to_SpiaggiaId()->Exists(a_spiaggiaId);
}

// Takes ownership and destroys the period held before; passing null leaves the request without a
// period.
void TCercaPacchettiCompatibili_Richiesta::SetPeriodoDiOsservazione(std::unique_ptr<TPeriodoDiOsservazione> a_periodo) {
    FPeriodoDiOsservazione = std::move(a_periodo);
}

// Clones the cells, so the caller's objects need not outlive this call. They must not be the cells
// this request already owns, because those are destroyed before the cloning starts.
void TCercaPacchettiCompatibili_Richiesta::SetCellePrenotate(
    const QList<const TInformazioniTopologia_UnaCella*>& a_celle) {
    FCellePrenotate.clear();
    for (const TInformazioniTopologia_UnaCella* cella : a_celle)
        FCellePrenotate.push_back(cella ? cella->DeepClone() : nullptr);
}

QList<TPacchetto*> TCercaPacchettiCompatibili_Helper::SelezionaPacchettiCompatibili_UsaCache(
    const TCercaPacchettiCompatibili_Richiesta* a_richiesta, TElencoDi_Pacchetto_OrderBy_Enum a_orderBy,
    int32_t& a_numeroDiPacchettiAbilitati) {
    // Set before the early return, so without loaded packages the caller gets an empty list
    // together with a count of 0.
    a_numeroDiPacchettiAbilitati = 0;
    // Off the main thread the packages answered live as long as the caller's run holds them.
    const TCalvexa_TieniDati tieni;
    // Fetched only once the holder above exists; in the opposite order a reload could drop the
    // packages between the two steps.
    const TElencoDi_Pacchetto* pacchetti = Prenotazione_DatiDelProgetto::Pacchetti();
    if (!pacchetti) return {};
    return pacchetti->Seleziona(a_richiesta, a_orderBy, a_numeroDiPacchettiAbilitati);
}

// -------------------------------------------------------------------------------------------------
// Content counts

TPacchetto_ElementiCount_List::TPacchetto_ElementiCount_List() = default;
TPacchetto_ElementiCount_List::~TPacchetto_ElementiCount_List() = default;

// Goes through AddItem, so a package id that is already in the list raises here too.
void TPacchetto_ElementiCount_List::Add(const QString& APacchettoId, int32_t ASedie_Count, int32_t ASdraio_Count) {
    auto item = std::make_unique<TPacchetto_ElementiCount_Item>();
    item->PacchettoId = APacchettoId;
    item->Sedie_Count = ASedie_Count;
    item->Straio_Count = ASdraio_Count;
    AddItem(std::move(item));
}

// Takes ownership; a null item is ignored. A second item for the same package raises before
// anything is changed, so the counts already held remain.
void TPacchetto_ElementiCount_List::AddItem(std::unique_ptr<TPacchetto_ElementiCount_Item> AItem) {
    if (!AItem) return;
    if (FDict.contains(AItem->PacchettoId)) throw Exception(u"Duplicates not allowed"_s);
    // Copied out before the move. The order in which arguments are evaluated is not fixed, so
    // reading the id within the insert call could go through a pointer that has already been
    // emptied.
    const QString id = AItem->PacchettoId;
    FDict.insert(id, std::shared_ptr<TPacchetto_ElementiCount_Item>(std::move(AItem)));
}

// A package that is not in the list gives zeros as well as false, so a caller that ignores the
// result still reads defined counts.
bool TPacchetto_ElementiCount_List::Find(const QString& APacchettoId, int32_t& ASedie_Count,
                                         int32_t& ASdraio_Count) const {
    const auto it = FDict.constFind(APacchettoId);
    if (it == FDict.cend()) {
        ASedie_Count = 0;
        ASdraio_Count = 0;
        return false;
    }
    ASedie_Count = it.value()->Sedie_Count;
    ASdraio_Count = it.value()->Straio_Count;
    return true;
}

// The items stay owned by the list, and their order is that of the dictionary, not the order in
// which they were added.
QList<TPacchetto_ElementiCount_Item*> TPacchetto_ElementiCount_List::Values_ToArray() const {
    QList<TPacchetto_ElementiCount_Item*> out;
    out.reserve(FDict.size());
    for (const auto& item : FDict) out.append(item.get());
    return out;
}

std::unique_ptr<TPacchetto_ElementiCount_List> TPacchetto_ElementiCount_List_Factory::CreateFromRAM() {
    // The packages and the resources they name stay alive while they are counted, whatever a
    // reload does meanwhile (the one-day occupancy counts them on the reading thread).
    const TCalvexa_TieniDati tieni;
    const TElencoDi_Pacchetto* pacchetti = Prenotazione_DatiDelProgetto::Pacchetti();
    // Without loaded packages the answer is an empty list rather than null, so callers can use it
    // directly.
    if (!pacchetti) return std::make_unique<TPacchetto_ElementiCount_List>();
    return CreateFrom(pacchetti->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato));
}

// Null entries are skipped. Two packages with the same id in the input raise through Add, and the
// list built so far is discarded.
std::unique_ptr<TPacchetto_ElementiCount_List> TPacchetto_ElementiCount_List_Factory::CreateFrom(
    const QList<TPacchetto*>& AItems) {
    auto list = std::make_unique<TPacchetto_ElementiCount_List>();
    for (const TPacchetto* pacchetto : AItems) {
        if (!pacchetto) continue;
        int32_t sedie = 0;
        int32_t sdraio = 0;
        pacchetto->DeterminaNumeroDiSedie(sedie, sdraio);
        list->Add(pacchetto->PacchettoId(), sedie, sdraio);
    }
    return list;
}

// A null dictionary is replaced by an empty one, so AddToDict can walk FDict without a check.
TPacchetto_Risorsa_Count::TPacchetto_Risorsa_Count(const QString& APacchettoId,
                                                   std::unique_ptr<TDict_ResourceId_Count> ADict_ResourceId_Count)
    : FPacchettoId(APacchettoId),
      FDict(ADict_ResourceId_Count ? std::move(ADict_ResourceId_Count) : std::make_unique<TDict_ResourceId_Count>()) {}

TPacchetto_Risorsa_Count::~TPacchetto_Risorsa_Count() = default;

// Adds these counts to those already in the destination: 2 there and 3 here make 5. The old value
// is read first because insert replaces it, with 0 standing for a resource not yet present. Counts
// of zero or less are skipped and so create no entry.
void TPacchetto_Risorsa_Count::AddToDict(TDict_ResourceId_Count* ADest) const {
    if (!ADest) return;
    for (auto it = FDict->cbegin(); it != FDict->cend(); ++it)
        if (it.value() > 0) ADest->insert(it.key(), ADest->value(it.key(), 0) + it.value());
}

TPacchetto_Risorsa_Count_List::TPacchetto_Risorsa_Count_List() = default;
TPacchetto_Risorsa_Count_List::~TPacchetto_Risorsa_Count_List() = default;

// The same package id may be added more than once, unlike in TPacchetto_ElementiCount_List;
// Find_byPacketId then answers the entry added first.
void TPacchetto_Risorsa_Count_List::Add(const QString& APacchettoId,
                                        std::unique_ptr<TDict_ResourceId_Count> ADict_ResourceId_Count) {
    FList.push_back(std::make_unique<TPacchetto_Risorsa_Count>(APacchettoId, std::move(ADict_ResourceId_Count)));
}

TPacchetto_Risorsa_Count* TPacchetto_Risorsa_Count_List::Find_byPacketId(const QString& APacchettoId) const {
    for (const auto& item : FList)
        if (item->PacchettoId() == APacchettoId) return item.get();
    return nullptr;
}

// Entries with an empty package id are left out, so the result can be shorter than the list and
// its positions need not match.
QStringList TPacchetto_Risorsa_Count_List::ToPacketIdArray() const {
    QStringList out;
    for (const auto& item : FList)
        if (!item->PacchettoId().isEmpty()) out.append(item->PacchettoId());
    return out;
}

// Gives one entry per package in the order of the input, including packages without resources,
// whose dictionary is empty. Null packages are skipped.
std::unique_ptr<TPacchetto_Risorsa_Count_List> TPacchetto_Risorsa_Count_Factory::CreateFromPacketsArray(
    const QList<TPacchetto*>& AItems) {
    auto list = std::make_unique<TPacchetto_Risorsa_Count_List>();
    for (const TPacchetto* pacchetto : AItems) {
        if (!pacchetto) continue;
        auto dict = std::make_unique<TDict_ResourceId_Count>();
        for (const TPacchetto_Risorsa* risorsa : pacchetto->RisorseToArray(
                 TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_NON_SPECIFICATO)) {
            if (!risorsa) continue;
            // Repeated lines of one resource are summed; a plain insert would keep only the
            // quantity of the last one.
            dict->insert(risorsa->RisorsaId(), dict->value(risorsa->RisorsaId(), 0) + risorsa->Qta());
        }
        list->Add(pacchetto->PacchettoId(), std::move(dict));
    }
    return list;
}

// Counts a single package, answering null for a null one. Unlike CreateFromPacketsArray it walks
// the lines by ordinal position, because the order in which resources are first met is recorded
// too.
std::unique_ptr<TPacchetto_Risorsa_Count> TPacchetto_Risorsa_Count_Factory::CreateFromPacket(const TPacchetto* AItem) {
    if (!AItem) return nullptr;
    auto dict = std::make_unique<TDict_ResourceId_Count>();
    for (const TPacchetto_Risorsa* risorsa :
         AItem->RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_POSIZIONE_ORDINALE)) {
        if (!risorsa) continue;
        // Only the first line of a resource records its id in the order; later ones just add to
        // the count. Lines A 1, B 2, A 1 give the order A, B with counts 2 and 2.
        if (dict->contains(risorsa->RisorsaId())) {
            (*dict)[risorsa->RisorsaId()] += risorsa->Qta();
        } else {
            dict->AddResourceIdOrdered(risorsa->RisorsaId());
            dict->insert(risorsa->RisorsaId(), risorsa->Qta());
        }
    }
    return std::make_unique<TPacchetto_Risorsa_Count>(AItem->PacchettoId(), std::move(dict));
}

QString TPacchetto_Risorsa_Count_Factory::GetResources_SmallText(const TPacchetto* AItem) {
    const std::unique_ptr<TPacchetto_Risorsa_Count> conteggi = CreateFromPacket(AItem);
    // A null package ends here with an empty text, since CreateFromPacket answers null for it.
    if (!conteggi || !conteggi->ReadOnlyDict()) return QString();
    // Created before the resources are fetched and kept until the text is built, so that a reload
    // does not remove them in the meantime.
    const TCalvexa_TieniDati tieni;
    const TRisorse* risorse = Prenotazione_DatiDelProgetto::Risorse();
    // Without loaded resources an empty dictionary takes their place, so the call below still gets
    // a valid pointer. It is a local object and lives until the text has been returned.
    const TDict_ResourceId_Resource dict = risorse ? risorse->GetDict() : TDict_ResourceId_Resource();
    return conteggi->ReadOnlyDict()->GetResources_SmallText(&dict, false, false);
}
