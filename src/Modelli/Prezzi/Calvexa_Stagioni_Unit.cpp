/*
 * Models seasons as spans of whole days with a name, a colour and an image, and answers which
 * season a date falls in, whether a new span collides with others and what span or year to
 * propose. TStagioni runs these queries over its TStagione entries, which treat a day of 0 as an
 * open side. To prepare a new season it builds a TStagioneEspansa_List, a sorted snapshot whose
 * last item decides where the new span starts. When no list is passed, the season asks
 * TStagioniApplicazione, so SetAccessor has to run before that route can find anything.
 * TCurrentSeasonHelper works from the calendar alone and needs no list.
 */
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCollator>
#include <QImage>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/ModelBitmapHelper_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr uint32_t kColoreNuovaStagione = 0xFFFFA500u;  // orange

// The whole day of a date; 0 for a date that is not set (0 or less).
int64_t Calvexa_Stagioni_Day(TDateTime a_value) { return std::max<int64_t>(int64_t(std::trunc(a_value)), 0); }

QString Calvexa_Stagioni_ShortDateText(int64_t a_day) { return DateToStr(TDateTime(a_day)); }

// Callers check first that both days are set; a day of 0 would be counted as a real date here.
int32_t DayCount(int64_t a_from, int64_t a_to) {
    return TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(TDateTime(a_from), TDateTime(a_to));
}

QString InvalidCastText() { return u"Invalid class typecast"_s; }

}  // namespace

// -------------------------------------------------------------------------------------------------
// TStagione

TStagione::TStagione() : FModelBitmapHelper(std::make_shared<TModelBitmapHelper>(nullptr)) {}

// The helper sits in a shared_ptr, so the image is released explicitly instead of waiting for the
// last holder of the helper to go.
TStagione::~TStagione() {
    if (FModelBitmapHelper) FModelBitmapHelper->DisposeBitmap();
}

// Has two routes. With a model to copy, the list is ignored and the result is a clone with a fresh
// id and a prefixed name; its dates stay those of the source, so DeterminaSeDateUnivoche reports
// the pair as the same span until they are changed. Without one, a new season is prepared from the
// list.
std::unique_ptr<TModel_Base> TStagione::CreaCopiaPerAggiungi(TModelList_Base* a_list,
                                                             const TModel_Base* a_copiaDa) const {
    if (a_copiaDa) {
        const auto* source = dynamic_cast<const TStagione*>(a_copiaDa);
        if (!source) throw Exception(InvalidCastText());
        std::unique_ptr<TStagione> copy = source->DeepClone();
        copy->FStagioneId = TQBX_GUIDHelper::NewGUID_AsString();
        copy->FNome = TTraduci::Id(550) + source->FNome;  // "COPIA DI", no blank after it
        return copy;
    }
    const auto* list = dynamic_cast<const TStagioni*>(a_list);
    // A null list is accepted and passed on as null, which makes PreparaPerAggiungi turn to the
    // application's list; only a list of another type raises.
    if (a_list && !list) throw Exception(InvalidCastText());
    auto model = std::make_unique<TStagione>();
    model->PreparaPerAggiungi(list);
    return model;
}

void TStagione::CreateID() { FStagioneId = TQBX_GUIDHelper::NewGUID_AsString(); }

// Strips braces, dashes and zeros, so both an empty id and one made up of nothing but those
// characters count as missing. Returns true only when a new id was made, and a real id is never
// replaced.
bool TStagione::CreaPrimaryKey_SeNecessario() {
    QString rest = FStagioneId;
    rest.remove(QLatin1Char('{')).remove(QLatin1Char('-')).remove(QLatin1Char('}')).remove(QLatin1Char('0'));
    if (!rest.isEmpty()) return false;
    CreateID();
    return true;
}

