/*
 * Connects three main window commands to the settings views they open. Registration hangs one
 * state object under the window, and the command handlers and the accessors all work through it. A
 * command creates its view on first use as a hidden child of the window, then hands it to the
 * window's hosted views to be shown; closing only hides it, so the same instance serves the next
 * command. Weak pointers to the views let a destroyed one be noticed and created again.
 */
#include "UI/Impostazioni/Main_VisteImpostazioniPrenotazione_Unit.h"

#include <QPointer>

#include "UI/Impostazioni/Frame_AddReservation_Cfg_Unit.h"
#include "UI/Impostazioni/Frame_BookingCodeDefinition_Unit.h"
#include "UI/Impostazioni/Frame_NumerazioneFiscale_List_Unit.h"
#include "UI/Finestra/Main_VisteOspitate_Unit.h"
#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_VisteImpostazioniPrenotazione_Unit_detail {

constexpr int32_t kCmd_AddReservationCfg = 55;
constexpr int32_t kCmd_Numerazione = 14;
constexpr int32_t kCmd_BookingCode = 75;

// What the registration keeps for one main window; the views are its children and go with it.
struct TStato : QObject {
    TFinestraPrincipale_Rif Main;
    QPointer<TFrame_AddReservation_Cfg> AddReservation;
    QPointer<TFrame_NumerazioneFiscale_List> Numerazione;
    QPointer<TFrame_BookingCodeDefinition> BookingCode;
    // A view destroyed earlier reads as null here and is skipped; the others get their notice
    // before the state goes.
    ~TStato() override {
        if (AddReservation) AddReservation->PrimaDiChiamareFree();
        if (Numerazione) Numerazione->PrimaDiChiamareFree();
        if (BookingCode) BookingCode->PrimaDiChiamareFree();
    }
};

// TStato has no Q_OBJECT, so it cannot be searched for by type and is found by object name among
// the direct children. The static_cast is valid only while no other direct child of the window
// uses that name.
TStato* StatoDi(IFinestraPrincipale* a_main) {
    return a_main ? static_cast<TStato*>(a_main->Finestra()->findChild<QObject*>(u"Main_VisteImpostazioniPrenotazione"_s,
                                                                      Qt::FindDirectChildrenOnly))
                  : nullptr;
}

// Hides a view after a 30 ms delay, because the request comes from the view's own close callback,
// which can return first. The window and the view are both tested again when the timer fires,
// since either may be gone by then.
void Nascondi(TStato* s, QWidget* a_v) {
    if (!s->Main || !a_v) return;
    QPointer<QWidget> v(a_v);
    TTimerOneShot::Start(30, s, [s, v] {
        if (s->Main && v) s->Main->VisteOspitate()->Mantenuta_Nascondi(v);
    });
}

void ApriAddReservation(TStato* s) {
    if (!s->Main) return;
    if (!s->AddReservation) {
        s->AddReservation = new TFrame_AddReservation_Cfg(s->Main.Finestra());
        // An explicit hide keeps Qt from showing the new child together with its parent;
        // Mantenuta_Mostra decides when it appears.
        s->AddReservation->hide();
        // The callback looks the view up in the state when it runs, so it holds no pointer of its
        // own to the view.
        s->AddReservation->FOnClose = [s] { Nascondi(s, s->AddReservation); };
    }
    s->Main->VisteOspitate()->Mantenuta_Mostra(TViewAperta_Enum::vaCfgPacchettiVeloci, s->AddReservation);
}

void ApriNumerazione(TStato* s) {
    if (!s->Main) return;
    if (!s->Numerazione) {
        s->Numerazione = new TFrame_NumerazioneFiscale_List(s->Main.Finestra());
        s->Numerazione->hide();
        s->Numerazione->FOnCloseProc = [s] { Nascondi(s, s->Numerazione); };
    }
    QPointer<TFrame_NumerazioneFiscale_List> v = s->Numerazione;
    // The callback runs the start and end steps back to back. It holds a weak pointer, not a plain
    // one, because the view may have been destroyed by the time it is called.
    s->Main->VisteOspitate()->Mantenuta_Mostra(TViewAperta_Enum::vaNumerazioneFiscaleList, v, [v] {
        if (!v) return;
        v->Animation_In_Start();
        v->Animation_In_End();
    });
}

