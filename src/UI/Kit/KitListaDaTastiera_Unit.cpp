#include "UI/Kit/KitListaDaTastiera_Unit.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QHash>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QPointer>
#include <QTreeView>
#include <cstring>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/Kit/KitRegistro_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"

namespace KitListaDaTastiera_Unit_detail {

// A list or a tree (a grid of cells walks its cells instead), not one of Qt's own dialogs, whose
// lists answer Enter themselves.
bool ListaDiRighe(const QAbstractItemView* a_v) {
    if (!a_v || (!qobject_cast<const QListView*>(a_v) && !qobject_cast<const QTreeView*>(a_v))) return false;
    const QWidget* finestra = a_v->window();
    const char* classe = finestra->metaObject()->className();
    return !(qobject_cast<const QDialog*>(finestra) && classe[0] == 'Q' && std::strcmp(classe, "QDialog") != 0);
}

QHash<const QAbstractItemView*, std::function<bool(const QModelIndex&)>>& PulsantiDelleRighe() {
    static QHash<const QAbstractItemView*, std::function<bool(const QModelIndex&)>> p;
    return p;
}

}  // namespace KitListaDaTastiera_Unit_detail

namespace KLT_D = KitListaDaTastiera_Unit_detail;

bool TKitListaDaTastiera::Premi(QAbstractItemView* a_lista, const QKeyEvent* a_k) {
    CheckMainThread();
    if (!a_k || !TKitTastiera::TastoCheLoPreme(a_k) || !KLT_D::ListaDiRighe(a_lista) || !a_lista->model()) return false;
    if (!a_lista->isVisible() || !a_lista->isEnabled()) return false;
    const bool spazio = a_k->key() == Qt::Key_Space;
    const QModelIndex i = a_lista->currentIndex();
    if (!i.isValid()) return false;
    const Qt::ItemFlags f = a_lista->model()->flags(i);
    // A row that opens an editor by a key, and the check box a row holds (Space ticks it), keep
    // the view's own keys.
    if ((f & Qt::ItemIsEditable) &&
        (a_lista->editTriggers() & (QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed)))
        return false;
    if (spazio && (f & Qt::ItemIsUserCheckable) && i.data(Qt::CheckStateRole).isValid() && !qobject_cast<TQBX_ListView*>(a_lista))
        return false;
    // A header or a disabled row: a tap there does nothing; Enter goes no further either.
    if (!(f & Qt::ItemIsEnabled) || !(f & Qt::ItemIsSelectable)) return !spazio;
    if (a_k->isAutoRepeat()) return true;
    a_lista->scrollTo(i);
    // The row's own button, where its list has one (else the tap below).
    {
        const QPointer<QAbstractItemView> resta(a_lista);
        if (const auto premi = KLT_D::PulsantiDelleRighe().value(a_lista); premi && premi(i)) return true;
        if (!resta) return true;
    }
    if (auto* lv = qobject_cast<TQBX_ListView*>(a_lista)) {
        (void)lv->PremiRiga(i.row());
        return true;
    }
    QPointer<QAbstractItemView> vivo(a_lista);
    if (QItemSelectionModel* sel = a_lista->selectionModel();
        sel && a_lista->selectionMode() == QAbstractItemView::SingleSelection) {
        QItemSelectionModel::SelectionFlags come = QItemSelectionModel::ClearAndSelect;
        if (a_lista->selectionBehavior() == QAbstractItemView::SelectRows) come |= QItemSelectionModel::Rows;
        sel->setCurrentIndex(i, come);
    }
    // What a press and a release on the row tell: the list's own item signals follow from these.
    Q_EMIT a_lista->pressed(i);
    if (vivo) Q_EMIT a_lista->clicked(i);
    return true;
}

QAbstractItemView* TKitListaDaTastiera::ListaConRigaCorrente(QWidget* a_w) {
    auto* v = qobject_cast<QAbstractItemView*>(a_w);
    return KLT_D::ListaDiRighe(v) && v->currentIndex().isValid() ? v : nullptr;
}

void TKitListaDaTastiera::PulsanteDellaRiga(QAbstractItemView* a_lista, std::function<bool(const QModelIndex&)> a_premi) {
    TKitRegistro::Registra(KLT_D::PulsantiDelleRighe(), a_lista, std::move(a_premi));
}
