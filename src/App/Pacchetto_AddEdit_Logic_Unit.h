#pragma once
// The rules of the package editor and of its resource element page, apart from the screens: what
// a package copy needs before it is saved, which resources the page offers, and how a choice is
// written into the copy. Nothing here writes a file. Main thread only (it reads the loaded
// project's resources).

#include <QList>
#include <QString>
#include <cstdint>

class TPacchetto;
class TPacchetto_Risorsa;
class TRisorsa;
class TRisorse;
class TValidazioneEditazione;

struct TPacchetto_AddEdit_Logic {
    TPacchetto_AddEdit_Logic() = delete;

    // The editor's copy may be saved: it exists ("Modello assente"), has a name ("Il nome del
    // pacchetto è obbligatorio"; blanks count as a name) and no other package of its beach that
    // is not deleted bears that name, letter case ignored ("Il nome del pacchetto è già
    // utilizzato."); a package without a beach is compared with every beach. The packages file
    // is read afresh.
    [[nodiscard]] static bool PuoiSalvare(const TPacchetto* a_copia, TValidazioneEditazione& a_validazione);

    // The same check for a name and a beach that the name page is about to write into a_pacchetto
    // (a_spiaggiaId is the beach chosen there; none chosen gives "Selezionare la spiaggia.").
    [[nodiscard]] static bool PuoiSalvare_Nome(const TPacchetto* a_pacchetto, const QString& a_nome, const QString& a_spiaggiaId,
                                               TValidazioneEditazione& a_validazione);
};

struct TPacchetto_ElementoRisorsa_Logic {
    TPacchetto_ElementoRisorsa_Logic() = delete;

    // The id that, like the empty one, asks for a new element.
    static QString IdAggiungiRisorsa();
    static constexpr int32_t kQtaMinima = 0;
    static constexpr int32_t kQtaMassima = 10;

    // True for the empty id and the add marker.
    [[nodiscard]] static bool IsIdNuovoElemento(const QString& a_risorsaId);

    // The resources the page's combo box offers, by name: every resource of a_risorse that the
    // package does not hold yet, a_risorsaCorrente always included (when a_risorse has it).
    static QList<TRisorsa*> RisorseOfferte(const TPacchetto* a_pacchetto, const QString& a_risorsaCorrente, const TRisorse* a_risorse);

    // The page has something to work on: a package ("Modello pacchetto assente") and either the
    // element or an id that asks for a new one ("Modello risorsa assente").
    [[nodiscard]] static bool PuoiSalvare(const TPacchetto* a_pacchetto, const TPacchetto_Risorsa* a_elemento,
                                          const QString& a_risorsaId, TValidazioneEditazione& a_validazione);

    // The page's inputs: a resource chosen (a_scelta) with its id, an included quantity of 0 or more.
    [[nodiscard]] static bool ValidaControlli(bool a_scelta, const QString& a_risorsaIdScelta, int32_t a_qta,
                                              TValidazioneEditazione& a_validazione);

    // Writes the choice: into a_elemento, or (null) into a new element after the package's highest
    // position, which the package then owns. The element takes the resource, its name (empty when
    // a_risorse lacks it) and the quantity; its maximum and further prices become 0. False, and
    // nothing changed, for an empty id or without a package.
    [[nodiscard]] static bool Salva(TPacchetto* a_pacchetto, TPacchetto_Risorsa* a_elemento, const QString& a_risorsaIdScelta,
                                    int32_t a_qta, const TRisorse* a_risorse);
};
