/*
 * Shows the guests in a grid between a filter column and a detail panel, and lets the operator
 * edit, open, delete and export them. Slow work goes through RunTask: a work function on a pool
 * thread fills a shared result, and a done function reads it back on the GUI thread. FCustomersVM
 * owns the rows and the grid model merely points into them, so Grid_Refresh has to follow a change
 * of that list. Filter controls first store a captured value, and Grid_Refresh filters and sorts
 * from those values, then reloads the panel by row id. AnimationIn_Start must run before
 * AnimationIn_End, because it fixes the date the reading uses.
 */
#include "UI/ClientiElenco/Frame_CustomerList_feb2018_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QEvent>
#include <QUrl>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTableView>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_Cliente_Unit.h"
#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "UI/ClientiElenco/Common_Images_3_Unit.h"
#include "UI/ClientiElenco/Frame_CustomerList_Filter_BookingState_Unit.h"
#include "UI/ClientiElenco/Frame_Customer_GuestFlags_Edit_Unit.h"
#include "Modelli/Elenchi/Customer_ExportCSV_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Elenchi/GuestsList_Helper_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Catalogo/GuestContract_Unit.h"
#include "Modelli/Elenchi/GuestContract_Filter_Unit.h"
#include "Foundation/IView_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/Frame_PriceList_PacketNotSelected_Unit.h"
#include "UI/Kit/Frame_Toolbar_BackSave_Unit.h"
#include "UI/Kit/OpaqueScreenController_Unit.h"
#include "UI/Kit/TEdit_StyleHelper_Unit.h"
#include "Modelli/Base/MailToBuilder_Unit.h"
#include "Foundation/OpenInternetDefaultBrowser_Unit.h"
#include "Data/Repository_CustomerList_Unit.h"
#include "UI/Kit/TWaitCenterAnimationController_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

// Counts the frames created, so that the constructor can give each one a different object name.
std::atomic<int> TFrame_CustomerList_feb2018::FCreationCounter{0};

