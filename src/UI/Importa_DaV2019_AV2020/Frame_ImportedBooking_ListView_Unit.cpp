#include "UI/Importa_DaV2019_AV2020/Frame_ImportedBooking_ListView_Unit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Impostazioni/Impostazioni_Pagine_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedVersionManager_Unit.h"
#include "CacheDeiDatiSulServer/ImportedBooking_ListView_Model_Unit.h"
#include "CacheDeiDatiSulServer/ImportedProjectAndBookings_Data_Unit.h"
#include "UI/Kit/KitRitorno_Unit.h"
#include "UI/Kit/ListView_SearchEdit_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ImportedBooking_ListView_Unit_detail {
int GIstanze = 0;

QToolButton* Segmento(QWidget* a_parent, const QString& a_nome, const QString& a_lato) {
    auto* b = new QToolButton(a_parent);
    b->setObjectName(a_nome);
    b->setCheckable(true);
    b->setMinimumSize(96, 30);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(u"QToolButton { border: 1px solid #1E90FF; color: #1E90FF; background: white; padding: 4px 12px; %1 }"
                     u"QToolButton:checked { background: #1E90FF; color: white; }"_s.arg(a_lato));
    return b;
}

// The loaded data, or the reason of a failure.
struct TLoadResult {
    std::shared_ptr<const TImportedProjectAndBookings_Data> Data;
    QString Errore;
};
}  // namespace Frame_ImportedBooking_ListView_Unit_detail

namespace IBLV_D = Frame_ImportedBooking_ListView_Unit_detail;

TFrame_ImportedBooking_ListView::TFrame_ImportedBooking_ListView(QWidget* a_owner)
    : QWidget(a_owner), FRitorno(TKitRitorno::Crea(this)) {
    setObjectName(u"TFrame_ImportedBooking_ListView"_s + QString::number(++IBLV_D::GIstanze));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    FFilterSeason = new QWidget(this);
    FFilterSeason->setObjectName(u"rFilter_Season"_s);
    FFilterSeason->setAttribute(Qt::WA_StyledBackground, true);
    FFilterSeason->setStyleSheet(u"#rFilter_Season { background: #ECECEC; }"_s);
    auto* lSeason = new QHBoxLayout(FFilterSeason);
    lSeason->setContentsMargins(8, 6, 8, 6);
    lSeason->setSpacing(0);
    lSeason->addStretch(1);
    FPrev = IBLV_D::Segmento(FFilterSeason, u"sbtnListFilterPrevSeason"_s, u"border-top-left-radius: 6px; border-bottom-left-radius: 6px;"_s);
    FThis = IBLV_D::Segmento(FFilterSeason, u"sbtnListFilter_ThisSeason"_s, QString());
    FAll = IBLV_D::Segmento(FFilterSeason, u"sbtnListFilter_AllSeasons"_s, u"border-top-right-radius: 6px; border-bottom-right-radius: 6px;"_s);
    // The three buttons form a group of their own in every frame.
    auto* gruppo = new QButtonGroup(this);
    gruppo->setObjectName(u"GNSeasonYearFilterForBookingsList"_s + TQBX_GUIDHelper::NewGUID_AsString());
    gruppo->setExclusive(true);
    for (QToolButton* b : {FPrev, FThis, FAll}) {
        gruppo->addButton(b);
        lSeason->addWidget(b);
    }
    lSeason->addStretch(1);
    FAll->setText(u"Tutte"_s);
    root->addWidget(FFilterSeason);

    FFilters = new QWidget(this);
    FFilters->setObjectName(u"rFilters"_s);
    auto* lFiltri = new QVBoxLayout(FFilters);
    lFiltri->setContentsMargins(10, 4, 10, 4);
    FDueGiorni = new QCheckBox(u"Mostra solo permanenza 2 o più giorni "_s, FFilters);
    FDueGiorni->setObjectName(u"chkFilter_DueGiorniOPiu"_s);
    FOspiteNome = new QCheckBox(u"Mostra solo prenotazioni nominative"_s, FFilters);
    FOspiteNome->setObjectName(u"chkFilter_OspiteNome"_s);
    lFiltri->addWidget(FDueGiorni);
    lFiltri->addWidget(FOspiteNome);
    root->addWidget(FFilters);

    FLv = new TQBX_ListView(this);
    FLv->setObjectName(u"lv"_s);
    FLv->SetItemHeight(60);
    FLv->SetSearchVisible(true);
    FLv->setAlternatingRowColors(true);
    root->addWidget(FLv, 1);

    const auto stagione = [this](TImportBooking_List_SeasonFilter a_f) {
        return [this, a_f] { ButtonSeasonYearFilterClicked(a_f); };
    };
    connect(FPrev, &QToolButton::clicked, this, stagione(TImportBooking_List_SeasonFilter::iblsf_LastSeason));
    connect(FThis, &QToolButton::clicked, this, stagione(TImportBooking_List_SeasonFilter::iblsf_CurrentSeason));
    connect(FAll, &QToolButton::clicked, this, stagione(TImportBooking_List_SeasonFilter::iblsf_AllSeasons));
    const auto filtro = [this] {
        if (FNonRispondere > 0) return;
        TTimerOneShot::Start(60, this, [this] { ListViewUpdateAsync(); });
    };
    connect(FDueGiorni, &QCheckBox::toggled, this, filtro);
    connect(FOspiteNome, &QCheckBox::toggled, this, filtro);
    connect(FLv, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* a_item) { lvItemClick(a_item); });
}

