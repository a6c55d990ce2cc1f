#pragma once
// The account movements of a booking, newest first, filtered to the payments or every row; a tap
// opens a callout that describes the row and reprints its document. Used as a modal panel from
// the account state and embedded in the booking card (tool bar and filter hidden, every row, the
// card's own cover). The rows come from TPOS_ElencoPagamenti_Model.

#include <QWidget>
#include <functional>
#include <memory>

#include "App/Pagamenti/POS_ElencoPagamenti_Unit.h"
#include "UI/Kit/TQBX_nov2015_ModalViewController_Unit.h"

class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class TFrame_POS_ElencoPagamenti_Phone : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_POS_ElencoPagamenti_Phone(QWidget* a_owner);
    ~TFrame_POS_ElencoPagamenti_Phone() override;

    void CaricaDati(const TPrenotazione* a_booking);
    void Clear();
    void SetToolbarVisibility(bool a_visible);
    void SetFilterVisibility(bool a_visible);
    // "Error Message" for a value other than 0 and 1; does not reload.
    void SetFilter_RowKind(TPaymentListKind_Enum a_kind);
    void OpaqueScreenClick();
    void PreparaPerAnimazioneDiIngresso();
    void AnimazioneDiAperturaTerminata();
    void PrimaDiChiamareFree();

    // Row taps and prints (the screen's buttons come here; tests call them too).
    void ClickSuRiga(int a_row, const QPoint& a_at);
    void StampaCopia(int32_t a_mode);
    void SetPaymentListKind_fromUI(TPaymentListKind_Enum a_kind);

    std::function<void(bool)> FOnOpaqueScreen;
    std::function<void(bool)> FOnChiudi;

    TPOS_ElencoPagamenti_Model& Model() { return FModel; }
    QListWidget* lvElenco = nullptr;
    QFrame* crPopup_Row_PSS = nullptr;
    QLabel* txtPopupRow_Title = nullptr;
    QWidget* lyPopup_SelectedRow_PrintPayment_Totals = nullptr;
    QWidget* rOpaqueScreen = nullptr;
    bool PrintExecuting() const { return FPrintExecuting; }

protected:
    void resizeEvent(QResizeEvent* a_event) override;
    bool eventFilter(QObject* a_obj, QEvent* a_ev) override;

private:
    void CaricaRighe();
    void ApriPopupPerRiga(const QString& a_id, const QPoint& a_at);
    void ChiudiPopup();
    void GestioneClickNelListView_Terminata();

    TPOS_ElencoPagamenti_Model FModel;
    const TPrenotazione* FModel_Weak = nullptr;
    QWidget* tbToolbar = nullptr;
    QWidget* rBackFilter = nullptr;
    QPushButton* sbtnFilter_Payments = nullptr;
    QPushButton* sbtnFilter_All = nullptr;
    QPushButton* sbtnToolbarBack = nullptr;
    bool FClickInCorso = false;
    bool FChiusuraInCorso = false;
    bool FView_PSS_Popup_Show_Executing = false;
    bool FPrintExecuting = false;
    QString FPopup_SelectedRow_CCModelId;
};

class TModalViewController_POS_ElencoPagamenti : public TQBX_nov2015_ModalViewController {
public:
    TModalViewController_POS_ElencoPagamenti();
    ~TModalViewController_POS_ElencoPagamenti() override;
    void ViewPOS_Apri(QWidget* a_parentView, const TPrenotazione* a_booking);
    void PrimaDiChiamareFree();
    TFrame_POS_ElencoPagamenti_Phone* View() const { return FView_POS; }
    std::function<void(bool)> FOnViewPOSClosed;

protected:
    void ChiusuraViewTerminata() override;

private:
    void ViewPOS_Dealloca();
    const TPrenotazione* FPrenotazione_Weak = nullptr;
    TFrame_POS_ElencoPagamenti_Phone* FView_POS = nullptr;
    std::unique_ptr<QObject> FContext;
};
