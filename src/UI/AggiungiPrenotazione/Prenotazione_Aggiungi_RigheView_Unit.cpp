/*
 * Ties the rows list and the resources list to the controller in FRighe. A tap on an article or on
 * a row header is passed to the controller, and its answer decides which of the rows, the selected
 * place and the prices are refreshed. Until SetRighe has been called the refreshes return at once,
 * and each frame is optional, so the two Init calls can come in either order. PrimaDiChiamareFree
 * cuts all these ties and may run more than once.
 */
#include "UI/AggiungiPrenotazione/Prenotazione_Aggiungi_RigheView_Unit.h"

#include <QVBoxLayout>
#include <QWidget>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/Calvexa_Risorsa_WrapList_Item_ViewModel_Unit.h"
#include "UI/Catalogo/Frame_WrapList_Risorse_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_Documento_ElencoRighe_v02feb2017_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Modelli/Scheda/Prenotazione_Aggiungi_Righe_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// An existing QVBoxLayout is reused with its margins and contents; otherwise a new one without
// margins lets the child cover the whole parent.
void RigheView_Riempi(QWidget* a_parent, QWidget* a_figlio) {
    auto* l = qobject_cast<QVBoxLayout*>(a_parent->layout());
    if (!l) {
        l = new QVBoxLayout(a_parent);
        l->setContentsMargins(0, 0, 0, 0);
    }
    l->addWidget(a_figlio);
}
}  // namespace

TPrenotazione_Aggiungi_RigheView::~TPrenotazione_Aggiungi_RigheView() { PrimaDiChiamareFree(); }

void TPrenotazione_Aggiungi_RigheView::View_AcquistiRighe_Init(QWidget* a_parent) {
    // A second call is ignored while the frame exists. Once the parent has deleted it the QPointer
    // reads null, and a new frame can be made.
    if (FView_AcquistiRighe || !a_parent) return;
    FView_AcquistiRighe = new TFrame_POS_Documento_ElencoRighe_v02feb2017(a_parent);
    RigheView_Riempi(a_parent, FView_AcquistiRighe);
    // The wizard's callback is looked up at each tap, so it can be set or replaced after Init.
    FView_AcquistiRighe->FOnClickSuRiga = [this](TAcquisti_RowModel* a_riga) {
        if (FOnClickSuRiga) FOnClickSuRiga(a_riga);
    };
    FView_AcquistiRighe->FOnClickSuRowHeader = [this](int32_t a_n) { ClickSuRowHeader(a_n); };
    FView_AcquistiRighe->FOnPulsanteAddClickProc = [this] {
        if (FOnPulsanteAddClickProc) FOnPulsanteAddClickProc();
    };
}

void TPrenotazione_Aggiungi_RigheView::View_WrapList_Risorse_Init(QWidget* a_parent) {
    if (FView_WrapList_Risorse || !a_parent) return;
    FView_WrapList_Risorse = new TFrame_WrapList_Risorse(a_parent);
    RigheView_Riempi(a_parent, FView_WrapList_Risorse);
    FView_WrapList_Risorse->FOnItemClickProc = [this](const QString& a_id) { Articolo_Aggiungi(a_id); };
}

void TPrenotazione_Aggiungi_RigheView::Mostra(const QString& a_messaggio) {
    // An empty text is the controller's way of having nothing to say.
    if (a_messaggio.isEmpty()) return;
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_messaggio);
}

void TPrenotazione_Aggiungi_RigheView::WrapList_Risorse_Prepara() {
    if (!FView_WrapList_Risorse || !FRighe) return;
    const QString spiaggia = FRighe->SpiaggiaUnica();
    // Packages are included only when the controller gives a beach id; an empty id switches them
    // off.
    FView_WrapList_Risorse->SetIncludiPacchetti(!spiaggia.isEmpty(), spiaggia, true);
    // "Aggiungi posto" only where a beach view can be opened.
    if (FOnAggiungiPosto) FView_WrapList_Risorse->SetIncludiAggiungiPostoSpiaggia();
    FView_WrapList_Risorse->Prepare();
}

void TPrenotazione_Aggiungi_RigheView::WrapList_Risorse_AggiornaPrezzi() {
    if (!FView_WrapList_Risorse || !FRighe) return;
    QStringList pacchetti, risorse;
    // Packages and resources go into separate lists because the controller prices them separately.
    // Entries with one of the three reserved ids are not articles and are left out of the
    // resources.
    if (const auto* el = FView_WrapList_Risorse->ViewModelList())
        for (const TCalvexa_Risorsa_WrapList_Item_ViewModel* vm : el->ToArray()) {
            if (vm->IsPacchetto())
                pacchetti << vm->ModelId();
            else if (vm->ModelId() != TWrapList_Risorse_Ids::AggiungiPosto &&
                     vm->ModelId() != TWrapList_Risorse_Ids::DeselezionaPacchetto &&
                     vm->ModelId() != TWrapList_Risorse_Ids::ImpostarePacchetti)
                risorse << vm->ModelId();
        }
    // Without a positive row number there is no place to price for, and the prices on show stay as
    // they are.
    if (FRighe->Parent_PerInserimentoRisorse_NumProg() <= 0) return;
    // Results are matched by id, not by position. An article without a price has its label
    // cleared, so the price of the place selected before does not linger.
    for (const TWrapList_PrezzoArticolo& p : FRighe->WrapList_CalcolaPrezzi(pacchetti, risorse)) {
        if (p.PrezzoPresente)
            FView_WrapList_Risorse->ImpostaPrezzoRisorsa(p.ModelId, p.Prezzo, p.Testo);
        else
            FView_WrapList_Risorse->PulisciPrezzoRisorsa(p.ModelId);
    }
    FView_WrapList_Risorse->ImpostaPacchettoPredefinitoPerPostoSelezionato(FRighe->PacchettoPredefinito_PostoCorrente());
}

