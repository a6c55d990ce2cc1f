/*
 * Lists the sessions of one course and hands the key of the tapped one, or kAddSession, to the
 * host's callback. A hash from row tag to session key ties rows to sessions. SetModel only stores
 * the course: the rows are filled when the entrance ends or on RefreshList_and_Select, and emptied
 * as the page comes in and after it leaves. A tap waits 100 ms behind a guard, while the add
 * button calls the host at once.
 */
#include "UI/Corsi/Frame_CourseSessions_ListView_Unit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "App/Corsi/Corsi_Edit_Logic_Unit.h"
#include "UI/Corsi/Corsi_Viste_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

TFrame_CourseSessions_ListView::TFrame_CourseSessions_ListView(QWidget* AOwner) : QWidget(AOwner) {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    rToolbarTop = TCorsi_Viste::BarraSuperiore(this, txtToolbarTop_Title, u"Sessioni"_s, nullptr, nullptr);
    root->addWidget(rToolbarTop);
    lv = TCorsi_Viste::NuovoElenco(this, 2);
    root->addWidget(lv, 1);
    rToolbarBottom = TCorsi_Viste::BarraInferiore(this, u"rToolbarBottom"_s);
    auto* b = new QGridLayout(rToolbarBottom);
    b->setContentsMargins(10, 0, 10, 0);
    sbtnToolbarBottom_Add = TCorsi_Viste::PulsanteInferiore(u"Aggiungi"_s, rToolbarBottom);
    sbtnToolbarBottom_Add->setObjectName(u"sbtnToolbarBottom_Add"_s);
    b->addWidget(sbtnToolbarBottom_Add, 0, 0, Qt::AlignCenter);
    root->addWidget(rToolbarBottom);

    connect(lv, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* a_item) { lvItemClick(a_item); });
    // Esegui wraps the callback so that an exception from the host does not escape into Qt's
    // signal delivery, which does not support it.
    connect(sbtnToolbarBottom_Add, &QPushButton::clicked, this, [this] {
        TCorsi_Viste::Esegui(u"Corsi.Sessioni.Aggiungi"_s, [this] {
            if (FOnSessionClick) FOnSessionClick(kAddSession);
        });
    });
}

TFrame_CourseSessions_ListView::~TFrame_CourseSessions_ListView() {
    FOnSessionClick = nullptr;
    FCourse_Weak = nullptr;
}

void TFrame_CourseSessions_ListView::ToolbarTop_Hide() { rToolbarTop->hide(); }

// The course is not owned and must stay alive while this view can refresh. The rows shown do not
// change until then.
void TFrame_CourseSessions_ListView::SetModel(TCorso* ACourse) {
    FCourse_Weak = ACourse;
    FInput_SessionId.clear();
}

void TFrame_CourseSessions_ListView::ClearRows() { TCorsi_Viste::Svuota(lv, FDict_LVRowTag_SessionId); }

// The key counts for this refresh alone; the one made by Animation_In_End runs with an empty key.
void TFrame_CourseSessions_ListView::RefreshList_and_Select(const QString& ASessionId) {
    FInput_SessionId = ASessionId;
    RefreshList();
    FInput_SessionId.clear();
}

void TFrame_CourseSessions_ListView::RefreshList() {
    TCorsi_Viste::Riempi(lv, TCorsi_Elenco::Sessions(FCourse_Weak), FDict_LVRowTag_SessionId, FInput_SessionId,
                         FLV_Index_Select);
    // The index includes the group headers, as RigaAdIndice expects. At -1 the current row is left
    // alone.
    if (FLV_Index_Select >= 0)
        if (QTreeWidgetItem* row = TCorsi_Viste::RigaAdIndice(lv, FLV_Index_Select)) {
            lv->setCurrentItem(row);
            lv->scrollToItem(row);
        }
}

// The test for an empty key comes first because a tag missing from the hash also yields an empty
// string, which would then count as a match.
QTreeWidgetItem* TFrame_CourseSessions_ListView::Row(const QString& ASessionId) const {
    for (QTreeWidgetItem* r : TCorsi_Viste::Righe(lv))
        if (!ASessionId.isEmpty() && FDict_LVRowTag_SessionId.value(TCorsi_Viste::Tag(r)) == ASessionId) return r;
    return nullptr;
}

void TFrame_CourseSessions_ListView::lvItemClick(QTreeWidgetItem* AItem) {
    const int tag = TCorsi_Viste::Tag(AItem);
    // The key is read now and carried into the timer by value, so the tap keeps its session even
    // if the rows are rebuilt during the 100 ms. Rows without a known tag give an empty key and
    // are ignored.
    const QString key = tag > 0 ? FDict_LVRowTag_SessionId.value(tag) : QString();
    if (key.isEmpty() || FLV_ItemClick_TimerExecuting) return;
    FLV_ItemClick_TimerExecuting = true;
    TTimerOneShot::Start(100, this, [this, key] {
        TCorsi_Viste::Esegui(u"Corsi.Sessioni.Modifica"_s, [this, key] {
            if (FOnSessionClick) FOnSessionClick(key);
        });
        // Lowered after the host has been called, so taps made while the callback runs are dropped
        // as well.
        FLV_ItemClick_TimerExecuting = false;
    });
}
