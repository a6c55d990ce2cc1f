#include "UI/Kit/TQBX_ComboBoxController_Unit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {

using W = TQBX_ComboBoxViewModel_Widgets;

const char* const kPropListaPersonalizzata = "qbx_listaPersonalizzata";
const char* const kPropDelegatoNativo = "qbx_delegatoNativo";

// The custom list: picture on the left, text, and the detail below it for two-line rows.
class TQBX_ComboBoxItemDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& a_option, const QModelIndex& a_index) const override {
        QSize s = QStyledItemDelegate::sizeHint(a_option, a_index);
        const QVariant h = a_index.data(Qt::SizeHintRole);
        if (h.isValid() && h.toSize().height() > 0)
            s.setHeight(h.toSize().height());
        else
            s.setHeight(std::max(s.height(), 22));  // headers and rows that keep their own height
        return s;
    }

    void paint(QPainter* a_p, const QStyleOptionViewItem& a_option, const QModelIndex& a_index) const override {
        QStyleOptionViewItem opt = a_option;
        initStyleOption(&opt, a_index);
        const QString style = a_index.data(W::StyleNameRole).toString();
        const QString detail = a_index.data(W::DetailRole).toString();
        a_p->save();
        if (opt.state & QStyle::State_Selected)
            a_p->fillRect(opt.rect, opt.palette.highlight());
        else if (opt.state & QStyle::State_MouseOver)
            a_p->fillRect(opt.rect, opt.palette.alternateBase());
        const bool enabledRow = a_index.flags() & Qt::ItemIsSelectable;
        QRect r = opt.rect.adjusted(6, 2, -6, -2);
        const QColor text = (opt.state & QStyle::State_Selected) ? opt.palette.color(QPalette::HighlightedText)
                                                                 : opt.palette.color(QPalette::Text);
        if (!enabledRow) {
            QFont f = opt.font;
            f.setBold(true);
            a_p->setFont(f);
            a_p->setPen(opt.palette.color(QPalette::PlaceholderText));
            a_p->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, opt.text);
            a_p->restore();
            return;
        }
        const QVariant deco = a_index.data(Qt::DecorationRole);
        const QImage image = deco.value<QImage>();
        if (!image.isNull() && style != TQBX_ComboBoxViewModel::kStyle_Plain) {
            const int side = std::min(r.height(), 32);
            const QSize fit = image.size().scaled(side, side, Qt::KeepAspectRatio);
            a_p->setRenderHint(QPainter::SmoothPixmapTransform, true);
            a_p->drawImage(QRect(r.left(), r.center().y() - fit.height() / 2 + 1, fit.width(), fit.height()), image);
            r.setLeft(r.left() + side + 6);
        }
        a_p->setFont(opt.font);
        a_p->setPen(text);
        if (style == TQBX_ComboBoxViewModel::kStyle_BottomDetail) {
            const QRect top(r.left(), r.top(), r.width(), r.height() / 2);
            const QRect bottom(r.left(), r.top() + r.height() / 2, r.width(), r.height() - r.height() / 2);
            a_p->drawText(top, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine,
                          opt.fontMetrics.elidedText(opt.text, Qt::ElideRight, top.width()));
            QFont small = opt.font;
            small.setPointSizeF(std::max<qreal>(6, opt.font.pointSizeF() - 1.5));
            a_p->setFont(small);
            QColor grey = text;
            grey.setAlpha(150);
            a_p->setPen(grey);
            a_p->drawText(bottom, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          QFontMetrics(small).elidedText(detail, Qt::ElideRight, bottom.width()));
        } else {
            a_p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          opt.fontMetrics.elidedText(opt.text, Qt::ElideRight, r.width()));
        }
        a_p->restore();
    }
};

QStandardItemModel* ModelloDi(QComboBox* a_cb) { return qobject_cast<QStandardItemModel*>(a_cb->model()); }

void ImpostaListaPersonalizzata(QComboBox* a_cb, bool a_personalizzata) {
    QAbstractItemView* view = a_cb->view();
    const bool era = a_cb->property(kPropListaPersonalizzata).toBool();
    if (a_personalizzata == era) return;
    if (a_personalizzata) {
        a_cb->setProperty(kPropDelegatoNativo, QVariant::fromValue<QObject*>(view->itemDelegate()));
        a_cb->setItemDelegate(new TQBX_ComboBoxItemDelegate(a_cb));
    } else {
        QAbstractItemDelegate* custom = view->itemDelegate();
        auto* nativo = qobject_cast<QAbstractItemDelegate*>(a_cb->property(kPropDelegatoNativo).value<QObject*>());
        if (nativo) a_cb->setItemDelegate(nativo);
        if (custom && custom != nativo) custom->deleteLater();
    }
    a_cb->setProperty(kPropListaPersonalizzata, a_personalizzata);
}

}  // namespace

