/*
 * Shows the customers in a sortable, searchable table and lets the operator open, delete, export
 * and reload them. Load reads the list on a pool thread and posts it back through FRitorno; the
 * main thread then stores it in FCustomersVM and AggiornaGriglia derives the visible rows, the two
 * row maps, the counter and the selection. The table model holds bare pointers into FCustomersVM,
 * so it must be emptied before that list is replaced or loses an entry. Call Prepare first, then
 * AnimationIn_Start, then AnimationIn_End, which starts the first load. Flags keep a second load,
 * deletion or export from starting while one runs.
 */
#include "UI/ClientiElenco/Frame_CustomerList_LargeScreen_Unit.h"

#include <QAbstractTableModel>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>

#include "App/ClientiElenco/CustomerList_LargeScreen_Logic_Unit.h"
#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "UI/ClientiElenco/Common_Images_3_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Elenchi/Customer_ExportCSV_Unit.h"
#include "Modelli/Elenchi/GuestsList_Helper_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/Frame_PriceList_PacketNotSelected_Unit.h"
#include "UI/Kit/OpaqueScreenController_Unit.h"
#include "UI/Kit/TWaitCenterAnimationController_Unit.h"
#include "Foundation/TRitornoAlMainThread_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_CustomerList_LargeScreen_Unit_detail {
using T = TCustomerList_LargeScreen_Testi;
using Col = TCustomerList_LargeScreen_Colonna;
// Gives each frame a distinct object name.
std::atomic<int> g_count{0};

// Does nothing for an empty text or when no dialog service is registered, so callers need not test
// either.
void Mostra(const QString& a_text) {
    if (a_text.isEmpty()) return;
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_text);
}

// The pictures of the glyph columns by index: 4 to 7 the flags, 8 the deleted mark.
QPixmap Immagine(int a_index) {
    // Built once, on the first request, and then shared by all cells and frames; scaling for each
    // painted cell would be wasteful.
    static const QList<QPixmap> list = [] {
        // All nine entries begin as null pixmaps. Places 0 to 3 stay null, as does a flag whose
        // picture is not found, and such cells are simply drawn without an icon.
        QList<QPixmap> l(9);
        const TCustomer_Flag flags[] = {TCustomer_Flag::cf_Pin, TCustomer_Flag::cf_Bookmark, TCustomer_Flag::cf_Flag,
                                        TCustomer_Flag::cf_Star};
        for (int i = 0; i < 4; ++i)
            if (const QImage* img = TCustomer_Flag_Helper::GetBitmap48px(flags[i], true))
                l[4 + i] = QPixmap::fromImage(img->scaled(28, 28, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // The deleted mark is drawn by hand: a box, a lid line, a short handle above it and a
        // cross inside.
        QImage bin(28, 28, QImage::Format_ARGB32_Premultiplied);
        bin.fill(Qt::transparent);
        QPainter p(&bin);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(8, 9, 12, 15);
        p.drawLine(5, 7, 23, 7);
        p.drawLine(11, 4, 17, 4);
        p.drawLine(12, 12, 16, 20);
        p.drawLine(16, 12, 12, 20);
        p.end();
        l[8] = QPixmap::fromImage(bin);
        return l;
    }();
    return a_index >= 0 && a_index < list.size() ? list[a_index] : QPixmap();
}
}  // namespace Frame_CustomerList_LargeScreen_Unit_detail

namespace FCLLS_D = Frame_CustomerList_LargeScreen_Unit_detail;

// Feeds the table from a list of customer pointers that it does not own. Whoever changes or frees
// the customers has to call Imposta with an empty or new list first, or the next repaint reads
// dead objects.
class TFrame_CustomerList_LargeScreen::TModel : public QAbstractTableModel {
public:
    TModel(QObject* a_parent, const TFrame_CustomerList_LargeScreen* a_frame) : QAbstractTableModel(a_parent), FFrame(a_frame) {}
    // A valid parent means a child level, which a flat table does not have, so the count is 0
    // there.
    int rowCount(const QModelIndex& a_parent = {}) const override { return a_parent.isValid() ? 0 : int(FRighe.size()); }
    int columnCount(const QModelIndex& a_parent = {}) const override {
        return a_parent.isValid() ? 0 : kCustomerList_LargeScreen_NumeroColonne;
    }
    QVariant data(const QModelIndex& a_i, int a_role) const override {
        const TCustomerModel* c = Row(a_i.row());
        if (!c) return {};
        if (a_role == Qt::DisplayRole) return FCLLS_D::T::TestoCella(*c, a_i.column());
        if (a_role == Qt::DecorationRole) {
            // A negative index means that this cell has no picture.
            const int idx = FCLLS_D::T::IndiceImmagine(*c, a_i.column());
            return idx >= 0 ? QVariant(FCLLS_D::Immagine(idx)) : QVariant();
        }
        return {};
    }
    QVariant headerData(int a_section, Qt::Orientation a_o, int a_role) const override {
        if (a_o != Qt::Horizontal) return {};
        if (a_role == Qt::DisplayRole) return FFrame->HeaderText(a_section);
        if (a_role == Qt::DecorationRole && a_section >= int(FCLLS_D::Col::GlyphColumn_Flag1)) {
            // The first glyph column maps to flag value 1, the next to 2, and so on. The header
            // asks for the off picture, while the cells use the on picture.
            const auto flag = TCustomer_Flag(a_section - int(FCLLS_D::Col::GlyphColumn_Flag1) + 1);
            const QImage* img = TCustomer_Flag_Helper::GetBitmap48px(flag, false);
            return img ? QVariant(QPixmap::fromImage(img->scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation)))
                       : QVariant();
        }
        return {};
    }
    const TCustomerModel* Row(int a_row) const { return a_row >= 0 && a_row < FRighe.size() ? FRighe[a_row] : nullptr; }
    // The reset makes the view forget its selection and current cell, so callers that want to keep
    // a row selected must remember its ID and select it again.
    void Imposta(const QList<TCustomerModel*>& a_rows) {
        beginResetModel();
        FRighe = a_rows;
        endResetModel();
    }
    // The header text depends on the sort key and direction, which the model does not hold, so the
    // view has to be told when they change.
    void Intestazioni() { Q_EMIT headerDataChanged(Qt::Horizontal, 0, kCustomerList_LargeScreen_NumeroColonne - 1); }
    const QList<TCustomerModel*>& Righe() const { return FRighe; }

private:
    const TFrame_CustomerList_LargeScreen* FFrame;
    QList<TCustomerModel*> FRighe;
};

