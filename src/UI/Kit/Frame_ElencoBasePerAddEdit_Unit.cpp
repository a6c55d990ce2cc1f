/*
 * Shows a repository's models as a tappable list and lets the user add, edit and delete them. Data
 * flows from FRepository to FModelli, from there through FViewModelFactory to FVMList, and then
 * through FListViewRowController into the rows of lvElenco; a row's tag is the id of its view
 * model, which leads back to the model. A tap sends a message, opens an add/edit view that slides
 * over the list, or both, and that view reports its end by a close message carrying its view id.
 * FRowClick_InCorso, FAddEditView_Aperta and FAggiungiRiga_InCorso are shared by taps, adding and
 * closing, so a path that sets them must also lead to their release. Repository, factories and
 * settings are expected before AnimazioneDiAperturaTerminata, which does the first reading.
 */
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "Foundation/Exception_Unit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/IViewRepository_UltimoErrore_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/Frame_BarraInferioreComandi_PerElenco_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "UI/Kit/ListView_Row_ViewModel_Helper_Unit.h"
#include "UI/Kit/QBX_ListView_Helper_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"
#include "UI/Kit/TQBX_AnimazioneView_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Kit/TQBX_ViewHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Kit/TUtilita_FMX_ParentHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// One factory serves all frames of the process. While it is empty MostraWizard puts the list back
// instead of opening a wizard.
TFrame_ElencoBasePerAddEdit::TWizardAggiungiPacchettoFactory g_wizardFactory;

// Full height of the information bar, used at construction and again when a bar hidden by the user
// reopens for the delete instructions.
constexpr int kAltezzaInfo = 89;
constexpr int kDurataMs = 200;

// A tap on a widget (press and release inside it) runs the procedure.
class TTapFiltro : public QObject {
public:
    // The filter becomes a child of the widget it watches, so Qt deletes both together and the
    // caller keeps no pointer.
    TTapFiltro(QWidget* a_w, std::function<void()> a_fn) : QObject(a_w), FFn(std::move(a_fn)) { a_w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_ev) override {
        if (a_ev->type() == QEvent::MouseButtonRelease) {
            auto* w = static_cast<QWidget*>(a_obj);
            auto* me = static_cast<QMouseEvent*>(a_ev);
            // Qt keeps sending mouse events to the pressed widget until the release, even when the
            // pointer has left it, so the rectangle test is what cancels a tap dragged outside.
            // The position is relative to the widget, as rect() is.
            if (me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint()))
                (void)TUIExceptionGuard::Esegui(u"Frame_ElencoBasePerAddEdit"_s, FFn);
            return true;
        }
        // The press is consumed too, so it does not travel on to the parent widgets; other kinds
        // of event pass through.
        return a_ev->type() == QEvent::MouseButtonPress;
    }

private:
    std::function<void()> FFn;
};

// The object name is what style sheet selectors such as #rBack match, and the attribute makes Qt
// paint the sheet's background on a bare widget.
QWidget* Riquadro(QWidget* a_parent, const QString& a_nome) {
    auto* w = new QWidget(a_parent);
    w->setObjectName(a_nome);
    w->setAttribute(Qt::WA_StyledBackground, true);
    return w;
}
}  // namespace

bool TFrame_ElencoBasePerAddEdit::WizardAggiungiPacchettoInstallato() { return bool(g_wizardFactory); }

void TFrame_ElencoBasePerAddEdit::SetWizardAggiungiPacchettoFactory(TWizardAggiungiPacchettoFactory a_factory) {
    // Passing an empty function uninstalls the wizard for every frame at once.
    g_wizardFactory = std::move(a_factory);
}