void TStagione::PreparaPerAggiungi(const TStagioni* a_list) {
    CreateID();
    FNome.clear();
    FCodice.clear();
    FDescrizione.clear();
    FColore = kColoreNuovaStagione;
    // Today and tomorrow are the fallback span. It stays in place when one of the later checks
    // returns early.
    const TDateTime today = TClock::Today();
    FDataDa = today;
    FDataA = DateTimeCore::IncDay(today, 1);
    FImageName.clear();

    // The shared pointer is held in a local so that the application's list stays alive while its
    // seasons are being read. With neither list available, the expanded list is empty and the
    // fallback span stands.
    const std::shared_ptr<const TStagioni> application = a_list ? nullptr : TStagioniApplicazione::Get();
    const TStagioneEspansa_List expanded(a_list ? a_list : application.get());
    const TStagioneEspansa* last = expanded.GetLast();
    if (!last) return;
    // The new season follows the last one, when that still leaves it in this year and not
    // in the past.
    const int64_t candidate = int64_t(std::trunc(last->DataA())) + 1;
    // A last season without an end day gives candidate 1, which lies before today, so it too
    // leaves the fallback span in place.
    const int64_t todayDay = int64_t(today);
    if (candidate < todayDay || DateTimeCore::YearOf(TDateTime(candidate)) != DateTimeCore::YearOf(today)) return;
    // GetGG counts both ends, hence the minus 1 below. A last season from 1 to 10 June has 10
    // days, so the new one runs from 11 to 20 June. A last season of a single day still yields a
    // span of two days, as in the fallback.
    const int32_t gg = last->GetGG();
    FDataDa = TDateTime(candidate);
    FDataA = TDateTime(gg < 2 ? candidate + 1 : candidate + gg - 1);
}

std::unique_ptr<TStagione> TStagione::DeepClone() const {
    auto clone = std::make_unique<TStagione>();
    clone->DeepCopyFrom(this);
    return clone;
}

// Copies the id as well, so a clone meant as a new season needs a fresh one, as
// CreaCopiaPerAggiungi does. Null and self are ignored.
void TStagione::DeepCopyFrom(const TStagione* a_source) {
    if (!a_source || a_source == this) return;
    FStagioneId = a_source->FStagioneId;
    FNome = a_source->FNome;
    FCodice = a_source->FCodice;
    FDescrizione = a_source->FDescrizione;
    FColore = a_source->FColore;
    FDataDa = a_source->FDataDa;
    FDataA = a_source->FDataA;
    FImageName = a_source->FImageName;
    // The image goes into this object's own helper and the helper pointer is not shared, so
    // disposing of one season's bitmap does not reach into the other's helper. Without the else
    // branch, a target that already had an image would keep it after copying a source that has
    // none.
    if (const QImage* bmp = a_source->Bitmap())
        FModelBitmapHelper->CopyBitmapFrom(bmp);
    else
        FModelBitmapHelper->DisposeBitmap();
}

// Day comparisons go through GiornoDa and GiornoA, not the raw fields: a stored 45000.75 counts as
// day 45000, and an unset date as 0.
int64_t TStagione::GiornoDa() const { return Calvexa_Stagioni_Day(FDataDa); }

int64_t TStagione::GiornoA() const { return Calvexa_Stagioni_Day(FDataA); }

// Returns false with a count of 0 when either side is open, since such a span has no length.
bool TStagione::GetNumeroDiGiorni(int32_t& a_gg) const {
    a_gg = 0;
    const int64_t da = GiornoDa();
    const int64_t a = GiornoA();
    if (da == 0 || a == 0) return false;
    a_gg = DayCount(da, a);
    return true;
}

// Both ends are included and a missing end is open. With only a start of 45000, days 45000 and
// 46000 are in and 44999 is out. A season with no dates at all includes every set date, while an
// unset date belongs to no season.
bool TStagione::IncludeData(TDateTime a_data) const {
    const int64_t d = Calvexa_Stagioni_Day(a_data);
    if (d == 0) return false;
    const int64_t s = GiornoDa();
    const int64_t e = GiornoA();
    if (s > 0 && e > 0) return s <= d && d <= e;
    if (s > 0) return d >= s;
    if (e > 0) return d <= e;
    return true;
}

// The flag matters only when neither date is set, where it picks between two texts. One day has
// its own text because the general one takes the number as an argument.
QString TStagione::DataDaA_ToDisplayText(bool a_includiIntestazione) const {
    const int64_t da = GiornoDa();
    const int64_t a = GiornoA();
    if (da > 0 && a > 0) {
        const int32_t gg = DayCount(da, a);
        const QString durata = gg == 1 ? TTraduci::Id(630) : Format(TTraduci::Id(631), {gg});
        return Format(TTraduci::Id(632), {Calvexa_Stagioni_ShortDateText(da), Calvexa_Stagioni_ShortDateText(a), durata});
    }
    if (da > 0) return Format(TTraduci::Id(633), {Calvexa_Stagioni_ShortDateText(da)});
    if (a > 0) return Format(TTraduci::Id(634), {Calvexa_Stagioni_ShortDateText(a)});
    return a_includiIntestazione ? TTraduci::Id(628) : TTraduci::Id(629);
}