namespace Frame_CustomerList_feb2018_Unit_detail {

using F = TFrame_CustomerList_feb2018;
using OB = TCustomerRowVM_List_OrderBy;

// One grid column: its starting width, its heading, whether a click on the heading sorts, and the
// key it sorts by.
struct TColumnInfo {
    int Width;
    const char16_t* Header;
    bool Sortable;
    // Means something only when Sortable is true. The columns that cannot be sorted carry the name
    // key as a filler, so test Sortable first: otherwise "Telefono" would show the sort arrow
    // whenever the list is sorted by name.
    OB Key;
};

// Indexed by the frame's column constants, so the order here must match theirs. The four entries
// with an empty heading are the flag columns, whose heading is a picture supplied by headerData.
const TColumnInfo kColumns[F::colCount] = {
    {65, u"Quando", true, OB::crvmlob_TemporalState},
    {183, u"Nome", true, OB::crvmlob_Name},
    {90, u"In corso", true, OB::crvmlob_InCorso_DisplayText},
    {92, u"GG residui", true, OB::crvmlob_GiorniResidui},
    {50, u"", false, OB::crvmlob_Name},
    {50, u"", false, OB::crvmlob_Name},
    {50, u"", false, OB::crvmlob_Name},
    {50, u"", false, OB::crvmlob_Name},
    {235, u"Date", true, OB::crvmlob_DateStart},
    {71, u"Giorni", true, OB::crvmlob_Days},
    {127, u"Telefono", false, OB::crvmlob_Name},
};

// A picture in one colour, keeping its shape.
QPixmap Tinted(const QImage* a_image, QRgb a_colour, int a_size) {
    if (!a_image) return {};
    // The conversion gives a separate image with an alpha channel, so the shared source picture
    // stays as it was.
    QImage img = a_image->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    // SourceIn paints the fill only where the picture already has alpha, and in proportion to it.
    // Transparent parts stay transparent and soft edges stay soft, while the original colours are
    // lost.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(img.rect(), QColor::fromRgb(a_colour));
    p.end();
    return QPixmap::fromImage(img.scaled(a_size, a_size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The grid's eight icons: 0 to 3 the booking states, 4 to 7 the guest flags.
const QList<QPixmap>& ImageList_Grid() {
    // Built on the first call and then kept for the life of the program. A QPixmap needs a running
    // GUI application, so this must not become a global built at start-up.
    static const QList<QPixmap> list = [] {
        using S = TCustomerListFilter_BookingTemporalState;
        using H = TCustomerListFilterBookingTemporalState_BitmapHelper;
        // The order is a contract with StateIconIndex and FlagIconIndex, whose results are used as
        // positions in this list. Adding or moving an entry shifts the icons of the cells.
        QList<QPixmap> l;
        l << Tinted(H::GetBitmap48px(S::clf_bts_SullaSpiaggia, false), 0xFF0288D1u, 28)
          << Tinted(H::GetBitmap48px(S::clf_bts_DaConfermare, false), 0xFFFBC02Du, 28)
          << Tinted(H::GetBitmap48px(S::clf_bts_Futuro, false), 0xFF8BC34Au, 28)
          << Tinted(H::GetBitmap48px(S::clf_bts_Passato, false), 0xFF8D6E63u, 28);
        for (TCustomer_Flag f : {TCustomer_Flag::cf_Pin, TCustomer_Flag::cf_Bookmark, TCustomer_Flag::cf_Flag, TCustomer_Flag::cf_Star}) {
            const QImage* img = TCustomer_Flag_Helper::GetBitmap48px(f, true);
            // A missing picture still adds an empty pixmap, so the flags after it keep their
            // positions. Without it, a missing second flag would move the third from 6 to 5.
            l << (img ? QPixmap::fromImage(img->scaled(28, 28, Qt::KeepAspectRatio, Qt::SmoothTransformation)) : QPixmap());
        }
        return l;
    }();
    return list;
}

// The grid's rows: the rows on show, still owned by the frame's list.
class TGridModel : public QAbstractTableModel {
public:
    // Borrowed pointers, in the order shown. They are valid only while the frame's list keeps
    // those rows, so Reset must be called when the list is replaced or loses a row.
    QList<TCustomerRowVM*> Rows;
    // Copies of the frame's sort choice, used here just to draw the arrow in the heading. The
    // sorting itself is done by the list when Grid_Refresh asks it for the rows.
    OB OrderBy = OB::crvmlob_Name;
    bool Ascending = true;

    // The model is a flat table, so a valid parent, meaning a cell, has no rows or columns below
    // it.
    int rowCount(const QModelIndex& a_parent = {}) const override { return a_parent.isValid() ? 0 : int(Rows.size()); }
    int columnCount(const QModelIndex& a_parent = {}) const override { return a_parent.isValid() ? 0 : F::colCount; }

    // The text of a cell; a glyph cell holds its icon index ("-1" none).
    static QString CellText(const TCustomerRowVM& r, int a_col) {
        // The one place that turns a row into text, both for display and for UserRole. Icon cells
        // give a number as text, which data() turns back into a position in ImageList_Grid.
        switch (a_col) {
            case F::colStatoTemporale: return QString::number(TGuestsList_Helper::StateIconIndex(r));
            case F::colName: return r.ColumnValue_Name;
            case F::colInCorso: return r.GetDisplayText_InCorso_IgnoraNoShow();
            case F::colGiorniResidui: return QString::number(r.GetGiorniResidui());
            case F::colFlag1:
            case F::colFlag2:
            case F::colFlag3:
            case F::colFlag4: return QString::number(TGuestsList_Helper::FlagIconIndex(r, a_col - F::colFlag1));
            case F::colDates: return r.ColumnValue_Dates;
            case F::colDays: return QString::number(r.BookingDays);
            case F::colTel: return r.ColumnValue_Tel;
            default: return {};
        }
    }
    static bool IsGlyph(int a_col) { return a_col == F::colStatoTemporale || (a_col >= F::colFlag1 && a_col <= F::colFlag4); }

    QVariant data(const QModelIndex& a_index, int a_role) const override {
        // A view can still ask with an index from before the last Reset, so the row is checked
        // against the present list before the pointer is followed.
        if (!a_index.isValid() || a_index.row() >= Rows.size()) return {};
        const TCustomerRowVM& r = *Rows[a_index.row()];
        const int col = a_index.column();
        // Icon cells answer no DisplayRole, otherwise the icon number would be drawn beside the
        // picture. The number can still be read through UserRole.
        if (IsGlyph(col)) {
            if (a_role == Qt::DecorationRole) {
                const int idx = CellText(r, col).toInt();
                // An index of -1, which stands for no icon, fails the range test and leaves the
                // cell blank, as does a number past the end of the list.
                return idx >= 0 && idx < ImageList_Grid().size() ? QVariant(ImageList_Grid()[idx]) : QVariant();
            }
            if (a_role == Qt::UserRole) return CellText(r, col);
            if (a_role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
            return {};
        }
        if (a_role == Qt::DisplayRole || a_role == Qt::UserRole) return CellText(r, col);
        if (a_role == Qt::TextAlignmentRole)
            return int((col == F::colGiorniResidui || col == F::colDays) ? Qt::AlignRight | Qt::AlignVCenter
                                                                           : Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }

    QVariant headerData(int a_section, Qt::Orientation a_orientation, int a_role) const override {
        if (a_orientation != Qt::Horizontal || a_section < 0 || a_section >= F::colCount) return {};
        const TColumnInfo& c = kColumns[a_section];
        if (a_role == Qt::DisplayRole) {
            QString t = QString::fromUtf16(c.Header);
            // The arrow is part of the heading text, since the header's own sort indicator is
            // switched off. HeadersChanged must be sent after OrderBy or Ascending changes, or the
            // old arrow stays on screen.
            if (c.Sortable && c.Key == OrderBy) t += Ascending ? u" ▼"_s : u" ▲"_s;
            return t;
        }
        if (a_role == Qt::DecorationRole && a_section >= F::colFlag1 && a_section <= F::colFlag4) {
            // The flag value is worked out from the column position: the first flag column gives 1
            // and the fourth gives 4. The flag columns must therefore stay side by side and in the
            // order of the flag values.
            const QImage* img = TCustomer_Flag_Helper::GetBitmap48px(TCustomer_Flag(a_section - F::colFlag1 + 1), false);
            return img ? QVariant(QPixmap::fromImage(img->scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation)))
                       : QVariant();
        }
        return {};
    }

    // Replaces the whole set of rows. A model reset also clears the view's current index without
    // sending currentRowChanged, so after it SelectedRow() gives null until a row is made current
    // again.
    void Reset(QList<TCustomerRowVM*> a_rows) {
        beginResetModel();
        Rows = std::move(a_rows);
        endResetModel();
    }
    void HeadersChanged() { Q_EMIT headerDataChanged(Qt::Horizontal, 0, F::colCount - 1); }
    // Finds the position of a row among those on show, by its id. A guest that exists but is
    // filtered out gives -1, just like an unknown id.
    int IndexOf(int32_t a_id) const {
        for (int i = 0; i < Rows.size(); ++i)
            if (Rows[i]->FViewModelId == a_id) return i;
        return -1;
    }
    // Accepts the -1 of IndexOf and then does nothing, so the two calls can be chained. It redraws
    // the row where it stands; it does not sort or filter again.
    void RowChanged(int a_row) {
        if (a_row >= 0 && a_row < Rows.size()) Q_EMIT dataChanged(index(a_row, 0), index(a_row, F::colCount - 1));
    }
};

QLabel* SectionHeader(QWidget* a_parent, const QString& a_name) {
    auto* l = new QLabel(a_parent);
    l->setObjectName(a_name);
    l->setWordWrap(true);
    return l;
}

// Writes a filter heading and shows through weight and colour whether the filter is in use: bold
// when it is on, normal when it is off.
void StyleHeader(QLabel* a_label, const QString& a_text, bool a_on) {
    a_label->setText(a_text);
    a_label->setStyleSheet(a_on ? u"color: #FEE6F2; font-size: 13pt; font-weight: bold;"_s
                                : u"color: #E5EBED; font-size: 13pt; font-weight: normal;"_s);
}

QPushButton* Button(QWidget* a_parent, const QString& a_name, const QString& a_text) {
    auto* b = new QPushButton(a_text, a_parent);
    b->setObjectName(a_name);
    return b;
}

}  // namespace Frame_CustomerList_feb2018_Unit_detail

namespace FCL_D = Frame_CustomerList_feb2018_Unit_detail;

// The grid model is made in the initialiser list because BuildGridSection attaches it to the view.
// The calls at the end need the widgets that BuildLayout creates, so they cannot move above it.
// The repository, delete and question functions are members, so a caller can replace them after
// construction.
TFrame_CustomerList_feb2018::TFrame_CustomerList_feb2018(QWidget* AOwner)
    : QWidget(AOwner), FGridModel(std::make_unique<FCL_D::TGridModel>()) {
    setObjectName(u"TFrame_CustomerList_feb2018%1"_s.arg(++FCreationCounter));
    resize(1060, 708);
    setAttribute(Qt::WA_StyledBackground);
    FRepositoryFactory = [] { return TRepository_CustomerList_Factory::Create_CustomerList(); };
    // Deleting a guest's stored card is not offered by the repositories.
    FDeleteHook = [](const QString&, QString&) { return false; };
    // Closing the message box without choosing counts as Cancel, which is also the default button,
    // so leaving the question by accident neither saves nor discards the edits.
    FAskYesNoCancel = [this](const QString& a_text) {
        const auto b = QMessageBox::question(this, QString(), a_text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                             QMessageBox::Cancel);
        return b == QMessageBox::Yes ? TCustomerList_Answer::Yes
                                     : (b == QMessageBox::No ? TCustomerList_Answer::No : TCustomerList_Answer::Cancel);
    };
    BuildLayout();
    WriteHeaders();
    WriteSectionHeaders();
    UpdateClearAllButton();
    Detail_Clear();
    Detail_SetEnabled(false);
}

TFrame_CustomerList_feb2018::~TFrame_CustomerList_feb2018() {
    // The card is a child widget and is deleted by the QWidget base only after this frame's
    // members, the booking it was given among them, are already gone. Whatever it must do before
    // that happens has to be started here.
    if (FView_DetailEdit) FView_DetailEdit->PrimaDiChiamareFree();
    // The grid must not reach the rows while they go.
    if (sg) sg->setModel(nullptr);
}

// ---------------------------------------------------------------- layout

void TFrame_CustomerList_feb2018::BuildLayout() {
    // Stacks the top bar over a row of three parts: filters, grid and detail. The grid alone has a
    // stretch factor, so it takes up the change in width while the two side columns keep theirs.
    setStyleSheet(u"TFrame_CustomerList_feb2018 { background: white; }"_s);
    lyCustomerList = new QWidget(this);
    lyCustomerList->setObjectName(u"lyCustomerList"_s);
    auto* v = new QVBoxLayout(lyCustomerList);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(BuildTopBar());
    auto* body = new QHBoxLayout();
    body->setSpacing(0);
    body->addWidget(BuildLeftFilters());
    body->addWidget(BuildGridSection(), 1);
    body->addWidget(BuildDetail());
    v->addLayout(body, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(lyCustomerList);
}

QWidget* TFrame_CustomerList_feb2018::BuildTopBar() {
    auto* top = new QWidget(this);
    top->setObjectName(u"rSection_Top"_s);
    top->setFixedHeight(73);
    top->setAttribute(Qt::WA_StyledBackground);
    top->setStyleSheet(u"#rSection_Top { background: white; border-top: 1px solid #C8C8C8; }"_s);
    auto* h = new QHBoxLayout(top);
    h->setContentsMargins(12, 8, 12, 8);
    sbtnClose = FCL_D::Button(top, u"sbtnClose"_s, u"‹ Chiudi"_s);
    sbtnClose->setFlat(true);
    connect(sbtnClose, &QPushButton::clicked, this, [this] { sbtnCloseClick(); });
    h->addWidget(sbtnClose);
    h->addSpacing(16);
    edtSearch = new QLineEdit(top);
    edtSearch->setObjectName(u"edtSearch"_s);
    edtSearch->setFixedWidth(265);
    edtSearch->setMaxLength(50);
    edtSearch->setPlaceholderText(u"Cerca"_s);
    edtSearch->setClearButtonEnabled(true);
    QFont f = edtSearch->font();
    f.setPointSizeF(16);
    edtSearch->setFont(f);
    // Sends the box's key and focus events through eventFilter, which handles Enter, Down and
    // Space and switches the style.
    edtSearch->installEventFilter(this);
    h->addWidget(edtSearch);
    TimerSeachEdit = new QTimer(this);
    TimerSeachEdit->setObjectName(u"TimerSeachEdit"_s);
    // Together with the textChanged handler this waits for a pause in typing: each change starts
    // the 700 ms again, so three letters typed 200 ms apart lead to one search, 700 ms after the
    // third.
    TimerSeachEdit->setSingleShot(true);
    TimerSeachEdit->setInterval(700);
    connect(TimerSeachEdit, &QTimer::timeout, this, [this] { SearchStart(); });
    connect(edtSearch, &QLineEdit::textChanged, this, [this] {
        TimerSeachEdit->stop();
        // While FSearchEdit_Ignore is set, a change of text stops the timer but does not start it
        // again. AnimationIn_Start relies on this to empty the box without causing a search.
        if (!FSearchEdit_Ignore) TimerSeachEdit->start();
    });
    h->addStretch(1);
    FTopDatesGroup = new QButtonGroup(this);
    FTopDatesGroup->setExclusive(true);
    // The two arrays run in parallel, and a button's place also sets its id, 1 to 5, which the
    // click handler casts straight to the filter enum. Their order must therefore follow the
    // enum's values.
    const char16_t* const texts[] = {u"Tutti", u"Presenti", u"No-Show", u"Arrivi", u"Partenze"};
    const char16_t* const names[] = {u"All", u"Present", u"NoShow", u"Arrivals", u"Departures"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QToolButton(top);
        b->setObjectName(u"sbtnTopFilter_Dates_"_s + QString::fromUtf16(names[i]));
        b->setText(QString::fromUtf16(texts[i]));
        b->setCheckable(true);
        b->setMinimumSize(86, 34);
        b->setStyleSheet(
            u"QToolButton { border: 1px solid #0288D1; color: #0288D1; background: white; padding: 4px 10px; }"
            "QToolButton:checked { background: #0288D1; color: white; }"_s);
        FTopDatesGroup->addButton(b, i + 1);
        sbtnTopFilter_Dates[size_t(i)] = b;
        h->addWidget(b);
    }
    h->setSpacing(0);
    connect(FTopDatesGroup, &QButtonGroup::idClicked, this, [this](int a_tag) {
        const auto v = TCustomerListFilter_TuttiSullaSpiaggiaNoShow(a_tag);
        // An exclusive group also reports a click on the button that is already checked. Nothing
        // would change then, so the grid is not rebuilt.
        if (v == FTopFilter_Dates_CapturedValue) return;
        FTopFilter_Dates_CapturedValue = v;
        // The refresh goes through the event queue, so the button finishes its own click handling
        // before the grid is rebuilt and the focus moved.
        QMetaObject::invokeMethod(this, [this] { TUIExceptionGuard::Esegui(u"CustomerList.TopDates"_s, [this] { Grid_Refresh(0); }); },
                                  Qt::QueuedConnection);
    });
    return top;
}

QWidget* TFrame_CustomerList_feb2018::BuildLeftFilters() {
    auto* left = new QWidget(this);
    FLeftFilters = left;
    left->setObjectName(u"rSection_LeftFilters"_s);
    left->setFixedWidth(257);
    left->setAttribute(Qt::WA_StyledBackground);
    left->setStyleSheet(u"#rSection_LeftFilters { background: #A2B6BB; }"_s);
    auto* v = new QVBoxLayout(left);
    v->setContentsMargins(8, 8, 8, 8);
    auto* head = new QHBoxLayout();
    auto* title = new QLabel(u"Filtri"_s, left);
    title->setStyleSheet(u"color: white; font-size: 15pt; font-weight: bold;"_s);
    head->addWidget(title, 1);
    sbtnFilter_ClearAll = FCL_D::Button(left, u"sbtnFilter_ClearAll"_s, u"Rimuovi"_s);
    sbtnFilter_ClearAll->setToolTip(u"Rimuove tutti i filtri"_s);
    connect(sbtnFilter_ClearAll, &QPushButton::clicked, this, [this] { sbtnFilter_ClearAllClick(); });
    head->addWidget(sbtnFilter_ClearAll);
    v->addLayout(head);
    lvFilter = new QListWidget(left);
    lvFilter->setObjectName(u"lvFilter"_s);
    lvFilter->hide();
    connect(lvFilter, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_item) {
        // The row number is taken now and not the item pointer: the list can be refilled before
        // the queued call runs, which would delete the item. lvFilterItemClick looks the row up
        // again and accepts that it may be gone.
        const int row = lvFilter->row(a_item);
        QMetaObject::invokeMethod(
            this, [this, row] { TUIExceptionGuard::Esegui(u"CustomerList.Contratto"_s, [&] { lvFilterItemClick(row); }); },
            Qt::QueuedConnection);
    });
    v->addWidget(lvFilter);

    auto* scroll = new QScrollArea(left);
    scroll->setObjectName(u"vsbFilters"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(u"QScrollArea { background: transparent; } #vsbFiltersContent { background: transparent; }"_s);
    // Created without a parent; setWidget below hands it to the scroll area, which then owns it
    // along with the controls inside.
    auto* content = new QWidget();
    content->setObjectName(u"vsbFiltersContent"_s);
    auto* cv = new QVBoxLayout(content);
    cv->setContentsMargins(0, 0, 0, 0);
    cv->setSpacing(6);

    txtFilter_GuestFlags_Header = FCL_D::SectionHeader(content, u"txtFilter_GuestFlags_Header"_s);
    cv->addWidget(txtFilter_GuestFlags_Header);
    auto* flagsBox = new QWidget(content);
    flagsBox->setObjectName(u"lyFilterGuestFlagsContainer"_s);
    FView_Filter_GuestFlags = new TFrame_Customer_GuestFlags_Edit(flagsBox);
    FView_Filter_GuestFlags->Clear();
    FView_Filter_GuestFlags->ImpostaModalitaFiltro();
    FView_Filter_GuestFlags->Prepare(false, false, false, false);
    FView_Filter_GuestFlags->setMinimumSize(240, 64);
    FView_Filter_GuestFlags->Layout3->setGeometry(0, 7, 240, 50);
    // Places the four buttons 58 pixels apart, at 0, 58, 116 and 174, so that they fit the 240
    // pixel width of the box.
    for (int i = 0; i < 4; ++i) FView_Filter_GuestFlags->Buttons[size_t(i)]->move(i * 58, 0);
    flagsBox->setFixedHeight(64);
    FView_Filter_GuestFlags->FOnChanged = [this](TCustomer_Flag a_flag, bool a_on) {
        // One flag can be filtered at a time: switching a flag on replaces the former choice, and
        // switching it off returns to no flag filter.
        FFilter_GuestFlags_CapturedValue = a_on ? a_flag : TCustomer_Flag::cf_NotSpecified;
        UpdateClearAllButton();
        WriteSectionHeaders();
        Grid_Refresh(0);
    };
    cv->addWidget(flagsBox);

    txtFilter_TemporalState_Header = FCL_D::SectionHeader(content, u"txtFilter_TemporalState_Header"_s);
    cv->addWidget(txtFilter_TemporalState_Header);
    auto* stateBox = new QWidget(content);
    stateBox->setObjectName(u"lyFilterTemporalStateContainer"_s);
    FView_Filter_TemporalState = new TFrame_CustomerList_Filter_BookingState(stateBox);
    FView_Filter_TemporalState->Clear();
    FView_Filter_TemporalState->setMinimumSize(240, 64);
    FView_Filter_TemporalState->Layout3->setGeometry(0, 7, 240, 50);
    for (int i = 0; i < 4; ++i) FView_Filter_TemporalState->Buttons[size_t(i)]->move(i * 58, 0);
    stateBox->setFixedHeight(64);
    FView_Filter_TemporalState->FOnChanged = [this](TCustomerListFilter_BookingTemporalState, bool) {
        // The value is read from the control and not from the arguments, because FSelectedValue
        // already tells which state, if any, is left chosen after the click.
        FFilterTemporalState_CapturedValue = FView_Filter_TemporalState->FSelectedValue;
        UpdateClearAllButton();
        WriteSectionHeaders();
        Grid_Refresh(0);
    };
    cv->addWidget(stateBox);

    // Builds one slider filter: heading, bar and its own timer. The references are the frame's
    // members, which are filled in here. The bar then drives two things at different speeds: the
    // heading text at once, and the captured value, with the grid, when the timer fires.
    auto bar = [&](QLabel*& a_header, const QString& a_headerName, QSlider*& a_bar, const QString& a_name, int a_max,
                   int a_step, QTimer*& a_timer, const QString& a_timerName) {
        a_header = FCL_D::SectionHeader(content, a_headerName);
        cv->addWidget(a_header);
        a_bar = new QSlider(Qt::Horizontal, content);
        a_bar->setObjectName(a_name);
        a_bar->setRange(0, a_max);
        a_bar->setSingleStep(a_step);
        a_bar->setPageStep(a_step);
        cv->addWidget(a_bar);
        a_timer = new QTimer(this);
        a_timer->setObjectName(a_timerName);
        a_timer->setSingleShot(true);
        a_timer->setInterval(500);
        // Plain copies of the pointers for the handlers below, which run long after this lambda
        // has returned and must not refer to its parameters.
        QSlider* s = a_bar;
        QTimer* t = a_timer;
        connect(a_bar, &QSlider::valueChanged, this, [this, s, t] {
            // The header follows the bar at once; the filter 500 ms after the last move.
            if (s == tbFilter_DepartureDays) FCL_D::StyleHeader(txtFilter_DepartureDays_Header, TGuestsList_Helper::Header_DepartureDays(s->value()), s->value() > 0);
            else if (s == tbFilter_Days) FCL_D::StyleHeader(txtFilter_Days_Header, TGuestsList_Helper::Header_Days(s->value()), s->value() > 0);
            else FCL_D::StyleHeader(txtFilter_AmountDue_Header, TGuestsList_Helper::Header_AmountDue(Currency(s->value())), s->value() > 0);
            // Each movement starts the 500 ms again, so dragging from 0 to 20 filters the grid
            // once, after the bar has come to rest, and not for each value passed on the way.
            t->stop();
            t->start();
        });
        connect(a_timer, &QTimer::timeout, this, [this, s] { TrackBarTimerFired(s); });
    };
    // Zero at the left end of a bar means that the filter is off, both for the heading and for the
    // button that clears the filters. The amount bar moves in steps of 100 when driven by keys or
    // page clicks.
    bar(txtFilter_DepartureDays_Header, u"txtFilter_DepartureDays_Header"_s, tbFilter_DepartureDays, u"tbFilter_DepartureDays"_s,
        30, 1, TimerFilterDepartureDays, u"TimerFilterDepartureDays"_s);
    bar(txtFilter_Days_Header, u"txtFilter_Days_Header"_s, tbFilter_Days, u"tbFilter_Days"_s, 100, 1, TimerFilterDays,
        u"TimerFilterDays"_s);
    bar(txtFilter_AmountDue_Header, u"txtFilter_AmountDue_Header"_s, tbFilter_AmoundDue, u"tbFilter_AmoundDue"_s, 2500, 100,
        TimerFilterAmountDue, u"TimerFilterAmountDue"_s);
    tbFilter_AmoundDue->setTickInterval(100);
    cv->addStretch(1);
    scroll->setWidget(content);
    v->addWidget(scroll, 1);
    return left;
}

QWidget* TFrame_CustomerList_feb2018::BuildGridSection() {
    auto* sec = new QWidget(this);
    FGridSection = sec;
    sec->setObjectName(u"rSection_Grid"_s);
    auto* v = new QVBoxLayout(sec);
    v->setContentsMargins(8, 8, 8, 8);
    auto* head = new QHBoxLayout();
    auto* title = new QLabel(u"Ospiti"_s, sec);
    title->setStyleSheet(u"font-size: 16pt; font-weight: bold; color: #37474F;"_s);
    head->addWidget(title);
    txtGridCount = new QLabel(sec);
    txtGridCount->setObjectName(u"txtGridCount"_s);
    txtGridCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtGridCount->setStyleSheet(u"color: #546E7A;"_s);
    head->addWidget(txtGridCount, 1);
    v->addLayout(head);

    sg = new QTableView(sec);
    sg->setObjectName(u"sg"_s);
    // The model must be set before the connection to selectionModel() below, because setModel
    // creates a new selection model and a connection to the former one would hear nothing.
    sg->setModel(FGridModel.get());
    sg->setAlternatingRowColors(true);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->setIconSize(QSize(32, 32));
    sg->verticalHeader()->setVisible(false);
    sg->verticalHeader()->setDefaultSectionSize(46);
    sg->horizontalHeader()->setFixedHeight(36);
    // The user may drag columns around, which changes only how they are shown. Click handlers and
    // the model still get the logical index, so kColumns keeps matching.
    sg->horizontalHeader()->setSectionsMovable(true);
    sg->horizontalHeader()->setSectionsClickable(true);
    sg->horizontalHeader()->setHighlightSections(false);
    sg->horizontalHeader()->setSortIndicatorShown(false);
    for (int c = 0; c < colCount; ++c) sg->setColumnWidth(c, FCL_D::kColumns[c].Width);
    connect(sg->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int a_col) { sgHeaderClick(a_col); });
    connect(sg, &QTableView::doubleClicked, this, [this](const QModelIndex& a_index) { sgCellDblClick(a_index.row()); });
    connect(sg->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& a_current, const QModelIndex&) {
                // Selections made by Grid_Refresh and Grid_SelectRowOf are not the operator's.
                // Those callers bring the panel up to date themselves, and without this test they
                // would raise the question about unsaved edits.
                if (FGrid_SelectingByCode) return;
                OnGridSelectionChanged(a_current.isValid() ? a_current.row() : -1);
            });
    v->addWidget(sg, 1);

    auto* bottom = new QHBoxLayout();
    sbtnSelectedRow_Delete = FCL_D::Button(sec, u"sbtnSelectedRow_Delete"_s, u"Elimina"_s);
    sbtnSelectedRow_Delete->setToolTip(u"Elimina l'ospite selezionato"_s);
    sbtnSelectedRowOpen = FCL_D::Button(sec, u"sbtnSelectedRowOpen"_s, u"Scheda ospite"_s);
    sbtnSelectedRowOpen->setToolTip(u"Apre la scheda ospite selezionato"_s);
    sbtnExportCSV = FCL_D::Button(sec, u"sbtnExportCSV"_s, u"Esporta"_s);
    sbtnExportCSV->setToolTip(u"Esporta i dati visualizzati"_s);
    sbtnLoad = FCL_D::Button(sec, u"sbtnLoad"_s, u"Aggiorna"_s);
    sbtnLoad->setToolTip(u"Aggiorna i dati dal database"_s);
    bottom->addWidget(sbtnSelectedRow_Delete);
    bottom->addWidget(sbtnSelectedRowOpen);
    bottom->addStretch(1);
    bottom->addWidget(sbtnExportCSV);
    bottom->addWidget(sbtnLoad);
    v->addLayout(bottom);
    connect(sbtnSelectedRow_Delete, &QPushButton::clicked, this, [this] { sbtnSelectedRow_DeleteClick(); });
    connect(sbtnSelectedRowOpen, &QPushButton::clicked, this, [this] { sbtnSelectedRowOpenClick(); });
    connect(sbtnExportCSV, &QPushButton::clicked, this, [this] { sbtnExportCSVClick(); });
    connect(sbtnLoad, &QPushButton::clicked, this, [this] { sbtnLoadClick(); });
    return sec;
}

QWidget* TFrame_CustomerList_feb2018::BuildDetail() {
    auto* d = new QWidget(this);
    FDetailSection = d;
    d->setObjectName(u"lySection_RightDetail"_s);
    d->setFixedWidth(355);
    d->setAttribute(Qt::WA_StyledBackground);
    d->setStyleSheet(u"#lySection_RightDetail { background: #F5F7F8; border-left: 1px solid #D0D7DA; }"_s);
    auto* v = new QVBoxLayout(d);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* header = new QWidget(d);
    header->setObjectName(u"rDetailHeaderName"_s);
    header->setFixedHeight(105);
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(u"#rDetailHeaderName { background: #B4BEC0; }"_s);
    auto* hv = new QVBoxLayout(header);
    auto* title = new QLabel(u"Ospite selezionato"_s, header);
    title->setStyleSheet(u"color: white; font-weight: bold;"_s);
    hv->addWidget(title);
    edtCustomerName = new QLineEdit(header);
    edtCustomerName->setObjectName(u"edtCustomerName"_s);
    edtCustomerName->setMaxLength(80);
    edtCustomerName->setPlaceholderText(u"Nome ospite visualizzato e stampato"_s);
    QFont f = edtCustomerName->font();
    f.setPointSizeF(16);
    edtCustomerName->setFont(f);
    edtCustomerName->installEventFilter(this);
    // textEdited is sent for the operator's typing and not for setText, so filling the panel by
    // code does not mark it as modified.
    connect(edtCustomerName, &QLineEdit::textEdited, this, [this] { Detail_MarkModified(); });
    connect(edtCustomerName, &QLineEdit::returnPressed, this, [this] {
        // Enter leaves the box first and then saves in the same way as the button.
        edtCustomerName->clearFocus();
        btnDetailSaveClick();
    });
    hv->addWidget(edtCustomerName);
    v->addWidget(header);

    auto* scroll = new QScrollArea(d);
    scroll->setObjectName(u"vsbDetail"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget();
    auto* cv = new QVBoxLayout(content);
    auto* flagsBox = new QWidget(content);
    flagsBox->setObjectName(u"lyGuestFlagsEditContainer"_s);
    flagsBox->setFixedHeight(76);
    FView_Edit_GuestFlags = new TFrame_Customer_GuestFlags_Edit(flagsBox);
    FView_Edit_GuestFlags->setMinimumSize(330, 76);
    FView_Edit_GuestFlags->Layout3->setGeometry(0, 7, 330, 50);
    FView_Edit_GuestFlags->FOnChanged = [this](TCustomer_Flag, bool) {
        edtCustomerName->clearFocus();
        Detail_MarkModified();
    };
    cv->addWidget(flagsBox);
    // Adds a caption with its value and, when a_button is not null, a button beside it. The new
    // widgets are handed back through the members passed in; the two fields without an action pass
    // nullptr.
    auto field = [&](const QString& a_caption, QLabel*& a_value, const QString& a_name, QPushButton** a_button,
                     const QString& a_btnName, const QString& a_btnText) {
        auto* cap = new QLabel(a_caption, content);
        cap->setStyleSheet(u"color: #78909C;"_s);
        cv->addWidget(cap);
        auto* row = new QHBoxLayout();
        a_value = new QLabel(content);
        a_value->setObjectName(a_name);
        a_value->setWordWrap(true);
        a_value->setStyleSheet(u"font-size: 12pt; color: #263238;"_s);
        row->addWidget(a_value, 1);
        if (a_button) {
            *a_button = FCL_D::Button(content, a_btnName, a_btnText);
            row->addWidget(*a_button);
        }
        cv->addLayout(row);
    };
    field(u"Cellulare"_s, txtTelValue, u"txtTelValue"_s, &sbtnDetail_Skype, u"sbtnDetail_Skype"_s, u"Telefona"_s);
    field(u"e-mail"_s, txtEmailValue, u"txtEmailValue"_s, &sbtnDetail_email, u"sbtnDetail_email"_s, u"Scrivi"_s);
    field(u"Alloggia presso"_s, txtDomiciliatoPressoValue, u"txtDomiciliatoPressoValue"_s, nullptr, {}, {});
    field(u"Stato"_s, txtDetailBookingState, u"txtDetailBookingState"_s, nullptr, {}, {});
    cv->addStretch(1);
    connect(sbtnDetail_Skype, &QPushButton::clicked, this, [this] { sbtnDetail_SkypeClick(); });
    connect(sbtnDetail_email, &QPushButton::clicked, this, [this] { sbtnDetail_emailClick(); });
    scroll->setWidget(content);
    v->addWidget(scroll, 1);

    auto* bottomBar = new QWidget(d);
    bottomBar->setObjectName(u"rDetailBottom"_s);
    auto* bh = new QHBoxLayout(bottomBar);
    btnDetailSave = FCL_D::Button(bottomBar, u"btnDetailSave"_s, u"SALVA"_s + QChar(0x2063));
    btnDetailCancel = FCL_D::Button(bottomBar, u"btnDetailCancel"_s, u"Annulla"_s);
    bh->addWidget(btnDetailCancel);
    bh->addWidget(btnDetailSave);
    connect(btnDetailSave, &QPushButton::clicked, this, [this] { btnDetailSaveClick(); });
    connect(btnDetailCancel, &QPushButton::clicked, this, [this] { btnDetailCancelClick(); });
    v->addWidget(bottomBar);
    return d;
}

void TFrame_CustomerList_feb2018::resizeEvent(QResizeEvent* AEvent) {
    QWidget::resizeEvent(AEvent);
    // The empty-list panel and the guest card lie on top of the layout and not in it, so nothing
    // resizes them along with the frame. They are fitted by hand here, each only while it is on
    // show.
    if (FView_Empty_Grid && FEmptyReason >= 0 && sg) FView_Empty_Grid->setGeometry(sg->geometry());
    if (FView_DetailEdit && FViewDetailEdit_IsOpen) FView_DetailEdit->setGeometry(rect());
}

bool TFrame_CustomerList_feb2018::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == edtSearch) {
        if (AEvent->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(AEvent);
            // Between SearchStart and the queued search the box swallows key presses, so the text
            // cannot drift from the text being searched.
            if (FSearchEdit_Ignore) return true;
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                SearchStart();
                return true;
            }
            // Down and Space both move to the first row of the results. They are consumed even
            // when the grid is empty, so Space acts as a command in this box and is not typed into
            // the text.
            if (k->key() == Qt::Key_Down || k->key() == Qt::Key_Space) {
                if (FGridModel->rowCount() > 0) {
                    sg->setFocus();
                    SelectGridRow(0);
                }
                return true;
            }
        } else if (AEvent->type() == QEvent::FocusIn) {
            TEdit_StyleHelper::SetStyle_Enter(edtSearch);
        } else if (AEvent->type() == QEvent::FocusOut) {
            TEdit_StyleHelper::SetStyle_Exit(edtSearch);
        }
    } else if (AWatched == edtCustomerName) {
        if (AEvent->type() == QEvent::FocusIn) {
            TEdit_StyleHelper::SetStyle_Enter(edtCustomerName);
            // On a mouse click the focus arrives before the press is handled, and the press would
            // then place the cursor and drop the selection. Queuing selectAll makes it run
            // afterwards.
            QMetaObject::invokeMethod(this, [this] { edtCustomerName->selectAll(); }, Qt::QueuedConnection);
        } else if (AEvent->type() == QEvent::FocusOut) {
            TEdit_StyleHelper::SetStyle_Exit(edtCustomerName);
        }
    }
    return QWidget::eventFilter(AWatched, AEvent);
}

// ---------------------------------------------------------------- opening and reading

void TFrame_CustomerList_feb2018::AnimationIn_Start() {
    // Brings the frame to its opening state: no search text, the first date button, no filters.
    // The day is fixed here and used for later readings and row updates, so the rows stay
    // comparable with each other even past midnight.
    FObservedDate = TClock::Today();
    // Tooltips and edit styles are set once, at the first opening. What follows this block runs at
    // each opening, so that a frame shown again starts without the former filters.
    if (!FInitAfterCreate_Executed) {
        FInitAfterCreate_Executed = true;
        sbtnDetail_Skype->setToolTip(u"Tocca per telefonare tramite Skype"_s);
        sbtnDetail_email->setToolTip(u"Tocca per scrivere e-mail utilizzando la App predefinita"_s);
        TEdit_StyleHelper::SetStyle(edtCustomerName, TEdit_StyleInfoKind::esik_GreenEmerald);
        TEdit_StyleHelper::SetStyle(edtSearch, TEdit_StyleInfoKind::esik_Search);
        Detail_Clear();
        Detail_SetEnabled(false);
    }
    FSearchEdit_Ignore = true;
    edtSearch->clear();
    FSearchEdit_Ignore = false;
    TimerSeachEdit->stop();
    FSearchEdit_CapturedText.clear();
    // setChecked does not make the group send idClicked, so the captured value and the checked
    // button have to be set side by side. Changing just one would leave the grid filtered
    // differently from what the button shows.
    FTopFilter_Dates_CapturedValue = TCustomerListFilter_TuttiSullaSpiaggiaNoShow::clf_tsp_Tutti;
    sbtnTopFilter_Dates[0]->setChecked(true);
    ClearAllFilters();
    View_Empty_Show(0);
}

void TFrame_CustomerList_feb2018::AnimationIn_End() {
    // Starts two independent tasks that may end in either order: one fills the contract list and
    // the other the grid.
    UpdateLookupTables_ASync();
    Repository_ReadAll_Async();
}

// Runs AWork on a pool thread and then ADone on the GUI thread. AWork must not touch widgets or
// the frame, and should turn its exceptions into a result, since nothing here catches them on the
// pool thread. Results travel in a shared_ptr captured by both functions: std::function needs
// something it can copy, and the result must outlive the call that started the task.
void TFrame_CustomerList_feb2018::RunTask(std::function<void()> AWork, std::function<void()> ADone) {
    QPointer<TFrame_CustomerList_feb2018> self(this);
    // Counts the tasks under way. It goes up here and comes down just before ADone runs, both on
    // the GUI thread.
    ++FWorkInProgress;
    QThreadPool::globalInstance()->start([self, work = std::move(AWork), done = std::move(ADone)]() mutable {
        work();
        if (!self) return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, done = std::move(done)] {
                // The frame may have been destroyed while the call waited in the queue. ADone
                // usually captures a bare this, so it must not run in that case.
                if (!self) return;
                --self->FWorkInProgress;
                TUIExceptionGuard::Esegui(u"CustomerList.Task"_s, done);
            },
            Qt::QueuedConnection);
    });
}