TFrame_CustomerList_LargeScreen::TFrame_CustomerList_LargeScreen(QWidget* AOwner)
    : QWidget(AOwner), FRitorno(std::make_unique<TRitornoAlMainThread>()) {
    setObjectName(u"TFrame_CustomerList_LargeScreen%1"_s.arg(++FCLLS_D::g_count));
    resize(1060, 708);
    Costruisci();
    // There is no list yet, so this leaves the grid empty with the "not loaded" panel.
    AggiornaGriglia(QString());
}

TFrame_CustomerList_LargeScreen::~TFrame_CustomerList_LargeScreen() {
    // Outcomes still on their way are dropped with FRitorno.
    FRitorno.reset();
    // The model lets go of the rows before FCustomersVM frees them further down.
    if (FModel) FModel->Imposta({});
    FWaitController.reset();
    FOpaqueController.reset();
    FCustomersVM.reset();
}

void TFrame_CustomerList_LargeScreen::Costruisci() {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    auto* top = new QWidget(this);
    top->setObjectName(u"rTop"_s);
    top->setAttribute(Qt::WA_StyledBackground, true);
    top->setStyleSheet(u"#rTop{background:white;}"_s);
    top->setFixedHeight(73);
    auto* th = new QHBoxLayout(top);
    th->setContentsMargins(10, 8, 10, 8);
    sbtnClose = new QPushButton(u"Chiudi"_s, top);
    sbtnClose->setObjectName(u"sbtnClose"_s);
    th->addWidget(sbtnClose);
    edtSearch = new QLineEdit(top);
    edtSearch->setObjectName(u"edtSearch"_s);
    edtSearch->setPlaceholderText(u"Cerca"_s);
    edtSearch->setMaxLength(50);
    edtSearch->setClearButtonEnabled(true);
    edtSearch->setFixedSize(265, 32);
    QFont sf = edtSearch->font();
    sf.setPointSize(16);
    edtSearch->setFont(sf);
    edtSearch->setStyleSheet(u"color:#333333;"_s);
    edtSearch->installEventFilter(this);
    th->addWidget(edtSearch);
    // Typing triggers a search only after 700 ms without a change. Enter skips the wait.
    TimerSeachEdit = new QTimer(this);
    TimerSeachEdit->setSingleShot(true);
    TimerSeachEdit->setInterval(700);
    th->addSpacing(12);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    const char16_t* captions[] = {u"Tutti", u"Presenti", u"No-Show", u"Arrivi", u"Partenze"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(captions[i]), top);
        b->setCheckable(true);
        b->setProperty("tag", i + 1);
        b->setMinimumSize(84, 32);
        group->addButton(b);
        th->addWidget(b);
        TopFilterDatesButtons << b;
        connect(b, &QPushButton::clicked, this, [this, i] { TopFilterDatesClick(i + 1); });
    }
    TopFilterDatesButtons[0]->setChecked(true);
    th->addStretch();
    v->addWidget(top);

    auto* band = new QWidget(this);
    band->setObjectName(u"rBand"_s);
    band->setAttribute(Qt::WA_StyledBackground, true);
    band->setStyleSheet(u"#rBand{background:#F6F6F6;}"_s);
    band->setFixedHeight(50);
    auto* bh = new QHBoxLayout(band);
    auto* caption = new QLabel(u"Clienti"_s, band);
    QFont cf = caption->font();
    cf.setPointSize(18);
    caption->setFont(cf);
    bh->addWidget(caption);
    bh->addStretch();
    txtGridCount = new QLabel(band);
    txtGridCount->setObjectName(u"txtGridCount"_s);
    bh->addWidget(txtGridCount);
    v->addWidget(band);

    sg = new QTableView(this);
    sg->setObjectName(u"sg"_s);
    // The view is the model's parent, so Qt deletes the two together.
    FModel = new TModel(sg, this);
    sg->setModel(FModel);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->setAlternatingRowColors(true);
    sg->verticalHeader()->hide();
    sg->verticalHeader()->setDefaultSectionSize(46);
    sg->horizontalHeader()->setFixedHeight(36);
    sg->horizontalHeader()->setSectionsMovable(true);
    sg->horizontalHeader()->setSectionsClickable(true);
    sg->setIconSize(QSize(28, 28));
    // One width for each column. They add up to 993, which fits the initial frame width of 1060.
    const int widths[kCustomerList_LargeScreen_NumeroColonne] = {80, 183, 150, 200, 180, 50, 50, 50, 50};
    for (int c = 0; c < kCustomerList_LargeScreen_NumeroColonne; ++c) sg->setColumnWidth(c, widths[c]);
    sg->horizontalHeader()->setStretchLastSection(false);
    v->addWidget(sg, 1);

    // A child of the table, so it covers the rows and leaves the toolbars usable.
    FView_Empty_Grid = new TFrame_PriceList_PacketNotSelected(sg);
    FView_Empty_Grid->setObjectName(objectName() + u"view_empty_grid"_s);
    FView_Empty_Grid->hide();

    auto* bottom = new QWidget(this);
    bottom->setFixedHeight(50);
    auto* bb = new QHBoxLayout(bottom);
    sbtnSelectedRow_Delete = new QPushButton(u"Elimina"_s, bottom);
    sbtnSelectedRow_Delete->setToolTip(u"Elimina l'ospite selezionato"_s);
    sbtnSelectedRowOpen = new QPushButton(u"Apri"_s, bottom);
    sbtnSelectedRowOpen->setToolTip(u"Apre la scheda ospite selezionato"_s);
    sbtnExportCSV = new QPushButton(u"Esporta"_s, bottom);
    sbtnExportCSV->setToolTip(u"Esporta i dati visualizzati"_s);
    sbtnLoad = new QPushButton(u"Aggiorna"_s, bottom);
    sbtnLoad->setToolTip(u"Aggiorna i dati dal database"_s);
    bb->addWidget(sbtnSelectedRow_Delete);
    bb->addStretch();
    bb->addWidget(sbtnSelectedRowOpen);
    bb->addWidget(sbtnExportCSV);
    bb->addWidget(sbtnLoad);
    v->addWidget(bottom);

    // Runs a handler from the event loop after the click signal has returned, inside the exception
    // guard. A handler can then open a dialog or close the frame without doing so in the middle of
    // the button's own signal. Qt drops the queued call if the frame is destroyed first. The
    // connections copy this lambda, since it is local to Costruisci.
    const auto queued = [this](const QString& a_origin, std::function<void()> a_fn) {
        QMetaObject::invokeMethod(
            this, [a_origin, a_fn] { TUIExceptionGuard::Esegui(a_origin, a_fn); }, Qt::QueuedConnection);
    };
    connect(sbtnClose, &QPushButton::clicked, this, [=, this] { queued(u"LargeScreen.Chiudi"_s, [this] { sbtnCloseClick(); }); });
    connect(sbtnSelectedRow_Delete, &QPushButton::clicked, this,
            [=, this] { queued(u"LargeScreen.Elimina"_s, [this] { sbtnSelectedRow_DeleteClick(); }); });
    connect(sbtnSelectedRowOpen, &QPushButton::clicked, this,
            [=, this] { queued(u"LargeScreen.Apri"_s, [this] { sbtnSelectedRowOpenClick(); }); });
    connect(sbtnExportCSV, &QPushButton::clicked, this,
            [=, this] { queued(u"LargeScreen.Esporta"_s, [this] { sbtnExportCSVClick(); }); });
    connect(sbtnLoad, &QPushButton::clicked, this, [=, this] {
        queued(u"LargeScreen.Aggiorna"_s, [this] {
            if (sg->isEnabled()) sg->setFocus();
            Load();
        });
    });
    connect(sg->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int a_s) { sgHeaderClick(a_s); });
    connect(sg, &QTableView::doubleClicked, this, [=, this](const QModelIndex& a_i) {
        if (a_i.isValid() && FCustomersVM) queued(u"LargeScreen.Apri"_s, [this] { sbtnSelectedRowOpenClick(); });
    });
    // Each change restarts the wait. Changes made while FSearchEdit_Ignore is set, such as the
    // clear in AnimationIn_Start, only stop the timer.
    connect(edtSearch, &QLineEdit::textChanged, this, [this] {
        TimerSeachEdit->stop();
        if (!FSearchEdit_Ignore) TimerSeachEdit->start();
    });
    connect(TimerSeachEdit, &QTimer::timeout, this, [this] {
        TimerSeachEdit->stop();
        if (!FSearchEdit_Ignore) StartSearch();
    });
}