TFrame_ImportedBooking_ListView::~TFrame_ImportedBooking_ListView() {
    FRitorno->Rilascia();
    FOnBookingClick = nullptr;
}

void TFrame_ImportedBooking_ListView::PrimaDiChiamareFree() {
    FRitorno->Rilascia();
    FOnBookingClick = nullptr;
    FPrevData.reset();
    FDictListViewRowTagBookingID.clear();
}

void TFrame_ImportedBooking_ListView::SetJSONFileNames(std::shared_ptr<const IImportPrevVersionLocalJSONFileNames> a_fileNames) {
    FJSONFileNamesFromParentView = std::move(a_fileNames);
}

std::shared_ptr<const IImportPrevVersionLocalJSONFileNames> TFrame_ImportedBooking_ListView::FileNames() const {
    if (FJSONFileNamesFromParentView) return FJSONFileNamesFromParentView;
    if (FPrevSeasonYear <= 0) return nullptr;
    return std::make_shared<TImportPrevEmbeddedVersionLocalJSONFileNames>(FPrevSeasonYear);
}

void TFrame_ImportedBooking_ListView::SetControlsEnabled(bool a_enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{FPrev, FThis, FAll, FDueGiorni, FOspiteNome, FLv}) w->setEnabled(a_enabled);
}

void TFrame_ImportedBooking_ListView::SelectFilter(TImportBooking_List_SeasonFilter a_filter) {
    FSelectedSeasonYearFilter = a_filter;
    FSelectedSeasonYearFilterValid = true;
    switch (a_filter) {
        case TImportBooking_List_SeasonFilter::iblsf_LastSeason: FPrev->setChecked(true); break;
        case TImportBooking_List_SeasonFilter::iblsf_CurrentSeason: FThis->setChecked(true); break;
        case TImportBooking_List_SeasonFilter::iblsf_AllSeasons: FAll->setChecked(true); break;
    }
}

void TFrame_ImportedBooking_ListView::ClearList() {
    FDictListViewRowTagBookingID.clear();
    FLv->Items()->Clear();
    SetListViewSearchEditFilter(FLv, QString());
}

