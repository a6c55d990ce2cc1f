/*
 * Shows one grid cell as an editable card and hands the edits to the grid editor's model. Aggiorna
 * loads a cell into the fields; the symbol and package pickers change just the card's own copies,
 * and Valori gathers everything when Chiudi saves. The two line-wide actions bypass that path:
 * after a confirmation they write one value through the model at once. Button actions run from
 * short one-shot timers, and flags stop a repeated tap from starting the same work twice. The
 * owner must call DeassociaModel before the model or cell goes away, and PrimaDiChiamareFree
 * before destroying the card.
 */
#include "UI/GridEditor/Frame_GridEditor_SchedaCella_Unit.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <atomic>

#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Passo_SelezionaPacchetto_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/GridEditor/Frame_GridEditor_Pannelli_Unit.h"
#include "UI/Kit/DisegnaCerchiHelper_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Grows with each card built and is never lowered, so object names are not reused within a run.
std::atomic<int> g_schedaCellaCount{0};

// Both texts are escaped because the label is rich text: a "<" or "&" in a title must show as a
// character, not act as markup. The caller still has to put the label in a layout.
QLabel* Intestazione(QWidget* a_parent, const QString& a_titolo, const QString& a_suggerimento) {
    auto* l = new QLabel(u"<b>"_s + a_titolo.toHtmlEscaped() + u"</b><br><span style='color:#777;font-size:11px'>"_s +
                             a_suggerimento.toHtmlEscaped() + u"</span>"_s,
                         a_parent);
    l->setStyleSheet(u"QLabel{background:#E6E6E6;padding:6px;}"_s);
    return l;
}

// The "i" button at the end of a row, which explains the row's field.
void PulsanteInfo(QWidget* a_row, QHBoxLayout* a_layout, const QString& a_spiegazione) {
    // The explanation is captured by value because the click comes long after the caller's string
    // is gone; a_row as context ends the connection with the row.
    auto* info = new QPushButton(u"i"_s, a_row);
    info->setFixedWidth(28);
    a_layout->addWidget(info);
    QObject::connect(info, &QPushButton::clicked, a_row, [a_spiegazione] { TDialogService::Get()->MostraMessaggio(a_spiegazione); });
}

// A box that acts as a button.
class TBox : public QWidget {
public:
    using QWidget::QWidget;
    // May stay empty; a click then does nothing.
    std::function<void()> FOnClick;

protected:
    // Fires on release and just when the pointer is still inside the box, so a press can be
    // cancelled by sliding off before letting go, as with a normal button.
    void mouseReleaseEvent(QMouseEvent* a_e) override {
        if (a_e->button() == Qt::LeftButton && rect().contains(a_e->position().toPoint()) && FOnClick) FOnClick();
    }
};
}  // namespace

