/*
 * Runs the tabbed editor of a package's price list, keeping a borrowed model pointer, one switch
 * and up to three grid pages in step. Loading, rebuilding and copying all end in ModelToView,
 * which sets the switch, selects the matching tab and hands the model to the pages that exist.
 * Selecting a tab goes through TabCambiato, which builds a missing page from the same model. The
 * switch choice, name and description stay in the widgets until ViewToModel is called. The two
 * utility buttons act after a short timer and ask before prices are replaced.
 */
#include "UI/Catalogo/Frame_Listino_AddEdit_Unit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Catalogo/Frame_Listino_AddEdit_GrigliaFileXDateSpeciali_Unit.h"
#include "UI/Catalogo/Frame_SelezionaUnPacchetto_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Listini/TListino_Factory_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Listino_AddEdit_detail {
void AE_Messaggio(const QString& a_testo) {
    // With no dialog service the text is dropped silently, so a caller cannot count on the user
    // having seen it.
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_testo);
}
bool AE_Chiedi(const QString& a_testo) {
    // A missing service counts as No, so a rebuild or an overwrite does not go ahead when nobody
    // can be asked.
    auto d = TDialogService::Get();
    return d && d->ChiediSiNo(a_testo);
}
QWidget* AE_Pannello(QWidget* a_parent, const QString& a_nome) {
    auto* w = new QWidget(a_parent);
    // The "#name" rules in the style sheets select a panel by this name, so renaming one means
    // changing its rule too.
    w->setObjectName(a_nome);
    w->setAttribute(Qt::WA_StyledBackground, true);
    return w;
}
}  // namespace Frame_Listino_AddEdit_detail
using namespace Frame_Listino_AddEdit_detail;

