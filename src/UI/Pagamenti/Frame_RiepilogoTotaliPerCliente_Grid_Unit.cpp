/*
 * Shows the totals per customer as a table with a search box, a filter panel that slides open, and
 * a detail view of the selected booking below. The view holds no data of its own: the controller
 * keeps the filter, the order and the items, and hands results back through callbacks set in the
 * constructor. A change of search, filter or order raises the wait, leaves a short timer to run,
 * then asks the controller to rebuild, and the rows come back through Righe. The model points
 * straight into the controller's items, so it has to be emptied before they go. FNonRispondere
 * mutes the handlers while the code itself changes controls or rows.
 */
#include "UI/Pagamenti/Frame_RiepilogoTotaliPerCliente_Grid_Unit.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "UI/Kit/Frame_ClientiElenco_Filtro_Trackbar_Unit.h"
#include "UI/Pagamenti/Frame_Payments_OneBooking_Details_Unit.h"
#include "UI/Pagamenti/RiepilogoTotaliPerCliente_Griglia_Kit_Unit.h"
#include "UI/Kit/TFMXStringGridHelper_Unit.h"
#include "UI/Kit/TQBX_RettangoloSemitrasparenteDiAttesa_Unit.h"
#include "Modelli/Pagamenti/ElencoDi_Prenotazione_Condiviso_Unit.h"
#include "Foundation/TRitornoAlMainThread_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_RiepilogoTotaliPerCliente_Grid_Unit_detail {

using Testi = TRiepilogoTotaliPerCliente_Testi;
using ST = TPrenotazioneStatoTemporale_Enum;
namespace Kit = RiepilogoTotaliPerCliente_Griglia_Kit;

