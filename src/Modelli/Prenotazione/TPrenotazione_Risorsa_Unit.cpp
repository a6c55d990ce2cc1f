/*
 * Builds and queries the resource lines of a booking. Lines enter from a package, by hand or from
 * storage, and take the next position from the current maximum. What a line leaves empty (name,
 * dates, spot, package) is worked out on request from the catalogue, the booked spot or the
 * booking, so later changes there show through. Removal only stamps a time, so each reader decides
 * whether removed lines count. The list owns the lines, and the pointers it returns end with Clear
 * or with the list.
 */
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Day number without the time. Day 0 stands for "no date" throughout this code, so a bare time
// such as 0.75 counts as missing.
int64_t TPrenotazione_Risorsa_Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

}  // namespace

// -------------------------------------------------------------------------------------------------
// TPrenotazione_Risorsa

std::unique_ptr<TPrenotazione_Risorsa> TPrenotazione_Risorsa::DeepClone() const {
    // The copy constructor takes all fields, the private dates included; the clone shares no line
    // with the original.
    return std::make_unique<TPrenotazione_Risorsa>(*this);
}

void TPrenotazione_Risorsa::CopyFrom(const TPrenotazione_Risorsa* a_source) {
    // A null source leaves the line as it is; it does not clear it.
    if (a_source && a_source != this) *this = *a_source;
}

bool TPrenotazione_Risorsa::IsEqualTo(const TPrenotazione_Risorsa* a_other) const {
    if (!a_other) return false;
    const TPrenotazione_Risorsa& o = *a_other;
    // This list is written by hand, whereas copying follows the class: extend it with each new
    // field, or two different lines will compare as equal.
    return PosizioneOrdinale == o.PosizioneOrdinale && Sorgente == o.Sorgente && AggiuntaDT == o.AggiuntaDT &&
           ModificataDT == o.ModificataDT && RimossaDT == o.RimossaDT && RisorsaId == o.RisorsaId &&
           RisorsaNome == o.RisorsaNome && QtaTotale == o.QtaTotale && QtaInclusa == o.QtaInclusa &&
           QtaExtra == o.QtaExtra && PrezzoExtra == o.PrezzoExtra && TempoGG == o.TempoGG && TempoOre == o.TempoOre &&
           FDataDa == o.FDataDa && FDataA == o.FDataA && Gruppo == o.Gruppo && PacchettoId == o.PacchettoId &&
           CellaId == o.CellaId && AcquistoNumeroProgressivo == o.AcquistoNumeroProgressivo &&
           AcquistoRiga_NumeroProgressivoDiInserimento == o.AcquistoRiga_NumeroProgressivoDiInserimento &&
           Acquisto_RowCella_NumProgr == o.Acquisto_RowCella_NumProgr &&
           PostoNellaPrenotazione_NumeroProgressivo == o.PostoNellaPrenotazione_NumeroProgressivo;
}

TRisorsa* TPrenotazione_Risorsa::RisolviRisorsa() const {
    if (RisorsaId.isEmpty()) return nullptr;
    // The catalogue is asked on each call and may be absent, so callers must accept null even for
    // a line with a RisorsaId.
    const TRisorse* risorse = Prenotazione_DatiDelProgetto::Risorse();
    return risorse ? risorse->Find(RisorsaId) : nullptr;
}

TPacchetto* TPrenotazione_Risorsa::RisolviPacchetto(const QString& a_pacchettoId_NellaPO) const {
    // Lines from other sources get null even when PacchettoId is filled in.
    if (Sorgente != TSorgenteDellaRisorsa_Enum::SorgenteDellaRisorsa_Pacchetto) return nullptr;
    if (!PacchettoId.isEmpty()) return Pacchetti_FindById(PacchettoId);
    // AddFrom leaves PacchettoId empty when the package is the booking's own, and this fallback
    // finds it again.
    if (!a_pacchettoId_NellaPO.isEmpty()) return Pacchetti_FindById(a_pacchettoId_NellaPO);
    return nullptr;
}

QString TPrenotazione_Risorsa::RisolviNome() const {
    // A kept name hides any later renaming in the catalogue; with neither name the result is
    // empty.
    if (!RisorsaNome.isEmpty()) return RisorsaNome;
    const TRisorsa* r = RisolviRisorsa();
    return r ? r->Nome() : QString();
}