TFrame_Listino_AddEdit::TFrame_Listino_AddEdit(QWidget* a_owner) : QWidget(a_owner) {
    static int s_contatore = 0;
    // The counter is shared by all instances and raised before use: the first frame is
    // Listino_AddEdit_1, the next Listino_AddEdit_2.
    setObjectName(u"Listino_AddEdit_%1"_s.arg(++s_contatore));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    tb = AE_Pannello(this, u"tb"_s);
    tb->setFixedHeight(44);
    tb->setStyleSheet(u"QWidget#tb { background: #F0F0F0; border-bottom: 1px solid #C8C8C8; }"_s);
    auto* tl = new QHBoxLayout(tb);
    tl->setContentsMargins(6, 4, 6, 4);
    sbtnToolbarCancel = new QPushButton(u"Annulla"_s, tb);
    sbtnToolbarCancel->setObjectName(u"sbtnToolbarCancel"_s);
    lblToolbarTitle = new QLabel(u"Listino"_s, tb);
    lblToolbarTitle->setObjectName(u"lblToolbarTitle"_s);
    lblToolbarTitle->setAlignment(Qt::AlignCenter);
    sbtnToolbarSave = new QPushButton(u"Salva"_s, tb);
    sbtnToolbarSave->setObjectName(u"sbtnToolbarSave"_s);
    tl->addWidget(sbtnToolbarCancel);
    tl->addWidget(lblToolbarTitle, 1);
    tl->addWidget(sbtnToolbarSave);
    lay->addWidget(tb);

    tc = new QTabWidget(this);
    tc->setObjectName(u"tc"_s);
    tc->setTabPosition(QTabWidget::North);
    tiGrigliaFileXDateSpeciali = AE_Pannello(tc, u"tiGrigliaFileXDateSpeciali"_s);
    tiGrigliaFileXGiorni = AE_Pannello(tc, u"tiGrigliaFileXGiorni"_s);
    tiStagionale = AE_Pannello(tc, u"tiStagionale"_s);
    tiNome = AE_Pannello(tc, u"tiNome"_s);
    // CreaPagina adds its page through tab->layout(), which would be null without these empty
    // layouts. tiNome is left out because it gets its own layout below, and a widget can hold just
    // one.
    for (QWidget* t : {tiGrigliaFileXDateSpeciali, tiGrigliaFileXGiorni, tiStagionale}) {
        auto* l = new QVBoxLayout(t);
        l->setContentsMargins(0, 0, 0, 0);
    }
    // The order of these calls gives the indices 0 to 3 that TabDate, TabGiorni, TabStagionale and
    // TabOpzioni return as constants. Moving or inserting a tab means changing those as well.
    tc->addTab(tiGrigliaFileXDateSpeciali, u"Date"_s);
    tc->addTab(tiGrigliaFileXGiorni, u"Giorni"_s);
    tc->addTab(tiStagionale, u"Stagionale"_s);
    tc->addTab(tiNome, u"Opzioni"_s);
    lay->addWidget(tc, 1);

    tiNome->setStyleSheet(u"QWidget#tiNome { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #17619F, stop:1 #44A7F9); }"
                          u"QWidget#rPannello1, QWidget#rPannello2 { background: white; border-radius: 10px; }"
                          u"QLabel#lblUtilita { color: white; font-size: 15px; font-weight: bold; }"
                          u"QPushButton { min-height: 38px; font-size: 14px; }"
                          u"QPushButton#sbtnRiscostruisciTutto { color: #D32F2F; }"_s);
    auto* nl = new QVBoxLayout(tiNome);
    nl->setContentsMargins(24, 20, 24, 20);
    nl->setSpacing(10);
    edtNome = new QLineEdit(tiNome);
    edtNome->setObjectName(u"edtNome"_s);
    edtNome->setMaxLength(80);
    edtNome->setPlaceholderText(u"Nome"_s);
    // Hidden, yet ModelToView fills it and ViewToModel writes it back, so it has to keep the
    // loaded name. The description field works the same way.
    edtNome->hide();
    edtDescrizione = new QLineEdit(tiNome);
    edtDescrizione->setObjectName(u"edtDescrizione"_s);
    edtDescrizione->setMaxLength(255);
    edtDescrizione->setPlaceholderText(u"Descrizione"_s);
    edtDescrizione->hide();
    nl->addWidget(edtNome);
    nl->addWidget(edtDescrizione);
    auto* p2 = AE_Pannello(tiNome, u"rPannello2"_s);
    p2->setMaximumWidth(600);
    p2->setMinimumWidth(500);
    auto* p2l = new QHBoxLayout(p2);
    p2l->setContentsMargins(14, 10, 14, 10);
    SwitchGrigliaPrezziQuale = new QCheckBox(p2);
    SwitchGrigliaPrezziQuale->setObjectName(u"SwitchGrigliaPrezziQuale"_s);
    txtGrigliaPrezziQuale_Info = new QLabel(p2);
    txtGrigliaPrezziQuale_Info->setObjectName(u"txtGrigliaPrezziQuale_Info"_s);
    txtGrigliaPrezziQuale_Info->setWordWrap(true);
    p2l->addWidget(SwitchGrigliaPrezziQuale);
    p2l->addWidget(txtGrigliaPrezziQuale_Info, 1);
    nl->addWidget(p2, 0, Qt::AlignHCenter);
    lblUtilita = new QLabel(u"Utilità"_s, tiNome);
    lblUtilita->setObjectName(u"lblUtilita"_s);
    nl->addWidget(lblUtilita, 0, Qt::AlignHCenter);
    auto* p1 = AE_Pannello(tiNome, u"rPannello1"_s);
    p1->setMaximumWidth(600);
    p1->setMinimumWidth(400);
    auto* p1l = new QVBoxLayout(p1);
    p1l->setContentsMargins(14, 10, 14, 10);
    sbtnCopiaListinoDaPacchetto = new QPushButton(u"Copia listino da.."_s, p1);
    sbtnCopiaListinoDaPacchetto->setObjectName(u"sbtnCopiaListinoDaPacchetto"_s);
    sbtnRiscostruisciTutto = new QPushButton(u"Riscostruisci"_s, p1);
    sbtnRiscostruisciTutto->setObjectName(u"sbtnRiscostruisciTutto"_s);
    p1l->addWidget(sbtnCopiaListinoDaPacchetto);
    p1l->addWidget(sbtnRiscostruisciTutto);
    nl->addWidget(p1, 0, Qt::AlignHCenter);
    nl->addStretch(1);

    // Connected after the tabs are in place: the first addTab makes index 0 current and emits
    // currentChanged, which would otherwise build the Date page before there is a model.
    connect(tc, &QTabWidget::currentChanged, this, [this](int a_i) {
        TUIExceptionGuard::Esegui(u"Listino_AddEdit.Tab"_s, [&] { TabCambiato(a_i); });
    });
    // toggled also fires when code changes the box, which is why ModelToView blocks its signals.
    // The handler updates text and tabs and leaves the model alone.
    connect(SwitchGrigliaPrezziQuale, &QCheckBox::toggled, this, [this] { AggiornaSwitch(); });
    connect(sbtnRiscostruisciTutto, &QPushButton::clicked, this, [this] { sbtnRiscostruisciTuttoClick(); });
    connect(sbtnCopiaListinoDaPacchetto, &QPushButton::clicked, this, [this] { sbtnCopiaListinoDaPacchettoClick(); });
    // The box starts unchecked, so this call hides Giorni, keeps Date visible and moves from tab 0
    // to the options tab.
    AggiornaSwitch();
}

