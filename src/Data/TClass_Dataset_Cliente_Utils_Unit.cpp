/*
 * Formats customer names, finds the head of a customer's group and counts the people on customer
 * cards. A card is either a holder or points to one through TClienteRepository::ParentId, and both
 * the group texts and the group totals rest on that link. Cards come from a list the caller has
 * loaded or, where a method allows it, from the repository. Both totals feed the cards through one
 * counter and copy its result to the caller's variables.
 */
#include "Data/TClass_Dataset_Cliente_Utils_Unit.h"

#include "Foundation/Format_Unit.h"
#include "Data/TClienteRepository_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Text made only of spaces counts as missing.
bool IsPresent(const QString& a_text) { return !a_text.trimmed().isEmpty(); }

// Running totals over cards. The two flags never go back to false: one card without a usable
// number of adults or minors marks that total as incomplete, though the known numbers are still
// added.
struct TConteggio {
    int32_t Schede = 0, Persone = 0, Adulti = 0, Minori = 0;
    bool AdultiIndeterminato = false, MinoriIndeterminato = false;

    // A card with 3 people in total, 2 adults and no number of minors adds 1 to Schede, 3 to
    // Persone and 2 to Adulti, leaves Minori alone and sets MinoriIndeterminato. A negative total
    // is left out without setting a flag.
    void Conta(const ICliente& a_c) {
        ++Schede;
        if (a_c.GetPersone_NumeroTotale() >= 0) Persone += a_c.GetPersone_NumeroTotale();
        const TNullableIntegerRec adulti = a_c.GetPersone_NumeroAdulti();
        if (adulti.FHasValue && adulti.FValue >= 0)
            Adulti += adulti.FValue;
        else
            AdultiIndeterminato = true;
        const TNullableIntegerRec minori = a_c.GetPersone_NumeroMinori();
        if (minori.FHasValue && minori.FValue >= 0)
            Minori += minori.FValue;
        else
            MinoriIndeterminato = true;
    }
    // The four numbers are references of the same type, so the compiler does not notice swapped
    // arguments; callers must keep this order.
    void Scrivi(int32_t& a_schede, int32_t& a_persone, int32_t& a_adulti, int32_t& a_minori, bool& a_adultiInd,
                bool& a_minoriInd) const {
        a_schede = Schede;
        a_persone = Persone;
        a_adulti = Adulti;
        a_minori = Minori;
        a_adultiInd = AdultiIndeterminato;
        a_minoriInd = MinoriIndeterminato;
    }
};

}  // namespace

ICliente_Ptr TClass_Dataset_Cliente_Utils::SelectCliente(int32_t a_clienteId) {
    return TClienteRepository::SelectByPrimaryKey(a_clienteId);
}

// Linear search that skips null entries and returns the first match, or null.
ICliente_Ptr TClass_Dataset_Cliente_Utils::TrovaClienteId(const ICliente_Array& a_clienti, int32_t a_clienteId) {
    for (const ICliente_Ptr& c : a_clienti)
        if (c && c->GetClienteId() == a_clienteId) return c;
    return nullptr;
}

ICliente_Ptr TClass_Dataset_Cliente_Utils::TrovaClienteId(const QHash<int32_t, ICliente_Ptr>& a_clienti,
                                                          int32_t a_clienteId) {
    // For an id that is not in the table, value() gives a default-constructed pointer, so the
    // answer is null as in the search above.
    return a_clienti.value(a_clienteId);
}

// Tries the forms from the most specific to the plainest: a holder shows its Intestatario, another
// card its Persona_IdentificatoCome when filled, and only then is the name put together from its
// parts.
QString TClass_Dataset_Cliente_Utils::FmtCognomeENomeCliente(const ICliente_Ptr& a_cliente) {
    if (!a_cliente) return QString();
    if (TClienteRepository::IsHolder(*a_cliente)) return a_cliente->GetIntestatario();
    if (!a_cliente->GetPersona_IdentificatoCome().isEmpty()) return a_cliente->GetPersona_IdentificatoCome();
    const QString s = a_cliente->GetPersona_Cognome();
    const QString n = a_cliente->GetPersona_Nome();
    const QString m = a_cliente->GetPersona_SecondoNome();
    // Without a surname the other name parts are not used.
    if (!IsPresent(s)) return a_cliente->GetIntestatario();
    // With surname A, name B and second name C the results are "A, B C", "A, B" without C, "A, C"
    // without B, and "A" alone.
    if (IsPresent(n) && IsPresent(m)) return Format(u"%s, %s %s"_s, {s, n, m});
    if (IsPresent(n)) return Format(u"%s, %s"_s, {s, n});
    if (IsPresent(m)) return Format(u"%s, %s"_s, {s, m});
    return s;
}

QString TClass_Dataset_Cliente_Utils::FmtCognomeENomeCliente(int32_t a_clienteId) {
    return FmtCognomeENomeCliente(TClienteRepository::SelectByPrimaryKey(a_clienteId));
}

// Describes a member's relation to the head of the group; a null card or a holder gives an empty
// text, since neither has a head above it.
QString TClass_Dataset_Cliente_Utils::FmtCapoGruppo(const ICliente_Ptr& a_cliente, const ICliente_Array& a_clienti) {
    if (!a_cliente || TClienteRepository::IsHolder(*a_cliente)) return QString();
    QString relazione = a_cliente->GetScheda_Relazione();
    if (!IsPresent(relazione)) relazione = u"ospite"_s;
    const int32_t parentId = TClienteRepository::ParentId(*a_cliente);
    // The loaded list is searched first, so the database is queried only for a head that the list
    // does not contain.
    ICliente_Ptr capo = TrovaClienteId(a_clienti, parentId);
    if (!capo) capo = TClienteRepository::SelectByPrimaryKey(parentId);
    const QString nome = capo ? FmtCognomeENomeCliente(capo) : Format(u"SCHEDA ID=%d NON TROVATA!"_s, {parentId});
    return Format(u"%s %s %s"_s, {relazione, u" di "_s, nome});
}

