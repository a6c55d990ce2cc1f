/*
 * Lists the beaches of a topology and lets the user pick, add and delete them. Aggiorna stores the
 * topology, which is not owned, and RicostruisciRighe builds a view model whose rows fill the
 * list. A row's tag is its view model id, and through FElencoAreeVM it leads back to the
 * FSpiaggiaId that the topology and the click callback work with. Taps pass through
 * lvAreeItemClick and Segnala; the bar's commands pass through RicevutoComandoDaBarraInferiore,
 * where deletion goes on to ConfermaEliminazione and EliminaSpiagge.
 */
#include "UI/Catalogo/Frame_GridEditor_ElencoSpiagge_Unit.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/GridEditor/ElencoAree_ViewModel_Unit.h"
#include "App/GridEditor/TGridEditor_EliminaSpiagge_Unit.h"
#include "UI/Kit/Frame_BarraInferioreComandi_PerElenco_Unit.h"
#include "UI/Kit/ListView_Row_ViewModel_Helper_Unit.h"
#include "UI/Kit/QBX_ListView_Helper_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

TFrame_GridEditor_ElencoSpiagge::TFrame_GridEditor_ElencoSpiagge(QWidget* AOwner) : QWidget(AOwner) {
    static int s_n = 0;
    setObjectName(u"Frame_GridEditor_ElencoSpiagge_%1"_s.arg(++s_n));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    // The two strips lie on top of each other; one of them is fully transparent.
    auto* superiore = new QWidget(this);
    superiore->setFixedHeight(89);
    auto* g = new QGridLayout(superiore);
    g->setContentsMargins(0, 0, 0, 0);
    txtInformazioni = new QLabel(superiore);
    txtInformazioni->setObjectName(u"txtInformazioni"_s);
    txtInformazioni->setWordWrap(true);
    txtInformazioni->setAlignment(Qt::AlignCenter);
    txtInformazioni->setContentsMargins(12, 6, 12, 6);
    txtInformazioni->setStyleSheet(u"background:#82AADE; color:white; font-weight:bold; font-size:14px;"_s);
    txtIstruzioniElimina = new QLabel(superiore);
    txtIstruzioniElimina->setObjectName(u"txtIstruzioniElimina"_s);
    txtIstruzioniElimina->setWordWrap(true);
    txtIstruzioniElimina->setAlignment(Qt::AlignCenter);
    txtIstruzioniElimina->setContentsMargins(12, 6, 12, 6);
    txtIstruzioniElimina->setStyleSheet(
        u"background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFF7A0, stop:1 #FFE033);"
        u" color:#FF4500; font-weight:bold; font-size:14px;"_s);
    g->addWidget(txtIstruzioniElimina, 0, 0);
    g->addWidget(txtInformazioni, 0, 0);
    // These two effects are what Dissolvenza animates; the starting values 1.0 and 0.0 are the
    // state outside deletion.
    FOpacitaInformazioni = new QGraphicsOpacityEffect(txtInformazioni);
    FOpacitaInformazioni->setOpacity(1.0);
    txtInformazioni->setGraphicsEffect(FOpacitaInformazioni);
    FOpacitaIstruzioni = new QGraphicsOpacityEffect(txtIstruzioniElimina);
    FOpacitaIstruzioni->setOpacity(0.0);
    txtIstruzioniElimina->setGraphicsEffect(FOpacitaIstruzioni);
    v->addWidget(superiore);

    lvAree = new TQBX_ListView(this);
    lvAree->setObjectName(u"lvAree"_s);
    lvAree->SetItemHeight(66);
    lvAree->SetEditModeItemHeight(66);
    lvAree->SetImageSize(QSizeF(36, 36));
    v->addWidget(lvAree, 1);
    FListViewHelper = TListView_Row_ViewModel_Helper::Create<TListView_Row_ViewModel_Helper>(lvAree);
    FListViewHelper->SetRowHeight_Default(66);
    FListViewHelper->SetImageHeight(36);

    FView_BarraInferioreComandi = new TFrame_BarraInferioreComandi_PerElenco(nullptr);
    FView_BarraInferioreComandi->setParent(this);
    FView_BarraInferioreComandi->OnPulsanteClick = [this](uint8_t a_c) { RicevutoComandoDaBarraInferiore(a_c); };
    FView_BarraInferioreComandi->SetMostraIstruzioniElimina(false);
    FView_BarraInferioreComandi->ImpostaTooltip(2658, 2659, 2660, 2661);
    v->addWidget(FView_BarraInferioreComandi);

    txtIstruzioniElimina->setText(TTraduci::Id(2756));
    txtInformazioni->setText(TTraduci::Id(2684) + u'\n' + TTraduci::Id(2685));

    // ItemClick hands over only the item, so the height of the press is kept for lvAreeItemClick
    // to tell a tap on a row from one on empty space.
    connect(lvAree, &TQBX_ListView::MouseDown, this,
            [this](QPointF a_p) { FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY = a_p.y(); });
    connect(lvAree, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* a_item) { lvAreeItemClick(a_item); });
}

