/*
 * Lets the operator pick an earlier guest for the booking being built, from the current season or
 * from the imported previous one. The current season is read whole once through the read
 * controller and then filtered in memory at each search; the previous season comes from local JSON
 * files that an import writes on a pool thread. Both pages end in Seleziona, which keeps a private
 * clone of the booking, and the "Seleziona" button hands that clone to FOnRigaPO_Click before the
 * frame closes. PreparaPerAnimazioneDiIngresso must run before each showing, because Close leaves
 * the frame in a closing state that ignores searches and further closes.
 */
#include "UI/AggiungiPrenotazione/Frame_AddBooking_ClientiElenco_Unit.h"

#include <QCoreApplication>
#include <algorithm>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>

#include "Modelli/Scheda/AddBooking_ClientiElenco_Unit.h"
#include "App/AddBooking_PrevSeason_Unit.h"
#include "App/ClientRestRequest_PrevVersionData_Executor_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Modelli/Prenotazione/ClientiElenco_Filtro_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Impostazioni/Impostazioni_Pagine_Unit.h"
#include "UI/Importa_DaV2019_AV2020/Frame_ImportedBooking_ListView_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedVersionManager_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevServerVersionLocalJSONFileNames_Unit.h"
#include "UI/Kit/FrameTwoOptionButtons_Unit.h"
#include "UI/Kit/KitRitorno_Unit.h"
#include "UI/Kit/Frame_PriceList_PacketNotSelected_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Kit/TQBX_RettangoloSemitrasparenteDiAttesa_Unit.h"
#include "UI/Kit/TQBX_VirtualKeyboardUtils_Unit.h"
#include "Modelli/Spiaggia/PO_Array_Controller_Unit.h"
#include "Data/PO_DbRead_Controller_Unit.h"
#include "Data/Prenotazioni_Repository_Model_SelectFilter_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_AddBooking_ClientiElenco_Unit_detail {
// The parent given here owns the button through Qt, so callers keep a pointer only when they need
// the button later.
QToolButton* Bottone(QWidget* a_parent, const QString& a_nome, const QString& a_testo) {
    auto* b = new QToolButton(a_parent);
    b->setObjectName(a_nome);
    b->setText(a_testo);
    b->setMinimumHeight(32);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// The import from the LAN server through the server's own command.
class TEsecutoreServer final : public IPrevVersionData_Executor {
public:
    bool CheckExists(bool& a_exists, int32_t& a_year, QString& a_message) override {
        const bool ok = FExec.CheckExists(a_exists, a_year);
        // Why the request got no answer, so that the operator can tell.
        a_message = FExec.LastSendMessage();
        return ok;
    }
    // The path that FExec returns is dropped: after the import the frame works out the file names
    // again through TPrevSeason_FileNames.
    bool Read(QString& a_message) override {
        QString path;
        return FExec.Read(path, a_message);
    }

private:
    // One executor serves both calls, so LastSendMessage in CheckExists speaks of the request just
    // made through the same object.
    TClientRestRequest_PrevVersionData_Executor FExec;
};
}  // namespace Frame_AddBooking_ClientiElenco_Unit_detail

namespace ACE_D = Frame_AddBooking_ClientiElenco_Unit_detail;

