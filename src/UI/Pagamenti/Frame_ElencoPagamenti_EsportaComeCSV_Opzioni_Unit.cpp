/*
 * Shows the options of the payments export in controls and hands them back to the controller,
 * which holds the copy that is saved and executed. Prepare writes the options into the controls;
 * Cancel and Export first read the controls back. Both buttons act from a one-shot timer and do
 * nothing while FInCorso is set, which lasts from the call of Execute until its callback or a
 * refused start. The frame does not close itself but calls FOnCloseProc.
 */
#include "UI/Pagamenti/Frame_ElencoPagamenti_EsportaComeCSV_Opzioni_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "App/Pagamenti/ElencoPagamenti_EsportaComeCSV_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ElencoPagamenti_EsportaComeCSV_Opzioni_Unit_detail {

QDate ToQDate(TDateTime a_d) {
    // A value of 0 or less means that no day is stored; a date editor always shows some date, so
    // it gets today's.
    if (a_d <= 0) return QDate::currentDate();
    return QDate(DateTimeCore::YearOf(a_d), DateTimeCore::MonthOf(a_d), DateTimeCore::DayOf(a_d));
}

TDateTime FromQDate(const QDate& a_d) {
    // An invalid date becomes 0, which ToQDate in turn reads as no stored day.
    return a_d.isValid() ? DateTimeCore::EncodeDate(a_d.year(), a_d.month(), a_d.day()) : TDateTime(0);
}

QLabel* Sezione(const QString& a_text, QWidget* a_parent) {
    auto* l = new QLabel(a_text, a_parent);
    l->setStyleSheet(u"font-weight:bold;color:#128AFF;margin-top:8px;"_s);
    return l;
}

}  // namespace Frame_ElencoPagamenti_EsportaComeCSV_Opzioni_Unit_detail

namespace FEPO_D = Frame_ElencoPagamenti_EsportaComeCSV_Opzioni_Unit_detail;

