#include "Printing/TPrinterHelper_Unit.h"
#include "UI/Pagamenti/Frame_Payments_Grid_Unit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QThreadPool>
#include <QVBoxLayout>

#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/Frame_PriceList_PacketNotSelected_Unit.h"
#include "Modelli/Pagamenti/ContoMovimento_Unit.h"
#include "App/Pagamenti/Payments_ExportHelper_Unit.h"
#include "Modelli/Pagamenti/Payments_OneBooking_Testi_Unit.h"
#include "App/Pagamenti/StampaElenchiPagamenti_Unit.h"
#include "Foundation/TRitornoAlMainThread_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Payments_Grid_Unit_detail {

void Mostra(const QString& a_text) {
    if (a_text.isEmpty() || TPrinterLayer::IsCancelled(a_text)) return;  // a cancelled print is no failure
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_text);
}

QLabel* Testo(QWidget* a_parent, const QString& a_name, Qt::Alignment a_align) {
    auto* l = new QLabel(a_parent);
    l->setObjectName(a_name);
    l->setAlignment(a_align | Qt::AlignVCenter);
    return l;
}

}  // namespace Frame_Payments_Grid_Unit_detail

namespace FPG_D = Frame_Payments_Grid_Unit_detail;

TFrame_Payments_Grid::TFrame_Payments_Grid(QWidget* a_owner)
    : QWidget(a_owner), FRitorno(std::make_unique<TRitornoAlMainThread>()) {
    setObjectName(u"Frame_Payments_Grid"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    sg = new QTableWidget(0, 4, this);
    sg->setObjectName(u"sg"_s);
    sg->setHorizontalHeaderLabels({u"Data"_s, u"Causale"_s, u"Acquisti"_s, u"Pagamenti"_s});
    sg->verticalHeader()->hide();
    sg->horizontalHeader()->setFixedHeight(36);
    sg->horizontalHeader()->setStyleSheet(u"QHeaderView::section{background:#E8EEE6;font-weight:bold;border:0;"
                                          u"border-right:1px solid #C0C0C0;}"_s);
    sg->setAlternatingRowColors(true);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->setColumnWidth(0, 150);
    sg->setColumnWidth(1, 400);
    sg->setColumnWidth(2, 120);
    sg->setColumnWidth(3, 120);
    sg->setContextMenuPolicy(Qt::CustomContextMenu);
    v->addWidget(sg, 1);

    pmGrid = new QMenu(this);
    const struct {
        const char16_t* Text;
        TPrintPaymentReceipt_Mode Mode;
    } voci[] = {
        {u"Stampa ricevuta (con numerazione, senza totali)", TPrintPaymentReceipt_Mode::pprm_PrintNum},
        {u"Stampa ricevuta (con numerazione, con totali)", TPrintPaymentReceipt_Mode::pprm_PrintNum_Totals},
        {u"Stampa ricevuta (senza numerazione, senza totali)", TPrintPaymentReceipt_Mode::pprm_PrintNoNum},
        {u"Stampa ricevuta (senza numerazione, con totali)", TPrintPaymentReceipt_Mode::pprm_PrintNoNum_Totals},
    };
    for (int i = 0; i < 4; ++i) {
        if (i == 2) pmGrid->addSeparator();
        const TPrintPaymentReceipt_Mode mode = voci[i].Mode;
        pmGrid->addAction(QString::fromUtf16(voci[i].Text), this, [this, mode] { PrintSelectedRow_Timer(mode); });
    }
    connect(sg, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& a_pos) { pmGrid->popup(sg->viewport()->mapToGlobal(a_pos)); });

    rToolbarBottom = new QWidget(this);
    rToolbarBottom->setObjectName(u"rToolbarBottom"_s);
    rToolbarBottom->setAttribute(Qt::WA_StyledBackground, true);
    rToolbarBottom->setStyleSheet(u"#rToolbarBottom{background:#BBC3BA;} QLabel{font-weight:bold;}"_s);
    rToolbarBottom->setFixedHeight(56);
    txtTotals = FPG_D::Testo(rToolbarBottom, u"txtTotals"_s, Qt::AlignRight);
    txtTotals->setText(u"Totali"_s);
    txtTotaleRighe = FPG_D::Testo(rToolbarBottom, u"txtTotaleRighe"_s, Qt::AlignRight);
    txtTotaleDare = FPG_D::Testo(rToolbarBottom, u"txtTotaleDare"_s, Qt::AlignRight);
    txtTotaleAvere = FPG_D::Testo(rToolbarBottom, u"txtTotaleAvere"_s, Qt::AlignRight);
    txtAttenzioneRisultatoFiltrato = FPG_D::Testo(rToolbarBottom, u"txtAttenzioneRisultatoFiltrato"_s, Qt::AlignLeft);
    txtAttenzioneRisultatoFiltrato->setStyleSheet(u"color:red;"_s);
    txtAttenzioneRisultatoFiltrato->hide();
    txtTotals_DiffPurchases = FPG_D::Testo(rToolbarBottom, u"txtTotals_DiffPurchases"_s, Qt::AlignRight);
    txtTotals_DiffPayments = FPG_D::Testo(rToolbarBottom, u"txtTotals_DiffPayments"_s, Qt::AlignRight);
    txtTotals_DiffPurchases->hide();
    txtTotals_DiffPayments->hide();
    LineTotalsDiff = new QWidget(rToolbarBottom);
    LineTotalsDiff->setAttribute(Qt::WA_StyledBackground, true);
    LineTotalsDiff->setStyleSheet(u"background:#555555;"_s);
    LineTotalsDiff->setFixedHeight(1);
    v->addWidget(rToolbarBottom);
    LayoutTotals();
}

