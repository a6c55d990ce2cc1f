#include "UI/ArriviPartenze/Frame_Spot_Resources_Grid_Unit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "UI/ArriviPartenze/ArriviEPartenze_Style_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"
#include "Modelli/Elenchi/Spot_Resources_Grid_Rows_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Kit/TComboBoxController_Spiagge_Unit.h"
#include "UI/Kit/TFMXStringGridHelper_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

namespace Frame_Spot_Resources_Grid_Unit_detail {

enum FSRG_Col { cGlyph, cSpot, cDepDate, cDepBooking, cDepRes, cArrDate, cArrKind, cArrBooking, cArrRes, cCount };

QTableWidgetItem* FSRG_Cella(const QString& t) {
    auto* i = new QTableWidgetItem(t);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return i;
}

}  // namespace Frame_Spot_Resources_Grid_Unit_detail

using namespace Frame_Spot_Resources_Grid_Unit_detail;

TFrame_Spot_Resources_Grid::TFrame_Spot_Resources_Grid(QWidget* a_owner)
    : QWidget(a_owner), FRows(std::make_unique<TSpot_Resources_Grid_Rows>()) {
    auto* v = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout();
    txtObservationDate = new QLabel(this);
    txtObservationDate->setObjectName(u"txtObservationDate"_s);
    bar->addWidget(txtObservationDate, 1);
    lySelectBeach = new QWidget(this);
    auto* lb = new QHBoxLayout(lySelectBeach);
    lb->setContentsMargins(0, 0, 0, 0);
    cbBeach = new QComboBox(lySelectBeach);
    cbBeach->setMinimumWidth(180);
    lb->addWidget(cbBeach);
    bar->addWidget(lySelectBeach);
    sbtnDatePrev = new QPushButton(this);
    sbtnDatePrev->setIcon(QIcon(QPixmap::fromImage(ArriviEPartenze_Style().ArrowPrev())));
    sbtnDatePrev->setToolTip(u"Visualizza il giorno precedente"_s);
    sbtnToday = new QPushButton(u"Oggi"_s, this);
    sbtnToday->setToolTip(u"Visualizza oggi"_s);
    sbtnDateSucc = new QPushButton(this);
    sbtnDateSucc->setIcon(QIcon(QPixmap::fromImage(ArriviEPartenze_Style().ArrowNext())));
    sbtnDateSucc->setToolTip(u"Visualizza il giorno successivo"_s);
    for (QPushButton* b : {sbtnDatePrev, sbtnToday, sbtnDateSucc}) bar->addWidget(b);
    v->addLayout(bar);

    sg = new QTableWidget(0, cCount, this);
    sg->setHorizontalHeaderLabels({QString(), u"Posto"_s, u"Partenza"_s, u"Codice"_s, u"Risorse"_s, u"Arrivo"_s, u"Giorno"_s,
                                   u"Codice"_s, u"Risorse"_s});
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->verticalHeader()->hide();
    sg->verticalHeader()->setDefaultSectionSize(30);
    sg->setColumnWidth(cGlyph, 30);
    sg->setItemDelegateForColumn(cGlyph, new TArriviEPartenze_IconDelegate(26, sg));
    sg->setColumnWidth(cSpot, 120);
    sg->setColumnWidth(cArrKind, 190);
    GridHeader_ImpostaColoreSfondo(sg, 0xFFE8EEE6u);
    GridHeader_ImpostaAltezza(sg, 36);
    v->addWidget(sg, 1);

    auto* foot = new QHBoxLayout();
    txtTotaleRighe = new QLabel(this);
    txtTotaleDare = new QLabel(this);
    txtTotaleAvere = new QLabel(this);
    for (QLabel* l : {txtTotaleRighe, txtTotaleDare, txtTotaleAvere}) foot->addWidget(l);
    foot->addStretch(1);
    v->addLayout(foot);

    FBeach_ComboBoxController = std::make_unique<TComboBoxController_Spiagge>(cbBeach, false, false, false);
    FBeach_ComboBoxController->FUsaCodiceENome = true;
    FBeach_ComboBoxController->OnUserSelect = [this](TComboBoxSpiagge_SelezioneTipo_Enum, const QString& a_id) {
        if (FBeach_ComboBox_IgnoreChange || a_id == FSelectedBeachId) return;
        FSelectedBeachId = a_id;
        Fill();
    };
    connect(sbtnDatePrev, &QPushButton::clicked, this, [this] { TUIExceptionGuard::Esegui(u"SpotGrid.Prev"_s, [this] { sbtnDatePrevClick(); }); });
    connect(sbtnDateSucc, &QPushButton::clicked, this, [this] { TUIExceptionGuard::Esegui(u"SpotGrid.Succ"_s, [this] { sbtnDateSuccClick(); }); });
    connect(sbtnToday, &QPushButton::clicked, this, [this] { TUIExceptionGuard::Esegui(u"SpotGrid.Today"_s, [this] { sbtnTodayClick(); }); });
    Clear();
}

