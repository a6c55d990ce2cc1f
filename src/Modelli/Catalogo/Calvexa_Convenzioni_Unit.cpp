/*
 * Keeps entries made of a name, contact texts, a picture and a period, and the list that creates,
 * orders and checks them. Dates are stored with their time of day but read as whole days through
 * GiornoDa and GiornoA, where 0 means that side has no date. The time state, the day count, the
 * display text and the date check all follow that rule. New entries come from CreateModel, or from
 * CreaCopiaPerAggiungi when there may be one to copy, and both give them a fresh id. The picture
 * is handled by a helper object that loads it from FImageName.
 */
#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCollator>
#include <QImage>
#include <QLocale>
#include <algorithm>
#include <cmath>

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

// Only the day counts: a time of day in the fields is ignored.
int64_t WholeDay(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

QString ShortDateText(int64_t a_day) { return DateToStr(TDateTime(a_day)); }

}  // namespace

// -------------------------------------------------------------------------------------------------
// TConvenzione

TConvenzione::TConvenzione() : FModelBitmapHelper(std::make_shared<TModelBitmapHelper>(nullptr)) {}

// The helper is held by a shared pointer and may outlive this object, so the bitmap is disposed
// here and not left to the last holder.
TConvenzione::~TConvenzione() {
    if (FModelBitmapHelper) FModelBitmapHelper->DisposeBitmap();
}

// Copies a_copiaDa, not this object. A null source or one of another type fails the cast and gives
// a blank entry instead.
std::unique_ptr<TModel_Base> TConvenzione::CreaCopiaPerAggiungi(TModelList_Base* a_list,
                                                                const TModel_Base* a_copiaDa) const {
    Q_UNUSED(a_list);
    if (const auto* source = dynamic_cast<const TConvenzione*>(a_copiaDa)) {
        std::unique_ptr<TConvenzione> copy = source->DeepClone();
        // The clone carries the source's id. Without a new one the two entries would be the same
        // to the checks below, which skip an entry by its id.
        copy->FConvenzioneId = TQBX_GUIDHelper::NewGUID_AsString();
        copy->FNome = TTraduci::Id(550) + source->FNome;
        return copy;
    }
    auto model = std::make_unique<TConvenzione>();
    model->PreparaPerAggiungi();
    return model;
}

void TConvenzione::PreparaPerAggiungi() {
    FConvenzioneId = TQBX_GUIDHelper::NewGUID_AsString();
    FNome.clear();
    FCodice.clear();
    FDescrizione.clear();
    FTelefono.clear();
    FEMail.clear();
    FImageName.clear();
    FPartitaIVA.clear();
    FCodiceFiscale.clear();
    FNote.clear();
    FColore = 0;
    // Now includes the time of day, which GiornoDa and GiornoA cut off: 45000.75 gives the days
    // 45000 and 45001.
    FDataDa = TClock::Now();
    FDataA = FDataDa + 1.0;  // 24 hours later: today and tomorrow
    FStato = kConvenzione_Stato_Attiva;
}

std::unique_ptr<TConvenzione> TConvenzione::DeepClone() const {
    auto clone = std::make_unique<TConvenzione>();
    clone->DeepCopyFrom(this);
    return clone;
}

// Copies the id too, so a caller that wants a separate entry must replace it afterwards. A null
// source or this object itself changes nothing.
void TConvenzione::DeepCopyFrom(const TConvenzione* a_source) {
    if (!a_source || a_source == this) return;
    FConvenzioneId = a_source->FConvenzioneId;
    FNome = a_source->FNome;
    FCodice = a_source->FCodice;
    FDescrizione = a_source->FDescrizione;
    FPerc = a_source->FPerc;
    FTelefono = a_source->FTelefono;
    FEMail = a_source->FEMail;
    FColore = a_source->FColore;
    FDataDa = a_source->FDataDa;
    FDataA = a_source->FDataA;
    FImageName = a_source->FImageName;
    // When the source has no picture the current one is disposed, otherwise this entry would keep
    // a picture belonging to its earlier content.
    if (const QImage* bmp = a_source->Bitmap())
        FModelBitmapHelper->CopyBitmapFrom(bmp);
    else
        FModelBitmapHelper->DisposeBitmap();
    FStato = a_source->FStato;
    FPartitaIVA = a_source->FPartitaIVA;
    FCodiceFiscale = a_source->FCodiceFiscale;
    FNote = a_source->FNote;
}

