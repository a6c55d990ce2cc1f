#include "UI/Importa_DaV2019_AV2020/FrameDetectedPrevApps_Unit.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QThreadPool>
#include <QUrl>
#include <QVBoxLayout>
#include <atomic>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "CacheDeiDatiSulServer/CfgImportPrevData_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Impostazioni/Impostazioni_Pagine_Unit.h"
#include "UI/Kit/KitRitorno_Unit.h"
#include "UI/Kit/TQBX_RettangoloSemitrasparenteDiAttesa_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace FrameDetectedPrevApps_Unit_detail {

std::atomic<int> GAttesaMinimaMs{2000};

bool CartellaEsiste(const QString& a_path) { return !a_path.isEmpty() && QFileInfo(a_path).isDir(); }

QFont Semibold(QFont a_f, int a_size = 0) {
    a_f.setWeight(QFont::DemiBold);
    if (a_size > 0) a_f.setPointSize(a_size);
    return a_f;
}

// The three row images: embedded data (green), kept on a server (blue), undetermined (red).
QPixmap Immagine(int a_index) {
    static const QColor colori[] = {QColor(0x2E, 0xA0, 0x43), QColor(0x1E, 0x90, 0xFF), QColor(0xD9, 0x3A, 0x2E)};
    QPixmap p(28, 28);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(colori[qBound(0, a_index, 2)]);
    g.setPen(Qt::NoPen);
    g.drawEllipse(QRectF(2, 2, 24, 24));
    g.setPen(QPen(Qt::white, 2.5));
    if (a_index == 0) {
        g.drawPolyline(QPolygonF({QPointF(8, 14.5), QPointF(12.5, 19), QPointF(20, 10)}));
    } else if (a_index == 1) {
        g.drawRect(QRectF(9, 8, 10, 12));
        g.drawLine(QPointF(9, 14), QPointF(19, 14));
    } else {
        g.drawLine(QPointF(14, 8), QPointF(14, 16));
        g.drawPoint(QPointF(14, 20));
    }
    return p;
}

QString StatoParola(const TDetectedPreviousVersion& a_e) {
    if (!CartellaEsiste(a_e.GetAppPath())) return u"Non installato"_s;
    switch (a_e.GetUseEmbeddedDB()) {
        case TAppUseEmbeddedDBDetectionResult::aedbr_Yes: return u"Disponibile"_s;
        case TAppUseEmbeddedDBDetectionResult::aedbr_No: return u"Non disponibile"_s;
        case TAppUseEmbeddedDBDetectionResult::aedbr_Error: return u"Non determinato"_s;
    }
    throw Exception(Format(u"Not implemented: UseEmbeddedDB: %d."_s, {int32_t(a_e.GetUseEmbeddedDB())}));
}

int IndiceImmagine(TAppUseEmbeddedDBDetectionResult a_r) {
    switch (a_r) {
        case TAppUseEmbeddedDBDetectionResult::aedbr_Yes: return 0;
        case TAppUseEmbeddedDBDetectionResult::aedbr_No: return 1;
        case TAppUseEmbeddedDBDetectionResult::aedbr_Error: return 2;
    }
    throw Exception(Format(u"Not implemented: UseEmbeddedDB: %d."_s, {int32_t(a_r)}));
}

QLabel* Etichetta(QWidget* a_parent, const QString& a_testo, const QString& a_nome = QString()) {
    auto* l = new QLabel(a_testo, a_parent);
    if (!a_nome.isEmpty()) l->setObjectName(a_nome);
    l->setWordWrap(true);
    return l;
}

// The season stored in the import configuration; 0 when the file has none.
int32_t AnnoConfigurato() {
    const std::unique_ptr<ICfgImportPrevDataRepository> repo = TCfgImportPrevDataFileRepositoryFactory::CreateRepository();
    const std::shared_ptr<ICfgImportPrevData> cfg = repo ? repo->Load() : nullptr;
    return cfg ? cfg->GetPrevSeasonYear() : 0;
}

}  // namespace FrameDetectedPrevApps_Unit_detail

