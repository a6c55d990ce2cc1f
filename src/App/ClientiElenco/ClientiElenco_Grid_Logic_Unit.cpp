/*
 * Turns a list of bookings into sorted grid rows, and translates columns into captions, sort keys,
 * alignments and cell texts. Aggiorna collects the bookings, resets filter and sort, fills the
 * array controller and the maxima, and ends in Riempi, which builds the rows from whatever filter
 * and sort are in force. ControlliNelFiltro, PulisciFiltro and OrdinaPerColonna change just that
 * state, so Riempi has to follow them before the rows and the totals reflect it. The row pointers
 * lead into the shared list held beside them, and the two are replaced together.
 */
#include "App/ClientiElenco/ClientiElenco_Grid_Logic_Unit.h"

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Spiaggia/PO_Array_Controller_Unit.h"

using namespace Qt::StringLiterals;

namespace ClientiElenco_Grid_Logic_Unit_detail {
using C = TClientiElenco_Grid_Colonna;
using SB = TRiepilogoTotaliPerCliente_SortBy_Enum;

// DateOf drops the time of day, so an unset date, or a value holding just a time such as 0.5,
// gives an empty cell instead of the zero date.
QString Giorno(TDateTime a_day) { return DateTimeCore::DateOf(a_day) == 0 ? QString() : DateToStr(a_day); }
}  // namespace ClientiElenco_Grid_Logic_Unit_detail

namespace CEG_D = ClientiElenco_Grid_Logic_Unit_detail;

// Starting with an empty list means RiepilogoCondiviso has something to share even before the
// first Aggiorna.
TClientiElenco_Grid_Logic::TClientiElenco_Grid_Logic()
    : FArrayController(std::make_unique<TPO_Array_Controller>()),
      FPerCliente_Riepilogo(std::make_shared<TRiepilogoTotaliPerCliente_List>()) {}

// Defined here because the header only forward-declares TPO_Array_Controller, and the unique_ptr
// needs the complete type to delete it.
TClientiElenco_Grid_Logic::~TClientiElenco_Grid_Logic() {
    // The rows go before the list that owns them.
    FItemArray.clear();
}

void TClientiElenco_Grid_Logic::Aggiorna(const TElencoDi_Prenotazione* a_list) {
    FList_Weak = a_list;
    // The bookings are kept as plain pointers. They stay valid as long as the caller's list keeps
    // them, so call Aggiorna or Clear before that list goes.
    FBookings.clear();
    if (a_list)
        for (const auto& po : a_list->List()) FBookings.append(po.get());
    // The reset comes before the first build below, so that the bookings in passed are chosen with
    // the cleared filter and not with the one left from the previous list.
    FFilter.Clear();
    FOrderBy = TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_OspiteNome;
    FOrderDirectionAZ = true;

    QList<TPrenotazione*> passed;
    // The row pointers are dropped before the assignment below, which may destroy the list they
    // point into.
    FItemArray.clear();
    FPerCliente_Riepilogo = std::make_shared<TRiepilogoTotaliPerCliente_List>();
    // This pass is run for the sake of passed; its items are replaced when Riempi builds the list
    // again at the end. Riempi asks for no passed list, so a later filter change leaves the array
    // controller as it was filled here.
    FPerCliente_Riepilogo->CreaRiepilogoPrenotazione(FBookings, nullptr, &FFilter, &passed);
    FArrayController->ClearArray();
    FArrayController->SetArray(passed);

    // The maxima cover every booking, whatever the filter in force.
    TRiepilogoTotaliPerCliente_Filter tutti;
    // A local list, so its items die with this call and the rows are untouched; the two maxima are
    // copied out first.
    TRiepilogoTotaliPerCliente_List maxima;
    maxima.CreaRiepilogoPrenotazione(FBookings, nullptr, &tutti, nullptr);
    FMaxDaPagare = maxima.Max_daPagare();
    FMaxGG = maxima.Max_gg();
    Riempi();
}

// Filter and sort keep their values here; Aggiorna is what resets them.
void TClientiElenco_Grid_Logic::Clear() {
    FItemArray.clear();
    FPerCliente_Riepilogo = std::make_shared<TRiepilogoTotaliPerCliente_List>();
    FArrayController->ClearArray();
    FBookings.clear();
    FList_Weak = nullptr;
    FMaxDaPagare = Currency();
    FMaxGG = 0;
}

