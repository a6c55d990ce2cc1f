/*
 * Builds the three-page card of an agreement and moves its values between the working copy and the
 * controls through a plain TConvenzione_AddEdit_Valori. ImpostaModello takes the model and
 * ModelloInView fills the controls; Valida and ScriviNelModello each read them again with
 * LeggiControlli. FUIDisableCount is shared state: while it is above zero the change handlers do
 * nothing, so values written by code are not taken for the user's. A successful save drops the
 * working copy, so another ImpostaModello must come before another save.
 */
#include "UI/Catalogo/Frame_Convenzione_AddEdit_Unit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "UI/Catalogo/Catalogo_Intestazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Kit/Frame_SelezionaImmagine_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/ListView_Row_ViewModel_Helper_Unit.h"
#include "UI/Kit/TFrame_Separatore_TestoELineaOrizzontale_Unit.h"
#include "UI/Kit/TQBX_VirtualKeyboardUtils_Unit.h"
#include "Foundation/POS_Calcoli_Helper_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Convenzione_AddEdit_Unit_detail {

// Counted as QString::size() counts, in UTF-16 units: a line break takes one, an emoji usually
// two.
constexpr int kMemoMaxLength = 255;

// A memo keeps at most its length: what is pasted beyond it is cut.
QPlainTextEdit* Memo(QWidget* a_parent, const QString& a_name) {
    auto* m = new QPlainTextEdit(a_parent);
    m->setObjectName(a_name);
    m->setMinimumHeight(90);
    m->setStyleSheet(u"QPlainTextEdit { border: 1px solid #C8C8C8; border-radius: 4px; font-size: 14px; background: white; }"_s);
    // QPlainTextEdit has no maximum length of its own, so the cut is made after each change.
    // setPlainText raises textChanged again, and the size test ends that: 300 characters become
    // 255, then the second pass finds 255 > 255 false and stops.
    QObject::connect(m, &QPlainTextEdit::textChanged, m, [m] {
        const QString t = m->toPlainText();
        if (t.size() > kMemoMaxLength) m->setPlainText(t.left(kMemoMaxLength));
    });
    return m;
}

// A QDateEdit cannot be blank, so it starts on today and the check box beside it tells whether the
// date counts.
QDateEdit* Data(QWidget* a_parent, const QString& a_name) {
    auto* d = new QDateEdit(a_parent);
    d->setObjectName(a_name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(u"dd/MM/yyyy"_s);
    d->setMinimumHeight(34);
    d->setDate(QDate::currentDate());
    return d;
}

}  // namespace Frame_Convenzione_AddEdit_Unit_detail

namespace Frame_Convenzione_AddEdit_D = Frame_Convenzione_AddEdit_Unit_detail;

