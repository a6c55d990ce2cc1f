/*
 * Shows the logs on two stacked pages: page 0 lists them and page 1 holds the text of one. Prepara
 * resets the view and starts a listing; a tap then finds the row's path in
 * FDict_RowIndex_FileName, and page 1 comes up once that file has been read. Disk work sits in the
 * first function given to SuTask, while the second applies the outcome to the widgets and lowers
 * FLavori, the count of jobs under way. FLettura numbers the listings, so that a late result from
 * an older one is dropped. A deletion ends in a new listing.
 */
#include "UI/CacheLocale/Frame_Progetto_SyncLogHistory_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/CacheLocale/CacheLocale_UI_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/FMX_Utilita_Unit.h"
#include "CacheDeiDatiSulServer/Progetto_SyncLogHistory_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Progetto_SyncLogHistory_Unit_detail {
// Without a dialog service the message is dropped, so callers need no test of their own.
void Messaggio(const QString& a_testo) {
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_testo);
}
// Carries one read from the task to the widgets. Testo is the log when Ok is true and the error
// text when it is false, so it can be displayed either way.
struct TLettura {
    bool Ok = false;
    QString Testo;
};
}  // namespace Frame_Progetto_SyncLogHistory_Unit_detail

namespace FPSL_D = Frame_Progetto_SyncLogHistory_Unit_detail;