void TFrame_ImportedBooking_ListView::Prepare(int32_t a_prevSeasonYear) {
    CheckMainThread();
    if (a_prevSeasonYear <= 0) throw Exception(u"Argument is null: PrevSeasonYear."_s);
    FPrevSeasonYearFromPrepare = a_prevSeasonYear;
    SetListViewSearchEditFilter(FLv, QString());
    {
        const TImportPrevEmbeddedVersionManager m(a_prevSeasonYear);
        FPrevSeasonYear = m.GetPrevSeasonYear();
        FCurrentSeasonYear = m.GetCurrentSeasonYear();
    }
    if (FJSONFileNamesFromParentView) FPrevSeasonYear = FJSONFileNamesFromParentView->GetPrevSeasonYear();
    FPrev->setText(QString::number(FPrevSeasonYear));
    FThis->setText(QString::number(FCurrentSeasonYear));
    SelectFilter(FSelectedSeasonYearFilterValid ? FSelectedSeasonYearFilter : TImportBooking_List_SeasonFilter::iblsf_LastSeason);
    // Both ticked; one refresh follows, the load's or the one below.
    ++FNonRispondere;
    FDueGiorni->setChecked(true);
    FOspiteNome->setChecked(true);
    --FNonRispondere;
    if (FPrevData)
        ListViewUpdateAsync();
    else
        LoadPrevDataFromJSONFilesThreadStartAsync();
}

void TFrame_ImportedBooking_ListView::Clear(bool a_freeData) {
    CheckMainThread();
    ClearList();
    if (a_freeData) FPrevData.reset();
}

void TFrame_ImportedBooking_ListView::LoadPrevDataFromJSONFilesThreadStartAsync() {
    if (FLoadPrevDataFromJSONFilesThreadExecuting) return;
    FLoadPrevDataFromJSONFilesThreadExecuting = true;
    ClearList();
    SetControlsEnabled(false);
    FPrevData.reset();
    const std::shared_ptr<const IImportPrevVersionLocalJSONFileNames> nomi = FileNames();
    QThreadPool::globalInstance()->start([ritorno = FRitorno, nomi, this] {
        auto esito = std::make_shared<IBLV_D::TLoadResult>();
        try {
            if (!nomi || !QFileInfo::exists(nomi->GetFilePathAndName_DatiJSON())) {
                esito->Errore =
                    u"Le prenotazioni della stagione precedente non sono state trovate oppure non sono state ancora importate.\n\n"
                    u"Per risolvere:\nUtilizzare la procedura di importazione delle prenotazioni della stagione precedente."_s;
            } else {
                auto data = std::make_shared<TImportedProjectAndBookings_Data>(nomi);
                (void)data->Project_Load();
                if (!data->Bookings_Load()) esito->Errore = data->FBookingList_ErrorText;
                esito->Data = std::move(data);
            }
        } catch (const std::exception& e) {
            esito->Data.reset();
            esito->Errore = QString::fromUtf8(e.what());
        }
        ritorno->Posta(u"ImportedBooking_ListView.Load"_s, [this, esito] {
            FLoadPrevDataFromJSONFilesThreadExecuting = false;
            FPrevData = esito->Data;
            if (!esito->Errore.isEmpty() || !FPrevData || !FPrevData->Bookings()) {
                QString t = u"Si è verificato un errore durante la lettura dei dati importati dalla versione precedente.\n\n"_s;
                if (!FPrevData)
                    t += u"  Nessun dato importato è stato caricato.\n"_s;
                else if (!FPrevData->Bookings())
                    t += u"  Le prenotazioni importate non sono state caricate.\n"_s;
                t += esito->Errore;
                TImpostazioni_Ui::Messaggio(t);
            }
            SetControlsEnabled(true);
            ListViewUpdateAsync();
        });
    });
}

