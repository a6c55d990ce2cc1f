/*
 * Edits one package through a working copy: the part pages change the copy, saving validates it
 * and copies it back into the caller's object, and cancelling just drops it. The host calls
 * ImpostaModello, then PreparaPerAnimazioneDiIngresso, then AnimazioneDiAperturaTerminata, and the
 * copy exists only after the last of these. A tap on a row or resource starts a short one-shot
 * timer that opens a page over the whole frame, and FAddEditView_Aperta keeps it to one open part
 * at a time. When a page closes, the lists are refreshed at once and the page is hidden a little
 * later. The two functions at the end set up the generic list view, once for managing packages and
 * once for picking one.
 */
#include "UI/Catalogo/Frame_Pacchetti_AddEdit_Unit.h"
#include "UI/Catalogo/Catalogo_Intestazione_Unit.h"

#include <QLabel>
#include <QPointer>
#include <exception>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "UI/Catalogo/Frame_Pacchetti_ElencoPartiDelModello_Nuovo_Unit.h"
#include "UI/Catalogo/Frame_Pacchetto_AddEdit_Elementi_Risorsa_Unit.h"
#include "UI/Catalogo/Frame_Pacchetto_ElencoRisorseNelPacchetto_Unit.h"
#include "UI/Catalogo/PacchettiListViewController_Unit.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/ListView_Row_ViewModel_Helper_Unit.h"
#include "UI/Kit/TFrame_Separatore_TestoELineaOrizzontale_Unit.h"
#include "UI/Kit/TQBX_VirtualKeyboardUtils_Unit.h"
#include "UI/Catalogo/Frame_ElementoAddEdit_SelezionaImmagineOColore_Unit.h"
#include "UI/Catalogo/Frame_Pacchetto_AddEdit_Elemento_Nome_Unit.h"
#include "UI/Catalogo/Frame_Pacchetto_AddEdit_Elemento_Prezzo_Unit.h"
#include "Modelli/Scheda/Pacchetti_Scheda_Elemento_ViewModel_Factory_NUOVO_Unit.h"
#include "Modelli/Scheda/Pacchetti_ViewModel_Factory_Unit.h"
#include "App/Pacchetti_ViewRepository_Unit.h"
#include "App/Pacchetto_AddEdit_Logic_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Pacchetti_AddEdit_Unit_detail {

using Q = TPacchetti_Scheda_Elemento_Quale_NUOVO_Enum;

// Takes the shared catalogue heading and overrides its title style, so that the text is white on
// the blue gradient of tiMain.
TFrame_Separatore_TestoELineaOrizzontale* Intestazione(QWidget* a_parent, const QString& a_testo) {
    auto* h = Catalogo_CreaIntestazione(a_parent, a_testo);
    h->Titolo()->setStyleSheet(u"color: white; font-size: 14px; font-weight: bold; background: transparent;"_s);
    return h;
}

// Takes the pointer by reference so that the member itself becomes null, which lets LiberaPagine
// run again without harm. A page that was never opened is null and is skipped. The page is
// detached before the deferred delete, so it is no longer a child of the frame while it waits for
// the event loop.
template <class T>
void Libera(T*& a_page) {
    if (!a_page) return;
    a_page->PrimaDiChiamareFree();
    a_page->hide();
    a_page->setParent(nullptr);
    a_page->deleteLater();  // it may be the sender of the close being handled
    a_page = nullptr;
}

}  // namespace Frame_Pacchetti_AddEdit_Unit_detail

namespace Frame_Pacchetti_AddEdit_D = Frame_Pacchetti_AddEdit_Unit_detail;

