/*
 * Resolves command ids against one fixed table and builds what a menu needs from the matching row.
 * TrovaVoce is the one place where a row becomes a TMenuLaterale_Voce, step prefix included, and
 * MenuLaterale_CreaDescrizioneVoce copies that result into a list item. ElencoId gives the ids to
 * feed to either of them. An id, kept as the item's tag, can then be sent with Invia, which does
 * not check it against the table.
 */
#include "Foundation/TMessageFromMainMenu_Unit.h"

#include "Foundation/Format_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TListBoxItemDescription_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Label points at a string literal, so the table can be constexpr and no QString is built until
// TrovaVoce needs one.
struct TRiga {
    int32_t Id;
    const char16_t* Label;
    bool Piu;
};

// clang-format off
constexpr TRiga kComandi[] = {
    {1, u"Attività", false},            {2, u"Spiaggia", true},
    {3, u"Giornalieri veloce", true},   {4, u"Controlla scheda", true},
    {5, u"Cerca", true},                {6, u"Statistiche", true},
    {7, u"Arrivi e Partenze", true},    {10, u"Amministrazione", false},
    {11, u"Convenzioni", false},        {12, u"Clienti", false},
    {13, u"QR-Code posti spiaggia", false}, {14, u"Numerazione", false},
    {15, u"Chiusura fine giornata", false}, {20, u"Impostazioni", false},
    {21, u"Azienda", true},             {212, u"Utenti", true},
    {23, u"Stagioni", true},            {64, u"Corsi", true},
    {76, u"Listino prezzi", true},      {24, u"Risorse", true},
    {25, u"Convenzioni", true},         {32, u"Modifica spiaggia", true},
    {40, u"Listino", false},            {41, u"Settori e file", true},
    {22, u"Pacchetti", true},           {43, u"Esporta listino", true},
    {44, u"Preventivo", true},          {51, u"Configurazione", true},
    {52, u"Rete", true},                {53, u"Formato stampa per Ricevuta fiscale", true},
    {54, u"Formato stampa per Griglia arredi", true}, {55, u"Opzioni Prenotazione", true},
    {61, u"Esporta", true},             {62, u"Opz. stampa Griglia occupanti", true},
    {77, u"Opz. stampa immagine spiaggia", true}, {63, u"Riepilogo pagamenti", true},
    {75, u"Codice prenotazione", true}, {991, u"Configurazione", true},
};
// clang-format on

// The set-up steps, in their order.
int PrefissoPasso(int32_t a_id) {
    // 0 means no prefix. The numbering does not follow the table, where 76 (step 5) comes before
    // 24 (step 3).
    switch (a_id) {
        case 23:
            return 1;
        case 32:
            return 2;
        case 24:
            return 3;
        case 22:
            return 4;
        case 76:
            return 5;
        case 75:
            return 6;
        default:
            return 0;
    }
}
}  // namespace

void TMessageFromMainMenu::Invia(int32_t a_menuItemId) {
    // The message lives on this stack frame, so a receiver must not keep its address once
    // SendMessage has returned.
    TMessageFromMainMenu msg(a_menuItemId);
    TMessageManager::DefaultManager().SendMessage(nullptr, msg);
}

std::optional<TMenuLaterale_Voce> TMenuLaterale_Comandi::TrovaVoce(int32_t a_id) {
    for (const TRiga& r : kComandi) {
        if (r.Id != a_id) continue;
        TMenuLaterale_Voce v;
        v.Id = r.Id;
        v.Testo = QString::fromUtf16(r.Label);
        // Id 24 gives passo 3, so Risorse becomes "3. Risorse"; id 21 gives 0 and Azienda stays as
        // it is.
        if (const int passo = PrefissoPasso(a_id); passo > 0) v.Testo = Format(u"%d. "_s, {passo}) + v.Testo;
        v.SimboloPiu = r.Piu;
        return v;
    }
    return std::nullopt;
}

QList<int32_t> TMenuLaterale_Comandi::ElencoId() {
    QList<int32_t> out;
    for (const TRiga& r : kComandi) out.append(r.Id);
    return out;
}

std::unique_ptr<TListBoxItemDescription> MenuLaterale_CreaDescrizioneVoce(int32_t a_id) {
    const std::optional<TMenuLaterale_Voce> voce = TMenuLaterale_Comandi::TrovaVoce(a_id);
    if (!voce) return nullptr;
    auto d = std::make_unique<TListBoxItemDescription>();
    d->Text = voce->Testo;
    d->DetailText.clear();
    d->Immagine_PercorsoENome =
        TCalvexaPathHelper::GetFilePathAndName_Immagine(TImmagineNelBundle_Enum(voce->TipoImmagine));
    d->TextColor = voce->TextColor;
    d->SimboloADestra = voce->SimboloPiu ? TListBoxItemAccessory::aMore : TListBoxItemAccessory::aNone;
    d->TagValue = voce->Id;
    return d;
}