void TClientiElenco_Grid_Logic::Riempi() {
    FItemArray.clear();
    // A new list is made and the old one is not emptied, because a holder of RiepilogoCondiviso
    // may still be reading the old items.
    FPerCliente_Riepilogo = std::make_shared<TRiepilogoTotaliPerCliente_List>();
    FPerCliente_Riepilogo->CreaRiepilogoPrenotazione(FBookings, nullptr, &FFilter, nullptr);
    FItemArray = FPerCliente_Riepilogo->ToSortedArray(FOrderBy, FOrderDirectionAZ);
}

TClientiElenco_Grid_Controlli TClientiElenco_Grid_Logic::FiltroNeiControlli() const {
    TClientiElenco_Grid_Controlli c;
    c.ImportoDaPagare = FFilter.ImportoDaPagare;
    c.GGResidui = Currency(FFilter.NumeroDiGGResidui);
    c.InCorso = FFilter.TemporalState_InProgress_Visible;
    c.Futuro = FFilter.TemporalState_Future_Visible;
    c.Terminato = FFilter.TemporalState_Over_Visible;
    c.Annullato = FFilter.TemporalState_Canceled_Visible;
    // The control has two states, so a value other than MostraSoloPagamentoChiuso shows as
    // unticked, and writing the controls back turns it into NessunFiltro.
    c.Chiuso = FFilter.PagamentoChiuso == TRiepilogoTotaliPerCliente_FilterClose_Enum::rtpc_fc_MostraSoloPagamentoChiuso;
    return c;
}

void TClientiElenco_Grid_Logic::ControlliNelFiltro(const TClientiElenco_Grid_Controlli& a_c) {
    FFilter.ImportoDaPagare = a_c.ImportoDaPagare;
    // The bar gives a Currency but the filter wants whole days, so the fraction is cut: 2.75
    // filters as 2.
    FFilter.NumeroDiGGResidui = int32_t(a_c.GGResidui.Trunc());
    FFilter.TemporalState_InProgress_Visible = a_c.InCorso;
    FFilter.TemporalState_Future_Visible = a_c.Futuro;
    FFilter.TemporalState_Over_Visible = a_c.Terminato;
    FFilter.TemporalState_Canceled_Visible = a_c.Annullato;
    FFilter.PagamentoChiuso = a_c.Chiuso ? TRiepilogoTotaliPerCliente_FilterClose_Enum::rtpc_fc_MostraSoloPagamentoChiuso
                                         : TRiepilogoTotaliPerCliente_FilterClose_Enum::rtpc_fc_NessunFiltro;
}

void TClientiElenco_Grid_Logic::PulisciFiltro() { FFilter.Clear(); }

bool TClientiElenco_Grid_Logic::OrdinaPerColonna(int a_colonna) {
    using CEG_D::SB;
    // Telephone, e-mail and unknown columns have no key, and the early return leaves key and
    // direction as they were.
    const SB key = OrdinePerColonna(a_colonna);
    if (key == SB::rtpc_sb_NonOrdinare) return false;
    // After Aggiorna the key is the guest name ascending, so a first click on column 5 gives
    // descending and a second one ascending again. A click on column 1 then starts ascending by
    // start date.
    if (key == FOrderBy) FOrderDirectionAZ = !FOrderDirectionAZ;
    else {
        FOrderBy = key;
        FOrderDirectionAZ = true;
    }
    return true;
}

TCalcolaTotaliResult TClientiElenco_Grid_Logic::CalcolaTotali() const {
    // The sums cover the rows as last built, so a filter changed without Riempi is not counted
    // yet.
    return TRiepilogoTotaliPerCliente_Testi::CalcolaTotali(FItemArray, true);
}

QString TClientiElenco_Grid_Logic::TestoTotali() const { return TRiepilogoTotaliPerCliente_Testi::TestoTotali(CalcolaTotali()); }

QString TClientiElenco_Grid_Logic::Intestazione(int a_colonna) {
    // The enum has a fixed underlying type, so the cast accepts any int; a number outside 0 to 11
    // matches no case and reaches the empty string. The other column switches rely on the same
    // fall-through.
    switch (CEG_D::C(a_colonna)) {
        case CEG_D::C::scolTemporaleState: return u"Stato"_s;
        case CEG_D::C::scDateStart: return u"Data da"_s;
        case CEG_D::C::scDateEnd: return u"Data a"_s;
        case CEG_D::C::scGG: return u"GG"_s;
        case CEG_D::C::scRemainingdays: return u"GG residui"_s;
        case CEG_D::C::scGuestName: return u"Ospite"_s;
        case CEG_D::C::scGuestTel: return u"Tel."_s;
        case CEG_D::C::scGuestEMail: return u"Email"_s;
        case CEG_D::C::scChiuso: return u"Chiuso"_s;
        case CEG_D::C::scTotPurchases: return u"Tot. Acquisti"_s;
        case CEG_D::C::scTotalPaid: return u"Tot. pagato"_s;
        case CEG_D::C::scAmountDue: return u"Tot. residuo"_s;
    }
    return QString();
}

