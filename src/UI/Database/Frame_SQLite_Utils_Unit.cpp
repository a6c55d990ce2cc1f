/*
 * Builds the two-tab maintenance view of a SQLite file and drives its operations. A button press
 * or a confirmed tap on a backup reaches StartOperation, which resets the state of the run and
 * hands the work to AsyncExecute for the global thread pool. The task reports back through calls
 * queued to the main thread: log lines, the size label and, at the end, Terminazione.
 * FOperazioneInCorso is the gate between runs: StartOperation sets it, Terminazione clears it and
 * PuoiAvviare reads it. TFrame_SQLite_Utils_ImpostaDb has to give a path first, since an empty one
 * blocks every start.
 */
#include "UI/Database/Frame_SQLite_Utils_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QThreadPool>
#include <QVBoxLayout>

#include "UI/Kit/KitBarraGrigia_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Data/TQBX_SQLiteBackup_Unit.h"
#include "Data/TQBX_SQLite_BackupName_Utils_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "Foundation/WaitEvent_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// The restore list mixes header rows and backup rows: kRoleHeader tells them apart, and
// kRoleViewModelId ties a backup row to its entry in FBackupEsistentiInfoList.
constexpr int kRoleViewModelId = Qt::UserRole + 1;
constexpr int kRoleHeader = Qt::UserRole + 2;

// Without a registered dialog service the message is dropped silently.
void Mostra(const QString& a_text) {
    if (auto s = TDialogService::Get()) s->MostraMessaggio(a_text);
}
}  // namespace

TFrame_SQLite_Utils::TFrame_SQLite_Utils(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"TFrame_SQLite_Utils"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    const TKitBarraGrigia barra = KitBarraGrigia_Crea(this);
    QWidget* tb = barra.Barra;
    QHBoxLayout* ltb = barra.Riga;
    sbtnIndietro = new QPushButton(u"Indietro"_s, tb);
    auto* title = new QLabel(u"Database"_s, tb);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(u"font-weight:bold; font-size:14pt;"_s);
    ltb->addWidget(sbtnIndietro);
    ltb->addWidget(title, 1);
    // A blank as wide as the Back button balances the row, so the title sits in the middle of the
    // bar.
    ltb->addSpacing(sbtnIndietro->sizeHint().width());
    lay->addWidget(tb);

    TabControl1 = new QTabWidget(this);
    auto* tiBackup = new QWidget();
    auto* lb = new QVBoxLayout(tiBackup);
    auto* row = new QHBoxLayout();
    sbtnBackup = new QPushButton(u"Backup"_s, tiBackup);
    sbtnSweep = new QPushButton(u"Ottimizzazione"_s, tiBackup);
    sbtnAnalyze = new QPushButton(u"Analisi"_s, tiBackup);
    sbtnCheck = new QPushButton(u"Verifica integrità"_s, tiBackup);
    for (auto* b : {sbtnBackup, sbtnSweep, sbtnAnalyze, sbtnCheck}) row->addWidget(b);
    lb->addLayout(row);
    txtOperazioneInCorso = new QLabel(tiBackup);
    txtDbInfo = new QLabel(tiBackup);
    lvLog = new QListWidget(tiBackup);
    lb->addWidget(txtOperazioneInCorso);
    lb->addWidget(txtDbInfo);
    lb->addWidget(lvLog, 1);
    TabControl1->addTab(tiBackup, u"Copia di sicurezza"_s);

    auto* tiRestore = new QWidget();
    auto* lr = new QVBoxLayout(tiRestore);
    lvBackupEsistenti = new QListWidget(tiRestore);
    lr->addWidget(lvBackupEsistenti, 1);
    auto* hint = new QLabel(
        u"Toccare la copia di sicurezza da ripristinare. ATTENZIONE: I dati correnti verranno sovrascritti. L'operazione è "
        u"irreversibile."_s,
        tiRestore);
    hint->setWordWrap(true);
    hint->setStyleSheet(u"color:#B22222;"_s);
    lr->addWidget(hint);
    TabControl1->addTab(tiRestore, u"Ripristino"_s);
    lay->addWidget(TabControl1, 1);

    connect(sbtnBackup, &QPushButton::clicked, this, [this] { PremiOperazione(TOperazioneQualeEnum::dboqBackup); });
    connect(sbtnSweep, &QPushButton::clicked, this, [this] { PremiOperazione(TOperazioneQualeEnum::dboqSweep); });
    connect(sbtnAnalyze, &QPushButton::clicked, this, [this] { PremiOperazione(TOperazioneQualeEnum::dboqAnalyze); });
    connect(sbtnCheck, &QPushButton::clicked, this, [this] { PremiOperazione(TOperazioneQualeEnum::dboqCheck); });
    // The button turns itself off before closing, so a second click cannot run the callback twice;
    // TFrame_SQLite_Utils_ImpostaDb turns it on again at the next opening.
    connect(sbtnIndietro, &QPushButton::clicked, this, [this] {
        if (!sbtnIndietro->isEnabled()) return;
        sbtnIndietro->setEnabled(false);
        Chiudi();
    });
    // Index 1 is the restore tab, by the order of the addTab calls; its list is read afresh at
    // each switch to it.
    connect(TabControl1, &QTabWidget::currentChanged, this, [this](int a_index) {
        if (a_index == 1) CaricaElencoBackup();
    });
    connect(lvBackupEsistenti, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* a_item) { ListView_BackupEsistenti_ItemClick(lvBackupEsistenti->row(a_item)); });
}