// Builds the widgets once, without a model. sbVert ends up hidden and stays so until
// AnimazioneDiAperturaTerminata shows it.
TFrame_Pacchetti_AddEdit::TFrame_Pacchetti_AddEdit(QWidget* a_owner, bool a_usePrice) : QWidget(a_owner), FUsePrice(a_usePrice) {
    namespace D = Frame_Pacchetti_AddEdit_D;
    setObjectName(u"Frame_Pacchetti_AddEdit"_s);
    // Identifies this frame in the close message that Chiudi sends when no FOnCloseProc is set.
    FUniqueViewId = TQBX_GUIDHelper::NewGUID_AsString();
    FValidazioneEditazione = std::make_unique<TValidazioneEditazione>();
    // Go-between for the image page: AddEditView_Show fills it from the working copy, and
    // AddEditView_Chiusa writes it back with SalvaSeNecessario.
    FModelloPerViewImmagineOColore = std::make_unique<TView_SelezionaImmagineOColore_Modello_Pacchetto>();

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    rBack = new QWidget(this);
    rBack->setObjectName(u"rBack"_s);
    rBack->setAttribute(Qt::WA_StyledBackground, true);
    rBack->setStyleSheet(u"#rBack { background: #808080; }"_s);
    lay->addWidget(rBack);
    auto* bl = new QHBoxLayout(rBack);
    bl->setContentsMargins(0, 0, 0, 0);
    tc = new QStackedWidget(rBack);
    tc->setObjectName(u"tc"_s);
    // The content stops growing at 600 pixels and the layout centres it: in a frame 1000 wide, 200
    // pixels of rBack's grey show on each side.
    tc->setMaximumWidth(600);
    bl->addWidget(tc);

    tiMain = new QWidget(tc);
    tiMain->setObjectName(u"tiMain"_s);
    tiMain->setAttribute(Qt::WA_StyledBackground, true);
    tiMain->setStyleSheet(u"#tiMain { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #44A7F9, stop:1 #17619F); }"_s);
    QVBoxLayout* ml = nullptr;
    // Fills ml and both buttons by reference, so it must run before ml->addWidget and the connect
    // calls below.
    tbSuperiore = TKitToolbar::CreaInCima(tiMain, 44, ml, sbtnIndietro, sbtnAnnulla);
    tbSuperiore->SetTitoloGrassetto();
    sbVert = new QScrollArea(tiMain);
    sbVert->setObjectName(u"sbVert"_s);
    sbVert->setWidgetResizable(true);
    sbVert->setFrameShape(QFrame::NoFrame);
    sbVert->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbVert->setStyleSheet(u"QScrollArea { background: transparent; }"_s);
    auto* contenuto = new QWidget(sbVert);
    contenuto->setObjectName(u"sbVertContenuto"_s);
    contenuto->setStyleSheet(u"#sbVertContenuto { background: transparent; }"_s);
    auto* cl = new QVBoxLayout(contenuto);
    cl->setContentsMargins(12, 8, 12, 12);
    cl->setSpacing(0);
    FView_Intestazione_CaratteristicheDelPacchetto = D::Intestazione(contenuto, TTraduci::Id(348));
    cl->addWidget(FView_Intestazione_CaratteristicheDelPacchetto);
    FView_ElencoPartiDelModello = new TFrame_Pacchetti_ElencoPartiDelModello_Nuovo(contenuto);
    FView_ElencoPartiDelModello->FOnSelect = [this](int32_t a_quale) { ParteSelezionata(a_quale); };
    cl->addWidget(FView_ElencoPartiDelModello);
    cl->addSpacing(52);
    FView_Intestazione_Risorse = D::Intestazione(contenuto, TTraduci::Id(349));
    cl->addWidget(FView_Intestazione_Risorse);
    cl->addSpacing(12);
    FView_ElencoDiRisorseNelPacchetto = new TFrame_Pacchetto_ElencoRisorseNelPacchetto(contenuto);
    FView_ElencoDiRisorseNelPacchetto->FOnApri = [this](const QString& a_id) { ApriRisorsa(a_id); };
    FView_ElencoDiRisorseNelPacchetto->FOnAggiungi = [this] { AggiungiRisorsa(); };
    // The rows are rebuilt from the working copy after a deletion; with no copy there is nothing
    // to rebuild from.
    FView_ElencoDiRisorseNelPacchetto->FOnDopoElimina = [this] {
        if (FModel_Copia) FView_ElencoDiRisorseNelPacchetto->Aggiorna(FModel_Copia.get());
    };
    cl->addWidget(FView_ElencoDiRisorseNelPacchetto);
    cl->addStretch(1);
    sbVert->setWidget(contenuto);
    ml->addWidget(sbVert, 1);
    sbVert->hide();
    tc->addWidget(tiMain);
    auto* tiPage_Price = new QWidget(tc);  // stays empty
    tiPage_Price->setObjectName(u"tiPage_Price"_s);
    tc->addWidget(tiPage_Price);
    tc->setCurrentWidget(tiMain);

    sbtnIndietro->setText(TTraduci::Id(345));
    sbtnAnnulla->setText(TTraduci::Id(346));
    tbSuperiore->Titolo()->setText(TTraduci::Id(347));
    connect(sbtnIndietro, &QToolButton::clicked, this, [this] { sbtnIndietroClick(); });
    connect(sbtnAnnulla, &QToolButton::clicked, this, [this] { sbtnAnnullaClick(); });
}