// Each operation asks for a repository of its own on the GUI thread and lets the task keep it
// alive. An empty factory function falls back on the standard one.
std::shared_ptr<IRepository_CustomerList> TFrame_CustomerList_feb2018::NewRepository() const {
    return FRepositoryFactory ? FRepositoryFactory() : TRepository_CustomerList_Factory::Create_CustomerList();
}

void TFrame_CustomerList_feb2018::UpdateLookupTables_ASync() {
    auto result = std::make_shared<std::unique_ptr<TGuestContractList>>();
    RunTask(
        [result] {
            try {
                *result = TGuestContractRepository::Read_or_Default();
            } catch (...) {
            }
        },
        [this, result] {
            // A failed reading leaves the result null, and the contracts read earlier stay in use.
            // The list is rebuilt either way, and Items also refills the map from tags to contract
            // ids that a click on the list uses.
            if (*result) FTypesOfContract = std::move(*result);
            lvFilter->clear();
            for (const TGuestContract_FilterItem& i :
                 TGuestContract_Filter::Items(FTypesOfContract.get(), FDict_LVRowTag_TypeOfContractId)) {
                auto* item = new QListWidgetItem(i.Text, lvFilter);
                item->setData(Qt::UserRole, i.Tag);
                if (i.IsHeader) {
                    QFont f = item->font();
                    f.setBold(true);
                    item->setFont(f);
                    // A heading line is enabled but not selectable, so it looks normal without
                    // ever being highlighted as a choice.
                    item->setFlags(Qt::ItemIsEnabled);
                }
            }
        });
}