QString TPrenotazione_Risorsa::RisolviCodiceCorto() const {
    // A kept name this short already serves as a code. A longer one gives way to the catalogue
    // code: "Lettino" with code "LT" gives "LT", and without a code it stays "Lettino".
    if (RisorsaNome.size() >= 1 && RisorsaNome.size() <= 3) return RisorsaNome;
    const TRisorsa* r = RisolviRisorsa();
    if (!r) return RisorsaNome;
    if (!r->Codice().isEmpty()) return r->Codice();
    if (!RisorsaNome.isEmpty()) return RisorsaNome;
    return r->Nome();
}

bool TPrenotazione_Risorsa::RisolviTempo_GG_e_Ore(bool a_corto, QString& a_text) const {
    QStringList parts;
    // Days and hours are independent parts: 1 day and 3 hours give two texts joined by a space, 0
    // days and 3 hours just the second. Only the days have a short form. The singular texts are
    // used as they are, the plural ones receive the number.
    if (TempoGG > 0) {
        if (a_corto)
            parts.append(Format(u"%d %s"_s, {TempoGG, TTraduci::Id(TempoGG == 1 ? 2525 : 2526)}));
        else
            parts.append(TempoGG == 1 ? TTraduci::Id(2769) : Format(TTraduci::Id(2770), {TempoGG}));
    }
    if (TempoOre > 0) parts.append(TempoOre == 1 ? TTraduci::Id(2771) : Format(TTraduci::Id(2772), {TempoOre}));
    // Written even when the result is false, so the caller's old text does not survive.
    a_text = parts.join(QLatin1Char(' '));
    return !parts.isEmpty();
}

void TPrenotazione_Risorsa::RisolviDate(const TPrenotazione* APO, TDateTime& ADateStart, TDateTime& ADateEnd) const {
    const TPosizioneSullaSpiaggia* spot = GetBookingSpot(APO);
    ADateStart = FDataDa;
    // Start and end fall back separately, so they can come from different sources: a line starting
    // on day 45480 with no end, on a spot booked until 45485, gives 45480 to 45485. If the spot
    // has no day either, the booking's date is used.
    if (TPrenotazione_Risorsa_Giorno(ADateStart) == 0) {
        if (spot) ADateStart = spot->DataDa;
        if (TPrenotazione_Risorsa_Giorno(ADateStart) == 0 && APO) ADateStart = APO->DataOraDa();
    }
    ADateEnd = FDataA;
    if (TPrenotazione_Risorsa_Giorno(ADateEnd) == 0) {
        if (spot) ADateEnd = spot->DataA;
        if (TPrenotazione_Risorsa_Giorno(ADateEnd) == 0 && APO) ADateEnd = APO->DataOraA();
    }
}

QString TPrenotazione_Risorsa::ResolveSpotId(const TPrenotazione* ABooking) const {
    // The line's own spot wins over that of the booked position; an empty result means that
    // neither names one.
    if (!CellaId.isEmpty()) return CellaId;
    const TPosizioneSullaSpiaggia* spot = GetBookingSpot(ABooking);
    return spot ? spot->CellaId : QString();
}

TPosizioneSullaSpiaggia* TPrenotazione_Risorsa::GetBookingSpot(const TPrenotazione* ABooking) const {
    // Numbers of 0 or less mean that the line is not tied to a booked spot.
    if (!ABooking || PostoNellaPrenotazione_NumeroProgressivo <= 0) return nullptr;
    return ABooking->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(PostoNellaPrenotazione_NumeroProgressivo);
}

// The line stays in its list and keeps its position number; calling this again moves the removal
// time forward.
void TPrenotazione_Risorsa::Delete() { RimossaDT = TClock::Now(); }

void TPrenotazione_Risorsa::SetModified() { ModificataDT = TClock::Now(); }

void TPrenotazione_Risorsa::ImpostaDataDa_GG(TDateTime a_dataDa, uint32_t a_gg) {
    // A rental starting today keeps its hour, while one on another day starts at midnight.
    FDataDa = TPrenotazione_Risorsa_Giorno(a_dataDa) == TPrenotazione_Risorsa_Giorno(TClock::Today()) ? a_dataDa : TDateTime(TPrenotazione_Risorsa_Giorno(a_dataDa));
    // The first day counts, hence the minus one: 3 days from 4 July end on 6 July. 0 is treated as
    // 1, otherwise the end would fall before the start.
    const TDateTime endDay = a_gg <= 1 ? a_dataDa : DateTimeCore::IncDay(a_dataDa, int(a_gg) - 1);
    FDataA = TCalvexa_Date_Helper::RecordTime_FinoA_Mezzanotte(endDay);
}