// Builds the widgets once, with no cell attached; Aggiorna fills them and may be called again for
// each cell shown. The widgets are children of the card, so Qt destroys them with it and the
// lambdas that capture this do not outlive it through them.
TFrame_GridEditor_SchedaCella::TFrame_GridEditor_SchedaCella(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"Frame_GridEditor_SchedaCella"_s + QString::number(++g_schedaCellaCount));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"TFrame_GridEditor_SchedaCella{background:#F0F0F0;}"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    auto* top = new QWidget(this);
    top->setObjectName(u"rToolbarTop"_s);
    top->setAttribute(Qt::WA_StyledBackground);
    top->setStyleSheet(u"#rToolbarTop{background:#F3F3F3;}"_s);
    top->setFixedHeight(50);
    auto* th = new QHBoxLayout(top);
    sbtnToolbarBack = new QPushButton(TTraduci::Id(2687), top);
    txtToolbarTitle = new QLabel(top);
    txtToolbarTitle->setAlignment(Qt::AlignCenter);
    txtToolbarTitle->setStyleSheet(u"QLabel{font-weight:bold;}"_s);
    sbtnToolbarSave = new QPushButton(TTraduci::Id(2686), top);
    sbtnToolbarSave->setStyleSheet(u"QPushButton{color:#01971B;font-weight:bold;}"_s);
    th->addWidget(sbtnToolbarBack);
    th->addWidget(txtToolbarTitle, 1);
    th->addWidget(sbtnToolbarSave);
    v->addWidget(top);

    vsb = new QScrollArea(this);
    vsb->setWidgetResizable(true);
    vsb->setFrameShape(QFrame::NoFrame);
    vsb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(vsb);
    // The width is fixed and the horizontal bar is off, so the form scrolls vertically and a wider
    // card merely centres it.
    content->setFixedWidth(281);
    auto* cv = new QVBoxLayout(content);
    cv->setContentsMargins(0, 8, 0, 8);
    cv->setSpacing(4);

    cv->addWidget(Intestazione(content, u"Identificazione del posto nella spiaggia "_s,
                               u"Usare pochi caratteri. Esempio: TR123"_s));
    {
        auto* row = new QWidget(content);
        auto* h = new QHBoxLayout(row);
        h->addWidget(new QLabel(u"Codice"_s, row));
        edtCodice = new QLineEdit(row);
        // The length limits are the one check made while typing; the meaning of the texts is
        // checked by the model on saving.
        edtCodice->setMaxLength(10);
        edtCodice->setAlignment(Qt::AlignCenter);
        h->addWidget(edtCodice, 1);
        PulsanteInfo(row, h,
                u"Usa il codice per distinguere, ad esempio, \nil posto LETTINO 3 \ndal posto OMBRELLONE ROSSO 3.\n\n"
                u"Ad esempio, usa il codice L3 per il primo, OR3 per il secondo.\n\nSì consiglia di utilizzare il "
                u"pulsante di Numerazione Automatica per evitare conflitti.\nIl numero nel gruppo e il posto nella "
                u"fila normalmente non vanno modificati."_s);
        cv->addWidget(row);
    }
    cv->addWidget(Intestazione(content, u"Fila per listino prezzi"_s, u"Esempio: 1, 2, 3, ecc..."_s));
    {
        auto* row = new QWidget(content);
        auto* h = new QHBoxLayout(row);
        txtPriceListRow = new QLabel(u"Fila"_s, row);
        h->addWidget(txtPriceListRow);
        edtPriceListRow = new QLineEdit(row);
        edtPriceListRow->setMaxLength(6);
        edtPriceListRow->setInputMask(QString());
        h->addWidget(edtPriceListRow, 1);
        sbtnFilaPerListino_ImpostaTutte = new QPushButton(u"⇉"_s, row);
        sbtnFilaPerListino_ImpostaTutte->setToolTip(u"Imposta la fila listino in tutti i posti successivi"_s);
        sbtnFilaPerListino_ImpostaTutte->setFixedWidth(32);
        h->addWidget(sbtnFilaPerListino_ImpostaTutte);
        PulsanteInfo(row, h,
                u"Identifica quale rigo del listino prezzi deve essere utilizzato quando viene calcolato il prezzo "
                u"dei pacchetti o delle risorse.\n\nA tutti i posti nella stessa fila verrà applicato lo stesso "
                u"listino prezzi."_s);
        cv->addWidget(row);
    }
    cv->addWidget(Intestazione(content, u"Pacchetto predefinito"_s, u"Tocca per modificare o eliminare"_s));
    {
        auto* row = new QWidget(content);
        auto* h = new QHBoxLayout(row);
        auto* box = new TBox(row);
        rPacchettoPredefinito_btn = box;
        box->setAttribute(Qt::WA_StyledBackground);
        box->setStyleSheet(u"background:white;border-radius:4px;"_s);
        auto* bh = new QHBoxLayout(box);
        txtPacchettoPredefinito_displayText = new QLabel(box);
        bh->addWidget(txtPacchettoPredefinito_displayText);
        h->addWidget(box, 1);
        // FPacchettoId_Predefinito, not the label inside the box, holds the chosen value; the
        // label is rewritten from it by MostraPacchetto.
        box->FOnClick = [this] { Popup_SelezionaPacchetto_Show(); };
        sbtnImpostaTuttaLaFila_PacchettoPredefinito = new QPushButton(u"⇉"_s, row);
        sbtnImpostaTuttaLaFila_PacchettoPredefinito->setFixedWidth(32);
        h->addWidget(sbtnImpostaTuttaLaFila_PacchettoPredefinito);
        cv->addWidget(row);
    }
    cv->addWidget(Intestazione(content, u"Identificazione del posto nel gruppo"_s, u"Opzionali"_s));
    {
        auto* row = new QWidget(content);
        auto* g = new QGridLayout(row);
        g->addWidget(new QLabel(u"Numero"_s, row), 0, 0);
        edtNumero = new QLineEdit(row);
        edtNumero->setMaxLength(6);
        g->addWidget(edtNumero, 0, 1);
        g->addWidget(new QLabel(u"Posto nella fila"_s, row), 1, 0);
        edtPostoNellaFila = new QLineEdit(row);
        edtPostoNellaFila->setMaxLength(10);
        g->addWidget(edtPostoNellaFila, 1, 1);
        cv->addWidget(row);
    }
    cv->addWidget(Intestazione(content, u"Simbolo del posto"_s, u"Tocca il simbolo per modificare"_s));
    {
        auto* box = new TBox(content);
        tPulsanteImmagini = box;
        auto* h = new QHBoxLayout(box);
        imgLibero = new QLabel(box);
        imgOccupato = new QLabel(box);
        imgLibero->setFixedSize(48, 48);
        imgOccupato->setFixedSize(48, 48);
        // The label stretches the picture to its own 48 x 48, whatever size is loaded.
        imgLibero->setScaledContents(true);
        imgOccupato->setScaledContents(true);
        txtSimboloNome = new QLabel(box);
        h->addWidget(imgLibero);
        h->addWidget(imgOccupato);
        h->addWidget(txtSimboloNome, 1);
        cv->addWidget(box);
        box->FOnClick = [this] { ApriSelezioneSimbolo(); };
    }
    cv->addStretch(1);
    vsb->setWidget(content);
    vsb->setAlignment(Qt::AlignHCenter);
    v->addWidget(vsb, 1);

    rToolbarBottom = new QWidget(this);
    rToolbarBottom->setObjectName(u"rToolbarBottom"_s);
    rToolbarBottom->setAttribute(Qt::WA_StyledBackground);
    rToolbarBottom->setStyleSheet(u"#rToolbarBottom{background:#1E90FF;} QPushButton{color:white;border:none;"
                                  u"font-weight:bold;}"_s);
    rToolbarBottom->setFixedHeight(50);
    auto* bh = new QHBoxLayout(rToolbarBottom);
    sbtnToolbarBottom_Save = new QPushButton(TTraduci::Id(2686), rToolbarBottom);
    bh->addWidget(sbtnToolbarBottom_Save);
    v->addWidget(rToolbarBottom);
    // Stays hidden until ImpostaModalitaADestra swaps it for the buttons of the top bar.
    rToolbarBottom->hide();

    // Runs an action from a later timer instead of inside the clicked handler, so the handler has
    // returned before a save or a question dialog starts.
    const auto dopo = [this](uint32_t a_ms, std::function<void()> a_fn) {
        TTimerOneShot::Start(a_ms, this, std::move(a_fn));
    };
    // dopo is captured by copy because it is a local of this constructor; it holds nothing but the
    // card's pointer, so the copies stay usable after the constructor ends.
    connect(sbtnToolbarSave, &QPushButton::clicked, this, [this, dopo] { dopo(40, [this] { Salva(); }); });
    connect(sbtnToolbarBottom_Save, &QPushButton::clicked, this, [this, dopo] { dopo(40, [this] { Salva(); }); });
    connect(sbtnToolbarBack, &QPushButton::clicked, this, [this, dopo] { dopo(40, [this] { Annulla(); }); });
    connect(sbtnFilaPerListino_ImpostaTutte, &QPushButton::clicked, this, [this, dopo] {
        // Set on the first click and released after the work, so taps during the 120 ms wait or
        // while the question is open are dropped. Aggiorna releases it too.
        if (FButtonClickTimerExecuting) return;
        FButtonClickTimerExecuting = true;
        dopo(120, [this] {
            ImpostaTuttaLaFila_FilaListino();
            FButtonClickTimerExecuting = false;
        });
    });
    connect(sbtnImpostaTuttaLaFila_PacchettoPredefinito, &QPushButton::clicked, this,
            [this, dopo] { dopo(40, [this] { ImpostaTuttaLaFila_Pacchetto(); }); });
}

