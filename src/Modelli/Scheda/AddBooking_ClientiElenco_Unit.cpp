/*
 * Turns bookings already in memory into the texts of a searchable customer list. CreaRighe sorts
 * and filters an array and gets each row from CreaRiga, while TestoSelezione gives a longer text
 * for one chosen booking. No state is kept between calls apart from the caller's optional cache,
 * keyed by booking address, so its entries must go before those bookings are destroyed.
 */
#include "Modelli/Scheda/AddBooking_ClientiElenco_Unit.h"

#include <cmath>

#include "Modelli/Catalogo/Calvexa_Ospiti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/ClientiElenco_Filtro_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Spiaggia/PO_Array_Controller_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

QList<TPrenotazione*> TAddBooking_ClientiElenco_Helper::ConNomeOspite(const TElencoDi_Prenotazione* a_list, int& a_senzaNome) {
    a_senzaNome = 0;
    QList<TPrenotazione*> r;
    if (!a_list) return r;
    r.reserve(a_list->Count());
    for (const auto& po : a_list->List()) {
        if (!po) continue;
        // The name is not trimmed, so one made only of spaces still counts as a name. Null entries
        // are skipped above without entering a_senzaNome.
        if (po->OspiteNome.isEmpty()) {
            ++a_senzaNome;
            continue;
        }
        r.append(po.get());
    }
    return r;
}

TAddBooking_ClientiElenco_Riga TAddBooking_ClientiElenco_Helper::CreaRiga(const TPrenotazione* a_po) {
    TAddBooking_ClientiElenco_Riga r;
    if (!a_po) return r;
    r.POId = a_po->Id;
    const TCliente_NellaPrenotazione* c = a_po->ClienteNellaPO();
    QString nome = c ? c->GetNomeVisualizzato_oppure_TitoloENome_Lungo() : QString();
    if (nome.isEmpty()) nome = TTraduci::Id(815);
    if (a_po->OspiteTipo != TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO)
        nome += u"  |  "_s + TOspiteTipo_Helper::ToDisplayText(a_po->OspiteTipo);
    r.Testo = nome;
    const TDateTime da = a_po->DataOraDa();
    const TDateTime a = a_po->DataOraA();
    QString date = FormatDateTime(u"ddddd"_s, da);
    // Only the whole part, the day, is compared: 45000.25 to 45000.75 shows one date, 45000.75 to
    // 45001.25 shows two.
    if (std::floor(da) != std::floor(a)) date = Format(u"%s - %s"_s, {date, FormatDateTime(u"ddddd"_s, a)});
    const QString tel = c ? c->Telefono : QString();
    const QString mail = c ? c->Email : QString();
    // A missing contact becomes a single space, so the second line is never empty. The separator
    // appears only between two contacts.
    QString contatti = tel.isEmpty() ? u" "_s : tel;
    if (!tel.isEmpty() && !mail.isEmpty()) contatti += u"  |  "_s;
    contatti += mail.isEmpty() ? u" "_s : mail;
    r.Dettaglio = date + u"\n"_s + contatti;
    return r;
}

QList<TAddBooking_ClientiElenco_Riga> TAddBooking_ClientiElenco_Helper::CreaRighe(TPO_Array_Controller& a_array,
                                                                                  const TClientiElenco_Filtro& a_filtro,
                                                                                  TCache* a_cache) {
    // The filter's key 0 stands for the guest name. Asked by its own key, an array already in
    // that order (the same read) is not sorted again at every search.
    a_array.OrderBy(TClientiElenco_OrderBy_Enum::ce_ob_Nome);
    QList<TAddBooking_ClientiElenco_Riga> r;
    for (const TPrenotazione* po : a_array.PO_Array()) {
        if (!a_filtro.PuoiMostrare(po)) continue;
        if (!a_cache) {
            r.append(CreaRiga(po));
            continue;
        }
        // Only rows that pass the filter are made and cached. A cached row is not rebuilt when its
        // booking changes; the old texts stay until the entry is removed.
        auto it = a_cache->constFind(po);
        if (it == a_cache->constEnd()) it = a_cache->insert(po, CreaRiga(po));
        r.append(it.value());
    }
    return r;
}

QString TAddBooking_ClientiElenco_Helper::TestoSelezione(const TPrenotazione* a_po) {
    if (!a_po) return u"(non selezionato)"_s;
    QString t = a_po->OspiteNome + u"\n"_s;
    const TCliente_NellaPrenotazione* c = a_po->ClienteNellaPO();
    // Each text ends with a line break, the last one included.
    for (const QString& s :
         {a_po->OspiteTelefono(), a_po->OspiteEmail(), c ? c->Compleanni : QString(), c ? c->Targhe : QString()})
        if (!s.isEmpty()) t += s + u"\n"_s;
    return t;
}