TFrame_AddBooking_ClientiElenco::TFrame_AddBooking_ClientiElenco(QWidget* a_owner, TReader a_reader)
    : QWidget(a_owner),
      FRitorno(TKitRitorno::Crea(this)),
      FAttesa(std::make_unique<TRettangoloSemitrasparenteDiAttesa_Controller>()),
      FFiltro(std::make_unique<TClientiElenco_Filtro>()),
      FPO_DbRead_Controller(std::make_unique<TPO_DbRead_Controller>(std::move(a_reader))),
      FPO_Array_Controller(std::make_unique<TPO_Array_Controller>()),
      FRigheFatte(std::make_unique<QHash<const TPrenotazione*, TAddBooking_ClientiElenco_Riga>>()) {
    setObjectName(u"Frame_AddBooking_ClientiElenco"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_AddBooking_ClientiElenco { background: #F4F4F4; }"_s);
    FFiltro->Clear();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* bar = new TKitToolbar(this);
    bar->Titolo()->setText(u"Elenco clienti"_s);
    FIndietro = bar->CreaPulsante(u"sbtnToolbarIndietro"_s, 0xFF1E90FF);
    FIndietro->setText(u"Chiudi"_s);
    bar->SetPulsanteSinistro(FIndietro);
    root->addWidget(bar);

    auto* lyPageSelector = new QWidget(this);
    lyPageSelector->setObjectName(u"lyPageSelector"_s);
    auto* lps = new QHBoxLayout(lyPageSelector);
    lps->setContentsMargins(0, 4, 0, 4);
    FViewOptionButtons = new TFrameTwoOptionButtons(lyPageSelector);
    FViewOptionButtons->HideBackground();
    FViewOptionButtons->BeginAddButtons();
    FSelectCurrentSeasonButtonNumber = FViewOptionButtons->AddButton(u"Stagione corrente"_s);
    FSelectPrevSeasonButtonNumber = FViewOptionButtons->AddButton(u"Stagione precedente"_s);
    FViewOptionButtons->EndAddButtons();
    FViewOptionButtons->SetButtonsWidth(160);
    lps->addWidget(FViewOptionButtons);
    root->addWidget(lyPageSelector);

    FTc = new TImpostazioni_Pagine(this);
    root->addWidget(FTc, 1);

    // --- current season
    FTiCorrente = new QWidget(FTc);
    auto* lc = new QVBoxLayout(FTiCorrente);
    lc->setContentsMargins(8, 4, 8, 4);
    auto* riga = new QHBoxLayout();
    FCerca = new QLineEdit(FTiCorrente);
    FCerca->setObjectName(u"edtCerca"_s);
    FCerca->setPlaceholderText(TTraduci::Id(1641));
    FCerca->setMinimumHeight(32);
    QToolButton* pulisci = ACE_D::Bottone(FTiCorrente, u"ClearEditButton_Cerca"_s, u"✕"_s);
    QToolButton* aggiorna = ACE_D::Bottone(FTiCorrente, u"sbtnAggiorna"_s, u"Cerca"_s);
    riga->addWidget(FCerca, 1);
    riga->addWidget(pulisci);
    riga->addWidget(aggiorna);
    lc->addLayout(riga);
    FLv = new TQBX_ListView(FTiCorrente);
    FLv->setObjectName(u"lv"_s);
    FLv->SetItemHeight(78);
    lc->addWidget(FLv, 1);
    FTc->addWidget(FTiCorrente);

    // --- previous season
    FTiPrecedente = new QWidget(FTc);
    auto* lpv = new QVBoxLayout(FTiPrecedente);
    lpv->setContentsMargins(8, 4, 8, 4);
    auto* rigaP = new QHBoxLayout();
    FDownload = ACE_D::Bottone(FTiPrecedente, u"sbtnPrevData_Download"_s, u"Importa da versione precedente"_s);
    QToolButton* aggiornaPrev = ACE_D::Bottone(FTiPrecedente, u"sbtnPrevData_LVUpdate"_s, u"Aggiorna"_s);
    rigaP->addWidget(FDownload);
    rigaP->addStretch(1);
    rigaP->addWidget(aggiornaPrev);
    lpv->addLayout(rigaP);
    FPrevLvContainer = new QWidget(FTiPrecedente);
    FPrevLvContainer->setObjectName(u"lyPrevData_LV_Container"_s);
    // The layout looks unused here, but View_LV_PrevBookings_Show reaches it later through
    // FPrevLvContainer->layout(). Without it that call would go through a null pointer. The same
    // holds for the layout of FPrevEmptyContainer.
    auto* lplv = new QVBoxLayout(FPrevLvContainer);
    lplv->setContentsMargins(0, 0, 0, 0);
    (void)lplv;
    lpv->addWidget(FPrevLvContainer, 1);
    FPrevEmptyContainer = new QWidget(FTiPrecedente);
    FPrevEmptyContainer->setObjectName(u"lyPrevData_Empty_Container"_s);
    auto* lpe = new QVBoxLayout(FPrevEmptyContainer);
    lpe->setContentsMargins(0, 0, 0, 0);
    lpv->addWidget(FPrevEmptyContainer, 1);
    // The two containers share the page and one of them shows at a time: the list starts hidden,
    // and View_LV_PrevBookings_Show and View_PrevBookings_Empty_Show swap them.
    FPrevLvContainer->hide();
    FTc->addWidget(FTiPrecedente);

    // --- the chosen customer
    auto* rSel = new QWidget(this);
    rSel->setObjectName(u"rSelectedBooking"_s);
    rSel->setAttribute(Qt::WA_StyledBackground, true);
    rSel->setStyleSheet(u"#rSelectedBooking { background: white; border-top: 1px solid #DCDCDC; }"_s);
    rSel->setMinimumHeight(104);
    auto* ls = new QHBoxLayout(rSel);
    auto* colSel = new QVBoxLayout();
    auto* titSel = new QLabel(u"Cliente selezionato"_s, rSel);
    titSel->setStyleSheet(u"color: #808080; font-weight: bold;"_s);
    FSelected = new QLabel(rSel);
    FSelected->setObjectName(u"txtSelectedClient"_s);
    FSelected->setWordWrap(true);
    colSel->addWidget(titSel);
    colSel->addWidget(FSelected);
    FSeleziona = ACE_D::Bottone(rSel, u"sbtnSelectBooking_CopySelected"_s, u"Seleziona"_s);
    FSeleziona->setMinimumWidth(110);
    ls->addLayout(colSel, 1);
    ls->addWidget(FSeleziona);
    root->addWidget(rSel);

    // --- the waiting screen
    FOpaque = new QWidget(this);
    FOpaque->setObjectName(u"rOpaqueScreen"_s);
    FOpaque->setAttribute(Qt::WA_StyledBackground, true);
    FOpaque->setStyleSheet(u"#rOpaqueScreen { background: rgba(255, 255, 255, 120); }"_s);
    FOpaque->hide();
    FWait = new QLabel(u"Attendere"_s, this);
    FWait->setObjectName(u"rWait"_s);
    FWait->setAttribute(Qt::WA_StyledBackground, true);
    FWait->setStyleSheet(u"#rWait { background: white; border: 1px solid #C0C0C0; border-radius: 8px; padding: 16px; font-weight: bold; }"_s);
    static_cast<QLabel*>(FWait)->setAlignment(Qt::AlignCenter);
    FWait->resize(160, 60);
    FWait->hide();

    FPO_DbRead_Controller->OnLetturaTerminata = [this] { LetturaTerminata(); };
    // The numbers compared here are the ones AddButton returned, so the order of the buttons can
    // change without touching this code. A third button needs its own branch, or its click ends in
    // the exception, which is raised inside the guard.
    FViewOptionButtons->OnOptionButtonsClickProc = [this](int32_t a_n) {
        TUIExceptionGuard::Esegui(u"AddBooking_ClientiElenco.Pagina"_s, [&] {
            if (a_n == FSelectCurrentSeasonButtonNumber)
                ShowPage_CurrentSeason();
            else if (a_n == FSelectPrevSeasonButtonNumber)
                ShowPage_PrevSeason();
            else
                throw Exception(Format(u"Not implemented. ButtonNumberB1: %d."_s, {a_n}));
        });
    };
    connect(FCerca, &QLineEdit::returnPressed, this, [this] { edtCercaReturn(); });
    // textEdited comes from typing and not from clear() or setText(), so a field cleared by code
    // leaves FFiltro->Testo as it was until Internal_UIModificata copies the text again.
    connect(FCerca, &QLineEdit::textEdited, this, [this] {
        // An edit by the operator changes the search text; the search runs on Return.
        if (FNonRispondereAlleModificheUI_Count == 0) FFiltro->Testo = FCerca->text();
    });
    connect(pulisci, &QToolButton::clicked, this, [this] { ClearEditButton_CercaClick(); });
    connect(aggiorna, &QToolButton::clicked, this, [this] { sbtnAggiornaClick(); });
    connect(FLv, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* a_i) { lvItemClick(a_i); });
    connect(FSeleziona, &QToolButton::clicked, this, [this] { sbtnSelectBooking_CopySelectedClick(); });
    connect(FIndietro, &QToolButton::clicked, this, [this] { sbtnToolbarIndietroClick(); });
    connect(aggiornaPrev, &QToolButton::clicked, this, [this] { sbtnPrevData_LVUpdateClick(); });
    connect(FDownload, &QToolButton::clicked, this, [this] { sbtnPrevData_DownloadClick(); });
    connect(FTc, &QStackedWidget::currentChanged, this, [this] { tcChange(); });
    // Runs last because it needs FSeleziona and FSelected to exist; it starts the frame with the
    // button disabled and the text for no choice.
    Seleziona(nullptr);
}

// FRitorno is released first, before the members go, because import tasks may still hold it and
// post to this frame. PrimaDiChiamareFree has usually stopped the read controller already, so that
// controller's own PrimaDiChiamareFree has to accept a second call.
TFrame_AddBooking_ClientiElenco::~TFrame_AddBooking_ClientiElenco() {
    FRitorno->Rilascia();
    if (FPO_DbRead_Controller) FPO_DbRead_Controller->PrimaDiChiamareFree();
}

// FServerMode, when set, takes precedence over the repository type. The answer is worked out at
// each call and decides both which previous-season files are looked up and which import runs, so
// the two must keep asking the same method.
bool TFrame_AddBooking_ClientiElenco::IsServerMode() const {
    if (FServerMode) return FServerMode();
    return TClientSideRepositoryFactory::CurrentRepositoryType() == TRepositoryType::rt_mORMot;
}

// The two widgets lie outside the root layout, so they are placed by hand from the frame's size at
// each call. In a frame of 400 by 600 the 160 by 60 label goes to (120, 270). FWait is raised
// after FOpaque, otherwise the veil would cover the label.
void TFrame_AddBooking_ClientiElenco::MostraAttesa(bool a_mostra) {
    FOpaque->setGeometry(rect());
    FWait->move((width() - FWait->width()) / 2, (height() - FWait->height()) / 2);
    FOpaque->setVisible(a_mostra);
    FWait->setVisible(a_mostra);
    if (a_mostra) {
        FOpaque->raise();
        FWait->raise();
    }
}

// Makes a frame that was closed usable again: while FChiusuraInCorso is true, Close and
// Internal_UIModificata return at once. No read starts here; the first search starts it.
void TFrame_AddBooking_ClientiElenco::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    FCurrentPageId = 0;
    FTc->VaiA(FTiCorrente, false);
    FViewOptionButtons->SelectOptionButton(FSelectCurrentSeasonButtonNumber, false);
    Seleziona(nullptr);
    ++FNonRispondereAlleModificheUI_Count;
    FCerca->clear();
    --FNonRispondereAlleModificheUI_Count;
    FChiusuraInCorso = false;
    FIndietro->setEnabled(true);
    FViewAnimationStateEnum = TViewAnimationState_Enum::ViewAnimationState_AnimazioneDiIngresso_InCorso;
    MostraAttesa(false);
}

