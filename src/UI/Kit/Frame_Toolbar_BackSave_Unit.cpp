/*
 * Builds the title bar with its two buttons and passes a press on to OnButtonClick. Both clicks
 * enter DoOnButtonClick_FromUI, which sets FOnButtonClickInCorso, puts the keyboard away and then
 * calls Riporta at once or through a timer. Nothing here clears the flag after the report: the
 * owner has to call RipristinaPulsanti if the screen stays open, or both buttons remain without
 * effect.
 */
#include "UI/Kit/Frame_Toolbar_BackSave_Unit.h"

#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "UI/Kit/TQBX_VirtualKeyboardUtils_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Toolbar_BackSave::TFrame_Toolbar_BackSave(QWidget* a_owner) : QWidget(a_owner), tb(new TKitToolbar(this)) {
    setObjectName(u"Frame_Toolbar_BackSave"_s);
    tb->setObjectName(u"tb"_s);
    tb->SetColoreLinea(0xFFD3D3D3);
    tb->Titolo()->setObjectName(u"lblTitolo"_s);
    QFont f = tb->Titolo()->font();
    f.setBold(true);
    tb->Titolo()->setFont(f);
    sbtnAnnullaEChiudi = tb->CreaPulsante(u"sbtnAnnullaEChiudi"_s, 0xFF6B6B6B);
    sbtnSalvaEChiudi = tb->CreaPulsante(u"sbtnSalvaEChiudi"_s, 0xFF1CC91C);
    tb->SetPulsanteSinistro(sbtnAnnullaEChiudi);
    tb->SetPulsanteDestro(sbtnSalvaEChiudi);
    sbtnAnnullaEChiudi->setText(TTraduci::Id(2647));
    sbtnSalvaEChiudi->setText(TTraduci::Id(2648));
    // Esc cancels as the left button does (and is dropped like it while a press is pending).
    TKitTastiera::SegnaChiusura(sbtnAnnullaEChiudi);
    TKitTastiera::SegnaChiusura(sbtnSalvaEChiudi, false);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(tb);
    connect(sbtnAnnullaEChiudi, &QToolButton::clicked, this, [this] {
        (void)TUIExceptionGuard::Esegui(objectName(),
                                        [this] { DoOnButtonClick_FromUI(TToolbar_BackSave_ButtonEnum::tbAnnulla); });
    });
    connect(sbtnSalvaEChiudi, &QToolButton::clicked, this, [this] {
        (void)TUIExceptionGuard::Esegui(objectName(),
                                        [this] { DoOnButtonClick_FromUI(TToolbar_BackSave_ButtonEnum::tbSalva); });
    });
    AggiornaAltezza();
}

TFrame_Toolbar_BackSave::~TFrame_Toolbar_BackSave() { OnButtonClick = nullptr; }

void TFrame_Toolbar_BackSave::SetTitle(const QString& a_title) { tb->Titolo()->setText(a_title); }

QString TFrame_Toolbar_BackSave::Title() const { return tb->Titolo()->text(); }

void TFrame_Toolbar_BackSave::SetParams(const TToolbar_BackSave_Params& a_params) {
    SetTitle(a_params.Title);
    AggiornaAltezza();
}

// Copies the height the bar has at this moment, so it must be called again whenever that height
// changes.
void TFrame_Toolbar_BackSave::AggiornaAltezza() { setFixedHeight(tb->height()); }

void TFrame_Toolbar_BackSave::RipristinaPulsanti() { FOnButtonClickInCorso = false; }

void TFrame_Toolbar_BackSave::Riporta(TToolbar_BackSave_ButtonEnum a_button) {
    // The callback runs from a local copy, because it may replace OnButtonClick or delete this
    // frame while it is running.
    if (const TToolbar_BackSave_ButtonProc proc = OnButtonClick) proc(a_button);
}

void TFrame_Toolbar_BackSave::DoOnButtonClick_FromUI(TToolbar_BackSave_ButtonEnum a_button) {
    // One flag serves both buttons: after a tap on save, a second tap or a tap on cancel during
    // the 260 ms wait is dropped.
    if (FOnButtonClickInCorso) return;
    FOnButtonClickInCorso = true;
    TQBX_VirtualKeyboardUtils::RimuoviFocused(this);
    // Read before the keyboard is told to hide, since the answer decides whether the report has to
    // wait.
    const bool tastieraVisibile = TQBX_VirtualKeyboardUtils::IsVirtualKeyboardVisible();
    TQBX_VirtualKeyboardUtils::HideVirtualKeyboard();
    clearFocus();
    if (tastieraVisibile)
        TTimerOneShot::Start(260, this, [this, a_button] { Riporta(a_button); });
    else
        Riporta(a_button);
}
