/*
 * Walks the operator through numbering grid elements in three pages: tick entries in a list of
 * elements, choose a direction, then give an optional prefix and a start number with a live
 * preview. Nothing is numbered here: TWizNumerazione_Helper supplies the rows, the checks and the
 * preview, and the outcome goes to the owner through FOnCloseProc. The pages sit in one
 * QStackedWidget, and the wizard reads the choices of the first two directly when it needs them.
 * Prepara has to run before each use, because it fills the element list and returns to the first
 * page.
 */
#include "UI/GridEditor/Frame_GridEditor_WizNumerazione_Unit.h"

#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "Modelli/GridEditor/GridEditor_ViewModel_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"
#include "Modelli/Disegno/TIconeArea_Insieme_List_BitmapsCache_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_GridEditor_WizNumerazione_Unit_detail {

// Without a dialog service the text is dropped silently, so callers must not rely on the operator
// having seen it.
void Messaggio(const QString& a_t) {
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_t);
}

// Puts two states of the same symbol side by side: free in the left 48 pixels, occupied for the
// whole day in the right 48. A missing cache or bitmap leaves its part transparent, so the result
// is 96x48 in every case and the list rows stay aligned.
QPixmap Immagine96x48(TIconeArea_Insieme_Enum a_insieme) {
    QImage img(96, 48, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    TIconeArea_Insieme_List_BitmapsCache* cache = TCalvexa::Instance().IconaInsieme_BmpCache();
    if (cache) {
        // The painter lives only inside this block, so painting on the image has ended before it
        // is converted to a pixmap.
        QPainter p(&img);
        if (const QImage* l = cache->GetBitmap(a_insieme, TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera))
            p.drawImage(QRect(0, 0, 48, 48), *l);
        if (const QImage* o = cache->GetBitmap(a_insieme, TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Occupata_GiornoIntero))
            p.drawImage(QRect(48, 0, 48, 48), *o);
    }
    return QPixmap::fromImage(img);
}

}  // namespace Frame_GridEditor_WizNumerazione_Unit_detail
namespace WZN_D = Frame_GridEditor_WizNumerazione_Unit_detail;

// ----- step 1 -----

