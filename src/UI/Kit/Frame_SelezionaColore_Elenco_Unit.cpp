/*
 * Shows the colour list in a sliding panel and returns the user's pick through a callback. Mostra
 * creates or reuses the picker tracked by g_istanza, stores the callback and the incoming colour,
 * starts the entry and lets a timer fill the rows through Aggiorna. A row click records colour and
 * name in the FColoreDaRestituire fields, and Chiudi turns them into the answer before the panel
 * slides out. Cancelling takes the same road with an empty answer.
 */
#include "UI/Kit/Frame_SelezionaColore_Elenco_Unit.h"

#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/TKitPannelloDalBasso_Unit.h"
#include "UI/Kit/ListView_Row_ViewModel_Helper_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Kit/TUtilita_FMX_ParentHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// A QPointer turns null by itself when the picker is deleted, so IstanzaAperta cannot return a
// dangling pointer.
QPointer<TFrame_SelezionaColore_Elenco> g_istanza;
constexpr uint32_t kLightGreen = 0xFF90EE90;
}  // namespace

TFrame_SelezionaColore_Elenco* TFrame_SelezionaColore_Elenco::IstanzaAperta() { return g_istanza.data(); }

void TFrame_SelezionaColore_Elenco::Mostra(int32_t a_linguaId, QWidget* a_from, const QString& a_title,
                                           uint32_t a_colore,
                                           TView_SelezionaColore_Elenco_OnColoreSelezionato a_onColoreSelezionato) {
    CheckMainThread();
    QWidget* form = TUtilita_FMX_ParentHelper::GetParentForm(a_from, true);
    if (!form) {
        if (a_onColoreSelezionato) a_onColoreSelezionato(TColoreSelezionatoInfoRecord{});
        return;
    }
    TFrame_SelezionaColore_Elenco* f = g_istanza.data();
    // A picker still open is detached from its old window and used again. One that is already
    // closing is left to finish, and a new one takes over g_istanza.
    if (f && !f->FChiudiInCorso) {
        f->setParent(nullptr);
    } else {
        f = new TFrame_SelezionaColore_Elenco(nullptr);
        g_istanza = f;
    }
    f->OnColoreSelezionato = std::move(a_onColoreSelezionato);
    f->Traduci();
    f->SetTitle(a_title);
    // Must come before the timer fires, because Aggiorna builds the rows from the stored colour.
    f->ImpostaColoreInIngresso(a_colore);
    TKitPannelloDalBasso::Entra(f, f, form);
    TTimerOneShot::Start(220, f, [f, a_linguaId] {
        TKitControlHelper::ImpostaAllineamento(f, TKitAllineamento::Contents);
        f->Aggiorna(a_linguaId);
    });
}

TFrame_SelezionaColore_Elenco::TFrame_SelezionaColore_Elenco(QWidget* a_owner)
    : QWidget(a_owner), lvElenco(new TQBX_ListView(this)), toolBarSuperiore(new TKitToolbar(this)) {
    setObjectName(u"Frame_SelezionaColore_Elenco"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(TKitStyle::FoglioDiStile_SelezionaElenco());
    lvElenco->setObjectName(u"lvElenco"_s);
    toolBarSuperiore->setObjectName(u"toolBarSuperiore"_s);
    toolBarSuperiore->SetColoreLinea(kLightGreen);
    // sbtnChiudi has no value before this line, so Traduci, which writes its text, can be called
    // only after it.
    sbtnChiudi = toolBarSuperiore->CreaPulsante(u"sbtnChiudi"_s, 0xFF333333);
    toolBarSuperiore->SetPulsanteSinistro(sbtnChiudi);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(toolBarSuperiore);
    l->addWidget(lvElenco, 1);

    FLVController = TListView_Row_ViewModel_Helper::Create<TListView_Row_ViewModel_Helper>(lvElenco);
    connect(lvElenco, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* a_item) {
        (void)TUIExceptionGuard::Esegui(objectName(), [&] { lvElencoItemClick(a_item); });
    });
    connect(sbtnChiudi, &QToolButton::clicked, this,
            [this] { (void)TUIExceptionGuard::Esegui(objectName(), [this] { Chiudi(false); }); });
    // An empty title hides the title label until Mostra sets a real one.
    SetTitle(QString());
    Traduci();
}

// The controller is told first and then freed as a member, while lvElenco is still alive: Qt
// deletes the child widgets later, in the base destructor.
TFrame_SelezionaColore_Elenco::~TFrame_SelezionaColore_Elenco() {
    OnColoreSelezionato = nullptr;
    if (FLVController) FLVController->PrimaDiChiamareFree();
}

