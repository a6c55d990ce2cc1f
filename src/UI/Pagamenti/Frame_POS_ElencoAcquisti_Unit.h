#pragma once
// The purchases of a booking, read only: the list of purchases with number, date, totals and
// balance and, on a tap, the rows of that purchase. A panel of two pages opened as a modal panel.

#include <QWidget>
#include <functional>
#include <memory>

#include "UI/Kit/TQBX_nov2015_ModalViewController_Unit.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class TPOS_Acquisto;
class TPrenotazione;
class TListView_Row_ViewModel_List_Base;

class TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti(QWidget* a_owner);
    ~TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti() override;

    void ImpostaModello(const TPrenotazione* a_booking);
    bool PuoiSalvareViewNelModello() const { return FModel != nullptr; }
    void AnimazioneDiAperturaTerminata();
    // The rows page for a purchase (a tap on it); ignored while one is opening or shown.
    void MostraRighe(const TPOS_Acquisto* a_purchase);
    void IndietroDaRighe();
    void PrimaDiChiamareFree();

    std::function<void()> FOnChiudi;

    QListWidget* lvAcquisti = nullptr;
    QListWidget* lvRighe = nullptr;
    QLabel* lblRighe_Titolo = nullptr;
    QStackedWidget* tc = nullptr;
    bool RigheVisualizzate() const { return FViewRighe_Visualizzata; }

private:
    static void Riempi(QListWidget* a_lv, const TListView_Row_ViewModel_List_Base* a_rows);

    const TPrenotazione* FModel = nullptr;
    std::unique_ptr<TListView_Row_ViewModel_List_Base> FRowsAcquisti;
    std::unique_ptr<TListView_Row_ViewModel_List_Base> FRowsRighe;
    bool FViewRighe_Visualizzata = false;
    bool FViewRighe_AperturaInCorso = false;
    bool FViewRighe_ChiusuraInCorso = false;
    bool FClickInCorso = false;
};

class TModalViewController_POS_ElencoAcquisti : public TQBX_nov2015_ModalViewController {
public:
    TModalViewController_POS_ElencoAcquisti();
    ~TModalViewController_POS_ElencoAcquisti() override;
    void ViewPOS_Apri(QWidget* a_parentView, const TPrenotazione* a_booking);
    void PrimaDiChiamareFree();
    TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti* View() const { return FView_POS; }
    std::function<void()> FOnViewPOSClosed;

protected:
    void ChiusuraViewTerminata() override;

private:
    void ViewPOS_Dealloca();
    const TPrenotazione* FModel_Weak = nullptr;
    TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti* FView_POS = nullptr;
    std::unique_ptr<QObject> FContext;
};
