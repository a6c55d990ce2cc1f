// The booking card's rentals and "Altro" tabs and the panels their commands open: the dates of a
// resource or a spot, the refund of a removal, and the editors of the "Altro" rows (guests, manual
// amounts, purchases). Each panel is made on first use, laid over the card and reused; an editor
// is made anew at each opening, slides in over the card and slides back out when it closes.

#include <QLayout>
#include <QPointer>
#include <QTabWidget>
#include <initializer_list>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "UI/PrenotazioneScheda/Frame_CX_SchedaPrenotazione_Affitti_Elenco_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabAffitti_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabAltro_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "UI/PrenotazioneScheda/Frame_PrenotazioneScheda_ModificaDate_Unit.h"
#include "UI/PrenotazioneScheda/Frame_SchedaPrenotazione_EliminaRisorsa_Rimborsa_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_NumPersone_Unit.h"
#include "UI/Kit/Frame_Toolbar_BackSave_Unit.h"
#include "UI/Kit/TQBX_AnimazioneView_Unit.h"
#include "UI/Kit/TQBX_ViewHelper_Unit.h"
#include "UI/Pagamenti/Frame_POS_ElencoAcquisti_Unit.h"
#include "Modelli/Cassa/Parametro_Rimborsa_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;
using TCmd_SchedaAffitti = TSchedaPrenotazione_ComandoEnum;

namespace Frame_Prenotazione_Scheda_Phone_Affitti_detail {
// The origin label handed to TUIExceptionGuard when the store that follows an editor's close is
// run.
const QString kOrigine_SchedaAffitti = u"[View: Booking] Card"_s;
}  // namespace Frame_Prenotazione_Scheda_Phone_Affitti_detail

using namespace Frame_Prenotazione_Scheda_Phone_Affitti_detail;

// Fills the two tab pages and wires their callbacks to the card. Both pages need a layout set
// beforehand, because the new widgets are added to it directly.
void TFrame_Prenotazione_Scheda_Phone::Affitti_Crea(QWidget* a_affitti, QWidget* a_altro) {
    FView_Tab_Affitti = new TFrame_Prenotazione_Scheda_Phone_TabAffitti(a_affitti);
    a_affitti->layout()->addWidget(FView_Tab_Affitti);
    FView_Tab_Affitti->FOnCmd = [this](TCmd_SchedaAffitti a_cmd, const TSchedaPrenotazione_ComandoOggetto& a_obj) {
        EseguiComando(a_cmd, a_obj);
    };
    FView_Tab_Altro = new TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe(a_altro);
    a_altro->layout()->addWidget(FView_Tab_Altro);
    FView_Tab_Altro->FOnRigaSelezionata = [this](int32_t a_id) {
        // The choice is handled 20 ms later from the event loop, once the tab's own callback has
        // returned. The tab is then told with GestioneRigaSelezionataTerminato, at once for a row
        // that opens no editor, or when the editor closes.
        TTimerOneShot::Start(20, this, [this, a_id] { Altro_RigaSelezionata(a_id); });
    };
}

// Hands the current working copy to both tabs. Without a booking the rentals tab gets a null
// pointer, while the other tab is detached.
void TFrame_Prenotazione_Scheda_Phone::Affitti_Aggiorna() {
    TPrenotazione* po = FModel_InEditazione.get();
    if (FView_Tab_Affitti) {
        FView_Tab_Affitti->ImpostaDati(po, FStatoCelleNellaPO.get(), FAggiungiGG_DayList_CelleNellaPO.get());
        // No slide brings the tab in here, so the start and the end of its entry are reported back
        // to back.
        FView_Tab_Affitti->PreparaPerAnimazioneDiIngresso();
        FView_Tab_Affitti->AnimazioneDiAperturaTerminata();
    }
    if (FView_Tab_Altro) {
        if (po)
            FView_Tab_Altro->AssociaModello(po, FDip.PuoiMostrareImporti && FDip.PuoiMostrareImporti());
        else
            FView_Tab_Altro->DeassociaModello();
    }
}

void TFrame_Prenotazione_Scheda_Phone::Affitti_ChiudiTuttiIPopup() {
    if (FView_Tab_Affitti) FView_Tab_Affitti->ChiudiTuttiIPopup();
}

// Covers the whole card with the panel and puts it above its siblings. The geometry is taken
// afresh at each showing, so a panel that was hidden during a resize still fits.
void TFrame_Prenotazione_Scheda_Phone::Affitti_MostraPannello(QWidget* a_pannello) {
    a_pannello->setGeometry(rect());
    a_pannello->raise();
    a_pannello->show();
}

