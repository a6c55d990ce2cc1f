/*
 * Fills a three-column tree from the course list it is given and turns presses into callbacks or
 * deletions. A hash from row tag to course key ties each row to its course: refilling the rows
 * sets it, and taps, lookups and deletions read it. Presses take effect 100 ms later through
 * one-shot timers, each behind a flag that drops further presses meanwhile. FEditMode decides what
 * a tap means and which of the two bottom bars stays in view. SetModel only stores the list and
 * Animation_In_Start empties the rows, so they appear with the next RefreshList_and_Select.
 */
#include "UI/Corsi/Frame_Corsi_ListView_Unit.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "Modelli/Base/Corsi_Unit.h"
#include "Modelli/Base/IRepository_Couses_Unit.h"
#include "App/Corsi/Corsi_Edit_Logic_Unit.h"
#include "UI/Corsi/Corsi_Viste_Unit.h"
#include "UI/Kit/Frame_Images2_Unit.h"
#include "UI/Kit/KitListaDaTastiera_Unit.h"
#include "RESTClient/RepositoryFactory_Unit.h"
#include "Foundation/TDrawCircleHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Corsi_ListView_Unit_detail {

// Length of a bar's fade in ms. The timers that hide the faded bar wait 20 ms more, 220 in all, so
// that the fade is over first.
constexpr int kFade = 200;

// The opacity effect of a widget, created fully opaque at the first request. A widget holds one
// effect and deletes it when another is set, so the existing one is reused: the fade animations
// are its children and would die with it.
QGraphicsOpacityEffect* OpacityOf(QWidget* a_w) {
    auto* e = qobject_cast<QGraphicsOpacityEffect*>(a_w->graphicsEffect());
    if (!e) {
        e = new QGraphicsOpacityEffect(a_w);
        e->setOpacity(1.0);
        a_w->setGraphicsEffect(e);
    }
    return e;
}

}  // namespace Frame_Corsi_ListView_Unit_detail

namespace CLV_D = Frame_Corsi_ListView_Unit_detail;