void TFrame_SelezionaColore_Elenco::Traduci() { sbtnChiudi->setText(TTraduci::Id(56)); }

void TFrame_SelezionaColore_Elenco::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    setStyleSheet(TKitStyle::FoglioDiStile_SelezionaElenco());
}

// Dropping the callback means that a close after this point gives no answer. FLiberato makes
// repeated calls harmless.
void TFrame_SelezionaColore_Elenco::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    OnColoreSelezionato = nullptr;
    if (FLVController) FLVController->PrimaDiChiamareFree();
}

void TFrame_SelezionaColore_Elenco::SetTitle(const QString& a_value) {
    FTitle = a_value;
    toolBarSuperiore->Titolo()->setText(a_value);
    toolBarSuperiore->Titolo()->setVisible(!a_value.isEmpty());
}

// Zero stands for no colour, so fully transparent black cannot be passed as a choice: 0xFF90EE90
// sets the flag, 0x00000000 leaves it false.
void TFrame_SelezionaColore_Elenco::ImpostaColoreInIngresso(uint32_t a_colore) {
    FColoreSelezionatoInIngresso_Esiste = a_colore != 0;
    FColoreSelezionatoInIngresso = a_colore;
}

// The row list stays owned here while the controller receives a bare pointer; lvElencoItemClick
// later looks up the clicked row in this same list.
void TFrame_SelezionaColore_Elenco::Aggiorna(int32_t a_linguaId) {
    FLVRowVMList = TColore_RowViewModel_Factory::ToVMList(a_linguaId, FColoreSelezionatoInIngresso_Esiste,
                                                          FColoreSelezionatoInIngresso);
    FChiudiInCorso = false;
    FColoreDaRestituire_Esiste = false;
    FColoreDaRestituire = 0;
    FColoreDaRestituire_Nome.clear();
    FLVController->SetImageHeight(32);
    FLVController->Update(FLVRowVMList.get());
    // Runs after Update because the items it changes are the ones Update puts in the list.
    for (int i = 0; i < lvElenco->Count(); ++i) lvElenco->Item(i)->SetAccessoryVisible(false);
}

// Empties the visible items and the pending choice, but keeps FLVRowVMList.
void TFrame_SelezionaColore_Elenco::Pulisci() {
    FColoreDaRestituire_Esiste = false;
    FColoreDaRestituire = 0;
    FColoreDaRestituire_Nome.clear();
    FLVController->ListView_ClearItems();
}

// The old choice is cleared first, so an ignored click leaves nothing to return. An item's Tag
// holds its view-model id: Tag 3 looks up row 3 and takes its colour and text, while a header, a
// footer or a Tag of 0 or less ends here with the picker still open.
void TFrame_SelezionaColore_Elenco::lvElencoItemClick(TQBX_ListViewItem* a_item) {
    FColoreDaRestituire_Esiste = false;
    FColoreDaRestituire = 0;
    FColoreDaRestituire_Nome.clear();
    if (!a_item || a_item->IsHeaderOrFooter() || a_item->Tag() <= 0 || !FLVRowVMList) return;
    const TListView_Row_ViewModel_Base* row = FLVRowVMList->Find_ByViewModelId(int32_t(a_item->Tag()));
    if (!row) return;
    FColoreDaRestituire_Esiste = true;
    FColoreDaRestituire = row->Color();
    FColoreDaRestituire_Nome = row->Text();
    Chiudi(true);
}

// The flag lets the first close win. With a_scelto false the record keeps its default values, even
// if a colour was recorded earlier.
void TFrame_SelezionaColore_Elenco::Chiudi(bool a_scelto) {
    if (FChiudiInCorso) return;
    FChiudiInCorso = true;
    TColoreSelezionatoInfoRecord info;
    if (a_scelto && FColoreDaRestituire_Esiste) {
        info.UtenteHaSelezionatoUnColore = true;
        info.Colore = FColoreDaRestituire;
        info.Nome = FColoreDaRestituire_Nome;
    }
    // Taken out of the member before the call, so the callback cannot be reached a second time.
    // The explicit null is needed because a moved-from std::function has an unspecified content.
    const auto proc = std::move(OnColoreSelezionato);
    OnColoreSelezionato = nullptr;
    // The callback may delete the picker, so this guard is checked before any member is touched
    // again.
    const QPointer<TFrame_SelezionaColore_Elenco> vivo(this);
    if (proc) proc(info);
    if (!vivo) return;
    TTimerOneShot::Start(20, this, [this] {
        TKitPannelloDalBasso::Esce(this, this, 220, [this] {
            // A newer picker may have taken g_istanza during the exit; in that case its pointer
            // must stay.
            if (g_istanza == this) g_istanza = nullptr;
        });
    });
}
