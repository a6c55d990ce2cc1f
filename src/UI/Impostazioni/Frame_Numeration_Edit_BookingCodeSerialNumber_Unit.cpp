/*
 * Lets the user read and replace the progressive number that the next booking will take. Opening
 * goes through Animation_In_Start, which blanks and disables the fields, and Animation_In_End,
 * which starts the read in LetturaAvvia. A button click sets FButtonTimerExecuting and does its
 * work from a short timer, while FOccupato covers the background read or write. FGenerazione marks
 * the latest operation, so an outdated read result is dropped. Salva checks the number, writes it
 * on a task and closes with true through FOnCloseProc; Annulla closes with false.
 */
#include "UI/Impostazioni/Frame_Numeration_Edit_BookingCodeSerialNumber_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <atomic>
#include <memory>

#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "UI/Impostazioni/Impostazioni_Pagine_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/TEdit_StyleHelper_Unit.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Numeration_Edit_BookingCodeSerialNumber_Unit_detail {
// Counts the frames built so that their object names differ: the first name ends in 1, the second
// in 2.
std::atomic<int32_t> GIstanze{0};
}

TFrame_Numeration_Edit_BookingCodeSerialNumber::TFrame_Numeration_Edit_BookingCodeSerialNumber(QWidget* a_owner)
    : QWidget(a_owner) {
    setObjectName(u"Frame_Numeration_Edit_BookingCodeSerialNumber"_s +
                  QString::number(++Frame_Numeration_Edit_BookingCodeSerialNumber_Unit_detail::GIstanze));
    // A plain QWidget subclass needs this attribute to paint the background given in its style
    // sheet.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_Numeration_Edit_BookingCodeSerialNumber { background: #F4F4F4; }"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);

    FToolbar = new TKitToolbar(this);
    FToolbar->Titolo()->setText(u"Numero progressivo"_s);
    FCancel = FToolbar->CreaPulsante(u"sbtnToolbarTop_CancelAndClose"_s, 0xFF1E90FF);
    FCancel->setText(u"Annulla"_s);
    FCancel->setToolTip(u"Chiude questa finestra senza salvare."_s);
    FSave = FToolbar->CreaPulsante(u"sbtnToolbarTop_SaveAndClose"_s, 0xFF1E90FF);
    FSave->setText(u"SALVA"_s);
    FSave->setToolTip(u"Registra nel database il nuovo numero progressivo e Chiude questa finestra."_s);
    FToolbar->SetPulsanteSinistro(FCancel);
    FToolbar->SetPulsanteDestro(FSave);
    l->addWidget(FToolbar);

    auto* centro = new QWidget(this);
    auto* lc = new QVBoxLayout(centro);
    lc->setContentsMargins(20, 8, 20, 8);
    lc->setSpacing(12);
    // Card fills cardLayout through its reference argument, so it must run before anything is
    // added to that layout.
    QVBoxLayout* cardLayout = nullptr;
    lc->addWidget(TImpostazioni_Ui::Card(centro, u"La prossima prenotazione è la numero"_s, cardLayout));
    auto* riga = new QHBoxLayout();
    FEdit = new QLineEdit(centro);
    FEdit->setObjectName(u"edtSerialNumber"_s);
    // Twelve digits give at most 999999999999, well inside int64_t, so the conversion in Salva
    // cannot overflow.
    FEdit->setMaxLength(12);
    FEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), FEdit));
    FEdit->setMinimumHeight(36);
    QFont f = FEdit->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    FEdit->setFont(f);
    riga->addWidget(FEdit, 1);
    FRefresh = new QToolButton(centro);
    FRefresh->setObjectName(u"sbtnRefresh"_s);
    FRefresh->setText(u"Aggiorna"_s);
    FRefresh->setToolTip(u"Legge dal database il numero progressivo corrente."_s);
    FRefresh->setMinimumHeight(36);
    riga->addWidget(FRefresh);
    cardLayout->addLayout(riga);
    FInfo = new QLabel(centro);
    FInfo->setObjectName(u"txtInformation"_s);
    FInfo->setWordWrap(true);
    FInfo->setText(
        u"Il numero progressivo è l'identificatore univoco assegnato a ciascuna prenotazione.\n"
        u"Esso viene usato, ad esempio, nel \"Codice della prenotazione\".\n\n"
        u"Per impostare il nuovo numero:\n  - Digita il numero nella casella;\n  - Premi il pulsante [Salva]."_s);
    lc->addWidget(FInfo);
    lc->addStretch(1);
    l->addWidget(centro, 1);

    connect(FRefresh, &QToolButton::clicked, this, [this] { sbtnRefreshClick(); });
    connect(FSave, &QToolButton::clicked, this, [this] { sbtnToolbarTop_SaveAndCloseClick(); });
    connect(FCancel, &QToolButton::clicked, this, [this] { sbtnToolbarTop_CancelAndCloseClick(); });
    // Return just takes the focus off the box; saving needs the button.
    connect(FEdit, &QLineEdit::returnPressed, this, [this] { FEdit->clearFocus(); });
}

