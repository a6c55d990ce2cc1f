/*
 * Turns seasons into the rows of a list. A single row and a whole list both end in Update, which
 * fills a row from a season and asks PeriodText for the two-line period.
 */
#include "Modelli/Listini/TStagione_ViewModel_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QDate>
#include <cmath>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace TStagione_ViewModel_Unit_detail {

// The caller chooses the text for a missing day, so start and end can word it differently. The
// week is the ISO one: 30/12/2024 falls in week 1.
QString DateWithWeek(TDateTime a_day, int32_t a_textIdNotSet) {
    if (a_day == 0) return TTraduci::Id(a_textIdNotSet);
    return FormatDateTime(u"ddd ddddd"_s, a_day) + u" ("_s + TTraduci::Id(2891) + u" "_s +
           QString::number(DateTimeCore::ToQDate(a_day).weekNumber()) + u")"_s;
}

TDateTime WholeDay(TDateTime a_value) { return a_value > 0 ? std::trunc(a_value) : 0; }

}  // namespace TStagione_ViewModel_Unit_detail

QString TStagioni_ViewModel_Factory::GiorniText(int32_t a_giorni) {
    if (a_giorni == 1) return TTraduci::Id(630);
    return Format(TTraduci::Id(631), {a_giorni});
}

QString TStagioni_ViewModel_Factory::PeriodText(TDateTime a_dataDa, TDateTime a_dataA) {
    namespace D = TStagione_ViewModel_Unit_detail;
    // The time is dropped first, so a value such as 0.5, which has no day, counts as unset.
    const TDateTime da = D::WholeDay(a_dataDa);
    const TDateTime a = D::WholeDay(a_dataA);
    if (da == 0 && a == 0) return TTraduci::Id(489);
    QString l1 = TTraduci::Id(570);
    QString l2 = TTraduci::Id(571);
    // Both labels are padded on the left to the longer one's length, so "Da" and "a" become "Da"
    // and " a".
    const qsizetype width = std::max(l1.size(), l2.size());
    l1 = l1.rightJustified(width, u' ');
    l2 = l2.rightJustified(width, u' ');
    const int32_t giorni = TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(da, a);
    return l1 + u" "_s + D::DateWithWeek(da, 490) + u"\n"_s + l2 + u" "_s + u" \u2009"_s + D::DateWithWeek(a, 491) +
           u"  |  "_s + GiorniText(giorni);
}

// The cast also gives null for a null model, so one test covers a missing model and a wrong one.
// The row is then left unchanged.
void TStagioni_ViewModel_Factory::Update(TListView_Row_ViewModel_Base* a_viewModel, TModel_Base* a_model) {
    const auto* s = dynamic_cast<const TStagione*>(a_model);
    if (!a_viewModel || !s) return;
    a_viewModel->SetModelId(s->StagioneId());
    a_viewModel->SetText(s->Nome().isEmpty() ? TTraduci::Id(496) : s->Nome());
    a_viewModel->SetDetail(PeriodText(s->DataDa(), s->DataA()));
    a_viewModel->SetImageName(s->ImageName());
    a_viewModel->SetColor(s->Colore());
    a_viewModel->SetColor_Text(s->Nome().isEmpty() ? QString() : s->Nome().left(1).toUpper());
}

// A model that is no season still gives a row, an unfilled one, and not null.
std::unique_ptr<TListView_Row_ViewModel_Base> TStagioni_ViewModel_Factory::Model_to_ViewModel(TModel_Base* a_model) {
    auto row = std::make_unique<TListView_Row_ViewModel_Base>();
    Update(row.get(), a_model);
    return row;
}

// Anything but a list of seasons gives an empty list, not null.
std::unique_ptr<TListView_Row_ViewModel_List_Base> TStagioni_ViewModel_Factory::ModelList_to_ViewModelList(
    TModelList_Base* a_modelli) {
    auto list = std::make_unique<TListView_Row_ViewModel_List_Base>();
    if (const auto* seasons = dynamic_cast<const TStagioni*>(a_modelli))
        for (TStagione* s : seasons->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_DataDa_ASC))
            list->Internal_Add(Model_to_ViewModel(s));
    return list;
}
