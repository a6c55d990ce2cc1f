#pragma once
// The beach card's checks of a beach's code and name, and the writing of both into the beach.

#include <QString>

class TTopologia;
class TSpiaggia;
class TValidazioneEditazione;

// The two models the beach card edits; neither is owned.
class TEditazioneSpiaggiaParametri {
public:
    TTopologia* TopologiaModel = nullptr;
    TSpiaggia* SpiaggiaModel = nullptr;
};

struct TSchedaSpiaggia_Verifica {
    TSchedaSpiaggia_Verifica() = delete;
    // The message of the first rule the text breaks; empty when it is valid. Clashes with the
    // topology's other beaches (letter case ignored) only when the beach has an id.
    static QString VerificaCodice(const TTopologia* a_topologia, const TSpiaggia* a_spiaggia, const QString& a_codice);
    static QString VerificaNome(const TTopologia* a_topologia, const TSpiaggia* a_spiaggia, const QString& a_nome);
    // Empties the list; "Modello assente" without a beach; the code first, the name only when
    // the code is valid. True when both pass.
    static bool PuoiSalvare(const TTopologia* a_topologia, const TSpiaggia* a_spiaggia, const QString& a_codice,
                            const QString& a_nome, TValidazioneEditazione& a_validazione);
    // The same, then the code and the name written into the beach.
    static bool Salva(const TTopologia* a_topologia, TSpiaggia* a_spiaggia, const QString& a_codice,
                      const QString& a_nome, TValidazioneEditazione& a_validazione);
};
