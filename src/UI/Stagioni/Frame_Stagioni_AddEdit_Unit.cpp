/*
 * Edits the name, dates and colour of one season on a private copy, and writes the copy to the
 * original only when validation passes. ImpostaModello makes the copy and
 * AnimazioneDiAperturaTerminata then fills the controls through ModelToView. From there each date
 * change corrects the other date if needed, checks the range and redraws a calendar preview.
 * FModelToView_Executing marks changes made by the code itself, so the date handlers ignore them.
 * Both toolbar buttons go through DoClose_Timer, which waits briefly, saves if asked and reports
 * the close. The last function assembles the list screen for the same seasons.
 */
#include "UI/Stagioni/Frame_Stagioni_AddEdit_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <exception>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Kit/Frame_SelezionaColore_Elenco_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/ListView_Row_ViewModel_Helper_Unit.h"
#include "UI/Kit/TQBX_VirtualKeyboardUtils_Unit.h"
#include "Modelli/Prezzi/SeasonsRepository_Unit.h"
#include "Modelli/Base/ServiceIID_Unit.h"
#include "Foundation/ServicesDiscovery_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Modelli/Listini/TStagione_ViewModel_Unit.h"
#include "Modelli/Disegno/TStagioni_Bitmap_Settimanale_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Stagioni_AddEdit_Unit_detail {

// The card margins of 14 on each side leave 412 of these 440 pixels, enough for the 400-pixel
// calendar.
constexpr int kContentWidth = 440;
constexpr int kCalendarWidth = 400;
const QDate kNoDate(1899, 12, 30);  // the day the date value 0 stands for: "not set"

// Returns the card and, through a_lay, the layout its content goes into; the incoming value of
// a_lay is overwritten. The card belongs to a_parent.
QWidget* Card(QWidget* a_parent, const QString& a_name, QVBoxLayout*& a_lay) {
    auto* c = new QWidget(a_parent);
    c->setObjectName(a_name);
    c->setAttribute(Qt::WA_StyledBackground, true);
    // The rule selects by object name, so the border stays on the card and is not inherited by the
    // widgets inside it.
    c->setStyleSheet(u"#%1{background:white;border:1px solid #DADADA;border-radius:8px;}"_s.arg(a_name));
    a_lay = new QVBoxLayout(c);
    a_lay->setContentsMargins(14, 10, 14, 12);
    a_lay->setSpacing(6);
    return c;
}

QLabel* Caption(QWidget* a_parent, const QString& a_name) {
    auto* l = new QLabel(a_parent);
    l->setObjectName(a_name);
    l->setStyleSheet(u"color:#1452A2;font-size:13px;font-weight:bold;background:transparent;border:none;"_s);
    return l;
}

QDateEdit* DateEdit(QWidget* a_parent, const QString& a_name) {
    auto* d = new QDateEdit(a_parent);
    d->setObjectName(a_name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(u"ddd dd/MM/yyyy"_s);
    // QDateEdit shows its special text when the date equals the minimum. With kNoDate as the
    // minimum, an unset date therefore shows that text instead of 30/12/1899.
    d->setMinimumDate(kNoDate);
    d->setSpecialValueText(TTraduci::Id(490));
    d->setMinimumHeight(34);
    d->setStyleSheet(u"QDateEdit{border:1px solid #C8C8C8;border-radius:4px;padding:2px 8px;font-size:14px;background:white;}"_s);
    return d;
}

// Inverse of ToEdit: an invalid date, or one not later than kNoDate, becomes 0, the value the rest
// of the form tests for "not set".
TDateTime FromEdit(const QDateEdit* a_edit) {
    const QDate d = a_edit->date();
    return (!d.isValid() || d <= kNoDate) ? 0 : DateTimeCore::FromQDate(d);
}

void ToEdit(QDateEdit* a_edit, TDateTime a_value) {
    // The time of day is dropped: 45000.75 shows as day 45000. Zero and negative values select
    // kNoDate and so display as not set.
    a_edit->setDate(a_value > 0 ? DateTimeCore::ToQDate(std::trunc(a_value)) : kNoDate);
}

// A label that reports its clicks (the red "!" row).
class TClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    // May stay empty; clicks are then ignored.
    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* a_event) override {
        QLabel::mouseReleaseEvent(a_event);
        if (OnClick && a_event->button() == Qt::LeftButton) OnClick();
    }
};

}  // namespace Frame_Stagioni_AddEdit_Unit_detail