void TPrenotazione_Aggiungi_RigheView::PostoPerRisorse_Aggiorna() {
    if (!FRighe) return;
    if (FView_AcquistiRighe)
        FView_AcquistiRighe->SetCellaId_PostoSelezionato_DallEsterno(FRighe->CellaId_PerInserimentoRisorse(),
                                                                     FRighe->Parent_PerInserimentoRisorse_NumProg(),
                                                                     FRighe->Parent_PerInserimentoRisorse_VmId());
    // Stored even when the resources list has not been made, since WrapList_Risorse_Title() hands
    // it out too.
    FWrapList_Risorse_Title = FRighe->WrapList_Titolo();
    if (FView_WrapList_Risorse) FView_WrapList_Risorse->AggiornaTesto_CellaId_PerInserimentoRisorse(FWrapList_Risorse_Title);
}

void TPrenotazione_Aggiungi_RigheView::AcquistiRighe_Aggiorna(bool a_mantieniPosizione) {
    if (!FView_AcquistiRighe || !FRighe) return;
    // The document is handed over again before each redraw, so the frame works on the controller's
    // current one.
    FView_AcquistiRighe->FRowModelList = FRighe->Documento();
    FView_AcquistiRighe->AggiornaIlListView(a_mantieniPosizione);
}

void TPrenotazione_Aggiungi_RigheView::Articolo_Aggiungi(const QString& a_itemId) {
    if (!FRighe) return;
    const TArticolo_Aggiungi_Esito e = FRighe->Articolo_Aggiungi(a_itemId);
    if (e.ApriVistaSpiaggia) {
        // The beach view opens 40 ms later, outside the tap's own call. The callback is tested
        // again then, because PrimaDiChiamareFree can clear it in between.
        if (FView_WrapList_Risorse && FOnAggiungiPosto)
            TTimerOneShot::Start(40, FView_WrapList_Risorse.data(), [this] {
                if (FOnAggiungiPosto) FOnAggiungiPosto();
            });
        return;
    }
    // Shown before the test for a change, so an article that was refused can still explain itself.
    Mostra(e.Messaggio);
    if (!e.DocumentoModificato) return;
    // The rows are redrawn first: a row just added has to be in the list before it can be scrolled
    // into view.
    AcquistiRighe_Aggiorna(true);
    if (FView_AcquistiRighe && e.RigaDaMostrare_VmId > 0) FView_AcquistiRighe->RendiVisibileRiga_VmId(e.RigaDaMostrare_VmId);
    if (FOnDocumentoModificato) FOnDocumentoModificato();
    WrapList_Risorse_AggiornaPrezzi();
}

void TPrenotazione_Aggiungi_RigheView::ClickSuRowHeader(int32_t a_numProgr) {
    if (!FRighe) return;
    switch (FRighe->ScegliPosto(a_numProgr)) {
        case TPrenotazione_Aggiungi_ScegliPosto_Enum::spe_DeselezionaRiga:
            // Deselecting waits 1 ms so that the click being handled can finish first. The lambda
            // holds its own guarded pointer and not this object, so a frame deleted meanwhile is
            // skipped.
            if (FView_AcquistiRighe)
                TTimerOneShot::Start(1, FView_AcquistiRighe.data(), [v = FView_AcquistiRighe] {
                    if (v) v->DeselezionaRiga();
                });
            break;
        case TPrenotazione_Aggiungi_ScegliPosto_Enum::spe_Cambiato:
            // ScegliPosto has already switched the place in the controller; rows, title and prices
            // are now all read again for it, since each of them depends on the place.
            AcquistiRighe_Aggiorna(true);
            PostoPerRisorse_Aggiorna();
            WrapList_Risorse_AggiornaPrezzi();
            break;
        case TPrenotazione_Aggiungi_ScegliPosto_Enum::spe_Nulla:
            break;
    }
}

void TPrenotazione_Aggiungi_RigheView::PrimaDiChiamareFree() {
    // Callbacks go first, so nothing the frames do while closing can reach the wizard.
    FOnDocumentoModificato = nullptr;
    FOnClickSuRiga = nullptr;
    FOnAggiungiPosto = nullptr;
    FOnPulsanteAddClickProc = nullptr;
    if (FView_AcquistiRighe) {
        FView_AcquistiRighe->PrimaDiChiamareFree();
        FView_AcquistiRighe = nullptr;  // goes with its parent
    }
    if (FView_WrapList_Risorse) {
        // The frame lives on until its parent goes and its handler captures this object, so the
        // handler is removed before the pointer is dropped.
        FView_WrapList_Risorse->FOnItemClickProc = nullptr;
        FView_WrapList_Risorse = nullptr;
    }
    // The controller is not owned here and is only forgotten; later calls stop at their null
    // checks.
    FRighe = nullptr;
}
