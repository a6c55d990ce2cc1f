/*
 * Edits one column of a price grid on two stacked pages, one for its values and one for adding or
 * deleting columns. Prepara loads the column, and later text changes pass through ControllaValori,
 * which asks TPriceList_ColumnEdit_Logic for a verdict and lights the fields in error. Saving
 * checks again and writes through the same logic, while adding and deleting act on the grid
 * directly. A completed action ends in Termina, which drops the grid pointer and tells the host;
 * after that the editor needs a new Prepara.
 */
#include "Listino/Frame_POS_GrigliaPrezzi_EditazioneColonna_Unit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "DialogService_Unit.h"
#include "Exception_Unit.h"
#include "Kit/KitStyle_Unit.h"
#include "Kit/TQBX_GlowEffect_AttornoAControllo_Unit.h"
#include "TFrame_IMMAGINI_Unit.h"
#include "TListino_GrigliaPrezzi_Unit.h"
#include "TTimerOneShot_Unit.h"
#include "UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

using L = TPriceList_ColumnEdit_Logic;

TFrame_POS_GrigliaPrezzi_EditazioneColonna::TFrame_POS_GrigliaPrezzi_EditazioneColonna(QWidget* a_owner)
    : QWidget(a_owner) {
    setObjectName(u"Frame_POS_GrigliaPrezzi_EditazioneColonna"_s);
    setAutoFillBackground(true);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(10, 8, 10, 10);
    auto* testa = new QHBoxLayout();
    lblTitolo = new QLabel(this);
    lblTitolo->setObjectName(u"lblTitolo"_s);
    QFont f = lblTitolo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() + 2);
    lblTitolo->setFont(f);
    sbtnCambiaPagina = new QToolButton(this);
    sbtnCambiaPagina->setObjectName(u"sbtnCambiaPagina"_s);
    sbtnCambiaPagina->setMinimumSize(36, 36);
    // Tries the named image, then the stock one by id, and falls back to a text symbol so the
    // button is never blank.
    const QImage* img = TFrame_IMMAGINI::GetInstance()->GetBitmapByName(u"img_settings_76FF03"_s);
    if (!img) img = TFrame_IMMAGINI::GetInstance()->GetBitmap(TImmagineId::iid_settings_black_24dp);
    if (img && !img->isNull())
        sbtnCambiaPagina->setIcon(QIcon(QPixmap::fromImage(*img)));
    else
        sbtnCambiaPagina->setText(u"⚙"_s);
    testa->addWidget(lblTitolo, 1);
    testa->addWidget(sbtnCambiaPagina);
    colonna->addLayout(testa);

    tc = new QStackedWidget(this);
    tc->setObjectName(u"tc"_s);
    colonna->addWidget(tc, 1);

    // The values.
    auto* tiValore = new QWidget(tc);
    tiValore->setObjectName(u"tiValore"_s);
    auto* v = new QVBoxLayout(tiValore);
    v->setContentsMargins(0, 0, 0, 0);
    chkDueValori = new QCheckBox(u"Due valori"_s, tiValore);
    chkDueValori->setObjectName(u"chkDueValori"_s);
    v->addWidget(chkDueValori);
    rValore = new QWidget(tiValore);
    rValore->setObjectName(u"rValore"_s);
    rValore->setAutoFillBackground(true);
    QPalette pal = rValore->palette();
    pal.setColor(QPalette::Window, Qt::white);
    rValore->setPalette(pal);
    auto* vr = new QVBoxLayout(rValore);
    lyDueValori = new QWidget(rValore);
    auto* hd = new QHBoxLayout(lyDueValori);
    hd->setContentsMargins(0, 0, 0, 0);
    edtValoreA = new QLineEdit(lyDueValori);
    edtValoreA->setObjectName(u"edtValoreA"_s);
    edtValoreA->setPlaceholderText(u"min"_s);
    edtValoreB = new QLineEdit(lyDueValori);
    edtValoreB->setObjectName(u"edtValoreB"_s);
    edtValoreB->setPlaceholderText(u"max"_s);
    hd->addWidget(edtValoreA, 1);
    hd->addWidget(new QLabel(u"-"_s, lyDueValori));
    hd->addWidget(edtValoreB, 1);
    lyUnValore = new QWidget(rValore);
    auto* hu = new QHBoxLayout(lyUnValore);
    hu->setContentsMargins(0, 0, 0, 0);
    edtValoreUnico = new QLineEdit(lyUnValore);
    edtValoreUnico->setObjectName(u"edtValoreUnico"_s);
    edtValoreUnico->setPlaceholderText(u"giorni"_s);
    hu->addWidget(edtValoreUnico, 1);
    vr->addWidget(lyDueValori);
    vr->addWidget(lyUnValore);
    v->addWidget(rValore);
    v->addStretch(1);
    auto* comandi = new QHBoxLayout();
    sbtnEditorCella_Annulla = new QPushButton(u"Annulla"_s, tiValore);
    sbtnEditorCella_Annulla->setObjectName(u"sbtnEditorCella_Annulla"_s);
    sbtnEditorCella_Salva = new QPushButton(u"Salva"_s, tiValore);
    sbtnEditorCella_Salva->setObjectName(u"sbtnEditorCella_Salva"_s);
    sbtnEditorCella_Salva->setStyleSheet(u"color: %1; font-weight: bold;"_s.arg(TKitStyle::ColoreCss(0xFF008000)));
    for (QPushButton* b : {sbtnEditorCella_Annulla, sbtnEditorCella_Salva}) b->setMinimumHeight(38);
    comandi->addWidget(sbtnEditorCella_Annulla, 1);
    comandi->addWidget(sbtnEditorCella_Salva, 1);
    v->addLayout(comandi);
    tc->addWidget(tiValore);

    // The commands.
    auto* tiComandi = new QWidget(tc);
    tiComandi->setObjectName(u"tiComandi"_s);
    auto* vc = new QVBoxLayout(tiComandi);
    vc->setContentsMargins(0, 0, 0, 0);
    auto* frecce = new QHBoxLayout();
    auto* sbtnAggiungi = new QPushButton(u"←"_s, tiComandi);
    sbtnAggiungi->setObjectName(u"sbtnAggiungi"_s);
    auto* speedButton1 = new QPushButton(u"→"_s, tiComandi);
    speedButton1->setObjectName(u"SpeedButton1"_s);
    for (QPushButton* b : {sbtnAggiungi, speedButton1}) b->setMinimumHeight(40);
    frecce->addWidget(sbtnAggiungi, 1);
    frecce->addWidget(speedButton1, 1);
    vc->addLayout(frecce);
    auto* lblAggiungi = new QLabel(u"Aggiungi una colonna"_s, tiComandi);
    lblAggiungi->setAlignment(Qt::AlignCenter);
    vc->addWidget(lblAggiungi);
    // Holds the button and its caption together, so Prepara can hide both at once.
    rElimina = new QWidget(tiComandi);
    rElimina->setObjectName(u"rElimina"_s);
    auto* ve = new QVBoxLayout(rElimina);
    auto* sbtnElimina = new QPushButton(u"✕"_s, rElimina);
    sbtnElimina->setObjectName(u"sbtnElimina"_s);
    sbtnElimina->setMinimumHeight(40);
    sbtnElimina->setStyleSheet(TKitStyle::FoglioDiStile_PulsanteSegmentato(0xFFD32F2F, TKitStyle::kBianco, true));
    auto* lblElimina = new QLabel(u"Elimina"_s, rElimina);
    lblElimina->setAlignment(Qt::AlignCenter);
    ve->addWidget(sbtnElimina);
    ve->addWidget(lblElimina);
    vc->addWidget(rElimina);
    vc->addStretch(1);
    tc->addWidget(tiComandi);

    for (QLineEdit* e : {edtValoreA, edtValoreB, edtValoreUnico}) {
        e->setMinimumHeight(36);
        // This is a hint for on-screen keyboards and does not filter typed text, so other
        // characters can still reach ControllaValori.
        e->setInputMethodHints(Qt::ImhDigitsOnly);
        e->installEventFilter(this);
        auto glow = std::make_unique<TQBX_GlowEffect_AttornoAControllo>();
        glow->SetGlowColor(kColoreErrore);
        glow->Associa(e);
        FBagliori.push_back(std::move(glow));
        // textChanged also fires for setText, and without the flag Prepara would have the fields
        // checked while only some are filled.
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!FCaricamento) (void)ControllaValori();
        });
    }
    // Enter moves on to the second value unless the first is wrong. An error in the second does
    // not hold it back, since that field may still be waiting for input.
    connect(edtValoreA, &QLineEdit::returnPressed, this, [this] {
        const TPriceList_ColumnEdit_Controllo c = ControllaValori();
        if (c.ErroreA) return;
        const QPointer<QLineEdit> b(edtValoreB);
        TTimerOneShot::Start(60, this, [b] {
            if (b) b->setFocus();
        });
    });
    // Enter in a last field saves only when the values pass; otherwise the glow marks the error
    // and no message appears.
    for (QLineEdit* e : {edtValoreB, edtValoreUnico})
        connect(e, &QLineEdit::returnPressed, this, [this] {
            if (ControllaValori().OK) Chiudi(true);
        });
    // clicked comes from the user alone, not from setChecked, which is why Prepara calls
    // MostraDueValori itself.
    connect(chkDueValori, &QCheckBox::clicked, this, [this] { chkDueValoriChange(); });
    connect(sbtnEditorCella_Salva, &QPushButton::clicked, this, [this] { sbtnEditorCella_SalvaClick(); });
    connect(sbtnEditorCella_Annulla, &QPushButton::clicked, this, [this] { sbtnEditorCella_AnnullaClick(); });
    connect(sbtnCambiaPagina, &QToolButton::clicked, this, [this] { sbtnCambiaPaginaClick(); });
    connect(sbtnAggiungi, &QPushButton::clicked, this, [this] { sbtnAggiungiClick(); });
    connect(speedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(sbtnElimina, &QPushButton::clicked, this, [this] {
        (void)TUIExceptionGuard::Esegui(u"Colonna"_s, [&] { sbtnEliminaClick(); });
    });
    MostraDueValori(false);
}

