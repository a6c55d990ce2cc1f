#include "Prenotazioni_ListView_Righe_Unit.h"

#include <QHash>
#include <cmath>
#include <functional>

#include "Calvexa_Ospiti_Unit.h"
#include "Calvexa_Prenotazione_Unit.h"
#include "FormatDateTime_Unit.h"
#include "Format_Unit.h"
#include "Prenotazione_SpotLabel_Unit.h"
#include "TCalvexa_Date_Helper_Unit.h"
#include "TCliente_NellaPrenotazione_Unit.h"
#include "TElencoDi_Prenotazione_Unit.h"
#include "TPosizioneSullaSpiaggia_Unit.h"
#include "Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Prenotazioni_ListView_Righe_Unit_detail {

using TFiltro = std::function<bool(const TPrenotazione*)>;
using TSt = TPrenotazioneStatoTemporale_Enum;

TDateTime Giorno(TDateTime a) { return std::floor(a); }

bool InCorso(TSt s) { return s == TSt::pstInCorso || s == TSt::pstInCorso_SenzaCheckIn; }

QList<TPrenotazioni_ListView_Riga> Raggruppa(QList<TPrenotazione*>& a_po, const TFiltro& a_filtro) {
    TElencoDi_Prenotazione::Sort_Data(a_po);
    QList<const TPrenotazione*> inCorso, futuro, passato;
    for (const TPrenotazione* b : a_po) {
        if (!b || (a_filtro && !a_filtro(b))) continue;
        switch (b->DeterminaStatoTemporale()) {
            case TSt::pstFuturo: futuro << b; break;
            case TSt::pstInCorso:
            case TSt::pstInCorso_SenzaCheckIn: inCorso << b; break;
            case TSt::pstScaduto_SenzaCheckIn:
            case TSt::pstTerminato:
            case TSt::pstTerminato_SenzaCheckOut: passato << b; break;
            case TSt::pstAnnullato: break;
        }
    }
    QList<TPrenotazioni_ListView_Riga> out;
    const auto sezione = [&](const QString& a_nome, const QList<const TPrenotazione*>& a_lista) {
        if (a_lista.isEmpty()) return;
        TPrenotazioni_ListView_Riga h;
        h.Intestazione = true;
        h.Testo = a_nome;
        out << h;
        for (const TPrenotazione* b : a_lista) out << TPrenotazioni_ListView_Righe::RigaPrenotazione(b);
    };
    sezione(u"In corso"_s, inCorso);
    sezione(u"Futuro"_s, futuro);
    sezione(u"Passato"_s, passato);
    return out;
}

TPrenotazioni_ListView_Riga Conteggio(int32_t a_n, bool a_arrivi, TDateTime a_giorno, const QString& a_parte) {
    TPrenotazioni_ListView_Riga h;
    h.Intestazione = true;
    const int32_t id = a_arrivi ? (a_n == 0 ? 834 : a_n == 1 ? 835 : 836) : (a_n == 0 ? 843 : a_n == 1 ? 844 : 845);
    const QString giorno = TPrenotazioni_ListView_Righe::TestoGiorno(a_giorno);
    h.Testo = a_n >= 2 ? Format(TTraduci::Id(id), {a_n, giorno, a_parte}) : Format(TTraduci::Id(id), {giorno, a_parte});
    return h;
}

}  // namespace Prenotazioni_ListView_Righe_Unit_detail

namespace PLR = Prenotazioni_ListView_Righe_Unit_detail;

QString TPrenotazioni_ListView_Righe::TestoGiorno(TDateTime a_giorno) {
    const TDateTime oggi = TClock::Today();
    const TDateTime g = PLR::Giorno(a_giorno);
    if (g == oggi) return TTraduci::Id(830);
    if (g == PLR::Giorno(TClock::Now() + 1)) return TTraduci::Id(831);
    return FormatDateTime(TTraduci::Id(DateTimeCore::YearOf(g) == DateTimeCore::YearOf(oggi) ? 832 : 833), g);
}