QString TConvenzione::GeneraNomeImmaginePerCartellaDocumenti(const QString& a_convenzioneId) {
    return TCalvexaPathHelper::CreaFilePathAndName_DatiUtente_Img_Convenzione(a_convenzioneId);
}

// Passes FImageName so the helper can load the picture on demand, whereas BitmapEsiste asks only
// about one already loaded.
const QImage* TConvenzione::Bitmap() const { return GetOrLoadModelBitmap(FModelBitmapHelper.get(), FImageName); }

bool TConvenzione::CaricaBitmap() { return FModelBitmapHelper->LoadBitmap(FImageName); }

bool TConvenzione::BitmapEsiste() const { return FModelBitmapHelper->IsBitmapLoaded(); }

void TConvenzione::DeallocaBitmap() { FModelBitmapHelper->DisposeBitmap(); }

void TConvenzione::SetBackgroundBitmapAsBytes(const QByteArray& ABytes) {
    FModelBitmapHelper->SetBitmapAsBytes(ABytes);
}

QByteArray TConvenzione::GetBackgroundBitmapAsBytes() const { return FModelBitmapHelper->SerializeBitmapToBytes(); }

// A negative date is raised to 0, so it counts as not set, and so does a bare time of day such as
// 0.5.
int64_t TConvenzione::GiornoDa() const { return std::max<int64_t>(WholeDay(FDataDa), 0); }

int64_t TConvenzione::GiornoA() const { return std::max<int64_t>(WholeDay(FDataA), 0); }

// Both end days belong to the period and a missing end leaves that side open. With today at 100, a
// start of 101 is future, an end of 99 is expired and an end of 100 is still running. The start is
// tested first, so 105 to 95 gives future.
TConvenzioneStatoTemporale_Enum TConvenzione::DeterminaStatoTemporale() const {
    const int64_t today = WholeDay(TClock::Today());
    const int64_t da = GiornoDa();
    const int64_t a = GiornoA();
    if (da == 0 && a == 0) return TConvenzioneStatoTemporale_Enum::cstInCorso;
    if (da > 0 && da > today) return TConvenzioneStatoTemporale_Enum::cstFuturo;
    if (a > 0 && today > a) return TConvenzioneStatoTemporale_Enum::cstScaduta;
    return TConvenzioneStatoTemporale_Enum::cstInCorso;
}

// Needs both dates; with either one missing it returns false and a_gg is 0.
bool TConvenzione::GetNumeroDiGiorni(int32_t& a_gg) const {
    a_gg = 0;
    const int64_t da = GiornoDa();
    const int64_t a = GiornoA();
    if (da == 0 || a == 0) return false;
    a_gg = TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(TDateTime(da), TDateTime(a));
    return true;
}

// Four cases: both dates with the duration, only the first, only the last, or none. The flag
// a_includiIntestazione matters only in the last case.
QString TConvenzione::DataDaA_ToDisplayText(bool a_includiIntestazione) const {
    const int64_t da = GiornoDa();
    const int64_t a = GiornoA();
    if (da > 0 && a > 0) {
        int32_t gg = 0;
        (void)GetNumeroDiGiorni(gg);
        const QString durata = gg == 1 ? TTraduci::Id(553) : Format(TTraduci::Id(554), {gg});
        return Format(TTraduci::Id(555), {ShortDateText(da), ShortDateText(a), durata});
    }
    if (da > 0) return Format(TTraduci::Id(556), {ShortDateText(da)});
    if (a > 0) return Format(TTraduci::Id(557), {ShortDateText(a)});
    return a_includiIntestazione ? TTraduci::Id(551) : TTraduci::Id(552);
}