// --- filling ---

bool TQBX_ComboBoxViewModel_Widgets::UsaListaPersonalizzata(const QComboBox* a_cb) {
    return a_cb && a_cb->property(kPropListaPersonalizzata).toBool();
}

int64_t TQBX_ComboBoxViewModel_Widgets::TagAt(const QComboBox* a_cb, int a_index) {
    if (!a_cb || a_index < 0 || a_index >= a_cb->count()) return 0;
    return a_cb->itemData(a_index, TagRole).toLongLong();
}

void TQBX_ComboBoxViewModel_Widgets::Imposta(QComboBox* a_cb, const TQBX_ComboBoxViewModel& a_cbVM,
                                             bool a_usaViewModelId) {
    if (!a_cb) return;
    const bool updates = a_cb->updatesEnabled();
    a_cb->setUpdatesEnabled(false);
    const QSignalBlocker block(a_cb);  // filling is not a change of the user's choice
    try {
        a_cb->clear();
        ImpostaListaPersonalizzata(a_cb, a_cbVM.UsaListaPersonalizzata());
        a_cb->setFixedHeight(TQBX_ComboBoxViewModel::kComboBoxHeight);
        a_cb->setMaxVisibleItems(TQBX_ComboBoxViewModel::kDropDownCount);
        int selected = -1;
        for (const TQBX_ComboBoxItemViewModel* item : a_cbVM.Items()) {
            AddComboBoxItem(a_cb, a_cbVM, *item, a_usaViewModelId);
            if (item->IsSelected() && item->ItemType() == TQBX_ComboBoxItem_Tipo_Enum::cbi_type_Item)
                selected = a_cb->count() - 1;
        }
        a_cb->setCurrentIndex(selected);
    } catch (...) {
        a_cb->setUpdatesEnabled(updates);
        throw;
    }
    a_cb->setUpdatesEnabled(updates);
}

void TQBX_ComboBoxViewModel_Widgets::AddComboBoxItem(QComboBox* a_cb, const TQBX_ComboBoxViewModel& a_cbVM,
                                                     const TQBX_ComboBoxItemViewModel& a_cbItemVM,
                                                     bool a_usaViewModelId) {
    if (!a_cb) return;
    QStandardItemModel* model = ModelloDi(a_cb);
    if (!model) return;
    const TQBX_ComboBoxRigaPiano piano = a_cbVM.PianoDellaRiga(a_cbItemVM, a_usaViewModelId);
    auto* item = new QStandardItem(a_cbItemVM.Text());
    item->setData(qlonglong(piano.Tag), TagRole);
    item->setData(int(a_cbItemVM.ItemType()), ItemTypeRole);
    if (!piano.Selezionabile) {
        item->setFlags(Qt::NoItemFlags);
        item->setData(int(Qt::AlignCenter), Qt::TextAlignmentRole);
        QFont f = a_cb->font();
        f.setBold(true);
        item->setData(f, Qt::FontRole);
    } else {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setData(a_cbItemVM.DetailText(), DetailRole);
        if (a_cbItemVM.BitmapExists()) item->setData(a_cbItemVM.Bitmap(), Qt::DecorationRole);
        item->setData(a_cbItemVM.IsChecked(), CheckedRole);
        item->setData(piano.StyleName, StyleNameRole);
        if (piano.Height > 0) item->setData(QSize(0, piano.Height), Qt::SizeHintRole);
    }
    model->appendRow(item);
}

void TQBXComboBoxHelper::Chiudi(QComboBox* a_cb) {
    if (a_cb && a_cb->view() && a_cb->view()->isVisible()) a_cb->hidePopup();
}

// --- the controller's hooks on the combo box ---

class TQBX_ComboBoxController::THooks final : public QObject {
public:
    explicit THooks(TQBX_ComboBoxController* a_owner) : FOwner(a_owner) {}