TFrame_GridEditor_ElencoSpiagge::~TFrame_GridEditor_ElencoSpiagge() { PrimaDiChiamareFree(); }

// The callbacks go first, so nothing released below can still reach the host through them. Timers
// may be pending at this point; the ones that deselect or report a tap therefore test the helper
// or the callback before using it.
void TFrame_GridEditor_ElencoSpiagge::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    FOnClicProc = nullptr;
    FOnPulsantiAggiungiProc = nullptr;
    FOnUnaOPiuRigheEliminate = nullptr;
    FOnCloseProc = nullptr;
    if (FListViewHelper) {
        FListViewHelper->ListView_ClearItems();
        FListViewHelper->PrimaDiChiamareFree();
        FListViewHelper.reset();
    }
    if (FView_BarraInferioreComandi) {
        FView_BarraInferioreComandi->OnPulsanteClick = nullptr;
        FView_BarraInferioreComandi->PrimaDiChiamareFree();
    }
    FElencoAreeVM.reset();
    FTopologia_Weak = nullptr;
}

// Clearing the in-progress flag lets the new rows answer taps at once. The topology must stay
// alive until Clear, another Aggiorna or the release, since it is kept as a bare pointer.
void TFrame_GridEditor_ElencoSpiagge::Aggiorna(TTopologia* a_topologia) {
    FListView_OnItemClick_InvioMessaggioInCorso = false;
    FTopologia_Weak = a_topologia;
    RicostruisciRighe();
}

void TFrame_GridEditor_ElencoSpiagge::Clear() {
    FTopologia_Weak = nullptr;
    FElencoAreeVM.reset();
    if (FListViewHelper) FListViewHelper->ListView_ClearItems();
}

void TFrame_GridEditor_ElencoSpiagge::RicostruisciRighe() {
    if (!FListViewHelper) return;
    FElencoAreeVM.reset();
    if (FTopologia_Weak)
        FElencoAreeVM = TElencoAree_ViewModel_Factory::CreateVM(FTopologia_Weak->Spiagge(), TFiltroQualeEditor_Enum::fqe_SoloEditorGrid);
    if (FElencoAreeVM)
        FListViewHelper->Update(FElencoAreeVM.get());
    else
        FListViewHelper->ListView_ClearItems();
}

int TFrame_GridEditor_ElencoSpiagge::GetNumeroDiSpiaggeVisualizzate() const { return FElencoAreeVM ? FElencoAreeVM->Count() : 0; }

void TFrame_GridEditor_ElencoSpiagge::Instruction_SetText(const QString& a_text) { txtInformazioni->setText(a_text); }

void TFrame_GridEditor_ElencoSpiagge::HideBottomToolbar() {
    if (!FView_BarraInferioreComandi) return;
    FView_BarraInferioreComandi->hide();
    FView_BarraInferioreComandi->lower();
}

bool TFrame_GridEditor_ElencoSpiagge::ModalitaEliminazione() const { return lvAree->EditMode(); }

// The row to refresh is found through the selection, so this must happen before
// AnimazioneDiAperturaTerminata removes it; in the other order AggiornaLaRigaInEditazione would
// have no row to go by.
void TFrame_GridEditor_ElencoSpiagge::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    AggiornaLaRigaInEditazione();
}

void TFrame_GridEditor_ElencoSpiagge::AnimazioneDiAperturaTerminata() {
    TTimerOneShot::Start(40, this, [this] {
        if (FListViewHelper) FListViewHelper->DeselezionaRiga();
    });
}

