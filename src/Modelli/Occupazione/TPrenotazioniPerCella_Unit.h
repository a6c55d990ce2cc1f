#pragma once
// The bookings of each spot in list order, each booking once per spot however many of its
// positions lie there (what TStatoPO_UnaCella_PiuGiorni::CandidatiPerCella finds), kept by the
// spot's place in a topology's index: the free days of a large beach ask it for every spot, and
// a place is a plain array slot where an id would be hashed and compared. Spots the index does
// not list are kept by their exact id.
//
// Made once per reading, or changed by the thread that owns it; readers on other threads only
// see one that no longer changes.

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TElencoDi_Prenotazione;
class TPrenotazione;
class TTopologia_IndiceCelle;

class TPrenotazioniPerCella {
public:
    using TCandidati = std::vector<TPrenotazione*>;

    TPrenotazioniPerCella();
    ~TPrenotazioniPerCella();
    TPrenotazioniPerCella(TPrenotazioniPerCella&&) noexcept;
    TPrenotazioniPerCella& operator=(TPrenotazioniPerCella&&) noexcept;
    TPrenotazioniPerCella(const TPrenotazioniPerCella&) = delete;
    TPrenotazioniPerCella& operator=(const TPrenotazioniPerCella&) = delete;

    // The bookings of a_lista by spot; every spot is kept by id when a_indice is null.
    static TPrenotazioniPerCella Crea(const TElencoDi_Prenotazione* a_lista,
                                      std::shared_ptr<const TTopologia_IndiceCelle> a_indice);

    // A booking's position with the place of its spot in an index (-1: outside it).
    struct TVoce {
        TPrenotazione* PO;
        int32_t Posto;
        const QString* Id;
    };
    // The positions of these bookings in their order, appended to a_out.
    static void Voci(std::span<const std::unique_ptr<TPrenotazione>> a_prenotazioni,
                     const TTopologia_IndiceCelle* a_indice, std::vector<TVoce>& a_out);
    // From the positions of every booking of a list, in list order (parts one after the other),
    // their places found in a_indice: what Crea of that list gives.
    static TPrenotazioniPerCella Crea_DaVoci(const std::vector<const std::vector<TVoce>*>& a_parti,
                                             std::shared_ptr<const TTopologia_IndiceCelle> a_indice);

    // From the lists already made: a_perPosto by place of a_indice (one per place), a_altre by id.
    static TPrenotazioniPerCella Crea_DaPosti(std::shared_ptr<const TTopologia_IndiceCelle> a_indice,
                                              std::vector<TCandidati> a_perPosto, QHash<QString, TCandidati> a_altre);

    const std::shared_ptr<const TTopologia_IndiceCelle>& Indice() const { return FIndice; }
    // The bookings of the spot at that place of the index (none outside it).
    const TCandidati& DiPosto(int32_t a_posto) const;
    // The bookings of the spot with exactly that id.
    const TCandidati& Di(const QString& a_cellaId) const;
    bool IsEmpty() const;
    void Clear();

    // A booking out of every spot's list.
    void Togli(const TPrenotazione* a_po);
    // A booking put last in the list of each of its spots it is not in yet; a_celle gets those
    // spots, each once, in the order of its positions.
    void Metti(TPrenotazione* a_po, QStringList* a_celle);
    // The spot's list, to be put back in order by the caller (null when it has none).
    TCandidati* DaRiordinare(const QString& a_cellaId);

    // The same spots with the same bookings in the same order.
    bool Uguale(const TPrenotazioniPerCella& a_altra) const;

private:
    TCandidati* Trova(const QString& a_cellaId);
    TCandidati& Ottieni(const QString& a_cellaId);

    std::shared_ptr<const TTopologia_IndiceCelle> FIndice;
    std::vector<TCandidati> FPerPosto;      // by place in FIndice
    QHash<QString, TCandidati> FAltre;      // spots outside it, by exact id
};
