/*
 * Lists the images of a folder in a sliding panel and returns the path of the touched one, or an
 * empty string on cancel. Mostra starts the entry, then a timer sets the folder and calls
 * Aggiorna, which reads the files on a pool thread and posts progress and contents back to the
 * main thread. FGenerazione ties each posted result to its reading, so results of an outdated one
 * are dropped. ImmagineToccata and the cancel button end in Chiudi, which gives the answer first
 * and slides the panel out afterwards.
 */
#include "UI/Kit/Frame_SelezionaImmagine_Elenco_Unit.h"

#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/Kit/Frame_WrapList_SelectIcon_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/TKitPannelloDalBasso_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Kit/TUtilita_FMX_ParentHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Becomes null by itself if the picker is deleted by someone else, for instance along with its
// parent window.
QPointer<TFrame_SelezionaImmagine_Elenco> Frame_SelezionaImmagine_Elenco_g_istanza;
constexpr uint32_t kForestGreen = 0xFF228B22;

// What one reading brings back. The pool thread fills it completely before posting it, and from
// then on only the main thread reads it, so it needs no lock.
struct TLetturaCartella {
    QStringList Nomi;
    QHash<QString, QByteArray> Contenuti;  // files that could be read
};
}  // namespace

TFrame_SelezionaImmagine_Elenco* TFrame_SelezionaImmagine_Elenco::IstanzaAperta() { return Frame_SelezionaImmagine_Elenco_g_istanza.data(); }

void TFrame_SelezionaImmagine_Elenco::Mostra(QWidget* a_from, const QString& a_percorso,
                                            TView_SelezionaImmagine_Elenco_OnImgSelezionata a_onImgSelezionata) {
    CheckMainThread();
    QWidget* form = TUtilita_FMX_ParentHelper::GetParentForm(a_from, true);
    if (!form) {
        if (a_onImgSelezionata) a_onImgSelezionata(QString());
        return;
    }
    // A picker that is already closing frees itself: a new one takes its place.
    TFrame_SelezionaImmagine_Elenco* f = Frame_SelezionaImmagine_Elenco_g_istanza.data();
    if (f && !f->FOnCloseRunning) {
        // Detached from its old window before Entra places it in the new one.
        f->setParent(nullptr);
    } else {
        f = new TFrame_SelezionaImmagine_Elenco(nullptr);
        Frame_SelezionaImmagine_Elenco_g_istanza = f;
    }
    f->OnImgSelezionata = std::move(a_onImgSelezionata);
    TKitPannelloDalBasso::Entra(f, f, form);
    // The timer needs its own copy, since the caller's string behind the reference may be gone
    // when it fires.
    const QString percorso = a_percorso;
    TTimerOneShot::Start(260, f, [f, percorso] {
        TKitControlHelper::ImpostaAllineamento(f, TKitAllineamento::Contents);
        // The path must be set first, because Aggiorna copies FPercorso when it starts the
        // reading.
        f->SetPercorso(percorso);
        f->Aggiorna();
    });
}

TFrame_SelezionaImmagine_Elenco::TFrame_SelezionaImmagine_Elenco(QWidget* a_owner)
    : QWidget(a_owner),
      toolBarSuperiore(new TKitToolbar(this)),
      sbtnIndietro(nullptr),
      sbtnAnnulla(nullptr),
      rBack(new QWidget(this)),
      lyWait(new QWidget(this)),
      txtWait(new QLabel(lyWait)),
      FProgressBarWait(new QProgressBar(lyWait)),
      FView_WrapList(nullptr) {
    setObjectName(u"Frame_SelezionaImmagine_Elenco"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    toolBarSuperiore->setObjectName(u"toolBarSuperiore"_s);
    toolBarSuperiore->SetColoreLinea(kForestGreen);
    sbtnIndietro = toolBarSuperiore->CreaPulsante(u"sbtnIndietro"_s, TKitStyle::kDodgerBlue);
    sbtnAnnulla = toolBarSuperiore->CreaPulsante(u"sbtnAnnulla"_s, TKitStyle::kDodgerBlue);
    toolBarSuperiore->SetPulsanteSinistro(sbtnIndietro);
    toolBarSuperiore->SetPulsanteDestro(sbtnAnnulla);
    rBack->setObjectName(u"rBack"_s);
    rBack->setAttribute(Qt::WA_StyledBackground, true);
    lyWait->setObjectName(u"lyWait"_s);
    lyWait->setAttribute(Qt::WA_StyledBackground, true);
    txtWait->setObjectName(u"txtWait"_s);
    txtWait->setAlignment(Qt::AlignCenter);
    txtWait->setText(u"Carico le immagini.."_s);
    FProgressBarWait->setObjectName(u"ProgressBarWait"_s);
    FProgressBarWait->setTextVisible(false);
    setStyleSheet(TKitStyle::FoglioDiStile_SelezionaElenco());

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(toolBarSuperiore);
    l->addWidget(rBack, 1);

    // Although rBack is its Qt parent, PrimaDiChiamareFree deletes this view earlier and nulls the
    // pointer, which is why the other methods test it before use.
    FView_WrapList = new TFrame_WrapList_SelectIcon(rBack);
    auto* lb = new QVBoxLayout(rBack);
    lb->setContentsMargins(0, 0, 0, 0);
    lb->addWidget(FView_WrapList);
    FView_WrapList->OnItemClickProc = [this](const QString& a_modelId) { ImmagineToccata(a_modelId); };

    auto* lw = new QVBoxLayout(lyWait);
    lw->addStretch(1);
    lw->addWidget(txtWait);
    lw->addStretch(1);
    lw->addWidget(FProgressBarWait);
    lw->setContentsMargins(24, 0, 24, 24);
    // lyWait is in no layout: it is stretched over the whole picker, so MostraAttesa can raise it
    // above the list and the toolbar.
    TKitControlHelper::ImpostaAllineamento(lyWait, TKitAllineamento::Contents);
    lyWait->hide();

    sbtnIndietro->hide();
    connect(sbtnAnnulla, &QToolButton::clicked, this,
            [this] { (void)TUIExceptionGuard::Esegui(objectName(), [this] { Chiudi(QString()); }); });
    connect(sbtnIndietro, &QToolButton::clicked, this, [this] {
        // Queued, so Chiudi runs after the click handler has returned and reads
        // FImmagineDaRestituire at that later moment.
        QMetaObject::invokeMethod(
            this, [this] { Chiudi(FImmagineDaRestituire); }, Qt::QueuedConnection);
    });
    Traduci();
}

TFrame_SelezionaImmagine_Elenco::~TFrame_SelezionaImmagine_Elenco() {
    ++FGenerazione;  // a reading still running is dropped
    OnImgSelezionata = nullptr;
}

void TFrame_SelezionaImmagine_Elenco::Traduci() {
    sbtnIndietro->setText(TTraduci::Id(57));
    sbtnAnnulla->setText(TTraduci::Id(58));
    toolBarSuperiore->Titolo()->setText(TTraduci::Id(59));
}

void TFrame_SelezionaImmagine_Elenco::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    setStyleSheet(TKitStyle::FoglioDiStile_SelezionaElenco());
    Traduci();
}

