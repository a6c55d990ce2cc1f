/*
 * Opens the package catalogue as a modal picker and hands the chosen model id to the caller's
 * procedure. Each opening gets a fresh request id, and only a click message carrying it is
 * answered.
 */
#include "UI/Catalogo/SelezionaPacchetto_Unit.h"

#include "UI/Catalogo/Frame_Pacchetti_AddEdit_Unit.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Kit/TPresentaViewModale_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

TSelezionaPacchetto::TSelezionaPacchetto() {
    FSubscriptionId = TMessageManager::DefaultManager().SubscribeToMessage<TElencoListView_ItemClick_Message>(
        [this](const void*, const TElencoListView_ItemClick_Message& a_m) { Ricevuto(a_m); });
}

TSelezionaPacchetto::~TSelezionaPacchetto() {
    TMessageManager::DefaultManager().Unsubscribe<TElencoListView_ItemClick_Message>(FSubscriptionId);
    FOnScelto = nullptr;
    ChiudiPrecedente();
}

TFrame_ElencoBasePerAddEdit* TSelezionaPacchetto::Vista() const { return FVista.data(); }

// The presenter goes before the view it shows.
void TSelezionaPacchetto::ChiudiPrecedente() {
    if (FPresenta) FPresenta->PrimaDiChiamareFree();
    FPresenta.reset();
    if (FVista) {
        FVista->PrimaDiChiamareFree();
        delete FVista.data();
    }
}

// Opening again closes the previous picker and replaces its procedure, which is then not called.
void TSelezionaPacchetto::Apri(QWidget* a_controlOfForm, TOnScelto a_scelto) {
    ChiudiPrecedente();
    FRequestId = TQBX_GUIDHelper::NewGUID_AsString();
    FOnScelto = std::move(a_scelto);
    FVista = TView_Pacchetti::CreateView_SelectOne(FRequestId);
    FPresenta = std::make_unique<TPresentaViewModale>();
    FPresenta->Mostra(a_controlOfForm, FVista, [](bool) {});
}

void TSelezionaPacchetto::Ricevuto(const TElencoListView_ItemClick_Message& a_m) {
    if (FRequestId.isEmpty() || a_m.MessageId() != FRequestId || !FOnScelto) return;
    // One answer per opening.
    TOnScelto scelto = std::move(FOnScelto);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. This
    // happens before the call, so the procedure may itself call Apri.
    FOnScelto = nullptr;
    scelto(a_m.ModelId());
}
