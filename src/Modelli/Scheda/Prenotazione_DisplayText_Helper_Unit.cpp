/*
 * Builds the short texts that describe a booking: its number, stay, guests, package, payments,
 * spots, account and history. The methods only read the booking and return a string, keeping no
 * state, so they can be called in any order. Wording is looked up by number through TTraduci, and
 * counted items share GetText_Conteggio for singular and plural. Some results also depend on data
 * outside the booking: today's date for the stay, and the project's package list for the package.
 */
#include "Modelli/Scheda/Prenotazione_DisplayText_Helper_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Catalogo/Calvexa_Ospiti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

namespace Prenotazione_DisplayText_Helper_Unit_detail {

QString Data(TDateTime a_d) { return DateToStr(a_d); }

// The days text of the booked stay.
QString GiorniDellaPermanenza(const TPrenotazione& a_po) {
    // Passed because the call takes it; the value is not read afterwards, only the returned text.
    double gg = 0;
    return a_po.PermanenzaToText_NumeroDiGG(gg);
}

}  // namespace Prenotazione_DisplayText_Helper_Unit_detail

using namespace Prenotazione_DisplayText_Helper_Unit_detail;

// Only exactly 1 takes the singular, so 0 would read as a plural. Callers here replace a count of
// zero or less with a text of its own before they get this far.
QString TPrenotazione_DisplayText_Helper::GetText_Conteggio(int32_t a_n, const QString& a_singolare,
                                                            const QString& a_plurale) {
    return Format(u"%d %s"_s, {a_n, a_n == 1 ? a_singolare : a_plurale});
}

QString TPrenotazione_DisplayText_Helper::GetText_PrenotazioneNumero(const TPrenotazione& a_po) {
    QString sb;
    if (a_po.CreataSorgente == TPO_Sorgente_Enum::PO_Sorgente_WEB) sb += u' ' + TTraduci::Id(893);
    const bool haCodice = !a_po.Codice.isEmpty();
    if (haCodice) {
        // Depends on the web prefix having been added already: the wording differs when the code
        // opens the text and when it follows that prefix.
        sb += sb.isEmpty() ? TTraduci::Id(895) : TTraduci::Id(896);
        sb += a_po.Codice;
    }
    // A zero date means no creation date. The stored UTC value is tested, and conversion to local
    // time happens only for display, so a booking made late in the evening UTC can show the next
    // day.
    const bool haData = DateOf(a_po.DataOraDiCreazione) > 0;
    if (haData) sb += TTraduci::Id(897) + Data(DateTimeCore::UTCToLocal(a_po.DataOraDiCreazione));
    if (!haCodice && !haData) sb += TTraduci::Id(898);
    return sb;
}

QString TPrenotazione_DisplayText_Helper::GetText_PermanenzaPrevista(const TPrenotazione& a_po) {
    const QString d = GiorniDellaPermanenza(a_po);
    const TDateTime da = DateOf(a_po.DataOraDa());
    // Times are dropped before comparing, so a stay from 10:00 to 18:00 on one day counts as a
    // single day and goes on to the wording below.
    if (da != DateOf(a_po.DataOraA()))
        return Format(TTraduci::Id(906), {Data(a_po.DataOraDa()), Data(a_po.DataOraA()), d});
    QString sb;
    const TDateTime oggi = TClock::Today();
    // Only yesterday, today and the next two days get a leading word; other days start directly
    // with the date. The comparison works because da has no time part.
    if (da == oggi)
        sb += TTraduci::Id(899);
    else if (da == oggi + 1)
        sb += TTraduci::Id(900);
    else if (da == oggi + 2)
        sb += TTraduci::Id(901);
    else if (da == oggi - 1)
        sb += TTraduci::Id(902);
    // Half days matter only for a single-day stay, as longer ones have returned above. With
    // neither half included, the date and days text stand alone.
    const bool mattina = a_po.DataOraDa_IncludeMattina(), pomeriggio = a_po.DataOraA_IncludePomeriggio();
    const QString giorno = Data(a_po.DataOraDa());
    if (mattina && pomeriggio)
        sb += Format(TTraduci::Id(903), {giorno, d});
    else if (mattina)
        sb += Format(TTraduci::Id(904), {giorno, d});
    else if (pomeriggio)
        sb += Format(TTraduci::Id(905), {giorno, d});
    else
        sb += Format(u"%s  |  %s"_s, {giorno, d});
    return sb;
}

// Runs from the actual arrival to the booked end, while GetText_PermanenzaEffettiva ends at the
// actual conclusion. In both, the days text is not worked out here from the two dates shown.
QString TPrenotazione_DisplayText_Helper::GetText_PermanenzaPrevista_UsaDateOccupazione(const TPrenotazione& a_po) {
    return Format(TTraduci::Id(907), {Data(a_po.ArrivatoDataOra), Data(a_po.DataOraA()), GiorniDellaPermanenza(a_po)});
}