// The host may already have called PrimaDiChiamareFree; FLiberato then makes this call return at
// once.
TFrame_Pacchetti_AddEdit::~TFrame_Pacchetti_AddEdit() { PrimaDiChiamareFree(); }

// Prepares the frame for a new package, so one instance can be used again after a close. The copy
// is not made here, only the old one dropped. The frame keeps a plain pointer to the caller's
// object, which must stay alive until the save has written into it or another model is set.
void TFrame_Pacchetti_AddEdit::ImpostaModello(TObject* a_modello) {
    CheckMainThread();
    sbtnIndietro->setText(TTraduci::Id(345));
    sbtnAnnulla->setText(TTraduci::Id(346));
    tbSuperiore->Titolo()->setText(TTraduci::Id(347));
    FViewShowTimerExecuting = false;
    FViewPriceShowTimerExecuting = false;
    FModel_Copia.reset();
    FModel_Copia_Modificato = false;
    FView_ElencoPartiDelModello->Aggiorna(nullptr, FUsePrice);
    FView_ElencoDiRisorseNelPacchetto->Clear();
    // Null, or an object that is not a TPacchetto, leaves no original. No copy is then made, and
    // the part pages refuse to open.
    FModel_Originale = dynamic_cast<TPacchetto*>(a_modello);
    // A successful save or cancel leaves this flag true; clearing it here makes the two buttons
    // and the part pages work again.
    FChiusuraInCorso = false;
}

// The lists stay hidden while the frame slides in, and nothing is cloned or filled yet.
void TFrame_Pacchetti_AddEdit::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    tc->setCurrentWidget(tiMain);
    FAnimazioneDiAperturaInCorso = true;
    rBack->show();
    sbVert->hide();
}

// The clone is taken here, so edits begin from the original as it is at this moment. A second call
// would replace the copy and lose the edits made in it.
void TFrame_Pacchetti_AddEdit::AnimazioneDiAperturaTerminata() {
    FAnimazioneDiAperturaInCorso = false;
    sbVert->show();
    sbVert->raise();
    if (FModel_Originale) FModel_Copia = FModel_Originale->DeepClone();
    AggiornaViste();
}

void TFrame_Pacchetti_AddEdit::AggiornaViste() {
    FView_ElencoPartiDelModello->Aggiorna(FModel_Copia.get(), FUsePrice);
    FView_ElencoDiRisorseNelPacchetto->Aggiorna(FModel_Copia.get());
}

// Judges the working copy, not the original. SalvaViewNelModello takes the text for the user from
// the same FValidazioneEditazione, so the check has to run first.
bool TFrame_Pacchetti_AddEdit::PuoiSalvareViewNelModello() {
    return TPacchetto_AddEdit_Logic::PuoiSalvare(FModel_Copia.get(), *FValidazioneEditazione);
}