namespace Frame_Stagioni_AddEdit_D = Frame_Stagioni_AddEdit_Unit_detail;

TFrame_Stagione_AddEdit::TFrame_Stagione_AddEdit(QWidget* a_owner) : QWidget(a_owner) {
    namespace D = Frame_Stagioni_AddEdit_D;
    static int s_count = 0;
    // The counter only grows, so each instance gets a different object name: the first ends in 1,
    // the second in 2.
    setObjectName(u"Frame_Stagione_AddEdit"_s + QString::number(++s_count));
    // Identifies this view in the close message that ChiudiView sends when no callback is set.
    FUniqueViewId = TQBX_GUIDHelper::NewGUID_AsString();
    FValidazioneEditazione = std::make_unique<TValidazioneEditazione>();
    FQuadratini = std::make_unique<TStagioni_Bitmap_Settimanale>();
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_Stagione_AddEdit{background:#F4F4F4;}"_s);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    tbSuperiore = new TKitToolbar(this, 44);
    tbSuperiore->setObjectName(u"tbSuperiore"_s);
    tbSuperiore->SetColoreLinea(0xFFD0D0D0);
    tbSuperiore->SetTitoloGrassetto();
    QFont tf = tbSuperiore->Titolo()->font();
    tf.setBold(true);
    tf.setPixelSize(16);
    tbSuperiore->Titolo()->setFont(tf);
    sbtnAnnulla = tbSuperiore->CreaPulsante(u"sbtnAnnulla"_s, 0xFF808080);
    sbtnIndietro = tbSuperiore->CreaPulsante(u"sbtnIndietro"_s, 0xFF1E90FF);
    tbSuperiore->SetPulsanteSinistro(sbtnAnnulla);
    tbSuperiore->SetPulsanteDestro(sbtnIndietro);
    root->addWidget(tbSuperiore);

    rSfondo = new QWidget(this);
    rSfondo->setObjectName(u"rSfondo"_s);
    auto* sl = new QVBoxLayout(rSfondo);
    sl->setContentsMargins(0, 0, 0, 0);
    VertScrollBox1 = new QScrollArea(rSfondo);
    VertScrollBox1->setObjectName(u"VertScrollBox1"_s);
    VertScrollBox1->setFrameShape(QFrame::NoFrame);
    // The content takes the viewport's width, and the two stretches around the fixed-width column
    // keep it centred. Content higher than the viewport scrolls vertically.
    VertScrollBox1->setWidgetResizable(true);
    VertScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    VertScrollBox1->setStyleSheet(u"QScrollArea{background:transparent;}"_s);
    auto* content = new QWidget(VertScrollBox1);
    content->setObjectName(u"content"_s);
    content->setStyleSheet(u"#content{background:#F4F4F4;}"_s);
    auto* centre = new QHBoxLayout(content);
    centre->setContentsMargins(0, 12, 0, 12);
    auto* column = new QWidget(content);
    column->setFixedWidth(D::kContentWidth);
    auto* cl = new QVBoxLayout(column);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(12);
    centre->addStretch(1);
    centre->addWidget(column);
    centre->addStretch(1);

    // Name.
    QVBoxLayout* nl = nullptr;
    QWidget* rNome = D::Card(column, u"rNome"_s, nl);
    lblNome = D::Caption(rNome, u"lblNome"_s);
    nl->addWidget(lblNome);
    edtNome = new QLineEdit(rNome);
    edtNome->setObjectName(u"edtNome"_s);
    edtNome->setMaxLength(80);
    edtNome->setClearButtonEnabled(true);
    edtNome->setMinimumHeight(34);
    edtNome->setStyleSheet(u"QLineEdit{border:1px solid #C8C8C8;border-radius:4px;padding:2px 8px;font-size:15px;background:white;}"
                           u"QLineEdit:focus{border-color:#1E90FF;}"_s);
    nl->addWidget(edtNome);
    cl->addWidget(rNome);

    // Dates.
    QVBoxLayout* dl = nullptr;
    rDates = D::Card(column, u"rDates"_s, dl);
    auto* head = new QHBoxLayout();
    lblDates = D::Caption(rDates, u"lblDates"_s);
    sbtnDatesError = new QToolButton(rDates);
    sbtnDatesError->setObjectName(u"sbtnDatesError"_s);
    sbtnDatesError->setText(u"i"_s);
    sbtnDatesError->setFixedSize(24, 24);
    sbtnDatesError->setStyleSheet(u"QToolButton{background:#E53935;color:white;border:none;border-radius:12px;font-weight:bold;}"_s);
    sbtnDatesError->setCursor(Qt::PointingHandCursor);
    // Shown by VerificaDate only while there is a message to read.
    sbtnDatesError->hide();
    head->addWidget(lblDates);
    head->addStretch(1);
    head->addWidget(sbtnDatesError);
    dl->addLayout(head);
    auto* grid = new QHBoxLayout();
    auto* colDa = new QVBoxLayout();
    lblDa = new QLabel(rDates);
    lblDa->setStyleSheet(u"color:#505050;border:none;"_s);
    dateEditDA = D::DateEdit(rDates, u"dateEditDA"_s);
    colDa->addWidget(lblDa);
    colDa->addWidget(dateEditDA);
    auto* colA = new QVBoxLayout();
    lblA = new QLabel(rDates);
    lblA->setStyleSheet(u"color:#505050;border:none;"_s);
    dateEditA = D::DateEdit(rDates, u"dateEditA"_s);
    colA->addWidget(lblA);
    colA->addWidget(dateEditA);
    grid->addLayout(colDa, 1);
    grid->addLayout(colA, 1);
    dl->addLayout(grid);
    txtGGValue = new QLabel(rDates);
    txtGGValue->setObjectName(u"txtGGValue"_s);
    txtGGValue->setStyleSheet(u"color:#303030;font-size:14px;border:none;"_s);
    dl->addWidget(txtGGValue);
    auto* err = new D::TClickLabel(rDates);
    err->setObjectName(u"txtValidazioneDate"_s);
    err->setAlignment(Qt::AlignCenter);
    err->setStyleSheet(u"color:white;background:#E53935;font-size:18px;font-weight:bold;border:none;border-radius:4px;"_s);
    err->setCursor(Qt::PointingHandCursor);
    // One pixel is the resting height; VerificaDate raises it to 32 for an error and lowers it
    // again.
    err->setFixedHeight(1);
    err->OnClick = [this] { sbtnDatesErrorClick(); };
    txtValidazioneDate = err;
    dl->addWidget(txtValidazioneDate);
    imgQuadratini = new QLabel(rDates);
    imgQuadratini->setObjectName(u"imgQuadratini"_s);
    imgQuadratini->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    imgQuadratini->setStyleSheet(u"border:none;"_s);
    // Takes no room until AggiornaCalendario has an image to show.
    imgQuadratini->setFixedHeight(0);
    dl->addWidget(imgQuadratini);
    cl->addWidget(rDates);

    // Colour.
    QVBoxLayout* kl = nullptr;
    QWidget* rColor = D::Card(column, u"rColor"_s, kl);
    lblColor = D::Caption(rColor, u"lblColor"_s);
    kl->addWidget(lblColor);
    Circle2 = new QPushButton(rColor);
    Circle2->setObjectName(u"Circle2"_s);
    Circle2->setFixedSize(56, 56);
    Circle2->setCursor(Qt::PointingHandCursor);
    kl->addWidget(Circle2, 0, Qt::AlignLeft);
    cl->addWidget(rColor);
    cl->addStretch(1);

    // Done after the layout has been installed on the content, as QScrollArea expects. From here
    // the scroll area owns it.
    VertScrollBox1->setWidget(content);
    sl->addWidget(VertScrollBox1);
    root->addWidget(rSfondo, 1);

    lblNome->setText(TTraduci::Id(1771));
    lblDates->setText(TTraduci::Id(1772));
    lblColor->setText(TTraduci::Id(158));
    // No model is set yet, so the circle starts in the neutral grey used for colour 0.
    ImpostaColoreCerchio(0);
    Traduci();

    connect(sbtnIndietro, &QToolButton::clicked, this, [this] { sbtnIndietroClick(); });
    connect(sbtnAnnulla, &QToolButton::clicked, this, [this] { sbtnAnnullaClick(); });
    connect(sbtnDatesError, &QToolButton::clicked, this, [this] { sbtnDatesErrorClick(); });
    connect(Circle2, &QPushButton::clicked, this, [this] { Circle2Click(); });
    // The date signals are connected last, so setting up the controls above does not run the
    // handlers while the form is half built.
    connect(dateEditDA, &QDateEdit::dateChanged, this, [this] {
        TUIExceptionGuard::Esegui(u"Stagione.DataDa"_s, [this] { DateDAChanged(); });
    });
    connect(dateEditA, &QDateEdit::dateChanged, this, [this] {
        TUIExceptionGuard::Esegui(u"Stagione.DataA"_s, [this] { DateAChanged(); });
    });
    // Enter in the name field only gives up the focus; it neither saves nor closes.
    connect(edtNome, &QLineEdit::returnPressed, edtNome, [this] { edtNome->clearFocus(); });
}

// A caller may already have run the same cleanup; FLiberato makes the second run do nothing.
TFrame_Stagione_AddEdit::~TFrame_Stagione_AddEdit() { PrimaDiChiamareFree(); }

// Run by the constructor and again before each entrance, so these texts are looked up afresh
// whenever the view is brought in.
void TFrame_Stagione_AddEdit::Traduci() {
    tbSuperiore->Titolo()->setText(TTraduci::Id(499));
    sbtnIndietro->setText(TTraduci::Id(497));
    sbtnAnnulla->setText(TTraduci::Id(498));
    edtNome->setPlaceholderText(TTraduci::Id(501));
    lblDa->setText(TTraduci::Id(70));
    lblA->setText(TTraduci::Id(71));
}

// The controls, not the model copy, hold the current dates until saving. A result of 0 means not
// set.
TDateTime TFrame_Stagione_AddEdit::DataDa() const { return Frame_Stagioni_AddEdit_D::FromEdit(dateEditDA); }
TDateTime TFrame_Stagione_AddEdit::DataA() const { return Frame_Stagioni_AddEdit_D::FromEdit(dateEditA); }

// Loads the list anew at each call and gives it to the caller, who may change it freely. The
// result is null when the service is missing or when reading throws; each caller has to handle
// that.
std::unique_ptr<TStagioni> TFrame_Stagione_AddEdit::LeggiStagioni() const {
    try {
        auto repo = TServicesDiscovery::CreateValidService<ISeasonsRepository_LocalJSONFile>(
            ServiceIID::ISeasonsRepository_LocalJSONFile);
        return repo ? repo->SelectAll() : nullptr;
    } catch (const std::exception& e) {
        TUIExceptionGuard::Registra(u"Stagione.LeggiStagioni"_s, QString::fromUtf8(e.what()));
        return nullptr;
    }
}

// Keeps a plain pointer to the original and works on a deep clone, so cancelling needs no undo.
// The original must stay alive until the save. Null, or an object of another type, leaves no copy,
// and saving is then refused. The controls are not filled here.
void TFrame_Stagione_AddEdit::ImpostaModello(TObject* a_modello) {
    CheckMainThread();
    FModel_Originale_Weak = dynamic_cast<TStagione*>(a_modello);
    FModel_Copia.reset();
    if (FModel_Originale_Weak) FModel_Copia = FModel_Originale_Weak->DeepClone();
    FPulsanteIndietro_InCorso = false;
}

void TFrame_Stagione_AddEdit::ImpostaColoreCerchio(uint32_t a_colore) {
    // Zero counts as "no colour" and gives light grey. Other values carry their alpha in the top
    // byte, so 0xFF1E90FF is opaque and goes into the style sheet as #ff1e90ff.
    const QColor c = a_colore ? QColor::fromRgba(a_colore) : QColor(0xE0, 0xE0, 0xE0);
    Circle2->setStyleSheet(u"QPushButton{background:%1;border:3px solid #B0B0B0;border-radius:28px;}"_s.arg(c.name(QColor::HexArgb)));
}

void TFrame_Stagione_AddEdit::ModelToView() {
    namespace D = Frame_Stagioni_AddEdit_D;
    // Without the flag, setting the first date could spoil the second. If the controls hold 1 to
    // 10 January and the model 5 to 20 February, the new start lies after the old end, and
    // DateDAChanged would react before the real end is set.
    FModelToView_Executing = true;
    if (FModel_Copia) {
        edtNome->setText(FModel_Copia->Nome());
        D::ToEdit(dateEditDA, FModel_Copia->DataDa());
        D::ToEdit(dateEditA, FModel_Copia->DataA());
        // The date handlers are muted at this point, so the day count and the check are called
        // explicitly.
        AggiornaGG();
        VerificaDate();
        ImpostaColoreCerchio(FModel_Copia->Colore());
    } else {
        edtNome->clear();
    }
    FModelToView_Executing = false;
    // Has to come after the flag is cleared, because AggiornaCalendario returns at once while it
    // is set.
    AggiornaCalendario();
    if (edtNome->text().isEmpty()) {
        const QPointer<QLineEdit> edit(edtNome);
        // An empty name takes the focus after 100 ms. The field may be deleted, disabled or hidden
        // by then, so the guarded pointer and both states are checked when the timer fires.
        TTimerOneShot::Start(100, this, [edit] {
            if (edit && edit->isEnabled() && edit->isVisible()) edit->setFocus();
        });
    }
}

void TFrame_Stagione_AddEdit::AggiornaGG() {
    txtGGValue->setText(TStagioni_ViewModel_Factory::GiorniText(TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(DataDa(), DataA())));
}

// Checks the order of the dates first and, only if that holds, the overlap with the stored
// seasons; then it switches the error widgets on or off. It only informs: saving runs its own
// checks in PuoiSalvareViewNelModello.
void TFrame_Stagione_AddEdit::VerificaDate() {
    TValidazioneEditazione messaggi;
    const TDateTime da = DataDa();
    const TDateTime a = DataA();
    bool ok = true;
    // A date of 0 is not set and takes no part in the order check. With 45010 and 45000 the start
    // is later, so the message is added and the overlap check is skipped.
    if (da != 0 && a != 0 && da > a) {
        messaggi.Add(TTraduci::Id(505), 0);
        ok = false;
    } else if (FModel_Copia) {
        if (const std::unique_ptr<TStagioni> seasons = LeggiStagioni()) {
            QString testo;
            // The season's own id goes along so that its stored version can be told from the
            // others; testo receives the details for the message. If the list could not be read,
            // this check is skipped.
            if (!seasons->DeterminaSeDateUnivoche(da, a, FModel_Copia->StagioneId(), testo)) {
                messaggi.Add(TTraduci::Id(506) + u"\n\n"_s + testo, 0);
                ok = false;
            }
        }
    }
    if (ok) {
        FTestoValidazioneDate.clear();
        sbtnDatesError->hide();
        txtValidazioneDate->clear();
        txtValidazioneDate->setStyleSheet(u"background:transparent;border:none;"_s);
        txtValidazioneDate->setFixedHeight(1);
    } else {
        // The row shows only "!"; the full text is kept for sbtnDatesErrorClick.
        FTestoValidazioneDate = messaggi.GetText();
        sbtnDatesError->show();
        txtValidazioneDate->setText(u"!"_s);
        txtValidazioneDate->setStyleSheet(
            u"color:white;background:#E53935;font-size:18px;font-weight:bold;border:none;border-radius:4px;"_s);
        txtValidazioneDate->setFixedHeight(32);
    }
    RiallineaContenuto();
}

void TFrame_Stagione_AddEdit::RiallineaContenuto() {
    // The rows change height: lay the card and the scrolled column out again at once.
    if (rDates && rDates->layout()) rDates->layout()->activate();
    // The card is laid out before the column because the column takes the card's new height into
    // account.
    if (QWidget* content = VertScrollBox1 ? VertScrollBox1->widget() : nullptr)
        if (content->layout()) content->layout()->activate();
}

// Draws the stored seasons together with the values now in the form, so the user sees the effect
// before saving. The changes go into a freshly loaded list that is dropped at the end; nothing is
// written to the repository.
void TFrame_Stagione_AddEdit::AggiornaCalendario() {
    namespace D = Frame_Stagioni_AddEdit_D;
    if (FModelToView_Executing || !FModel_Copia) return;
    const TDateTime da = DataDa();
    const TDateTime a = DataA();
    // Ranges of more than 360 days get no calendar: 360 is still drawn, 361 clears the image and
    // folds the row to height 0.
    if (TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(da, a) > 360) {
        FAltezzaCalendario = 0;
        FCalendarioImmagine = QImage();
        imgQuadratini->clear();
        imgQuadratini->setFixedHeight(0);
        RiallineaContenuto();
        return;
    }
    std::unique_ptr<TStagioni> seasons = LeggiStagioni();
    // With no stored list the preview still works and shows just this season.
    if (!seasons) seasons = std::make_unique<TStagioni>();
    TStagione* entry = seasons->Find(FModel_Copia->StagioneId());
    // A new season has no id or is not in the list, so a temporary entry with a generated id
    // stands in for it. That id is not put into the model copy.
    if (!entry || FModel_Copia->StagioneId().isEmpty()) {
        auto fresh = std::make_unique<TStagione>();
        fresh->SetStagioneId(TQBX_GUIDHelper::NewGUID_AsString());
        // The pointer is taken before the move, which leaves fresh empty; afterwards the list owns
        // the entry.
        entry = fresh.get();
        (void)seasons->Add(std::move(fresh));
    }
    entry->SetNome(edtNome->text());
    entry->SetDataDa(da);
    entry->SetDataA(a);
    // The colour comes from the copy because Circle2Click writes it there directly, while name and
    // dates still live in the controls.
    entry->SetColore(FModel_Copia->Colore());
    // Built only after the entry has its edited values, since the expansion is made from the list.
    // The entry's id tells the drawing which season is being edited.
    const TStagioneEspansa_List expanded(seasons.get());
    const int h = FQuadratini->AggiornaDisegno(&expanded, FCalendarioImmagine, D::kCalendarWidth, entry->StagioneId());
    // The label keeps at least one pixel even if the drawing reports height 0.
    FAltezzaCalendario = std::max(h, 1);
    imgQuadratini->setPixmap(QPixmap::fromImage(FCalendarioImmagine));
    imgQuadratini->setFixedHeight(FAltezzaCalendario);
    RiallineaContenuto();
}

// If the start passes the end, the end is pulled along: start 10 June with end 5 June gives end 10
// June. An unset date is left alone. The range is therefore in order before it is checked and
// drawn.
void TFrame_Stagione_AddEdit::DateDAChanged() {
    namespace D = Frame_Stagioni_AddEdit_D;
    if (FModelToView_Executing) return;
    const TDateTime da = DataDa();
    const TDateTime a = DataA();
    if (da != 0 && a != 0 && da > a) {
        // Changing the other control emits its own signal. The flag stops DateAChanged from
        // running inside this handler, so the updates below happen once.
        FModelToView_Executing = true;
        D::ToEdit(dateEditA, da);
        FModelToView_Executing = false;
    }
    AggiornaGG();
    VerificaDate();
    AggiornaCalendario();
}

// Mirror of DateDAChanged: here the end was edited, so the start gives way. End 5 June with start
// 10 June gives start 5 June, and the date just typed is never the one that changes.
void TFrame_Stagione_AddEdit::DateAChanged() {
    namespace D = Frame_Stagioni_AddEdit_D;
    if (FModelToView_Executing) return;
    const TDateTime da = DataDa();
    const TDateTime a = DataA();
    if (da != 0 && a != 0 && a < da) {
        FModelToView_Executing = true;
        D::ToEdit(dateEditDA, a);
        FModelToView_Executing = false;
    }
    AggiornaGG();
    VerificaDate();
    AggiornaCalendario();
}

// Collects all the problems instead of stopping at the first, so the user can see them together;
// no message means the form may be saved. Only a missing model copy ends it early.
bool TFrame_Stagione_AddEdit::PuoiSalvareViewNelModello() {
    FValidazioneEditazione->Clear();
    if (!FModel_Copia) {
        FValidazioneEditazione->Add(TTraduci::Id(502), 0);
        return false;
    }
    const QString nome = edtNome->text();
    const TDateTime da = DataDa();
    const TDateTime a = DataA();
    if (nome.isEmpty()) FValidazioneEditazione->Add(TTraduci::Id(503), 1);
    if (da != 0 && a != 0 && da > a) FValidazioneEditazione->Add(TTraduci::Id(505), 2);
    // The list is read again instead of trusting the last VerificaDate, which looks at dates only.
    // Name and dates are both compared under the season's own id. With no list, the two uniqueness
    // checks are left out.
    if (const std::unique_ptr<TStagioni> seasons = LeggiStagioni()) {
        if (!seasons->DeterminaSeNomeUnivoco(nome, FModel_Copia->StagioneId())) FValidazioneEditazione->Add(TTraduci::Id(504), 1);
        QString testo;
        if (!seasons->DeterminaSeDateUnivoche(da, a, FModel_Copia->StagioneId(), testo))
            FValidazioneEditazione->Add(TTraduci::Id(506) + u" "_s + testo, 2);
    }
    return FValidazioneEditazione->Count() == 0;
}

// Validates, moves the controls' values into the copy and then the copy into the original, which
// stays unchanged on refusal. The copy is released on success, so another save needs a new
// ImpostaModello first.
bool TFrame_Stagione_AddEdit::SalvaViewNelModello() {
    if (!PuoiSalvareViewNelModello()) {
        if (auto d = TDialogService::Get()) d->MostraMessaggio(FValidazioneEditazione->GetShowMessageText());
        return false;
    }
    (void)FModel_Copia->CreaPrimaryKey_SeNecessario();
    // The colour is not set here, because the copy received it when the user picked it.
    FModel_Copia->SetNome(edtNome->text());
    FModel_Copia->SetDataDa(DataDa());
    FModel_Copia->SetDataA(DataA());
    // Bitmap and image name are cleared before the copy is written back, so the copy does not
    // carry those from before the edit.
    FModel_Copia->DeallocaBitmap();
    FModel_Copia->SetImageName(QString());
    if (FModel_Originale_Weak) FModel_Originale_Weak->DeepCopyFrom(FModel_Copia.get());
    FModel_Copia.reset();
    return true;
}

void TFrame_Stagione_AddEdit::sbtnIndietroClick() { DoClose_Timer(true); }
void TFrame_Stagione_AddEdit::sbtnAnnullaClick() { DoClose_Timer(false); }

// Serves both the round button and the "!" row; without a stored message it does nothing.
void TFrame_Stagione_AddEdit::sbtnDatesErrorClick() {
    if (FTestoValidazioneDate.isEmpty()) return;
    if (auto d = TDialogService::Get()) d->MostraMessaggio(FTestoValidazioneDate);
}

void TFrame_Stagione_AddEdit::ClearEditButton1Click() { edtNome->clear(); }

void TFrame_Stagione_AddEdit::Circle2Click() {
    // Stops a second click from opening another picker. The callback lowers the flag whether or
    // not a colour was chosen.
    if (FSelezionaColore_InCorso || !FModel_Copia) return;
    FSelezionaColore_InCorso = true;
    // The picker answers later, and this form may be gone by then; the guarded pointer lets the
    // callback notice.
    const QPointer<TFrame_Stagione_AddEdit> self(this);
    TFrame_SelezionaColore_Elenco::Mostra(TTraduci::LinguaId(), this, TTraduci::Id(69), FModel_Copia->Colore(),
                                          [self](const TColoreSelezionatoInfoRecord& a_info) {
                                              if (!self) return;
                                              // The copy is checked again because it may have been
                                              // released while the picker was open. The choice
                                              // changes only the copy, so cancelling the form
                                              // discards it.
                                              if (a_info.UtenteHaSelezionatoUnColore && self->FModel_Copia) {
                                                  self->FModel_Copia->SetColore(a_info.Colore);
                                                  self->ImpostaColoreCerchio(a_info.Colore);
                                                  self->AggiornaCalendario();
                                              }
                                              self->FSelezionaColore_InCorso = false;
                                          });
}

// Common path for saving and cancelling. The flag lets just the first click through, so a double
// click cannot close twice; it is lowered again only when a save fails or the view is prepared
// anew.
void TFrame_Stagione_AddEdit::DoClose_Timer(bool a_salva) {
    if (FPulsanteIndietro_InCorso || FLiberato) return;
    FPulsanteIndietro_InCorso = true;
    imgQuadratini->clear();
    const int delay = TQBX_VirtualKeyboardUtils::GetDelayMs_ResetFocus_CloseKB(this);
    // At least 1 ms, so even with a delay of 0 the work runs after the click handler has returned,
    // and closing does not happen inside the button's own signal.
    TTimerOneShot::Start(uint32_t(std::max(delay, 1)), this, [this, a_salva] {
        TUIExceptionGuard::Esegui(u"Stagione.Chiudi"_s, [this, a_salva] {
            if (!a_salva) {
                // Cancelling needs no restoring, since all edits went to the controls or to the
                // copy.
                ChiudiView(false);
                return;
            }
            bool ok = false;
            try {
                // An exception is shown as a message and counts as a failed save, so the form
                // stays open with its contents.
                ok = SalvaViewNelModello();
            } catch (const std::exception& e) {
                if (auto d = TDialogService::Get()) d->MostraMessaggio(QString::fromUtf8(e.what()));
            }
            if (ok) {
                ChiudiView(true);
            } else {
                // Makes the buttons usable again and puts back the calendar that was cleared
                // before the wait.
                FPulsanteIndietro_InCorso = false;
                AggiornaCalendario();
            }
        });
    });
}

// The callback takes precedence; otherwise a message with this view's id announces the close. The
// receiver may dispose of the form, so this stays the last step of the closing path.
void TFrame_Stagione_AddEdit::ChiudiView(bool a_saved) {
    if (FOnCloseProc)
        FOnCloseProc(a_saved);
    else
        TViewMessage::SendClose(FUniqueViewId, a_saved);
}

// Brings in only the background: the scrolled content stays hidden and the mouse is shut out until
// AnimazioneDiAperturaTerminata, so stale values are neither seen nor clicked. Lowering the
// closing flag lets a view that is used again be closed again.
void TFrame_Stagione_AddEdit::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    FPulsanteIndietro_InCorso = false;
    FAnimazioneDiAperturaInCorso = true;
    Traduci();
    rSfondo->show();
    VertScrollBox1->hide();
    rSfondo->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    txtGGValue->clear();
}

