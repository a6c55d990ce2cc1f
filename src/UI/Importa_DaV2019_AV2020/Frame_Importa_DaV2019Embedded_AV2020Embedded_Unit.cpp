/*
 * Runs the screen that brings an earlier season's local data into the current one: choice of the
 * season, project, earlier bookings, same-season bookings and their log. Long work goes to the
 * global thread pool, and its result comes back through FRitorno->Posta, where widgets and fields
 * are updated. FPrevSeasonYear is the shared key: ApplyCfgImportPrevData takes it from the saved
 * configuration, and 0 means no season. FStati holds the last reading of the import states and is
 * replaced after an import only by a reading of that same season. The "InCorso" flags stop a step
 * from starting twice.
 */
#include "UI/Importa_DaV2019_AV2020/Frame_Importa_DaV2019Embedded_AV2020Embedded_Unit.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QThreadPool>
#include <QVBoxLayout>
#include <mutex>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "CacheDeiDatiSulServer/CfgImportPrevData_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/GlobalService_Unit.h"
#include "CacheDeiDatiSulServer/ImportFromPrevVersionLogController_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedVersionManager_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevVersionStatus_Unit.h"
#include "UI/Importa_DaV2019_AV2020/FrameDetectedPrevApps_Unit.h"
#include "UI/Importa_DaV2019_AV2020/Frame_ImportedBooking_ListView_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedProjectController_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedSameSeasonBookingsInLocalDBController_Unit.h"
#include "UI/Impostazioni/Impostazioni_Pagine_Unit.h"
#include "UI/Kit/KitRitorno_Unit.h"
#include "UI/Kit/TQBX_RettangoloSemitrasparenteDiAttesa_Unit.h"
#include "CacheDeiDatiSulServer/Progetto_Dati_ZipHelper_Client_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Importa_DaV2019Embedded_AV2020Embedded_Unit_detail {

using R = TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult;

// Guards GScelta. SetChooseSaveFile writes it and SaveLogToFile copies it, each holding the lock
// just for the assignment.
std::mutex GSceltaMutex;
// One chooser shared by all frames of the process. While it is empty, SaveLogToFile opens the Qt
// file dialog instead.
TFrame_Importa_DaV2019Embedded_AV2020Embedded::TChooseSaveFile GScelta;

QString TestoLog(R a_r) {
    switch (a_r) {
        case R::dsdir_ImportazioneGiaEseguita: return u"Imported"_s;
        case R::dsdir_ImportazioneNonPossibile: return u"Not possibile"_s;
        case R::dsdir_DeviImportare: return u"Not imported"_s;
        case R::dsdir_Errore: return u"Error"_s;
    }
    // Reached by a value that no case handles. The switch has no default, so the compiler can warn
    // when an enumerator is added without its text.
    throw Exception(Format(u"Not implemented. ImportState: %d."_s, {int32_t(a_r)}));
}

QLabel* Testo(QWidget* a_parent, const QString& a_nome, int a_punti = 0, bool a_grassetto = false) {
    auto* l = new QLabel(a_parent);
    l->setObjectName(a_nome);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // font() gives a copy, so the changes take effect only through the setFont below. A size of 0
    // leaves the inherited one.
    QFont f = l->font();
    if (a_punti > 0) f.setPointSize(a_punti);
    if (a_grassetto) f.setWeight(QFont::DemiBold);
    l->setFont(f);
    return l;
}

QPushButton* Bottone(QWidget* a_parent, const QString& a_nome, const QString& a_testo, bool a_principale = false) {
    auto* b = new QPushButton(a_testo, a_parent);
    b->setObjectName(a_nome);
    b->setCursor(Qt::PointingHandCursor);
    if (a_principale) {
        b->setMinimumHeight(40);
        b->setStyleSheet(u"QPushButton { background: #1E90FF; color: white; border-radius: 6px; padding: 6px 14px; font-weight: 600; }"
                         u"QPushButton:disabled { background: #A0C8F0; }"_s);
    }
    return b;
}

// A tool bar: the back button on the left, a title, an optional button on the right.
QWidget* Barra(QWidget* a_parent, QPushButton* a_sinistra, QLabel* a_titolo, QPushButton* a_destra) {
    auto* bar = new QWidget(a_parent);
    bar->setAttribute(Qt::WA_StyledBackground, true);
    bar->setStyleSheet(u"background: #F4F4F4; border-bottom: 1px solid #D8D8D8;"_s);
    bar->setFixedHeight(48);
    auto* l = new QHBoxLayout(bar);
    l->setContentsMargins(8, 4, 8, 4);
    l->addWidget(a_sinistra);
    a_titolo->setAlignment(Qt::AlignCenter);
    // The bar's style has no selector, so it also reaches the children. Without this the title
    // would draw a bottom border of its own inside the bar.
    a_titolo->setStyleSheet(u"border: none;"_s);
    l->addWidget(a_titolo, 1);
    // With no button on the right, an empty space as wide as the left button takes its place and
    // keeps the title about centred. If the left button wants 70 pixels, 70 are left free on the
    // right too.
    if (a_destra)
        l->addWidget(a_destra);
    else
        l->addSpacing(a_sinistra->sizeHint().width());
    return bar;
}

// A page of the main tab: a title, a description and one action button.
QWidget* PaginaAzione(QWidget* a_parent, QLabel*& a_titolo, const QString& a_nomeTitolo, QLabel*& a_descrizione,
                      const QString& a_nomeDescrizione, QPushButton*& a_bottone, const QString& a_nomeBottone) {
    auto* p = new QWidget(a_parent);
    auto* l = new QVBoxLayout(p);
    l->setContentsMargins(16, 16, 16, 16);
    l->setSpacing(12);
    // The three references are set to widgets owned by the page, and title and button start
    // without their text. UpdateSeasonTexts writes it, because it depends on the seasons; the
    // frame's constructor therefore ends with that call.
    a_titolo = Testo(p, a_nomeTitolo, 15, true);
    a_descrizione = Testo(p, a_nomeDescrizione);
    a_bottone = Bottone(p, a_nomeBottone, QString(), true);
    l->addWidget(a_titolo);
    l->addWidget(a_descrizione);
    l->addWidget(a_bottone);
    l->addStretch(1);
    return p;
}

// The earlier bookings into their local JSON files, after the project; its outcome is logged only.
bool ImportPrevBookingsInLocalJSONFiles(const TImportPrevEmbeddedVersionManager& a_m, IImportFromPrevVersionLogController* a_log,
                                        QString& a_logText) {
    // The text is filled only when the controller itself reports a failure. A missing year or a
    // missing database also returns false but leaves it empty, so an empty text does not mean
    // success.
    a_logText.clear();
    const auto log = [&](const QString& a_t) {
        if (a_log) a_log->WriteLine(a_t);
    };
    const int32_t anno = a_m.GetPrevSeasonYear();
    if (anno < 1) {
        log(u"[Importa Prenotazioni] Anno precedente non specificato."_s);
        return false;
    }
    const QString db = TImportPrevEmbeddedVersionDBPathsAndFileNames(anno).GetPrevDBFilePathAndName();
    log(Format(u"[Importa Prenotazioni] Anno precedente: %d, Database locale: \"%s\"."_s, {anno, db}));
    // Checked before the controller is created: without the earlier database there is nothing to
    // read, and the recorded state is left as it was.
    if (!QFileInfo::exists(db)) {
        log(u"[Importa Prenotazioni] I dati non possono essere importati:\nIl database precedente non è stato trovato in questo dispositivo.\n\n"
            u"Se per la stagione precedente è stato utilizzato \"Calvexa Server\", utilizzare la procedura di importazione dei dati presente in \"Calvexa Server\"."_s);
        return false;
    }
    const std::unique_ptr<TImportaDati_Da_2019_A_2020> c = a_m.CreateImportPrevEmbeddedBookingsInLocalJSONFilesController();
    if (c->ImportPrevSeasonAndCurrentSeasonBookingsInJSONFile()) {
        // Recorded only after the controller reported success. Writing it earlier would make the
        // bookings look available after a run that failed halfway.
        a_m.WriteStatus_PrevEmbeddedBookingsImportedInLocalJSONFiles();
        log(u"[Importa Prenotazioni] PROCEDURA TERMINATA: Importazione riuscita."_s);
        return true;
    }
    a_logText = c->GetProcedureDescription();
    log(u"[Importa Prenotazioni] ERRORE! PROCEDURA TERMINATA: Importazione non riuscita.\n"_s + a_logText);
    return false;
}