// The controls are made first, then named by Traduci, and only then connected: the handlers read
// the whole card through LeggiControlli and must not run while some controls do not exist yet.
TFrame_Convenzione_AddEdit::TFrame_Convenzione_AddEdit(QWidget* a_owner)
    : TFrame_SchedaAddEdit_Base(a_owner, u"Frame_Convenzione_AddEdit"_s, u"rSfondo"_s, u"Convenzione"_s) {
    namespace D = Frame_Convenzione_AddEdit_D;

    // Name page, scrolling.
    sbNome = new QScrollArea(tc);
    sbNome->setObjectName(u"sbNome"_s);
    sbNome->setWidgetResizable(true);
    sbNome->setFrameShape(QFrame::NoFrame);
    QVBoxLayout* pl = nullptr;
    QWidget* tiNome = CreaPagina(sbNome, u"tiNome"_s, pl);
    FView_Intestazione_Nome = Catalogo_CreaIntestazione(tiNome);
    pl->addWidget(FView_Intestazione_Nome);
    edtNome = CreaEdit(tiNome, u"edtNome"_s, 80);
    pl->addWidget(edtNome);
    ComboBoxFinestraIngressi = new QComboBox(tiNome);
    ComboBoxFinestraIngressi->setObjectName(u"ComboBoxFinestraIngressi"_s);
    ComboBoxFinestraIngressi->setMinimumHeight(34);
    // The state travels as item data and is read back from there, so the order of the rows can
    // change without changing what is stored. The labels stay empty until Traduci.
    for (const int32_t stato : {kConvenzione_Stato_Attiva, kConvenzione_Stato_Sospesa, kConvenzione_Stato_Disabilitata})
        ComboBoxFinestraIngressi->addItem(QString(), stato);
    pl->addWidget(ComboBoxFinestraIngressi);
    pl->addWidget(CreaEtichetta(tiNome, u"lblPerc"_s));
    edtPerc = CreaEdit(tiNome, u"edtPerc"_s, 12);
    // The validator limits which characters can be typed, not their order, and the star lets the
    // field be empty. Escaping keeps characters such as a hyphen or a bracket literal inside the
    // class, where they would otherwise form a range or close it.
    edtPerc->setValidator(new QRegularExpressionValidator(
        QRegularExpression(u"["_s + QRegularExpression::escape(POS_Calcoli_Helper::CaratteriAmmessi_Percentuale()) + u"]*"_s), edtPerc));
    pl->addWidget(edtPerc);
    FView_Intestazione_Periodo = Catalogo_CreaIntestazione(tiNome);
    pl->addWidget(FView_Intestazione_Periodo);
    auto* lyDa = new QHBoxLayout();
    chkDataDa = new QCheckBox(tiNome);
    chkDataDa->setObjectName(u"chkDataDa"_s);
    dateEditDA = D::Data(tiNome, u"dateEditDA"_s);
    lyDa->addWidget(chkDataDa);
    lyDa->addWidget(dateEditDA, 1);
    pl->addLayout(lyDa);
    auto* lyA = new QHBoxLayout();
    chkDataA = new QCheckBox(tiNome);
    chkDataA->setObjectName(u"chkDataA"_s);
    dateEditA = D::Data(tiNome, u"dateEditA"_s);
    lyA->addWidget(chkDataA);
    lyA->addWidget(dateEditA, 1);
    pl->addLayout(lyA);
    FView_Intestazione_Icona = Catalogo_CreaIntestazione(tiNome);
    pl->addWidget(FView_Intestazione_Icona);
    FView_SelezionaImmagine = new TFrame_SelezionaImmagine(tiNome);
    FView_SelezionaImmagine->setObjectName(u"SelezionaImmagine"_s);
    FView_SelezionaImmagine->SetConsentiSelezionaImmagineLongTap(true);
    FView_SelezionaImmagine->SetSelezionaImmagineLongTap_Percorso(TCalvexaPathHelper::GetFolder_Bundle_Immagini_Stagioni());
    FView_SelezionaImmagine->setFixedHeight(TFrame_SelezionaImmagine::DeterminaAltezza());
    auto* lyImg = new QHBoxLayout();
    lyImg->setContentsMargins(34, 0, 0, 0);
    lyImg->addWidget(FView_SelezionaImmagine);
    pl->addLayout(lyImg);
    pl->addStretch(1);
    sbNome->setWidget(tiNome);
    tc->addTab(sbNome, QString());

    // Contacts.
    QWidget* tiRecapiti = CreaPagina(tc, u"tiRecapiti"_s, pl);
    edtTelefono = CreaEdit(tiRecapiti, u"edtTelefono"_s, 40);
    pl->addWidget(edtTelefono);
    edtEMail = CreaEdit(tiRecapiti, u"edtEMail"_s, 60);
    pl->addWidget(edtEMail);
    pl->addWidget(CreaEtichetta(tiRecapiti, u"lblIndirizzo"_s));
    memoIndirizzo = D::Memo(tiRecapiti, u"memoIndirizzo"_s);
    pl->addWidget(memoIndirizzo);
    pl->addStretch(1);
    tc->addTab(tiRecapiti, QString());

    // Tax data.
    QWidget* tiFiscale = CreaPagina(tc, u"tiFiscale"_s, pl);
    edtCodiceFiscale = CreaEdit(tiFiscale, u"edtCodiceFiscale"_s, 20);
    pl->addWidget(edtCodiceFiscale);
    edtPartitaIVA = CreaEdit(tiFiscale, u"edtPartitaIVA"_s, 20);
    pl->addWidget(edtPartitaIVA);
    pl->addWidget(CreaEtichetta(tiFiscale, u"lblNote"_s));
    memoFiscaleNote = D::Memo(tiFiscale, u"memoFiscaleNote"_s);
    pl->addWidget(memoFiscaleNote);
    pl->addStretch(1);
    tc->addTab(tiFiscale, QString());

    Traduci();

    connect(ComboBoxFinestraIngressi, &QComboBox::currentIndexChanged, this, [this] {
        if (FUIDisableCount == 0) AggiornaAbilitazioni();
    });
    // The logic adjusts a snapshot of the controls, and ScriviDate puts back just the dates and
    // ticks. The guard test breaks the loop, since setDate in ScriviDate can raise dateChanged
    // again. Only the end date and its check box are connected: a change of the start date
    // triggers no coupling by itself.
    connect(dateEditA, &QDateEdit::dateChanged, this, [this] {
        if (FUIDisableCount > 0) return;
        TConvenzione_AddEdit_Valori v = LeggiControlli();
        TConvenzione_AddEdit_Logic::DataA_Modificata(v);
        ScriviDate(v);
    });
    connect(chkDataA, &QCheckBox::toggled, this, [this] {
        if (FUIDisableCount > 0) return;
        TConvenzione_AddEdit_Valori v = LeggiControlli();
        TConvenzione_AddEdit_Logic::DataA_SpuntaModificata(v);
        ScriviDate(v);
    });
    connect(tc, &QTabWidget::currentChanged, this, [] { TQBX_VirtualKeyboardUtils::HideVirtualKeyboard(); });
    connect(edtNome, &QLineEdit::returnPressed, edtNome, [this] { edtNome->clearFocus(); });
    // The combo box took its first index before its handler was connected, so the enabled state
    // has to be worked out once by hand.
    AggiornaAbilitazioni();
}