TPrenotazioni_ListView_Riga TPrenotazioni_ListView_Righe::RigaPrenotazione(const TPrenotazione* a_b) {
    TPrenotazioni_ListView_Riga r;
    const int32_t d = int32_t(PLR::Giorno(a_b->DataOraA()) - PLR::Giorno(a_b->DataOraDa())) + 1;
    const PLR::TSt s = a_b->DeterminaStatoTemporale();
    QStringList posti;
    int32_t insieme = 0;
    if (a_b->PosizioniSullaSpiaggia())
        for (const TPosizioneSullaSpiaggia* p : a_b->PosizioniSullaSpiaggia()->ToArray()) {
            if (!p || p->IsDeleted()) continue;
            if (PLR::InCorso(s) && p->IsEliminato_o_Concluso_Controlla()) continue;
            TIconeArea_Insieme_Enum i = 0;
            posti << SpotId_ResolveCode(p->CellaId, i);
            if (insieme == 0 && i != 0) insieme = int32_t(i);
        }
    const QString riga2 = posti.isEmpty()     ? u"Nessun posto spiaggia"_s
                          : posti.size() == 1 ? TTraduci::Id(828) + posti.first()
                                              : Format(TTraduci::Id(829), {int(posti.size())}) + posti.join(u", "_s);
    QString nome = a_b->OspiteNome;
    if (nome.isEmpty()) nome = TTraduci::Id(d > 1 ? 815 : 814);
    if (a_b->OspiteTipo != TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO)
        nome += u"  |  "_s + TOspiteTipo_Helper::ToDisplayText(a_b->OspiteTipo);
    const TCliente_NellaPrenotazione* c = a_b->ClienteNellaPO_SeCreato();
    if (c && !c->DomiciliatoPresso.isEmpty()) nome += u", "_s + c->DomiciliatoPresso;
    QString codice = a_b->Codice;
    if (c && !c->Targhe.isEmpty()) codice += u", "_s + c->Targhe;
    r.Testo = nome + u'\n' + codice;
    QString stato;
    switch (s) {
        case PLR::TSt::pstFuturo:
            stato = a_b->Stato() == TPOTipo_Enum::POTipo_Prenotazione_InAttesa ? u"DA CONFERMARE"_s : u"Prenotazione"_s;
            break;
        case PLR::TSt::pstInCorso:
        case PLR::TSt::pstInCorso_SenzaCheckIn: stato = u"In corso"_s; break;
        case PLR::TSt::pstScaduto_SenzaCheckIn: stato = u"SCADUTO"_s; break;
        case PLR::TSt::pstTerminato:
        case PLR::TSt::pstTerminato_SenzaCheckOut: stato = u"TERMINATO"_s; break;
        case PLR::TSt::pstAnnullato: stato = u"ANNULLATO"_s; break;
    }
    const QString date = d == 1 ? DateToStr(a_b->DataOraDa()) + u" 1 giorno"_s
                                : u"da: "_s + DateToStr(a_b->DataOraDa()) + u" a: "_s + DateToStr(a_b->DataOraA()) +
                                      Format(u" %d giorni"_s, {d});
    r.Dettaglio = stato + u' ' + date + u'\n' + riga2;
    r.Tag = a_b->ViewModelId();
    r.Giorni = d;
    r.InsiemeIcona = insieme;
    r.InCorso = PLR::InCorso(s);
    return r;
}

QList<TPrenotazioni_ListView_Riga> TPrenotazioni_ListView_Righe::Ricerca(QList<TPrenotazione*>& a_po) {
    return PLR::Raggruppa(a_po, nullptr);
}

