/*
 * Runs a two-page form: a list of beaches and the editor of one of them, both working on the same
 * topology, which the form owns and lends as a plain pointer. The two views are created at first
 * use and report back through callbacks; short timers stand between those callbacks and the page
 * changes, so the view that raised the event has returned first. An opening needs
 * PreparaPerAnimazioneDiIngresso, which locks the close button, and then
 * AnimazioneDiAperturaTerminata, which loads the file, fills the list and unlocks it. Closing
 * drops the views, then the topology, and last tells the owner through FOnViewClose.
 */
#include "UI/GridEditor/Frame_GridEditor_Form_Unit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "UI/Catalogo/Frame_GridEditor_ElencoSpiagge_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/FileDiagnostica_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/GridEditor/Frame_Layout_GridEditor_Unit.h"
#include "Modelli/GridEditor/GridEditor_Model_Unit.h"
#include "App/GridEditor/TGridEditor_EliminaSpiagge_Unit.h"
#include "App/GridEditor/TTopologia_FileLocale_Helper_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Topologia/SpiaggeEditorPrecedente_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonReader_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_GridEditor_Form_Unit_detail {
// Does nothing when there is no dialog service, so callers report without checking for one.
void Mostra(const QString& a_testo) {
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_testo);
}

// What the operator is told of a topology file that is there and does not read.
QString TestoTopologiaNonLeggibile(const TTopologia_CaricaFile_Risultato& a_letta) {
    const QString path = a_letta.Esito.FilePathAndName;
    // The check of the file itself is asked first; the reader's messages are used only when it
    // gives no reason.
    QString motivo = JSONFile_MotivoNonLeggibile(path, TJSONFile_Radice::Oggetto);
    if (motivo.isEmpty()) {
        // The reader's own words, without the log's tags.
        QStringList parole;
        // The pattern strips one or more leading groups in square brackets with the blanks after
        // them: "[Topologia] [E] manca il nome" becomes "manca il nome". The loop variable is a
        // copy because remove() changes the string in place.
        for (QString m : a_letta.Messaggi) parole << m.remove(QRegularExpression(u"^(\\[[^\\]]*\\]\\s*)+"_s)).trimmed();
        motivo = parole.join(u' ').trimmed();
    }
    // Last resort when neither source gave a reason, so the sentence below never ends in an empty
    // one. Full stops at the end of the reason are then cut, because the sentence adds its own:
    // "file vuoto." would otherwise show two.
    if (motivo.isEmpty()) motivo = u"non contiene una topologia leggibile"_s;
    while (motivo.endsWith(u'.')) motivo.chop(1);
    return Format(u"Il file della topologia \"%s\" non si legge: %s.\nIl file resta com'è: le spiagge non possono "
                  u"essere modificate né aggiunte finché non viene riparato."_s,
                  {path, motivo});
}
}  // namespace Frame_GridEditor_Form_Unit_detail
namespace GEF_D = Frame_GridEditor_Form_Unit_detail;