void ApriBookingCode(TStato* s) {
    if (!s->Main) return;
    if (!s->BookingCode) {
        s->BookingCode = new TFrame_BookingCodeDefinition(s->Main.Finestra());
        s->BookingCode->hide();
        s->BookingCode->FOnCloseProc = [s] { Nascondi(s, s->BookingCode); };
    }
    QPointer<TFrame_BookingCodeDefinition> v = s->BookingCode;
    // Same order as for the numbering view: the start step always precedes the end step, and
    // neither runs on a destroyed view.
    s->Main->VisteOspitate()->Mantenuta_Mostra(TViewAperta_Enum::vaBookingCodeDefinition, v, [v] {
        if (!v) return;
        v->Animation_In_Start();
        v->Animation_In_End();
    });
}

// Runs a command's function inside the exception guard, under the name that identifies that
// command.
template <class F>
void Guardato(TStato* s, const QString& a_nome, F a_f) {
    TUIExceptionGuard::Esegui(a_nome, [&] { a_f(s); });
}

}  // namespace Main_VisteImpostazioniPrenotazione_Unit_detail

namespace MVIP_D = Main_VisteImpostazioniPrenotazione_Unit_detail;

void Main_VisteImpostazioniPrenotazione_RegistraComandi(IFinestraPrincipale* a_mainForm) {
    // A second registration for the same window does nothing. Otherwise two states would share one
    // name, and the accessors could look at a different state from the one the commands fill.
    if (!a_mainForm || MVIP_D::StatoDi(a_mainForm)) return;
    auto* s = new MVIP_D::TStato();
    // StatoDi depends on both this name and the parent set next; without either one the accessors
    // would return null and the check above would not see the registration.
    s->setObjectName(u"Main_VisteImpostazioniPrenotazione"_s);
    s->setParent(a_mainForm->Finestra());
    s->Main = a_mainForm;
    a_mainForm->RegistraComando(MVIP_D::kCmd_AddReservationCfg,
                                [s] { MVIP_D::Guardato(s, u"MAIN.AddReservationCfg"_s, MVIP_D::ApriAddReservation); });
    a_mainForm->RegistraComando(MVIP_D::kCmd_Numerazione,
                                [s] { MVIP_D::Guardato(s, u"MAIN.Numerazione"_s, MVIP_D::ApriNumerazione); });
    a_mainForm->RegistraComando(MVIP_D::kCmd_BookingCode,
                                [s] { MVIP_D::Guardato(s, u"MAIN.BookingCode"_s, MVIP_D::ApriBookingCode); });
}

// Also null when the commands were never registered for this window or the view has since been
// destroyed. The window keeps ownership, so callers must not delete the result.
TFrame_AddReservation_Cfg* Main_VisteImpostazioniPrenotazione_AddReservationCfg(IFinestraPrincipale* a_mainForm) {
    MVIP_D::TStato* s = MVIP_D::StatoDi(a_mainForm);
    return s ? s->AddReservation.data() : nullptr;
}

TFrame_NumerazioneFiscale_List* Main_VisteImpostazioniPrenotazione_Numerazione(IFinestraPrincipale* a_mainForm) {
    MVIP_D::TStato* s = MVIP_D::StatoDi(a_mainForm);
    return s ? s->Numerazione.data() : nullptr;
}

TFrame_BookingCodeDefinition* Main_VisteImpostazioniPrenotazione_BookingCode(IFinestraPrincipale* a_mainForm) {
    MVIP_D::TStato* s = MVIP_D::StatoDi(a_mainForm);
    return s ? s->BookingCode.data() : nullptr;
}