    void Aggancia(QComboBox* a_cb) {
        Sgancia();
        FComboBox = a_cb;
        if (!a_cb) return;
        a_cb->installEventFilter(this);
        FView = a_cb->view();
        FView->installEventFilter(this);
        FPopup = FView->window();
        if (FPopup && FPopup != a_cb->window()) FPopup->installEventFilter(this);
        FChange = connect(a_cb, &QComboBox::currentIndexChanged, this, [this](int) {
            TUIExceptionGuard::Esegui(u"TQBX_ComboBoxController.OnChange"_s, [&] { FOwner->ComboBox_OnChange(); });
        });
    }

    void Sgancia() {
        if (FComboBox) FComboBox->removeEventFilter(this);
        if (FView) FView->removeEventFilter(this);
        if (FPopup) FPopup->removeEventFilter(this);
        disconnect(FChange);
        FComboBox = nullptr;
        FView = nullptr;
        FPopup = nullptr;
    }

    QComboBox* ComboBox() const { return FComboBox; }

protected:
    bool eventFilter(QObject* a_watched, QEvent* a_event) override {
        const QEvent::Type t = a_event->type();
        if (a_watched == FComboBox) {
            if (t == QEvent::FocusIn) {
                // The list taking the focus for a while is not the user leaving the box.
                if (static_cast<QFocusEvent*>(a_event)->reason() != Qt::PopupFocusReason ||
                    !FOwner->ComboBoxHaIlFocus())
                    Guardia(u"OnEnter"_s, [&] { FOwner->ComboBox_OnEnter(); });
            } else if (t == QEvent::FocusOut) {
                // While the list is open the focus is the list's; it comes back when it closes.
                if (static_cast<QFocusEvent*>(a_event)->reason() != Qt::PopupFocusReason && !FOwner->PopupOpen())
                    Guardia(u"OnExit"_s, [&] { FOwner->ComboBox_OnExit(); });
            } else if (t == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent*>(a_event)->key();
                Guardia(u"OnKeyDown"_s, [&] { FOwner->ComboBox_OnKeyDown(key); });
            }
        } else if (a_watched == FView && t == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(a_event)->key();
            Guardia(u"OnKeyDown"_s, [&] { FOwner->ComboBox_OnKeyDown(key); });
        } else if (a_watched == FPopup) {
            if (t == QEvent::Show)
                Guardia(u"OnPopup"_s, [&] { FOwner->ComboBox_OnPopup(); });
            else if (t == QEvent::Hide)
                Guardia(u"OnClosePopup"_s, [&] { FOwner->ComboBox_OnClosePopup(); });
            else if (t == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent*>(a_event)->key();
                Guardia(u"OnKeyDown"_s, [&] { FOwner->ComboBox_OnKeyDown(key); });
            }
        }
        return false;
    }

private:
    static void Guardia(const QString& a_evento, const std::function<void()>& a_fn) {
        TUIExceptionGuard::Esegui(u"TQBX_ComboBoxController."_s + a_evento, a_fn);
    }

    TQBX_ComboBoxController* FOwner;
    QPointer<QComboBox> FComboBox;
    QPointer<QAbstractItemView> FView;
    QPointer<QWidget> FPopup;
    QMetaObject::Connection FChange;
};

// --- TQBX_ComboBoxController ---

TQBX_ComboBoxController::TQBX_ComboBoxController() : FHooks(std::make_unique<THooks>(this)) {}

TQBX_ComboBoxController::~TQBX_ComboBoxController() { Deassocia(); }

void TQBX_ComboBoxController::PrimaDiChiamareFree() {
    OnNuovoElementoSelezionatoProc = nullptr;
    Deassocia();
}

void TQBX_ComboBoxController::Associa(QComboBox* a_cb) { FHooks->Aggancia(a_cb); }

void TQBX_ComboBoxController::Deassocia() { FHooks->Sgancia(); }

QComboBox* TQBX_ComboBoxController::ComboBox() const { return FHooks->ComboBox(); }

void TQBX_ComboBoxController::Deseleziona() {
    if (QComboBox* cb = ComboBox()) cb->setCurrentIndex(-1);
}

void TQBX_ComboBoxController::UtenteCliccaAllEsterno() {
    if (FPopupOpen) FUtenteHaFattoClickAllEsterno = true;
}

bool TQBX_ComboBoxController::GetSelectedTag(int64_t& a_tag) const {
    a_tag = 0;
    QComboBox* cb = ComboBox();
    if (!cb || cb->currentIndex() < 0) return false;
    a_tag = TQBX_ComboBoxViewModel_Widgets::TagAt(cb, cb->currentIndex());
    return true;
}