// AIncludeGG matters only when both dates are set. It also changes the separator: a blank between
// the dates without the duration, a dash with it.
QString TStagione::DataDaA_SHORT_ToDisplayText(bool AIncludeGG) const {
    const int64_t da = GiornoDa();
    const int64_t a = GiornoA();
    if (da > 0 && a > 0) {
        if (!AIncludeGG) return Format(u"%s %s"_s, {Calvexa_Stagioni_ShortDateText(da), Calvexa_Stagioni_ShortDateText(a)});
        const int32_t gg = DayCount(da, a);
        const QString durata = gg == 1 ? TTraduci::Id(559) : Format(TTraduci::Id(562), {gg});
        return Format(u"%s-%s %s"_s, {Calvexa_Stagioni_ShortDateText(da), Calvexa_Stagioni_ShortDateText(a), durata});
    }
    if (da > 0) return Format(TTraduci::Id(633), {Calvexa_Stagioni_ShortDateText(da)});
    if (a > 0) return Format(TTraduci::Id(634), {Calvexa_Stagioni_ShortDateText(a)});
    return TTraduci::Id(629);
}

QString TStagione::GetDisplayText_Nome_Codice_DaA() const {
    QString text;
    if (!FNome.isEmpty()) text = FNome + QLatin1Char(' ');
    return text + Calvexa_Stagioni_ShortDateText(GiornoDa()) + QLatin1Char('-') + Calvexa_Stagioni_ShortDateText(GiornoA());
}

// A span over New Year gives both years, so 20 December 2024 to 6 January 2025 reads "2024-2025".
// With one date set its year is used, and with none the text is empty.
QString TStagione::GetAnno_AsText() const {
    const int64_t da = GiornoDa();
    const int64_t a = GiornoA();
    if (da > 0 && a > 0) {
        const int yDa = DateTimeCore::YearOf(TDateTime(da));
        const int yA = DateTimeCore::YearOf(TDateTime(a));
        if (yDa == yA) return QString::number(yDa);
        return Format(u"%d-%d"_s, {yDa, yA});
    }
    if (da > 0) return QString::number(DateTimeCore::YearOf(TDateTime(da)));
    if (a > 0) return QString::number(DateTimeCore::YearOf(TDateTime(a)));
    return QString();
}

const QImage* TStagione::Bitmap() const { return GetOrLoadModelBitmap(FModelBitmapHelper.get(), FImageName); }

bool TStagione::CaricaBitmap() { return FModelBitmapHelper->LoadBitmap(FImageName); }

bool TStagione::BitmapEsiste() const { return FModelBitmapHelper->IsBitmapLoaded(); }

void TStagione::DeallocaBitmap() { FModelBitmapHelper->DisposeBitmap(); }

void TStagione::SetBackgroundBitmapAsBytes(const QByteArray& ABytes) { FModelBitmapHelper->SetBitmapAsBytes(ABytes); }

QByteArray TStagione::GetBackgroundBitmapAsBytes() const { return FModelBitmapHelper->SerializeBitmapToBytes(); }

QString TStagione::GeneraNomeImmaginePerCartellaDocumenti(const QString& a_stagioneId) {
    return TCalvexaPathHelper::CreaFilePathAndName_DatiUtente_Img_Stagione(a_stagioneId);
}

// -------------------------------------------------------------------------------------------------
// TStagioneEspansa

TStagioneEspansa::TStagioneEspansa(const TStagione* a_source, int32_t a_periodoNumero) {
    // Checked before the source is read. A season has just one period here, so a number other than
    // 1 is refused.
    if (!a_source || a_periodoNumero != 1) throw Exception(ErrorMessageText());
    FStagioneId = a_source->StagioneId();
    FPeriodoNumero = a_periodoNumero;
    FDataDa = a_source->DataDa();
    FDataA = a_source->DataA();
    FColor = a_source->Colore();
    // The name shown falls back to the code and then to the two dates, so that a season without a
    // name can still be told apart.
    if (!a_source->Nome().isEmpty())
        FNome = a_source->Nome();
    else if (!a_source->Codice().isEmpty())
        FNome = a_source->Codice();
    else
        FNome = Format(u"%s - %s"_s, {Calvexa_Stagioni_ShortDateText(Calvexa_Stagioni_Day(FDataDa)), Calvexa_Stagioni_ShortDateText(Calvexa_Stagioni_Day(FDataA))});
}