// Builds the two pages and their fixed parts only. The list and the editor are added later by
// CreaElenco and ApriSpiaggia, and the labels stay without text until Testi runs.
TFrame_GridEditor_Form::TFrame_GridEditor_Form(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"Frame_GridEditor_Form"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    tc = new QStackedWidget(this);
    v->addWidget(tc);

    tiList = new QWidget(tc);
    auto* lv = new QVBoxLayout(tiList);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->setSpacing(0);
    rToolbar = new QWidget(tiList);
    rToolbar->setObjectName(u"rToolbar"_s);
    rToolbar->setAttribute(Qt::WA_StyledBackground);
    rToolbar->setFixedHeight(44);
    rToolbar->setStyleSheet(u"#rToolbar{background:#F3F3F3;}"_s);
    // A grid, so that title and button can share row 0: the title spans three columns and stays
    // centred on the whole bar whatever the width of the button on its left.
    auto* th = new QGridLayout(rToolbar);
    th->setContentsMargins(6, 0, 6, 0);
    sbtnToolbarSave = new QPushButton(rToolbar);
    sbtnToolbarSave->setObjectName(u"sbtnToolbarSave"_s);
    sbtnToolbarSave->setFlat(true);
    sbtnToolbarSave->setStyleSheet(u"QPushButton{color:#1E90FF; border:none; font-size:14px; padding:4px 10px;}"_s);
    lblTitle = new QLabel(rToolbar);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setStyleSheet(u"font-weight:bold; font-size:16px;"_s);
    th->addWidget(lblTitle, 0, 0, 1, 3);
    th->addWidget(sbtnToolbarSave, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The title spans the whole bar: it must never take the close button's clicks.
    lblTitle->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    sbtnToolbarSave->raise();
    lv->addWidget(rToolbar);
    auto* linea = new QWidget(tiList);
    linea->setFixedHeight(1);
    linea->setAttribute(Qt::WA_StyledBackground);
    linea->setStyleSheet(u"background:#C0C0C0;"_s);
    lv->addWidget(linea);
    txtPrecedenti = new QLabel(tiList);
    txtPrecedenti->setObjectName(u"txtPrecedenti"_s);
    txtPrecedenti->setAlignment(Qt::AlignCenter);
    txtPrecedenti->setWordWrap(true);
    txtPrecedenti->setStyleSheet(u"background:#FFF4E5; color:#B00020; font-size:12pt; padding:8px;"_s);
    txtPrecedenti->hide();
    lv->addWidget(txtPrecedenti);
    rListBack = new QWidget(tiList);
    rListBack->setObjectName(u"rListBack"_s);
    rListBack->setAttribute(Qt::WA_StyledBackground);
    rListBack->setStyleSheet(u"#rListBack{background:#A7A7A7;}"_s);
    // The notice goes into cell (0, 0), the same cell where CreaElenco puts the list. The two
    // overlap, and AggiornaElenco decides which is in front.
    auto* g = new QGridLayout(rListBack);
    g->setContentsMargins(0, 0, 0, 0);
    lyElencoVuoto = new QWidget(rListBack);
    lyElencoVuoto->setObjectName(u"lyElencoVuoto"_s);
    // In front of the empty list, but only a notice: the list's buttons under it take the clicks.
    lyElencoVuoto->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    auto* ev = new QVBoxLayout(lyElencoVuoto);
    txtEmpty = new QLabel(lyElencoVuoto);
    txtEmpty->setAlignment(Qt::AlignCenter);
    txtEmpty->setWordWrap(true);
    txtEmpty->setStyleSheet(u"color:#008000; font-size:16pt;"_s);
    ev->addStretch(1);
    ev->addWidget(txtEmpty);
    ev->addStretch(1);
    g->addWidget(lyElencoVuoto, 0, 0);
    lv->addWidget(rListBack, 1);
    tc->addWidget(tiList);

    // Left empty here; ApriSpiaggia puts the editor into this layout at the first opening of a
    // beach.
    tiGridEditor = new QWidget(tc);
    auto* ge = new QVBoxLayout(tiGridEditor);
    ge->setContentsMargins(0, 0, 0, 0);
    tc->addWidget(tiGridEditor);

    connect(sbtnToolbarSave, &QPushButton::clicked, this, [this] { sbtnToolbarSaveClick(); });
}

// Does the release when the owner has not asked for it; after an earlier call FLiberato makes this
// one return at once.
TFrame_GridEditor_Form::~TFrame_GridEditor_Form() { PrimaDiChiamareFree(); }

// The order matters: the callback goes first, so a closing timer still pending finds nothing to
// call, then the two views, and the topology last because they were given its address. The views
// are deleted on the spot, so this must not be called from inside one of their own callbacks.
void TFrame_GridEditor_Form::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    FOnViewClose = nullptr;
    if (FView_ElencoSpiagge) {
        FView_ElencoSpiagge->Clear();
        FView_ElencoSpiagge->PrimaDiChiamareFree();
        delete FView_ElencoSpiagge;
        FView_ElencoSpiagge = nullptr;
    }
    if (FView_GridEditor) {
        FView_GridEditor->PrimaDiChiamareFree();
        delete FView_GridEditor;
        FView_GridEditor = nullptr;
    }
    FTopologia.reset();
}