TFrame_Listino_AddEdit::~TFrame_Listino_AddEdit() {
    // Covers an owner that deletes the frame directly; the flag is already set if the cleanup was
    // run beforehand.
    if (!FPrimaDiChiamareFreeFatto) PrimaDiChiamareFree();
}

void TFrame_Listino_AddEdit::NascondiToolbar() { tb->hide(); }
void TFrame_Listino_AddEdit::ImpostaVisibilitaTabStagionale(bool a_visibile) { tc->setTabVisible(TabStagionale(), a_visibile); }
// The tabs stay hidden until AnimazioneDiAperturaTerminata shows them, so the two calls belong
// together.
void TFrame_Listino_AddEdit::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) { tc->hide(); }
void TFrame_Listino_AddEdit::AnimazioneDiAperturaTerminata() {
    // Replaces the grid tab that an earlier ModelToView may have selected, so the frame opens on
    // the options page.
    tc->setCurrentIndex(TabOpzioni());
    tc->show();
}
void TFrame_Listino_AddEdit::AttivaTab(int a_indice) { tc->setCurrentIndex(a_indice); }
bool TFrame_Listino_AddEdit::TabVisibile(int a_indice) const { return tc->isTabVisible(a_indice); }

// Derives the info text and the visible tabs from the switch alone. Checked means the Giorni grid,
// unchecked the Date grid, and one of the two is hidden at a time.
void TFrame_Listino_AddEdit::AggiornaSwitch() {
    if (FAggiornaSwitch_InCorso) return;
    FAggiornaSwitch_InCorso = true;
    const bool giorni = SwitchGrigliaPrezziQuale->isChecked();
    txtGrigliaPrezziQuale_Info->setText(giorni ? u"Usa griglia prezzi basata su prezzo giornaliero"_s
                                               : u"Solo v.1. Usa griglia prezzi basata su giorni stabiliti"_s);
    // Leaves a grid tab before its visibility changes. Hiding the current tab would make Qt pick
    // another one by itself, and the resulting currentChanged could build a page nobody asked for.
    if (tc->currentIndex() == TabGiorni() || tc->currentIndex() == TabDate()) tc->setCurrentIndex(TabOpzioni());
    tc->setTabVisible(TabDate(), !giorni);
    tc->setTabVisible(TabGiorni(), giorni);
    tc->setTabVisible(TabOpzioni(), true);
    tc->setTabVisible(TabStagionale(), true);
    FAggiornaSwitch_InCorso = false;
}