TFrame_GridEditor_SchedaCella::~TFrame_GridEditor_SchedaCella() = default;

QString TFrame_GridEditor_SchedaCella::Titolo() const { return txtToolbarTitle->text(); }

// Attaches the card to a cell and reloads every field, dropping edits that were not saved. The
// pointers are kept for the later save and for the line-wide actions. Column and row count from 0
// and are shown from 1: column 4, row 0 gives "Riga 1, Colonna 5".
void TFrame_GridEditor_SchedaCella::Aggiorna(const QString& ASpiaggiaId, int32_t a_col, int32_t a_row,
                                             TGridEditor_Model* a_model, TCellVM* a_cellVM, bool AIsBookableItem) {
    FSpiaggiaId = ASpiaggiaId;
    FCol = a_col;
    FRow = a_row;
    FModel_Weak = a_model;
    FCellVM_Weak = a_cellVM;
    FIsBookableItem = AIsBookableItem;
    // Both flags belong to the previous cell's actions; left set, they would make the new cell
    // ignore its buttons.
    FButtonClickTimerExecuting = false;
    FChiusuraInCorso = false;
    vsb->ensureVisible(0, 0);
    txtToolbarTitle->setText(u"Modifica\n"_s + Format(u"Riga %d, Colonna %d"_s, {a_row + 1, a_col + 1}));
    // With no cell the texts and pictures are blanked, and a later save is refused in Chiudi
    // because FCellVM_Weak is null.
    if (!a_cellVM) {
        FPriceListRow_Mandatory = false;
        edtNumero->clear();
        edtCodice->clear();
        edtPriceListRow->clear();
        edtPostoNellaFila->clear();
        txtSimboloNome->clear();
        imgLibero->clear();
        imgOccupato->clear();
        FPacchettoId_Predefinito.clear();
        MostraPacchetto();
        return;
    }
    edtNumero->setText(QString::number(a_cellVM->FNumero));
    edtCodice->setText(a_cellVM->FDisplayText);
    // Zero or less means "not set" and shows as an empty field, while 3 shows as "3". The same
    // holds for the place in the row below; the number above is shown even when it is 0.
    edtPriceListRow->setText(a_cellVM->FFilaListino > 0 ? QString::number(a_cellVM->FFilaListino) : QString());
    edtPostoNellaFila->setText(a_cellVM->FPostoNellaFila > 0 ? QString::number(a_cellVM->FPostoNellaFila) : QString());
    // Also sets FPriceListRow_Mandatory, which depends on the symbol.
    MostraSimbolo(a_cellVM->FIconaInsieme);
    // The id has to be stored first, since MostraPacchetto takes its text from the field.
    FPacchettoId_Predefinito = a_cellVM->FPacchettoId_Predefinito;
    MostraPacchetto();
    // An element that cannot be booked has these fields disabled, and loses focus first so that
    // none keeps the cursor. The symbol box is not in the list, so its picture can still be
    // changed.
    for (QWidget* w : std::initializer_list<QWidget*>{edtCodice, edtPriceListRow, sbtnFilaPerListino_ImpostaTutte,
                                                      sbtnImpostaTuttaLaFila_PacchettoPredefinito, edtNumero,
                                                      edtPostoNellaFila}) {
        if (!AIsBookableItem) w->clearFocus();
        w->setEnabled(AIsBookableItem);
    }
    sbtnToolbarBottom_Save->setText(AIsBookableItem ? u"Salva le modifiche al posto"_s : TTraduci::Id(2686));
}