// Besides the texts, this puts the notice back to green: AggiornaElenco may have left it red with
// a reason in it.
void TFrame_GridEditor_Form::Testi() {
    sbtnToolbarSave->setToolTip(TTraduci::Id(2729));
    sbtnToolbarSave->setText(u"‹ "_s + TTraduci::Id(2728));
    lblTitle->setText(TTraduci::Id(2727));
    txtEmpty->setText(TTraduci::Id(2730) + u'\n' + TTraduci::Id(2731));
    txtEmpty->setStyleSheet(u"color:#008000; font-size:16pt;"_s);
}

void TFrame_GridEditor_Form::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    rToolbar->setStyleSheet(u"#rToolbar{background:#1452A2;}"_s);
    lblTitle->setStyleSheet(u"font-weight:bold; font-size:16px; color:white;"_s);
    sbtnToolbarSave->setStyleSheet(u"QPushButton{color:white; border:none; font-size:14px; padding:4px 10px;}"_s);
    tc->setCurrentWidget(tiList);
    // Set to 1, not incremented, because the last closing left its own increment behind. With any
    // value above 0 the close button is ignored, until AnimazioneDiAperturaTerminata sets it to 0.
    FUIDisableCount = 1;
    FChiusuraInCorso = false;
    Testi();
    if (FView_ElencoSpiagge) FView_ElencoSpiagge->PreparaPerAnimazioneDiIngresso();
}

// The file is read here and not in PreparaPerAnimazioneDiIngresso, so the reading does not hold up
// the entry animation.
void TFrame_GridEditor_Form::AnimazioneDiAperturaTerminata() {
    if (!FView_ElencoSpiagge) CreaElenco();
    FView_ElencoSpiagge->AnimazioneDiAperturaTerminata();
    // The rows are dropped before the topology they were filled from is freed.
    if (FView_ElencoSpiagge) FView_ElencoSpiagge->Clear();
    FTopologia.reset();
    FTopologiaNonLeggibile.clear();
    // A file that is there and does not read is told: it is not a project without beaches, and
    // nothing here writes over it (there is no topology to save).
    TTopologia_CaricaFile_Risultato letta = TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile_ConEsito(
        TTopologia_FileLocale_Helper::GetFileLocale_PercorsoENome());
    // Three outcomes: a file that reads gives the topology, one that does not read gives the text
    // of the reason, and in the remaining case both stay empty and the list shows the invitation
    // to draw a beach.
    if (letta.Letta())
        FTopologia = std::move(letta.Topologia);
    else if (letta.Esito.FileNonLeggibile())
        FTopologiaNonLeggibile = GEF_D::TestoTopologiaNonLeggibile(letta);
    // The page is brought up to date before the message, so the reason is already on it when the
    // dialog is asked for.
    AggiornaElenco();
    if (!FTopologiaNonLeggibile.isEmpty()) GEF_D::Mostra(FTopologiaNonLeggibile);
    FUIDisableCount = 0;
}

// Called once per life of the list, which ends when the form closes. Besides placing the widget it
// connects the three callbacks through which the list asks this form to save, open or add.
void TFrame_GridEditor_Form::CreaElenco() {
    FView_ElencoSpiagge = new TFrame_GridEditor_ElencoSpiagge(rListBack);
    auto* g = static_cast<QGridLayout*>(rListBack->layout());
    FView_ElencoSpiagge->setFixedWidth(700);
    FView_ElencoSpiagge->ListView()->setStyleSheet(u"background: transparent;"_s);
    g->addWidget(FView_ElencoSpiagge, 0, 0, Qt::AlignHCenter);
    FView_ElencoSpiagge->show();
    FView_ElencoSpiagge->HideTopToolbar();
    // The row numbers are not needed: the topology is saved as a whole, and only the cell ids are
    // passed on, to find the bookings. With no beach id nothing was deleted, so the file is not
    // written.
    FView_ElencoSpiagge->FOnUnaOPiuRigheEliminate = [this](const QList<int32_t>&, const QStringList& a_ids,
                                                           const QSet<QString>& a_celle) {
        if (a_ids.isEmpty()) return;
        SpiaggeEliminate(a_celle);
    };
    // The flag drops further taps while the timer runs: two taps 100 ms apart open one beach, the
    // first. The id is captured by value because the reference received here need not last 220 ms.
    FView_ElencoSpiagge->FOnClicProc = [this](const QString& a_id) {
        if (FModificaSpiaggia_Timer_InCorso) return;
        FModificaSpiaggia_Timer_InCorso = true;
        TTimerOneShot::Start(220, this, [this, a_id] {
            FModificaSpiaggia_Timer_InCorso = false;
            ApriSpiaggia(a_id);
        });
    };
    // The list always gets false as its answer, because the form opens the editor itself once the
    // timer fires. The flag works as in the tap callback.
    FView_ElencoSpiagge->FOnPulsantiAggiungiProc = [this](bool& a_allow) {
        a_allow = false;
        if (FAggiungiSpiaggia_Timer_InCorso) return;
        FAggiungiSpiaggia_Timer_InCorso = true;
        TTimerOneShot::Start(220, this, [this] {
            FAggiungiSpiaggia_Timer_InCorso = false;
            // A beach drawn now could never be saved.
            if (!FTopologiaNonLeggibile.isEmpty()) {
                GEF_D::Mostra(FTopologiaNonLeggibile);
                return;
            }
            ApriSpiaggia(TGridEditor_Model::ID_CREA_NUOVA_SPIAGGIA);
        });
    };
}

