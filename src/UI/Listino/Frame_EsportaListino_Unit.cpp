/*
 * Leads the operator through the price-list export on a stack of four pages, built once in the
 * constructor: beaches, destination, confirmation and outcome. The step buttons move through
 * VaiAlPasso, which goes no further than the confirmation; a successful Esporta alone turns to the
 * outcome. Esporta reads the destination from the combo box controller, settles a path, has
 * TListino_Esporta write it and, if asked, opens it in the browser. Every close goes through
 * Chiudi, which sends the view's unique id and whether the document was written.
 */
#include "UI/Listino/Frame_EsportaListino_Unit.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Listino/Frame_SelezionaUnaSpiaggiaDaElenco_Unit.h"
#include "Foundation/Messaggi_Unit.h"
#include "Foundation/OpenInternetDefaultBrowser_Unit.h"
#include "Foundation/TCartellaTemporaneaPrivata_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;
using Dest = TEsportaListinoCome_Enum;

// ---- the destination combo box

TComboBoxController_EsportaListinoCome::TComboBoxController_EsportaListinoCome(QComboBox* a_comboBox,
                                                                               bool a_includiNonSpecificato,
                                                                               bool a_includiMail, bool a_includiFile,
                                                                               bool a_includiURL)
    : TComboBoxController_SceltaBase(a_comboBox) {
    // The flags pick the rows and the table fixes their order. This frame passes false, false,
    // true, true, so its combo box offers the file and then the browser.
    const std::pair<Dest, bool> voci[] = {{Dest::elc_NonSpecificato, a_includiNonSpecificato},
                                          {Dest::elc_EMail, a_includiMail},
                                          {Dest::elc_File, a_includiFile},
                                          {Dest::elc_OpenURL, a_includiURL}};
    for (const auto& [d, incluso] : voci)
        if (incluso) AggiungiScelta(d, TEsportaListinoCome_EnumHelper::ToDisplayText(d));
    RiempiEAssocia();
    Deseleziona();
}

// ---- the wizard

std::function<bool(const QString&)>& TFrame_EsportaListino::ApriNelBrowser() {
    // One static shared by all frames and built on the first call; a function assigned through the
    // returned reference stays in force until the next assignment.
    static std::function<bool(const QString&)> f = [](const QString& a_path) { return TDefaultBrowser::Explore(a_path); };
    return f;
}

std::function<QString(QWidget*, const QString&)>& TFrame_EsportaListino::ScegliFile() {
    static std::function<QString(QWidget*, const QString&)> f = [](QWidget* a_parent, const QString& a_attuale) {
        const QString html = u"HTML (*.html *.htm)"_s;
        const QString csv = u"CSV (*.csv)"_s;
        QString inizio = a_attuale.trimmed();
        // An absolute path is the starting point as it is. An empty field starts at
        // kNomeFileBrowser in the documents folder, and a bare "prezzi.csv" starts at that name in
        // the same folder.
        if (inizio.isEmpty() || QFileInfo(inizio).isRelative())
            inizio = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                         .filePath(inizio.isEmpty() ? TFrame_EsportaListino::kNomeFileBrowser : inizio);
        // Goes into the dialog as the filter selected at first and comes back as the one the
        // operator left selected, which the suffix step relies on.
        QString filtro = TListino_Esporta::IsPercorsoCSV(inizio) ? csv : html;
        QString path = QFileDialog::getSaveFileName(a_parent, TTraduci::Id(2277), inizio, html + u";;"_s + csv, &filtro);
        // The form goes by the file's name: a name without one takes the chosen filter's.
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += filtro == csv ? u".csv"_s : u".html"_s;
        return path;
    };
    return f;
}

