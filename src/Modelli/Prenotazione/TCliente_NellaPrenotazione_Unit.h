#pragma once
// The customer as stored inside a booking: names, contacts, addresses and marks as they were
// entered with it, whatever the customer register says later. The eight customer flags pack
// into a 16-bit mask (bits 0 to 7).

#include <QString>
#include <cstdint>
#include <memory>

// Names the customer flags; the values are not bit numbers of the mask.
enum class TBookingFlagId : uint8_t {
    bfid_None = 0,
    bfid_Leale = 1,
    bfid_Importante = 2,
    bfid_Disabile = 3,
    bfid_Animali = 4,
    bfid_CustomerFlag_Pin = 5,
    bfid_CustomerFlag_Bookmark = 6,
    bfid_CustomerFlag_Flag = 7,
    bfid_CustomerFlag_Star = 8,
};

class TCliente_NellaPrenotazione {
public:
    // Texts and flags emptied; the pin, flag and star marks keep their values.
    void Clear();
    // Every field of the source, marks included (Clear only for null).
    void DeepCopyFrom(const TCliente_NellaPrenotazione* a_source);
    std::unique_ptr<TCliente_NellaPrenotazione> DeepClone() const;
    // Every text exactly and the flags but the three marks.
    bool IsEqual(const TCliente_NellaPrenotazione* a_source) const;
    // "Dott. Anna Maria, Neri".
    QString GetTitoloENome_Lungo() const;
    QString GetNomeVisualizzato_oppure_TitoloENome_Lungo() const;
    // Bits 0 to 7: segnalato, leale, importante, disabile, animali, pin, flag, star.
    void Mask_to_Flasg(uint16_t a_mask);
    uint16_t Flags_to_Mask() const;

    QString NomeVisualizzato;
    QString Titolo;
    QString Cognome;
    QString Nome;
    QString SecondoNome;
    QString Compleanni;
    QString Professione;
    QString Richieste;
    QString Targhe;
    bool FlagLeale = false;
    bool FlagImportante = false;
    bool FlagDisabile = false;
    bool FlagAnimali = false;
    bool FlagSegnalato = false;
    bool CustomerFlag_Pin = false;
    bool CustomerFlag_Flag = false;
    bool CustomerFlag_Star = false;
    int32_t Importanza = 0;
    bool ContattaPerPubblicita = false;
    QString Telefono;
    QString Email;
    bool WhatsApp = false;
    QString DomiciliatoPresso;
    QString DomiciliatoPresso_Row2;
    QString DomiciliatoPresso_Tel;
    QString IndirizzoLocaleR1;
    QString IndirizzoLocaleR2;
    QString IndirizzoLocaleR3;
    QString IndirizzoR1;
    QString IndirizzoR2;
    QString IndirizzoR3;
    QString Note;
    QString CodiceFiscale;
    QString PartitaIVA;
    QString Documento;
    QString Targhe2;
    QString AltriNomiNelGruppo;
};
