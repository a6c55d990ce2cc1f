/*
 * Leads the operator through three pages: what to export, where to, and the start. Each "Avanti"
 * checks its page and stores the answer in a member, and Esporta_Avvia copies those members for a
 * task on the thread pool. The result returns to the main thread in Esporta_Terminato_Sync, which
 * closes the wizard on success and leaves it open on failure. FEsportazioneInCorso admits one
 * export at a time, and Prepara resets the pages for each new showing. The requester, the export
 * and the file dialog are replaceable functions shared by all instances.
 */
#include "UI/DataExport/Frame_Esporta_Unit.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {
QLabel* Nota(const QString& a_text, QWidget* a_parent) {
    auto* l = new QLabel(a_text, a_parent);
    l->setStyleSheet(u"color: #777777; margin-left: 26px;"_s);
    return l;
}

// Builds the title bar of one page and returns its cancel button, which the constructor connects.
// All three pages close the wizard in the same way.
QToolButton* BarraDelPasso(QVBoxLayout* a_colonna, QWidget* a_pagina, const QString& a_titolo, const QString& a_nome) {
    auto* barra = new TKitToolbar(a_pagina, 44);
    barra->Titolo()->setText(a_titolo);
    barra->SetTitoloGrassetto();
    barra->SetColoreLinea(TKitStyle::kDodgerBlue);
    QToolButton* annulla = barra->CreaPulsante(a_nome, TKitStyle::kDodgerBlue);
    annulla->setText(u"✕"_s);
    annulla->setToolTip(u"Annulla"_s);
    barra->SetPulsanteDestro(annulla);
    a_colonna->addWidget(barra);
    return annulla;
}

QVBoxLayout* Centro(QVBoxLayout* a_colonna, QWidget* a_pagina) {
    auto* centro = new QWidget(a_pagina);
    auto* l = new QVBoxLayout(centro);
    l->setContentsMargins(24, 20, 24, 20);
    l->setSpacing(10);
    // The stretch gives this area all the free height and so keeps the foot with its buttons at
    // the bottom of the page.
    a_colonna->addWidget(centro, 1);
    return l;
}

QHBoxLayout* Piede(QVBoxLayout* a_colonna, QWidget* a_pagina) {
    auto* piede = new QHBoxLayout;
    piede->setContentsMargins(24, 8, 24, 16);
    a_colonna->addLayout(piede);
    Q_UNUSED(a_pagina);
    return piede;
}
}  // namespace

// Returns a reference to a static function object, so assigning to it changes the source of the
// requester for every wizard in the process. It is called at each "Avanti" of the first step, so a
// login changed in the meantime is noticed there.
std::function<TEsporta_Richiedente()>& TFrameEsporta::Richiedente() {
    static std::function<TEsporta_Richiedente()> f = [] { return TEsporta_Richiedente::DalLogin(); };
    return f;
}

// The function is copied at the start of an export and runs on a pool thread, so a replacement
// must not touch widgets.
std::function<TEsporta_Risultato(TEsportaCosa_Enum, const QString&, const TEsporta_Richiedente&)>& TFrameEsporta::Esegui() {
    static std::function<TEsporta_Risultato(TEsportaCosa_Enum, const QString&, const TEsporta_Richiedente&)> f =
        [](TEsportaCosa_Enum a_cosa, const QString& a_dest, const TEsporta_Richiedente& a_r) {
            return TEsporta_Dati::Esegui(a_cosa, a_dest, a_r);
        };
    return f;
}

// Gives the chosen path, or an empty string when the dialog is cancelled. The extension comes
// without a dot: "abc" would give the filter "*.abc", and the dialog would add that suffix to a
// name typed without one.
std::function<QString(QWidget*, const QString&)>& TFrameEsporta::ScegliFile() {
    static std::function<QString(QWidget*, const QString&)> f = [](QWidget* a_parent, const QString& a_ext) {
        QFileDialog d(a_parent, u"Seleziona il file di destinazione"_s,
                      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), u"*.%1"_s.arg(a_ext));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(a_ext);
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
    };
    return f;
}

