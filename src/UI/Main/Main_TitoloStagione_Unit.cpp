#include "UI/Main/Main_TitoloStagione_Unit.h"

#include <QPointer>

#include "Foundation/MessageManager_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Modelli/Radice/TCalvexa_Messaggi_Unit.h"

using namespace Qt::StringLiterals;

TMain_TitoloStagione::TMain_TitoloStagione(QObject* a_parent, std::function<void()> a_aggiorna)
    : QObject(a_parent), FAggiorna(std::move(a_aggiorna)) {
    // The message comes on the thread that published the seasons (a load runs on a worker).
    FSottoscrizione = TMessageManager::DefaultManager().SubscribeToMessage<TCalvexa_StagioniSostituite_Message>(
        [this](const void*, const TCalvexa_StagioniSostituite_Message&) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (FAggiorna) TUIExceptionGuard::Esegui(u"MAIN.TitoloStagione"_s, FAggiorna);
                },
                Qt::QueuedConnection);
        });
}

TMain_TitoloStagione::~TMain_TitoloStagione() {
    // Waits for a delivery running on another thread: afterwards nothing is queued to this.
    TMessageManager::DefaultManager().Unsubscribe<TCalvexa_StagioniSostituite_Message>(FSottoscrizione);
}

int32_t TMain_TitoloStagione::AnnoDelProgetto() { return TStagioniApplicazione::AnnoDelProgetto(); }
