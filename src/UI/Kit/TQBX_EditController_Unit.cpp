#include "UI/Kit/TQBX_EditController_Unit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "UI/Kit/TQBX_GlowEffect_AttornoAControllo_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;
using Tipo = TQBX_EditController_ValoreTipo_Enum;
using Dove = TQBX_EditController_SpostaCaretPositionDove_Enum;

// The box's events and the two timers; a QObject so that nothing runs once it is gone.
class TQBX_EditController::THooks final : public QObject {
public:
    explicit THooks(TQBX_EditController* a_owner) : FOwner(a_owner) {}
    ~THooks() override { Sgancia(); }

    void Aggancia(QLineEdit* a_edit) {
        Sgancia();
        FEdit = a_edit;
        if (!a_edit) return;
        a_edit->installEventFilter(this);
        FConnessioni << connect(a_edit, &QLineEdit::textEdited, this, [this](const QString&) {
            Guardia(u"OnValidating"_s, [&] { FOwner->Edit_OnValidating(); });
            Guardia(u"OnTyping"_s, [&] { FOwner->Edit_OnTyping(); });
        });
        FConnessioni << connect(a_edit, &QLineEdit::editingFinished, this, [this] {
            Guardia(u"OnValidate"_s, [&] { FOwner->Edit_OnValidate(); });
            Guardia(u"OnChange"_s, [&] { FOwner->Edit_OnChange(); });
        });
    }

    void Sgancia() {
        FermaTimer();
        if (FEdit) FEdit->removeEventFilter(this);
        for (const auto& c : FConnessioni) disconnect(c);
        FConnessioni.clear();
        FEdit = nullptr;
    }

    void FermaTimer() {
        FSelectAll.reset();
        FCaret.reset();
    }

    QLineEdit* Edit() const { return FEdit; }

    void AvviaSelectAll() {
        if (!FSelectAll) {
            FSelectAll = std::make_unique<QTimer>();
            FSelectAll->setSingleShot(true);
            FSelectAll->setInterval(kSelectAllMs);
            connect(FSelectAll.get(), &QTimer::timeout, this, [this] {
                if (FEdit) FEdit->selectAll();
            });
        }
        FSelectAll->start();
    }
    bool SelectAllInCorso() const { return FSelectAll && FSelectAll->isActive(); }

    void AvviaCaret() {
        if (!FCaret) {
            FCaret = std::make_unique<QTimer>();
            FCaret->setSingleShot(true);
            FCaret->setInterval(kCaretMs);
            connect(FCaret.get(), &QTimer::timeout, this, [this] {
                Guardia(u"Caret"_s, [&] {
                    if (!FEdit) return;
                    if (FOwner->FSpostaCaretPositionDove == Dove::scpd_AllaFine)
                        FEdit->setCursorPosition(int(FEdit->text().size()));
                    else if (FOwner->FSpostaCaretPositionDove == Dove::scpd_AllaPosizione)
                        FEdit->setCursorPosition(
                            std::min(int(FEdit->text().size()), int(FOwner->FSpostaCaretPositionDove_Posizione)));
                    FOwner->FSpostaCaretPositionDove = Dove::scpd_NonSpostare;
                });
            });
        }
        FCaret->start();
    }

protected:
    bool eventFilter(QObject* a_watched, QEvent* a_event) override {
        if (a_watched != FEdit) return false;
        switch (a_event->type()) {
            case QEvent::FocusIn:
                if (static_cast<QFocusEvent*>(a_event)->reason() != Qt::PopupFocusReason || !FOwner->FFocused)
                    Guardia(u"OnEnter"_s, [&] { FOwner->Edit_OnEnter(); });
                break;
            case QEvent::FocusOut:
                if (static_cast<QFocusEvent*>(a_event)->reason() != Qt::PopupFocusReason)
                    Guardia(u"OnExit"_s, [&] { FOwner->Edit_OnExit(); });
                break;
            case QEvent::MouseButtonDblClick:
                Guardia(u"OnDblClick"_s, [&] { FOwner->Edit_OnDblClick(); });
                break;
            case QEvent::KeyPress: {
                auto* k = static_cast<QKeyEvent*>(a_event);
                const bool modifier = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
                bool swallow = false;
                Guardia(u"OnKeyDown"_s, [&] { swallow = FOwner->Edit_OnKeyDown(k->key(), k->text(), modifier); });
                return swallow;
            }
            default:
                break;
        }
        return false;
    }

private:
    static void Guardia(const QString& a_evento, const std::function<void()>& a_fn) {
        TUIExceptionGuard::Esegui(u"TQBX_EditController."_s + a_evento, a_fn);
    }