// What the project task hands to the closing callback on the UI side. The defaults describe a
// failure, so a task that stops early needs to set nothing more than the reason. BackupOk is also
// false when an exception came before the backup ended; the callback tells the two cases apart by
// Errore.
struct TEsitoProgetto {
    bool BackupOk = false;
    QString BackupFile;
    QString BackupErrore;
    // Speaks of the project alone: a failed reading of the earlier bookings does not clear it.
    bool Success = false;
    // Why the earlier bookings could not be read, or empty. It ends up in FImportBookingsLogText.
    QString BookingsLogText;
    QString Errore;  // an exception of the worker
    TImportaDaV2019_StatiLetti Stati;
};

}  // namespace Frame_Importa_DaV2019Embedded_AV2020Embedded_Unit_detail

namespace FIDV_D = Frame_Importa_DaV2019Embedded_AV2020Embedded_Unit_detail;
using FIDV_R = TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult;

// Collects the file checks and the three import states of one season in a single value that can be
// carried between threads. A year below 1 returns the defaults without touching the disk.
// Exceptions pass through, so the callers, which are all pool tasks, catch them.
TImportaDaV2019_StatiLetti TImportaDaV2019_StatiLetti::Leggi(int32_t a_prevSeasonYear) {
    TImportaDaV2019_StatiLetti s;
    if (a_prevSeasonYear < 1) return s;
    // The year labels the reading. Callers compare it with FPrevSeasonYear and so recognise a
    // result that belongs to a season no longer chosen.
    s.PrevSeasonYear = a_prevSeasonYear;
    s.PrevDB = TImportPrevEmbeddedVersionDBPathsAndFileNames(a_prevSeasonYear).GetPrevDBFilePathAndName();
    s.PrevDBExists = QFileInfo::exists(s.PrevDB);
    s.PrevBookingsJSONExists = QFileInfo::exists(TImportPrevEmbeddedVersionLocalJSONFileNames(a_prevSeasonYear).GetFilePathAndName_DatiJSON());
    const TImportPrevVersionStatusHelper h(a_prevSeasonYear);
    s.Progetto = h.DeterminaSeDeviImportare_Progetto(s.PrevDB);
    s.Prenotazioni = h.DeterminaSeDeviImportare_Dati(s.PrevDB);
    s.StessaStagione = h.DeterminaSeDeviImportare_Dati_2019(s.PrevDB);
    // An empty text means no damage was reported. Otherwise it explains why a state came back as
    // dsdir_Errore, and the screen then asks the operator instead of assuming "not imported".
    s.DannoStato = h.DannoDelloStato();
    return s;
}

// Replaces the file chooser for the whole process; an empty function brings the Qt dialog back.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::SetChooseSaveFile(TChooseSaveFile a_fn) {
    const std::lock_guard<std::mutex> lock(FIDV_D::GSceltaMutex);
    FIDV_D::GScelta = std::move(a_fn);
}

// On 5 March 2024 the name carries the day as "05", the short month and "2024", separated by
// spaces. A format with slashes could not be used, since they would be read as folders.
QString TFrame_Importa_DaV2019Embedded_AV2020Embedded::DefaultLogFileName() {
    return Format(u"Risultato importazione %s.txt"_s, {FormatDateTime(u"dd mmm yyyy"_s, TClock::Today())});
}

// Writes the text as UTF-16, low byte first. QSaveFile works on a temporary file and puts it in
// place at commit, so a failure leaves an existing file of that name unchanged. On false, a_error
// holds the message to show; on true it is empty.
bool TFrame_Importa_DaV2019Embedded_AV2020Embedded::WriteLogFile(const QString& a_filePathAndName, const QString& a_text,
                                                                 QString& a_error) {
    a_error.clear();
    QSaveFile f(a_filePathAndName);
    if (!f.open(QIODevice::WriteOnly)) {
        a_error = Format(u"Impossibile scrivere \"%s\": %s"_s, {a_filePathAndName, f.errorString()});
        return false;
    }
    // The byte order mark, by which a text editor recognises the encoding. The length is given
    // explicitly, so exactly these two bytes are taken.
    QByteArray b("\xFF\xFE", 2);
    // Each QChar is one 16-bit unit, written low byte first: "A" (0x0041) becomes 41 00 and "€"
    // (0x20AC) becomes AC 20. A character outside the basic plane goes out as its two surrogates,
    // in order.
    for (const QChar c : a_text) {
        b.append(char(c.unicode() & 0xFF));
        b.append(char(c.unicode() >> 8));
    }
    // The order matters: commit runs only if every byte was accepted. After a short write the
    // temporary file is dropped with the QSaveFile object and never replaces the target.
    if (f.write(b) != b.size() || !f.commit()) {
        a_error = Format(u"Impossibile scrivere \"%s\": %s"_s, {a_filePathAndName, f.errorString()});
        return false;
    }
    return true;
}