void TFrame_AddBooking_ClientiElenco::AnimazioneDiAperturaTerminata() {
    FViewAnimationStateEnum = TViewAnimationState_Enum::ViewAnimationState_AnimazioneDiIngresso_Terminata;
    // In these 120 ms the operator may have changed page or closed the list, so the focus goes to
    // the search field only if it is still on screen.
    TTimerOneShot::Start(120, this, [this] {
        if (FCerca->isVisible()) FCerca->setFocus();
    });
}

void TFrame_AddBooking_ClientiElenco::PreparaPerAnimazioneDiUscita() {
    TQBX_VirtualKeyboardUtils::HideVirtualKeyboard();
    FCerca->clearFocus();
    FViewAnimationStateEnum = TViewAnimationState_Enum::ViewAnimationState_AnimazioneDiUscita_InCorso;
}

void TFrame_AddBooking_ClientiElenco::AnimazioneDiUscitaTerminata() {
    FViewAnimationStateEnum = TViewAnimationState_Enum::ViewAnimationState_AnimazioneDiUscita_Terminata;
}

// ---- current season

void TFrame_AddBooking_ClientiElenco::edtCercaReturn() { Internal_UIModificata(); }

// The counter must be back to its earlier value before Internal_UIModificata is called, since that
// method returns at once while the counter is above zero. The search with the empty text then runs
// once, from here.
void TFrame_AddBooking_ClientiElenco::ClearEditButton_CercaClick() {
    ++FNonRispondereAlleModificheUI_Count;
    FCerca->clear();
    --FNonRispondereAlleModificheUI_Count;
    Internal_UIModificata();
    TTimerOneShot::Start(60, this, [this] { FCerca->setFocus(); });
}

