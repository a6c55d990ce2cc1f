/*
 * Builds the add-booking settings as a list page and a detail page inside one page container. A
 * tap on a row passes through lvItemClick and a short timer to FOnItemClick, which the frame binds
 * to ShowPage; that makes the detail view on first use and moves to it, and the view's close
 * callback comes back through TornaAllaLista. At each opening PreparaPerAnimazioneDiIngresso
 * resets the state and AnimazioneDiAperturaTerminata then fills the rows. PrimaDiChiamareFree
 * drops the callbacks and deletes both inner views.
 */
#include "UI/Impostazioni/Frame_AddReservation_Cfg_Unit.h"

#include <QLabel>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

#include "UI/Impostazioni/Frame_PacchettoSelezioneVeloce_Cfg_Unit.h"
#include "UI/Impostazioni/Impostazioni_Pagine_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

// ---- the list of pages

TFrame_Cfg_ListView_Pages::TFrame_Cfg_ListView_Pages(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_Cfg_ListView_Pages"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    FLv = new TQBX_ListView(this);
    FLv->setObjectName(u"lv"_s);
    FLv->SetHeaderHeight(48);
    FLv->SetItemHeight(52);
    l->addWidget(FLv);
    connect(FLv, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* a_i) { lvItemClick(a_i); });
}

void TFrame_Cfg_ListView_Pages::PrimaDiChiamareFree() {
    // A tap timer still waiting finds no callback and reports nothing.
    FOnItemClick = nullptr;
    // Without a parent the list is no longer deleted by Qt along with its container, so whoever
    // calls this has to delete it.
    setParent(nullptr);
}

void TFrame_Cfg_ListView_Pages::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    FListViewClickInCorso = false;
    DeselectRow();
}

void TFrame_Cfg_ListView_Pages::AnimazioneDiAperturaTerminata() {
    FLv->BeginUpdate();
    // The rows are rebuilt at every opening; without the clearing, each one would add the same
    // header and row again.
    FLv->Items()->Clear();
    TQBX_ListViewItem* h = FLv->Items()->Add();
    h->SetPurpose(TQBX_ListItemPurpose::Header);
    h->SetTag(-1);
    TQBX_ListViewItem* r = FLv->Items()->Add();
    r->SetText(u"Pulsanti veloci Pacchetti"_s);
    // The tag is the page number handed to ShowPage, so the two must agree.
    r->SetTag(1);
    r->SetAccessory(TQBX_ListItemAccessory::More);
    FLv->EndUpdate();
}

void TFrame_Cfg_ListView_Pages::lvItemClick(TQBX_ListViewItem* a_item) {
    if (FListViewClickInCorso || !a_item || a_item->IsHeaderOrFooter()) return;
    // The number is read now rather than in the timer, since a refill of the list could remove the
    // item in the meantime.
    const int pagina = int(a_item->Tag());
    FListViewClickInCorso = true;
    TTimerOneShot::Start(60, this, [this, pagina] {
        if (FOnItemClick) FOnItemClick(pagina);
        // Further taps are ignored until the callback has returned.
        FListViewClickInCorso = false;
    });
}

void TFrame_Cfg_ListView_Pages::DeselectRow() { FLv->SetItemIndex(-1); }

// ---- the frame

TFrame_AddReservation_Cfg::TFrame_AddReservation_Cfg(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_AddReservation_Cfg"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_AddReservation_Cfg { background: #F4F4F4; }"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    FTc = new TImpostazioni_Pagine(this);
    root->addWidget(FTc);
    FTiList = new QWidget(FTc);
    auto* l = new QVBoxLayout(FTiList);
    l->setContentsMargins(0, 0, 0, 0);
    auto* bar = new TKitToolbar(FTiList);
    bar->Titolo()->setText(u"Configurazione"_s);
    QToolButton* chiudi = bar->CreaPulsante(u"sbtnList_ToolbarClose"_s, 0xFF1E90FF);
    chiudi->setText(u"Chiudi"_s);
    bar->SetPulsanteSinistro(chiudi);
    l->addWidget(bar);
    auto* lyPages = new QWidget(FTiList);
    lyPages->setObjectName(u"lyPages"_s);
    auto* lp = new QVBoxLayout(lyPages);
    lp->setContentsMargins(0, 0, 0, 0);
    FView_ListViewPages = new TFrame_Cfg_ListView_Pages(lyPages);
    lp->addWidget(FView_ListViewPages);
    l->addWidget(lyPages, 1);
    FTc->addWidget(FTiList);
    FTiDetail = new QWidget(FTc);
    auto* ld = new QVBoxLayout(FTiDetail);
    ld->setContentsMargins(0, 0, 0, 0);
    FTc->addWidget(FTiDetail);
    FView_ListViewPages->FOnItemClick = [this](int a_page) { ShowPage(a_page); };
    connect(chiudi, &QToolButton::clicked, this, [this] { sbtnList_ToolbarCloseClick(); });
}