// The order of building matters. tcPassi must exist before the first CreaPasso, which makes its
// pages children of it, and the order of the addWidget calls gives the indexes 0 to 3 that
// VaiAlPasso and kPassoFatto count on. A page put in between would shift them.
TFrame_EsportaListino::TFrame_EsportaListino(QWidget* a_owner)
    : QWidget(a_owner), FViewUID(TQBX_GUIDHelper::NewGUID_AsString()) {
    setObjectName(u"Frame_EsportaListino"_s);
    setAutoFillBackground(true);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    tbSuperiore = new TKitToolbar(this, 44);
    tbSuperiore->Titolo()->setText(TTraduci::Id(2277));
    tbSuperiore->SetTitoloGrassetto();
    sbtnAnnulla = tbSuperiore->CreaPulsante(u"sbtnAnnulla"_s, TKitStyle::kDodgerBlue);
    sbtnAnnulla->setText(u"Annulla"_s);
    tbSuperiore->SetPulsanteSinistro(sbtnAnnulla);
    colonna->addWidget(tbSuperiore);
    tcPassi = new QStackedWidget(this);
    tcPassi->setObjectName(u"tcPassi"_s);
    colonna->addWidget(tcPassi, 1);

    // Refilled by each CreaPasso call. The connected lambdas capture this and not these locals, so
    // reusing them does not disturb the earlier pages.
    QWidget* corpo = nullptr;
    QPushButton* sx = nullptr;
    QPushButton* dx = nullptr;
    // 1. The beaches.
    tcPassi->addWidget(CreaPasso(u"Esporta listino"_s, corpo, sx, u"Annulla"_s, dx, u"Avanti"_s));
    {
        // The cast holds because CreaPasso gives every body a QVBoxLayout.
        auto* v = static_cast<QVBoxLayout*>(corpo->layout());
        auto* testo = new QLabel(u"Esporta i pacchetti di tutte le spiagge."_s, corpo);
        testo->setWordWrap(true);
        v->addWidget(testo);
        FView_Passo_SelezionaUnaSpiaggia = new TFrame_SelezionaUnaSpiaggiaDaElenco(corpo);
        // Picking a beach moves on to the destination by itself; Avanti goes there too but leaves
        // FSpiaggiaId as it was.
        FView_Passo_SelezionaUnaSpiaggia->FOnSpiaggiaSelezionata = [this](const QString& a_id) {
            FSpiaggiaId = a_id;
            VaiAlPasso(1);
        };
        v->addWidget(FView_Passo_SelezionaUnaSpiaggia, 1);
        connect(sx, &QPushButton::clicked, this, [this] { Annulla(); });
        connect(dx, &QPushButton::clicked, this, [this] { Avanti(); });
    }
    // 2. The destination.
    tcPassi->addWidget(CreaPasso(u"Impostazioni"_s, corpo, sx, u"Indietro"_s, dx, u"Avanti"_s));
    {
        auto* v = static_cast<QVBoxLayout*>(corpo->layout());
        cbEsportaCome = new QComboBox(corpo);
        cbEsportaCome->setObjectName(u"cbEsportaCome"_s);
        cbEsportaCome->setMinimumHeight(36);
        v->addWidget(cbEsportaCome);
        tcDestinazione = new QStackedWidget(corpo);
        tcDestinazione->setObjectName(u"tcDestinazione"_s);
        // The e-mail page, first as the wizard has it, though no e-mail is offered.
        auto* mail = new QWidget(tcDestinazione);
        auto* vm = new QVBoxLayout(mail);
        vm->addWidget(new QLabel(u"Destinatario"_s, mail));
        edtDestinatario = new QLineEdit(mail);
        vm->addWidget(edtDestinatario);
        vm->addStretch(1);
        tcDestinazione->addWidget(mail);
        auto* file = new QWidget(tcDestinazione);
        auto* vf = new QVBoxLayout(file);
        btnSelezionaFile = new QPushButton(u"Seleziona file.."_s, file);
        btnSelezionaFile->setObjectName(u"btnSelezionaFile"_s);
        btnSelezionaFile->setMinimumHeight(36);
        edtNomeFile = new QLineEdit(file);
        edtNomeFile->setObjectName(u"edtNomeFile"_s);
        edtNomeFile->setPlaceholderText(u"Percorso del file (.html o .csv)"_s);
        edtNomeFile->setClearButtonEnabled(true);
        vf->addWidget(btnSelezionaFile);
        vf->addWidget(edtNomeFile);
        vf->addStretch(1);
        tcDestinazione->addWidget(file);
        // The browser needs no input, but its blank page keeps index 2 valid for
        // MostraDestinazione.
        tcDestinazione->addWidget(new QWidget(tcDestinazione));
        v->addWidget(tcDestinazione, 1);
        connect(btnSelezionaFile, &QPushButton::clicked, this, [this] { SelezionaFile(); });
        connect(sx, &QPushButton::clicked, this, [this] { Indietro(); });
        connect(dx, &QPushButton::clicked, this, [this] { Avanti(); });
    }
    // 3. The confirmation.
    tcPassi->addWidget(CreaPasso(u"Conferma"_s, corpo, sx, u"Indietro"_s, btnEsporta, u"Esporta"_s));
    {
        auto* v = static_cast<QVBoxLayout*>(corpo->layout());
        auto* testo = new QLabel(u"Premere [Esporta] per esportare il listino."_s, corpo);
        testo->setWordWrap(true);
        v->addWidget(testo);
        lblErrore = new QLabel(corpo);
        lblErrore->setObjectName(u"lblErrore"_s);
        lblErrore->setWordWrap(true);
        lblErrore->setStyleSheet(u"color: %1;"_s.arg(TKitStyle::ColoreCss(0xFFD32F2F)));
        v->addWidget(lblErrore);
        v->addStretch(1);
        connect(sx, &QPushButton::clicked, this, [this] { Indietro(); });
        // Run through the guard because an exception must not travel through Qt's signal delivery.
        // The result can be dropped, as Esporta shows its own outcome.
        connect(btnEsporta, &QPushButton::clicked, this, [this] {
            (void)TUIExceptionGuard::Esegui(u"Esporta listino"_s, [&] { (void)Esporta(); });
        });
    }
    // 4. Where the document went.
    tcPassi->addWidget(CreaPasso(u"Listino esportato"_s, corpo, sx, u"Indietro"_s, btnFine, u"Chiudi"_s));
    {
        auto* v = static_cast<QVBoxLayout*>(corpo->layout());
        lblFatto = new QLabel(corpo);
        lblFatto->setObjectName(u"lblFatto"_s);
        lblFatto->setWordWrap(true);
        lblFatto->setTextInteractionFlags(Qt::TextSelectableByMouse);
        v->addWidget(lblFatto);
        v->addStretch(1);
        // Nothing to go back to: the document is written.
        sx->hide();
        connect(btnFine, &QPushButton::clicked, this, [this] { Chiudi(true); });
    }

    // Needs cbEsportaCome, so it comes after the pages are built.
    FCBController_EsportaCome = std::make_unique<TComboBoxController_EsportaListinoCome>(cbEsportaCome, false, false, true, true);
    FCBController_EsportaCome->OnUserSelect = [this](Dest a_d) { MostraDestinazione(a_d); };
    connect(sbtnAnnulla, &QToolButton::clicked, this, [this] { Annulla(); });
    VaiAlPasso(0);
}