TFrame_POS_GrigliaPrezzi_EditazioneColonna::~TFrame_POS_GrigliaPrezzi_EditazioneColonna() = default;

// Keeps a plain pointer to the grid without owning it, so the grid has to live until Termina or
// PrimaDiChiamareFree drops it. A null grid throws before anything in the editor changes.
void TFrame_POS_GrigliaPrezzi_EditazioneColonna::Prepara(TListino_GrigliaPrezzi* a_griglia, int32_t a_columnIndexBase0) {
    if (!a_griglia) throw Exception(u"TFrame_POS_GrigliaPrezzi_EditazioneColonna.Prepara() model == null!"_s);
    FModelWeak = a_griglia;
    FColumnIndexBase0 = a_columnIndexBase0;
    FChiusuraInCorso = false;
    FButtonTimerExecuting = false;
    rElimina->setVisible(a_griglia->Colonne_Numero() > 1);
    tc->setCurrentIndex(0);
    // The result of the read is ignored, so these zeros are what the fields show if it fills
    // nothing in.
    int32_t valore = 0;
    int32_t valoreB = 0;
    (void)a_griglia->LeggiColonna_RINOMINA(a_columnIndexBase0, valore, valoreB, FDisplayText);
    if (QWidget* f = focusWidget()) f->clearFocus();
    lblTitolo->setText(a_griglia->GetTitoloPerColonna(a_columnIndexBase0));
    FCaricamento = true;
    edtValoreA->setText(QString::number(valore));
    // The first value goes into both rows, so switching mode keeps it. A column read as 3 and 7
    // shows "3" and "7" with the box ticked; one read as 5 and 0 shows a single "5" and leaves the
    // second field empty.
    edtValoreUnico->setText(QString::number(valore));
    edtValoreB->setText(valoreB > 0 ? QString::number(valoreB) : QString());
    FCaricamento = false;
    SpegniBagliori();
    chkDueValori->setChecked(valoreB >= 1);
    MostraDueValori(valoreB >= 1);
}