// Binds the frame to a list, or to none when the pointer is null. The pointer is kept, so the list
// must outlive its use here or be released through Clear.
void TFrame_Listino_AddEdit::ModelToView(const QString& a_spiaggiaId, const QString& a_pacchettoId, TListino_List* a_listino) {
    FSpiaggiaId = a_spiaggiaId;
    FPacchettoId = a_pacchettoId;
    FModel_Weak = a_listino;
    // An empty list is filled before any page sees it, so the grids have entries to show. This
    // changes the caller's model merely by opening it.
    if (FModel_Weak && FModel_Weak->IsEmpty()) (void)TListino_Factory::CreaListino_In(FModel_Weak, FSpiaggiaId, true, true, true);
    tc->setCurrentIndex(TabOpzioni());
    edtNome->setText(FModel_Weak ? FModel_Weak->ListinoNome() : QString());
    edtDescrizione->setText(FModel_Weak ? FModel_Weak->Descrizione() : QString());
    {
        // Without the blocker, toggled would run AggiornaSwitch for some loads and not for others,
        // depending on the previous state. The explicit call below covers both.
        const QSignalBlocker b(SwitchGrigliaPrezziQuale);
        SwitchGrigliaPrezziQuale->setChecked(FModel_Weak && FModel_Weak->QualeGrigliaUsareEnum() ==
                                                                 TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_Giorni);
    }
    AggiornaSwitch();
    // A null entry is a page that has not been built; it receives the model later from CreaPagina.
    for (auto* p : {FView_GrigliaDateSpeciali, FView_GrigliaFileXGiorni, FViewGrigliaStagionale})
        if (p) p->ModelToView(FSpiaggiaId, FModel_Weak);
    AggiornaSwitch();
    // Selecting the grid tab may build its page through TabCambiato. For a File_x_Giorni list the
    // box is checked, tab 0 is hidden, and tab 1 is selected and filled. Without a model the
    // options tab stays current.
    if (FModel_Weak)
        tc->setCurrentIndex(FModel_Weak->QualeGrigliaUsareEnum() == TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_Giorni
                                ? TabGiorni()
                                : TabDate());
}

// Returns false when there is no model or when a page refuses its data. In the second case the
// name, description and grid choice have already been written.
bool TFrame_Listino_AddEdit::ViewToModel() {
    if (!FModel_Weak) return false;
    FModel_Weak->SetListinoNome(edtNome->text());
    FModel_Weak->SetDescrizione(edtDescrizione->text());
    FModel_Weak->SetQualeGrigliaUsareEnum(SwitchGrigliaPrezziQuale->isChecked()
                                              ? TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_Giorni
                                              : TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_DateSpeciali);
    bool ok = true;
    // The loop goes on after a failure, so the remaining pages still get to store their data.
    for (auto* p : {FView_GrigliaDateSpeciali, FView_GrigliaFileXGiorni, FViewGrigliaStagionale})
        if (p && !p->ViewToModel()) ok = false;
    return ok;
}

// Releases the model here and in the built pages, while the beach and package ids stay. Call it
// before the list is destroyed if the frame lives on.
void TFrame_Listino_AddEdit::Clear() {
    FModel_Weak = nullptr;
    for (auto* p : {FView_GrigliaDateSpeciali, FView_GrigliaFileXGiorni, FViewGrigliaStagionale})
        if (p) p->ModelToView(FSpiaggiaId, nullptr);
}

// Cleanup before deletion, with effect on the first call only. Afterwards the frame holds no
// model, pages or picker.
void TFrame_Listino_AddEdit::PrimaDiChiamareFree() {
    if (FPrimaDiChiamareFreeFatto) return;
    FPrimaDiChiamareFreeFatto = true;
    FModel_Weak = nullptr;
    // Unsubscribing comes before the picker is deleted because the handler captures this; a later
    // close message must not reach a frame that is going away. Zero means no subscription.
    if (FViewMessageId) {
        TMessageManager::DefaultManager().Unsubscribe<TViewMessage>(FViewMessageId);
        FViewMessageId = 0;
    }
    // Pointers to the fields are used so that each can be reset to null after its page is deleted,
    // which the other loops take as "not built".
    for (auto** p : {&FView_GrigliaDateSpeciali, &FView_GrigliaFileXGiorni, &FViewGrigliaStagionale})
        if (*p) {
            (*p)->PrimaDiChiamareFree();
            delete *p;
            *p = nullptr;
        }
    if (FView_SelezionaPacchetto) {
        FView_SelezionaPacchetto->PrimaDiChiamareFree();
        delete FView_SelezionaPacchetto;
        FView_SelezionaPacchetto = nullptr;
    }
    // Leaves the parent so that it no longer deletes this frame; from here the caller owns it.
    if (parentWidget()) setParent(nullptr);
}

