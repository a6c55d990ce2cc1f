/*
 * Configures the quick package buttons of a beach: which package a button carries and what text it
 * shows. FTc holds three pages: the button list, the detail of one button and the package chooser.
 * PreparaPerAnimazioneDiIngresso runs first and fills the beach box, then
 * AnimazioneDiAperturaTerminata loads the file into FCfg and RiempiElenco lists the chosen beach's
 * buttons. A tapped row opens through ApriDettaglio, and SpeedButton1Click writes the
 * configuration back. FCfg_Items and FRow_InEditazione_Weak point into FCfg, so they must be
 * cleared before it is replaced or released.
 */
#include "UI/Impostazioni/Frame_PacchettoSelezioneVeloce_Cfg_Unit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

#include "Modelli/Scheda/AddBooking_PulsantiVeloci_Cfg_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Impostazioni/Impostazioni_Pagine_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/TQBX_ComboBoxController_Unit.h"
#include "UI/Catalogo/Frame_Pacchetti_ElencoEmbedded_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_PacchettoSelezioneVeloce_Cfg_Unit_detail {
QToolButton* Bottone(TKitToolbar* a_bar, const QString& a_nome, const QString& a_testo) {
    QToolButton* b = a_bar->CreaPulsante(a_nome, 0xFF1E90FF);
    b->setText(a_testo);
    return b;
}
// Builds a warning label that starts hidden; the load and save steps show it when they have an
// error to report.
QLabel* Avviso(QWidget* a_parent, const QString& a_nome) {
    auto* l = new QLabel(a_parent);
    l->setObjectName(a_nome);
    l->setWordWrap(true);
    l->setStyleSheet(u"color: #B22222; background: #FFF0F0; padding: 8px;"_s);
    l->hide();
    return l;
}
// Gives a null QImage both for a null package and for a package without a picture, so callers need
// a single isNull test.
QImage ImmaginePacchetto(const TPacchetto* a_p) {
    const QImage* img = a_p ? a_p->Bitmap() : nullptr;
    return img ? *img : QImage();
}
}  // namespace Frame_PacchettoSelezioneVeloce_Cfg_Unit_detail

namespace PSV_D = Frame_PacchettoSelezioneVeloce_Cfg_Unit_detail;

