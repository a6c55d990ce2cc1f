/*
 * Edits one beach's rows at a time against a single price list held in memory. Aggiorna loads that
 * list and has to succeed first; CaricaSpiaggia then builds the row view models from the beach's
 * own list, and Aggiungi and Elimina change those view models alone. The edits enter the price
 * list when ViewModel_to_Model runs, on a beach change and in Salva, and only Salva writes to
 * disk. The beach's list is a raw pointer into the price list, so the two must be dropped
 * together.
 */
#include "Modelli/GridEditor/TSettoriLogici_File_Controller_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/GridEditor/TFile_ViewModel_Unit.h"
#include "Modelli/Base/TCaricaFileLocale_Esito_Unit.h"
#include "Modelli/Prezzi/TListino_Completo_Unit.h"
#include "Modelli/Prezzi/TSettoreLogico_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Lets a caller pass null for a text it does not want. Methods that report a text call this with
// an empty string first, so a message from an earlier call does not linger.
void Imposta(QString* a_out, const QString& a_text) {
    if (a_out) *a_out = a_text;
}

}  // namespace

// Defined here because the header only forward-declares the types held by unique_ptr, and
// destroying them needs the complete types.
TSettoriLogici_File_Controller::TSettoriLogici_File_Controller() = default;
TSettoriLogici_File_Controller::~TSettoriLogici_File_Controller() = default;

bool TSettoriLogici_File_Controller::Aggiorna(QString* a_errore) {
    Imposta(a_errore, QString());
    // The rows and the raw pointer go before the price list they refer to, so a failed read leaves
    // nothing pointing into a freed list.
    FFile_VM.reset();
    FModel_PerSpiaggia_Weak = nullptr;
    FSpiaggiaId.clear();
    FModel_ListinoCompleto.reset();
    TCaricaFileLocale_Esito esito;
    try {
        FModel_ListinoCompleto = TListinoCompletoFactory::Read_or_Default(&esito);
    } catch (const Exception& e) {
        // The defaults follow the topology file, which may itself be unreadable.
        Imposta(a_errore, e.Message());
        return false;
    }
    if (!FModel_ListinoCompleto) {
        Imposta(a_errore, esito.Messaggio.isEmpty()
                              ? Format(u"Impossibile leggere il file \"%s\"."_s,
                                       {TListinoCompleto_Repository::GetLocalFilePathAndName()})
                              : esito.Messaggio);
        return false;
    }
    return true;
}

QString TSettoriLogici_File_Controller::SpiaggiaIniziale(const TTopologia* a_topologia) {
    if (!a_topologia || !a_topologia->Spiagge()) return QString();
    const QList<TSpiaggia*> spiagge =
        a_topologia->Spiagge()->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_PosizioneOrdinale);
    // The list is sorted by position, so the first match is the lowest one: editor versions 1, 2,
    // 2 pick the second beach, versions 1, 1 fall through to the first.
    for (const TSpiaggia* s : spiagge)
        if (s->VersioneEditor > 1) return s->Id;
    return spiagge.isEmpty() ? QString() : spiagge.front()->Id;
}

bool TSettoriLogici_File_Controller::CaricaSpiaggia(const QString& a_spiaggiaId, QString* a_errore) {
    Imposta(a_errore, QString());
    if (!FModel_ListinoCompleto) {
        Imposta(a_errore, u"Non è possibile salvare."_s);
        return false;
    }
    // This must run while the rows and the pointer still belong to the old beach. Before the first
    // beach the pointer is null and the step is skipped. Asking for the beach already on show
    // writes its rows and rebuilds them.
    if (FModel_PerSpiaggia_Weak && !FSpiaggiaId.isEmpty() &&
        !TFile_ViewModel_Factory::ViewModel_to_Model(FFile_VM.get(), FModel_PerSpiaggia_Weak)) {
        Imposta(a_errore, u"Non è possibile salvare."_s);
        return false;
    }
    FFile_VM.reset();
    FModel_PerSpiaggia_Weak = nullptr;
    FSpiaggiaId = a_spiaggiaId;
    if (a_spiaggiaId.isEmpty()) return true;
    FModel_PerSpiaggia_Weak = FModel_ListinoCompleto->ModelloFileLogiche()->Find_SpiaggiaId(a_spiaggiaId, true);
    FFile_VM = TFile_ViewModel_Factory::CreateVM(FModel_PerSpiaggia_Weak);
    return true;
}

TFila_ViewModel* TSettoriLogici_File_Controller::Aggiungi(QString* a_messaggio) {
    Imposta(a_messaggio, QString());
    if (!FFile_VM) return nullptr;
    // With 50 rows the call still adds the 51st; with 51 it refuses.
    if (FFile_VM->Count() >= kMaxRighe) {
        Imposta(a_messaggio, TTraduci::Id(1530));
        return nullptr;
    }
    return FFile_VM->AddRow_Last();
}

QString TSettoriLogici_File_Controller::DomandaElimina(int32_t a_viewModelId, QString* a_messaggio) const {
    Imposta(a_messaggio, QString());
    if (!FFile_VM) return QString();
    if (FFile_VM->Count() == 1) {
        Imposta(a_messaggio, TTraduci::Id(1531));
        return QString();
    }
    const TFila_ViewModel* row = FFile_VM->GetRowViewModel(a_viewModelId);
    return row ? Format(TTraduci::Id(1528), {row->GetTitle()}) : QString();
}

bool TSettoriLogici_File_Controller::Elimina(int32_t a_viewModelId, QString* a_messaggio) {
    Imposta(a_messaggio, QString());
    if (!FFile_VM) return false;
    if (FFile_VM->Count() <= 1) {
        Imposta(a_messaggio, TTraduci::Id(1531));
        return false;
    }
    // EliminaRiga ignores an unknown id silently, so this lookup is what lets the caller hear that
    // nothing was deleted.
    if (!FFile_VM->GetRowViewModel(a_viewModelId)) return false;
    FFile_VM->EliminaRiga(a_viewModelId);
    return true;
}

bool TSettoriLogici_File_Controller::Salva(QString* a_errore) {
    Imposta(a_errore, QString());
    if (!FModel_ListinoCompleto || !FModel_PerSpiaggia_Weak || FSpiaggiaId.isEmpty() || !FFile_VM) {
        Imposta(a_errore, TTraduci::Id(2324));
        return false;
    }
    // Memory is updated before the file. If the file write then fails, the rows stay on show and
    // Salva can be called again; rows added in the editor keep the ids they got here.
    if (!TFile_ViewModel_Factory::ViewModel_to_Model(FFile_VM.get(), FModel_PerSpiaggia_Weak)) {
        Imposta(a_errore, u"Non è possibile salvare."_s);
        return false;
    }
    if (!TListinoCompleto_Repository::WriteToLocalFile(FModel_ListinoCompleto.get())) {
        Imposta(a_errore, Format(u"Impossibile scrivere il file \"%s\"."_s,
                                 {TListinoCompleto_Repository::GetLocalFilePathAndName()}));
        return false;
    }
    return true;
}
