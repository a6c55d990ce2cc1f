/*
 * Lets the user name a package and give it a picture, on two cards in a centred column. The clear,
 * list, file and delete buttons go through AvviaSubView, which admits one sub-step at a time:
 * FSubViewId holds the running one until its action or callback sets it back to none. A chosen
 * picture lives in memory in FImmagine, with FBitmapEsiste as its flag, until SalvaBitmap writes
 * it to a file. Prepara comes before use, since it sets the texts and the FSpiaggiaId that
 * PuoiSalvare passes on when it checks the name.
 */
#include "UI/Catalogo/Frame_AggiungiPacchetto_Passo_Nome_Unit.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/FMX_Utilita_Unit.h"
#include "UI/Kit/Frame_SelezionaImmagine_Elenco_Unit.h"
#include "Foundation/SelezionaImmagine_FileRoutines_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "App/WizardAggiungiPacchetto_Salva_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_AggiungiPacchetto_Passo_Nome_Unit_detail {

QWidget* Scheda(QWidget* a_parent) {
    auto* w = new QWidget(a_parent);
    w->setObjectName(u"scheda"_s);
    w->setAttribute(Qt::WA_StyledBackground);
    // The #scheda selector keeps the white and the rounded corners on the card itself; a style
    // without a selector would also reach the labels and buttons inside it.
    w->setStyleSheet(u"#scheda{background:white; border-radius:6px;}"_s);
    return w;
}

// Without a dialog service the message is dropped.
void Messaggio(const QString& a_t) {
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_t);
}

}  // namespace Frame_AggiungiPacchetto_Passo_Nome_Unit_detail
namespace APN_D = Frame_AggiungiPacchetto_Passo_Nome_Unit_detail;

