/*
 * Turns bookings into the rows of a list: header rows with a section name or a count, and booking
 * rows with two blocks of text. Searches, arrivals and departures all end in one grouping step,
 * which sorts the caller's list in place, applies an optional filter and splits the bookings into
 * current, future and past. Arrivals and departures first count the day's bookings by morning and
 * afternoon, then place a count line before each group. The reference time comes from the caller,
 * but the wording for today and tomorrow follows the clock.
 */
#include "App/Prenotazioni_ListView_Righe_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QHash>
#include <cmath>
#include <functional>

#include "Modelli/Catalogo/Calvexa_Ospiti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Prenotazioni_ListView_Righe_Unit_detail {

using TFiltro = std::function<bool(const TPrenotazione*)>;
using TSt = TPrenotazioneStatoTemporale_Enum;

// The whole part of a TDateTime is the day and the fraction is the time, so 45000.75 becomes 45000
// and two times on one day compare equal.
TDateTime Giorno(TDateTime a) { return std::floor(a); }

bool InCorso(TSt s) { return s == TSt::pstInCorso || s == TSt::pstInCorso_SenzaCheckIn; }

// The order of a_po changes for the caller as well; the rows of each section keep that sorted
// order.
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
            // Cancelled bookings get no row here, whatever the filter says.
            case TSt::pstAnnullato: break;
        }
    }
    QList<TPrenotazioni_ListView_Riga> out;
    const auto sezione = [&](const QString& a_nome, const QList<const TPrenotazione*>& a_lista) {
        // An empty section leaves no header behind, so a list without matches has no rows.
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
    // Zero, one and several have texts of their own: for arrivals 0 gives 834, 1 gives 835 and 5
    // gives 836. Only the last takes the number as its first argument, so the argument lists below
    // must stay in step with this choice.
    const int32_t id = a_arrivi ? (a_n == 0 ? 834 : a_n == 1 ? 835 : 836) : (a_n == 0 ? 843 : a_n == 1 ? 844 : 845);
    const QString giorno = TPrenotazioni_ListView_Righe::TestoGiorno(a_giorno);
    h.Testo = a_n >= 2 ? Format(TTraduci::Id(id), {a_n, giorno, a_parte}) : Format(TTraduci::Id(id), {giorno, a_parte});
    return h;
}

enum class TQuando { Mattina, Pomeriggio, Tutti };

// Text ids of the count lines of one list (arrivals or departures).
struct TTestiMezzaGiornata {
    // The callers fill these by position, so a change of order here must be repeated in Arrivi and
    // Partenze.
    int Mattina, Pomeriggio, NessunoAlMattino, MattinaInRitardo, MattinaTutti, PomeriggioTutti;
    bool UnaRigaSeNessuno;  // departures: one empty count line when nobody leaves today
};

