/*
 * Shows one price grid of a list and runs the menu commands on it. ModelToView stores the borrowed
 * list and calls Carica, which fills the combo, settles on a season, makes sure the list has an
 * entry for it and hands the grid to the grid frame. Grids are looked up again through Entry and
 * GrigliaCorrente at each use, so the season id and the combo position have to change together.
 * Menu presses pass through Comando, which delays them and lets one run at a time. Commands that
 * change the grid work on the model in place, so ViewToModel only marks the grid as used.
 */
#include "UI/Catalogo/Frame_Listino_AddEdit_GrigliaFileXDateSpeciali_Unit.h"

#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitImageLibrary_Unit.h"
#include "UI/Catalogo/Frame_POS_GrigliaPrezzi_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Listini/TListino_CopiaIncolla_GrigliaPrezzi_Unit.h"
#include "Modelli/Listini/TListino_Factory_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Listino_AddEdit_GrigliaFileXDateSpeciali_detail {

// The library's picture of that id, tinted when asked; null when the library has none.
QIcon Icona(int32_t a_iid, bool a_tinta) {
    // A failed load and an empty image both give a null icon, which callers test to choose a
    // fallback or to show text alone.
    QImage img;
    if (!TKitImageLibrary::LoadImage(a_iid, img) || img.isNull()) return QIcon();
    if (a_tinta) {
        // SourceIn replaces the colour but keeps the picture's own alpha, so the shape survives: a
        // half transparent pixel becomes half transparent blue. The conversion gives the painter a
        // format with an alpha channel to work on.
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(img.rect(), QColor(0x1E, 0x90, 0xFF));
    }
    return QIcon(QPixmap::fromImage(img));
}

QPushButton* VoceMenu(QWidget* a_parent, const QString& a_nome, int32_t a_iid, const QString& a_testo, bool a_tinta) {
    auto* b = new QPushButton(a_testo, a_parent);
    b->setObjectName(a_nome);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(40);
    // An id of 0 means no picture, and the library is not asked.
    const QIcon icona = a_iid > 0 ? Icona(a_iid, a_tinta) : QIcon();
    if (!icona.isNull()) {
        b->setIcon(icona);
        b->setIconSize(QSize(22, 22));
    }
    // The tint flag also picks the text colour: blue like the tinted picture when true, red when
    // false. Both styles grey the text when the entry is disabled.
    b->setStyleSheet(a_tinta ? u"QPushButton { text-align: left; padding-left: 12px; color: #1E90FF; }"
                               u"QPushButton:disabled { color: #A0A0A0; }"_s
                             : u"QPushButton { text-align: left; padding-left: 12px; color: #D32F2F; }"
                               u"QPushButton:disabled { color: #A0A0A0; }"_s);
    return b;
}

void PG_Messaggio(const QString& a_testo) {
    // With no dialog service the message is dropped silently.
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_testo);
}

bool PG_Chiedi(const QString& a_testo) {
    // No dialog service counts as No, so a command that needs consent changes nothing without it.
    auto d = TDialogService::Get();
    return d && d->ChiediSiNo(a_testo);
}

}  // namespace Frame_Listino_AddEdit_GrigliaFileXDateSpeciali_detail
using namespace Frame_Listino_AddEdit_GrigliaFileXDateSpeciali_detail;

TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali(
    QWidget* a_owner, TListino_GrigliaQuale_Enum a_quale)
    : QWidget(a_owner), FGrigliaPrezzi_Quale(a_quale) {
    static int s_contatore = 0;
    // The counter is shared by all pages of the process, so two pages never get the same object
    // name: the first ends in 1, the second in 2.
    setObjectName(u"Listino_AddEdit_GrigliaFileX%1"_s.arg(++s_contatore));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lySezioneSelezionaStagione = new QWidget(this);
    lySezioneSelezionaStagione->setObjectName(u"lySezioneSelezionaStagione"_s);
    // sbtnMenuClick opens the menu right under this row, so its y position follows this height.
    lySezioneSelezionaStagione->setFixedHeight(50);
    auto* sl = new QHBoxLayout(lySezioneSelezionaStagione);
    sl->setContentsMargins(8, 6, 8, 6);
    cbSelezionaStagione = new QComboBox(lySezioneSelezionaStagione);
    cbSelezionaStagione->setObjectName(u"cbSelezionaStagione"_s);
    cbSelezionaStagione->setMaximumWidth(700);
    cbSelezionaStagione->setMinimumHeight(34);
    sl->addWidget(cbSelezionaStagione, 1);
    sl->addStretch(0);
    sbtnMenu = new QPushButton(lySezioneSelezionaStagione);
    const QIcon menu = Icona(45, false);
    // The resource picture stands in when the library gives none, so the button is not left blank.
    sbtnMenu->setIcon(menu.isNull() ? QIcon(u":/UI/Immagini/Listino/img_menu_24px_1E4E79.svg"_s) : menu);
    sbtnMenu->setIconSize(QSize(24, 24));
    sbtnMenu->setObjectName(u"sbtnMenu"_s);
    sbtnMenu->setFixedWidth(80);
    sbtnMenu->setMinimumHeight(34);
    sbtnMenu->setFocusPolicy(Qt::NoFocus);
    sl->addWidget(sbtnMenu);
    lay->addWidget(lySezioneSelezionaStagione);
    lyGrigliaPrezzi = new QWidget(this);
    lyGrigliaPrezzi->setObjectName(u"lyGrigliaPrezzi"_s);
    auto* gl = new QVBoxLayout(lyGrigliaPrezzi);
    gl->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(lyGrigliaPrezzi, 1);
    lySezioneNome = new QWidget(this);
    lySezioneNome->setObjectName(u"lySezioneNome"_s);
    lySezioneNome->hide();
    lay->addWidget(lySezioneNome);

    // The menu is a child of the page but is in no layout: it floats over the grid, and
    // sbtnMenuClick places it by hand.
    PopupMenu = new QFrame(this);
    PopupMenu->setObjectName(u"PopupMenu"_s);
    PopupMenu->setFrameShape(QFrame::StyledPanel);
    PopupMenu->setStyleSheet(u"QFrame#PopupMenu { background: white; border: 1px solid #B0B0B0; border-radius: 8px; }"_s);
    auto* pl = new QVBoxLayout(PopupMenu);
    pl->setContentsMargins(6, 6, 6, 6);
    sbtnCopia = VoceMenu(PopupMenu, u"sbtnCopia"_s, 42, u"Copia"_s, true);
    sbtnIncolla = VoceMenu(PopupMenu, u"sbtnIncolla"_s, 43, u"Incolla"_s, true);
    sbtnPulisciValori = VoceMenu(PopupMenu, u"sbtnPulisciValori"_s, 46, u"Pulisci valori"_s, true);
    sbtnElimina = VoceMenu(PopupMenu, u"sbtnElimina"_s, 0, u"\u2716  Elimina"_s, false);
    sbtnRiscostruisci = VoceMenu(PopupMenu, u"sbtnRiscostruisci"_s, 0, u"Riscostruisci"_s, false);
    sbtnRiscostruisci->hide();
    for (QPushButton* b : {sbtnCopia, sbtnIncolla, sbtnPulisciValori, sbtnElimina, sbtnRiscostruisci}) pl->addWidget(b);
    PopupMenu->setFixedWidth(240);
    PopupMenu->adjustSize();
    PopupMenu->hide();

    if (PerStagione()) {
        // The activated signal comes only from the operator's choice, not from setCurrentIndex, so
        // the code can refill and move the combo without running SelezionaStagione again.
        connect(cbSelezionaStagione, qOverload<int>(&QComboBox::activated), this, [this](int a_i) {
            TUIExceptionGuard::Esegui(u"Listino_AddEdit_Griglia.Stagione"_s, [&] { SelezionaStagione(a_i); });
        });
    } else {
        // The seasonal grid belongs to the whole list, so only the combo goes; the row stays
        // because it carries the menu button.
        cbSelezionaStagione->hide();
    }
    connect(sbtnMenu, &QPushButton::clicked, this, [this] { sbtnMenuClick(); });
    connect(sbtnCopia, &QPushButton::clicked, this, [this] { sbtnCopiaClick(); });
    connect(sbtnIncolla, &QPushButton::clicked, this, [this] { sbtnIncollaClick(); });
    connect(sbtnPulisciValori, &QPushButton::clicked, this, [this] { sbtnPulisciValoriClick(); });
    connect(sbtnElimina, &QPushButton::clicked, this, [this] { sbtnEliminaClick(); });
    // This comes last because ClearView touches the combo and the menu entries, which must exist
    // by then. The grid frame does not exist yet and is skipped.
    ClearView();
}

TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::~TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali() {
    // The host may already have released the page; the flag keeps the release from running twice.
    if (!FPrimaDiChiamareFreeFatto) PrimaDiChiamareFree();
}

