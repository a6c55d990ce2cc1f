/*
 * Keeps the customer and number-of-people steps of the booking form in line with one booking,
 * reached through the callbacks and widgets in FAmb. A tab change goes from tcChange through a
 * timer to CambioScheda, which saves the other steps into the booking, then creates the new step's
 * view if needed and loads it. The customer list works beside the steps: a button opens it over
 * the host, and a clicked row has its customer copied into the booking. FElencoVisibile tells a
 * delayed opening whether the list is still wanted.
 */
#include "UI/AggiungiPrenotazione/AggiungiPrenotazione_PassiCliente_Unit.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "UI/AggiungiPrenotazione/Frame_AddBooking_ClientiElenco_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_Cliente_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_NumPersone_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/CaratteriNonConsentitiNeiCampi_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

// Copies only what describes the customer; the rest of the destination booking is untouched. The
// destination keeps its own customer object, if it has one, and has it filled from the source's.
void AggiungiPrenotazione_Cliente_CopiaDaPrenotazione(TPrenotazione* a_dest, const TPrenotazione* a_src) {
    if (!a_dest || !a_src) return;
    a_dest->SetOspiteId(a_src->OspiteId());
    a_dest->OspiteNome = a_src->OspiteNome;
    a_dest->SetOspiteTelefono(a_src->OspiteTelefono());
    a_dest->SetOspiteEmail(a_src->OspiteEmail());
    a_dest->OspiteTipo = a_src->OspiteTipo;
    a_dest->OspiteFlag = a_src->OspiteFlag;
    if (a_dest->ClienteNellaPO()) a_dest->ClienteNellaPO()->DeepCopyFrom(a_src->ClienteNellaPO());
}

TAggiungiPrenotazione_PassiCliente::TAggiungiPrenotazione_PassiCliente(TAmbiente a_amb, QObject* a_parent)
    : QObject(a_parent), FAmb(std::move(a_amb)) {}

TAggiungiPrenotazione_PassiCliente::~TAggiungiPrenotazione_PassiCliente() = default;

TFrame_Prenotazione_Aggiungi_Phone_Cliente* TAggiungiPrenotazione_PassiCliente::ViewCliente() const { return FView_Cliente; }
TFrame_Prenotazione_Aggiungi_Phone_NumPersone* TAggiungiPrenotazione_PassiCliente::ViewNumeroDiPersone() const {
    return FView_NumeroDiPersone;
}
TFrame_AddBooking_ClientiElenco* TAggiungiPrenotazione_PassiCliente::ViewElencoClienti() const { return FView_ElencoClienti; }

void TAggiungiPrenotazione_PassiCliente::PrimaDiChiamareFree() {
    if (FView_ElencoClienti) FView_ElencoClienti->PrimaDiChiamareFree();
    // Only the list is deleted here. The two step views are children of their tab widgets, and Qt
    // deletes them with those.
    delete FView_ElencoClienti.data();
    if (FView_Cliente) FView_Cliente->PrimaDiChiamareFree();
    if (FView_NumeroDiPersone) FView_NumeroDiPersone->PrimaDiChiamareFree();
    // Drops the callbacks, so NomeDaEdit, SalvaCliente and Cliente_CopiaDaPrenotazione find no
    // booking from here on and return.
    FAmb = TAmbiente();
}

// Detaches the views from the booking but keeps them for the next one. Nothing is saved, so edits
// still wanted must be stored with SalvaPassiNelModello first.
void TAggiungiPrenotazione_PassiCliente::Reset() {
    if (FView_Cliente) FView_Cliente->ImpostaModello(nullptr);
    if (FView_NumeroDiPersone) FView_NumeroDiPersone->ImpostaModello(nullptr);
    if (FElencoVisibile) View_ElencoClienti_Hide();
}

// The saving and loading happen when the timer fires, not during this call; code that needs the
// booking up to date at once uses SalvaPassiNelModello.
void TAggiungiPrenotazione_PassiCliente::tcChange(TAggiungiPrenotazione_Scheda_Enum a_scheda) {
    TTimerOneShot::Start(60, this, [this, a_scheda] { CambioScheda(a_scheda); });
}

