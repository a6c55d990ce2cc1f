/*
 * Holds two borrowed pointers, the purchase and one of its rows, and changes the row's dates,
 * price, quantity and seasonal state through them. Prepara comes first and sets the row's day
 * range; Calendario_ImpostaDati then derives the period to show and whether the spot is free all
 * season, which Stagionale reads for its button and note. ApplicaPeriodo does the re-dating on a
 * clone and copies the clone back row by row at the end. ImpostaStagionale takes that same path
 * with the season's bounds as the period.
 */
#include "Modelli/Cassa/POS_Documento_Row_Popup_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <cmath>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Factory_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

namespace POS_Documento_Row_Popup_detail {

// Whole day number of a date-time. The 1e-9 lifts a value that floating-point arithmetic left a
// hair under a whole day: 45999.9999999999 gives 46000, not 45999.
int64_t RowPopup_Giorno(TDateTime a_d) { return int64_t(std::floor(a_d + 1e-9)); }

// A row with no day count (0 or less) counts as one day, so callers get a length of at least 1.
int32_t RowPopup_Giorni(const TAcquisti_RowModel& a_r) { return a_r.TempoAcquistato.Giorni > 0 ? a_r.TempoAcquistato.Giorni : 1; }

// False too when there is no seasons object, so a period is then treated as not seasonal.
bool RowPopup_TuttaLaStagione(TDateTime a_da, int32_t a_gg) {
    const auto stagioni = TStagioniApplicazione::Get();
    return stagioni && stagioni->IsTuttaLaStagione_DataDa_GG(a_da, a_gg);
}

QString RowPopup_Cella(const TAcquisti_RowModel& a_r) {
    return a_r.ModelType == TModelTypes::Posto ? a_r.ModelId : a_r.CellaId;
}

// An empty id or a missing list gives null, as an id that is not found does, so callers have one
// test to make.
TPacchetto* RowPopup_Pacchetto(const QString& a_id) {
    const TElencoDi_Pacchetto* el = DatiDelProgetto().Pacchetti();
    return el && !a_id.isEmpty() ? el->Find(a_id) : nullptr;
}

TRisorsa* RowPopup_Risorsa(const QString& a_id) {
    const TRisorse* el = DatiDelProgetto().Risorse();
    return el && !a_id.isEmpty() ? el->Find(a_id) : nullptr;
}

}  // namespace POS_Documento_Row_Popup_detail

using namespace POS_Documento_Row_Popup_detail;

TPOS_Documento_Row_Popup::TPOS_Documento_Row_Popup() = default;
TPOS_Documento_Row_Popup::~TPOS_Documento_Row_Popup() = default;

// Both bounds are cut to whole days so that they compare equal with the row's dates, which are cut
// the same way. False also when the lookup yields no start or an end before the start; the two
// outputs are then not to be used.
bool TPOS_Documento_Row_Popup::Stagione(TDateTime& a_da, TDateTime& a_a) {
    a_da = 0;
    a_a = 0;
    const auto stagioni = TStagioniApplicazione::Get();
    if (!stagioni || !stagioni->FindMinMax_InTuttiIGruppi(true, a_da, a_a)) return false;
    a_da = DateOf(a_da);
    a_a = DateOf(a_a);
    return a_da > 0 && a_a >= a_da;
}