// Records the symbol as the card's current choice and brings the pictures, the name and the price
// row rule into line with it. Both Aggiorna and ApplicaSimbolo come through here, so the displayed
// symbol and the one Valori returns cannot differ. The cell itself is untouched until the save.
void TFrame_GridEditor_SchedaCella::MostraSimbolo(TIconeArea_Insieme_Enum a_insieme) {
    FIconaSelezionata = a_insieme;
    txtSimboloNome->setText(ElementoSpiaggia_KindToText(a_insieme));
    // A failed load clears the label; otherwise the previous symbol's picture would stay beside
    // the new name.
    if (!TDisegnaCerchiHelper::CaricaImg_Libero(imgLibero, a_insieme)) imgLibero->clear();
    if (!TDisegnaCerchiHelper::CaricaImg_Occupato(imgOccupato, a_insieme)) imgOccupato->clear();
    // Some symbols require a price list row. The flag drives the bold label here and the check in
    // ImpostaTuttaLaFila_FilaListino.
    FPriceListRow_Mandatory = TGridEditor_Model::FilaListinoObbligatoria(a_insieme);
    QFont f = txtPriceListRow->font();
    f.setBold(FPriceListRow_Mandatory);
    txtPriceListRow->setFont(f);
}

// Turns the stored id into text: empty reads "Nessun pacchetto", a known id gives the package
// name, and an id missing from the catalogue, or a missing catalogue, reads "ERRORE!". In that
// last case the id is kept, so saving passes it on unchanged.
void TFrame_GridEditor_SchedaCella::MostraPacchetto() {
    if (FPacchettoId_Predefinito.isEmpty()) {
        txtPacchettoPredefinito_displayText->setText(u"Nessun pacchetto"_s);
        return;
    }
    const TElencoDi_Pacchetto* pacchetti = TCalvexa::Instance().Pacchetti();
    const TPacchetto* p = pacchetti ? pacchetti->Find(FPacchettoId_Predefinito) : nullptr;
    txtPacchettoPredefinito_displayText->setText(p ? p->Nome() : u"ERRORE!"_s);
}