TFrameEsporta::TFrameEsporta(QWidget* a_parent) : QWidget(a_parent), FUniqueViewId(TQBX_GUIDHelper::NewGUID_AsString()) {
    setObjectName(u"FrameEsporta"_s);
    setAutoFillBackground(true);
    setStyleSheet(u"TFrameEsporta { background: white; } QPushButton { min-height: 32px; padding: 0 18px; } "
                  u"QLineEdit { min-height: 30px; }"_s);
    auto* radice = new QVBoxLayout(this);
    radice->setContentsMargins(0, 0, 0, 0);
    tc = new QStackedWidget(this);
    radice->addWidget(tc);

    // Step 1: what to export.
    auto* p1 = new QWidget(tc);
    auto* c1 = new QVBoxLayout(p1);
    c1->setContentsMargins(0, 0, 0, 0);
    sbtnAnnulla1 = BarraDelPasso(c1, p1, u"Cosa esportare"_s, u"sbtnPasso_CosaEsportare_Annulla"_s);
    QVBoxLayout* m1 = Centro(c1, p1);
    // Both radio buttons have p1 as parent, which makes Qt treat them as one exclusive group:
    // checking one unchecks the other.
    rbEsportaDati = new QRadioButton(u"Esporta Dati"_s, p1);
    rbEsportaDati->setObjectName(u"rbEsportaDati"_s);
    rbEsportaProgetto = new QRadioButton(u"Esporta Progetto"_s, p1);
    rbEsportaProgetto->setObjectName(u"rbEsportaProgetto"_s);
    m1->addWidget(rbEsportaDati);
    m1->addWidget(Nota(u"Prenotazioni, Posti, Pagamenti."_s, p1));
    m1->addSpacing(8);
    m1->addWidget(rbEsportaProgetto);
    m1->addWidget(Nota(u"Topologia spiaggia, listino prezzi, ecc..."_s, p1));
    m1->addStretch(1);
    QHBoxLayout* f1 = Piede(c1, p1);
    f1->addStretch(1);
    sbtnPasso_CosaEsportare_Avanti = new QPushButton(u"Avanti"_s, p1);
    f1->addWidget(sbtnPasso_CosaEsportare_Avanti);
    // The order in which the pages are added fixes their numbers: this one is 0, the destination 1
    // and the start 2. VaiAlPasso relies on these numbers.
    tc->addWidget(p1);

    // Step 2: the destination.
    auto* p2 = new QWidget(tc);
    auto* c2 = new QVBoxLayout(p2);
    c2->setContentsMargins(0, 0, 0, 0);
    sbtnAnnulla2 = BarraDelPasso(c2, p2, u"Seleziona destinazione"_s, u"sbtnPassoOrdinamento_Annulla"_s);
    QVBoxLayout* m2 = Centro(c2, p2);
    lblFile = new QLabel(u"File di destinazione"_s, p2);
    QFont bold = lblFile->font();
    bold.setBold(true);
    lblFile->setFont(bold);
    m2->addWidget(lblFile);
    auto* riga = new QHBoxLayout;
    edtFile = new QLineEdit(p2);
    edtFile->setObjectName(u"edtFile"_s);
    SpeedButton1 = new QPushButton(u"Seleziona file.."_s, p2);
    riga->addWidget(edtFile, 1);
    riga->addWidget(SpeedButton1);
    m2->addLayout(riga);
    m2->addStretch(1);
    QHBoxLayout* f2 = Piede(c2, p2);
    sbtnPassoDirezione_Indietro = new QPushButton(u"Indietro"_s, p2);
    sbtnPassoDirezione_Avanti = new QPushButton(u"Avanti"_s, p2);
    f2->addWidget(sbtnPassoDirezione_Indietro);
    f2->addStretch(1);
    f2->addWidget(sbtnPassoDirezione_Avanti);
    tc->addWidget(p2);

    // Step 3: the start.
    auto* p3 = new QWidget(tc);
    auto* c3 = new QVBoxLayout(p3);
    c3->setContentsMargins(0, 0, 0, 0);
    sbtnAnnulla3 = BarraDelPasso(c3, p3, u"Opzioni"_s, u"sbtnPassoOpzioni_Annulla"_s);
    QVBoxLayout* m3 = Centro(c3, p3);
    m3->addStretch(1);
    auto* istruzioni = new QLabel(u"Premere il pulsante per avviare."_s, p3);
    istruzioni->setAlignment(Qt::AlignCenter);
    m3->addWidget(istruzioni);
    sbtnAvviaEsportazione = new QPushButton(u"Avvia esportazione"_s, p3);
    sbtnAvviaEsportazione->setObjectName(u"sbtnAvviaEsportazione"_s);
    m3->addWidget(sbtnAvviaEsportazione, 0, Qt::AlignHCenter);
    AniIndicator1 = new QProgressBar(p3);
    AniIndicator1->setRange(0, 0);  // turning
    AniIndicator1->setTextVisible(false);
    AniIndicator1->setFixedWidth(240);
    m3->addWidget(AniIndicator1, 0, Qt::AlignHCenter);
    m3->addStretch(1);
    QHBoxLayout* f3 = Piede(c3, p3);
    sbtnPassoOpzioni_Indietro = new QPushButton(u"Indietro"_s, p3);
    f3->addWidget(sbtnPassoOpzioni_Indietro);
    f3->addStretch(1);
    tc->addWidget(p3);

    connect(sbtnPasso_CosaEsportare_Avanti, &QPushButton::clicked, this, [this] { sbtnPasso_CosaEsportare_AvantiClick(); });
    for (QToolButton* b : {sbtnAnnulla1, sbtnAnnulla2, sbtnAnnulla3})
        connect(b, &QToolButton::clicked, this, [this] { DoOnClose_FromUI(false); });
    connect(sbtnPassoDirezione_Indietro, &QPushButton::clicked, this, [this] { sbtnPassoDirezione_IndietroClick(); });
    connect(sbtnPassoDirezione_Avanti, &QPushButton::clicked, this, [this] { sbtnPassoDirezione_AvantiClick(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(sbtnPassoOpzioni_Indietro, &QPushButton::clicked, this, [this] { sbtnPassoOpzioni_IndietroClick(); });
    connect(sbtnAvviaEsportazione, &QPushButton::clicked, this, [this] { sbtnAvviaEsportazioneClick(); });
    // Has to stay last, because Prepara uses widgets from all three pages.
    Prepara();
}

// An export still running is not stopped here. It finishes on its thread, and its result is
// dropped because the QPointer is null by then.
TFrameEsporta::~TFrameEsporta() { PrimaDiChiamareFree(); }

// Called by the constructor and before each showing. It returns to the first page with "Esporta
// Dati" chosen and no destination, and clears the closing flag so that the cancel buttons work
// again.
void TFrameEsporta::Prepara() {
    FChiusuraInCorso = false;
    FEsportaCosa = TEsportaCosa_Enum::ecDati;
    FDestinazione_FilePathAndName.clear();
    // The cancel buttons stay active during an export, so the wizard can be closed and shown again
    // while one is running. The start button then stays disabled and the indicator visible.
    sbtnAvviaEsportazione->setEnabled(!FEsportazioneInCorso);
    AniIndicator1->setVisible(FEsportazioneInCorso);
    rbEsportaDati->setChecked(true);
    rbEsportaProgetto->setChecked(false);
    edtFile->clear();
    tc->setCurrentIndex(0);
}

// Detaches the owner. A closing timer that is still pending finds no callback and does nothing.
void TFrameEsporta::PrimaDiChiamareFree() { FOnCloseProc = nullptr; }

void TFrameEsporta::VaiAlPasso(int a_passo) { tc->setCurrentIndex(a_passo); }

void TFrameEsporta::sbtnPasso_CosaEsportare_AvantiClick() {
    const auto dialog = TDialogService::Get();
    // Equal states mean that neither option is chosen, or both; one comparison covers the two
    // cases.
    if (rbEsportaDati->isChecked() == rbEsportaProgetto->isChecked()) {
        dialog->MostraMessaggio(u"Selezionare una opzione."_s);
        return;
    }
    const TEsporta_Richiedente r = Richiedente()();
    // An empty text means the requester may go on; any other text is the reason for the refusal
    // and is shown as it is.
    const QString gate = r.ControllaAmministratore();
    if (!gate.isEmpty()) {
        dialog->MostraMessaggio(gate);
        return;
    }
    // Kept only after the check has passed. The export later runs with this same requester, not
    // with one asked for again.
    FRichiedente = r;
    FEsportaCosa = rbEsportaDati->isChecked() ? TEsportaCosa_Enum::ecDati : TEsportaCosa_Enum::ecProgetto;
    VaiAlPasso(1);
}

// The extension depends on the choice stored by the first step. A cancelled dialog leaves the text
// already in the field untouched.
void TFrameEsporta::SpeedButton1Click() {
    const QString file = ScegliFile()(this, TEsporta_Dati::Estensione(FEsportaCosa));
    if (!file.isEmpty()) edtFile->setText(file);
}

void TFrameEsporta::sbtnPassoDirezione_IndietroClick() { VaiAlPasso(0); }

void TFrameEsporta::sbtnPassoDirezione_AvantiClick() {
    const QString testo = edtFile->text();
    if (testo.isEmpty()) {
        TDialogService::Get()->MostraMessaggio(u"Selezionare il file di destinazione."_s);
        return;
    }
    // Refuses a name with spaces at either end instead of trimming it silently. A field holding
    // only spaces is caught here as well, since it is not empty but trims to an empty text.
    if (testo != testo.trimmed()) {
        TDialogService::Get()->MostraMessaggio(u"Il nome del file di destinazione non è valido."_s);
        return;
    }
    // The archive is named as what it is; the operator sees the name it gets.
    FDestinazione_FilePathAndName = TEsporta_Dati::ConEstensione(testo, FEsportaCosa);
    edtFile->setText(FDestinazione_FilePathAndName);
    VaiAlPasso(2);
}

// The button is disabled during an export too; the test also covers a call that comes by another
// way.
void TFrameEsporta::sbtnPassoOpzioni_IndietroClick() {
    if (!FEsportazioneInCorso) VaiAlPasso(1);
}

// Starts after 80 ms. Two quick clicks can set two timers, but the second call of Esporta_Avvia
// finds the export running and returns. Timers still pending are dropped if the wizard is
// destroyed.
void TFrameEsporta::sbtnAvviaEsportazioneClick() {
    QTimer::singleShot(80, this, [this] { Esporta_Avvia(); });
}

void TFrameEsporta::Esporta_Avvia() {
    if (FEsportazioneInCorso) return;
    FEsportazioneInCorso = true;
    sbtnAvviaEsportazione->setEnabled(false);
    sbtnPassoOpzioni_Indietro->setEnabled(false);
    AniIndicator1->setVisible(true);
    // The task works on copies, because Prepara may reset these members on the main thread while
    // the export is still running.
    const auto cosa = FEsportaCosa;
    const QString dest = FDestinazione_FilePathAndName;
    const TEsporta_Richiedente chi = FRichiedente;
    const auto esegui = Esegui();
    QPointer<TFrameEsporta> self(this);
    QThreadPool::globalInstance()->start([self, esegui, cosa, dest, chi] {
        TEsporta_Risultato r;
        try {
            r = esegui(cosa, dest, chi);
        } catch (const std::exception& e) {
            // An exception becomes a failed result with its text, so the operator sees it in the
            // same message as any other failure.
            r = {false, QString::fromUtf8(e.what())};
        }
        // Sent through the application object, as the wizard may no longer exist. The QPointer is
        // tested on the main thread, so the wizard cannot vanish between the test and the call.
        QMetaObject::invokeMethod(
            qApp, [self, r] {
                if (self) self->Esporta_Terminato_Sync(r);
            },
            Qt::QueuedConnection);
    });
}

// The buttons and the running flag are restored before any message appears. After a failure the
// operator can thus try again from the same page or go back and change the destination.
void TFrameEsporta::Esporta_Terminato_Sync(const TEsporta_Risultato& a_r) {
    sbtnAvviaEsportazione->setEnabled(true);
    sbtnPassoOpzioni_Indietro->setEnabled(true);
    AniIndicator1->setVisible(false);
    FEsportazioneInCorso = false;
    if (a_r.Ok) {
        TDialogService::Get()->MostraMessaggio(TestoEsportazioneCompletata(FDestinazione_FilePathAndName));
        DoOnClose_FromUI(true);
    } else
        TDialogService::Get()->MostraMessaggio(u"Esportazione non riuscita\n\n"_s + a_r.Testo);
}

// The path is shown with the separators of the platform: on Windows "C:/a/b" appears as "C:\a\b".
QString TFrameEsporta::TestoEsportazioneCompletata(const QString& a_file) {
    return u"Esportazione completata.\n\nIl file \""_s + QDir::toNativeSeparators(a_file) + u"\" è stato salvato."_s;
}

// The first request wins: the flag ignores further ones until Prepara clears it. Giving up the
// focus ends any input in progress before the owner is told, 100 ms later, to put the wizard away.
void TFrameEsporta::DoOnClose_FromUI(bool a_value) {
    Q_UNUSED(a_value);
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    if (QWidget* f = focusWidget()) f->clearFocus();
    QTimer::singleShot(100, this, [this] {
        if (FOnCloseProc) FOnCloseProc();
    });
}
