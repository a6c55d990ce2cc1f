#include "Corsi/Frame_Courses_Main_Unit.h"

#include <QApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "Base/Corsi_Unit.h"
#include "Base/IRepository_Couses_Unit.h"
#include "Corsi/Corsi_Edit_Logic_Unit.h"
#include "DateTimeCore_Unit.h"
#include "DialogService_Unit.h"
#include "RepositoryFactory_Unit.h"
#include "TDrawCircleHelper_Unit.h"
#include "UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Courses_Main_Unit_detail {

QWidget* Bar(QWidget* a_parent, const QString& a_title, QPushButton* a_left, QPushButton* a_right) {
    auto* bar = new QWidget(a_parent);
    bar->setObjectName(u"rToolbarTop"_s);
    bar->setStyleSheet(u"#rToolbarTop { background: #1F52A1; } #rToolbarTop QLabel { color: white; font-weight: bold; }"_s);
    auto* l = new QHBoxLayout(bar);
    if (a_left) l->addWidget(a_left);
    auto* title = new QLabel(a_title, bar);
    title->setAlignment(Qt::AlignCenter);
    l->addWidget(title, 1);
    if (a_right) l->addWidget(a_right);
    return bar;
}

void Fill(QTreeWidget* a_lv, const QList<TCorsi_RigaElenco>& a_rows, const QString& a_select,
          const std::function<QWidget*(const QString&)>& a_rowWidget = {}, const QImage& a_image = {}) {
    a_lv->clear();
    QTreeWidgetItem* group = nullptr;
    QTreeWidgetItem* selected = nullptr;
    const QIcon icon = a_image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(a_image));
    for (const TCorsi_RigaElenco& r : a_rows) {
        if (r.Header) {
            group = new QTreeWidgetItem(a_lv, QStringList{r.Text});
            group->setFlags(Qt::ItemIsEnabled);
            QFont f = group->font(0);
            f.setBold(true);
            group->setFont(0, f);
            group->setExpanded(true);
            continue;
        }
        auto* item = new QTreeWidgetItem(group, QStringList{r.Text, r.Detail});
        item->setData(0, Qt::UserRole, r.Key);
        if (!icon.isNull()) item->setIcon(0, icon);
        if (a_rowWidget && a_lv->columnCount() > 2) a_lv->setItemWidget(item, 2, a_rowWidget(r.Key));
        if (!a_select.isEmpty() && r.Key == a_select) selected = item;
    }
    a_lv->expandAll();
    if (selected) {
        a_lv->setCurrentItem(selected);
        a_lv->scrollToItem(selected);
    }
}

void Message(const QString& a_text) {
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_text);
}

}  // namespace Frame_Courses_Main_Unit_detail

using namespace Frame_Courses_Main_Unit_detail;