// Only panels already made and on show follow a resize; a hidden one gets its size in
// Affitti_MostraPannello.
void TFrame_Prenotazione_Scheda_Phone::Affitti_RidimensionaPannelli() {
    for (QWidget* p : std::initializer_list<QWidget*>{FView_ModificaDateRisorsa, FView_ModificaDateOmbrellone,
                                                      FView_EliminaRisorsaAccredita})
        if (p && p->isVisible()) p->setGeometry(rect());
}

void TFrame_Prenotazione_Scheda_Phone::Affitti_NascondiPannello(QWidget* a_pannello) {
    if (!a_pannello) return;
    a_pannello->hide();
    a_pannello->lower();
}

// Returns true when the command belongs here, even if nothing opens, and false for the others, so
// that the caller can tell them apart.
bool TFrame_Prenotazione_Scheda_Phone::Affitti_EseguiComando(TSchedaPrenotazione_ComandoEnum a_cmd,
                                                             const TSchedaPrenotazione_ComandoOggetto& a_obj) {
    switch (a_cmd) {
        case TCmd_SchedaAffitti::spc_ModificaDateRisorsa: {
            TPrenotazione_Risorsa* risorsa = a_obj.Risorsa;
            const bool creato = !FView_ModificaDateRisorsa;
            if (creato) {
                FView_ModificaDateRisorsa = new TFrame_PrenotazioneScheda_ModificaDateRisorsa(this);
                FView_ModificaDateRisorsa->hide();
                FView_ModificaDateRisorsa->FOnClose = [this](bool a_salvato) {
                    // The panel is hidden before the store, so it no longer covers the card while
                    // SalvaConNotifica runs.
                    Affitti_NascondiPannello(FView_ModificaDateRisorsa);
                    if (a_salvato) SalvaConNotifica();
                };
            }
            // The resource is captured as a plain pointer and has to stay valid until this runs,
            // up to 100 ms later on a first opening. The booking is read from FModel_InEditazione
            // only when it runs.
            const auto mostra = [this, risorsa] {
                Affitti_MostraPannello(FView_ModificaDateRisorsa);
                FView_ModificaDateRisorsa->Imposta(FModel_InEditazione.get(), risorsa);
            };
            // A panel made just now is filled and shown after 100 ms from the event loop; one that
            // already exists is shown within the command itself.
            if (creato)
                TTimerOneShot::Start(100, this, mostra);
            else
                mostra();
            return true;
        }
        case TCmd_SchedaAffitti::spc_ModificaDateOmbrelloneNellaPO: {
            TPosizioneSullaSpiaggia* posto = a_obj.Posto;
            const bool creato = !FView_ModificaDateOmbrellone;
            if (creato) {
                FView_ModificaDateOmbrellone = new TFrame_PrenotazioneScheda_ModificaDateOmbrellone(this);
                FView_ModificaDateOmbrellone->hide();
                FView_ModificaDateOmbrellone->FOnClose = [this](const TModificaDateOmbrellone_Risultato& a_esito) {
                    Affitti_NascondiPannello(FView_ModificaDateOmbrellone);
                    if (a_esito.Save) SalvaConNotifica();
                };
            }
            // Here the model is set before the panel appears, the reverse of the resource dates.
            // The spot pointer has the same need to outlive the delay.
            const auto mostra = [this, posto] {
                FView_ModificaDateOmbrellone->SetModel(FModel_InEditazione.get(), posto, FAggiungiGG_DayList_CelleNellaPO.get());
                Affitti_MostraPannello(FView_ModificaDateOmbrellone);
            };
            if (creato)
                TTimerOneShot::Start(100, this, mostra);
            else
                mostra();
            return true;
        }
        case TCmd_SchedaAffitti::spc_RisorsaEliminata_Rimborsa:
        case TCmd_SchedaAffitti::spc_PostoEliminato_Rimborsa: {
            // Only a removal that leaves days to refund opens the panel; the parameter goes otherwise.
            const bool giorni = (a_obj.RimborsoRisorsa && a_obj.RimborsoRisorsa->FNumeroDiGGEliminati > 0) ||
                                (a_obj.RimborsoPosto && a_obj.RimborsoPosto->FNumeroDiGGEliminati > 0);
            // With 0 removed days on both parameters, or no booking, the command counts as handled
            // and no panel opens; 3 days on either one is enough to go on.
            if (!giorni || !FModel_InEditazione) return true;
            if (!FView_EliminaRisorsaAccredita) {
                FView_EliminaRisorsaAccredita = new TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa(this);
                FView_EliminaRisorsaAccredita->hide();
                FView_EliminaRisorsaAccredita->FOnClose = [this](bool a_salvato) {
                    Affitti_NascondiPannello(FView_EliminaRisorsaAccredita);
                    // Unlike the two date panels, a confirmed refund rebuilds the card's views
                    // here and does not call SalvaConNotifica.
                    if (a_salvato) PreparaTutteLeViste();
                };
            }
            Affitti_MostraPannello(FView_EliminaRisorsaAccredita);
            FView_EliminaRisorsaAccredita->Imposta(FModel_InEditazione.get(), a_obj.RimborsoRisorsa, a_obj.RimborsoPosto);
            return true;
        }
        default: return false;
    }
}