// Down and Space leave the search field for the first grid row, and Enter searches at once.
// Returning true keeps these keys from the field itself. SelectRow ignores the request when the
// grid is empty.
bool TFrame_CustomerList_LargeScreen::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (a_obj == edtSearch && a_event->type() == QEvent::KeyPress && !FSearchEdit_Ignore) {
        auto* k = static_cast<QKeyEvent*>(a_event);
        if (k->key() == Qt::Key_Down || k->key() == Qt::Key_Space) {
            sg->setFocus();
            SelectRow(0);
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Stops the pending wait, otherwise the same search would run a second time.
            TimerSeachEdit->stop();
            StartSearch();
            return true;
        }
    }
    return QWidget::eventFilter(a_obj, a_event);
}

// Rejects a null repository here, so that the mistake shows at the call and not later in a
// background task.
void TFrame_CustomerList_LargeScreen::Prepare(std::shared_ptr<ICustomerRepository> ACustomerRepository) {
    if (!ACustomerRepository) throw Exception(u"Argument is null: CustomerRepository."_s);
    FCustomerRepository = std::move(ACustomerRepository);
    FIsPrepared = true;
}

// Resets the search text and the date buttons and shows the empty panel, but reads no data;
// AnimationIn_End does that. The sort key and direction are kept from the previous use. Raises if
// Prepare has not been called.
void TFrame_CustomerList_LargeScreen::AnimationIn_Start() {
    if (!FIsPrepared) throw Exception(u"Invalid operation: Not prepared, IN."_s);
    FObservedDate = TClock::Today();
    FInitAfterCreate_Executed = true;
    // Set around clear so that the text change does not start the search timer.
    FSearchEdit_Ignore = true;
    edtSearch->clear();
    FSearchEdit_Ignore = false;
    TimerSeachEdit->stop();
    FSearchEdit_CapturedText.clear();
    // Checking a button from code does not emit clicked, so TopFilterDatesClick does not run and
    // the captured value has to be set by hand below.
    TopFilterDatesButtons[0]->setChecked(true);
    FTopFilter_Dates_CapturedValue = TCustomerListFilter_TuttiSullaSpiaggiaNoShow::clf_tsp_Tutti;
    MostraPannelloVuoto(0);
}