// Checks the working copy and clears the modified flag; the original is not written here but in
// sbtnIndietroClick, after this returns true. On a failed check the result is false even if there
// is no dialog service to show the reason.
bool TFrame_Pacchetti_AddEdit::SalvaViewNelModello() {
    if (!PuoiSalvareViewNelModello()) {
        if (auto d = TDialogService::Get()) d->MostraMessaggio(FValidazioneEditazione->GetShowMessageText());
        return false;
    }
    FModel_Copia_Modificato = false;
    return true;
}

// --- part pages ---

void TFrame_Pacchetti_AddEdit::ParteSelezionata(int32_t a_quale) {
    using Q = Frame_Pacchetti_AddEdit_D::Q;
    if (a_quale == int32_t(Q::Pacchetto_AddEdit_Riga_Quale_Prezzo)) {
        // The price row has its own pending flag, so a price tap and a name tap can both be
        // waiting. The first timer to fire sets FAddEditView_Aperta, and the other then finds it
        // set and opens nothing.
        if (!FUsePrice || FViewPriceShowTimerExecuting) return;
        FViewPriceShowTimerExecuting = true;
        TTimerOneShot::Start(kRitardoParteMs, this, [this] {
            // Cleared before the guarded call, so that an exception while opening the page cannot
            // leave the row blocked.
            FViewPriceShowTimerExecuting = false;
            TUIExceptionGuard::Esegui(u"Pacchetto.Prezzo"_s, [&] { AddEditView_ShowPrezzo(); });
        });
        return;
    }
    // Resources do not come through this list but through ApriRisorsa; other values are ignored.
    if (a_quale != int32_t(Q::Pacchetto_AddEdit_Riga_Quale_NomeEDescrizione) &&
        a_quale != int32_t(Q::Pacchetto_AddEdit_Riga_Quale_ImmagineOColore))
        return;
    if (FViewShowTimerExecuting) return;
    FViewShowTimerExecuting = true;
    TTimerOneShot::Start(kRitardoParteMs, this, [this, a_quale] {
        FViewShowTimerExecuting = false;
        TUIExceptionGuard::Esegui(u"Pacchetto.Parte"_s, [&] { AddEditView_Show(a_quale, QString()); });
    });
}

// Shares FViewShowTimerExecuting with the name and image rows, so a tap on one of them while a
// resource is pending is dropped, and the reverse. The id is captured by value because the
// caller's string may be gone when the timer fires.
void TFrame_Pacchetti_AddEdit::ApriRisorsa(const QString& a_risorsaId) {
    if (FViewShowTimerExecuting) return;
    FViewShowTimerExecuting = true;
    TTimerOneShot::Start(kRitardoRisorsaMs, this, [this, a_risorsaId] {
        FViewShowTimerExecuting = false;
        TUIExceptionGuard::Esegui(u"Pacchetto.Risorsa"_s,
                                  [&] { AddEditView_Show(int32_t(Frame_Pacchetti_AddEdit_D::Q::Pacchetto_AddEdit_Riga_Quale_Risorsa), a_risorsaId); });
    });
}

// Adding takes the same path, flag and delay as opening; the page just gets an empty id.
void TFrame_Pacchetti_AddEdit::AggiungiRisorsa() { ApriRisorsa(QString()); }

// Clearing FAddEditView_Weak also disarms a hide timer still pending from AddEditView_Chiusa,
// which compares its page with this pointer before touching it. FAddEditView_Aperta is left as it
// is: AddEditView_Show gets here only when it is already false.
void TFrame_Pacchetti_AddEdit::LiberaPagine() {
    namespace D = Frame_Pacchetti_AddEdit_D;
    D::Libera(FView_PorzionePacchetto_Nome);
    D::Libera(FView_PorzionePacchetto_ImmagineOColore);
    D::Libera(FView_PorzionePacchetto_Risorsa);
    D::Libera(FView_PorzionePacchetto_Prezzo);
    FAddEditView_Weak = nullptr;
    FAddEditView_Creata = false;
}

