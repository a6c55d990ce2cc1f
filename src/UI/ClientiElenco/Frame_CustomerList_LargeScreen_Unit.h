#pragma once
// The desk-sized list of the customer records: first name, last name, e-mail, phones, the deleted
// mark and the four guest flags, sorted by first or last name, with a search box, the five date
// buttons, and buttons to reload, open, delete and export. The records are read on a pool task;
// a deletion runs there too and removes the row only when the repository reports it done. The
// export writes the rows on show and always takes the cover away. Only shows and forwards.

#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "Data/CustomersList_Unit.h"
#include "Modelli/Elenchi/CustomerRowVM_Unit.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class TFrame_PriceList_PacketNotSelected;
class TOpaqueScreenController;
class TRitornoAlMainThread;
class TWaitCenterAnimationController;

class TFrame_CustomerList_LargeScreen : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_CustomerList_LargeScreen(QWidget* AOwner = nullptr);
    ~TFrame_CustomerList_LargeScreen() override;

    // "Argument is null: CustomerRepository." for null.
    void Prepare(std::shared_ptr<ICustomerRepository> ACustomerRepository);
    // "Invalid operation: Not prepared, IN." before Prepare.
    void AnimationIn_Start();
    void AnimationIn_End();
    void Android_PremutoBack() {}

    std::function<void()> OnCloseProc;
    // The customer the operator opens (what it shows is the opener's).
    std::function<void(const TCustomerModel& a_customer)> OnApriCliente;

    // The operator's actions, as the buttons run them.
    void Load();
    void sgHeaderClick(int a_section);
    void StartSearch();
    void TopFilterDatesClick(int a_tag);
    void sbtnSelectedRow_DeleteClick();
    void sbtnSelectedRowOpenClick();
    void sbtnExportCSVClick();
    void sbtnCloseClick();
    void SelectRow(int a_row);
    int SelectedRow() const;

    // What is on show.
    int RowCount() const;
    const TCustomerModel* RowCustomer(int a_row) const;
    QString CellText(int a_row, int a_column) const;
    QString HeaderText(int a_column) const;
    int EmptyPanelState() const { return FEmptyPanelState; }  // -1 hidden
    bool IsLoaded() const { return bool(FCustomersVM); }
    bool Occupato() const { return FLoadInCorso || FDeleteInCorso || FExportInCorso; }
    int TopFilterDates() const { return int(FTopFilter_Dates_CapturedValue); }
    TOpaqueScreenController* OpaqueController() const { return FOpaqueController.get(); }

    QLineEdit* edtSearch = nullptr;
    QTimer* TimerSeachEdit = nullptr;
    QLabel* txtGridCount = nullptr;
    QTableView* sg = nullptr;
    QPushButton* sbtnClose = nullptr;
    QPushButton* sbtnSelectedRow_Delete = nullptr;
    QPushButton* sbtnSelectedRowOpen = nullptr;
    QPushButton* sbtnExportCSV = nullptr;
    QPushButton* sbtnLoad = nullptr;
    QList<QPushButton*> TopFilterDatesButtons;

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    class TModel;
    void Costruisci();
    void AggiornaGriglia(const QString& a_selectId);
    void MostraPannelloVuoto(int a_state);
    void NascondiPannelloVuoto();
    void Copri();
    void Scopri();
    void DopoEliminazione(const QString& a_id, const QString& a_nextId, bool a_ok, const QString& a_errore);

    std::unique_ptr<TRitornoAlMainThread> FRitorno;
    TModel* FModel = nullptr;
    bool FInitAfterCreate_Executed = false;
    TDateTime FObservedDate = 0;
    QHash<int, QString> FDict_RowIndex_RowVM;
    QHash<QString, int> FDict_RowVM_RowIndex;
    bool FSearchEdit_Ignore = false;
    QString FSearchEdit_CapturedText;
    TCustomerListFilter_TuttiSullaSpiaggiaNoShow FTopFilter_Dates_CapturedValue =
        TCustomerListFilter_TuttiSullaSpiaggiaNoShow::clf_tsp_Tutti;
    std::unique_ptr<TOpaqueScreenController> FOpaqueController;
    std::unique_ptr<TWaitCenterAnimationController> FWaitController;
    TFrame_PriceList_PacketNotSelected* FView_Empty_Grid = nullptr;
    int FEmptyPanelState = -1;
    std::shared_ptr<ICustomerRepository> FCustomerRepository;
    bool FIsPrepared = false;
    std::shared_ptr<TCustomerModelList> FCustomersVM;  // the task that read it is over
    TCustomerModelList::TCustomerSortBy FCustomers_OrderBy = TCustomerModelList::TCustomerSortBy::csb_LastName;
    bool FCustomers_OrderByASC = true;
    bool FLoadInCorso = false;
    bool FDeleteInCorso = false;
    bool FExportInCorso = false;
};