void TFrame_CustomerList_LargeScreen::AnimationIn_End() { Load(); }

// Covers the whole parent form, not just this frame. The controller is created on first use, and
// without a parent form nothing happens.
void TFrame_CustomerList_LargeScreen::Copri() {
    QWidget* form = TGetParentFormHelper::GetParentForm(this);
    if (!form) return;
    if (!FOpaqueController) FOpaqueController = std::make_unique<TOpaqueScreenController>(form);
    FOpaqueController->Show(0);
}

void TFrame_CustomerList_LargeScreen::Scopri() {
    if (FOpaqueController) FOpaqueController->Hide();
}

// A call during a running load is ignored. The grid is emptied straight away, but FCustomersVM
// stays until the new list has arrived, so a failed read can put the old rows back.
void TFrame_CustomerList_LargeScreen::Load() {
    if (FLoadInCorso) return;
    FLoadInCorso = true;
    Copri();
    if (QWidget* form = TGetParentFormHelper::GetParentForm(this)) {
        if (!FWaitController) FWaitController = std::make_unique<TWaitCenterAnimationController>(form);
        FWaitController->Show(u"Attendere.."_s);
    }
    FDict_RowIndex_RowVM.clear();
    FDict_RowVM_RowIndex.clear();
    FModel->Imposta({});
    txtGridCount->clear();
    if (!FCustomersVM || FCustomersVM->Count() == 0) MostraPannelloVuoto(0);
    // The old list goes only when the new one is on the main thread.
    QThreadPool::globalInstance()->start([repo = FCustomerRepository, ritorno = FRitorno->Handle(), this] {
        // From here to Posta the code runs on a pool thread. It uses only its own copies of the
        // repository pointer and the handle; the frame pointer is merely passed on to the posted
        // function, which works with the widgets.
        std::shared_ptr<TCustomerModelList> letti;
        QString errore;
        try {
            if (repo) letti = repo->SelectAll();
        } catch (const std::exception& e) {
            errore = QString::fromUtf8(e.what());
        }
        ritorno.Posta(u"LargeScreen.Load"_s, [this, letti, errore]() mutable {
            FLoadInCorso = false;
            if (FWaitController) FWaitController->Hide();
            Scopri();
            if (errore.isEmpty()) {
                // The model was emptied at the start, but a sort click or a search during the load
                // may have filled it again from the old list. The next line frees that list, so
                // the pointers have to go first.
                FModel->Imposta({});
                FCustomersVM = std::move(letti);
            }
            // Runs after a failure too, and then shows the previous customers again before the
            // message appears.
            AggiornaGriglia(QString());
            if (!errore.isEmpty()) FCLLS_D::Mostra(u"Lettura dei clienti non riuscita.\n\nMessaggio di errore:\n"_s + errore);
        });
    });
}

