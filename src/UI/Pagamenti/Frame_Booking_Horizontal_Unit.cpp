/*
 * Builds the two bars from small tables and fills them with the texts and flags that
 * TPayments_OneBooking_Testi works out. In the command bar a click goes from a button's controller
 * to FOnCmdProc with that button's command, and nothing here changes the booking. The command bar
 * keeps a deep copy of the booking, whereas the contact bar reads it once and keeps nothing but
 * the label texts. Both Prepare methods accept null and clear the bar instead.
 */
#include "UI/Pagamenti/Frame_Booking_Horizontal_Unit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QVBoxLayout>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/MainView_PulsanteGrande_Controller_Unit.h"
#include "Modelli/Pagamenti/Payments_OneBooking_Testi_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Booking_Horizontal_Unit_detail {

struct TPulsanteDef {
    const char16_t* Nome;
    uint32_t Colore;
    const char16_t* Icona;
    const char16_t* Testo;
    TBookingCmdID Cmd;
};

// The position in this table is the index used by FRect, FCtrl and Abilita. Prepare passes its
// four flags by these numbers and the constructor treats entry 0 as the paid button, so a new
// order has to be followed there too.
const TPulsanteDef kPulsanti[4] = {
    {u"rSetState_Payed", 0xFF4FC3F7, u"\u20AC", u"Imposta come\nPAGATO", TBookingCmdID::bcmdid_Payed_Toggle},
    {u"rSetState_CheckOut", 0xFFAED581, u"\u2192", u"Imposta come\n\"Partito\"", TBookingCmdID::bcmdid_SetState_CheckOut},
    {u"rSetState_Canceled", 0xFFFFB74D, u"\u2715", u"Imposta come\n\"Annullato\"", TBookingCmdID::bcmdid_SetState_Canceled},
    {u"rDelete", 0xFFFF5722, u"\u267B", u"Elimina\nprenotazione", TBookingCmdID::bcmdid_Delete},
};

// The gradient runs from 0 to 129, the fixed height of a button, so it reaches white at the bottom
// edge; a different button height needs the same number here.
QBrush Sfumatura(uint32_t a_color) {
    QLinearGradient g(0, 0, 0, 129);
    g.setColorAt(0, QColor::fromRgba(a_color));
    g.setColorAt(1, Qt::white);
    return QBrush(g);
}

}  // namespace Frame_Booking_Horizontal_Unit_detail

namespace FBH_D = Frame_Booking_Horizontal_Unit_detail;

TFrame_Booking_Commands_Horizontal::TFrame_Booking_Commands_Horizontal(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_Booking_Commands_Horizontal"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_Booking_Commands_Horizontal{background:#F0F0F0;}"_s);
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(16, 10, 16, 10);
    h->setSpacing(18);
    for (int i = 0; i < 4; ++i) {
        const FBH_D::TPulsanteDef& d = FBH_D::kPulsanti[i];
        auto* r = new TKitRettangoloArrotondato(this);
        r->setObjectName(QString::fromUtf16(d.Nome));
        r->setFixedSize(113, 129);
        r->SetRadius(8);
        r->SetFill(FBH_D::Sfumatura(d.Colore));
        r->SetStrokeColor(0xFFD0D0D0);
        auto* v = new QVBoxLayout(r);
        v->setContentsMargins(4, 10, 4, 8);
        auto* icon = new QLabel(QString::fromUtf16(d.Icona), r);
        icon->setFixedHeight(48);
        icon->setAlignment(Qt::AlignCenter);
        icon->setStyleSheet(u"font-size:34px;color:#333333;background:transparent;"_s);
        // Both labels lie on top of the rectangle, so they let the mouse through; otherwise a
        // click on the icon or the caption would not reach the rectangle.
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* caption = new QLabel(QString::fromUtf16(d.Testo), r);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        caption->setWordWrap(true);
        caption->setStyleSheet(u"font-size:12px;font-weight:bold;color:#222222;background:transparent;"_s);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        v->addWidget(icon);
        v->addStretch();
        v->addWidget(caption);
        if (i == 0) {
            txtBtnPaid = caption;
            txtBtnPaid->setObjectName(u"txtBtnPaid"_s);
        }
        FRect[size_t(i)] = r;
        auto ctrl = std::make_unique<TMainView_PulsanteGrandeController>(r, int32_t(d.Cmd), QString());
        ctrl->SetPuoiInviareMessaggio(false);
        const TBookingCmdID cmd = d.Cmd;
        // FOnCmdProc is looked up at click time, so the host can set it after construction; while
        // it is unset a click does nothing.
        ctrl->OnClick = [this, cmd] {
            if (FOnCmdProc) FOnCmdProc(cmd);
        };
        FCtrl[size_t(i)] = std::move(ctrl);
        h->addWidget(r);
    }
    h->addStretch();
}

