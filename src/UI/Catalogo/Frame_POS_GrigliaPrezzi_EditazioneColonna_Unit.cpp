/*
 * Edits one column of a price grid: a single value or a min-max pair, plus adding a neighbouring
 * column or deleting this one. Prepara starts a session by loading the column; while the user
 * types, ControllaValori marks bad fields in red. Chiudi checks again, writes to the grid when
 * saving, and reports through FOnChiudi. Adding and deleting change the grid at once and end the
 * session without saving the typed values. When a session ends the model pointer is dropped, so
 * Prepara must run before the panel can be used again.
 */
#include "UI/Catalogo/Frame_POS_GrigliaPrezzi_EditazioneColonna_Unit.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/FMX_Utilita_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_POS_GrigliaPrezzi_EditazioneColonna_detail {

// Keeps empty and unreadable text apart: " 12 " gives Valido with 12, "" gives Valido and Vuoto,
// "3a" gives neither. Callers must test Vuoto as well, since Valore is 0 for empty text.
struct TValoreLetto {
    bool Valido = false;
    bool Vuoto = false;
    int32_t Valore = 0;
};

// A trimmed whole number; empty is valid with the empty flag.
TValoreLetto LeggiValore(const QString& a_testo) {
    TValoreLetto r;
    const QString t = a_testo.trimmed();
    if (t.isEmpty()) {
        r.Valido = true;
        r.Vuoto = true;
        return r;
    }
    bool ok = false;
    // toInt also fails on numbers beyond the int range, so those count as invalid. A sign is
    // accepted: "-5" is read as -5, and the callers reject it with their own check for positive
    // values.
    const int v = t.toInt(&ok);
    if (ok) {
        r.Valido = true;
        r.Valore = v;
    }
    return r;
}

QPushButton* Pulsante(QWidget* a_parent, const QString& a_nome, const QString& a_testo) {
    auto* b = new QPushButton(a_testo, a_parent);
    b->setObjectName(a_nome);
    // A click leaves the focus in the line edit, where the event filter handles Enter and Esc.
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(36);
    return b;
}

}  // namespace Frame_POS_GrigliaPrezzi_EditazioneColonna_detail
using namespace Frame_POS_GrigliaPrezzi_EditazioneColonna_detail;