TFrame_Corsi_ListView::TFrame_Corsi_ListView(QWidget* AOwner) : QWidget(AOwner) {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    rToolbarTop = TCorsi_Viste::BarraSuperiore(this, txtToolbarTop_Title, u"Corsi"_s, nullptr, nullptr);
    root->addWidget(rToolbarTop);
    lv = TCorsi_Viste::NuovoElenco(this, 3);
    root->addWidget(lv, 1);

    // The bottom bar: two layers in one place, the normal one in front.
    lyToolbarBottom = new QWidget(this);
    lyToolbarBottom->setFixedHeight(54);
    auto* layers = new QGridLayout(lyToolbarBottom);
    layers->setContentsMargins(0, 0, 0, 0);
    rToolbarBottom_Normal = TCorsi_Viste::BarraInferiore(lyToolbarBottom, u"rToolbarBottom_Normal"_s);
    auto* n = new QGridLayout(rToolbarBottom_Normal);
    n->setContentsMargins(10, 0, 10, 0);
    sbtnToolbarBottom_Delete = TCorsi_Viste::PulsanteInferiore(u"Elimina"_s, rToolbarBottom_Normal);
    sbtnToolbarBottom_Delete->setObjectName(u"sbtnToolbarBottom_Delete"_s);
    sbtnToolbarBottom_Delete->setIcon(QIcon(QPixmap::fromImage(TFrame_Images2::GetInstance().Bitmap(u"img_delete_90A4AE"_s))));
    sbtnToolbarBottom_Delete->setToolTip(u"Elimina i corsi selezionati"_s);
    sbtnToolbarBottom_Add = TCorsi_Viste::PulsanteInferiore(u"Aggiungi"_s, rToolbarBottom_Normal);
    sbtnToolbarBottom_Add->setObjectName(u"sbtnToolbarBottom_Add"_s);
    // Both buttons share cell 0,0, so "Aggiungi" is centred on the whole bar and not on the space
    // that "Elimina" leaves.
    n->addWidget(sbtnToolbarBottom_Delete, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    n->addWidget(sbtnToolbarBottom_Add, 0, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    rToolbarBottom_Delete = TCorsi_Viste::BarraInferiore(lyToolbarBottom, u"rToolbarBottom_Delete"_s);
    auto* d = new QHBoxLayout(rToolbarBottom_Delete);
    d->setContentsMargins(10, 0, 10, 0);
    sbtnToolbarBottom_DeleteCancel = TCorsi_Viste::PulsanteInferiore(u"Annulla"_s, rToolbarBottom_Delete);
    sbtnToolbarBottom_DeleteCancel->setObjectName(u"sbtnToolbarBottom_DeleteCancel"_s);
    sbtnToolbarBottom_DeleteConfirm = TCorsi_Viste::PulsanteInferiore(u"Conferma"_s, rToolbarBottom_Delete);
    sbtnToolbarBottom_DeleteConfirm->setObjectName(u"sbtnToolbarBottom_DeleteConfirm"_s);
    auto* istruzioni = new QLabel(u"Seleziona i corsi da eliminare"_s, rToolbarBottom_Delete);
    istruzioni->setAlignment(Qt::AlignCenter);
    istruzioni->setStyleSheet(u"color: #606060;"_s);
    d->addWidget(sbtnToolbarBottom_DeleteCancel);
    d->addWidget(istruzioni, 1);
    d->addWidget(sbtnToolbarBottom_DeleteConfirm);
    layers->addWidget(rToolbarBottom_Normal, 0, 0);
    layers->addWidget(rToolbarBottom_Delete, 0, 0);
    root->addWidget(lyToolbarBottom);
    rToolbarBottom_Delete->hide();

    // Keeps the check state the row had when pressed. A click on the box changes that state before
    // itemClicked arrives, so lvItemClick needs the earlier value to tell the two kinds of tap
    // apart.
    connect(lv, &QTreeWidget::itemPressed, this, [](QTreeWidgetItem* a_item) {
        if (a_item) a_item->setData(0, Qt::UserRole + 2, int(a_item->checkState(0)));
    });
    connect(lv, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* a_item) { lvItemClick(a_item); });
    // A tap on a course only highlights it: Enter or Space on it press its " Modifica ".
    TKitListaDaTastiera::PulsanteDellaRiga(lv, [this](const QModelIndex& a_riga) {
        const QString key = CourseKey(lv->itemFromIndex(a_riga));
        // In edit mode, or on a row without a course key, nothing is opened and the key press is
        // answered with false.
        if (FEditMode || key.isEmpty()) return false;
        lvButtonClick(key);
        return true;
    });
    connect(sbtnToolbarBottom_Add, &QPushButton::clicked, this, [this] { sbtnToolbarBottom_AddClick(); });
    connect(sbtnToolbarBottom_Delete, &QPushButton::clicked, this, [this] { sbtnToolbarBottom_DeleteClick(); });
    connect(sbtnToolbarBottom_DeleteCancel, &QPushButton::clicked, this, [this] { sbtnToolbarBottom_DeleteCancelClick(); });
    connect(sbtnToolbarBottom_DeleteConfirm, &QPushButton::clicked, this, [this] { sbtnToolbarBottom_DeleteConfirmClick(); });
}

TFrame_Corsi_ListView::~TFrame_Corsi_ListView() { FOnCourseClick = nullptr; }

void TFrame_Corsi_ListView::ToolbarTop_Hide() { rToolbarTop->hide(); }

QImage TFrame_Corsi_ListView::CourseRowImage() {
    QImage image;
    TDrawCircleHelper().Draw(image, 36, QSize(), 0xFF800080u, 0xFFFFFFFFu, u"\u2713 "_s);
    return image;
}

// The pointer is kept without ownership, so the list must stay alive until Clear or another
// SetModel. Rows already shown stay as they are until the next refresh.
void TFrame_Corsi_ListView::SetModel(TCorso_List* ACourses) {
    FCourses_Weak = ACourses;
    FLV_Select_CourseId.clear();
}

void TFrame_Corsi_ListView::Clear() {
    FCourses_Weak = nullptr;
    ClearRows();
}

void TFrame_Corsi_ListView::ClearRows() { TCorsi_Viste::Svuota(lv, FDict_LVRowTag_CourseId); }

// The wanted key is held for this one refresh, so a later one does not jump back to the same
// course. FLV_Select_Index keeps its result for LV_Select_Index.
void TFrame_Corsi_ListView::RefreshList_and_Select(const QString& ACourseId) {
    FLV_Select_CourseId = ACourseId;
    RefreshList();
    FLV_Select_CourseId.clear();
}

void TFrame_Corsi_ListView::RefreshList() {
    TCorsi_Viste::Riempi(
        lv, TCorsi_Elenco::Courses(FCourses_Weak), FDict_LVRowTag_CourseId, FLV_Select_CourseId, FLV_Select_Index,
        CourseRowImage(), [this](const QString& a_key) {
            auto* holder = new QWidget();
            auto* l = new QHBoxLayout(holder);
            l->setContentsMargins(4, 2, 8, 2);
            auto* b = new QPushButton(u" Modifica "_s, holder);
            // SetEditMode and RowEditButton find the button by this name inside the widget of
            // column 2, so the three places must agree.
            b->setObjectName(u"btnModifica"_s);
            b->setCursor(Qt::PointingHandCursor);
            l->addWidget(b);
            // The key is captured by copy, because the reference need not outlive this call while
            // the button does.
            connect(b, &QPushButton::clicked, this, [this, a_key] { lvButtonClick(a_key); });
            b->setVisible(!FEditMode);
            return holder;
        });
    // The new rows come without check boxes, so edit mode is applied to them again. Ticks on the
    // old rows are not carried over.
    if (FEditMode) SetEditMode(true);
    // The index counts headers too: with groups of two and one courses, the headers are 0 and 3
    // and the courses 1, 2 and 4. With -1 no row is made current.
    if (FLV_Select_Index >= 0)
        if (QTreeWidgetItem* row = TCorsi_Viste::RigaAdIndice(lv, FLV_Select_Index)) {
            lv->setCurrentItem(row);
            lv->scrollToItem(row);
        }
}

// Searches the rows in order through their tags. An empty key must match nothing, since CourseKey
// also answers empty for a row whose tag is unknown.
QTreeWidgetItem* TFrame_Corsi_ListView::Row(const QString& ACourseId) const {
    for (QTreeWidgetItem* r : TCorsi_Viste::Righe(lv))
        if (CourseKey(r) == ACourseId && !ACourseId.isEmpty()) return r;
    return nullptr;
}

QPushButton* TFrame_Corsi_ListView::RowEditButton(const QString& ACourseId) const {
    QTreeWidgetItem* r = Row(ACourseId);
    QWidget* w = r ? lv->itemWidget(r, 2) : nullptr;
    return w ? w->findChild<QPushButton*>(u"btnModifica"_s) : nullptr;
}

// Tags start at 1, so 0 or less means no course row. A tag that the hash does not hold gives an
// empty key as well.
QString TFrame_Corsi_ListView::CourseKey(const QTreeWidgetItem* AItem) const {
    const int tag = TCorsi_Viste::Tag(AItem);
    return tag > 0 ? FDict_LVRowTag_CourseId.value(tag) : QString();
}

// Puts the page in its starting state at once, with no fade: no rows, edit mode off, normal bar in
// front.
void TFrame_Corsi_ListView::Animation_In_Start() {
    ClearRows();
    FEditMode = false;
    for (QWidget* layer : {rToolbarBottom_Normal, rToolbarBottom_Delete}) {
        QGraphicsOpacityEffect* e = CLV_D::OpacityOf(layer);
        // A fade still running would overwrite the opacity set below. A hide timer still pending
        // from ToolbarBottom_Delete_Show does no harm to the normal bar, as it finds FEditMode
        // false.
        for (QPropertyAnimation* a : e->findChildren<QPropertyAnimation*>()) a->stop();
        e->setOpacity(layer == rToolbarBottom_Normal ? 1.0 : 0.0);
    }
    rToolbarBottom_Delete->hide();
    rToolbarBottom_Normal->show();
    rToolbarBottom_Normal->raise();
}

void TFrame_Corsi_ListView::Animation_Out_End() { ClearRows(); }

// Work that arrives while another is waiting is dropped, not queued. The flag falls only after the
// work has returned, so presses made during it are dropped too. Esegui deals with exceptions,
// which lets the reset below it be reached.
void TFrame_Corsi_ListView::Deferred(const std::function<void()>& a_work) {
    if (FLV_ItemClick_TimerExecuting) return;
    FLV_ItemClick_TimerExecuting = true;
    TTimerOneShot::Start(100, this, [this, a_work] {
        TCorsi_Viste::Esegui(u"Corsi.Elenco"_s, a_work);
        FLV_ItemClick_TimerExecuting = false;
    });
}

void TFrame_Corsi_ListView::lvItemClick(QTreeWidgetItem* AItem) {
    if (CourseKey(AItem).isEmpty()) return;
    // The row is toggled only if its state is still the one stored at the press. Pressed at 0
    // (unchecked) and still 0, the tap was beside the box and sets 2 (checked); pressed at 0 and
    // now 2, the box has already done it, and a second toggle would undo the tick.
    if (FEditMode) {
        // A tap on the row ticks it as a tap on its box does.
        if (AItem->data(0, Qt::UserRole + 2).toInt() == int(AItem->checkState(0)))
            AItem->setCheckState(0, AItem->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        return;
    }
    // Leaves the highlight visible for 100 ms, then removes it.
    Deferred([this] { lv->clearSelection(); });
}

// Has its own guard, apart from the one in Deferred, so a highlight waiting to be removed does not
// block the opening of a course. The key must still belong to a row.
void TFrame_Corsi_ListView::lvButtonClick(const QString& ACourseId) {
    if (FLV_ItemButtonClick_TimerExecuting || FEditMode || ACourseId.isEmpty() || !Row(ACourseId)) return;
    FLV_ItemButtonClick_TimerExecuting = true;
    TTimerOneShot::Start(100, this, [this, ACourseId] {
        TCorsi_Viste::Esegui(u"Corsi.Elenco.Modifica"_s, [this, ACourseId] {
            lv->clearSelection();
            lv->setCurrentItem(nullptr);
            // Edit mode is tested again because "Elimina" uses the other guard and may have run
            // during the 100 ms.
            if (!FEditMode && FOnCourseClick) FOnCourseClick(ACourseId);
        });
        FLV_ItemButtonClick_TimerExecuting = false;
    });
}

void TFrame_Corsi_ListView::sbtnToolbarBottom_AddClick() {
    Deferred([this] {
        if (FOnCourseClick) FOnCourseClick(kAddCourse);
    });
}

void TFrame_Corsi_ListView::sbtnToolbarBottom_DeleteClick() {
    Deferred([this] {
        SetEditMode(true);
        ToolbarBottom_Delete_Show();
    });
}

void TFrame_Corsi_ListView::sbtnToolbarBottom_DeleteCancelClick() {
    Deferred([this] {
        SetEditMode(false);
        ToolbarBottom_Delete_Hide();
    });
}

void TFrame_Corsi_ListView::sbtnToolbarBottom_DeleteConfirmClick() {
    Deferred([this] {
        // The keys are gathered before the first deletion, so the loop below does not depend on
        // the rows.
        QStringList keys;
        for (QTreeWidgetItem* r : TCorsi_Viste::Righe(lv))
            if (r->checkState(0) == Qt::Checked && !CourseKey(r).isEmpty()) keys << CourseKey(r);
        // The rows go back to normal whatever the repository answers.
        const auto fine = [this] {
            // Edit mode ends before the refresh, which would otherwise put check boxes on the new
            // rows and hide their buttons.
            SetEditMode(false);
            ToolbarBottom_Delete_Hide();
            RefreshList_and_Select(QString());
        };
        try {
            // With nothing ticked no repository is requested, and "Conferma" just leaves edit mode
            // and refills the list.
            const std::shared_ptr<IRepository_Courses> repo =
                keys.isEmpty() ? nullptr : (FRepository ? FRepository() : TRepositoryFactory::GetCoursesRepository());
            // A course leaves the shown list only once the repository has answered true for it;
            // after a refusal the loop goes on. An exception ends it: with A, B and C ticked and a
            // throw on B, A is gone while B and C stay listed.
            for (const QString& key : keys)
                if (repo && repo->Course_DeleteOne(key) && FCourses_Weak) FCourses_Weak->Delete(key);
        } catch (...) {
            // The page is back to normal before the exception goes on to Esegui, which shows its
            // message.
            fine();
            throw;
        }
        fine();
    });
}

void TFrame_Corsi_ListView::SetEditMode(bool a_on) {
    FEditMode = a_on;
    for (QTreeWidgetItem* r : TCorsi_Viste::Righe(lv)) {
        // The row buttons hide (the list itself shows their holders again as it lays out).
        if (QWidget* w = lv->itemWidget(r, 2))
            if (auto* b = w->findChild<QPushButton*>(u"btnModifica"_s)) b->setVisible(!a_on);
        if (a_on) {
            r->setFlags(r->flags() | Qt::ItemIsUserCheckable);
            // A row that already has a check state keeps it, so switching edit mode on twice loses
            // no tick.
            if (r->data(0, Qt::CheckStateRole).isNull()) r->setCheckState(0, Qt::Unchecked);
        } else {
            r->setFlags(r->flags() & ~Qt::ItemIsUserCheckable);
            // Clearing the flag only stops the user from changing the box. The box is drawn as
            // long as the row has a check state, so that value is removed too.
            r->setData(0, Qt::CheckStateRole, QVariant());
        }
    }
}

// Stops the fade in progress, so that two animations never drive one opacity. With no start value
// set, the new one begins at the current opacity: a fade reversed at 0.4 goes on from 0.4. The
// animation deletes itself when it ends.
void TFrame_Corsi_ListView::Fade(QWidget* a_layer, double a_to) {
    QGraphicsOpacityEffect* e = CLV_D::OpacityOf(a_layer);
    for (QPropertyAnimation* a : e->findChildren<QPropertyAnimation*>()) a->stop();
    auto* a = new QPropertyAnimation(e, "opacity", e);
    a->setDuration(CLV_D::kFade);
    a->setEndValue(a_to);
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

void TFrame_Corsi_ListView::ToolbarBottom_Delete_Show() {
    rToolbarBottom_Delete->show();
    rToolbarBottom_Delete->raise();
    Fade(rToolbarBottom_Delete, 1.0);
    Fade(rToolbarBottom_Normal, 0.0);
    // The layer behind takes no tap: hidden once it has faded out.
    TTimerOneShot::Start(CLV_D::kFade + 20, this, [this] {
        // "Annulla" may have run before the 220 ms are over, for example at 150 ms. FEditMode is
        // then false and the normal bar, fading in again, must stay shown.
        if (FEditMode) rToolbarBottom_Normal->hide();
    });
}

void TFrame_Corsi_ListView::ToolbarBottom_Delete_Hide() {
    // Shown first, because the earlier timer may have hidden it and a fade on a hidden bar would
    // not be seen.
    rToolbarBottom_Normal->show();
    Fade(rToolbarBottom_Delete, 0.0);
    Fade(rToolbarBottom_Normal, 1.0);
    TTimerOneShot::Start(CLV_D::kFade + 20, this, [this] {
        // Edit mode may have been switched on again during the fade; the delete bar is then in use
        // and must not be hidden.
        if (FEditMode) return;
        rToolbarBottom_Delete->hide();
        rToolbarBottom_Normal->raise();
    });
}
