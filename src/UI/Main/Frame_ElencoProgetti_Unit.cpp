/*
 * Puts together a toolbar, an error strip, a list and a bottom command bar, and turns their clicks
 * into requests to the controller. Refreshing and deleting give nothing back directly: the
 * controller's Aggiornato signal leads to Internal_AggiornaListView, which empties the list and
 * refills it from the current snapshot. The command bar and the list's edit mode are two separate
 * states, so the paths that end a deletion reset both. After PrimaDiChiamareFree the row helper is
 * gone, and late callbacks must test for that.
 */
#include "UI/Main/Frame_ElencoProgetti_Unit.h"

#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "CacheDeiDatiSulServer/ElencoProgetti_Unit.h"
#include "UI/Kit/Frame_BarraInferioreComandi_PerElenco_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/ListView_Row_ViewModel_Helper_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TFrame_ElencoProgetti::TFrame_ElencoProgetti(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_ElencoProgetti"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_ElencoProgetti { background: white; }"_s);
    FController = new TElencoProgetti_Controller(this);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    tbSuperiore = new TKitToolbar(this, 40);
    tbSuperiore->setObjectName(u"tbSuperiore"_s);
    tbSuperiore->SetColoreLinea(0xFFD0D0D0);
    tbSuperiore->Titolo()->setText(TTraduci::Id(1104));
    tbSuperiore->Titolo()->setStyleSheet(u"font-weight: bold; font-size: 16px;"_s);
    sbtnAggiorna = tbSuperiore->CreaPulsante(u"sbtnAggiorna"_s, TKitStyle::kDodgerBlue);
    sbtnAggiorna->setText(TTraduci::Id(1105));
    sbtnAggiorna->setMinimumWidth(96);
    tbSuperiore->SetPulsanteDestro(sbtnAggiorna);
    lay->addWidget(tbSuperiore);
    lblStato = new QLabel(this);
    lblStato->setObjectName(u"lblStato"_s);
    lblStato->setWordWrap(true);
    lblStato->setContentsMargins(12, 8, 12, 8);
    lblStato->setStyleSheet(u"color: #B22222; font-size: 13px; background: #FFF4F4;"_s);
    // The strip takes no room until a snapshot reports a failed reading; the next good one hides
    // it again.
    lblStato->hide();
    lay->addWidget(lblStato);
    lvProgetti = new TQBX_ListView(this);
    lvProgetti->setObjectName(u"lvProgetti"_s);
    lvProgetti->SetItemHeight(66);
    lvProgetti->SetEditModeItemHeight(66);
    lvProgetti->SetImageSize(QSizeF(40, 50));
    lay->addWidget(lvProgetti, 1);
    FListViewHelper = TListView_Row_ViewModel_Helper::Create<TListView_Row_ViewModel_Helper>(lvProgetti);
    FListViewHelper->SetRowHeight_Default(66);
    FView_BarraInferioreComandi = new TFrame_BarraInferioreComandi_PerElenco(this);
    FView_BarraInferioreComandi->OnPulsanteClick = [this](uint8_t a_c) { RicevutoComandoDaBarraInferiore(a_c); };
    lay->addWidget(FView_BarraInferioreComandi);

    connect(sbtnAggiorna, &QToolButton::clicked, this, [this] { sbtnAggiornaClick(); });
    connect(FController, &TElencoProgetti_Controller::Aggiornato, this, [this] { Internal_AggiornaListView(); });
    // An empty text means the deletion succeeded, and then no message appears.
    connect(FController, &TElencoProgetti_Controller::EliminazioneTerminata, this, [](const QString& a_errore) {
        if (a_errore.isEmpty()) return;
        if (auto d = TDialogService::Get()) d->MostraMessaggio(a_errore);
    });
}

TFrame_ElencoProgetti::~TFrame_ElencoProgetti() { PrimaDiChiamareFree(); }

// Runs once, whether called by the owner or by the destructor. Callbacks are cut before the bar is
// released and the rows are cleared while the helper still exists.
void TFrame_ElencoProgetti::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    FOnCloseProc = nullptr;
    if (FView_BarraInferioreComandi) {
        FView_BarraInferioreComandi->OnPulsanteClick = nullptr;
        FView_BarraInferioreComandi->PrimaDiChiamareFree();
    }
    if (FListViewHelper) {
        FListViewHelper->ListView_ClearItems();
        FListViewHelper->PrimaDiChiamareFree();
    }
    FListViewHelper.reset();
}