// Saves the topology as it now stands and goes on to the bookings only if the file was written. An
// exception from the save counts as a failure, and its text is added below the message; a plain
// false gives the message alone. The list is refreshed in both cases.
void TFrame_GridEditor_Form::SpiaggeEliminate(const QSet<QString>& a_cellaIds) {
    bool salvato = false;
    QString errore;
    try {
        salvato = TTopologia_FileLocale_Helper::SalvaInFileLocale(FTopologia.get(), true);
    } catch (const std::exception& e) {
        errore = QString::fromUtf8(e.what());
    }
    AggiornaElenco();
    if (!salvato) {
        // The file still holds the beaches, so their bookings stay too.
        GEF_D::Mostra(u"Errore: non è possibile salvare la topologia. Le spiagge e le loro prenotazioni non sono state eliminate."_s +
               (errore.isEmpty() ? QString() : u"\n"_s + errore));
        return;
    }
    // The outcome arrives later, so its callback captures nothing of this form. An empty message
    // means there is nothing to tell.
    TGridEditor_EliminaSpiagge::EliminaPrenotazioni_Async(a_cellaIds, this, [](const TGridEditor_EliminaPrenotazioni_Esito& a_e) {
        if (!a_e.Messaggio().isEmpty()) GEF_D::Mostra(a_e.Messaggio());
    });
}

// Chooses what the list page says. Take two beaches of the earlier editor: if no other beach is
// listed, their notice goes in red into txtEmpty and txtPrecedenti stays hidden; if a third one is
// listed, the notice goes into txtPrecedenti above the list and txtEmpty is hidden. A file that
// does not read overrides both, with its reason in txtEmpty.
void TFrame_GridEditor_Form::AggiornaElenco() {
    if (!FView_ElencoSpiagge) return;
    FView_ElencoSpiagge->Aggiorna(FTopologia.get());
    // In place of the invitation to draw a beach: why there is none.
    if (!FTopologiaNonLeggibile.isEmpty()) {
        txtEmpty->setText(FTopologiaNonLeggibile);
        txtEmpty->setStyleSheet(u"color:#B00020; font-size:13pt;"_s);
    }
    // Beaches of the earlier editor do not open here: said, with what to do, in place of the
    // invitation when no beach is listed, above the list otherwise.
    const QStringList precedenti = FTopologiaNonLeggibile.isEmpty() ? TSpiaggeEditorPrecedente::Nomi(FTopologia.get()) : QStringList();
    // The format has the outer quotation marks and the separator has the inner ones, so the names
    // Nord and Sud come out as "Nord", "Sud".
    const QString avviso =
        precedenti.isEmpty() ? QString()
        : Format(precedenti.size() == 1 ? u"La spiaggia \"%s\" è stata disegnata con l'editor precedente e non si apre in "
                                          u"questo editor.\nPer modificarla, ridisegnala qui con il pulsante +."_s
                                        : u"Le spiagge \"%s\" sono state disegnate con l'editor precedente e non si aprono in "
                                          u"questo editor.\nPer modificarle, ridisegnale qui con il pulsante +."_s,
                 {precedenti.join(u"\", \""_s)});
    // Counts the rows shown, not the beaches in the topology, so it must follow Aggiorna. A
    // topology with only beaches the list leaves out counts as empty.
    const bool vuoto = FView_ElencoSpiagge->GetNumeroDiSpiaggeVisualizzate() == 0;
    // Skipped when the file did not read: Testi would write the invitation over the reason set
    // above.
    if (FTopologiaNonLeggibile.isEmpty()) {
        if (vuoto && !avviso.isEmpty()) {
            txtEmpty->setText(avviso);
            txtEmpty->setStyleSheet(u"color:#B00020; font-size:13pt;"_s);
        } else {
            Testi();
        }
    }
    txtPrecedenti->setText(avviso);
    txtPrecedenti->setVisible(!vuoto && !avviso.isEmpty());
    lyElencoVuoto->setVisible(vuoto);
    if (vuoto)
        lyElencoVuoto->raise();
    else
        lyElencoVuoto->lower();
}