TFrame_Convenzione_AddEdit::~TFrame_Convenzione_AddEdit() { PrimaDiChiamareFree(); }

// Runs at construction and again after the opening animation, so it must stay repeatable. The
// labels are found by object name and used without a null test: a label renamed in the constructor
// must be renamed here too.
void TFrame_Convenzione_AddEdit::Traduci() {
    sbtnIndietro->setText(TTraduci::Id(91));
    sbtnAnnulla->setText(TTraduci::Id(92));
    tbSuperiore->Titolo()->setText(TTraduci::Id(93));
    tc->setTabText(0, TTraduci::Id(1395));
    tc->setTabText(1, TTraduci::Id(1396));
    tc->setTabText(2, TTraduci::Id(1397));
    FView_Intestazione_Nome->Aggiorna(TTraduci::Id(882));
    FView_Intestazione_Periodo->Aggiorna(TTraduci::Id(883));
    FView_Intestazione_Icona->Aggiorna(TTraduci::Id(884));
    edtNome->setPlaceholderText(TTraduci::Id(94));
    // The text follows the stored state, not the row: a state of 2 takes text 1401 + 2 = 1403.
    for (int i = 0; i < ComboBoxFinestraIngressi->count(); ++i)
        ComboBoxFinestraIngressi->setItemText(i, TTraduci::Id(1401 + ComboBoxFinestraIngressi->itemData(i).toInt()));
    findChild<QLabel*>(u"lblPerc"_s)->setText(u"Sconto %"_s);
    chkDataDa->setText(u"Dal"_s);
    chkDataA->setText(u"Al"_s);
    edtTelefono->setPlaceholderText(TTraduci::Id(96));
    edtEMail->setPlaceholderText(TTraduci::Id(97));
    findChild<QLabel*>(u"lblIndirizzo"_s)->setText(TTraduci::Id(1398));
    edtCodiceFiscale->setPlaceholderText(TTraduci::Id(1399));
    edtPartitaIVA->setPlaceholderText(TTraduci::Id(1400));
    findChild<QLabel*>(u"lblNote"_s)->setText(TTraduci::Id(1401));
}

