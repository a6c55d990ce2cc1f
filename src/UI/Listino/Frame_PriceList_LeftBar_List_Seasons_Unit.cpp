#include "UI/Listino/Frame_PriceList_LeftBar_List_Seasons_Unit.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_PriceList_LeftBar_List_Seasons_Unit_detail {

constexpr int kSeasonsRoleTag = Qt::UserRole + 1;
constexpr int kSeasonsRoleHeader = Qt::UserRole + 2;
using SKind = TPriceList_LeftBar_List_Seasons_RowVM_Kind;

bool InYear(TDateTime a_date, int32_t a_year) { return a_date == 0 || DateTimeCore::YearOf(a_date) == a_year; }

}  // namespace Frame_PriceList_LeftBar_List_Seasons_Unit_detail

using namespace Frame_PriceList_LeftBar_List_Seasons_Unit_detail;

TFrame_PriceList_LeftBar_List_Seasons::TFrame_PriceList_LeftBar_List_Seasons(QWidget* a_owner) : QWidget(a_owner) {
    static int s_counter = 0;
    setObjectName(u"Frame_PriceList_LeftBar_List_Seasons"_s + QString::number(++s_counter));
    resize(320, 480);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_PriceList_LeftBar_List_Seasons{background:white;}"_s);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    cbYear = new QComboBox(this);
    cbYear->setObjectName(u"cbYear"_s);
    cbYear->setMinimumHeight(36);
    root->addWidget(cbYear);
    connect(cbYear, &QComboBox::currentIndexChanged, this, [this](int) { cbYearChange(); });

    sbtnCopySeasons = new QPushButton(this);
    sbtnCopySeasons->setObjectName(u"sbtnCopySeasons"_s);
    sbtnCopySeasons->setMinimumHeight(36);
    sbtnCopySeasons->setStyleSheet(u"QPushButton{border:none;background:transparent;color:#1E90FF;font-size:13px;}"
                                   "QPushButton:disabled{color:transparent;}"_s);
    root->addWidget(sbtnCopySeasons);
    connect(sbtnCopySeasons, &QPushButton::clicked, this, [this] { sbtnCopySeasonsClick(); });

    lv = new QListWidget(this);
    lv->setObjectName(u"lv"_s);
    lv->setIconSize(QSize(40, 40));
    lv->setSelectionMode(QAbstractItemView::SingleSelection);
    lv->setStyleSheet(u"QListWidget{border:none;}QListWidget::item{border-bottom:1px solid #E6E6E6;}"
                      "QListWidget::item:selected{background:#D6EAFE;color:black;}"_s);
    root->addWidget(lv, 1);
    lv->installEventFilter(this);
    connect(lv, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_item) { lvItemClick(a_item); });
    connect(lv, &QListWidget::currentRowChanged, this, [this](int a_row) {
        if (FFilling) return;
        FListView_SelectedItemIndex = a_row;
        TUIExceptionGuard::Esegui(u"PriceList_Seasons.Change"_s, [&] { RefreshButtons(); });
        TTimerOneShot::Start(40, this, [this] { RefreshBold(); });
    });

    rToolbarBottom = new QWidget(this);
    rToolbarBottom->setObjectName(u"rToolbarBottom"_s);
    rToolbarBottom->setAttribute(Qt::WA_StyledBackground, true);
    rToolbarBottom->setFixedHeight(50);
    auto* bar = new QHBoxLayout(rToolbarBottom);
    bar->setContentsMargins(8, 4, 8, 4);
    auto tool = [&](const QString& a_name, const QString& a_text, const QString& a_hint) {
        auto* b = new QPushButton(a_text, rToolbarBottom);
        b->setObjectName(a_name);
        b->setToolTip(a_hint);
        b->setMinimumHeight(36);
        b->setStyleSheet(u"QPushButton{border:none;background:transparent;font-size:14px;color:#1E4E79;}"
                         "QPushButton:disabled{color:#8A9BA8;}"_s);
        return b;
    };
    sbtnToolbarBottom_Delete = tool(u"sbtnToolbarBottom_Delete"_s, u"Elimina"_s, u"Elimina la stagione selezionata nell'elenco"_s);
    sbtnToolbarBottom_Add = tool(u"sbtnToolbarBottom_Add"_s, u"Aggiungi"_s, u"Aggiungi una stagione"_s);
    sbtnToolbarBottom_Edit = tool(u"sbtnToolbarBottom_Edit"_s, u"Modifica"_s, u"Modifica la stagione selezionata nell'elenco"_s);
    bar->addWidget(sbtnToolbarBottom_Delete);
    bar->addStretch(1);
    bar->addWidget(sbtnToolbarBottom_Add);
    bar->addStretch(1);
    bar->addWidget(sbtnToolbarBottom_Edit);
    root->addWidget(rToolbarBottom);
    connect(sbtnToolbarBottom_Delete, &QPushButton::clicked, this, [this] { sbtnToolbarBottom_DeleteClick(); });
    connect(sbtnToolbarBottom_Add, &QPushButton::clicked, this, [this] { sbtnToolbarBottom_AddClick(); });
    connect(sbtnToolbarBottom_Edit, &QPushButton::clicked, this, [this] { sbtnToolbarBottom_EditClick(); });
    SetToolbarFill(kToolbarFill);
    RefreshCopyButton();
    RefreshButtons();
}

