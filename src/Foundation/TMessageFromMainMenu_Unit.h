#pragma once
// The application's main commands: their table (id, label, chevron) and the message that carries a
// chosen command id to the main window.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "Foundation/MessageManager_Unit.h"

class TListBoxItemDescription;

class TMessageFromMainMenu : public TMessageBase {
public:
    explicit TMessageFromMainMenu(int32_t a_menuItemId) : FMenuItemId(a_menuItemId) {}
    int32_t MenuItemId() const { return FMenuItemId; }

    // Sends a new message with the id through the default manager, now, with no sender.
    static void Invia(int32_t a_menuItemId);

private:
    int32_t FMenuItemId;
};

// One row of the main-command table.
struct TMenuLaterale_Voce {
    int32_t Id = 0;
    QString Testo;                    // the label, with its "%d. " set-up step prefix when it has one
    int32_t TipoImmagine = 0;         // 0 for every row: no picture
    uint32_t TextColor = 0xFF000000;  // black for every row
    bool SimboloPiu = false;          // the row shows a chevron ("more")
};

struct TMenuLaterale_Comandi {
    TMenuLaterale_Comandi() = delete;
    // The row of the id; empty for an id that is not in the table.
    static std::optional<TMenuLaterale_Voce> TrovaVoce(int32_t a_id);
    // Every command id, in table order.
    static QList<int32_t> ElencoId();
};

// A new list-item description of the command (caller owns it): text, black, no detail, no picture
// (kind 0), chevron or none, tag = the id. Null for an id that is not in the table.
std::unique_ptr<TListBoxItemDescription> MenuLaterale_CreaDescrizioneVoce(int32_t a_id);