    TQBX_EditController* FOwner;
    QPointer<QLineEdit> FEdit;
    QList<QMetaObject::Connection> FConnessioni;
    std::unique_ptr<QTimer> FSelectAll;
    std::unique_ptr<QTimer> FCaret;
};

TQBX_EditController::TQBX_EditController() : FHooks(std::make_unique<THooks>(this)) {}

TQBX_EditController::~TQBX_EditController() { Deassocia(); }

void TQBX_EditController::Prepara(TQBX_EditController_ValoreTipo_Enum a_tipo) { FRegole.Prepara(a_tipo); }

void TQBX_EditController::Prepara(TQBX_EditController_ValoreTipo_Enum a_tipo, bool a_acceptsNull,
                                  TMinMaxValueRecord a_min, TMinMaxValueRecord a_max) {
    FRegole.Prepara(a_tipo, a_acceptsNull, a_min, a_max);
}

void TQBX_EditController::Associa(QLineEdit* a_edit) {
    Deassocia();
    FHooks->Aggancia(a_edit);
}

void TQBX_EditController::Deassocia() {
    QLineEdit* edit = FHooks->Edit();
    if (edit && FRestoreStyles) {
        QFont f = edit->font();
        f.setBold(FSaveFontBold);
        edit->setFont(f);
    }
    FHooks->Sgancia();
    FGlowEffect.reset();
    FValidationEffect.reset();
    FEffetto = TQBX_EditController_Effetto_Enum::Nessuno;
    FSaveText.clear();
    FLastValidatingText.clear();
    FLastSelStart = -1;
    FLastSelLength = -1;
    FRestoreStyles = false;
    FFocused = false;
}

void TQBX_EditController::PrimaDiChiamareFree() {
    Deassocia();
    OnChangeProc = nullptr;
}

QLineEdit* TQBX_EditController::Edit() const { return FHooks->Edit(); }

bool TQBX_EditController::Enabled() const { return Edit() && Edit()->isEnabled(); }

void TQBX_EditController::SetEnabled(bool a_value) {
    if (Edit()) Edit()->setEnabled(a_value);
}

QString TQBX_EditController::GetText() const { return Edit() ? Edit()->text() : QString(); }

TQBX_EditController_GetValueResult TQBX_EditController::GetValue() const {
    if (!Edit()) {
        TQBX_EditController_GetValueResult r;
        r.ValoreTipo = FRegole.ValoreTipo;
        return r;
    }
    return FRegole.GetValue(Edit()->text());
}

Currency TQBX_EditController::GetValueOrDefault(Currency a_default) const {
    const TQBX_EditController_GetValueResult r = GetValue();
    return r.ValoreValido ? r.ValueAsCurrency : a_default;
}

std::shared_ptr<IDataEntryParseResult<Currency>> TQBX_EditController::ParseAndValidate_Currency() const {
    return FRegole.ParseAndValidate_Currency(GetText());
}

void TQBX_EditController::ImpostaValore(Currency a_value) { ImpostaValore(FRegole.TestoDelValore(a_value), true); }

void TQBX_EditController::ImpostaValore(int32_t a_value) { ImpostaValore(QString::number(a_value), true); }

void TQBX_EditController::ImpostaValore(bool a_hasValue, Currency a_value) {
    if (a_hasValue)
        ImpostaValore(a_value);
    else
        ImpostaValore(QString(), !FRegole.AcceptsNull);
}

void TQBX_EditController::ImpostaValore(const QString& a_text, bool a_validate) {
    QLineEdit* edit = Edit();
    if (!edit) return;
    FIgnoraEvento_OnValidate = !a_validate;
    const bool changed = edit->text() != a_text;
    edit->setText(a_text);
    Edit_OnValidate();
    FIgnoraEvento_OnValidate = false;
    if (changed) Edit_OnChange();
}

void TQBX_EditController::AvviaTimerSelectAll() { FHooks->AvviaSelectAll(); }

void TQBX_EditController::Edit_OnEnter() {
    QLineEdit* edit = Edit();
    if (!edit) return;
    FFocused = true;
    FSaveText = edit->text();
    FLastValidatingText = FSaveText;
    FLastSelStart = edit->hasSelectedText() ? int32_t(edit->selectionStart()) : int32_t(edit->cursorPosition());
    FLastSelLength = int32_t(edit->selectedText().size());
    FSaveFontBold = edit->font().bold();
    FRestoreStyles = true;
    if (UseFontBold_InEditMode) {
        QFont f = edit->font();
        f.setBold(true);
        edit->setFont(f);
    }
    AggiornaEffetti();
    if (TQBX_EditControllerRules::IsNumerico(FRegole.ValoreTipo) && GetValueOrDefault(Currency()).IsZero() &&
        !edit->text().isEmpty()) {
        edit->clear();
        AggiornaEffetti();
    }
    if (SelectAllText_OnEnter && !edit->text().isEmpty()) AvviaTimerSelectAll();
}