TFrame_PriceList_LeftBar_List_Seasons::~TFrame_PriceList_LeftBar_List_Seasons() { FOnCopySeasons = nullptr; }

int32_t TFrame_PriceList_LeftBar_List_Seasons::CurrentSeasonYear() {
    int y = 0, m = 0, d = 0;
    DateTimeCore::DecodeDate(TClock::Today(), y, m, d);
    return m >= 10 ? y + 1 : y;
}

void TFrame_PriceList_LeftBar_List_Seasons::Prepare(TPriceList_LeftBar_List_Seasons_ViewModel* AVM, int32_t ASelectRowVMId) {
    FVM_Weak = AVM;
    FLast_SelectRowVMId = ASelectRowVMId;
    FListView_SelectedItemIndex = -1;
    FComboBox_Year_IgnoreChangeEvent = true;
    FDict_RowId_Year.clear();
    FDict_Year_RowId.clear();
    cbYear->clear();
    const int32_t y0 = CurrentSeasonYear();
    for (int i = 0; i < kYears; ++i) {
        FDict_RowId_Year.insert(i, y0 - i);
        FDict_Year_RowId.insert(y0 - i, i);
        cbYear->addItem(u"Stagione %1"_s.arg(y0 - i));
    }
    cbYear->setCurrentIndex(0);
    RefreshCopyButton();
    if (ASelectRowVMId > 0 && FVM_Weak) {
        if (auto* r = FVM_Weak->Find(ASelectRowVMId)) {
            if (r->Kind == SKind::srvmk_Season && r->DateStart != 0) {
                const int32_t y = DateTimeCore::YearOf(r->DateStart);
                cbYear->setCurrentIndex(FDict_Year_RowId.value(y, -1));
                RefreshCopyButton();
            }
        }
    }
    FComboBox_Year_IgnoreChangeEvent = false;
    FillList(SelectedYear(), ASelectRowVMId);
}

void TFrame_PriceList_LeftBar_List_Seasons::Clear() {
    FVM_Weak = nullptr;
    FFilling = true;
    lv->clear();
    FFilling = false;
    FListView_SelectedItemIndex = -1;
    RefreshCopyButton();
    RefreshButtons();
}

int32_t TFrame_PriceList_LeftBar_List_Seasons::SelectedYear() const {
    return cbYear->currentIndex() < 0 ? 0 : FDict_RowId_Year.value(cbYear->currentIndex(), 0);
}