TFrame_ElencoBasePerAddEdit::TFrame_ElencoBasePerAddEdit(QWidget* a_owner)
    : QWidget(a_owner), FUniqueViewId(TQBX_GUIDHelper::NewGUID_AsString()) {
    setObjectName(u"Frame_ElencoBasePerAddEdit"_s);
    resize(326, 449);

    // --- layout ---
    rBack = Riquadro(this, u"rBack"_s);
    TKitControlHelper::ImpostaAllineamento(rBack, TKitAllineamento::Contents);
    // The selector names rBack, so the grey does not spread to the child widgets as an unqualified
    // rule would.
    rBack->setStyleSheet(u"#rBack { background: %1; }"_s.arg(TKitStyle::ColoreCss(0xFF6B6B6B)));
    lyContenitoreElenco = new QWidget(rBack);
    lyContenitoreElenco->setObjectName(u"lyContenitoreElenco"_s);
    lyContenitoreElenco->setStyleSheet(TKitStyle::FoglioDiStile_ElencoBasePerAddEdit());
    lyContenitoreElenco->setMaximumWidth(600);
    // The column takes the whole width up to its maximum of 600 and the two stretches share the
    // rest: a frame 1000 wide gives 200, 600, 200, while one 326 wide is all column.
    auto* lb = new QHBoxLayout(rBack);
    lb->setContentsMargins(0, 0, 0, 0);
    lb->addStretch(0);
    lb->addWidget(lyContenitoreElenco, 1);
    lb->addStretch(0);

    rTb = new TKitToolbar(lyContenitoreElenco, 44);
    rTb->setObjectName(u"rTb"_s);
    rTb->SetColoreLinea(0xFFCAF291);
    sbtnIndietro = rTb->CreaPulsante(u"sbtnIndietro"_s, TKitStyle::kLightSkyBlue);
    sbtnIndietro->setFixedSize(80, 43);
    rTb->SetPulsanteSinistro(sbtnIndietro);
    QFont ft = rTb->Titolo()->font();
    ft.setBold(true);
    ft.setPixelSize(16);
    rTb->Titolo()->setFont(ft);

    lyInfoSuperiore = new QWidget(lyContenitoreElenco);
    lyInfoSuperiore->setObjectName(u"lyInfoSuperiore"_s);
    lyInfoSuperiore->setFixedHeight(kAltezzaInfo);
    rInfo = Riquadro(lyInfoSuperiore, u"rInfo"_s);
    txtInfo = new QLabel(rInfo);
    txtInfo->setObjectName(u"txtInfo"_s);
    txtInfo->setWordWrap(true);
    txtInfo->setText(
        u"Tocca un elemento per modificarlo, oppure premi il pulsante [+] posto in basso per aggiungere un nuovo elemento."_s);
    auto* li = new QVBoxLayout(rInfo);
    li->setContentsMargins(12, 4, 12, 4);
    li->addWidget(txtInfo);
    rIstruzioniElimina = Riquadro(lyInfoSuperiore, u"rIstruzioniElimina"_s);
    txtIstruzioniElimina = new QLabel(rIstruzioniElimina);
    txtIstruzioniElimina->setObjectName(u"txtIstruzioniElimina"_s);
    txtIstruzioniElimina->setWordWrap(true);
    txtIstruzioniElimina->setText(
        u"Selezionare una o più righe da eliminare, quindi premere il pulsante [Elimina] per confemare."_s);
    auto* le = new QVBoxLayout(rIstruzioniElimina);
    le->setContentsMargins(12, 4, 12, 4);
    le->addWidget(txtIstruzioniElimina);
    TKitControlHelper::ImpostaAllineamento(rInfo, TKitAllineamento::Contents);
    TKitControlHelper::ImpostaAllineamento(rIstruzioniElimina, TKitAllineamento::Contents);
    TKitControlHelper::ImpostaOpacita(rIstruzioniElimina, 0.0);
    // Both panels fill the same area, so the stacking order, not only the opacity, decides which
    // of them receives taps.
    rInfo->raise();
    new TTapFiltro(rInfo, [this] { rInfoClick(); });

    auto* areaElenco = new QWidget(lyContenitoreElenco);
    areaElenco->setObjectName(u"areaElenco"_s);
    // The list's side space shows white, not the grey behind the column.
    areaElenco->setAttribute(Qt::WA_StyledBackground, true);
    lvElenco = new TQBX_ListView(areaElenco);
    lvElenco->setObjectName(u"lvElenco"_s);
    lvElenco->SetListPadding(QMarginsF(12, 0, 12, 0));
    // This plain panel lies in the same area as the list and stands in for it until the opening
    // animation has ended.
    RectangleElenco_ = Riquadro(areaElenco, u"RectangleElenco"_s);
    TKitControlHelper::ImpostaAllineamento(lvElenco, TKitAllineamento::Contents);
    TKitControlHelper::ImpostaAllineamento(RectangleElenco_, TKitAllineamento::Contents);

    rInferiore = Riquadro(lyContenitoreElenco, u"rInferiore"_s);
    rInferiore->setFixedHeight(50);
    btnAggiungi = new QToolButton(rInferiore);
    btnAggiungi->setObjectName(u"btnAggiungi"_s);
    btnAggiungi->setText(u"+"_s);
    sbtnElimina = new QToolButton(rInferiore);
    sbtnElimina->setObjectName(u"sbtnElimina"_s);
    sbtnElimina->setText(TTraduci::Id(2516));
    sbtnAnnullaElimina = new QToolButton(rInferiore);
    sbtnAnnullaElimina->setObjectName(u"sbtnAnnullaElimina"_s);
    sbtnAnnullaElimina->setText(u"×"_s);
    auto* lr = new QHBoxLayout(rInferiore);
    lr->addWidget(sbtnElimina);
    lr->addStretch(1);
    lr->addWidget(btnAggiungi);
    lr->addStretch(1);
    lr->addWidget(sbtnAnnullaElimina);

    FView_BarraInferioreComandi = new TFrame_BarraInferioreComandi_PerElenco(nullptr);
    FView_BarraInferioreComandi->setParent(lyContenitoreElenco);

    auto* lc = new QVBoxLayout(lyContenitoreElenco);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->setSpacing(0);
    lc->addWidget(rTb);
    lc->addWidget(lyInfoSuperiore);
    lc->addWidget(areaElenco, 1);
    lc->addWidget(FView_BarraInferioreComandi);
    lc->addWidget(rInferiore);

    // Separates the close message of the add/edit view from the closing slide. Being single shot,
    // a new start while it is pending only postpones the one slide.
    TimerCloseAddEdit = new QTimer(this);
    TimerCloseAddEdit->setObjectName(u"TimerCloseAddEdit"_s);
    TimerCloseAddEdit->setSingleShot(true);
    TimerCloseAddEdit->setInterval(100);
    connect(TimerCloseAddEdit, &QTimer::timeout, this, [this] {
        (void)TUIExceptionGuard::Esegui(objectName(), [this] { AddEditView_AvviaAnimazioneDiChiusura(); });
    });

    // --- creation steps ---
    FClick_LongTap_Controller = std::make_unique<TQBX_StyledListView_ShortLongTap_Helper>();
    FClick_LongTap_Controller->AssociaListView(lvElenco);
    // Long taps get no handler here; only a short tap leads to a row action.
    FClick_LongTap_Controller->OnShortTap = [this](TQBX_ListViewItem* a_lvi, bool& a_accetta) { ShortTap(a_lvi, a_accetta); };
    CollegaListView();
    FListViewRowController = TListView_Row_ViewModel_Helper::Create<TListView_Row_ViewModel_Helper>(lvElenco);
    FListViewRowController->SetRowHeight_Default(50);
    FControllerAnimazioniPagine = std::make_unique<TQBX_AnimazioneView>(this);
    RectangleElenco_->show();
    lvElenco->hide();
    // The listener captures this, so the returned id must be kept: PrimaDiChiamareFree uses it to
    // unsubscribe before the frame goes away.
    FViewMessageSubscriberId = TMessageManager::DefaultManager().SubscribeToMessage<TViewMessage>(
        [this](const void*, const TViewMessage& a_msg) { ViewMessageListener(a_msg); });
    sbtnIndietro->setText(TTraduci::Id(83));

    // This row of buttons stays hidden and the commands come from FView_BarraInferioreComandi, but
    // its buttons are connected below and lead to the same methods.
    rInferiore->hide();
    FView_BarraInferioreComandi->OnPulsanteClick = [this](uint8_t a_codice) { RicevutoComandoDaBarraInferiore(a_codice); };
    FView_BarraInferioreComandi->SetMostraIstruzioniElimina(false);
    FView_BarraInferioreComandi->ImpostaTooltip(2887, 2888, 2889, 2890);

    // Runs each button's procedure inside the exception guard, so an exception is handled there
    // instead of passing through Qt's signal code. With this as context, the connection ends with
    // the frame.
    const auto collega = [this](QToolButton* a_b, std::function<void()> a_fn) {
        connect(a_b, &QToolButton::clicked, this,
                [this, fn = std::move(a_fn)] { (void)TUIExceptionGuard::Esegui(objectName(), fn); });
    };
    collega(sbtnIndietro, [this] { sbtnIndietroClick(); });
    collega(btnAggiungi, [this] { (void)AggiungiRiga(); });
    collega(sbtnElimina, [this] {
        // The delay lets the click finish before the list changes mode. The mode is read when the
        // timer fires: the first press starts the selection of rows, the next one asks to delete
        // them.
        TTimerOneShot::Start(20, this, [this] {
            if (lvElenco->EditMode())
                Internal_EliminaRighe_ConConferma();
            else if (FPuoiEliminare)
                (void)FListViewRowController->ImpostaEditMode(true);
        });
    });
    collega(sbtnAnnullaElimina, [this] { TerminaModalitaEliminazione(); });
    SetTitolo(QString());
    // Writing each field back through its setter brings the bar and the information text in line
    // with the defaults. Both calls need the bar and txtInfo, so they stand at the end.
    SetPuoiAggiungere(FPuoiAggiungere);
    SetPuoiEliminare(FPuoiEliminare);
}

