#include "Modelli/Elenchi/ExpectedGuests_ViewModel_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QLocale>
#include <algorithm>
#include <span>
#include <vector>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Elenchi/ElenchiDelGiorno_InParti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace {
// The locale's lower case of a text. Plain ASCII lowers alike in every language but Turkish and
// Azeri (their dotted and dotless i), A-Z to a-z alone: the locale's own mapping, which the rest
// needs, costs far more, and even QString's own spends most of a row's time there.
QString MinuscoleDelLocale(const QString& a_v, const QLocale& a_locale) {
    const QLocale::Language lingua = a_locale.language();
    if (a_v.isEmpty() || lingua == QLocale::Turkish || lingua == QLocale::Azerbaijani) return a_locale.toLower(a_v);
    QString minuscole(a_v.size(), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(minuscole.data());
    const char16_t* c = reinterpret_cast<const char16_t*>(a_v.constData());
    for (qsizetype i = 0, n = a_v.size(); i < n; ++i) {
        if (c[i] >= 0x80) return a_locale.toLower(a_v);
        d[i] = c[i] >= u'A' && c[i] <= u'Z' ? char16_t(c[i] + (u'a' - u'A')) : c[i];
    }
    return minuscole;
}
}  // namespace

// One part's own (a part's rows are made on one thread, nothing shared between parts): the
// locale, each icon set's picture path and each day's text, made once.
struct TExpectedGuests_RigheInComune {
    QLocale Locale;
    QHash<int32_t, QString> Icone;
    QHash<int64_t, QString> Giorni;

    const QString& Icona(TIconeArea_Insieme_Enum a_insieme) {
        auto it = Icone.find(int32_t(a_insieme));
        if (it == Icone.end())
            it = Icone.insert(int32_t(a_insieme), TIconeAreaHelper::Insieme_to_FilePathAndName_Occupato(a_insieme, true));
        return it.value();
    }
    // "ddd dd/mm/yyyy" of a day.
    const QString& Giorno(TDateTime a_giorno) {
        auto it = Giorni.find(int64_t(a_giorno));
        if (it == Giorni.end()) it = Giorni.insert(int64_t(a_giorno), FormatDateTime(u"ddd dd/mm/yyyy"_s, a_giorno));
        return it.value();
    }
};

// ---------------------------------------------------------------------------------------------
// Spots and rows

bool TExpectedGuests_ListView_RowSpotViewModel::IsEqualTo(const TExpectedGuests_ListView_RowSpotViewModel* AOther) const {
    return AOther && SpotIndexB1 == AOther->SpotIndexB1 && SpotId == AOther->SpotId && SpotNumber == AOther->SpotNumber &&
           ImagePathAndName == AOther->ImagePathAndName && Text_2Lines == AOther->Text_2Lines;
}

void TExpectedGuests_ListView_RowViewModel::AddSpot(std::unique_ptr<TExpectedGuests_ListView_RowSpotViewModel> ASpotVM) {
    if (ASpotVM) FSpots.push_back(std::move(ASpotVM));
}

const TExpectedGuests_ListView_RowSpotViewModel* TExpectedGuests_ListView_RowViewModel::GetSpot_bySpotIndexB1(
    int32_t ASpotIndexB1) const {
    for (const auto& s : FSpots)
        if (s->SpotIndexB1 == ASpotIndexB1) return s.get();
    return nullptr;
}

bool TExpectedGuests_ListView_RowViewModel::ContainsSpotCode(const QString& AFilter) const {
    const QString f = AFilter.toLower();
    for (const auto& s : FSpots)
        if (s->SpotCode.toLower().contains(f)) return true;
    return false;
}