// Reads the guests again without blocking the window. The grid and the panel are emptied at once,
// but the former list stays in FCustomersVM until a new one has arrived.
void TFrame_CustomerList_feb2018::Repository_ReadAll_Async() {
    Overlay_Show(true);
    FReadingInProgress = true;
    // Takes the old pointers out of the grid before the reading can replace the list that owns
    // them.
    FGridModel->Reset({});
    Detail_Clear();
    Detail_SetEnabled(false);
    if (!FCustomersVM || FCustomersVM->Count() == 0) View_Empty_Show(0);
    // Numbers the readings so that only the latest one counts. If a second starts while the first
    // runs, they are 1 and 2: when 1 ends it no longer equals FReadGeneration and returns at once,
    // leaving the overlay up until 2 ends.
    const int generation = ++FReadGeneration;
    const TDateTime observed = FObservedDate;
    auto repo = NewRepository();
    struct TOut {
        std::unique_ptr<TCustomerRowVM_List> List;
        QString Error;
    };
    auto out = std::make_shared<TOut>();
    RunTask(
        [repo, observed, out] {
            try {
                if (repo) out->List = repo->SelectAll_AsRowViewModel(observed);
                // A missing repository and a reading that returns nothing end in the same message.
                // An exception skips this line and adds its own text instead.
                if (!out->List) out->Error = u"Lettura degli ospiti non riuscita."_s;
            } catch (const std::exception& e) {
                out->Error = u"Lettura degli ospiti non riuscita.\n"_s + QString::fromUtf8(e.what());
            }
        },
        [this, out, generation] {
            if (generation != FReadGeneration) return;
            FReadingInProgress = false;
            Overlay_Hide();
            // A failed reading keeps what was read before.
            if (out->List) FCustomersVM = std::move(out->List);
            Grid_Refresh(0);
            // Shown last, when the overlay is gone and the grid again holds whatever rows there
            // are, so the message does not appear over a covered window.
            if (!out->Error.isEmpty()) ShowMessage(out->Error);
        });
}