// The field is chosen now, not when the 100 ms end, and the QPointer covers its deletion in
// between.
void TFrame_POS_GrigliaPrezzi_EditazioneColonna::ImpostaFocusIniziale() {
    const QPointer<QLineEdit> e(FDueValori_Visibili ? edtValoreA : edtValoreUnico);
    TTimerOneShot::Start(100, this, [e] {
        if (e) e->setFocus();
    });
}

// With the callback cleared, an action still waiting on a timer can no longer notify the host.
// Without a parent the widget is not deleted along with one, so freeing it is up to the caller.
void TFrame_POS_GrigliaPrezzi_EditazioneColonna::PrimaDiChiamareFree() {
    FModelWeak = nullptr;
    FOnChiudi = nullptr;
    SpegniBagliori();
    setParent(nullptr);
}

// The rows are switched before the focus is set, so it lands in a visible field. The hidden row
// keeps its text.
void TFrame_POS_GrigliaPrezzi_EditazioneColonna::MostraDueValori(bool a_due) {
    FDueValori_Visibili = a_due;
    lyUnValore->setVisible(!a_due);
    lyDueValori->setVisible(a_due);
    (a_due ? edtValoreA : edtValoreUnico)->setFocus();
}

void TFrame_POS_GrigliaPrezzi_EditazioneColonna::chkDueValoriChange() { MostraDueValori(chkDueValori->isChecked()); }