// The fields are passed as typed, without trimming or conversion. The values go in by position and
// the first four are all strings, so swapping two of them would still compile and would save the
// wrong data.
TSchedaCella_Valori TFrame_GridEditor_SchedaCella::Valori() const {
    return {edtNumero->text(), edtCodice->text(), edtPostoNellaFila->text(), edtPriceListRow->text(),
            FIconaSelezionata, FPacchettoId_Predefinito};
}

// Common end of Salva and Annulla. Saving lets the model check and write the values first; a
// refusal shows the reason and leaves the card open with the typed text. Success and cancel both
// reach the delayed close, which tells the owner through salvato which of the two it was.
void TFrame_GridEditor_SchedaCella::Chiudi(bool a_salva) {
    if (FChiusuraInCorso) return;
    // Held until the close timer has run, so a second tap on save or back in the meantime is
    // ignored. Each early return below must release it, or the card could no longer be closed.
    FChiusuraInCorso = true;
    bool salvato = false;
    if (a_salva && FModel_Weak && FCellVM_Weak) {
        const TSchedaCella_Verifica v = FModel_Weak->SalvaSchedaCella(FCellVM_Weak, Valori());
        if (!v.Ok) {
            TDialogService::Get()->MostraMessaggio(u"Non è possibile salvare:\n"_s + v.Messaggio);
            FChiusuraInCorso = false;
            return;
        }
        salvato = true;
        // Called at once, before the close is reported, so the owner hears of the saved data
        // first.
        if (FOnSaveProc) FOnSaveProc();
    } else if (a_salva) {
        // Reached when a save is asked for with no model or no cell attached, for example after
        // DeassociaModel.
        TDialogService::Get()->MostraMessaggio(u"Non è possibile salvare:\n"_s);
        FChiusuraInCorso = false;
        return;
    }
    // salvato is copied because it is a local. FOnCloseProc is tested when the timer fires, as
    // PrimaDiChiamareFree may have emptied it during the wait. The card must survive that
    // callback, since the flag is written after it.
    TTimerOneShot::Start(120, this, [this, salvato] {
        if (FOnCloseProc) FOnCloseProc(salvato);
        FChiusuraInCorso = false;
    });
}

