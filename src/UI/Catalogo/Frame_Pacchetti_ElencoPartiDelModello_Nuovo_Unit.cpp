/*
 * Lists the parts of one package and reports which part was tapped. Aggiorna builds the view
 * models and hands them to FListViewVMHelper, which fills the list; AggiornaRiga later refreshes a
 * single row in place. Each view model carries its part number as user data, and that number is
 * what FOnSelect receives, after a short delay.
 */
#include "UI/Catalogo/Frame_Pacchetti_ElencoPartiDelModello_Nuovo_Unit.h"

#include <QVBoxLayout>

#include "UI/Kit/ListView_Row_ViewModel_Helper_Unit.h"
#include "UI/Kit/QBX_ListView_Helper_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Modelli/Scheda/Pacchetti_Scheda_Elemento_ViewModel_Factory_NUOVO_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Pacchetti_ElencoPartiDelModello_Nuovo::TFrame_Pacchetti_ElencoPartiDelModello_Nuovo(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_Pacchetti_ElencoPartiDelModello_Nuovo"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lvElenco = new TQBX_ListView(this);
    lvElenco->setObjectName(u"lvElenco"_s);
    lvElenco->SetItemHeight(50);
    lvElenco->SetImageSize(QSizeF(40, 50));
    lvElenco->setStyleSheet(u"TQBX_ListView { border: none; border-radius: 6px; background: white; }"_s);
    lay->addWidget(lvElenco);
    FListViewVMHelper = TListView_Row_ViewModel_Helper::Create<TListView_Row_ViewModel_Helper>(lvElenco);
    FListViewVMHelper->SetRowHeight_Default(64);
    FListViewVMHelper->SetAggiustaSempreHeight(true);
    FListViewVMHelper->SetImageHeight(40);
    // The press height is stored because ItemClick does not carry it, and lvElencoItemClick needs
    // it to tell a tap on a row from one on empty space.
    connect(lvElenco, &TQBX_ListView::MouseDown, this, [this](QPointF a_p) { FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY = a_p.y(); });
    connect(lvElenco, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* a_item) {
        TUIExceptionGuard::Esegui(u"Pacchetto.Parti.ItemClick"_s,
                                  [&] { lvElencoItemClick(a_item, FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY); });
    });
}

TFrame_Pacchetti_ElencoPartiDelModello_Nuovo::~TFrame_Pacchetti_ElencoPartiDelModello_Nuovo() { PrimaDiChiamareFree(); }

// A null package empties the list. The package is kept in FSpiaggiaModel for AggiornaRiga, so it
// must stay alive while rows can be refreshed. The frame takes a fixed height from the rows: a
// computed total of 192 gives 196, while 60 gives the minimum of 100.
void TFrame_Pacchetti_ElencoPartiDelModello_Nuovo::Aggiorna(TPacchetto* a_pacchetto, bool a_usePrice) {
    FVMList.reset();
    FSpiaggiaModel = a_pacchetto;
    if (a_pacchetto) FVMList = TPacchetti_Scheda_Elemento_ViewModel_Factory_NUOVO::ToVM(a_pacchetto, FRigaIdentificazioneVisibile, a_usePrice);
    FListViewVMHelper->Update(FVMList.get());
    // As high as its rows, at least 100.
    setFixedHeight(std::max(100, FListViewVMHelper->AltezzaTotaleCalcolataDelLV() + 4));
}

// Does nothing before Aggiorna has been given a package, or when no row has this part number. The
// frame's height is not worked out again here; only Aggiorna does that.
void TFrame_Pacchetti_ElencoPartiDelModello_Nuovo::AggiornaRiga(int32_t a_quale) {
    if (!FVMList || !FSpiaggiaModel) return;
    TListView_Row_ViewModel_Base* row = FVMList->Find_ByUserData(a_quale);
    if (!row) return;
    TPacchetti_Scheda_Elemento_ViewModel_Factory_NUOVO::UpdateViewModel(row, FSpiaggiaModel, a_quale, QString());
    FListViewVMHelper->UpdateRow(row);
}

void TFrame_Pacchetti_ElencoPartiDelModello_Nuovo::DeselezionaRiga() { lvElenco->SetItemIndex(-1); }

void TFrame_Pacchetti_ElencoPartiDelModello_Nuovo::lvElencoItemClick(TQBX_ListViewItem* a_item, qreal a_mouseDownY) {
    if (!a_item || !ListView_IsClickInsideItem(lvElenco, a_item, a_mouseDownY)) {
        DeselezionaRiga();
        return;
    }
    if (!FVMList) return;
    const TListView_Row_ViewModel_Base* row = FVMList->Find_ByViewModelId(int32_t(a_item->Tag()));
    if (!row) return;
    // The part number is read now, not in the timer, because an Aggiorna during the delay replaces
    // the view models and would leave row dangling.
    const int32_t quale = row->UserData_Integer();
    TTimerOneShot::Start(kRitardoSelezioneMs, this, [this, quale] {
        TUIExceptionGuard::Esegui(u"Pacchetto.Parti.Seleziona"_s, [&] {
            // Tested when the timer fires, since PrimaDiChiamareFree may have cleared the callback
            // in the meantime.
            if (FOnSelect) FOnSelect(quale);
        });
    });
}

// Runs its work once: the destructor calls it again, and FLiberato makes that second call
// harmless. Clearing FOnSelect keeps a selection still waiting on its timer from reaching the
// host.
void TFrame_Pacchetti_ElencoPartiDelModello_Nuovo::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    FOnSelect = nullptr;
    if (FListViewVMHelper) FListViewVMHelper->PrimaDiChiamareFree();
}
