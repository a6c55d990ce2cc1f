/*
 * Shows the occupied spots of a day with yesterday's, today's and tomorrow's equipment, the
 * selected spot's details and an editable guest card. Prepare builds the rows on a task and brings
 * them back to the main thread, where Prepare_TaskExecute fills the grid. FGeneration rises with
 * each Prepare, Clear and the destructor, so late results are dropped. A selection change loads
 * details and card, but with unsaved edits the save question comes first and settles which row
 * stays. FDetail_RowVMId ties the card to its row: above 0 it is loaded, 0 is an empty card, -1
 * forces a reload.
 */
#include "Printing/TPrinterHelper_Unit.h"
#include "UI/ArriviPartenze/Frame_Spot_Resources_All_Grid_Unit.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QThreadPool>
#include <QVariantAnimation>
#include <QVBoxLayout>
#include <algorithm>

#include "App/ArriviEPartenze/GuestCard_Controller_Unit.h"
#include "UI/ArriviPartenze/ArriviEPartenze_Style_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "UI/ClientiElenco/Frame_Customer_GuestFlags_Edit_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"
#include "Modelli/Elenchi/Grid_Resources_Differences_ViewModel_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/OpenInternetDefaultBrowser_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Printing/PrintList_DifferenzeRisorse_Unit.h"
#include "Data/Repository_CustomerList_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Spot_Resources_All_Grid_Unit_detail {

// The order is the column order on screen. The text array in Grid_WriteRow and the header labels
// in Grid_Fill list their 14 entries in this same order without naming the columns, so a new
// column has to go into all three places.
enum FSRAG_Col {
    gcSpotGlyph, gcSpot, gcDayKind_Icon, gcTodayDayKind, scToday_GuestName, scToday_Booking_IsPrenotazioneDaConfermare,
    scToday_GuestTel, scToday_BookingCode, gcTodayResources, gcTodayResDiff, scToday_Booking_IsChanged,
    scToday_Resource_IsChanged, gcYesterdayResources, gcTomorrowResources, FSRAG_ColCount
};

// The words are relative to the clock, not to the day observed. With tomorrow observed, today's
// column reads "Domani", yesterday's reads "OGGI" and the following day shows only its date.
QString FSRAG_DateHeader(TDateTime d) {
    const TDateTime oggi = TClock::Today();
    const QString t = FormatDateTime(u"ddddd"_s, d);
    if (d == oggi) return u"OGGI "_s + t;
    if (d == oggi - 1) return u"Ieri "_s + t;
    if (d == oggi + 1) return u"Domani "_s + t;
    return t;
}

// The day-kind icon of a row (none for a second or later day).
int FSRAG_DayKindIcon(TGrid_Resources_Differences_DateKind k) {
    using K = TGrid_Resources_Differences_DateKind;
    // The results are indexes for the style's DayKindIcon; -1 stands for no icon and covers any
    // kind not listed.
    switch (k) {
    case K::rddk_Arrival_and_Departure: return 1;
    case K::rddk_Arrival_TwoOrMoreDay: return 0;
    case K::rddk_Arrival_Displacement: return 2;
    case K::rddk_Departure: return 3;
    default: return -1;
    }
}

// The result must not be null; SpotDetail_Update tests it first. Two empty texts give one
// "(Nessuna risorsa)". If only one is empty, both headings stay and the empty part gets its own
// placeholder, so extras without a package read "Incluse nel pacchetto:", "(Nessuna risorsa)",
// then "Ulteriori:" and the extras.
QString FSRAG_Resources(const TQualiRisorseDifferisconoResult* a_d) {
    // Without a resource catalogue an empty dictionary is passed, so GetText still receives a
    // valid pointer.
    const TDict_ResourceId_Resource dict = TCalvexa::Instance().Risorse() ? TCalvexa::Instance().Risorse()->GetDict()
                                                                          : TDict_ResourceId_Resource();
    QString pacchetto, aggiuntive;
    a_d->GetText(&dict, false, pacchetto, aggiuntive);
    if (pacchetto.isEmpty() && aggiuntive.isEmpty()) return u"(Nessuna risorsa)"_s;
    return u"Incluse nel pacchetto:\n"_s + (pacchetto.isEmpty() ? u"(Nessuna risorsa)"_s : pacchetto) + u"\n\nUlteriori:\n"_s +
           (aggiuntive.isEmpty() ? u"(Nessuna risorsa ulteriore)"_s : aggiuntive);
}

}  // namespace Frame_Spot_Resources_All_Grid_Unit_detail

using namespace Frame_Spot_Resources_All_Grid_Unit_detail;