// Opens the name, image or resource page, newly built each time. The page gets its close handler
// and model while it has no parent, and is placed and shown only afterwards. If setting the model
// throws, FAddEditView_Aperta is still false, so the next tap can try again and LiberaPagine
// disposes of the half-prepared page.
void TFrame_Pacchetti_AddEdit::AddEditView_Show(int32_t a_quale, const QString& a_risorsaId) {
    using Q = Frame_Pacchetti_AddEdit_D::Q;
    if (a_quale == 0 || !FModel_Copia || FAddEditView_Aperta || FChiusuraInCorso || FLiberato) return;
    // A closed page is only hidden, so the previous one is still around and is freed here.
    LiberaPagine();
    QWidget* page = nullptr;
    // The same page seen through three interfaces, so that the code after the branches need not
    // know its concrete class.
    IViewOnClose* onClose = nullptr;
    IViewToModel* toModel = nullptr;
    IViewAnimation* anim = nullptr;
    if (a_quale == int32_t(Q::Pacchetto_AddEdit_Riga_Quale_NomeEDescrizione)) {
        FView_PorzionePacchetto_Nome = new TFrame_Pacchetto_AddEdit_Elemento_Nome(nullptr);
        page = FView_PorzionePacchetto_Nome;
        onClose = FView_PorzionePacchetto_Nome;
        toModel = FView_PorzionePacchetto_Nome;
        anim = FView_PorzionePacchetto_Nome;
    } else if (a_quale == int32_t(Q::Pacchetto_AddEdit_Riga_Quale_ImmagineOColore)) {
        FView_PorzionePacchetto_ImmagineOColore = new TFrame_ElementoAddEdit_SelezionaImmagineOColore(nullptr);
        FView_PorzionePacchetto_ImmagineOColore->SetTitolo(TTraduci::Id(353));
        page = FView_PorzionePacchetto_ImmagineOColore;
        onClose = FView_PorzionePacchetto_ImmagineOColore;
        toModel = FView_PorzionePacchetto_ImmagineOColore;
        anim = FView_PorzionePacchetto_ImmagineOColore;
    } else if (a_quale == int32_t(Q::Pacchetto_AddEdit_Riga_Quale_Risorsa)) {
        FView_PorzionePacchetto_Risorsa = new TFrame_Pacchetto_AddEdit_Elementi_Risorsa(nullptr);
        page = FView_PorzionePacchetto_Risorsa;
        onClose = FView_PorzionePacchetto_Risorsa;
        toModel = FView_PorzionePacchetto_Risorsa;
        anim = FView_PorzionePacchetto_Risorsa;
    } else {
        return;
    }
    FAddEditView_Creata = true;
    FAddEditView_RigaQuale = a_quale;
    FAddEditView_RisorsaId = a_risorsaId;
    FAddEditView_Weak = page;
    onClose->SetOnClose([this](int32_t, bool) {
        TUIExceptionGuard::Esegui(u"Pacchetto.ParteChiusa"_s, [this] { AddEditView_Chiusa(); });
    });
    if (a_quale == int32_t(Q::Pacchetto_AddEdit_Riga_Quale_ImmagineOColore)) {
        // This page edits the go-between object, not the working copy, so its changes reach the
        // copy only when AddEditView_Chiusa runs.
        FModelloPerViewImmagineOColore->CopiaDatiDa(FModel_Copia.get());
        toModel->ImpostaModello(FModelloPerViewImmagineOColore.get());
    } else if (a_quale == int32_t(Q::Pacchetto_AddEdit_Riga_Quale_Risorsa)) {
        // args lives on the stack until the end of this block: the page must take what it needs
        // during the call and not keep the address.
        TFrame_Pacchetto_AddEdit_Elementi_Risorsa::TSetModelArgs args;
        args.FPacchetto = FModel_Copia.get();
        args.FRisorsaId = a_risorsaId;
        toModel->ImpostaModello(&args);
    } else {
        toModel->ImpostaModello(FModel_Copia.get());
    }
    FAddEditView_Aperta = true;
    page->setParent(this);
    page->setGeometry(rect());
    page->raise();
    page->show();
    // No animation runs here: the page already has its final geometry, and the two steps are
    // called back to back so that it goes through its usual opening sequence.
    anim->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
    anim->AnimazioneDiAperturaTerminata();
}