// The lit state is a dynamic property on the field itself; one never set reads as false, and so
// does a null field.
bool TFrame_POS_GrigliaPrezzi_EditazioneColonna::Bagliore(const QLineEdit* a_edit) const {
    return a_edit && a_edit->property("Bagliore").toBool();
}

// An animation starts only when the state changes, so typing on in a field that stays wrong does
// not restart it. The property is written last because the two tests above it need the old state.
void TFrame_POS_GrigliaPrezzi_EditazioneColonna::Bagliore(QLineEdit* a_edit, bool a_acceso) {
    for (const auto& g : FBagliori) {
        if (g->Controllo() != a_edit) continue;
        if (a_acceso && !Bagliore(a_edit)) g->AvviaAnimazioneDiIngresso();
        if (!a_acceso && Bagliore(a_edit)) g->AvviaAnimazioneDiUscita();
        a_edit->setProperty("Bagliore", a_acceso);
    }
}

void TFrame_POS_GrigliaPrezzi_EditazioneColonna::SpegniBagliori() {
    for (QLineEdit* e : {edtValoreA, edtValoreB, edtValoreUnico}) Bagliore(e, false);
}

// Errors count only for the row in use: with DueValori false, ErroreA leaves edtValoreA dark, and
// a glow left from the other mode goes out.
void TFrame_POS_GrigliaPrezzi_EditazioneColonna::ApplicaBagliori(const TPriceList_ColumnEdit_Controllo& a_c) {
    Bagliore(edtValoreA, a_c.DueValori && a_c.ErroreA);
    Bagliore(edtValoreB, a_c.DueValori && a_c.ErroreB);
    Bagliore(edtValoreUnico, !a_c.DueValori && a_c.ErroreUnico);
}

TPriceList_ColumnEdit_Controllo TFrame_POS_GrigliaPrezzi_EditazioneColonna::ControllaValori() {
    const TPriceList_ColumnEdit_Controllo c = L::Controlla(FModelWeak, FColumnIndexBase0, FDueValori_Visibili,
                                                           edtValoreA->text(), edtValoreB->text(), edtValoreUnico->text());
    ApplicaBagliori(c);
    return c;
}

// Escape in a value field cancels at once, without the button delay, and is consumed so that it
// does not reach the field or a parent. The type is tested before the cast, which holds only for
// key events.
bool TFrame_POS_GrigliaPrezzi_EditazioneColonna::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (a_event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(a_event)->key() == Qt::Key_Escape &&
        (a_obj == edtValoreA || a_obj == edtValoreB || a_obj == edtValoreUnico)) {
        Chiudi(false);
        return true;
    }
    return QWidget::eventFilter(a_obj, a_event);
}