void TAggiungiPrenotazione_PassiCliente::SalvaCliente() {
    TPrenotazione* po = FAmb.Booking ? FAmb.Booking() : nullptr;
    if (!po || !FView_Cliente) return;
    // When the view does not save, the name field and the totals stay as they were.
    if (!FView_Cliente->SalvaViewNelModello()) return;
    if (FAmb.edtGuestName) {
        // setText emits textChanged before it returns, so the flag is up exactly while that signal
        // runs and can mark the change as not typed by the user.
        FIgnoraEditNome = true;
        FAmb.edtGuestName->setText(TCharsNotUsedHelper::Normalize(po->OspiteNome));
        FIgnoraEditNome = false;
    }
    if (FAmb.AggiornaTotali) FAmb.AggiornaTotali();
}

void TAggiungiPrenotazione_PassiCliente::SalvaNumeroPersone() {
    if (!FView_NumeroDiPersone || !FView_NumeroDiPersone->PuoiSalvareViewNelModello()) return;
    // The totals are recalculated only once the view has written its numbers into the booking.
    if (FView_NumeroDiPersone->SalvaViewNelModello() && FAmb.AggiornaTotali) FAmb.AggiornaTotali();
}

void TAggiungiPrenotazione_PassiCliente::NomeDaEdit() {
    TPrenotazione* po = FAmb.Booking ? FAmb.Booking() : nullptr;
    if (!po || !FAmb.edtGuestName) return;
    // Done before the text is read, so that whatever the field does on losing focus has already
    // happened.
    FAmb.edtGuestName->clearFocus();
    const QString nome = TCharsNotUsedHelper::Normalize(FAmb.edtGuestName->text());
    // The name is held twice, in the customer object and in OspiteNome. Both get the same
    // normalised text; CambioScheda looks at the first, the name field is refilled from the
    // second.
    if (po->ClienteNellaPO()) po->ClienteNellaPO()->NomeVisualizzato = nome;
    po->OspiteNome = nome;
}

// Saves the active step alone, at once; CambioScheda saves the others at each tab change.
void TAggiungiPrenotazione_PassiCliente::SalvaPassiNelModello(TAggiungiPrenotazione_Scheda_Enum a_attiva) {
    switch (a_attiva) {
        case TAggiungiPrenotazione_Scheda_Enum::tsPOS: NomeDaEdit(); break;
        case TAggiungiPrenotazione_Scheda_Enum::tsCliente: SalvaCliente(); break;
        case TAggiungiPrenotazione_Scheda_Enum::tsNumeroPersone: SalvaNumeroPersone(); break;
    }
}

void TAggiungiPrenotazione_PassiCliente::CambioScheda(TAggiungiPrenotazione_Scheda_Enum a_scheda) {
    TPrenotazione* po = FAmb.Booking ? FAmb.Booking() : nullptr;
    switch (a_scheda) {
        case TAggiungiPrenotazione_Scheda_Enum::tsPOS:
            // The name field is not read on the way back to this tab, since SalvaCliente refills
            // it from the booking.
            SalvaCliente();
            SalvaNumeroPersone();
            break;
        case TAggiungiPrenotazione_Scheda_Enum::tsCliente: {
            NomeDaEdit();
            SalvaNumeroPersone();
            // The view is made at the first visit and reused afterwards; the tab gets a layout
            // only if it has none.
            if (!FView_Cliente && FAmb.tiCliente) {
                FView_Cliente = new TFrame_Prenotazione_Aggiungi_Phone_Cliente(FAmb.tiCliente);
                if (!FAmb.tiCliente->layout()) new QVBoxLayout(FAmb.tiCliente);
                FAmb.tiCliente->layout()->setContentsMargins(0, 0, 0, 0);
                FAmb.tiCliente->layout()->addWidget(FView_Cliente);
            }
            if (!FView_Cliente) return;
            FView_Cliente->ImpostaModello(po);
            // Asks for the focus only when the booking's customer has a blank name: "  " is empty
            // once trimmed and gives true, "Anna" gives false. It is set ahead of the opening
            // calls below.
            FView_Cliente->FImpostaFocus_InAnimazioneDiApertura =
                po && po->ClienteNellaPO() && po->ClienteNellaPO()->NomeVisualizzato.trimmed().isEmpty();
            FView_Cliente->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
            FView_Cliente->AnimazioneDiAperturaTerminata();
            break;
        }
        case TAggiungiPrenotazione_Scheda_Enum::tsNumeroPersone:
            NomeDaEdit();
            SalvaCliente();
            if (!FView_NumeroDiPersone && FAmb.tiNumeroPersone) {
                FView_NumeroDiPersone = new TFrame_Prenotazione_Aggiungi_Phone_NumPersone(FAmb.tiNumeroPersone);
                if (!FAmb.tiNumeroPersone->layout()) new QVBoxLayout(FAmb.tiNumeroPersone);
                FAmb.tiNumeroPersone->layout()->setContentsMargins(0, 0, 0, 0);
                FAmb.tiNumeroPersone->layout()->addWidget(FView_NumeroDiPersone);
            }
            if (!FView_NumeroDiPersone) return;
            // Loaded after the saves above, so the view starts from a booking that already holds
            // the other steps' edits.
            FView_NumeroDiPersone->ImpostaModello(po);
            FView_NumeroDiPersone->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
            FView_NumeroDiPersone->AnimazioneDiAperturaTerminata();
            break;
    }
}