// The number is the column's tag, not its position on screen, so a change in the column order
// doesn't touch this table. Tags not listed go to the left.
Qt::Alignment Allineamento(int32_t a_tag) {
    switch (a_tag) {
        case 11:
        case 12:
        case 13:
        case 14: return Qt::AlignRight | Qt::AlignVCenter;
        case 10:
        case 2:
        case 3:
        case 4:
        case 5: return Qt::AlignCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Starting widths by column tag, used while the table is still empty; Righe fits the columns to
// their texts each time rows arrive.
int Larghezza(int32_t a_tag) {
    switch (a_tag) {
        case 1: return 200;
        case 11: return 120;
        case 14: return 145;
        case 6: return 140;
        case 7: return 160;
        default: return 100;
    }
}

// Puts the check box in a row of its own, with a colour sample beside it that works as the legend.
// A swatch of 0 means no sample, as for the closed filter. The returned box belongs to the row
// widget, so the caller doesn't delete it.
QCheckBox* Casella(QWidget* a_parent, QLayout* a_layout, const QString& a_name, const QString& a_text, uint32_t a_swatch) {
    auto* row = new QWidget(a_parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    auto* cb = new QCheckBox(a_text, row);
    cb->setObjectName(a_name);
    h->addWidget(cb);
    if (a_swatch) h->addWidget(Kit::Campione(row, a_swatch));
    h->addStretch();
    a_layout->addWidget(row);
    return cb;
}

}  // namespace Frame_RiepilogoTotaliPerCliente_Grid_Unit_detail

namespace FRTPC_D = Frame_RiepilogoTotaliPerCliente_Grid_Unit_detail;

// The rows are the controller's items, read where they are.
class TFrame_RiepilogoTotaliPerCliente_Grid::TModel : public RiepilogoTotaliPerCliente_Griglia_Kit::TModelloRighe {
public:
    // The list of tags is taken once and maps a column position to its tag; cells, headers and the
    // delegate all go through it, so they agree on what a column holds.
    TModel(QObject* a_parent, const TFrame_RiepilogoTotaliPerCliente_Grid* a_frame)
        : TModelloRighe(a_parent), FFrame(a_frame), FColonne(TRiepilogoTotaliPerCliente_Testi::ColonneInOrdine()) {}
    // A valid parent gets 0 columns because the table is flat: no row has children.
    int columnCount(const QModelIndex& a_parent = {}) const override { return a_parent.isValid() ? 0 : int(FColonne.size()); }
    QVariant data(const QModelIndex& a_i, int a_role) const override {
        const TRiepilogoTotaliPerCliente_Item* item = Item(a_i.row());
        if (!item) return {};
        // A column out of range gives tag 0, since value() falls back to a default instead of
        // failing.
        const int32_t tag = FColonne.value(a_i.column());
        if (a_role == Qt::DisplayRole) return TRiepilogoTotaliPerCliente_Testi::TestoCella(item, tag);
        if (a_role == Qt::TextAlignmentRole) return QVariant::fromValue(FRTPC_D::Allineamento(tag));
        if (a_role == Qt::FontRole) return RiepilogoTotaliPerCliente_Griglia_Kit::FontDellaRiga(*item);
        return {};
    }
    QVariant headerData(int a_section, Qt::Orientation a_o, int a_role) const override {
        if (a_o != Qt::Horizontal || a_role != Qt::DisplayRole) return {};
        // The order is read from the controller at each call, so the header can't fall out of step
        // with it. With the controller already released, the headers show their plain text.
        const TRiepilogoTotaliPerCliente_Grid_Controller* ctrl = FFrame->Controller();
        if (!ctrl) return TRiepilogoTotaliPerCliente_Testi::Intestazione(FColonne.value(a_section));
        return TRiepilogoTotaliPerCliente_Testi::IntestazioneConOrdine(FColonne.value(a_section), ctrl->OrderBy(),
                                                                       ctrl->OrderDirectionAZ());
    }
    int32_t Tag(int a_column) const { return FColonne.value(a_column); }
    // Drops the pointers to the items; call it before the controller frees or replaces them.
    void Svuota() { Imposta({}); }

private:
    const TFrame_RiepilogoTotaliPerCliente_Grid* FFrame;
    QList<int32_t> FColonne;
};

// The colours of a row by its state and its account; the state cell carries the state's colour.
class TFrame_RiepilogoTotaliPerCliente_Grid::TDelegate : public QStyledItemDelegate {
public:
    TDelegate(QObject* a_parent, const TModel* a_model) : QStyledItemDelegate(a_parent), FModel(a_model) {}
    // The colours are settled in steps and the later ones win: the look of the row, then red for
    // money due, then the state cell. A booking to come with money due is therefore red along the
    // row but blue in its state cell.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        using namespace FRTPC_D;
        const TRiepilogoTotaliPerCliente_Item* item = FModel->Item(i.row());
        // A row with no item behind it is left unpainted.
        if (!item) return;
        const int32_t tag = FModel->Tag(i.column());
        Kit::TCella c = Kit::CellaDellaRiga(*item);
        // An open account with something still due is red.
        if (c.Grassetto && item->TotaleResiduo > Currency()) c.Testo = QColor::fromRgba(0xFFFF0000);
        if (tag == 1) {
            // The state cell: a booking to come on a pale gold, in blue; the others white on their colour.
            if (item->PO_TemporalState == ST::pstFuturo) {
                // The mask limits only the alpha byte and leaves the colour alone: an alpha of FF
                // becomes 66, that is 102 of 255, about 40%.
                c.Riempimento = Kit::kFuturo & 0x66FFFFFFu;
                c.Testo = QColor::fromRgba(0xFF0000FF);
            } else if (const uint32_t fill = Kit::ColoreStato(item->PO_TemporalState)) {
                // Reached only for a state with a colour; a colour of 0 leaves the cell with the
                // look of its row.
                c.Riempimento = fill;
                c.Testo = Qt::white;
            }
        }
        Kit::Dipingi(p, o, i, c, int(Allineamento(tag)));
    }

private:
    const TModel* FModel;
};

// The controller exists before Costruisci, as the model asks it for the headers, and the callbacks
// are set after it, as they use the widgets it makes. The controls are filled last from the
// controller's filter, so both start from the same values.
TFrame_RiepilogoTotaliPerCliente_Grid::TFrame_RiepilogoTotaliPerCliente_Grid(
    QWidget* a_owner, TRiepilogoTotaliPerCliente_Grid_Controller::TRepositoryFactory a_repository)
    : QWidget(a_owner),
      FCtrl(std::make_unique<TRiepilogoTotaliPerCliente_Grid_Controller>(a_repository)),
      FRitorno(std::make_unique<TRitornoAlMainThread>()) {
    setObjectName(u"Frame_RiepilogoTotaliPerCliente_Grid"_s);
    Costruisci();
    FView_PaymentsOneBookingDetails->FRepository = a_repository;
    FCtrl->OnTrackbars = [this](Currency a_maxResiduo, int32_t a_maxGG) {
        // A counter and not a flag, so that muted sections can nest: the handlers answer again
        // only when it is back to 0.
        ++FNonRispondere;
        FView_FiltroAncoraDaPagare->Prepara(TClientiElenco_Filtro_Trackbar_Quale::ce_ft_q_ImportoResiduo,
                                            FCtrl->ArrayController(), a_maxResiduo);
        // The days travel as Currency because the same trackbar view serves both amounts and days.
        FView_GGResidui->Prepara(TClientiElenco_Filtro_Trackbar_Quale::ce_ft_q_QuantiGiorniAncora, FCtrl->ArrayController(),
                                 Currency(a_maxGG));
        --FNonRispondere;
    };
    FCtrl->OnRighe = [this](const QString& a_id) { Righe(a_id); };
    FCtrl->OnRigheSvuotate = [this] { FModel->Svuota(); };
    // The callback owns the booking and lends it to the detail view; it is destroyed when the
    // callback returns.
    FCtrl->OnMostraPrenotazione = [this](std::unique_ptr<TPrenotazione> a_b) {
        FView_PaymentsOneBookingDetails->Prepare(a_b.get());
    };
    FCtrl->OnPulisciPrenotazione = [this](int32_t a_kind) { FView_PaymentsOneBookingDetails->Clear(a_kind); };
    FCtrl->OnAttesa = [this](bool a_on) { a_on ? MostraAttesa() : NascondiAttesa(); };
    // Moves the selection to the nearest row above when the deleted one was the last. With row 4
    // deleted and 4 rows left (0 to 3), row steps from 4 to 3 and row 3 is selected. With no rows
    // left it stops at -1 and nothing is selected.
    FCtrl->OnDopoEliminazione = [this](int32_t a_row) {
        int row = a_row;
        while (row >= FModel->rowCount() && row >= 0) --row;
        if (row > 0 && row != SelectedRow()) SelectRow(row);
    };
    // Lets the controller read the controls when it needs them, through the same function the view
    // uses.
    FCtrl->LeggiFiltroUI = [this] { return LeggiControlli(); };
    FView_PaymentsOneBookingDetails->FOnCmdProc = [this](TBookingCmdID a_cmd) {
        const TPrenotazione* b = FView_PaymentsOneBookingDetails->Booking();
        if (!b) return;
        // The id is copied before the command runs, because a command can lead to the detail view
        // being filled again or cleared, and b points to the booking it holds now.
        const QString id = b->Id;
        TUIExceptionGuard::Esegui(u"RiepilogoTotaliPerCliente.Comando"_s,
                                  [&] { FCtrl->EseguiComandoPrenotazione(a_cmd, id, SelectedRow()); });
    };
    ScriviControlli(FCtrl->FiltroInUI());
    FView_PaymentsOneBookingDetails->Clear(0);
}

TFrame_RiepilogoTotaliPerCliente_Grid::~TFrame_RiepilogoTotaliPerCliente_Grid() { PrimaDiChiamareFree(); }

// Can be called more than once: the owner may call it ahead of time and the destructor calls it
// again, when the null controller ends it at once. Other methods test FCtrl to find out that this
// has happened.
void TFrame_RiepilogoTotaliPerCliente_Grid::PrimaDiChiamareFree() {
    if (!FCtrl) return;
    // The model goes first, since its rows point to items that the controller takes with it.
    FModel->Svuota();
    FCtrl.reset();
}

// True while a build, a command or a click on a header or in the filter panel is still being
// worked on. A running print doesn't count, and after the release of the controller the answer is
// false.
bool TFrame_RiepilogoTotaliPerCliente_Grid::Occupato() const {
    return FCtrl && (FCtrl->BuildInCorso() || FCtrl->ComandoInCorso() || FColumnClick_InProgress || FFilterClick_InProgress ||
                     FFilterBar_OKButtonClick || FFilterBar_CancelButtonClick);
}

// Builds the widgets from top to bottom (search bar, filter panel, table over detail view) and
// connects the signals at the end, so that setting things up can't start a search or a selection.
void TFrame_RiepilogoTotaliPerCliente_Grid::Costruisci() {
    using namespace FRTPC_D;
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    auto* searchBar = new QWidget(this);
    searchBar->setFixedHeight(50);
    auto* sh = new QHBoxLayout(searchBar);
    sh->setContentsMargins(10, 6, 10, 6);
    edtSearch = new QLineEdit(searchBar);
    edtSearch->setObjectName(u"edtSearch"_s);
    edtSearch->setPlaceholderText(u"Cerca"_s);
    edtSearch->setMaxLength(50);
    edtSearch->setClearButtonEnabled(true);
    edtSearch->setMinimumWidth(260);
    // Needed to catch Enter in the search box, which eventFilter turns into an immediate search.
    edtSearch->installEventFilter(this);
    sh->addWidget(edtSearch);
    sh->addStretch();
    sbtnTotali = new QPushButton(u"Totali"_s, searchBar);
    sbtnFilterBar_Open = new QPushButton(u"Filtri"_s, searchBar);
    sbtnEsportaComeCSV = new QPushButton(u"Esporta"_s, searchBar);
    sbtnPrint = new QPushButton(u"Stampa"_s, searchBar);
    for (QPushButton* b : {sbtnTotali, sbtnFilterBar_Open, sbtnEsportaComeCSV, sbtnPrint}) {
        b->setMinimumSize(86, 34);
        sh->addWidget(b);
    }
    v->addWidget(searchBar);

    lyFilters = new QWidget(this);
    lyFilters->setObjectName(u"lyFilters"_s);
    // A height of 1 is the closed state of the panel; AnimaFiltri takes it to 190 and back.
    lyFilters->setFixedHeight(1);
    auto* fv = new QVBoxLayout(lyFilters);
    fv->setContentsMargins(0, 0, 0, 0);
    fv->setSpacing(0);
    auto* fh = new QWidget(lyFilters);
    fh->setObjectName(u"rFilterHeader"_s);
    fh->setAttribute(Qt::WA_StyledBackground, true);
    fh->setStyleSheet(u"#rFilterHeader{background:#3B413A;} QLabel{color:white;font-weight:bold;}"_s);
    fh->setFixedHeight(36);
    auto* fhh = new QHBoxLayout(fh);
    fhh->setContentsMargins(10, 2, 10, 2);
    fhh->addWidget(new QLabel(u"FILTRI"_s, fh));
    fhh->addStretch();
    sbtnFilterBar_Cancel = new QPushButton(u"Pulisci"_s, fh);
    sbtnFilterBar_OK = new QPushButton(u"Usa filtro"_s, fh);
    fhh->addWidget(sbtnFilterBar_Cancel);
    fhh->addWidget(sbtnFilterBar_OK);
    fv->addWidget(fh);
    auto* panel = new QWidget(lyFilters);
    panel->setObjectName(u"rFilterPanel"_s);
    panel->setAttribute(Qt::WA_StyledBackground, true);
    panel->setStyleSheet(u"#rFilterPanel{background:#F3F3F3;}"_s);
    auto* ph = new QHBoxLayout(panel);
    ph->setContentsMargins(10, 4, 10, 4);
    FView_FiltroAncoraDaPagare = new TFrame_ClientiElenco_Filtro_Trackbar(panel);
    FView_FiltroAncoraDaPagare->setObjectName(u"rtpc_g_v_filtro_ancoraDaPagare"_s);
    FView_GGResidui = new TFrame_ClientiElenco_Filtro_Trackbar(panel);
    FView_GGResidui->setObjectName(u"rtpc_g_v_filtro_ggResidui"_s);
    // Moving a trackbar starts no filtering by itself. Its value counts the next time
    // LeggiControlli runs, as after the button that applies the filter.
    FView_FiltroAncoraDaPagare->OnModificato = [] {};
    FView_GGResidui->OnModificato = [] {};
    ph->addWidget(FView_FiltroAncoraDaPagare, 1);
    ph->addWidget(FView_GGResidui, 1);
    auto* legend = new QWidget(panel);
    auto* lv = new QVBoxLayout(legend);
    lv->setContentsMargins(6, 0, 6, 0);
    lv->setSpacing(2);
    cbFilter_State_InProgress = Casella(legend, lv, u"cbFilter_State_InProgress"_s, u"In corso"_s, Kit::kInCorso);
    cbFilter_State_Future = Casella(legend, lv, u"cbFilter_State_Future"_s, u"Futuro"_s, Kit::kFuturo);
    cbFilter_State_Over = Casella(legend, lv, u"cbFilter_State_Over"_s, u"Terminato"_s, Kit::kTerminato);
    cbFilter_State_Canceled = Casella(legend, lv, u"cbFilter_State_Canceled"_s, u"Annullato"_s, Kit::kAnnullato);
    chkFilter_Close = Casella(legend, lv, u"chkFilter_Close"_s, u"Chiuso"_s, 0);
    ph->addWidget(legend);
    fv->addWidget(panel, 1);
    v->addWidget(lyFilters);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(false);
    sgrid = new QTableView(splitter);
    sgrid->setObjectName(u"sgrid"_s);
    FModel = new TModel(this, this);
    // Setting the model gives the table a new selection model, so the connection to
    // selectionChanged further down has to come after this line.
    sgrid->setModel(FModel);
    sgrid->setItemDelegate(new TDelegate(sgrid, FModel));
    sgrid->verticalHeader()->hide();
    sgrid->verticalHeader()->setDefaultSectionSize(36);
    sgrid->horizontalHeader()->setFixedHeight(36);
    sgrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    sgrid->horizontalHeader()->setStyleSheet(u"QHeaderView::section{background:#E8EEE6;font-weight:bold;border:0;"
                                             u"border-right:1px solid #C0C0C0;}"_s);
    sgrid->horizontalHeader()->setSectionsClickable(true);
    sgrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgrid->setSelectionMode(QAbstractItemView::SingleSelection);
    sgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgrid->setMinimumHeight(120);
    // The same ordered list that the model uses, so index c here is the model's column c.
    const QList<int32_t> tags = TRiepilogoTotaliPerCliente_Testi::ColonneInOrdine();
    for (int c = 0; c < tags.size(); ++c) sgrid->setColumnWidth(c, Larghezza(tags[c]));
    FView_PaymentsOneBookingDetails = new TFrame_Payments_OneBooking_Details(splitter);
    FView_PaymentsOneBookingDetails->setMinimumHeight(260);
    splitter->addWidget(sgrid);
    splitter->addWidget(FView_PaymentsOneBookingDetails);
    // Extra height goes to the table; the detail view keeps its own unless the user drags the
    // splitter.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    v->addWidget(splitter, 1);

    TimerSearch = new QTimer(this);
    TimerSearch->setInterval(1000);
    // Single shot with start() at each change: every start begins the 1000 ms again, so the search
    // runs once, a second after the last change.
    TimerSearch->setSingleShot(true);

    connect(sbtnTotali, &QPushButton::clicked, this, [this] { sbtnTotaliClick(); });
    connect(sbtnFilterBar_Open, &QPushButton::clicked, this, [this] { sbtnFilterBar_OpenClick(); });
    connect(sbtnFilterBar_OK, &QPushButton::clicked, this, [this] { sbtnFilterBar_OKClick(); });
    connect(sbtnFilterBar_Cancel, &QPushButton::clicked, this, [this] { sbtnFilterBar_CancelClick(); });
    connect(sbtnEsportaComeCSV, &QPushButton::clicked, this, [this] { sbtnEsportaComeCSVClick(); });
    connect(sbtnPrint, &QPushButton::clicked, this, [this] { sbtnPrintClick(); });
    connect(sgrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int a_s) { sgridHeaderClick(a_s); });
    connect(sgrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { SelezioneCambiata(); });
    connect(edtSearch, &QLineEdit::textChanged, this, [this] {
        if (FNonRispondere) return;
        TimerSearch->start();
    });
    connect(TimerSearch, &QTimer::timeout, this, [this] { FiltroModificatoNellaUI(); });
    for (QCheckBox* cb : {cbFilter_State_InProgress, cbFilter_State_Future, cbFilter_State_Over, cbFilter_State_Canceled,
                          chkFilter_Close})
        connect(cb, &QCheckBox::toggled, this, [this] {
            if (!FNonRispondere) FiltroModificatoNellaUI();
        });
}