TFrame_Courses_Main::TFrame_Courses_Main(QWidget* a_parent, TRepositoryFactory a_repository)
    : QWidget(a_parent),
      FRepository(a_repository ? std::move(a_repository) : TRepositoryFactory(&::TRepositoryFactory::GetCoursesRepository)),
      FCoursesModel(std::make_unique<TCorso_List>()),
      FCourseEdit(std::make_unique<TCourse_EditController>()),
      FSessionEdit(std::make_unique<TSession_EditController>()) {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    tcAnimation = new QStackedWidget(this);
    root->addWidget(tcAnimation);

    // The list of courses.
    auto* listPage = new QWidget(tcAnimation);
    auto* lp = new QVBoxLayout(listPage);
    lp->setContentsMargins(0, 0, 0, 0);
    sbtnToolbarTop_Cancel = new QPushButton(u"Annulla"_s, listPage);
    lp->addWidget(Bar(listPage, u"Corsi"_s, sbtnToolbarTop_Cancel, nullptr));
    lv = new QTreeWidget(listPage);
    lv->setColumnCount(3);
    lv->setHeaderHidden(true);
    lv->setRootIsDecorated(false);
    lv->setIconSize(QSize(36, 36));
    lv->setColumnWidth(0, 380);
    lv->setColumnWidth(1, 220);
    lp->addWidget(lv, 1);
    auto* bottom = new QHBoxLayout();
    sbtnToolbarBottom_Add = new QPushButton(u"Aggiungi"_s, listPage);
    sbtnToolbarBottom_Delete = new QPushButton(u"Elimina"_s, listPage);
    sbtnToolbarBottom_DeleteCancel = new QPushButton(u"Annulla"_s, listPage);
    sbtnToolbarBottom_DeleteConfirm = new QPushButton(u"Conferma"_s, listPage);
    sbtnToolbarBottom_DeleteCancel->hide();
    sbtnToolbarBottom_DeleteConfirm->hide();
    bottom->addWidget(sbtnToolbarBottom_Delete);
    bottom->addWidget(sbtnToolbarBottom_DeleteCancel);
    bottom->addStretch(1);
    bottom->addWidget(sbtnToolbarBottom_Add);
    bottom->addStretch(1);
    bottom->addWidget(sbtnToolbarBottom_DeleteConfirm);
    lp->addLayout(bottom);
    tcAnimation->addWidget(listPage);

    // The course editor.
    auto* coursePage = new QWidget(tcAnimation);
    auto* cp = new QVBoxLayout(coursePage);
    cp->setContentsMargins(0, 0, 0, 0);
    sbtnCourse_Cancel = new QPushButton(u"Annulla"_s, coursePage);
    sbtnCourse_Save = new QPushButton(u"Save"_s, coursePage);
    cp->addWidget(Bar(coursePage, u"Corso"_s, sbtnCourse_Cancel, sbtnCourse_Save));
    auto* form = new QFormLayout();
    EditCourseName = new QLineEdit(coursePage);
    DateEditStart = new QDateEdit(coursePage);
    DateEditEnd = new QDateEdit(coursePage);
    DateEditStart->setCalendarPopup(true);
    DateEditEnd->setCalendarPopup(true);
    form->addRow(u"Nome del corso"_s, EditCourseName);
    form->addRow(u"Data iniziale"_s, DateEditStart);
    form->addRow(u"Data finale"_s, DateEditEnd);
    cp->addLayout(form);
    cp->addWidget(new QLabel(u"Sessioni"_s, coursePage));
    lvSessions = new QTreeWidget(coursePage);
    lvSessions->setColumnCount(2);
    lvSessions->setHeaderHidden(true);
    lvSessions->setRootIsDecorated(false);
    lvSessions->setColumnWidth(0, 380);
    cp->addWidget(lvSessions, 1);
    sbtnSessions_Add = new QPushButton(u"Aggiungi"_s, coursePage);
    cp->addWidget(sbtnSessions_Add, 0, Qt::AlignHCenter);
    tcAnimation->addWidget(coursePage);

    // The session editor.
    auto* sessionPage = new QWidget(tcAnimation);
    auto* sp = new QVBoxLayout(sessionPage);
    sp->setContentsMargins(0, 0, 0, 0);
    sbtnSession_Cancel = new QPushButton(u"Annulla"_s, sessionPage);
    sbtnSession_Save = new QPushButton(u"Save"_s, sessionPage);
    sp->addWidget(Bar(sessionPage, u"Sessione"_s, sbtnSession_Cancel, sbtnSession_Save));
    auto* sform = new QFormLayout();
    EditSessionName = new QLineEdit(sessionPage);
    DateEdit = new QDateEdit(sessionPage);
    DateEdit->setCalendarPopup(true);
    TimeEditStart = new QTimeEdit(sessionPage);
    TimeEditEnd = new QTimeEdit(sessionPage);
    TimeEditStart->setDisplayFormat(u"HH:mm"_s);
    TimeEditEnd->setDisplayFormat(u"HH:mm"_s);
    auto* startRow = new QHBoxLayout();
    startRow->addWidget(TimeEditStart);
    for (int h : {10, 11, 12, 15}) {
        auto* b = new QPushButton(u"%1:00"_s.arg(h), sessionPage);
        StartHourButtons << b;
        startRow->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, h] {
            QTimer::singleShot(40, this, [this, h] {
                QTime s = TimeEditStart->time(), e = TimeEditEnd->time();
                TSession_EditController::StartHour(h, s, e);
                TimeEditStart->setTime(s);
                TimeEditEnd->setTime(e);
            });
        });
    }
    auto* endRow = new QHBoxLayout();
    endRow->addWidget(TimeEditEnd);
    for (const auto& [hh, mm] : {std::pair{0, 30}, std::pair{1, 0}, std::pair{1, 30}, std::pair{2, 0}}) {
        auto* b = new QPushButton(u"%1:%2"_s.arg(hh).arg(mm, 2, 10, QChar(u'0')), sessionPage);
        DurationButtons << b;
        endRow->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, hh = hh, mm = mm] {
            QTimer::singleShot(40, this, [this, hh, mm] {
                QTime e = TimeEditEnd->time();
                TSession_EditController::Duration(hh, mm, TimeEditStart->time(), e);
                TimeEditEnd->setTime(e);
            });
        });
    }
    sform->addRow(u"Sessione"_s, EditSessionName);
    sform->addRow(u"Data"_s, DateEdit);
    sform->addRow(u"Ora iniziale"_s, startRow);
    sform->addRow(u"Ora finale"_s, endRow);
    sp->addLayout(sform);
    sp->addStretch(1);
    tcAnimation->addWidget(sessionPage);

    connect(sbtnToolbarTop_Cancel, &QPushButton::clicked, this, [this] {
        if (FClose_TimerExecuting) return;
        FClose_TimerExecuting = true;
        QTimer::singleShot(100, this, [this] {
            if (FOnCloseProc) FOnCloseProc();
        });
    });
    connect(sbtnToolbarBottom_Add, &QPushButton::clicked, this, [this] { View_Course_Show(kAddCourse); });
    connect(sbtnToolbarBottom_Delete, &QPushButton::clicked, this, [this] { DeleteMode(true); });
    connect(sbtnToolbarBottom_DeleteCancel, &QPushButton::clicked, this, [this] { DeleteMode(false); });
    connect(sbtnToolbarBottom_DeleteConfirm, &QPushButton::clicked, this, [this] { DeleteConfirm(); });
    connect(sbtnCourse_Cancel, &QPushButton::clicked, this, [this] { CourseClose(false); });
    connect(sbtnCourse_Save, &QPushButton::clicked, this, [this] { CourseClose(true); });
    connect(sbtnSessions_Add, &QPushButton::clicked, this, [this] { View_Session_Show(kAddSession); });
    connect(lvSessions, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* a_item) {
        const QString key = a_item ? a_item->data(0, Qt::UserRole).toString() : QString();
        if (!key.isEmpty()) View_Session_Show(key);
    });
    connect(sbtnSession_Cancel, &QPushButton::clicked, this, [this] { SessionClose(false); });
    connect(sbtnSession_Save, &QPushButton::clicked, this, [this] { SessionClose(true); });
}