void TFrame_Convenzione_AddEdit::AggiornaAbilitazioni() {
    const int i = ComboBoxFinestraIngressi->currentIndex();
    // With no row selected the index is -1 and there is no data to read; the 0 then merely fills
    // the argument.
    const bool on = TConvenzione_AddEdit_Logic::CampiAbilitati(i >= 0, i >= 0 ? ComboBoxFinestraIngressi->itemData(i).toInt() : 0);
    for (QWidget* w : {static_cast<QWidget*>(edtPerc), static_cast<QWidget*>(chkDataDa), static_cast<QWidget*>(dateEditDA),
                       static_cast<QWidget*>(chkDataA), static_cast<QWidget*>(dateEditA)})
        w->setEnabled(on);
}

void TFrame_Convenzione_AddEdit::ImpostaModello(TObject* a_modello) {
    ImpostaCopiaDiLavoro(a_modello, FModel_Originale_Weak, FModel_Copia);
    ModelloInView();
}

// The guard is a counter because ScriviDate raises it too: it goes to 1, 2 and back to 1, and the
// handlers stay off until the last line, where a plain flag would be cleared halfway. A null copy
// empties the discount and leaves the picture as it is.
void TFrame_Convenzione_AddEdit::ModelloInView() {
    ++FUIDisableCount;
    const TConvenzione_AddEdit_Valori v = TConvenzione_AddEdit_Logic::DaModello(FModel_Copia.get());
    edtNome->setText(v.Nome);
    edtTelefono->setText(v.Telefono);
    edtEMail->setText(v.EMail);
    edtPerc->setText(FModel_Copia ? v.Perc : QString());
    ScriviDate(v);
    if (FModel_Copia)
        FView_SelezionaImmagine->ImpostaEsistente(FModel_Copia->ImageName(), FModel_Copia->Bitmap(), FModel_Copia->Colore());
    // findData answers -1 for a state that has no row, so an unknown state looks the same as none:
    // no selection.
    ComboBoxFinestraIngressi->setCurrentIndex(v.StatoSelezionato ? ComboBoxFinestraIngressi->findData(v.Stato) : -1);
    edtCodiceFiscale->setText(v.CodiceFiscale);
    edtPartitaIVA->setText(v.PartitaIVA);
    memoFiscaleNote->setPlainText(v.Note);
    memoIndirizzo->clear();
    AggiornaAbilitazioni();
    --FUIDisableCount;
}

void TFrame_Convenzione_AddEdit::ScriviDate(const TConvenzione_AddEdit_Valori& a_v) {
    ++FUIDisableCount;
    chkDataDa->setChecked(a_v.DataDa_Spuntata);
    chkDataA->setChecked(a_v.DataA_Spuntata);
    // An unset date shows today, unticked.
    dateEditDA->setDate(a_v.DataDa > 0 ? DateTimeCore::ToQDate(a_v.DataDa) : QDate::currentDate());
    dateEditA->setDate(a_v.DataA > 0 ? DateTimeCore::ToQDate(a_v.DataA) : QDate::currentDate());
    --FUIDisableCount;
}

// Takes a snapshot and changes nothing. Both dates are read even when unticked, and may then be
// just the today shown in place of an unset one, so whoever uses them must look at the ticks
// first.
TConvenzione_AddEdit_Valori TFrame_Convenzione_AddEdit::LeggiControlli() const {
    TConvenzione_AddEdit_Valori v;
    v.Nome = edtNome->text();
    const int i = ComboBoxFinestraIngressi->currentIndex();
    v.StatoSelezionato = i >= 0;
    v.Stato = i >= 0 ? ComboBoxFinestraIngressi->itemData(i).toInt() : 0;
    v.Perc = edtPerc->text();
    v.DataDa_Spuntata = chkDataDa->isChecked();
    v.DataDa = DateTimeCore::FromQDate(dateEditDA->date());
    v.DataA_Spuntata = chkDataA->isChecked();
    v.DataA = DateTimeCore::FromQDate(dateEditA->date());
    v.Telefono = edtTelefono->text();
    v.EMail = edtEMail->text();
    v.CodiceFiscale = edtCodiceFiscale->text();
    v.PartitaIVA = edtPartitaIVA->text();
    v.Note = memoFiscaleNote->toPlainText();
    return v;
}

bool TFrame_Convenzione_AddEdit::Valida() {
    return TConvenzione_AddEdit_Logic::Valida(FModel_Copia.get(), LeggiControlli(), *FValidazioneEditazione);
}