// Clears what was derived from an earlier row before taking the new one. A null row is accepted
// and leaves the date range at 0. The references are stored before the check on hours, so after
// that exception the row is still held but has no range.
void TPOS_Documento_Row_Popup::Prepara(TPOS_Acquisto* a_acquisto, TAcquisti_RowModel* a_row,
                                       const TParametriPerView_POS_Documento_SelezionaProdotto_SchedaPrezzo& a_params,
                                       bool a_isTuttaLaStagione, bool a_letturaDbConsenteStagionale) {
    FAcquisto_Weak = a_acquisto;
    FRowModel_Weak = a_row;
    FIsTuttaLaStagione = a_isTuttaLaStagione;
    FLetturaDb_Consente_Stagionale = a_letturaDbConsenteStagionale;
    FPrepare_Info = a_params;
    FLaCellaELiberaPerInteroPeriodoStagionale = false;
    FRow_TempoAcquistato_DateStart = 0;
    FRow_TempoAcquistato_DateEnd = 0;
    if (!a_row) return;
    // The periods here are counted in whole days, so a row sold by the hour has none that could be
    // shown or changed.
    if (a_row->TempoAcquistato.UdM == TQtaTempo_UdM_Enum::qt_udm_Ore) throw Exception(ErrorMessageText());
    Row_AggiornaDate();
}

// The end is inclusive: a start on 10 July with 3 days ends on 12 July. A row without a date gets
// 0 for both bounds, which Calendario_ImpostaDati reads as no period.
void TPOS_Documento_Row_Popup::Row_AggiornaDate() {
    if (!FRowModel_Weak) return;
    FRow_TempoAcquistato_DateStart = DateOf(FRowModel_Weak->DataDa);
    FRow_TempoAcquistato_DateEnd =
        FRow_TempoAcquistato_DateStart > 0 ? FRow_TempoAcquistato_DateStart + (RowPopup_Giorni(*FRowModel_Weak) - 1) : 0;
}

// Lets go of the purchase and the row without freeing them. Methods that work on the row test it
// for null, so a late call changes nothing or returns an empty text.
void TPOS_Documento_Row_Popup::PrimaDiChiamareFree() {
    FAcquisto_Weak = nullptr;
    FRowModel_Weak = nullptr;
}

QString TPOS_Documento_Row_Popup::CellaDellaRiga() const {
    return FRowModel_Weak ? RowPopup_Cella(*FRowModel_Weak) : QString();
}

// Needs Prepara to have run, since it reads the row's range and the flag that allows the seasonal
// check.
void TPOS_Documento_Row_Popup::Calendario_ImpostaDati(const TStatoPO_PiuCelle_UnGiorno* a_cellState, int32_t a_days,
                                                      TDateTime a_start) {
    if (DateOf(a_start) == 0 || a_days <= 0) throw Exception(ErrorMessageText());
    FOsservazione_DataStart = a_start;
    FOsservazione_NumGiorni = a_days;
    FOsservazione_DataEnd = DateOf(a_start) + (a_days - 1);
    // The period shown is the row's own. A row without dates falls back to the first observed day,
    // and then to a length of one day.
    const TDateTime primo = FRow_TempoAcquistato_DateStart > 0 ? FRow_TempoAcquistato_DateStart : DateOf(a_start);
    const TDateTime ultimo = FRow_TempoAcquistato_DateEnd > 0 ? FRow_TempoAcquistato_DateEnd : primo;
    FPO_DataDa = primo;
    // Both ends count: days 100 to 102 give 102 - 100 + 1 = 3.
    FPO_NumGiorni = ultimo > primo ? int32_t(RowPopup_Giorno(ultimo) - RowPopup_Giorno(primo)) + 1 : 1;
    FPO_NumGiorni_Salva = FPO_NumGiorni;
    // Worked out afresh on each call, so an answer from earlier spot data does not survive.
    FLaCellaELiberaPerInteroPeriodoStagionale = false;
    if (FLetturaDb_Consente_Stagionale && a_cellState) {
        TDateTime da = 0, a = 0;
        const TStatoPO_UnaCella_PiuGiorni* cella = a_cellState->GetCellaId(CellaDellaRiga());
        if (cella && Stagione(da, a)) {
            const int32_t liberi = cella->GetNumeroDiGGLiberi_Consecutivi(da, a);
            // The run of free days must fill the season from end to end: a season from day 100 to
            // day 219 needs exactly 120.
            FLaCellaELiberaPerInteroPeriodoStagionale =
                liberi > 0 && liberi == int32_t(RowPopup_Giorno(a) - RowPopup_Giorno(da)) + 1;
        }
    }
}