// Builds the three pages (main, log, list) and the wait overlay, then connects the buttons and the
// two panels. No season is known yet and nothing is read from disk here: Prepare must be called
// before the screen is of use.
TFrame_Importa_DaV2019Embedded_AV2020Embedded::TFrame_Importa_DaV2019Embedded_AV2020Embedded(QWidget* a_owner)
    : QWidget(a_owner), FRitorno(TKitRitorno::Crea(this)) {
    setObjectName(u"TFrame_Importa_DaV2019Embedded_AV2020Embedded"_s);
    FCurrentSeasonYear = TCalvexaPathHelper::GetAppSeasonYear();
    FPrevSeasonYear = 0;
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    FTc = new TImpostazioni_Pagine(this);
    FTc->setObjectName(u"tc"_s);
    root->addWidget(FTc);

    // tiMain: the tool bar and the four tabs.
    FTiMain = new QWidget(FTc);
    FTiMain->setObjectName(u"tiMain"_s);
    auto* lMain = new QVBoxLayout(FTiMain);
    lMain->setContentsMargins(0, 0, 0, 0);
    lMain->setSpacing(0);
    FBtnBack = FIDV_D::Bottone(FTiMain, u"sbtnToolbarTop_Back"_s, u"Chiudi"_s);
    FLabelMainTitle = FIDV_D::Testo(FTiMain, u"LabelMainTitle"_s, 14, true);
    lMain->addWidget(FIDV_D::Barra(FTiMain, FBtnBack, FLabelMainTitle, nullptr));
    FTCMain = new QTabWidget(FTiMain);
    FTCMain->setObjectName(u"TCMain"_s);
    FTCMain->setDocumentMode(true);
    lMain->addWidget(FTCMain, 1);

    FTiIstruzioni = new QWidget(FTCMain);
    FTiIstruzioni->setObjectName(u"tiMain_Istruzioni"_s);
    auto* lIstr = new QVBoxLayout(FTiIstruzioni);
    auto* scrIstr = new QScrollArea(FTiIstruzioni);
    scrIstr->setWidgetResizable(true);
    scrIstr->setFrameShape(QFrame::NoFrame);
    FTxtInstructions = FIDV_D::Testo(scrIstr, u"txtInstructions"_s);
    FTxtInstructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FTxtInstructions->setContentsMargins(8, 8, 8, 8);
    scrIstr->setWidget(FTxtInstructions);
    lIstr->addWidget(scrIstr);
    FTCMain->addTab(FTiIstruzioni, u"Istruzioni"_s);

    FTabItemPrevAppSelect = new QWidget(FTCMain);
    FTabItemPrevAppSelect->setObjectName(u"TabItemPrevAppSelect"_s);
    auto* lSel = new QVBoxLayout(FTabItemPrevAppSelect);
    lSel->setContentsMargins(0, 0, 0, 0);
    FLyPrevAppsList = new QWidget(FTabItemPrevAppSelect);
    FLyPrevAppsList->setObjectName(u"lyPrevAppsList"_s);
    auto* lPanels = new QVBoxLayout(FLyPrevAppsList);
    lPanels->setContentsMargins(0, 0, 0, 0);
    FFrameSelectedPrevApp = new TFrameSelectedPrevApp(FLyPrevAppsList);
    FFrameDetectedPrevApps = new TFrameDetectedPrevApps(FLyPrevAppsList);
    lPanels->addWidget(FFrameSelectedPrevApp);
    lPanels->addWidget(FFrameDetectedPrevApps);
    // Both panels start hidden. ApplyCfgImportPrevData shows one of them once it is known whether
    // a season has been chosen.
    FFrameSelectedPrevApp->hide();
    FFrameDetectedPrevApps->hide();
    lSel->addWidget(FLyPrevAppsList);
    FTCMain->addTab(FTabItemPrevAppSelect, u"Importa"_s);

    FTiBookingPrev = FIDV_D::PaginaAzione(FTCMain, FTxtPrevBookingsTitle, u"txtPrevBookings_Title"_s, FTxtPrevBookingsDescription,
                                          u"txtPrevBookings_Description"_s, FBtnShowPrev, u"sbtnShowPrevSeasonBookings"_s);
    FTiBookingPrev->setObjectName(u"tiMain_BookingPrev"_s);
    // The tab has no caption yet, because the caption carries the year. UpdateSeasonTexts finds
    // the tab by its page through indexOf, so the order of the tabs may change freely.
    FTCMain->addTab(FTiBookingPrev, QString());
    FTiBookingCurrent = FIDV_D::PaginaAzione(FTCMain, FTxtCurrentBookingTitle, u"txtCurrentBooking_Title"_s,
                                             FTxtCurrentBookingsDescription, u"txtCurrentBookings_Description"_s, FBtnImportSame,
                                             u"sbtnImportSameSeasonBookings"_s);
    FTiBookingCurrent->setObjectName(u"tiMain_BookingCurrent"_s);
    FTCMain->addTab(FTiBookingCurrent, QString());
    FTc->addWidget(FTiMain);

    // tiLog: the outcome of the same-season import.
    FTiLog = new QWidget(FTc);
    FTiLog->setObjectName(u"tiLog"_s);
    auto* lLog = new QVBoxLayout(FTiLog);
    lLog->setContentsMargins(0, 0, 0, 0);
    lLog->setSpacing(0);
    auto* btnLogBack = FIDV_D::Bottone(FTiLog, u"sbtnLog_ToolbarTop_Back"_s, u"Indietro"_s);
    auto* btnLogSave = FIDV_D::Bottone(FTiLog, u"sbtnLog_ToolbarTop_Save"_s, u"Salva"_s);
    auto* titLog = FIDV_D::Testo(FTiLog, u"LabelLogTitle"_s, 14, true);
    titLog->setText(u"Informazioni"_s);
    lLog->addWidget(FIDV_D::Barra(FTiLog, btnLogBack, titLog, btnLogSave));
    FVsbLog = new QScrollArea(FTiLog);
    FVsbLog->setObjectName(u"vsbLog"_s);
    FVsbLog->setWidgetResizable(true);
    FVsbLog->setFrameShape(QFrame::NoFrame);
    auto* logBox = new QWidget(FVsbLog);
    auto* lLogBox = new QVBoxLayout(logBox);
    lLogBox->setContentsMargins(12, 10, 12, 100);  // room below the last line
    FTxtLog = FIDV_D::Testo(logBox, u"txtLog"_s);
    FTxtLog->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lLogBox->addWidget(FTxtLog);
    lLogBox->addStretch(1);
    FVsbLog->setWidget(logBox);
    lLog->addWidget(FVsbLog, 1);
    FTc->addWidget(FTiLog);

    // tiList: the imported-bookings list.
    FTiList = new QWidget(FTc);
    FTiList->setObjectName(u"tiList"_s);
    auto* lList = new QVBoxLayout(FTiList);
    lList->setContentsMargins(0, 0, 0, 0);
    lList->setSpacing(0);
    auto* btnListBack = FIDV_D::Bottone(FTiList, u"sbtnList_ToolbarTop_Back"_s, u"Indietro"_s);
    auto* titList = FIDV_D::Testo(FTiList, u"LabelListTitle"_s, 14, true);
    titList->setText(u"Dati da versione precedente"_s);
    lList->addWidget(FIDV_D::Barra(FTiList, btnListBack, titList, nullptr));
    // Stays empty until View_ImportedBookings_ListView_Show creates the list on first use.
    FLyImportedBookingsContainer = new QWidget(FTiList);
    FLyImportedBookingsContainer->setObjectName(u"lyImportedBookins_Container"_s);
    auto* lCont = new QVBoxLayout(FLyImportedBookingsContainer);
    lCont->setContentsMargins(0, 0, 0, 0);
    lList->addWidget(FLyImportedBookingsContainer, 1);
    FTc->addWidget(FTiList);
    FTc->setCurrentWidget(FTiMain);

    // The overlays of the long steps: one takes the input, the other tells to wait.
    FROpaqueScreen = new QWidget(this);
    FROpaqueScreen->setObjectName(u"rOpaqueScreen"_s);
    FROpaqueScreen->setAttribute(Qt::WA_StyledBackground, true);
    // The selector keeps the translucent background on the overlay itself; without it the white
    // wait box and its label would be tinted too.
    FROpaqueScreen->setStyleSheet(u"#rOpaqueScreen { background: rgba(0, 0, 0, 90); }"_s);
    FRWait = new QWidget(FROpaqueScreen);
    FRWait->setObjectName(u"rWait"_s);
    FRWait->setAttribute(Qt::WA_StyledBackground, true);
    FRWait->setStyleSheet(u"#rWait { background: white; border-radius: 10px; }"_s);
    FRWait->setFixedSize(280, 120);
    auto* lWait = new QVBoxLayout(FRWait);
    FAniIndicator = new TKitIndicatoreAttivita(FRWait);
    FAniIndicator->setObjectName(u"AniIndicator1"_s);
    FAniIndicator->setFixedSize(36, 36);
    lWait->addWidget(FAniIndicator, 0, Qt::AlignHCenter);
    auto* lblWait = new QLabel(u"Attendere"_s, FRWait);
    lblWait->setAlignment(Qt::AlignCenter);
    lWait->addWidget(lblWait);
    FROpaqueScreen->hide();

    FTCMain->setCurrentWidget(FTiIstruzioni);
    FTxtInstructions->clear();

    // Wiring.
    connect(FBtnBack, &QPushButton::clicked, this, [this] { sbtnToolbarTop_BackClick(); });
    connect(FBtnShowPrev, &QPushButton::clicked, this, [this] { sbtnShowPrevSeasonBookingsClick(); });
    connect(FBtnImportSame, &QPushButton::clicked, this, [this] { sbtnImportSameSeasonBookingsClick(); });
    connect(btnLogBack, &QPushButton::clicked, this, [this] { sbtnLog_ToolbarTop_BackClick(); });
    connect(btnLogSave, &QPushButton::clicked, this, [this] { sbtnLog_ToolbarTop_SaveClick(); });
    connect(btnListBack, &QPushButton::clicked, this, [this] { sbtnList_ToolbarTop_BackClick(); });
    // The choice is not applied directly. It is saved first and then read back with its import
    // states, so a chosen season and a stored one arrive by the same path.
    FFrameDetectedPrevApps->FOnSelectedPrevAppProc = [this](int32_t a_year, const QString& a_folder) {
        SaveUserSelectedPrevAppsAsyncStart(a_year, a_folder);
    };
    FFrameSelectedPrevApp->FOnSelectPrevAppFromList = [this] { ViewDetectedPrevAppsShow(); };
    // The import methods can throw, for instance when the panel's year differs from the frame's.
    // The guard keeps such an exception from leaving the button's click handler.
    FFrameSelectedPrevApp->FOnImportClick = [this](int32_t a_year) {
        TUIExceptionGuard::Esegui(u"Importa.Progetto"_s, [&] { ImportPrevEmbeddedProjectStart(a_year); });
    };
    UpdateSeasonTexts();
}

// FRitorno is released before anything else is taken down. Pool tasks may still be running; each
// holds its own shared pointer to it, so the object they post to outlives the frame.
TFrame_Importa_DaV2019Embedded_AV2020Embedded::~TFrame_Importa_DaV2019Embedded_AV2020Embedded() {
    FRitorno->Rilascia();
    FOnCloseProc = nullptr;
    if (FView_ImportedBookings_ListView) FView_ImportedBookings_ListView->PrimaDiChiamareFree();
}

// The overlay lies outside every layout and is fitted by hand. The box has a fixed size of 280 by
// 120, so in a frame of 800 by 600 it goes to (260, 240).
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    FROpaqueScreen->setGeometry(rect());
    FRWait->move((width() - FRWait->width()) / 2, (height() - FRWait->height()) / 2);
}

// True while an import runs, its confirmation is open or a Deferred action waits. A close or a log
// save that is waiting on its own timer does not count.
bool TFrame_Importa_DaV2019Embedded_AV2020Embedded::Busy() const {
    return FImportaDati_InCorso || FImportaProgetto_InCorso || FImportaProgetto_Conferma_InCorso || FTimer_InCorso;
}

// isVisible also depends on the ancestors, so this is false while the frame itself is not on
// screen, even if the wait has been switched on.
bool TFrame_Importa_DaV2019Embedded_AV2020Embedded::WaitShown() const { return FROpaqueScreen->isVisible(); }

QWidget* TFrame_Importa_DaV2019Embedded_AV2020Embedded::CurrentPage() const { return FTc->currentWidget(); }

// Shows or hides the overlay that takes the input during an import. There is no counter: one call
// with false hides it, however many calls with true came before. Fitting and raising it first
// makes it cover the page even if widgets were added or raised since the last wait.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::ShowWait(bool a_show) {
    if (a_show) {
        FROpaqueScreen->setGeometry(rect());
        FRWait->move((width() - FRWait->width()) / 2, (height() - FRWait->height()) / 2);
        FROpaqueScreen->raise();
    }
    FROpaqueScreen->setVisible(a_show);
    FAniIndicator->setEnabled(a_show);
}