void TFrame_GridEditor_ElencoSpiagge::AggiornaLaRigaInEditazione() {
    if (!FTopologia_Weak || !FElencoAreeVM || !FListViewHelper) return;
    TQBX_ListViewItem* sel = lvAree->Selected();
    const int32_t tag = sel && !sel->IsHeaderOrFooter() ? int32_t(sel->Tag()) : 0;
    TElencoAree_Row_ViewModel* row = FElencoAreeVM->Row(tag);
    if (!row) return;
    if (const TSpiaggia* s = FTopologia_Weak->Spiagge()->Find(row->FSpiaggiaId)) {
        TElencoAree_ViewModel_Factory::UpdateRowVM(s, row);
        FListViewHelper->UpdateRow(sel, row);
    } else if (row->FSpiaggiaId == TElencoAree_ViewModel_Factory::kIdRiservato) {
        // A row with the reserved id that matches no beach in the topology has nothing to be
        // updated from, so the whole list is rebuilt.
        RicostruisciRighe();
    } else {
        // An ordinary id should still be in the topology; if it is not, the list and the topology
        // no longer agree.
        throw Exception(Format(u"[%s].%s ERR!"_s, {u"TFrame_GridEditor_ElencoSpiagge"_s, u"AggiornaLaRigaInEditazione()"_s}));
    }
}

void TFrame_GridEditor_ElencoSpiagge::lvAreeItemClick(TQBX_ListViewItem* a_item) {
    if (!a_item || !ListView_IsClickInsideItem(lvAree, a_item, FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY)) {
        if (FListViewHelper) FListViewHelper->DeselezionaRiga();
        return;
    }
    // While rows are being checked for deletion, a tap must not also be reported as a choice.
    if (lvAree->EditMode()) return;
    // The stored height is used up: until the next MouseDown writes a real one, 10000 stands for a
    // point far below the rows.
    FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY = 10000;
    Segnala(int32_t(a_item->Tag()));
}

// The report goes out 120 ms later and one at a time: with taps at 0 and 50 ms, the second finds
// the flag set and is dropped, and the host hears once, at about 120 ms. The id is copied because
// a rebuild in between would destroy the row.
void TFrame_GridEditor_ElencoSpiagge::Segnala(int32_t a_viewModelId) {
    if (!isVisible() || !parentWidget() || !FElencoAreeVM) return;
    const TElencoAree_Row_ViewModel* row = FElencoAreeVM->Row(a_viewModelId);
    if (!row || FListView_OnItemClick_InvioMessaggioInCorso) return;
    FListView_OnItemClick_InvioMessaggioInCorso = true;
    const QString id = row->FSpiaggiaId;
    TTimerOneShot::Start(120, this, [this, id] {
        if (FOnClicProc) FOnClicProc(id);
        FListView_OnItemClick_InvioMessaggioInCorso = false;
    });
}

// Answers null without a topology or when the operation fails; a message is shown only if the
// operation gave one.
TSpiaggia* TFrame_GridEditor_ElencoSpiagge::AggiungiSpiaggia() {
    if (!FTopologia_Weak) return nullptr;
    QString messaggio;
    TSpiaggia* s = TElencoAree_Operazioni::AggiungiSpiaggia(FTopologia_Weak, messaggio);
    if (!s) {
        if (!messaggio.isEmpty())
            if (auto d = TDialogService::Get()) d->MostraMessaggio(messaggio);
        return nullptr;
    }
    // With rows already present, the new one is appended, selected and reported like a tap. A list
    // with none is rebuilt from the topology instead, and nothing is reported.
    if (FElencoAreeVM && FElencoAreeVM->Count() > 0) {
        auto* row = static_cast<TElencoAree_Row_ViewModel*>(FElencoAreeVM->Internal_Add(TElencoAree_ViewModel_Factory::CreateRowVM(s)));
        FListViewHelper->AddItem(row, false);
        FListViewHelper->DeselezionaRiga();
        (void)FListViewHelper->SelectRow_ByTag(row->ViewModelId());
        Segnala(row->ViewModelId());
    } else {
        RicostruisciRighe();
    }
    return s;
}