// Unlike the other pages, the price page is kept and reused on later openings, until opening
// another part frees it through LiberaPagine. It is shown after a second delay, and only then
// given the model.
void TFrame_Pacchetti_AddEdit::AddEditView_ShowPrezzo() {
    using Q = Frame_Pacchetti_AddEdit_D::Q;
    if (!FUsePrice || !FModel_Copia || FAddEditView_Aperta || FChiusuraInCorso || FLiberato) return;
    if (!FView_PorzionePacchetto_Prezzo) {
        FView_PorzionePacchetto_Prezzo = new TFrame_Pacchetto_AddEdit_Elemento_Prezzo(this);
        FView_PorzionePacchetto_Prezzo->hide();
        FView_PorzionePacchetto_Prezzo->SetOnClose([this](int32_t, bool) {
            TUIExceptionGuard::Esegui(u"Pacchetto.PrezzoChiuso"_s, [this] { AddEditView_Chiusa(); });
        });
    }
    // Taken now, so that a second part cannot open while the page is being laid out.
    FAddEditView_Aperta = true;
    FAddEditView_Creata = true;
    FAddEditView_RigaQuale = int32_t(Q::Pacchetto_AddEdit_Riga_Quale_Prezzo);
    FAddEditView_RisorsaId.clear();
    FAddEditView_Weak = FView_PorzionePacchetto_Prezzo;
    // Becomes null by itself if the page is deleted during the delay, so the timer can tell.
    QPointer<TFrame_Pacchetto_AddEdit_Elemento_Prezzo> page(FView_PorzionePacchetto_Prezzo);
    TTimerOneShot::Start(kRitardoPaginaPrezzoMs, this, [this, page] {
        TUIExceptionGuard::Esegui(u"Pacchetto.PrezzoMostra"_s, [&] {
            if (!page || page != FAddEditView_Weak || !FModel_Copia) return;
            page->setGeometry(rect());
            page->ImpostaModello_30gen2017(FModel_Copia.get());
            page->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
            page->raise();
            page->show();
            // This page alone hides the main content behind it; AddEditView_Chiusa shows it again.
            tc->hide();
            page->AnimazioneDiAperturaTerminata();
        });
    });
}

// Runs in two stages: the data and rows are updated at once, while the page is hidden by a timer,
// since this call comes from the page itself. FAddEditView_Aperta stays true in between, so no
// other part can open and free the page that is closing.
void TFrame_Pacchetti_AddEdit::AddEditView_Chiusa() {
    using Q = Frame_Pacchetti_AddEdit_D::Q;
    FView_ElencoPartiDelModello->DeselezionaRiga();
    if (FAddEditView_Aperta) {
        const int32_t quale = FAddEditView_RigaQuale;
        // The image page reports through SalvaSeNecessario whether the copy changed. Closing any
        // other page counts as a change, because the close arguments are not passed on to here.
        if (quale == int32_t(Q::Pacchetto_AddEdit_Riga_Quale_ImmagineOColore))
            FModel_Copia_Modificato = FModelloPerViewImmagineOColore->SalvaSeNecessario(FModel_Copia.get());
        else
            FModel_Copia_Modificato = true;
        if (FModel_Copia_Modificato) {
            try {
                FView_ElencoPartiDelModello->AggiornaRiga(quale);
                FView_ElencoDiRisorseNelPacchetto->Aggiorna(FModel_Copia.get());
            } catch (const std::exception&) {
                // If refreshing the single row or the resources fails, both lists are rebuilt from
                // the copy instead.
                AggiornaViste();
            }
        }
    }
    // Remembered now and compared with FAddEditView_Weak in the timer before it is used, because
    // LiberaPagine may have released the page by then.
    QWidget* page = FAddEditView_Weak;
    TTimerOneShot::Start(kRitardoChiusuraParteMs, this, [this, page] {
        TUIExceptionGuard::Esegui(u"Pacchetto.ParteNascondi"_s, [&] {
            tc->show();
            FAddEditView_Aperta = false;
            FAddEditView_RigaPrecedenteQuale = FAddEditView_RigaQuale;
            FAddEditView_RigaQuale = 0;
            FAddEditView_RisorsaId.clear();
            if (page && page == FAddEditView_Weak) {
                // FAddEditView_Weak is a plain QWidget, so the animation interface has to be found
                // by a cross-cast.
                if (auto* a = dynamic_cast<IViewAnimation*>(page)) {
                    a->PreparaPerAnimazioneDiUscita();
                    a->AnimazioneDiUscitaTerminata();
                }
                page->hide();
                // Parks the page outside the frame: with a width of 1024 it goes to x = 1034. The
                // price page gets its geometry back from rect() when it is opened again.
                page->move(width() + 10, 0);
            }
        });
    });
}

