#include "Main_Avvio_Unit.h"

#include <QMetaObject>
#include <QMutex>
#include <QThreadPool>

#include "Exception_Unit.h"
#include "Format_Unit.h"
#include "LogFileInterfaces_Unit.h"
#include "Main_AvvioUtilita_Unit.h"
#include "TCalvexaPathHelper_Unit.h"
#include "TCalvexa_Unit.h"
#include "TCfgRepository_Unit.h"
#include "TLogFileControllerParams_Unit.h"
#include "TLogFileController_Unit.h"
#include "TQBX_DbLocalController_Unit.h"
#include "TTimerOneShot_Unit.h"
#include "Traduci_Unit.h"

using namespace Qt::StringLiterals;

struct TMain_Avvio::TErrore {
    mutable QMutex Lock;
    QString Testo;
};

TMain_Avvio::TMain_Avvio(QObject* a_parent) : QObject(a_parent), FErrore(std::make_unique<TErrore>()) {}

// A pool task of this object may still be about to hand its result back.
TMain_Avvio::~TMain_Avvio() { QThreadPool::globalInstance()->waitForDone(); }

void TMain_Avvio::CreaStartupLog() {
    TLogFileControllerParamsBuilder b;
    b.SetLogFolderPath(TCalvexaPathHelper::GetFolder_Documents_Calvexa_Logs());
    b.SetCodeLength(5);
    b.SetFileNamePrefix(u"startup_log"_s);
    b.SetDateTimeForLogFileNameIsUTC(false);
    b.SetLogFilesMaxCount(5);
    FStartupLog = std::make_shared<TLogFileController>(b.Build());
}

void TMain_Avvio::ScriviStartupLog(const QString& a_line) {
    if (FStartupLog) FStartupLog->WriteLine(a_line);
}

int32_t TMain_Avvio::ImpostaLingua() {
    int32_t id = -1;
    if (!TCfgRepository::ReadLinguaId(id)) id = -1;
    id = TMain_AvvioUtilita::DeterminaLinguaId(id, TMain_AvvioUtilita::PlatformLocale_GetCurrentLangID());
    (void)TTraduci::CambiaLingua(id);
    return id;
}

void TMain_Avvio::ScriviRigheStartup() {
    ScriviStartupLog(Format(u"[STARTUP] AppSeasonYear: %d;"_s, {TCalvexaPathHelper::GetAppSeasonYear()}));
    ScriviStartupLog(Format(u"[STARTUP] GetAppData_Roaming_CX: \"%s\";"_s, {TCalvexaPathHelper::GetAppData_Roaming_CX()}));
    ScriviStartupLog(
        Format(u"[STARTUP] GetFolder_Documents_Calvexa: \"%s\";"_s, {TCalvexaPathHelper::GetFolder_Documents_Calvexa()}));
    ScriviStartupLog(Format(u"[STARTUP] GetFolderName_Documents_Calvexa: \"%s\";"_s,
                            {TCalvexaPathHelper::GetFolderName_Documents_Calvexa()}));
    ScriviStartupLog(Format(u"[STARTUP] Local DB: \"%s\";"_s, {TQBX_DbLocalController::RisolviPercorsoENomeDb()}));
}

QString TMain_Avvio::LoadErrorMessage() const {
    QMutexLocker l(&FErrore->Lock);
    return FErrore->Testo;
}

bool TMain_Avvio::LoadProjectFromLocalCache() {
    FDatiCalvexa_CaricamentoInCorso.store(true);
    bool ok = false;
    QString errore;
    try {
        ok = TCalvexa::Instance().CaricaDati(FStartupLog);
        if (!ok) {
            errore = TCalvexa::Instance().CaricaDati_Messaggi().join(u'\n');
            if (errore.isEmpty()) errore = u"Impossibile caricare il progetto."_s;
        }
    } catch (const std::exception& e) {
        errore = ExceptionMessageText(e);
    } catch (...) {
        errore = ErrorMessageText();
    }
    if (ok) FDatiCalvexaCaricati.store(true);
    {
        QMutexLocker l(&FErrore->Lock);
        FErrore->Testo = ok ? QString() : errore;
    }
    FDatiCalvexa_CaricamentoInCorso.store(false);
    return ok;
}

void TMain_Avvio::Avvia(uint32_t a_ritardoDbMs, uint32_t a_ritardoAccessoMs) {
    QThreadPool::globalInstance()->start([this]() {
        const bool ok = LoadProjectFromLocalCache();
        const QString err = LoadErrorMessage();
        QMetaObject::invokeMethod(
            this,
            [this, ok, err]() {
                FCaricamentoFinito = true;
                Q_EMIT CaricamentoTerminato(ok, err);
                ProvaAccesso();
            },
            Qt::QueuedConnection);
    });
    TTimerOneShot::Start(a_ritardoDbMs, this, [this]() {
        auto log = FStartupLog;
        QThreadPool::globalInstance()->start([this, log]() {
            bool ok = true;
            QString err;
            try {
                TQBX_DbLocalController::AppStart(log.get());
            } catch (const std::exception& e) {
                ok = false;
                err = ExceptionMessageText(e);
            } catch (...) {
                ok = false;
                err = ErrorMessageText();
            }
            QMetaObject::invokeMethod(
                this,
                [this, ok, err]() {
                    FDatabaseAvviato = ok;
                    Q_EMIT DatabaseTerminato(ok, err);
                },
                Qt::QueuedConnection);
        });
    });
    TTimerOneShot::Start(a_ritardoAccessoMs, this, [this]() {
        FRitardoAccessoScaduto = true;
        ProvaAccesso();
    });
}

void TMain_Avvio::ProvaAccesso() {
    if (FAccessoEmesso || !FCaricamentoFinito || !FRitardoAccessoScaduto) return;
    FAccessoEmesso = true;
    Q_EMIT AccessoPronto();
}

void TMain_Avvio::AttendiTaskEChiudiDatabase() {
    QThreadPool::globalInstance()->waitForDone();
    TQBX_DbLocalController::AppTerminate();
}
