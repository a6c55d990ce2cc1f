#include "UI/Pagamenti/PagamentoStampa_Pulsanti_Unit.h"

#include <QPrinterInfo>

#include "StampaRicevute_Copie_Unit.h"

using namespace Qt::StringLiterals;

QString TPagamentoStampa_Pulsanti::Documento(bool a_numerata, bool a_totali) {
    return (a_numerata ? u"Ricevuta n."_s : u"Ricevuta"_s) + (a_totali ? u" + totali"_s : QString());
}

QString TPagamentoStampa_Pulsanti::Stampante() {
    constexpr int kMax = 20;
    // The same choice the print makes: the ticket printer when its settings take these copies.
    if (TStampaRicevute_Copie::SuTicket()) return u"stampante ticket"_s;
    const QString nome = QPrinterInfo::defaultPrinterName();
    if (nome.isEmpty()) return u"nessuna stampante"_s;
    return nome.size() > kMax ? nome.left(kMax - 1) + u"\u2026"_s : nome;
}

QString TPagamentoStampa_Pulsanti::Testo(bool a_numerata, bool a_totali) {
    return Documento(a_numerata, a_totali) + u'\n' + Stampante();
}