TFrame_Courses_Main::~TFrame_Courses_Main() = default;

int TFrame_Courses_Main::PaginaCorrente() const { return tcAnimation->currentIndex(); }

void TFrame_Courses_Main::Animation_In_Start() {
    tcAnimation->setCurrentIndex(0);
    FClose_TimerExecuting = false;
    lv->clear();
}

void TFrame_Courses_Main::Animation_In_End() { Repository_LoadModel_ASync(); }

void TFrame_Courses_Main::Repository_LoadModel_ASync() {
    if (FRepositoryTaskRunning) return;
    FRepositoryTaskRunning = true;
    lv->clear();
    QPointer<TFrame_Courses_Main> self(this);
    const TRepositoryFactory factory = FRepository;
    (void)QtConcurrent::run([self, factory] {
        std::shared_ptr<TCorso_List> read;
        try {
            if (auto repo = factory ? factory() : nullptr) read = std::shared_ptr<TCorso_List>(repo->Course_SelectAll().release());
        } catch (...) {
            read.reset();
        }
        QMetaObject::invokeMethod(
            qApp,
            [self, read] {
                if (!self) return;
                self->FCoursesModel = std::make_unique<TCorso_List>();
                if (read) self->FCoursesModel->DeepCopy(read.get());
                self->RefreshList_and_Select(QString());
                self->FRepositoryTaskRunning = false;
            },
            Qt::QueuedConnection);
    });
}

