/*
 * Builds the texts, colour and tag of a list row from one booking, and maps ticked rows back to
 * booking ids. Riga stores the booking's ViewModelId as the tag, Righe picks the bookings to show,
 * and IdsSpuntati looks the ticked tags up in the same kind of controller, so the tags must come
 * from bookings it still holds.
 */
#include "App/ClientiElenco/ClientiElenco_ListView_Logic_Unit.h"

#include "Modelli/Catalogo/Calvexa_Ospiti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/ClientiElenco_Filtro_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Spiaggia/PO_Array_Controller_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

TClientiElenco_ListView_Riga TClientiElenco_ListView_Logic::Riga(const TPrenotazione& a_po) {
    TClientiElenco_ListView_Riga r;
    // The placeholder returns with just a title: its tag stays 0 and its colour transparent.
    if (a_po.Id == QStringView(kClientiElenco_OspitiGenerici_Id)) {
        r.Segnaposto = true;
        r.Titolo = a_po.OspiteNome;
        return r;
    }
    const TCliente_NellaPrenotazione* c = a_po.ClienteNellaPO();
    r.Titolo = c ? c->GetNomeVisualizzato_oppure_TitoloENome_Lungo() : QString();
    if (r.Titolo.isEmpty()) {
        // gg starts at 0 so that it has a value even if the call sets nothing. A stay of 1 day
        // takes text 814, one of 1.5 or 2 takes 815.
        double gg = 0;
        (void)a_po.PermanenzaToText_NumeroDiGG(gg);
        r.Titolo = TTraduci::Id(gg <= 1 ? 814 : 815);
    }
    if (a_po.OspiteTipo != TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO)
        r.Titolo += u"  |  "_s + TOspiteTipo_Helper::ToDisplayText(a_po.OspiteTipo);
    const QString tel = c ? c->Telefono : QString();
    const QString mail = c ? c->Email : QString();
    // A missing part is replaced by a space, so the detail is not an empty string: a phone alone
    // gives the phone and a space, neither gives two spaces. The separator needs both.
    r.Dettaglio = (tel.isEmpty() ? u" "_s : tel) + (!tel.isEmpty() && !mail.isEmpty() ? u"  |  "_s : QString()) +
                  (mail.isEmpty() ? u" "_s : mail);
    // The first filled address line wins, tried in the order R3, R2, R1; without a customer the
    // third line stays empty.
    if (c) r.Dettaglio2 = !c->IndirizzoR3.isEmpty() ? c->IndirizzoR3 : !c->IndirizzoR2.isEmpty() ? c->IndirizzoR2 : c->IndirizzoR1;
    r.Tag = a_po.ViewModelId();
    using T = TPrenotazioneStatoTemporale_Enum;
    switch (a_po.DeterminaStatoTemporale()) {
        case T::pstFuturo: r.Colore = 0xFF00BFFF; break;
        case T::pstInCorso:
        case T::pstInCorso_SenzaCheckIn: r.Colore = 0xFF008000; break;
        case T::pstScaduto_SenzaCheckIn: r.Colore = 0xFF800000; break;
        case T::pstTerminato:
        case T::pstTerminato_SenzaCheckOut: r.Colore = 0xFF808080; break;
        case T::pstAnnullato: r.Colore = 0xFF800080; break;
    }
    return r;
}

QList<TPrenotazione*> TClientiElenco_ListView_Logic::Righe(const TPO_Array_Controller* a_ctrl,
                                                           const TClientiElenco_Filtro& a_filtro) {
    QList<TPrenotazione*> out;
    if (!a_ctrl) return out;
    for (TPrenotazione* po : a_ctrl->PO_Array())
        if (po && a_filtro.PuoiMostrare(po)) out.append(po);
    return out;
}

QStringList TClientiElenco_ListView_Logic::IdsSpuntati(const TPO_Array_Controller* a_ctrl,
                                                       const QList<QPair<int32_t, bool>>& a_tagSpuntato) {
    QStringList out;
    if (!a_ctrl) return out;
    for (const auto& [tag, spuntato] : a_tagSpuntato) {
        if (!spuntato) continue;
        const TPrenotazione* po = a_ctrl->Find_ViewModelId(tag);
        if (!po) continue;
        // Giving up here drops the ids already gathered too, so the caller does not act on part of
        // the selection.
        if (po->Id.isEmpty()) return {};
        if (!out.contains(po->Id)) out.append(po->Id);
    }
    return out;
}