// An operation still running works on this view's fields: it ends first.
TFrame_SQLite_Utils::~TFrame_SQLite_Utils() {
    // Null until the first operation starts. The wait blocks the main thread, so the task must
    // reach that thread with queued calls; a blocking call from the task would deadlock here.
    if (FLavoroTerminato) FLavoroTerminato->Wait();
}

QString TFrame_SQLite_Utils::Titolo(TOperazioneQualeEnum a_kind) {
    switch (a_kind) {
        case TOperazioneQualeEnum::dboqBackup: return u"Backup"_s;
        case TOperazioneQualeEnum::dboqSweep: return u"Ottimizzazione"_s;
        case TOperazioneQualeEnum::dboqAnalyze: return u"Analisi"_s;
        case TOperazioneQualeEnum::dboqCheck: return u"Controllo integrità"_s;
        case TOperazioneQualeEnum::dboqRipristinaBackup: return u"Ripristino"_s;
        default: return QString();
    }
}

// Makes the view ready for a database, and has to run before any operation. UI_Enable comes after
// the path is set because it asks PuoiAvviare; with an operation still running the four buttons
// stay off.
void TFrame_SQLite_Utils::TFrame_SQLite_Utils_ImpostaDb(const QString& a_dbPathAndName) {
    FDBPercorsoENome = a_dbPathAndName;
    TabControl1->setCurrentIndex(0);
    sbtnIndietro->setEnabled(true);
    UI_UpdateDbInfo();
    UI_UpdateLogTitle();
    UI_ClearLog();
    UI_Enable(true);
}

void TFrame_SQLite_Utils::Chiudi() {
    if (FOnBackButtonClick) FOnBackButtonClick();
}

QStringList TFrame_SQLite_Utils::LogLines() const {
    QStringList lines;
    for (int i = 0; i < lvLog->count(); ++i) lines.append(lvLog->item(i)->text());
    return lines;
}
QString TFrame_SQLite_Utils::LogTitle() const { return txtOperazioneInCorso->text(); }
QString TFrame_SQLite_Utils::DbInfo() const { return txtDbInfo->text(); }
// Header rows are included, so with two or more backups there are two more lines than backups.
QStringList TFrame_SQLite_Utils::RestoreListTexts() const {
    QStringList lines;
    for (int i = 0; i < lvBackupEsistenti->count(); ++i) lines.append(lvBackupEsistenti->item(i)->text());
    return lines;
}

// Callable from either thread: on the view's own thread the line is added at once, from the pool
// it is queued to the view's thread, as a widget may be touched just there. The QPointer is tested
// again when the queued call runs.
void TFrame_SQLite_Utils::UI_AddLog(const QString& a_text) {
    QPointer<TFrame_SQLite_Utils> self(this);
    QMetaObject::invokeMethod(
        this, [self, a_text] { if (self) self->lvLog->addItem(a_text); }, Qt::AutoConnection);
}

void TFrame_SQLite_Utils::UI_ClearLog() { lvLog->clear(); }

void TFrame_SQLite_Utils::UI_UpdateLogTitle() {
    // FTerminato is tested first because FIniziato stays true after the end; the other way round a
    // finished run would still read as in progress.
    if (FTerminato) {
        txtOperazioneInCorso->setText(Format(u"Risultati %s"_s, {FOperazioneInCorso_Titolo}));
        txtOperazioneInCorso->setStyleSheet(u"color:black;"_s);
    } else if (FIniziato) {
        txtOperazioneInCorso->setText(Format(u"IN CORSO %s"_s, {FOperazioneInCorso_Titolo}));
        txtOperazioneInCorso->setStyleSheet(u"color:red;"_s);
    } else {
        txtOperazioneInCorso->clear();
    }
}

// No path leaves the label empty, while a path whose file does not exist shows the red error text.
void TFrame_SQLite_Utils::UI_UpdateDbInfo() {
    if (FDBPercorsoENome.isEmpty()) {
        txtDbInfo->clear();
        return;
    }
    const QFileInfo fi(FDBPercorsoENome);
    if (fi.exists()) {
        txtDbInfo->setText(Format(u"Database size: %s"_s, {BytesToSizeText(fi.size())}));
        txtDbInfo->setStyleSheet(u"color:black;"_s);
    } else {
        txtDbInfo->setText(u"ERR!"_s);
        txtDbInfo->setStyleSheet(u"color:red;"_s);
    }
}

