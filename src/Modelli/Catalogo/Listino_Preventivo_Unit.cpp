/*
 * Works out the price text for a stay from a chosen package and the operator's first day, days and
 * row. Prepara must come first: it derives the date span from the seasons, and the setters clamp
 * against that span. ScegliPacchetto then copies the package's price list, SoggiornoDaPrezzare
 * turns the period mode into a first day and a length, and TestoPrezzo prices that stay and
 * formats the result. Changing a value recalculates nothing by itself; the text is computed afresh
 * on each call of TestoPrezzo.
 */
#include "Modelli/Catalogo/Listino_Preventivo_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Listino_Preventivo_Unit_detail {
// Whole day number without the time of day, so that differences and comparisons count calendar
// days.
int64_t Giorno(TDateTime a_data) { return int64_t(a_data); }
}  // namespace Listino_Preventivo_Unit_detail

using namespace Listino_Preventivo_Unit_detail;

TListino_Preventivo::TListino_Preventivo() { FTestoPacchetto = TTraduci::Id(453); }
TListino_Preventivo::~TListino_Preventivo() = default;

// Clearing the id matters as much as freeing the list: ScegliPacchetto ignores an unchanged id, so
// a package could not be loaded again if its id stayed here. Period, days, row and seasons are
// kept.
void TListino_Preventivo::DimenticaPacchetto() {
    FUltimoPacchettoId.clear();
    FListino_Model.reset();
    FTestoPacchetto = TTraduci::Id(453);
}

void TListino_Preventivo::Prepara(std::shared_ptr<const TStagioni> a_stagioni, TDateTime a_oggi) {
    FStagioni = std::move(a_stagioni);
    DimenticaPacchetto();
    FButtonPeriodId = TButtonPeriodId::bpid_OneDay;

    const QList<TStagione*> ordinate =
        FStagioni ? FStagioni->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_DataDa_ASC) : QList<TStagione*>();
    if (ordinate.isEmpty()) {
        FDataIniziale_Min = DateTimeCore::EncodeDate(2016, 1, 1);
        FDataIniziale_Max = DateTimeCore::EncodeDate(2016, 12, 31);
    } else {
        FDataIniziale_Min = TDateTime(Giorno(ordinate.first()->DataDa()));
        FDataIniziale_Max = TDateTime(Giorno(ordinate.last()->DataA()));
    }
    // The last day of the span is a day of the quote too.
    const int64_t tra = std::max<int64_t>(0, Giorno(FDataIniziale_Max) - Giorno(FDataIniziale_Min));
    // Both ends count: a span from 1 May to 30 September has a difference of 152 and gives 153
    // days. The floor of 0 above keeps this at 1 or more, as std::clamp in the setters needs an
    // upper bound not below the lower one.
    FGiorni_Max = int32_t(tra + 1);

    const int64_t oggi = Giorno(a_oggi);
    // -1 lies outside the three ranges, so the setters below store their value whatever was there
    // before. They must run after FGiorni_Max is set.
    FDataIniziale_GGOffset = -1;
    FGiorni = -1;
    FFila = -1;
    // Positions start at 1: with a span from 1 May, 3 May becomes 1 + 2 = 3.
    if (oggi >= Giorno(FDataIniziale_Min) && oggi <= Giorno(FDataIniziale_Max))
        SetDataIniziale_GGOffset(int32_t(1 + oggi - Giorno(FDataIniziale_Min)));
    else
        SetDataIniziale_GGOffset(1);
    SetGiorni(1);
    SetFila(1);
}

bool TListino_Preventivo::SetDataIniziale_GGOffset(int32_t a_value) {
    const int32_t v = std::clamp(a_value, 1, FGiorni_Max);
    // The clamped value is compared, so asking for 0 while the position is already 1 reports no
    // change.
    if (v == FDataIniziale_GGOffset) return false;
    FDataIniziale_GGOffset = v;
    return true;
}

bool TListino_Preventivo::SetGiorni(int32_t a_value) {
    const int32_t v = std::clamp(a_value, 1, FGiorni_Max);
    if (v == FGiorni) return false;
    FGiorni = v;
    return true;
}

bool TListino_Preventivo::SetFila(int32_t a_value) {
    const int32_t v = std::clamp(a_value, kFila_Min, kFila_Max);
    if (v == FFila) return false;
    FFila = v;
    return true;
}

TDateTime TListino_Preventivo::DataIniziale() const {
    // The reverse of the position computed in Prepara: position 3 in a span from 1 May is 3 May.
    return TDateTime(Giorno(FDataIniziale_Min) + std::max(1, FDataIniziale_GGOffset) - 1);
}