void TFrame_GridEditor_SchedaCella::Salva() { Chiudi(true); }
void TFrame_GridEditor_SchedaCella::Annulla() { Chiudi(false); }

// Works on the text now in the field, saved or not, and passes the model just the price list row;
// the card's other edits still wait for a normal save.
void TFrame_GridEditor_SchedaCella::ImpostaTuttaLaFila_FilaListino() {
    if (!FModel_Weak || !FCellVM_Weak) return;
    // Checked before the question, so that the user is asked to confirm a valid number;
    // v.FilaListino is the typed text as a number, and the same value is shown and applied.
    const TSchedaCella_Verifica v = TGridEditor_Model::VerificaFilaPerLinea(edtPriceListRow->text(), FPriceListRow_Mandatory);
    if (!v.Ok) {
        TDialogService::Get()->MostraMessaggio(v.Messaggio);
        return;
    }
    const QString q = Format(
        u"Si desidera impostare la \"Fila per listino prezzi\" %d al posto selezionato e a tutti i posti posti sulla "
        u"stessa linea nella griglia ?\n\nVerranno modificati tutti i posti, anche quelli che dispongono già di una "
        u"\"Fila per listino prezzi\".\nL'operazione non può essere annullata."_s,
        {v.FilaListino});
    if (!TDialogService::Get()->ChiediSiNo(q)) return;
    (void)FModel_Weak->ImpostaFilaListino_SullaLinea(FCellVM_Weak, FRow, v.FilaListino);
    // The change is already in the model here, so the owner is told of it without the card
    // closing, then asked to redraw the grid.
    if (FOnSaveProc) FOnSaveProc();
    if (FOnRedrawGridProc) FOnRedrawGridProc();
}

// Applies the package shown on the card to the cell's whole line. An empty id is a valid choice
// and removes the package, which is why the question has two wordings.
void TFrame_GridEditor_SchedaCella::ImpostaTuttaLaFila_Pacchetto() {
    if (!FModel_Weak || !FCellVM_Weak) return;
    const QString coda =
        u"\n\nVerranno modificati tutti i posti, anche quelli che dispongono già di un \"Pacchetto predefinito\".\n"
        u"L'operazione non può essere annullata."_s;
    const QString q =
        FPacchettoId_Predefinito.isEmpty()
            ? u"Si desidera rimuovere il \"Pacchetto predefinito\" al posto selezionato e a tutti i posti sulla stessa "
              u"linea nella griglia ?"_s + coda
            : Format(u"Si desidera impostare \"%s\" come Pacchetto predefinito per il posto selezionato e tutti i posti "
                     u"sulla stessa linea nella griglia ?"_s,
                     {txtPacchettoPredefinito_displayText->text()}) + coda;
    // Answering no leaves the model and the card as they were.
    if (!TDialogService::Get()->ChiediSiNo(q)) return;
    (void)FModel_Weak->ImpostaPacchetto_SullaLinea(FCellVM_Weak, FRow, FPacchettoId_Predefinito);
    if (FOnSaveProc) FOnSaveProc();
    if (FOnRedrawGridProc) FOnRedrawGridProc();
}

// Zero is the picker's cancel and keeps the present symbol.
void TFrame_GridEditor_SchedaCella::ApplicaSimbolo(TIconeArea_Insieme_Enum a_insieme) {
    if (a_insieme != 0) MostraSimbolo(a_insieme);
}

// An empty id means nothing was picked and changes nothing. The one id compared below stands for
// "no package" and is stored as an empty id, the form that MostraPacchetto and the line-wide
// action test for.
void TFrame_GridEditor_SchedaCella::ApplicaPacchetto(const QString& a_pacchettoId) {
    if (a_pacchettoId.isEmpty()) return;
    FPacchettoId_Predefinito = a_pacchettoId == u"{5FD6FAF1-0112-4AFE-BD10-F96D1ACA81FE}"_s ? QString() : a_pacchettoId;
    MostraPacchetto();
}