TFrame_POS_GrigliaPrezzi_EditazioneColonna::TFrame_POS_GrigliaPrezzi_EditazioneColonna(QWidget* a_owner)
    : QWidget(a_owner) {
    static int s_contatore = 0;
    setObjectName(u"POS_GrigliaPrezzi_EditazioneColonna_%1"_s.arg(++s_contatore));
    setAttribute(Qt::WA_StyledBackground, true);
    // The glow rule matches a dynamic property of the line edits, which ImpostaGlow sets; the
    // property name and the value "true" must agree with it.
    setStyleSheet(u"TFrame_POS_GrigliaPrezzi_EditazioneColonna { background: #F4F4F4; border: 1px solid #C0C0C0;"
                  u" border-radius: 8px; }"
                  u"QLabel#lblTitolo { font-size: 15px; font-weight: bold; color: #303030; }"
                  u"QWidget#rValore, QWidget#rElimina { background: white; border-radius: 6px; }"
                  u"QLineEdit { border: 1px solid #C8C8C8; border-radius: 4px; padding: 4px 8px; font-size: 15px;"
                  u" background: white; }"
                  u"QLineEdit[glow=\"true\"] { border: 2px solid #E53935; }"
                  u"QPushButton#sbtnEditorCella_Salva { color: #008000; font-weight: bold; }"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(10, 8, 10, 10);
    auto* top = new QHBoxLayout();
    lblTitolo = new QLabel(this);
    lblTitolo->setObjectName(u"lblTitolo"_s);
    top->addWidget(lblTitolo, 1);
    sbtnCambiaPagina = Pulsante(this, u"sbtnCambiaPagina"_s, u"\u2699"_s);
    sbtnCambiaPagina->setFixedWidth(44);
    sbtnCambiaPagina->setToolTip(u"img_settings_76FF03"_s);
    top->addWidget(sbtnCambiaPagina);
    lay->addLayout(top);

    tc = new QStackedWidget(this);
    tc->setObjectName(u"tc"_s);
    lay->addWidget(tc, 1);

    tiValore = new QWidget(tc);
    tiValore->setObjectName(u"tiValore"_s);
    auto* vl = new QVBoxLayout(tiValore);
    vl->setContentsMargins(0, 0, 0, 0);
    chkDueValori = new QCheckBox(u"Due valori"_s, tiValore);
    chkDueValori->setObjectName(u"chkDueValori"_s);
    vl->addWidget(chkDueValori);
    auto* rValore = new QWidget(tiValore);
    rValore->setObjectName(u"rValore"_s);
    rValore->setAttribute(Qt::WA_StyledBackground, true);
    auto* rl = new QVBoxLayout(rValore);
    rl->setContentsMargins(8, 8, 8, 8);
    lyDueValori = new QWidget(rValore);
    lyDueValori->setObjectName(u"lyDueValori"_s);
    auto* dl = new QHBoxLayout(lyDueValori);
    dl->setContentsMargins(0, 0, 0, 0);
    edtValoreA = new QLineEdit(lyDueValori);
    edtValoreA->setObjectName(u"edtValoreA"_s);
    edtValoreA->setPlaceholderText(u"min"_s);
    edtValoreB = new QLineEdit(lyDueValori);
    edtValoreB->setObjectName(u"edtValoreB"_s);
    edtValoreB->setPlaceholderText(u"max"_s);
    dl->addWidget(edtValoreA);
    dl->addWidget(edtValoreB);
    lyUnValore = new QWidget(rValore);
    lyUnValore->setObjectName(u"lyUnValore"_s);
    auto* ul = new QHBoxLayout(lyUnValore);
    ul->setContentsMargins(0, 0, 0, 0);
    edtValoreUnico = new QLineEdit(lyUnValore);
    edtValoreUnico->setObjectName(u"edtValoreUnico"_s);
    edtValoreUnico->setPlaceholderText(u"giorni"_s);
    ul->addWidget(edtValoreUnico);
    rl->addWidget(lyDueValori);
    rl->addWidget(lyUnValore);
    vl->addWidget(rValore);
    vl->addStretch(1);
    auto* bl = new QHBoxLayout();
    sbtnEditorCella_Annulla = Pulsante(tiValore, u"sbtnEditorCella_Annulla"_s, u"Annulla"_s);
    sbtnEditorCella_Salva = Pulsante(tiValore, u"sbtnEditorCella_Salva"_s, u"Salva"_s);
    bl->addWidget(sbtnEditorCella_Annulla);
    bl->addWidget(sbtnEditorCella_Salva);
    vl->addLayout(bl);
    tc->addWidget(tiValore);

    tiComandi = new QWidget(tc);
    tiComandi->setObjectName(u"tiComandi"_s);
    auto* cl = new QVBoxLayout(tiComandi);
    cl->setContentsMargins(0, 0, 0, 0);
    auto* al = new QHBoxLayout();
    sbtnAggiungi = Pulsante(tiComandi, u"sbtnAggiungi"_s, u"\u25C0"_s);
    SpeedButton1 = Pulsante(tiComandi, u"SpeedButton1"_s, u"\u25B6"_s);
    al->addWidget(sbtnAggiungi);
    al->addWidget(SpeedButton1);
    cl->addLayout(al);
    lblAggiungiUnaColonna = new QLabel(u"Aggiungi una colonna"_s, tiComandi);
    lblAggiungiUnaColonna->setObjectName(u"lblAggiungiUnaColonna"_s);
    lblAggiungiUnaColonna->setAlignment(Qt::AlignCenter);
    cl->addWidget(lblAggiungiUnaColonna);
    cl->addStretch(1);
    rElimina = new QWidget(tiComandi);
    rElimina->setObjectName(u"rElimina"_s);
    rElimina->setAttribute(Qt::WA_StyledBackground, true);
    auto* el = new QHBoxLayout(rElimina);
    el->setContentsMargins(8, 4, 8, 4);
    sbtnElimina = Pulsante(rElimina, u"sbtnElimina"_s, u"\u2716"_s);
    sbtnElimina->setStyleSheet(u"color: #D32F2F;"_s);
    lblEliminaQuestaColonna = new QLabel(u"Elimina"_s, rElimina);
    lblEliminaQuestaColonna->setObjectName(u"lblEliminaQuestaColonna"_s);
    el->addWidget(sbtnElimina);
    el->addWidget(lblEliminaQuestaColonna, 1);
    cl->addWidget(rElimina);
    tc->addWidget(tiComandi);

    // textEdited fires for typing and not for setText, so loading a column in Prepara does not
    // mark fields. The check is run here for its red marks and its result is dropped.
    for (QLineEdit* e : {edtValoreA, edtValoreB, edtValoreUnico}) {
        // A hint for on-screen keyboards, not a filter: letters can still arrive, and LeggiValore
        // has to reject them.
        e->setInputMethodHints(Qt::ImhDigitsOnly);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this] { (void)ControllaValori(); });
    }
    // clicked is not emitted by setChecked, so Prepara sets the box and calls MostraDueValori
    // itself.
    connect(chkDueValori, &QCheckBox::clicked, this, [this](bool a_on) { MostraDueValori(a_on); });
    connect(sbtnEditorCella_Salva, &QPushButton::clicked, this, [this] { sbtnEditorCella_SalvaClick(); });
    connect(sbtnEditorCella_Annulla, &QPushButton::clicked, this, [this] { sbtnEditorCella_AnnullaClick(); });
    connect(sbtnCambiaPagina, &QPushButton::clicked, this, [this] { sbtnCambiaPaginaClick(); });
    connect(sbtnAggiungi, &QPushButton::clicked, this, [this] { sbtnAggiungiClick(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(sbtnElimina, &QPushButton::clicked, this, [this] { sbtnEliminaClick(); });
    MostraDueValori(false);
}

TFrame_POS_GrigliaPrezzi_EditazioneColonna::~TFrame_POS_GrigliaPrezzi_EditazioneColonna() = default;

// Starts a session on one column and throws on a null grid. The grid is borrowed and must stay
// alive until the session ends.
void TFrame_POS_GrigliaPrezzi_EditazioneColonna::Prepara(TListino_GrigliaPrezzi* a_griglia, int32_t a_column) {
    if (!a_griglia) throw Exception(u"TFrame_POS_GrigliaPrezzi_EditazioneColonna.Prepara() model == null!"_s);
    FModelWeak = a_griglia;
    FColumnIndexBase0 = a_column;
    // A finished session leaves this flag set, which blocks closing, adding and deleting until
    // this reset.
    FChiusuraInCorso = false;
    // The delete command is hidden for the last remaining column; sbtnEliminaClick checks the
    // count again.
    rElimina->setVisible(a_griglia->Colonne_Numero() > 1);
    tc->setCurrentWidget(tiValore);
    // A second value above 0 means a pair. With 3 and 7 the pair fields show 3 and 7 and the box
    // is checked; with 3 and 0 the single field shows 3 and max stays empty.
    int32_t valore = 0, valoreB = 0;
    QString testo;
    (void)a_griglia->LeggiColonna_RINOMINA(a_column, valore, valoreB, testo);
    FDisplayText = testo;
    if (QWidget* f = focusWidget()) f->clearFocus();
    lblTitolo->setText(a_griglia->GetTitoloPerColonna(a_column));
    edtValoreA->clear();
    edtValoreB->clear();
    edtValoreUnico->clear();
    // The first value goes into both layouts, so switching to two values starts with min already
    // filled.
    edtValoreA->setText(QString::number(valore));
    edtValoreUnico->setText(QString::number(valore));
    if (valoreB > 0) edtValoreB->setText(QString::number(valoreB));
    // The texts were set by code, which triggers no check, so marks from the previous session have
    // to be removed here.
    GlowSpenti();
    chkDueValori->setChecked(valoreB >= 1);
    MostraDueValori(valoreB >= 1);
}

void TFrame_POS_GrigliaPrezzi_EditazioneColonna::ImpostaFocusIniziale() {
    // The field depends on the layout chosen by Prepara, so call this after it.
    TFMX_Utilita::SetFocus(100, FDueValori_Visibili ? edtValoreA : edtValoreUnico);
}

// Works once. The callback is dropped so the host is no longer called, and leaving the parent
// hands the deletion to the caller.
void TFrame_POS_GrigliaPrezzi_EditazioneColonna::PrimaDiChiamareFree() {
    if (FPrimaDiChiamareFreeFatto) return;
    FPrimaDiChiamareFreeFatto = true;
    FModelWeak = nullptr;
    FOnChiudi = nullptr;
    GlowSpenti();
    setParent(nullptr);
}

// Swaps the layouts without clearing their texts, so switching back finds the earlier input. It
// does not touch the check box; callers keep the two in step.
void TFrame_POS_GrigliaPrezzi_EditazioneColonna::MostraDueValori(bool a_due) {
    FDueValori_Visibili = a_due;
    lyUnValore->setVisible(!a_due);
    lyDueValori->setVisible(a_due);
    (a_due ? edtValoreA : edtValoreUnico)->setFocus();
}

bool TFrame_POS_GrigliaPrezzi_EditazioneColonna::PaginaComandiAttiva() const { return tc->currentWidget() == tiComandi; }
// Tests isHidden because isVisible would also be false whenever the commands page is not the
// current one.
bool TFrame_POS_GrigliaPrezzi_EditazioneColonna::EliminaVisibile() const { return !rElimina->isHidden(); }

bool TFrame_POS_GrigliaPrezzi_EditazioneColonna::Glow(const QLineEdit* a_edit) const {
    return a_edit && a_edit->property("glow").toBool();
}

void TFrame_POS_GrigliaPrezzi_EditazioneColonna::ImpostaGlow(QLineEdit* a_edit, bool a_on) {
    // Stops when nothing changes, which avoids restyling the field on every keystroke. An unset
    // property reads as false.
    if (a_edit->property("glow").toBool() == a_on) return;
    a_edit->setProperty("glow", a_on);
    // Qt does not re-evaluate style rules when a dynamic property changes; unpolish followed by
    // polish makes the red border appear or go.
    a_edit->style()->unpolish(a_edit);
    a_edit->style()->polish(a_edit);
}

void TFrame_POS_GrigliaPrezzi_EditazioneColonna::GlowSpenti() {
    for (QLineEdit* e : {edtValoreA, edtValoreB, edtValoreUnico}) ImpostaGlow(e, false);
}

// Checks the visible layout, updates the red marks and returns the values with a message. It stops
// at the first problem, so one field at most is marked. Nothing is written to the grid, which lets
// it run on each keystroke and again before saving.
TFrame_POS_GrigliaPrezzi_EditazioneColonna::TControlloValori TFrame_POS_GrigliaPrezzi_EditazioneColonna::ControllaValori() {
    TControlloValori r;
    r.DueValori = FDueValori_Visibili;
    if (FDueValori_Visibili) {
        const TValoreLetto a = LeggiValore(edtValoreA->text());
        const bool aOk = a.Valido && !a.Vuoto && a.Valore > 0;
        ImpostaGlow(edtValoreA, !aOk);
        // Max is unmarked first, so an old mark does not remain when min turns out to be the
        // faulty field.
        ImpostaGlow(edtValoreB, false);
        if (!aOk) {
            r.Messaggio = u"Il valore \"min\" non è valido."_s;
            return r;
        }
        r.A = a.Valore;
        const TValoreLetto b = LeggiValore(edtValoreB->text());
        if (!b.Valido || b.Vuoto || b.Valore < 1) {
            ImpostaGlow(edtValoreB, true);
            r.Messaggio = u"Il valore \"max\" non è valido."_s;
            return r;
        }
        // The range must be strictly rising: 3 and 7 pass, while 5 and 5 are refused with the
        // "greater than" message.
        if (b.Valore <= a.Valore) {
            ImpostaGlow(edtValoreB, true);
            r.Messaggio = u"Il valore \"max\" deve essere maggiore del valore \"min\"."_s;
            return r;
        }
        r.B = b.Valore;
        // The grid has the last word once the fields are sound. Without a model the result is not
        // OK, and a refusal by the grid marks no field.
        r.OK = FModelWeak && FModelWeak->PuoiRegistrareColonna_DueValori(FColumnIndexBase0, r.A, r.B, r.Messaggio);
        return r;
    }
    const TValoreLetto a = LeggiValore(edtValoreUnico->text());
    const bool aOk = a.Valido && !a.Vuoto && a.Valore > 0;
    ImpostaGlow(edtValoreUnico, !aOk);
    // No message is set here, so a failed save shows just the general text from Chiudi.
    if (!aOk) return r;
    r.A = a.Valore;
    r.OK = FModelWeak && FModelWeak->PuoiRegistrareColonna(FColumnIndexBase0, r.A, r.Messaggio);
    return r;
}

// Ends the session, saving first when asked. A failed check shows the reason and keeps both panel
// and model; a cancel skips the check.
void TFrame_POS_GrigliaPrezzi_EditazioneColonna::Chiudi(bool a_salva) {
    if (FChiusuraInCorso) return;
    // Set before the focus change and the message box, both of which can let events in that would
    // call this again.
    FChiusuraInCorso = true;
    if (QWidget* f = focusWidget()) f->clearFocus();
    if (a_salva) {
        const TControlloValori c = ControllaValori();
        if (!c.OK) {
            QString t = u"Non è possibile salvare. Controllare i valori digitati."_s;
            if (!c.Messaggio.isEmpty()) t += u"\n"_s + c.Messaggio;
            if (auto d = TDialogService::Get()) d->MostraMessaggio(t);
            // Released after a failed save so the user can correct the values and retry.
            FChiusuraInCorso = false;
            return;
        }
        if (FModelWeak) FModelWeak->ImpostaColonna_RINOMINA(FColumnIndexBase0, c.A, c.B, QString());
    }
    // Dropped before the callback: a host that calls Prepara from there would otherwise have its
    // new model wiped on return.
    FModelWeak = nullptr;
    GlowSpenti();
    if (FOnChiudi) FOnChiudi(a_salva);
}

void TFrame_POS_GrigliaPrezzi_EditazioneColonna::sbtnEditorCella_SalvaClick() {
    // Save and cancel share this flag, so the first of the two pressed within the delay wins.
    if (FButtonTimerExecuting) return;
    FButtonTimerExecuting = true;
    TTimerOneShot::Start(kRitardoPulsanteMs, this, [this] {
        // Cleared before Chiudi, since a refused save leaves the panel open and its buttons must
        // work again.
        FButtonTimerExecuting = false;
        Chiudi(true);
    }, u"EditazioneColonna.Salva"_s);
}

void TFrame_POS_GrigliaPrezzi_EditazioneColonna::sbtnEditorCella_AnnullaClick() {
    if (FButtonTimerExecuting) return;
    FButtonTimerExecuting = true;
    TTimerOneShot::Start(kRitardoPulsanteMs, this, [this] {
        FButtonTimerExecuting = false;
        Chiudi(false);
    }, u"EditazioneColonna.Annulla"_s);
}

void TFrame_POS_GrigliaPrezzi_EditazioneColonna::sbtnCambiaPaginaClick() {
    if (FCambiaPaginaInCorso) return;
    FCambiaPaginaInCorso = true;
    TTimerOneShot::Start(kRitardoPaginaMs, this, [this] {
        FCambiaPaginaInCorso = false;
        // The page is chosen when the timer fires, not at the click. The separate flag keeps page
        // switching independent of save and cancel.
        tc->setCurrentWidget(tc->currentWidget() == tiValore ? tiComandi : tiValore);
    }, u"EditazioneColonna.CambiaPagina"_s);
}

// Adds a column at the given index and ends the session, because the stored column index may no
// longer point at the edited column.
void TFrame_POS_GrigliaPrezzi_EditazioneColonna::Inserisci(int32_t a_indice) {
    if (!FModelWeak || FChiusuraInCorso) return;
    TUIExceptionGuard::Esegui(u"EditazioneColonna.AggiungiColonna"_s, [&] { (void)FModelWeak->AggiungiColonna(a_indice); });
    FChiusuraInCorso = true;
    FModelWeak = nullptr;
    GlowSpenti();
    // Passes false although the grid may have changed: the argument tells whether typed values
    // were saved, so the host cannot take it as "nothing happened".
    if (FOnChiudi) FOnChiudi(false);
}

// The two buttons differ by one position: while column 2 is edited, this one passes index 2 and
// the other passes 3.
void TFrame_POS_GrigliaPrezzi_EditazioneColonna::sbtnAggiungiClick() { Inserisci(FColumnIndexBase0); }
void TFrame_POS_GrigliaPrezzi_EditazioneColonna::SpeedButton1Click() { Inserisci(FColumnIndexBase0 + 1); }

void TFrame_POS_GrigliaPrezzi_EditazioneColonna::sbtnEliminaClick() {
    if (!FModelWeak || FChiusuraInCorso) return;
    // Guards direct calls and a column count that has changed since Prepara hid or showed the
    // button.
    if (FModelWeak->Colonne_Numero() <= 1) {
        if (auto d = TDialogService::Get()) d->MostraMessaggio(u"Non è possibile eliminare l'ultima colonna."_s);
        return;
    }
    // A deletion is asked first, No being the default.
    const auto d = TDialogService::Get();
    // Without a dialog service nobody can confirm, so the column is kept.
    if (!d || !d->ChiediSiNo(u"Si desidera eliminare la colonna \"%1\" ?"_s.arg(FModelWeak->GetTitoloPerColonna(FColumnIndexBase0))))
        return;
    TUIExceptionGuard::Esegui(u"EditazioneColonna.EliminaColonna"_s, [&] { FModelWeak->EliminaColonna(FColumnIndexBase0); });
    FChiusuraInCorso = true;
    FModelWeak = nullptr;
    GlowSpenti();
    if (FOnChiudi) FOnChiudi(false);
}

// Receives the keys of the three line edits on which the constructor installed it. Esc and Enter
// act at once, without the delay used by the buttons.
bool TFrame_POS_GrigliaPrezzi_EditazioneColonna::eventFilter(QObject* a_obj, QEvent* a_ev) {
    if (a_ev->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(a_ev);
        if (ke->key() == Qt::Key_Escape) {
            TUIExceptionGuard::Esegui(u"EditazioneColonna.Esc"_s, [&] { Chiudi(false); });
            // Swallowed so that Esc does not travel on and also close a surrounding dialog.
            return true;
        }
        // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter.
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            TUIExceptionGuard::Esegui(u"EditazioneColonna.Invio"_s, [&] {
                // Run first for its red marks too: when Enter is refused, these are the sole
                // feedback, as no message box opens on this path.
                const TControlloValori c = ControllaValori();
                if (a_obj == edtValoreA) {
                    const TValoreLetto a = LeggiValore(edtValoreA->text());
                    // Enter in min moves on to max and does not save, even when both values are
                    // good. With min 3 and max empty, max turns red and gets the focus; with min 0
                    // the focus stays.
                    if (a.Valido && !a.Vuoto && a.Valore > 0) TFMX_Utilita::SetFocus(60, edtValoreB);
                } else if (c.OK) {
                    Chiudi(true);
                }
            });
            // Swallowed even when nothing was saved, so Enter cannot also press a default button
            // of the host.
            return true;
        }
    }
    return QWidget::eventFilter(a_obj, a_ev);
}
