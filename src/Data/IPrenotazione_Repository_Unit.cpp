/*
 * Keeps one counter per booking state in a fixed array whose entries carry their own state number,
 * so lookups search by state and do not rely on position.
 */
#include "Data/IPrenotazione_Repository_Unit.h"

#include "Foundation/Format_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"

TPO_CountStato::TPO_CountStato() {
    for (int i = 0; i < kItemCount; ++i) {
        FItems[size_t(i)].Stato = i;
        FItems[size_t(i)].Numero = 0;
    }
}

void TPO_CountStato::SetNumero(int32_t a_stato, int32_t a_numero) {
    for (TItem& item : FItems) {
        if (item.Stato == a_stato) {
            item.Numero = a_numero;
            return;
        }
    }
}

int32_t TPO_CountStato::GetNumero(int32_t a_stato) const {
    for (const TItem& item : FItems) {
        if (item.Stato == a_stato) return item.Numero;
    }
    return -1;
}

QString TPO_CountStato::GetDisplayText() const {
    QString text = QStringLiteral("Conteggio schede\n");
    static constexpr int kOrder[] = {0, 1, 3, 2, 4, 5};
    for (int stato : kOrder) {
        const int32_t numero = GetNumero(stato);
        // State 0 is left out when its count is 0 or less. The other five print even at 0, so a
        // fresh object gives the heading and five lines.
        if (stato == 0 && numero <= 0) continue;
        text += Format(QStringLiteral("%s: %d"), {TPOTipo_Helper::ToDisplayText(TPOTipo_Enum(stato)), numero});
        text += QLatin1Char('\n');
    }
    return text;
}