// The tests run from the most basic obstacle to the last, and the first one met decides the note.
// Each early return for a spot leaves the button disabled.
TRigaPopup_Stagionale TPOS_Documento_Row_Popup::Stagionale() const {
    TRigaPopup_Stagionale s;
    s.Caption = u"Date: Stagionale"_s;
    const TAcquisti_RowModel* row = FRowModel_Weak;
    if (!row) return s;
    if (row->ModelType == TModelTypes::Risorsa) {
        s.Caption = u"Imposta stagionale"_s;
        // A resource follows its spot: the button is enabled when the parent row is a spot already
        // seasonal and the resource is neither flagged seasonal nor dated over the whole season.
        // Without a purchase no parent can be found, so it stays disabled.
        const TAcquisti_RowModel* parent =
            FAcquisto_Weak ? FAcquisto_Weak->Trova_NumProgr(row->Parent_NumeroProgressivoDiInserimento) : nullptr;
        s.Abilitato = !row->IsStagionale && !RowPopup_TuttaLaStagione(row->DataDa, RowPopup_Giorni(*row)) && parent &&
                      parent->ModelType == TModelTypes::Posto && parent->IsStagionale;
        return s;
    }
    if (row->ModelType != TModelTypes::Posto) return s;
    TDateTime da = 0, a = 0;
    if (!Stagione(da, a)) {
        s.Nota = u"Stagioni non impostate correttamente!"_s;
        return s;
    }
    // Tested before the free-spot flag, because that flag stays false when the season was not read
    // and the note would then say the spot is taken. This is the one case that offers to load
    // data.
    if (!FLetturaDb_Consente_Stagionale) {
        s.Nota = u"La spiaggia non è osservata per l'intera stagione."_s;
        s.MostraCaricaDati = true;
        return s;
    }
    if (!FLaCellaELiberaPerInteroPeriodoStagionale) {
        s.Nota = Format(u"Il posto non è libero per l'intero periodo stagionale (%s - %s)."_s,
                        {FormatDateTime(u"dd/mm/yyyy"_s, da), FormatDateTime(u"dd/mm/yyyy"_s, a)});
        return s;
    }
    // A row that already spans the season exactly gains nothing from the button. Both sides are
    // whole days, so plain equality is enough.
    s.Abilitato = !(FRow_TempoAcquistato_DateStart == da && FRow_TempoAcquistato_DateEnd == a);
    return s;
}