TFrame_GridEditor_WizNumerazione_SelezionaElementi::TFrame_GridEditor_WizNumerazione_SelezionaElementi(QWidget* AOwner)
    : QWidget(AOwner) {
    auto* v = new QVBoxLayout(this);
    lv = new QListWidget(this);
    // Matches the size made by Immagine96x48; with a smaller icon size the view would scale the
    // symbol pair down.
    lv->setIconSize(QSize(96, 48));
    v->addWidget(lv, 1);
    txtSelezionati = new QLabel(this);
    txtSelezionati->setAlignment(Qt::AlignCenter);
    v->addWidget(txtSelezionati);
    // Changing a check state raises itemChanged, so the total follows the ticks without the
    // toggling code having to ask for it.
    connect(lv, &QListWidget::itemChanged, this, [this] { AggiornaConteggio(); });
    connect(lv, &QListWidget::itemClicked, this, [](QListWidgetItem* a_i) {
        if (a_i && (a_i->flags() & Qt::ItemIsUserCheckable))
            a_i->setCheckState(a_i->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    AggiornaConteggio();
}

// Clearing the list raises no itemChanged, hence the explicit recount at the end. Rows and widget
// are emptied together because the count is worked out from both.
void TFrame_GridEditor_WizNumerazione_SelezionaElementi::ClearView() {
    lv->clear();
    FRighe.clear();
    AggiornaConteggio();
}

void TFrame_GridEditor_WizNumerazione_SelezionaElementi::Aggiorna(const TGridController* a_gridController) {
    // Setting flags, check state, icon and so on would raise itemChanged for each row while the
    // list is half built. Signals stay blocked until the method returns, and the single recount
    // after the loop replaces them.
    const QSignalBlocker b(lv);
    lv->clear();
    // This local owns the count object and keeps it alive while the helper reads it through a raw
    // pointer. With no controller the helper receives null.
    const auto conta = a_gridController ? a_gridController->ContaElementi() : nullptr;
    FRighe = TWizNumerazione_Helper::RigheElementi(conta.get());
    for (const auto& r : FRighe) {
        auto* it = new QListWidgetItem(r.Testo, lv);
        if (r.Header) {
            // Leaving out the checkable flag is what marks a header: IdSelezionati tests that
            // flag, so a header can never contribute an id.
            it->setFlags(Qt::ItemIsEnabled);
            it->setBackground(QColor(0xE8, 0xE8, 0xE8));
            it->setSizeHint(QSize(0, 40));
            QFont f = it->font();
            f.setBold(true);
            it->setFont(f);
            continue;
        }
        // The id is the link back from a list item to its entry in FRighe; IdSelezionati reads it
        // from the same role.
        it->setData(Qt::UserRole, r.ContaVMId);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
        it->setIcon(QIcon(WZN_D::Immagine96x48(r.Insieme)));
        // Ten pixels more than the 48-pixel icon, so symbols in neighbouring rows do not touch.
        it->setSizeHint(QSize(0, 58));
    }
    AggiornaConteggio();
    // Focus is taken a little later, and only if the list is on screen by then; the operator may
    // have moved on or closed the wizard meanwhile.
    TTimerOneShot::Start(100, this, [this] {
        if (lv->isVisible()) lv->setFocus();
    });
}

// The check marks in the widget are the only record of the selection. Both Determina methods call
// this afresh, so they agree as long as no tick changes between the calls.
QList<int32_t> TFrame_GridEditor_WizNumerazione_SelezionaElementi::IdSelezionati() const {
    QList<int32_t> ids;
    for (int i = 0; i < lv->count(); ++i) {
        const QListWidgetItem* it = lv->item(i);
        if ((it->flags() & Qt::ItemIsUserCheckable) && it->checkState() == Qt::Checked) ids << it->data(Qt::UserRole).toInt();
    }
    return ids;
}

int32_t TFrame_GridEditor_WizNumerazione_SelezionaElementi::DeterminaNumeroDiSelezionati() const {
    return TWizNumerazione_Helper::NumeroDiSelezionati(FRighe, IdSelezionati());
}

QList<TIconeArea_Insieme_Enum> TFrame_GridEditor_WizNumerazione_SelezionaElementi::DeterminaInsiemiSelezionati() const {
    return TWizNumerazione_Helper::InsiemiSelezionati(FRighe, IdSelezionati());
}

void TFrame_GridEditor_WizNumerazione_SelezionaElementi::AggiornaConteggio() {
    const int32_t n = DeterminaNumeroDiSelezionati();
    txtSelezionati->setText(QString::number(n));
    txtSelezionati->setStyleSheet(n != 0 ? u"font-size:16pt; font-weight:bold; color:#1E90FF;"_s
                                         : u"font-size:16pt; font-weight:normal; color:#A9A9A9;"_s);
}

// ----- step 2 -----

TFrame_GridEditor_WizNumerazione_SelezioneDirezione::TFrame_GridEditor_WizNumerazione_SelezioneDirezione(QWidget* AOwner)
    : QWidget(AOwner) {
    auto* v = new QVBoxLayout(this);
    lv = new QListWidget(this);
    lv->setWordWrap(true);
    lv->setStyleSheet(u"QListWidget::item{border-bottom:1px solid #E0E0E0;} QListWidget::item:selected{background:#1E90FF; color:white;}"_s);
    QFont mono(u"Liberation Mono"_s);
    mono.setPointSize(12);
    lv->setFont(mono);
    v->addWidget(lv);
    // Kept as a member because the click handler below resolves ids through it; the list items
    // carry only the id, not the direction value.
    FRowsVM = TNumerazioneCelle_SelezioneDirezione_ListViewItem_ViewModel_Factory::CreateItemsVM(TWizNumerazione_Helper::DirezioniOfferte());
    lv->setUpdatesEnabled(false);
    lv->clear();
    for (const auto& r : FRowsVM->FRowsArray) {
        auto* it = new QListWidgetItem(r->FText, lv);
        it->setData(Qt::UserRole, r->FViewModelId);
        it->setTextAlignment(Qt::AlignCenter);
        it->setSizeHint(QSize(0, 84));
    }
    lv->setUpdatesEnabled(true);
    connect(lv, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_i) {
        if (!a_i) return;
        const auto* vm = FRowsVM->ViewModelId_to_ViewModel(a_i->data(Qt::UserRole).toInt());
        if (!vm) return;
        FSelected = vm->FEnumValue;
        // The choice is stored before the callback runs, so the callback can already read
        // FSelected. The flag stops a second click, handled while the callback is still running,
        // from calling it again; that click still updates FSelected. The flag is reset afterwards,
        // so this page must still exist when the callback returns.
        if (FOnSelect && !FChiusuraInCorso) {
            FChiusuraInCorso = true;
            FOnSelect(FSelected);
            FChiusuraInCorso = false;
        }
    });
}

// ----- wizard -----

QWidget* TFrame_GridEditor_WizNumerazione::Pagina(const QString& a_titolo, QWidget* a_contenuto, QPushButton*& a_indietro,
                                                   QPushButton*& a_avanti) {
    // Wraps a content widget in a title bar and a button row, and hands the two navigation buttons
    // back through the reference parameters so that the constructor can connect them. Each call
    // appends a page to the stack, so the order of the calls fixes the page indexes.
    auto* pagina = new QWidget(tc);
    pagina->setObjectName(u"Pagina"_s);
    pagina->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the white on the page itself; a bare background rule would also reach
    // the child widgets.
    pagina->setStyleSheet(u"#Pagina{background:white;}"_s);
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* barra = new QWidget(pagina);
    barra->setObjectName(u"Titolo"_s);
    barra->setAttribute(Qt::WA_StyledBackground);
    barra->setStyleSheet(u"#Titolo{background:#128AFF;} QLabel{color:white; font-weight:bold; font-size:15px;}"_s);
    barra->setFixedHeight(44);
    auto* h = new QHBoxLayout(barra);
    auto* titolo = new QLabel(a_titolo, barra);
    h->addWidget(titolo, 1, Qt::AlignCenter);
    auto* chiudi = new QPushButton(u"✕"_s, barra);
    chiudi->setFlat(true);
    chiudi->setStyleSheet(u"color:white; font-size:16px; border:none;"_s);
    chiudi->setToolTip(u"Annulla"_s);
    h->addWidget(chiudi);
    v->addWidget(barra);
    // Adding the content to this layout makes the page its parent, although it was created as a
    // child of the stack.
    v->addWidget(a_contenuto, 1);
    auto* sotto = new QWidget(pagina);
    sotto->setFixedHeight(50);
    auto* sh = new QHBoxLayout(sotto);
    a_indietro = new QPushButton(u"Indietro"_s, sotto);
    a_avanti = new QPushButton(u"Avanti"_s, sotto);
    auto* annulla = new QPushButton(u"Annulla"_s, sotto);
    annulla->hide();  // the close icon does the same
    sh->addWidget(a_indietro);
    sh->addWidget(annulla);
    sh->addStretch(1);
    sh->addWidget(a_avanti);
    v->addWidget(sotto);
    tc->addWidget(pagina);
    const auto annullaProc = [this] {
        edtPrefissoGruppo->clearFocus();
        edtIniziaDa->clearFocus();
        Chiudi(false);
    };
    connect(chiudi, &QPushButton::clicked, this, annullaProc);
    connect(annulla, &QPushButton::clicked, this, annullaProc);
    return pagina;
}

TFrame_GridEditor_WizNumerazione::TFrame_GridEditor_WizNumerazione(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"Frame_GridEditor_WizNumerazione"_s);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"#Frame_GridEditor_WizNumerazione{background:#C7C7C7;}"_s);
    auto* v = new QHBoxLayout(this);
    tc = new QStackedWidget(this);
    tc->setFixedWidth(700);
    v->addWidget(tc, 0, Qt::AlignHCenter);

    FView_Passo_Elementi = new TFrame_GridEditor_WizNumerazione_SelezionaElementi(tc);
    FView_Passo_Direzione = new TFrame_GridEditor_WizNumerazione_SelezioneDirezione(tc);

    // Step 3's content.
    auto* opzioni = new QWidget(tc);
    auto* ov = new QVBoxLayout(opzioni);
    ov->setContentsMargins(40, 20, 40, 20);
    ov->addWidget(new QLabel(u"Prefisso per identificare il gruppo (opzionale)"_s, opzioni));
    auto* r1 = new QHBoxLayout;
    edtPrefissoGruppo = new QLineEdit(opzioni);
    edtPrefissoGruppo->setMaxLength(5);
    edtPrefissoGruppo->setAlignment(Qt::AlignCenter);
    edtPrefissoGruppo->setPlaceholderText(u"Esempio: R"_s);
    sbtnPassoOpzioni_Prefisso_Errore = new QPushButton(u"!"_s, opzioni);
    r1->addWidget(edtPrefissoGruppo);
    r1->addWidget(sbtnPassoOpzioni_Prefisso_Errore);
    ov->addLayout(r1);
    ov->addWidget(new QLabel(u"Inizia da"_s, opzioni));
    auto* r2 = new QHBoxLayout;
    edtIniziaDa = new QLineEdit(opzioni);
    edtIniziaDa->setMaxLength(5);
    edtIniziaDa->setAlignment(Qt::AlignCenter);
    edtIniziaDa->setInputMethodHints(Qt::ImhDigitsOnly);
    // The validator is what keeps other characters out; the input hint only suggests a digit
    // keyboard. With the limit of five characters the largest entry is 99999. The pattern also
    // matches empty text, so the field can be cleared, and VerificaIniziaDa decides whether that
    // is acceptable.
    edtIniziaDa->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edtIniziaDa));
    sbtnPassoOpzioni_IniziaDa_Errore = new QPushButton(u"!"_s, opzioni);
    r2->addWidget(edtIniziaDa);
    r2->addWidget(sbtnPassoOpzioni_IniziaDa_Errore);
    ov->addLayout(r2);
    // The badges start hidden and AggiornaPassoOpzioni shows or hides them. A radius of 14 on a
    // 28-pixel square makes them round.
    for (QPushButton* b : {sbtnPassoOpzioni_Prefisso_Errore, sbtnPassoOpzioni_IniziaDa_Errore}) {
        b->setFixedSize(28, 28);
        b->setStyleSheet(u"background:#FFA500; color:white; font-weight:bold; border-radius:14px;"_s);
        b->hide();
    }
    ov->addSpacing(16);
    ov->addWidget(new QLabel(u"Anteprima"_s, opzioni));
    txtPassoOpzioni_Esempio = new QLabel(opzioni);
    txtPassoOpzioni_Esempio->setAlignment(Qt::AlignCenter);
    QFont f(u"Liberation Mono"_s);
    f.setPointSize(16);
    f.setBold(true);
    txtPassoOpzioni_Esempio->setFont(f);
    ov->addWidget(txtPassoOpzioni_Esempio, 1);

    QPushButton *i1 = nullptr, *a1 = nullptr, *i2 = nullptr, *a2 = nullptr, *i3 = nullptr, *a3 = nullptr;
    // These calls must stay in this order: the step methods use the fixed indexes 0 for elements,
    // 1 for direction and 2 for options.
    Pagina(u"Selezionare gli elementi da numerare"_s, FView_Passo_Elementi, i1, a1);
    i1->hide();
    Pagina(u"Selezionare la direzione"_s, FView_Passo_Direzione, i2, a2);
    Pagina(u"Assegnare un nome al gruppo"_s, opzioni, i3, a3);
    connect(a1, &QPushButton::clicked, this, [this] { PassoIstruzioni_Avanti(); });
    connect(i2, &QPushButton::clicked, this, [this] { PassoDirezione_Indietro(); });
    connect(a2, &QPushButton::clicked, this, [this] { PassoDirezione_Avanti(); });
    connect(i3, &QPushButton::clicked, this, [this] { PassoOpzioni_Indietro(); });
    connect(a3, &QPushButton::clicked, this, [this] { PassoOpzioni_Avanti(); });
    connect(edtPrefissoGruppo, &QLineEdit::textChanged, this, [this] { AggiornaPassoOpzioni(); });
    connect(edtIniziaDa, &QLineEdit::textChanged, this, [this] { AggiornaPassoOpzioni(); });
    // AggiornaPassoOpzioni discards the reason when it shows a badge, so the check is run again
    // here on the current text to obtain it. If the text passes by now, no message appears.
    connect(sbtnPassoOpzioni_Prefisso_Errore, &QPushButton::clicked, this, [this] {
        QString m;
        if (!TWizNumerazione_Helper::VerificaPrefisso(edtPrefissoGruppo->text(), m))
            WZN_D::Messaggio(u"Non è possibile utilizzare il prefisso:\n"_s + m);
    });
    connect(sbtnPassoOpzioni_IniziaDa_Errore, &QPushButton::clicked, this, [this] {
        QString m;
        if (!TWizNumerazione_Helper::VerificaIniziaDa(edtIniziaDa->text(), m))
            WZN_D::Messaggio(u"Non è possibile utilizzare \"Inizia da\":\n"_s + m);
    });
}