// Does nothing while no season is chosen, because then there is no log controller. Callers need
// not check.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::Log(const QString& a_text) const {
    if (FLogController) FLogController->WriteLine(a_text);
}

// Runs an action after a delay, one at a time for the whole frame. A request that comes while
// another waits is dropped, not queued: taps at 0 and 60 ms give one run at about 100 ms. The flag
// goes down before the action is called, so the action may itself use Deferred.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::Deferred(int a_ms, std::function<void()> a_fn) {
    if (FTimer_InCorso) return;
    FTimer_InCorso = true;
    TTimerOneShot::Start(uint32_t(a_ms), this, [this, fn = std::move(a_fn)] {
        FTimer_InCorso = false;
        fn();
    });
}

// Returns a new manager owned by the caller, and throws instead of returning null when no season
// is chosen. Callers that may run without a season must check the year first.
std::unique_ptr<TImportPrevEmbeddedVersionManager> TFrame_Importa_DaV2019Embedded_AV2020Embedded::CreateImportManager() const {
    if (FPrevSeasonYear <= 0) throw Exception(u"Anno da importare non impostato!"_s);
    return std::make_unique<TImportPrevEmbeddedVersionManager>(FPrevSeasonYear);
}

// Empty when no season is chosen; callers test for that rather than for the year.
QString TFrame_Importa_DaV2019Embedded_AV2020Embedded::PrevDB() const {
    return FPrevSeasonYear > 0 ? TImportPrevEmbeddedVersionDBPathsAndFileNames(FPrevSeasonYear).GetPrevDBFilePathAndName() : QString();
}

// Acts on the button of the earlier bookings alone. The one for the same-season import stays
// enabled and checks its conditions at the tap.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::SetSeasonButtonsEnabled(bool a_enabled) { FBtnShowPrev->setEnabled(a_enabled); }

// Clears the flags, the log text and the page left by an earlier use. The configuration already in
// memory is applied first, so the texts agree with it at once; then it is read again from disk and
// applied a second time when the task ends.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::Prepare() {
    CheckMainThread();
    FImportaDati_InCorso = false;
    FImportaProgetto_InCorso = false;
    FImportaProgetto_Conferma_InCorso = false;
    FTimer_InCorso = false;
    FChiudi_InCorso = false;
    FImportBookingsLogText.clear();
    FLogController.reset();
    FTc->setCurrentWidget(FTiMain);
    FTCMain->setCurrentWidget(FTiIstruzioni);
    ApplyCfgImportPrevData();
    ChoosePrevAppViewAndShowAsyncStart();
}

// The one place where a season enters FPrevSeasonYear. A missing configuration and a year below 1
// both become 0, which turns the screen to the list of detected versions. Everything that depends
// on the season (log controller, panel, button, texts, instructions) is refreshed here together,
// so another way of changing the year would leave them out of step.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::ApplyCfgImportPrevData() {
    CheckMainThread();
    FCurrentSeasonYear = TCalvexaPathHelper::GetAppSeasonYear();
    FPrevSeasonYear = FCfgImportPrevData && FCfgImportPrevData->GetPrevSeasonYear() >= 1 ? FCfgImportPrevData->GetPrevSeasonYear() : 0;
    // A reading of another season is no reading of this one.
    if (FStati.PrevSeasonYear != FPrevSeasonYear) {
        FStati = TImportaDaV2019_StatiLetti();
        // The emptied reading takes the current year as its label, so the next call for the same
        // season does not reset it again.
        FStati.PrevSeasonYear = FPrevSeasonYear;
    }
    if (FPrevSeasonYear < 1) {
        FLogController.reset();
        ViewDetectedPrevAppsShow();
    } else {
        // Must come before LogCurrentState, which writes nothing without a controller. The manager
        // lives just for this statement, while the log controller is kept in the field.
        FLogController = CreateImportManager()->GetLogController();
        ViewSelectedPrevAppShow();
    }
    LogCurrentState();
    SetSeasonButtonsEnabled(FPrevSeasonYear >= 1);
    UpdateSeasonTexts();
    UpdateInstructions();
}

// Writes the two years, the database path and the three states as one log entry. The states come
// from FStati, so they are those of the last reading, not of this moment.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::LogCurrentState() {
    if (!FLogController) return;
    Log(Format(u"CurrentSeasonYear: %d;"_s, {FCurrentSeasonYear}) + u"\n"_s +
        Format(u"PrevSeasonYear...: %d;"_s, {FPrevSeasonYear}) + u"\n"_s + Format(u"Prev DB: \"%s\";"_s, {PrevDB()}) + u"\n"_s +
        Format(u"Prev Project Import State: %s;"_s, {FIDV_D::TestoLog(FStati.Progetto)}) + u"\n"_s +
        Format(u"Prev Bookings Import State: %s;"_s, {FIDV_D::TestoLog(FStati.Prenotazioni)}) + u"\n"_s +
        Format(u"Same season Bookings Import State: %s;"_s, {FIDV_D::TestoLog(FStati.StessaStagione)}));
}

// Rewrites every text that names a season. With 2023 as the earlier season and 2024 as the current
// one, the title becomes "Importa da versione 2023" and the two booking tabs "Prenot. 2023" and
// "Prenot. 2024". Without an earlier season, wording with no year is used, while the current year
// still appears.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::UpdateSeasonTexts() {
    const int32_t p = FPrevSeasonYear, c = FCurrentSeasonYear;
    const bool conP = p >= 1;
    FLabelMainTitle->setText(conP ? Format(u"Importa da versione %d"_s, {p}) : u"Importa da versione precedente"_s);
    FTCMain->setTabText(FTCMain->indexOf(FTiBookingPrev), conP ? Format(u"Prenot. %d"_s, {p}) : u"Prenot. passate"_s);
    FTxtPrevBookingsTitle->setText(conP ? Format(u"Prenotazioni %d"_s, {p}) : u"Prenotazioni stagioni precedenti"_s);
    FTxtPrevBookingsDescription->setText(
        conP ? QString(u"Consente di leggere le prenotazioni di Calvexa Stagione %prev%, allo scopo di recuperare i dati dei clienti, "
                       u"comparare le condizioni economiche applicate lo scorso anno, ecc..."_s)
                   .replace(u"%prev%"_s, QString::number(p))
             : u"Consente di leggere le prenotazioni di Calvexa Stagione precedente allo scopo di recuperare i dati dei clienti, "
               u"comparare le condizioni economiche applicate lo scorso anno, ecc..."_s);
    FBtnShowPrev->setText(conP ? Format(u"Mostra i dati della stagione %d"_s, {p}) : u"Mostra i dati della stagione precedente"_s);
    QString corrente = conP ? u"Importa le prenotazioni per la Stagione %curr% che sono state erroneamente inserite in Calvexa Stagione %prev%.\n"
                              u"PRIMA IMPORTARE IL PROGETTO."_s
                            : u"Importa le prenotazioni per la Stagione %curr% che sono state erroneamente inserite in Calvexa Stagione precedente.\n"
                              u"PRIMA IMPORTARE IL PROGETTO."_s;
    // The wording without a season has no %prev% marker, so the 0 held by p is never shown.
    corrente.replace(u"%prev%"_s, QString::number(p)).replace(u"%curr%"_s, QString::number(c));
    FTxtCurrentBookingsDescription->setText(corrente);
    FTCMain->setTabText(FTCMain->indexOf(FTiBookingCurrent), Format(u"Prenot. %d"_s, {c}));
    FTxtCurrentBookingTitle->setText(Format(u"Prenotazioni %d"_s, {c}));
    FBtnImportSame->setText(Format(u"Importa le prenotazioni per la stagione %d"_s, {c}));
}