// Save and cancel share one flag, so the first tap wins for 60 ms. It is lowered before Chiudi
// runs, so the buttons work again after a refused save or an exception.
void TFrame_POS_GrigliaPrezzi_EditazioneColonna::PulsanteConTimer(bool a_salva) {
    if (FButtonTimerExecuting) return;
    FButtonTimerExecuting = true;
    TTimerOneShot::Start(60, this, [this, a_salva] {
        FButtonTimerExecuting = false;
        (void)TUIExceptionGuard::Esegui(u"Colonna"_s, [&] { Chiudi(a_salva); });
    });
}

void TFrame_POS_GrigliaPrezzi_EditazioneColonna::sbtnCambiaPaginaClick() {
    if (FCambiaPaginaInCorso) return;
    FCambiaPaginaInCorso = true;
    // The target page is worked out when the timer fires; taps made during the wait are dropped,
    // so a double tap does not flip the page back.
    TTimerOneShot::Start(50, this, [this] {
        tc->setCurrentIndex(tc->currentIndex() == 0 ? 1 : 0);
        FCambiaPaginaInCorso = false;
    });
}

// The callback comes last here and in the methods that call this one, so no member is used after
// the host has been told. It also receives false after a column was added or deleted: the flag
// speaks of saved values, not of an unchanged grid.
void TFrame_POS_GrigliaPrezzi_EditazioneColonna::Termina(bool a_salvato) {
    FModelWeak = nullptr;
    SpegniBagliori();
    if (FOnChiudi) FOnChiudi(a_salvato);
}

void TFrame_POS_GrigliaPrezzi_EditazioneColonna::Chiudi(bool a_salva) {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    if (QWidget* f = focusWidget()) f->clearFocus();
    if (a_salva) {
        // Checked again because freshly loaded text has not been through ControllaValori yet.
        // Registra runs only on a passing result and receives that same result.
        const TPriceList_ColumnEdit_Controllo c = ControllaValori();
        if (!c.OK || !L::Registra(FModelWeak, FColumnIndexBase0, c)) {
            if (auto d = TDialogService::Get()) d->MostraMessaggio(L::MessaggioNonSalvabile(c));
            // Lowered only after the message call returns, so a close requested in the meantime is
            // ignored; then the user can correct and retry.
            FChiusuraInCorso = false;
            return;
        }
    }
    Termina(a_salva);
}

// The new column takes the edited one's index or the next: from column 2, false inserts at 2 and
// true at 3. Values typed in the editor are not saved.
void TFrame_POS_GrigliaPrezzi_EditazioneColonna::Aggiungi(bool a_dopo) {
    if (FChiusuraInCorso || !FModelWeak) return;
    FChiusuraInCorso = true;
    (void)FModelWeak->AggiungiColonna(a_dopo ? FColumnIndexBase0 + 1 : FColumnIndexBase0);
    Termina(false);
}

// The count is tested again here, although Prepara hides the button for a single column. Without a
// dialog service nobody can confirm, so nothing is deleted.
void TFrame_POS_GrigliaPrezzi_EditazioneColonna::sbtnEliminaClick() {
    if (FChiusuraInCorso || !FModelWeak) return;
    auto d = TDialogService::Get();
    if (FModelWeak->Colonne_Numero() <= 1) {
        if (d) d->MostraMessaggio(u"Non è possibile eliminare l'ultima colonna."_s);
        return;
    }
    // A deletion only on a Yes (No is the default).
    if (!d || !d->ChiediSiNo(u"Eliminare la colonna \"%1\"?"_s.arg(FModelWeak->GetTitoloPerColonna(FColumnIndexBase0))))
        return;
    // Set only after the Yes, so a No leaves the editor open and working.
    FChiusuraInCorso = true;
    FModelWeak->EliminaColonna(FColumnIndexBase0);
    Termina(false);
}