// Today's arrivals (or departures) split by morning and afternoon: a count line, then the bookings.
QList<TPrenotazioni_ListView_Riga> PerMezzaGiornata(QList<TPrenotazione*>& a_po, bool a_arrivi, TQuando a_quando, TDateTime a_ora,
                                                    const TTestiMezzaGiornata& a_t) {
    const TDateTime giorno = Giorno(a_ora);
    // An arrival is a booking still in the reserved state that starts on this day; a departure is
    // one in the occupied state that ends on it. Once the state changes, the booking leaves the
    // list and its count. The pointer must not be null.
    const auto previsto = [giorno, a_arrivi](const TPrenotazione* b, bool a_mattina) {
        if (a_arrivi)
            return b->Stato() == TPOTipo_Enum::POTipo_Prenotazione && Giorno(b->DataOraDa()) == giorno &&
                   (a_mattina ? b->ArrivoPrevistoAlMattino() : b->ArrivoPrevistoAlPomeriggio());
        return b->Stato() == TPOTipo_Enum::POTipo_Occupazione && Giorno(b->DataOraA()) == giorno &&
               (a_mattina ? b->PartenzaPrevistaAlMattino() : b->PartenzaPrevistaAlPomeriggio());
    };
    const TFiltro mattina = [&](const TPrenotazione* b) { return previsto(b, true); };
    const TFiltro pomeriggio = [&](const TPrenotazione* b) { return previsto(b, false); };
    // Counted ahead of the grouping because the count line comes before the rows and its text
    // depends on the number.
    int32_t nm = 0, np = 0;
    for (const TPrenotazione* b : a_po) {
        if (!b) continue;
        nm += mattina(b) ? 1 : 0;
        np += pomeriggio(b) ? 1 : 0;
    }
    QList<TPrenotazioni_ListView_Riga> out;
    switch (a_quando) {
        case TQuando::Mattina:
            out << Conteggio(nm, a_arrivi, giorno, TTraduci::Id(a_t.Mattina));
            if (nm > 0) out << Raggruppa(a_po, mattina);
            break;
        case TQuando::Pomeriggio:
            out << Conteggio(np, a_arrivi, giorno, TTraduci::Id(a_t.Pomeriggio));
            if (np > 0) out << Raggruppa(a_po, pomeriggio);
            break;
        case TQuando::Tutti:
            // With nobody in either half, departures get this single line without a part of the
            // day, while arrivals go on and get two lines, one for each half.
            if (a_t.UnaRigaSeNessuno && nm == 0 && np == 0) {
                out << Conteggio(0, a_arrivi, giorno, QString());
                break;
            }
            if (nm == 0) {
                out << Conteggio(0, a_arrivi, giorno, TTraduci::Id(a_t.NessunoAlMattino));
            } else {
                // The other morning text is used only when the list is for today and the given
                // time already counts as afternoon; a list for another day keeps the plain one.
                const bool tardi = giorno == TClock::Today() && TCalvexa_Date_Helper::EPomeriggioAmministrativo(a_ora);
                out << Conteggio(nm, a_arrivi, giorno, TTraduci::Id(tardi ? a_t.MattinaInRitardo : a_t.MattinaTutti));
                out << Raggruppa(a_po, mattina);
            }
            // Written even for zero, so a reader sees that the afternoon was counted. With 0 in
            // the morning and 3 in the afternoon, the output is the line for none, this line, then
            // the grouped bookings.
            out << Conteggio(np, a_arrivi, giorno, TTraduci::Id(a_t.PomeriggioTutti));
            if (np > 0) out << Raggruppa(a_po, pomeriggio);
            break;
    }
    return out;
}

}  // namespace Prenotazioni_ListView_Righe_Unit_detail

namespace PLR = Prenotazioni_ListView_Righe_Unit_detail;

// Today and tomorrow have their own words; other days use one of two date formats, depending on
// whether the year is the current one. On 30 December, the 31st gives text 831 and 2 January uses
// format 833.
QString TPrenotazioni_ListView_Righe::TestoGiorno(TDateTime a_giorno) {
    const TDateTime oggi = TClock::Today();
    const TDateTime g = PLR::Giorno(a_giorno);
    if (g == oggi) return TTraduci::Id(830);
    if (g == PLR::Giorno(TClock::Now() + 1)) return TTraduci::Id(831);
    return FormatDateTime(TTraduci::Id(DateTimeCore::YearOf(g) == DateTimeCore::YearOf(oggi) ? 832 : 833), g);
}