void TFrame_CustomerList_feb2018::sbtnLoadClick() {
    sg->setFocus();
    // Queued so that the button's click is over before the overlay covers the window.
    QMetaObject::invokeMethod(this, [this] { TUIExceptionGuard::Esegui(u"CustomerList.Load"_s, [this] { Repository_ReadAll_Async(); }); },
                              Qt::QueuedConnection);
}

void TFrame_CustomerList_feb2018::sbtnCloseClick() {
    // The close function belongs to the opener and may delete this frame. Calling it from the
    // queue keeps that from happening inside the button's own signal. The two overlay controllers
    // go first, since they were made for the parent form and not for this frame.
    QMetaObject::invokeMethod(
        this,
        [this] {
            FOpaqueController.reset();
            FWaitController.reset();
            if (FOnCloseProc) FOnCloseProc();
        },
        Qt::QueuedConnection);
}

// Covers the whole parent form, or just this frame when it has none. The two controllers are made
// on first use and then reused. Pass false to cover the window without the waiting sign, as the
// export does while its file dialog is open.
void TFrame_CustomerList_feb2018::Overlay_Show(bool AWithWait) {
    QWidget* form = TGetParentFormHelper::GetParentForm(this);
    if (!form) form = this;
    if (!FOpaqueController) FOpaqueController = std::make_unique<TOpaqueScreenController>(form);
    FOpaqueController->Show(0);
    if (AWithWait) {
        if (!FWaitController) FWaitController = std::make_unique<TWaitCenterAnimationController>(form);
        FWaitController->Show(u"Attendere.."_s);
    }
}

void TFrame_CustomerList_feb2018::Overlay_Hide() {
    if (FWaitController) FWaitController->Hide();
    if (FOpaqueController) FOpaqueController->Hide();
}

// ---------------------------------------------------------------- grid

QList<TCustomerRowVM*> TFrame_CustomerList_feb2018::RowsOnShow() const { return FGridModel->Rows; }

// Goes by the view's current index and gives null when there is none. The pointer is borrowed from
// FCustomersVM, so keep the row's id, not the pointer, across a task or a new reading.
TCustomerRowVM* TFrame_CustomerList_feb2018::SelectedRow() const {
    const QModelIndex cur = sg->selectionModel()->currentIndex();
    if (!cur.isValid() || cur.row() >= FGridModel->Rows.size()) return nullptr;
    return FGridModel->Rows[cur.row()];
}

// Passes the sort choice to the model and has the headings redrawn. It does not sort the rows.
void TFrame_CustomerList_feb2018::WriteHeaders() {
    FGridModel->OrderBy = FCustomers_OrderBy;
    FGridModel->Ascending = FCustomers_OrderByASC;
    FGridModel->HeadersChanged();
}