// Builds one grid page inside its tab. The same class serves the three grids and the enum tells it
// which one to show; any index other than Date or Giorni gives the seasonal page.
TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali* TFrame_Listino_AddEdit::CreaPagina(int a_tab) {
    TListino_GrigliaQuale_Enum quale = TListino_GrigliaQuale_Enum::lgq_FileXStagionale;
    QWidget* tab = tiStagionale;
    if (a_tab == TabDate()) {
        quale = TListino_GrigliaQuale_Enum::lgq_FileXDateSpeciali;
        tab = tiGrigliaFileXDateSpeciali;
    } else if (a_tab == TabGiorni()) {
        quale = TListino_GrigliaQuale_Enum::lgq_FileXGiorni;
        tab = tiGrigliaFileXGiorni;
    }
    auto* p = new TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali(tab, quale);
    tab->layout()->addWidget(p);
    p->show();
    // Set before the model is loaded. The page passes itself so that RicaricaAltrePagine can leave
    // it out.
    p->FOnListinoCambiato = [this, p] { RicaricaAltrePagine(p); };
    p->ModelToView(FSpiaggiaId, FModel_Weak);
    return p;
}

// Builds a page when its tab is first selected and keeps it, so coming back to the tab reuses the
// same widget. The options tab needs nothing here.
void TFrame_Listino_AddEdit::TabCambiato(int a_indice) {
    if (a_indice == TabDate() && !FView_GrigliaDateSpeciali) FView_GrigliaDateSpeciali = CreaPagina(a_indice);
    else if (a_indice == TabGiorni() && !FView_GrigliaFileXGiorni) FView_GrigliaFileXGiorni = CreaPagina(a_indice);
    else if (a_indice == TabStagionale() && !FViewGrigliaStagionale) FViewGrigliaStagionale = CreaPagina(a_indice);
}

// The Date and Giorni pages share one model, so a change made in one is reloaded in the other. The
// sender is skipped because it made the change itself.
void TFrame_Listino_AddEdit::RicaricaAltrePagine(const TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali* a_da) {
    for (auto* p : {FView_GrigliaDateSpeciali, FView_GrigliaFileXGiorni})
        if (p && p != a_da) p->Carica();
}

void TFrame_Listino_AddEdit::sbtnRiscostruisciTuttoClick() {
    // Further clicks during the 80 ms delay are ignored, so one burst of clicks gives one
    // question.
    if (FRiscostruisci_InCorso) return;
    FRiscostruisci_InCorso = true;
    TTimerOneShot::Start(kRitardoPulsanteMs, this, [this] {
        // Cleared before the question, so answering No leaves the button usable.
        FRiscostruisci_InCorso = false;
        if (!AE_Chiedi(u"Si desidera generare nuovamente il listino?"_s + u"\n"_s + u"Tutti i prezzi andranno perduti."_s)) return;
        if (FModel_Weak) (void)TListino_Factory::CreaListino_In(FModel_Weak, FSpiaggiaId, true, true, true);
        ModelToView(FSpiaggiaId, FPacchettoId, FModel_Weak);
    }, u"Listino_AddEdit.Riscostruisci"_s);
}

void TFrame_Listino_AddEdit::sbtnCopiaListinoDaPacchettoClick() {
    if (FCopiaListino_InCorso) return;
    FCopiaListino_InCorso = true;
    TTimerOneShot::Start(kRitardoPulsanteMs, this, [this] {
        FCopiaListino_InCorso = false;
        MostraPicker();
    }, u"Listino_AddEdit.CopiaListinoDa"_s);
}