TRiepilogoTotaliPerCliente_SortBy_Enum TClientiElenco_Grid_Logic::OrdinePerColonna(int a_colonna) {
    using CEG_D::SB;
    switch (CEG_D::C(a_colonna)) {
        case CEG_D::C::scolTemporaleState: return SB::rtpc_sb_TemporalState;
        case CEG_D::C::scDateStart: return SB::rtpc_sb_DateStart;
        case CEG_D::C::scDateEnd: return SB::rtpc_sb_DateEnd;
        case CEG_D::C::scGG: return SB::rtpc_sb_GG;
        case CEG_D::C::scRemainingdays: return SB::rtpc_sb_GGResidui;
        case CEG_D::C::scGuestName: return SB::rtpc_sb_OspiteNome;
        case CEG_D::C::scChiuso: return SB::rtpc_sb_Chiuso;
        case CEG_D::C::scTotPurchases: return SB::rtpc_sb_TotaleAcquisti;
        case CEG_D::C::scTotalPaid: return SB::rtpc_sb_TotalePagamenti;
        case CEG_D::C::scAmountDue: return SB::rtpc_sb_TotaleResiduo;
        case CEG_D::C::scGuestTel:
        case CEG_D::C::scGuestEMail: break;
    }
    return SB::rtpc_sb_NonOrdinare;
}

// Amounts share the final return with unknown columns, which therefore come out Trailing.
TClientiElenco_Grid_Allineamento TClientiElenco_Grid_Logic::Allineamento(int a_colonna) {
    using A = TClientiElenco_Grid_Allineamento;
    switch (CEG_D::C(a_colonna)) {
        case CEG_D::C::scolTemporaleState:
        case CEG_D::C::scGuestName:
        case CEG_D::C::scGuestTel:
        case CEG_D::C::scGuestEMail: return A::Leading;
        case CEG_D::C::scDateStart:
        case CEG_D::C::scDateEnd:
        case CEG_D::C::scGG:
        case CEG_D::C::scRemainingdays:
        case CEG_D::C::scChiuso: return A::Center;
        case CEG_D::C::scTotPurchases:
        case CEG_D::C::scTotalPaid:
        case CEG_D::C::scAmountDue: break;
    }
    return A::Trailing;
}

QString TClientiElenco_Grid_Logic::TestoCella(const TRiepilogoTotaliPerCliente_Item* a_item, int a_colonna) {
    if (!a_item) return QString();
    const TRiepilogoTotaliPerCliente_Item& i = *a_item;
    using M = TRiepilogoTotaliPerCliente_Testi;
    switch (CEG_D::C(a_colonna)) {
        case CEG_D::C::scolTemporaleState: return TPrenotazioneStatoTemporale_Enum_Helper::ToDisplayText(i.PO_TemporalState);
        case CEG_D::C::scDateStart: return CEG_D::Giorno(i.PO_DateStart);
        case CEG_D::C::scDateEnd: return CEG_D::Giorno(i.PO_DateEnd);
        case CEG_D::C::scGG: return QString::number(i.PO_GG);
        // A negative number of remaining days is shown as a dash, while zero is a real value and
        // is shown as 0.
        case CEG_D::C::scRemainingdays: return i.PO_GG_Remaining < 0 ? u"-"_s : QString::number(i.PO_GG_Remaining);
        case CEG_D::C::scGuestName: return i.Customer_Name;
        case CEG_D::C::scGuestTel: return i.Customer_Tel;
        case CEG_D::C::scGuestEMail: return i.Customer_Email;
        case CEG_D::C::scChiuso: return i.Chiuso ? u"Si"_s : u"No"_s;
        case CEG_D::C::scTotPurchases: return M::MoneyText(i.TotaleAcquistato);
        case CEG_D::C::scTotalPaid: return M::MoneyText(i.TotalePagato);
        case CEG_D::C::scAmountDue: return M::MoneyText(i.TotaleResiduo);
    }
    return QString();
}