QString TPrenotazione_DisplayText_Helper::GetText_PermanenzaEffettiva(const TPrenotazione& a_po) {
    return Format(TTraduci::Id(908), {Data(a_po.ArrivatoDataOra), Data(a_po.ConclusoDataOra), GiorniDellaPermanenza(a_po)});
}

QString TPrenotazione_DisplayText_Helper::GetText_OspiteTipo_e_NumeroAdultiEMinori(const TPrenotazione& a_po) {
    int32_t posti = 0, adulti = 0, minori = 0, bambini = 0;
    a_po.DeterminaNumeroTotaleDiOspiti(posti, adulti, minori, bambini);
    QString sb;
    if (a_po.OspiteTipo != TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO)
        sb += TOspiteTipo_Helper::ToDisplayText(a_po.OspiteTipo) + u"  |  "_s;
    // A separate flag is needed because sb may already hold the guest type, which must not be
    // followed by a comma. Two adults, no minors and one child give two counts joined by a single
    // comma.
    bool scritto = false;
    const auto conta = [&](int32_t a_n, int a_sing, int a_plur) {
        if (a_n <= 0) return;
        if (scritto) sb += u", "_s;
        sb += GetText_Conteggio(a_n, TTraduci::Id(a_sing), TTraduci::Id(a_plur));
        scritto = true;
    };
    conta(adulti, 909, 910);
    conta(minori, 911, 912);
    conta(bambini, 1717, 1718);
    if (!scritto) sb += TTraduci::Id(913);
    return sb;
}

QString TPrenotazione_DisplayText_Helper::GetText_Pacchetto(const TPrenotazione& a_po, bool a_conPrefisso) {
    // Without a package the prefix is not used, and the text depends on whether the booking has
    // any resources.
    if (a_po.PacchettoId.isEmpty())
        return a_po.Risorse() && a_po.Risorse()->Count() > 0 ? TTraduci::Id(914) : TTraduci::Id(915);
    QString sb;
    if (a_conPrefisso) sb += TTraduci::Id(916);
    const TElencoDi_Pacchetto* pacchetti = DatiDelProgetto().Pacchetti();
    const TPacchetto* pk = pacchetti ? pacchetti->Find(a_po.PacchettoId) : nullptr;
    // The booking may name a package that the project's list does not hold, or there may be no
    // list; both end here, with the prefix kept if it was asked for.
    if (!pk) return sb + TTraduci::Id(919);
    sb += pk->Nome().isEmpty() ? TTraduci::Id(917) : pk->Nome();
    sb += u" | "_s + Format(TTraduci::Id(918), {pk->Prezzo_ConIVA()});
    return sb;
}

QString TPrenotazione_DisplayText_Helper::GetText_DataDiCheckIn(const TPrenotazione& a_po) {
    return Format(TTraduci::Id(920), {DateTimeToStr(a_po.ArrivatoDataOra)});
}

QString TPrenotazione_DisplayText_Helper::GetText_Pagamenti(const TPrenotazione& a_po) {
    QString sb = a_po.Pagato ? TTraduci::Id(921) : TTraduci::Id(922);
    // Added for any residual other than zero, whatever its sign and whether or not the booking is
    // marked as paid.
    if (a_po.TotaleResiduo != Currency(0)) sb += u"  |  "_s + Format(TTraduci::Id(923), {a_po.TotaleResiduo});
    return sb;
}

QString TPrenotazione_DisplayText_Helper::GetText_PostiSpiaggia(const TPrenotazione& a_po) {
    const TElencoDi_PosizioneSullaSpiaggia* posti = a_po.PosizioniSullaSpiaggia();
    const int n = posti ? posti->Count(false) : 0;
    // Also covers a missing list, so posti is not null in the lines below.
    if (n <= 0) return TTraduci::Id(926);
    return GetText_Conteggio(n, TTraduci::Id(924), TTraduci::Id(925)) + u"  |  "_s +
           posti->ToShortText(nullptr, false, false, false);
}

// Gives a text only when no account is linked; callers get an empty string otherwise.
QString TPrenotazione_DisplayText_Helper::GetText_ContoCC(const TPrenotazione& a_po) {
    return a_po.ContoId().isEmpty() ? TTraduci::Id(927) : QString();
}

QString TPrenotazione_DisplayText_Helper::GetText_StoriaModifiche_Count(const TPrenotazione& a_po) {
    const int n = a_po.EventiAccaduti_Count();
    if (n <= 0) return TTraduci::Id(930);
    return GetText_Conteggio(n, TTraduci::Id(928), TTraduci::Id(929));
}