// An owner may already have called PrimaDiChiamareFree; the second call returns at once.
TFrame_ElencoBasePerAddEdit::~TFrame_ElencoBasePerAddEdit() { PrimaDiChiamareFree(); }

QLabel* TFrame_ElencoBasePerAddEdit::LblTitolo() const { return rTb->Titolo(); }

void TFrame_ElencoBasePerAddEdit::CollegaListView() {
    // The list's pointer goes to the tap helper only while taps are allowed.
    const auto consentito = [this] { return FClick_LongTap_Controller && !FRowClick_InCorso && !FAddEditView_Aperta; };
    // The condition is evaluated at every event, not when connecting, so a tap that begins while a
    // row is opening is dropped.
    connect(lvElenco, &TQBX_ListView::MouseDown, this, [this, consentito](QPointF a_p) {
        if (!consentito()) return;
        (void)TUIExceptionGuard::Esegui(objectName(), [&] {
            // A release can be dropped by the condition above, so each new press first cancels
            // whatever gesture the helper may still hold.
            FClick_LongTap_Controller->Annulla();
            FClick_LongTap_Controller->MouseDown(a_p.x(), a_p.y());
        });
    });
    connect(lvElenco, &TQBX_ListView::MouseUp, this, [this, consentito](QPointF a_p) {
        if (!consentito()) return;
        (void)TUIExceptionGuard::Esegui(objectName(), [&] { FClick_LongTap_Controller->MouseUp(a_p.x(), a_p.y()); });
    });
    connect(lvElenco, &TQBX_ListView::ItemClick, this, [this, consentito](TQBX_ListViewItem* a_lvi) {
        if (!consentito()) return;
        (void)TUIExceptionGuard::Esegui(objectName(), [&] { FClick_LongTap_Controller->ItemClick(a_lvi); });
    });
}

// --- settings ---

void TFrame_ElencoBasePerAddEdit::SetRepository(std::unique_ptr<TViewRepository_Base> a_value) {
    // The frame takes ownership but reads nothing here; the rows change at the next
    // ImpostaModelliDaRepository.
    FRepository = std::move(a_value);
}

void TFrame_ElencoBasePerAddEdit::SetViewModelFactory(std::unique_ptr<TRowViewModelFactoryBase> a_value) {
    FViewModelFactory = std::move(a_value);
}

void TFrame_ElencoBasePerAddEdit::SetAddEditFactory(std::unique_ptr<TAddEditViewFactory_Base> a_value) {
    // Only the creation of a future view is affected: once FAddEditView exists, ApriAddEditView
    // goes on using it.
    FAddEditFactory = std::move(a_value);
    AggiornaTestoInfo();
}

void TFrame_ElencoBasePerAddEdit::SetPuoiAggiungere(bool a_value) {
    FPuoiAggiungere = a_value;
    FView_BarraInferioreComandi->SetMostraPulsante_Aggiungi(a_value);
    AggiornaTestoInfo();
}

void TFrame_ElencoBasePerAddEdit::SetItemClick_MessageId(const QString& a_value) {
    // A non-empty id turns a row tap into a message for subscribers, and the information text then
    // speaks of selecting instead of editing.
    FItemClick_MessageId = a_value;
    AggiornaTestoInfo();
}

QString TFrame_ElencoBasePerAddEdit::TestoInfo() const { return txtInfo->text(); }

void TFrame_ElencoBasePerAddEdit::AggiornaTestoInfo() {
    // The bar names only what the list offers: a picker has no [+] to press.
    const QString tocca = !FItemClick_MessageId.isEmpty() ? u"Tocca un elemento per selezionarlo"_s
                          : FAddEditFactory               ? u"Tocca un elemento per modificarlo"_s
                                                          : QString();
    // The message id wins over the add/edit factory. With an id and no adding the text is "Tocca
    // un elemento per selezionarlo."; with no id, no factory and no adding it is empty.
    if (!FPuoiAggiungere)
        txtInfo->setText(tocca.isEmpty() ? QString() : tocca + u"."_s);
    else if (tocca.isEmpty())
        txtInfo->setText(u"Premi il pulsante [+] posto in basso per aggiungere un nuovo elemento."_s);
    else
        txtInfo->setText(tocca + u", oppure premi il pulsante [+] posto in basso per aggiungere un nuovo elemento."_s);
}

void TFrame_ElencoBasePerAddEdit::SetPuoiEliminare(bool a_value) {
    FPuoiEliminare = a_value;
    FView_BarraInferioreComandi->SetMostraPulsante_AvviaModalitaEliminazione(a_value);
}

void TFrame_ElencoBasePerAddEdit::ChiudiModalitaBarra() {
    FView_BarraInferioreComandi->ChiudiModalitaEliminazione();
    // The normal mode shows the add button again; a catalogue without adding keeps it hidden.
    FView_BarraInferioreComandi->SetMostraPulsante_Aggiungi(FPuoiAggiungere);
}

void TFrame_ElencoBasePerAddEdit::SetPulsanteIndietroVisibile(bool a_value) {
    FPulsanteIndietroVisibile = a_value;
    sbtnIndietro->setVisible(a_value);
}

void TFrame_ElencoBasePerAddEdit::SetTitolo(const QString& a_value) {
    FTitolo = a_value;
    rTb->Titolo()->setText(a_value);
    rTb->Titolo()->setVisible(!a_value.isEmpty());
}

void TFrame_ElencoBasePerAddEdit::SetMostraSearchBox(bool a_value) {
    FMostraSearchBox = a_value;
    // Applied at once, whatever the number of items; later rebuilds, additions and deletions show
    // the box only when the list holds more than one.
    lvElenco->SetSearchVisible(a_value);
}

