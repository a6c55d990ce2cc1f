/*
 * Passes a host's calls on to whichever view interfaces a screen implements, finding each by
 * dynamic_cast at the time of the call. The cast gives null both for a null screen and for one
 * without the interface, so both cases end in the same default.
 */
#include "UI/Kit/TQBX_ViewHelper_Unit.h"

#include <QWidget>

bool TQBX_ViewHelper::SendAndroidBack(QObject* a_view) {
    if (auto* i = dynamic_cast<IViewAndroidHWKey*>(a_view)) return i->AndroidHKKey(TAndroidHWKey_Enum::ahwkey_Back);
    return true;
}

void TQBX_ViewHelper::PreparaPerAnimazioneDiIngresso(QObject* a_view,
                                                     const TPreparaPerAnimazioneDiIngresso_Args& a_argsIn) {
    if (auto* i = dynamic_cast<IViewAnimation*>(a_view)) i->PreparaPerAnimazioneDiIngresso(a_argsIn);
}

void TQBX_ViewHelper::PreparaPerAnimazioneDiIngresso(QObject* a_view) {
    PreparaPerAnimazioneDiIngresso(a_view, TPreparaPerAnimazioneDiIngresso_Args::Empty());
}

void TQBX_ViewHelper::AnimazioneDiIngressoTerminata(QObject* a_view) {
    if (auto* i = dynamic_cast<IViewAnimation*>(a_view)) i->AnimazioneDiAperturaTerminata();
}

void TQBX_ViewHelper::PreparaPerAnimazioneDiUscita(QObject* a_view) {
    if (auto* i = dynamic_cast<IViewAnimation*>(a_view)) i->PreparaPerAnimazioneDiUscita();
}

void TQBX_ViewHelper::AnimazioneDiUscitaTerminata(QObject* a_view) {
    if (auto* i = dynamic_cast<IViewAnimation*>(a_view)) i->AnimazioneDiUscitaTerminata();
}

void TQBX_ViewHelper::PrimaDiChiamareFree(QObject* a_view) {
    if (auto* i = dynamic_cast<IPrimaDiChiamareFree*>(a_view)) i->PrimaDiChiamareFree();
}

// The order matters. PrimaDiChiamareFree runs while the screen is still a complete object, which
// would no longer hold inside a base class destructor. The variable is cleared before the delete,
// so code run by the destructor finds null there and not a half-destroyed screen.
void TQBX_ViewHelper::FreeAndNilView(QWidget*& a_view) {
    if (!a_view) return;
    QWidget* view = a_view;
    view->setParent(nullptr);
    PrimaDiChiamareFree(view);
    a_view = nullptr;
    delete view;
}

QString TQBX_ViewHelper::GetUniqueViewId(QObject* a_view) {
    if (auto* i = dynamic_cast<IViewUniqueId*>(a_view)) return i->GetUniqueViewId();
    return QString();
}

bool TQBX_ViewHelper::IsView(const QObject* a_obj) {
    // An object that implements a view interface but is no widget is not a screen; null ends here
    // too.
    if (!qobject_cast<const QWidget*>(a_obj)) return false;
    return dynamic_cast<const IViewAnimation*>(a_obj) || dynamic_cast<const IPrimaDiChiamareFree*>(a_obj) ||
           dynamic_cast<const IViewUniqueId*>(a_obj) || dynamic_cast<const IViewClose*>(a_obj) ||
           dynamic_cast<const IViewOnClose*>(a_obj) || dynamic_cast<const IViewAndroidHWKey*>(a_obj) ||
           dynamic_cast<const IViewToModel*>(a_obj);
}

void Form_CopyBounds(const QWidget* a_source, QWidget* a_target) {
    if (!a_source || !a_target) return;
    // The geometry of a child widget is relative to its parent, so two children end up in the same
    // place only when they share one.
    a_target->setGeometry(a_source->geometry());
}