QImage TFrame_Courses_Main::CourseRowImage() {
    QImage image;
    TDrawCircleHelper().Draw(image, 36, QSize(), 0xFF800080u, 0xFFFFFFFFu, u"\u2713 "_s);
    return image;
}

void TFrame_Courses_Main::Slide(int a_page, bool a_back) {
    QWidget* page = tcAnimation->widget(a_page);
    const bool animate = page && tcAnimation->currentIndex() != a_page && tcAnimation->isVisible();
    tcAnimation->setCurrentIndex(a_page);
    if (!animate) return;
    const int w = tcAnimation->width();
    auto* a = new QPropertyAnimation(page, "pos", page);
    a->setDuration(200);
    a->setEasingCurve(QEasingCurve::OutCubic);
    a->setStartValue(QPoint(a_back ? -w : w, 0));
    a->setEndValue(QPoint(0, 0));
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

QPushButton* TFrame_Courses_Main::RowEditButton(const QString& ACourseId) const {
    for (int g = 0; g < lv->topLevelItemCount(); ++g)
        for (int i = 0; i < lv->topLevelItem(g)->childCount(); ++i) {
            QTreeWidgetItem* item = lv->topLevelItem(g)->child(i);
            if (item->data(0, Qt::UserRole).toString() != ACourseId) continue;
            QWidget* w = lv->itemWidget(item, 2);
            return w ? w->findChild<QPushButton*>(u"btnModifica"_s) : nullptr;
        }
    return nullptr;
}

void TFrame_Courses_Main::lvButtonClick(const QString& ACourseId) {
    if (FLV_ItemButtonClick_TimerExecuting || FDeleteMode || ACourseId.isEmpty()) return;
    FLV_ItemButtonClick_TimerExecuting = true;
    QTimer::singleShot(100, this, [this, ACourseId] {
        TUIExceptionGuard::Esegui(u"Courses.RowButton"_s, [this, ACourseId] {
            lv->clearSelection();
            lv->setCurrentItem(nullptr);
            if (!FDeleteMode) View_Course_Show(ACourseId);
        });
        FLV_ItemButtonClick_TimerExecuting = false;
    });
}

void TFrame_Courses_Main::RefreshList_and_Select(const QString& ACourseId) {
    Fill(lv, TCorsi_Elenco::Courses(FCoursesModel.get()), ACourseId,
         [this](const QString& a_key) {
             auto* holder = new QWidget();
             auto* l = new QHBoxLayout(holder);
             l->setContentsMargins(4, 2, 4, 2);
             auto* b = new QPushButton(u" Modifica "_s, holder);
             b->setObjectName(u"btnModifica"_s);
             l->addWidget(b);
             l->addStretch(1);
             connect(b, &QPushButton::clicked, this, [this, a_key] { lvButtonClick(a_key); });
             return holder;
         },
         CourseRowImage());
    if (FDeleteMode) DeleteMode(true);
}

void TFrame_Courses_Main::DeleteMode(bool a_on) {
    FDeleteMode = a_on;
    sbtnToolbarBottom_Delete->setVisible(!a_on);
    sbtnToolbarBottom_Add->setVisible(!a_on);
    sbtnToolbarBottom_DeleteCancel->setVisible(a_on);
    sbtnToolbarBottom_DeleteConfirm->setVisible(a_on);
    for (int g = 0; g < lv->topLevelItemCount(); ++g)
        for (int i = 0; i < lv->topLevelItem(g)->childCount(); ++i) {
            QTreeWidgetItem* item = lv->topLevelItem(g)->child(i);
            if (QWidget* w = lv->itemWidget(item, 2)) w->setVisible(!a_on);  // the row buttons hide
            if (a_on) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(0, Qt::Unchecked);
            } else {
                item->setData(0, Qt::CheckStateRole, QVariant());
            }
        }
}