TFrame_Spot_Resources_All_Grid::TFrame_Spot_Resources_All_Grid(QWidget* a_owner) : TFrame_Spot_Resources_Grid_Base(a_owner) {
    auto* root = new QHBoxLayout(this);
    auto* left = new QVBoxLayout();
    root->addLayout(left, 1);

    // The host may ask to save the guest card before it prepares another day.
    QHBoxLayout* bar = DayBar_Create(u"AllGrid"_s, TDayMoves::Posted);
    txtObservationDate->setMinimumHeight(40);
    sbtnExport = new QPushButton(u"Esporta"_s, this);
    sbtnExport->setToolTip(u"Esporta elenco"_s);
    sbtPrintList = new QPushButton(u"Stampa"_s, this);
    sbtPrintList->setToolTip(u"Stampa elenco utilizzando una o più pagine di formato A4"_s);
    for (QPushButton* b : {sbtnExport, sbtPrintList}) bar->addWidget(b);
    left->addLayout(bar);

    Grid_Create(FSRAG_ColCount, 36);
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    sg->setColumnWidth(gcSpot, 110);
    sg->setColumnWidth(gcDayKind_Icon, 36);
    sg->setColumnWidth(gcTodayDayKind, 160);
    sg->setColumnWidth(gcTodayResDiff, 120);
    // These columns are hidden but still filled, so Grid_WriteRow and the header list must go on
    // supplying them.
    for (int c : {scToday_GuestName, scToday_GuestTel, scToday_BookingCode}) sg->setColumnHidden(c, true);
    // A view does not own its delegate, so the table is given as parent to free it.
    sg->setItemDelegateForColumn(gcDayKind_Icon, new TArriviEPartenze_IconDelegate(32, sg));
    left->addWidget(sg, 1);

    // The selected spot.
    lySection_Detail_Spot = new QWidget(this);
    lySection_Detail_Spot->setFixedHeight(kSpotSectionHeight);
    auto* ds = new QGridLayout(lySection_Detail_Spot);
    lyDetailSpot_Show = new QPushButton(u"Posto selezionato"_s, this);
    lyDetailSpot_Show->setFlat(true);
    lyDetailSpot_Show->setStyleSheet(u"text-align: left; font-weight: bold; padding: 4px 8px; background: #E8EEE6;"_s);
    left->addWidget(lyDetailSpot_Show);
    left->addWidget(lySection_Detail_Spot);
    // The label member is passed by reference, so the helper creates the label and sets the member
    // in one go. It captures locals by reference and is for use inside the constructor only.
    auto contatore = [&](int a_row, const QString& a_caption, QLabel*& a_value) {
        ds->addWidget(new QLabel(a_caption, lySection_Detail_Spot), a_row, 0);
        a_value = new QLabel(lySection_Detail_Spot);
        ds->addWidget(a_value, a_row, 1);
    };
    contatore(0, u"Arrivo (1 giorno):"_s, txtCount_Today_DayKind_ArrivoEPartenza);
    contatore(1, u"Arrivo (lunga durata):"_s, txtCount_Today_DayKind_ArrivoEDueOPiuGG);
    contatore(2, u"Spostamenti:"_s, txtCount_Today_DayKind_ArrivoSpostamento);
    contatore(3, u"Permanenza:"_s, txtCount_Today_DayKind_Giorno2DiN);
    contatore(4, u"Partenze:"_s, txtCount_Today_DayKind_Partenze);
    img_booking = new QLabel(lySection_Detail_Spot);
    txtSpotDetails_Resources_Changed = new QLabel(lySection_Detail_Spot);
    ds->addWidget(img_booking, 0, 2);
    ds->addWidget(txtSpotDetails_Resources_Changed, 1, 2);
    ds->addWidget(new QLabel(u"Risorse (Tutte)"_s, lySection_Detail_Spot), 0, 3);
    txtSpotDetail_Resources_All = new QLabel(lySection_Detail_Spot);
    txtSpotDetail_Resources_All->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The text spans rows 1 to 4 in a single column, beside the counters, so a long list does not
    // stretch one counter's row.
    ds->addWidget(txtSpotDetail_Resources_All, 1, 3, 4, 1);
    ds->addWidget(new QLabel(u"Risorse (Differenze rispetto a ieri)"_s, lySection_Detail_Spot), 0, 4);
    txtSpotDetail_Resources_Diff = new QLabel(lySection_Detail_Spot);
    txtSpotDetail_Resources_Diff->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    ds->addWidget(txtSpotDetail_Resources_Diff, 1, 4, 4, 1);
    ds->setColumnMinimumWidth(0, 170);
    ds->setColumnMinimumWidth(1, 40);
    ds->setColumnMinimumWidth(2, 150);
    ds->setColumnStretch(3, 1);
    ds->setColumnStretch(4, 1);

    // The guest card.
    lySection_RightDetail = new QWidget(this);
    lySection_RightDetail->setFixedWidth(300);
    auto* gc = new QVBoxLayout(lySection_RightDetail);
    gc->addWidget(new QLabel(u"<b>Ospite selezionato</b>"_s, lySection_RightDetail));
    edtCustomerName = new QLineEdit(lySection_RightDetail);
    edtCustomerName->setPlaceholderText(u"Nome ospite visualizzato e stampato"_s);
    edtCustomerName->setClearButtonEnabled(true);
    gc->addWidget(edtCustomerName);
    FView_Edit_GuestFlags = new TFrame_Customer_GuestFlags_Edit(lySection_RightDetail);
    FView_Edit_GuestFlags->setFixedHeight(48);
    gc->addWidget(FView_Edit_GuestFlags);
    auto riga = [&](const QString& a_caption, QLabel*& a_value) {
        gc->addWidget(new QLabel(a_caption, lySection_RightDetail));
        a_value = new QLabel(lySection_RightDetail);
        a_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        gc->addWidget(a_value);
    };
    riga(u"Cellulare"_s, txtTelValue);
    riga(u"e-mail"_s, txtEmailValue);
    riga(u"Alloggia presso"_s, txtDomiciliatoPressoValue);
    riga(u"Stato"_s, txtDetailBookingState);
    auto* links = new QHBoxLayout();
    sbtnDetail_Skype = new QPushButton(u"Telefona"_s, lySection_RightDetail);
    sbtnDetail_Skype->setToolTip(u"Tocca per telefonare tramite Skype"_s);
    sbtnDetail_email = new QPushButton(u"Scrivi"_s, lySection_RightDetail);
    sbtnDetail_email->setToolTip(u"Tocca per scrivere e-mail utilizzando la App predefinita"_s);
    links->addWidget(sbtnDetail_Skype);
    links->addWidget(sbtnDetail_email);
    gc->addLayout(links);
    gc->addStretch(1);
    auto* salva = new QHBoxLayout();
    // The caption ends in U+2063, an invisible character, so comparing the text with plain "SALVA"
    // fails.
    btnDetailSave = new QPushButton(u"SALVA\u2063"_s, lySection_RightDetail);
    btnDetailCancel = new QPushButton(u"Annulla"_s, lySection_RightDetail);
    salva->addWidget(btnDetailSave);
    salva->addWidget(btnDetailCancel);
    gc->addLayout(salva);
    root->addWidget(lySection_RightDetail);

    // Both callbacks look at their member when they are called, not now, so a repository factory
    // or link opener set after construction is still used. With none set, the standard repository
    // and the default browser serve.
    FCard = std::make_unique<TGuestCard_Controller>(
        [this]() -> std::shared_ptr<IRepository_CustomerList> {
            return FRepositoryFactory ? FRepositoryFactory() : TRepository_CustomerList_Factory::Create_CustomerList();
        },
        [this](const QString& a_link) { return FLinkOpener ? FLinkOpener(a_link) : TDefaultBrowser::Open(a_link); });

    // The returned closure holds name and function by value, because the connections outlive the
    // constructor.
    auto guard = [](const QString& a_name, std::function<void()> a_fn) {
        return [a_name, a_fn] { TUIExceptionGuard::Esegui(a_name, a_fn); };
    };
    // Export is posted, so the button has finished handling its click before the modal file dialog
    // opens.
    connect(sbtnExport, &QPushButton::clicked, this, [this, guard] {
        QMetaObject::invokeMethod(this, guard(u"AllGrid.Export"_s, [this] { sbtnExportClick(); }), Qt::QueuedConnection);
    });
    connect(sbtPrintList, &QPushButton::clicked, this, guard(u"AllGrid.Print"_s, [this] { sbtPrintListClick(); }));
    // Save is posted too, since it ends by disabling the button that was clicked. Cancel below
    // does the same.
    connect(btnDetailSave, &QPushButton::clicked, this, [this, guard] {
        QMetaObject::invokeMethod(this, guard(u"AllGrid.Save"_s, [this] { btnDetailSaveClick(); }), Qt::QueuedConnection);
    });
    connect(btnDetailCancel, &QPushButton::clicked, this, [this, guard] {
        QMetaObject::invokeMethod(this, guard(u"AllGrid.Cancel"_s, [this] { btnDetailCancelClick(); }), Qt::QueuedConnection);
    });
    connect(sbtnDetail_Skype, &QPushButton::clicked, this, guard(u"AllGrid.Call"_s, [this] { sbtnDetail_SkypeClick(); }));
    connect(sbtnDetail_email, &QPushButton::clicked, this, guard(u"AllGrid.Mail"_s, [this] { sbtnDetail_emailClick(); }));
    // The section's height slides to nothing or back to its full height in 0.2 s.
    FSpotSectionAnimation = new QVariantAnimation(this);
    FSpotSectionAnimation->setDuration(200);
    FSpotSectionAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(FSpotSectionAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& a_v) { lySection_Detail_Spot->setFixedHeight(a_v.toInt()); });
    connect(lyDetailSpot_Show, &QPushButton::clicked, this, [this] {
        FSpotSectionCollapsed = !FSpotSectionCollapsed;
        FSpotSectionAnimation->stop();
        // The slide starts from the height at this moment, so a click halfway through turns it
        // round from there without a jump. The collapsed flag has already been flipped and gives
        // the target.
        FSpotSectionAnimation->setStartValue(lySection_Detail_Spot->height());
        FSpotSectionAnimation->setEndValue(FSpotSectionCollapsed ? 0 : kSpotSectionHeight);
        FSpotSectionAnimation->start();
    });
    connect(edtCustomerName, &QLineEdit::textEdited, this, [this] {
        if (FDetail_IgnoreTracking) return;
        FDetail_IsModified = true;
        Detail_UpdateButtons();
    });
    // Enter reaches the save even while the button is disabled; with no edits Detail_Save has
    // nothing to write and reports success.
    connect(edtCustomerName, &QLineEdit::returnPressed, this, guard(u"AllGrid.Enter"_s, [this] { btnDetailSaveClick(); }));
    FView_Edit_GuestFlags->FOnChanged = [this](TCustomer_Flag, bool) {
        if (FDetail_IgnoreTracking) return;
        edtCustomerName->clearFocus();
        FDetail_IsModified = true;
        Detail_UpdateButtons();
    };
    // The cell numbers of the signal are ignored, because OnSelChanged asks the table for its
    // current row.
    connect(sg, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
        TUIExceptionGuard::Esegui(u"AllGrid.SelChanged"_s, [this] { OnSelChanged(); });
    });
    // Clear brings every control to the state without a day, so all of them must have been created
    // by now.
    Clear();
}