void TExpectedGuests_ListView_RowViewModel::SetBookingState(TPOTipo_Enum a_v) {
    using T = TPOTipo_Enum;
    FBookingState = a_v;
    FIsReservationState_ToBeConfirmed = a_v == T::POTipo_Prenotazione_InAttesa;
    FIsReservationState_Confirmed = !FIsReservationState_ToBeConfirmed;
    const bool base = a_v == T::POTipo_NON_SPECIFICATO || a_v == T::POTipo_Prenotazione;
    FCanShow = FCanDelete = base || a_v == T::POTipo_Occupazione || a_v == T::POTipo_Prenotazione_InAttesa;
    FCanCheckIn = base || a_v == T::POTipo_Prenotazione_InAttesa;
    FCanCheckOut = base || a_v == T::POTipo_Occupazione;
}

void TExpectedGuests_ListView_RowViewModel::SetFlags(uint16_t a_v) {
    FFlags = a_v;
    FFlagSegnalato = (a_v & 0x01) != 0;
    FFlag_Loyal = (a_v & 0x02) != 0;
    FFlag_VIP = (a_v & 0x04) != 0;
    FFlag_Disabled = (a_v & 0x08) != 0;
    FFlag_Animals = (a_v & 0x10) != 0;
}

void TExpectedGuests_ListView_RowViewModel::SetTel(const QString& a_v) {
    FTel = a_v;
    FCanTel = !a_v.isEmpty();
}

void TExpectedGuests_ListView_RowViewModel::SetEMail(const QString& a_v) {
    FEMail = a_v;
    FCanEmail = !a_v.isEmpty();
}

void TExpectedGuests_ListView_RowViewModel::SetCounts(int32_t a_adults, int32_t a_minors, int32_t a_children) {
    FAdultsCount = a_adults;
    FMinorsCount = a_minors;
    FChildrenCount = a_children;
}

void TExpectedGuests_ListView_RowViewModel::SetText_2Lines(const QString& a_v) { SetText_2Lines(a_v, QLocale()); }

void TExpectedGuests_ListView_RowViewModel::SetText_2Lines(const QString& a_v, const QLocale& a_locale) {
    FText_2Lines = a_v;
    FText_2Lines_ToLower = MinuscoleDelLocale(a_v, a_locale);
}

void TExpectedGuests_ListView_RowViewModel::SetDetail_3Lines(const QString& a_v) { SetDetail_3Lines(a_v, QLocale()); }

void TExpectedGuests_ListView_RowViewModel::SetDetail_3Lines(const QString& a_v, const QLocale& a_locale) {
    FDetail_3Lines = a_v;
    FDetail_3Lines_ToLower = MinuscoleDelLocale(a_v, a_locale);
}