TFrame_GridEditor_WizNumerazione::~TFrame_GridEditor_WizNumerazione() { FOnCloseProc = nullptr; }

// Detaches the owner before deletion: Chiudi tests FOnCloseProc, so from here on it does nothing.
// The two pages then get the same notice.
void TFrame_GridEditor_WizNumerazione::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    if (FView_Passo_Elementi) FView_Passo_Elementi->PrimaDiChiamareFree();
    if (FView_Passo_Direzione) FView_Passo_Direzione->PrimaDiChiamareFree();
}

// One-based, unlike the stack index: the direction page has index 1 and is reported as step 2.
int TFrame_GridEditor_WizNumerazione::Passo() const { return tc->currentIndex() + 1; }

// Ticks, prefix and start number begin afresh, while the direction chosen earlier is left as it
// is. The controller is borrowed, not owned.
void TFrame_GridEditor_WizNumerazione::Prepara(const TGridController* a_gridController) {
    FGridController_Weak = a_gridController;
    tc->setCurrentIndex(0);
    FView_Passo_Elementi->Aggiorna(a_gridController);
    edtPrefissoGruppo->clear();
    edtIniziaDa->clear();
}

void TFrame_GridEditor_WizNumerazione::PreparaPerChiusura() {
    if (QWidget* w = focusWidget()) w->clearFocus();
}