QList<TPrenotazioni_ListView_Riga> TPrenotazioni_ListView_Righe::Arrivi(QList<TPrenotazione*>& a_po, TCercaPagina_Arrivi_Enum a_modo,
                                                                       TDateTime a_ora) {
    const TDateTime giorno = PLR::Giorno(a_ora);
    const auto arrivo = [giorno](const TPrenotazione* b, bool a_mattina) {
        return b->Stato() == TPOTipo_Enum::POTipo_Prenotazione && PLR::Giorno(b->DataOraDa()) == giorno &&
               (a_mattina ? b->ArrivoPrevistoAlMattino() : b->ArrivoPrevistoAlPomeriggio());
    };
    const PLR::TFiltro mattina = [&](const TPrenotazione* b) { return arrivo(b, true); };
    const PLR::TFiltro pomeriggio = [&](const TPrenotazione* b) { return arrivo(b, false); };
    int32_t nm = 0, np = 0;
    for (const TPrenotazione* b : a_po) {
        if (!b) continue;
        nm += mattina(b) ? 1 : 0;
        np += pomeriggio(b) ? 1 : 0;
    }
    QList<TPrenotazioni_ListView_Riga> out;
    switch (a_modo) {
        case TCercaPagina_Arrivi_Enum::CercaPagina_Arrivi_Mattina:
            out << PLR::Conteggio(nm, true, giorno, TTraduci::Id(837));
            if (nm > 0) out << PLR::Raggruppa(a_po, mattina);
            break;
        case TCercaPagina_Arrivi_Enum::CercaPagina_Arrivi_Pomeriggio:
            out << PLR::Conteggio(np, true, giorno, TTraduci::Id(838));
            if (np > 0) out << PLR::Raggruppa(a_po, pomeriggio);
            break;
        case TCercaPagina_Arrivi_Enum::CercaPagina_Arrivi_Tutti:
            if (nm == 0) {
                out << PLR::Conteggio(0, true, giorno, TTraduci::Id(841));
            } else {
                const bool assenti = giorno == TClock::Today() && TCalvexa_Date_Helper::EPomeriggioAmministrativo(a_ora);
                out << PLR::Conteggio(nm, true, giorno, TTraduci::Id(assenti ? 839 : 840));
                out << PLR::Raggruppa(a_po, mattina);
            }
            out << PLR::Conteggio(np, true, giorno, TTraduci::Id(842));
            if (np > 0) out << PLR::Raggruppa(a_po, pomeriggio);
            break;
    }
    return out;
}

QList<TPrenotazioni_ListView_Riga> TPrenotazioni_ListView_Righe::Partenze(QList<TPrenotazione*>& a_po,
                                                                         TCercaPagina_Partenze_Enum a_modo, TDateTime a_ora) {
    const TDateTime giorno = PLR::Giorno(a_ora);
    const auto partenza = [giorno](const TPrenotazione* b, bool a_mattina) {
        return b->Stato() == TPOTipo_Enum::POTipo_Occupazione && PLR::Giorno(b->DataOraA()) == giorno &&
               (a_mattina ? b->PartenzaPrevistaAlMattino() : b->PartenzaPrevistaAlPomeriggio());
    };
    const PLR::TFiltro mattina = [&](const TPrenotazione* b) { return partenza(b, true); };
    const PLR::TFiltro pomeriggio = [&](const TPrenotazione* b) { return partenza(b, false); };
    int32_t nm = 0, np = 0;
    for (const TPrenotazione* b : a_po) {
        if (!b) continue;
        nm += mattina(b) ? 1 : 0;
        np += pomeriggio(b) ? 1 : 0;
    }
    QList<TPrenotazioni_ListView_Riga> out;
    switch (a_modo) {
        case TCercaPagina_Partenze_Enum::CercaPagina_Partenze_Mattina:
            out << PLR::Conteggio(nm, false, giorno, TTraduci::Id(846));
            if (nm > 0) out << PLR::Raggruppa(a_po, mattina);
            break;
        case TCercaPagina_Partenze_Enum::CercaPagina_Partenze_Pomeriggio:
            out << PLR::Conteggio(np, false, giorno, TTraduci::Id(847));
            if (np > 0) out << PLR::Raggruppa(a_po, pomeriggio);
            break;
        case TCercaPagina_Partenze_Enum::CercaPagina_Partenze_Tutti:
            if (nm == 0 && np == 0) {
                out << PLR::Conteggio(0, false, giorno, QString());
                break;
            }
            if (nm == 0) {
                out << PLR::Conteggio(0, false, giorno, TTraduci::Id(850));
            } else {
                const bool ritardo = giorno == TClock::Today() && TCalvexa_Date_Helper::EPomeriggioAmministrativo(a_ora);
                out << PLR::Conteggio(nm, false, giorno, TTraduci::Id(ritardo ? 848 : 849));
                out << PLR::Raggruppa(a_po, mattina);
            }
            out << PLR::Conteggio(np, false, giorno, TTraduci::Id(851));
            if (np > 0) out << PLR::Raggruppa(a_po, pomeriggio);
            break;
    }
    return out;
}