TFrame_Spot_Resources_All_Grid::~TFrame_Spot_Resources_All_Grid() {
    ++FGeneration;  // a task still running drops its result
}

void TFrame_Spot_Resources_All_Grid::Message(const QString& a_text) {
    if (FShowMessage)
        FShowMessage(a_text);
    else
        TDialogService::Get()->MostraMessaggio(a_text);
}

// Unsaved edits are discarded here without a question, so a host that wants to keep them calls
// ConfirmSaveDetail first. A null summary is allowed and leaves the grid empty.
void TFrame_Spot_Resources_All_Grid::Prepare(const QString& a_beachId, std::shared_ptr<const TSummary_All> a_summary) {
    FList = std::move(a_summary);
    FCard->Clear();
    FStampaInCorso = false;
    FDetail_RowVMId = 0;
    // This is reset before the rows are emptied below: losing the rows moves the selection, and
    // with the flag still set OnSelChanged would ask about the old card.
    FDetail_IsModified = false;
    FDetail_IsEnabled = false;
    FDetail_IgnoreTracking = false;
    FGrid_OnSelChanged_Executing = false;
    Beach_Prepare(a_beachId, FList.get());
    FGridVM.reset();
    sg->setRowCount(0);
    txtObservationDate->clear();
    Toolbar_Disable();
    Detail_Clear();
    Detail_SetEnabled(false);
    SpotDetail_Update();

    // The task holds the summary it reads; a newer Prepare, a Clear or the frame's end drops
    // its result instead of freeing what it reads.
    const uint64_t generazione = ++FGeneration;
    // With no summary there is nothing to compute, so the empty result is applied at once. The
    // generation has already risen, so a task from an earlier day cannot fill the grid afterwards.
    if (!FList) {
        FTaskRunning = false;
        Prepare_TaskExecute(nullptr);
        return;
    }
    FTaskRunning = true;
    SpotGlyphs_Cache();
    // The pointer turns null when the frame is deleted. It is only tested in the posted part, on
    // the main thread, where the deletion happens too.
    QPointer<TFrame_Spot_Resources_All_Grid> self(this);
    const std::shared_ptr<const TSummary_All> summary = FList;
    // The builder is copied into the task, which therefore reads no member of the frame.
    TRowBuilder builder = FRowBuilder ? FRowBuilder : TRowBuilder([](const TSummary_All& s) {
        return TGrid_Resources_Differences_ViewModel_Factory::CreateVM(s);
    });
    QThreadPool::globalInstance()->start([self, summary, builder, generazione] {
        std::shared_ptr<TGrid_Resources_Differences_ViewModelList> lista;
        QString errore;
        try {
            // A shared_ptr can be copied along with the lambda that carries the result back, which
            // a unique_ptr cannot. A builder that returns null gives a null list here, handled
            // like an empty day.
            lista = std::shared_ptr<TGrid_Resources_Differences_ViewModelList>(builder(*summary).release());
        } catch (const std::exception& e) {
            errore = ExceptionMessageText(e);
        }
        // The result is posted to the application object rather than to the frame, which may be
        // gone by then; the lambda tests that before it touches anything.
        QMetaObject::invokeMethod(qApp, [self, lista, errore, generazione]() mutable {
            if (!self || self->FGeneration != generazione) return;  // dropped: another day, or cleared
            self->FTaskRunning = false;
            if (!errore.isEmpty()) self->Message(errore);
            // FGridVM owns its list alone, so the contents are moved into a new object. After an
            // error the list is null, and the call below then empties the grid and disables the
            // toolbar once the message has been shown.
            auto l = lista ? std::make_unique<TGrid_Resources_Differences_ViewModelList>(std::move(*lista)) : nullptr;
            TUIExceptionGuard::Esegui(u"AllGrid.Rows"_s, [&] { self->Prepare_TaskExecute(std::move(l)); });
        }, Qt::QueuedConnection);
    });
}