bool TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::PerStagione() const {
    // These two grids live in a season's entry; the seasonal one hangs directly on the list. Most
    // methods branch on this.
    return FGrigliaPrezzi_Quale == TListino_GrigliaQuale_Enum::lgq_FileXGiorni ||
           FGrigliaPrezzi_Quale == TListino_GrigliaQuale_Enum::lgq_FileXDateSpeciali;
}

TListino_Item* TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::Entry() const {
    // Null when there is no list, on the seasonal page, or when no season is picked. Don't keep
    // the pointer across a deletion.
    if (!FModelListino_Weak || !PerStagione() || FStagioneId.isEmpty()) return nullptr;
    return FModelListino_Weak->GetItem_PerStagione(FStagioneId);
}

TListino_GrigliaPrezzi* TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::GrigliaCorrente() const {
    // Null is a normal result, as after Deseleziona, and MostraGriglia passes it on to the grid
    // frame as it is.
    if (!FModelListino_Weak) return nullptr;
    switch (FGrigliaPrezzi_Quale) {
    case TListino_GrigliaQuale_Enum::lgq_FileXGiorni:
        if (TListino_Item* e = Entry()) return e->FileEGiorni();
        return nullptr;
    case TListino_GrigliaQuale_Enum::lgq_FileXDateSpeciali:
        if (TListino_Item* e = Entry()) return e->FileESpeciali();
        return nullptr;
    case TListino_GrigliaQuale_Enum::lgq_FileXStagionale: return FModelListino_Weak->Stagionali();
    default: return nullptr;
    }
}

// isHidden reads the menu's own state, so the answer holds even while the page itself is not on
// screen; isVisible would then be false.
bool TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::MenuAperto() const { return !PopupMenu->isHidden(); }

void TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::ModelToView(const QString& a_spiaggiaId, TListino_List* a_listino) {
    // The list is not owned: the page never deletes it. Everything must be set before Carica,
    // which uses the list and the beach id to create a missing entry.
    FModelListino_Weak = a_listino;
    FSpiaggiaId = a_spiaggiaId;
    FStagioneId.clear();
    FPopupMenu_BtnTimerExecuting = false;
    Carica();
}

bool TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::ViewToModel() {
    // False only when there is no list. Prices are not copied here, because the grid frame already
    // edits the model's grid.
    if (!FModelListino_Weak) return false;
    switch (FGrigliaPrezzi_Quale) {
    case TListino_GrigliaQuale_Enum::lgq_FileXGiorni: FModelListino_Weak->Info_FileXGiorni()->Usata = true; break;
    case TListino_GrigliaQuale_Enum::lgq_FileXDateSpeciali: FModelListino_Weak->Info_FileXDateSpeciali()->Usata = true; break;
    case TListino_GrigliaQuale_Enum::lgq_FileXStagionale: FModelListino_Weak->Info_FileXStagionale()->Usata = true; break;
    default: break;
    }
    return true;
}

void TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::AbilitaComandi(bool a_copia, bool a_incolla) {
    // Copy, clear and delete share one condition, as each needs a grid to act on; paste also
    // depends on what was copied.
    sbtnCopia->setEnabled(a_copia);
    sbtnPulisciValori->setEnabled(a_copia);
    sbtnElimina->setEnabled(a_copia);
    sbtnIncolla->setEnabled(a_incolla);
}

void TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::ClearView() {
    // The list pointer is kept, so a later Carica can fill the page again.
    if (PerStagione()) Deseleziona();
    AbilitaComandi(false, false);
    if (FView_GrigliaFileEDate) FView_GrigliaFileEDate->PreparaDa(nullptr);
}

void TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::Deseleziona() {
    // Combo and id are cleared together; if only one were, Entry could return the entry of a
    // season the combo no longer shows.
    cbSelezionaStagione->setCurrentIndex(-1);
    FStagioneId.clear();
}

void TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::PrimaDiChiamareFree() {
    if (FPrimaDiChiamareFreeFatto) return;
    FPrimaDiChiamareFreeFatto = true;
    // From here Entry and GrigliaCorrente return null, and the host can no longer be called back.
    FModelListino_Weak = nullptr;
    FStagioneId.clear();
    FOnListinoCambiato = nullptr;
    if (FView_GrigliaFileEDate) {
        // The grid frame gets its own release call before it is deleted; the pointer is then
        // cleared, since other methods test it.
        FView_GrigliaFileEDate->PrimaDiChiamareFree();
        delete FView_GrigliaFileEDate;
        FView_GrigliaFileEDate = nullptr;
    }
    // Once detached, the page is no longer deleted by its former parent, so whoever released it
    // must delete it.
    if (parentWidget()) setParent(nullptr);
}

void TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::AggiornaStagioni() {
    if (!PerStagione()) return;
    // The selected id is saved before clear() empties the combo.
    const QString prima = cbSelezionaStagione->currentData().toString();
    cbSelezionaStagione->clear();
    if (const TStagioni* stagioni = TCalvexa::Instance().Stagioni())
        for (const TStagione* s : stagioni->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_DataDa_ASC))
            cbSelezionaStagione->addItem(s->Nome(), s->StagioneId());
    // Filling an empty combo selects its first item by itself, so the position is always set here:
    // back to the former season, or to -1 if there was none or it is gone. FStagioneId is not
    // touched; Carica sets it afterwards.
    cbSelezionaStagione->setCurrentIndex(prima.isEmpty() ? -1 : cbSelezionaStagione->findData(prima));
}

QString TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::NomeStagione(const QString& a_id, bool& a_trovata) const {
    // The flag tells an unknown season from one whose name is empty.
    a_trovata = false;
    if (const TStagioni* stagioni = TCalvexa::Instance().Stagioni())
        if (const TStagione* s = stagioni->Find(a_id)) {
            a_trovata = true;
            return s->Nome();
        }
    return QString();
}

bool TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::PrendiOCreaEntry() {
    if (!FModelListino_Weak || FStagioneId.isEmpty()) return false;
    // An existing entry is left as it is, so calling this again does not create a second one.
    if (FModelListino_Weak->GetItem_PerStagione(FStagioneId)) return true;
    if (!TListino_Factory::CreaListinoItem(FModelListino_Weak, FSpiaggiaId, FStagioneId, true, true))
        PG_Messaggio(u"Errore durante la generazione del listino."_s);
    // The list is asked again, so the result says whether the entry is really there, whatever the
    // factory returned.
    return FModelListino_Weak->GetItem_PerStagione(FStagioneId) != nullptr;
}

void TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::MostraGriglia() {
    // The grid frame is built at the first need and then reused; later calls only give it another
    // grid.
    if (!FView_GrigliaFileEDate) {
        // Any other kind has no grid in GrigliaCorrente, so it is refused before a frame is built.
        if (FGrigliaPrezzi_Quale != TListino_GrigliaQuale_Enum::lgq_FileXGiorni &&
            FGrigliaPrezzi_Quale != TListino_GrigliaQuale_Enum::lgq_FileXDateSpeciali &&
            FGrigliaPrezzi_Quale != TListino_GrigliaQuale_Enum::lgq_FileXStagionale)
            throw Exception(u"Error Message"_s);
        FView_GrigliaFileEDate = new TFrame_POS_GrigliaPrezzi(lyGrigliaPrezzi, FGrigliaPrezzi_Quale);
        lyGrigliaPrezzi->layout()->addWidget(FView_GrigliaFileEDate);
        FView_GrigliaFileEDate->show();
        FView_GrigliaFileEDate->FModificaRighe_Text =
            u"Per modificare le righe, utilizzare la funzione: schermata principale, menu \"PROGETTO\", pulsante \"Settori e File\"."_s;
        FView_GrigliaFileEDate->FConsentiEditazioneRiga = false;
        // Columns can be edited only in the grid by days; rows in none of the three.
        FView_GrigliaFileEDate->FConsentiEditazioneColonna = FGrigliaPrezzi_Quale == TListino_GrigliaQuale_Enum::lgq_FileXGiorni;
        FView_GrigliaFileEDate->FScriviVuoto_oppure_Empty = false;
    }
    FView_GrigliaFileEDate->PreparaDa(GrigliaCorrente());
}

void TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::Carica() {
    // The combo is refilled first, because the choice below accepts only seasons found in it.
    AggiornaStagioni();
    if (!FModelListino_Weak) {
        ClearView();
        AggiornaComandi();
        return;
    }
    if (PerStagione()) {
        // The choice goes to the current season, then to the first season of the list, then to the
        // first in the combo. If the current season is C and the list has only A and B, C wins as
        // long as the combo has it, and an entry for C is then created: loading alone can add to
        // the list.
        QString scelta;
        if (const TStagioni* stagioni = TCalvexa::Instance().Stagioni())
            if (const TStagione* s = stagioni->DeterminaStagioneCorrente())
                if (cbSelezionaStagione->findData(s->StagioneId()) >= 0) scelta = s->StagioneId();
        if (scelta.isEmpty())
            for (const QString& id : FModelListino_Weak->GetStagioniId())
                if (cbSelezionaStagione->findData(id) >= 0) {
                    scelta = id;
                    break;
                }
        if (scelta.isEmpty() && cbSelezionaStagione->count() > 0) scelta = cbSelezionaStagione->itemData(0).toString();
        cbSelezionaStagione->setCurrentIndex(scelta.isEmpty() ? -1 : cbSelezionaStagione->findData(scelta));
        // The id must be set before PrendiOCreaEntry, which reads it. If creation fails, the
        // operator gets a message and the grid frame is given null.
        FStagioneId = scelta;
        (void)PrendiOCreaEntry();
    }
    MostraGriglia();
    AggiornaComandi();
}

void TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::SelezionaStagione(int a_indice) {
    cbSelezionaStagione->setCurrentIndex(a_indice);
    // Position -1 gives an empty id, so Entry returns null and the last branch empties the grid
    // and disables the commands.
    FStagioneId = a_indice >= 0 ? cbSelezionaStagione->itemData(a_indice).toString() : QString();
    if (FModelListino_Weak && PerStagione() && !FStagioneId.isEmpty()) (void)PrendiOCreaEntry();
    if (Entry()) {
        if (FView_GrigliaFileEDate) FView_GrigliaFileEDate->PreparaDa(GrigliaCorrente());
        else MostraGriglia();
        AggiornaComandi();
    } else {
        AbilitaComandi(false, false);
        if (FView_GrigliaFileEDate) FView_GrigliaFileEDate->PreparaDa(nullptr);
    }
}

void TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::AggiornaComandi() {
    bool ok = false;
    if (PerStagione())
        ok = FModelListino_Weak && Entry() && cbSelezionaStagione->currentIndex() >= 0 &&
             !cbSelezionaStagione->currentData().toString().isEmpty();
    else
        ok = FModelListino_Weak != nullptr;
    // Paste needs both a usable grid here and a copied one accepted for this page's kind.
    AbilitaComandi(ok, ok && TListino_CopiaIncolla_GrigliaPrezzi::CanPaste(FGrigliaPrezzi_Quale));
}

void TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::sbtnMenuClick() {
    if (!PopupMenu->isHidden()) {
        PopupMenu->hide();
        return;
    }
    PopupMenu->adjustSize();
    // The menu sits 8 pixels from the right edge: on a page 600 wide, 600 - 240 - 8 puts it at x
    // 352. On a page narrower than 248 it starts at 0 rather than off the left side.
    PopupMenu->move(std::max(0, width() - PopupMenu->width() - 8), lySezioneSelezionaStagione->height());
    PopupMenu->show();
    PopupMenu->raise();
}

void TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::Comando(const QString& a_nome, std::function<void()> a_fn) {
    // A press is ignored while another command waits or runs, its question to the operator
    // included, so a double tap on Elimina asks once.
    if (FPopupMenu_BtnTimerExecuting) return;
    FPopupMenu_BtnTimerExecuting = true;
    TTimerOneShot::Start(kRitardoComandoMs, this, [this, a_nome, fn = std::move(a_fn)] {
        // Taking the focus away first lets a field being edited react to losing it before the
        // command reads or changes the grid.
        if (QWidget* f = focusWidget()) f->clearFocus();
        PopupMenu->hide();
        TUIExceptionGuard::Esegui(a_nome, fn);
        FPopupMenu_BtnTimerExecuting = false;
    }, a_nome);
}

void TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::sbtnCopiaClick() {
    Comando(u"Listino_AddEdit_Griglia.Copia"_s, [this] { Copia(); });
}
void TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::sbtnIncollaClick() {
    Comando(u"Listino_AddEdit_Griglia.Incolla"_s, [this] { Incolla(); });
}
void TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::sbtnPulisciValoriClick() {
    Comando(u"Listino_AddEdit_Griglia.PulisciValori"_s, [this] { PulisciValori(); });
}
void TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::sbtnEliminaClick() {
    Comando(u"Listino_AddEdit_Griglia.Elimina"_s, [this] { Elimina(); });
}

void TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::Copia() {
    if (TListino_GrigliaPrezzi* g = GrigliaCorrente()) {
        TListino_CopiaIncolla_GrigliaPrezzi::Copy(FGrigliaPrezzi_Quale, g);
        PG_Messaggio(u"La tabella prezzi è stata copiata. Selezionare una tabella prezzi e premere Incolla"_s);
    }
    // The copy may have made paste possible, so the entries are worked out again.
    AggiornaComandi();
}

void TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::Incolla() {
    if (!TListino_CopiaIncolla_GrigliaPrezzi::CanPaste(FGrigliaPrezzi_Quale)) return;
    if (!PG_Chiedi(u"Sostituire la tabella prezzi ?"_s)) {
        AggiornaComandi();
        return;
    }
    // The grid is looked up after the question, not before, so the pointer isn't held while the
    // dialog is open.
    TListino_GrigliaPrezzi* g = GrigliaCorrente();
    if (g && TListino_CopiaIncolla_GrigliaPrezzi::Paste(FGrigliaPrezzi_Quale, g)) {
        // The paste wrote into the grid object already on show, so redrawing is enough.
        if (FView_GrigliaFileEDate) FView_GrigliaFileEDate->DisegnaGriglia();
        PG_Messaggio(u"La tabella prezzi è stata sostituita."_s);
    } else {
        PG_Messaggio(u"Errore: La tabella prezzi non è stata sostituita."_s);
    }
    AggiornaComandi();
}

void TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::PulisciValori() {
    QString domanda = u"Eliminare tutti i prezzi dalla tabella prezzi ?"_s;
    if (PerStagione()) {
        TListino_Item* e = Entry();
        // Without an entry there is nothing to clear, and the operator is not asked.
        if (!e || e->StagioneId.isEmpty()) return;
        bool trovata = false;
        const QString nome = NomeStagione(e->StagioneId, trovata);
        if (trovata) domanda = Format(u"Eliminare tutti i prezzi dalla tabella prezzi per la stagione \"%s\"?"_s, {nome});
    }
    // The clearing goes through the grid frame, which holds the grid, so without a frame nothing
    // is cleared even after a Yes.
    if (PG_Chiedi(domanda) && FView_GrigliaFileEDate) FView_GrigliaFileEDate->PulisciValori();
    AggiornaComandi();
}

void TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali::Elimina() {
    QString domanda = u"Eliminare il listino stagionale ?"_s;
    if (PerStagione()) {
        TListino_Item* e = Entry();
        if (!e || e->StagioneId.isEmpty()) return;
        bool trovata = false;
        const QString nome = NomeStagione(e->StagioneId, trovata);
        domanda = trovata ? Format(u"Eliminare il listino per la stagione %s ?"_s, {nome})
                          : u"Eliminare il listino per la stagione selezionata ?"_s;
    }
    if (!PG_Chiedi(domanda)) {
        AggiornaComandi();
        return;
    }
    TListino_GrigliaPrezzi* g = GrigliaCorrente();
    if (!g) return;
    // The beach recorded in the grid, read before the grid is emptied: the new grid gets that
    // beach's price-list rows.
    const QString spiaggia = g->SpiaggiaId();
    // The frame must let go of the grid before it is emptied and, on a season page, freed with its
    // entry.
    if (FView_GrigliaFileEDate) FView_GrigliaFileEDate->PreparaDa(nullptr);
    g->PulisciValori();
    g->ImpostaNumeroDiColonneRighe(0, 0);
    if (PerStagione()) {
        TListino_Item* e = Entry();
        const QString stagione = FStagioneId;
        // The entry holds both the grid by days and the special one, so deleting from either page
        // removes both. From here g must not be used. On the seasonal page, by contrast, the same
        // grid object stays and is filled again.
        FModelListino_Weak->DeleteItem(e);
        const bool giorni = FGrigliaPrezzi_Quale == TListino_GrigliaQuale_Enum::lgq_FileXGiorni;
        if (!TListino_Factory::CreaListinoItem(FModelListino_Weak, spiaggia, stagione, giorni, !giorni))
            PG_Messaggio(u"Errore durante la generazione del listino."_s);
    } else {
        if (!TListino_Factory::GeneraGriglia_File_e_Stagionale(spiaggia, g))
            PG_Messaggio(u"Errore durante la generazione del listino."_s);
    }
    // The other pages may show the freed entry's grids: they reload first.
    if (FOnListinoCambiato) FOnListinoCambiato();
    // Carica picks a season again by itself, so the selection is cleared once more after it.
    // Season pages thus end with their commands disabled until the operator picks a season; the
    // seasonal page keeps them enabled.
    if (PerStagione()) Deseleziona();
    AggiornaComandi();
    Carica();
    if (PerStagione()) Deseleziona();
    AggiornaComandi();
}