// Reached from timers as well as from the owner, hence the check that the form has not been
// released. The editor is created once and reused until the form closes. It receives its beach
// before its page is shown, and the entry and exit calls stand around the page change because no
// animation runs between them.
void TFrame_GridEditor_Form::ApriSpiaggia(const QString& a_spiaggiaId) {
    if (FLiberato) return;
    if (!FView_GridEditor) {
        FView_GridEditor = new TFrame_Layout_GridEditor(tiGridEditor);
        tiGridEditor->layout()->addWidget(FView_GridEditor);
        FView_GridEditor->show();
        // The call comes from inside the editor; 10 ms later it has returned and its page can be
        // left. The flag it passes is not used.
        FView_GridEditor->FOnViewClose = [this](bool) {
            TTimerOneShot::Start(10, this, [this] { EditorChiuso(); });
        };
    }
    FView_GridEditor->raise();
    (void)FView_GridEditor->ImpostaSpiaggiaId(FTopologia.get(), a_spiaggiaId);
    FView_GridEditor->PreparaPerAnimazioneDiIngresso();
    if (FView_ElencoSpiagge) FView_ElencoSpiagge->PreparaPerAnimazioneDiUscita();
    tc->setCurrentWidget(tiGridEditor);
    if (FView_ElencoSpiagge) FView_ElencoSpiagge->AnimazioneDiUscitaTerminata();
    FView_GridEditor->AnimazioneDiAperturaTerminata();
}

// The way back from ApriSpiaggia. The list is refreshed while still hidden, so it appears with
// what the editor changed in the topology. The pointers are checked because the form may have been
// closed during the 10 ms wait, which leaves both null.
void TFrame_GridEditor_Form::EditorChiuso() {
    if (FLiberato) return;
    if (FView_GridEditor) FView_GridEditor->PreparaPerAnimazioneDiUscita();
    AggiornaElenco();
    if (FView_ElencoSpiagge) FView_ElencoSpiagge->PreparaPerAnimazioneDiIngresso();
    tc->setCurrentWidget(tiList);
    if (FView_GridEditor) FView_GridEditor->AnimazioneDiUscitaTerminata();
    if (FView_ElencoSpiagge) FView_ElencoSpiagge->AnimazioneDiAperturaTerminata();
}

// Ignored until the opening has finished and after the first click. The views are told to let go
// before deleteLater, because they stay alive until the event loop runs, past the reset of the
// topology.
void TFrame_GridEditor_Form::sbtnToolbarSaveClick() {
    if (FUIDisableCount > 0 || FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    ++FUIDisableCount;
    clearFocus();
    if (FView_ElencoSpiagge) {
        FView_ElencoSpiagge->Clear();
        FView_ElencoSpiagge->PrimaDiChiamareFree();
        FView_ElencoSpiagge->deleteLater();
        FView_ElencoSpiagge = nullptr;
    }
    if (FView_GridEditor) {
        FView_GridEditor->PrimaDiChiamareFree();
        FView_GridEditor->deleteLater();
        FView_GridEditor = nullptr;
    }
    FTopologia.reset();
    // The owner may delete the form in reply, so the click handler has to return first. The
    // callback is tested when the timer fires, since PrimaDiChiamareFree may have cleared it in
    // the meantime.
    TTimerOneShot::Start(50, this, [this] {
        if (FOnViewClose) FOnViewClose(true);
    });
}