QString TFrame_CustomerList_LargeScreen::HeaderText(int a_column) const {
    return FCLLS_D::T::Intestazione(a_column, FCustomers_OrderBy, FCustomers_OrderByASC);
}

// The one place that rebuilds the grid: it refreshes the headers, asks for the matching rows in
// sort order, refills both maps and sets counter, empty panel, focus and selection. a_selectId
// names the customer to keep selected; an empty or no longer visible ID selects the first row.
void TFrame_CustomerList_LargeScreen::AggiornaGriglia(const QString& a_selectId) {
    FModel->Intestazioni();
    FDict_RowIndex_RowVM.clear();
    FDict_RowVM_RowIndex.clear();
    const QList<TCustomerModel*> rows =
        FCLLS_D::T::Righe(FCustomersVM.get(), FSearchEdit_CapturedText, FCustomers_OrderBy, FCustomers_OrderByASC);
    FModel->Imposta(rows);
    int selectRow = -1;
    for (int i = 0; i < rows.size(); ++i) {
        // One map leads from row to ID and the other back. Both hold only for this build of the
        // grid, so an ID that has to outlive a rebuild must be read beforehand.
        FDict_RowIndex_RowVM.insert(i, rows[i]->ID);
        FDict_RowVM_RowIndex.insert(rows[i]->ID, i);
        if (!a_selectId.isEmpty() && rows[i]->ID == a_selectId) selectRow = i;
    }
    const int total = FCustomersVM ? FCustomersVM->Count() : 0;
    txtGridCount->setText(TGuestsList_Helper::CounterText(int(rows.size()), total));
    // Tells three kinds of empty apart: 0 for nothing loaded, 1 for a loaded list without
    // customers, 2 for customers of which none matches.
    if (!FCustomersVM) MostraPannelloVuoto(0);
    else if (total == 0) MostraPannelloVuoto(1);
    else if (rows.isEmpty()) MostraPannelloVuoto(2);
    else {
        NascondiPannelloVuoto();
        // While a search gives several rows the focus stays in the field so that the operator can
        // go on typing. With three matches the field keeps it; with exactly one match, or without
        // a search text, the grid gets it.
        if (!FSearchEdit_CapturedText.isEmpty() && rows.size() != 1) edtSearch->setFocus();
        else if (sg->isEnabled()) sg->setFocus();
    }
    if (!rows.isEmpty()) SelectRow(selectRow >= 0 ? selectRow : 0);
}