bool TFrame_SQLite_Utils::PuoiAvviare() const { return !IsRunning() && !FDBPercorsoENome.isEmpty(); }

void TFrame_SQLite_Utils::UI_Enable(bool a_flag) {
    // A request to enable is granted just when a start is possible, so callers may pass true
    // without checking; false is always obeyed.
    const bool on = a_flag && PuoiAvviare();
    for (auto* b : {sbtnBackup, sbtnSweep, sbtnAnalyze, sbtnCheck}) b->setEnabled(on);
}

// The four buttons are off when nothing can start, so the refusal in the log mostly answers calls
// made from code.
void TFrame_SQLite_Utils::PremiOperazione(TOperazioneQualeEnum a_kind) {
    if (PuoiAvviare()) {
        StartOperation(a_kind);
        return;
    }
    UI_ClearLog();
    lvLog->addItem(u"NON E' POSSIBILE AVVIARE!"_s);
}

// Resets all the state of the previous run before the task starts, so that errors, end time and
// safety backup belong to this run. FOperazioneInCorso is set here, on the caller's side, and so a
// second start is refused even before the pool picks up the task.
void TFrame_SQLite_Utils::StartOperation(TOperazioneQualeEnum a_kind) {
    UI_Enable(false);
    FOperazioneInCorso = a_kind;
    FOperazioneInCorso_Titolo = Titolo(a_kind);
    FIniziato = true;
    FIniziatoDT = TClock::Now();
    FTerminato = false;
    FTerminatoDT = 0;
    FNumeroDiErrori = 0;
    FSafetyBackup.clear();
    UI_ClearLog();
    UI_UpdateLogTitle();

    if (a_kind < TOperazioneQualeEnum::dboqBackup || a_kind > TOperazioneQualeEnum::dboqRipristinaBackup) return;
    // The paths are copied for the task: a later change of the fields does not redirect an
    // operation already started.
    const QString db = FDBPercorsoENome;
    const QString backup = FFullPathAndName_BackupDaRipristinare;
    QPointer<TFrame_SQLite_Utils> self(this);
    AsyncExecute([this, self, a_kind, db, backup] {
        TQBX_SQLiteMaintenance m;
        m.Database = db;
        m.OnLog = [self](const QString& a_text) {
            if (self) self->UI_AddLog(a_text);
        };
        // Fired while the operation runs on the pool, so the refresh of the size label is posted
        // to the main thread, where the view is tested again.
        m.OnDatabaseChanged = [self] {
            QMetaObject::invokeMethod(qApp, [self] { if (self) self->UI_UpdateDbInfo(); }, Qt::QueuedConnection);
        };
        // The count is the view's even when an operation stops half-way.
        struct TAddErrors {
            std::atomic<int32_t>& Count;
            const TQBX_SQLiteMaintenance& M;
            ~TAddErrors() { Count += M.NumeroDiErrori(); }
        } addErrors{FNumeroDiErrori, m};
        switch (a_kind) {
            case TOperazioneQualeEnum::dboqBackup: (void)m.Backup(); break;
            case TOperazioneQualeEnum::dboqRipristinaBackup:
                (void)m.Restore(backup);
                // Copied whatever Restore returned; if Restore throws, the path stays empty from
                // the clear in StartOperation.
                FSafetyBackup = m.SafetyBackup();
                break;
            case TOperazioneQualeEnum::dboqSweep: (void)m.Sweep(); break;
            case TOperazioneQualeEnum::dboqAnalyze: (void)m.Analyze(); break;
            case TOperazioneQualeEnum::dboqCheck: (void)m.Check(); break;
            default: break;
        }
    });
}

// Runs a_work on the global pool, then logs the time and posts Terminazione. The event is new for
// each task and shared by the task and the view, and the destructor waits on the latest one.
void TFrame_SQLite_Utils::AsyncExecute(std::function<void()> a_work) {
    QPointer<TFrame_SQLite_Utils> self(this);
    auto terminato = std::make_shared<TWaitEvent>();
    FLavoroTerminato = terminato;
    QThreadPool::globalInstance()->start([this, self, terminato, work = std::move(a_work)] {
        QElapsedTimer sw;
        sw.start();
        try {
            work();
        } catch (const std::exception& e) {
            // A failure escaping the work becomes one more error and a log line; the steps below
            // still run, so the view leaves its running state.
            ++FNumeroDiErrori;
            if (self) UI_AddLog(Format(u"Errore: %s."_s, {QString::fromUtf8(e.what())}));
        }
        const qint64 s = sw.elapsed() / 1000;
        // Whole seconds split into minutes and seconds: 125000 ms gives 125, hence 2 and 5.
        if (self) UI_AddLog(Format(u"Tempo impiegato: %d:%d."_s, {int((s / 60) % 60), int(s % 60)}));
        // Posted after the last log line, so Terminazione finds the log complete and the error
        // count final.
        QMetaObject::invokeMethod(qApp, [self] { if (self) self->Terminazione(); }, Qt::QueuedConnection);
        // Must stay the last step: once the event is set the destructor may go on and the fields
        // may vanish. The queued Terminazione then finds its QPointer empty and does nothing.
        terminato->SetEvent();
    });
}