void TFrame_Spot_Resources_All_Grid::SpotGlyphs_Cache() {
    // The row task looks the spot kinds' pictures up in the shared image list, which only the
    // main thread may fill: every kind of the project is cached here first, so the task only reads.
    const TTopologia* topologia = TCalvexa::Instance().GetTopologia();
    if (!topologia) return;
    TFrame_IMMAGINI* immagini = TFrame_IMMAGINI::GetInstance();
    // Each kind is asked for once: 300 spots of 3 kinds make 3 image lookups.
    QSet<TIconeArea_Insieme_Enum> fatti;
    for (const QString& id : topologia->ToCellaIdArray(QString())->ToArray()) {
        const TCellaNelSettore* c = topologia->TrovaCella_SoloCella(id);
        if (!c || fatti.contains(c->TipoCella)) continue;
        fatti.insert(c->TipoCella);
        (void)immagini->GetImageIndex(c->TipoCella);
    }
}

// Null is a valid list here; Grid_Fill and Toolbar_UpdateEnabled both treat it as nothing to show.
void TFrame_Spot_Resources_All_Grid::Prepare_TaskExecute(std::unique_ptr<TGrid_Resources_Differences_ViewModelList> a_list) {
    FGridVM = std::move(a_list);
    Grid_Fill();
    Toolbar_UpdateEnabled();
}

void TFrame_Spot_Resources_All_Grid::Clear() {
    // Raised first, so a row task still running finds another generation when it reports back and
    // its result is dropped.
    ++FGeneration;
    FTaskRunning = false;
    FList.reset();
    FGridVM.reset();
    FObservedDate = 0;
    FCard->Clear();
    // The edits go before the rows: emptying the rows moves the selection, which would ask the
    // save question again after the host has had its answer.
    Detail_Clear();
    FGrid_OnSelChanged_Executing = false;
    sg->setRowCount(0);
    txtObservationDate->clear();
    Detail_SetEnabled(false);
    SpotDetail_Update();
    Toolbar_Disable();
}

// The grid may show one beach only, so a row number says nothing about the place in the list. The
// id kept in the spot cell links the two; -1 means the row is not shown.
int TFrame_Spot_Resources_All_Grid::RowOfVMId(int32_t a_id) const {
    for (int r = 0; r < sg->rowCount(); ++r)
        if (const QTableWidgetItem* i = sg->item(r, gcSpot); i && i->data(Qt::UserRole).toInt() == a_id) return r;
    return -1;
}

// The item belongs to FGridVM, so the pointer is good only until the list is replaced or cleared.
TGrid_Resources_Differences_ViewModelItem* TFrame_Spot_Resources_All_Grid::SelectedRow() const {
    if (!FGridVM || sg->rowCount() == 0) return nullptr;
    const int r = sg->currentRow();
    const QTableWidgetItem* i = r >= 0 ? sg->item(r, gcSpot) : nullptr;
    return i ? FGridVM->Find(i->data(Qt::UserRole).toInt()) : nullptr;
}