// The order matters: the row gets its dates, the seasonal flag follows from them, the attached
// rows take both, and the row's own price is settled last.
void TPOS_Documento_Row_Popup::Internal_ApplicaPeriodo(TPOS_Acquisto* a_doc, TAcquisti_RowModel* a_row, int32_t a_days,
                                                       TDateTime a_from) {
    TAcquisti_RowModel& row = *a_row;
    // Reads the flag before it is worked out again from the new dates: a row flagged seasonal
    // first goes back to a price per day.
    if (row.IsStagionale) row.PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_Giorno;
    row.DataDa = DateOf(a_from);
    row.TempoAcquistato.ImpostaGiorni(a_days);
    row.DateDigitateDallUtente = true;
    if (row.ModelType == TModelTypes::Posto) {
        // The flag comes from the dates, not from the caller, so a period picked on the calendar
        // that covers the whole season becomes seasonal too.
        row.IsStagionale = RowPopup_TuttaLaStagione(row.DataDa, a_days);
        if (a_doc) {
            const int32_t fila = TSpot_PriceListRow_Helper::CellaId_to_Fila(RowPopup_Cella(row));
            for (int32_t vm : a_doc->Select_SottoCelleDiCellaId_comeVMId(row.NumeroProgressivoDiInserimento, false)) {
                TAcquisti_RowModel* r = a_doc->Trova(vm);
                if (!r) continue;
                // A package follows the spot in any case, while another row keeps dates the user
                // typed. When the spot goes from 3 to 7 days, an untouched resource goes to 7 and
                // one typed as 2 days stays at 2.
                if (r->ModelType == TModelTypes::Pacchetto || !r->DateDigitateDallUtente) {
                    r->DataDa = row.DataDa;
                    r->TempoAcquistato = row.TempoAcquistato;
                }
                if (r->ModelType == TModelTypes::Pacchetto) {
                    TPacchetto* pk = RowPopup_Pacchetto(r->ModelId);
                    // A package that is not found keeps its new dates and is passed over, whereas
                    // a missing resource raises.
                    if (!pk) continue;
                    r->IsStagionale = row.IsStagionale;
                    if (row.PrezzoManuale) continue;
                    if (pk->PrezzoNuovo()) {
                        (void)TAcquisti_RowModel_Factory::ImpostaPrezzoDaListinoNuovo(pk->PrezzoNuovo(), row.DataDa, a_days,
                                                                                    fila, r);
                    } else {
                        // Without a price list the price is cleared to undetermined, so the amount
                        // for the old period does not linger.
                        r->PrezzoManuale = false;
                        r->PrezzoUnitario = Currency();
                        r->PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_Giorno;
                        r->PrezzoTotale = Currency();
                        r->PrezzoDeterminato = false;
                        r->Prezzo_DeterminaErrore.clear();
                    }
                    // The spot carries the price; the package row stays a zero-priced marker.
                    row.PrezzoManuale = r->PrezzoManuale;
                    // The outcome moves to the spot, error text and undetermined state included,
                    // before the package row is blanked. With the two blocks swapped the spot
                    // would receive zeros.
                    row.PrezzoUnitario = r->PrezzoUnitario;
                    row.PrezzoUnitario_UdM_Tempo = r->PrezzoUnitario_UdM_Tempo;
                    row.PrezzoTotale = r->PrezzoTotale;
                    row.PrezzoDeterminato = r->PrezzoDeterminato;
                    row.Prezzo_DeterminaErrore = r->Prezzo_DeterminaErrore;
                    row.PrioritaPrezzoTotale = r->PrioritaPrezzoTotale;
                    // A zero total that takes priority makes the package add nothing, so the
                    // purchase counts the amount once, on the spot.
                    r->PrezzoManuale = true;
                    r->PrezzoUnitario = Currency();
                    r->PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_Giorno;
                    r->PrezzoTotale = Currency();
                    r->PrioritaPrezzoTotale = true;
                    r->PrezzoDeterminato = false;
                    r->Prezzo_DeterminaErrore.clear();
                } else if (r->ModelType == TModelTypes::Risorsa) {
                    TRisorsa* res = RowPopup_Risorsa(r->ModelId);
                    // Raised while the clone alone has been re-dated, so the live rows still have
                    // their old dates.
                    if (!res) throw Exception(ErrorMessageText());
                    if (row.PrezzoManuale) continue;
                    // The resource's own length, which can differ from a_days when the user typed
                    // its dates; it is priced for these days.
                    const int32_t gg = RowPopup_Giorni(*r);
                    // The spot's seasonal state passes on when start and length both match. A
                    // resource typed for 2 days under a seasonal spot does not take it.
                    if (DateOf(r->DataDa) == row.DataDa && gg == a_days) r->IsStagionale = row.IsStagionale;
                    if (res->PrezzoNuovo())
                        (void)TAcquisti_RowModel_Factory::ImpostaPrezzoDaListinoNuovo(res->PrezzoNuovo(), r->DataDa, gg,
                                                                                    fila, r);
                }
            }
        }
    } else if (row.ModelType == TModelTypes::Risorsa) {
        row.IsStagionale = RowPopup_TuttaLaStagione(row.DataDa, a_days);
    }
    // Tested after the loop, because the package branch may have replaced the row's manual flag
    // and price. In the other case, a typed daily price of 12 for 2 pieces over 7 new days stores
    // 7 x 12 x 2 = 168.
    if (!row.PrezzoManuale) (void)TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper::RigaAcquisto_RicreaModello(&row);
    // A price typed by the day goes on over the new days: its stored total follows them, as the
    // purchase's totals count it (a typed total stays as typed).
    else if (!row.PrioritaPrezzoTotale && !row.IsStagionale)
        row.PrezzoTotale = Currency(RowPopup_Giorni(row)) * row.PrezzoUnitario * Currency(row.Qta);
}