void TFrame_AddBooking_ClientiElenco::sbtnAggiornaClick() {
    TTimerOneShot::Start(30, this, [this] {
        TQBX_VirtualKeyboardUtils::HideVirtualKeyboard();
        FCerca->clearFocus();
        Internal_UIModificata();
    });
}

// The text is copied into the filter before the state of the read is looked at, and that order
// matters. With a finished read the rows are only filtered again from memory, so the "Cerca"
// button does not fetch newer bookings. With a read under way nothing more is started: if "Ros" is
// searched meanwhile, LetturaTerminata calls AggiornaLista, which already finds "Ros" in FFiltro.
void TFrame_AddBooking_ClientiElenco::Internal_UIModificata() {
    if (FNonRispondereAlleModificheUI_Count > 0 || FChiusuraInCorso) return;
    FFiltro->Testo = FCerca->text();
    if (FPO_DbRead_Controller->GetIsTerminato()) {
        TTimerOneShot::Start(30, this, [this] { AggiornaLista(); });
    } else if (!FPO_DbRead_Controller->GetIsLetturaInCorso()) {
        LetturaAvvia();
    }
}

// Asks for the bookings with an empty search text, whatever the operator typed, because the typed
// text is applied later by AggiornaLista. That is what lets the following searches work without
// another read. FRicercaInCorso keeps a second read from starting and stays true until
// LetturaTerminata, a failed start or Close resets it.
void TFrame_AddBooking_ClientiElenco::LetturaAvvia() {
    if (FRicercaInCorso) return;
    FRicercaInCorso = true;
    FAttesa->MostraAttesa(this, false, true, false);
    auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
    args->SetTestoGenerico(QString());
    args->SetGeneraStatoOccupazione(false);
    MostraAttesa(true);
    // Counts attempts: it goes up before ReadASync, so a read that fails to start is counted too.
    ++FNumeroLetture;
    // When the read does not start, everything set above is undone here: both waiting displays go,
    // the old rows are removed and FRicercaInCorso is reset. Leaving the flag set would block
    // later searches, because LetturaAvvia would return at its first line.
    if (!FPO_DbRead_Controller->ReadASync(args->Build(), {})) {
        MostraAttesa(false);
        FLv->Items()->Clear();
        FDict_RowTag_POId.clear();
        FRicercaInCorso = false;
        FAttesa->NascondiAttesa();
    }
}

