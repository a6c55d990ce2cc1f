/*
 * A table of the beach spots and resources of one booking on one day, with buttons to move through
 * the days and to export. Prepare takes a copy of the booking and its date limits; ImpostaGiorno
 * keeps the day within them and Ricarica rebuilds the view model, the rows and the buttons for it.
 * FObservedDate equal to 0 means that no day is shown. The table and the CSV export both draw on
 * FGridVM, which is replaced at each change of day.
 */
#include "UI/PrenotazioneScheda/Frame_Grid_Resources_RowSpots_ColumnOneDay_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QHBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Elenchi/Grid_Resources_RowSpots_ColumnOneDay_ViewModel_Unit.h"
#include "UI/Kit/TFMXStringGridHelper_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

namespace Frame_Grid_Resources_RowSpots_ColumnOneDay_Unit_detail {

// The glyph's column; each other column is as wide as its widest text (its title included) and
// the resources column (index 3) takes the spare width.
constexpr int kLarghezzaGlifo = 33;
constexpr int kColonnaElastica = 3;

QPushButton* Pulsante(QWidget* a_parent, const QString& a_testo, int a_w, const QString& a_hint) {
    auto* b = new QPushButton(a_testo, a_parent);
    b->setFixedSize(a_w, 50);
    b->setToolTip(a_hint);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(u"QPushButton{border:none;font-size:20px;color:#1976D2;} QPushButton:disabled{color:#BDBDBD;}"_s);
    return b;
}

}  // namespace Frame_Grid_Resources_RowSpots_ColumnOneDay_Unit_detail

using namespace Frame_Grid_Resources_RowSpots_ColumnOneDay_Unit_detail;

// Builds the bar and an empty table, then connects the buttons. The frame shows nothing until
// Prepare is called with a booking.
TFrame_Grid_Resources_RowSpots_ColumnOneDay::TFrame_Grid_Resources_RowSpots_ColumnOneDay(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_Grid_Resources_RowSpots_ColumnOneDay"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* barra = new QWidget(this);
    barra->setObjectName(u"Rectangle1"_s);
    barra->setAttribute(Qt::WA_StyledBackground, true);
    barra->setStyleSheet(u"#Rectangle1{background:#EFEFEF;}"_s);
    barra->setFixedHeight(50);
    auto* h = new QHBoxLayout(barra);
    h->setContentsMargins(8, 0, 0, 0);
    h->setSpacing(0);
    txtObservationDate = new QLabel(barra);
    txtObservationDate->setStyleSheet(u"color:#575F5E;"_s);
    h->addWidget(txtObservationDate, 1);
    sbtnExport = Pulsante(barra, u"\u21E9"_s, 50, u"Esposta in formato CSV"_s);
    sbtnDatePrev = Pulsante(barra, u"\u25C0"_s, 60, u"Visualizza il giorno precedente"_s);
    sbtnDateSucc = Pulsante(barra, u"\u25B6"_s, 60, u"Visualizza il giorno successivo"_s);
    sbtnToday = Pulsante(barra, QString(), 56, u"Visualizza oggi"_s);
    sbtnToday->setIcon(QIcon(u":/UI/Immagini/Segnalazioni/img_calendar_32px_757575.svg"_s));
    sbtnToday->setIconSize(QSize(32, 32));
    for (QPushButton* b : {sbtnExport, sbtnDatePrev, sbtnDateSucc, sbtnToday}) h->addWidget(b);
    v->addWidget(barra);
    sg = new QTableWidget(this);
    // One glyph column and six text columns. The header labels, the texts in RiempiGriglia and the
    // loops in AdattaColonne rely on the same seven.
    sg->setColumnCount(7);
    sg->setAlternatingRowColors(true);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->verticalHeader()->hide();
    sg->horizontalHeader()->setFixedHeight(36);
    sg->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    sg->setColumnWidth(0, kLarghezzaGlifo);
    v->addWidget(sg, 1);
    // The moves run after the click has returned.
    const auto differita = [this](std::function<void()> a_fn) {
        // The queued call is bound to this, so Qt discards it if the frame is destroyed first. The
        // guard stands inside it because the click handler is no longer on the stack to catch
        // anything.
        QMetaObject::invokeMethod(
            this, [a_fn = std::move(a_fn)] { (void)TUIExceptionGuard::Esegui(u"Frame_Grid_Resources_RowSpots_ColumnOneDay"_s, a_fn); },
            Qt::QueuedConnection);
    };
    connect(sbtnDatePrev, &QPushButton::clicked, this, [this, differita] {
        differita([this] {
            // The day is read when the call runs, not when the button is clicked, so two quick
            // clicks move two days. The test skips the move if Clear has run in between.
            if (FObservedDate > 0) ImpostaGiorno(FObservedDate - 1);
        });
    });
    connect(sbtnDateSucc, &QPushButton::clicked, this, [this, differita] {
        differita([this] {
            if (FObservedDate > 0) ImpostaGiorno(FObservedDate + 1);
        });
    });
    connect(sbtnToday, &QPushButton::clicked, this, [this, differita] { differita([this] { ImpostaGiorno(TClock::Today()); }); });
    // The export runs directly inside the click, unlike the moves.
    connect(sbtnExport, &QPushButton::clicked, this,
            [this] { (void)TUIExceptionGuard::Esegui(u"Frame_Grid_Resources_RowSpots_ColumnOneDay"_s, [this] { Esporta(); }); });
    // With no view model yet, this starts with the four buttons disabled.
    AggiornaPulsanti();
}

