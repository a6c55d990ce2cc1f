/*
 * Shows one session in input fields and hands their values to a TSession_EditController, which
 * holds the session being edited. SetModel has to come first, as it loads the controller and fills
 * the fields from it. The quick buttons change only the time fields, so the session itself stays
 * as it was until "Save" passes all four values to the controller. Both toolbar buttons end in
 * CloseTimer, which reports to the owner through FOnClose.
 */
#include "UI/Corsi/Frame_CouseSession_AddEdit_Unit.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <tuple>
#include <utility>

#include "Modelli/Base/Corsi_Unit.h"
#include "App/Corsi/Corsi_Edit_Logic_Unit.h"
#include "UI/Corsi/Corsi_Viste_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_CouseSession_AddEdit_Unit_detail {

// The button belongs to a_parent; the caller still has to place it in a row and connect it.
QPushButton* Rapido(const QString& a_testo, QWidget* a_parent) {
    auto* b = new QPushButton(a_testo, a_parent);
    b->setMinimumSize(64, 34);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace Frame_CouseSession_AddEdit_Unit_detail

namespace CSAE_D = Frame_CouseSession_AddEdit_Unit_detail;

TFrame_CouseSession_AddEdit::TFrame_CouseSession_AddEdit(QWidget* AOwner)
    : QWidget(AOwner), FController(std::make_unique<TSession_EditController>()) {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    sbtnToolbarTop_Cancel = TCorsi_Viste::PulsanteBarra(u"Annulla"_s, this);
    sbtnToolbarTop_Save = TCorsi_Viste::PulsanteBarra(u"Save"_s, this);
    rToolbarTop = TCorsi_Viste::BarraSuperiore(this, txtToolbarTop_Title, u"Sessione"_s, sbtnToolbarTop_Cancel,
                                               sbtnToolbarTop_Save);
    root->addWidget(rToolbarTop);

    auto* body = new QWidget(this);
    auto* centre = new QHBoxLayout(body);
    auto* fields = new QWidget(body);
    // The limited width, together with the equal stretches on both sides, keeps the form in the
    // middle of a wide window instead of pulling the fields across it.
    fields->setMaximumWidth(560);
    auto* form = new QFormLayout(fields);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(14);
    EditSessionName = new QLineEdit(fields);
    EditSessionName->setObjectName(u"EditSessionName"_s);
    DateEdit = new QDateEdit(fields);
    DateEdit->setObjectName(u"DateEdit"_s);
    DateEdit->setCalendarPopup(true);
    DateEdit->setDisplayFormat(u"ddd dd/MM/yyyy"_s);
    DateEdit->setMinimumWidth(160);
    TimeEditStart = new QTimeEdit(fields);
    TimeEditStart->setObjectName(u"TimeEditStart"_s);
    TimeEditEnd = new QTimeEdit(fields);
    TimeEditEnd->setObjectName(u"TimeEditEnd"_s);
    for (QTimeEdit* t : {TimeEditStart, TimeEditEnd}) {
        t->setDisplayFormat(u"HH:mm"_s);
        t->setMinimumSize(90, 34);
    }
    auto* startRow = new QHBoxLayout();
    startRow->addWidget(TimeEditStart);
    sbtnStartTime_SetTime_A = CSAE_D::Rapido(u"10:00"_s, fields);
    sbtnStartTime_SetTime_B = CSAE_D::Rapido(u"11:00"_s, fields);
    sbtnStartTime_SetTime_C = CSAE_D::Rapido(u"12:00"_s, fields);
    sbtnStartTime_SetTime_D = CSAE_D::Rapido(u"15:00"_s, fields);
    // Each button is paired with the hour it sets. The hour is not read from the caption, so the
    // two must be changed together: the button that says "15:00" is listed with 15.
    const std::pair<QPushButton*, int> ore[] = {{sbtnStartTime_SetTime_A, 10},
                                                {sbtnStartTime_SetTime_B, 11},
                                                {sbtnStartTime_SetTime_C, 12},
                                                {sbtnStartTime_SetTime_D, 15}};
    for (const auto& [b, h] : ore) {
        startRow->addWidget(b);
        // The hour is copied into the lambda, because the table is local to the constructor and is
        // gone by the time the button is clicked.
        connect(b, &QPushButton::clicked, this, [this, h = h] { StartTime_SetInUI_Timer(h); });
    }
    auto* endRow = new QHBoxLayout();
    endRow->addWidget(TimeEditEnd);
    sbtnEndTime_SetDuration_A = CSAE_D::Rapido(u"0:30"_s, fields);
    sbtnEndTime_SetDuration_B = CSAE_D::Rapido(u"1:00"_s, fields);
    sbtnEndTime_SetDuration_C = CSAE_D::Rapido(u"1:30"_s, fields);
    sbtnEndTime_SetDuration_D = CSAE_D::Rapido(u"2:00"_s, fields);
    // Hours and minutes are kept apart, as the controller expects them: "1:30" is listed as 1 and
    // 30, "0:30" as 0 and 30. Captions and numbers must agree here too.
    const std::tuple<QPushButton*, int, int> durate[] = {{sbtnEndTime_SetDuration_A, 0, 30},
                                                         {sbtnEndTime_SetDuration_B, 1, 0},
                                                         {sbtnEndTime_SetDuration_C, 1, 30},
                                                         {sbtnEndTime_SetDuration_D, 2, 0}};
    for (const auto& [b, hh, mm] : durate) {
        endRow->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, hh = hh, mm = mm] { EndTime_Duration_SetInUI_Timer(hh, mm); });
    }
    form->addRow(u"Sessione"_s, EditSessionName);
    form->addRow(u"Data"_s, DateEdit);
    form->addRow(u"Ora iniziale"_s, startRow);
    form->addRow(u"Ora finale"_s, endRow);
    centre->addStretch(1);
    centre->addWidget(fields, 0, Qt::AlignTop);
    centre->addStretch(1);
    root->addWidget(body, 1);

    connect(sbtnToolbarTop_Cancel, &QPushButton::clicked, this, [this] { CloseTimer(false); });
    connect(sbtnToolbarTop_Save, &QPushButton::clicked, this, [this] { CloseTimer(true); });
}