void TFrame_ElencoBasePerAddEdit::SetListViewController(std::unique_ptr<TListView_Row_ViewModel_Helper> a_helper) {
    // A null helper is ignored, so FListViewRowController stays usable by the methods that call it
    // unchecked. The old one is shut down before it is destroyed, and the rows are not refilled
    // here.
    if (!a_helper) return;
    if (FListViewRowController) FListViewRowController->PrimaDiChiamareFree();
    FListViewRowController = std::move(a_helper);
    FListViewRowController->SetListView(lvElenco);
}

void TFrame_ElencoBasePerAddEdit::SetMostraAccessory(bool a_value) {
    FMostraAccessory = a_value;
    ApplicaAccessorio();
}

void TFrame_ElencoBasePerAddEdit::ApplicaAccessorio() {
    // The accessory belongs to each item, so this must run again whenever items are created: after
    // a rebuild and after a row is added. Headers and footers are left out.
    for (int i = 0; i < lvElenco->Count(); ++i) {
        TQBX_ListViewItem* item = lvElenco->Item(i);
        if (item->IsHeaderOrFooter()) continue;
        item->SetAccessory(TQBX_ListItemAccessory::More);
        item->SetAccessoryVisible(FMostraAccessory);
    }
}

void TFrame_ElencoBasePerAddEdit::SetColoreToolbar(uint32_t a_sfondo, uint32_t a_testo) {
    // Zero means "leave this colour as it is", separately for background and text, so a caller can
    // change just one of them.
    if (a_sfondo != 0) rTb->SetColoreSfondo(a_sfondo);
    if (a_testo != 0) {
        QPalette pal = rTb->Titolo()->palette();
        pal.setColor(QPalette::WindowText, TKitStyle::Colore(a_testo));
        rTb->Titolo()->setPalette(pal);
        rTb->Titolo()->setStyleSheet(u"color: %1;"_s.arg(TKitStyle::ColoreCss(a_testo)));
    }
}

void TFrame_ElencoBasePerAddEdit::SegnalaErrore(const QString& a_testo) {
    // The error is recorded first, so it leaves a trace even when no dialog service is installed.
    TUIExceptionGuard::Registra(objectName(), a_testo);
    if (const auto dialog = TDialogService::Get()) dialog->MostraMessaggio(a_testo);
}

// --- loading ---

void TFrame_ElencoBasePerAddEdit::ImpostaModelliDaRepository() {
    CheckMainThread();
    // A reading starts from nothing: if it fails, the user gets an empty list and an error, not
    // the old rows. Without a repository the list is empty and no error is shown.
    FModelli.reset();
    if (FRepository) {
        try {
            // An exception and a null result are treated alike: both end in the single message
            // below.
            FModelli = FRepository->SelectAll();
        } catch (const std::exception&) {
            FModelli.reset();
        }
        if (!FModelli) SegnalaErrore(u"Errore: Impossibile leggere i dati."_s);
    }
    FVMList.reset();
    // View models need both the models and a factory; if either is absent FVMList stays null and
    // the rebuild shows no rows.
    if (FModelli && FViewModelFactory) FVMList = FViewModelFactory->ModelList_to_ViewModelList(FModelli.get());
    RicostruisciElenco();
}

void TFrame_ElencoBasePerAddEdit::RicostruisciElenco() {
    // Clears the list before filling it from FVMList, which may be null. Ticks and selection do
    // not survive, hence the return of the bar to its normal mode; a caller that wants a row
    // selected must select it afterwards.
    FListViewRowController->ListView_ClearItems();
    FListViewRowController->Update_ItemObjects_Image(nullptr);
    FListViewRowController->Update(FVMList.get());
    ApplicaAccessorio();
    ChiudiModalitaBarra();
    // With one item the box stays hidden even if requested; with two it appears.
    lvElenco->SetSearchVisible(FMostraSearchBox && lvElenco->Count() > 1);
}

// --- lifecycle ---

void TFrame_ElencoBasePerAddEdit::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    // Allows the back button to work again after an earlier close.
    FOnClosePremuto = false;
    RectangleElenco_->show();
    // The panel covers the list's place during the slide, while the rows are not yet loaded.
    RectangleElenco_->raise();
    lvElenco->hide();
    lyContenitoreElenco->setStyleSheet(TKitStyle::FoglioDiStile_ElencoBasePerAddEdit());
    ChiudiModalitaBarra();
    // A screen that comes back takes taps again.
    if (!FAddEditView_Aperta) RiabilitaElenco();
}

void TFrame_ElencoBasePerAddEdit::AnimazioneDiAperturaTerminata() {
    // The list replaces the panel and only then is the data read, so loading does not compete with
    // the slide. Each call reads the repository again.
    RectangleElenco_->hide();
    lvElenco->show();
    lvElenco->lower();
    RectangleElenco_->lower();
    ImpostaModelliDaRepository();
}

void TFrame_ElencoBasePerAddEdit::PrimaDiChiamareFree() {
    // Makes the release run once. Deferred steps such as RowClick_Execute and
    // GestisciChiusuraAddEdit also read FLiberato and return without touching what has been
    // released.
    if (FLiberato) return;
    FLiberato = true;
    // The sources of new calls, timer and message subscription, are cut off first, so nothing can
    // start a step on objects that are released further down.
    TimerCloseAddEdit->stop();
    TimerCloseAddEdit->disconnect();
    if (FViewMessageSubscriberId >= 0) {
        TMessageManager::DefaultManager().Unsubscribe<TViewMessage>(FViewMessageSubscriberId);
        FViewMessageSubscriberId = -1;
    }
    if (QWidget* wizard = FView_WizardAggiungiPacchetto.data()) {
        // The member is cleared before the view is freed, so code that runs during the destruction
        // finds no view to use.
        FView_WizardAggiungiPacchetto = nullptr;
        TQBX_ViewHelper::FreeAndNilView(wizard);
    }
    if (FListViewRowController) FListViewRowController->PrimaDiChiamareFree();
    if (FClick_LongTap_Controller) FClick_LongTap_Controller->PrimaDiChiamareFree();
    if (FControllerAnimazioniPagine) FControllerAnimazioniPagine->PrimaDiChiamareFree();
    if (QWidget* v = FAddEditView.data()) {
        FAddEditView = nullptr;
        TQBX_ViewHelper::FreeAndNilView(v);
    }
    // The helpers stay until the destructor: a deferred step that still runs finds them inert.
    FRepository.reset();
    FViewModelFactory.reset();
    FAddEditFactory.reset();
    // The view models go before the models they were built from.
    FVMList.reset();
    FModelli.reset();
    if (FView_BarraInferioreComandi) FView_BarraInferioreComandi->PrimaDiChiamareFree();
}