TFrame_Grid_Resources_RowSpots_ColumnOneDay::~TFrame_Grid_Resources_RowSpots_ColumnOneDay() = default;

// Null empties the frame. Otherwise the first day shown is today, brought into the booking's
// dates: for a stay from the 10th to the 15th, the 3rd gives the 10th and the 20th gives the 15th.
void TFrame_Grid_Resources_RowSpots_ColumnOneDay::Prepare(const TPrenotazione* a_po) {
    if (!a_po) {
        Clear();
        return;
    }
    // Resets the day so that ImpostaGiorno does not take the new booking for a day already shown.
    // Without it, two bookings opened on the same day would leave the first one's rows in the
    // table.
    FObservedDate = 0;
    FDateMin = DateOf(a_po->DataOraDa());
    FDateMax = DateOf(a_po->DataOraA());
    // The frame works on its own copy, so it does not depend on the caller's object staying alive.
    // Later changes to that object appear only after another Prepare.
    FBookingCopy = a_po->DeepClone();
    ImpostaGiorno(TClock::Today());
}

// The date limits keep their old values, but without a view model and a booking AggiornaPulsanti
// disables all the buttons.
void TFrame_Grid_Resources_RowSpots_ColumnOneDay::Clear() {
    FBookingCopy.reset();
    FGridVM.reset();
    FObservedDate = 0;
    sg->setRowCount(0);
    txtObservationDate->clear();
    AggiornaPulsanti();
}

// The time of day is cut off first, so the comparisons are between whole days. A day that is
// already shown, perhaps only after the limits were applied, causes no reload.
void TFrame_Grid_Resources_RowSpots_ColumnOneDay::ImpostaGiorno(TDateTime a_data) {
    TDateTime d = DateOf(a_data);
    if (d < FDateMin) d = FDateMin;
    else if (d > FDateMax) d = FDateMax;
    if (d == FObservedDate) return;
    FObservedDate = d;
    Ricarica();
}

void TFrame_Grid_Resources_RowSpots_ColumnOneDay::Ricarica() {
    TSummary_All summary;
    QList<const TPrenotazione*> bookings;
    if (FBookingCopy) bookings << FBookingCopy.get();
    // The summary is built from the single copied booking, or from an empty list when there is
    // none.
    summary.CreaRiepilogoDifferenze(FObservedDate, bookings);
    QStringList spots;
    if (FBookingCopy) spots = FBookingCopy->PosizioniSullaSpiaggia()->To_CellaId_Array(false, true);
    FGridVM = TGrid_Resources_RowSpots_ColumnOneDay_ViewModel_Factory::CreateVM(summary, spots);
    RiempiGriglia();
    // Comes after the view model is replaced, because the state of the buttons depends on it.
    AggiornaPulsanti();
}

void TFrame_Grid_Resources_RowSpots_ColumnOneDay::RiempiGriglia() {
    if (!FGridVM) {
        sg->setRowCount(0);
        return;
    }
    // One unit of TDateTime is one day, so oggi - 1 and oggi + 1 are yesterday and tomorrow. Other
    // days get no suffix.
    const TDateTime osservato = DateOf(FGridVM->FObservedDate), oggi = TClock::Today();
    const QString suffisso = osservato == oggi       ? u"(OGGI)"_s
                             : osservato == oggi - 1 ? u"(Ieri)"_s
                             : osservato == oggi + 1 ? u"(Domani)"_s
                                                     : QString();
    txtObservationDate->setText(u"Posti occupati e risorse utilizzate nel giorno\n"_s +
                                Format(u"%s %s"_s, {FormatDateTime(u"ddddd"_s, osservato), suffisso}));
    // Orange warns that the day shown is not today.
    txtObservationDate->setStyleSheet(osservato != oggi ? u"color:#FFA500;"_s : u"color:#575F5E;"_s);
    const auto& hd = FGridVM->FColumnHeaders;
    sg->setHorizontalHeaderLabels({QString(), hd.Posto, hd.Pacchetto, hd.Today_Resources, hd.Today_ResourcesDiff, hd.Today_DayKind, hd.Date});
    GridHeader_ImpostaColoreSfondo(sg, 0xFFE8EEE6);
    GridHeader_ImpostaAltezza(sg, 36);
    sg->setUpdatesEnabled(false);
    // The row count must follow the same beach filter as the loop below. riga advances only for
    // rows that are kept, so skipped ones leave no gaps.
    sg->setRowCount(FGridVM->GetRowsCount(SelectedBeachId));
    int riga = 0;
    const QList<QImage>* immagini = TFrame_IMMAGINI::GetInstance() ? &TFrame_IMMAGINI::GetInstance()->ImageList() : nullptr;
    for (const auto& r : FGridVM->Items()) {
        if (!SelectedBeachId.isEmpty() && r->Spot_BeachId != SelectedBeachId) continue;
        // The kind's picture; its number only where there is no picture (a colour would not hide
        // it: the selected row draws its text in the selection's colour).
        auto* glifo = new QTableWidgetItem();
        // With 4 pictures, index 2 shows a picture, index 5 shows the text "5" and a negative
        // index leaves the cell blank.
        if (immagini && r->SpotIconIndex >= 0 && r->SpotIconIndex < immagini->size())
            glifo->setIcon(QIcon(QPixmap::fromImage(immagini->at(r->SpotIconIndex))));
        else if (r->SpotIconIndex >= 0)
            glifo->setText(QString::number(r->SpotIconIndex));
        sg->setItem(riga, 0, glifo);
        const QString testi[6] = {r->SpotDisplayText, r->PacchettoDisplayText, r->Today_ResourcesText, r->Today_ResourcesDiffText,
                                  r->Today_DateKind, r->GetDates_ShortText()};
        for (int c = 0; c < 6; ++c) sg->setItem(riga, c + 1, new QTableWidgetItem(testi[c]));
        // Rows are white over the grid's green; the selection draws over them.
        for (int c = 0; c < 7; ++c) sg->item(riga, c)->setBackground(Qt::white);
        ++riga;
    }
    // The widths are measured from the cell texts, so the rows must be filled first.
    AdattaColonne();
    if (riga > 0) {
        sg->setCurrentCell(0, 0);
        sg->scrollToTop();
    }
    sg->setUpdatesEnabled(true);
}