void TFrame_GridEditor_ElencoSpiagge::Dissolvenza(bool a_eliminazione) {
    for (auto [effetto, verso] : {std::pair{FOpacitaIstruzioni, a_eliminazione}, std::pair{FOpacitaInformazioni, !a_eliminazione}}) {
        // With no start value each fade begins at the current opacity, so one reversed halfway
        // does not jump. For deletion, the instructions go to 1.0 and the information to 0.0.
        auto* a = new QPropertyAnimation(effetto, "opacity", this);
        a->setDuration(200);
        a->setEndValue(verso ? 1.0 : 0.0);
        a->start(QAbstractAnimation::DeleteWhenStopped);
    }
    // The strip in front takes the taps and is the one read.
    (a_eliminazione ? txtIstruzioniElimina : txtInformazioni)->raise();
}

void TFrame_GridEditor_ElencoSpiagge::RicevutoComandoDaBarraInferiore(uint8_t a_codice) {
    switch (a_codice) {
        case 0: {
            // The host can refuse through allow; without a callback the addition goes ahead.
            bool allow = true;
            if (FOnPulsantiAggiungiProc) FOnPulsantiAggiungiProc(allow);
            if (allow) (void)AggiungiSpiaggia();
            break;
        }
        case 1:
            if (!lvAree->EditMode()) (void)FListViewHelper->ImpostaEditMode(true);
            Dissolvenza(true);
            break;
        case 2:
            Dissolvenza(false);
            // Edit mode is tested when the timer fires, not when the button is pressed, because it
            // can change within the 120 ms.
            TTimerOneShot::Start(120, this, [this] {
                if (lvAree->EditMode())
                    ConfermaEliminazione();
                else
                    FView_BarraInferioreComandi->ChiudiModalitaEliminazione();
            });
            break;
        case 3:
            Dissolvenza(false);
            (void)FListViewHelper->ImpostaEditMode(false);
            FView_BarraInferioreComandi->ChiudiModalitaEliminazione();
            break;
        default:
            break;
    }
}

void TFrame_GridEditor_ElencoSpiagge::ConfermaEliminazione() {
    const QList<int32_t> tags = FListViewHelper->GetCheckedItemsArray_Tag();
    if (tags.isEmpty()) {
        FView_BarraInferioreComandi->ChiudiModalitaEliminazione();
        (void)FListViewHelper->ImpostaEditMode(false);
        return;
    }
    const QString domanda = TElencoAree_Operazioni::DomandaElimina(FTopologia_Weak, FElencoAreeVM.get(), tags);
    // The question can keep the event loop running, and the frame may be released or destroyed
    // before the answer. vivo covers destruction and is tested first, because FLiberato is itself
    // a member of the frame. Without a dialog service the answer counts as no and nothing is
    // deleted.
    QPointer<TFrame_GridEditor_ElencoSpiagge> vivo(this);
    const auto d = TDialogService::Get();
    const bool si = d && d->ChiediSiNo(domanda);
    if (!vivo || FLiberato) return;
    (void)FListViewHelper->ImpostaEditMode(false);
    FView_BarraInferioreComandi->ChiudiModalitaEliminazione();
    if (si) EliminaSpiagge(tags);
}

void TFrame_GridEditor_ElencoSpiagge::EliminaSpiagge(const QList<int32_t>& a_tags) {
    if (!FTopologia_Weak) return;
    lvAree->BeginUpdate();
    // The order matters: the ids are read from the rows before the rebuild replaces them, and the
    // cells before the deletion, while the beaches are still in the topology.
    const QStringList richieste = TElencoAree_Operazioni::SpiaggiaIdDiRighe(FElencoAreeVM.get(), a_tags);
    const QSet<QString> celle = TGridEditor_EliminaSpiagge::CelleDelleSpiagge(FTopologia_Weak, richieste);
    const QStringList ids = TElencoAree_Operazioni::EliminaSpiagge(FTopologia_Weak, richieste);
    RicostruisciRighe();
    lvAree->EndUpdate();
    // The host is told last, when the list has been rebuilt from the changed topology. By then
    // a_tags belong to the previous view model, while ids is what the deletion itself answered.
    if (FOnUnaOPiuRigheEliminate) FOnUnaOPiuRigheEliminate(a_tags, ids, celle);
}