TFrame_Payments_Grid::~TFrame_Payments_Grid() = default;

void TFrame_Payments_Grid::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    LayoutTotals();
}

void TFrame_Payments_Grid::LayoutTotals() {
    // The totals stand under their columns; the texts before them end 20 to their left.
    const int x3 = sg->columnViewportPosition(2) + sg->frameWidth();
    const int w3 = sg->columnWidth(2);
    const int x4 = sg->columnViewportPosition(3) + sg->frameWidth();
    const int w4 = sg->columnWidth(3);
    txtTotaleDare->setGeometry(x3, 2, w3 - 4, 24);
    txtTotals_DiffPurchases->setGeometry(x3, 30, w3 - 4, 22);
    txtTotaleAvere->setGeometry(x4, 2, w4 - 4, 24);
    txtTotals_DiffPayments->setGeometry(x4, 30, w4 - 4, 22);
    LineTotalsDiff->setGeometry(x3, 28, std::max(0, x4 + w4 - x3), 1);
    txtTotaleRighe->setGeometry(std::max(0, x3 - 20 - 110), 2, 110, 24);
    txtTotals->setGeometry(std::max(0, txtTotaleRighe->x() - 20 - 80), 2, 80, 24);
    txtAttenzioneRisultatoFiltrato->setGeometry(8, 30, std::max(0, x3 - 16), 22);
}