// Differs from TStagione::IncludeData for an unset date: 0 is not ruled out beforehand, so it
// falls within a span that has no start.
bool TStagioneEspansa::IncludeData(TDateTime a_data) const {
    const int64_t d = int64_t(std::trunc(a_data));
    const int64_t s = Calvexa_Stagioni_Day(FDataDa);
    const int64_t e = Calvexa_Stagioni_Day(FDataA);
    if (s > 0 && s > d) return false;
    if (e == 0) return true;
    return d <= e;
}

// Counts both ends, so 1 to 10 June is 10 days. The absolute value keeps the result at 1 or more
// even when the dates are reversed.
int32_t TStagioneEspansa::GetGG() const { return int32_t(std::llabs(Calvexa_Stagioni_Day(FDataA) - Calvexa_Stagioni_Day(FDataDa)) + 1); }

// -------------------------------------------------------------------------------------------------
// TStagioneEspansa_List

TStagioneEspansa_List::TStagioneEspansa_List(const TStagioni* a_source) {
    if (!a_source) return;
    // No order is requested because the snapshot is sorted just below.
    for (const TStagione* season : a_source->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_NON_SPECIFICATO))
        FList.push_back(std::make_unique<TStagioneEspansa>(season, 1));
    // GetLast and Count both depend on this order. Items without a start have day 0 and come
    // first; the last item is the one that starts latest, with the later end deciding between
    // equal starts.
    std::sort(FList.begin(), FList.end(), [](const auto& x, const auto& y) {
        const int64_t xs = Calvexa_Stagioni_Day(x->DataDa());
        const int64_t ys = Calvexa_Stagioni_Day(y->DataDa());
        if (xs != ys) return xs < ys;
        return Calvexa_Stagioni_Day(x->DataA()) < Calvexa_Stagioni_Day(y->DataA());
    });
}

TStagioneEspansa_List::~TStagioneEspansa_List() = default;

// Here 0 means "nothing found yet", and unset days drop out of the result. For the minimum this
// works because the list is sorted: starts of 0, 100 and 200 give 0, then 100, and stay at 100,
// whereas a 0 arriving after 100 would win. An empty list gives 0 for both dates.
void TStagioneEspansa_List::Count(int32_t& a_numeroDiStagioni, TDateTime& a_dataMin, TDateTime& a_dataMax) const {
    a_numeroDiStagioni = int32_t(FList.size());
    int64_t dataMin = 0;
    int64_t dataMax = 0;
    for (const auto& item : FList) {
        const int64_t s = Calvexa_Stagioni_Day(item->DataDa());
        const int64_t e = Calvexa_Stagioni_Day(item->DataA());
        if (dataMin == 0 || s < dataMin) dataMin = s;
        if (dataMax == 0 || e > dataMax) dataMax = e;
    }
    a_dataMin = TDateTime(dataMin);
    a_dataMax = TDateTime(dataMax);
}

// The pointers are still owned by this list and become invalid when it is destroyed.
QList<TStagioneEspansa*> TStagioneEspansa_List::ToArray() const {
    QList<TStagioneEspansa*> out;
    out.reserve(qsizetype(FList.size()));
    for (const auto& item : FList) out.append(item.get());
    return out;
}

TStagioneEspansa* TStagioneEspansa_List::GetLast() const { return FList.empty() ? nullptr : FList.back().get(); }

// -------------------------------------------------------------------------------------------------
// TStagioni

TStagioni::TStagioni() = default;
TStagioni::~TStagioni() = default;

// Passes this list on, so the proposed span follows the last season here and not that of the
// application's list. The new season is returned without being added.
std::unique_ptr<TModel_Base> TStagioni::CreateModel() const {
    auto model = std::make_unique<TStagione>();
    model->PreparaPerAggiungi(this);
    return model;
}