// Clears the callback so that nothing still running during destruction calls back into the owner.
TFrame_CouseSession_AddEdit::~TFrame_CouseSession_AddEdit() { FOnClose = nullptr; }

TCorso_Sessione* TFrame_CouseSession_AddEdit::ModelEdit() const { return FController->ModelEdit(); }

// Also makes the kept editor ready for another use by clearing the closing flag; without that, the
// buttons would stay blocked after the first closing. The controller is loaded before the fields
// because they are filled from it. If it raises for an unknown key, the title and fields keep
// their former content.
void TFrame_CouseSession_AddEdit::SetModel(TCorso* ACourse, const QString& ASessionId) {
    FClose_TimerExecuting = false;
    FController->SetModel(ACourse, ASessionId);
    FIsEdit = ASessionId != kAddSession;
    txtToolbarTop_Title->setText(FIsEdit ? u"Modifica sessione"_s : u"Nuova sessione"_s);
    DateEdit->setDate(DateTimeCore::ToQDate(FController->Day()));
    TimeEditStart->setTime(FController->StartTime());
    TimeEditEnd->setTime(FController->EndTime());
    EditSessionName->setText(FController->ModelEdit()->SessionName);
}

// The times are read when the timer fires, not at the click, so a change made in between is taken
// into account. StartHour receives both times and both are written back, since a new start may
// also affect the end.
void TFrame_CouseSession_AddEdit::StartTime_SetInUI_Timer(int a_hour) {
    TTimerOneShot::Start(40, this, [this, a_hour] {
        QTime s = TimeEditStart->time(), e = TimeEditEnd->time();
        TSession_EditController::StartHour(a_hour, s, e);
        TimeEditStart->setTime(s);
        TimeEditEnd->setTime(e);
    });
}

void TFrame_CouseSession_AddEdit::EndTime_Duration_SetInUI_Timer(int a_hours, int a_minutes) {
    TTimerOneShot::Start(40, this, [this, a_hours, a_minutes] {
        QTime e = TimeEditEnd->time();
        // The start is passed as a temporary value, so only the end can change. The button "1:30"
        // arrives here as a_hours 1 and a_minutes 30.
        TSession_EditController::Duration(a_hours, a_minutes, TimeEditStart->time(), e);
        TimeEditEnd->setTime(e);
    });
}

// Hands ChiusuraDifferita two steps: the first takes the fields into the session and returns the
// controller's answer, the second tells the owner. The closing flag goes along with them and stays
// in this object, where SetModel resets it.
void TFrame_CouseSession_AddEdit::CloseTimer(bool ASave) {
    TCorsi_Viste::ChiusuraDifferita(
        u"Corsi.Sessione.Chiudi"_s, this, FClose_TimerExecuting, ASave,
        [this] {
            return FController->Save(EditSessionName->text(), DateTimeCore::FromQDate(DateEdit->date()),
                                     TimeEditStart->time(), TimeEditEnd->time());
        },
        [this, ASave] {
            // The key is taken from the edited session, not from the argument of SetModel, which
            // is only "ADD_SESSION" for a new one. Without a session the owner gets an empty key.
            const QString key = FController->ModelEdit() ? FController->ModelEdit()->SessionId : QString();
            if (FOnClose) FOnClose(ASave, key);
        });
}
