#pragma once
// The main window's commands of the booking settings: 55 the add-booking settings (quick
// buttons), 14 "Numerazione" and 75 the booking code definition. Each view is made at its first
// command, kept hidden between uses and shown again, reloading its data, at every later one.

class IFinestraPrincipale;
class TFrame_AddReservation_Cfg;
class TFrame_BookingCodeDefinition;
class TFrame_NumerazioneFiscale_List;

void Main_VisteImpostazioniPrenotazione_RegistraComandi(IFinestraPrincipale* a_mainForm);
// The views of that main window (null before their first command).
TFrame_AddReservation_Cfg* Main_VisteImpostazioniPrenotazione_AddReservationCfg(IFinestraPrincipale* a_mainForm);
TFrame_NumerazioneFiscale_List* Main_VisteImpostazioniPrenotazione_Numerazione(IFinestraPrincipale* a_mainForm);
TFrame_BookingCodeDefinition* Main_VisteImpostazioniPrenotazione_BookingCode(IFinestraPrincipale* a_mainForm);
