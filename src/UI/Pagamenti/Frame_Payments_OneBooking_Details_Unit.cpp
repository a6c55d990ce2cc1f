#include "UI/Pagamenti/Frame_Payments_OneBooking_Details_Unit.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Pagamenti/Frame_Booking_Horizontal_Unit.h"
#include "UI/Pagamenti/Frame_Payments_Grid_Unit.h"
#include "UI/Kit/Frame_PriceList_PacketNotSelected_Unit.h"
#include "UI/Kit/KitImageLibrary_Unit.h"
#include "Modelli/Pagamenti/ContoMovimento_Unit.h"
#include "Modelli/Pagamenti/Payments_OneBooking_Testi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Payments_OneBooking_Details_Unit_detail {

QPushButton* BottoneSubView(QWidget* a_parent, const QString& a_name, const QString& a_text) {
    auto* b = new QPushButton(a_text, a_parent);
    b->setObjectName(a_name);
    b->setCheckable(true);
    b->setFlat(true);
    b->setMinimumSize(110, 34);
    b->setStyleSheet(u"QPushButton{border:0;font-size:14px;color:#444444;} QPushButton:checked{font-weight:bold;color:#128AFF;}"_s);
    return b;
}

}  // namespace Frame_Payments_OneBooking_Details_Unit_detail

namespace FPOBD_D = Frame_Payments_OneBooking_Details_Unit_detail;

TFrame_Payments_OneBooking_Details::TFrame_Payments_OneBooking_Details(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_Payments_OneBooking_Details"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_Payments_OneBooking_Details{background:white;}"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    auto* header = new QWidget(this);
    header->setObjectName(u"rHeader"_s);
    header->setAttribute(Qt::WA_StyledBackground, true);
    header->setStyleSheet(u"#rHeader{background:#3B413A;}"_s);
    header->setFixedHeight(36);
    auto* hh = new QHBoxLayout(header);
    hh->setContentsMargins(8, 2, 8, 2);
    img_header = new QLabel(header);
    img_header->setFixedSize(28, 28);
    img_header->setScaledContents(true);
    txt_header_title = new QLabel(header);
    txt_header_title->setObjectName(u"txt_header_title"_s);
    txt_header_title->setStyleSheet(u"color:white;font-size:14px;font-weight:bold;"_s);
    hh->addWidget(img_header);
    hh->addWidget(txt_header_title, 1);
    v->addWidget(header);

    auto* rViewMode = new QWidget(this);
    rViewMode->setObjectName(u"rViewMode"_s);
    rViewMode->setAttribute(Qt::WA_StyledBackground, true);
    rViewMode->setStyleSheet(u"#rViewMode{background:white;border-bottom:1px solid #DDDDDD;}"_s);
    rViewMode->setFixedHeight(40);
    auto* mh = new QHBoxLayout(rViewMode);
    mh->setContentsMargins(8, 0, 8, 0);
    mh->setSpacing(4);
    sbtn_view_payments = FPOBD_D::BottoneSubView(rViewMode, u"sbtn_view_payments"_s, u"Pagamenti"_s);
    sbtn_view_booking = FPOBD_D::BottoneSubView(rViewMode, u"sbtn_view_booking"_s, u"Dettagli"_s);
    sbtn_view_commands = FPOBD_D::BottoneSubView(rViewMode, u"sbtn_view_commands"_s, u"Comandi"_s);
    QPushButton* buttons[3] = {sbtn_view_payments, sbtn_view_booking, sbtn_view_commands};
    for (int i = 0; i < 3; ++i) {
        auto* col = new QWidget(rViewMode);
        auto* cv = new QVBoxLayout(col);
        cv->setContentsMargins(0, 2, 0, 0);
        cv->setSpacing(0);
        buttons[i]->setParent(col);
        cv->addWidget(buttons[i]);
        FLines[i] = new QWidget(col);
        FLines[i]->setAttribute(Qt::WA_StyledBackground, true);
        FLines[i]->setStyleSheet(u"background:#128AFF;"_s);
        FLines[i]->setFixedHeight(3);
        FLines[i]->hide();
        cv->addWidget(FLines[i]);
        mh->addWidget(col);
    }
    mh->addStretch();
    auto* lyPaymentToolbarContainer = new QWidget(rViewMode);
    lyPaymentToolbarContainer->setObjectName(u"lyPaymentToolbarContainer"_s);
    auto* th = new QHBoxLayout(lyPaymentToolbarContainer);
    th->setContentsMargins(0, 0, 0, 0);
    mh->addWidget(lyPaymentToolbarContainer);
    v->addWidget(rViewMode);

    FBody = new QWidget(this);
    auto* stack = new QStackedLayout(FBody);
    stack->setStackingMode(QStackedLayout::StackAll);
    lyViewPaymentsContainer = new QWidget(FBody);
    lyBookingDetailsContainer = new QWidget(FBody);
    lyCommandsContainer = new QWidget(FBody);
    for (QWidget* c : {lyViewPaymentsContainer, lyBookingDetailsContainer, lyCommandsContainer}) {
        auto* cl = new QVBoxLayout(c);
        cl->setContentsMargins(0, 0, 0, 0);
        stack->addWidget(c);
        c->hide();
    }
    lyViewPaymentsContainer->setObjectName(u"lyViewPaymentsContainer"_s);
    lyBookingDetailsContainer->setObjectName(u"lyBookingDetailsContainer"_s);
    lyCommandsContainer->setObjectName(u"lyCommandsContainer"_s);
    v->addWidget(FBody, 1);

    connect(sbtn_view_payments, &QPushButton::clicked, this, [this] { BtnSubViewClick(TSubViewId::sbid_Payments); });
    connect(sbtn_view_booking, &QPushButton::clicked, this, [this] { BtnSubViewClick(TSubViewId::sbid_BookingDetails); });
    connect(sbtn_view_commands, &QPushButton::clicked, this, [this] { BtnSubViewClick(TSubViewId::sbid_BookingCommands); });

    FSubViewId = TSubViewId::sbid_Payments;
    SubViewButtons_Mark(FSubViewId);
    FView_PaymentsToolbar = new TFrame_Payments_Grid_Toolbar_ShortExternalUse(lyPaymentToolbarContainer);
    th->addWidget(FView_PaymentsToolbar);
    FView_PaymentsToolbar->FOnCmd = [this](TPaymentsGrid_CommandId a_cmd) {
        if (FView_Payments) FView_Payments->ExecuteCmd(a_cmd);
    };
    FView_PaymentsToolbar->SetBtnsEnabled(false);
    SetHeaderImage(131);
    SetHeaderTitle(u"PRENOTAZIONE SELEZIONATA"_s);
}

