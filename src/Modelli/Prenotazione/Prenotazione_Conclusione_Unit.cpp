#include "Modelli/Prenotazione/Prenotazione_Conclusione_Unit.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace {

TDateTime Giorno(TDateTime a_value) { return std::trunc(a_value); }

}  // namespace

TDateTime TPrenotazione_Conclusione::PrimoGiorno(const TPrenotazione& a_po) {
    // The spots decide: a concluded stay keeps only the spots that start by its last day, so
    // the booking's own start is used only when no spot is left to tell.
    TDateTime primo = 0;
    bool haPosti = false;
    for (const auto& p : a_po.PosizioniSullaSpiaggia()->List()) {
        if (!p || p->IsDeleted()) continue;
        const TDateTime da = Giorno(p->DataDa);
        if (da <= 0) return 0;
        primo = haPosti ? std::min(primo, da) : da;
        haPosti = true;
    }
    if (haPosti) return primo;
    const TDateTime da = Giorno(a_po.DataOraDa());
    return da > 0 ? da : 0;
}

bool TPrenotazione_Conclusione::NonAncoraIniziata(const TPrenotazione& a_po) {
    const TDateTime primo = PrimoGiorno(a_po);
    return primo > 0 && primo > TClock::Today();
}

QString TPrenotazione_Conclusione::Rifiuto(const TPrenotazione& a_po) {
    if (!NonAncoraIniziata(a_po)) return QString();
    QStringList posti;
    for (const auto& p : a_po.PosizioniSullaSpiaggia()->List()) {
        if (!p || p->IsDeleted()) continue;
        TIconeArea_Insieme_Enum insieme = 0;
        const QString posto = SpotId_ResolveCode(p->CellaId, insieme);
        if (!posto.isEmpty() && !posti.contains(posto)) posti << posto;
    }
    return TestoRifiuto(a_po.Codice, a_po.OspiteNome.trimmed(), posti.join(u", "_s), PrimoGiorno(a_po));
}

QString TPrenotazione_Conclusione::TestoRifiuto(const QString& a_codice, const QString& a_ospite, const QString& a_posti,
                                                TDateTime a_primoGiorno) {
    QString chi = u"ospite: "_s + (a_ospite.isEmpty() ? u"nome non specificato"_s : a_ospite);
    if (!a_posti.isEmpty()) chi += u"; posti: "_s + a_posti;
    const QString prenotazione = a_codice.isEmpty() ? u"La prenotazione"_s : u"La prenotazione "_s + a_codice;
    return Format(u"%s (%s) comincia il %s, dopo oggi: non può essere conclusa prima di cominciare.\n"
                  u"Per liberare i posti, annullare la prenotazione."_s,
                  {prenotazione, chi, FormatDateTime(u"dd/mm/yyyy"_s, a_primoGiorno)});
}