void TFrame_Pacchetti_AddEdit::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    // Part pages lie over the frame outside its layout, so they must be resized by hand. A closed
    // page is skipped and stays parked.
    if (FAddEditView_Weak && FAddEditView_Aperta) FAddEditView_Weak->setGeometry(rect());
}

// --- Save and Cancel ---

void TFrame_Pacchetti_AddEdit::sbtnIndietroClick() {
    if (FChiusuraInCorso || FLiberato) return;
    // Set before the timer starts, so that a second tap, the Cancel button or a part page waiting
    // to open is refused from this moment on.
    FChiusuraInCorso = true;
    TTimerOneShot::Start(kRitardoPulsanteMs, this, [this] {
        // Stays false if validation refuses or something throws before the copy is released; the
        // flag is then cleared below and the user can go on editing.
        bool chiuso = false;
        TUIExceptionGuard::Esegui(u"Pacchetto.Salva"_s, [&] {
            TQBX_VirtualKeyboardUtils::RimuoviFocused(this);
            TQBX_VirtualKeyboardUtils::HideVirtualKeyboard();
            if (!SalvaViewNelModello()) return;
            // Copies into the caller's object instead of replacing it, so pointers that others
            // hold to the package stay valid and see the new values.
            if (FModel_Originale && FModel_Copia) FModel_Originale->DeepCopyFrom(FModel_Copia.get());
            FModel_Copia.reset();
            // Set before Chiudi, because the copy is already gone and editing cannot resume. When
            // it is true, no member is touched after Chiudi returns.
            chiuso = true;
            Chiudi(true);
        });
        if (!chiuso) FChiusuraInCorso = false;
    });
}

void TFrame_Pacchetti_AddEdit::sbtnAnnullaClick() {
    if (FChiusuraInCorso || FLiberato) return;
    // The same flag as for saving, so whichever button is tapped first wins.
    FChiusuraInCorso = true;
    TTimerOneShot::Start(kRitardoPulsanteMs, this, [this] {
        bool chiuso = false;
        TUIExceptionGuard::Esegui(u"Pacchetto.Annulla"_s, [&] {
            TQBX_VirtualKeyboardUtils::RimuoviFocused(this);
            TQBX_VirtualKeyboardUtils::HideVirtualKeyboard();
            // Dropping the copy is all the undo there is: the original has not been touched since
            // it was cloned.
            FModel_Copia.reset();
            chiuso = true;
            Chiudi(false);
        });
        if (!chiuso) FChiusuraInCorso = false;
    });
}

// Empties both lists, then reports the close one way only: through FOnCloseProc if the host set
// it, otherwise by a message with FUniqueViewId. The report comes last, so nothing of the frame is
// used after the host has reacted.
void TFrame_Pacchetti_AddEdit::Chiudi(bool a_salvato) {
    FView_ElencoDiRisorseNelPacchetto->Clear();
    FView_ElencoPartiDelModello->Aggiorna(nullptr, FUsePrice);
    if (FOnCloseProc)
        FOnCloseProc(a_salvato);
    else
        TViewMessage::SendClose(FUniqueViewId, a_salvato);
}

