/*
 * Keeps the list of courses and the course editor as two pages of one stack and moves between
 * them. Opening runs in two steps: Animation_In_Start brings up an emptied list, and
 * Animation_In_End starts the read on a worker task, whose result comes back to the main thread
 * through a queued call. FCoursesModel is shared by both pages: the list view shows it and the
 * editor is given it together with a course key. After a save the list therefore only needs a
 * refresh, not another read.
 */
#include "UI/Corsi/Frame_Courses_Main_Unit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "Modelli/Base/Corsi_Unit.h"
#include "Modelli/Base/IRepository_Couses_Unit.h"
#include "App/Corsi/Corsi_Edit_Logic_Unit.h"
#include "UI/Corsi/Corsi_Viste_Unit.h"
#include "UI/Corsi/Frame_Corsi_ListView_Unit.h"
#include "UI/Corsi/Frame_Course_AddEdit_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "RESTClient/RepositoryFactory_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

// FCoursesModel starts as an empty list rather than null, so code that runs before the first read
// can use it. The detail page gets only a layout here; View_Course_Create fills it later.
TFrame_Courses_Main::TFrame_Courses_Main(QWidget* AOwner, TRepositoryFn a_repository)
    : QWidget(AOwner), FRepository(std::move(a_repository)), FCoursesModel(std::make_unique<TCorso_List>()) {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    tcAnimation = new QStackedWidget(this);
    root->addWidget(tcAnimation);

    tiAnimation_List = new QWidget(tcAnimation);
    auto* lp = new QVBoxLayout(tiAnimation_List);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->setSpacing(0);
    sbtnToolbarTop_Cancel = TCorsi_Viste::PulsanteBarra(u"Annulla"_s, tiAnimation_List);
    sbtnToolbarTop_Cancel->setObjectName(u"sbtnToolbarTop_Cancel"_s);
    rToolbarTop = TCorsi_Viste::BarraSuperiore(tiAnimation_List, txtToolbarTop_Title, u"Corsi"_s, sbtnToolbarTop_Cancel,
                                               nullptr);
    lp->addWidget(rToolbarTop);
    // Why the list is empty when the courses could not be read; hidden otherwise.
    txtLetturaNonRiuscita = new QLabel(tiAnimation_List);
    txtLetturaNonRiuscita->setObjectName(u"txtLetturaNonRiuscita"_s);
    txtLetturaNonRiuscita->setWordWrap(true);
    txtLetturaNonRiuscita->setTextInteractionFlags(Qt::TextSelectableByMouse);
    txtLetturaNonRiuscita->setStyleSheet(
        u"QLabel { color: #B00020; background: #FDECEA; border-bottom: 1px solid #F5C2C0; padding: 10px 14px; }"_s);
    txtLetturaNonRiuscita->hide();
    lp->addWidget(txtLetturaNonRiuscita);
    FView_Courses = new TFrame_Corsi_ListView(tiAnimation_List);
    FView_Courses->ToolbarTop_Hide();  // this bar carries the title and the way back
    // Repository() is called when the list view needs it, so the list view and this view follow
    // the same rule for choosing a repository.
    FView_Courses->SetRepository([this] { return Repository(); });
    lp->addWidget(FView_Courses, 1);
    tcAnimation->addWidget(tiAnimation_List);

    tiAnimation_Detail = new QWidget(tcAnimation);
    auto* dp = new QVBoxLayout(tiAnimation_Detail);
    dp->setContentsMargins(0, 0, 0, 0);
    tcAnimation->addWidget(tiAnimation_Detail);

    FView_Courses->FOnCourseClick = [this](const QString& a_key) { View_Course_Show(a_key); };
    connect(sbtnToolbarTop_Cancel, &QPushButton::clicked, this, [this] {
        // A second click while the timer is pending is ignored. The flag stays set after closing,
        // and only Animation_In_Start clears it for the next opening.
        if (FClose_TimerExecuting) return;
        FClose_TimerExecuting = true;
        TTimerOneShot::Start(100, this, [this] {
            if (FOnCloseProc) FOnCloseProc();
        });
    });
}

// The child widgets are deleted by the QWidget destructor, after this class's own members are
// gone. Clearing the callbacks first keeps a late click from reaching a half-destroyed view.
TFrame_Courses_Main::~TFrame_Courses_Main() {
    FOnCloseProc = nullptr;
    if (FView_Courses) FView_Courses->FOnCourseClick = nullptr;
}

std::shared_ptr<IRepository_Courses> TFrame_Courses_Main::Repository() const {
    return FRepository ? FRepository() : TRepositoryFactory::GetCoursesRepository();
}

bool TFrame_Courses_Main::DetailPageShown() const { return tcAnimation->currentWidget() == tiAnimation_Detail; }

// Resets what the last showing left behind: the page in front, the closing flag and the old rows,
// which would otherwise show while the view slides in.
void TFrame_Courses_Main::Animation_In_Start() {
    tcAnimation->setCurrentWidget(tiAnimation_List);
    FClose_TimerExecuting = false;
    FView_Courses->Clear();
    FView_Courses->Animation_In_Start();
}

void TFrame_Courses_Main::Animation_In_End() {
    FView_Courses->Animation_In_End();
    Repository_LoadModel_ASync();
}