void TPrenotazione_Risorsa::ImpostaDataDa_DataA(TDateTime a_dataDa, TDateTime a_dataA) {
    // Stored as given, with no ordering or rounding. A value with day 0 makes RisolviDate fall
    // back for that end.
    FDataDa = a_dataDa;
    FDataA = a_dataA;
}

bool TPrenotazione_Risorsa::DeterminaSeUsataNelGiorno(TDateTime a_date) const {
    if (IsDeleted()) return false;
    const int64_t d = TPrenotazione_Risorsa_Giorno(a_date);
    if (d == 0) return false;
    // Reads only the line's own dates, not those of the spot or booking. A missing end leaves that
    // side open: from day 10 with no end, the line is used on 10 and on each later day. Times are
    // dropped, so the last day counts in full.
    const int64_t da = TPrenotazione_Risorsa_Giorno(FDataDa);
    const int64_t a = TPrenotazione_Risorsa_Giorno(FDataA);
    if (da > 0 && da > d) return false;
    if (a > 0 && a < d) return false;
    return true;
}

// -------------------------------------------------------------------------------------------------
// TPrenotazione_Risorsa_Elenco

TPrenotazione_Risorsa_Elenco::TPrenotazione_Risorsa_Elenco() = default;
TPrenotazione_Risorsa_Elenco::~TPrenotazione_Risorsa_Elenco() = default;

void TPrenotazione_Risorsa_Elenco::DeepCopyFrom(const TPrenotazione_Risorsa_Elenco* a_sorgente) {
    // Clear would otherwise empty the source.
    if (a_sorgente == this) return;
    Clear();
    if (!a_sorgente) return;
    // Removed lines are copied too, with their removal time.
    for (const auto& r : a_sorgente->FRisorse)
        if (r) FRisorse.push_back(r->DeepClone());
}

void TPrenotazione_Risorsa_Elenco::Clear() {
    // The flag rises only if lines were really dropped.
    if (FRisorse.empty()) return;
    FRisorse.clear();
    FElencoModificato = true;
}

int32_t TPrenotazione_Risorsa_Elenco::GetPosizioneOrdinaleMax() const {
    int32_t m = 0;
    // No null check is needed here or in the other loops of this class: each way into FRisorse
    // refuses or skips null, and a new one must do the same. Removed lines count as well, so their
    // numbers are not given out again.
    for (const auto& r : FRisorse) m = std::max(m, r->PosizioneOrdinale);
    return m;
}

int32_t TPrenotazione_Risorsa_Elenco::GetGruppoMax() const {
    // 0 means no group, as on lines added by hand, so the first package added gets group 1.
    int32_t m = 0;
    for (const auto& r : FRisorse) m = std::max(m, r->Gruppo);
    return m;
}

void TPrenotazione_Risorsa_Elenco::Add_JSONReader(std::unique_ptr<TPrenotazione_Risorsa> a_item) {
    if (!a_item) return;
    // Computed before the line joins the list. Any other stored position is kept, even if it is a
    // duplicate, and loading does not raise the changed flag.
    if (a_item->PosizioneOrdinale == 0) a_item->PosizioneOrdinale = GetPosizioneOrdinaleMax() + 1;
    FRisorse.push_back(std::move(a_item));
}