TFrame_AggiungiPacchetto_Passo_Nome::TFrame_AggiungiPacchetto_Passo_Nome(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"Frame_AggiungiPacchetto_Passo_Nome"_s);
    // The file dialog sits behind a function member, so the click handler only sees a path. A
    // cancelled dialog gives an empty string, which the handler takes as no choice.
    FScegliFile = [](QWidget* a_parent, const QString& a_titolo, const QString& a_filtro) {
        return QFileDialog::getOpenFileName(a_parent, a_titolo, QString(), a_filtro);
    };
    auto* esterno = new QHBoxLayout(this);
    esterno->setContentsMargins(0, 0, 0, 0);
    auto* contenuto = new QWidget(this);
    contenuto->setFixedWidth(329);
    esterno->addStretch(1);
    esterno->addWidget(contenuto);
    esterno->addStretch(1);
    auto* v = new QVBoxLayout(contenuto);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(12);

    QWidget* schedaNome = APN_D::Scheda(contenuto);
    auto* vn = new QVBoxLayout(schedaNome);
    auto* hn = new QHBoxLayout();
    txtNome = new QLabel(schedaNome);
    txtNome->setStyleSheet(u"font-weight:bold; font-size:14px;"_s);
    sbtnPulisciTesto = new QPushButton(schedaNome);
    sbtnPulisciTesto->setObjectName(u"sbtnPulisciTesto"_s);
    sbtnPulisciTesto->setStyleSheet(
        u"color:#606060; background:#E6E6E6; border:none; border-radius:4px; padding:4px 10px;"_s);
    hn->addWidget(txtNome);
    hn->addStretch(1);
    hn->addWidget(sbtnPulisciTesto);
    vn->addLayout(hn);
    memoNome = new QPlainTextEdit(schedaNome);
    memoNome->setObjectName(u"memoNome"_s);
    // Breaks inside a word when it has to, so a long name without spaces still fits the width.
    memoNome->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memoNome->setFixedHeight(72);
    memoNome->setStyleSheet(
        u"QPlainTextEdit{border:2px solid #1E90FF; border-radius:4px; font-size:15px; background:white;}"_s);
    vn->addWidget(memoNome);
    v->addWidget(schedaNome);

    QWidget* schedaFoto = APN_D::Scheda(contenuto);
    auto* vf = new QVBoxLayout(schedaFoto);
    auto* hf = new QHBoxLayout();
    rFoto = new QLabel(schedaFoto);
    rFoto->setObjectName(u"rFoto"_s);
    rFoto->setFixedSize(73, 65);
    rFoto->setAlignment(Qt::AlignCenter);
    rFoto->setStyleSheet(u"border:2px solid #1E90FF; border-radius:4px; background:white;"_s);
    rFoto->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal; eventFilter turns the mouse release into a click.
    rFoto->installEventFilter(this);
    sbtnFotoElenco = new QPushButton(schedaFoto);
    sbtnFotoElenco->setObjectName(u"sbtnFotoElenco"_s);
    sbtnFotoElenco->setMinimumHeight(65);
    sbtnFotoElenco->setStyleSheet(
        u"QPushButton{color:#1E90FF; background:#F4F8FF; border:1px solid #C8DCF8; border-radius:4px; font-size:13px;}"_s);
    hf->addWidget(rFoto);
    hf->addWidget(sbtnFotoElenco, 1);
    vf->addLayout(hf);
    auto* hb = new QHBoxLayout();
    auto piccolo = [schedaFoto](const QString& a_nome, QStyle::StandardPixmap a_icona) {
        auto* b = new QToolButton(schedaFoto);
        b->setObjectName(a_nome);
        b->setIcon(schedaFoto->style()->standardIcon(a_icona));
        b->setFixedSize(40, 32);
        return b;
    };
    sbtnImage_SelectFromFileSystem = piccolo(u"sbtnImage_SelectFromFileSystem"_s, QStyle::SP_DirOpenIcon);
    sbtnMobiles_TakePhoto = piccolo(u"sbtnMobiles_TakePhoto"_s, QStyle::SP_DesktopIcon);
    sbtnFotoElimina = piccolo(u"sbtnFotoElimina"_s, QStyle::SP_TrashIcon);
    hb->addWidget(sbtnImage_SelectFromFileSystem);
    hb->addWidget(sbtnMobiles_TakePhoto);
    hb->addStretch(1);
    hb->addWidget(sbtnFotoElimina);
    vf->addLayout(hb);
    v->addWidget(schedaFoto);
    v->addStretch(1);

    // The memo keeps at most 50 characters, whatever way they came in.
    connect(memoNome, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText fires textChanged again from inside this handler; the inner call finds the
        // text within the limit and returns, so the nesting stops there. With 53 characters pasted
        // into an empty memo, the first 50 stay. The cursor is moved because setPlainText leaves
        // it at the start, where further typing would go in front.
        const QString t = memoNome->toPlainText();
        if (t.size() <= kMaxCaratteri) return;
        memoNome->setPlainText(t.left(kMaxCaratteri));
        memoNome->moveCursor(QTextCursor::End);
    });
    connect(sbtnPulisciTesto, &QPushButton::clicked, this, [this] { sbtnPulisciTestoClick(); });
    connect(sbtnFotoElenco, &QPushButton::clicked, this, [this] { sbtnFotoCercaClick(); });
    connect(sbtnImage_SelectFromFileSystem, &QToolButton::clicked, this,
            [this] { sbtnImage_SelectFromFileSystemClick(); });
    connect(sbtnFotoElimina, &QToolButton::clicked, this, [this] { sbtnFotoEliminaClick(); });
}

TFrame_AggiungiPacchetto_Passo_Nome::~TFrame_AggiungiPacchetto_Passo_Nome() { PrimaDiChiamareFree(); }

// May be called by the host and again by the destructor: FLiberato makes the second call do
// nothing. Once it is set, AvviaSubView starts no new sub-step.
void TFrame_AggiungiPacchetto_Passo_Nome::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    FScegliFile = nullptr;
    FValidazioneEditazione.reset();
}