TFrame_Payments_OneBooking_Details::~TFrame_Payments_OneBooking_Details() {
    FOnCmdProc = nullptr;
    FBooking_Copy.reset();
}

void TFrame_Payments_OneBooking_Details::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    if (FView_Empty) FView_Empty->setGeometry(rect());
}

void TFrame_Payments_OneBooking_Details::SetHeaderImage(int32_t a_imageId) {
    QImage image;
    if (TKitImageLibrary::LoadImage(a_imageId, image)) img_header->setPixmap(QPixmap::fromImage(image));
    else img_header->clear();
}

void TFrame_Payments_OneBooking_Details::SetHeaderTitle(const QString& a_title) {
    FHeaderTitle = a_title;
    UpdateHeaderText();
}

void TFrame_Payments_OneBooking_Details::UpdateHeaderText() {
    txt_header_title->setText(TPayments_OneBooking_Testi::HeaderText(FHeaderTitle, FBooking_Copy.get()));
}

QWidget* TFrame_Payments_OneBooking_Details::Container(TSubViewId a_id) const {
    switch (a_id) {
        case TSubViewId::sbid_None: return nullptr;
        case TSubViewId::sbid_Payments: return lyViewPaymentsContainer;
        case TSubViewId::sbid_BookingDetails: return lyBookingDetailsContainer;
        case TSubViewId::sbid_BookingCommands: return lyCommandsContainer;
    }
    throw Exception(u"Error Message"_s);
}

void TFrame_Payments_OneBooking_Details::View_Payments_Create() {
    if (FView_Payments) return;
    FView_Payments = new TFrame_Payments_Grid(lyViewPaymentsContainer);
    FView_Payments->FRepository = FRepository;
    lyViewPaymentsContainer->layout()->addWidget(FView_Payments);
}

void TFrame_Payments_OneBooking_Details::View_Payments_Update() {
    if (!FView_Payments) {
        FViewPaymentsNeedsUpdate = true;
        return;
    }
    FViewPaymentsNeedsUpdate = false;
    FViewPaymentsVMList = std::shared_ptr<TContoMovimentoList>(TPayments_Factory_Booking::FromBooking(FBooking_Copy.get()));
    const QList<TContoMovimento*> rows = FViewPaymentsVMList->ToArray(TContoMovimentoOrderBy::plob_Date);
    QList<const TContoMovimento*> view(rows.begin(), rows.end());
    FView_Payments->Grid_Update(FViewPaymentsVMList, view, false);
    FView_PaymentsToolbar->SetBtnsEnabled(true);
}