void TFrame_Courses_Main::DeleteConfirm() {
    QStringList keys;
    for (int g = 0; g < lv->topLevelItemCount(); ++g)
        for (int i = 0; i < lv->topLevelItem(g)->childCount(); ++i) {
            const QTreeWidgetItem* item = lv->topLevelItem(g)->child(i);
            if (item->checkState(0) == Qt::Checked) keys << item->data(0, Qt::UserRole).toString();
        }
    try {
        const auto repo = keys.isEmpty() || !FRepository ? nullptr : FRepository();
        for (const QString& key : keys)
            if (repo && repo->Course_DeleteOne(key)) FCoursesModel->Delete(key);
    } catch (const std::exception& e) {
        Message(QString::fromUtf8(e.what()));
    }
    FDeleteMode = false;
    DeleteMode(false);
    RefreshList_and_Select(QString());
}

void TFrame_Courses_Main::RefreshSessions_and_Select(const QString& ASessionId) {
    Fill(lvSessions, TCorsi_Elenco::Sessions(FCourseEdit->ModelEdit()), ASessionId);
}

void TFrame_Courses_Main::View_Course_Show(const QString& ACourseId) {
    try {
        if (ACourseId != kAddCourse) {
            const auto repo = FRepository ? FRepository() : nullptr;
            const auto fresh = repo ? repo->Course_SelectOne(ACourseId) : nullptr;
            if (!fresh) {
                Message(u"Impossibile leggere il modello."_s);
                return;
            }
            if (TCorso* c = FCoursesModel->Find_byCourseId(ACourseId)) c->DeepCopy(fresh.get());
        }
        FCourseEdit->SetModel(FCoursesModel.get(), ACourseId);
        EditCourseName->setText(FCourseEdit->ModelEdit()->CourseName);
        DateEditStart->setDate(DateTimeCore::ToQDate(FCourseEdit->StartDay()));
        DateEditEnd->setDate(DateTimeCore::ToQDate(FCourseEdit->EndDay()));
        RefreshSessions_and_Select(QString());
        Slide(1, false);
    } catch (const std::exception& e) {
        Message(QString::fromUtf8(e.what()));
    }
}

void TFrame_Courses_Main::CourseClose(bool a_save) {
    try {
        QString key = FCourseEdit->ModelEdit() ? FCourseEdit->ModelEdit()->CourseId : QString();
        if (a_save) {
            const QString error = FCourseEdit->Save(EditCourseName->text(), DateTimeCore::FromQDate(DateEditStart->date()),
                                                    DateTimeCore::FromQDate(DateEditEnd->date()),
                                                    FRepository ? FRepository() : nullptr);
            if (!error.isEmpty()) {
                Message(error);
                return;
            }
        }
        Slide(0, true);
        if (a_save) RefreshList_and_Select(key);
    } catch (const std::exception& e) {
        Message(QString::fromUtf8(e.what()));
    }
}

void TFrame_Courses_Main::View_Session_Show(const QString& ASessionId) {
    try {
        FSessionEdit->SetModel(FCourseEdit->ModelEdit(), ASessionId);
        EditSessionName->setText(FSessionEdit->ModelEdit()->SessionName);
        DateEdit->setDate(DateTimeCore::ToQDate(FSessionEdit->Day()));
        TimeEditStart->setTime(FSessionEdit->StartTime());
        TimeEditEnd->setTime(FSessionEdit->EndTime());
        Slide(2, false);
    } catch (const std::exception& e) {
        Message(QString::fromUtf8(e.what()));
    }
}

void TFrame_Courses_Main::SessionClose(bool a_save) {
    try {
        const QString key = FSessionEdit->ModelEdit() ? FSessionEdit->ModelEdit()->SessionId : QString();
        if (a_save) {
            const QString error = FSessionEdit->Save(EditSessionName->text(), DateTimeCore::FromQDate(DateEdit->date()),
                                                     TimeEditStart->time(), TimeEditEnd->time());
            if (!error.isEmpty()) {
                Message(error);
                return;
            }
        }
        Slide(1, true);
        if (a_save) RefreshSessions_and_Select(key);
    } catch (const std::exception& e) {
        Message(QString::fromUtf8(e.what()));
    }
}