// Composes the instructions from FStati, without reading the disk. Callers that have a new reading
// must store it before calling. Without a season there is just one sentence, and the tab where the
// version is chosen comes to the front.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::UpdateInstructions() {
    if (FPrevSeasonYear < 1) {
        FTxtInstructions->setText(u"Per iniziare, selezionare la versione precedente da importare."_s);
        FTCMain->setCurrentWidget(FTabItemPrevAppSelect);
        return;
    }
    const bool danno = !FStati.DannoStato.isEmpty();
    // Turns a state into its line. The instruction is added only for dsdir_DeviImportare, on a
    // line of its own, as in "Non importato" followed by where to go. The three texts differ from
    // part to part; the error wording is common to all.
    const auto stato = [danno](FIDV_R a_r, const QString& a_si, const QString& a_no, const QString& a_istruzione) -> QString {
        switch (a_r) {
            case FIDV_R::dsdir_ImportazioneGiaEseguita: return a_si;
            case FIDV_R::dsdir_DeviImportare: return a_no + u"\n"_s + a_istruzione;
            case FIDV_R::dsdir_ImportazioneNonPossibile: return u"Errore"_s;
            // Tells a state record that cannot be read, where the import may or may not have
            // happened, from other errors.
            case FIDV_R::dsdir_Errore: return danno ? u"Non noto (lo stato dell'importazione non può essere letto)"_s : u"Errore"_s;
        }
        throw Exception(u"Error Message"_s);
    };
    // Bookings recorded as available whose local file is gone are not available.
    FIDV_R prenotazioni = FStati.Prenotazioni;
    // Changes the local copy alone; FStati keeps the state as recorded. ShowPrevSeasonBookings
    // makes the same check on the file again at the tap.
    if (prenotazioni == FIDV_R::dsdir_ImportazioneGiaEseguita && !FStati.PrevBookingsJSONExists) prenotazioni = FIDV_R::dsdir_DeviImportare;
    QStringList l;
    l << u"Utilizzare questa procedura per importare il progetto e i dati della versione precedente (v. %prev%)."_s;
    l << QString()
      << u"Attenzione: Questa è l'importazione dei dati precedenti LOCALI. Se la versione precedente usava il SERVER, è necessario usare la procedura di importazione dei dati dal Server."_s;
    l << QString()
      << (FStati.PrevDBExists ? u"  Database precedente: Trovato in questo dispositivo."_s
                              : u"  Database precedente: Non trovato in questo dispositivo."_s);
    l << QString()
      << u"  Progetto versione %prev%: "_s +
             stato(FStati.Progetto, u"Importato"_s, u"Non importato"_s,
                   u"Per importare il \"Progetto versione %prev%\" seguire le istruzioni nella schermata \"Progetto\"."_s);
    l << QString()
      << u"  Prenotazioni versione %prev%: "_s +
             stato(prenotazioni, u"Disponibili"_s, u"Non disponibili"_s,
                   u"Per rendere disponibili le \"Prenotazioni %prev%\" seguire le istruzioni nella schermata \"Prenot. %prev%\"."_s);
    l << QString()
      << u"  Prenotazioni versione %curr%: "_s +
             stato(FStati.StessaStagione, u"Importate"_s, u"Non importate"_s,
                   u"Per importare le \"Prenotazioni %curr%\" seguire le istruzioni nella schermata \"Prenot. %curr%\"."_s);
    QString t = l.join(u'\n');
    // Done once on the joined text, so the markers in the labels and in the instructions passed to
    // the lambda are all resolved with the same two years.
    t.replace(u"%prev%"_s, QString::number(FPrevSeasonYear)).replace(u"%curr%"_s, QString::number(FCurrentSeasonYear));
    FTxtInstructions->setText(t);
}

// Also called from the panel of the selected version, when the operator wants to pick another. The
// saved season stays in force until a new choice has been stored.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::ViewDetectedPrevAppsShow() {
    FFrameSelectedPrevApp->hide();
    FFrameDetectedPrevApps->raise();
    FFrameDetectedPrevApps->show();
    FFrameDetectedPrevApps->Prepare();
}

// The panel reads the configuration itself in Prepare, so a new choice must already be saved when
// this is called.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::ViewSelectedPrevAppShow() {
    FFrameDetectedPrevApps->hide();
    FFrameSelectedPrevApp->raise();
    FFrameSelectedPrevApp->show();
    FFrameSelectedPrevApp->Prepare();
}

// Stores the chosen season on a pool task and then starts a new reading. The captured "this" is
// only passed on to the posted callback; the task must not touch the frame's fields.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::SaveUserSelectedPrevAppsAsyncStart(int32_t a_year, const QString& a_folder) {
    QThreadPool::globalInstance()->start([ritorno = FRitorno, a_year, a_folder, this] {
        bool ok = false;
        QString errore;
        try {
            const std::unique_ptr<ICfgImportPrevDataRepository> repo = TCfgImportPrevDataFileRepositoryFactory::CreateRepository();
            // The stored configuration is loaded and changed, not built anew, so settings other
            // than these three are carried over.
            std::shared_ptr<ICfgImportPrevData> cfg = repo->Load();
            cfg->SetPrevSeasonYear(a_year);
            cfg->SetPrevSeasonAppPath(a_folder);
            cfg->SetPrevAppSelectionMode(TPrevAppSelectionMode::pasm_SelectedByUser);
            ok = repo->Save(cfg.get(), errore, false);
        } catch (const std::exception& e) {
            ok = false;
            errore = ExceptionMessageText(e);
        }
        ritorno->Posta(u"Importa.SalvaScelta"_s, [this, ok, errore] {
            // After a failed save too, the configuration is read again below, so the screen shows
            // the season that is stored and not the one that was tapped.
            if (!ok) TImpostazioni_Ui::Messaggio(u"Errore durante il salvataggio della versione precedente da importare.\n"_s + errore);
            ChoosePrevAppViewAndShowAsyncStart();
        });
    });
}

// Reads the configuration and the import states on a pool task, then applies both together. Until
// then the panels are hidden and the button of the earlier bookings is off, so nothing can be
// started on a season about to change.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::ChoosePrevAppViewAndShowAsyncStart() {
    FFrameSelectedPrevApp->hide();
    FFrameDetectedPrevApps->hide();
    SetSeasonButtonsEnabled(false);
    // Numbers the readings, since tasks of the pool may end in any order. If readings 4 and 5 are
    // under way and 4 comes back last, it no longer matches FCfgNumero and is dropped. The counter
    // is changed and compared on the main thread, so it needs no lock.
    const int numero = ++FCfgNumero;
    QThreadPool::globalInstance()->start([ritorno = FRitorno, numero, this] {
        std::shared_ptr<ICfgImportPrevData> cfg;
        TImportaDaV2019_StatiLetti stati;
        QString errore, dannoScelta;
        try {
            cfg = TCfgImportPrevDataFileRepositoryFactory::CreateRepository()->Load(dannoScelta);
            stati = TImportaDaV2019_StatiLetti::Leggi(cfg ? cfg->GetPrevSeasonYear() : 0);
        } catch (const std::exception& e) {
            // If the configuration did not load, cfg stays null and the screen falls back to "no
            // season". If just the states failed, cfg is kept and the states keep their defaults.
            errore = ExceptionMessageText(e);
        }
        ritorno->Posta(u"Importa.CaricaScelta"_s, [this, numero, cfg, stati, errore, dannoScelta] {
            if (numero != FCfgNumero) return;  // a later reading applies
            FCfgImportPrevData = cfg;
            FStati = stati;
            // The three messages are independent and may all appear: a failed reading, a damaged
            // choice, damaged import states. They come before the new season is applied.
            if (!errore.isEmpty()) TImpostazioni_Ui::Messaggio(errore);
            if (!dannoScelta.isEmpty())
                TImpostazioni_Ui::Messaggio(dannoScelta + u" Selezionare di nuovo la versione precedente da importare."_s);
            if (!stati.DannoStato.isEmpty())
                TImpostazioni_Ui::Messaggio(
                    stati.DannoStato +
                    Format(u" Non è possibile sapere quali parti della versione %d sono già state importate: prima di ogni "
                           u"importazione verrà chiesto se procedere."_s,
                           {stati.PrevSeasonYear}));
            ApplyCfgImportPrevData();
        });
    });
}

// Reads the project's state anew instead of trusting FStati, because the answer decides which
// questions are asked before the current project is overwritten.
FIDV_R TFrame_Importa_DaV2019Embedded_AV2020Embedded::GetPrevProjectImportState(int32_t a_year) const {
    const QString db = PrevDB();
    // Also keeps CreateImportManager below from throwing when no season is chosen.
    if (db.isEmpty()) return FIDV_R::dsdir_Errore;
    const std::unique_ptr<TImportPrevEmbeddedVersionManager> m = CreateImportManager();
    const TImportPrevVersionStatusHelper* h = m->GetImportPrevVersionStatusHelper();
    // For a_year 2023, a recorded import counts as done only if both the present database path and
    // the recorded one contain "2023". If the recorded path names 2022 instead, the answer becomes
    // dsdir_DeviImportare. A year below 1 skips this comparison.
    FIDV_R r = h->DeterminaSeDeviImportare_Progetto(db);
    // A project recorded from a database of another year is not this year's import.
    if (r == FIDV_R::dsdir_ImportazioneGiaEseguita && a_year >= 1 &&
        !(db.contains(QString::number(a_year)) && h->Read_DbFilePathAndName_forProject().contains(QString::number(a_year))))
        r = FIDV_R::dsdir_DeviImportare;
    return r;
}