// --- taps ---

void TFrame_ElencoBasePerAddEdit::RiabilitaElenco() {
    // Undoes what ShortTap did: without this call the list would stay disabled and every later tap
    // would be refused. Paths that open nothing, fail or finish closing a view end here.
    lvElenco->setEnabled(true);
    FRowClick_InCorso = false;
    if (FListViewRowController) FListViewRowController->DeselezionaRiga();
    if (FClick_LongTap_Controller) FClick_LongTap_Controller->Annulla();
}

void TFrame_ElencoBasePerAddEdit::ShortTap(TQBX_ListViewItem* a_lvi, bool& a_accetta) {
    // Refused taps leave the state untouched: one already in progress, no item, a list in edit
    // mode, or a negative tag. Tag 0 is accepted.
    if (FRowClick_InCorso || !a_lvi || lvElenco->EditMode() || a_lvi->Tag() < 0) {
        a_accetta = false;
        return;
    }
    // The list is blocked before the delay, so a second tap within the 30 ms cannot open another
    // row.
    FRowClick_InCorso = true;
    lvElenco->setEnabled(false);
    // The id is copied because the item may no longer exist when the timer fires; the row is
    // looked up again by id.
    const int32_t vmId = int32_t(a_lvi->Tag());
    TTimerOneShot::Start(30, this, [this, vmId] {
        // If the guard reports a failure nobody else would unblock the list, so it is done here.
        if (!TUIExceptionGuard::Esegui(objectName(), [this, vmId] { RowClick_Execute(vmId); })) RiabilitaElenco();
    });
    a_accetta = true;
}

void TFrame_ElencoBasePerAddEdit::RowClick_Execute(int32_t a_viewModelId) {
    if (FLiberato) return;
    if (!FItemClick_MessageId.isEmpty()) {
        // A row with tag 0 has no view model: the message then carries id 0 and an empty model id.
        // A positive id that is not found also gives an empty model id.
        const TListView_Row_ViewModel_Base* vm =
            a_viewModelId > 0 && FVMList ? FVMList->Find_ByViewModelId(a_viewModelId) : nullptr;
        const TElencoListView_ItemClick_Message msg(FItemClick_MessageId, a_viewModelId,
                                                    vm ? vm->ModelId() : QString());
        // A subscriber may destroy this frame while the message is being delivered, so no member
        // may be touched before this check.
        const QPointer<TFrame_ElencoBasePerAddEdit> vivo(this);
        TMessageManager::DefaultManager().SendMessage(this, msg);
        if (!vivo) return;
        if (FItemClick_ChiudiDopoInvioMessaggio) {
            // The frame is on its way out: the list stays unavailable until it is shown again.
            TViewMessage::SendClose(FUniqueViewId, true);
            return;
        }
    }
    // Also reached after a message that does not close the frame, so one tap can both notify
    // subscribers and open the view.
    if (FAddEditFactory) {
        (void)ApriAddEditView(a_viewModelId);
        return;
    }
    RiabilitaElenco();  // nothing to open: the list takes taps again
}

bool TFrame_ElencoBasePerAddEdit::ApriAddEditView(int32_t a_viewModelId) {
    // Every failure passes through here, so a caller that gets false finds the list already
    // unblocked.
    const auto fallito = [this] {
        RiabilitaElenco();
        return false;
    };
    // Goes from row id to view model to model id to model; a break anywhere in the chain means
    // there is nothing to edit.
    const TListView_Row_ViewModel_Base* vm = FVMList ? FVMList->Find_ByViewModelId(a_viewModelId) : nullptr;
    TModel_Base* model = vm && FModelli ? FModelli->Find(vm->ModelId()) : nullptr;
    if (!model) return fallito();
    try {
        // The view is created at the first opening, hidden, and then reused: each opening only
        // gives it another model.
        if (!FAddEditView) {
            if (!FAddEditFactory) return fallito();
            FAddEditView = FAddEditFactory->CreateAddEditView(this);
            if (FAddEditView) FAddEditView->hide();
        }
        // The cast of a null pointer gives null, so a factory that returned no view and a view
        // without the interface both end in the exception below, which is recorded and turned into
        // false.
        auto* toModel = dynamic_cast<IViewToModel*>(FAddEditView.data());
        if (!toModel) throw Exception(u"IViewToModel"_s);
        toModel->ImpostaModello(model);
    } catch (const std::exception& e) {
        TUIExceptionGuard::Registra(objectName(), QString::fromUtf8(e.what()));
        return fallito();
    }
    // Set only once the view has accepted the model. The closing steps use this id to find the row
    // to refresh or remove.
    FAddEditView_VMId = a_viewModelId;
    AddEditView_AvviaAnimazioneDiApertura();
    return true;
}

void TFrame_ElencoBasePerAddEdit::AddEditView_AvviaAnimazioneDiApertura() {
    // Set before the slide starts, so taps are refused during the animation and
    // PreparaPerAnimazioneDiIngresso does not unblock the list under an open view.
    FAddEditView_Aperta = true;
    // The callback runs later, when the view may have been destroyed; the weak pointer tells it
    // so.
    const QPointer<QWidget> view = FAddEditView;
    FControllerAnimazioniPagine->MostraPagina(
        u"1"_s, nullptr, FAddEditView.data(), TPreparaPerAnimazioneDiIngresso_Args::Empty(),
        TAnimazioneDirezioneEnum::adDaDestraASinistra, [this, view](bool a_ok, const QString&, const QString&) {
            if (!a_ok && view) {
                // Another swap was running: the view is shown without sliding.
                view->setParent(this);
                TKitControlHelper::ImpostaAllineamento(view, TKitAllineamento::Contents);
                view->show();
                view->raise();
            }
            // The column is hidden only now because it has to be visible while the view slides
            // over it.
            lyContenitoreElenco->hide();
        });
}

void TFrame_ElencoBasePerAddEdit::ViewMessageListener(const TViewMessage& a_msg) {
    if (a_msg.Kind() != TViewMessageKind_Enum::vmkClose) return;
    // The values are copied because the message is only borrowed for this call, while the work is
    // done 50 ms later, after the sender has returned.
    const QString viewId = a_msg.UniqueViewId();
    const bool modalResult = a_msg.ModalResult();
    TTimerOneShot::Start(50, this, [this, viewId, modalResult] { GestisciChiusuraAddEdit(viewId, modalResult); });
}