void TFrame_Courses_Main::Animation_Out_Start() { FView_Courses->Animation_Out_Start(); }
void TFrame_Courses_Main::Animation_Out_End() { FView_Courses->Animation_Out_End(); }

// A call made while a read is running is dropped, not queued. The running flag is set and cleared
// on the main thread only, so it needs no lock.
void TFrame_Courses_Main::Repository_LoadModel_ASync() {
    if (FRepositoryTaskRunning) return;
    FRepositoryTaskRunning = true;
    FView_Courses->Clear();
    txtLetturaNonRiuscita->hide();
    QPointer<TFrame_Courses_Main> self(this);
    // The worker takes its own copy of the factory and repeats the choice made in Repository(),
    // because the view may be destroyed while the task runs.
    const TRepositoryFn factory = FRepository;
    (void)QtConcurrent::run([self, factory] {
        // A null list means the read failed, and motivo then carries the reason if there is one.
        // An empty but non-null list is a good read without courses.
        std::shared_ptr<TCorso_List> read;
        QString motivo;
        try {
            const std::shared_ptr<IRepository_Courses> repo =
                factory ? factory() : TRepositoryFactory::GetCoursesRepository();
            if (repo) read = std::shared_ptr<TCorso_List>(repo->Course_SelectAll_WithReason(motivo).release());
        } catch (const std::exception& e) {
            // Both handlers let the task go on to the queued call below. An exception that skipped
            // it would leave FRepositoryTaskRunning set, and every later read would be refused.
            read.reset();
            motivo = ExceptionMessageText(e);
        } catch (...) {
            read.reset();
        }
        // The application object is the receiver because it outlives the view. The view itself is
        // reached only through the QPointer, tested on the main thread, where widgets are
        // destroyed.
        QMetaObject::invokeMethod(
            qApp,
            [self, read, motivo] {
                if (!self) return;
                // Cleared before the result is shown, so trouble in the display does not block the
                // next read.
                self->FRepositoryTaskRunning = false;
                TCorsi_Viste::Esegui(u"Corsi.Lettura"_s, [&] {
                    // The assignment destroys the former list, and the list view is given a raw
                    // pointer, so SetModel has to follow every replacement.
                    self->FCoursesModel = std::make_unique<TCorso_List>();
                    if (read) self->FCoursesModel->DeepCopy(read.get());
                    self->FView_Courses->SetModel(self->FCoursesModel.get());
                    self->FView_Courses->RefreshList_and_Select(QString());
                    // A list that could not be read is not an empty season of courses.
                    if (read || motivo.isEmpty()) return;
                    self->txtLetturaNonRiuscita->setText(motivo);
                    self->txtLetturaNonRiuscita->show();
                    TCorsi_Viste::Messaggio(motivo);
                });
            },
            Qt::QueuedConnection);
    });
}

void TFrame_Courses_Main::View_Course_Create() {
    FView_Course = new TFrame_Course_AddEdit(tiAnimation_Detail);
    tiAnimation_Detail->layout()->addWidget(FView_Course);
    FView_Course->SetRepository([this] { return Repository(); });
    FView_Course->FOnClose = [this](bool a_saved, const QString& a_key) { View_Course_Closed(a_saved, a_key); };
}

// A stored course is read again and copied over its entry in the list before the editor opens, so
// the editor starts from the stored state. For "ADD_COURSE" that step is skipped, as nothing is
// stored under that key.
void TFrame_Courses_Main::View_Course_Show(const QString& ACourseId) {
    TCorsi_Viste::Esegui(u"Corsi.Apri"_s, [&] {
        if (ACourseId != kAddCourse) {
            const std::shared_ptr<IRepository_Courses> repo = Repository();
            const std::unique_ptr<TCorso> fresh = repo ? repo->Course_SelectOne(ACourseId) : nullptr;
            if (!fresh) {
                TCorsi_Viste::Messaggio(u"Impossibile leggere il modello."_s);
                return;
            }
            TCorso* c = FCoursesModel->Find_byCourseId(ACourseId);
            if (!c) throw Exception(u"Error Message"_s);
            // Copied into the existing object instead of replacing it, so the list keeps the same
            // entry at the same address.
            c->DeepCopy(fresh.get());
        }
        if (!FView_Course) View_Course_Create();
        // The editor is filled before the page slides in; otherwise the previous course would be
        // seen during the movement.
        FView_Course->SetModel(FCoursesModel.get(), ACourseId);
        FView_Course->Animation_In_Start();
        TCorsi_Viste::Scorri(tcAnimation, tiAnimation_Detail, false);
        FView_Course->Animation_In_End();
    });
}

// The last argument of Scorri is true here and false in View_Course_Show, one for the way back and
// one for the way in. After "Annulla" the list is not refreshed and its selection is left alone.
void TFrame_Courses_Main::View_Course_Closed(bool ASaved, const QString& ACourseId) {
    if (FView_Course) FView_Course->Animation_Out_Start();
    TCorsi_Viste::Scorri(tcAnimation, tiAnimation_List, true);
    if (FView_Course) FView_Course->Animation_Out_End();
    // The editor has already put the change into the list.
    if (ASaved) FView_Courses->RefreshList_and_Select(ACourseId);
}