// Takes the bookings that have a guest name out of the result and fills the list with the filter
// as it stands now. A missing result is passed on as a null list. The waiting displays are taken
// down after the rows are ready.
void TFrame_AddBooking_ClientiElenco::LetturaTerminata() {
    MostraAttesa(false);
    TRepository_Prenotazioni_Select_Result* r = FPO_DbRead_Controller->SelectResult();
    int senzaNome = 0;
    const QList<TPrenotazione*> conNome = TAddBooking_ClientiElenco_Helper::ConNomeOspite(r ? r->POList() : nullptr, senzaNome);
    FPO_Array_Controller->ClearArray();
    FPO_Array_Controller->SetArray(conNome);
    // The keys of this hash are booking addresses. Entries from an earlier read must go before
    // CreaRighe uses it, because a new booking may be allocated at an old address and would then
    // be matched with another guest's row.
    FRigheFatte->clear();
    AggiornaLista();
    FRicercaInCorso = false;
    FAttesa->NascondiAttesa();
}

// Rebuilds all the rows and drops the current choice, so after each search the operator has to tap
// a row again before "Seleziona" is enabled.
void TFrame_AddBooking_ClientiElenco::AggiornaLista() {
    const QList<TAddBooking_ClientiElenco_Riga> righe = TAddBooking_ClientiElenco_Helper::CreaRighe(*FPO_Array_Controller, *FFiltro, FRigheFatte.get());
    FLv->BeginUpdate();
    FLv->Items()->Clear();
    FDict_RowTag_POId.clear();
    for (const TAddBooking_ClientiElenco_Riga& r : righe) {
        // The tag is taken before the insertion, so the rows get 1, 2, 3 and so on: with two
        // entries already in the dictionary, the next row gets 3. The value 0 is never given to a
        // row.
        const int tag = int(FDict_RowTag_POId.size()) + 1;
        FDict_RowTag_POId.insert(tag, r.POId);
        TQBX_ListViewItem* item = FLv->Items()->Add();
        item->SetTag(tag);
        item->SetText(r.Testo);
        item->SetDetail(r.Dettaglio);
        item->DetailObject().WordWrap = true;
    }
    FLv->EndUpdate();
    Seleziona(nullptr);
}

// Goes from tag to booking id and then to the booking in the present read result, instead of
// keeping a pointer in the row. An unknown tag gives an empty id and a vanished booking gives
// null; in both cases the earlier choice stays as it is.
void TFrame_AddBooking_ClientiElenco::lvItemClick(TQBX_ListViewItem* a_item) {
    if (!a_item || a_item->IsHeaderOrFooter()) return;
    const QString id = FDict_RowTag_POId.value(int(a_item->Tag()));
    TRepository_Prenotazioni_Select_Result* r = FPO_DbRead_Controller->SelectResult();
    const TElencoDi_Prenotazione* list = r ? r->POList() : nullptr;
    if (const TPrenotazione* po = list && !id.isEmpty() ? list->Find(id) : nullptr) Seleziona(po);
}

// Sole place where the choice changes, which keeps the clone, the button and the text in step. The
// deep clone is needed because a_po belongs to the read result or to the previous-season list, and
// both can be emptied while the choice is still in use. Null means no choice.
void TFrame_AddBooking_ClientiElenco::Seleziona(const TPrenotazione* a_po) {
    if (a_po) {
        FSelectedBooking = a_po->DeepClone();
        FSeleziona->setEnabled(true);
    } else {
        FSelectedBooking.reset();
        FSeleziona->setEnabled(false);
    }
    FSelected->setText(TAddBooking_ClientiElenco_Helper::TestoSelezione(FSelectedBooking.get()).trimmed());
}

// The handler gets a pointer to the clone this frame still owns, and the next call to Seleziona
// replaces or frees it. A receiver must therefore copy what it wants to keep during the call. The
// frame closes even when no handler is set.
void TFrame_AddBooking_ClientiElenco::sbtnSelectBooking_CopySelectedClick() {
    if (FSelectedBooking && FOnRigaPO_Click) FOnRigaPO_Click(FSelectedBooking.get());
    TTimerOneShot::Start(40, this, [this] { Close(); });
}

void TFrame_AddBooking_ClientiElenco::sbtnToolbarIndietroClick() {
    TTimerOneShot::Start(60, this, [this] { Close(); });
}