bool TListino_Preventivo::ScegliPacchetto(const QString& a_pacchettoId, const TElencoDi_Pacchetto* a_pacchetti) {
    // Only the id is compared, so edits made to the package since it was chosen are not picked up
    // until DimenticaPacchetto or another choice comes between.
    if (a_pacchettoId == FUltimoPacchettoId) return false;
    DimenticaPacchetto();
    FUltimoPacchettoId = a_pacchettoId;
    if (a_pacchettoId.isEmpty()) return true;
    if (TPacchetto::IsPacchettoIdCustom(a_pacchettoId)) {
        FTestoPacchetto = TTraduci::Id(454);
        return true;
    }
    const TPacchetto* p = a_pacchetti ? a_pacchetti->Find(a_pacchettoId) : nullptr;
    if (!p || p->IsDeleted()) {
        // With the id cleared, choosing the same missing package again repeats the search instead
        // of returning false at the top.
        FUltimoPacchettoId.clear();
        FTestoPacchetto = TTraduci::Id(455);
        return true;
    }
    FListino_Model = std::make_unique<TListino_List>();
    // A package without a price list still gets an empty TListino_List, so TestoPrezzo asks for a
    // price instead of the text for no package.
    if (p->PrezzoNuovo()) FListino_Model->DeepCopyFrom(p->PrezzoNuovo());
    FTestoPacchetto = p->Nome();
    return true;
}

void TListino_Preventivo::SoggiornoDaPrezzare(TDateTime& a_dataIniziale, int32_t& a_giorni) const {
    switch (FButtonPeriodId) {
        case TButtonPeriodId::bpid_OneDay:
            a_dataIniziale = DataIniziale();
            a_giorni = 1;
            return;
        case TButtonPeriodId::bpid_TwoOrMoreDays:
            a_dataIniziale = DataIniziale();
            a_giorni = FGiorni;
            return;
        case TButtonPeriodId::bpid_Season: {
            // This year's season; a project whose seasons lie in another year is quoted over
            // all of them, and one without seasons over the span the view shows.
            TDateTime da = 0;
            TDateTime a = 0;
            if (!FStagioni || (!FStagioni->FindMinMax_InTuttiIGruppi(true, da, a) &&
                               !FStagioni->FindMinMax_InTuttiIGruppi(false, da, a))) {
                da = FDataIniziale_Min;
                a = FDataIniziale_Max;
            }
            a_dataIniziale = TDateTime(Giorno(da));
            a_giorni = TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(da, a);
            return;
        }
    }
    // Reached only for a mode outside the three enumerators, which is quoted like a single day.
    a_dataIniziale = DataIniziale();
    a_giorni = 1;
}

QString TListino_Preventivo::TestoPrezzo() const {
    if (!FListino_Model) return TTraduci::Id(2286);
    TDateTime da = 0;
    int32_t gg = 1;
    SoggiornoDaPrezzare(da, gg);
    const TListino_Calcola_DeterminaPrezzo_Risultato r =
        TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo(FListino_Model.get(), da, gg, FFila);
    QString testo;
    if (r.RisultatoValido) {
        testo = TTraduci::Id(2287) + Format(u"%m"_s, {r.Prezzo});
        // The breakdown is added only when days were counted: 5 days at 20 give "5gg x" and 20 as
        // money.
        if (r.TotaleGiorni > 0)
            testo += Format(u" (%dgg x %m %s)"_s, {r.TotaleGiorni, r.PrezzoUnitario, TTraduci::Id(2288)});
    } else {
        testo = TTraduci::Id(2289) + r.ErrorText;
    }
    // The explanation follows an error as well as a price.
    if (!r.Descrizione.isEmpty()) testo += TTraduci::Id(2290) + u"\n"_s + r.Descrizione;
    return testo;
}

QString TListino_Preventivo::TestoData(TDateTime a_data) { return a_data == 0 ? QString() : DateToStr(a_data); }

QString TListino_Preventivo::TestoGiorni(int32_t a_giorni) {
    // 0 shows nothing and 1 has its own singular text; other values go into the plural format.
    if (a_giorni == 0) return QString();
    if (a_giorni == 1) return TTraduci::Id(2284);
    return Format(TTraduci::Id(2285), {a_giorni});
}

QString TListino_Preventivo::TestoFila(int32_t a_fila) { return Format(TTraduci::Id(2283), {a_fila}); }