void TFrame_ElencoBasePerAddEdit::GestisciChiusuraAddEdit(const QString& a_viewId, bool a_modalResult) {
    if (FLiberato) return;
    // Close messages of all views arrive here. Only the one carrying the add/edit view's id
    // counts; this frame's own close, sent by the back button, carries a different id.
    if (a_viewId.isEmpty() || !FAddEditView || a_viewId != TQBX_ViewHelper::GetUniqueViewId(FAddEditView.data()))
        return;
    // A cancelled addition removes the new row from memory without asking the repository to delete
    // it. A cancelled edit of an existing row removes nothing.
    if (FAggiungiRiga_InCorso && !a_modalResult && FAddEditView_VMId > 0) (void)EliminaRiga(FAddEditView_VMId, false);
    // A confirmed close refreshes the row and stores the model, for an edited row and for a new
    // one alike.
    if (a_modalResult) AggiornaRigaDopoModifica(true);
    TimerCloseAddEdit->start(100);
}

void TFrame_ElencoBasePerAddEdit::AddEditView_AvviaAnimazioneDiChiusura() {
    if (FLiberato) return;
    TimerCloseAddEdit->stop();
    // The state is reset before the slide, and the column is shown again so that it is there when
    // the view moves away.
    FAddEditView_Aperta = false;
    FAddEditView_VMId = 0;
    lyContenitoreElenco->show();
    const QPointer<QWidget> view = FAddEditView;
    FControllerAnimazioniPagine->MostraPagina(
        u"2"_s, FAddEditView.data(), nullptr, TPreparaPerAnimazioneDiIngresso_Args::Empty(),
        TAnimazioneDirezioneEnum::adDaSinistraADestra, [this, view](bool, const QString&, const QString&) {
            // The same view serves the next row: it only leaves the screen.
            if (view) {
                TKitControlHelper::ImpostaAllineamento(view, TKitAllineamento::None);
                view->hide();
            }
            // The result of the slide is ignored: whether or not it ran, adding ends and the list
            // takes taps again.
            FAggiungiRiga_InCorso = false;
            RiabilitaElenco();
        });
}

void TFrame_ElencoBasePerAddEdit::AggiornaRigaDopoModifica(bool a_salva) {
    if (FAddEditView_VMId <= 0) return;
    TListView_Row_ViewModel_Base* vm = FVMList ? FVMList->Find_ByViewModelId(FAddEditView_VMId) : nullptr;
    TModel_Base* model = vm && FModelli ? FModelli->Find(vm->ModelId()) : nullptr;
    if (vm && model && FViewModelFactory) {
        FViewModelFactory->Update(vm, model);
        // The row controller decides whether one row can be refreshed in place or the whole list
        // must be rebuilt.
        if (FListViewRowController->AggiornaCompletamenteIlListViewDopoAddEdit()) {
            // The rebuild replaces the view models, so vm must not be used after the next line and
            // its id no longer identifies the row. The model id does, and through it the new row
            // is found and selected.
            const QString modelId = model->GetModelId();
            FVMList = FViewModelFactory->ModelList_to_ViewModelList(FModelli.get());
            RicostruisciElenco();
            if (const TListView_Row_ViewModel_Base* nuovo = FVMList ? FVMList->Find_ByModelId(modelId) : nullptr)
                (void)FListViewRowController->SelectRow_ByTag(nuovo->ViewModelId());
        } else {
            FListViewRowController->UpdateRow(vm);
        }
    }
    // The model is still valid here, since the rebuild replaced only the view models.
    if (!a_salva || !model || !FRepository) return;
    bool ok = false;
    try {
        ok = FRepository->Update(model);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        // The interface is optional: a repository that lacks it, or gives an empty reason, leads
        // to the general text.
        const auto* errore = dynamic_cast<const IViewRepository_UltimoErrore*>(FRepository.get());
        const QString motivo = errore ? errore->UltimoErrore() : QString();
        SegnalaErrore(motivo.isEmpty() ? TTraduci::Id(37) : motivo);
        // The list shows what is stored, not the edit that could not be saved.
        ImpostaModelliDaRepository();
    }
}

// --- adding ---

int32_t TFrame_ElencoBasePerAddEdit::AggiungiRiga() {
    // Returns the new row's view model id, 0 if the addition was attempted and failed, and -1 if
    // it was refused, came too early or was handed to the wizard.
    if (!FPuoiAggiungere || FRowClick_InCorso) return -1;
    FAggiungiRiga_InCorso = true;
    FRowClick_InCorso = true;
    // With the wizard the two flags stay set on purpose; NascondiWizard, or MostraWizard when it
    // cannot open one, clears them.
    if (FMostraViewAddSpeciale == 1) {
        MostraWizard();
        return -1;
    }
    // Clears both flags and passes the result through, for exits after which no view will close
    // and clear them.
    const auto annulla = [this](int32_t a_ret) {
        FAggiungiRiga_InCorso = false;
        FRowClick_InCorso = false;
        return a_ret;
    };
    // Before the first reading there is no list to add to.
    if (!FModelli || !FViewModelFactory) return annulla(-1);
    std::unique_ptr<TModel_Base> model = FModelli->CreateModel();
    if (!model || !FModelli->CanAdd()) return annulla(0);
    // The view model is built while the model is still owned here, and its id is read before both
    // are moved into their lists.
    std::unique_ptr<TListView_Row_ViewModel_Base> vm = FViewModelFactory->Model_to_ViewModel(model.get());
    if (!vm) return annulla(0);
    const int32_t vmId = vm->ViewModelId();
    // If the model is refused, the local view model is simply destroyed: no row has been created
    // yet.
    if (!FModelli->Add(std::move(model))) return annulla(0);
    if (FVMList) {
        // Ownership passes to FVMList; the returned pointer is the one to give to the row
        // controller.
        TListView_Row_ViewModel_Base* aggiunto = FVMList->Internal_Add(std::move(vm));
        FListViewRowController->AddItem(aggiunto, true);
        ApplicaAccessorio();
        lvElenco->SetSearchVisible(FMostraSearchBox && lvElenco->Count() > 1);
    } else {
        // Without a view model list, one is built from all the models, which by now include the
        // new one.
        FVMList = FViewModelFactory->ModelList_to_ViewModelList(FModelli.get());
        RicostruisciElenco();
        (void)FListViewRowController->SelectRow_ByTag(vmId);
    }
    if (FAddEditFactory) {
        if (!ApriAddEditView(vmId)) {
            // No add/edit view: the new row is not kept.
            (void)EliminaRiga(vmId, false);
            return annulla(0);
        }
        return vmId;  // the flags stay set until the view closes
    }
    return annulla(vmId);
}