// Sorting moves pointers in a local list, so the order of the entries themselves does not change.
// Seasons equal on both sort keys come out in no guaranteed order, because std::sort is not
// stable.
QList<TStagione*> TStagioni::ToArray2(TStagioni_OrderBy_Enum a_orderBy) const {
    QList<TStagione*> items = EntriesAs<TStagione>();
    switch (a_orderBy) {
        case TStagioni_OrderBy_Enum::Stagioni_OrderBy_NON_SPECIFICATO:
            return items;
        case TStagioni_OrderBy_Enum::Stagioni_OrderBy_Nome: {
            QCollator collator{QLocale()};
            collator.setCaseSensitivity(Qt::CaseSensitive);
            std::sort(items.begin(), items.end(), [&](const TStagione* x, const TStagione* y) {
                const int c = collator.compare(x->Nome(), y->Nome());
                if (c != 0) return c < 0;
                return x->GiornoDa() < y->GiornoDa();
            });
            return items;
        }
        // Seasons without a start have day 0 and therefore come first, which affects
        // DeterminaStagionePerLaData, where the first match wins.
        case TStagioni_OrderBy_Enum::Stagioni_OrderBy_DataDa_ASC: {
            QCollator collator{QLocale()};
            collator.setCaseSensitivity(Qt::CaseSensitive);
            std::sort(items.begin(), items.end(), [&](const TStagione* x, const TStagione* y) {
                if (x->GiornoDa() != y->GiornoDa()) return x->GiornoDa() < y->GiornoDa();
                return collator.compare(x->Nome(), y->Nome()) < 0;
            });
            return items;
        }
    }
    // Reached only for a value outside the cases above.
    throw Exception(ErrorMessageText());
}

std::unique_ptr<TStagioneEspansa_List> TStagioni::CreaElencoStagioniEspanseOrdinate() const {
    return std::make_unique<TStagioneEspansa_List>(this);
}

// Compares by the default locale's rules and ignores case, unlike the sorting in ToArray2.
// a_ignoraId lets a season being edited keep its own name. An empty name is compared like any
// other, so two seasons without a name clash.
bool TStagioni::DeterminaSeNomeUnivoco(const QString& a_nome, const QString& a_ignoraId) const {
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (const TStagione* season : EntriesAs<TStagione>()) {
        if (season->StagioneId() == a_ignoraId) continue;
        if (collator.compare(season->Nome(), a_nome) == 0) return false;
    }
    return true;
}

// Works in two passes. The first looks in each season for the same span, then for the new start or
// the new end inside it; the second looks for seasons lying wholly within the new span. The first
// clash ends the search and fills a_userText, which stays empty on success.
bool TStagioni::DeterminaSeDateUnivoche(TDateTime a_dataDa, TDateTime a_dataA, const QString& a_ignoraId,
                                        QString& a_userText) const {
    a_userText.clear();
    const int64_t da = Calvexa_Stagioni_Day(a_dataDa);
    const int64_t a = Calvexa_Stagioni_Day(a_dataA);
    for (const TStagione* season : EntriesAs<TStagione>()) {
        // An empty id excludes nothing, so a season that has no id yet is still compared.
        if (!a_ignoraId.isEmpty() && season->StagioneId() == a_ignoraId) continue;
        if (season->GiornoDa() == da && season->GiornoA() == a) {
            a_userText = Format(TTraduci::Id(1520), {season->GetDisplayText_Nome_Codice_DaA()});
            return false;
        }
        if (season->IncludeData(a_dataDa)) {
            a_userText = Format(TTraduci::Id(1518), {Calvexa_Stagioni_ShortDateText(da), season->GetDisplayText_Nome_Codice_DaA()});
            return false;
        }
        if (season->IncludeData(a_dataA)) {
            a_userText = Format(TTraduci::Id(1519), {Calvexa_Stagioni_ShortDateText(a), season->GetDisplayText_Nome_Codice_DaA()});
            return false;
        }
    }
    // A span that wholly contains another season would give that season's days two prices.
    if (da == 0 || a == 0) return true;
    // Catches what the first pass cannot see: against a season from 10 to 20 June, a new span from
    // 1 to 30 June has neither end inside it. Going by start date means the earliest contained
    // season is the one reported.
    for (const TStagione* season : ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_DataDa_ASC)) {
        if (!a_ignoraId.isEmpty() && season->StagioneId() == a_ignoraId) continue;
        const int64_t sDa = season->GiornoDa();
        const int64_t sA = season->GiornoA();
        if (sDa != 0 && sA != 0 && da <= sDa && sA <= a) {
            a_userText = Format(TTraduci::Id(1520), {season->GetDisplayText_Nome_Codice_DaA()});
            return false;
        }
    }
    return true;
}