TFrame_Numeration_Edit_BookingCodeSerialNumber::~TFrame_Numeration_Edit_BookingCodeSerialNumber() = default;

void TFrame_Numeration_Edit_BookingCodeSerialNumber::PrimaDiChiamareFree() {
    // The callback goes first, so a close timer still pending finds nothing to call. The frame
    // then leaves its parent, and the caller deletes it.
    FOnCloseProc = nullptr;
    setParent(nullptr);
}

void TFrame_Numeration_Edit_BookingCodeSerialNumber::ImpostaOccupato(bool a_occupato) {
    FOccupato = a_occupato;
    if (a_occupato) {
        FEdit->setEnabled(false);
        FRefresh->setEnabled(false);
        FSave->setEnabled(false);
    } else {
        // Without a number read from the database the box and Save stay locked, so the user cannot
        // overwrite a value that was never shown. Refresh comes back in either case, to allow
        // another try.
        FEdit->setEnabled(FNumeroLetto);
        FSave->setEnabled(FNumeroLetto);
        FRefresh->setEnabled(true);
    }
}

// Blanks the frame for a new showing. The controls stay disabled until the read started by
// Animation_In_End reports back, so the two calls belong together in this order.
void TFrame_Numeration_Edit_BookingCodeSerialNumber::Animation_In_Start() {
    FButtonTimerExecuting = false;
    TEdit_StyleHelper::SetStyle(FEdit, TEdit_StyleInfoKind::esik_GreenEmerald);
    FNumeroLetto = false;
    FEdit->clear();
    FSave->setEnabled(false);
    FEdit->setEnabled(false);
    FRefresh->setEnabled(false);
}

void TFrame_Numeration_Edit_BookingCodeSerialNumber::Animation_In_End() { LetturaAvvia(); }

void TFrame_Numeration_Edit_BookingCodeSerialNumber::LetturaAvvia() {
    FNumeroLetto = false;
    FEdit->clear();
    ImpostaOccupato(true);
    // If two reads overlap with, say, 4 and 5, the result carrying 4 no longer equals FGenerazione
    // and returns without touching the box or the busy state, which by then belong to read 5.
    const int32_t gen = ++FGenerazione;
    // Shared by both lambdas because the task may outlast this call. The initial -1 means no
    // number, so a read that ends early counts as failed.
    auto numero = std::make_shared<int64_t>(-1);
    Impostazioni_EseguiSuTask(
        this,
        [numero](QString& a_msg) {
            auto repo = TClientSideRepositoryFactory().CreateClientSideRepository()->GetBookingCodeRepository();
            *numero = repo ? repo->BookingCode_SerialNumber_Peek(a_msg) : -1;
            return *numero >= 0;
        },
        [this, gen, numero](bool, const QString& a_msg) {
            if (gen != FGenerazione) return;
            // Must be set before ImpostaOccupato(false), which decides from it whether the box and
            // Save open. A peek of 0 counts as read and is shown, while -1 leaves the box empty
            // and locked.
            FNumeroLetto = *numero >= 0;
            if (FNumeroLetto) FEdit->setText(QString::number(*numero));
            ImpostaOccupato(false);
            if (!FNumeroLetto) {
                if (!a_msg.isEmpty())
                    TImpostazioni_Ui::Messaggio(u"Si è verificato un errore durante la lettura del numero seriale.\n\n"_s + a_msg);
                return;
            }
            // The user may have left during the read, and a hidden frame should not take the
            // focus.
            if (isVisible()) {
                FEdit->setFocus();
                FEdit->deselect();
                FEdit->setCursorPosition(int(FEdit->text().size()));
            }
        });
}