// Used both for a fresh fill and to rewrite one row after a save. setItem deletes the cell item it
// replaces, so pointers to a row's items must not be kept across this call.
void TFrame_Spot_Resources_All_Grid::Grid_WriteRow(int r, const TGrid_Resources_Differences_ViewModelItem& x) {
    const QString celle[FSRAG_ColCount] = {
        QString(), x.SpotDisplayText, QString(), x.Today_DateKind, x.Today_BookingInfo.FGuestName,
        x.Today_BookingInfo.FIsPrenotazioneDaConfermare ? u"Si"_s : QString(), x.Today_BookingInfo.FGuestTel,
        x.Today_BookingInfo.FBookingCode, x.Today_ResourcesText, x.Today_ResourcesDiffText, x.Today_Changed_Booking_Text,
        x.Today_Changed_Resources_Text, x.Yesterday_ResourcesText, x.Tomorrow_ResourcesText};
    for (int c = 0; c < FSRAG_ColCount; ++c) {
        QTableWidgetItem* i = Grid_Cell(celle[c]);
        // RowOfVMId and SelectedRow find a row by this id, so a row without it could be neither
        // selected nor rewritten.
        if (c == gcSpot) i->setData(Qt::UserRole, x.FViewModelId);
        if (c == gcYesterdayResources) i->setBackground(QColor::fromRgba(0xFFFFB6C1u));
        if (c == gcTomorrowResources) i->setBackground(QColor::fromRgba(0xFFADD8E6u));
        if (c == gcDayKind_Icon) {
            i->setData(TArriviEPartenze_IconDelegate::kRole, ArriviEPartenze_Style().DayKindIcon(FSRAG_DayKindIcon(x.Today_DateKind_Enum)));
            i->setToolTip(x.Today_DateKind);
        }
        if (c == gcSpotGlyph) i->setData(TArriviEPartenze_IconDelegate::kRole, SpotGlyph(x.SpotIconIndex));
        sg->setItem(r, c, i);
    }
}

void TFrame_Spot_Resources_All_Grid::Grid_Fill() {
    // Emptying and filling the table moves the current cell. Blocking the signals keeps
    // OnSelChanged from reacting to half-built rows; the first row is loaded by hand at the end
    // instead.
    QSignalBlocker blocca(sg);
    sg->setRowCount(0);
    if (!FGridVM) {
        Detail_Clear();
        SpotDetail_Update();
        return;
    }
    const TDateTime d = FGridVM->FObservedDate;
    const TDateTime oggi = TClock::Today();
    const QString tag = d == oggi ? u"(OGGI)"_s : d == oggi - 1 ? u"(Ieri)"_s : d == oggi + 1 ? u"(Domani)"_s : QString();
    txtObservationDate->setText(u"Spazi occupati e risorse utilizzate in data\n"_s +
                                Format(u"%s %s"_s, {FormatDateTime(u"ddd dd mmm yyyy"_s, d), tag}));
    // Past days are dark red, future days dark blue, and today is nearly black and bold.
    const QString colore = d < oggi ? u"#800000"_s : d > oggi ? u"#483D8B"_s : u"#242B27"_s;
    txtObservationDate->setStyleSheet(u"color: "_s + colore + (d == oggi ? u"; font-weight: bold;"_s : QString()));
    const auto& h = FGridVM->FColumnHeaders;
    sg->setHorizontalHeaderLabels({QString(), u"Posto"_s, QString(), h.Today_DayKind, h.Today_GuestName, u"Confermare"_s,
                                   h.Today_GuestTel, h.Today_BookingCode, FSRAG_DateHeader(FGridVM->FObservedDate),
                                   h.Today_ResourcesDiff, h.Today_BookingChanged, h.Today_Resources_IsChanged,
                                   FSRAG_DateHeader(FGridVM->FYesterdayDate), FSRAG_DateHeader(FGridVM->FTomorrowDate)});
    TGrid_Resources_Differences_SumHelper somme;
    // This count has to agree with the filter in the loop below, which sets one row for each item
    // it lets through. An empty beach id lets every beach through.
    sg->setRowCount(FGridVM->GetRowsCount(FSelectedBeachId));
    int r = 0;
    for (const auto& x : FGridVM->FItems) {
        if (!FSelectedBeachId.isEmpty() && x->Spot_BeachId != FSelectedBeachId) continue;
        Grid_WriteRow(r++, *x);
        // Only the rows shown are counted, so the counters follow the selected beach.
        somme.FToday->FDateKind->Add(x->Today_DateKind_Enum);
    }
    // Each column as wide as its texts, within bounds; today's equipment takes what is left.
    for (int c = 0; c < FSRAG_ColCount; ++c) {
        if (c == gcSpotGlyph || c == gcDayKind_Icon || c == gcTodayResources || sg->isColumnHidden(c)) continue;
        sg->resizeColumnToContents(c);
        // Eight pixels are added and the result is kept between 70 and 230: a text of 40 gives 70,
        // 100 gives 108, and 300 gives 230.
        sg->setColumnWidth(c, std::clamp(sg->columnWidth(c) + 8, 70, 230));
    }
    const auto& k = *somme.FToday->FDateKind;
    txtCount_Today_DayKind_ArrivoEPartenza->setText(QString::number(k.FCount_Arrival_and_Departure));
    txtCount_Today_DayKind_ArrivoEDueOPiuGG->setText(QString::number(k.FCount_Arrival_TwoOrMoreDay));
    txtCount_Today_DayKind_ArrivoSpostamento->setText(QString::number(k.FCount_Arrival_Displacement));
    txtCount_Today_DayKind_Giorno2DiN->setText(QString::number(k.FCount_Day2_n));
    txtCount_Today_DayKind_Partenze->setText(QString::number(k.FCount_Departure));
    // This comes after the other columns have their widths, because today's equipment is stretched
    // into what they leave.
    Resize();
    if (r > 0) {
        // The value -1 matches no row, so Detail_LoadSelected loads the card even if the first row
        // has the same id as the card shown before.
        FDetail_RowVMId = -1;
        sg->setCurrentCell(0, gcSpot);
        sg->scrollToItem(sg->item(0, gcSpot));
        FLastRow = 0;
        // The signals are freed only after the first cell has become current, so the card is
        // loaded once, by the direct call below.
        blocca.unblock();
        Detail_LoadSelected();
    } else {
        Detail_Clear();
    }
    SpotDetail_Update();
}

void TFrame_Spot_Resources_All_Grid::Toolbar_Disable() {
    DayButtons_Disable();
    sbtnExport->setEnabled(false);
    sbtPrintList->setEnabled(false);
}

