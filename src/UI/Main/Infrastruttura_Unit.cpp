/*
 * Moves between registered pages by turning an id into a widget and making that widget current in
 * its container. A forward move can push the source id on the shared history, and a back move pops
 * it or falls back to a default. Page widgets are held by QPointer, so a destroyed page reads as
 * null and is skipped. The navigator also tracks who frees its tab actions.
 */
#include "UI/Main/Infrastruttura_Unit.h"

#include <QStackedWidget>
#include <QTabWidget>

#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

TCronologiaPagine& TCronologiaPagine::Instance() {
    static TCronologiaPagine s;
    return s;
}

// Last in, first out: after 3 and then 5 were added, the first call gives 5 and the second gives
// 3.
bool TCronologiaPagine::Estrai(int32_t& a_paginaQuale) {
    if (FStack.isEmpty()) {
        a_paginaQuale = 0;
        return false;
    }
    a_paginaQuale = FStack.takeLast();
    return true;
}

void TNavigazione_PaginaQuale_Control_List::Aggiungi(int32_t a_paginaQuale, QWidget* a_control) {
    QWidget* esistente = nullptr;
    // An id whose widget has been destroyed still counts as taken, so it must be removed with
    // Elimina before a new widget can use it.
    if (Trova(a_paginaQuale, esistente)) {
        if (esistente == a_control) return;
        throw Exception(u"paginaQuale esiste già!"_s);
    }
    FList.push_back({a_paginaQuale, a_control});
}

void TNavigazione_PaginaQuale_Control_List::Elimina(int32_t a_paginaQuale) {
    // Walking backwards keeps the index valid: an erase shifts only the items already visited.
    for (auto i = FList.size(); i-- > 0;)
        if (FList[i].PaginaQuale == a_paginaQuale) {
            FList[i].Control = nullptr;
            FList.erase(FList.begin() + std::ptrdiff_t(i));
        }
}

// True means the id is registered; a_control can still be null if the page has since been
// destroyed, so callers check both.
bool TNavigazione_PaginaQuale_Control_List::Trova(int32_t a_paginaQuale, QWidget*& a_control) const {
    for (const auto& it : FList)
        if (it.PaginaQuale == a_paginaQuale) {
            a_control = it.Control.data();
            return true;
        }
    a_control = nullptr;
    return false;
}

bool TChangeTabAction::Execute() {
    if (!FTab) return false;
    for (QWidget* p = FTab->parentWidget(); p; p = p->parentWidget()) {
        if (auto* sw = qobject_cast<QStackedWidget*>(p)) {
            // A QTabWidget keeps its pages in an inner QStackedWidget, which the walk meets first.
            // The switch goes through the tab widget so that the tab bar follows the page.
            if (auto* tw = qobject_cast<QTabWidget*>(sw->parentWidget())) {
                tw->setCurrentWidget(FTab);
                return true;
            }
            sw->setCurrentWidget(FTab);
            return true;
        }
    }
    return false;
}

TNavigatorePagine& TNavigatorePagine::Instance() {
    static TNavigatorePagine s;
    return s;
}

TNavigatorePagine::~TNavigatorePagine() { LiberaAzioni(); }

void TNavigatorePagine::LiberaAzioni() {
    TChangeTabAction* indietro = FVaiIndietro_ChangeTabAction;
    TChangeTabAction* avanti = FVaiAvanti_ChangeTabAction;
    if (indietro && FVaiIndietro_ChangeTabAction_DeviDeallocare) delete indietro;
    // One action shared by both directions is freed once.
    if (avanti && avanti != indietro && FVaiAvanti_ChangeTabAction_DeviDeallocare) delete avanti;
    // Covers a shared action owned only through the forward flag, which neither delete above
    // handles.
    if (avanti && avanti == indietro && !FVaiIndietro_ChangeTabAction_DeviDeallocare && FVaiAvanti_ChangeTabAction_DeviDeallocare)
        delete avanti;
    // Clearing the pointers lets Reset and the destructor both call this without a double delete.
    FVaiIndietro_ChangeTabAction = nullptr;
    FVaiAvanti_ChangeTabAction = nullptr;
    FVaiIndietro_ChangeTabAction_DeviDeallocare = false;
    FVaiAvanti_ChangeTabAction_DeviDeallocare = false;
}

// Frees the previous actions first. After a null action, Vai creates its own at the next move.
void TNavigatorePagine::ImpostaChangeTabActionEsterno(TChangeTabAction* a_action, bool a_deviDeallocare) {
    LiberaAzioni();
    FVaiIndietro_ChangeTabAction = a_action;
    FVaiAvanti_ChangeTabAction = a_action;
    FVaiIndietro_ChangeTabAction_DeviDeallocare = a_deviDeallocare;
    FVaiAvanti_ChangeTabAction_DeviDeallocare = a_deviDeallocare;
}

// The references name one direction's members, so the action created on first use is stored there
// and marked as owned. An id of 0, an unknown id or a destroyed page leaves the current page as it
// is.
void TNavigatorePagine::Vai(TChangeTabAction*& a_action, bool& a_owns, const QString& a_name, int32_t a_paginaQuale) {
    if (!a_action) {
        a_action = new TChangeTabAction(a_name);
        a_owns = true;
    }
    QWidget* control = nullptr;
    if (a_paginaQuale != 0 && FPagineList.Trova(a_paginaQuale, control) && control) {
        a_action->SetTab(control);
        (void)a_action->Execute();
    }
}

void TNavigatorePagine::VaiAvanti_Stack(int32_t a_paginaSorgente, int32_t a_paginaDestinazione) {
    TCronologiaPagine::Instance().Aggiungi(a_paginaSorgente);
    VaiAvanti_NO_Stack(a_paginaDestinazione);
}

void TNavigatorePagine::VaiAvanti_NO_Stack(int32_t a_paginaQuale) {
    Vai(FVaiAvanti_ChangeTabAction, FVaiAvanti_ChangeTabAction_DeviDeallocare, u"FVaiAvanti_ChangeTabAction"_s, a_paginaQuale);
}

void TNavigatorePagine::VaiIndietro_Stack_o_Default(int32_t a_default) {
    int32_t estratta = 0;
    int32_t target;
    // An extracted 0 counts as no page. With an empty history a default of 4 leads to page 4, and
    // a default of 0 to page 1.
    if (TCronologiaPagine::Instance().Estrai(estratta) && estratta != 0)
        target = estratta;
    else
        target = a_default != 0 ? a_default : 1;
    Vai(FVaiIndietro_ChangeTabAction, FVaiIndietro_ChangeTabAction_DeviDeallocare, u"FVaiIndietro_ChangeTabAction"_s, target);
}

// Also empties the process-wide history, which lives outside this object.
void TNavigatorePagine::Reset() {
    LiberaAzioni();
    FPagineList = TNavigazione_PaginaQuale_Control_List();
    TCronologiaPagine::Instance().Pulisci();
}