TFrame_ElencoPagamenti_EsportaComeCSV_Opzioni::TFrame_ElencoPagamenti_EsportaComeCSV_Opzioni(QWidget* a_owner)
    : QWidget(a_owner), FCtrl(std::make_unique<TElencoPagamenti_EsportaComeCSV_Controller>()) {
    setObjectName(u"Frame_ElencoPagamenti_EsportaComeCSV_Opzioni"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_ElencoPagamenti_EsportaComeCSV_Opzioni{background:white;border-radius:6px;}"_s);
    setFixedSize(460, 380);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(24, 16, 24, 16);
    auto* title = new QLabel(u"Esporta elenco pagamenti"_s, this);
    title->setStyleSheet(u"font-size:18px;font-weight:bold;"_s);
    v->addWidget(title);

    v->addWidget(FEPO_D::Sezione(u"Intervallo di date"_s, this));
    auto* f1 = new QFormLayout();
    cbDateStart = new QComboBox(this);
    cbDateStart->addItems({u"Nessun filtro"_s, u"A partire da"_s});
    DateEditDateStart = new QDateEdit(this);
    DateEditDateStart->setCalendarPopup(true);
    DateEditDateStart->setDisplayFormat(u"dd/MM/yyyy"_s);
    auto* r1 = new QHBoxLayout();
    r1->addWidget(cbDateStart, 1);
    r1->addWidget(DateEditDateStart, 1);
    f1->addRow(u"Data iniziale"_s, r1);
    cbDateEnd = new QComboBox(this);
    cbDateEnd->addItems({u"Nessun filtro"_s, u"Fino a (incluso)"_s});
    DateEditDateEnd = new QDateEdit(this);
    DateEditDateEnd->setCalendarPopup(true);
    DateEditDateEnd->setDisplayFormat(u"dd/MM/yyyy"_s);
    auto* r2 = new QHBoxLayout();
    r2->addWidget(cbDateEnd, 1);
    r2->addWidget(DateEditDateEnd, 1);
    f1->addRow(u"Data finale"_s, r2);
    v->addLayout(f1);

    v->addWidget(FEPO_D::Sezione(u"Altre opzioni"_s, this));
    CheckBoxIncludiPrenotazioniAnnullate = new QCheckBox(u"Includi pagamenti in prenotazioni annullate"_s, this);
    v->addWidget(CheckBoxIncludiPrenotazioniAnnullate);
    auto* f2 = new QFormLayout();
    cbGroupBy = new QComboBox(this);
    cbGroupBy->addItems({u"Data operazione"_s, u"Ospite"_s});
    f2->addRow(u"Raggruppa per"_s, cbGroupBy);
    v->addLayout(f2);
    v->addStretch();

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    btnDialogCancel = new QPushButton(u"Annulla"_s, this);
    btnDialogExecute = new QPushButton(u"Esporta"_s, this);
    btnDialogExecute->setDefault(true);
    for (QPushButton* b : {btnDialogCancel, btnDialogExecute}) {
        b->setMinimumSize(110, 36);
        buttons->addWidget(b);
    }
    v->addLayout(buttons);

    // Both boxes share this handler, and it also runs when ScriviControlli changes an index, not
    // only when the user does.
    const auto aggiorna = [this] { TTimerOneShot::Start(1, this, [this] { UpdateDateEdits(); }); };
    connect(cbDateStart, &QComboBox::currentIndexChanged, this, aggiorna);
    connect(cbDateEnd, &QComboBox::currentIndexChanged, this, aggiorna);
    connect(btnDialogCancel, &QPushButton::clicked, this, [this] { btnDialogCancelClick(); });
    connect(btnDialogExecute, &QPushButton::clicked, this, [this] { btnDialogExecuteClick(); });
    UpdateDateEdits();
}

// Defined here because the header only forward-declares the controller, and unique_ptr needs the
// complete type to delete it.
TFrame_ElencoPagamenti_EsportaComeCSV_Opzioni::~TFrame_ElencoPagamenti_EsportaComeCSV_Opzioni() = default;

void TFrame_ElencoPagamenti_EsportaComeCSV_Opzioni::UpdateDateEdits() {
    // Index 1 is the entry with a bound in both boxes. With index 0 the editor keeps its date but
    // cannot be changed.
    DateEditDateStart->setEnabled(cbDateStart->currentIndex() == 1);
    DateEditDateEnd->setEnabled(cbDateEnd->currentIndex() == 1);
}

void TFrame_ElencoPagamenti_EsportaComeCSV_Opzioni::ScriviControlli() {
    const TElencoPagamenti_EsportaComeCSV_Opzioni& o = FCtrl->Opzioni();
    cbDateStart->setCurrentIndex(o.FiltroDataIniziale ? 1 : 0);
    DateEditDateStart->setDate(FEPO_D::ToQDate(o.DataIniziale));
    cbDateEnd->setCurrentIndex(o.FiltroDataFinale ? 1 : 0);
    DateEditDateEnd->setDate(FEPO_D::ToQDate(o.DataFinale));
    CheckBoxIncludiPrenotazioniAnnullate->setChecked(o.IncludiAnnullate);
    cbGroupBy->setCurrentIndex(o.GroupBy == 1 ? 1 : 0);
    // Called directly because setCurrentIndex sends no signal when the index stays the same.
    UpdateDateEdits();
}

// The days are read even when their filter is off, so a chosen day is kept beside the switched-off
// flag.
void TFrame_ElencoPagamenti_EsportaComeCSV_Opzioni::LeggiControlli() {
    TElencoPagamenti_EsportaComeCSV_Opzioni& o = FCtrl->Opzioni();
    o.FiltroDataIniziale = cbDateStart->currentIndex() == 1;
    o.DataIniziale = FEPO_D::FromQDate(DateEditDateStart->date());
    o.FiltroDataFinale = cbDateEnd->currentIndex() == 1;
    o.DataFinale = FEPO_D::FromQDate(DateEditDateEnd->date());
    o.IncludiAnnullate = CheckBoxIncludiPrenotazioniAnnullate->isChecked();
    o.GroupBy = cbGroupBy->currentIndex() == 1 ? 1 : 0;
}

void TFrame_ElencoPagamenti_EsportaComeCSV_Opzioni::Prepare(std::shared_ptr<const TElencoPagamenti> a_elenco) {
    FCtrl->Prepare(std::move(a_elenco));
    ScriviControlli();
}

void TFrame_ElencoPagamenti_EsportaComeCSV_Opzioni::btnDialogCancelClick() {
    TTimerOneShot::Start(1, this, [this] {
        // While an export runs the frame stays open, since the export's callback still works on
        // it. Otherwise cancelling gives up the export but saves the choices.
        if (FInCorso) return;
        LeggiControlli();
        (void)FCtrl->SaveOptions();
        if (FOnCloseProc) FOnCloseProc();
    });
}

void TFrame_ElencoPagamenti_EsportaComeCSV_Opzioni::btnDialogExecuteClick() {
    TTimerOneShot::Start(1, this, [this] {
        // Tested inside the timer's callback rather than at the click: if two quick clicks have
        // started two timers, the second finds the flag set by the first.
        if (FInCorso) return;
        LeggiControlli();
        QString msg;
        TElencoPagamenti_EsportaComeCSV_Fuoco fuoco = TElencoPagamenti_EsportaComeCSV_Fuoco::eef_Nessuno;
        // Set before Execute because the callback clears it; set afterwards, it would stay true if
        // the callback had already run.
        FInCorso = true;
        const bool avviata = FCtrl->Execute(
            this,
            [this](bool a_chiudi, const QString& a_messaggio) {
                // The result arrives through the callback's own parameters; msg and fuoco are
                // locals of the surrounding call and serve only a start that is refused.
                FInCorso = false;
                if (!a_messaggio.isEmpty())
                    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_messaggio);
                if (a_chiudi && FOnCloseProc) FOnCloseProc();
            },
            msg, fuoco);
        if (avviata) return;
        // A refused start takes the flag back here, so the user can correct the options and try
        // again. The focus moves to the date concerned before the message appears.
        FInCorso = false;
        if (fuoco == TElencoPagamenti_EsportaComeCSV_Fuoco::eef_DataIniziale) DateEditDateStart->setFocus();
        else if (fuoco == TElencoPagamenti_EsportaComeCSV_Fuoco::eef_DataFinale) DateEditDateEnd->setFocus();
        if (!msg.isEmpty())
            if (auto d = TDialogService::Get()) d->MostraMessaggio(msg);
    });
}