// FModel_Copia must be set: it is used without a null test. The key is created before the picture
// is handled because the picture's file name is built from ConvenzioneId().
bool TFrame_Convenzione_AddEdit::ScriviNelModello() {
    const TConvenzione_AddEdit_Valori v = LeggiControlli();
    (void)FModel_Copia->CreaPrimaryKey_SeNecessario();
    QString immagine;
    uint32_t colore = 0;
    if (!FView_SelezionaImmagine->Salva_o_Elimina_Immagine(
            TConvenzione::GeneraNomeImmaginePerCartellaDocumenti(FModel_Copia->ConvenzioneId()), 64, 64, immagine, colore)) {
        if (auto d = TDialogService::Get()) d->MostraMessaggio(u"Non è possibile salvare l'immagine."_s);
        return false;
    }
    // This follows the picture step because it needs the name and colour which that step filled
    // in.
    TConvenzione_AddEdit_Logic::Salva(FModel_Copia.get(), v, immagine, colore, FModel_Originale_Weak);
    FModel_Copia.reset();
    return true;
}

// Without a dialog service there is nobody to ask and the card closes at once.
// FPulsanteIndietro_InCorso is cleared on either answer, so a no does not leave it set.
void TFrame_Convenzione_AddEdit::Annulla() {
    std::shared_ptr<IDialogService> d = TDialogService::Get();
    const bool chiudi = !d || d->ChiediSiNo(TTraduci::Id(102));
    FPulsanteIndietro_InCorso = false;
    if (chiudi) TFrame_SchedaAddEdit_Base::Annulla();
}

// The pages stay hidden until AnimazioneDiAperturaTerminata shows them, so the two calls go in
// pairs. Meanwhile the background receives the mouse events itself instead of letting them
// through.
void TFrame_Convenzione_AddEdit::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    FAnimazioneDiAperturaInCorso = true;
    tc->setCurrentIndex(0);
    tc->hide();
    FSfondo->show();
    FSfondo->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void TFrame_Convenzione_AddEdit::AnimazioneDiAperturaTerminata() {
    FAnimazioneDiAperturaInCorso = false;
    tc->setCurrentIndex(0);
    tc->show();
    Traduci();
    // Only an agreement without a name gets the focus, and 50 ms later; by then the field may have
    // been disabled or hidden, hence the second look.
    if (edtNome->text().isEmpty())
        TTimerOneShot::Start(50, this, [this] {
            if (edtNome->isEnabled() && edtNome->isVisible()) edtNome->setFocus();
        });
}

// The destructor calls this too, so everything after the test depends on LiberaUnaVolta letting it
// through. Edits that were not saved go with the working copy.
void TFrame_Convenzione_AddEdit::PrimaDiChiamareFree() {
    if (!LiberaUnaVolta()) return;
    FModel_Originale_Weak = nullptr;
    FModel_Copia.reset();
    for (TFrame_Separatore_TestoELineaOrizzontale* h : {FView_Intestazione_Nome, FView_Intestazione_Periodo, FView_Intestazione_Icona})
        if (h) h->PrimaDiChiamareFree();
    if (FView_SelezionaImmagine) FView_SelezionaImmagine->PrimaDiChiamareFree();
}

// -------------------------------------------------------------------------------------------------

TFrame_ElencoBasePerAddEdit* TView_Convenzioni::CreateView(QWidget* a_owner) {
    auto* v = new TFrame_ElencoBasePerAddEdit(a_owner);
    v->setObjectName(u"View_Convenzioni"_s);
    // Each make_unique hands its object over to the list, so nothing here keeps or frees them.
    v->SetRepository(std::make_unique<TConvenzioni_ViewRepository>());
    v->SetViewModelFactory(std::make_unique<TConvenzioni_ViewModel_Factory>());
    v->SetAddEditFactory(std::make_unique<TConvenzioni_AddEditView_Factory>());
    v->SetTitolo(TTraduci::Id(103));
    v->SetPuoiAggiungere(true);
    v->SetPuoiEliminare(true);
    v->SetColoreToolbar(0xFF1452A2, 0xFFFFFFFF);
    if (TListView_Row_ViewModel_Helper* h = v->ListViewRowController()) {
        h->SetTextOffsetY(-10);
        h->SetImageHeight(48);
    }
    return v;
}