TFrame_Progetto_SyncLogHistory::TFrame_Progetto_SyncLogHistory(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"TFrame_Progetto_SyncLogHistory"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_Progetto_SyncLogHistory{background:#FFFFFF;}"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    tc = new QStackedWidget(this);
    lay->addWidget(tc);

    auto* tiList = new QWidget(tc);
    auto* ll = new QVBoxLayout(tiList);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->setSpacing(0);
    const cachelocale_ui::TBarra barra = cachelocale_ui::NuovaBarra(tiList, u"sbtnList_ToolbarBack"_s);
    sbtnList_ToolbarBack = barra.Sinistro;
    lblList_ToolbarTitle = barra.Titolo;
    barra.Riga->addSpacing(sbtnList_ToolbarBack->sizeHint().width());
    ll->addWidget(barra.Barra);
    // The row's layout comes back through lc, which can be used only after this call.
    QHBoxLayout* lc = nullptr;
    QWidget* comandi = cachelocale_ui::NuovaBarraComandi(tiList, lc);
    // The caption stays empty until Prepara sets the translated one.
    sbtnList_DeleteAll = cachelocale_ui::NuovoPulsante(comandi, u"sbtnList_DeleteAll"_s, QString(), 0xFFE53935);
    sbtnList_CopyAll = cachelocale_ui::NuovoPulsante(comandi, u"sbtnList_CopyAll"_s, u"Copia tutti"_s);
    lc->addWidget(sbtnList_DeleteAll);
    lc->addStretch();
    lc->addWidget(sbtnList_CopyAll);
    ll->addWidget(comandi);
    lvList = cachelocale_ui::NuovaLista(tiList, u"lvList"_s);
    ll->addWidget(lvList, 1);
    // The order of the two addWidget calls on tc fixes the page numbers: the list must go in first
    // to be index 0, the log second to be index 1.
    tc->addWidget(tiList);

    auto* tiDetail = new QWidget(tc);
    auto* ld = new QVBoxLayout(tiDetail);
    ld->setContentsMargins(0, 0, 0, 0);
    ld->setSpacing(0);
    const cachelocale_ui::TBarra bd = cachelocale_ui::NuovaBarra(tiDetail, u"sbtnDetail_ToolbarBack"_s);
    sbtnDetail_ToolbarBack = bd.Sinistro;
    lblDetail_ToolbarTitle = bd.Titolo;
    SpeedButton1 = cachelocale_ui::NuovoPulsante(bd.Barra, u"SpeedButton1"_s, u"Copia"_s);
    bd.Riga->addWidget(SpeedButton1);
    ld->addWidget(bd.Barra);
    memoLog = new QPlainTextEdit(tiDetail);
    memoLog->setObjectName(u"memoLog"_s);
    memoLog->setReadOnly(true);
    memoLog->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ld->addWidget(memoLog, 1);
    tc->addWidget(tiDetail);

    // A child of the frame, outside its layout and both pages; it is shown only while the logs are
    // being deleted.
    rAttesa = new cachelocale_ui::TAttesa(this);
    connect(sbtnList_ToolbarBack, &QPushButton::clicked, this, [this] { sbtnList_ToolbarBackClick(); });
    connect(sbtnList_DeleteAll, &QPushButton::clicked, this, [this] { sbtnList_DeleteAllClick(); });
    connect(sbtnList_CopyAll, &QPushButton::clicked, this, [this] { sbtnList_CopyAllClick(); });
    connect(sbtnDetail_ToolbarBack, &QPushButton::clicked, this, [this] { sbtnDetail_ToolbarBackClick(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(lvList, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_item) { lvListItemClick(lvList->row(a_item)); });
}

// The owner may have called PrimaDiChiamareFree already; a second run only clears what is empty
// and raises the counter again.
TFrame_Progetto_SyncLogHistory::~TFrame_Progetto_SyncLogHistory() { PrimaDiChiamareFree(); }

// Can be called again to reuse the view. FOnClosing in particular is cleared nowhere else, so
// without this reset the back button would stay dead after its first use.
void TFrame_Progetto_SyncLogHistory::Prepara() {
    CheckMainThread();
    FDict_RowIndex_FileName.clear();
    sbtnList_ToolbarBack->setText(TTraduci::Id(2119));
    lblList_ToolbarTitle->setText(TTraduci::Id(2120));
    sbtnList_DeleteAll->setText(TTraduci::Id(2121));
    sbtnDetail_ToolbarBack->setText(TTraduci::Id(2122));
    FOnClosing = false;
    FTabTransitionRunning = false;
    rAttesa->Nascondi();
    tc->setCurrentIndex(0);
    CaricaElenco();
}

// Each call takes a new number and the result is used only if that number is still current. With
// two calls in a row numbered 1 and 2, the result of 1 finds FLettura at 2 and is discarded,
// whichever finishes first.
void TFrame_Progetto_SyncLogHistory::CaricaElenco() {
    const int lettura = ++FLettura;
    ++FLavori;
    cachelocale_ui::SuTask<TLista>(
        this, u"[SyncLog] Elenco"_s, [] { return TLista(TProgetto_LogFile_List::GetCommonDBBACK_For()); },
        [this, lettura](TLista a_lista) {
            // Lowered before the number is tested, as a dropped result ends a job too; otherwise
            // LavoroInCorso would stay true.
            --FLavori;
            if (lettura != FLettura) return;
            FBackupDisponibiliList = std::move(a_lista);
            FBackupDisponibiliCount = FBackupDisponibiliList ? int32_t(FBackupDisponibiliList->size()) : 0;
            // Emptied here as well as in Prepara, because a reload after a deletion comes straight
            // to CaricaElenco. If 5 logs became 2, keys 2 to 4 would otherwise keep their old
            // paths.
            FDict_RowIndex_FileName.clear();
            TCacheLocale_Righe righe;
            if (FBackupDisponibiliList) {
                int n = 0;
                for (const auto& item : *FBackupDisponibiliList) {
                    // The key is the row index from 0 and the number shown starts at 1: the first
                    // log is stored under 0, then ++n passes 1 to RigaTesto.
                    FDict_RowIndex_FileName.insert(n, item->FFullPathAndName);
                    righe << TCacheLocale_Riga::Item(TProgetto_SyncLogHistory::RigaTesto(++n, *item), QString());
                }
            }
            cachelocale_ui::RiempiLista(lvList, righe);
            sbtnList_DeleteAll->setEnabled(FBackupDisponibiliCount > 0);
            sbtnList_CopyAll->setEnabled(FBackupDisponibiliCount > 0);
        });
}

QStringList TFrame_Progetto_SyncLogHistory::RigheTesti() const {
    QStringList l;
    for (int i = 0; i < lvList->count(); ++i) l << lvList->item(i)->text();
    return l;
}

int TFrame_Progetto_SyncLogHistory::PaginaCorrente() const { return tc->currentIndex(); }
QString TFrame_Progetto_SyncLogHistory::TestoLog() const { return memoLog->toPlainText(); }

void TFrame_Progetto_SyncLogHistory::sbtnList_ToolbarBackClick() {
    CheckMainThread();
    if (FOnClosing) return;
    FOnClosing = true;
    // The callback is tested when the timer fires, since PrimaDiChiamareFree may have cleared it
    // during the 100 ms.
    TTimerOneShot::Start(100, this, [this] {
        if (OnBackButtonClick) OnBackButtonClick();
    });
}

void TFrame_Progetto_SyncLogHistory::lvListItemClick(int a_row) {
    CheckMainThread();
    // Rows without a path are ignored. FApriInCorso stays set from the tap until the log is on
    // screen, so a second tap cannot start another read.
    if (FApriInCorso || !FDict_RowIndex_FileName.contains(a_row)) return;
    FApriInCorso = true;
    // The path is taken at the tap, as a listing that ends within the 80 ms could give the row to
    // another file.
    const QString file = FDict_RowIndex_FileName.value(a_row);
    TTimerOneShot::Start(80, this, [this, file] { MostraLog(file); });
}

void TFrame_Progetto_SyncLogHistory::MostraLog(const QString& a_file) {
    lblDetail_ToolbarTitle->clear();
    ++FLavori;
    cachelocale_ui::SuTask<FPSL_D::TLettura>(
        this, u"[SyncLog] Mostra"_s,
        [a_file] {
            FPSL_D::TLettura r;
            QString errore;
            r.Ok = TProgetto_SyncLogHistory::LeggiLog(a_file, r.Testo, errore);
            // A failed read still opens page 1, with the error in place of the log.
            if (!r.Ok) r.Testo = errore;
            return r;
        },
        [this](FPSL_D::TLettura a_r) {
            --FLavori;
            memoLog->setPlainText(a_r.Testo);
            tc->setCurrentIndex(1);
            FApriInCorso = false;
        });
}

void TFrame_Progetto_SyncLogHistory::sbtnDetail_ToolbarBackClick() {
    CheckMainThread();
    if (FTabTransitionRunning) return;
    FTabTransitionRunning = true;
    TTimerOneShot::Start(100, this, [this] {
        tc->setCurrentIndex(0);
        FTabTransitionRunning = false;
    });
}

void TFrame_Progetto_SyncLogHistory::SpeedButton1Click() {
    CheckMainThread();
    // The confirmation appears only if the clipboard took the text.
    if (StringToClipboard(memoLog->toPlainText())) FPSL_D::Messaggio(TTraduci::Id(2882));
}

void TFrame_Progetto_SyncLogHistory::sbtnList_CopyAllClick() {
    CheckMainThread();
    if (FCopiaInCorso || !FBackupDisponibiliList || FBackupDisponibiliList->empty()) return;
    FCopiaInCorso = true;
    ++FLavori;
    // The logs on disk now, which a run since the list was filled may have changed.
    cachelocale_ui::SuTask<QString>(
        this, u"[SyncLog] Copia tutti"_s,
        [] {
            const TLista lista(TProgetto_LogFile_List::GetCommonDBBACK_For());
            return lista ? TProgetto_SyncLogHistory::TestoDiTuttiILog(*lista) : QString();
        },
        [this](QString a_testo) {
            --FLavori;
            FCopiaInCorso = false;
            // If no logs are left on disk the text is empty; the clipboard then keeps its content
            // and no message appears.
            if (!a_testo.isEmpty() && StringToClipboard(a_testo)) FPSL_D::Messaggio(TTraduci::Id(2882));
        });
}

void TFrame_Progetto_SyncLogHistory::sbtnList_DeleteAllClick() {
    CheckMainThread();
    EliminaTutti_ChiediConferma();
}

void TFrame_Progetto_SyncLogHistory::EliminaTutti_ChiediConferma() {
    if (FEliminaInCorso || FBackupDisponibiliCount <= 0 || !FBackupDisponibiliList) return;
    // Set before the question, so that a call arriving while it is open returns at once. A refusal
    // or a missing dialog service clears it again.
    FEliminaInCorso = true;
    auto d = TDialogService::Get();
    if (!d || !d->ChiediSiNo(TProgetto_SyncLogHistory::DomandaEliminaTutti(FBackupDisponibiliCount))) {
        FEliminaInCorso = false;
        return;
    }
    rAttesa->Mostra();
    ++FLavori;
    // The task holds its own share of the list, which stays alive even if a new listing or
    // PrimaDiChiamareFree replaces the member meanwhile.
    const TLista lista = FBackupDisponibiliList;
    cachelocale_ui::SuTask<bool>(
        this, u"[SyncLog] Elimina tutti"_s,
        [lista] {
            TProgetto_LogFile_List::EliminaTutti(lista.get());
            return true;
        },
        [this](bool) {
            --FLavori;
            rAttesa->Nascondi();
            FEliminaInCorso = false;
            // The list is read again whatever the outcome, so a log still on disk would reappear.
            CaricaElenco();
        });
}

void TFrame_Progetto_SyncLogHistory::PrimaDiChiamareFree() {
    OnBackButtonClick = nullptr;
    FBackupDisponibiliList.reset();
    FDict_RowIndex_FileName.clear();
    // Makes a listing still under way outdated, so its result no longer fills the list.
    ++FLettura;
}