void TFrame_Spot_Resources_All_Grid::Toolbar_UpdateEnabled() {
    if (!FGridVM) {
        Toolbar_Disable();
        return;
    }
    DayButtons_UpdateEnabled(FGridVM->FBookingMinDate, FGridVM->FBookingMaxDate);
    // With no rows for the selected beach there is nothing to export or print, though the day
    // buttons may still lead to another day.
    const bool righe = FGridVM->GetRowsCount(FSelectedBeachId) > 0;
    sbtnExport->setEnabled(righe);
    sbtPrintList->setEnabled(righe);
}

void TFrame_Spot_Resources_All_Grid::SpotDetail_Update() {
    // The summary is needed as well as the row, since both equipment texts further down are read
    // from it.
    const TGrid_Resources_Differences_ViewModelItem* x = FList ? SelectedRow() : nullptr;
    if (!x) {
        img_booking->clear();
        txtSpotDetails_Resources_Changed->clear();
        txtSpotDetail_Resources_All->clear();
        txtSpotDetail_Resources_Diff->clear();
        return;
    }
    using B = TGrid_Resources_Differences_BoolUnknown;
    // Only a definite yes shows the change; no and unknown both read "Stessa prenotazione". The
    // equipment below keeps all three states apart.
    img_booking->setText(x->Today_Changed_Booking == B::rdbool_True ? u"<span style='background:#FFCCBC'>&nbsp;Cambia prenotazione&nbsp;</span>"_s
                                                                    : u"<span style='background:#E0F7FA'>&nbsp;Stessa prenotazione&nbsp;</span>"_s);
    switch (x->Today_Changed_Resources) {
    case B::rdbool_False:
        txtSpotDetails_Resources_Changed->setText(u"Nessuna modifica"_s);
        txtSpotDetails_Resources_Changed->setStyleSheet(u"color: #0072E2;"_s);
        break;
    case B::rdbool_True:
        txtSpotDetails_Resources_Changed->setText(u"MODIFICATO"_s);
        txtSpotDetails_Resources_Changed->setStyleSheet(u"color: #E26D00; font-weight: bold;"_s);
        break;
    case B::rdbool_Unknown:
        txtSpotDetails_Resources_Changed->setText(u"Stato del posto"_s);
        txtSpotDetails_Resources_Changed->setStyleSheet(u"color: #9ACD32;"_s);
        break;
    }
    const TQualiRisorseDifferisconoResult* tutte = FList->FResourceToday_List.GetDiffDicts(x->SpotId, FObservedDate);
    const TQualiRisorseDifferisconoResult* diff = FList->FResourceDiff_Spot_DateA_DateB_List.GetDiffDicts(x->SpotId, FObservedDate);
    // A spot without an entry for the day gives null, which shows as an empty text rather than as
    // "(Nessuna risorsa)".
    txtSpotDetail_Resources_All->setText(tutte ? FSRAG_Resources(tutte) : QString());
    txtSpotDetail_Resources_Diff->setText(diff ? FSRAG_Resources(diff) : QString());
}

void TFrame_Spot_Resources_All_Grid::Resize() { Grid_StretchColumn(gcTodayResources, 140, sg->viewport()->width()); }

void TFrame_Spot_Resources_All_Grid::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    Resize();
}

void TFrame_Spot_Resources_All_Grid::SelectRow(int a_row) { sg->setCurrentCell(a_row, gcSpot); }

// With no edits the new row is loaded soon after the selection moves. With edits on the card,
// nothing is loaded until the question has been answered. Moves made while that is pending are
// ignored, so several of them lead to a single question.
void TFrame_Spot_Resources_All_Grid::OnSelChanged() {
    if (FGrid_OnSelChanged_Executing) return;
    if (FDetail_IsModified) {
        // Set before the timer starts, so another move during the delay returns at the top.
        // Grid_Disable_ConfirmChangeRow takes it back when it ends.
        FGrid_OnSelChanged_Executing = true;
        TTimerOneShot::Start(80, this, [this] {
            TUIExceptionGuard::Esegui(u"AllGrid.Confirm"_s, [this] {
                // The card was dropped meanwhile (a clear or a new day): nothing left to ask about.
                if (!FDetail_IsModified) {
                    FGrid_OnSelChanged_Executing = false;
                    return;
                }
                Grid_Disable_ConfirmChangeRow();
            });
        });
        return;
    }
    FLastRow = sg->currentRow();
    // Posted so that the table finishes its selection change first. The row is read when this
    // runs: after quick moves from 3 to 4 to 5, the first posted call already loads 5 and the next
    // finds that card in place.
    QMetaObject::invokeMethod(this, [this] {
        // A card edited since this was posted waits for its own question instead.
        if (FDetail_IsModified || FGrid_OnSelChanged_Executing) return;
        SpotDetail_Update();
        Detail_LoadSelected();
    }, Qt::QueuedConnection);
}

void TFrame_Spot_Resources_All_Grid::Detail_LoadSelected() {
    const TGrid_Resources_Differences_ViewModelItem* x = SelectedRow();
    if (!x) {
        // A card at 0 is already empty, so it is not cleared again.
        if (FDetail_RowVMId != 0) Detail_Clear();
        Detail_SetEnabled(false);
        return;
    }
    // The card of this row is already loaded, and loading it again would overwrite what the user
    // has typed. Callers that do want a reload set the id to -1 first.
    if (x->FViewModelId == FDetail_RowVMId) return;
    Detail_Load(x);
    // Enabling comes after loading, because the flags are enabled only if the load has set a row
    // id above 0.
    Detail_SetEnabled(true);
}

void TFrame_Spot_Resources_All_Grid::Detail_Load(const TGrid_Resources_Differences_ViewModelItem* x) {
    // The tests run from left to right, so the repository is asked only for a row with data today
    // and a booking id. If any of them fails the card is emptied, which leaves its row id at 0.
    if (!x->Today_DataExists || x->Today_BookingInfo.FBookingId.isEmpty() || !FCard->Load(x->Today_BookingInfo.FBookingId)) {
        Detail_Clear();
        return;
    }
    const TGuestCard_View v = FCard->View();
    // Filling the controls from code must not count as an edit, so tracking is off until the last
    // one has been set.
    FDetail_IgnoreTracking = true;
    edtCustomerName->setText(v.Name);
    txtTelValue->setText(v.Tel);
    txtEmailValue->setText(v.Email);
    txtDomiciliatoPressoValue->setText(v.Lodging);
    txtDetailBookingState->setText(v.Dates);
    FView_Edit_GuestFlags->Prepare(v.Flags.Pin, v.Flags.Bookmark, v.Flags.Flag, v.Flags.Star);
    FDetail_IgnoreTracking = false;
    FDetail_RowVMId = x->FViewModelId;
    FDetail_IsModified = false;
    Detail_UpdateButtons();
}