namespace FDPA_D = FrameDetectedPrevApps_Unit_detail;

int TFrameDetectedPrevApps::MinimumWaitMs() { return FDPA_D::GAttesaMinimaMs.load(); }
void TFrameDetectedPrevApps::SetMinimumWaitMs(int a_ms) { FDPA_D::GAttesaMinimaMs = qMax(0, a_ms); }

TFrameDetectedPrevApps::TFrameDetectedPrevApps(QWidget* a_owner) : QWidget(a_owner), FRitorno(TKitRitorno::Crea(this)) {
    setObjectName(u"TFrameDetectedPrevApps"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);

    FWaitView = new QWidget(this);
    FWaitView->setObjectName(u"lyWaitView"_s);
    auto* lw = new QVBoxLayout(FWaitView);
    lw->addStretch(1);
    FWaitIndicator = new TKitIndicatoreAttivita(FWaitView);
    FWaitIndicator->setObjectName(u"AniIndicatorWaitView"_s);
    FWaitIndicator->setFixedSize(40, 40);
    lw->addWidget(FWaitIndicator, 0, Qt::AlignHCenter);
    auto* lblWait = FDPA_D::Etichetta(FWaitView, u"Determino le installazioni precedenti.."_s);
    lblWait->setAlignment(Qt::AlignCenter);
    lw->addWidget(lblWait);
    lw->addStretch(2);

    FNoPrevAppsView = new QWidget(this);
    FNoPrevAppsView->setObjectName(u"lyNoPrevAppsView"_s);
    auto* ln = new QVBoxLayout(FNoPrevAppsView);
    ln->addStretch(1);
    auto* img = new QLabel(FNoPrevAppsView);
    img->setObjectName(u"ImageNoPrevAppsView"_s);
    img->setPixmap(FDPA_D::Immagine(2).scaled(56, 56, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ln->addWidget(img, 0, Qt::AlignHCenter);
    auto* lblNo = FDPA_D::Etichetta(FNoPrevAppsView, u"Non è stata trovata nessuna installazione precedente."_s);
    lblNo->setAlignment(Qt::AlignCenter);
    ln->addWidget(lblNo);
    ln->addStretch(2);

    FPrevAppsView = new QWidget(this);
    FPrevAppsView->setObjectName(u"lyPrevAppsView"_s);
    auto* lp = new QVBoxLayout(FPrevAppsView);
    lp->setContentsMargins(8, 8, 8, 8);
    auto* header = FDPA_D::Etichetta(FPrevAppsView, u"Installazioni precedenti"_s, u"txtPrevAppsViewHeader"_s);
    header->setFont(FDPA_D::Semibold(header->font(), 14));
    lp->addWidget(header);
    FLv = new QListWidget(FPrevAppsView);
    FLv->setObjectName(u"lvPrevApps"_s);
    FLv->setSelectionMode(QAbstractItemView::NoSelection);
    FLv->setAlternatingRowColors(true);
    lp->addWidget(FLv, 1);

    for (QWidget* w : {FWaitView, FNoPrevAppsView, FPrevAppsView}) root->addWidget(w);
    Present(TPresentedView::pvWaitView);
}

TFrameDetectedPrevApps::~TFrameDetectedPrevApps() {
    FRitorno->Rilascia();
    FOnSelectedPrevAppProc = nullptr;
}

void TFrameDetectedPrevApps::Present(TPresentedView a_view) {
    FPresentedView = a_view;
    FWaitView->setVisible(a_view == TPresentedView::pvWaitView);
    FWaitIndicator->setEnabled(a_view == TPresentedView::pvWaitView);
    FNoPrevAppsView->setVisible(a_view == TPresentedView::pvNoPrevAppsView);
    FPrevAppsView->setVisible(a_view == TPresentedView::pvPrevAppsList);
}

void TFrameDetectedPrevApps::Prepare() {
    CheckMainThread();
    FDictRowIndexCanImport.clear();
    FDictRowIndexSeasonYear.clear();
    FRowImage.clear();
    FLv->setUpdatesEnabled(false);
    FLv->clear();
    FLv->setUpdatesEnabled(true);
    Present(TPresentedView::pvWaitView);
    const int numero = ++FPrepareNumero;
    const int attesa = MinimumWaitMs();
    QThreadPool::globalInstance()->start([ritorno = FRitorno, numero, attesa, this] {
        QElapsedTimer t;
        t.start();
        int32_t anno = 0;
        IDetectedPreviousVersionList list;
        QString errore;
        try {
            anno = FDPA_D::AnnoConfigurato();
            list = TDetectedPreviousVersionController::Detect(0);
        } catch (const std::exception& e) {
            errore = ExceptionMessageText(e);
        }
        const int resto = qMax(1, attesa - int(t.elapsed()));
        ritorno->Posta(u"DetectedPrevApps.Prepare"_s, [this, numero, anno, list, errore, resto] {
            // The wait view stays for the rest of the shortest wait, without blocking anyone.
            TTimerOneShot::Start(uint32_t(resto), this, [this, numero, anno, list, errore] {
                if (numero != FPrepareNumero) return;  // a later Prepare fills the list
                FDetectedPreviousVersionList = list;
                FAlreadySelectedPrevSeasonYear = anno;
                if (!errore.isEmpty()) TImpostazioni_Ui::Messaggio(errore);
                FillList();
            });
        });
    });
}

void TFrameDetectedPrevApps::FillList() {
    CheckMainThread();
    FDictRowIndexCanImport.clear();
    FDictRowIndexSeasonYear.clear();
    FRowImage.clear();
    FLv->setUpdatesEnabled(false);
    FLv->clear();
    if (FDetectedPreviousVersionList) {
        for (const IDetectedPreviousVersion& e : FDetectedPreviousVersionList->GetDetectedApps()) {
            if (!e) continue;
            const int row = FLv->count();
            const QString parola = FDPA_D::StatoParola(*e);
            const QString testo = FAlreadySelectedPrevSeasonYear > 0 && FAlreadySelectedPrevSeasonYear == e->GetSeasonYear()
                                      ? Format(u"%d *  -  %s"_s, {e->GetSeasonYear(), parola})
                                      : Format(u"%d  -  %s"_s, {e->GetSeasonYear(), parola});
            const int immagine = FDPA_D::IndiceImmagine(e->GetUseEmbeddedDB());
            const bool puo = e->GetUseEmbeddedDB() == TAppUseEmbeddedDBDetectionResult::aedbr_Yes;
            if (puo) {
                FDictRowIndexCanImport.insert(row, true);
                FDictRowIndexSeasonYear.insert(row, e->GetSeasonYear());
            }
            FRowImage.insert(row, immagine);

            auto* item = new QListWidgetItem(FLv);
            item->setData(Qt::UserRole, testo);
            auto* w = new QWidget(FLv);
            auto* l = new QHBoxLayout(w);
            l->setContentsMargins(8, 6, 8, 6);
            auto* img = new QLabel(w);
            img->setPixmap(FDPA_D::Immagine(immagine));
            l->addWidget(img);
            auto* testi = new QVBoxLayout();
            testi->setSpacing(2);
            auto* t1 = new QLabel(testo, w);
            t1->setFont(FDPA_D::Semibold(t1->font()));
            auto* t2 = new QLabel(e->GetAppPath(), w);
            t2->setStyleSheet(u"color: #707070;"_s);
            testi->addWidget(t1);
            testi->addWidget(t2);
            l->addLayout(testi, 1);
            // The row's text button: shown only on the rows that can be chosen.
            auto* b = new QPushButton(u"Seleziona"_s, w);
            b->setObjectName(u"btnSeleziona"_s);
            b->setFixedWidth(100);
            b->setCursor(Qt::PointingHandCursor);
            b->setVisible(puo);
            connect(b, &QPushButton::clicked, this, [this, row] { lvPrevAppsButtonClick(row); });
            l->addWidget(b);
            item->setSizeHint(QSize(0, 58));
            FLv->setItemWidget(item, w);
        }
    }
    FLv->setUpdatesEnabled(true);
    Present(FLv->count() > 0 ? TPresentedView::pvPrevAppsList : TPresentedView::pvNoPrevAppsView);
}

QString TFrameDetectedPrevApps::RowText(int a_row) const {
    const QListWidgetItem* i = FLv->item(a_row);
    return i ? i->data(Qt::UserRole).toString() : QString();
}

int TFrameDetectedPrevApps::RowImageIndex(int a_row) const { return FRowImage.value(a_row, -1); }

QPushButton* TFrameDetectedPrevApps::RowButton(int a_row) const {
    QListWidgetItem* i = FLv->item(a_row);
    QWidget* w = i ? FLv->itemWidget(i) : nullptr;
    return w ? w->findChild<QPushButton*>(u"btnSeleziona"_s) : nullptr;
}

void TFrameDetectedPrevApps::lvPrevAppsButtonClick(int a_row) {
    const int32_t anno = FDictRowIndexSeasonYear.value(a_row, 0);
    if (anno <= 0 || !FDetectedPreviousVersionList) return;
    const IDetectedPreviousVersion e = FDetectedPreviousVersionList->GetByYear(anno);
    // The choice relies on the detection's own record of the folder.
    if (!e || e->GetUseEmbeddedDB() != TAppUseEmbeddedDBDetectionResult::aedbr_Yes || !e->GetDirectoryExists()) return;
    const QString cartella = e->GetAppPath();
    TTimerOneShot::Start(100, this, [this, anno, cartella] {
        FSelectedAppYear = anno;
        FSelectedAppPath = cartella;
        if (FOnSelectedPrevAppProc) FOnSelectedPrevAppProc(anno, cartella);
    });
}

// ---------------------------------------------------------------------------------------------

TFrameSelectedPrevApp::TFrameSelectedPrevApp(QWidget* a_owner) : QWidget(a_owner), FRitorno(TKitRitorno::Crea(this)) {
    setObjectName(u"TFrameSelectedPrevApp"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    auto* header = FDPA_D::Etichetta(this, u"Installazione precedente selezionata"_s, u"txtSelectedPrevAppViewHeader"_s);
    header->setFont(FDPA_D::Semibold(header->font(), 14));
    root->addWidget(header);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    const auto riga = [&](int a_r, const QString& a_caption, const QString& a_nome) {
        auto* c = FDPA_D::Etichetta(this, a_caption);
        c->setStyleSheet(u"color: #707070;"_s);
        grid->addWidget(c, a_r, 0, Qt::AlignTop);
        auto* v = FDPA_D::Etichetta(this, QString(), a_nome);
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(v, a_r, 1);
        return v;
    };
    FAppYear = riga(0, u"Stagione"_s, u"txtAppYear"_s);
    FAppPath = riga(1, u"Percorso"_s, u"txtAppPath"_s);
    FBtnOpenFolder = new QPushButton(u"Apri"_s, this);
    FBtnOpenFolder->setObjectName(u"btnOpenFolder"_s);
    FBtnOpenFolder->setCursor(Qt::PointingHandCursor);
    grid->addWidget(FBtnOpenFolder, 1, 2, Qt::AlignTop);
    FFolderExists = riga(2, u"Disponibile"_s, u"txtPrevAppFolderExists"_s);
    FUseLocalDB = riga(3, u"Database locale"_s, u"txtPrevAppUseLocalDB"_s);
    grid->setColumnStretch(1, 1);
    root->addLayout(grid);
    root->addSpacing(16);

    FBtnImport = new QPushButton(u"IMPORTA"_s, this);
    FBtnImport->setObjectName(u"btnImportStart"_s);
    FBtnImport->setMinimumHeight(40);
    FBtnImport->setCursor(Qt::PointingHandCursor);
    FBtnImport->setStyleSheet(u"QPushButton { background: #1E90FF; color: white; border-radius: 6px; font-weight: 600; }"
                              u"QPushButton:disabled { background: #A0C8F0; }"_s);
    root->addWidget(FBtnImport);
    FBtnSelect = new QPushButton(u"Modifica"_s, this);
    FBtnSelect->setObjectName(u"btnSelectPrevApp"_s);
    FBtnSelect->setFont(FDPA_D::Semibold(FBtnSelect->font()));
    FBtnSelect->setMinimumHeight(36);
    FBtnSelect->setCursor(Qt::PointingHandCursor);
    root->addWidget(FBtnSelect);
    root->addStretch(1);

    connect(FBtnSelect, &QPushButton::clicked, this, [this] { btnSelectPrevAppClick(); });
    connect(FBtnOpenFolder, &QPushButton::clicked, this, [this] { btnOpenFolderClick(); });
    connect(FBtnImport, &QPushButton::clicked, this, [this] { btnImportStartClick(); });
}

TFrameSelectedPrevApp::~TFrameSelectedPrevApp() {
    FRitorno->Rilascia();
    FOnSelectPrevAppFromList = nullptr;
    FOnImportClick = nullptr;
}

void TFrameSelectedPrevApp::Prepare() {
    CheckMainThread();
    FSelectPrevAppClickRunning = false;
    FImportClickRunning = false;
    FReady = false;
    for (QLabel* l : {FAppYear, FAppPath, FFolderExists, FUseLocalDB}) l->clear();
    FBtnOpenFolder->setEnabled(false);
    FBtnSelect->setEnabled(false);
    const int numero = ++FPrepareNumero;
    QThreadPool::globalInstance()->start([ritorno = FRitorno, numero, this] {
        std::shared_ptr<ICfgImportPrevData> cfg;
        IDetectedPreviousVersion det;
        QString errore;
        try {
            const std::unique_ptr<ICfgImportPrevDataRepository> repo = TCfgImportPrevDataFileRepositoryFactory::CreateRepository();
            cfg = repo ? repo->Load() : nullptr;
            if (cfg && cfg->GetPrevSeasonYear() > 0) det = TDetectedPreviousVersionController::DetectOnePrevYear(cfg->GetPrevSeasonYear());
        } catch (const std::exception& e) {
            errore = ExceptionMessageText(e);
        }
        ritorno->Posta(u"SelectedPrevApp.Prepare"_s, [this, numero, cfg, det, errore] {
            if (numero != FPrepareNumero) return;
            FCfgImportPrevData = cfg;
            FDetectedPreviousVersion = det;
            const bool anno = cfg && cfg->GetPrevSeasonYear() > 0;
            FAppYear->setText(anno ? QString::number(cfg->GetPrevSeasonYear()) : u"Non selezionato."_s);
            const QString cartella = anno ? cfg->GetPrevSeasonAppPath() : QString();
            FAppPath->setText(cartella);
            FBtnOpenFolder->setEnabled(!cartella.isEmpty());
            FFolderExists->setText(!anno ? u"Informazioni non disponibili."_s
                                         : (FDPA_D::CartellaEsiste(cartella) ? u"Si"_s : u"No"_s));
            if (!det) {
                FUseLocalDB->setText(u"Informazioni non disponibili."_s);
            } else {
                switch (det->GetUseEmbeddedDB()) {
                    case TAppUseEmbeddedDBDetectionResult::aedbr_Yes: FUseLocalDB->setText(u"Si"_s); break;
                    case TAppUseEmbeddedDBDetectionResult::aedbr_No: FUseLocalDB->setText(u"No"_s); break;
                    case TAppUseEmbeddedDBDetectionResult::aedbr_Error: FUseLocalDB->setText(u"Non determinato"_s); break;
                    default:
                        throw Exception(Format(u"Not implemented. UseEmbeddedDB %d."_s, {int32_t(det->GetUseEmbeddedDB())}));
                }
            }
            FBtnSelect->setEnabled(true);
            FReady = true;
            if (!errore.isEmpty()) TImpostazioni_Ui::Messaggio(errore);
        });
    });
}

void TFrameSelectedPrevApp::btnSelectPrevAppClick() {
    if (FSelectPrevAppClickRunning) return;
    FSelectPrevAppClickRunning = true;
    TTimerOneShot::Start(100, this, [this] {
        FBtnSelect->clearFocus();
        try {
            if (FOnSelectPrevAppFromList) FOnSelectPrevAppFromList();
        } catch (...) {
            FSelectPrevAppClickRunning = false;
            throw;
        }
        FSelectPrevAppClickRunning = false;
    });
}

void TFrameSelectedPrevApp::btnOpenFolderClick() {
    if (FSelectPrevAppClickRunning) return;
    FSelectPrevAppClickRunning = true;
    const QString cartella = FCfgImportPrevData ? FCfgImportPrevData->GetPrevSeasonAppPath() : QString();
    if (cartella.isEmpty()) {
        FSelectPrevAppClickRunning = false;
        return;
    }
    TTimerOneShot::Start(100, this, [this, cartella] {
        FBtnOpenFolder->clearFocus();
        QDesktopServices::openUrl(QUrl::fromLocalFile(cartella));
        FSelectPrevAppClickRunning = false;
    });
}

QString TFrameSelectedPrevApp::ImportCheckMessage() const {
    using R = TAppUseEmbeddedDBDetectionResult;
    if (!FCfgImportPrevData) return u"Nessuna informazione sulla versione da importare."_s;
    const int32_t anno = FCfgImportPrevData->GetPrevSeasonYear();
    if (anno <= 0) return u"Versione da importare non selezionata."_s;
    if (!FDetectedPreviousVersion) return u"Nessuna informazione sul tipo di connessione utilizzato dalla versione da importare."_s;
    if (anno != FDetectedPreviousVersion->GetSeasonYear())
        return Format(u"Versione da importare: anni non compatibili. Selezionato: %d, rilevato: %d."_s,
                      {anno, FDetectedPreviousVersion->GetSeasonYear()});
    const QString cartella = FDetectedPreviousVersion->GetAppPath();
    if (cartella.isEmpty()) return u"Versione da importare: percorso assente."_s;
    if (!FDPA_D::CartellaEsiste(cartella)) return Format(u"Versione da importare: percorso non esiste \"%s\"."_s, {cartella});
    switch (FDetectedPreviousVersion->GetUseEmbeddedDB()) {
        case R::aedbr_Yes: return QString();
        case R::aedbr_No:
            return Format(u"Non è possibile importare perché la versione selezionata (stagione %d) non utilizza una connessione locale."_s,
                          {anno});
        case R::aedbr_Error:
            return u"Si è verificato un errore e non è stato possibile determinare la connessione utilizzata dalla versione da importare."_s;
    }
    return u"Versione da importare: non implementato."_s;
}

void TFrameSelectedPrevApp::btnImportStartClick() {
    if (FImportClickRunning) return;
    FImportClickRunning = true;
    const QString rifiuto = ImportCheckMessage();
    if (!rifiuto.isEmpty()) {
        TImpostazioni_Ui::Messaggio(rifiuto);
        FImportClickRunning = false;
        return;
    }
    const int32_t anno = FCfgImportPrevData->GetPrevSeasonYear();
    TTimerOneShot::Start(100, this, [this, anno] {
        FBtnImport->clearFocus();
        try {
            if (FOnImportClick) FOnImportClick(anno);
        } catch (...) {
            FImportClickRunning = false;
            throw;
        }
        FImportClickRunning = false;
    });
}
