#include "Modelli/StatoSpiaggia_Messaggi_Unit.h"

void TStatoSpiaggia_MessageFactory::SendMessage_MenuId(int32_t a_code, TMessageManager* a_manager) {
    TStatoSpiaggia_MenuLaterale_Message m;
    m.FMenuItemId = a_code;
    (a_manager ? *a_manager : TMessageManager::DefaultManager()).SendMessage(nullptr, m);
}

void TStatoSpiaggia_MessageFactory::MenuLaterale_SendFloat(float a_value, TMessageManager* a_manager) {
    TStatoSpiaggia_MenuLaterale_Message m;
    m.FMenuItemId = StatoSpiaggia_MenuId::kBitmapScale;
    m.FBitmapScale = a_value;
    (a_manager ? *a_manager : TMessageManager::DefaultManager()).SendMessage(nullptr, m);
}