bool TFrame_AggiungiPacchetto_Passo_Nome::eventFilter(QObject* a_obj, QEvent* a_event) {
    // Any mouse button counts. Returning true ends the event here, so the label does not handle it
    // as well.
    if (a_obj == rFoto && a_event->type() == QEvent::MouseButtonRelease) {
        rFotoClick();
        return true;
    }
    return QWidget::eventFilter(a_obj, a_event);
}

int TFrame_AggiungiPacchetto_Passo_Nome::ContaImmagini(const QString& a_folder) {
    // The empty path needs its own test: QDir takes it as the current directory, which exists, and
    // the files there would be counted.
    if (a_folder.isEmpty() || !QDir(a_folder).exists()) return 0;
    int n = 0;
    const QFileInfoList files = QDir(a_folder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& f : files) {
        // suffix() is what follows the last dot, so "Foto.JPG" gives ".jpg" and counts, while
        // "foto.png.bak" gives ".bak" and does not. Subfolders are not searched.
        const QString ext = u"."_s + f.suffix().toLower();
        if (ext == u".png"_s || ext == u".jpg"_s || ext == u".jpeg"_s) ++n;
    }
    return n;
}

// The count goes on a second line: 0 leaves the first line alone, 1 uses the singular, and 5 gives
// "5 immagini disponibili".
QString TFrame_AggiungiPacchetto_Passo_Nome::TestoPulsanteImmagine(int a_numero) {
    QString t = u"Seleziona una immagine"_s;
    if (a_numero == 1)
        t += u"\n1 immagine disponibile"_s;
    else if (a_numero >= 2)
        t += u"\n"_s + Format(u"%d immagini disponibili"_s, {a_numero});
    return t;
}

// The string is static so that the returned reference stays valid after the call.
const QString& TFrame_AggiungiPacchetto_Passo_Nome::FiltroFile() {
    // The original's "Immagini|*.png;*.jpg|.png|*.png|.jpg|*.jpg|Tutti i files|*.*" in Qt's form.
    static const QString f = u"Immagini (*.png *.jpg);;.png (*.png);;.jpg (*.jpg);;Tutti i files (*)"_s;
    return f;
}

void TFrame_AggiungiPacchetto_Passo_Nome::Prepara(const QString& a_spiaggiaId) {
    txtNome->setText(TTraduci::Id(2291));
    sbtnPulisciTesto->setText(TTraduci::Id(2292));
    // The folder is read once; later calls reuse the count while the flag is set, so files added
    // meanwhile do not change the button's text.
    if (!FIconsCount_IsValid) {
        FIconsCount = ContaImmagini(TCalvexaPathHelper::GetFolder_Bundle_Immagini_Pacchetti_Visibili());
        FIconsCount_IsValid = true;
    }
    sbtnFotoElenco->setText(TestoPulsanteImmagine(FIconsCount));
    rFoto->setToolTip(u"Immagine che rappresenta il pacchetto. Modifica tramite i pulsanti posti a lato."_s);
    sbtnFotoElenco->setToolTip(u"Seleziona una delle immagini disponibili"_s);
    sbtnFotoElimina->setToolTip(u"Elimina l'immagine selezionata"_s);
    sbtnImage_SelectFromFileSystem->setToolTip(u"Seleziona immagine da cartelle"_s);
    if (!FValidazioneEditazione) FValidazioneEditazione = std::make_unique<TValidazioneEditazione>();
    FSpiaggiaId = a_spiaggiaId;
    TFMX_Utilita::SetFocus(80, memoNome);
    sbtnMobiles_TakePhoto->hide();
}

// Goes through the memo's textChanged handler, so a name set by code is cut to the limit like a
// typed one.
void TFrame_AggiungiPacchetto_Passo_Nome::SetNomeAsString(const QString& a_text) { memoNome->setPlainText(a_text); }

QString TFrame_AggiungiPacchetto_Passo_Nome::GetNomeAsString() const {
    // While the picture list covers the memo, its text is kept aside.
    return FSubViewId == TSubViewId_Enum::sbid_SelezionaFotoDaElenco ? FMemo_SaveText : memoNome->toPlainText();
}