QString TClass_Dataset_Cliente_Utils::FmtCapoGruppo(const ICliente_Ptr& a_cliente) {
    // With an empty list the head is always looked up in the repository.
    return FmtCapoGruppo(a_cliente, ICliente_Array());
}

// Returns the id of the head: a holder's own, otherwise the parent id written on the card, without
// checking that such a card exists. -1 stands for an id of 0 or less and for an unknown card.
int32_t TClass_Dataset_Cliente_Utils::DeterminaCapoGruppo(int32_t a_clienteId) {
    if (a_clienteId <= 0) return -1;
    ICliente_Ptr record = TClienteRepository::SelectByPrimaryKey(a_clienteId);
    if (!record) return -1;
    return TClienteRepository::IsHolder(*record) ? record->GetClienteId() : TClienteRepository::ParentId(*record);
}

void TClass_Dataset_Cliente_Utils::SUM_Importi(int32_t, Currency& a_importoClientiCabine) {
    a_importoClientiCabine = Currency();
}

bool TClass_Dataset_Cliente_Utils::CalcolaTotalePersone(const ICliente_Array& a_clienti, int32_t& a_totale_schede,
                                                        int32_t& a_totale_persone, int32_t& a_totale_adulti,
                                                        int32_t& a_totale_minori, bool& a_adulti_intederminato,
                                                        bool& a_minori_intederminato) {
    TConteggio conto;
    // Counts every card in the list whatever its group; null entries are skipped and an empty list
    // gives zeros, still with true.
    for (const ICliente_Ptr& c : a_clienti)
        if (c) conto.Conta(*c);
    conto.Scrivi(a_totale_schede, a_totale_persone, a_totale_adulti, a_totale_minori, a_adulti_intederminato,
                 a_minori_intederminato);
    return true;
}

bool TClass_Dataset_Cliente_Utils::CalcolaTotalePersone(const ICliente_Array& a_clienti, int32_t a_clienteID,
                                                        bool a_includiGruppo, int32_t& a_totale_schede,
                                                        int32_t& a_totale_persone, int32_t& a_totale_adulti,
                                                        int32_t& a_totale_minori, bool& a_adulti_intederminato,
                                                        bool& a_minori_intederminato) {
    TConteggio conto;
    // Writing the empty counter first means that each return of false below leaves zeros and
    // cleared flags, not the caller's old values.
    conto.Scrivi(a_totale_schede, a_totale_persone, a_totale_adulti, a_totale_minori, a_adulti_intederminato,
                 a_minori_intederminato);
    bool anyPresent = false;
    for (const ICliente_Ptr& c : a_clienti) anyPresent = anyPresent || c != nullptr;
    if (!anyPresent || a_clienteID <= 0) return false;
    ICliente_Ptr record = TrovaClienteId(a_clienti, a_clienteID);
    if (!record) return false;
    if (!a_includiGruppo) {
        conto.Conta(*record);
    } else {
        ICliente_Ptr capo = record;
        if (!TClienteRepository::IsHolder(*record)) {
            // The head must be in the list too; unlike FmtCapoGruppo, this does not fall back on
            // the repository.
            capo = TrovaClienteId(a_clienti, TClienteRepository::ParentId(*record));
            if (!capo) return false;
        }
        // The head is counted here and the members by their parent id below. Asking for card 12
        // with parent 5 counts card 5 and then every card whose parent is 5, including 12, so any
        // member gives the total of the whole group.
        conto.Conta(*capo);
        for (const ICliente_Ptr& c : a_clienti)
            if (c && TClienteRepository::ParentId(*c) == capo->GetClienteId()) conto.Conta(*c);
    }
    conto.Scrivi(a_totale_schede, a_totale_persone, a_totale_adulti, a_totale_minori, a_adulti_intederminato,
                 a_minori_intederminato);
    return true;
}

QString TClass_Dataset_Cliente_Utils::ColonnaCalcolata_Soggetti(const ICliente_NumeroSoggetti* a_cliente) {
    if (!a_cliente) return QString();
    const int32_t t = a_cliente->GetPersone_NumeroTotale();
    // A missing number becomes -1, so the tests below treat missing and zero alike: neither is
    // shown.
    const int32_t a = a_cliente->GetPersone_NumeroAdulti().GetValueOrDefault(-1);
    const int32_t m = a_cliente->GetPersone_NumeroMinori().GetValueOrDefault(-1);
    const QString totale = t == 1 ? u"1 persona"_s : Format(u"%d persone"_s, {t});
    const QString adulti = a == 1 ? u"1 adulto"_s : Format(u"%d adulti"_s, {a});
    const QString minori = m == 1 ? u"1 minore"_s : Format(u"%d minori"_s, {m});
    // With 3 people, 2 adults and 1 minor the text is "3 (2 adulti + 1 minore)".
    if (a > 0 && m > 0) return Format(u"%d (%s + %s)"_s, {t, adulti, minori});
    // Without adults: 3 people and no minors give "3 persone", 2 people who are both minors "2
    // minori", and 3 people with 1 minor "3 persone (1 minore)".
    if (a <= 0) {
        if (m <= 0) return totale;
        if (t == m) return minori;
        return Format(u"%s (%s)"_s, {totale, minori});
    }
    // Only adults are known here: 2 of 2 give "2 adulti", 2 of 3 give "3 persone (2 adulti)".
    if (t == a) return adulti;
    return Format(u"%s (%s)"_s, {totale, adulti});
}