void TPrenotazione_Risorsa_Elenco::AddFrom(const TPacchetto* a_pacchetto, const QString& a_poPacchettoId, int32_t a_qta,
                                           TDateTime a_dataOraDa, int32_t a_gg, int32_t a_hh,
                                           bool a_staiCreandoUnaNuovaPrenotazione, const TCallback& a_callback_proc) {
    if (!a_pacchetto) return;
    int32_t position = GetPosizioneOrdinaleMax() + 1;
    // Taken once before the loop so that all lines of this call share it. With highest position 4
    // and highest group 2, a package of three resources gives positions 5, 6 and 7 in group 3.
    const int32_t group = GetGruppoMax() + 1;
    // A new booking made from its own package keeps the package on the booking, not on the lines.
    const bool pacchettoDellaPO = a_staiCreandoUnaNuovaPrenotazione &&
                                  a_poPacchettoId.compare(a_pacchetto->PacchettoId(), Qt::CaseInsensitive) == 0;
    bool added = false;
    for (const TPacchetto_Risorsa* pr : a_pacchetto->RisorseToArray(
             TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_POSIZIONE_ORDINALE)) {
        if (!pr) continue;
        auto line = std::make_unique<TPrenotazione_Risorsa>();
        line->PosizioneOrdinale = position++;
        line->Sorgente = TSorgenteDellaRisorsa_Enum::SorgenteDellaRisorsa_Pacchetto;
        line->RisorsaId = pr->RisorsaId();
        line->QtaTotale = pr->Qta() * a_qta;
        // All of it is covered by the package: 2 per package times 3 packages gives 6 total, 6
        // included and 0 extra.
        line->QtaInclusa = line->QtaTotale;
        // Lines created together with the booking keep 0 here, which tells them apart from later
        // additions.
        if (!a_staiCreandoUnaNuovaPrenotazione) line->AggiuntaDT = TClock::Now();
        line->TempoGG = a_gg;
        line->TempoOre = a_hh;
        // In a new booking the line stays undated, so RisolviDate makes it follow the spot or the
        // booking when their dates move.
        if (!a_staiCreandoUnaNuovaPrenotazione && a_gg > 0) line->ImpostaDataDa_GG(a_dataOraDa, uint32_t(a_gg));
        line->Gruppo = group;
        // An empty id also places the line among those not due to a package in the selections by
        // spot.
        if (!pacchettoDellaPO) line->PacchettoId = a_pacchetto->PacchettoId();
        // Runs on the filled line just before it is stored, so the caller can override any field,
        // such as the spot, but will not find the line in the list yet.
        if (a_callback_proc) a_callback_proc(line.get());
        FRisorse.push_back(std::move(line));
        added = true;
    }
    // A package without resources adds nothing and leaves the flag alone.
    if (added) FElencoModificato = true;
}

TPrenotazione_Risorsa* TPrenotazione_Risorsa_Elenco::AddFromRisorsa(const TRisorsa* a_risorsa, int32_t a_qta,
                                                                    TDateTime a_dataOraDa, int32_t a_gg, int32_t a_hh,
                                                                    bool a_staiCreandoUnaNuovaPrenotazione,
                                                                    const TAcquisti_RowModel* a_acquistoRow) {
    if (!a_risorsa) return nullptr;
    auto line = std::make_unique<TPrenotazione_Risorsa>();
    line->PosizioneOrdinale = GetPosizioneOrdinaleMax() + 1;
    line->Sorgente = TSorgenteDellaRisorsa_Enum::SorgenteDellaRisorsa_Manuale;
    line->RisorsaId = a_risorsa->RisorsaId();
    line->QtaTotale = a_qta;
    // The reverse of a package line: the whole quantity is extra and QtaInclusa stays 0.
    line->QtaExtra = a_qta;
    if (!a_staiCreandoUnaNuovaPrenotazione) line->AggiuntaDT = TClock::Now();
    line->TempoGG = a_gg;
    line->TempoOre = a_hh;
    if (!a_staiCreandoUnaNuovaPrenotazione && a_gg > 0) line->ImpostaDataDa_GG(a_dataOraDa, uint32_t(a_gg));
    // Dates typed by the user are set even for a new booking or without a number of days. The max
    // matters because a negative count would become a huge unsigned one: -1 becomes 0, which gives
    // a single day.
    if (a_acquistoRow && a_acquistoRow->DateDigitateDallUtente)
        line->ImpostaDataDa_GG(a_dataOraDa, uint32_t(std::max(a_gg, 0)));
    // Taken before the move, which leaves line null; the object itself does not move, so the
    // pointer stays good.
    TPrenotazione_Risorsa* raw = line.get();
    FRisorse.push_back(std::move(line));
    return raw;
}

QList<TPrenotazione_Risorsa*> TPrenotazione_Risorsa_Elenco::RisorseToArray(
    TRisorseNelPacchetto_OrderBy_Enum a_orderBy) const {
    QList<TPrenotazione_Risorsa*> out;
    // Sorting this array of pointers does not disturb the stored order.
    for (const auto& r : FRisorse) out.append(r.get());
    Sort(out, a_orderBy);
    return out;
}