// FChiusuraInCorso makes the first call count and the later ones do nothing, so two taps with two
// pending timers still close the frame once. The flag stays set until
// PreparaPerAnimazioneDiIngresso.
void TFrame_AddBooking_ClientiElenco::Close() {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    const int ritardo = TQBX_VirtualKeyboardUtils::GetDelayMs_ResetFocus_CloseKB(FCerca);
    FCerca->clearFocus();
    // The rows, the ids, the array and the prepared rows all refer to bookings of the read, so
    // they are emptied before ClearData lets go of the result.
    FLv->Items()->Clear();
    FDict_RowTag_POId.clear();
    FPO_Array_Controller->ClearArray();
    FRigheFatte->clear();
    // A read still running is abandoned: its late result is dropped, nothing waits for it.
    FPO_DbRead_Controller->ClearData();
    // An abandoned read does not reach LetturaTerminata, so its clean-up is done here. With the
    // flag left set, the next showing of the frame could not start a read.
    if (FRicercaInCorso) {
        FRicercaInCorso = false;
        FAttesa->NascondiAttesa();
        MostraAttesa(false);
    }
    // The lower bound matters because the value becomes unsigned: a delay of 0 turns into 1 ms and
    // 250 stays 250, while -1 without the bound would become 4294967295 ms. The handlers thus run
    // from the timer and not inside the call to Close.
    TTimerOneShot::Start(uint32_t(std::max(1, ritardo)), this, [this] { CloseView(); });
}

// FOnClose runs first. If its handler calls PrimaDiChiamareFree, FOnCloseProc is emptied and the
// second call is skipped.
void TFrame_AddBooking_ClientiElenco::CloseView() {
    if (FOnClose) FOnClose(0, false);
    if (FOnCloseProc) FOnCloseProc();
}

// The handlers are emptied first, so a closing timer still pending finds nobody to call. Detaching
// from the parent comes last: from then on no Qt parent deletes the frame, and whoever called this
// has to do it.
void TFrame_AddBooking_ClientiElenco::PrimaDiChiamareFree() {
    FOnClose = nullptr;
    FOnRigaPO_Click = nullptr;
    FOnCloseProc = nullptr;
    FSelectedBooking.reset();
    FDict_RowTag_POId.clear();
    if (FView_LV) FView_LV->PrimaDiChiamareFree();
    if (FPO_DbRead_Controller) FPO_DbRead_Controller->PrimaDiChiamareFree();
    if (FPO_Array_Controller) FPO_Array_Controller->PrimaDiChiamareFree();
    setParent(nullptr);
}

// ---- pages

void TFrame_AddBooking_ClientiElenco::ShowPage_CurrentSeason() {
    FCurrentPageId = 0;
    FViewOptionButtons->SelectOptionButton(FSelectCurrentSeasonButtonNumber, false);
    Seleziona(nullptr);
    ++FNonRispondereAlleModificheUI_Count;
    FCerca->clear();
    --FNonRispondereAlleModificheUI_Count;
    FTc->VaiA(FTiCorrente, true, true);
}

// VaiA changes the current page, and the resulting currentChanged signal leads to tcChange, where
// the previous-season page is prepared. The search field is cleared under the counter so that the
// change of page does not count as an edit.
void TFrame_AddBooking_ClientiElenco::ShowPage_PrevSeason() {
    FCurrentPageId = 1;
    FViewOptionButtons->SelectOptionButton(FSelectPrevSeasonButtonNumber, false);
    Seleziona(nullptr);
    ++FNonRispondereAlleModificheUI_Count;
    FCerca->clear();
    --FNonRispondereAlleModificheUI_Count;
    FTc->VaiA(FTiPrecedente, true, false);
}

// Drops the choice at each change of page, so "Seleziona" cannot hand over a customer of the page
// just left. The disk is checked only while the state is pds_NotChecked, normally at the first
// visit; later visits keep what the page was showing, such as an imported list or a failed import.
void TFrame_AddBooking_ClientiElenco::tcChange() {
    Seleziona(nullptr);
    if (FTc->currentWidget() != FTiPrecedente) return;
    FDownload->setVisible(IsServerMode());
    if (FPrevDataState == TPrevData_State::pds_NotChecked)
        View_PrevBookings_Empty_Show(PrevBookingsFileExists() ? TPrevData_State::pds_Present : TPrevData_State::pds_NotPresent);
}

// Turns a failure to work out the names into null. Callers must allow for it:
// PrevBookingsFileExists reads it as no file, and the import messages receive the null pointer.
std::unique_ptr<TPrevSeason_FileNames> TFrame_AddBooking_ClientiElenco::FileNames() const {
    try {
        return TPrevSeason_FileNames::Create(IsServerMode());
    } catch (const Exception&) {
        return nullptr;
    }
}

// Looks at the disk at each call and checks only that the file exists; its content is not read
// here.
bool TFrame_AddBooking_ClientiElenco::PrevBookingsFileExists() const {
    auto n = FileNames();
    return n && QFileInfo::exists(n->DatiJSON);
}