void TQBX_EditController::Edit_OnDblClick() {
    if (Edit() && !Edit()->text().isEmpty() && !FHooks->SelectAllInCorso()) AvviaTimerSelectAll();
}

bool TQBX_EditController::Edit_OnKeyDown(int a_key, const QString& a_text, bool a_modifier) {
    if (a_modifier) return false;
    if (a_key == Qt::Key_Return || a_key == Qt::Key_Enter) return false;
    if (a_key == Qt::Key_Escape) {
        if (Edit()) Edit()->setText(FSaveText);
        AggiornaEffetti();
        return false;
    }
    if (a_text.isEmpty()) return false;  // keys without a character (arrows, delete...)
    for (const QChar c : a_text) {
        if (c.isNull() || c.category() == QChar::Other_Control) return false;
        if (!FRegole.AccettaCarattere(c)) return true;
    }
    return false;
}

void TQBX_EditController::Edit_OnValidating() {
    QLineEdit* edit = Edit();
    if (!edit) return;
    const QString typed = edit->text();
    const TQBX_EditController_TestoNormalizzato n = FRegole.NormalizzaTesto(typed);
    if (n.Testo != typed) {
        // Keep the caret where it was relative to the end of the text.
        const int fromEnd = int(typed.size()) - edit->cursorPosition();
        edit->setText(n.Testo);
        edit->setCursorPosition(std::clamp(int(n.Testo.size()) - fromEnd, 0, int(n.Testo.size())));
    }
    FLastValidatingText = n.Testo;
    if (n.Dove != Dove::scpd_NonSpostare) {
        FSpostaCaretPositionDove = n.Dove;
        FSpostaCaretPositionDove_Posizione = n.Posizione;
        FHooks->AvviaCaret();
    }
}

void TQBX_EditController::Edit_OnTyping() {
    AggiornaEffetti();
    if (InvocaOnChangeProcSempre && OnChangeProc) OnChangeProc(nullptr);
}

void TQBX_EditController::Edit_OnExit() {
    QLineEdit* edit = Edit();
    FFocused = false;
    if (edit && FRestoreStyles) {
        QFont f = edit->font();
        f.setBold(FSaveFontBold);
        edit->setFont(f);
        FRestoreStyles = false;
    }
    // The text is committed when the box is left, typed into or not.
    Edit_OnValidate();
    AggiornaEffetti();
    if (InvocaOnChangeProcSempre && OnChangeProc) OnChangeProc(nullptr);
}

void TQBX_EditController::Edit_OnValidate() {
    QLineEdit* edit = Edit();
    if (!edit || FIgnoraEvento_OnValidate) return;
    QString shown;
    if (FRegole.GetDisplayText_NonInEditazione(edit->text(), shown) && shown != edit->text()) edit->setText(shown);
}

void TQBX_EditController::Edit_OnChange() {
    if (OnChangeProc) OnChangeProc(this);
}

void TQBX_EditController::AggiornaEffetti() {
    QLineEdit* edit = Edit();
    if (!edit) return;
    using E = TQBX_EditController_Effetto_Enum;
    if (FRegole.GetValue(edit->text()).ValoreValido) {
        if (FEffetto == E::GlowErrore) {
            FValidationEffect.reset();
            FEffetto = E::Nessuno;
        }
        if (FFocused && FEffetto != E::GlowFocus && UseGlowEffect_WhenFocused) {
            FEffetto = E::GlowFocus;
            if (!FGlowEffect) FGlowEffect = std::make_unique<TQBX_GlowEffect_AttornoAControllo>();
            FGlowEffect->Associa(edit);
            FGlowEffect->AvviaAnimazioneDiIngresso();
        } else if (!FFocused && FEffetto != E::Nessuno) {
            FEffetto = E::Nessuno;
            if (FGlowEffect) FGlowEffect->AvviaAnimazioneDiUscita();
        }
        return;
    }
    if (FEffetto != E::GlowErrore) {
        FEffetto = E::GlowErrore;
        FGlowEffect.reset();
        if (!FValidationEffect) {
            FValidationEffect = std::make_unique<TQBX_GlowEffect_AttornoAControllo>();
            FValidationEffect->SetGlowColor(kColoreErrore);
        }
        FValidationEffect->Associa(edit);
        FValidationEffect->AvviaAnimazioneDiIngresso();
    }
}