// The name is good when VerificaNome returns no messages. The list is emptied first, so each call
// reports only its own findings. It is created here if absent, which covers a call before Prepara.
bool TFrame_AggiungiPacchetto_Passo_Nome::PuoiSalvare() {
    if (!FValidazioneEditazione) FValidazioneEditazione = std::make_unique<TValidazioneEditazione>();
    FValidazioneEditazione->Clear();
    if (QWidget* f = focusWidget()) f->clearFocus();
    const QStringList m = TWizardAggiungiPacchetto_Salva::VerificaNome(FSpiaggiaId, GetNomeAsString());
    for (const QString& t : m) FValidazioneEditazione->Add(t, 0);
    return m.isEmpty();
}

bool TFrame_AggiungiPacchetto_Passo_Nome::PuoiSalvare_ShowMessage() {
    const bool ok = PuoiSalvare();
    // The pointer is valid here because PuoiSalvare has just made sure of it.
    if (!ok && FValidazioneEditazione->Count() > 0) APN_D::Messaggio(FValidazioneEditazione->GetShowMessageText());
    return ok;
}

// Returns the path written, or an empty string when there is no picture, the write fails or a
// standard exception is thrown. The caller must test for empty, as no message is shown here.
QString TFrame_AggiungiPacchetto_Passo_Nome::SalvaBitmap(const QString& a_pacchettoId) {
    if (!FBitmapEsiste || FImmagine.isNull()) return QString();
    try {
        const QString dest = TPacchetto::GeneraNomeImmaginePerCartellaDocumenti(a_pacchettoId);
        (void)ImageFile_DeleteIfInDataFolder(dest);
        if (!ImageBitmap_SaveToFile(FImmagine, dest, 256, 256)) return QString();
        return dest;
    } catch (const std::exception&) {
        return QString();
    }
}

// The flag and the image are reset together, so that FBitmapEsiste never stays true over a null
// image.
void TFrame_AggiungiPacchetto_Passo_Nome::PulisciImmagine() {
    FBitmapEsiste = false;
    FImmagine = QImage();
    rFoto->clear();
    rFoto->update();
}

void TFrame_AggiungiPacchetto_Passo_Nome::CaricaImmagine(const QString& a_filePathAndName) {
    // The previous picture goes first: after a missing or unreadable file the frame holds none,
    // rather than an old one that the user did not choose.
    PulisciImmagine();
    if (a_filePathAndName.isEmpty() || !QFileInfo::exists(a_filePathAndName)) return;
    QImageReader r(a_filePathAndName);
    // Applies the orientation stored in the file, so a photo taken with the camera turned is shown
    // and saved upright.
    r.setAutoTransform(true);
    QImage img = r.read();
    if (img.isNull()) {
        APN_D::Messaggio(Format(u"Non è possibile leggere l'immagine %s: %s"_s, {a_filePathAndName, r.errorString()}));
        return;
    }
    // Reached only after a full read, so a set flag means a usable image.
    FImmagine = std::move(img);
    FBitmapEsiste = true;
    MostraImmagine();
}