// The generation is raised before the list view is deleted, so a reading that ends later is
// dropped and does not reach the deleted view.
void TFrame_SelezionaImmagine_Elenco::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    ++FGenerazione;
    OnImgSelezionata = nullptr;
    if (FView_WrapList) {
        FView_WrapList->PrimaDiChiamareFree();
        delete FView_WrapList;
        FView_WrapList = nullptr;
    }
}

// Runs on the pool thread, so it is static and works only on its argument and local values. An
// empty path or a folder that does not exist gives an empty list. Hidden files are included,
// subfolders are not entered.
QStringList TFrame_SelezionaImmagine_Elenco::ElencaImmagini(const QString& a_percorso) {
    QStringList out;
    if (a_percorso.isEmpty()) return out;
    const QDir dir(a_percorso);
    if (!dir.exists()) return out;
    QStringList nomi = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    // Character codes decide the order: "10.png" comes before "2.png", and "Z.png" before "a.png".
    std::sort(nomi.begin(), nomi.end());  // plain text order, as the list is named
    for (const QString& nome : nomi) {
        // Lower case makes the test ignore case: "Foto.JPG" gives ".jpg" and is kept, "a.tar.gz"
        // gives ".gz" and is skipped, and a name without a dot gives "." and is skipped too.
        const QString ext = u"."_s + QFileInfo(nome).suffix().toLower();
        if (ext == u".png"_s || ext == u".jpg"_s || ext == u".jpeg"_s) out.append(dir.filePath(nome));
    }
    return out;
}

void TFrame_SelezionaImmagine_Elenco::MostraAttesa(bool a_mostra) {
    if (a_mostra) {
        lyWait->show();
        lyWait->raise();
        txtWait->show();
        FProgressBarWait->show();
        // Puts the bar back to the start, so the end position of an earlier reading is not shown.
        Progresso(0, 0);
    } else {
        FProgressBarWait->hide();
        txtWait->hide();
        lyWait->hide();
        lyWait->lower();
    }
}

void TFrame_SelezionaImmagine_Elenco::Progresso(int a_i, int a_n) {
    // A range of 0 to 0 would switch a QProgressBar to its endless busy display, so an empty
    // folder gets 0 to 1 with the value 0.
    FProgressBarWait->setRange(0, std::max(a_n, 1));
    FProgressBarWait->setValue(a_n == 0 ? 0 : a_i);
    // Paints at once and does not wait for the next paint event.
    FProgressBarWait->repaint();
}