// IncludeData drops the time of day, so a season stays current until the end of its last day.
TStagione* TStagioni::DeterminaStagioneCorrente() const { return DeterminaStagionePerLaData(TClock::Now()); }

// Where seasons overlap, the one that starts first wins: with 1 June to 30 September and 1 to 31
// August, 10 August gives the former. Returns null when no season matches.
TStagione* TStagioni::DeterminaStagionePerLaData(TDateTime a_data) const {
    for (TStagione* season : ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_DataDa_ASC))
        if (season->IncludeData(a_data)) return season;
    return nullptr;
}

// Tries in turn the current season, the span to propose and the latest dated season, then falls
// back on the argument. The third step serves seasons that FindMinMax_DellAnno skips: if the only
// one ran from 20 December 2023 to 6 January 2024 and it is now 2025, the answer is 2023.
int32_t TStagioni::AnnoDiLavoro(int32_t a_senzaStagioni) const {
    const auto giorno = [](const TStagione* a_s) { return a_s->GiornoDa() != 0 ? a_s->GiornoDa() : a_s->GiornoA(); };
    // A season with no dates matches today but has no year to give, hence the check for 0.
    if (const TStagione* corrente = DeterminaStagioneCorrente(); corrente && giorno(corrente) != 0)
        return DateTimeCore::YearOf(TDateTime(giorno(corrente)));
    TDateTime da = 0, a = 0;
    if (FindMinMax_StagioneDaProporre(da, a) && da != 0) return DateTimeCore::YearOf(da);
    int64_t ultimo = 0;
    for (const TStagione* season : EntriesAs<TStagione>()) ultimo = std::max(ultimo, giorno(season));
    return ultimo != 0 ? DateTimeCore::YearOf(TDateTime(ultimo)) : a_senzaStagioni;
}

bool TStagioni::FindMinMax_InTuttiIGruppi(bool a_filtroAnnoCorrente, TDateTime& a_dtStart, TDateTime& a_dtEnd) const {
    // Year 0 switches the year filter off.
    return FindMinMax_DellAnno(a_filtroAnnoCorrente ? DateTimeCore::YearOf(TClock::Today()) : 0, a_dtStart, a_dtEnd);
}

// Gives the envelope of the seasons, gaps included: 1 to 30 June and 1 to 31 August give 1 June to
// 31 August. Seasons with an open side are skipped, and so, when a year is given, are those not
// wholly inside it. Both dates are 0 when nothing is found.
bool TStagioni::FindMinMax_DellAnno(int a_anno, TDateTime& a_dtStart, TDateTime& a_dtEnd) const {
    a_dtStart = 0;
    a_dtEnd = 0;
    bool found = false;
    int64_t start = 0;
    int64_t end = 0;
    for (const TStagione* season : EntriesAs<TStagione>()) {
        const int64_t da = season->GiornoDa();
        const int64_t a = season->GiornoA();
        if (da == 0 || a == 0) continue;
        if (a_anno != 0 && (DateTimeCore::YearOf(TDateTime(da)) != a_anno || DateTimeCore::YearOf(TDateTime(a)) != a_anno))
            continue;
        if (!found || da < start) start = da;
        if (!found || a > end) end = a;
        found = true;
    }
    a_dtStart = TDateTime(start);
    a_dtEnd = TDateTime(end);
    return found;
}

bool TStagioni::FindMinMax_StagioneDaProporre(TDateTime& a_dtStart, TDateTime& a_dtEnd) const {
    const TDateTime oggi = DateTimeCore::DateOf(TClock::Today());
    const int anno = DateTimeCore::YearOf(oggi);
    const bool diQuestAnno = FindMinMax_DellAnno(anno, a_dtStart, a_dtEnd);
    if (diQuestAnno && DateTimeCore::DateOf(a_dtEnd) >= oggi) return true;
    // This year's seasons are over, or there are none: the first later year that has seasons.
    int prossimo = 0;
    for (const TStagione* season : EntriesAs<TStagione>()) {
        const int64_t da = season->GiornoDa();
        const int64_t a = season->GiornoA();
        if (da == 0 || a == 0) continue;
        const int annoDa = DateTimeCore::YearOf(TDateTime(da));
        // Both ends must fall in the same year because FindMinMax_DellAnno applies that rule too;
        // otherwise the year chosen might have no span to return. With seasons in 2026 and 2027
        // and none left in 2025, 2026 is taken.
        if (annoDa > anno && annoDa == DateTimeCore::YearOf(TDateTime(a)) && (prossimo == 0 || annoDa < prossimo))
            prossimo = annoDa;
    }
    // Separate locals keep this year's span in the output arguments, so that a finished season is
    // still returned when no later year has one.
    TDateTime da = 0, a = 0;
    if (prossimo != 0 && FindMinMax_DellAnno(prossimo, da, a)) {
        a_dtStart = da;
        a_dtEnd = a;
        return true;
    }
    return diQuestAnno;
}

