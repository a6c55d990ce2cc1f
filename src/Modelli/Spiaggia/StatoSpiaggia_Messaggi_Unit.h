#pragma once
// Messages the beach window listens to: side-menu and bar commands by numeric code, and the
// booking requests that the panels of a selected spot send instead of acting on bookings.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"

// Codes of the side-menu message used by the bars.
namespace StatoSpiaggia_MenuId {
constexpr int32_t kRidisegna = 9;
constexpr int32_t kBitmapScale = 6;
constexpr int32_t kColore = 7;
constexpr int32_t kNascondiBarraInferiore = 10;
constexpr int32_t kZoomSchermoIntero = 11;
constexpr int32_t kDrawOptionsPopup = 53;
constexpr int32_t kFontOptionsPopup = 54;
}  // namespace StatoSpiaggia_MenuId

class TStatoSpiaggia_MenuLaterale_Message : public TMessageBase {
public:
    explicit TStatoSpiaggia_MenuLaterale_Message(int32_t a_menuItemId = 0) : FMenuItemId(a_menuItemId) {}
    // What is asked; fixed at creation.
    int32_t MenuItemId() const { return FMenuItemId; }
    float FBitmapScale = 0;
    int32_t FColor = 0;
    Currency FFontSizePerc;  // 1 is the automatic size
    QString FSpiaggiaIdSelezionata;

private:
    int32_t FMenuItemId = 0;
};

struct TStatoSpiaggia_MessageFactory {
    TStatoSpiaggia_MessageFactory() = delete;
    // Through the default manager when a_manager is null.
    static void SendMessage_MenuId(int32_t a_code, TMessageManager* a_manager = nullptr);
    static void MenuLaterale_SendFloat(float a_value, TMessageManager* a_manager = nullptr);
    // Id 7 with the colour theme, id 71 with the size of the text under the spots (1 = 100 %),
    // id 6 with the zoom scale, id 8 with the chosen beach.
    static void SendMessage_SpiaggiaColorChanged(int32_t a_coloreEnum, TMessageManager* a_manager = nullptr);
    static void SendMessage_FontSizeChanged(Currency AFontSizePerc, TMessageManager* a_manager = nullptr);
    static void SendMessage_SpiaggiaBitmapScaleChanged(float a_bitmapScale, TMessageManager* a_manager = nullptr);
    static void SendMessage_SpiaggiaSelezionata(const QString& a_spiaggiaId, TMessageManager* a_manager = nullptr);
};

// Ordinals are the actions' values: never reorder.
enum class TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum : int32_t {
    Messaggio_Prenotazione_GiornoOPorzione_Azione_NESSUNA = 0,
    Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi,
    Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi_MostraElencoDateGGConsecutivi,
    Messaggio_Prenotazione_GiornoOPorzione_Azione_Elimina,
    Messaggio_Prenotazione_GiornoOPorzione_Azione_Occupa,
    Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda,
    Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda_SelezionaDaPOIds,
    Messaggio_Prenotazione_GiornoOPorzione_Azione_NascondiCalloutSullaCella,
    Messaggio_Prenotazione_GiornoOPorzione_Azione_Copia,
    Messaggio_Prenotazione_GiornoOPorzione_Azione_Copia_AggiungiPrenotazione,
    Messaggio_StatoCellaALato_ApriCalendario,
    Messaggio_Prenotazione_GiornoOPorzione_Azione_ImpostaNoShow,
};

// A panel's request: values only (ids, a day, numbers), never a reference to the panel.
class TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione : public TMessageBase {
public:
    static constexpr uint32_t kRitardoMs = 40;

    TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione() = default;
    TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione(TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum a_azione,
                                                       const QString& a_poId, const QString& a_cellaId, TDateTime a_data,
                                                       int32_t a_maxGG, TSingoloGiorno_Porzione_Enum a_porzione)
        : FAzione(a_azione), FPOId(a_poId), FCellaId(a_cellaId), FData(a_data), FMassimoNumeroDiGG(a_maxGG),
          FPorzione(a_porzione) {}

    // Sends the request through the default manager with no sender: at once, inside the call,
    // or with a_usaTimer 40 ms later on the main thread.
    static void InviaDaUI(bool a_usaTimer, TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum a_azione,
                          const QString& a_poId, const QString& a_cellaId, TDateTime a_data, int32_t a_maxGG,
                          TSingoloGiorno_Porzione_Enum a_porzione);

    TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum FAzione =
        TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum::Messaggio_Prenotazione_GiornoOPorzione_Azione_NESSUNA;
    QString FPOId;
    QString FCellaId;
    TDateTime FData = 0;
    int32_t FMassimoNumeroDiGG = 0;
    TSingoloGiorno_Porzione_Enum FPorzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
};

class TBeachView_ReadResult;

// A beach state read elsewhere (the wizard's whole-season reading) that replaces the one on
// show. The message owns the reading while FDeallocaRisultato is set: a listener takes it with
// TakeData; when nobody does, it goes with the message.
class TLetturaStatoSpiaggia_Sostituisci_Message : public TMessageBase {
public:
    TLetturaStatoSpiaggia_Sostituisci_Message(const QString& a_token, std::shared_ptr<TBeachView_ReadResult> a_risultato,
                                              bool a_deallocaRisultato)
        : FToken(a_token), FRisultato(std::move(a_risultato)), FDeallocaRisultato(a_deallocaRisultato) {}
    // A new GUID as the token; the message owns the reading.
    explicit TLetturaStatoSpiaggia_Sostituisci_Message(std::shared_ptr<TBeachView_ReadResult> a_risultato);
    ~TLetturaStatoSpiaggia_Sostituisci_Message() override;

    const QString& Token() const { return FToken; }
    bool DeallocaRisultato() const { return FDeallocaRisultato; }
    // The reading, handed over: the caller owns it from now on and the message forgets it. A
    // message that does not own its reading hands out a shared reference and keeps it.
    std::shared_ptr<TBeachView_ReadResult> TakeData() const;

private:
    QString FToken;
    mutable std::shared_ptr<TBeachView_ReadResult> FRisultato;
    mutable bool FDeallocaRisultato = false;
};