// Takes the state numbers set in AggiornaGriglia; any value other than 0 and 1 gets the "no match"
// text.
void TFrame_CustomerList_LargeScreen::MostraPannelloVuoto(int a_state) {
    FEmptyPanelState = a_state;
    if (sg->hasFocus()) sg->clearFocus();
    FView_Empty_Grid->SetIconId(132);
    FView_Empty_Grid->SetTitle(u"Qui verranno visualizzati gli ospiti"_s);
    switch (a_state) {
        case 0: FView_Empty_Grid->SetSubTitle(u"Questo elenco è vuoto perché i dati non sono stati ancora caricati."_s); break;
        case 1: FView_Empty_Grid->SetSubTitle(u"Questo elenco è vuoto perché la tabella ospiti è vuota."_s); break;
        default:
            FView_Empty_Grid->SetSubTitle(u"Questo elenco è vuoto perché nessun ospite corrisponde ai criteri di ricerca."_s);
            break;
    }
    // The position is taken from the viewport each time the panel is shown, so the panel lies
    // below the header row.
    FView_Empty_Grid->setGeometry(sg->viewport()->geometry());
    FView_Empty_Grid->raise();
    FView_Empty_Grid->show();
}

void TFrame_CustomerList_LargeScreen::NascondiPannelloVuoto() {
    // -1 stands for no panel, next to the states 0 to 2.
    FEmptyPanelState = -1;
    FView_Empty_Grid->hide();
    FView_Empty_Grid->setGeometry(-2, -2, 1, 1);
    FView_Empty_Grid->lower();
}

int TFrame_CustomerList_LargeScreen::RowCount() const { return FModel->rowCount(); }
const TCustomerModel* TFrame_CustomerList_LargeScreen::RowCustomer(int a_row) const { return FModel->Row(a_row); }
// Gives the same text that the model shows in the cell, or an empty string for a row outside the
// grid.
QString TFrame_CustomerList_LargeScreen::CellText(int a_row, int a_column) const {
    const TCustomerModel* c = FModel->Row(a_row);
    return c ? FCLLS_D::T::TestoCella(*c, a_column) : QString();
}

// Ignores a row outside the grid, so callers may pass 0 without checking for an empty list.
void TFrame_CustomerList_LargeScreen::SelectRow(int a_row) {
    if (a_row < 0 || a_row >= FModel->rowCount()) return;
    sg->selectRow(a_row);
    sg->scrollTo(FModel->index(a_row, 0));
}

