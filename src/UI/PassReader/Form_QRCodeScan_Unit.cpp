/*
 * A window that reads a pass from an image file, looks its code up and shows the outcome in a
 * coloured label. An image goes through LeggiImmagine to Internal_ImpostaRisultatoScan, which
 * checks the text and starts the lookup on a pool thread; the answer returns to the GUI thread as
 * a queued call. FStato tracks a running, stopped or paused scan, while FRicercaNelDbInCorso lets
 * one lookup run at a time.
 */
#include "UI/PassReader/Form_QRCodeScan_Unit.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Data/IBookingRepository_Unit.h"
#include "Model/TQRCode_Decoder_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Form_QRCodeScan_Unit_detail {
// Drops the alpha, as the style sheet gets plain #rrggbb: 0xFF1F52A1 becomes #1f52a1.
QString Css(uint32_t a_argb) { return QColor::fromRgba(a_argb).name(QColor::HexRgb); }
}  // namespace Form_QRCodeScan_Unit_detail

// An empty a_repository falls back to the program's own factory. The factory is called on a pool
// thread at each lookup, so one passed in must allow that.
TForm_BarcodeScan::TForm_BarcodeScan(QWidget* a_parent, TRepositoryFactory a_repository)
    : QWidget(a_parent, Qt::Window),
      FRepository(a_repository ? std::move(a_repository) : TRepositoryFactory(&TBookingRepositoryFactory::GetBookingRepository)) {
    // With a parent, closing the form also deletes it; without one, whoever made the form has to
    // destroy it.
    setAttribute(Qt::WA_DeleteOnClose, a_parent != nullptr);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QWidget(this);
    bar->setObjectName(u"ToolBar1"_s);
    bar->setStyleSheet(u"#ToolBar1 { background: #1F52A1; } QLabel { color: white; font-weight: bold; }"_s);
    auto* barLayout = new QHBoxLayout(bar);
    btnIndietro = new QPushButton(u"Indietro"_s, bar);
    lblTitolo = new QLabel(bar);
    lblTitolo->setAlignment(Qt::AlignCenter);
    btnApriImmagine = new QPushButton(u"Apri immagine..."_s, bar);
    barLayout->addWidget(btnIndietro);
    barLayout->addWidget(lblTitolo, 1);
    barLayout->addWidget(btnApriImmagine);
    layout->addWidget(bar);
    imgAnteprima = new QLabel(this);
    imgAnteprima->setAlignment(Qt::AlignCenter);
    imgAnteprima->setMinimumSize(320, 240);
    imgAnteprima->setStyleSheet(u"background: #202020;"_s);
    layout->addWidget(imgAnteprima, 1);
    lblRisultato = new QLabel(this);
    lblRisultato->setAlignment(Qt::AlignCenter);
    lblRisultato->setMinimumHeight(90);
    lblRisultato->setWordWrap(true);
    lblRisultato->setAutoFillBackground(true);
    layout->addWidget(lblRisultato);
    connect(btnIndietro, &QPushButton::clicked, this, [this] {
        // Deferred to the next turn of the event loop, so the button's click handling is over
        // before close() can lead to the form's deletion.
        QTimer::singleShot(0, this, [this] {
            Ferma();
            close();
        });
    });
    connect(btnApriImmagine, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, TTraduci::Id(466), QString(),
                                                          u"Immagini (*.png *.jpg *.jpeg *.bmp)"_s);
        // Cancelling the file dialog is shown as an error message too, and no lookup starts.
        if (file.isEmpty()) {
            Internal_ImpostaRisultatoScan(false, TTraduci::Id(476));
            return;
        }
        LeggiImmagine(QImage(file));
    });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState a_state) {
        if (a_state == Qt::ApplicationActive) {
            if (FStato == TViewBarcodeScan_Stato_Enum::vbss_VideoInPausa_CausaAppEvent) Avvia();
        } else {
            // Ferma overwrites FStato, so the earlier value is kept to tell a running scan from
            // one already stopped. Only the running one is marked as paused, the state from which
            // activation restarts it; a scan the user stopped stays stopped.
            const auto before = FStato;
            Ferma();
            if (before == TViewBarcodeScan_Stato_Enum::vbss_VideoInCorso) {
                FStato = TViewBarcodeScan_Stato_Enum::vbss_VideoInPausa_CausaAppEvent;
                Mostra(TForm_QRCodeScan_Logic::Stato(FStato));
            }
        }
    });
    Traduci();
    resize(480, 640);
}

TForm_BarcodeScan::~TForm_BarcodeScan() = default;

void TForm_BarcodeScan::Traduci() {
    setWindowTitle(TTraduci::Id(466));
    lblTitolo->setText(TTraduci::Id(466));
}