void TFrame_ImportedBooking_ListView::ListViewUpdateAsync() {
    CheckMainThread();
    TBookingsFilter filtro;
    if (FSelectedSeasonYearFilterValid) {
        switch (FSelectedSeasonYearFilter) {
            case TImportBooking_List_SeasonFilter::iblsf_AllSeasons: filtro.FSeasonYear = 0; break;
            case TImportBooking_List_SeasonFilter::iblsf_LastSeason: filtro.FSeasonYear = FPrevSeasonYear; break;
            case TImportBooking_List_SeasonFilter::iblsf_CurrentSeason: filtro.FSeasonYear = FCurrentSeasonYear; break;
            default: throw Exception(Format(u"Not implemented. Filter: %d."_s, {int32_t(FSelectedSeasonYearFilter)}));
        }
    }
    filtro.FTwoOrMoreDays = FDueGiorni->isChecked();
    filtro.FGuestNameMustExists = FOspiteNome->isChecked();
    SetControlsEnabled(false);
    const int numero = ++FRefreshNumero;
    ++FRefreshInCorso;
    QThreadPool::globalInstance()->start([ritorno = FRitorno, dati = FPrevData, filtro, numero, this] {
        auto righe = std::make_shared<std::vector<TListViewBookingRowViewModel>>();
        try {
            if (dati)
                *righe = TListViewBookingRowViewModelFactory::CreateRowsViewModels(
                    TBookingsFilterHelper::GetVisibleBookings(filtro, dati->Bookings()));
        } catch (const std::exception&) {
            righe->clear();
        }
        ritorno->Posta(u"ImportedBooking_ListView.Update"_s, [this, righe, numero] {
            --FRefreshInCorso;
            // The controls come back when nothing is left running.
            if (FRefreshInCorso == 0 && !FLoadPrevDataFromJSONFilesThreadExecuting) SetControlsEnabled(true);
            if (numero != FRefreshNumero) return;  // a later refresh fills the list
            FDictListViewRowTagBookingID.clear();
            FLv->BeginUpdate();
            FLv->Items()->Clear();
            for (const TListViewBookingRowViewModel& r : *righe) {
                const int tag = int(FDictListViewRowTagBookingID.size()) + 1;
                FDictListViewRowTagBookingID.insert(tag, r.FBookingID);
                TQBX_ListViewItem* item = FLv->Items()->Add();
                item->SetTag(tag);
                item->SetText(r.FFirstLine);
                item->SetDetail(r.FSecondLine);
            }
            FLv->EndUpdate();
        });
    });
}

void TFrame_ImportedBooking_ListView::ButtonSeasonYearFilterClicked(TImportBooking_List_SeasonFilter a_filter) {
    if (FSelectedSeasonYearFilterValid && FSelectedSeasonYearFilter == a_filter) {
        SelectFilter(a_filter);  // the button stays pressed
        return;
    }
    TTimerOneShot::Start(60, this, [this, a_filter] {
        SelectFilter(a_filter);
        ListViewUpdateAsync();
    });
}

void TFrame_ImportedBooking_ListView::lvItemClick(TQBX_ListViewItem* a_item) {
    if (!a_item || a_item->IsHeaderOrFooter() || a_item->Tag() <= 0 || FListViewItemClickTimerExecuting) return;
    FListViewItemClickTimerExecuting = true;
    const int tag = int(a_item->Tag());
    TTimerOneShot::Start(80, this, [this, tag] {
        FListViewItemClickTimerExecuting = false;
        const QString id = FDictListViewRowTagBookingID.value(tag);
        if (!id.isEmpty()) ListViewRowClicked(id);
    });
}

void TFrame_ImportedBooking_ListView::ListViewRowClicked(const QString& a_bookingId) {
    QThreadPool::globalInstance()->start([ritorno = FRitorno, dati = FPrevData, a_bookingId, this] {
        const TPrenotazione* po = nullptr;
        QString testo;
        try {
            po = dati && dati->Bookings() ? dati->Bookings()->Find(a_bookingId) : nullptr;
            if (po) testo = TImportedBooking_DisplayTextHelper::GetText(dati.get(), po);
        } catch (const std::exception& e) {
            po = nullptr;
            testo = QString::fromUtf8(e.what());
        }
        ritorno->Posta(u"ImportedBooking_ListView.RowClicked"_s, [this, dati, po, testo] {
            if (!po) {
                TImpostazioni_Ui::Messaggio(u"Errore: Scheda non trovata"_s);
                return;
            }
            if (FOnBookingClick) FOnBookingClick(po);
            TImpostazioni_Ui::Messaggio(testo);
        });
    });
}