// First stage of the project import: it reads the state and asks the extra question the state
// calls for. ImportPrevEmbeddedProjectConfirmElements then asks the ordinary confirmation, and
// ImportPrevEmbeddedProjectASync does the work. A project already imported therefore needs two
// answers of "yes".
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::ImportPrevEmbeddedProjectStart(int32_t a_year) {
    CheckMainThread();
    if (FImportaProgetto_InCorso || FImportaDati_InCorso) return;
    const FIDV_R stato = GetPrevProjectImportState(a_year);
    if (stato == FIDV_R::dsdir_Errore) {
        // A state that does not read is no "not imported": the operator decides.
        const QString danno = TImportPrevVersionStatusHelper(FPrevSeasonYear).DannoDelloStato();
        // The question is asked only if there is a damage text to explain it. An error without one
        // goes straight on to the ordinary confirmation.
        if (!danno.isEmpty() &&
            !TDialogService::Get()->ChiediSiNo(
                danno + Format(u"\n\nNon è possibile sapere se il progetto precedente (stagione %d) è già stato importato.\nSi "
                               u"desidera importare il progetto precedente (stagione %d) ?\n\nImportante: Il progetto corrente "
                               u"verrà sovrascritto."_s,
                               {FPrevSeasonYear, FPrevSeasonYear})))
            return;
    }
    if (stato == FIDV_R::dsdir_ImportazioneGiaEseguita) {
        const QString domanda =
            a_year > 0 ? Format(u"Il progetto precedente (stagione %d) è già stato importato.\nSi desidera importare nuovamente il progetto "
                                u"precedente (stagione %d) ?\n\nImportante: Il progetto corrente verrà sovrascritto."_s,
                                {a_year, a_year})
                       : u"Il progetto precedente è già stato importato.\nSi desidera importare nuovamente il progetto precedente ?\n\n"
                         u"Importante: Il progetto corrente verrà sovrascritto."_s;
        if (!TDialogService::Get()->ChiediSiNo(domanda)) return;
    }
    ImportPrevEmbeddedProjectConfirmElements(a_year);
}

// Prepares the parameters and asks the final confirmation. The flag covers the time the question
// is open, when the event loop may deliver another tap. Every way out must lower it, the
// exceptions included, or no later import could be confirmed until Prepare runs again.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::ImportPrevEmbeddedProjectConfirmElements(int32_t a_year) {
    if (FImportaProgetto_Conferma_InCorso) {
        Log(u"[Importa Progetto (Conferma)] ERRORE: già in esecuzione."_s);
        return;
    }
    FImportaProgetto_Conferma_InCorso = true;
    std::shared_ptr<IImportPrevEmbeddedProjectWritableParams> params;
    try {
        params = CreateImportManager()->CreateImportPrevEmbeddedProjectController()->CreateWritableParams();
        // This screen offers no choice of single elements, so everything is marked for import.
        if (params) params->SetAll();
    } catch (...) {
        FImportaProgetto_Conferma_InCorso = false;
        throw;
    }
    if (!params || params->IsEmpty()) {
        FImportaProgetto_Conferma_InCorso = false;
        Log(u"[Importa Progetto (Conferma)] ERRORE: parametri assenti o vuoti."_s);
        TImpostazioni_Ui::Messaggio(u"Selezionare uno o più elementi da importare."_s);
        return;
    }
    QString domanda = a_year >= 1 ? Format(u"Importare il progetto precedente (stagione %d) ?\n\nImportante: Il progetto corrente verrà "
                                           u"sovrascritto.\nL'operazione non può essere annullata."_s,
                                           {a_year})
                                  : u"Importare il progetto precedente ?\n\nImportante: Il progetto corrente verrà sovrascritto.\n"
                                    u"L'operazione non può essere annullata."_s;
    // Added only when the parameters include the users, since from the next start the operator
    // will need the earlier names and passwords.
    if (params->GetImportUsers())
        domanda += u"\n\nImportante: verranno importati gli \"utenti\" precedenti: quando Calvexa verrà riavviato dovrete usare nome e "
                   u"password (se esisteva) precedenti."_s;
    bool si = false;
    try {
        // The start returns as soon as the task is queued. The confirmation flag goes down right
        // after, and from then on FImportaProgetto_InCorso alone keeps a second import out.
        si = TDialogService::Get()->ChiediSiNo(domanda);
        if (si)
            ImportPrevEmbeddedProjectASync(a_year, params);
        else
            Log(u"[Importa Progetto (Conferma)] Non confermato."_s);
    } catch (...) {
        FImportaProgetto_Conferma_InCorso = false;
        throw;
    }
    FImportaProgetto_Conferma_InCorso = false;
}

// Backs up the current project, imports the earlier one with its bookings and rebuilds the local
// cache, all on one pool task. The checks before the task run on the main thread, and each of
// their exits lowers the flag it found raised.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::ImportPrevEmbeddedProjectASync(
    int32_t a_year, std::shared_ptr<IImportPrevEmbeddedProjectWritableParams> a_params) {
    if (FImportaProgetto_InCorso) {
        Log(u"[Importa Progetto] ERRORE: già in esecuzione."_s);
        return;
    }
    FImportaProgetto_InCorso = true;
    if (!a_params || a_params->IsEmpty()) {
        FImportaProgetto_InCorso = false;
        Log(u"[Importa Progetto] ERRORE: parametri assenti o vuoti."_s);
        TImpostazioni_Ui::Messaggio(u"Selezionare uno o più elementi da importare."_s);
        return;
    }
    Log(u"[Importa Progetto] Avvio.."_s);
    // The panel's year and the frame's must agree: 2022 from the panel with 2023 in the frame
    // throws "Anno: 2022, 2023" before anything is overwritten. A year below 1 means the panel
    // gave none, and the frame's season is used.
    if (a_year >= 1 && a_year != FPrevSeasonYear) {
        FImportaProgetto_InCorso = false;
        throw Exception(Format(u"Anno: %d, %d"_s, {a_year, FPrevSeasonYear}));
    }
    // The task works on this copy, so a change of season on the main thread cannot reach an import
    // under way.
    const int32_t anno = FPrevSeasonYear;
    ShowWait(true);
    QThreadPool::globalInstance()->start([ritorno = FRitorno, anno, params = std::move(a_params), this] {
        auto esito = std::make_shared<FIDV_D::TEsitoProgetto>();
        try {
            // The task makes its own manager and log controller, so it shares neither with the
            // frame.
            const TImportPrevEmbeddedVersionManager m(anno);
            const std::shared_ptr<IImportFromPrevVersionLogController> log = m.GetLogController();
            log->WriteLine(u"[Importa Progetto] Backup progetto.."_s);
            // No import without its safety copy: the current project is overwritten next.
            esito->BackupOk = TProgetto_Dati_ZipHelper_Client::CreateBackup(esito->BackupFile, esito->BackupErrore);
            if (!esito->BackupOk) {
                log->WriteLine(Format(u"[Importa Progetto] Errore: Backup fallito.\n  Backup: \"%s\";\n  Errore: %s"_s,
                                      {esito->BackupFile, esito->BackupErrore}));
            } else {
                log->WriteLine(u"[Importa Progetto] Importazione progetto.."_s);
                const std::shared_ptr<IImportPrevEmbeddedProjectResult> r =
                    m.CreateImportPrevEmbeddedProjectController()->ImportPrevEmbeddedProject(params.get());
                // A missing result counts as a failure.
                esito->Success = r && r->GetSuccess();
                if (esito->Success) {
                    log->WriteLine(Format(u"[Importa Progetto] Importazione progetto riuscita.\n  Anno importato: %d;"_s,
                                          {r->GetPrevSeasonYear()}));
                    // The state is recorded right after the import and only if it succeeded.
                    // Recording it at the end would lose it if a later step threw, and the project
                    // would be offered again as not imported.
                    log->WriteLine(u"[Importa Progetto] Registrazione stato.."_s);
                    m.WriteStatus_PrevEmbeddedProjectImported();
                }
                (void)FIDV_D::ImportPrevBookingsInLocalJSONFiles(m, log.get(), esito->BookingsLogText);
                // Reached after a failed project import as well, but not after a failed backup.
                // The old cache is dropped before the data are loaded; the other order would throw
                // away the one just built.
                log->WriteLine(u"[Importa Progetto] Eliminazione cache locale.."_s);
                (void)TServerCache_Info_LocalFileHelper(GetGlobalService()->GetProjectLocalCacheLogger()).InvalidateCache();
                log->WriteLine(u"[Importa Progetto] Creazione cache locale.."_s);
                // A new master-data object swapped in whole; readers keep the one they hold.
                (void)TCalvexa::Instance().CaricaDati();
            }
        } catch (const std::exception& e) {
            // An exception from a later step also takes back a success already noted, because the
            // procedure did not reach its end. What was recorded before it stays recorded, and
            // shows in the states read below.
            esito->Success = false;
            esito->Errore = ExceptionMessageText(e);
        }
        try {
            // Has its own try, so the states are read after a failed import too, and a failure
            // here does not hide the outcome of the import.
            esito->Stati = TImportaDaV2019_StatiLetti::Leggi(anno);
        } catch (const std::exception&) {
            esito->Stati = TImportaDaV2019_StatiLetti();
        }
        // The overlay and the flags go before any message is shown. Otherwise the operator would
        // answer over a screen that is still covered, and the import would count as running until
        // the message closed.
        ritorno->Posta(u"Importa.Progetto.Fine"_s, [this, esito] {
            ShowWait(false);
            FImportaProgetto_InCorso = false;
            FImportaProgetto_Conferma_InCorso = false;
            FImportBookingsLogText = esito->BookingsLogText;
            if (esito->Stati.PrevSeasonYear == FPrevSeasonYear) FStati = esito->Stati;
            UpdateInstructions();
            // With Errore empty, the backup itself reported the failure and BackupErrore explains
            // it. If an exception came first, BackupOk is false too, but its text is in Errore and
            // the last branch shows it.
            if (!esito->BackupOk && esito->Errore.isEmpty()) {
                TImpostazioni_Ui::Messaggio(u"Procedura non riuscita.\n"_s + esito->BackupErrore);
            } else if (esito->Success) {
                Log(u"[Importa Progetto] TERMINATO: Importazione riuscita."_s);
                TImpostazioni_Ui::Messaggio(
                    Format(u"Importazione riuscita.\n\nPer completare la configuzione di Calvexa:\n1) impostare le date della stagione %d "
                           u"(vedi \"Stagioni\")\n2) impostare la fila per listino a ciascun posto (vedi \"Modifica spiaggia\")\n3) "
                           u"impostare il nuovo listino prezzi."_s,
                           {FCurrentSeasonYear}));
            } else {
                Log(u"[Importa Progetto] ERRORE! TERMINATO: Importazione non riuscita."_s);
                TImpostazioni_Ui::Messaggio(esito->Errore.isEmpty() ? u"Procedura non riuscita."_s
                                                                    : u"Procedura non riuscita.\n"_s + esito->Errore);
            }
        });
    });
}