// Needs a non-null FImmagine. The preview is 73 - 6 by 65 - 6, that is 67 x 59, which leaves room
// for the 2 pixel border; a 400 x 200 picture becomes 67 x 33. Only the label gets the small copy:
// FImmagine keeps its full size for SalvaBitmap.
void TFrame_AggiungiPacchetto_Passo_Nome::MostraImmagine() {
    rFoto->setPixmap(QPixmap::fromImage(
        FImmagine.scaled(rFoto->size() - QSize(6, 6), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    rFoto->update();
}

// The action must set FSubViewId back to none when it ends, or leave that to a callback as the
// picture list does; until then further clicks are ignored.
void TFrame_AggiungiPacchetto_Passo_Nome::AvviaSubView(TSubViewId_Enum a_id, std::function<void()> a_proc) {
    if (FSubViewId != TSubViewId_Enum::sbid_Nessuna || FLiberato) return;
    // Claimed before the timer starts, not when it fires, so a second click during the delay is
    // already refused.
    FSubViewId = a_id;
    TTimerOneShot::Start(kRitardoPulsanteMs, this, [this, a_proc = std::move(a_proc)] {
        // A failed action may have stopped before its own reset; without this one the buttons
        // would no longer respond.
        if (!TUIExceptionGuard::Esegui(u"PassoNome"_s, a_proc)) FSubViewId = TSubViewId_Enum::sbid_Nessuna;
    });
}

// The list outlasts this action: FSubViewId stays set until the list's callback, and meanwhile
// GetNomeAsString answers from FMemo_SaveText.
void TFrame_AggiungiPacchetto_Passo_Nome::sbtnFotoCercaClick() {
    AvviaSubView(TSubViewId_Enum::sbid_SelezionaFotoDaElenco, [this] {
        FMemo_SaveText = memoNome->toPlainText();
        // No text control stays over the list.
        memoNome->hide();
        // The callback may come after the frame is gone; the QPointer is then null and nothing is
        // touched.
        const QPointer<TFrame_AggiungiPacchetto_Passo_Nome> vivo(this);
        TFrame_SelezionaImmagine_Elenco::Mostra(
            this, TCalvexaPathHelper::GetFolder_Bundle_Immagini_Pacchetti_Visibili(), [vivo](const QString& a_path) {
                if (!vivo) return;
                vivo->FSubViewId = TSubViewId_Enum::sbid_Nessuna;
                // The memo comes back a little later, outside the list's own callback. The frame
                // can be destroyed within those 20 ms too, hence the second test of vivo.
                TTimerOneShot::Start(20, vivo.data(), [vivo, a_path] {
                    if (!vivo) return;
                    vivo->memoNome->show();
                    vivo->memoNome->setPlainText(vivo->FMemo_SaveText);
                    // An empty path means nothing was chosen, and the current picture stays.
                    if (!a_path.isEmpty()) vivo->CaricaImmagine(a_path);
                });
            });
    });
}

void TFrame_AggiungiPacchetto_Passo_Nome::sbtnImage_SelectFromFileSystemClick() {
    AvviaSubView(TSubViewId_Enum::sbid_SelezionaFotoDaFileSystem, [this] {
        const QPointer<TFrame_AggiungiPacchetto_Passo_Nome> vivo(this);
        // FScegliFile is null after PrimaDiChiamareFree; a timer that fires then yields an empty
        // path and opens no dialog.
        const QString path = FScegliFile ? FScegliFile(this, TTraduci::Id(59), FiltroFile()) : QString();
        // The dialog runs its own event loop, in which the frame can be destroyed, so no member
        // may be used before this test.
        if (!vivo) return;
        FSubViewId = TSubViewId_Enum::sbid_Nessuna;
        if (!path.isEmpty()) CaricaImmagine(path);
    });
}

void TFrame_AggiungiPacchetto_Passo_Nome::sbtnFotoEliminaClick() {
    AvviaSubView(TSubViewId_Enum::sbid_ConfermaEliminaFoto, [this] {
        const auto d = TDialogService::Get();
        // Without a dialog service the answer counts as no, so the picture is never deleted
        // unconfirmed.
        const bool si = d && d->ChiediSiNo(TTraduci::Id(2294));
        FSubViewId = TSubViewId_Enum::sbid_Nessuna;
        if (si) PulisciImmagine();
    });
}

void TFrame_AggiungiPacchetto_Passo_Nome::sbtnPulisciTestoClick() {
    AvviaSubView(TSubViewId_Enum::sbid_ConfermaEliminaTesto, [this] {
        const auto d = TDialogService::Get();
        const bool si = d && d->ChiediSiNo(TTraduci::Id(2293));
        // Released for either answer; a refusal must free the buttons as well.
        FSubViewId = TSubViewId_Enum::sbid_Nessuna;
        if (si) memoNome->clear();
    });
}