TFrame_EsportaListino::~TFrame_EsportaListino() {
    // Serves a frame deleted without PrimaDiChiamareFree, which otherwise has already reset the
    // controller.
    if (FCBController_EsportaCome) FCBController_EsportaCome->PrimaDiChiamareFree();
}

// Lays out a bold title, a body that takes the spare height and two buttons of equal width. The
// body and the buttons come back through the reference parameters; the caller adds the page to
// tcPassi, fills the body and connects the buttons.
QWidget* TFrame_EsportaListino::CreaPasso(const QString& a_titolo, QWidget*& a_corpo, QPushButton*& a_sinistro,
                                          const QString& a_testoSinistro, QPushButton*& a_destro,
                                          const QString& a_testoDestro) {
    auto* pagina = new QWidget(tcPassi);
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(16, 12, 16, 12);
    auto* titolo = new QLabel(a_titolo, pagina);
    QFont f = titolo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() + 3);
    titolo->setFont(f);
    v->addWidget(titolo);
    a_corpo = new QWidget(pagina);
    auto* vc = new QVBoxLayout(a_corpo);
    vc->setContentsMargins(0, 0, 0, 0);
    v->addWidget(a_corpo, 1);
    auto* comandi = new QHBoxLayout();
    a_sinistro = new QPushButton(a_testoSinistro, pagina);
    a_destro = new QPushButton(a_testoDestro, pagina);
    // The names follow the captions, so "Avanti" gives btnAvanti and a changed caption changes the
    // name. Captions recur across the steps, so a search by name has to start from one page to be
    // unambiguous.
    a_sinistro->setObjectName(u"btn"_s + a_testoSinistro);
    a_destro->setObjectName(u"btn"_s + a_testoDestro);
    for (QPushButton* b : {a_sinistro, a_destro}) b->setMinimumHeight(40);
    a_destro->setStyleSheet(TKitStyle::FoglioDiStile_PulsanteSegmentato(TKitStyle::kDodgerBlue, TKitStyle::kBianco, true));
    comandi->addWidget(a_sinistro, 1);
    comandi->addWidget(a_destro, 1);
    v->addLayout(comandi);
    return pagina;
}