// Returns -1 when no row is selected; the row map then yields an empty ID.
int TFrame_CustomerList_LargeScreen::SelectedRow() const {
    const QModelIndexList sel = sg->selectionModel() ? sg->selectionModel()->selectedRows() : QModelIndexList();
    return sel.isEmpty() ? -1 : sel.first().row();
}

// Columns without a sort key are ignored. A click on the current key flips the direction, and a
// new key starts ascending: two clicks on the same new column give ascending, then descending.
void TFrame_CustomerList_LargeScreen::sgHeaderClick(int a_section) {
    const auto key = FCLLS_D::T::OrdinePerColonna(a_section);
    if (key == TCustomerModelList::TCustomerSortBy::csb_NoSort) return;
    if (key == FCustomers_OrderBy) FCustomers_OrderByASC = !FCustomers_OrderByASC;
    else {
        FCustomers_OrderBy = key;
        FCustomers_OrderByASC = true;
    }
    // The ID is read before the rebuild because row numbers change with the order. A customer that
    // moves from row 0 to row 7 thus stays selected.
    const int row = SelectedRow();
    const QString id = FDict_RowIndex_RowVM.value(row);
    QMetaObject::invokeMethod(
        this, [this, id] { TUIExceptionGuard::Esegui(u"LargeScreen.Ordina"_s, [&] { AggiornaGriglia(id); }); },
        Qt::QueuedConnection);
}

// Freezes the text to search for, then rebuilds from the event loop. Until that is done
// FSearchEdit_Ignore holds back the timer and the special keys.
void TFrame_CustomerList_LargeScreen::StartSearch() {
    TimerSeachEdit->stop();
    FSearchEdit_Ignore = true;
    // Later rebuilds, for example after a sort, use this captured text and not what is being typed
    // at that moment.
    FSearchEdit_CapturedText = edtSearch->text();
    QMetaObject::invokeMethod(
        this,
        [this] {
            TUIExceptionGuard::Esegui(u"LargeScreen.Cerca"_s, [this] {
                // Before the first successful load there is nothing to search, so the data is read
                // first; the load then applies the captured text when it fills the grid.
                if (FCustomersVM) AggiornaGriglia(QString());
                else Load();
            });
            FSearchEdit_Ignore = false;
        },
        Qt::QueuedConnection);
}

// Tags run from 1 to 5 and match the enum, while the button list starts at 0. The button is
// checked here as well, so a call from code looks the same as a click. Choosing the current tag
// again does nothing.
void TFrame_CustomerList_LargeScreen::TopFilterDatesClick(int a_tag) {
    if (a_tag < 1 || a_tag > 5) return;
    TopFilterDatesButtons[a_tag - 1]->setChecked(true);
    if (a_tag == int(FTopFilter_Dates_CapturedValue)) return;
    FTopFilter_Dates_CapturedValue = TCustomerListFilter_TuttiSullaSpiaggiaNoShow(a_tag);
    // Keeps the selected customer selected across the rebuild.
    AggiornaGriglia(FDict_RowIndex_RowVM.value(SelectedRow()));
}

void TFrame_CustomerList_LargeScreen::sbtnSelectedRowOpenClick() {
    if (!FCustomersVM) return;
    const int row = SelectedRow();
    if (row < 0) return;
    // Goes from row to ID to customer, so a customer that has left the list gives null and nothing
    // is opened.
    const TCustomerModel* c = FCustomersVM->Find(FDict_RowIndex_RowVM.value(row));
    if (c && OnApriCliente) OnApriCliente(*c);
}