void TFrame_Importa_DaV2019Embedded_AV2020Embedded::sbtnToolbarTop_BackClick() {
    // Closing is refused while an import runs; a second tap before the first acts is dropped.
    if (FImportaDati_InCorso || FImportaProgetto_InCorso || FChiudi_InCorso) return;
    FChiudi_InCorso = true;
    TTimerOneShot::Start(100, this, [this] {
        FChiudi_InCorso = false;
        // Checked again because an import may have started during the 100 ms; the close is then
        // dropped, not postponed.
        if (FImportaDati_InCorso || FImportaProgetto_InCorso) return;
        if (FOnCloseProc) FOnCloseProc();
    });
}

void TFrame_Importa_DaV2019Embedded_AV2020Embedded::sbtnShowPrevSeasonBookingsClick() {
    if (FPrevSeasonYear <= 0) return;
    Deferred(100, [this] { ShowPrevSeasonBookings(); });
}

// Checks on a pool task whether the earlier bookings can be shown, then opens the list or says
// what is missing. The button stays off until the answer is back, so one check runs at a time.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::ShowPrevSeasonBookings() {
    const int32_t anno = FPrevSeasonYear;
    if (anno <= 0) return;
    FBtnShowPrev->setEnabled(false);
    QThreadPool::globalInstance()->start([ritorno = FRitorno, anno, this] {
        QString nome, nomeDiNuovo, errore, danno;
        bool esiste = false, esisteDiNuovo = false;
        FIDV_R stato = FIDV_R::dsdir_Errore;
        try {
            const TImportPrevEmbeddedVersionManager m(anno);
            nome = m.CreateImportPrevEmbeddedBookingsInLocalJSONFilesController()->GetImportPrevEmbeddedDataLocalFiles().GetFilePathAndName_DatiJSON();
            // The file is looked for twice: under the name the import controller gives, and
            // further down under the name the file-name helper gives. The list opens only if both
            // are found.
            esiste = !nome.isEmpty() && QFileInfo::exists(nome);
            stato = m.GetImportPrevVersionStatusHelper()->DeterminaSeDeviImportare_Dati(
                TImportPrevEmbeddedVersionDBPathsAndFileNames(anno).GetPrevDBFilePathAndName());
            if (stato == FIDV_R::dsdir_Errore) danno = m.GetImportPrevVersionStatusHelper()->DannoDelloStato();
            nomeDiNuovo = TImportPrevEmbeddedVersionLocalJSONFileNames(anno).GetFilePathAndName_DatiJSON();
            esisteDiNuovo = !nomeDiNuovo.isEmpty() && QFileInfo::exists(nomeDiNuovo);
        } catch (const std::exception& e) {
            errore = ExceptionMessageText(e);
        }
        // Copies every local result, since the task's variables are gone when the callback runs.
        ritorno->Posta(u"Importa.MostraPrenotazioni"_s, [=, this] {
            FBtnShowPrev->setEnabled(FPrevSeasonYear >= 1);
            // If the season changed meanwhile, the answer is about the wrong year and is dropped.
            // The button is restored first, so that it does not stay off.
            if (anno != FPrevSeasonYear) return;
            // The first case that applies wins, so the order counts: exception, no file name,
            // unreadable state, not imported, file missing. An error state without a damage text
            // falls under "not imported", even if the file exists.
            if (!errore.isEmpty()) {
                TImpostazioni_Ui::Messaggio(errore);
            } else if (nome.isEmpty()) {
                TImpostazioni_Ui::Messaggio(Format(u"File dati prenotazioni %d assente."_s, {anno}));
            } else if (!danno.isEmpty()) {
                // Whether the bookings were read whole is not known: the operator decides.
                if (!esiste || !esisteDiNuovo)
                    TImpostazioni_Ui::Messaggio(danno + Format(u"\n\nE' prima necessario abilitare l'accesso alle prenotazioni versione %d."_s,
                                                               {anno}));
                else if (TDialogService::Get()->ChiediSiNo(
                             danno + Format(u"\n\nNon è possibile sapere se le prenotazioni versione %d sono state lette per "
                                            u"intero.\nMostrare le prenotazioni versione %d lette in precedenza?"_s,
                                            {anno, anno})))
                    View_ImportedBookings_ListView_Show();
            } else if (stato != FIDV_R::dsdir_ImportazioneGiaEseguita || !esiste) {
                TImpostazioni_Ui::Messaggio(Format(u"E' prima necessario abilitare l'accesso alle prenotazioni versione %d."_s, {anno}));
            } else if (!esisteDiNuovo) {
                TImpostazioni_Ui::Messaggio(u"I dati non sono stati importati: Utilizzare la procedura di importazione dei dati."_s);
            } else {
                View_ImportedBookings_ListView_Show();
            }
        });
    });
}

void TFrame_Importa_DaV2019Embedded_AV2020Embedded::View_ImportedBookings_ListView_Show() {
    // Captures nothing but the frame, so it can be copied into the timer below. It checks the
    // season again because it may run later than the tap. The list is cleared before the page
    // changes, so the content of an earlier visit does not slide into view.
    const auto prepara = [this] {
        if (!FView_ImportedBookings_ListView || FPrevSeasonYear <= 0) return;
        FView_ImportedBookings_ListView->Clear(false);
        FTc->VaiA(FTiList, true);
        FView_ImportedBookings_ListView->SetJSONFileNames(nullptr);
        FView_ImportedBookings_ListView->Prepare(FPrevSeasonYear);
    };
    if (!FView_ImportedBookings_ListView) {
        // Created once, owned by the container, and used again on later visits.
        FView_ImportedBookings_ListView = new TFrame_ImportedBooking_ListView(FLyImportedBookingsContainer);
        FLyImportedBookingsContainer->layout()->addWidget(FView_ImportedBookings_ListView);
        // On first use the work starts 100 ms later, which gives the event loop time to lay out
        // the new widget. Later visits start at once.
        TTimerOneShot::Start(100, this, prepara);
    } else {
        prepara();
    }
}