void TFrame_ElencoProgetti::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {}

void TFrame_ElencoProgetti::AnimazioneDiAperturaTerminata() {
    TTimerOneShot::Start(40, this, [this] {
        // The frame may have been released during the 40 ms wait, so the helper is tested when the
        // timer fires.
        if (FListViewHelper) FListViewHelper->DeselezionaRiga();
    });
}

void TFrame_ElencoProgetti::Aggiorna_Async() { FController->Aggiorna_Async(); }

void TFrame_ElencoProgetti::sbtnAggiornaClick() {
    // Button and list are locked for 60 ms, so a double click starts one refresh. They come back
    // as soon as the request is issued, not when its data arrives.
    sbtnAggiorna->setEnabled(false);
    lvProgetti->setEnabled(false);
    TTimerOneShot::Start(60, this, [this] {
        Aggiorna_Async();
        sbtnAggiorna->setEnabled(true);
        lvProgetti->setEnabled(true);
    });
}

void TFrame_ElencoProgetti::Internal_AggiornaListView() {
    if (FLiberato || !FListViewHelper) return;
    const auto stato = FController->Stato();
    // The rows go before the snapshot is examined, so a failed reading leaves an empty list under
    // the error text instead of outdated rows.
    FListViewHelper->ListView_ClearItems();
    if (!stato) return;
    if (!stato->Letto) {
        lblStato->setText(stato->Errore);
        lblStato->show();
        return;
    }
    lblStato->hide();
    // The snapshot is immutable and kept by the controller while it is on show.
    FListViewHelper->Update(stato->Righe.get());
}

bool TFrame_ElencoProgetti::AggiungiSpiaggia() {
    const TProgettoModel* nuovo = FController->AggiungiProgetto();
    if (!nuovo) return false;
    const auto stato = FController->Stato();
    // The new project is taken to be the last row of the current snapshot, and its view model id
    // is the tag to select.
    if (stato && stato->Righe && !stato->Righe->ToArray().isEmpty())
        (void)FListViewHelper->SelectRow_ByTag(stato->Righe->ToArray().last()->ViewModelId());
    return true;
}

void TFrame_ElencoProgetti::RicevutoComandoDaBarraInferiore(uint8_t a_codice) {
    // Codes from the bar: 0 adds, 1 enters edit mode, 2 deletes the checked rows, 3 cancels. Other
    // codes are ignored.
    switch (a_codice) {
        case 0:
            (void)AggiungiSpiaggia();
            break;
        case 1:
            if (!lvProgetti->EditMode()) (void)FListViewHelper->ImpostaEditMode(true);
            break;
        case 2:
            // Edit mode is read when the timer fires, not at the click. If it has ended by then,
            // only the bar is brought back to its normal state.
            TTimerOneShot::Start(50, this, [this] {
                if (lvProgetti->EditMode())
                    DeleteSelectedRows();
                else
                    FView_BarraInferioreComandi->ChiudiModalitaEliminazione();
            });
            break;
        case 3:
            (void)FListViewHelper->ImpostaEditMode(false);
            FView_BarraInferioreComandi->ChiudiModalitaEliminazione();
            break;
        default:
            break;
    }
}

void TFrame_ElencoProgetti::DeleteSelectedRows() {
    const QList<int32_t> ids = FListViewHelper->GetCheckedItemsArray_Tag();
    if (ids.isEmpty()) {
        FView_BarraInferioreComandi->ChiudiModalitaEliminazione();
        return;
    }
    const QString domanda = FController->DomandaElimina(ids);
    const auto d = TDialogService::Get();
    // The frame can be destroyed while the question is open. The guarded pointer then turns null,
    // and no member may be touched before it is tested.
    QPointer<TFrame_ElencoProgetti> vivo(this);
    // Without a dialog service the answer counts as no, so nothing is deleted unconfirmed.
    const bool si = d && d->ChiediSiNo(domanda);
    if (!vivo) return;
    (void)FListViewHelper->ImpostaEditMode(false);
    FView_BarraInferioreComandi->ChiudiModalitaEliminazione();
    // The ids were copied before edit mode ended, so the deletion does not depend on what is still
    // checked.
    if (si) FController->Elimina_Async(ids);
}