void TFrame_Spot_Resources_All_Grid::Detail_Clear() {
    FDetail_IgnoreTracking = true;
    edtCustomerName->clear();
    for (QLabel* l : {txtTelValue, txtEmailValue, txtDomiciliatoPressoValue, txtDetailBookingState}) l->clear();
    FView_Edit_GuestFlags->Clear();
    FDetail_IgnoreTracking = false;
    // The id 0 detaches the card from any row, and this also turns off saving, calling and
    // mailing.
    FDetail_RowVMId = 0;
    FDetail_IsModified = false;
    Detail_UpdateButtons();
}

void TFrame_Spot_Resources_All_Grid::Detail_SetEnabled(bool a_value) {
    edtCustomerName->setEnabled(a_value);
    sbtnDetail_Skype->setEnabled(a_value);
    sbtnDetail_email->setEnabled(a_value);
    FView_Edit_GuestFlags->SetIsEnabled(a_value && FDetail_RowVMId > 0);
    FDetail_IsEnabled = a_value;
    Detail_UpdateButtons();
}

void TFrame_Spot_Resources_All_Grid::Detail_UpdateButtons() {
    // The buttons need all three: an enabled card, a loaded row and at least one edit.
    const bool on = FDetail_IsEnabled && FDetail_RowVMId > 0 && FDetail_IsModified;
    btnDetailSave->setEnabled(on);
    btnDetailCancel->setEnabled(on);
}

// False with an empty error text means the card or its row is no longer there. Callers show a
// message only when there is a text.
bool TFrame_Spot_Resources_All_Grid::Detail_Save(QString& AErrorText) {
    AErrorText.clear();
    // Nothing to save counts as success, so callers may go on to the next row or close.
    if (!FDetail_IsModified || FDetail_RowVMId <= 0) return true;
    if (!FGridVM || !FCard->Booking() || !FGridVM->Find(FDetail_RowVMId)) return false;
    TGuestCard_Flags f;
    FView_Edit_GuestFlags->Save(f.Pin, f.Bookmark, f.Flag, f.Star);
    if (!FCard->Save(edtCustomerName->text(), f, AErrorText)) return false;
    // Reached only after a successful save. On failure the edits and the flag stay, and the user
    // can try again.
    FDetail_IsModified = false;
    Detail_UpdateButtons();
    return true;
}

bool TFrame_Spot_Resources_All_Grid::Detail_SaveAndRewrite() {
    QString err;
    if (!Detail_Save(err)) {
        if (!err.isEmpty()) Message(err);
        return false;
    }
    // The saved name is also written into the row's item and its cells, so the grid agrees with
    // the card without building the list again. The booking ids are compared because card and row
    // are looked up separately.
    TGrid_Resources_Differences_ViewModelItem* x = FGridVM ? FGridVM->Find(FDetail_RowVMId) : nullptr;
    if (x && FCard->Booking() && x->Today_BookingInfo.FBookingId == FCard->Booking()->Id) {
        x->Today_BookingInfo.FGuestName = FCard->View().Name;
        const int r = RowOfVMId(x->FViewModelId);
        if (r >= 0) {
            // Replacing the cells and setting the current cell again would otherwise reach
            // OnSelChanged as a new selection.
            QSignalBlocker b(sg);
            const int c = sg->currentColumn();
            Grid_WriteRow(r, *x);
            sg->setCurrentCell(sg->currentRow(), c < 0 ? int(gcSpot) : c);
        }
    }
    return true;
}

void TFrame_Spot_Resources_All_Grid::btnDetailSaveClick() { (void)Detail_SaveAndRewrite(); }

void TFrame_Spot_Resources_All_Grid::btnDetailCancelClick() {
    // The value -1 gets past the same-row test in Detail_LoadSelected, so the stored data is
    // loaded over the edits.
    FDetail_RowVMId = -1;
    FDetail_IsModified = false;
    Detail_LoadSelected();
}

// Leaves the grid and the card disabled when it returns, so every path in a caller has to go
// through Detail_Unlock. Cancel is the default button and also the answer when the box is
// dismissed with Escape.
TFrame_Spot_Resources_All_Grid::TRisposta TFrame_Spot_Resources_All_Grid::Detail_AskSave() {
    sg->setEnabled(false);
    lySection_RightDetail->setEnabled(false);
    const QString domanda = TGuestCard_Controller::SaveQuestion(edtCustomerName->text());
    if (FAskSave) return FAskSave(domanda);
    const auto b = QMessageBox::question(this, QString(), domanda, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                         QMessageBox::Cancel);
    return b == QMessageBox::Yes ? TRisposta::Yes : b == QMessageBox::No ? TRisposta::No : TRisposta::Cancel;
}

void TFrame_Spot_Resources_All_Grid::Detail_Unlock() {
    sg->setEnabled(true);
    lySection_RightDetail->setEnabled(true);
}