// Creates the popup and its view on first use, then reuses them; the request and the bottom bar
// are set up again at each opening, because the beach and the current package may have changed
// since.
void TFrame_GridEditor_SchedaCella::Popup_SelezionaPacchetto_Show() {
    if (Popup_Ticket_SelectedRow_Pacchetto && Popup_Ticket_SelectedRow_Pacchetto->isVisible())
        Popup_Ticket_SelectedRow_Pacchetto->hide();
    if (!FView_SelezionePacchetto) {
        // A popup window, so that the docked card (300 wide) does not cut it; a tap outside closes it.
        Popup_Ticket_SelectedRow_Pacchetto = new QWidget(this, Qt::Popup);
        Popup_Ticket_SelectedRow_Pacchetto->setObjectName(u"Popup_Ticket_SelectedRow_Pacchetto"_s);
        Popup_Ticket_SelectedRow_Pacchetto->setFixedSize(400, 470);
        auto* l = new QVBoxLayout(Popup_Ticket_SelectedRow_Pacchetto);
        l->setContentsMargins(1, 1, 1, 1);
        FView_SelezionePacchetto = new TFrame_Prenotazione_Passo_SelezionaPacchetto(Popup_Ticket_SelectedRow_Pacchetto);
        l->addWidget(FView_SelezionePacchetto);
        FView_SelezionePacchetto->NascondiSearchBox();
        FView_SelezionePacchetto->NascondiFiltriInAlto();
        // Picking a package stores it, takes the view through both of its exit steps in the same
        // order as an animated close, then hides the window. The view stays alive for the next
        // opening.
        FView_SelezionePacchetto->FOnPacchettoSelezionato = [this](const QString& a_id) {
            (void)TUIExceptionGuard::Esegui(objectName(), [&] {
                ApplicaPacchetto(a_id);
                FView_SelezionePacchetto->PreparaPerAnimazioneDiUscita();
                FView_SelezionePacchetto->AnimazioneDiUscitaTerminata();
                Popup_Ticket_SelectedRow_Pacchetto->hide();
            });
        };
    }
    // A new request for each opening, limited to the card's beach; the view takes ownership of it
    // through the move.
    auto richiesta = std::make_unique<TCercaPacchettiCompatibili_Richiesta>();
    richiesta->SpiaggiaId_List()->Add(FSpiaggiaId);
    FView_SelezionePacchetto->ImpostaParametri(std::move(richiesta), true, nullptr, 0, QString());
    // The bottom bar is offered just when a package is set.
    FView_SelezionePacchetto->MostraBarraInferiore(!FPacchettoId_Predefinito.isEmpty());
    FView_SelezionePacchetto->PreparaPerAnimazioneDiIngresso();
    FView_SelezionePacchetto->AnimazioneDiAperturaTerminata();
    // The position is worked out when the timer fires, so it follows the box if the card has moved
    // or scrolled meanwhile.
    TTimerOneShot::Start(70, this, [this] {
        // On the package box, centred on it.
        const QPoint centro = rPacchettoPredefinito_btn->mapToGlobal(
            QPoint(rPacchettoPredefinito_btn->width() / 2, rPacchettoPredefinito_btn->height()));
        // A Qt::Popup is a window of its own and takes screen coordinates, hence mapToGlobal
        // above. Its top edge meets the lower edge of the box, and half its 400 width goes to each
        // side: a centre at x = 900 puts the left edge at 700.
        Popup_Ticket_SelectedRow_Pacchetto->move(centro.x() - Popup_Ticket_SelectedRow_Pacchetto->width() / 2, centro.y());
        Popup_Ticket_SelectedRow_Pacchetto->show();
        Popup_Ticket_SelectedRow_Pacchetto->raise();
    });
}