TFrame_AddReservation_Cfg::~TFrame_AddReservation_Cfg() = default;

QString TFrame_AddReservation_Cfg::GetUniqueViewId() {
    // Made at the first request and then kept, so the frame answers with the same id for its whole
    // life.
    if (FViewUniqueId.isEmpty()) FViewUniqueId = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    return FViewUniqueId;
}

void TFrame_AddReservation_Cfg::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) {
    // A close leaves this flag set. Without the reset, a frame shown a second time would ignore
    // its Close button.
    FChiusuraInCorso = false;
    FListViewClickInCorso = false;
    FTc->VaiA(FTiList, false);
    FView_ListViewPages->PreparaPerAnimazioneDiIngresso(a_args);
}

void TFrame_AddReservation_Cfg::AnimazioneDiAperturaTerminata() { FView_ListViewPages->AnimazioneDiAperturaTerminata(); }
void TFrame_AddReservation_Cfg::PreparaPerAnimazioneDiUscita() { FView_ListViewPages->PreparaPerAnimazioneDiUscita(); }
void TFrame_AddReservation_Cfg::AnimazioneDiUscitaTerminata() { FView_ListViewPages->AnimazioneDiUscitaTerminata(); }

void TFrame_AddReservation_Cfg::PrimaDiChiamareFree() {
    FOnClose = nullptr;
    if (FView_ListViewPages) {
        // Each inner view gets its own PrimaDiChiamareFree before the delete, and the pointer is
        // then set to null so that a second call skips it.
        FView_ListViewPages->PrimaDiChiamareFree();
        delete FView_ListViewPages;
        FView_ListViewPages = nullptr;
    }
    if (FView_PacchettoSelezioneVeloce_Cfg) {
        FView_PacchettoSelezioneVeloce_Cfg->PrimaDiChiamareFree();
        delete FView_PacchettoSelezioneVeloce_Cfg;
        FView_PacchettoSelezioneVeloce_Cfg = nullptr;
    }
}

void TFrame_AddReservation_Cfg::sbtnList_ToolbarCloseClick() {
    if (FChiusuraInCorso) return;
    // Set until the next PreparaPerAnimazioneDiIngresso, so repeated taps on Close give one
    // FOnClose.
    FChiusuraInCorso = true;
    TTimerOneShot::Start(120, this, [this] {
        if (FOnClose) FOnClose();
    });
}

void TFrame_AddReservation_Cfg::ShowPage(int a_page) {
    // Page 1 is the one page known here; a new row in the list needs its own branch, or its tap
    // does nothing.
    if (a_page != 1) return;
    if (!FView_PacchettoSelezioneVeloce_Cfg) {
        FView_PacchettoSelezioneVeloce_Cfg = new TFrame_PacchettoSelezioneVeloce_Cfg(FTiDetail);
        FTiDetail->layout()->addWidget(FView_PacchettoSelezioneVeloce_Cfg);
        // The view is kept after closing, so this binding is made once and later taps reuse both.
        FView_PacchettoSelezioneVeloce_Cfg->FOnCloseProc = [this] { TornaAllaLista(); };
    }
    FView_PacchettoSelezioneVeloce_Cfg->show();
    FView_PacchettoSelezioneVeloce_Cfg->raise();
    // The view is prepared while the list is still in front; the timer then clears the row
    // selection and moves to the detail page.
    FView_PacchettoSelezioneVeloce_Cfg->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
    TTimerOneShot::Start(40, this, [this] {
        FView_ListViewPages->DeselectRow();
        FTc->VaiA(FTiDetail, true);
        FView_PacchettoSelezioneVeloce_Cfg->AnimazioneDiAperturaTerminata();
    });
}

void TFrame_AddReservation_Cfg::TornaAllaLista() {
    FView_ListViewPages->DeselectRow();
    FTc->VaiA(FTiList, true, true);
}