// FCfg gets a default configuration at once because RiempiElenco uses it without a null test, and
// a beach can be chosen before the file has been loaded.
TFrame_PacchettoSelezioneVeloce_Cfg::TFrame_PacchettoSelezioneVeloce_Cfg(QWidget* a_owner)
    : QWidget(a_owner), FCfg(TAddBooking_PulsantiVeloci_Cfg_Factory::CreateDefault()) {
    setObjectName(u"Frame_PacchettoSelezioneVeloce_Cfg"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_PacchettoSelezioneVeloce_Cfg { background: #F4F4F4; }"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    FTc = new TImpostazioni_Pagine(this);
    root->addWidget(FTc);

    // --- the list of the beach's buttons
    FTiList = new QWidget(FTc);
    auto* ll = new QVBoxLayout(FTiList);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->setSpacing(6);
    auto* barList = new TKitToolbar(FTiList);
    barList->Titolo()->setText(u"Pulsanti veloci Pacchetti"_s);
    QToolButton* indietro = PSV_D::Bottone(barList, u"sbtnList_ToolbarBack"_s, u"Indietro"_s);
    barList->SetPulsanteSinistro(indietro);
    ll->addWidget(barList);
    auto* rigaSpiaggia = new QHBoxLayout();
    rigaSpiaggia->setContentsMargins(12, 4, 12, 4);
    auto* txtSpiaggia = new QLabel(TTraduci::Id(2323), FTiList);
    txtSpiaggia->setObjectName(u"txtSpiaggia"_s);
    FCmb = new QComboBox(FTiList);
    FCmb->setObjectName(u"cmbSpiaggia"_s);
    FCmb->setMinimumWidth(220);
    rigaSpiaggia->addWidget(txtSpiaggia);
    rigaSpiaggia->addWidget(FCmb, 1);
    ll->addLayout(rigaSpiaggia);
    FErroreLettura = PSV_D::Avviso(FTiList, u"txtErroreLettura"_s);
    ll->addWidget(FErroreLettura);
    FNonSelezionata = new QLabel(FTiList);
    FNonSelezionata->setObjectName(u"txtSpiaggiaNonSelezionata"_s);
    FNonSelezionata->setAlignment(Qt::AlignCenter);
    FNonSelezionata->setStyleSheet(u"color: #808080; font-size: 15px; padding: 16px;"_s);
    ll->addWidget(FNonSelezionata);
    FLv = new TQBX_ListView(FTiList);
    FLv->setObjectName(u"lv"_s);
    FLv->SetItemHeight(56);
    FLv->SetImageSize(QSizeF(44, 44));
    ll->addWidget(FLv, 1);
    FTc->addWidget(FTiList);

    // --- one button
    FTiDetail = new QWidget(FTc);
    auto* ld = new QVBoxLayout(FTiDetail);
    ld->setContentsMargins(0, 0, 0, 0);
    ld->setSpacing(10);
    auto* barDet = new TKitToolbar(FTiDetail);
    FTitoloDetail = barDet->Titolo();
    FTitoloDetail->setObjectName(u"lblToolbarDetail"_s);
    QToolButton* annullaDet = PSV_D::Bottone(barDet, u"sbtnDetail_Back"_s, u"Annulla"_s);
    QToolButton* salvaDet = PSV_D::Bottone(barDet, u"SpeedButton1"_s, u"Salva"_s);
    barDet->SetPulsanteSinistro(annullaDet);
    barDet->SetPulsanteDestro(salvaDet);
    ld->addWidget(barDet);
    auto* corpo = new QWidget(FTiDetail);
    auto* lc = new QVBoxLayout(corpo);
    lc->setContentsMargins(16, 4, 16, 4);
    lc->setSpacing(10);
    FErroreScrittura = PSV_D::Avviso(corpo, u"txtErroreScrittura"_s);
    lc->addWidget(FErroreScrittura);
    // Card sets this pointer through its reference argument; the package row is added to it
    // further down.
    QVBoxLayout* cardP = nullptr;
    lc->addWidget(TImpostazioni_Ui::Card(corpo, u"Pacchetto"_s, cardP));
    auto* rigaP = new QHBoxLayout();
    FLblPacchetto = new QLabel(corpo);
    FLblPacchetto->setObjectName(u"lblPacchetto"_s);
    FLblPacchetto->setStyleSheet(u"font-weight: bold;"_s);
    QToolButton* scegli = new QToolButton(corpo);
    scegli->setObjectName(u"SpeedButton2"_s);
    scegli->setText(u"Seleziona pacchetto"_s);
    QToolButton* cestino = new QToolButton(corpo);
    cestino->setObjectName(u"SpeedButton5"_s);
    cestino->setText(u"Elimina"_s);
    cestino->setToolTip(u"Nessun pacchetto"_s);
    rigaP->addWidget(FLblPacchetto, 1);
    rigaP->addWidget(scegli);
    rigaP->addWidget(cestino);
    cardP->addLayout(rigaP);
    QVBoxLayout* cardT = nullptr;
    lc->addWidget(TImpostazioni_Ui::Card(corpo, u"Testo del pulsante"_s, cardT));
    FEdt = new QLineEdit(corpo);
    FEdt->setObjectName(u"edtDisplayText"_s);
    FEdt->setPlaceholderText(u"Vuoto: il nome del pacchetto"_s);
    cardT->addWidget(FEdt);
    QVBoxLayout* cardA = nullptr;
    lc->addWidget(TImpostazioni_Ui::Card(corpo, u"Anteprima"_s, cardA));
    auto* pulsante = new QWidget(corpo);
    pulsante->setObjectName(u"rPacchettoRapido1"_s);
    pulsante->setAttribute(Qt::WA_StyledBackground, true);
    // The #name selector keeps the blue background and rounded corners on the preview button
    // itself, so the labels inside do not inherit them.
    pulsante->setStyleSheet(u"#rPacchettoRapido1 { background: #1E90FF; border-radius: 10px; }"_s);
    pulsante->setFixedSize(180, 72);
    auto* lpuls = new QHBoxLayout(pulsante);
    FPreviewImg = new QLabel(pulsante);
    FPreviewImg->setObjectName(u"imgPacchettoRapido1"_s);
    FPreviewImg->setFixedSize(48, 48);
    FPreviewImg->setScaledContents(true);
    FPreviewText = new QLabel(pulsante);
    FPreviewText->setObjectName(u"txtPacchettoRapido1"_s);
    FPreviewText->setWordWrap(true);
    FPreviewText->setStyleSheet(u"color: white; font-weight: bold;"_s);
    lpuls->addWidget(FPreviewImg);
    lpuls->addWidget(FPreviewText, 1);
    cardA->addWidget(pulsante, 0, Qt::AlignHCenter);
    lc->addStretch(1);
    ld->addWidget(corpo, 1);
    FTc->addWidget(FTiDetail);

    // --- the package chooser
    FTiSeleziona = new QWidget(FTc);
    auto* ls = new QVBoxLayout(FTiSeleziona);
    ls->setContentsMargins(0, 0, 0, 0);
    auto* barSel = new TKitToolbar(FTiSeleziona, 56);
    FTitoloSeleziona = barSel->Titolo();
    FTitoloSeleziona->setObjectName(u"lblSelectPacket_Toolbar_Title"_s);
    QToolButton* salvaSel = PSV_D::Bottone(barSel, u"SpeedButton3"_s, u"Salva"_s);
    QToolButton* annullaSel = PSV_D::Bottone(barSel, u"SpeedButton4"_s, u"Annulla"_s);
    barSel->SetPulsanteSinistro(annullaSel);
    barSel->SetPulsanteDestro(salvaSel);
    ls->addWidget(barSel);
    FView_ElencoPacchetti = new TFrame_Pacchetti_ElencoEmbedded(FTiSeleziona);
    ls->addWidget(FView_ElencoPacchetti, 1);
    FTc->addWidget(FTiSeleziona);

    FComboBoxController_Spiaggia = std::make_unique<TQBX_ComboBoxController>();
    FComboBoxController_Spiaggia->Associa(FCmb);
    // The handler runs inside the exception guard. The index it passes on is not used by
    // SpiaggiaScelta, since RiempiElenco reads the current index from the box.
    FComboBoxController_Spiaggia->OnNuovoElementoSelezionatoProc = [this](TQBX_ComboBoxController*, int32_t a_i, int64_t) {
        TUIExceptionGuard::Esegui(u"PacchettoSelezioneVeloce.Spiaggia"_s, [&] { SpiaggiaScelta(a_i); });
    };

    connect(indietro, &QToolButton::clicked, this, [this] { sbtnList_ToolbarBackClick(); });
    connect(FLv, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* a_i) { lvItemClick(a_i); });
    connect(annullaDet, &QToolButton::clicked, this, [this] { sbtnDetail_BackClick(); });
    connect(salvaDet, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    // textEdited fires for typing but not for setText or clear, so code that changes the box
    // itself has to see to the preview on its own, as ApriDettaglio does.
    connect(FEdt, &QLineEdit::textEdited, this, [this] { edtDisplayTextTyping(); });
    connect(scegli, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(salvaSel, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(annullaSel, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(cestino, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    // A tap in the chooser just records the package id; nothing changes on the button until
    // SpeedButton3Click confirms it.
    FView_ElencoPacchetti->FOnItemClick = [this](TFrame_Pacchetti_ElencoEmbedded*, const QString& a_id) { PacchettoToccato(a_id); };
}

TFrame_PacchettoSelezioneVeloce_Cfg::~TFrame_PacchettoSelezioneVeloce_Cfg() = default;

TQBX_ListView* TFrame_PacchettoSelezioneVeloce_Cfg::lvPacchetti() const { return FView_ElencoPacchetti->lvElenco(); }

// The id is created on the first request and kept, so later calls on the same frame return the
// same text.
QString TFrame_PacchettoSelezioneVeloce_Cfg::GetUniqueViewId() {
    if (FViewUniqueId.isEmpty()) FViewUniqueId = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    return FViewUniqueId;
}

// The controller is told and destroyed first, then the pointers into the configuration are
// dropped, and FCfg itself goes last. The frame cannot be opened again afterwards, because
// PreparaPerAnimazioneDiIngresso uses the controller without a null test.
void TFrame_PacchettoSelezioneVeloce_Cfg::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    if (FComboBoxController_Spiaggia) FComboBoxController_Spiaggia->PrimaDiChiamareFree();
    FComboBoxController_Spiaggia.reset();
    FCfg_Items.clear();
    FRow_InEditazione_Weak = nullptr;
    FCfg.reset();
    setParent(nullptr);
}

// First step of an opening: releases the click guards, returns to the list page and rebuilds the
// beach box. The configuration file is read later, in AnimazioneDiAperturaTerminata.
void TFrame_PacchettoSelezioneVeloce_Cfg::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    FGestioneEliminaInCorso = false;
    FChiusuraInCorso = false;
    FListViewClickInCorso = false;
    FTc->VaiA(FTiList, false);
    // The beaches of the project as it is now.
    FComboBoxController_Spiaggia->BeginUpdate();
    FCmb->clear();
    // FSpiaggeIds runs parallel to the box: entry i of FCmb is the beach with id FSpiaggeIds[i].
    // Both are emptied and filled together, and RiempiElenco relies on that match.
    FSpiaggeIds.clear();
    if (const TTopologia* t = TCalvexa::Instance().Topologia())
        for (const TSpiaggia* s : t->Spiagge()->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_NonOrdinare)) {
            FSpiaggeIds.append(s->Id);
            // A beach without a name is listed by its id, so the entry is never blank for that
            // reason and the indexes stay aligned.
            FCmb->addItem(s->Nome.isEmpty() ? s->Id : s->Nome);
        }
    // A lone beach is chosen for the user; with none, or with two or more, the index is -1 and the
    // page asks for a choice.
    FCmb->setCurrentIndex(FSpiaggeIds.size() == 1 ? 0 : -1);
    FComboBoxController_Spiaggia->EndUpdate();
}

void TFrame_PacchettoSelezioneVeloce_Cfg::AnimazioneDiAperturaTerminata() {
    FGestioneEliminaInCorso = false;
    FChiusuraInCorso = false;
    FRowVm_InEditazione_ViewModelId = -1;
    // This pointer and FCfg_Items refer to items of the configuration about to be replaced, so
    // both are emptied before FCfg is assigned.
    FRow_InEditazione_Weak = nullptr;
    FLv->Items()->Clear();
    FCfg_Items.clear();
    TAddBooking_PulsantiVeloci_Cfg_LoadResult esito;
    FCfg = TAddBooking_PulsantiVeloci_Cfg_Factory::LoadFromFile_or_Default(esito);
    // Remembered until a save succeeds, because WriteToLocalFile is told through it that the
    // existing file could not be read.
    FFileIlleggibile = esito.ReadFailed;
    if (esito.ReadFailed) {
        FErroreLettura->setText(
            u"Il file dei pulsanti veloci non può essere letto: %1\nAl prossimo salvataggio il file attuale verrà conservato come \"fast_buttons_cfg.json.bak\"."_s
                .arg(esito.Message));
        FErroreLettura->show();
    } else {
        FErroreLettura->clear();
        FErroreLettura->hide();
    }
    RiempiElenco();
}

void TFrame_PacchettoSelezioneVeloce_Cfg::SpiaggiaScelta(int) { RiempiElenco(); }

// Rebuilds the button rows for the beach now selected. It serves the first load, a change of beach
// and the return from a save, and it replaces FCfg_Items each time.
void TFrame_PacchettoSelezioneVeloce_Cfg::RiempiElenco() {
    const int i = FCmb->currentIndex();
    // With no selection the index is -1 and the id becomes empty, which leads to the hint instead
    // of the list. The upper bound protects the lookup if the box and the ids differ in length.
    FSpiaggiaId = i >= 0 && i < FSpiaggeIds.size() ? FSpiaggeIds[i] : QString();
    FCfg_Items.clear();
    FLv->BeginUpdate();
    FLv->Items()->Clear();
    if (FSpiaggiaId.isEmpty()) {
        FNonSelezionata->setText(TTraduci::Id(2324));
        FNonSelezionata->show();
    } else {
        FNonSelezionata->clear();
        FNonSelezionata->hide();
        (void)FCfg->PacketCfg()->AssicuraPulsantiPerSpiaggia(FSpiaggiaId);
        // The result of FindList is used without a null test, so the call above that ensures the
        // beach's buttons has to come first.
        FCfg_Items = FCfg->PacketCfg()->FindList(FSpiaggiaId)->ToArray();
        for (TPacchetto_SelezioneVeloce_Item* b : std::as_const(FCfg_Items)) {
            TQBX_ListViewItem* r = FLv->Items()->Add();
            // The tag links the row to its item: lvItemClick passes it on and Trova looks it up.
            // Tags of 0 or less are ignored there.
            r->SetTag(b->ViewModelId());
            r->SetAccessory(TQBX_ListItemAccessory::More);
            // A button without a package still gets a row, so it can be tapped and assigned; at
            // position 3 it reads "Pulsante 3:   NON USATO".
            if (!b->PacchettoId.isEmpty()) {
                r->SetText(Format(u"Pulsante %d:   %s"_s, {b->PosizioneOrdinaleB1, b->RisolviDisplayText()}));
                const QImage img = PSV_D::ImmaginePacchetto(b->RisolviPacchetto());
                if (!img.isNull()) r->SetBitmap(img);
            } else {
                r->SetText(Format(u"Pulsante %d:   %s"_s, {b->PosizioneOrdinaleB1, u"NON USATO"_s}));
            }
        }
    }
    FLv->EndUpdate();
}

// Searches the items listed at present. An id from an earlier list, or the initial -1, may match
// nothing, so callers must handle null.
TPacchetto_SelezioneVeloce_Item* TFrame_PacchettoSelezioneVeloce_Cfg::Trova(int32_t a_id) const {
    for (TPacchetto_SelezioneVeloce_Item* b : FCfg_Items)
        if (b->ViewModelId() == a_id) return b;
    return nullptr;
}

void TFrame_PacchettoSelezioneVeloce_Cfg::lvItemClick(TQBX_ListViewItem* a_item) {
    if (FListViewClickInCorso || !a_item || a_item->IsHeaderOrFooter() || a_item->Tag() <= 0) return;
    // The id is kept instead of the row, because the list may be rebuilt before the timer fires;
    // ApriDettaglio then looks the item up afresh.
    const int32_t id = int32_t(a_item->Tag());
    FListViewClickInCorso = true;
    TTimerOneShot::Start(60, this, [this, id] {
        FListViewClickInCorso = false;
        ApriDettaglio(id);
    });
}

void TFrame_PacchettoSelezioneVeloce_Cfg::ApriDettaglio(int32_t a_id) {
    TPacchetto_SelezioneVeloce_Item* b = Trova(a_id);
    if (!b) return;
    FRowVm_InEditazione_ViewModelId = a_id;
    FRow_InEditazione_Weak = b;
    FTitoloDetail->setText(Format(u"Pulsante %d"_s, {b->PosizioneOrdinaleB1}));
    // Text stored on a button without a package is not shown, in line with the list, which calls
    // such a button unused.
    FEdt->setText(b->PacchettoId.isEmpty() ? QString() : b->DisplayText);
    FErroreScrittura->clear();
    FErroreScrittura->hide();
    // Has to follow the two steps that set the edited item and the text box, since the preview is
    // made from both.
    AggiornaAnteprima();
    FTc->VaiA(FTiDetail, true);
    TTimerOneShot::Start(60, this, [this] {
        // The user may already have left the detail page when the timer fires, and the focus must
        // not go to a hidden box.
        if (FTc->currentWidget() == FTiDetail) FEdt->setFocus();
    });
}

// Redraws the package name, picture and button text from the edited item and the text box. With no
// item, or when its package cannot be resolved, all three are cleared.
void TFrame_PacchettoSelezioneVeloce_Cfg::AggiornaAnteprima() {
    const TPacchetto* p = FRow_InEditazione_Weak ? FRow_InEditazione_Weak->RisolviPacchetto() : nullptr;
    if (p) {
        FLblPacchetto->setText(p->Nome());
        const QImage img = PSV_D::ImmaginePacchetto(p);
        if (img.isNull())
            FPreviewImg->clear();
        else
            FPreviewImg->setPixmap(QPixmap::fromImage(img));
        // Typed text wins over the package name: an empty box previews the name, and typing
        // "Famiglia" previews "Famiglia".
        FPreviewText->setText(FEdt->text().isEmpty() ? FRow_InEditazione_Weak->RisolviNomePacchetto() : FEdt->text());
    } else {
        FLblPacchetto->clear();
        FPreviewText->clear();
        FPreviewImg->clear();
    }
}

void TFrame_PacchettoSelezioneVeloce_Cfg::edtDisplayTextTyping() { AggiornaAnteprima(); }

void TFrame_PacchettoSelezioneVeloce_Cfg::SpeedButton2Click() {
    if (!FRow_InEditazione_Weak) return;
    FTitoloSeleziona->setText(u"Seleziona pacchetto\nper pulsante "_s + QString::number(FRow_InEditazione_Weak->PosizioneOrdinaleB1));
    // The earlier choice is forgotten together with the list selection below, so confirming
    // without a new tap does nothing.
    FPacchettoId_Selezionato_InViewSelezionaPacchetti.clear();
    // The chooser is refilled at each opening, so it shows the packages the project holds at that
    // moment.
    FView_ElencoPacchetti->AggiornaDaElenco(TCalvexa::Instance().Pacchetti());
    FView_ElencoPacchetti->lvElenco()->SetItemIndex(-1);
    TTimerOneShot::Start(80, this, [this] { FTc->VaiA(FTiSeleziona, false); });
}

void TFrame_PacchettoSelezioneVeloce_Cfg::PacchettoToccato(const QString& a_id) {
    FPacchettoId_Selezionato_InViewSelezionaPacchetti = a_id;
}

void TFrame_PacchettoSelezioneVeloce_Cfg::SpeedButton3Click() {
    // With nothing tapped the chooser stays open and the button keeps its package;
    // SpeedButton4Click is the way out.
    if (FPacchettoId_Selezionato_InViewSelezionaPacchetti.isEmpty()) return;
    // Copied so that a tap arriving before the timer fires cannot change the package being
    // confirmed.
    const QString id = FPacchettoId_Selezionato_InViewSelezionaPacchetti;
    TTimerOneShot::Start(80, this, [this, id] {
        ImpostaPacchetto(id);
        FTc->VaiA(FTiDetail, false);
    });
}

void TFrame_PacchettoSelezioneVeloce_Cfg::SpeedButton4Click() {
    TTimerOneShot::Start(80, this, [this] { FTc->VaiA(FTiDetail, false); });
}

// Puts the package id straight into the item held by FCfg, in memory, and refreshes the preview.
// The display text instead waits in FEdt until SpeedButton1Click, and the file is written there
// too.
void TFrame_PacchettoSelezioneVeloce_Cfg::ImpostaPacchetto(const QString& a_id) {
    FLblPacchetto->clear();
    if (FRow_InEditazione_Weak) FRow_InEditazione_Weak->PacchettoId = a_id;
    AggiornaAnteprima();
}

// An empty id marks the button as unused. ImpostaPacchetto refreshes the preview, and the text box
// is emptied after it.
void TFrame_PacchettoSelezioneVeloce_Cfg::SpeedButton5Click() {
    FPacchettoId_Selezionato_InViewSelezionaPacchetti.clear();
    ImpostaPacchetto(QString());
    FEdt->clear();
}

void TFrame_PacchettoSelezioneVeloce_Cfg::SpeedButton1Click() {
    // The item is looked up again by its id among those listed, and nothing is written if it is
    // not found.
    TPacchetto_SelezioneVeloce_Item* b = Trova(FRowVm_InEditazione_ViewModelId);
    if (!b) return;
    b->DisplayText = FEdt->text();
    QString errore;
    // FCfg is written as a whole, not just the edited button. On failure FFileIlleggibile keeps
    // its value, so the next attempt passes the same flag.
    if (!TAddBooking_PulsantiVeloci_Cfg_Factory::WriteToLocalFile(FCfg.get(), FFileIlleggibile, errore)) {
        // Nothing is lost: the page stays open with the edits, and says why.
        FErroreScrittura->setText(u"Salvataggio non riuscito.\n"_s + errore);
        FErroreScrittura->show();
        return;
    }
    // The file now holds a configuration this frame wrote, so the earlier read error no longer
    // applies and its warning is hidden.
    FFileIlleggibile = false;
    FErroreLettura->hide();
    FErroreScrittura->hide();
    FRow_InEditazione_Weak = nullptr;
    // The list is rebuilt before the page change, so it already shows the new text and picture
    // when it appears.
    RiempiElenco();
    TornaAllElenco();
}

// Serves both a finished save and a cancel; the row selection is dropped before the list page
// returns.
void TFrame_PacchettoSelezioneVeloce_Cfg::TornaAllElenco() {
    TTimerOneShot::Start(50, this, [this] {
        FLv->SetItemIndex(-1);
        FTc->VaiA(FTiList, true, true);
    });
}

void TFrame_PacchettoSelezioneVeloce_Cfg::sbtnDetail_BackClick() { TornaAllElenco(); }

void TFrame_PacchettoSelezioneVeloce_Cfg::sbtnList_ToolbarBackClick() {
    if (FChiusuraInCorso) return;
    // Stays set after the callback has run; the next PreparaPerAnimazioneDiIngresso releases it,
    // so repeated clicks give one close per showing.
    FChiusuraInCorso = true;
    TTimerOneShot::Start(200, this, [this] {
        if (FOnCloseProc) FOnCloseProc();
    });
}