// Copies into the existing row objects instead of swapping the purchase, so pointers to those rows
// stay valid. Rows pair up by view-model id, and a live row without a counterpart is left as it
// is.
void TPOS_Documento_Row_Popup::Internal_Sostituisci(const TPOS_Acquisto& a_copia, const TAcquisti_RowModel& a_rowCopia) {
    if (!FAcquisto_Weak) {
        FRowModel_Weak->CopyFrom(&a_rowCopia);
        return;
    }
    for (TAcquisti_RowModel* r : FAcquisto_Weak->ToArray())
        if (const TAcquisti_RowModel* c = r ? a_copia.Trova(r->ViewModelId()) : nullptr) r->CopyFrom(c);
}

bool TPOS_Documento_Row_Popup::ApplicaPeriodo(int32_t a_days, TDateTime a_from, TDateTime a_to) {
    if (!FRowModel_Weak) return false;
    // The three arguments describe one period and must agree: from day 100 to day 106 needs 7
    // days, and 6 is refused.
    if (DateOf(a_from) == 0 || a_days <= 0 ||
        a_days != int32_t(RowPopup_Giorno(DateOf(a_to)) - RowPopup_Giorno(DateOf(a_from))) + 1)
        return false;
    std::unique_ptr<TPOS_Acquisto> copia = FAcquisto_Weak ? FAcquisto_Weak->DeepClone() : std::make_unique<TPOS_Acquisto>();
    std::unique_ptr<TAcquisti_RowModel> rigaSola;
    TAcquisti_RowModel* riga = FAcquisto_Weak ? copia->Trova(FRowModel_Weak->ViewModelId()) : nullptr;
    // The row is cloned alone when there is no purchase or the purchase does not contain it.
    if (!riga) {
        rigaSola = FRowModel_Weak->DeepClone();
        riga = rigaSola.get();
    }
    Internal_ApplicaPeriodo(FAcquisto_Weak ? copia.get() : nullptr, riga, a_days, a_from);
    // Every row was re-dated and re-priced: now the wizard's purchase takes them.
    Internal_Sostituisci(*copia, *riga);
    // The purchase did not contain this row, so the copy by id has missed it.
    if (rigaSola && FAcquisto_Weak) FRowModel_Weak->CopyFrom(riga);
    // The cached range must follow the row, since Stagionale compares it with the season.
    Row_AggiornaDate();
    FPO_DataDa = FRow_TempoAcquistato_DateStart;
    FPO_NumGiorni = a_days;
    return true;
}

bool TPOS_Documento_Row_Popup::ImpostaStagionale() {
    if (!FRowModel_Weak) return false;
    TDateTime da = 0, a = 0;
    // A trial on a clone shows whether the row accepts the seasonal state before the live one is
    // touched.
    std::unique_ptr<TAcquisti_RowModel> prova = FRowModel_Weak->DeepClone();
    if (!prova->ImpostaStagionale() || !Stagione(da, a)) return false;
    const bool eraStagionale = FRowModel_Weak->IsStagionale;
    // Set before ApplicaPeriodo so that the clone made there starts out flagged. It is a change to
    // the live row, so both ways of failing, false and an exception, must put the old value back.
    FRowModel_Weak->IsStagionale = true;
    try {
        if (!ApplicaPeriodo(int32_t(RowPopup_Giorno(a) - RowPopup_Giorno(da)) + 1, da, a)) {
            FRowModel_Weak->IsStagionale = eraStagionale;
            return false;
        }
    } catch (...) {
        FRowModel_Weak->IsStagionale = eraStagionale;
        throw;
    }
    return true;
}