// --- deleting ---

void TFrame_ElencoBasePerAddEdit::RicevutoComandoDaBarraInferiore(uint8_t a_codice) {
    // Code 0 adds, 1 starts the selection of rows to delete, 2 confirms it and 3 cancels it;
    // others are ignored. The list's mode is checked before the delay, so a command that does not
    // fit the current mode starts nothing.
    switch (a_codice) {
        case 0:
            (void)AggiungiRiga();
            break;
        case 1:
            if (FPuoiEliminare && !lvElenco->EditMode())
                TTimerOneShot::Start(30, this, [this] {
                    (void)FListViewRowController->ImpostaEditMode(true);
                    MostraIstruzioniElimina(true);
                });
            break;
        case 2:
            if (lvElenco->EditMode())
                TTimerOneShot::Start(30, this, [this] {
                    MostraIstruzioniElimina(false);
                    Internal_EliminaRighe_ConConferma();
                });
            break;
        case 3:
            if (lvElenco->EditMode())
                TTimerOneShot::Start(30, this, [this] {
                    (void)FListViewRowController->ImpostaEditMode(false);
                    ChiudiModalitaBarra();
                    MostraIstruzioniElimina(false);
                });
            break;
        default:
            break;
    }
}

void TFrame_ElencoBasePerAddEdit::Internal_EliminaRighe_ConConferma() {
    // With nothing ticked, confirming just leaves the delete mode, without a question.
    const QList<int32_t> tags = FListViewRowController->GetCheckedItemsArray_Tag();
    if (tags.isEmpty()) {
        TerminaModalitaEliminazione();
        return;
    }
    QString domanda;
    // One row is asked about by name, or by a general text if it has none; several are asked about
    // by number, so three ticked rows put 3 into text 87.
    if (tags.size() == 1) {
        const TListView_Row_ViewModel_Base* vm = FVMList ? FVMList->Find_ByViewModelId(tags.first()) : nullptr;
        const QString nome = vm && !vm->Text().isEmpty() ? vm->Text() : TTraduci::Id(85);
        domanda = Format(TTraduci::Id(86), {nome});
    } else {
        domanda = Format(TTraduci::Id(87), {int(tags.size())});
    }
    const auto dialog = TDialogService::Get();
    const QPointer<TFrame_ElencoBasePerAddEdit> vivo(this);
    // Without a dialog service the answer counts as no, so nothing is deleted unconfirmed. The
    // frame may be gone when the question returns, hence the check before any member is used.
    const bool si = dialog && dialog->ChiediSiNo(domanda);
    if (!vivo) return;
    if (si)
        EliminaRighe(tags);
    else
        TerminaModalitaEliminazione();
}

void TFrame_ElencoBasePerAddEdit::EliminaRighe(const QList<int32_t>& a_tags) {
    bool errore = false;
    lvElenco->BeginUpdate();
    // Works from the last tag to the first: 4, 7, 9 are deleted as 9, 7, 4. A row that fails does
    // not stop the others, and tags of 0 or less are skipped.
    for (qsizetype i = a_tags.size() - 1; i >= 0; --i)
        if (a_tags.at(i) > 0 && !EliminaRiga(a_tags.at(i), true)) errore = true;
    lvElenco->EndUpdate();
    TerminaModalitaEliminazione();
    lvElenco->SetSearchVisible(FMostraSearchBox && lvElenco->Count() > 1);
    // One message covers the whole batch, shown after the list has been released from its update
    // and has left the delete mode.
    if (errore) {
        const auto* fonte = dynamic_cast<const IViewRepository_UltimoErrore*>(FRepository.get());
        const QString motivo = fonte ? fonte->UltimoErrore() : QString();
        SegnalaErrore(motivo.isEmpty() ? TTraduci::Id(37) : motivo);
    }
}

bool TFrame_ElencoBasePerAddEdit::EliminaRiga(int32_t a_viewModelId, bool a_salva) {
    const TListView_Row_ViewModel_Base* vm = FVMList ? FVMList->Find_ByViewModelId(a_viewModelId) : nullptr;
    // The id is copied because the view model is destroyed further down, while the id is still
    // needed for the repository and the model list.
    const QString modelId = vm ? vm->ModelId() : QString();
    if (!modelId.isEmpty() && FModelli) {
        // False is returned only when the repository fails to delete. A model that may not be
        // deleted, or a row that is not found, gives true and causes no error message.
        const TModel_Base* model = FModelli->Find(modelId);
        if (model && !model->PuoiEliminare()) return true;  // kept on purpose, not a failure
    }
    // The stored model goes first: a refused deletion leaves the row where it is.
    if (a_salva && !modelId.isEmpty() && FRepository) {
        bool ok = false;
        try {
            ok = FRepository->Delete(modelId);
        } catch (const std::exception&) {
            ok = false;
        }
        if (!ok) return false;
    }
    // Model, view model and visible row are removed together, so that no row is left pointing at
    // missing data.
    if (!modelId.isEmpty() && FModelli) (void)FModelli->Delete(modelId);
    if (FVMList) FVMList->Delete(a_viewModelId);
    (void)FListViewRowController->DeleteRow(a_viewModelId);
    return true;
}

void TFrame_ElencoBasePerAddEdit::TerminaModalitaEliminazione() {
    (void)FListViewRowController->ImpostaEditMode(false);
    FListViewRowController->DeselezionaRiga();
    ChiudiModalitaBarra();
}

// --- information bar ---