void TFrame_PriceList_LeftBar_List_Seasons::FillList(int32_t a_year, int32_t a_selectRowVMId, const QString& a_selectModelId) {
    FFilling = true;
    lv->setUpdatesEnabled(false);
    lv->clear();
    int remembered = -1;
    if (FVM_Weak) {
        bool first = true;
        SKind last = SKind::srvmk_AllSeasons;
        for (auto* r : FVM_Weak->ToArray(TPriceList_LeftBar_List_Seasons_ViewModel_OrderBy::svmob_Kind_Date_Text)) {
            if (a_year > 0 && r->Kind == SKind::srvmk_Season && (!InYear(r->DateStart, a_year) || !InYear(r->DateEnd, a_year)))
                continue;
            if (first || r->Kind != last) {
                auto* h = new QListWidgetItem(TPriceList_LeftBar_List_Seasons_RowVM_Kind_Helper::GetDisplayText(r->Kind), lv);
                h->setData(kSeasonsRoleTag, 0);
                h->setData(kSeasonsRoleHeader, true);
                h->setFlags(Qt::ItemIsEnabled);
                h->setBackground(QColor(0xFFEEF2F5));
                QFont f = h->font();
                f.setBold(true);
                h->setFont(f);
                h->setSizeHint(QSize(0, 30));
                first = false;
                last = r->Kind;
            }
            const QString text = r->Detail.isEmpty() ? r->Text : r->Text + u"\n"_s + r->Detail;
            auto* it = new QListWidgetItem(text, lv);
            it->setData(kSeasonsRoleTag, r->ViewModelId());
            it->setData(kSeasonsRoleHeader, false);
            if (!r->ImageFilePathAndName.isEmpty() && QFileInfo::exists(r->ImageFilePathAndName)) {
                QImage img;
                if (img.load(r->ImageFilePathAndName)) it->setIcon(QIcon(QPixmap::fromImage(img)));
            }
            it->setSizeHint(QSize(0, 60));
            if ((a_selectRowVMId > 0 && r->ViewModelId() == a_selectRowVMId) ||
                (!a_selectModelId.isEmpty() && r->ModelId == a_selectModelId))
                remembered = lv->count() - 1;
        }
    }
    lv->setUpdatesEnabled(true);
    if (remembered >= 0) {
        lv->setCurrentRow(remembered);
        lv->scrollToItem(lv->item(remembered));
    } else {
        lv->setCurrentRow(-1);
    }
    FListView_SelectedItemIndex = remembered;
    FFilling = false;
    RefreshBold();
    RefreshButtons();
}

bool TFrame_PriceList_LeftBar_List_Seasons::IsFixedRow(const TPriceList_LeftBar_List_Seasons_RowViewModel* a_row) const {
    return a_row->Kind == SKind::srvmk_AllSeasons || a_row->ModelId == PriceList_SeasonId_AllSeasons;
}

TPriceList_LeftBar_List_Seasons_RowViewModel* TFrame_PriceList_LeftBar_List_Seasons::SelectedRow() const {
    if (FListView_SelectedItemIndex < 0 || FListView_SelectedItemIndex >= lv->count() || !FVM_Weak) return nullptr;
    const int32_t tag = lv->item(FListView_SelectedItemIndex)->data(kSeasonsRoleTag).toInt();
    if (tag <= 0) return nullptr;
    auto* r = FVM_Weak->Find(tag);
    if (!r) throw Exception(u"Error Message"_s);
    return r;
}

int32_t TFrame_PriceList_LeftBar_List_Seasons::SelectedRowVMId() const {
    if (FListView_SelectedItemIndex < 0 || FListView_SelectedItemIndex >= lv->count()) return 0;
    return lv->item(FListView_SelectedItemIndex)->data(kSeasonsRoleTag).toInt();
}

QStringList TFrame_PriceList_LeftBar_List_Seasons::ItemTexts() const {
    QStringList out;
    for (int i = 0; i < lv->count(); ++i) out << lv->item(i)->text();
    return out;
}

void TFrame_PriceList_LeftBar_List_Seasons::SelectRow(int32_t a_rowVMId) {
    for (int i = 0; i < lv->count(); ++i)
        if (a_rowVMId > 0 && lv->item(i)->data(kSeasonsRoleTag).toInt() == a_rowVMId) {
            lv->setCurrentRow(i);
            return;
        }
}

void TFrame_PriceList_LeftBar_List_Seasons::RefreshButtons() {
    const auto* r = SelectedRow();
    const bool editable = r && !IsFixedRow(r);
    sbtnToolbarBottom_Edit->setEnabled(editable);
    sbtnToolbarBottom_Delete->setEnabled(editable);
}

void TFrame_PriceList_LeftBar_List_Seasons::RefreshBold() {
    for (int i = 0; i < lv->count(); ++i) {
        QListWidgetItem* it = lv->item(i);
        if (it->data(kSeasonsRoleHeader).toBool()) continue;
        QFont f = it->font();
        f.setBold(i == FListView_SelectedItemIndex);
        it->setFont(f);
    }
}

