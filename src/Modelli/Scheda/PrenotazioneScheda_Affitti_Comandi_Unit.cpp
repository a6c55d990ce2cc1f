/*
 * Carries out the commands of the rentals list on the booking held in FPO_Weak. Esegui resolves
 * the numbers to a spot or a piece of equipment, then either forwards a command through FOnCmd or
 * starts a deletion. Both deletions follow the same path: prepare the refund parameter, ask the
 * user, delete, ask for a list refresh, report the deletion, and last offer the refund. A step
 * that fails or is refused ends the path, so no refund is sent without a deletion having gone
 * through.
 */
#include "Modelli/Scheda/PrenotazioneScheda_Affitti_Comandi_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Cassa/Parametro_Rimborsa_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"

namespace PrenotazioneScheda_Affitti_Comandi_detail {

// Without a dialog service the message is silently dropped.
void AffittiComandi_Messaggio(const QString& a_testo) {
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_testo);
}

// A missing dialog service counts as "no", so nothing is deleted when the user cannot be asked.
bool AffittiComandi_Domanda(const QString& a_testo) {
    auto d = TDialogService::Get();
    return d && d->ChiediSiNo(a_testo);
}

}  // namespace PrenotazioneScheda_Affitti_Comandi_detail

using namespace PrenotazioneScheda_Affitti_Comandi_detail;
using TAffittiComandi_Cmd = TSchedaPrenotazione_ComandoEnum;

// The equipment deletion is held in a replaceable member that starts as the default below; the
// confirmation, error handling and refund around it stay the same.
TSchedaPrenotazione_Affitti_Comandi::TSchedaPrenotazione_Affitti_Comandi() : FEliminaRisorsa(&EliminaRisorsa_Default) {}

void TSchedaPrenotazione_Affitti_Comandi::Invia(TSchedaPrenotazione_ComandoEnum a_cmd,
                                                const TSchedaPrenotazione_ComandoOggetto& a_obj) {
    if (FOnCmd) FOnCmd(a_cmd, a_obj);
}

// Numbers of 0 or less mean "no target" and are not looked up. The spot commands answer a missing
// spot with a message, while deleting missing equipment does nothing.
void TSchedaPrenotazione_Affitti_Comandi::Esegui(TCX_Affitti_Cmd_Enum a_cmd, int32_t a_pssNumeroProgressivo,
                                                 int32_t a_risorsaPosOrd) {
    TPrenotazione* po = FPO_Weak;
    if (!po) return;
    TPosizioneSullaSpiaggia* pss =
        a_pssNumeroProgressivo > 0 ? po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(a_pssNumeroProgressivo) : nullptr;
    TPrenotazione_Risorsa* risorsa = a_risorsaPosOrd > 0 ? po->Risorse()->Find_byOrdinalPosition(a_risorsaPosOrd) : nullptr;
    TSchedaPrenotazione_ComandoOggetto obj;
    switch (a_cmd) {
        case TCX_Affitti_Cmd_Enum::cxacmd_PSS_ModificaDate:
            if (!pss) {
                AffittiComandi_Messaggio(QStringLiteral("Nessun posto selezionato."));
                return;
            }
            if (po->PosizioniSullaSpiaggia()->Count(false) > 0) {
                obj.Posto = pss;
                Invia(TAffittiComandi_Cmd::spc_ModificaDateOmbrelloneNellaPO, obj);
            }
            return;
        case TCX_Affitti_Cmd_Enum::cxacmd_PSS_Sposta:
            if (!pss) {
                AffittiComandi_Messaggio(QStringLiteral("Selezionare il posto da spostare."));
                return;
            }
            obj.Posto = pss;
            Invia(TAffittiComandi_Cmd::spc_ElencoPosti_Sposta, obj);
            return;
        case TCX_Affitti_Cmd_Enum::cxacmd_PSS_EliminaPosto:
            if (!pss) {
                AffittiComandi_Messaggio(QStringLiteral("Nessun posto selezionato."));
                return;
            }
            // A booking keeps at least one spot (the popup offers no deletion of the last one).
            if (!pss->IsDeleted() && po->PosizioniSullaSpiaggia()->Count(false) <= 1) {
                AffittiComandi_Messaggio(QStringLiteral("Non è possibile eliminare l'unico posto della prenotazione."));
                return;
            }
            // The number is passed, not the pointer, because the spot is looked up again once the
            // user has answered.
            EliminaPosto_ChiediConferma(a_pssNumeroProgressivo);
            return;
        case TCX_Affitti_Cmd_Enum::cxacmd_RISORSA_ModificaDate:
            // Risorsa is null when a_risorsaPosOrd is 0 or less, and the command is sent all the
            // same, so its receiver must accept that.
            obj.Risorsa = risorsa;
            Invia(TAffittiComandi_Cmd::spc_ModificaDateRisorsa, obj);
            return;
        case TCX_Affitti_Cmd_Enum::cxacmd_RISORSA_Elimina:
            if (risorsa) EliminaRisorsa_ChiediConferma(risorsa);
            return;
        case TCX_Affitti_Cmd_Enum::cxacmd_NotSpecified: return;
    }
}