void TFrame_Numeration_Edit_BookingCodeSerialNumber::sbtnRefreshClick() {
    if (FButtonTimerExecuting || FOccupato) return;
    FButtonTimerExecuting = true;
    TTimerOneShot::Start(100, this, [this] {
        // LetturaAvvia sets FOccupato before the timer flag is cleared, so one guard or the other
        // covers the whole span from click to result.
        LetturaAvvia();
        FButtonTimerExecuting = false;
    });
}

void TFrame_Numeration_Edit_BookingCodeSerialNumber::sbtnToolbarTop_SaveAndCloseClick() {
    if (FButtonTimerExecuting || FOccupato) return;
    FButtonTimerExecuting = true;
    TTimerOneShot::Start(100, this, [this] { Salva(); });
}

void TFrame_Numeration_Edit_BookingCodeSerialNumber::sbtnToolbarTop_CancelAndCloseClick() {
    // FOccupato is not tested here, so the user can leave while a read is still running.
    if (FButtonTimerExecuting) return;
    FButtonTimerExecuting = true;
    TTimerOneShot::Start(100, this, [this] { Annulla(); });
}

void TFrame_Numeration_Edit_BookingCodeSerialNumber::Salva() {
    // Cleared at once so that a refused value leaves the buttons usable; when the write starts,
    // FOccupato takes over as the guard.
    FButtonTimerExecuting = false;
    FEdit->clearFocus();
    bool ok = false;
    // An empty box fails the conversion and gets the first message; "0" converts but fails the
    // test for a positive value.
    const int64_t valore = FEdit->text().trimmed().toLongLong(&ok);
    QString errore;
    if (!ok)
        errore = u"Controllare \"Numero seriale\"."_s;
    else if (valore <= 0)
        errore = u"\"Numero seriale\" deve essere un valore intero maggiore di 0."_s;
    if (!errore.isEmpty()) {
        TImpostazioni_Ui::Messaggio(u"Non è possibile salvare.\n\n"_s + errore);
        return;
    }
    ++FGenerazione;  // a read still running must not write over what is being saved
    ImpostaOccupato(true);
    Impostazioni_EseguiSuTask(
        this,
        [valore](QString& a_msg) {
            auto repo = TClientSideRepositoryFactory().CreateClientSideRepository()->GetBookingCodeRepository();
            if (!repo) {
                a_msg = u"Errore: Registrazione non possibile."_s;
                return false;
            }
            if (!repo->BookingCode_SerialNumber_Set(valore)) {
                a_msg = u"Errore: Registrazione non riuscita."_s;
                return false;
            }
            return true;
        },
        [this](bool a_ok, const QString& a_msg) {
            ImpostaOccupato(false);
            if (!a_ok) {
                TImpostazioni_Ui::Messaggio(u"Non è possibile salvare.\n\n"_s +
                                            (a_msg.isEmpty() ? u"Errore: Registrazione non riuscita."_s : a_msg));
                return;
            }
            // Closing from a timer lets this handler finish before the owner's callback runs.
            TTimerOneShot::Start(60, this, [this] {
                if (FOnCloseProc) FOnCloseProc(true);
            });
        });
}

void TFrame_Numeration_Edit_BookingCodeSerialNumber::Annulla() {
    FEdit->clearFocus();
    // The callback must leave the frame alive, because the flag below is written after it returns.
    if (FOnCloseProc) FOnCloseProc(false);
    FButtonTimerExecuting = false;
}