bool TExpectedGuests_ListView_RowViewModel::IsEqualTo(const TExpectedGuests_ListView_RowViewModel* AOther) const {
    if (!AOther) return false;
    if (AOther == this) return true;
    const auto& o = *AOther;
    if (FBookingId != o.FBookingId || FBookingCode != o.FBookingCode || FBookingState != o.FBookingState ||
        FFlags != o.FFlags || FGuestName != o.FGuestName || FTel != o.FTel || FEMail != o.FEMail ||
        FAdultsCount != o.FAdultsCount || FMinorsCount != o.FMinorsCount || FChildrenCount != o.FChildrenCount ||
        FText_2Lines != o.FText_2Lines || FText_2Lines_ToLower != o.FText_2Lines_ToLower ||
        FDetail_3Lines != o.FDetail_3Lines || FDetail_3Lines_ToLower != o.FDetail_3Lines_ToLower ||
        FIsReservationState_ToBeConfirmed != o.FIsReservationState_ToBeConfirmed ||
        FIsReservationState_Confirmed != o.FIsReservationState_Confirmed || FFlag_VIP != o.FFlag_VIP ||
        FFlag_Loyal != o.FFlag_Loyal || FFlag_Disabled != o.FFlag_Disabled || FFlag_Animals != o.FFlag_Animals ||
        FCanDelete != o.FCanDelete || FCanTel != o.FCanTel || FCanEmail != o.FCanEmail || FCanShow != o.FCanShow ||
        FCanCheckIn != o.FCanCheckIn || FSpots.size() != o.FSpots.size())
        return false;
    for (const auto& s : o.FSpots) {
        const TExpectedGuests_ListView_RowSpotViewModel* mine = GetSpot_bySpotIndexB1(s->SpotIndexB1);
        if (!mine || !mine->IsEqualTo(s.get())) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// List

void TExpectedGuests_ListView_ViewModel::Add(std::unique_ptr<TExpectedGuests_ListView_RowViewModel> AItem) {
    if (AItem) FItems.push_back(std::move(AItem));
}

TExpectedGuests_ListView_RowViewModel* TExpectedGuests_ListView_ViewModel::Find_byBookingId(const QString& ABookingId) const {
    if (ABookingId.isEmpty()) return nullptr;
    for (const auto& r : FItems)
        if (r->BookingId() == ABookingId) return r.get();
    return nullptr;
}

bool TExpectedGuests_ListView_ViewModel::Replace(std::unique_ptr<TExpectedGuests_ListView_RowViewModel> AItem) {
    if (!AItem || AItem->BookingId().isEmpty()) return false;
    for (auto& r : FItems)
        if (r->BookingId() == AItem->BookingId()) {
            r = std::move(AItem);
            return true;
        }
    return false;
}

QList<TExpectedGuests_ListView_RowViewModel*> TExpectedGuests_ListView_ViewModel::ToArray() const {
    QList<TExpectedGuests_ListView_RowViewModel*> out;
    out.reserve(int(FItems.size()));
    for (const auto& r : FItems) out << r.get();
    return out;
}

// ---------------------------------------------------------------------------------------------
// Factory

namespace ExpectedGuests_ViewModel_Unit_detail {

QString Numero(int32_t a_n, const char16_t* a_uno, const char16_t* a_molti) {
    return a_n == 1 ? QString::fromUtf16(a_uno) : Format(QString::fromUtf16(a_molti), {int(a_n)});
}

// "(2a, 1b)": the parts present, ", " between them.
QString Ospiti(int32_t a_adulti, int32_t a_minori, int32_t a_bambini) {
    QString s = u" ("_s;
    bool scritto = false;
    auto parte = [&](int32_t a_n, char16_t a_lettera) {
        if (a_n <= 0) return;
        if (scritto) s += u", "_s;
        s += QString::number(a_n) + a_lettera;
        scritto = true;
    };
    parte(a_adulti, u'a');
    parte(a_minori, u'm');
    parte(a_bambini, u'b');
    return s + u')';
}

QString ParolaStato(TPOTipo_Enum a_stato) {
    switch (a_stato) {
        case TPOTipo_Enum::POTipo_Occupazione: return u"Presenza"_s;
        case TPOTipo_Enum::POTipo_Prenotazione_Annullata: return u"Annullata"_s;
        case TPOTipo_Enum::POTipo_Occupazione_Terminata: return u"Terminata"_s;
        case TPOTipo_Enum::POTipo_Prenotazione_InAttesa: return u"DA CONFERMARE"_s;
        default: return u"Prenotazione"_s;
    }
}

QString Richieste(const QString& a_testo) {
    if (a_testo.isEmpty()) return u"(nessuna richiesta)"_s;
    QString s = a_testo.trimmed();
    s.replace(u"\r\n"_s, u" "_s);
    s = s.trimmed();
    s.replace(u'\n', u' ');
    s = s.trimmed();
    return u"** "_s + s.left(30);
}

QString NomePacchetto(const QString& a_pacchettoId) {
    if (a_pacchettoId.isEmpty()) return u"(pacchetto non specificato)"_s;
    const TPacchetto* p = Pacchetti_FindById(a_pacchettoId);
    return p ? p->Nome() : u"(ERRORE: Non trovato)"_s;
}

// The day a mode looks at: the booking's last for departures, its first otherwise.
TDateTime DataDelModo(TExpectedGuests_Mode AMode, const TPrenotazione& ABooking) {
    return AMode == TExpectedGuests_Mode::egm_InPartenza ? ABooking.DataOraA() : ABooking.DataOraDa();
}

// Whether a mode takes a booking of state a_stato whose day it looks at is a_data, on a_giorno.
bool Prende(TExpectedGuests_Mode AMode, TPOTipo_Enum a_stato, TDateTime a_data, TDateTime a_giorno) {
    using T = TPOTipo_Enum;
    const T s = a_stato;
    switch (AMode) {
        case TExpectedGuests_Mode::egm_ExpectedGuests:
            return (s == T::POTipo_NON_SPECIFICATO || s == T::POTipo_Prenotazione || s == T::POTipo_Prenotazione_InAttesa) &&
                   DateOf(a_data) == a_giorno;
        case TExpectedGuests_Mode::egm_Arrivati: return s == T::POTipo_Occupazione && DateOf(a_data) == a_giorno;
        case TExpectedGuests_Mode::egm_InPartenza:
            return (s == T::POTipo_NON_SPECIFICATO || s == T::POTipo_Prenotazione || s == T::POTipo_Occupazione) &&
                   DateOf(a_data) == a_giorno;
    }
    return false;
}

}  // namespace ExpectedGuests_ViewModel_Unit_detail

bool TExpectedGuests_ListView_ViewModel_Factory::ModoPrende(TExpectedGuests_Mode AMode, const TPrenotazione* ABooking,
                                                            TDateTime ADay) {
    namespace D = ExpectedGuests_ViewModel_Unit_detail;
    return ABooking && D::Prende(AMode, ABooking->Stato(), D::DataDelModo(AMode, *ABooking), DateOf(ADay));
}

std::unique_ptr<TExpectedGuests_ListView_ViewModel> TExpectedGuests_ListView_ViewModel_Factory::CreateFromBookingList(
    const TElencoDi_Prenotazione* ABookingList, TExpectedGuests_Mode AMode, TDateTime AObservedDate) {
    TDateTime day = DateOf(AObservedDate);
    if (day == 0) day = TClock::Today();
    auto list = std::make_unique<TExpectedGuests_ListView_ViewModel>(AMode, day);
    if (!ABookingList) return list;
    // Only the bookings whose day the mode looks at is the observed one are read, found through
    // the list's index by day; their rows, the cost of a list, are made in parts at once, joined
    // in the list's order.
    constexpr size_t kRighePerParte = 16;
    const auto& prenotazioni = ABookingList->List();
    const std::shared_ptr<const TElencoDi_Prenotazione_PerGiorno> perGiorno = ABookingList->PerGiorno();
    const std::span<const uint32_t> posti =
        AMode == TExpectedGuests_Mode::egm_InPartenza ? perGiorno->UltimoGiorno(day) : perGiorno->PrimoGiorno(day);
    const TElenchiDelGiorno_Parti parti = ElenchiDelGiorno_Parti(posti.size(), kRighePerParte);
    std::vector<std::vector<std::unique_ptr<TExpectedGuests_ListView_RowViewModel>>> righe(parti.Quante);
    std::vector<TExpectedGuests_RigheInComune> comuni(parti.Quante);
    ElenchiDelGiorno_Esegui(parti, [&](size_t a_k, size_t a_da, size_t a_a) {
        for (size_t j = a_da; j < a_a; ++j) {
            // Made for this version of the list; a place past its end is skipped, never read.
            if (posti[j] >= prenotazioni.size()) continue;
            const TPrenotazione* b = prenotazioni[posti[j]].get();
            if (ModoPrende(AMode, b, day)) righe[a_k].push_back(Internal_Create_RowVM(b, day, &comuni[a_k]));
        }
    });
    for (auto& parte : righe)
        for (auto& riga : parte) list->Add(std::move(riga));
    return list;
}

std::unique_ptr<TExpectedGuests_ListView_RowViewModel> TExpectedGuests_ListView_ViewModel_Factory::Internal_Create_RowVM(
    const TPrenotazione* ABooking, TDateTime AObservedDate) {
    return Internal_Create_RowVM(ABooking, AObservedDate, nullptr);
}

std::unique_ptr<TExpectedGuests_ListView_RowViewModel> TExpectedGuests_ListView_ViewModel_Factory::Internal_Create_RowVM(
    const TPrenotazione* ABooking, TDateTime AObservedDate, TExpectedGuests_RigheInComune* a_comune) {
    namespace D = ExpectedGuests_ViewModel_Unit_detail;
    if (!ABooking) return nullptr;
    const TPrenotazione& b = *ABooking;
    TDateTime day = DateOf(AObservedDate);
    if (day == 0) day = TClock::Today();
    auto row = std::make_unique<TExpectedGuests_ListView_RowViewModel>();
    row->SetBookingId(b.Id);
    row->SetBookingCode(b.Codice);
    row->SetBookingState(b.Stato());
    row->SetFlags(uint16_t(uint32_t(b.OspiteFlag) & 0xFFFFu));
    row->SetGuestName(b.OspiteNome);
    row->SetTel(b.OspiteTelefono());
    row->SetEMail(b.OspiteEmail());
    row->SetCounts(b.TotaleAdulti, b.TotaleMinori, b.TotaleBambini);
    const bool conOspiti = b.TotaleAdulti > 0 || b.TotaleMinori > 0 || b.TotaleBambini > 0;
    const TCliente_NellaPrenotazione* cliente = b.ClienteNellaPO();

    QString t1 = b.OspiteNome.isEmpty() ? u"(nome ospite non specificato)"_s : b.OspiteNome;
    if (conOspiti) t1 = t1.left(30) + D::Ospiti(b.TotaleAdulti, b.TotaleMinori, b.TotaleBambini);
    t1 += u'\n';
    if (cliente && !cliente->Targhe.isEmpty()) t1 += cliente->Targhe;
    if (a_comune) row->SetText_2Lines(t1, a_comune->Locale);
    else row->SetText_2Lines(t1);

    QString t2 = (b.Codice.isEmpty() ? u"(codice prenotazione assente)"_s : b.Codice) + u' ' + D::ParolaStato(b.Stato()) + u'\n';
    const TDateTime da = DateOf(b.DataOraDa()), a = DateOf(b.DataOraA());
    const int giorni = int(std::abs(a - da) + 0.5);
    const auto testoDelGiorno = [a_comune](TDateTime a_giorno) {
        return a_comune ? a_comune->Giorno(a_giorno) : FormatDateTime(u"ddd dd/mm/yyyy"_s, a_giorno);
    };
    if (giorni == 0)
        t2 += u"1 giorno, "_s + testoDelGiorno(da);
    else
        t2 += QString::number(giorni + 1) + u" giorni, Da "_s + testoDelGiorno(da) + u" a "_s + testoDelGiorno(a);
    t2 += u'\n' + D::Richieste(cliente ? cliente->Richieste : QString());
    if (a_comune) row->SetDetail_3Lines(t2, a_comune->Locale);
    else row->SetDetail_3Lines(t2);

    int n = 0;
    for (const TPosizioneSullaSpiaggia* pss : b.DeterminaCelleOccupateInData(QString(), day, true)) {
        if (!pss) continue;
        auto s = std::make_unique<TExpectedGuests_ListView_RowSpotViewModel>();
        s->SpotIndexB1 = ++n;
        s->SpotId = pss->CellaId;
        s->SpotNumber = pss->NumeroProgressivo;
        TIconeArea_Insieme_Enum insieme{}, delSettore{};
        if (SpotId_ResolveDisplayTextAndSets(pss->CellaId, s->SpotCode, insieme, delSettore)) {
            // A spot without an icon set of its own is drawn with its sector's, as on the map.
            if (insieme == 0) insieme = delSettore;
            s->ImagePathAndName =
                a_comune ? a_comune->Icona(insieme) : TIconeAreaHelper::Insieme_to_FilePathAndName_Occupato(insieme, true);
        }
        s->Text_2Lines = D::NomePacchetto(pss->PacchettoId) + u'\n' + b.Resources_GetShortText(day, pss->CellaId, pss);
        row->AddSpot(std::move(s));
    }
    return row;
}

void TBookingListSumHelper::Add(int32_t ASpotsCount, int32_t AAdultsCount, int32_t AMinorsCount, int32_t AChildrenCount) {
    ++FBookingsCount;
    FSpotsCount += ASpotsCount;
    FAdultsCount += AAdultsCount;
    FMinorsCount += AMinorsCount;
    FChildrenCount += AChildrenCount;
}

// ---------------------------------------------------------------------------------------------
// Texts

QString TExpectedGuests_Testi::Titolo(TExpectedGuests_Mode AMode) {
    switch (AMode) {
        case TExpectedGuests_Mode::egm_ExpectedGuests: return u"Arrivi"_s;
        case TExpectedGuests_Mode::egm_Arrivati: return u"Cronologia"_s;
        case TExpectedGuests_Mode::egm_InPartenza: return u"Partenze"_s;
    }
    return QString();
}

QString TExpectedGuests_Testi::TitoloTotali(TExpectedGuests_Mode AMode, TDateTime AObservedDate) {
    const bool giorno = DateOf(AObservedDate) > 0;
    const QString d = giorno ? DateToStr(DateOf(AObservedDate)) : QString();
    switch (AMode) {
        case TExpectedGuests_Mode::egm_ExpectedGuests: return giorno ? Format(u"Attesi il %s"_s, {d}) : u"Attesi"_s;
        case TExpectedGuests_Mode::egm_Arrivati: return giorno ? Format(u"Arrivati il %s"_s, {d}) : u"Arrivati"_s;
        case TExpectedGuests_Mode::egm_InPartenza: return giorno ? Format(u"In partenza il %s"_s, {d}) : u"In partenza"_s;
    }
    return QString();
}

QString TExpectedGuests_Testi::Totale_Prenotazioni(int32_t a_n) {
    return a_n <= 0 ? u"Nessuna prenotazione"_s : ExpectedGuests_ViewModel_Unit_detail::Numero(a_n, u"1 prenotazione", u"%d prenotazioni");
}

QString TExpectedGuests_Testi::Totale_Posti(int32_t a_n) {
    return a_n <= 0 ? u"Nessun posto"_s : ExpectedGuests_ViewModel_Unit_detail::Numero(a_n, u"1 posto", u"%d posti");
}

QString TExpectedGuests_Testi::Totale_Persone(int32_t a_adulti, int32_t a_minori, int32_t a_bambini) {
    namespace D = ExpectedGuests_ViewModel_Unit_detail;
    QStringList parti;
    if (a_adulti > 0) parti << D::Numero(a_adulti, u"1 adulto", u"%d adulti");
    if (a_minori > 0) parti << D::Numero(a_minori, u"1 minore", u"%d minori");
    if (a_bambini > 0) parti << D::Numero(a_bambini, u"1 bambino", u"%d bambini");
    return parti.join(u", "_s);
}

TExpectedGuests_Placeholder TExpectedGuests_Testi::Segnaposto(bool a_elencoCaricato, int32_t a_righe, const QString& a_filtro) {
    (void)a_righe;
    if (!a_elencoCaricato) return TExpectedGuests_Placeholder::NotLoaded;
    return a_filtro.isEmpty() ? TExpectedGuests_Placeholder::Empty : TExpectedGuests_Placeholder::NoMatch;
}

QString TExpectedGuests_Testi::Segnaposto_Sottotitolo(TExpectedGuests_Mode AMode, TExpectedGuests_Placeholder a_forma,
                                                      int32_t a_righe) {
    using M = TExpectedGuests_Mode;
    switch (a_forma) {
        case TExpectedGuests_Placeholder::NotLoaded:
            return AMode == M::egm_ExpectedGuests ? u"Qui verranno visualizzati gli arrivi"_s
                   : AMode == M::egm_Arrivati     ? u"Qui verrà visualizzata la cronologia"_s
                                                  : u"Qui verranno visualizzate le partenze"_s;
        case TExpectedGuests_Placeholder::Empty:
            return AMode == M::egm_ExpectedGuests
                       ? u"L'elenco degli arrivi è vuoto.\n\nQui verranno visualizzati gli ospiti attesi."_s
                   : AMode == M::egm_Arrivati
                       ? u"L'elenco cronologia è vuoto.\n\nQui verranno visualizzati gli ospiti arrivati."_s
                       : u"L'elenco delle partenze è vuoto.\n\nQui verranno visualizzati gli ospiti che stanno per partire."_s;
        case TExpectedGuests_Placeholder::NoMatch:
            return a_righe > 0 ? u"Nessuna scheda corrisponde ai criteri di ricerca.\n\n"_s : u"L'elenco è vuoto."_s;
    }
    return QString();
}

int32_t TExpectedGuests_Testi::Segnaposto_IconaId(TExpectedGuests_Placeholder a_forma) {
    switch (a_forma) {
        case TExpectedGuests_Placeholder::NotLoaded: return int32_t(TImmagineId::iid_ViewEmpty_refresh_FFF59D);
        case TExpectedGuests_Placeholder::Empty: return int32_t(TImmagineId::iid_ViewEmpty_account_multiple_FFF59D);
        case TExpectedGuests_Placeholder::NoMatch: return int32_t(TImmagineId::iid_ViewEmpty_filter_outline_FFF59D);
    }
    return 0;
}

TBookingCmdId TExpectedGuests_Testi::ComandoCheck(TExpectedGuests_Mode AMode, const TExpectedGuests_ListView_RowViewModel& ARow) {
    switch (AMode) {
        case TExpectedGuests_Mode::egm_ExpectedGuests:
            return ARow.CanCheckIn() ? TBookingCmdId::bcid_CheckIn : ARow.CanCheckOut() ? TBookingCmdId::bcid_CheckOut : TBookingCmdId::bcid_None;
        case TExpectedGuests_Mode::egm_InPartenza:
            return ARow.CanCheckOut() ? TBookingCmdId::bcid_CheckOut : ARow.CanCheckIn() ? TBookingCmdId::bcid_CheckIn : TBookingCmdId::bcid_None;
        case TExpectedGuests_Mode::egm_Arrivati: return TBookingCmdId::bcid_None;
    }
    return TBookingCmdId::bcid_None;
}

int32_t TExpectedGuests_Testi::AltezzaRiga(int32_t a_spots) {
    switch (a_spots) {
        case 0: return 200;
        case 1: return 245;
        case 2: return 295;
        case 3: return 340;
        default: return a_spots < 0 ? 200 : 390;
    }
}

bool TExpectedGuests_Testi::RigaCorrisponde(const TExpectedGuests_ListView_RowViewModel& ARow, const QString& a_filtro) {
    return a_filtro.isEmpty() || ARow.Text_2Lines_ToLower().contains(a_filtro) || ARow.Detail_3Lines_ToLower().contains(a_filtro) ||
           ARow.ContainsSpotCode(a_filtro);
}

QString TExpectedGuests_Testi::Filtro(const QString& a_testo) { return QLocale().toLower(a_testo).trimmed(); }