void TFrame_ElencoBasePerAddEdit::AnimaAltezzaInfo(int a_altezza, QEasingCurve::Type a_curva) {
    // A running animation is dropped first; otherwise two of them would set the height in turn.
    if (FAnimazioneAltezzaInfo) {
        FAnimazioneAltezzaInfo->stop();
        delete FAnimazioneAltezzaInfo;
    }
    FAnimazioneAltezzaInfo = new QVariantAnimation(this);
    // Starting from the current height avoids a jump: if a collapse is interrupted at 45,
    // reopening runs from 45 to 89.
    FAnimazioneAltezzaInfo->setStartValue(lyInfoSuperiore->height());
    FAnimazioneAltezzaInfo->setEndValue(a_altezza);
    FAnimazioneAltezzaInfo->setDuration(kDurataMs);
    FAnimazioneAltezzaInfo->setEasingCurve(a_curva);
    // The fixed height is what the column's layout follows, so the list below grows or shrinks at
    // each step.
    connect(FAnimazioneAltezzaInfo, &QVariantAnimation::valueChanged, lyInfoSuperiore,
            [this](const QVariant& a_v) { lyInfoSuperiore->setFixedHeight(a_v.toInt()); });
    FAnimazioneAltezzaInfo->start();
}

void TFrame_ElencoBasePerAddEdit::MostraIstruzioniElimina(bool a_mostra) {
    // The two panels cross-fade, and the one that appears is raised so that it also gets the taps.
    TKitControlHelper::AnimaOpacita(rIstruzioniElimina, a_mostra ? 1.0 : 0.0, kDurataMs);
    TKitControlHelper::AnimaOpacita(rInfo, a_mostra ? 0.0 : 1.0, kDurataMs);
    if (a_mostra)
        rIstruzioniElimina->raise();
    else
        rInfo->raise();
    // If the user had closed the bar it reopens for the delete instructions and collapses again
    // afterwards; otherwise its height is already right and only the panels change.
    if (FBarraIstruzioniNascostaDallUtente) {
        AnimaAltezzaInfo(a_mostra ? kAltezzaInfo : 1, a_mostra ? QEasingCurve::InOutQuad : QEasingCurve::Linear);
        TKitControlHelper::AnimaOpacita(lyInfoSuperiore, a_mostra ? 1.0 : 0.0, kDurataMs);
    }
}

void TFrame_ElencoBasePerAddEdit::rInfoClick() {
    // Remembered so that MostraIstruzioniElimina knows the bar is collapsed and has to be opened
    // for the delete instructions.
    FBarraIstruzioniNascostaDallUtente = true;
    AnimaAltezzaInfo(1, QEasingCurve::InOutQuad);
    TKitControlHelper::AnimaOpacita(lyInfoSuperiore, 0.0, kDurataMs);
}

// --- back button ---

void TFrame_ElencoBasePerAddEdit::sbtnIndietroClick() {
    // Only the first press counts until PreparaPerAnimazioneDiIngresso resets the flag; a second
    // would send another close message.
    if (FOnClosePremuto) return;
    FOnClosePremuto = true;
    FListViewRowController->ListView_ClearItems();
    TUtilita_FMX_ParentHelper::DefocusControl(this);
    // The close is queued, so the click handler returns before anyone reacts to it, possibly by
    // destroying the frame. The id is captured by value, and Qt drops the queued call if this is
    // destroyed first.
    const QString id = FUniqueViewId;
    QMetaObject::invokeMethod(
        this, [id] { TViewMessage::SendClose(id, true); }, Qt::QueuedConnection);
}

// --- the add-package wizard ---

void TFrame_ElencoBasePerAddEdit::MostraWizard() {
    lyContenitoreElenco->hide();
    if (!FView_WizardAggiungiPacchetto) {
        QWidget* form = TUtilita_FMX_ParentHelper::GetParentForm(this, true);
        if (!g_wizardFactory || !form) {
            // Nothing to show the wizard with: the list comes back as it was.
            lyContenitoreElenco->show();
            FAggiungiRiga_InCorso = false;
            FRowClick_InCorso = false;
            return;
        }
        // The wizard may report its end after this frame is gone; the weak pointer then makes the
        // callback do nothing.
        const QPointer<TFrame_ElencoBasePerAddEdit> vivo(this);
        FView_WizardAggiungiPacchetto = g_wizardFactory(this, true, [vivo](bool a_aggiunto, const QString&) {
            if (vivo) vivo->NascondiWizard(a_aggiunto);
        });
        // The factory may return no view; the column and both flags are restored, or adding and
        // row taps would stay blocked.
        if (!FView_WizardAggiungiPacchetto) {
            lyContenitoreElenco->show();
            FAggiungiRiga_InCorso = false;
            FRowClick_InCorso = false;
            return;
        }
        // The wizard belongs to the form so that it can cover all of it. It is therefore not
        // destroyed as a child of this frame, and PrimaDiChiamareFree frees it explicitly.
        FView_WizardAggiungiPacchetto->setParent(form);
    }
    QWidget* wizard = FView_WizardAggiungiPacchetto.data();
    TKitControlHelper::ImpostaAllineamento(wizard, TKitAllineamento::Contents);
    wizard->raise();
    // There is no slide, but the wizard still gets the notice before it is shown and the one
    // after, in the order an animated entry would give.
    TQBX_ViewHelper::PreparaPerAnimazioneDiIngresso(wizard);
    TKitControlHelper::ImpostaOpacita(wizard, 1.0);
    wizard->show();
    TQBX_ViewHelper::AnimazioneDiIngressoTerminata(wizard);
}

void TFrame_ElencoBasePerAddEdit::NascondiWizard(bool a_aggiunto) {
    lyContenitoreElenco->show();
    // Releases what AggiungiRiga left set, before anything else can fail or return.
    FAggiungiRiga_InCorso = false;
    FRowClick_InCorso = false;
    // The list is read again because this frame does not receive the added data, only the fact
    // that something was added.
    if (a_aggiunto) ImpostaModelliDaRepository();
    QWidget* wizard = FView_WizardAggiungiPacchetto.data();
    if (!wizard) return;
    TQBX_ViewHelper::PreparaPerAnimazioneDiUscita(wizard);
    wizard->hide();
    TKitControlHelper::ImpostaOpacita(wizard, 0.0);
    TQBX_ViewHelper::AnimazioneDiUscitaTerminata(wizard);
    wizard->lower();
    TKitControlHelper::ImpostaAllineamento(wizard, TKitAllineamento::None);
    wizard->setGeometry(0, 0, 1, 1);
    // This method runs inside the wizard's own callback, so freeing the wizard here would destroy
    // an object whose code is still on the stack. It is hidden and shrunk now and freed 30 ms
    // later; the next opening creates a new one.
    TTimerOneShot::Start(30, this, [this] {
        if (QWidget* w = FView_WizardAggiungiPacchetto.data()) {
            FView_WizardAggiungiPacchetto = nullptr;
            TQBX_ViewHelper::FreeAndNilView(w);
        }
    });
}