// Unlike the package popup, this one is a plain child of the card, so it is placed in card
// coordinates and clipped to the card. It is built once and then reused.
void TFrame_GridEditor_SchedaCella::ApriSelezioneSimbolo() {
    if (!FView_SelezionaIconaInsieme) {
        Popup_SelezionaIconaInsieme = new QWidget(this);
        Popup_SelezionaIconaInsieme->setFixedSize(289, 297);
        auto* l = new QVBoxLayout(Popup_SelezionaIconaInsieme);
        l->setContentsMargins(0, 0, 0, 0);
        FView_SelezionaIconaInsieme = new TFrame_GridEditor_SelezioneIconaInsieme(Popup_SelezionaIconaInsieme);
        l->addWidget(FView_SelezionaIconaInsieme);
        // The picker reports 0 for cancel: ApplicaSimbolo ignores that value, but the popup is
        // hidden in either case.
        FView_SelezionaIconaInsieme->FOnSelect = [this](TIconeArea_Insieme_Enum a_insieme) {
            ApplicaSimbolo(a_insieme);
            Popup_SelezionaIconaInsieme->hide();
        };
    }
    // Centred again at each opening, since the card may have been resized. In a card 300 wide the
    // left edge is (300 - 289) / 2 = 5.
    Popup_SelezionaIconaInsieme->move((width() - Popup_SelezionaIconaInsieme->width()) / 2,
                                      (height() - Popup_SelezionaIconaInsieme->height()) / 2);
    Popup_SelezionaIconaInsieme->raise();
    Popup_SelezionaIconaInsieme->show();
    // Hands over the card's choice, which may not be saved yet, so the picker starts from what the
    // user sees.
    FView_SelezionaIconaInsieme->Aggiorna(FIconaSelezionata);
    FView_SelezionaIconaInsieme->StartOpenTimer();
}

// Switches to the docked look, where saving moves to the bottom bar and there is no back button.
// Nothing in this class switches back.
void TFrame_GridEditor_SchedaCella::ImpostaModalitaADestra() {
    FModalitaADestra = true;
    sbtnToolbarBack->hide();
    sbtnToolbarSave->hide();
    // The title's parent is the top bar, which the constructor keeps in no field; this replaces
    // the style sheet set there.
    txtToolbarTitle->parentWidget()->setStyleSheet(u"#rToolbarTop{background:#1E90FF;} QLabel{color:white;"
                                                   u"font-weight:bold;}"_s);
    rToolbarBottom->show();
}

// Detaches the card from data that is about to go away. Afterwards the line-wide actions return at
// once and a save is refused with a message, until Aggiorna attaches another cell.
void TFrame_GridEditor_SchedaCella::DeassociaModel() {
    FModel_Weak = nullptr;
    FCellVM_Weak = nullptr;
    FPacchettoId_Predefinito.clear();
    edtNumero->clear();
    edtCodice->clear();
    edtPriceListRow->clear();
    edtPostoNellaFila->clear();
}

// Closes the package popup, a separate window that would not be covered by the card's own layout,
// and takes the keyboard focus off the fields and buttons. Values and callbacks stay as they are,
// so the card can be shown again.
void TFrame_GridEditor_SchedaCella::PreparaPerChiusura() {
    if (Popup_Ticket_SelectedRow_Pacchetto) Popup_Ticket_SelectedRow_Pacchetto->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{edtCodice, edtNumero, edtPriceListRow, edtPostoNellaFila,
                                                      sbtnToolbarSave, sbtnToolbarBack, sbtnToolbarBottom_Save})
        w->clearFocus();
}

// To be called before the card is destroyed. Emptying the callbacks means that a close timer still
// waiting finds nothing to call, and the pickers are cut off so that a late choice does not reach
// the card.
void TFrame_GridEditor_SchedaCella::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    FOnSaveProc = nullptr;
    FOnRedrawGridProc = nullptr;
    if (FView_SelezionaIconaInsieme) FView_SelezionaIconaInsieme->FOnSelect = nullptr;
    if (FView_SelezionePacchetto) FView_SelezionePacchetto->PrimaDiChiamareFree();
}
