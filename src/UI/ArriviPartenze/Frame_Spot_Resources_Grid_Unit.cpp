/*
 * Shows the changes of occupant of one beach on one day as a read-only table with three totals
 * below it. Prepare takes the summary, lets the base settle day and beach, and then Fill rebuilds
 * the row model FRows and copies it into the widget. Picking another beach runs Fill alone on the
 * same summary.
 */
#include "UI/ArriviPartenze/Frame_Spot_Resources_Grid_Unit.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"
#include "Modelli/Elenchi/Spot_Resources_Grid_Rows_Unit.h"
#include "UI/ArriviPartenze/ArriviEPartenze_Style_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

namespace Frame_Spot_Resources_Grid_Unit_detail {

// The header labels and the celle array in Fill follow this order, and Fill colours cDepDate to
// cDepRes as one block, so a new column must take the same place in all of them.
enum FSRG_Col { cGlyph, cSpot, cDepDate, cDepBooking, cDepRes, cArrDate, cArrKind, cArrBooking, cArrRes, cCount };

}  // namespace Frame_Spot_Resources_Grid_Unit_detail

using namespace Frame_Spot_Resources_Grid_Unit_detail;

TFrame_Spot_Resources_Grid::TFrame_Spot_Resources_Grid(QWidget* a_owner)
    : TFrame_Spot_Resources_Grid_Base(a_owner), FRows(std::make_unique<TSpot_Resources_Grid_Rows>()) {
    auto* v = new QVBoxLayout(this);
    v->addLayout(DayBar_Create(u"SpotGrid"_s, TDayMoves::Direct));
    txtObservationDate->setObjectName(u"txtObservationDate"_s);

    Grid_Create(cCount, 30);
    sg->setHorizontalHeaderLabels({QString(), u"Posto"_s, u"Partenza"_s, u"Codice"_s, u"Risorse"_s, u"Arrivo"_s, u"Giorno"_s,
                                   u"Codice"_s, u"Risorse"_s});
    sg->setColumnWidth(cSpot, 120);
    sg->setColumnWidth(cArrKind, 190);
    v->addWidget(sg, 1);

    auto* foot = new QHBoxLayout();
    txtTotaleRighe = new QLabel(this);
    txtTotaleDare = new QLabel(this);
    txtTotaleAvere = new QLabel(this);
    for (QLabel* l : {txtTotaleRighe, txtTotaleDare, txtTotaleAvere}) foot->addWidget(l);
    foot->addStretch(1);
    v->addLayout(foot);
    // Comes last because it writes to the grid, the labels and the day buttons, which must all
    // exist.
    Clear();
}

// Defined here because the header only forward-declares the row model, and the unique_ptr needs
// the full type to delete it.
TFrame_Spot_Resources_Grid::~TFrame_Spot_Resources_Grid() = default;

// Beach_Prepare must come before Fill, which reads the day and beach it sets. The limits are cut
// to whole days: a maximum of 105.6 left as it is would keep the next button on at day 105.
void TFrame_Spot_Resources_Grid::Prepare(const QString& a_beachId, std::shared_ptr<const TSummary_DeparturesArrivals> a_summary) {
    FList = std::move(a_summary);
    Beach_Prepare(a_beachId, FList.get());
    Fill();
    if (FList)
        DayButtons_UpdateEnabled(DateOf(FList->FBooking_MinDate), DateOf(FList->FBooking_MaxDate));
    else
        DayButtons_Disable();
}

void TFrame_Spot_Resources_Grid::Clear() {
    FList.reset();
    FObservedDate = 0;
    FRows->Build(nullptr, QString());
    sg->setRowCount(0);
    txtObservationDate->clear();
    txtTotaleRighe->setText(Format(u"Cambi: %d"_s, {0}));
    txtTotaleDare->setText(Format(u"Partenze: %d"_s, {0}));
    txtTotaleAvere->setText(Format(u"Arrivi: %d"_s, {0}));
    DayButtons_Disable();
}

void TFrame_Spot_Resources_Grid::Fill() {
    // Dropping the rows first deletes the old items. Painting is then held back until every cell
    // is set.
    sg->setRowCount(0);
    FRows->Build(FList.get(), FSelectedBeachId);
    txtObservationDate->setText(FList ? TSpot_Resources_Grid_Rows::ObservationCaption(FObservedDate) : QString());
    sg->setUpdatesEnabled(false);
    sg->setRowCount(int(FRows->FRows.size()));
    // The first byte is the alpha, 51 of 255, so the departure cells get a light red tint.
    const QColor rosso = QColor::fromRgba(0x33FF0000u);
    for (int r = 0; r < int(FRows->FRows.size()); ++r) {
        const TSpot_Resources_Grid_Row& x = FRows->FRows[size_t(r)];
        const QString celle[cCount] = {x.SpotGlyphText,   x.SpotDisplayText, x.DepartureDate,  x.DepartureBooking,
                                       x.DepartureResources, x.ArrivalDate,  x.ArrivalDateKind, x.ArrivalBooking,
                                       x.ArrivalResources};
        for (int c = 0; c < cCount; ++c) {
            // The glyph column carries no text: its picture goes to the icon delegate as item
            // data, and the tooltip names the spot.
            QTableWidgetItem* i = Grid_Cell(c == cGlyph ? QString() : celle[c]);
            if (c == cGlyph) {
                i->setData(TArriviEPartenze_IconDelegate::kRole, SpotGlyph(x.SpotIconIndex));
                i->setToolTip(x.SpotDisplayText);
            }
            if (c >= cDepDate && c <= cDepRes) i->setBackground(rosso);
            sg->setItem(r, c, i);
        }
    }
    sg->setUpdatesEnabled(true);
    Resize();
    txtTotaleRighe->setText(Format(u"Cambi: %d"_s, {FRows->FCount_Changes}));
    txtTotaleDare->setText(Format(u"Partenze: %d"_s, {FRows->FCount_Departures}));
    txtTotaleAvere->setText(Format(u"Arrivi: %d"_s, {FRows->FCount_Arrivals}));
}

// Runs after each fill and each resize of the frame, so the last column keeps taking up the spare
// width.
void TFrame_Spot_Resources_Grid::Resize() { Grid_StretchColumn(cArrRes, 100, sg->width()); }

void TFrame_Spot_Resources_Grid::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    Resize();
}