// Enter searches at once, without waiting for the timer.
bool TFrame_RiepilogoTotaliPerCliente_Grid::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (a_obj == edtSearch && a_event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(a_event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Without the stop, a timer left from the last typed letter would run the same search
            // a second time.
            TimerSearch->stop();
            FiltroModificatoNellaUI();
            return true;
        }
        // Any other key begins the wait again, even one that leaves the text as it is, such as an
        // arrow.
        TimerSearch->start();
    }
    return QWidget::eventFilter(a_obj, a_event);
}

// Takes all the controls together, so a change in one applies the present values of the others
// too, trackbars included. Spaces around the search text are dropped.
TRiepilogoTotaliPerCliente_FiltroUI TFrame_RiepilogoTotaliPerCliente_Grid::LeggiControlli() const {
    TRiepilogoTotaliPerCliente_FiltroUI ui;
    ui.Testo = edtSearch->text().trimmed();
    ui.ImportoDaPagare = FView_FiltroAncoraDaPagare->Value();
    ui.GGResidui = FView_GGResidui->Value();
    ui.InCorso = cbFilter_State_InProgress->isChecked();
    ui.Futuro = cbFilter_State_Future->isChecked();
    ui.Terminato = cbFilter_State_Over->isChecked();
    ui.Annullato = cbFilter_State_Canceled->isChecked();
    ui.SoloChiusi = chkFilter_Close->isChecked();
    return ui;
}