void TFrame_Pacchetti_AddEdit::PrimaDiChiamareFree() {
    if (FLiberato) return;
    // Set first: buttons and part openings still waiting on a timer check it and do nothing more.
    FLiberato = true;
    FOnCloseProc = nullptr;
    FModel_Originale = nullptr;
    // The headings leave their parent here, so they are freed here.
    for (TFrame_Separatore_TestoELineaOrizzontale** h : {&FView_Intestazione_CaratteristicheDelPacchetto, &FView_Intestazione_Risorse}) {
        if (!*h) continue;
        (*h)->PrimaDiChiamareFree();
        // The loop goes over the addresses of the members, so the members themselves become null
        // and not just a local copy.
        delete *h;
        *h = nullptr;
    }
    if (FView_ElencoPartiDelModello) FView_ElencoPartiDelModello->PrimaDiChiamareFree();
    if (FView_ElencoDiRisorseNelPacchetto) FView_ElencoDiRisorseNelPacchetto->PrimaDiChiamareFree();
    LiberaPagine();
    // Released last, after the lists and pages that were given a pointer to it.
    FModel_Copia.reset();
}

// -------------------------------------------------------------------------------------------------

TFrame_ElencoBasePerAddEdit* TView_Pacchetti::CreateView(QWidget* a_owner) {
    auto* v = new TFrame_ElencoBasePerAddEdit(a_owner);
    v->setObjectName(u"View_Pacchetti"_s);
    v->SetRepository(std::make_unique<TPacchetti_ViewRepository>());
    v->SetViewModelFactory(std::make_unique<TPacchetti_ViewModel_Factory>(nullptr, 0));
    // With this factory the list can open a view to add or edit a package; the selection list
    // below is built without one.
    v->SetAddEditFactory(std::make_unique<TPacchetti_AddEditView_Factory>());
    // The controller is built around the list widget inside v, so v must exist first.
    v->SetListViewController(TListView_Row_ViewModel_Helper::Create<TPacchettiListViewController>(v->LvElenco()));
    v->SetTitolo(TTraduci::Id(366));
    v->SetPuoiAggiungere(true);
    v->SetPuoiEliminare(true);
    v->SetMostraSearchBox(true);
    v->SetColoreToolbar(0xFF1452A2, 0xFFFFFFFF);
    v->SetMostraViewAddSpeciale(TFrame_ElencoBasePerAddEdit::WizardAggiungiPacchettoInstallato() ? 1 : 0);
    return v;
}

// List for choosing one package: no adding, deleting or editing. A tap sends a message carrying
// a_requestId, by which the caller recognises its answer, and then closes the list. It is created
// without a parent, so the caller has to place it or delete it.
TFrame_ElencoBasePerAddEdit* TView_Pacchetti::CreateView_SelectOne(const QString& a_requestId) {
    auto* v = new TFrame_ElencoBasePerAddEdit(nullptr);
    v->setObjectName(u"View_Pacchetti_Seleziona"_s);
    v->SetRepository(std::make_unique<TPacchetti_ViewRepository>());
    v->SetViewModelFactory(std::make_unique<TPacchetti_ViewModel_Factory>(nullptr, 0));
    v->SetListViewController(TListView_Row_ViewModel_Helper::Create<TPacchettiListViewController>(v->LvElenco()));
    v->SetTitolo(TTraduci::Id(367));
    v->SetPuoiAggiungere(false);
    v->SetPuoiEliminare(false);
    v->SetMostraSearchBox(true);
    v->SetColoreToolbar(0xFF1452A2, 0xFFFFFFFF);
    v->SetItemClick_MessageId(a_requestId);
    v->SetItemClick_ChiudiDopoInvioMessaggio(true);
    return v;
}