bool TQBX_ComboBoxController::SelectItem_SearchByTag(int64_t a_tag) {
    QComboBox* cb = ComboBox();
    if (cb) {
        for (int i = 0; i < cb->count(); ++i) {
            const QModelIndex index = cb->model()->index(i, cb->modelColumn());
            if (!(index.flags() & Qt::ItemIsSelectable)) continue;
            if (TQBX_ComboBoxViewModel_Widgets::TagAt(cb, i) == a_tag) {
                cb->setCurrentIndex(i);
                return true;
            }
        }
    }
    Deseleziona();
    return false;
}

QStandardItem* TQBX_ComboBoxController::GetItem_SearchByTag(int64_t a_tag) const {
    QComboBox* cb = ComboBox();
    QStandardItemModel* model = cb ? ModelloDi(cb) : nullptr;
    if (!model) return nullptr;
    for (int i = 0; i < model->rowCount(); ++i) {
        QStandardItem* item = model->item(i, cb->modelColumn());
        if (item && (item->flags() & Qt::ItemIsSelectable) &&
            item->data(TQBX_ComboBoxViewModel_Widgets::TagRole).toLongLong() == a_tag)
            return item;
    }
    return nullptr;
}

void TQBX_ComboBoxController::BeginUpdate() {
    ++FBeginUpdate_Count;
    if (QComboBox* cb = ComboBox(); cb && FBeginUpdate_Count == 1) cb->setUpdatesEnabled(false);
}

void TQBX_ComboBoxController::EndUpdate() {
    if (FBeginUpdate_Count == 0) return;
    --FBeginUpdate_Count;
    if (QComboBox* cb = ComboBox(); cb && FBeginUpdate_Count == 0) cb->setUpdatesEnabled(true);
}

void TQBX_ComboBoxController::ComboBox_OnEnter() {
    FComboBox_Enter = true;
    FOnEnter_SaveSelectedIndex = ComboBox() ? ComboBox()->currentIndex() : -1;
}

void TQBX_ComboBoxController::ComboBox_OnExit() {
    FComboBox_Enter = false;
    FOnEnter_SaveSelectedIndex = -1;
}

void TQBX_ComboBoxController::ComboBox_OnKeyDown(int a_key) {
    if (a_key == Qt::Key_Escape && FPopupOpen) FESCPressedWhileDroppedDown = true;
}

void TQBX_ComboBoxController::ComboBox_OnPopup() {
    FPopupOpen = true;
    FPopupOpen_SaveSelectedIndex = ComboBox() ? ComboBox()->currentIndex() : -1;
}

void TQBX_ComboBoxController::ComboBox_OnClosePopup() {
    // A restore happens while FPopupOpen is still true, so it is not notified.
    struct TFine {
        TQBX_ComboBoxController* C;
        ~TFine() {
            C->FPopupOpen = false;
            C->FPopupOpen_SaveSelectedIndex = -1;
        }
    } fine{this};
    QComboBox* cb = ComboBox();
    const auto ripristina = [&] {
        if (cb) cb->setCurrentIndex(FPopupOpen_SaveSelectedIndex);
    };
    if (!FComboBox_Enter) {
        ripristina();
    } else if (FESCPressedWhileDroppedDown) {
        FESCPressedWhileDroppedDown = false;
        ripristina();
    } else if (FUtenteHaFattoClickAllEsterno) {
        FUtenteHaFattoClickAllEsterno = false;
        ripristina();
    } else {
        Notifica();
    }
}

void TQBX_ComboBoxController::ComboBox_OnChange() {
    QComboBox* cb = ComboBox();
    const bool apertaPersonalizzata =
        cb && cb->view() && cb->view()->isVisible() && TQBX_ComboBoxViewModel_Widgets::UsaListaPersonalizzata(cb);
    if (apertaPersonalizzata || FPopupOpen) return;
    Notifica();
}

void TQBX_ComboBoxController::Notifica() {
    QComboBox* cb = ComboBox();
    if (FBeginUpdate_Count > 0 || !cb) return;
    const int32_t index = cb->currentIndex();
    const int64_t tag = index >= 0 ? int64_t(int32_t(TQBX_ComboBoxViewModel_Widgets::TagAt(cb, index))) : 0;
    const int32_t confronto = FPopupOpen ? FPopupOpen_SaveSelectedIndex : FOnEnter_SaveSelectedIndex;
    if (index != confronto && OnNuovoElementoSelezionatoProc) OnNuovoElementoSelezionatoProc(this, index, tag);
    FPopupOpen_SaveSelectedIndex = index;
    FOnEnter_SaveSelectedIndex = index;
}