// Rebuilds the grid from the list and the captured filter values. It selects the row with the
// given id, or the first row when the id is 0 or that row is no longer on show. Callers must have
// stored their filter value before they come here.
void TFrame_CustomerList_feb2018::Grid_Refresh(int32_t ASelectRowVMId) {
    WriteHeaders();
    // Sets the shown id back to 0, so that Detail_ShowSelectedRow at the end loads the panel again
    // even when the same guest remains selected.
    Detail_Clear();
    Detail_SetEnabled(false);
    int total = 0;
    QList<TCustomerRowVM*> rows;
    if (FCustomersVM) {
        total = FCustomersVM->Count();
        rows = FCustomersVM->ToArray(FSearchEdit_CapturedText, FFilter_Days_CapturedValue, FFilter_DepartureDays_CapturedValue,
                                     FFilter_AmountDue_CapturedValue, FTypesOfContract_CapturedValue,
                                     FFilterTemporalState_CapturedValue, FTopFilter_Dates_CapturedValue,
                                     FFilter_GuestFlags_CapturedValue, FCustomers_OrderBy, FCustomers_OrderByASC);
    }
    // Keeps the selection made below from reaching OnGridSelectionChanged; the panel is loaded
    // once, by the last line.
    FGrid_SelectingByCode = true;
    FGridModel->Reset(rows);
    // Row ids above 0 are real. With 0 the search is skipped and the next line picks the first
    // row.
    int toSelect = ASelectRowVMId > 0 ? FGridModel->IndexOf(ASelectRowVMId) : -1;
    if (toSelect < 0 && !rows.isEmpty()) toSelect = 0;
    if (toSelect >= 0) {
        sg->selectionModel()->setCurrentIndex(FGridModel->index(toSelect, 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        sg->scrollTo(FGridModel->index(toSelect, 0));
    }
    FGrid_SelectingByCode = false;
    UpdateCounter(int(rows.size()), FCustomersVM ? total : 0);
    // The three reasons are tested from the widest to the narrowest: nothing read yet, nothing
    // stored, nothing left after the filters. With 40 guests read and none matching, the last
    // applies and the counter gets 0 and 40.
    if (!FCustomersVM) View_Empty_Show(0);
    else if (total == 0) View_Empty_Show(1);
    else if (rows.isEmpty()) View_Empty_Show(2);
    else {
        View_Empty_Hide();
        // With a search text and several matches the cursor stays in the search box so that the
        // operator can go on typing. A single match, or no search at all, moves the focus to the
        // grid.
        if (!FSearchEdit_CapturedText.trimmed().isEmpty() && rows.size() != 1) edtSearch->setFocus();
        else if (sg->isEnabled()) sg->setFocus();
    }
    Detail_ShowSelectedRow();
}

// Redraws one row after its values changed. The row keeps its place even if the new values would
// sort or filter it differently; that happens at the next Grid_Refresh.
void TFrame_CustomerList_feb2018::Grid_RefreshRow(int32_t ARowVMId) { FGridModel->RowChanged(FGridModel->IndexOf(ARowVMId)); }

void TFrame_CustomerList_feb2018::UpdateCounter(int AShown, int ATotal) {
    txtGridCount->setText(TGuestsList_Helper::CounterText(AShown, ATotal));
}

void TFrame_CustomerList_feb2018::View_Empty_Show(int AReason) {
    if (!FView_Empty_Grid) {
        // Its parent is the grid's own section, so sg->geometry() can be used unchanged: both are
        // measured from the same corner.
        FView_Empty_Grid = new TFrame_PriceList_PacketNotSelected(FGridSection);
        FView_Empty_Grid->setObjectName(u"TFrame_CustomerList_feb2018view_empty_grid"_s);
    }
    if (sg->hasFocus()) sg->clearFocus();
    // Also tells resizeEvent that the panel is on show; View_Empty_Hide puts it back to -1.
    FEmptyReason = AReason;
    FView_Empty_Grid->SetIconId(132);
    FView_Empty_Grid->SetTitle(u"Qui verranno visualizzati gli ospiti"_s);
    static const char16_t* const reasons[] = {
        u"Questo elenco è vuoto perché i dati non sono stati ancora caricati.",
        u"Questo elenco è vuoto perché la tabella ospiti è vuota.",
        u"Questo elenco è vuoto perché nessun ospite corrisponde ai criteri di ricerca."};
    // A reason outside 0 to 2 is brought to the nearest text, so it cannot read past the array.
    FView_Empty_Grid->SetSubTitle(QString::fromUtf16(reasons[qBound(0, AReason, 2)]));
    FView_Empty_Grid->setGeometry(sg->geometry());
    FView_Empty_Grid->raise();
    FView_Empty_Grid->show();
}

void TFrame_CustomerList_feb2018::View_Empty_Hide() {
    FEmptyReason = -1;
    if (!FView_Empty_Grid) return;
    FView_Empty_Grid->hide();
    FView_Empty_Grid->lower();
    FView_Empty_Grid->setGeometry(-2, -2, 1, 1);
}

// A click on the column already sorted by turns the direction round; another sortable column
// starts ascending. From name ascending, "Nome" gives name descending and then "Giorni" gives days
// ascending.
void TFrame_CustomerList_feb2018::sgHeaderClick(int AColumn) {
    // While the question about unsaved edits is pending, a new sort would rebuild the grid and
    // empty the panel it asks about, so the click is ignored.
    if (FGrid_OnSelChanged_Executing) return;
    if (AColumn < 0 || AColumn >= colCount || !FCL_D::kColumns[AColumn].Sortable) return;
    const FCL_D::OB key = FCL_D::kColumns[AColumn].Key;
    if (key == FCustomers_OrderBy) FCustomers_OrderByASC = !FCustomers_OrderByASC;
    else {
        FCustomers_OrderBy = key;
        FCustomers_OrderByASC = true;
    }
    QMetaObject::invokeMethod(this, [this] { TUIExceptionGuard::Esegui(u"CustomerList.Sort"_s, [this] { Grid_Refresh(0); }); },
                              Qt::QueuedConnection);
}

// ---------------------------------------------------------------- search and filters

void TFrame_CustomerList_feb2018::SearchStart() {
    // Stopping the timer matters when Enter starts the search: the pause already running would
    // otherwise start the same search a second time.
    TimerSeachEdit->stop();
    FSearchEdit_Ignore = true;
    // Grid_Refresh filters by this copy and not by the box, so a refresh for another reason, while
    // the operator is typing, still uses the last text searched.
    FSearchEdit_CapturedText = edtSearch->text();
    QMetaObject::invokeMethod(
        this,
        [this] {
            TUIExceptionGuard::Esegui(u"CustomerList.Search"_s, [this] {
                // Without a list there is nothing to search, so the guests are read first. The
                // text is already captured and is applied when that reading ends.
                if (!FCustomersVM) Repository_ReadAll_Async();
                else Grid_Refresh(0);
            });
            // Placed after the guarded call and not inside it, so that the box accepts keys again
            // after an error that the guard handles.
            FSearchEdit_Ignore = false;
        },
        Qt::QueuedConnection);
}

// Takes over the value of the bar that has come to rest. Until this moment the heading already
// showed the new value while the grid was still filtered by the old one.
void TFrame_CustomerList_feb2018::TrackBarTimerFired(QSlider* ABar) {
    if (ABar == tbFilter_DepartureDays) {
        TimerFilterDepartureDays->stop();
        FFilter_DepartureDays_CapturedValue = ABar->value();
    } else if (ABar == tbFilter_Days) {
        TimerFilterDays->stop();
        FFilter_Days_CapturedValue = ABar->value();
    } else {
        TimerFilterAmountDue->stop();
        FFilter_AmountDue_CapturedValue = Currency(ABar->value());
    }
    WriteSectionHeaders();
    QMetaObject::invokeMethod(
        this,
        [this] {
            TUIExceptionGuard::Esegui(u"CustomerList.TrackBar"_s, [this] {
                UpdateClearAllButton();
                Grid_Refresh(0);
            });
        },
        Qt::QueuedConnection);
}

// Writes the five filter headings. Flags and booking state come from the captured values, but the
// three bars come from the slider positions, so a heading does not jump back while its timer is
// still running.
void TFrame_CustomerList_feb2018::WriteSectionHeaders() {
    FCL_D::StyleHeader(txtFilter_GuestFlags_Header, TGuestsList_Helper::Header_GuestFlags(FFilter_GuestFlags_CapturedValue),
                FFilter_GuestFlags_CapturedValue != TCustomer_Flag::cf_NotSpecified);
    FCL_D::StyleHeader(txtFilter_TemporalState_Header, TGuestsList_Helper::Header_TemporalState(FFilterTemporalState_CapturedValue),
                FFilterTemporalState_CapturedValue != TCustomerListFilter_BookingTemporalState::clf_bts_None);
    FCL_D::StyleHeader(txtFilter_DepartureDays_Header, TGuestsList_Helper::Header_DepartureDays(tbFilter_DepartureDays->value()),
                tbFilter_DepartureDays->value() > 0);
    FCL_D::StyleHeader(txtFilter_Days_Header, TGuestsList_Helper::Header_Days(tbFilter_Days->value()), tbFilter_Days->value() > 0);
    FCL_D::StyleHeader(txtFilter_AmountDue_Header, TGuestsList_Helper::Header_AmountDue(Currency(tbFilter_AmoundDue->value())),
                tbFilter_AmoundDue->value() > 0);
}

// The button is enabled as soon as one captured filter is set. The search text and the date
// buttons do not count, just as ClearAllFilters leaves them alone.
void TFrame_CustomerList_feb2018::UpdateClearAllButton() {
    sbtnFilter_ClearAll->setEnabled(FFilter_DepartureDays_CapturedValue > 0 || FFilter_Days_CapturedValue > 0 ||
                                    FFilter_AmountDue_CapturedValue > Currency() || FTypesOfContract_CapturedValue != 0 ||
                                    FFilterTemporalState_CapturedValue != TCustomerListFilter_BookingTemporalState::clf_bts_None ||
                                    FFilter_GuestFlags_CapturedValue != TCustomer_Flag::cf_NotSpecified);
}

void TFrame_CustomerList_feb2018::ClearAllFilters() {
    // Resets the captured values and the controls together, as neither follows the other here. It
    // does not refresh the grid: the caller does that, or starts a new reading as the opening
    // does.
    FFilter_AmountDue_CapturedValue = Currency();
    FFilter_Days_CapturedValue = 0;
    FFilter_DepartureDays_CapturedValue = 0;
    FTypesOfContract_CapturedValue = 0;
    if (lvFilter) lvFilter->clearSelection();
    FFilterTemporalState_CapturedValue = TCustomerListFilter_BookingTemporalState::clf_bts_None;
    FFilter_GuestFlags_CapturedValue = TCustomer_Flag::cf_NotSpecified;
    FView_Filter_TemporalState->Clear();
    FView_Filter_GuestFlags->Prepare(false, false, false, false);
    for (QSlider* s : {tbFilter_DepartureDays, tbFilter_Days, tbFilter_AmoundDue}) {
        // Without the block, setting the bar to 0 would start its timer and filter the grid again
        // half a second later. The blocked signal also means the headings have to be rewritten
        // below.
        const QSignalBlocker block(s);
        s->setValue(0);
    }
    // A bar moved just before the reset still has its timer running, so it is stopped here.
    TimerFilterDepartureDays->stop();
    TimerFilterDays->stop();
    TimerFilterAmountDue->stop();
    WriteSectionHeaders();
    UpdateClearAllButton();
}

void TFrame_CustomerList_feb2018::sbtnFilter_ClearAllClick() {
    ClearAllFilters();
    Grid_Refresh(0);
}

void TFrame_CustomerList_feb2018::lvFilterItemClick(int a_row) {
    const QListWidgetItem* item = lvFilter->item(a_row);
    if (!item) return;
    int32_t filtro = 0;
    // Turns the tag kept in the item into a filter value, using the map filled together with the
    // list. When the tag gives no filter, the current one stays as it is.
    if (!TGuestContract_Filter::FiltroPerTag(item->data(Qt::UserRole).toInt(), FDict_LVRowTag_TypeOfContractId, filtro)) return;
    FTypesOfContract_CapturedValue = filtro;
    UpdateClearAllButton();
    Grid_Refresh(0);
}

// ---------------------------------------------------------------- detail panel

void TFrame_CustomerList_feb2018::Detail_Clear() {
    // Stops the flag buttons from marking the panel as modified while they are being emptied; only
    // the operator's changes should count.
    FDetail_IgnoreTracking = true;
    edtCustomerName->clear();
    txtTelValue->clear();
    txtEmailValue->clear();
    txtDomiciliatoPressoValue->clear();
    txtDetailBookingState->clear();
    FView_Edit_GuestFlags->Clear();
    FDetail_IgnoreTracking = false;
    // FDetail_RowVMId tells what the panel shows: above 0 the id of a row, 0 nothing, and -1 a
    // value that matches no row, set where the panel must be loaded again.
    FDetail_RowVMId = 0;
    FDetail_IsModified = false;
    Detail_UpdateButtons();
}

void TFrame_CustomerList_feb2018::Detail_SetEnabled(bool AValue) {
    FDetail_IsEnabled = AValue;
    edtCustomerName->setEnabled(AValue);
    sbtnDetail_Skype->setEnabled(AValue);
    sbtnDetail_email->setEnabled(AValue);
    FView_Edit_GuestFlags->SetIsEnabled(AValue);
    Detail_UpdateButtons();
}

void TFrame_CustomerList_feb2018::Detail_UpdateButtons() {
    // Save and Cancel need all three: an enabled panel, a real row in it and a change by the
    // operator. Delete and Open depend just on there being a current row in the grid.
    const bool on = FDetail_IsEnabled && FDetail_RowVMId > 0 && FDetail_IsModified;
    btnDetailSave->setEnabled(on);
    btnDetailCancel->setEnabled(on);
    const bool hasRow = SelectedRow() != nullptr;
    sbtnSelectedRow_Delete->setEnabled(hasRow);
    sbtnSelectedRowOpen->setEnabled(hasRow);
}

void TFrame_CustomerList_feb2018::Detail_MarkModified() {
    if (FDetail_IgnoreTracking) return;
    FDetail_IsModified = true;
    Detail_UpdateButtons();
}

void TFrame_CustomerList_feb2018::Detail_ShowSelectedRow() {
    // Brings the panel in line with the grid's current row, whatever caused the change. It reads
    // the selection when it runs, so several queued calls do no harm: the first loads the row and
    // the others find it already shown.
    TCustomerRowVM* row = SelectedRow();
    if (row) {
        // The same row is not loaded twice, which also protects edits in progress. To throw edits
        // away and load again, the id must first be changed, as btnDetailCancelClick does.
        if (FDetail_RowVMId == row->FViewModelId) return;
        FDetail_IgnoreTracking = true;
        edtCustomerName->setText(row->ColumnValue_Name);
        txtTelValue->setText(row->ColumnValue_Tel);
        txtEmailValue->setText(row->ColumnValue_Email);
        txtDomiciliatoPressoValue->setText(row->DomiciliatoPresso);
        txtDetailBookingState->setText(row->ColumnValue_Dates);
        FView_Edit_GuestFlags->Prepare(row->CustomerFlag_Pin_IsOn, row->CustomerFlag_Bookmark_IsOn, row->CustomerFlag_Flag_IsOn,
                                       row->CustomerFlag_Star_IsOn);
        FDetail_IgnoreTracking = false;
        FDetail_RowVMId = row->FViewModelId;
        FDetail_IsModified = false;
        // Comes after the id and the modified mark are set, because it ends by working out the
        // buttons from both.
        Detail_SetEnabled(true);
    } else if (FDetail_RowVMId != 0) {
        Detail_Clear();
        Detail_SetEnabled(false);
    } else {
        Detail_UpdateButtons();
    }
}

// Checks the panel, stores the edits on a pool thread and then updates the row. ADone may be
// empty; if given, it is called once the outcome is known, which for the early returns is before
// this method returns.
void TFrame_CustomerList_feb2018::Detail_Save(std::function<void(bool AOk)> ADone) {
    auto finish = [this, ADone](bool a_ok, const QString& a_msg) {
        if (!a_ok && !a_msg.isEmpty()) ShowMessage(a_msg);
        if (ADone) ADone(a_ok);
    };
    // Nothing to save counts as success, so a caller waiting to move to another row can go ahead.
    if (!FDetail_IsModified || FDetail_RowVMId <= 0) return finish(true, {});
    TCustomerRowVM* row = FCustomersVM ? FCustomersVM->Find(FDetail_RowVMId) : nullptr;
    if (!row) return finish(false, {});
    const QString name = edtCustomerName->text();
    // An empty name is refused only for bookings of two days or more: with BookingDays 1 it is
    // stored, with 2 the message appears and the edits stay in the panel.
    if (row->BookingDays >= 2 && name.trimmed().isEmpty()) return finish(false, u"Nome ospite obbligatorio."_s);
    // The edits go to a copy; the row changes only once the repository has stored them.
    auto edited = std::make_shared<TCustomerRowVM>(*row);
    edited->ColumnValue_Name = name;
    FView_Edit_GuestFlags->Save(edited->CustomerFlag_Pin_IsOn, edited->CustomerFlag_Bookmark_IsOn, edited->CustomerFlag_Flag_IsOn,
                                edited->CustomerFlag_Star_IsOn);
    auto repo = NewRepository();
    struct TOut {
        bool Ok = false;
        QString Message;
    };
    auto out = std::make_shared<TOut>();
    const int32_t id = row->FViewModelId;
    // Blocks the panel while the task runs, so that what the operator sees remains what is being
    // stored.
    SetBusy(true);
    RunTask(
        [repo, edited, out] {
            try {
                out->Ok = repo && repo->Update_RowVM(edited.get(), out->Message);
            } catch (const std::exception& e) {
                out->Ok = false;
                out->Message = QString::fromUtf8(e.what());
            }
        },
        [this, out, edited, id, finish] {
            SetBusy(false);
            if (!out->Ok) return finish(false, u"Errore durante l'aggiornamento della scheda cliente.\n"_s + out->Message);
            // The row is looked up again by id because a reading may have replaced the list during
            // the save; the pointer from before the task cannot be used here. If the guest is no
            // longer in it, the save still counts as done.
            if (TCustomerRowVM* r = FCustomersVM ? FCustomersVM->Find(id) : nullptr) {
                // Copies just the name and the four flags, the values this panel can edit, and
                // leaves the rest of the row as it is now.
                r->ColumnValue_Name = edited->ColumnValue_Name;
                r->CustomerFlag_Pin_IsOn = edited->CustomerFlag_Pin_IsOn;
                r->CustomerFlag_Bookmark_IsOn = edited->CustomerFlag_Bookmark_IsOn;
                r->CustomerFlag_Flag_IsOn = edited->CustomerFlag_Flag_IsOn;
                r->CustomerFlag_Star_IsOn = edited->CustomerFlag_Star_IsOn;
                Grid_RefreshRow(id);
            }
            // The panel may have been emptied or loaded with another guest in the meantime, and
            // that guest's modified mark must not be cleared.
            if (FDetail_RowVMId == id) {
                FDetail_IsModified = false;
                Detail_UpdateButtons();
            }
            finish(true, {});
        });
}

void TFrame_CustomerList_feb2018::btnDetailSaveClick() {
    QMetaObject::invokeMethod(
        this, [this] { TUIExceptionGuard::Esegui(u"CustomerList.DetailSave"_s, [this] { Detail_Save({}); }); },
        Qt::QueuedConnection);
}

void TFrame_CustomerList_feb2018::btnDetailCancelClick() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            // No row has this id, so Detail_ShowSelectedRow does not stop at its test for the same
            // row and writes the stored values over the edits. With no row selected it empties the
            // panel instead.
            FDetail_RowVMId = -1;
            Detail_ShowSelectedRow();
        },
        Qt::QueuedConnection);
}