// The opposite of LeggiControlli, except that the search box isn't written and keeps its text.
// Muted, because each setChecked that changes a box would otherwise start a filtering.
void TFrame_RiepilogoTotaliPerCliente_Grid::ScriviControlli(const TRiepilogoTotaliPerCliente_FiltroUI& a_ui) {
    ++FNonRispondere;
    FView_FiltroAncoraDaPagare->SetValue(a_ui.ImportoDaPagare);
    FView_GGResidui->SetValue(a_ui.GGResidui);
    cbFilter_State_InProgress->setChecked(a_ui.InCorso);
    cbFilter_State_Future->setChecked(a_ui.Futuro);
    cbFilter_State_Over->setChecked(a_ui.Terminato);
    cbFilter_State_Canceled->setChecked(a_ui.Annullato);
    chkFilter_Close->setChecked(a_ui.SoloChiusi);
    --FNonRispondere;
}

void TFrame_RiepilogoTotaliPerCliente_Grid::MostraAttesa() { RiepilogoTotaliPerCliente_Griglia_Kit::MostraAttesa(FAttesa, this); }

void TFrame_RiepilogoTotaliPerCliente_Grid::NascondiAttesa() { RiepilogoTotaliPerCliente_Griglia_Kit::NascondiAttesa(FAttesa); }

