/*
 * Lends one POS view, kept for the whole process, to one owner at a time. A creator function must
 * be set before the first request; that request builds the view under the caller's form, and later
 * requests get the same view back. Releasing the owner leaves the view alive, while disposing
 * drops it and clears the owner as well. All methods work on one static state, and only the
 * request checks that it runs on the main thread.
 */
#include "Spiaggia/POS_SharedViewController_Unit.h"

#include <QWidget>

#include "ButtonClick_AndFmxUtils_Unit.h"
#include "Exception_Unit.h"
#include "Format_Unit.h"
#include "Kit/TUtilita_FMX_ParentHelper_Unit.h"
#include "Spiaggia/StatoSpiaggia_Viste_Unit.h"

namespace POS_SharedViewController_Unit_detail {
namespace {

struct TPOS_SharedView_Stato {
    std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> Vista;
    uint8_t OwnerId = TPOS_SharedViewController::Owner_Nessuno;
    TPOS_SharedViewController::TCreaVista Crea;
};

TPOS_SharedView_Stato& POS_SharedView_Stato() {
    static TPOS_SharedView_Stato s;
    return s;
}

}  // namespace
}  // namespace POS_SharedViewController_Unit_detail

using namespace POS_SharedViewController_Unit_detail;

void TPOS_SharedViewController::ImpostaCreaVista(TCreaVista a_crea) { POS_SharedView_Stato().Crea = std::move(a_crea); }

// Throws while an owner is set, even if the same id asks again without a release in between. The
// owner is written last, so a throw on the way leaves the view free for the next request.
std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> TPOS_SharedViewController::GetOrCreatePOSView(QObject* a_control,
                                                                                              uint8_t a_ownerId) {
    CheckMainThread();
    TPOS_SharedView_Stato& s = POS_SharedView_Stato();
    if (s.OwnerId != Owner_Nessuno)
        throw Exception(Format(QStringLiteral("[TPOS_SharedViewController] Owner: %d."), {int(s.OwnerId)}));
    if (!a_control) throw Exception(ErrorMessageText());
    QWidget* form = TUtilita_FMX_ParentHelper::GetParentForm(a_control, true);
    if (!form) throw Exception(QStringLiteral("GetOrCreatePOSView() ParentForm is null!"));
    if (!s.Vista) {
        std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> v = s.Crea ? s.Crea(form) : nullptr;
        if (!v || !v->Widget()) throw Exception(QStringLiteral("GetOrCreatePOSView() POSView is null!"));
        v->Widget()->setParent(form);
        // An explicit hide() keeps the view down when its form is shown; the borrower shows it.
        v->Widget()->hide();
        s.Vista = std::move(v);
    } else {
        QWidget* w = s.Vista->Widget();
        // A view still sitting in another form is refused, not moved; one without a parent is
        // taken into this form.
        QWidget* suoForm = w ? TUtilita_FMX_ParentHelper::GetParentForm(w->parentWidget(), true) : nullptr;
        if (suoForm && suoForm != form) throw Exception(QStringLiteral("SharedViewController.GetOrCreatePOSView"));
        if (w && !w->parentWidget()) {
            w->setParent(form);
            w->hide();
        }
    }
    s.OwnerId = a_ownerId;
    return s.Vista;
}

void TPOS_SharedViewController::ReleaseOwner(uint8_t a_ownerId) {
    TPOS_SharedView_Stato& s = POS_SharedView_Stato();
    // A release by an id that is not the current owner changes nothing.
    if (s.OwnerId == a_ownerId) s.OwnerId = Owner_Nessuno;
}

void TPOS_SharedViewController::ViewDispose() {
    TPOS_SharedView_Stato& s = POS_SharedView_Stato();
    // The move empties the shared pointer first, so ViewExists() is already false while the view
    // prepares its end. Once detached, the widget is no longer deleted along with the form.
    if (auto v = std::move(s.Vista)) {
        v->PrimaDiChiamareFree();
        if (QWidget* w = v->Widget()) w->setParent(nullptr);
    }
    s.OwnerId = Owner_Nessuno;
}

uint8_t TPOS_SharedViewController::OwnerId() { return POS_SharedView_Stato().OwnerId; }

bool TPOS_SharedViewController::ViewExists() { return POS_SharedView_Stato().Vista != nullptr; }
