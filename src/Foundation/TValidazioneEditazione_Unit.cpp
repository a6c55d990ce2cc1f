#include "Foundation/TValidazioneEditazione_Unit.h"

#include "Foundation/Format_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

TValidazioneEditazione::TValidazioneEditazione() { FItems.resize(kMaxItems); }

void TValidazioneEditazione::Clear() { FItemIndex = 0; }

void TValidazioneEditazione::Add(const QString& a_message, int32_t a_field) {
    if (FItemIndex >= kMaxItems) return;
    FItems[FItemIndex] = TValidazioneEditazioneItem{a_message, a_field};
    ++FItemIndex;
}

QString TValidazioneEditazione::GetShowMessageText() const {
    const QChar nl = QLatin1Char('\n');
    if (FItemIndex == 0) return TTraduci::Id(88) + nl;
    QString out;
    if (FAggiungiIntestazionePerUnoOPiuErrori) out += TTraduci::Id(FItemIndex == 1 ? 89 : 90) + nl;
    for (int32_t i = 0; i < FItemIndex; ++i) {
        if (FItemIndex > 1)
            out += Format(u"%d) %s"_s, {i + 1, FItems[i].Testo}) + nl;
        else
            out += FItems[i].Testo + nl;
    }
    return out;
}

QString TValidazioneEditazione::GetText() const {
    QString out;
    for (int32_t i = 0; i < FItemIndex; ++i)
        if (!FItems[i].Testo.isEmpty()) out += FItems[i].Testo + QLatin1Char('\n');
    return out;
}