void TPOS_Documento_Row_Popup::ImpostaPrezzo(Currency a_valore, bool a_totale) {
    if (!FRowModel_Weak) return;
    if (a_totale)
        FRowModel_Weak->ImpostaPrezzo_Manuale_Totale_vFeb2017(a_valore);
    else
        FRowModel_Weak->ImpostaPrezzo_Manuale_Unitario_vFeb2017(a_valore);
}

// At a quantity of 1 or less the row is not asked at all and the answer is false.
bool TPOS_Documento_Row_Popup::DiminuisciQta() {
    return FRowModel_Weak && FRowModel_Weak->PuoiModificareQta && FRowModel_Weak->Qta >= 2 && FRowModel_Weak->DiminuisciQta();
}

// No upper limit is tested here; the row's own AumentaQta decides.
bool TPOS_Documento_Row_Popup::AumentaQta() {
    return FRowModel_Weak && FRowModel_Weak->PuoiModificareQta && FRowModel_Weak->AumentaQta();
}

// A resource still on its spot's dates has nothing to link back, and one without a cell has no
// spot to take dates from.
bool TPOS_Documento_Row_Popup::RisorsaDate_Visibile() const {
    return FRowModel_Weak && FRowModel_Weak->ModelType == TModelTypes::Risorsa && FRowModel_Weak->DateDigitateDallUtente &&
           !FRowModel_Weak->CellaId.isEmpty();
}

// Works on a clone until the price is done, so an exception leaves the row as it was. Clearing the
// typed-dates mark makes the resource follow its spot again at the next change of period.
bool TPOS_Documento_Row_Popup::AssociaDateDelPosto() {
    if (!FRowModel_Weak || !FAcquisto_Weak) return false;
    const TAcquisti_RowModel* posto = FAcquisto_Weak->FindCell_byCellId(FRowModel_Weak->CellaId);
    if (!posto) return false;
    TRisorsa* res = RowPopup_Risorsa(FRowModel_Weak->ModelId);
    if (!res) throw Exception(ErrorMessageText());
    std::unique_ptr<TAcquisti_RowModel> r = FRowModel_Weak->DeepClone();
    r->DateDigitateDallUtente = false;
    r->DataDa = posto->DataDa;
    r->TempoAcquistato = posto->TempoAcquistato;
    if (!r->IsStagionale && DateOf(r->DataDa) == DateOf(posto->DataDa) && RowPopup_Giorni(*r) == RowPopup_Giorni(*posto))
        r->IsStagionale = posto->IsStagionale;
    // A positive fila handed to Prepara wins; otherwise it is derived from the spot's cell id.
    const int32_t fila = FPrepare_Info.Info_DaViewAggiungiPrenotazione.FFila > 0
                             ? FPrepare_Info.Info_DaViewAggiungiPrenotazione.FFila
                             : TSpot_PriceListRow_Helper::CellaId_to_Fila(RowPopup_Cella(*posto));
    if (res->PrezzoNuovo())
        (void)TAcquisti_RowModel_Factory::ImpostaPrezzoDaListinoNuovo(res->PrezzoNuovo(), r->DataDa, RowPopup_Giorni(*r), fila,
                                                                    r.get());
    FRowModel_Weak->CopyFrom(r.get());
    Row_AggiornaDate();
    return true;
}

QString TPOS_Documento_Row_Popup::Descrizione() const {
    return FRowModel_Weak ? Format(u"%s %s"_s, {FRowModel_Weak->Codice, FRowModel_Weak->Nome}) : QString();
}

QString TPOS_Documento_Row_Popup::QuantitaTesto() const {
    return FRowModel_Weak ? Format(u"Quantità %d"_s, {FRowModel_Weak->Qta}) : QString();
}
