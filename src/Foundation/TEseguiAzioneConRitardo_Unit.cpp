#include "Foundation/TEseguiAzioneConRitardo_Unit.h"

#include <QTimer>

#include "Foundation/TTimerOneShot_Unit.h"

void TEseguiAzioneConRitardo::Esegui(uint32_t a_msec, TProc a_proc, const QString& a_displayText,
                                     const QObject* a_context) {
    TTimerOneShot::Start(a_msec, a_context, std::move(a_proc), a_displayText);
}

void TEseguiAzioneConRitardo::Esegui(uint32_t a_msec, TProc a_proc, bool) {
    TTimerOneShot::Start(a_msec, nullptr, std::move(a_proc), QString());
}

TEseguiAzioneConRitardo::TEseguiAzioneConRitardo() = default;

TEseguiAzioneConRitardo::~TEseguiAzioneConRitardo() {
    if (FTimer) FTimer->stop();
}