// Creates the picker and its subscription once, then reuses both each time it is shown.
void TFrame_Listino_AddEdit::MostraPicker() {
    if (!FView_SelezionaPacchetto) {
        FView_SelezionaPacchetto = new TFrame_SelezionaUnPacchetto(this);
        FView_SelezionaPacchetto->setAttribute(Qt::WA_StyledBackground, true);
        FView_SelezionaPacchetto->setStyleSheet(u"TFrame_SelezionaUnPacchetto { background: white; border: 1px solid #A0A0A0; }"_s);
        // The id is copied into the handler because the message type is shared: a close message
        // from another view has to be ignored.
        const QString id = FView_SelezionaPacchetto->GetUniqueViewId();
        FViewMessageId = TMessageManager::DefaultManager().SubscribeToMessage<TViewMessage>(
            [this, id](const void*, const TViewMessage& a_m) {
                if (a_m.Kind() != TViewMessageKind_Enum::vmkClose || a_m.UniqueViewId() != id) return;
                TUIExceptionGuard::Esegui(u"Listino_AddEdit.PickerChiuso"_s, [&] { PickerChiuso(a_m.ModalResult()); });
            });
    }
    FView_SelezionaPacchetto->resize(320, 450);
    // The picker is in no layout, so it is centred by hand at each showing. A width of 800 gives x
    // = 240; a width of 300 would give -10, which is raised to 0.
    FView_SelezionaPacchetto->move(std::max(0, (width() - 320) / 2), std::max(0, (height() - 450) / 2));
    FView_SelezionaPacchetto->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
    FView_SelezionaPacchetto->AnimazioneDiAperturaTerminata();
    FView_SelezionaPacchetto->show();
    FView_SelezionaPacchetto->raise();
}

void TFrame_Listino_AddEdit::PickerChiuso(bool a_scelto) {
    // A cancelled picker gives an empty id, which CopiaListinoDaPacchetto turns into no action.
    const QString id = a_scelto ? TFrame_SelezionaUnPacchetto::PacchettoId_Selezionato() : QString();
    if (FView_SelezionaPacchetto) {
        FView_SelezionaPacchetto->PreparaPerAnimazioneDiUscita();
        FView_SelezionaPacchetto->AnimazioneDiUscitaTerminata();
        // Hidden and not deleted, so MostraPicker can show it again with its subscription intact.
        FView_SelezionaPacchetto->hide();
    }
    CopiaListinoDaPacchetto(id);
}

void TFrame_Listino_AddEdit::CopiaListinoDaPacchetto(const QString& a_pacchettoId) {
    // Copying a package onto itself is skipped silently, like a cancelled choice.
    if (a_pacchettoId.isEmpty() || a_pacchettoId == FPacchettoId) return;
    auto trova = [&]() -> TPacchetto* {
        TElencoDi_Pacchetto* pacchetti = TCalvexa::Instance().Pacchetti();
        return pacchetti ? pacchetti->Find(a_pacchettoId) : nullptr;
    };
    TPacchetto* p = trova();
    if (!p) {
        AE_Messaggio(u"Pacchetto non trovato!"_s);
        return;
    }
    // Source and target must belong to the same beach, otherwise nothing is copied.
    if (p->SpiaggiaId() != FSpiaggiaId) {
        AE_Messaggio(u"I pacchetti sono impostati su due spiagge diverse!"_s);
        return;
    }
    if (!AE_Chiedi(Format(u"Copiare il listino del pacchetto \"%s\"?"_s, {p->Nome()}) + u"\n"_s +
                u"ATTENZIONE: Il listino corrente verrà sovrascritto."_s))
        return;
    // Looked up again because the package list may have changed while the question was open,
    // leaving the first pointer stale. The model is checked again for the same reason.
    p = trova();
    if (!p || !FModel_Weak) return;
    // The pages show grids of the entries about to be replaced: they let go first.
    for (auto* pg : {FView_GrigliaDateSpeciali, FView_GrigliaFileXGiorni, FViewGrigliaStagionale})
        if (pg) pg->ClearView();
    // Copies into the existing object, so the host's pointer to the list stays good.
    FModel_Weak->DeepCopyFrom(p->PrezzoNuovo());
    // Reloads the switch, tabs and cleared pages from the copied list, whose grid choice may
    // differ from the previous one.
    ModelToView(FSpiaggiaId, FPacchettoId, FModel_Weak);
}
