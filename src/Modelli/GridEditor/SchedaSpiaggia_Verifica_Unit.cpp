/*
 * Checks a beach's code and name by the same rules and writes them into the beach once both pass.
 * Salva goes through PuoiSalvare, which clears the caller's message list and stops at the first
 * failure, so the list ends with at most one message.
 */
#include "Modelli/GridEditor/SchedaSpiaggia_Verifica_Unit.h"

#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"

namespace {
// The rules run in a fixed order, each with its own message id; a_codice picks the lookup among
// codes or among names.
QString Verifica(const TTopologia* a_topologia, const TSpiaggia* a_spiaggia, const QString& a_testo, int a_idObbligatorio,
                 int a_idSpazi, int a_idUsato, bool a_codice) {
    // Tested before the outer blanks, so a text of blanks alone is reported as missing.
    if (a_testo.trimmed().isEmpty()) return TTraduci::Id(a_idObbligatorio);
    if (a_testo != a_testo.trimmed()) return TTraduci::Id(a_idSpazi);
    if (a_topologia && a_spiaggia && !a_spiaggia->Id.isEmpty()) {
        const TElencoDi_Spiaggia* spiagge = a_topologia->Spiagge();
        const bool usato = a_codice ? spiagge->DeterminaSeCodiceGiaUtilizzato(a_testo, a_spiaggia->Id)
                                    : spiagge->DeterminaSeNomeGiaUtilizzato(a_testo, a_spiaggia->Id);
        if (usato) return TTraduci::Id(a_idUsato);
    }
    return QString();
}
}  // namespace

QString TSchedaSpiaggia_Verifica::VerificaCodice(const TTopologia* a_topologia, const TSpiaggia* a_spiaggia,
                                                 const QString& a_codice) {
    return Verifica(a_topologia, a_spiaggia, a_codice, 215, 216, 217, true);
}

QString TSchedaSpiaggia_Verifica::VerificaNome(const TTopologia* a_topologia, const TSpiaggia* a_spiaggia,
                                               const QString& a_nome) {
    return Verifica(a_topologia, a_spiaggia, a_nome, 218, 219, 220, false);
}

bool TSchedaSpiaggia_Verifica::PuoiSalvare(const TTopologia* a_topologia, const TSpiaggia* a_spiaggia,
                                           const QString& a_codice, const QString& a_nome,
                                           TValidazioneEditazione& a_validazione) {
    a_validazione.Clear();
    // The number beside each message tells what it concerns: 0 the missing beach, 1 the code, 2
    // the name.
    if (!a_spiaggia) {
        a_validazione.Add(TTraduci::Id(214), 0);
        return false;
    }
    const QString codice = VerificaCodice(a_topologia, a_spiaggia, a_codice);
    if (!codice.isEmpty()) {
        a_validazione.Add(codice, 1);
        return false;
    }
    const QString nome = VerificaNome(a_topologia, a_spiaggia, a_nome);
    if (!nome.isEmpty()) {
        a_validazione.Add(nome, 2);
        return false;
    }
    return true;
}

bool TSchedaSpiaggia_Verifica::Salva(const TTopologia* a_topologia, TSpiaggia* a_spiaggia, const QString& a_codice,
                                     const QString& a_nome, TValidazioneEditazione& a_validazione) {
    // Also stops a null beach before the writes below. On failure the beach keeps both old values.
    if (!PuoiSalvare(a_topologia, a_spiaggia, a_codice, a_nome, a_validazione)) return false;
    a_spiaggia->Codice = a_codice;
    a_spiaggia->Nome = a_nome;
    return true;
}
