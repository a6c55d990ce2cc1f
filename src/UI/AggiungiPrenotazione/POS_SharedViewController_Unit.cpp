/*
 * Keeps one wizard view in a static record, together with the id of its current owner and the
 * factory that makes it. GetOrCreatePOSView makes or reuses the view and marks the owner last;
 * ReleaseOwner clears the mark but leaves the view cached for the next owner. A loan wraps the
 * view in a forwarding handle whose destructor does that release. The factory has to be installed
 * before the first view is asked for, and it survives ViewDispose.
 */
#include "UI/AggiungiPrenotazione/POS_SharedViewController_Unit.h"

#include <QWidget>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/TUtilita_FMX_ParentHelper_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"

namespace POS_SharedViewController_Unit_detail {
namespace {

// Vista and OwnerId change separately: a view with Owner_Nessuno is idle and waits to be reused.
struct TPOS_SharedView_Stato {
    std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> Vista;
    uint8_t OwnerId = TPOS_SharedViewController::Owner_Nessuno;
    TPOS_SharedViewController::TCreaVista Crea;
};

TPOS_SharedView_Stato& POS_SharedView_Stato() {
    static TPOS_SharedView_Stato s;
    return s;
}

// The borrower's handle: every call goes to the shared view; the last reference gives it back.
class TPOS_SharedView_Prestito final : public IStatoSpiaggia_VistaAggiungiPO {
public:
    TPOS_SharedView_Prestito(std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> a_vista, uint8_t a_ownerId)
        : F(std::move(a_vista)), FOwnerId(a_ownerId) {}
    // Runs before F is destroyed, so the owner is cleared while this handle still keeps the view
    // alive.
    ~TPOS_SharedView_Prestito() override { TPOS_SharedViewController::ReleaseOwner(FOwnerId); }
    QWidget* Widget() override { return F->Widget(); }
    void SetOnClose(std::function<void(bool)> a_proc) override { F->SetOnClose(std::move(a_proc)); }
    void PreparaPerAnimazioneDiIngresso() override { F->PreparaPerAnimazioneDiIngresso(); }
    void AnimazioneDiAperturaTerminata() override { F->AnimazioneDiAperturaTerminata(); }
    void PreparaPerAnimazioneDiUscita() override { F->PreparaPerAnimazioneDiUscita(); }
    void AnimazioneDiUscitaTerminata() override { F->AnimazioneDiUscitaTerminata(); }
    // The shared view outlives the loan: only the controller frees it.
    void PrimaDiChiamareFree() override {}
    void ImpostaDati(const TAggiungiPO_ImpostaDati& a_dati, const TInformazioniTopologia_PiuCelle* a_celle,
                     const TStatoPO_PiuCelle_UnGiorno* a_stato, const QString& a_spiaggiaId,
                     bool a_tuttaLaStagione) override {
        F->ImpostaDati(a_dati, a_celle, a_stato, a_spiaggiaId, a_tuttaLaStagione);
    }
    void ImpostaDati_UsaCOPIA(const QString& a_spiaggiaId, const TStatoPO_PiuCelle_UnGiorno* a_stato,
                              const TInformazioniTopologia_PiuCelle* a_celle) override {
        F->ImpostaDati_UsaCOPIA(a_spiaggiaId, a_stato, a_celle);
    }
    std::unique_ptr<TPrenotazione> TakeSavedBooking() override { return F->TakeSavedBooking(); }

private:
    // Shared ownership: the view object stays valid for the borrower even after ViewDispose drops
    // the controller's own reference.
    std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> F;
    uint8_t FOwnerId;
};

}  // namespace
}  // namespace POS_SharedViewController_Unit_detail

using namespace POS_SharedViewController_Unit_detail;

void TPOS_SharedViewController::ImpostaCreaVista(TCreaVista a_crea) { POS_SharedView_Stato().Crea = std::move(a_crea); }