// Stores the selected sets on leaving the first page, and Chiudi later hands out this copy. Ticks
// changed after coming back therefore count only once Avanti is pressed again. With nothing usable
// selected the wizard simply stays where it is.
void TFrame_GridEditor_WizNumerazione::PassoIstruzioni_Avanti() {
    FInsiemiSelezionati = FView_Passo_Elementi->DeterminaInsiemiSelezionati();
    if (FView_Passo_Elementi->DeterminaNumeroDiSelezionati() > 0 && !FInsiemiSelezionati.isEmpty()) tc->setCurrentIndex(1);
}

void TFrame_GridEditor_WizNumerazione::PassoDirezione_Indietro() { tc->setCurrentIndex(0); }

void TFrame_GridEditor_WizNumerazione::PassoDirezione_Avanti() {
    if (FView_Passo_Direzione->FSelected == TOrdinamentoElementiInGriglia::NonSpecificato) {
        WZN_D::Messaggio(u"Selezionare la direzione dell'ordinamento."_s);
        return;
    }
    // The preview depends on the direction too, and a new direction raises no textChanged, so it
    // must be refreshed by hand before the page appears.
    AggiornaPassoOpzioni();
    tc->setCurrentIndex(2);
    TTimerOneShot::Start(80, this, [this] {
        if (edtPrefissoGruppo->isVisible()) edtPrefissoGruppo->setFocus();
    });
}