// Opens what belongs to the chosen row: 6 the customer card, 7 the guests, 10 the manual amounts,
// 13 the purchases. Any other id only releases the selection.
void TFrame_Prenotazione_Scheda_Phone::Altro_RigaSelezionata(int32_t a_id) {
    if (a_id <= 0 || !FModel_InEditazione) {
        FView_Tab_Altro->GestioneRigaSelezionataTerminato();
        return;
    }
    // This row uses none of the editor state, so the selection is released before leaving and an
    // editor already open is not touched.
    if (a_id == 6) {
        FView_Tab_Altro->GestioneRigaSelezionataTerminato();
        SchedaCliente();
        return;
    }
    // Lets only 7, 10 and 13 through, which is why the default branch of the switch below stands
    // for 13 alone. A new editor row has to be added in both places.
    if (a_id != 7 && a_id != 10 && a_id != 13) {
        FView_Tab_Altro->GestioneRigaSelezionataTerminato();
        return;
    }
    // Each opening makes its editor anew.
    Altro_LiberaEditore();
    TPrenotazione* po = FModel_InEditazione.get();
    switch (a_id) {
        case 7: {
            auto* e = new TFrame_Prenotazione_Aggiungi_Phone_NumPersone(this);
            e->MostraToolbarBackSave(TToolbar_BackSave_Params::Empty());
            // Back leaves the booking as it was; save has written the view into it already.
            e->FOnModalButtonPressed = [this, e](bool a_salva) { Altro_EditoreChiuso(e, a_salva); };
            e->ImpostaModello(po);
            // Told of its entry by the slide (it is a view with an animation).
            Altro_ApriEditore(e, a_id);
            return;
        }
        case 10: {
            auto* e = new TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale(this);
            // A second pointer to the same editor; it is cleared together with FAddEditView on
            // close and on release.
            FView_Elemento_Pagamenti = e;
            e->FOnClose = [this, e](bool a_modificato) { Altro_EditoreChiuso(e, a_modificato); };
            e->ImpostaModello(po);
            Altro_ApriEditore(e, a_id, [e] { e->AnimazioneDiAperturaTerminata(); });
            return;
        }
        default: {
            // The purchases are only shown: its back button is a close with saving that finds
            // nothing to store.
            auto* e = new TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti(this);
            e->FOnChiudi = [this, e] { Altro_EditoreChiuso(e, true); };
            e->ImpostaModello(po);
            Altro_ApriEditore(e, a_id, [e] { e->AnimazioneDiAperturaTerminata(); });
            return;
        }
    }
}

// Records the editor as the current one, then slides it in. The a_aperto callback runs only if the
// editor is still alive and still current when the slide ends.
void TFrame_Prenotazione_Scheda_Phone::Altro_ApriEditore(QWidget* a_editore, int32_t a_riga, std::function<void()> a_aperto) {
    FAddEditView = a_editore;
    FAddEditView_RigaQuale = a_riga;
    // Altro_LiberaEditore may have destroyed the page animator, and the MostraPagina call below
    // uses it unchecked, so it must exist after this line.
    InizializzaDopoParent();
    // The end of the slide may come after the editor is gone; the QPointer is null by then and the
    // callback stops there.
    const QPointer<QWidget> view(a_editore);
    FAddEditView_InIngresso = view;
    auto fatto = [this, view, aperto = std::move(a_aperto)](bool a_ok, const QString&, const QString&) {
        // Cleared only if it still names this editor, so a late callback does not wipe the mark of
        // a newer one.
        if (FAddEditView_InIngresso == view) FAddEditView_InIngresso = nullptr;
        if (!view) return;
        if (view != FAddEditView) {
            // Closed while it slid in: out it goes, once the swapper has finished this slide.
            QMetaObject::invokeMethod(this, [this, view] { Altro_FaiUscireEditore(view); }, Qt::QueuedConnection);
            return;
        }
        if (!a_ok) {
            // Another slide was running: shown without one.
            TQBX_ViewHelper::PreparaPerAnimazioneDiIngresso(view.data());
            Affitti_MostraPannello(view);
            TQBX_ViewHelper::AnimazioneDiIngressoTerminata(view.data());
        }
        if (aperto) aperto();
        // The tabs stay visible during the slide and are hidden only once the editor is in place.
        // Altro_EditoreChiuso and Altro_LiberaEditore show them again.
        tcPrincipale->hide();
    };
    FControllerAnimazioniPagine->MostraPagina(u"elenco_risorse"_s, nullptr, a_editore, TPreparaPerAnimazioneDiIngresso_Args::Empty(),
                                              TAnimazioneDirezioneEnum::adDaDestraASinistra, std::move(fatto));
}