// Besides showing the panel it records a_state in FPrevDataState, so calling it also moves the
// page out of pds_NotChecked. With pds_Present it only announces the data: the list itself opens
// when the operator presses "Aggiorna".
void TFrame_AddBooking_ClientiElenco::View_PrevBookings_Empty_Show(TPrevData_State a_state) {
    FPrevLvContainer->hide();
    FPrevEmptyContainer->show();
    FPrevDataState = a_state;
    if (!FView_PrevData_Empty) {
        FView_PrevData_Empty = new TFrame_PriceList_PacketNotSelected(FPrevEmptyContainer);
        FPrevEmptyContainer->layout()->addWidget(FView_PrevData_Empty);
        FView_PrevData_Empty->SetIconId(134);
    }
    QString titolo;
    QString sotto;
    switch (a_state) {
        case TPrevData_State::pds_NotChecked: titolo = u"Dati della stagione precedente"_s; sotto = u"Una volta importati, i dati verranno visualizzati qui"_s; break;
        case TPrevData_State::pds_NotPresent: titolo = u"Dati non disponibili"_s; sotto = u"Per importare i dati, premere il pulsante [Importa]"_s; break;
        case TPrevData_State::pds_Present: titolo = u"Dati disponibili"_s; sotto = u"Premere il pulsante aggiorna per visualizzarli"_s; break;
        case TPrevData_State::pds_Task_Import: titolo = u"Importazione in corso"_s; sotto = u"Attendere"_s; break;
        case TPrevData_State::pds_Task_Import_ERR: titolo = u"Errore"_s; sotto = u"Importazione non riuscita"_s; break;
    }
    FView_PrevData_Empty->SetTitle(titolo);
    FView_PrevData_Empty->SetSubTitle(sotto);
}

// The list view is built at first use and kept. The first filling waits 60 ms after the view is
// created, while later calls fill it at once. Its season and filter panels are hidden because
// View_LV_PrevBookings_Fill sets the year itself.
void TFrame_AddBooking_ClientiElenco::View_LV_PrevBookings_Show() {
    FPrevEmptyContainer->hide();
    FPrevLvContainer->show();
    if (FView_LV) {
        View_LV_PrevBookings_Fill();
        return;
    }
    FView_LV = new TFrame_ImportedBooking_ListView(FPrevLvContainer);
    FPrevLvContainer->layout()->addWidget(FView_LV);
    FView_LV->rFilter_Season()->hide();
    FView_LV->rFilters()->hide();
    FView_LV->FOnBookingClick = [this](const TPrenotazione* a_po) { Seleziona(a_po); };
    TTimerOneShot::Start(60, this, [this] { View_LV_PrevBookings_Fill(); });
}

void TFrame_AddBooking_ClientiElenco::View_LV_PrevBookings_Fill() {
    if (!FView_LV) return;
    // A provider that cannot be created becomes null here, and the list is then emptied instead of
    // keeping rows that no longer match any files.
    const auto nomi = [this]() -> std::shared_ptr<const IImportPrevVersionLocalJSONFileNames> {
        try {
            return TPrevSeason_FileNames::CreateProvider(IsServerMode());
        } catch (const Exception&) {
            return nullptr;
        }
    }();
    if (!nomi) {
        FView_LV->Clear(true);
        return;
    }
    // The file names go in before Prepare, and the year comes from the same provider, so year and
    // files always belong together.
    FView_LV->SetJSONFileNames(nomi);
    FView_LV->Prepare(nomi->GetPrevSeasonYear());
}

// Checks the disk again at each press, whatever FPrevDataState says, and shows files already there
// without importing anything.
void TFrame_AddBooking_ClientiElenco::sbtnPrevData_LVUpdateClick() {
    TTimerOneShot::Start(80, this, [this] {
        if (PrevBookingsFileExists())
            View_LV_PrevBookings_Show();
        else
            View_PrevBookings_Empty_Show(TPrevData_State::pds_NotPresent);
    });
}

// The question is asked only when an import would replace files already there. Without a dialog
// service, or with a "no", the import does not start.
void TFrame_AddBooking_ClientiElenco::sbtnPrevData_DownloadClick() {
    TTimerOneShot::Start(80, this, [this] {
        if (PrevBookingsFileExists()) {
            auto d = TDialogService::Get();
            if (!d || !d->ChiediSiNo(u"Le prenotazioni della stagione precedente sono già state importate.\n\nAvviare nuovamente l'importazione ?"_s))
                return;
        }
        Import();
    });
}

// The state and the veil are set before the task starts. The veil covers the whole frame, so a
// second tap cannot reach the import button while the task runs; both import methods take it down
// in their posted function.
void TFrame_AddBooking_ClientiElenco::Import() {
    View_PrevBookings_Empty_Show(TPrevData_State::pds_Task_Import);
    MostraAttesa(true);
    if (IsServerMode())
        ImportDataFromPrevVersionDownloadFromServer();
    else
        ImportDataFromPrevEmbeddedVersionASync();
}

