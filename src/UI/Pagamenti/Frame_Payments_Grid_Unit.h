#pragma once
// The account movements of one booking as a grid with its totals, the difference between what
// was bought and what was paid, an export to CSV and a printed list, and the receipt of the
// selected row from its popup menu; and the two-button bar that asks for the export or the print.
// Only shows and forwards: the booking read and the prints run on pool tasks.

#include <QHash>
#include <QList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Printing/StampaDocumentiHelper_Unit.h"

class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class QWidget;
class TContoMovimento;
class TContoMovimentoList;
class TFrame_PriceList_PacketNotSelected;
class TRitornoAlMainThread;

enum class TPaymentsGrid_CommandId : int32_t {
    pgci_List_Export = 0,
    pgci_List_Print = 1,
};

class TFrame_Payments_Grid : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_Payments_Grid(QWidget* a_owner = nullptr);
    ~TFrame_Payments_Grid() override;

    // The movements on show, in their order; the list is shared so that a print can outlive it.
    void Grid_Update(std::shared_ptr<const TContoMovimentoList> a_list, const QList<const TContoMovimento*>& a_movimenti,
                     bool a_filtrato);
    // Placeholder kinds 0 (no data), 1 (no booking selected), 2 (no payment); others keep the text.
    void Clear(int32_t a_kind);
    void ExecuteCmd(TPaymentsGrid_CommandId a_cmd);
    void ExportAsCSV();
    void PrintList();
    // The receipt of the selected row (the popup's items, in menu order).
    void PrintSelectedRow_Timer(TPrintPaymentReceipt_Mode a_mode);

    // Where the row's booking is read (tests); the application services by default.
    TStampaDocumentiHelper::TRepositoryFactory FRepository;

    QTableWidget* sg = nullptr;
    QMenu* pmGrid = nullptr;
    QLabel* txtTotals = nullptr;
    QLabel* txtTotaleRighe = nullptr;
    QLabel* txtTotaleDare = nullptr;
    QLabel* txtTotaleAvere = nullptr;
    QLabel* txtAttenzioneRisultatoFiltrato = nullptr;
    QLabel* txtTotals_DiffPurchases = nullptr;
    QLabel* txtTotals_DiffPayments = nullptr;
    QWidget* LineTotalsDiff = nullptr;
    TFrame_PriceList_PacketNotSelected* ViewEmpty() const { return FView_Empty; }
    bool PrintExecuting() const { return FPrintExecuting; }
    const QList<const TContoMovimento*>& MovArray() const { return FMovArray; }

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void LayoutTotals();
    void ShowEmptyView(int32_t a_kind);
    void PrintSelectedRow(TPrintPaymentReceipt_Mode a_mode);

    TFrame_PriceList_PacketNotSelected* FView_Empty = nullptr;
    std::shared_ptr<const TContoMovimentoList> FList;
    QList<const TContoMovimento*> FMovArray;
    bool FPrintExecuting = false;
    bool FListPrintExecuting = false;
    QHash<int32_t, int32_t> FDict_RowIndex_PaymentNum;
    QHash<int32_t, int32_t> FDict_RowIndex_InvoiceNum;
    QHash<int32_t, QString> FDict_RowIndex_BookingId;
    QWidget* rToolbarBottom = nullptr;
    std::unique_ptr<TRitornoAlMainThread> FRitorno;
};

class TFrame_Payments_Grid_Toolbar_ShortExternalUse : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_Payments_Grid_Toolbar_ShortExternalUse(QWidget* a_owner = nullptr);
    void SetBtnsEnabled(bool a_enabled);
    std::function<void(TPaymentsGrid_CommandId)> FOnCmd;
    QPushButton* sbtn_list_export = nullptr;
    QPushButton* sbtn_list_print = nullptr;
};