// Starts a new reading and returns without waiting for it; the list stays empty under the wait
// panel until the result arrives.
void TFrame_SelezionaImmagine_Elenco::Aggiorna() {
    CheckMainThread();
    FOnCloseRunning = false;
    FImmagineDaRestituire.clear();
    if (FView_WrapList) FView_WrapList->Clear();
    MostraAttesa(true);
    FCaricamentoInCorso = true;
    // Makes every earlier reading outdated. If this raises the number from 4 to 5, results still
    // on their way with 4 no longer match and are ignored.
    const int32_t generazione = ++FGenerazione;
    const QPointer<TFrame_SelezionaImmagine_Elenco> vivo(this);
    // The worker gets a copy of the path because it must not touch the widget's members.
    const QString percorso = FPercorso;
    QThreadPool::globalInstance()->start([vivo, generazione, percorso] {
        // Shared ownership keeps the data alive after the worker ends, until the posted call has
        // used it.
        auto lettura = std::make_shared<TLetturaCartella>();
        try {
            lettura->Nomi = ElencaImmagini(percorso);
        } catch (...) {
            lettura->Nomi.clear();  // a folder that cannot be listed shows nothing
        }
        const int n = int(lettura->Nomi.size());
        const auto riporta = [vivo, generazione](int a_i, int a_n) {
            // Posted to qApp and not to the picker, which may be deleted while the worker runs.
            // The QPointer is tested inside the posted call, on the main thread, where widgets are
            // deleted.
            QMetaObject::invokeMethod(
                qApp,
                [vivo, generazione, a_i, a_n] {
                    if (vivo && vivo->FGenerazione == generazione) vivo->Progresso(a_i, a_n);
                },
                Qt::QueuedConnection);
        };
        for (int i = 0; i < n; ++i) {
            // Sent before the file is read. Three files give 1/3, 2/3 and 3/3, then the closing
            // 3/3 after the loop; an empty folder gives just 0/0.
            riporta(i + 1, n);
            QFile file(lettura->Nomi.at(i));
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = file.readAll();
                // readAll returns what it had so far when a read fails, so the error state is
                // checked to keep a partial image out. An empty file counts as read.
                if (file.error() == QFileDevice::NoError) lettura->Contenuti.insert(lettura->Nomi.at(i), bytes);
            }
        }
        riporta(n, n);
        // Qt delivers queued calls to the same object in posting order, so this one runs after all
        // the progress steps.
        QMetaObject::invokeMethod(
            qApp,
            [vivo, generazione, lettura] {
                // The picker is gone, or a newer reading or a release has raised the generation:
                // the data is simply dropped.
                if (!vivo || vivo->FGenerazione != generazione) return;
                (void)TUIExceptionGuard::Esegui(u"Frame_SelezionaImmagine_Elenco"_s, [&] {
                    vivo->MostraAttesa(false);
                    vivo->FCaricamentoInCorso = false;
                    TFrame_WrapList_SelectIcon* wl = vivo->FView_WrapList;
                    if (!wl) return;
                    wl->BeginAdd();
                    for (const QString& nome : lettura->Nomi) {
                        // Stays null for a file that could not be read; the image is still added
                        // under its name, in the sorted order.
                        std::unique_ptr<QByteArray> stream;
                        const auto it = lettura->Contenuti.constFind(nome);
                        if (it != lettura->Contenuti.constEnd()) stream = std::make_unique<QByteArray>(it.value());
                        wl->Add_ImageFile(nome, std::move(stream));
                    }
                    wl->EndAdd();
                });
                // Repeated outside the guard, so the flag is cleared even when the guarded part
                // ends before its own reset. The pointer is tested again because the picker may
                // have gone in the meantime.
                if (vivo) vivo->FCaricamentoInCorso = false;
            },
            Qt::QueuedConnection);
    });
}

// The path is forgotten as well: an Aggiorna without a new SetPercorso would list nothing.
void TFrame_SelezionaImmagine_Elenco::Pulisci() {
    FImmagineDaRestituire.clear();
    FPercorso.clear();
    if (FView_WrapList) FView_WrapList->Clear();
}

// An empty id just clears the choice and leaves the picker open.
void TFrame_SelezionaImmagine_Elenco::ImmagineToccata(const QString& a_modelId) {
    FImmagineDaRestituire = a_modelId;
    if (!a_modelId.isEmpty()) Chiudi(a_modelId);
}

// The first choice wins. After a touch on A and a quick one on B, FImmagineDaRestituire holds B,
// but the second call returns at the flag and the timer still carries its own copy of A.
void TFrame_SelezionaImmagine_Elenco::Chiudi(const QString& a_scelta) {
    if (FOnCloseRunning) return;
    FOnCloseRunning = true;  // stays set: the picker is on its way out
    TTimerOneShot::Start(90, this, [this, a_scelta] {
        // The answer is given once per opening.
        const auto proc = std::move(OnImgSelezionata);
        // A moved-from std::function has an unspecified content, so the member is nulled
        // explicitly.
        OnImgSelezionata = nullptr;
        (void)TUIExceptionGuard::Esegui(objectName(), [&] {
            if (proc) proc(a_scelta);
        });
        // Started from inside the first timer, so the exit begins no sooner than 150 ms after the
        // choice, and after the callback has run.
        TTimerOneShot::Start(60, this, [this] {
            TKitPannelloDalBasso::Esce(this, this, 260, [this] {
                // A new picker may have been opened during the exit, and its pointer must not be
                // cleared by the old one.
                if (Frame_SelezionaImmagine_Elenco_g_istanza == this) Frame_SelezionaImmagine_Elenco_g_istanza = nullptr;
            });
        });
    });
}