// Closes the filter panel at once, without animation, then passes both shared lists on to the
// controller. After PrimaDiChiamareFree it does nothing.
void TFrame_RiepilogoTotaliPerCliente_Grid::Aggiorna(std::shared_ptr<TElencoDi_Prenotazione_Condiviso> a_list,
                                                     std::shared_ptr<const QHash<QString, int32_t>> a_visibleBookingsID) {
    if (!FCtrl) return;
    FilterBar_Close(false);
    FCtrl->Aggiorna(std::move(a_list), std::move(a_visibleBookingsID));
}

void TFrame_RiepilogoTotaliPerCliente_Grid::Clear() {
    if (!FCtrl) return;
    FilterBar_Close(false);
    // The rows leave the model before the controller clears what they point to.
    FModel->Svuota();
    FCtrl->Clear();
}

// With no selection the row is -1, and this counts on Item giving null for it; the result is then
// an empty string, which the controller receives as no booking.
QString TFrame_RiepilogoTotaliPerCliente_Grid::SelectedBookingId() const {
    const TRiepilogoTotaliPerCliente_Item* item = FModel->Item(SelectedRow());
    return item ? item->PO_Id : QString();
}

// The table allows a single selected row, so the first is the only one; -1 means none.
int TFrame_RiepilogoTotaliPerCliente_Grid::SelectedRow() const {
    const QModelIndexList rows = sgrid->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// A row out of range clears the selection instead of being ignored.
void TFrame_RiepilogoTotaliPerCliente_Grid::SelectRow(int a_row) {
    if (a_row < 0 || a_row >= FModel->rowCount()) {
        sgrid->clearSelection();
        return;
    }
    sgrid->selectRow(a_row);
    sgrid->scrollTo(FModel->index(a_row, 0));
}

// Puts the controller's items in the table, selects again the booking with the given id if it is
// still there, then tells the controller what is selected. The first part is muted, so the
// controller doesn't hear of the selections that come and go while the rows change.
void TFrame_RiepilogoTotaliPerCliente_Grid::Righe(const QString& a_reselectId) {
    ++FNonRispondere;
    FModel->Imposta(FCtrl->Items());
    TFMXStringGridHelper::AdattaColonneAiTesti(sgrid);  // a long state or name shows whole
    int reselect = -1;
    if (!a_reselectId.isEmpty())
        for (int r = 0; r < FModel->rowCount(); ++r)
            if (FModel->Item(r)->PO_Id == a_reselectId) {
                reselect = r;
                break;
            }
    if (reselect >= 0) SelectRow(reselect);
    // Unmuted before the selection rule, because SelectRow(0) below reaches the controller only
    // through the selection signal.
    --FNonRispondere;
    // The selection rule: none, one row, many rows, or the row selected.
    const int rows = FModel->rowCount();
    if (rows == 0) {
        FCtrl->SelezioneCambiata(QString());
        FView_PaymentsOneBookingDetails->Clear(2);
    } else if (SelectedRow() < 0) {
        // A lone row is selected without a click; with several rows and none selected, the
        // controller is told that there is no booking.
        if (rows == 1) SelectRow(0);
        else {
            FCtrl->SelezioneCambiata(QString());
        }
    } else {
        // Called by hand: the row was selected while the signal was muted, so the controller
        // hasn't heard of it yet.
        SelezioneCambiata();
    }
}

void TFrame_RiepilogoTotaliPerCliente_Grid::SelezioneCambiata() {
    if (FNonRispondere || !FCtrl) return;
    FCtrl->SelezioneCambiata(SelectedBookingId());
}

// Changes the order and then rebuilds the rows. It ends at once if the controller doesn't take the
// column as an order.
void TFrame_RiepilogoTotaliPerCliente_Grid::sgridHeaderClick(int a_section) {
    if (!FCtrl || !FCtrl->ImpostaOrdinePerColonna(FModel->Tag(a_section))) return;
    // The header texts show the order, so the table has to ask for them again.
    FModel->headerDataChanged(Qt::Horizontal, 0, FModel->columnCount() - 1);
    // Further clicks still change the order and the headers, but start no second rebuild while one
    // is pending.
    if (FColumnClick_InProgress) return;
    FColumnClick_InProgress = true;
    MostraAttesa();
    // The short delay gives the event loop time to paint the wait before the rebuild begins. The
    // selected id is read when the timer fires, so a row chosen in the meantime is the one kept.
    TTimerOneShot::Start(30, this, [this] {
        FCtrl->Internal_AggiornaGriglia(SelectedBookingId(), [this] {
            NascondiAttesa();
            FColumnClick_InProgress = false;
        });
    });
}

// The common way in for the search box, the check boxes and the button that applies the filter;
// the flag keeps their rebuilds from overlapping.
void TFrame_RiepilogoTotaliPerCliente_Grid::FiltroModificatoNellaUI() {
    if (!FCtrl || FFilterClick_InProgress) return;
    FFilterClick_InProgress = true;
    MostraAttesa();
    TTimerOneShot::Start(40, this, [this] {
        // The controls are read here and not at the call, so changes made during the 40 ms are
        // included.
        FCtrl->FiltroDaUI(LeggiControlli());
        // The empty id asks for no booking to be selected again after filtering. The flag falls in
        // the callback, when the rebuild is over, not when this call returns.
        FCtrl->Internal_AggiornaGriglia(QString(), [this] {
            NascondiAttesa();
            FFilterClick_InProgress = false;
        });
    });
}

void TFrame_RiepilogoTotaliPerCliente_Grid::sbtnTotaliClick() {
    if (!FCtrl) return;
    FRTPC_D::Kit::Mostra(TRiepilogoTotaliPerCliente_Testi::TestoTotali(FCtrl->CalcolaTotali()));
}

// Starts from the present height, so a panel caught halfway moves on from there without a jump.
// The animation is a child of lyFilters, where FilterBar_Close looks for it, and deletes itself
// when it stops.
void TFrame_RiepilogoTotaliPerCliente_Grid::AnimaFiltri(int a_height) {
    auto* a = new QVariantAnimation(lyFilters);
    a->setStartValue(lyFilters->height());
    a->setEndValue(a_height);
    a->setDuration(200);
    connect(a, &QVariantAnimation::valueChanged, lyFilters, [this](const QVariant& v) { lyFilters->setFixedHeight(v.toInt()); });
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

void TFrame_RiepilogoTotaliPerCliente_Grid::sbtnFilterBar_OpenClick() {
    if (FToolbar_OpenFilterButton_ClickInProgress) return;
    FToolbar_OpenFilterButton_ClickInProgress = true;
    TTimerOneShot::Start(30, this, [this] {
        // The search bar is disabled while the panel is open; FilterBar_Close is what enables it
        // again.
        for (QWidget* w : std::initializer_list<QWidget*>{edtSearch, sbtnTotali, sbtnFilterBar_Open, sbtnEsportaComeCSV, sbtnPrint})
            w->setEnabled(false);
        FFilterBar_IsOpen = true;
        AnimaFiltri(190);
        FToolbar_OpenFilterButton_ClickInProgress = false;
    });
}

void TFrame_RiepilogoTotaliPerCliente_Grid::FilterBar_Close(bool a_anima) {
    for (QWidget* w : std::initializer_list<QWidget*>{edtSearch, sbtnTotali, sbtnFilterBar_Open, sbtnEsportaComeCSV, sbtnPrint})
        w->setEnabled(true);
    FFilterBar_IsOpen = false;
    if (a_anima) {
        AnimaFiltri(1);
        return;
    }
    // A running animation would go on setting heights after the panel is closed, so it is stopped
    // first. Its deletion waits for the event loop, so the pointers in the list hold during the
    // loop.
    for (auto* a : lyFilters->findChildren<QVariantAnimation*>(Qt::FindDirectChildrenOnly)) a->stop();
    lyFilters->setFixedHeight(1);
}

void TFrame_RiepilogoTotaliPerCliente_Grid::sbtnFilterBar_OKClick() {
    if (FFilterBar_OKButtonClick) return;
    FFilterBar_OKButtonClick = true;
    TTimerOneShot::Start(30, this, [this] {
        // This only starts the filtering, which has its own flag, so the button's flag can fall
        // right after it.
        FiltroModificatoNellaUI();
        FFilterBar_OKButtonClick = false;
    });
    // Runs 200 ms after the filter starts and doesn't wait for it to end.
    TTimerOneShot::Start(230, this, [this] { FilterBar_Close(true); });
}

void TFrame_RiepilogoTotaliPerCliente_Grid::sbtnFilterBar_CancelClick() {
    if (FFilterBar_CancelButtonClick) return;
    FFilterBar_CancelButtonClick = true;
    TTimerOneShot::Start(30, this, [this] {
        // The search text is passed along because it stays in the box. The controller's filter is
        // cleared first, then copied to the controls, then used for the rebuild, so the three
        // agree.
        FCtrl->PulisciFiltro(edtSearch->text());
        ScriviControlli(FCtrl->FiltroInUI());
        FCtrl->Internal_AggiornaGriglia(QString(), [this] { FFilterBar_CancelButtonClick = false; });
    });
    TTimerOneShot::Start(230, this, [this] { FilterBar_Close(true); });
}

void TFrame_RiepilogoTotaliPerCliente_Grid::sbtnEsportaComeCSVClick() {
    TTimerOneShot::Start(60, this, [this] {
        // Tested inside the timer, since the controller may have been released during the delay.
        if (!FCtrl) return;
        QString path;
        // Leaving the dialog without a file ends the export with no message.
        if (!TCSVSaveDialogHelper::ShowModal_Ext(u"Selezionare il file di destinazione"_s, QString(), path)) return;
        QString errore;
        if (!FCtrl->EsportaCSV(path, errore)) FRTPC_D::Kit::Mostra(errore);
    });
}

void TFrame_RiepilogoTotaliPerCliente_Grid::sbtnPrintClick() {
    TTimerOneShot::Start(50, this, [this] {
        if (!FCtrl || FPrintInCorso) return;
        // The result tells whether a print is under way; while it is true further clicks do
        // nothing, until the callback sets it back.
        FPrintInCorso = FRTPC_D::Kit::Stampa(FCtrl->RiepilogoCondiviso(), FCtrl->Items(), FRitorno->Handle(),
                                             u"RiepilogoTotaliPerCliente.Stampa"_s, [this](bool, const QString& a_errore) {
                                                 FPrintInCorso = false;
                                                 FRTPC_D::Kit::Mostra(a_errore);
                                             });
    });
}