void TAggiungiPrenotazione_PassiCliente::sbtnElencoClientiClick() {
    // Clicks that arrive while the timer runs are ignored, so a double click opens the list once.
    // The flag falls before the list is shown, and the next click counts again.
    if (FButtonClickTimer_CustomerList) return;
    FButtonClickTimer_CustomerList = true;
    TTimerOneShot::Start(80, this, [this] {
        FButtonClickTimer_CustomerList = false;
        View_ElencoClienti_Show();
    });
}

// True only when the list was created by this call; an existing list and a missing host both give
// false. The caller uses this to delay the first showing.
bool TAggiungiPrenotazione_PassiCliente::View_SelectExistingCustomer_CreateIfNecessary() {
    if (FView_ElencoClienti || !FAmb.Host) return false;
    FView_ElencoClienti = new TFrame_AddBooking_ClientiElenco(FAmb.Host);
    FView_ElencoClienti->hide();
    FView_ElencoClienti->FAggiungi_PrenotazioneSenzaNome = false;
    FView_ElencoClienti->FModalita_AggiungiPrenotazione = true;
    // A row click only copies the customer; hiding the list comes through FOnCloseProc.
    FView_ElencoClienti->FOnRigaPO_Click = [this](TPrenotazione* a_po) { Cliente_CopiaDaPrenotazione(a_po); };
    FView_ElencoClienti->FOnCloseProc = [this] { View_ElencoClienti_Hide(); };
    return true;
}

void TAggiungiPrenotazione_PassiCliente::View_ElencoClienti_Show() {
    FElencoVisibile = true;
    if (FAmb.MostraOverlay) FAmb.MostraOverlay();
    const bool creato = View_SelectExistingCustomer_CreateIfNecessary();
    auto mostra = [this] {
        // Checked again because this may run from the timer, after the list was hidden or deleted
        // or the host was dropped.
        if (!FElencoVisibile || !FView_ElencoClienti || !FAmb.Host) return;
        TKitControlHelper::ImpostaAllineamento(FView_ElencoClienti, TKitAllineamento::Contents);
        FView_ElencoClienti->raise();
        FView_ElencoClienti->show();
        TKitControlHelper::ImpostaOpacita(FView_ElencoClienti, 1);
        FView_ElencoClienti->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
        FView_ElencoClienti->AnimazioneDiAperturaTerminata();
    };
    if (creato)
        TTimerOneShot::Start(80, this, mostra);
    else
        mostra();
}

void TAggiungiPrenotazione_PassiCliente::View_ElencoClienti_Hide() {
    // Cleared first, so a showing still waiting on its timer gives up. The list is hidden rather
    // than deleted and serves the next opening.
    FElencoVisibile = false;
    if (FView_ElencoClienti) {
        FView_ElencoClienti->PreparaPerAnimazioneDiUscita();
        FView_ElencoClienti->AnimazioneDiUscitaTerminata();
        FView_ElencoClienti->hide();
        FView_ElencoClienti->lower();
    }
    if (FAmb.NascondiOverlay) FAmb.NascondiOverlay();
}

void TAggiungiPrenotazione_PassiCliente::Cliente_CopiaDaPrenotazione(const TPrenotazione* a_src) {
    TPrenotazione* po = FAmb.Booking ? FAmb.Booking() : nullptr;
    if (!po || !a_src) return;
    AggiungiPrenotazione_Cliente_CopiaDaPrenotazione(po, a_src);
    // Refilled from the booking after the copy, under the same flag as in SalvaCliente; otherwise
    // NomeDaEdit would later write the old name back over the copied one.
    if (FAmb.edtGuestName) {
        FIgnoraEditNome = true;
        FAmb.edtGuestName->setText(TCharsNotUsedHelper::Normalize(po->OspiteNome));
        FIgnoraEditNome = false;
    }
}