TFrame_Booking_Commands_Horizontal::~TFrame_Booking_Commands_Horizontal() {
    // The callback goes first, so nothing set off by the teardown reaches the host. The
    // controllers are told while their rectangles still exist, since Qt deletes the child widgets
    // later, in the QWidget destructor.
    FOnCmdProc = nullptr;
    FBooking_Copy.reset();
    for (auto& c : FCtrl)
        if (c) c->PrimaDiChiamareFree();
}

// The controller and the rectangle each take an enabled state, so both are set together; the
// opacity makes it visible, 0.35 for a disabled button.
void TFrame_Booking_Commands_Horizontal::Abilita(int a_i, bool a_enabled) {
    FCtrl[size_t(a_i)]->SetEnabled(a_enabled);
    FRect[size_t(a_i)]->setEnabled(a_enabled);
    TKitControlHelper::ImpostaOpacita(FRect[size_t(a_i)], a_enabled ? 1.0 : 0.35);
}

void TFrame_Booking_Commands_Horizontal::Prepare(const TPrenotazione* a_booking) {
    if (!a_booking) {
        Clear();
        return;
    }
    // The clone makes the bar independent of the caller's object: later changes to a_booking show
    // only after another Prepare.
    FBooking_Copy = a_booking->DeepClone();
    const TBooking_Commands_Stato s = TPayments_OneBooking_Testi::Comandi(FBooking_Copy.get());
    txtBtnPaid->setText(s.PagatoCaption);
    Abilita(0, s.PagatoAbilitato);
    Abilita(1, s.CheckOutAbilitato);
    Abilita(2, s.AnnullaAbilitato);
    Abilita(3, s.EliminaAbilitato);
}

void TFrame_Booking_Commands_Horizontal::Clear() {
    FBooking_Copy.reset();
    for (int i = 0; i < 4; ++i) Abilita(i, true);
}

// ---- details

TFrame_Booking_Details_Horizontal::TFrame_Booking_Details_Horizontal(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_Booking_Details_Horizontal"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    // The grey applies to labels whose caption property is the string 1, which the loop below sets
    // on the headings and not on the values.
    setStyleSheet(u"#Frame_Booking_Details_Horizontal{background:white;} QLabel[caption=\"1\"]{color:#777777;}"_s);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(20, 12, 20, 12);
    g->setHorizontalSpacing(24);
    g->setVerticalSpacing(4);
    QLabel** values[4] = {&txtGuest, &txtTel, &txtEmail, &txtAddress};
    const char16_t* captions[4] = {u"Ospite", u"Telefono", u"Email", u"Indirizzo"};
    const char16_t* names[4] = {u"txtGuest", u"txtTel", u"txtEmail", u"txtAddress"};
    for (int i = 0; i < 4; ++i) {
        auto* c = new QLabel(QString::fromUtf16(captions[i]), this);
        c->setProperty("caption", u"1"_s);
        auto* v = new QLabel(this);
        v->setObjectName(QString::fromUtf16(names[i]));
        v->setStyleSheet(u"font-size:15px;font-weight:bold;"_s);
        v->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        *values[i] = v;
        g->addWidget(c, 0, i);
        g->addWidget(v, 1, i);
        g->setColumnStretch(i, 1);
    }
    // Row 2 is empty and takes the spare height, which keeps headings and values together at the
    // top.
    g->setRowStretch(2, 1);
}

void TFrame_Booking_Details_Horizontal::Prepare(const TPrenotazione* a_booking) {
    if (!a_booking) {
        Clear();
        return;
    }
    const TBooking_Details_Testi d = TPayments_OneBooking_Testi::Dettagli(a_booking);
    txtGuest->setText(d.Ospite);
    txtTel->setText(d.Telefono);
    txtEmail->setText(d.Email);
    txtAddress->setText(d.Indirizzo.trimmed());
}

void TFrame_Booking_Details_Horizontal::Clear() {
    for (QLabel* l : {txtGuest, txtTel, txtEmail, txtAddress}) l->clear();
}