void TFrame_SQLite_Utils::Terminazione() {
    // Cleared before UI_Enable(true), which would otherwise see a run in progress and leave the
    // buttons off.
    FOperazioneInCorso = TOperazioneQualeEnum::dboqNonSpecificato;
    FTerminato = true;
    FTerminatoDT = TClock::Now();
    UI_Enable(true);
    UI_UpdateLogTitle();
    // Told last, when the title and the buttons already show the finished state.
    if (FNumeroDiErrori > 0) Mostra(u"Sono presenti errori."_s);
}

void TFrame_SQLite_Utils::MostraTabRipristino() {
    TabControl1->setCurrentIndex(1);
    // Needed when the tab is already the current one: setCurrentIndex then emits no currentChanged
    // and the list would stay old.
    CaricaElencoBackup();
}

void TFrame_SQLite_Utils::CaricaElencoBackup() {
    lvBackupEsistenti->clear();
    FBackupEsistentiInfoList.clear();
    // The lookup takes the file name without its folder. A null result leaves the list empty.
    auto list = TQBX_SQLite_BackupName_Utils::GetCommonDBBACK_For(QFileInfo(FDBPercorsoENome).fileName());
    if (list) FBackupEsistentiInfoList = std::move(*list);
    // Headers appear from two backups up. With three the rows are header, 1, header, 2, 3: five
    // rows for three entries, which is why a row number cannot index FBackupEsistentiInfoList and
    // each row carries an id. The first header relies on the list arriving newest first.
    const bool headers = FBackupEsistentiInfoList.size() > 1;
    auto header = [this](const QString& a_text) {
        auto* item = new QListWidgetItem(a_text, lvBackupEsistenti);
        item->setData(kRoleHeader, true);
        // Enabled without being selectable: a header cannot be highlighted but still reports
        // clicks, which ListView_BackupEsistenti_ItemClick filters out.
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(QColor(0xEE, 0xEE, 0xEE));
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
    };
    int k = 0;
    for (const auto& info : FBackupEsistentiInfoList) {
        ++k;
        if (headers && k == 1) header(u"Più recente"_s);
        if (headers && k == 2) header(u"Precedenti"_s);
        auto* item = new QListWidgetItem(lvBackupEsistenti);
        item->setText(Format(u"%d)  %s"_s, {k, DateTimeToStr(info->FDateTime)}));
        item->setToolTip(BytesToSizeText(info->FSize));
        item->setData(kRoleViewModelId, info->FViewModelId);
        item->setData(kRoleHeader, false);
    }
}

void TFrame_SQLite_Utils::ListView_BackupEsistenti_ItemClick(int a_row) {
    QListWidgetItem* item = lvBackupEsistenti->item(a_row);
    // A row out of range gives a null item; it is treated like a header, and any selection is
    // dropped.
    if (!item || item->data(kRoleHeader).toBool()) {
        lvBackupEsistenti->clearSelection();
        return;
    }
    const int id = item->data(kRoleViewModelId).toInt();
    const TQBX_SQLite_BackupInfo* found = nullptr;
    for (const auto& info : FBackupEsistentiInfoList)
        if (info->FViewModelId == id) found = info.get();
    if (!found) return;
    auto dialogs = TDialogService::Get();
    const QString question = Format(u"Si desidera ripristinare il backup %s ?"_s, {item->text()}) + u"\r\n"_s +
                             u"ATTENZIONE: L'operazione non può essere annullata."_s;
    // Without a dialog service nobody can confirm, which counts as a no: the restore overwrites
    // the current data.
    if (!dialogs || !dialogs->ChiediSiNo(question)) return;
    // Stored before the start because StartOperation takes the backup path from this field.
    FFullPathAndName_BackupDaRipristinare = found->FFullPathAndNameBak;
    if (PuoiAvviare() && !FFullPathAndName_BackupDaRipristinare.isEmpty()) {
        // Back to the first tab, where the log and the progress title of the restore are visible.
        TabControl1->setCurrentIndex(0);
        StartOperation(TOperazioneQualeEnum::dboqRipristinaBackup);
    }
}