int TFrame_PriceList_LeftBar_List_Seasons::CountSeasonsOfYear(int32_t a_year) const {
    int n = 0;
    if (!FVM_Weak) return 0;
    for (auto* r : FVM_Weak->ToArray(TPriceList_LeftBar_List_Seasons_ViewModel_OrderBy::svmob_Kind_Date_Text))
        if (r->Kind == SKind::srvmk_Season && r->ModelId != PriceList_SeasonId_AllSeasons && InYear(r->DateStart, a_year) &&
            InYear(r->DateEnd, a_year))
            ++n;
    return n;
}

void TFrame_PriceList_LeftBar_List_Seasons::RefreshCopyButton() {
    sbtnCopySeasons->setEnabled(false);
    sbtnCopySeasons->setText(QString());
    FCopySeasons_FromYear = 0;
    FCopySeasons_ToYear = 0;
    const int32_t y = SelectedYear();
    if (!FOnCopySeasons || !FVM_Weak || y <= 0) return;
    const int32_t Y = CurrentSeasonYear();
    if (CountSeasonsOfYear(Y) != 0) return;
    int32_t from = 0;
    if (y == Y && CountSeasonsOfYear(Y - 1) > 0)
        from = Y - 1;
    else if (y < Y && CountSeasonsOfYear(y) > 0)
        from = y;
    if (from == 0) return;
    FCopySeasons_FromYear = from;
    FCopySeasons_ToYear = Y;
    sbtnCopySeasons->setText(u"Copia da configurazione %1"_s.arg(from));
    sbtnCopySeasons->setEnabled(true);
}

void TFrame_PriceList_LeftBar_List_Seasons::cbYearChange() {
    if (FComboBox_Year_IgnoreChangeEvent) return;
    TTimerOneShot::Start(100, this, [this] {
        TUIExceptionGuard::Esegui(u"PriceList_Seasons.Year"_s, [&] {
            RefreshCopyButton();
            FLast_SelectRowVMId = 0;
            FListView_SelectedItemIndex = -1;
            FillList(SelectedYear(), 0);
            if (FOnSeasonClickProc) FOnSeasonClickProc(0);
        });
    });
}

void TFrame_PriceList_LeftBar_List_Seasons::lvItemClick(QListWidgetItem* a_item) {
    const int32_t tag = a_item ? a_item->data(kSeasonsRoleTag).toInt() : 0;
    if (tag <= 0 || FListView_ItemClick_TimerExecuting || !FVM_Weak || FDeleteMode_ConfirmExecuting) return;
    FListView_ItemClick_TimerExecuting = true;
    TTimerOneShot::Start(100, this, [this, tag] {
        TUIExceptionGuard::Esegui(u"PriceList_Seasons.ItemClick"_s, [&] {
            if (FOnSeasonClickProc) FOnSeasonClickProc(tag);
        });
        FListView_ItemClick_TimerExecuting = false;
    });
}

bool TFrame_PriceList_LeftBar_List_Seasons::eventFilter(QObject* a_watched, QEvent* a_event) {
    if (a_watched == lv) {
        if (a_event->type() == QEvent::FocusIn) {
            FListViewIsFocused = true;
            if (FOnFocusChangedProc) FOnFocusChangedProc(true);
            RefreshBold();
        } else if (a_event->type() == QEvent::FocusOut) {
            FListViewIsFocused = false;
            RefreshBold();
            if (FOnFocusChangedProc) FOnFocusChangedProc(false);
        } else if (a_event->type() == QEvent::KeyRelease && FListViewIsFocused) {
            auto* k = static_cast<QKeyEvent*>(a_event);
            if (k->key() == Qt::Key_Insert) {
                sbtnToolbarBottom_AddClick();
                return true;
            }
            if (k->key() == Qt::Key_Delete) {
                sbtnToolbarBottom_DeleteClick();
                return true;
            }
        }
    }
    return QWidget::eventFilter(a_watched, a_event);
}