// Builds the question from the refund parameter, so the user sees exactly the equipment the
// parameter holds. The wording has separate forms for none, one and several.
QString TSchedaPrenotazione_Affitti_Comandi::TestoDomandaEliminaPosto(const TParametro_per_PostoEliminato_Rimborsa& a_param) {
    const QList<TPrenotazione_Risorsa*> risorse =
        a_param.FResources ? a_param.FResources->RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_NON_SPECIFICATO)
                           : QList<TPrenotazione_Risorsa*>();
    const int n = int(risorse.size());
    QString sb;
    if (n >= 2)
        sb += QStringLiteral("Si desidera eliminare il posto selezionato e le risorse associate ?");
    else if (n == 1)
        sb += QStringLiteral("Si desidera eliminare il posto selezionato e la risorsa associata ?");
    else
        sb += QStringLiteral("Si desidera eliminare il posto selezionato ?");
    sb += u'\n';
    sb += u'\n';
    sb += Format(QStringLiteral("Verrà eliminato il posto %s."), {a_param.FSpot ? a_param.FSpot->RisolviNome() : QString()});
    if (n > 1)
        sb += QStringLiteral("\n\n") + Format(QStringLiteral("Verranno eliminate %d risorse:"), {n}) + u'\n';
    else if (n == 1)
        sb += QStringLiteral("\n\nVerrà eliminata 1 risorsa:\n");
    for (int i = 0; i < n; ++i) {
        // With several items each line is numbered, as in "1 di 3)  " and "2 di 3)  "; a single
        // item is only indented by two spaces.
        sb += n < 2 ? QStringLiteral("  ") : Format(QStringLiteral("%d di %d)  "), {i + 1, n});
        sb += risorse[i]->RisolviNome();
        sb += u'\n';
    }
    return sb;
}

void TSchedaPrenotazione_Affitti_Comandi::EliminaPosto_ChiediConferma(int32_t a_num) {
    TPrenotazione* po = FPO_Weak;
    // Created before the deletion because the question takes the spot and its equipment from it;
    // the same object later travels with the refund command.
    std::shared_ptr<TParametro_per_PostoEliminato_Rimborsa> param =
        TParametro_per_PostoEliminato_Rimborsa_Factory::CreateParams(po, a_num);
    if (!param) return;
    if (!AffittiComandi_Domanda(TestoDomandaEliminaPosto(*param))) return;  // the parameter is freed here
    // Looked up after the dialog closes, so a spot no longer found by then ends the command
    // quietly.
    TPosizioneSullaSpiaggia* pss = po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(a_num);
    if (!pss) return;
    // A refused deletion returns here, before the refresh and both commands.
    if (!TPrenotazione::DeleteSpot_TranneLUnico(po, pss, TBooking_Spot_DeleteReason::bsdr_EliminatoSuRichiestaUtente, 0))
        return;
    if (FOnListaDaAggiornare) FOnListaDaAggiornare();
    TSchedaPrenotazione_ComandoOggetto obj;
    // The spot is handed on after its deletion, so this relies on the deletion leaving the object
    // in memory.
    obj.Posto = pss;
    Invia(TAffittiComandi_Cmd::spc_OmbrelloneNellaPO_Eliminato, obj);
    TSchedaPrenotazione_ComandoOggetto rimborso;
    // The parameter is moved into the command, so param must not be used after this line.
    rimborso.RimborsoPosto = std::move(param);
    Invia(TAffittiComandi_Cmd::spc_PostoEliminato_Rimborsa, rimborso);
}

// Marks the equipment deleted first and records the event only afterwards, so a Delete that throws
// leaves no entry in the history. The name is read after Delete, which must therefore keep the
// object usable.
void TSchedaPrenotazione_Affitti_Comandi::EliminaRisorsa_Default(TPrenotazione* a_po, TPrenotazione_Risorsa* a_risorsa) {
    a_risorsa->Delete();
    a_po->EventiAccaduti_Add(TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_EliminaRisorsa, 0,
                             Format(QStringLiteral("Eliminato %s"), {a_risorsa->RisolviNome()}), QString());
}

// Esegui has already checked that the booking and the equipment are not null.
void TSchedaPrenotazione_Affitti_Comandi::EliminaRisorsa_ChiediConferma(TPrenotazione_Risorsa* a_risorsa) {
    TPrenotazione* po = FPO_Weak;
    std::shared_ptr<TParametro_per_RisorsaEliminata_Rimborsa> param =
        TParametro_per_RisorsaEliminata_Rimborsa_Factory::CreateParams(po, a_risorsa);
    if (!AffittiComandi_Domanda(QStringLiteral("Si desidera elimina la risorsa selezionata?"))) return;
    // A refund is offered only for equipment that really left the booking.
    try {
        if (FEliminaRisorsa) FEliminaRisorsa(po, a_risorsa);
    } catch (const std::exception& e) {
        // Exception carries its text as a QString; other standard exceptions offer only what(),
        // which is read as UTF-8.
        const auto* ex = dynamic_cast<const Exception*>(&e);
        AffittiComandi_Messaggio(QStringLiteral("Risorsa non eliminata.\n") + (ex ? ex->Message() : QString::fromUtf8(e.what())));
        return;
    }
    // The order matters to the receivers: the list is refreshed and the deletion reported before
    // the refund command arrives.
    if (FOnListaDaAggiornare) FOnListaDaAggiornare();
    Invia(TAffittiComandi_Cmd::spc_RisorsaNellaPO_Eliminata);
    TSchedaPrenotazione_ComandoOggetto rimborso;
    rimborso.RimborsoRisorsa = std::move(param);
    Invia(TAffittiComandi_Cmd::spc_RisorsaEliminata_Rimborsa, rimborso);
}