void TFrame_AddBooking_ClientiElenco::ImportDataFromPrevVersionDownloadFromServer() {
    // Held by a shared pointer because the function given to the thread pool must be copyable,
    // which a captured unique_ptr would prevent. A factory may return null, and the task reports
    // that as a request not available.
    std::shared_ptr<IPrevVersionData_Executor> exec(FExecutorFactory ? FExecutorFactory()
                                                                     : std::make_unique<ACE_D::TEsecutoreServer>());
    auto esito = std::make_shared<TPrevSeason_ServerImportResult>();
    // The task works on exec and esito alone and captures this only to pass it on: the frame's
    // members are touched in the function given to Posta. Keep it so, since widgets may be used
    // only on the UI thread.
    QThreadPool::globalInstance()->start([ritorno = FRitorno, exec, esito, this] {
        if (!exec) {
            esito->RequestMessage = u"Richiesta al server non disponibile."_s;
        } else {
            // Exceptions are turned into messages here because one that left the pool's function
            // would end the program.
            try {
                esito->RequestOk = exec->CheckExists(esito->DataExists, esito->Year, esito->RequestMessage);
            } catch (const std::exception& e) {
                esito->RequestOk = false;
                esito->RequestMessage = QString::fromUtf8(e.what());
            }
            if (esito->RequestOk && esito->DataExists) {
                try {
                    esito->ReadOk = exec->Read(esito->ReadMessage);
                } catch (const std::exception& e) {
                    esito->ReadOk = false;
                    esito->ReadMessage = QString::fromUtf8(e.what());
                }
            }
        }
        ritorno->Posta(u"AddBooking_ClientiElenco.Import"_s, [this, esito] {
            MostraAttesa(false);
            // New files may lie there now: the list reads them again.
            if (FView_LV) FView_LV->Clear(true);
            // There are three outcomes. With ReadOk the list opens at once. With RequestOk and
            // DataExists true but ReadOk false, the server has the data and the reading failed.
            // Otherwise there was no answer or no data, and the diagnostic text is built from
            // esito and from the file names, which may be null.
            if (esito->ReadOk) {
                TImpostazioni_Ui::Messaggio(TAddBooking_PrevSeason_Texts::Disponibili());
                FPrevDataState = TPrevData_State::pds_Present;
                View_LV_PrevBookings_Show();
            } else if (esito->RequestOk && esito->DataExists) {
                TImpostazioni_Ui::Messaggio(TAddBooking_PrevSeason_Texts::DaImportare());
                View_PrevBookings_Empty_Show(TPrevData_State::pds_Task_Import_ERR);
            } else {
                auto n = FileNames();
                TImpostazioni_Ui::Messaggio(TAddBooking_PrevSeason_Texts::DiagnosticaServer(*esito, n.get()));
                View_PrevBookings_Empty_Show(TPrevData_State::pds_Task_Import_ERR);
            }
        });
    });
}

void TFrame_AddBooking_ClientiElenco::ImportDataFromPrevEmbeddedVersionASync() {
    auto esito = std::make_shared<TPrevSeason_EmbeddedImportResult>();
    // Read here, before the task starts, so the worker receives a plain number. A year of 0 or
    // less skips the import, and the diagnostic message then gets that year in esito.
    const int32_t anno = TCurrentSeasonYearHelper::GetPrevSeasonYear();
    QThreadPool::globalInstance()->start([ritorno = FRitorno, esito, anno, this] {
        esito->Year = anno;
        if (anno > 0) {
            try {
                TImportPrevEmbeddedVersionManager m(anno);
                auto c = m.CreateImportPrevEmbeddedBookingsInLocalJSONFilesController();
                esito->ImportOk = c->ImportPrevSeasonAndCurrentSeasonBookingsInJSONFile();
                esito->Year = c->GetPrevSeasonYear();
                esito->Description = c->GetProcedureDescription();
                // The status is written only after a successful import. If the writing itself
                // throws, the catch below sets ImportOk to false, so the whole import counts as
                // failed.
                if (esito->ImportOk) m.WriteStatus_PrevEmbeddedBookingsImportedInLocalJSONFiles();
            } catch (const std::exception& e) {
                esito->ImportOk = false;
                esito->Description = QString::fromUtf8(e.what());
            }
        }
        ritorno->Posta(u"AddBooking_ClientiElenco.Import"_s, [this, esito] {
            MostraAttesa(false);
            if (FView_LV) FView_LV->Clear(true);
            auto n = FileNames();
            // A reported success is not enough: the file must also be on disk before the data are
            // announced as available.
            if (esito->ImportOk && n && QFileInfo::exists(n->DatiJSON)) {
                TImpostazioni_Ui::Messaggio(TAddBooking_PrevSeason_Texts::Disponibili());
                FPrevDataState = TPrevData_State::pds_Present;
            } else {
                TImpostazioni_Ui::Messaggio(TAddBooking_PrevSeason_Texts::DiagnosticaEmbedded(*esito, n.get()));
                FPrevDataState = TPrevData_State::pds_Task_Import_ERR;
            }
            // Runs after either outcome, unlike the server import, which goes back to the message
            // panel when it fails.
            View_LV_PrevBookings_Show();
        });
    });
}