// Only checks and warns: ImportSameSeasonBookingsInCurrentEmbeddedDBASync starts when the operator
// accepts the text. The warning changes with the state of the project, because bookings can be
// imported only into the place they were entered for.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::sbtnImportSameSeasonBookingsClick() {
    if (FImportaDati_InCorso || FImportaProgetto_InCorso) return;
    if (FPrevSeasonYear < 1 || PrevDB().isEmpty()) {
        TImpostazioni_Ui::Messaggio(u"La procedura di importazione delle prenotazioni per la stagione corrente \nnon può essere eseguita "
                                    u"perché non è stato selezionata l'installazione\nprecedente."_s);
        return;
    }
    const int32_t p = FPrevSeasonYear, c = FCurrentSeasonYear;
    const FIDV_R statoProgetto = GetPrevProjectImportState(p);
    const bool importato = statoProgetto == FIDV_R::dsdir_ImportazioneGiaEseguita;
    // Read only for the error state. An empty text leaves the wording to the plain "not imported"
    // branch, so an error that cannot be explained still warns the operator.
    const QString danno =
        statoProgetto == FIDV_R::dsdir_Errore ? TImportPrevVersionStatusHelper(p).DannoDelloStato() : QString();
    QStringList l;
    l << u"LEGGERE ATTENTAMENTE PER EVITARE ERRORI"_s << QString();
    l << Format(u"Utilizzare questa procedura soltanto se è stata usata la App \"Calvexa Stagione %d\" per inserire prenotazioni per la stagione %d."_s,
                {p, c})
      << QString();
    l << Format(u"ATTENZIONE: NON USARE se sono state già inserite prenotazioni %d nella App \"Calvexa Stagione %d\"."_s, {c, c})
      << QString();
    if (importato) {
        l << Format(u"Il progetto precedente (v. %d) è stato importato."_s, {p})
          << u"Prima di continuare assicurarsi di non aver eliminato i posti spiaggia dove sono state originariamente inserite le prenotazioni."_s
          << u"Le prenotazioni, infatti, possono essere importate solo nello stesso posto."_s;
    } else if (!danno.isEmpty()) {
        l << danno << Format(u"NON E' POSSIBILE SAPERE SE IL PROGETTO PRECEDENTE (v. %d) E' STATO IMPORTATO!"_s, {p})
          << u"Prima di continuare assicurarsi di aver importato il progetto precedente (ovvero la spiaggia dove sono state originariamente inserite le prenotazioni)."_s
          << u"Le prenotazioni, infatti, possono essere importate solo nella stessa spiaggia."_s;
    } else {
        l << Format(u"IL PROGETTO PRECEDENTE (v. %d) NON E' STATO IMPORTATO!"_s, {p})
          << u"Prima di continuare assicurarsi di aver importato il progetto precedente (ovvero la spiaggia dove sono state originariamente inserite le prenotazioni)."_s
          << u"Le prenotazioni, infatti, possono essere importate solo nella stessa spiaggia."_s;
    }
    l << QString() << QString()
      << u"Questa procedura non può offrire alcun tipo di garanzia sul funzionamento e potrebbe non importare tutti i tipi di prenotazione."_s
      << u"Al termine, accertarsi che le prenotazioni desiderate siano state importate."_s;
    if (TDialogService::Get()->ChiediSiNo(l.join(u'\n'))) ImportSameSeasonBookingsInCurrentEmbeddedDBASync();
}

// Imports the current season's bookings that were entered in the earlier version, on a pool task,
// and ends on the log page whatever the outcome. The database is looked for before the overlay
// appears, so that exit has just the flag to lower.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::ImportSameSeasonBookingsInCurrentEmbeddedDBASync() {
    if (FImportaDati_InCorso) return;
    FImportaDati_InCorso = true;
    const int32_t anno = FPrevSeasonYear;
    if (!QFileInfo::exists(PrevDB())) {
        TImpostazioni_Ui::Messaggio(
            Format(u"I dati non possono essere importati:\nIl database della versione precedente (\"Calvexa Stagione %d\") non è stato "
                   u"trovato in questo dispositivo.\n\nSi rammenta che se i dati sono stati inseriti nel Server (Calvexa Server), è "
                   u"necessario utilizzare la procedura di importazione dei dati disponibile sul Server, e non questa procedura di "
                   u"importazione."_s,
                   {anno}));
        FImportaDati_InCorso = false;
        return;
    }
    ShowWait(true);
    QThreadPool::globalInstance()->start([ritorno = FRitorno, anno, this] {
        bool ok = false;
        QString descrizione;
        TImportSameSeasonBookings_Esito esito;
        TImportaDaV2019_StatiLetti stati;
        try {
            const TImportPrevEmbeddedVersionManager m(anno);
            const auto c = m.CreateImportPrevEmbeddedSameSeasonBookingsInLocalDBController();
            ok = c->ImportSameSeasonBookingsInCurrentEmbeddedDB();
            // Taken before the state is written, so if that write throws, the account of the
            // import is still there to show.
            descrizione = c->GetProcedureDescription();
            esito = c->GetEsito();
            // A run that did not succeed leaves the recorded state alone and can be repeated
            // without the bookings being listed as imported.
            if (ok) m.WriteStatus_ImportSameSeasonBookingsInCurrentEmbeddedDB();
            stati = TImportaDaV2019_StatiLetti::Leggi(anno);
        } catch (const std::exception& e) {
            // Adds the error to what the procedure has told so far: "A" and error "B" give "A", a
            // blank line and "B". With nothing told yet, the error stands alone.
            descrizione += (descrizione.isEmpty() ? QString() : u"\n\n"_s) + ExceptionMessageText(e);
        }
        ritorno->Posta(u"Importa.StessaStagione.Fine"_s, [this, descrizione, esito, stati] {
            ShowWait(false);
            FImportaDati_InCorso = false;
            // If the task threw before the states were read, the year does not match and the
            // former reading is kept.
            if (stati.PrevSeasonYear == FPrevSeasonYear) FStati = stati;
            UpdateInstructions();
            LogViewShow(descrizione);
            // How many were imported, and how many not: a run that imported nothing is no success.
            if (esito.Completa)
                TImpostazioni_Ui::Messaggio(
                    esito.Messaggio() +
                    u"\n\nSe desideri salvare una copia dell'esito importazione, utilizza il pulsante [Salva] in alto a "
                    u"destra.\n\nPer uscire, utilizza il pulsante di chiusura in alto a sinistra."_s);
        });
    });
}

// Shows a text on the log page from its first line, since the view may still be scrolled down from
// an earlier one. The copy in FImportBookingsLogText is what SaveLogToFile writes, so the two must
// be set together.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::LogViewShow(const QString& a_text) {
    FVsbLog->verticalScrollBar()->setValue(0);
    FTxtLog->setText(a_text);
    FImportBookingsLogText = a_text;
    FTc->VaiA(FTiLog, true);
}

void TFrame_Importa_DaV2019Embedded_AV2020Embedded::sbtnLog_ToolbarTop_BackClick() {
    Deferred(100, [this] { FTc->VaiA(FTiMain, true, true); });
}

// The list is cleared before leaving, and the object is kept for the next visit.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::sbtnList_ToolbarTop_BackClick() {
    Deferred(100, [this] {
        if (FView_ImportedBookings_ListView) FView_ImportedBookings_ListView->Clear(true);
        FTc->VaiA(FTiMain, true, true);
    });
}

// Uses its own flag and timer, not Deferred, so a save that is waiting or has its dialog open does
// not make the frame Busy.
void TFrame_Importa_DaV2019Embedded_AV2020Embedded::sbtnLog_ToolbarTop_SaveClick() {
    if (FSalva_InCorso) return;
    FSalva_InCorso = true;
    TTimerOneShot::Start(200, this, [this] {
        // Lowers the flag on every way out of the save: cancelled, failed or ended by an
        // exception. It stays raised while the dialog is open, so a second tap cannot open
        // another.
        const auto fine = qScopeGuard([this] { FSalva_InCorso = false; });
        SaveLogToFile();
    });
}

void TFrame_Importa_DaV2019Embedded_AV2020Embedded::SaveLogToFile() {
    const QString cartella = TCalvexaPathHelper::GetFolder_Documents();
    const QString nome = DefaultLogFileName();
    TChooseSaveFile scelta;
    {
        // The chooser is copied under the lock and called after it is released. Called inside, it
        // would hold the mutex for as long as its dialog stays open, and a chooser that itself
        // called SetChooseSaveFile would block for ever.
        const std::lock_guard<std::mutex> lock(FIDV_D::GSceltaMutex);
        scelta = FIDV_D::GScelta;
    }
    QString file;
    if (scelta) {
        file = scelta(this, cartella, nome);
    } else {
        file = QFileDialog::getSaveFileName(this, QString(), QDir(cartella).filePath(nome), u"txt (*.txt)"_s);
        // "esito" becomes "esito.txt", while "esito.log" stays as typed. A name from the
        // replaceable chooser is taken as it is.
        if (!file.isEmpty() && QFileInfo(file).suffix().isEmpty()) file += u".txt"_s;
    }
    // An empty name means the operator cancelled: nothing is written and no message appears.
    if (file.isEmpty()) return;
    QString errore;
    if (!WriteLogFile(file, FImportBookingsLogText, errore)) TImpostazioni_Ui::Messaggio(errore);
}
