/*
 * Edits one course on two stacked pages: the first has a tab for name and dates and a tab with the
 * sessions, the second holds the session editor. The controller owns the course being edited;
 * SetModel loads it, and the fields, the session list and the session editor all take it from
 * there. Name and dates go back to the controller only on saving. Both closing buttons end in
 * FOnClose after a short delay, unless a save is refused, which keeps the editor open.
 */
#include "UI/Corsi/Frame_Course_AddEdit_Unit.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Modelli/Base/Corsi_Unit.h"
#include "Modelli/Base/IRepository_Couses_Unit.h"
#include "App/Corsi/Corsi_Edit_Logic_Unit.h"
#include "UI/Corsi/Corsi_Viste_Unit.h"
#include "UI/Corsi/Frame_CourseSessions_ListView_Unit.h"
#include "UI/Corsi/Frame_CouseSession_AddEdit_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "RESTClient/RepositoryFactory_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Course_AddEdit::TFrame_Course_AddEdit(QWidget* AOwner)
    : QWidget(AOwner), FController(std::make_unique<TCourse_EditController>()) {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    tcAnimation = new QStackedWidget(this);
    root->addWidget(tcAnimation);

    tiAnimation_Course = new QWidget(tcAnimation);
    auto* cp = new QVBoxLayout(tiAnimation_Course);
    cp->setContentsMargins(0, 0, 0, 0);
    cp->setSpacing(0);
    sbtnToolbarTop_Cancel = TCorsi_Viste::PulsanteBarra(u"Annulla"_s, tiAnimation_Course);
    sbtnToolbarTop_Save = TCorsi_Viste::PulsanteBarra(u"Save"_s, tiAnimation_Course);
    rToolbarTop = TCorsi_Viste::BarraSuperiore(tiAnimation_Course, txtToolbarTop_Title, u"Corso"_s,
                                               sbtnToolbarTop_Cancel, sbtnToolbarTop_Save);
    cp->addWidget(rToolbarTop);

    // The two tabs, centred.
    auto* body = new QWidget(tiAnimation_Course);
    auto* centre = new QHBoxLayout(body);
    centre->setContentsMargins(12, 12, 12, 12);
    tcCourse = new QTabWidget(body);
    tcCourse->setObjectName(u"tcCourse"_s);
    tcCourse->setMaximumWidth(760);
    tcCourse->setDocumentMode(true);
    tiCourseName = new QWidget(tcCourse);
    auto* nameTab = new QVBoxLayout(tiCourseName);
    nameTab->setContentsMargins(16, 16, 16, 16);
    auto* form = new QFormLayout();
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(14);
    EditCourseName = new QLineEdit(tiCourseName);
    EditCourseName->setObjectName(u"EditCourseName"_s);
    DateEditStart = new QDateEdit(tiCourseName);
    DateEditStart->setObjectName(u"DateEditStart"_s);
    DateEditEnd = new QDateEdit(tiCourseName);
    DateEditEnd->setObjectName(u"DateEditEnd"_s);
    for (QDateEdit* d : {DateEditStart, DateEditEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(u"ddd dd/MM/yyyy"_s);
        d->setMinimumWidth(160);
    }
    form->addRow(u"Nome del corso"_s, EditCourseName);
    form->addRow(u"Data iniziale"_s, DateEditStart);
    form->addRow(u"Data finale"_s, DateEditEnd);
    nameTab->addLayout(form);
    nameTab->addSpacing(18);
    txtPrezzoIscrizioniStato = new QLabel(u"Prezzo, Iscrizioni aperte, Stato"_s, tiCourseName);
    txtPrezzoIscrizioniStato->setStyleSheet(u"color: #808080; font-weight: bold;"_s);
    nameTab->addWidget(txtPrezzoIscrizioniStato);
    // The area under the caption is empty: price, registrations and state are not edited here.
    auto* vuoto = new QWidget(tiCourseName);
    vuoto->setObjectName(u"lyPrezzoIscrizioniStato"_s);
    // Lets a plain widget paint the border that the style sheet below gives it.
    vuoto->setAttribute(Qt::WA_StyledBackground);
    vuoto->setStyleSheet(u"#lyPrezzoIscrizioniStato { border: 1px dashed #C8C8C8; border-radius: 4px; }"_s);
    vuoto->setMinimumHeight(90);
    nameTab->addWidget(vuoto);
    nameTab->addStretch(1);
    tcCourse->addTab(tiCourseName, u"Corso"_s);
    tiCourseSessions = new QWidget(tcCourse);
    auto* sessionsTab = new QVBoxLayout(tiCourseSessions);
    sessionsTab->setContentsMargins(0, 0, 0, 0);
    FView_Sessions = new TFrame_CourseSessions_ListView(tiCourseSessions);
    FView_Sessions->ToolbarTop_Hide();
    sessionsTab->addWidget(FView_Sessions);
    tcCourse->addTab(tiCourseSessions, u"Sessioni"_s);
    // The shares 1, 4, 1 give the tabs about two thirds of the width, up to their maximum of 760:
    // about 600 of 900 pixels, but 760 of 1500, with the rest split between the sides.
    centre->addStretch(1);
    centre->addWidget(tcCourse, 4);
    centre->addStretch(1);
    cp->addWidget(body, 1);
    tcAnimation->addWidget(tiAnimation_Course);

    tiAnimation_Session = new QWidget(tcAnimation);
    // This page starts with an empty layout. View_Session_Show adds the session editor to it later
    // and relies on the layout being there.
    auto* sp = new QVBoxLayout(tiAnimation_Session);
    sp->setContentsMargins(0, 0, 0, 0);
    tcAnimation->addWidget(tiAnimation_Session);

    FView_Sessions->FOnSessionClick = [this](const QString& a_key) { View_Session_Show(a_key); };
    connect(sbtnToolbarTop_Cancel, &QPushButton::clicked, this, [this] { CloseTimer(false); });
    connect(sbtnToolbarTop_Save, &QPushButton::clicked, this, [this] { CloseTimer(true); });
}

// The session list is a child widget and is destroyed after this body, in the base class. Its
// callback captures this object, so it is cut here, before the members go.
TFrame_Course_AddEdit::~TFrame_Course_AddEdit() {
    FOnClose = nullptr;
    if (FView_Sessions) FView_Sessions->FOnSessionClick = nullptr;
}

bool TFrame_Course_AddEdit::IsEdit() const { return FController->IsEdit(); }
TCorso* TFrame_Course_AddEdit::ModelEdit() const { return FController->ModelEdit(); }
bool TFrame_Course_AddEdit::SessionPageShown() const { return tcAnimation->currentWidget() == tiAnimation_Session; }

// Prepares the editor for a course and can be called again for another. The session rows are not
// filled here but in Animation_In_End, so the host has to run the entrance calls afterwards.
void TFrame_Course_AddEdit::SetModel(TCorso_List* ACourses, const QString& ACourseId) {
    // Lowers the guard of the last closing, so that both buttons respond for this course even if
    // it was still set.
    FClose_TimerExecuting = false;
    // Goes back to the first page and tab without a slide, in case the last use ended elsewhere.
    tcAnimation->setCurrentWidget(tiAnimation_Course);
    tcCourse->setCurrentWidget(tiCourseName);
    // The controller must load first: the session list takes its pointer from ModelEdit, and
    // ModelToUI reads the same course. A pointer passed on earlier would be the previous one.
    FController->SetModel(ACourses, ACourseId);
    FView_Sessions->SetModel(FController->ModelEdit());
    ModelToUI();
}

// Copies the course into the fields. With no course the name is left empty, while the dates still
// come from the controller, which is asked for them instead of the course.
void TFrame_Course_AddEdit::ModelToUI() {
    const TCorso* c = FController->ModelEdit();
    txtToolbarTop_Title->setText(FController->IsEdit() ? u"Modifica corso"_s : u"Nuovo corso"_s);
    EditCourseName->setText(c ? c->CourseName : QString());
    DateEditStart->setDate(DateTimeCore::ToQDate(FController->StartDay()));
    DateEditEnd->setDate(DateTimeCore::ToQDate(FController->EndDay()));
}

// These four pass the page's entrance and exit on to the session list. The start empties its rows
// and the end fills them, so without Animation_In_End the "Sessioni" tab would stay empty.
void TFrame_Course_AddEdit::Animation_In_Start() { FView_Sessions->Animation_In_Start(); }
void TFrame_Course_AddEdit::Animation_In_End() { FView_Sessions->Animation_In_End(); }
void TFrame_Course_AddEdit::Animation_Out_Start() { FView_Sessions->Animation_Out_Start(); }
void TFrame_Course_AddEdit::Animation_Out_End() { FView_Sessions->Animation_Out_End(); }

// Both buttons come here and share FClose_TimerExecuting, so pressing one while the other is
// waiting has no further effect.
void TFrame_Course_AddEdit::CloseTimer(bool ASave) {
    TCorsi_Viste::ChiusuraDifferita(
        u"Corsi.Corso.Chiudi"_s, this, FClose_TimerExecuting, ASave,
        [this] {
            // The repository set by the host comes first, the factory's is the fallback. It is
            // obtained at the moment of saving, so a change made before then counts.
            const std::shared_ptr<IRepository_Courses> repo =
                FRepository ? FRepository() : TRepositoryFactory::GetCoursesRepository();
            // The fields are read when the delayed save runs, not when the button is pressed, and
            // by then they have lost the focus. The text returned decides: empty lets the closing
            // go on, anything else is shown as the refusal.
            return FController->Save(EditCourseName->text(), DateTimeCore::FromQDate(DateEditStart->date()),
                                     DateTimeCore::FromQDate(DateEditEnd->date()), repo);
        },
        [this, ASave] {
            // The key is read after the save, so it is the one the edited course has by then. It
            // is empty when there is no course, and it is passed on after "Annulla" too, with
            // ASave false.
            const QString key = FController->ModelEdit() ? FController->ModelEdit()->CourseId : QString();
            if (FOnClose) FOnClose(ASave, key);
        });
}

// Opens the session page for a session key or for the add key, which goes to the session editor
// unchanged. Without a course being edited nothing happens.
void TFrame_Course_AddEdit::View_Session_Show(const QString& ASessionId) {
    if (!FController->ModelEdit()) return;
    // The session editor is built at the first opening and reused, so its callback is connected
    // once; SetModel below gives it the course and session each time.
    if (!FView_Session_AddEdit) {
        FView_Session_AddEdit = new TFrame_CouseSession_AddEdit(tiAnimation_Session);
        tiAnimation_Session->layout()->addWidget(FView_Session_AddEdit);
        FView_Session_AddEdit->FOnClose = [this](bool a_saved, const QString& a_key) { View_Session_Closed(a_saved, a_key); };
    }
    FView_Session_AddEdit->SetModel(FController->ModelEdit(), ASessionId);
    FView_Session_AddEdit->Animation_In_Start();
    // The session is loaded before the slide, so the page does not come in with the previous one's
    // contents. Animation_In_End follows directly on this call and does not wait for a signal that
    // the slide has ended.
    TCorsi_Viste::Scorri(tcAnimation, tiAnimation_Session, false);
    FView_Session_AddEdit->Animation_In_End();
}

// Runs when the session editor closes, saved or not, and slides the course page back in from the
// left.
void TFrame_Course_AddEdit::View_Session_Closed(bool ASaved, const QString& ASessionId) {
    if (FView_Session_AddEdit) FView_Session_AddEdit->Animation_Out_Start();
    TCorsi_Viste::Scorri(tcAnimation, tiAnimation_Course, true);
    if (FView_Session_AddEdit) FView_Session_AddEdit->Animation_Out_End();
    // The rows were kept while the session page was in front, so after a cancelled edit they need
    // no refill. After a save they are rebuilt from the course being edited and the saved session
    // is made current.
    if (ASaved) FView_Sessions->RefreshList_and_Select(ASessionId);
}