TPrenotazione_Risorsa* TPrenotazione_Risorsa_Elenco::Find_byOrdinalPosition(int32_t a_pos) const {
    // Removed lines are found too; with duplicate positions the first stored one is returned.
    for (const auto& r : FRisorse)
        if (r->PosizioneOrdinale == a_pos) return r.get();
    return nullptr;
}

QList<TPrenotazione_Risorsa*> TPrenotazione_Risorsa_Elenco::Select_byCellaId(
    const QString& a_cellaId, TRisorseNelPacchetto_OrderBy_Enum a_orderBy) const {
    QList<TPrenotazione_Risorsa*> out;
    for (const auto& r : FRisorse)
        if (a_cellaId.isEmpty() || r->CellaId == a_cellaId) out.append(r.get());
    Sort(out, a_orderBy);
    return out;
}

namespace {

QList<TPrenotazione_Risorsa*> SelezionaPerIlPosto(const TPrenotazione_Risorsa_Elenco& a_elenco, const QString& ACellaId,
                                                  int32_t APSS_NumeroProgressivo, bool a_dovuteAlPacchetto) {
    QList<TPrenotazione_Risorsa*> out;
    for (TPrenotazione_Risorsa* r : a_elenco.Select_byCellaId(
             ACellaId, TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_POSIZIONE_ORDINALE)) {
        // Keeps the lines whose state matches the request: when package lines are wanted, an empty
        // PacchettoId gives true == true and is skipped, while a filled one gives false == true
        // and stays.
        if (r->PacchettoId.isEmpty() == a_dovuteAlPacchetto) continue;
        // An untied line suits any booked spot: asked for number 2, lines tied to 0 or 2 pass and
        // one tied to 3 does not.
        if (r->PostoNellaPrenotazione_NumeroProgressivo > 0 &&
            r->PostoNellaPrenotazione_NumeroProgressivo != APSS_NumeroProgressivo)
            continue;
        if (r->IsDeleted()) continue;
        out.append(r);
    }
    return out;
}

}  // namespace

QList<TPrenotazione_Risorsa*>
TPrenotazione_Risorsa_Elenco::Select_RisorsePerIlPosto_DovuteAlPacchettoDelPosto_NonEliminate(
    const QString& ACellaId, int32_t APSS_NumeroProgressivo) const {
    return SelezionaPerIlPosto(*this, ACellaId, APSS_NumeroProgressivo, true);
}

QList<TPrenotazione_Risorsa*>
TPrenotazione_Risorsa_Elenco::Select_RisorsePerIlPosto_NonDovuteAlPacchettoDelPosto_NonEliminate(
    const QString& ACellaId, int32_t APSS_NumeroProgressivo) const {
    // Lines from the booking's own package can appear here, because their PacchettoId was left
    // empty.
    return SelezionaPerIlPosto(*this, ACellaId, APSS_NumeroProgressivo, false);
}

void TPrenotazione_Risorsa_Elenco::Sort(QList<TPrenotazione_Risorsa*>& a_array,
                                        TRisorseNelPacchetto_OrderBy_Enum a_orderBy) {
    using O = TRisorseNelPacchetto_OrderBy_Enum;
    if (a_orderBy != O::RisorseNelPacchetto_OrderBy_POSIZIONE_ORDINALE &&
        a_orderBy != O::RisorseNelPacchetto_OrderBy_NOME)
        return;
    // Names follow the alphabetical rules of the default locale, not the order of character codes.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    auto byName = [&collator](const TPrenotazione_Risorsa* a, const TPrenotazione_Risorsa* b) {
        // Names are resolved at each comparison, with a catalogue lookup for lines without a kept
        // name. A line whose resource is not found compares as an empty name.
        return collator.compare(a->RisolviNome(), b->RisolviNome());
    };
    if (a_orderBy == O::RisorseNelPacchetto_OrderBy_POSIZIONE_ORDINALE)
        std::stable_sort(a_array.begin(), a_array.end(), [&](const auto* a, const auto* b) {
            if (a->PosizioneOrdinale != b->PosizioneOrdinale) return a->PosizioneOrdinale < b->PosizioneOrdinale;
            return byName(a, b) < 0;
        });
    else
        std::stable_sort(a_array.begin(), a_array.end(), [&](const auto* a, const auto* b) {
            // Any non-zero result decides; only equal names go on to the position.
            if (const int c = byName(a, b)) return c < 0;
            return a->PosizioneOrdinale < b->PosizioneOrdinale;
        });
}
