/*
 * Builds, compares, copies and writes out the criteria of a booking selection. A period is first
 * prepared in the period builder, and Build moves it into the arguments; until then GetPeriodo
 * does not show it, while the other criteria are set on the arguments directly. Comparing and
 * copying read the other side through its interface, so they work with any implementation of it.
 * The JSON writers resolve the period at the moment of writing and put it in a nested object
 * beside the other criteria.
 */
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <cmath>
#include <typeinfo>

#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------- period builder

IObservationPeriodBuilder::~IObservationPeriodBuilder() = default;

TObservationPeriodBuilder::TObservationPeriodBuilder() = default;
TObservationPeriodBuilder::~TObservationPeriodBuilder() = default;

void TObservationPeriodBuilder::CreaPeriodoLetturaDb(const TPeriodoDiOsservazione* a_periodo) {
    // Frees the held period before the argument is read, so a_periodo must not be the one this
    // builder holds, as returned by Periodo().
    FPeriodo.reset();
    if (!a_periodo) return;
    const TPeriodoDiOsservazione_Risolvi_Result r = a_periodo->Risolvi();
    if (!r.Valido) return;
    if (r.NumeroDiGG_Intero == 1) {
        FPeriodo = std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(DateTimeCore::DateOf(r.DataOraDa),
                                                                           TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    } else {
        // Times are cut off and both edge flags are true, so the period read covers whole days
        // even where the view's period starts or ends within a day.
        FPeriodo = std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(DateTimeCore::DateOf(r.DataOraDa), true, DateTimeCore::DateOf(r.DataOraA), true);
    }
}

void TObservationPeriodBuilder::ImpostaPeriodo_check(TDateTime a_dataDa, TDateTime a_dataA) {
    FPeriodo.reset();
    const TDateTime da = std::trunc(a_dataDa);
    const TDateTime a = std::trunc(a_dataA);
    // The start is tested after truncation, so 0.25 counts as no start, while the end is tested as
    // given.
    if (da == 0 && a_dataA == 0) return;
    int n = 1;
    // Both end days count, hence the 1 added: 45000.75 to 45002.25 truncates to 45000 and 45002
    // and gives 3 days. An end of 0 keeps n at 1.
    if (!(a_dataA == 0 || a == da)) n = int(std::abs(a - da)) + 1;
    if (n == 1) {
        FPeriodo = std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(da, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    } else {
        FPeriodo = std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(da, true, a, true);
    }
}

void TObservationPeriodBuilder::ImpostaPeriodo(TSingoloGiorno_Porzione_Enum a_porzione, TDateTime a_data) {
    FPeriodo = std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(a_data, a_porzione);
}

// Takes the values as given, without truncation or a test for 0, and makes a span even when both
// fall on one day. UgualeA tells such a span from a single-day period, because their classes
// differ.
void TObservationPeriodBuilder::ImpostaPeriodo(TDateTime a_dataDa, TDateTime a_dataA) {
    FPeriodo = std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(a_dataDa, true, a_dataA, true);
}

void TObservationPeriodBuilder::Clear() { FPeriodo.reset(); }

// Moving leaves FPeriodo null, so a second call gives null unless a period was set in between.
std::unique_ptr<TPeriodoDiOsservazione> TObservationPeriodBuilder::GetPeriodTakeOwnership() {
    return std::move(FPeriodo);
}

// ---------------------------------------------------------------- selection arguments

IRepository_Prenotazioni_Select_Args::~IRepository_Prenotazioni_Select_Args() = default;

TRepository_Prenotazioni_Select_Args30gen::TRepository_Prenotazioni_Select_Args30gen()
    : FObservationPeriodBuilderInternal(std::make_shared<TObservationPeriodBuilder>()) {}

TRepository_Prenotazioni_Select_Args30gen::~TRepository_Prenotazioni_Select_Args30gen() = default;

std::shared_ptr<TRepository_Prenotazioni_Select_Args30gen> TRepository_Prenotazioni_Select_Args30gen::Create() {
    // The constructor is private, so std::make_shared cannot reach it. Shared ownership from the
    // start is what lets Build call shared_from_this.
    return std::shared_ptr<TRepository_Prenotazioni_Select_Args30gen>(new TRepository_Prenotazioni_Select_Args30gen());
}

namespace {
// Gives UgualeA a form that ignores order and blanks: "B", "", "A" becomes "A", "B". Duplicates
// stay, so an id listed twice differs from the same id listed once.
QStringList SortedNonEmpty(const QStringList& a_ids) {
    QStringList out;
    out.reserve(a_ids.size());
    for (const QString& id : a_ids)
        if (!id.isEmpty()) out.append(id);
    out.sort(Qt::CaseSensitive);
    return out;
}
}  // namespace

bool TRepository_Prenotazioni_Select_Args30gen::UgualeA(const IRepository_Prenotazioni_Select_Args* a_other) const {
    if (!a_other) return false;
    const TPeriodoDiOsservazione* mine = FPeriodo.get();
    const TPeriodoDiOsservazione* theirs = a_other->GetPeriodo();
    // True when exactly one side has a period. Past this point both are null or both are set, so
    // testing mine covers theirs.
    if ((mine == nullptr) != (theirs == nullptr)) return false;
    if (mine) {
        // Compares the concrete classes first, so the class's own UgualeA only meets a period of
        // its own kind.
        if (typeid(*mine) != typeid(*theirs)) return false;
        if (!mine->UgualeA(theirs)) return false;
    }
    const QStringList a = SortedNonEmpty(FCelle);
    const QStringList b = SortedNonEmpty(a_other->GetSpotIDs());
    // The size test is needed beside the joined texts: one id containing a line break would join
    // to the same text as two separate ids.
    if (a.size() != b.size() || a.join(u'\n') != b.join(u'\n')) return false;
    return FClienteNome == a_other->GetClienteNome() &&
           FGeneraStatoOccupazione == a_other->GetGeneraStatoOccupazione() &&
           FSoloConvenzionate == a_other->GetSoloConvenzionate() && FTestoGenerico == a_other->GetTestoGenerico() &&
           FCercaAncheInTarga == a_other->GetCercaAncheInTarga() &&
           FTestoDaCercareInTarga == a_other->GetTestoDaCercareInTarga() &&
           FCaricaAncheTesti == a_other->GetCaricaAncheTesti() &&
           FCaricaAncheTotaliPagamenti == a_other->GetCaricaAncheTotaliPagamenti();
}

// Also drops a period still being prepared in the builder. The values set here match the field
// initialisers in the class, so a cleared object equals a new one; change both together.
void TRepository_Prenotazioni_Select_Args30gen::Clear() {
    FObservationPeriodBuilderInternal->Clear();
    FPeriodo.reset();
    FSpiagge.clear();
    FCelle.clear();
    FClienteNome.clear();
    FTestoGenerico.clear();
    FTestoDaCercareInTarga.clear();
    FGeneraStatoOccupazione = true;
    FSoloConvenzionate = false;
    FCercaAncheInTarga = false;
    FCaricaAncheTesti = false;
    FCaricaAncheTotaliPagamenti = false;
}

std::shared_ptr<IRepository_Prenotazioni_Select_Args> TRepository_Prenotazioni_Select_Args30gen::DeepClone() const {
    auto clone = Create();
    // Copies the built period only. One still waiting in this object's builder is not carried
    // over, and the clone has a builder of its own.
    clone->DeepCopy(this);
    return clone;
}

void TRepository_Prenotazioni_Select_Args30gen::DeepCopy(const IRepository_Prenotazioni_Select_Args* a_other) {
    // Without this test, Clear would wipe the source before it is read. A null source, by
    // contrast, leaves this object at its defaults.
    if (a_other == this) return;
    Clear();
    if (!a_other) return;
    // Each object owns its period alone, so the copy needs a clone rather than the pointer.
    if (const TPeriodoDiOsservazione* p = a_other->GetPeriodo()) FPeriodo = p->DeepClone();
    FSpiagge = a_other->GetBeachIDs();
    FCelle = a_other->GetSpotIDs();
    FClienteNome = a_other->GetClienteNome();
    FGeneraStatoOccupazione = a_other->GetGeneraStatoOccupazione();
    FSoloConvenzionate = a_other->GetSoloConvenzionate();
    FTestoGenerico = a_other->GetTestoGenerico();
    FCercaAncheInTarga = a_other->GetCercaAncheInTarga();
    FTestoDaCercareInTarga = a_other->GetTestoDaCercareInTarga();
    FCaricaAncheTesti = a_other->GetCaricaAncheTesti();
    FCaricaAncheTotaliPagamenti = a_other->GetCaricaAncheTotaliPagamenti();
}

std::shared_ptr<IObservationPeriodBuilder> TRepository_Prenotazioni_Select_Args30gen::GetPeriodBuilder() {
    return FObservationPeriodBuilderInternal;
}

std::shared_ptr<IRepository_Prenotazioni_Select_Args> TRepository_Prenotazioni_Select_Args30gen::Build() {
    // Replaces the held period even with null, so a second Build without setting the period again
    // leaves the selection with none.
    FPeriodo = FObservationPeriodBuilderInternal->GetPeriodTakeOwnership();
    // The same object, not a snapshot: later setter calls show through the returned pointer. Use
    // DeepClone for an independent copy.
    return shared_from_this();
}

// ---------------------------------------------------------------- JSON writers

void TPeriodoDiOsservazione_Risolto_JSONWriter::WriteToJO(const TPeriodoDiOsservazione_Risolvi_Result& a_resolved,
                                                          TJSONObject* a_jo) const {
    if (!a_jo || !a_resolved.Valido) return;
    AddBoolean(a_jo, u"exists"_s, true);
    AddInteger(a_jo, u"days"_s, a_resolved.NumeroDiGG_Intero);
    // Written as the enum's number, so renumbering TSingoloGiorno_Porzione_Enum would change the
    // text sent.
    AddInteger(a_jo, u"mode"_s, int32_t(a_resolved.Porzione));
    AddDateTime(a_jo, u"dateTimeStart"_s, a_resolved.DataOraDa);
    AddBoolean(a_jo, u"startDateIncludesMorning"_s, a_resolved.DataDaIncludeMattina);
    AddDateTime(a_jo, u"dateTimeEnd"_s, a_resolved.DataOraA);
    AddBoolean(a_jo, u"endDateIncludesAfternoon"_s, a_resolved.DataAIncludePomeriggio);
}

QString TPeriodoDiOsservazione_Risolto_JSONWriter::WriteToText(const TPeriodoDiOsservazione_Risolvi_Result& a_resolved) {
    TJSONObject jo;
    TPeriodoDiOsservazione_Risolto_JSONWriter().WriteToJO(a_resolved, &jo);
    return jo.ToJSON();
}

void TSelectBookingFromRepository_Filter_JSONWriter::WriteToJO(const IRepository_Prenotazioni_Select_Args* a_filter,
                                                               TJSONObject* a_jo) const {
    if (!a_filter || !a_jo) return;
    // A throw skips everything after the failing call, so the order of the calls decides what a
    // shortened filter still contains. Beach ids are not among the members written.
    try {
        if (const TPeriodoDiOsservazione* p = a_filter->GetPeriodo()) {
            const TPeriodoDiOsservazione_Risolvi_Result r = p->Risolvi();
            // A period that does not resolve is left out entirely, as if none were set, instead of
            // appearing as an empty object.
            if (r.Valido) {
                auto period = std::make_unique<TJSONObject>();
                TPeriodoDiOsservazione_Risolto_JSONWriter().WriteToJO(r, period.get());
                a_jo->AddPair(u"period"_s, std::move(period));
            }
        }
        AddStringArray(a_jo, u"spotIds"_s, a_filter->GetSpotIDs());
        AddString(a_jo, u"guestName"_s, a_filter->GetClienteNome());
        AddBoolean(a_jo, u"computeState"_s, a_filter->GetGeneraStatoOccupazione());
        AddBoolean(a_jo, u"hotelAgreementOnly"_s, a_filter->GetSoloConvenzionate());
        AddString(a_jo, u"filterText"_s, a_filter->GetTestoGenerico());
        AddBoolean(a_jo, u"useLicensePlate"_s, a_filter->GetCercaAncheInTarga());
        AddString(a_jo, u"licensePlateFilter"_s, a_filter->GetTestoDaCercareInTarga());
        AddBoolean(a_jo, u"loadBookingTexts"_s, a_filter->GetCaricaAncheTesti());
        AddBoolean(a_jo, u"loadPaymentsTotals"_s, a_filter->GetCaricaAncheTotaliPagamenti());
    } catch (...) {
        // What was written stays; the caller sends a shorter filter rather than nothing.
    }
}

QString TSelectBookingFromRepository_Filter_JSONWriter::WriteToText(const IRepository_Prenotazioni_Select_Args* a_filter) {
    TJSONObject root;
    auto filter = std::make_unique<TJSONObject>();
    TSelectBookingFromRepository_Filter_JSONWriter().WriteToJO(a_filter, filter.get());
    // Added whatever WriteToJO managed to write, so a null filter still gives the outer member
    // with an empty object inside.
    root.AddPair(u"selectBookingFilter"_s, std::move(filter));
    return root.ToJSON();
}