void TFrame_PriceList_LeftBar_List_Seasons::sbtnToolbarBottom_AddClick() {
    if (FButtonClick_TimerExecuting) return;
    FButtonClick_TimerExecuting = true;
    TTimerOneShot::Start(100, this, [this] {
        TUIExceptionGuard::Esegui(u"PriceList_Seasons.Add"_s, [&] {
            if (FOnAddSeasonProc) FOnAddSeasonProc(QString());
        });
        FButtonClick_TimerExecuting = false;
    });
}

void TFrame_PriceList_LeftBar_List_Seasons::sbtnToolbarBottom_EditClick() {
    if (FButtonClick_TimerExecuting) return;
    FButtonClick_TimerExecuting = true;
    TTimerOneShot::Start(100, this, [this] {
        TUIExceptionGuard::Esegui(u"PriceList_Seasons.Edit"_s, [&] {
            const auto* r = SelectedRow();
            if (r && !IsFixedRow(r) && FOnAddSeasonProc) FOnAddSeasonProc(r->ModelId);
        });
        FButtonClick_TimerExecuting = false;
    });
}

void TFrame_PriceList_LeftBar_List_Seasons::sbtnCopySeasonsClick() {
    if (FButtonClick_TimerExecuting) return;
    FButtonClick_TimerExecuting = true;
    TTimerOneShot::Start(100, this, [this] {
        TUIExceptionGuard::Esegui(u"PriceList_Seasons.Copy"_s, [&] {
            if (FOnCopySeasons && FCopySeasons_FromYear > 0) FOnCopySeasons(FCopySeasons_FromYear, FCopySeasons_ToYear);
        });
        FButtonClick_TimerExecuting = false;
    });
}

void TFrame_PriceList_LeftBar_List_Seasons::sbtnToolbarBottom_DeleteClick() {
    if (FButtonClick_TimerExecuting) return;
    FButtonClick_TimerExecuting = true;
    TTimerOneShot::Start(100, this, [this] {
        TUIExceptionGuard::Esegui(u"PriceList_Seasons.Delete"_s, [&] { StartDelete(); });
        FButtonClick_TimerExecuting = false;
    });
}

void TFrame_PriceList_LeftBar_List_Seasons::SetToolbarFill(uint32_t a_argb) {
    FToolbarFill = TKitStyle::ColoreCss(a_argb);
    rToolbarBottom->setStyleSheet(u"#rToolbarBottom{background:%1;}"_s.arg(FToolbarFill));
}

void TFrame_PriceList_LeftBar_List_Seasons::StartDelete() {
    if (FDeleteMode_ConfirmExecuting) return;
    FDeleteMode_ConfirmExecuting = true;
    const auto* r = SelectedRow();
    if (!r) {
        FDeleteMode_ConfirmExecuting = false;
        return;
    }
    if (IsFixedRow(r)) {
        TDialogService::Get()->MostraMessaggio(u"Questa scheda non può essere eliminata."_s);
        FDeleteMode_ConfirmExecuting = false;
        return;
    }
    SetToolbarFill(kToolbarFill_Delete);
    const int32_t id = r->ViewModelId();
    const QString modelId = r->ModelId;
    const QString name = r->SeasonName.isEmpty() ? r->Text : r->SeasonName;
    const bool yes = TDialogService::Get()->ChiediSiNo(
        u"Eliminare la stagione \"%1\" ?\n\nSi noti che la stagione viene eliminata per tutti i pacchetti.\n"
        "L'operazione non può essere annullata."_s.arg(name));
    TTimerOneShot::Start(60, this, [this, yes, id, modelId] {
        TUIExceptionGuard::Esegui(u"PriceList_Seasons.DeleteAnswer"_s, [&] {
            FDeleteMode_ConfirmExecuting = false;
            SetToolbarFill(kToolbarFill);
            RefreshButtons();
            if (!yes || !FVM_Weak || !FVM_Weak->Find(id)) return;
            if (FOnDeletedProc) FOnDeletedProc(id, modelId);
            int32_t next = 0;
            FVM_Weak->DeleteRow(id, next);
            FLast_SelectRowVMId = next;
            FillList(SelectedYear(), FLast_SelectRowVMId);
            RefreshCopyButton();
            if (FOnSeasonClickProc) FOnSeasonClickProc(next);
        });
    });
}