void TFrame_Grid_Resources_RowSpots_ColumnOneDay::AdattaColonne() {
    // Each column as wide as its texts: the cells' and its title's.
    const QFontMetrics fc(sg->font());
    // Room on both sides of the text: with a focus margin of 2 pixels this is 2 * (2 + 1) + 8 =
    // 14.
    const int margineCella = 2 * (sg->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, sg) + 1) + 8;
    QList<int> larghezze(7, kLarghezzaGlifo);
    for (int c = 1; c < 7; ++c) {
        // The title as the header's style sheet draws it (bold, with its padding).
        int w = sg->horizontalHeader()->sectionSizeHint(c);
        for (int r = 0; r < sg->rowCount(); ++r)
            if (const QTableWidgetItem* i = sg->item(r, c)) w = std::max(w, fc.horizontalAdvance(i->text()) + margineCella);
        larghezze[c] = w;
    }
    // The viewport's width already leaves out a visible vertical scroll bar.
    const int disponibile = sg->viewport()->width();
    int usato = 0;
    for (int c = 0; c < 7; ++c)
        if (c != kColonnaElastica) usato += larghezze[c];
    // The elastic column never gets narrower than its texts. If it needs 120 and the others take
    // 400, a width of 600 gives it 200, while 450 leaves it at 120 and the table is wider than its
    // view.
    larghezze[kColonnaElastica] = std::max(larghezze[kColonnaElastica], disponibile - usato);
    for (int c = 0; c < 7; ++c) sg->setColumnWidth(c, larghezze[c]);
}

// A move is allowed only towards a day inside the booking: on the first day the previous button is
// off, on the last day the next one, and in a one-day booking both. The export needs only a view
// model.
void TFrame_Grid_Resources_RowSpots_ColumnOneDay::AggiornaPulsanti() {
    const bool pronto = FGridVM && FBookingCopy && FObservedDate > 0 && FDateMin > 0 && FDateMax > 0;
    sbtnDatePrev->setEnabled(pronto && FDateMin < FObservedDate);
    sbtnDateSucc->setEnabled(pronto && FObservedDate < FDateMax);
    sbtnToday->setEnabled(pronto && FObservedDate != TClock::Today());
    sbtnExport->setEnabled(FGridVM != nullptr);
}

void TFrame_Grid_Resources_RowSpots_ColumnOneDay::Esporta() {
    if (!FGridVM) return;
    const QString nome = TGrid_Resources_RowSpots_ColumnOneDay_ViewModel_ExportAsCSV::SuggestFileName(*FGridVM);
    QString path;
    // If the dialog returns false, nothing is written.
    if (!TCSVSaveDialogHelper::ShowModal(nome, path)) return;
    TGrid_Resources_RowSpots_ColumnOneDay_ViewModel_ExportAsCSV csv;
    csv.CreateCSV(FGridVM.get(), {});
    // A failed save is reported here with its own message. Exceptions from the steps before it go
    // to the guard around the click.
    try {
        csv.SaveToFile(path);
    } catch (const std::exception& e) {
        TDialogService::Get()->MostraMessaggio(ExceptionMessageText(e));
    }
}

void TFrame_Grid_Resources_RowSpots_ColumnOneDay::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    // The spare width has changed, so the elastic column must be worked out again.
    if (sg) AdattaColonne();
}