void TFrame_CustomerList_feb2018::SetBusy(bool ABusy) {
    // Just the grid and the panel are blocked; the filters and the reload button still work. This
    // is one reason why functions that run after a task look rows up by id.
    sg->setEnabled(!ABusy);
    FDetailSection->setEnabled(!ABusy);
}

// Makes a row current without telling OnGridSelectionChanged, so the caller must load the panel
// itself if it should follow. An id that is not on show leaves the selection as it is.
void TFrame_CustomerList_feb2018::Grid_SelectRowOf(int32_t ARowVMId) {
    const int idx = FGridModel->IndexOf(ARowVMId);
    if (idx < 0) return;
    FGrid_SelectingByCode = true;
    sg->selectionModel()->setCurrentIndex(FGridModel->index(idx, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    sg->scrollTo(FGridModel->index(idx, 0));
    FGrid_SelectingByCode = false;
}

// Selects a row as a click would: the signal goes through, so the panel follows or the question
// about unsaved edits appears.
void TFrame_CustomerList_feb2018::SelectGridRow(int ARow) {
    if (ARow < 0 || ARow >= FGridModel->rowCount()) return;
    sg->selectionModel()->setCurrentIndex(FGridModel->index(ARow, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Decides what a new current row means for the panel. Without edits the panel simply follows; with
// edits the operator is asked first, and until that is settled further changes are ignored.
void TFrame_CustomerList_feb2018::OnGridSelectionChanged(int ANewRow) {
    if (FGrid_OnSelChanged_Executing) return;
    if (!FDetail_IsModified) {
        QMetaObject::invokeMethod(this, [this] { Detail_ShowSelectedRow(); }, Qt::QueuedConnection);
        return;
    }
    FGrid_OnSelChanged_Executing = true;
    // The short delay lets the view finish handling the click or key before the question opens, as
    // a modal dialog would otherwise run inside the selection signal.
    TTimerOneShot::Start(80, this, [this, ANewRow] {
        TUIExceptionGuard::Esegui(u"CustomerList.ConfirmChangeRow"_s, [this, ANewRow] { Grid_Disable_ConfirmChangeRow(ANewRow); });
    });
}

// The grid already stands on the new row while the panel still holds the edited one. Cancel goes
// back to the edited row with its edits, No drops them and shows the new row, and Yes saves first
// and moves on only if that worked.
void TFrame_CustomerList_feb2018::Grid_Disable_ConfirmChangeRow(int ANewRow) {
    SetBusy(true);
    const int32_t shownId = FDetail_RowVMId;
    const TCustomerList_Answer answer = Ask(u"Salvare i dati ?"_s);
    auto end = [this] { FGrid_OnSelChanged_Executing = false; };
    if (answer == TCustomerList_Answer::Cancel) {
        SetBusy(false);
        Grid_SelectRowOf(shownId);
        return end();
    }
    if (answer == TCustomerList_Answer::No) {
        SetBusy(false);
        // Sets the shown id to 0 and removes the modified mark, so the next call loads the row
        // that is now current.
        Detail_Clear();
        Detail_ShowSelectedRow();
        return end();
    }
    // The new row is remembered by id and not by position, because the grid may be rebuilt during
    // the save. The 0 stands for a row that is no longer there.
    const int32_t newId =
        (ANewRow >= 0 && ANewRow < FGridModel->Rows.size()) ? FGridModel->Rows[ANewRow]->FViewModelId : 0;
    // The panel's row is current while it saves.
    Grid_SelectRowOf(shownId);
    Detail_Save([this, newId, end](bool a_ok) {
        SetBusy(false);
        // After a failed save the grid stays on the edited row and the panel keeps the edits, so
        // the operator can correct them and try again.
        if (a_ok) {
            Grid_SelectRowOf(newId);
            Detail_ShowSelectedRow();
        }
        // Must run whatever the outcome of the save: while the flag is set, selection changes and
        // clicks on the headings are ignored.
        end();
    });
}

// ---------------------------------------------------------------- guest card

void TFrame_CustomerList_feb2018::sbtnSelectedRowOpenClick() {
    const QModelIndex cur = sg->selectionModel()->currentIndex();
    if (FGridModel->rowCount() == 0 || !cur.isValid()) return;
    const int row = cur.row();
    QMetaObject::invokeMethod(this, [this, row] { TUIExceptionGuard::Esegui(u"CustomerList.Open"_s, [this, row] { View_DetailEdit_Show(row); }); },
                              Qt::QueuedConnection);
}

void TFrame_CustomerList_feb2018::sgCellDblClick(int ARow) {
    if (ARow < 0 || !FCustomersVM || ARow >= FGridModel->rowCount()) return;
    QMetaObject::invokeMethod(this, [this, ARow] { TUIExceptionGuard::Esegui(u"CustomerList.Open"_s, [this, ARow] { View_DetailEdit_Show(ARow); }); },
                              Qt::QueuedConnection);
}

void TFrame_CustomerList_feb2018::View_DetailEdit_Show(int AGridRow) {
    // The call came through the event queue, so the grid may have changed since the click and the
    // position is checked again. The open mark also makes a second double-click do nothing.
    if (FViewDetailEdit_IsOpen || AGridRow < 0 || AGridRow >= FGridModel->Rows.size()) return;
    const TCustomerRowVM* row = FGridModel->Rows[AGridRow];
    FViewDetailEdit_Booking.reset();
    FViewDetailEdit_GridRowIndexB0 = AGridRow;
    // The ids are copied out of the row, so closing the card later does not depend on the row
    // still being in the grid.
    FViewDetailEdit_RowViewModelId = row->FViewModelId;
    FViewDetailEdit_CustomerId = row->CustomerId;
    FViewDetailEdit_BookingId = row->BookingId;
    // Set before the reading starts and not when the card appears; otherwise a second request
    // during the reading would open the card twice.
    FViewDetailEdit_IsOpen = true;
    auto repo = NewRepository();
    auto out = std::make_shared<std::unique_ptr<TPrenotazione>>();
    const QString bookingId = FViewDetailEdit_BookingId;
    Overlay_Show(true);
    RunTask(
        [repo, bookingId, out] {
            try {
                if (repo) *out = repo->SelecteBooking(bookingId);
            } catch (...) {
            }
        },
        [this, out] {
            Overlay_Hide();
            // A failed reading and a missing booking both arrive here as null. The open mark must
            // be taken back, or no card could be opened afterwards.
            if (!*out) {
                FViewDetailEdit_IsOpen = false;
                ShowMessage(u"Scheda cliente non trovata."_s);
                return;
            }
            FViewDetailEdit_Booking = std::move(*out);
            View_DetailEdit_Create();
            View_DetailEdit_Show_Internal();
        });
}

void TFrame_CustomerList_feb2018::View_DetailEdit_Create() {
    // The card is built at the first opening and then reused; later openings just give it another
    // booking.
    if (FView_DetailEdit) return;
    FView_DetailEdit = new TFrame_Prenotazione_Aggiungi_Phone_Cliente(this);
    FView_DetailEdit->hide();
    // Reports that the card is finished. The answer is queued, so the card's own button handling
    // is over before the card is moved away.
    FView_DetailEdit->FOnModalButtonPressed = [this](bool a_saved) {
        QMetaObject::invokeMethod(
            this, [this, a_saved] { TUIExceptionGuard::Esegui(u"CustomerList.CardClosed"_s, [this, a_saved] { View_DetailEdit_Closed(a_saved); }); },
            Qt::QueuedConnection);
    };
    FView_DetailEdit->MostraToolbarBackSave(TToolbar_BackSave_Params::Empty());
}

void TFrame_CustomerList_feb2018::View_DetailEdit_Show_Internal() {
    sg->clearFocus();
    sbtnSelectedRowOpen->clearFocus();
    // Starts just below the visible area and slides up: in a frame 708 high it goes from y 709 to
    // y 0.
    FView_DetailEdit->setGeometry(0, height() + 1, width(), height());
    FView_DetailEdit->raise();
    FView_DetailEdit->show();
    FView_DetailEdit->ImpostaModello(FViewDetailEdit_Booking.get());
    FView_DetailEdit->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
    auto* a = new QPropertyAnimation(FView_DetailEdit, "pos", this);
    a->setDuration(200);
    a->setEndValue(QPoint(0, 0));
    a->start(QAbstractAnimation::DeleteWhenStopped);
    // The animation deletes itself when it stops, normally at 200 ms, so the pointer is usually
    // null when the timer fires at 250 ms. If it is still running it is stopped here, and the
    // final position is set by hand.
    QPointer<QPropertyAnimation> anim(a);
    TTimerOneShot::Start(250, this, [this, anim] {
        if (anim) anim->stop();
        if (!FViewDetailEdit_IsOpen || !FView_DetailEdit) return;
        // The list is hidden only when the card covers it, so it remains visible behind the card
        // during the slide.
        lyCustomerList->hide();
        FView_DetailEdit->setGeometry(rect());
        FView_DetailEdit->AnimazioneDiAperturaTerminata();
    });
}

void TFrame_CustomerList_feb2018::View_DetailEdit_Closed(bool ASaved) {
    // Leaving without saving just slides the card away; the booking, the row and the panel stay as
    // they were.
    if (!ASaved || !FViewDetailEdit_Booking) return View_DetailEdit_Hide();
    // The card's edits go into the booking as stored now, so that what another device changed
    // meanwhile (a payment, the dates) stays.
    std::shared_ptr<TPrenotazione> edited(FViewDetailEdit_Booking->DeepClone());
    auto repo = NewRepository();
    struct TOut {
        bool Ok = false;
        QString Message;
        std::unique_ptr<TPrenotazione> Stored;
    };
    auto out = std::make_shared<TOut>();
    const QString bookingId = FViewDetailEdit_BookingId;
    const int32_t rowId = FViewDetailEdit_RowViewModelId;
    Overlay_Show(true);
    RunTask(
        [repo, edited, bookingId, out] {
            try {
                // Leaves the result as not done with no text, which the done function reports as a
                // plain "Errore".
                if (!repo) return;
                std::unique_ptr<TPrenotazione> fresh = repo->SelecteBooking(bookingId);
                if (!fresh) {
                    out->Message = u"Scheda cliente non trovata."_s;
                    return;
                }
                TGuestsList_Helper::GuestCard_in_Booking(edited.get(), fresh.get());
                out->Ok = repo->UpdateBooking(fresh.get(), out->Message);
                // Handed over only after a successful update, so the row is later rebuilt from
                // what was stored and not from the card's copy.
                if (out->Ok) out->Stored = std::move(fresh);
            } catch (const std::exception& e) {
                out->Ok = false;
                out->Message = QString::fromUtf8(e.what());
            }
        },
        [this, out, rowId] {
            Overlay_Hide();
            if (!out->Ok) {
                ShowMessage(out->Message.isEmpty() ? u"Errore"_s : u"Errore\n"_s + out->Message);
            } else if (TCustomerRowVM* r = FCustomersVM ? FCustomersVM->Find(rowId) : nullptr) {
                // Rebuilds the row from the stored booking with the same day as the reading, so
                // that values depending on the date agree with the other rows.
                TBooking_CustomerRowVM_Converter::Booking_in_CustomerRowVM(out->Stored.get(), r, FObservedDate);
                Grid_RefreshRow(rowId);
            }
            // The panel may show the guest whose card was just stored. Clearing the mark and
            // setting the id to -1 forces a fresh load from the row. This also happens after an
            // error, and the card closes in both cases.
            FDetail_IsModified = false;
            FDetail_RowVMId = -1;
            Detail_ShowSelectedRow();
            View_DetailEdit_Hide();
        });
}

void TFrame_CustomerList_feb2018::View_DetailEdit_Hide() {
    if (!FView_DetailEdit) return;
    // The mirror of the opening: the list comes back first, so that there is something to see
    // behind the card as it slides down.
    lyCustomerList->show();
    FView_DetailEdit->PreparaPerAnimazioneDiUscita();
    auto* a = new QPropertyAnimation(FView_DetailEdit, "pos", this);
    a->setDuration(200);
    a->setEndValue(QPoint(0, height() + 1));
    a->start(QAbstractAnimation::DeleteWhenStopped);
    QPointer<QPropertyAnimation> anim(a);
    TTimerOneShot::Start(250, this, [this, anim] {
        if (anim) anim->stop();
        if (!FView_DetailEdit) return;
        FView_DetailEdit->AnimazioneDiUscitaTerminata();
        FView_DetailEdit->hide();
        FView_DetailEdit->lower();
        FView_DetailEdit->setGeometry(-2, -2, 1, 1);
        // Cleared only at the end of the slide, so a request to open a card during these 250 ms is
        // ignored and cannot collide with the movement.
        FViewDetailEdit_IsOpen = false;
    });
}

// ---------------------------------------------------------------- links

void TFrame_CustomerList_feb2018::sbtnDetail_SkypeClick() {
    const TCustomerRowVM* row = SelectedRow();
    if (!row) return;
    if (row->ColumnValue_Tel.trimmed().isEmpty()) return ShowMessage(u"Numero di telefono assente."_s);
    // The link is built from the trimmed number, the same form that was tested for being empty
    // just above.
    const QString link = TSkypeBuilder::GetLink(row->ColumnValue_Tel.trimmed());
    if (!TDefaultBrowser::Open(link)) ShowMessage(u"Nessun programma ha aperto il collegamento:\n"_s + link);
}

void TFrame_CustomerList_feb2018::sbtnDetail_emailClick() {
    const TCustomerRowVM* row = SelectedRow();
    if (!row) return;
    const QString email = row->ColumnValue_Email.trimmed();
    // A missing address is reported but does not end the method: the draft is still prepared, with
    // its text and without a recipient.
    if (email.isEmpty()) ShowMessage(u"Indirizzo e-mail assente."_s);
    TMailToBuilder b;
    b.SetRecipient(email);
    b.SetBody(TGuestsList_Helper::MailBody(*row));
    const QString link = b.ToString();
    if (link.isEmpty()) return;
    // A draft without a recipient has an empty address, which the default browser refuses; the
    // link is still our own "mailto:" with every value encoded.
    const bool opened = email.isEmpty() ? QDesktopServices::openUrl(QUrl(link, QUrl::StrictMode)) : TDefaultBrowser::Open(link);
    if (!opened) ShowMessage(u"Nessun programma ha aperto il collegamento e-mail."_s);
}

// ---------------------------------------------------------------- removal and export

void TFrame_CustomerList_feb2018::sbtnSelectedRow_DeleteClick() {
    QMetaObject::invokeMethod(
        this, [this] { TUIExceptionGuard::Esegui(u"CustomerList.Delete"_s, [this] { DeleteSelectedRow_Confirm(); }); },
        Qt::QueuedConnection);
}

void TFrame_CustomerList_feb2018::DeleteSelectedRow_Confirm() {
    // The confirmation is reached through the event queue, so two quick clicks can queue it twice;
    // the second one stops here while a deletion is running.
    if (FDeleteInProgress) return;
    const TCustomerRowVM* row = SelectedRow();
    if (!row) return;
    auto dialog = TDialogService::Get();
    // Without a dialog service there is nobody to confirm, and that counts as a refusal: nothing
    // is deleted unless the operator has said yes.
    if (!dialog || !dialog->ChiediSiNo(Format(u"Eliminare la scheda cliente selezionata (%s) ?"_s, {row->ColumnValue_Name})))
        return;
    const int cur = sg->selectionModel()->currentIndex().row();
    const int n = FGridModel->rowCount();
    // Chooses which row to select afterwards: the next one, or the one before when the last is
    // deleted. In a grid of five, deleting position 2 selects the guest at 3, and deleting 4
    // selects the one at 3. For a single row it is 0, which lets Grid_Refresh decide.
    const int32_t nextId =
        cur + 1 < n ? FGridModel->Rows[cur + 1]->FViewModelId : (cur - 1 >= 0 ? FGridModel->Rows[cur - 1]->FViewModelId : 0);
    const int32_t id = row->FViewModelId;
    const QString bookingId = row->BookingId;
    struct TOut {
        bool Deleted = false;
        QString Message;
    };
    auto out = std::make_shared<TOut>();
    // The task works on its own copy of the function, so it does not reach into the frame from the
    // pool thread.
    auto hook = FDeleteHook;
    FDeleteInProgress = true;
    SetBusy(true);
    RunTask(
        [hook, bookingId, out] {
            try {
                // An empty hook counts as not deleted. The one set in the constructor returns
                // false, so unless a caller replaces it the deletion ends with the message below
                // and the row stays.
                out->Deleted = hook && hook(bookingId, out->Message);
            } catch (const std::exception& e) {
                out->Deleted = false;
                out->Message = QString::fromUtf8(e.what());
            }
        },
        [this, out, id, nextId] {
            FDeleteInProgress = false;
            SetBusy(false);
            // The row goes only when the stored card went.
            if (!out->Deleted) {
                QString text = u"La scheda cliente non è stata eliminata."_s;
                if (!out->Message.isEmpty()) text += u"\n"_s + out->Message;
                return ShowMessage(text);
            }
            // The grid model may still point to the removed row, so Grid_Refresh must follow
            // directly, before anything else can draw or read the rows.
            if (FCustomersVM) (void)FCustomersVM->Delete(id);
            Grid_Refresh(nextId);
        });
}

void TFrame_CustomerList_feb2018::sbtnExportCSVClick() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            TUIExceptionGuard::Esegui(u"CustomerList.Export"_s, [this] {
                Overlay_Show(false);
                QString path;
                // Leaving the file dialog without a path must also take the overlay away,
                // otherwise the window would stay covered.
                if (!TCSVSaveDialogHelper::ShowModal(u"Ospiti.txt"_s, path)) return Overlay_Hide();
                // The export does not go through RunTask, so it keeps the count of running work by
                // itself: up here, and down again in the closing function.
                ++FWorkInProgress;
                // Exports the rows on show, so the search, the filters and the present order
                // decide what is written and in which sequence.
                TCustomer_ExportCSV_Action::Start(RowsOnShow(), path, this, [this](int a_result, const QString& a_message) {
                    --FWorkInProgress;
                    Overlay_Hide();
                    ShowMessage(TCustomer_ExportCSV_Action::ResultMessage(a_result, a_message));
                });
            });
        },
        Qt::QueuedConnection);
}

// ---------------------------------------------------------------- dialogs

TCustomerList_Answer TFrame_CustomerList_feb2018::Ask(const QString& AText) {
    // Without a question function the answer is Cancel, the one that neither stores nor discards
    // anything.
    return FAskYesNoCancel ? FAskYesNoCancel(AText) : TCustomerList_Answer::Cancel;
}

void TFrame_CustomerList_feb2018::ShowMessage(const QString& AText) {
    // Without a dialog service the message is dropped silently, so callers cannot count on the
    // operator having seen it.
    if (auto d = TDialogService::Get()) d->MostraMessaggio(AText);
}