void TForm_BarcodeScan::showEvent(QShowEvent* a_event) {
    QWidget::showEvent(a_event);
    FFormActivate_Eseguito = true;
    // Starts only from the stopped state, so showing the form again does not restart a running or
    // paused scan.
    if (FStato == TViewBarcodeScan_Stato_Enum::vbss_VideoFermo) Avvia();
}

void TForm_BarcodeScan::Mostra(const TPassReader_Messaggio& a_m) {
    using namespace Form_QRCodeScan_Unit_detail;
    FColore = a_m.Background;
    lblRisultato->setStyleSheet(u"background: %1; color: %2; font-size: 18px; font-weight: bold;"_s.arg(Css(a_m.Background),
                                                                                                        Css(a_m.TextColor)));
    lblRisultato->setText(a_m.Text);
}

QString TForm_BarcodeScan::RisultatoTesto() const { return lblRisultato->text(); }

void TForm_BarcodeScan::Avvia() {
    imgAnteprima->clear();
    FStato = TViewBarcodeScan_Stato_Enum::vbss_VideoInCorso;  // no camera in this program: the state only
    Mostra(TForm_QRCodeScan_Logic::Stato(FStato));
}

void TForm_BarcodeScan::Ferma() {
    FStato = TViewBarcodeScan_Stato_Enum::vbss_VideoFermo;
    Mostra(TForm_QRCodeScan_Logic::Stato(FStato));
}

// Toggles the scan: running becomes stopped, stopped or paused becomes running. During a lookup it
// can stop but not start. The flag makes a nested call return at once.
void TForm_BarcodeScan::RectangleCentraleClick() {
    if (FPulsanteStartStop_InCorso) return;
    FPulsanteStartStop_InCorso = true;
    if (FStato == TViewBarcodeScan_Stato_Enum::vbss_VideoInCorso) {
        Ferma();
    } else {
        Ferma();
        if (!FRicercaNelDbInCorso) Avvia();
    }
    FPulsanteStartStop_InCorso = false;
}

void TForm_BarcodeScan::LeggiImmagine(const QImage& a_image) {
    if (a_image.isNull()) {
        Internal_ImpostaRisultatoScan(false, TTraduci::Id(471));
        return;
    }
    FBitmap = a_image;
    imgAnteprima->setPixmap(QPixmap::fromImage(a_image.scaled(imgAnteprima->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // Decoding uses the full image, not the scaled preview, so small codes keep their detail. If
    // several codes are found, just the first is used.
    const QStringList texts = TQRCode_Decoder::Decode(a_image);
    if (texts.isEmpty())
        Internal_ImpostaRisultatoScan(false, TTraduci::Id(471));
    else
        Internal_ImpostaRisultatoScan(true, texts.first());
}

// a_text depends on a_ok: an error message to show when false, the raw text of the code when true.
void TForm_BarcodeScan::Internal_ImpostaRisultatoScan(bool a_ok, const QString& a_text) {
    // While a lookup runs, new readings and errors are dropped, so they cannot replace its
    // progress message or start a second one.
    if (FRicercaNelDbInCorso) return;
    if (!a_ok) {
        Mostra(TForm_QRCodeScan_Logic::Errore(a_text));
        return;
    }
    QString code;
    // Text that does not yield a pass code ends here, without a lookup.
    if (!TForm_QRCodeScan_Logic::CodiceDelPass(a_text, code)) {
        Mostra(TForm_QRCodeScan_Logic::Esito(TPassReader_Esito::LetturaNonRiuscita));
        return;
    }
    FRicercaNelDbInCorso = true;
    Mostra(TForm_QRCodeScan_Logic::LetturaInCorso());
    // The form may be closed and deleted during the lookup. The task therefore works on copies of
    // the factory and the code, and carries only a guarded pointer to the form.
    QPointer<TForm_BarcodeScan> self(this);
    const TRepositoryFactory factory = FRepository;
    (void)QtConcurrent::run([self, factory, code] {
        TPassReader_Messaggio m;
        try {
            m = TForm_QRCodeScan_Logic::Verifica(factory ? factory() : nullptr, code);
        } catch (...) {
            // Any exception becomes an ordinary "not identified" outcome. The queued call below
            // still runs, and it has to: it clears the flag that blocks further readings.
            m = TForm_QRCodeScan_Logic::Esito(TPassReader_Esito::NonIdentificato);
        }
        QMetaObject::invokeMethod(
            qApp,
            [self, m] {
                // Tested on the GUI thread, where the form is also destroyed, so it cannot vanish
                // between this check and its use. The call is addressed to qApp because that
                // outlives the form.
                if (!self) return;
                self->FRicercaNelDbInCorso = false;
                self->Mostra(m);
            },
            Qt::QueuedConnection);
    });
}