TFrame_Spot_Resources_Grid::~TFrame_Spot_Resources_Grid() {
    FOnObservedDateChange = nullptr;
    if (FBeach_ComboBoxController) FBeach_ComboBoxController->PrimaDiChiamareFree();
}

void TFrame_Spot_Resources_Grid::Prepare(const QString& a_beachId, std::shared_ptr<const TSummary_DeparturesArrivals> a_summary) {
    FList = std::move(a_summary);
    FObservedBeachId = a_beachId;
    FObservedDate = FList ? DateOf(FList->FObservationDate) : 0;
    if (FList) {
        FBeach_ComboBox_IgnoreChange = true;
        cbBeach->setEnabled(false);
        const TTopologia* topologia = TCalvexa::Instance().GetTopologia();
        QStringList candidati;
        std::unique_ptr<TElencoDiIdStringa> ids;
        if (topologia && topologia->Spiagge()) {
            const std::unique_ptr<TElencoDiIdStringa> spots = FList->GetUniqueSpotIds();
            ids = topologia->Spiagge()->SpotIDs_ToUniqueBeachIDs(spots.get());
            if (ids) candidati = ids->ToArray();
        }
        const QString scelta = (!FObservedBeachId.isEmpty() && candidati.contains(FObservedBeachId)) ? FObservedBeachId
                               : candidati.isEmpty()                                               ? QString()
                                                                                                   : candidati.front();
        if (ids && ids->Count() > 0) FBeach_ComboBoxController->AggiornaContenuto(ids.get());
        if (scelta.isEmpty() || !FBeach_ComboBoxController->Seleziona(TComboBoxSpiagge_SelezioneTipo_Enum::cbSpiagge_st_ItemSelezionato_Spiaggia, scelta))
            FBeach_ComboBoxController->Deseleziona();
        lySelectBeach->setVisible(candidati.size() >= 2);
        FSelectedBeachId = scelta;
        cbBeach->setEnabled(true);
        FBeach_ComboBox_IgnoreChange = false;
    }
    Fill();
    const TDateTime oggi = TClock::Today();
    sbtnDatePrev->setEnabled(FList && FObservedDate > DateOf(FList->FBooking_MinDate));
    sbtnDateSucc->setEnabled(FList && DateOf(FList->FBooking_MaxDate) > FObservedDate);
    sbtnToday->setEnabled(FList && FObservedDate != oggi);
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
    for (QPushButton* b : {sbtnDatePrev, sbtnDateSucc, sbtnToday}) b->setEnabled(false);
}

void TFrame_Spot_Resources_Grid::Fill() {
    sg->setRowCount(0);
    FRows->Build(FList.get(), FSelectedBeachId);
    txtObservationDate->setText(FList ? TSpot_Resources_Grid_Rows::ObservationCaption(FObservedDate) : QString());
    sg->setUpdatesEnabled(false);
    sg->setRowCount(int(FRows->FRows.size()));
    const QColor rosso = QColor::fromRgba(0x33FF0000u);
    for (int r = 0; r < int(FRows->FRows.size()); ++r) {
        const TSpot_Resources_Grid_Row& x = FRows->FRows[size_t(r)];
        const QString celle[cCount] = {x.SpotGlyphText,   x.SpotDisplayText, x.DepartureDate,  x.DepartureBooking,
                                       x.DepartureResources, x.ArrivalDate,  x.ArrivalDateKind, x.ArrivalBooking,
                                       x.ArrivalResources};
        for (int c = 0; c < cCount; ++c) {
            QTableWidgetItem* i = FSRG_Cella(c == cGlyph ? QString() : celle[c]);
            if (c == cGlyph) {
                // The spot kind's picture of the shared image list.
                const QList<QImage>& list = TFrame_IMMAGINI::GetInstance()->ImageList();
                if (x.SpotIconIndex >= 0 && x.SpotIconIndex < list.size())
                    i->setData(TArriviEPartenze_IconDelegate::kRole, list.at(x.SpotIconIndex));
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

void TFrame_Spot_Resources_Grid::Resize() {
    int altre = 0;
    for (int c = 0; c < cArrRes; ++c) altre += sg->columnWidth(c);
    sg->setColumnWidth(cArrRes, std::max(100, sg->width() - 30 - altre));
}

void TFrame_Spot_Resources_Grid::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    Resize();
}

void TFrame_Spot_Resources_Grid::sbtnDatePrevClick() {
    if (FObservedDate == 0 || !FOnObservedDateChange) return;
    FOnObservedDateChange(FObservedDate - 1);
}

void TFrame_Spot_Resources_Grid::sbtnDateSuccClick() {
    if (FObservedDate == 0 || !FOnObservedDateChange) return;
    FOnObservedDateChange(FObservedDate + 1);
}

void TFrame_Spot_Resources_Grid::sbtnTodayClick() {
    QMetaObject::invokeMethod(this, [this] {
        if (FOnObservedDateChange) FOnObservedDateChange(TClock::Today());
    }, Qt::QueuedConnection);
}