void TFrame_Payments_OneBooking_Details::Prepare(const TPrenotazione* a_booking) {
    if (!a_booking) {
        Clear(1);
        return;
    }
    if (FView_Empty) {
        FView_Empty->hide();
        FView_Empty->lower();
    }
    FBooking_Copy = a_booking->DeepClone();
    UpdateHeaderText();
    if (FView_Payments) {
        View_Payments_Update();
        if (FView_BookingDetails) FView_BookingDetails->Prepare(FBooking_Copy.get());
        if (FView_BookingCommands) FView_BookingCommands->Prepare(FBooking_Copy.get());
        return;
    }
    FSubViewId = TSubViewId::sbid_None;
    View_Payments_Create();
    View_Payments_Update();
    SubView_Show(TSubViewId::sbid_Payments);
}

void TFrame_Payments_OneBooking_Details::Clear(int32_t a_kind) {
    FBooking_Copy.reset();
    UpdateHeaderText();
    FViewPaymentsNeedsUpdate = false;
    FViewPaymentsVMList.reset();
    if (FView_Payments) FView_Payments->Clear(a_kind);
    FView_PaymentsToolbar->SetBtnsEnabled(false);
    if (FView_BookingDetails) FView_BookingDetails->Clear();
    if (FView_BookingCommands) FView_BookingCommands->Clear();
    if (!FView_Empty) {
        FView_Empty = new TFrame_PriceList_PacketNotSelected(this);
        FView_Empty->setObjectName(u"FView_Empty"_s);
        FView_Empty->SetIconId(130);
        FView_Empty->SetTitle(TPayments_OneBooking_Testi::TitoloPlaceholder());
    }
    const QString sub = TPayments_OneBooking_Testi::SottotitoloPannello(a_kind);
    if (!sub.isEmpty()) FView_Empty->SetSubTitle(sub);
    FView_Empty->setGeometry(rect());
    FView_Empty->show();
    FView_Empty->raise();
}

void TFrame_Payments_OneBooking_Details::SubViewButtons_Mark(TSubViewId a_id) {
    QPushButton* buttons[3] = {sbtn_view_payments, sbtn_view_booking, sbtn_view_commands};
    for (int i = 0; i < 3; ++i) {
        const bool on = int32_t(a_id) == i + 1;
        buttons[i]->setChecked(on);
        FLines[i]->setVisible(on);
    }
}

void TFrame_Payments_OneBooking_Details::BtnSubViewClick(TSubViewId a_id) {
    if (a_id != TSubViewId::sbid_None && a_id != TSubViewId::sbid_Payments && a_id != TSubViewId::sbid_BookingDetails &&
        a_id != TSubViewId::sbid_BookingCommands)
        throw Exception(u"Error Message"_s);
    TTimerOneShot::Start(80, this, [this, a_id] {
        SubViewButtons_Mark(a_id);
        switch (a_id) {
            case TSubViewId::sbid_Payments:
                View_Payments_Create();
                View_Payments_Update();
                SubView_Show(a_id);
                break;
            case TSubViewId::sbid_BookingDetails:
                if (!FView_BookingDetails) {
                    FView_BookingDetails = new TFrame_Booking_Details_Horizontal(lyBookingDetailsContainer);
                    lyBookingDetailsContainer->layout()->addWidget(FView_BookingDetails);
                }
                FView_BookingDetails->Prepare(FBooking_Copy.get());
                SubView_Show(a_id);
                break;
            case TSubViewId::sbid_BookingCommands:
                if (!FView_BookingCommands) {
                    FView_BookingCommands = new TFrame_Booking_Commands_Horizontal(lyCommandsContainer);
                    lyCommandsContainer->layout()->addWidget(FView_BookingCommands);
                    FView_BookingCommands->FOnCmdProc = [this](TBookingCmdID a_cmd) {
                        if (FOnCmdProc) FOnCmdProc(a_cmd);
                    };
                }
                FView_BookingCommands->Prepare(FBooking_Copy.get());
                SubView_Show(a_id);
                break;
            case TSubViewId::sbid_None: break;
        }
    });
}

void TFrame_Payments_OneBooking_Details::SubView_Show(TSubViewId a_id) {
    if (FSubViewAnimationRunning) return;
    FSubViewAnimationRunning = true;
    if (a_id == FSubViewId) {
        FSubViewAnimationRunning = false;
        return;
    }
    QWidget* oldC = Container(FSubViewId);
    QWidget* newC = Container(a_id);
    FSubViewId = a_id;
    if (newC) {
        newC->show();
        newC->raise();
    }
    // The change takes 220 ms; clicks meanwhile move the marks but not the sub-view.
    TTimerOneShot::Start(220, this, [this, oldC, newC] {
        if (oldC && oldC != newC) {
            oldC->hide();
            oldC->lower();
        }
        if (newC) newC->raise();
        if (FView_Empty && FView_Empty->isVisible()) FView_Empty->raise();
        FSubViewAnimationRunning = false;
    });
}