// Null after PrimaDiChiamareFree has deleted the list.
TFrame_SelezionaUnaSpiaggiaDaElenco* TFrame_EsportaListino::Spiagge() const { return FView_Passo_SelezionaUnaSpiaggia.data(); }

int TFrame_EsportaListino::Passo() const { return tcPassi->currentIndex(); }

void TFrame_EsportaListino::VaiAlPasso(int a_passo) {
    // Lets through 0 to 2 only. Indietro on the first step asks for -1 and Avanti on the
    // confirmation asks for 3, and both are ignored; the outcome page must not be reachable
    // without a written document.
    if (a_passo < 0 || a_passo >= kPassoFatto) return;
    // Removes the reason of an earlier failure when the confirmation is entered again.
    if (a_passo == 2) lblErrore->clear();
    tcPassi->setCurrentIndex(a_passo);
}

void TFrame_EsportaListino::Avanti() { VaiAlPasso(Passo() + 1); }
void TFrame_EsportaListino::Indietro() { VaiAlPasso(Passo() - 1); }

void TFrame_EsportaListino::MostraDestinazione(Dest a_dest) {
    // The indexes follow the order in which the constructor added the pages: e-mail 0, file 1,
    // browser 2. Any other value falls to 0.
    tcDestinazione->setCurrentIndex(a_dest == Dest::elc_File ? 1 : a_dest == Dest::elc_OpenURL ? 2 : 0);
}

void TFrame_EsportaListino::SelezionaFile() {
    // An emptied hook counts as a cancelled dialog, and either way the typed path is kept.
    const QString path = ScegliFile() ? ScegliFile()(this, edtNomeFile->text()) : QString();
    if (!path.isEmpty()) edtNomeFile->setText(path);
}

void TFrame_EsportaListino::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    FChiusuraInCorso = false;  // a showing takes its close anew
    // Also leaves the outcome page of an earlier export, so that Annulla reports false again. The
    // path typed in edtNomeFile is not reset.
    VaiAlPasso(0);
    FSpiaggiaId.clear();
}

void TFrame_EsportaListino::AnimazioneDiAperturaTerminata() {
    // This is the frame's only call to Prepara, so the host has to report the end of the opening
    // animation.
    if (FView_Passo_SelezionaUnaSpiaggia) FView_Passo_SelezionaUnaSpiaggia->Prepara(QString());
}