// Returns true only when it assigned a new id, so the caller can tell that the entry changed.
bool TConvenzione::CreaPrimaryKey_SeNecessario() {
    QString rest = FConvenzioneId;
    // An empty id, or one made only of braces, dashes and zeros, leaves nothing after this and
    // counts as missing.
    rest.remove(QLatin1Char('{')).remove(QLatin1Char('-')).remove(QLatin1Char('}')).remove(QLatin1Char('0'));
    if (!rest.isEmpty()) return false;
    FConvenzioneId = TQBX_GUIDHelper::NewGUID_AsString();
    return true;
}

// -------------------------------------------------------------------------------------------------
// TConvenzioni

TConvenzioni::TConvenzioni() = default;
TConvenzioni::~TConvenzioni() = default;

std::unique_ptr<TModel_Base> TConvenzioni::CreateModel() const {
    auto model = std::make_unique<TConvenzione>();
    model->PreparaPerAggiungi();
    return model;
}

// Sorts a list of pointers taken from the entries, so the order of the list itself does not
// change. The entries stay owned by the list.
QList<TConvenzione*> TConvenzioni::ToArray(TConvenzioni_OrderBy_Enum a_orderBy) const {
    QList<TConvenzione*> items = EntriesAs<TConvenzione>();
    switch (a_orderBy) {
        case TConvenzioni_OrderBy_Enum::Convenzioni_OrderBy_NON_SPECIFICATO:
            return items;
        case TConvenzioni_OrderBy_Enum::Convenzioni_OrderBy_Nome: {
            // Names are compared by the rules of the default locale, not by character codes. Equal
            // names are ordered by first day; entries equal in both may come in either order.
            const QCollator collator{QLocale()};
            std::sort(items.begin(), items.end(), [&](const TConvenzione* x, const TConvenzione* y) {
                const int c = collator.compare(x->Nome(), y->Nome());
                if (c != 0) return c < 0;
                return x->GiornoDa() < y->GiornoDa();
            });
            return items;
        }
        case TConvenzioni_OrderBy_Enum::Convenzioni_OrderBy_DataDa_ASC: {
            const QCollator collator{QLocale()};
            std::sort(items.begin(), items.end(), [&](const TConvenzione* x, const TConvenzione* y) {
                if (x->GiornoDa() != y->GiornoDa()) return x->GiornoDa() < y->GiornoDa();
                return collator.compare(x->Nome(), y->Nome()) < 0;
            });
            return items;
        }
    }
    // Reached only with a value outside the three orders handled above.
    throw Exception(ErrorMessageText());
}

// The result of each load is ignored, so a picture that cannot be loaded does not keep the others
// from loading.
void TConvenzioni::CaricaBitmap() {
    for (TConvenzione* item : EntriesAs<TConvenzione>()) (void)item->CaricaBitmap();
}

// Upper and lower case count as the same, so "Hotel Mare" clashes with "HOTEL MARE". Passing the
// id of the entry being edited in a_ignoraId keeps it from clashing with its own name.
bool TConvenzioni::DeterminaSeNomeUnivoco(const QString& a_nome, const QString& a_ignoraId) const {
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (const TConvenzione* item : EntriesAs<TConvenzione>()) {
        if (item->ConvenzioneId() == a_ignoraId) continue;
        if (collator.compare(item->Nome(), a_nome) == 0) return false;
    }
    return true;
}

// Only an identical pair of days clashes: 10 to 20 against 15 to 25 passes, though they overlap.
// Two entries without dates do clash, since both read as 0 and 0.
bool TConvenzioni::DeterminaSeDateUnivoche(TDateTime a_dataDa, TDateTime a_dataA, const QString& a_ignoraId) const {
    // Cut to whole days in the same way as GiornoDa and GiornoA, so 10.75 matches an entry that
    // starts on day 10.
    const int64_t da = std::max<int64_t>(WholeDay(a_dataDa), 0);
    const int64_t a = std::max<int64_t>(WholeDay(a_dataA), 0);
    for (const TConvenzione* item : EntriesAs<TConvenzione>()) {
        if (item->ConvenzioneId() == a_ignoraId) continue;
        if (item->GiornoDa() == da && item->GiornoA() == a) return false;
    }
    return true;
}
