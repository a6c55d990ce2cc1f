#pragma once
// The one point-of-sale view of the run (the add-booking wizard), lent to one owner at a time:
// the booking card (owner 1) to add purchases to the booking on show, the beach status window
// (owner 2) to add a booking from the map. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

class IStatoSpiaggia_VistaAggiungiPO;
class QObject;
class QWidget;

class TPOS_SharedViewController {
public:
    TPOS_SharedViewController() = delete;

    static constexpr uint8_t Owner_Nessuno = 0;
    static constexpr uint8_t Owner_SchedaPrenotazione = 1;
    static constexpr uint8_t Owner_StatoSpiaggia = 2;

    // Makes the view for a window; the wizard frame installs it.
    using TCreaVista = std::function<std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO>(QWidget* a_form)>;
    static void ImpostaCreaVista(TCreaVista a_crea);

    // The view for a_ownerId, created on first use with a_control's window as parent (hidden).
    // Raises "Requires Main thread.", "[TPOS_SharedViewController] Owner: %d." while another use
    // holds it (the same owner too), "Error Message" for no control, "GetOrCreatePOSView()
    // ParentForm is null!", "GetOrCreatePOSView() POSView is null!", and
    // "SharedViewController.GetOrCreatePOSView" when the view lives in another window. The owner
    // changes only on success.
    static std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> GetOrCreatePOSView(QObject* a_control, uint8_t a_ownerId);
    // The same view on loan: dropping the last reference to the loan releases a_ownerId, so the
    // borrower gives it back by forgetting it.
    static std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> GetOrCreatePOSView_InPrestito(QObject* a_control,
                                                                                       uint8_t a_ownerId);
    // A wizard was installed (ImpostaCreaVista).
    static bool PuoiCreareVista();
    // Frees the view for the next owner, only when a_ownerId is the one holding it: a late
    // release of an earlier use never frees someone else's.
    static void ReleaseOwner(uint8_t a_ownerId);
    // Frees the view itself (after its PrimaDiChiamareFree); free for the next owner.
    static void ViewDispose();
    static uint8_t OwnerId();
    static bool ViewExists();
};