void TFrame_GridEditor_WizNumerazione::PassoOpzioni_Indietro() {
    edtPrefissoGruppo->clearFocus();
    edtIniziaDa->clearFocus();
    tc->setCurrentIndex(1);
}

// The badges do not disable Avanti, so both fields are checked again here. The first failure shows
// its reason and keeps the wizard open; only values that pass both checks reach Chiudi(true).
void TFrame_GridEditor_WizNumerazione::PassoOpzioni_Avanti() {
    edtPrefissoGruppo->clearFocus();
    edtIniziaDa->clearFocus();
    QString m;
    if (!TWizNumerazione_Helper::VerificaPrefisso(edtPrefissoGruppo->text(), m)) {
        WZN_D::Messaggio(m);
        return;
    }
    if (!TWizNumerazione_Helper::VerificaIniziaDa(edtIniziaDa->text(), m)) {
        WZN_D::Messaggio(m);
        return;
    }
    Chiudi(true);
}

// Runs at every text change in either field. The start number is judged first and a failure there
// ends the run, so the prefix is examined only once the number passes. Any failure clears the
// preview, so no example is left that contradicts the fields.
void TFrame_GridEditor_WizNumerazione::AggiornaPassoOpzioni() {
    QString m;
    if (!TWizNumerazione_Helper::VerificaIniziaDa(edtIniziaDa->text(), m)) {
        sbtnPassoOpzioni_IniziaDa_Errore->show();
        txtPassoOpzioni_Esempio->clear();
        return;
    }
    sbtnPassoOpzioni_IniziaDa_Errore->hide();
    if (!TWizNumerazione_Helper::VerificaPrefisso(edtPrefissoGruppo->text(), m)) {
        sbtnPassoOpzioni_Prefisso_Errore->show();
        txtPassoOpzioni_Esempio->clear();
        return;
    }
    sbtnPassoOpzioni_Prefisso_Errore->hide();
    // This runs from Qt signal handlers, and an exception must not escape into Qt's event
    // handling. A failure while building the preview becomes a message and an empty preview
    // instead.
    try {
        txtPassoOpzioni_Esempio->setText(TWizNumerazione_Helper::Anteprima(
            FView_Passo_Direzione->FSelected, edtPrefissoGruppo->text(), TWizNumerazione_Helper::LeggiIniziaDa(edtIniziaDa->text())));
    } catch (const std::exception& e) {
        txtPassoOpzioni_Esempio->clear();
        WZN_D::Messaggio(QString::fromUtf8(e.what()));
    }
}

// Both outcomes pass the same set of values, so the receiver must look at a_confermato first. On a
// cancel the texts have not been through the checks in PassoOpzioni_Avanti, and the sets are those
// stored when the first page was last left with Avanti. Hiding or deleting the wizard is left to
// the receiver.
void TFrame_GridEditor_WizNumerazione::Chiudi(bool a_confermato) {
    if (FOnCloseProc)
        FOnCloseProc(a_confermato, FInsiemiSelezionati, FView_Passo_Direzione->FSelected, edtPrefissoGruppo->text(),
                     TWizNumerazione_Helper::LeggiIniziaDa(edtIniziaDa->text()));
}