// Compares with the envelope of this year's seasons, so the stay has to cover any gaps between
// them as well. The length must be counted as DayCount does for the two to match. False when no
// season lies wholly in this year.
bool TStagioni::IsTuttaLaStagione_DataDa_GG(TDateTime a_dateStart, int32_t a_gg) const {
    TDateTime start = 0;
    TDateTime end = 0;
    if (!FindMinMax_InTuttiIGruppi(true, start, end)) return false;
    return Calvexa_Stagioni_Day(a_dateStart) == int64_t(start) && a_gg == DayCount(int64_t(start), int64_t(end));
}

void TStagioni::CaricaBitmap() {
    // The result is dropped on purpose: a season whose image fails to load does not keep the
    // others from being tried.
    for (TStagione* season : EntriesAs<TStagione>()) (void)season->CaricaBitmap();
}

// -------------------------------------------------------------------------------------------------
// TStagioniApplicazione

namespace {

// A function-local static is built on first use, so the accessor can be set during static
// initialization without depending on the order of source files.
std::mutex& AccessorMutex() {
    static std::mutex mutex;
    return mutex;
}

TStagioniApplicazione::TAccessor& AccessorSlot() {
    static TStagioniApplicazione::TAccessor accessor;
    return accessor;
}

}  // namespace

void TStagioniApplicazione::SetAccessor(TAccessor a_accessor) {
    const std::lock_guard<std::mutex> lock(AccessorMutex());
    AccessorSlot() = std::move(a_accessor);
}

std::shared_ptr<const TStagioni> TStagioniApplicazione::Get() {
    // The accessor is copied under the lock but called after it is released. The mutex is not
    // recursive, so an accessor that itself came back to Get or SetAccessor would otherwise block.
    // With no accessor set the result is null.
    TAccessor accessor;
    {
        const std::lock_guard<std::mutex> lock(AccessorMutex());
        accessor = AccessorSlot();
    }
    return accessor ? accessor() : nullptr;
}

// The year from the path helper serves twice: when there is no list, and when the list has no
// dated season to take a year from.
int32_t TStagioniApplicazione::AnnoDelProgetto() {
    const int32_t build = TCalvexaPathHelper::GetAppSeasonYear();
    const std::shared_ptr<const TStagioni> stagioni = Get();
    return stagioni ? stagioni->AnnoDiLavoro(build) : build;
}

// -------------------------------------------------------------------------------------------------
// TCurrentSeasonHelper

int32_t TCurrentSeasonHelper::GetCurrentOrNextSeason() {
    const TDateTime today = TClock::Today();
    const int32_t year = DateTimeCore::YearOf(today);
    // From October on, the next year counts: 30 September 2025 gives 2025, 1 October 2025 gives
    // 2026.
    return DateTimeCore::MonthOf(today) >= 10 ? year + 1 : year;
}

// The default season runs from 1 June to 15 September. A year of 0 or less raises before either
// output is written.
void TCurrentSeasonHelper::GetDefaltFullSeason(int32_t AYear, TDateTime& ADateStart, TDateTime& ADateEnd) {
    if (AYear <= 0) throw Exception(Format(u"Argument is null: Year (%d)."_s, {AYear}));
    ADateStart = DateTimeCore::EncodeDate(AYear, 6, 1);
    ADateEnd = DateTimeCore::EncodeDate(AYear, 9, 15);
}

void TCurrentSeasonHelper::GetThisYearDefaltFullSeason(TDateTime& ADateStart, TDateTime& ADateEnd) {
    GetDefaltFullSeason(DateTimeCore::YearOf(TClock::Today()), ADateStart, ADateEnd);
}