void TFrame_Stagione_AddEdit::AnimazioneDiAperturaTerminata() {
    FAnimazioneDiAperturaInCorso = false;
    rSfondo->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // Shown before ModelToView, whose delayed focus request works only on a visible name field.
    VertScrollBox1->show();
    ModelToView();
}

void TFrame_Stagione_AddEdit::PreparaPerAnimazioneDiUscita() {}

// Leaves the view hidden and deaf to the mouse; PreparaPerAnimazioneDiIngresso and
// AnimazioneDiAperturaTerminata undo this at the next entrance.
void TFrame_Stagione_AddEdit::AnimazioneDiUscitaTerminata() {
    VertScrollBox1->hide();
    rSfondo->hide();
    rSfondo->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

// Drops the callback, the pointer to the original and the copy. FLiberato also makes later clicks
// on the toolbar buttons return at once. Further calls, such as the destructor's, do nothing.
void TFrame_Stagione_AddEdit::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    FOnCloseProc = nullptr;
    FModel_Originale_Weak = nullptr;
    FModel_Copia.reset();
}

// -------------------------------------------------------------------------------------------------

TFrame_ElencoBasePerAddEdit* TView_Stagioni::CreateView(QWidget* a_owner) {
    auto* v = new TFrame_ElencoBasePerAddEdit(a_owner);
    v->setObjectName(u"View_Stagioni"_s);
    // The three parts are handed over with their ownership: the source of the seasons, the maker
    // of their rows and the maker of the edit form.
    v->SetRepository(std::make_unique<TStagioni_ViewRepository>());
    v->SetViewModelFactory(std::make_unique<TStagioni_ViewModel_Factory>());
    v->SetAddEditFactory(std::make_unique<TStagioni_AddEditView_Factory>());
    v->SetTitolo(TTraduci::Id(488));
    v->SetPuoiAggiungere(true);
    v->SetPuoiEliminare(true);
    v->SetColoreToolbar(0xFF1452A2, 0xFFFFFFFF);
    // The row helper may be missing; the list then keeps its own row settings.
    if (TListView_Row_ViewModel_Helper* h = v->ListViewRowController()) {
        h->SetAggiornaCompletamenteIlListViewDopoAddEdit(true);
        // These sizes belong together: an 80-pixel row with a 58-pixel image leaves 22, the same
        // amount by which the text is shifted. Change them as a set.
        h->SetRowHeight_Default(80);
        h->SetTextOffsetY(-22);
        h->SetImageHeight(58);
        h->SetTextBold(true);
    }
    return v;
}