std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> TPOS_SharedViewController::GetOrCreatePOSView(QObject* a_control,
                                                                                              uint8_t a_ownerId) {
    CheckMainThread();
    TPOS_SharedView_Stato& s = POS_SharedView_Stato();
    // Tested before the control and the window, so a busy view is what gets reported even when
    // a_control is null.
    if (s.OwnerId != Owner_Nessuno)
        throw Exception(Format(QStringLiteral("[TPOS_SharedViewController] Owner: %d."), {int(s.OwnerId)}));
    if (!a_control) throw Exception(ErrorMessageText());
    QWidget* form = TUtilita_FMX_ParentHelper::GetParentForm(a_control, true);
    if (!form) throw Exception(QStringLiteral("GetOrCreatePOSView() ParentForm is null!"));
    // A view whose widget went with its window is made again.
    if (s.Vista && !s.Vista->Widget()) s.Vista.reset();
    if (!s.Vista) {
        // With no factory installed v is null and ends in the same exception as a factory that
        // returns a view without a widget.
        std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> v = s.Crea ? s.Crea(form) : nullptr;
        if (!v || !v->Widget()) throw Exception(QStringLiteral("GetOrCreatePOSView() POSView is null!"));
        v->Widget()->setParent(form);
        // setParent does nothing when the factory already gave the widget this parent, so hiding
        // is done explicitly.
        v->Widget()->hide();
        s.Vista = std::move(v);
    } else {
        QWidget* w = s.Vista->Widget();
        // A view already placed in another window is refused, not moved: taking it away would
        // change that window behind its back.
        QWidget* suoForm = w ? TUtilita_FMX_ParentHelper::GetParentForm(w->parentWidget(), true) : nullptr;
        if (suoForm && suoForm != form) throw Exception(QStringLiteral("SharedViewController.GetOrCreatePOSView"));
        if (w && !w->parentWidget()) {
            w->setParent(form);
            w->hide();
        }
    }
    // Set after the last throw. Marked any earlier, a failed request would leave the view held by
    // an owner that never received it.
    s.OwnerId = a_ownerId;
    return s.Vista;
}

std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> TPOS_SharedViewController::GetOrCreatePOSView_InPrestito(
    QObject* a_control, uint8_t a_ownerId) {
    // The view is obtained while the argument is evaluated, so if that throws no handle exists
    // whose destructor could release the present holder.
    return std::make_shared<TPOS_SharedView_Prestito>(GetOrCreatePOSView(a_control, a_ownerId), a_ownerId);
}

bool TPOS_SharedViewController::PuoiCreareVista() { return bool(POS_SharedView_Stato().Crea); }

void TPOS_SharedViewController::ReleaseOwner(uint8_t a_ownerId) {
    TPOS_SharedView_Stato& s = POS_SharedView_Stato();
    // With 2 stored, a call with 1 leaves 2 in place; a repeated call with 2 finds 0 and changes
    // nothing.
    if (s.OwnerId == a_ownerId) s.OwnerId = Owner_Nessuno;
}

void TPOS_SharedViewController::ViewDispose() {
    TPOS_SharedView_Stato& s = POS_SharedView_Stato();
    // Moved out first, so ViewExists() is already false while the view prepares for its end; the
    // local reference goes with this block.
    if (auto v = std::move(s.Vista)) {
        v->PrimaDiChiamareFree();
        // Off its parent, the widget is no longer deleted as a child of the window.
        if (QWidget* w = v->Widget()) w->setParent(nullptr);
    }
    s.OwnerId = Owner_Nessuno;
}

uint8_t TPOS_SharedViewController::OwnerId() { return POS_SharedView_Stato().OwnerId; }

// Tells whether a view is cached, not whether it is in use: it stays true after ReleaseOwner.
bool TPOS_SharedViewController::ViewExists() { return POS_SharedView_Stato().Vista != nullptr; }