// Each check that fails leaves through fallito, which shows the reason and returns false with the
// page unchanged. The path is settled and checked before anything is written.
bool TFrame_EsportaListino::Esporta() {
    lblErrore->clear();
    const auto fallito = [this](const QString& a_perche) {
        lblErrore->setText(a_perche);
        return false;
    };
    Dest dest = Dest::elc_NonSpecificato;
    if (!FCBController_EsportaCome || !FCBController_EsportaCome->ComboBoxOspiteTipo_LeggiSelezionato(dest))
        return fallito(u"Scegliere come esportare il listino."_s);
    QString path;
    switch (dest) {
        case Dest::elc_File:
            path = edtNomeFile->text().trimmed();
            if (path.isEmpty()) return fallito(u"Scegliere il file in cui salvare il listino."_s);
            // A bare name would land wherever the program happens to run.
            if (QFileInfo(path).isRelative())
                return fallito(u"Indicare il percorso completo del file \"%1\", oppure sceglierlo con [Seleziona file..]."_s.arg(path));
            if (QFileInfo(path).isDir())
                return fallito(u"\"%1\" è una cartella: indicare il nome del file in cui salvare il listino."_s.arg(
                    QDir::toNativeSeparators(path)));
            break;
        case Dest::elc_OpenURL:
            // An empty path is the sign that the folder could not be made, and Errore() then holds
            // the cause.
            path = TCartellaTemporaneaPrivata::FilePath(kNomeFileBrowser);
            if (path.isEmpty())
                return fallito(u"Impossibile creare la cartella temporanea: "_s + TCartellaTemporaneaPrivata::Errore());
            break;
        // Catches the e-mail and unspecified values, which this combo box does not offer; without
        // it they would go on to the writer with an empty path.
        default: return fallito(u"Scegliere come esportare il listino."_s);
    }
    // A new writer for each export; the member keeps it until the next export or
    // PrimaDiChiamareFree.
    FEsportaHelper = std::make_unique<TListino_Esporta>();
    QString errore;
    if (!FEsportaHelper->Emetti_TuttiIPacchetti(nullptr, path, &errore))
        return fallito(u"Impossibile scrivere il file \"%1\": %2"_s.arg(QDir::toNativeSeparators(path), errore));
    // The file is already written at this point, so the message names its path for opening by
    // hand. An emptied hook counts as a failure to open.
    if (dest == Dest::elc_OpenURL && !(ApriNelBrowser() && ApriNelBrowser()(path)))
        return fallito(u"Il listino è stato scritto in \"%1\" ma non è stato possibile aprirlo nel browser."_s.arg(
            QDir::toNativeSeparators(path)));
    const QString dove = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    lblFatto->setText(dest == Dest::elc_OpenURL
                          ? u"Il listino è stato scritto in \"%1\" e aperto nel browser."_s.arg(dove)
                          : u"Il listino è stato salvato in \"%1\"."_s.arg(dove));
    // Set directly, because VaiAlPasso refuses kPassoFatto.
    tcPassi->setCurrentIndex(kPassoFatto);
    return true;
}

void TFrame_EsportaListino::Chiudi(bool a_salvato) {
    // One close message per showing: a second tap on the button finds the flag set and sends
    // nothing. PreparaPerAnimazioneDiIngresso clears it for the next showing.
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    SendViewCloseMessage(FViewUID, a_salvato);
}

// The beach list gets its own PrimaDiChiamareFree before it is deleted, and the combo box
// controller is released while the combo box still exists. A repeated call finds the pointers null
// and skips both.
void TFrame_EsportaListino::PrimaDiChiamareFree() {
    if (FView_Passo_SelezionaUnaSpiaggia) {
        FView_Passo_SelezionaUnaSpiaggia->PrimaDiChiamareFree();
        delete FView_Passo_SelezionaUnaSpiaggia.data();
    }
    FEsportaHelper.reset();
    if (FCBController_EsportaCome) FCBController_EsportaCome->PrimaDiChiamareFree();
    FCBController_EsportaCome.reset();
    // Takes the frame away from its owner, which will no longer delete it; that is then up to the
    // caller.
    setParent(nullptr);
}

// ---- the window

QWidget* TView_EsportaListino_Factory::CreaViewContenuta(QWidget* a_owner) { return new TFrame_EsportaListino(a_owner); }

void TView_EsportaListino_Controller::Show(QWidget* a_fromForm, std::function<void()> a_afterOpen,
                                           TChiudiBoolProc a_beforeClose, TChiudiBoolProc a_afterClose) {
    auto f = std::make_unique<TView_EsportaListino_Factory>();
    // Set before the move below, which leaves f empty.
    f->TitoloPerWindows = TTraduci::Id(2277);
    TFormPerTksFormTransition::ShowForm(a_fromForm, std::move(f), std::move(a_afterOpen), std::move(a_beforeClose),
                                        std::move(a_afterClose));
}