TPrenotazioni_ListView_Riga TPrenotazioni_ListView_Righe::RigaPrenotazione(const TPrenotazione* a_b) {
    TPrenotazioni_ListView_Riga r;
    // First and last day both count, and the times are cut off before subtracting: from the 10th
    // at 18:00 to the 12th at 09:00 is 12 - 10 + 1 = 3 days.
    const int32_t d = int32_t(PLR::Giorno(a_b->DataOraA()) - PLR::Giorno(a_b->DataOraDa())) + 1;
    const PLR::TSt s = a_b->DeterminaStatoTemporale();
    QStringList posti;
    int32_t insieme = 0;
    if (a_b->PosizioniSullaSpiaggia())
        for (const TPosizioneSullaSpiaggia* p : a_b->PosizioniSullaSpiaggia()->ToArray()) {
            if (!p || p->IsDeleted()) continue;
            // A booking under way lists only the spots it still holds; in the other states the
            // ended spots stay, so the row still tells where the guest was.
            if (PLR::InCorso(s) && p->IsEliminato_o_Concluso_Controlla()) continue;
            TIconeArea_Insieme_Enum i = 0;
            posti << SpotId_ResolveCode(p->CellaId, i);
            // The first value other than zero wins: spots that give 0, 3 and 5 leave 3. It stays 0
            // when no spot gives one.
            if (insieme == 0 && i != 0) insieme = int32_t(i);
        }
    const QString riga2 = posti.isEmpty()     ? u"Nessun posto spiaggia"_s
                          : posti.size() == 1 ? TTraduci::Id(828) + posti.first()
                                              : Format(TTraduci::Id(829), {int(posti.size())}) + posti.join(u", "_s);
    QString nome = a_b->OspiteNome;
    // A missing guest name is replaced by a text that depends on the length: 815 for more than one
    // day, 814 otherwise.
    if (nome.isEmpty()) nome = TTraduci::Id(d > 1 ? 815 : 814);
    if (a_b->OspiteTipo != TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO)
        nome += u"  |  "_s + TOspiteTipo_Helper::ToDisplayText(a_b->OspiteTipo);
    // The customer may be null, so each use below tests it; the address and the plates are added
    // only when filled in.
    const TCliente_NellaPrenotazione* c = a_b->ClienteNellaPO_SeCreato();
    if (c && !c->DomiciliatoPresso.isEmpty()) nome += u", "_s + c->DomiciliatoPresso;
    QString codice = a_b->Codice;
    if (c && !c->Targhe.isEmpty()) codice += u", "_s + c->Targhe;
    r.Testo = nome + u'\n' + codice;
    QString stato;
    switch (s) {
        case PLR::TSt::pstFuturo:
            // Among future bookings, one awaiting confirmation is told apart by its own state,
            // which the time state alone does not show.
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
    // The view-model id ties the row to its booking; header rows are never given one.
    r.Tag = a_b->ViewModelId();
    r.Giorni = d;
    r.InsiemeIcona = insieme;
    r.InCorso = PLR::InCorso(s);
    return r;
}

QList<TPrenotazioni_ListView_Riga> TPrenotazioni_ListView_Righe::Ricerca(QList<TPrenotazione*>& a_po) {
    // Without a filter every booking is taken, apart from null entries and cancelled ones.
    return PLR::Raggruppa(a_po, nullptr);
}

QList<TPrenotazioni_ListView_Riga> TPrenotazioni_ListView_Righe::Arrivi(QList<TPrenotazione*>& a_po, TCercaPagina_Arrivi_Enum a_modo,
                                                                       TDateTime a_ora) {
    // Any mode other than morning or afternoon shows both halves.
    const PLR::TQuando quando = a_modo == TCercaPagina_Arrivi_Enum::CercaPagina_Arrivi_Mattina      ? PLR::TQuando::Mattina
                                : a_modo == TCercaPagina_Arrivi_Enum::CercaPagina_Arrivi_Pomeriggio ? PLR::TQuando::Pomeriggio
                                                                                                    : PLR::TQuando::Tutti;
    // By position: 837 morning, 838 afternoon, 841 nobody in the morning, 839 morning when late,
    // 840 morning and 842 afternoon in the full list.
    return PLR::PerMezzaGiornata(a_po, true, quando, a_ora, {837, 838, 841, 839, 840, 842, false});
}

QList<TPrenotazioni_ListView_Riga> TPrenotazioni_ListView_Righe::Partenze(QList<TPrenotazione*>& a_po,
                                                                         TCercaPagina_Partenze_Enum a_modo, TDateTime a_ora) {
    const PLR::TQuando quando = a_modo == TCercaPagina_Partenze_Enum::CercaPagina_Partenze_Mattina      ? PLR::TQuando::Mattina
                                : a_modo == TCercaPagina_Partenze_Enum::CercaPagina_Partenze_Pomeriggio ? PLR::TQuando::Pomeriggio
                                                                                                        : PLR::TQuando::Tutti;
    // The ids follow the same positions as for arrivals. The final true asks for the single line
    // when both counts are zero.
    return PLR::PerMezzaGiornata(a_po, false, quando, a_ora, {846, 847, 850, 848, 849, 851, true});
}