// Asks first, then deletes on a pool thread; DopoEliminazione finishes on the main thread. Without
// a dialog service the question cannot be put, so nothing is deleted.
void TFrame_CustomerList_LargeScreen::sbtnSelectedRow_DeleteClick() {
    if (!FCustomersVM || FDeleteInCorso) return;
    const int row = SelectedRow();
    if (row < 0) return;
    const TCustomerModel* c = FCustomersVM->Find(FDict_RowIndex_RowVM.value(row));
    if (!c) return;
    auto dialog = TDialogService::Get();
    if (!dialog || !dialog->ChiediSiNo(FCLLS_D::T::DomandaElimina(*c))) return;
    // Picks the neighbour to select afterwards: the row below, or the one above for the last row.
    // With five rows, deleting row 2 selects the customer of row 3, and deleting row 4 also
    // selects that of row 3. A single row gives -1 and so an empty ID.
    const int next = row + 1 < FModel->rowCount() ? row + 1 : row - 1;
    const QString nextId = FDict_RowIndex_RowVM.value(next);
    // Copied because c points into a list that a reload may replace while the task runs.
    const QString id = c->ID;
    FDeleteInCorso = true;
    QThreadPool::globalInstance()->start([repo = FCustomerRepository, id, nextId, ritorno = FRitorno->Handle(), this] {
        bool ok = false;
        QString errore;
        try {
            if (repo) ok = repo->DeleteCustomer(id);
        } catch (const std::exception& e) {
            errore = QString::fromUtf8(e.what());
            // An exception without text must still count as an error, since DopoEliminazione
            // recognises a failure by a non-empty message.
            if (errore.isEmpty()) errore = u"?"_s;
        }
        ritorno.Posta(u"LargeScreen.Elimina"_s, [this, id, nextId, ok, errore] { DopoEliminazione(id, nextId, ok, errore); });
    });
}

// Tells three outcomes apart: an error text, a refusal without error, and success. Only success
// changes the list.
void TFrame_CustomerList_LargeScreen::DopoEliminazione(const QString& a_id, const QString& a_nextId, bool a_ok,
                                                       const QString& a_errore) {
    FDeleteInCorso = false;
    // The customer is looked up again by ID because the list may have been reloaded meanwhile. If
    // it is gone, the messages are built from a blank customer.
    const TCustomerModel* c = FCustomersVM ? FCustomersVM->Find(a_id) : nullptr;
    TCustomerModel shown;
    if (c) shown = *c;
    if (!a_errore.isEmpty()) {
        FCLLS_D::Mostra(FCLLS_D::T::TestoEliminazioneErrore(shown, a_errore));
        return;
    }
    if (!a_ok) {
        FCLLS_D::Mostra(FCLLS_D::T::TestoEliminazioneRifiutata(shown));
        return;
    }
    if (FCustomersVM) {
        // Empties the model before the entry is removed, so that it never points to a deleted
        // customer. AggiornaGriglia fills it again.
        FModel->Imposta({});
        (void)FCustomersVM->Delete(a_id);
    }
    AggiornaGriglia(a_nextId);
}

// The form is covered before the file dialog opens. Cancelling takes back both the flag and the
// cover, so a new export can start.
void TFrame_CustomerList_LargeScreen::sbtnExportCSVClick() {
    if (FExportInCorso) return;
    FExportInCorso = true;
    Copri();
    QString path;
    if (!TCSVSaveDialogHelper::ShowModal(u"Ospiti.txt"_s, path)) {
        FExportInCorso = false;
        Scopri();
        return;
    }
    // A copy of the rows on show: the task never reads a list a reload may replace.
    auto rows = std::make_shared<std::vector<TCustomerModel>>();
    for (const TCustomerModel* c : FModel->Righe())
        if (c) rows->push_back(*c);
    QThreadPool::globalInstance()->start([rows, path, ritorno = FRitorno->Handle(), this] {
        QList<const TCustomerModel*> list;
        // The pointers lead into the copied vector, which the task keeps alive and nobody changes
        // any more.
        for (const TCustomerModel& c : *rows) list.append(&c);
        QString msg;
        const int n = FCLLS_D::T::SaveCSVFile(path, list, msg);
        ritorno.Posta(u"LargeScreen.Esporta"_s, [this, n, msg] {
            FExportInCorso = false;
            // The cover goes before the result is shown, so the message does not appear over a
            // blocked form.
            Scopri();
            FCLLS_D::Mostra(TCustomer_ExportCSV_Action::ResultMessage(n, msg));
        });
    });
}

// The wait and cover controllers go first, because the callback may close or destroy this frame.
// Nothing here touches a member after the call.
void TFrame_CustomerList_LargeScreen::sbtnCloseClick() {
    FWaitController.reset();
    FOpaqueController.reset();
    if (OnCloseProc) OnCloseProc();
}