// Takes a closed editor away in one of three ways: it waits if the editor is still sliding in,
// frees it at once if there is no animator or another slide is running, and otherwise slides it
// out and frees it at the end.
void TFrame_Prenotazione_Scheda_Phone::Altro_FaiUscireEditore(const QPointer<QWidget>& a_editore) {
    const QPointer<QWidget> view = a_editore;
    if (!view) return;
    // When the entry slide ends, its callback clears FAddEditView_InIngresso and queues this
    // method again, so the second call gets past this test.
    TQBX_AnimazioneView* pagine = FControllerAnimazioniPagine.get();
    // Still sliding in: the end of that slide sends it out.
    if (pagine && pagine->AnimazioneInCorso() && FAddEditView_InIngresso == view) return;
    auto fine = [this, view](bool, const QString&, const QString&) {
        Altro_LiberaVista(view);
        // The rows are rebuilt to show what the editor changed, but only while their tab is the
        // current one and a booking is loaded.
        if (FView_Tab_Altro && FModel_InEditazione && tcPrincipale->currentWidget() == tiAltro)
            FView_Tab_Altro->AssociaModello(FModel_InEditazione.get(), FDip.PuoiMostrareImporti && FDip.PuoiMostrareImporti());
    };
    if (!pagine || pagine->AnimazioneInCorso()) {
        fine(false, {}, {});
        return;
    }
    pagine->MostraPagina(u"elenco>"_s, view, nullptr, TPreparaPerAnimazioneDiIngresso_Args::Empty(),
                         TAnimazioneDirezioneEnum::adDaSinistraADestra, std::move(fine));
}

// Its handler may still be running: it goes once that has returned.
void TFrame_Prenotazione_Scheda_Phone::Altro_LiberaVista(QWidget* a_editore) {
    if (!a_editore) return;
    Affitti_NascondiPannello(a_editore);
    a_editore->deleteLater();
}

// For an editor closed halfway through its entry, row 7 becomes 0 and FAddEditView null here; the
// end of the slide then finds that its view is no longer the current one and sends it out. A
// second report from the same editor stops at the first test.
void TFrame_Prenotazione_Scheda_Phone::Altro_EditoreChiuso(QWidget* a_editore, bool a_risultato) {
    // Only the editor on show closes (one let go may still report).
    if (FAddEditView_RigaQuale == 0 || a_editore != FAddEditView.data()) return;
    FAddEditView_RigaQuale = 0;
    if (FView_Tab_Altro) FView_Tab_Altro->GestioneRigaSelezionataTerminato();
    // Kept aside because the member is cleared before the exit starts, and the exit still needs
    // the widget.
    const QPointer<QWidget> e = FAddEditView;
    FAddEditView = nullptr;
    FView_Elemento_Pagamenti = nullptr;
    // Shown before the slide out, so the tabs are there behind the leaving editor.
    tcPrincipale->show();
    Altro_FaiUscireEditore(e);
    // A store that fails shows why and keeps the working copy, stored again at the close.
    if (a_risultato && FModel_InEditazione)
        (void)TUIExceptionGuard::Esegui(kOrigine_SchedaAffitti, [this] { SalvaConNotifica(); });
}

// Drops the current editor at once, with no slide and no store. Setting the row to 0 first makes a
// late close report return early in Altro_EditoreChiuso.
void TFrame_Prenotazione_Scheda_Phone::Altro_LiberaEditore() {
    FAddEditView_RigaQuale = 0;
    // An editor let go while it slides in takes its slide with it, pictures and all.
    if (FAddEditView && FAddEditView_InIngresso == FAddEditView && FControllerAnimazioniPagine &&
        FControllerAnimazioniPagine->AnimazioneInCorso())
        FControllerAnimazioniPagine.reset();
    FAddEditView_InIngresso = nullptr;
    if (QWidget* e = FAddEditView.data()) {
        // Both casts give null for an editor of another kind; the purchases editor is reached
        // through its own type. The call comes before the deletion is scheduled.
        if (auto* v = dynamic_cast<IPrimaDiChiamareFree*>(e)) v->PrimaDiChiamareFree();
        if (auto* v = dynamic_cast<TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti*>(e)) v->PrimaDiChiamareFree();
        e->hide();
        e->deleteLater();
    }
    // Deletion is deferred, so the QPointer would still point to the old editor; it is cleared by
    // hand.
    FAddEditView = nullptr;
    FView_Elemento_Pagamenti = nullptr;
    if (tcPrincipale) tcPrincipale->show();
}
