/*
 * Builds the common frame of an add or edit card and runs its close. Both toolbar buttons go to
 * DoClose_Timer, which waits out the keyboard delay and then either calls Annulla or saves through
 * SalvaViewNelModello, where the card's own Valida and ScriviNelModello do the work.
 * FPulsanteIndietro_InCorso is held from the click until the close fails or a new model is set, so
 * a second click cannot start a second close. FValidazioneEditazione carries the messages from the
 * checks to the dialog.
 */
#include "UI/Kit/Frame_SchedaAddEdit_Base_Unit.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "Foundation/DialogService_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/TQBX_VirtualKeyboardUtils_Unit.h"

using namespace Qt::StringLiterals;

TFrame_SchedaAddEdit_Base::TFrame_SchedaAddEdit_Base(QWidget* a_owner, const QString& a_nome,
                                                     const QString& a_nomeSfondo, const QString& a_origine)
    : QWidget(a_owner), FOrigine(a_origine) {
    setObjectName(a_nome);
    // Made once per frame and sent with each close message; setting another model does not change
    // it.
    FUniqueViewId = TQBX_GUIDHelper::NewGUID_AsString();
    FValidazioneEditazione = std::make_unique<TValidazioneEditazione>();
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    // The "#name" selector keeps the rule on this widget, so the grey does not spread to its
    // children. The object name must therefore be usable as a style sheet id.
    setStyleSheet(u"#%1 { background: #F4F4F4; }"_s.arg(a_nome));
    QVBoxLayout* lay = nullptr;

    // Fills lay and both button pointers, which the layout and the connections below depend on.
    tbSuperiore = TKitToolbar::CreaInCima(this, 44, lay, sbtnIndietro, sbtnAnnulla);
    tbSuperiore->SetColoreLinea(0xFFD0D0D0);
    tbSuperiore->SetTitoloGrassetto();

    FSfondo = new QWidget(this);
    FSfondo->setObjectName(a_nomeSfondo);
    FSfondo->setAttribute(Qt::WA_StyledBackground, true);
    FSfondo->setStyleSheet(u"#%1 { background: white; }"_s.arg(a_nomeSfondo));
    auto* cl = new QVBoxLayout(FSfondo);
    cl->setContentsMargins(0, 0, 0, 0);
    tc = new QTabWidget(FSfondo);
    tc->setObjectName(u"tc"_s);
    tc->setDocumentMode(true);
    tc->setStyleSheet(u"QTabBar::tab { border: none; background: transparent; padding: 8px 18px; font-size: 14px; color: #505050; }"
                      u"QTabBar::tab:selected { color: #1452A2; border-bottom: 2px solid #1452A2; }"_s);
    cl->addWidget(tc);
    lay->addWidget(FSfondo, 1);

    connect(sbtnIndietro, &QToolButton::clicked, this, [this] { sbtnIndietroClick(); });
    connect(sbtnAnnulla, &QToolButton::clicked, this, [this] { sbtnAnnullaClick(); });
}

// Defined here because the unique_ptr needs the complete TValidazioneEditazione to delete it, and
// the header only declares that class.
TFrame_SchedaAddEdit_Base::~TFrame_SchedaAddEdit_Base() = default;

// a_lay is an output: the page owns the new layout and the caller adds its controls to it.
QWidget* TFrame_SchedaAddEdit_Base::CreaPagina(QWidget* a_parent, const QString& a_name, QVBoxLayout*& a_lay) {
    auto* p = new QWidget(a_parent);
    p->setObjectName(a_name);
    p->setStyleSheet(u"#%1 { background: white; }"_s.arg(a_name));
    a_lay = new QVBoxLayout(p);
    a_lay->setContentsMargins(16, 14, 16, 14);
    a_lay->setSpacing(6);
    return p;
}

QLineEdit* TFrame_SchedaAddEdit_Base::CreaEdit(QWidget* a_parent, const QString& a_name, int a_maxLength) {
    auto* e = new QLineEdit(a_parent);
    e->setObjectName(a_name);
    // Zero or a negative length leaves Qt's own limit in place.
    if (a_maxLength > 0) e->setMaxLength(a_maxLength);
    e->setMinimumHeight(34);
    e->setStyleSheet(u"QLineEdit { border: 1px solid #C8C8C8; border-radius: 4px; padding: 2px 8px; font-size: 15px; background: white; }"
                     u"QLineEdit:focus { border-color: #1E90FF; } QLineEdit:disabled { color: #A0A0A0; background: #F0F0F0; }"_s);
    return e;
}

QLabel* TFrame_SchedaAddEdit_Base::CreaEtichetta(QWidget* a_parent, const QString& a_name) {
    auto* l = new QLabel(a_parent);
    l->setObjectName(a_name);
    l->setStyleSheet(u"color: #303030; font-size: 13px; font-weight: bold;"_s);
    return l;
}

// After a successful save the in-progress flag is still set, so this reset is what makes the
// buttons of a reused card respond again. FLiberato is left alone.
void TFrame_SchedaAddEdit_Base::NuovoModelloImpostato() {
    FPulsanteIndietro_InCorso = false;
    FAnimazioneDiAperturaInCorso = false;
    FValidazioneEditazione->Clear();
    tc->setCurrentIndex(0);
}

// Once FLiberato is set, DoClose_Timer also refuses to start.
bool TFrame_SchedaAddEdit_Base::LiberaUnaVolta() {
    if (FLiberato) return false;
    FLiberato = true;
    return true;
}

void TFrame_SchedaAddEdit_Base::AnimazioneDiUscitaTerminata() {
    FSfondo->hide();
    FSfondo->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

// ScriviNelModello runs only after Valida has passed. When the writing itself returns false, no
// message is shown here.
bool TFrame_SchedaAddEdit_Base::SalvaViewNelModello() {
    if (Valida()) return ScriviNelModello();
    if (auto d = TDialogService::Get()) d->MostraMessaggio(FValidazioneEditazione->GetShowMessageText());
    return false;
}

void TFrame_SchedaAddEdit_Base::sbtnIndietroClick() { DoClose_Timer(true); }
void TFrame_SchedaAddEdit_Base::sbtnAnnullaClick() { DoClose_Timer(false); }

void TFrame_SchedaAddEdit_Base::Annulla() { TViewMessage::SendClose(FUniqueViewId, false); }

void TFrame_SchedaAddEdit_Base::DoClose_Timer(bool a_salva) {
    if (FPulsanteIndietro_InCorso || FLiberato) return;
    FPulsanteIndietro_InCorso = true;
    const int delay = TQBX_VirtualKeyboardUtils::GetDelayMs_ResetFocus_CloseKB(this);
    // The floor of 1 also protects the cast: a delay of -1 would otherwise become 4294967295 ms.
    TTimerOneShot::Start(uint32_t(qMax(delay, 1)), this, [this, a_salva] {
        TUIExceptionGuard::Esegui(FOrigine + u".Chiudi"_s, [this, a_salva] {
            // The in-progress flag stays set on this path, so further clicks are ignored unless an
            // override of Annulla clears it.
            if (!a_salva) {
                Annulla();
                return;
            }
            bool ok = false;
            // Caught here and not left to the outer guard, so that the flag is cleared below;
            // otherwise a failed save would leave both buttons dead.
            try {
                ok = SalvaViewNelModello();
            } catch (const std::exception& e) {
                if (auto d = TDialogService::Get()) d->MostraMessaggio(QString::fromUtf8(e.what()));
                ok = false;
            }
            if (ok)
                TViewMessage::SendClose(FUniqueViewId, true);
            else
                FPulsanteIndietro_InCorso = false;
        });
    });
}