void TFrame_Payments_Grid::Grid_Update(std::shared_ptr<const TContoMovimentoList> a_list,
                                       const QList<const TContoMovimento*>& a_movimenti, bool a_filtrato) {
    FList = std::move(a_list);
    FMovArray = a_movimenti;
    FDict_RowIndex_PaymentNum.clear();
    FDict_RowIndex_InvoiceNum.clear();
    FDict_RowIndex_BookingId.clear();
    if (FView_Empty) {
        FView_Empty->hide();
        FView_Empty->lower();
    }
    sg->clearSelection();
    sg->setRowCount(0);
    LayoutTotals();
    sg->setUpdatesEnabled(false);
    int row = 0;
    for (const TContoMovimento* m : FMovArray) {
        if (!m) continue;
        sg->insertRow(row);
        if (m->RowKind == TOperationKindEnum::ok_Acquisto) FDict_RowIndex_InvoiceNum.insert(row, m->BookingPaymentInvoiceNum);
        else if (m->RowKind == TOperationKindEnum::ok_Pagamento) FDict_RowIndex_PaymentNum.insert(row, m->BookingPaymentNum);
        FDict_RowIndex_BookingId.insert(row, m->BookingId);
        for (int col = 0; col < 4; ++col) {
            auto* item = new QTableWidgetItem(TPayments_OneBooking_Testi::CellText(m, col));
            if (col >= 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            sg->setItem(row, col, item);
        }
        ++row;
    }
    sg->setUpdatesEnabled(true);
    const TPayments_Grid_Totali t = TPayments_OneBooking_Testi::Totali(FMovArray);
    txtTotaleRighe->setText(t.TotaleRighe);
    txtTotaleDare->setText(t.TotaleDare);
    txtTotaleAvere->setText(t.TotaleAvere);
    txtTotals_DiffPurchases->setText(t.DiffPurchases);
    txtTotals_DiffPurchases->setVisible(t.DiffPurchasesVisibile);
    txtTotals_DiffPayments->setText(t.DiffPayments);
    txtTotals_DiffPayments->setVisible(t.DiffPaymentsVisibile);
    LineTotalsDiff->show();
    txtAttenzioneRisultatoFiltrato->setText(a_filtrato ? u"Il risultato è filtrato."_s : QString());
    txtAttenzioneRisultatoFiltrato->setVisible(a_filtrato);
}

void TFrame_Payments_Grid::Clear(int32_t a_kind) {
    FMovArray.clear();
    FList.reset();
    FDict_RowIndex_PaymentNum.clear();
    FDict_RowIndex_InvoiceNum.clear();
    FDict_RowIndex_BookingId.clear();
    sg->clearSelection();
    sg->setRowCount(0);
    ShowEmptyView(a_kind);
}

void TFrame_Payments_Grid::ShowEmptyView(int32_t a_kind) {
    if (!FView_Empty) {
        FView_Empty = new TFrame_PriceList_PacketNotSelected(this);
        FView_Empty->setObjectName(u"FView_Empty"_s);
        FView_Empty->SetIconId(130);
        FView_Empty->SetTitle(TPayments_OneBooking_Testi::TitoloPlaceholder());
    }
    const QString sub = TPayments_OneBooking_Testi::SottotitoloGriglia(a_kind);
    if (!sub.isEmpty()) FView_Empty->SetSubTitle(sub);
    FView_Empty->setGeometry(sg->geometry());
    FView_Empty->show();
    FView_Empty->raise();
}

void TFrame_Payments_Grid::ExecuteCmd(TPaymentsGrid_CommandId a_cmd) {
    switch (a_cmd) {
        case TPaymentsGrid_CommandId::pgci_List_Export: ExportAsCSV(); break;
        case TPaymentsGrid_CommandId::pgci_List_Print: PrintList(); break;
    }
}

void TFrame_Payments_Grid::ExportAsCSV() {
    if (FMovArray.isEmpty()) return;
    QString path;
    if (!TCSVSaveDialogHelper::ShowModal(TPayments_ExportHelper::SuggestFileName(FMovArray, nullptr), path)) return;
    TPayments_ExportOptions options;
    TPayments_ExportHelper helper;
    helper.CreateCSV(FMovArray, &options);
    QString errore;
    if (!helper.SaveToFile(path, errore)) FPG_D::Mostra(errore);
}

void TFrame_Payments_Grid::PrintList() {
    if (FMovArray.isEmpty() || FListPrintExecuting) return;
    FListPrintExecuting = true;
    // The task holds the rows' list, so a new booking shown meanwhile does not free them.
    QThreadPool::globalInstance()->start([list = FList, rows = FMovArray, ritorno = FRitorno->Handle(), this] {
        QString errore;
        try {
            (void)TPrintList_Payments_Fmx::Print_UseCfg(rows, errore);
        } catch (const std::exception& e) {
            errore = QString::fromUtf8(e.what());
        }
        ritorno.Posta(u"Payments_Grid.PrintList"_s, [this, errore] {
            FListPrintExecuting = false;
            FPG_D::Mostra(errore);
        });
    });
}

void TFrame_Payments_Grid::PrintSelectedRow_Timer(TPrintPaymentReceipt_Mode a_mode) {
    if (FPrintExecuting) return;
    FPrintExecuting = true;
    TTimerOneShot::Start(50, this, [this, a_mode] { PrintSelectedRow(a_mode); });
}

void TFrame_Payments_Grid::PrintSelectedRow(TPrintPaymentReceipt_Mode a_mode) {
    const int row = sg->currentRow();
    if (sg->rowCount() == 0 || row < 0 || sg->selectedItems().isEmpty()) {
        FPrintExecuting = false;
        return;
    }
    bool pagamento = false;
    int32_t num = 0;
    if (FDict_RowIndex_PaymentNum.contains(row)) {
        pagamento = true;
        num = FDict_RowIndex_PaymentNum.value(row);
    } else if (FDict_RowIndex_InvoiceNum.contains(row)) {
        num = FDict_RowIndex_InvoiceNum.value(row);
    } else {
        FPrintExecuting = false;
        return;
    }
    TStampaDocumentiHelper::StampaRigaAsync(FDict_RowIndex_BookingId.value(row), pagamento, num, a_mode, FRepository,
                                            FRitorno->Handle(), [this](const QString& a_msg) {
                                                FPrintExecuting = false;
                                                FPG_D::Mostra(a_msg);
                                            });
}

// ---- the bar

TFrame_Payments_Grid_Toolbar_ShortExternalUse::TFrame_Payments_Grid_Toolbar_ShortExternalUse(QWidget* a_owner)
    : QWidget(a_owner) {
    setObjectName(u"Frame_Payments_Grid_Toolbar_ShortExternalUse"_s);
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 4, 0);
    h->setSpacing(6);
    sbtn_list_export = new QPushButton(u"\u21E9 Esporta"_s, this);
    sbtn_list_export->setObjectName(u"sbtn_list_export"_s);
    sbtn_list_print = new QPushButton(u"\u2399 Stampa"_s, this);
    sbtn_list_print->setObjectName(u"sbtn_list_print"_s);
    for (QPushButton* b : {sbtn_list_export, sbtn_list_print}) {
        b->setFlat(true);
        b->setMinimumHeight(32);
        h->addWidget(b);
    }
    const auto invia = [this](TPaymentsGrid_CommandId a_cmd) {
        TTimerOneShot::Start(60, this, [this, a_cmd] {
            if (FOnCmd) FOnCmd(a_cmd);
        });
    };
    connect(sbtn_list_export, &QPushButton::clicked, this, [invia] { invia(TPaymentsGrid_CommandId::pgci_List_Export); });
    connect(sbtn_list_print, &QPushButton::clicked, this, [invia] { invia(TPaymentsGrid_CommandId::pgci_List_Print); });
}

void TFrame_Payments_Grid_Toolbar_ShortExternalUse::SetBtnsEnabled(bool a_enabled) {
    sbtn_list_export->setEnabled(a_enabled);
    sbtn_list_print->setEnabled(a_enabled);
}