// The table has already moved to the new row when the question appears, while the card still
// belongs to the old one. Cancel and a failed save go back to the old row with the edits kept; the
// other answers load the new row.
void TFrame_Spot_Resources_All_Grid::Grid_Disable_ConfirmChangeRow() {
    const TRisposta r = Detail_AskSave();
    const int nuova = sg->currentRow();
    // The old row is found through the card's id, not by a remembered row number. Signals are
    // blocked, so going back does not count as another change.
    auto tornaAlVecchio = [this] {
        const int r = RowOfVMId(FDetail_RowVMId);
        QSignalBlocker b(sg);
        if (r >= 0) {
            sg->setCurrentCell(r, gcSpot);
            sg->scrollToItem(sg->item(r, gcSpot));
        }
    };
    switch (r) {
    case TRisposta::Cancel:
        Detail_Unlock();
        tornaAlVecchio();
        break;
    case TRisposta::Yes: {
        QString err;
        if (!Detail_Save(err)) {
            tornaAlVecchio();
            Detail_Unlock();
            if (!err.isEmpty()) Message(err);
            break;
        }
        {
            // The new row is made current again without a signal, and the two calls below load its
            // details directly.
            QSignalBlocker b(sg);
            sg->setCurrentCell(nuova, gcSpot);
        }
        Detail_Unlock();
        SpotDetail_Update();
        Detail_LoadSelected();
        break;
    }
    case TRisposta::No:
        Detail_Unlock();
        // Clearing drops the edits and sets the id to 0, so Detail_LoadSelected takes the new row
        // as not loaded.
        Detail_Clear();
        SpotDetail_Update();
        Detail_LoadSelected();
        break;
    }
    // Given back only at the end, so selection signals raised during the question have been
    // ignored.
    FGrid_OnSelChanged_Executing = false;
}

// The question is asked without checking for edits, so the caller decides whether it is needed. A
// failed save is reported as Cancel, which tells the host to stay. Each path unlocks the frame
// before the callback, because the host may hide or change it there.
void TFrame_Spot_Resources_All_Grid::ConfirmSaveDetail(std::function<void(TRisposta)> a_callback) {
    const TRisposta r = Detail_AskSave();
    switch (r) {
    case TRisposta::Cancel:
        Detail_Unlock();
        a_callback(TRisposta::Cancel);
        return;
    case TRisposta::Yes: {
        QString err;
        if (!Detail_Save(err)) {
            Detail_Unlock();
            if (!err.isEmpty()) Message(err);
            a_callback(TRisposta::Cancel);
            return;
        }
        // The host closes now; the frame is kept and shown again, so it must not stay disabled.
        Detail_Unlock();
        a_callback(TRisposta::Yes);
        return;
    }
    case TRisposta::No:
        Detail_Unlock();
        // The edits remain on the card after a No; the next Prepare or Clear drops them.
        a_callback(TRisposta::No);
        return;
    }
}

void TFrame_Spot_Resources_All_Grid::sbtnDetail_SkypeClick() {
    if (FDetail_RowVMId <= 0 || !FCard->Booking()) return;
    QString msg;
    FCard->Call(msg);
    // Call hands back a text only when there is something to tell the user.
    if (!msg.isEmpty()) Message(msg);
}

void TFrame_Spot_Resources_All_Grid::sbtnDetail_emailClick() {
    if (FDetail_RowVMId <= 0 || !FCard->Booking()) return;
    QString msg;
    // Whether the user may see amounts is decided at each click and passed to WriteMail. The
    // callback, when set, stands in for the password controller.
    const bool puo = FPuoVedereImporti ? FPuoVedereImporti() : TPassword_Controller::Instance()->IsConnesso_PuoVedereImporti();
    FCard->WriteMail(puo, msg);
    if (!msg.isEmpty()) Message(msg);
}

void TFrame_Spot_Resources_All_Grid::sbtnExportClick() {
    if (!FGridVM) return;
    TSaveFileDialogSettings& dlg = TCSVSaveDialogHelper::GetDialog();
    dlg.Title = u"Esporta elenco nel formato CSV"_s;
    dlg.Filter = u"csv|*.csv"_s;
    dlg.FilterIndex = 1;
    dlg.DefaultExt = u"csv"_s;
    QString path;
    if (!TCSVSaveDialogHelper::ShowModal(TGrid_Resources_Differences_ExportHelper::SuggestFileName(*FGridVM), path)) return;
    // The text is a snapshot of the rows shown; the file is written whole or not at all.
    auto csv = std::make_shared<TGrid_Resources_Differences_ExportHelper>();
    // The text is built here, on the main thread, so a Clear or a new day during the write does
    // not affect the file.
    csv->CreateCSV(FGridVM.get(), {});
    QPointer<TFrame_Spot_Resources_All_Grid> self(this);
    // The task holds the text and the path by copy and uses the frame only in the posted message,
    // and only if it still exists. A successful write stays silent.
    QThreadPool::globalInstance()->start([csv, path, self] {
        QString errore;
        try {
            csv->SaveToFile(path);
        } catch (const std::exception& e) {
            errore = ExceptionMessageText(e);
        }
        if (errore.isEmpty()) return;
        QMetaObject::invokeMethod(qApp, [self, errore] {
            if (self) self->Message(errore);
        }, Qt::QueuedConnection);
    });
}

void TFrame_Spot_Resources_All_Grid::sbtPrintListClick() {
    // The flag covers the delay as well as the printing, so a second click in that time starts
    // nothing.
    if (FStampaInCorso || !FGridVM) return;
    FStampaInCorso = true;
    TTimerOneShot::Start(80, this, [this] {
        TUIExceptionGuard::Esegui(u"AllGrid.PrintRun"_s, [this] {
            const QString titolo = Format(u" %s  |  %s "_s, {u"Allestimenti"_s, FormatDateTime(u"ddddd"_s, FObservedDate)});
            QString err;
            TPrintList_DifferenzeRisorse p;
            // The list is tested again because a Clear may have come during the delay. In that
            // case the error text stays empty and no message appears, just as for a print the user
            // cancelled.
            const bool ok = FGridVM && p.Print_UseCfg(titolo, FGridVM.get(), &err);
            FStampaInCorso = false;
            if (!ok && !err.isEmpty() && !TPrinterLayer::IsCancelled(err)) Message(err);
        });
        // Reset once more outside the guarded call, in case an exception left it before the reset
        // inside; otherwise printing would stay off until the next Prepare.
        FStampaInCorso = false;
    });
}
