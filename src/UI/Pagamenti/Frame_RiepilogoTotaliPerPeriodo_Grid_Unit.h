#pragma once
// The pages of totals per month and per day of the payments summary: one row per month (per day
// with a payment or a refund) with the bookings that start and end in it, the payments and
// refunds, and the money moved split between daily customers and contracts. A header click
// turns the order round. The month page may feed a chart frame; nothing attaches one.

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

#include "Modelli/Pagamenti/PeriodoPagamenti_Unit.h"

class QChart;
class QPushButton;
class QTableWidget;
class TElencoDi_Prenotazione_Condiviso;
class TRettangoloSemitrasparenteDiAttesa_Controller;
class TRiepilogoTotaliPerGiorno_Item;
class TRiepilogoTotaliPerGiorno_List;
class TRiepilogoTotaliPerMese_Item;
class TRiepilogoTotaliPerMese_List;
struct TRiepilogoTotaliPerPeriodo_Lettura;

class TFrame_RiepilogoTotaliPerMese_Chart : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_RiepilogoTotaliPerMese_Chart(QWidget* a_owner = nullptr);
    void Clear();
    void Aggiorna(const QList<TRiepilogoTotaliPerMese_Item*>& a_items);
    void PrimaDiChiamareFree();
    QChart* ChartDetail_Days() const { return FChart; }

private:
    QChart* FChart = nullptr;
};

// What both pages share: the grid, its header click and the waiting overlay.
class TFrame_RiepilogoTotaliPerPeriodo_GridBase : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_RiepilogoTotaliPerPeriodo_GridBase(QWidget* a_owner);
    ~TFrame_RiepilogoTotaliPerPeriodo_GridBase() override;
    // The bookings and the ids of the visible ones (none: all); shared, not changed here. With
    // the summary's days, the rows are those days' (and months'). A walk of the same three made
    // for both pages of one refresh (may be null) spares this page its own; a later fill (a
    // header click) walks the list again.
    void Aggiorna(std::shared_ptr<TElencoDi_Prenotazione_Condiviso> a_list,
                  std::shared_ptr<const QHash<QString, int32_t>> a_visibleBookingsID,
                  const TPeriodoPagamenti& a_periodo = {},
                  std::shared_ptr<const TRiepilogoTotaliPerPeriodo_Lettura> a_lettura = {});
    void Clear();
    virtual void PrimaDiChiamareFree();
    virtual void Traduci() = 0;
    void sgridHeaderClick();
    bool OrderDirectionAZ() const { return FOrderDirectionAZ; }
    bool ColumnClickInProgress() const { return FColumnClick_InProgress; }

    QTableWidget* sgrid = nullptr;
    QWidget* rToolbarTop = nullptr;
    QPushButton* sbtnPrint = nullptr;

protected:
    virtual void Riempi() = 0;
    void ScriviRiga(int a_row, const QStringList& a_cells);
    void ImpostaColonne(const QStringList& a_headers, const QList<int>& a_widths, const QList<Qt::Alignment>& a_align);

    std::shared_ptr<TElencoDi_Prenotazione_Condiviso> FList;
    std::shared_ptr<const QHash<QString, int32_t>> FVisibleBookingsID;
    TPeriodoPagamenti FPeriodo;
    std::shared_ptr<const TRiepilogoTotaliPerPeriodo_Lettura> FLettura;  // for the next fill only
    bool FOrderDirectionAZ = true;
    bool FColumnClick_InProgress = false;
    QList<Qt::Alignment> FAllineamenti;

private:
    std::unique_ptr<TRettangoloSemitrasparenteDiAttesa_Controller> FAttesa;
};

class TFrame_RiepilogoTotaliPerMese_Grid : public TFrame_RiepilogoTotaliPerPeriodo_GridBase {
    Q_OBJECT
public:
    explicit TFrame_RiepilogoTotaliPerMese_Grid(QWidget* a_owner = nullptr);
    ~TFrame_RiepilogoTotaliPerMese_Grid() override;
    void PrimaDiChiamareFree() override;
    void Traduci() override;
    // A chart to feed at every fill (owned from then on); nothing attaches one.
    void AttachChart(TFrame_RiepilogoTotaliPerMese_Chart* a_chart) { FView_Chart = a_chart; }
    const QList<TRiepilogoTotaliPerMese_Item*>& Items() const { return FItemArray; }

protected:
    void Riempi() override;

private:
    std::unique_ptr<TRiepilogoTotaliPerMese_List> FRiepilogoTotaliPerMese;
    QList<TRiepilogoTotaliPerMese_Item*> FItemArray;
    TFrame_RiepilogoTotaliPerMese_Chart* FView_Chart = nullptr;
};

class TFrame_RiepilogoTotaliPerGiorno_Grid : public TFrame_RiepilogoTotaliPerPeriodo_GridBase {
    Q_OBJECT
public:
    explicit TFrame_RiepilogoTotaliPerGiorno_Grid(QWidget* a_owner = nullptr);
    ~TFrame_RiepilogoTotaliPerGiorno_Grid() override;
    void PrimaDiChiamareFree() override;
    void Traduci() override;
    const QList<TRiepilogoTotaliPerGiorno_Item*>& Items() const { return FItemArray; }

protected:
    void Riempi() override;

private:
    std::unique_ptr<TRiepilogoTotaliPerGiorno_List> FRiepilogoTotaliPerGiorno;
    QList<TRiepilogoTotaliPerGiorno_Item*> FItemArray;
};
