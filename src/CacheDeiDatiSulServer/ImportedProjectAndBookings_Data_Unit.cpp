/*
 * Loads an earlier season's project files and bookings into models, and writes one booking out as
 * readable text. Project_Load and Bookings_Load are independent; both pass through Carica, which
 * gets the text from LoadText, hands it to the model's own reader and leaves either a model or a
 * reason for its absence. GetText works with whatever was loaded: a catalogue that is null costs
 * only the details that depend on it. Load before asking for the text, or names and places can
 * come only from what the booking itself stores.
 */
#include "CacheDeiDatiSulServer/ImportedProjectAndBookings_Data_Unit.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonReader_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "CryptographyAndDigitalSignature/JSONFileCryptoHelper_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevVersionLocalJSONFileNames_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonReader_Unit.h"
#include "Modelli/Catalogo/TCalvexa_Convenzioni_JsonReader_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonReader_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace ImportedProjectAndBookings_Data_Unit_detail {

QString Data(TDateTime a_d) { return FormatDateTime(u"ddddd"_s, a_d); }

// A model from its file, with the reason when there is none.
template <typename TModel, typename TRead>
std::unique_ptr<TModel> Carica(const QString& a_file, QString& a_errore, TRead a_read) {
    a_errore.clear();
    const QString text = TImportedProjectAndBookings_Data::LoadText(a_file, a_errore);
    // Failure is judged by the reason, not by the text, so an empty text without a reason still
    // goes to the reader, which decides whether it makes a model.
    if (!a_errore.isEmpty()) return nullptr;
    try {
        std::unique_ptr<TModel> m = a_read(text, a_errore);
        // Some readers return null without saying why; this gives the operator at least the file's
        // name.
        if (!m && a_errore.isEmpty()) a_errore = Format(u"Il file \"%s\" non è leggibile."_s, {a_file});
        // A reader may leave a message and still return a model. The message is dropped, so that a
        // reason goes only with a missing model.
        if (m) a_errore.clear();
        return m;
    } catch (const std::exception& e) {
        // A reader that throws counts as one that failed, so one bad file does not stop
        // Project_Load from going on to the next.
        a_errore = ExceptionMessageText(e);
        return nullptr;
    }
}

}  // namespace ImportedProjectAndBookings_Data_Unit_detail

namespace IPAB_D = ImportedProjectAndBookings_Data_Unit_detail;

TImportedProjectAndBookings_Data::TImportedProjectAndBookings_Data(std::shared_ptr<const IImportPrevVersionLocalJSONFileNames> a_fileNames)
    : FFileNames(std::move(a_fileNames)) {}

// Defaulted at a point where the model headers are included and their types are complete.
TImportedProjectAndBookings_Data::~TImportedProjectAndBookings_Data() = default;

// Callers must test a_errorText to detect a failure, since the returned text is empty in the
// failing cases but emptiness is not itself the signal. A missing name, a missing file and an
// unreadable file get different messages.
QString TImportedProjectAndBookings_Data::LoadText(const QString& a_filePathAndName, QString& a_errorText) {
    a_errorText.clear();
    if (a_filePathAndName.isEmpty()) {
        a_errorText = u"Nome del file non esiste."_s;
        return QString();
    }
    if (!QFileInfo::exists(a_filePathAndName)) {
        a_errorText = Format(u"Il file \"%s\" non esiste."_s, {a_filePathAndName});
        return QString();
    }
    // A file of the earlier season may be plain or enciphered JSON; the helper tells them apart.
    QString text, error;
    if (!TJSONFileCryptoHelper::LoadJSONTextFromFile(a_filePathAndName, text, error)) {
        a_errorText = Format(u"Il file \"%s\" non può essere letto: %s"_s, {a_filePathAndName, error});
        return QString();
    }
    return text;
}

// Old models and messages are cleared before anything is read, so a failed reload cannot leave the
// previous data beside a new error. The four files are then loaded one by one, and a failure in
// one does not prevent the others.
bool TImportedProjectAndBookings_Data::Project_Load() {
    FTopology.reset();
    FPackets.reset();
    FResources.reset();
    FConventions.reset();
    FTopology_ErrorText.clear();
    FPackets_ErrorText.clear();
    FResources_ErrorText.clear();
    FConventions_ErrorText.clear();
    if (!FFileNames) {
        FTopology_ErrorText = FPackets_ErrorText = FResources_ErrorText = FConventions_ErrorText = u"Nome del file non esiste."_s;
        return false;
    }
    FTopology = IPAB_D::Carica<TTopologia>(FFileNames->GetFilePathAndName_TopologiaJSON(), FTopology_ErrorText,
                                           [](const QString& a_t, QString&) { return TCalvexa_Topologia_JsonReader::LeggiTopologia(a_t); });
    FPackets = IPAB_D::Carica<TElencoDi_Pacchetto>(FFileNames->GetFilePathAndName_PacchettiJSON(), FPackets_ErrorText,
                                                   [](const QString& a_t, QString& a_e) {
                                                       return TCalvexa_Pacchetti_JsonReader::CreaDaStringa(a_t, a_e);
                                                   });
    FResources = IPAB_D::Carica<TRisorse>(FFileNames->GetFilePathAndName_RisorseJSON(), FResources_ErrorText,
                                          [](const QString& a_t, QString&) { return TCalvexa_Risorse_JsonReader::Leggi(a_t); });
    FConventions = IPAB_D::Carica<TConvenzioni>(FFileNames->GetFilePathAndName_ConvenzioniJSON(), FConventions_ErrorText,
                                                [](const QString& a_t, QString&) { return TCalvexa_Convenzioni_JsonReader::Leggi(a_t); });
    // Only the topology decides the result. True can therefore come with null packets, resources
    // or conventions, and their error texts have to be looked at separately.
    return FTopology != nullptr;
}

bool TImportedProjectAndBookings_Data::Bookings_Load() {
    FBookingList.reset();
    FBookingList_ErrorText.clear();
    // Without file names the empty path goes through LoadText, which gives the same "Nome del file
    // non esiste." that Project_Load sets directly.
    const QString file = FFileNames ? FFileNames->GetFilePathAndName_DatiJSON() : QString();
    FBookingList = IPAB_D::Carica<TElencoDi_Prenotazione>(file, FBookingList_ErrorText, [](const QString& a_t, QString& a_e) {
        return TCalvexa_Prenotazione_JsonReader::JSONTextPlain_to_ModelList(a_t, a_e);
    });
    return FBookingList != nullptr;
}

// Name, phone, period and totals come from the booking alone; places, package, resources and
// convention also need a_data. With a_data null the text is the short form.
QString TImportedBooking_DisplayTextHelper::GetText(const TImportedProjectAndBookings_Data* a_data, const TPrenotazione* a_po) {
    using IPAB_D::Data;
    if (!a_po) return QString();
    QString t;
    t += (a_po->OspiteNome.isEmpty() ? u"Nome ospite non specificato"_s : a_po->OspiteNome) + u"\n"_s;
    if (!a_po->OspiteTelefono().isEmpty()) t += a_po->OspiteTelefono() + u"\n"_s;
    t += u"\n"_s + Format(u"Da %s a %s"_s, {Data(a_po->DataOraDa()), Data(a_po->DataOraA())}) + u"\n"_s;

    if (a_data) {
        // The places that are not deleted are gathered first because the total is needed from the
        // first line on: with three places of which one is deleted, the text reads "Posto 1 di 2"
        // and "Posto 2 di 2".
        QList<const TPosizioneSullaSpiaggia*> posti;
        if (const TElencoDi_PosizioneSullaSpiaggia* l = a_po->PosizioniSullaSpiaggia())
            for (const auto& p : l->List())
                if (p && !p->IsDeleted()) posti.append(p.get());
        if (!posti.isEmpty()) t += u"\nPOSTI\n"_s;
        for (int j = 0; j < posti.size(); ++j) {
            const TPosizioneSullaSpiaggia* p = posti[j];
            if (j > 0) t += u"\n"_s;
            t += Format(u"Posto %d di %d) "_s, {j + 1, int(posti.size())});
            // A day part of 0 means that the place has no date of its own, and the booking's date
            // is used. The two ends are decided separately: a place with no start and an end on 12
            // July, in a booking from 10 to 15 July, shows 10 to 12 July.
            const TDateTime da = std::floor(p->DataDa) != 0 ? p->DataDa : a_po->DataOraDa();
            const TDateTime a = std::floor(p->DataA) != 0 ? p->DataA : a_po->DataOraA();
            t += Format(u"  Da %s a %s"_s, {Data(da), Data(a)});
            TSpiaggia* spiaggia = nullptr;
            TSettore* settore = nullptr;
            TCellaNelSettore* cella = nullptr;
            // The three pointers are results of TrovaCella and are used only inside this branch.
            // If the topology was not loaded or does not know the cell, the other branch describes
            // the place from the fields stored with the booking.
            if (a_data->Topology() && a_data->Topology()->TrovaCella(p->CellaId, spiaggia, settore, cella) && cella) {
                QStringList parti;
                if (!cella->Codice.isEmpty()) parti << Format(u"Codice: %s"_s, {cella->Codice});
                if (cella->Numero > 0) parti << Format(u"Numero: %d"_s, {cella->Numero});
                if (cella->NumeroNelSettore > 0) parti << Format(u"Numero: %d"_s, {cella->NumeroNelSettore});
                if (cella->FilaPerListino > 0) parti << Format(u"Fila listino: %d"_s, {cella->FilaPerListino});
                if (!parti.isEmpty()) t += u" "_s + parti.join(u", "_s);
                t += u"\n"_s;
                // A cell type of 0 defers to the sector's type. Without a sector there is nothing
                // to defer to, and the 0 is passed on as it is.
                const TIconeArea_Insieme_Enum tipo = cella->TipoCella != 0 || !settore ? cella->TipoCella : settore->TipoCella;
                t += u"  Tipo: "_s + ElementoSpiaggia_KindToText(tipo);
                // One positive value is enough to print both, so a cell with row 3 and column 0
                // shows both numbers.
                if (cella->RigaFisica > 0 || cella->Colonna > 0)
                    t += u", "_s + Format(u" fila: %d, colonna: %d"_s, {cella->RigaFisica, cella->Colonna});
                t += u"\n"_s;
            } else {
                QStringList parti;
                if (!p->SettoreCodice.isEmpty()) parti << Format(u"Settore: %s"_s, {p->SettoreCodice});
                if (p->Riga > 0) parti << Format(u"Fila: %d"_s, {p->Riga});
                if (p->Colonna > 0) parti << Format(u"Colonna: %d"_s, {p->Colonna});
                if (p->Numero_RelativoAlSettore > 0) parti << Format(u"Numero: %d"_s, {p->Numero_RelativoAlSettore});
                if (!parti.isEmpty()) t += u" "_s + parti.join(u", "_s);
                t += u"\n"_s;
            }
        }

        if (a_data->Packets() && !a_po->PacchettoId.isEmpty()) {
            // A package id that the loaded catalogue does not contain leaves out the whole
            // section, heading included.
            if (const TPacchetto* pk = a_data->Packets()->Find(a_po->PacchettoId)) {
                t += u"\nPACCHETTO\n"_s + pk->Nome() + u"\n"_s;
                if (!pk->Descrizione().isEmpty()) t += pk->Descrizione() + u"\n"_s;
            }
        }

        if (a_data->Resources() && a_po->Risorse() && a_po->Risorse()->Count() > 0) {
            QList<const TPrenotazione_Risorsa*> righe;
            for (const auto& r : a_po->Risorse()->ReadOnlyList())
                if (r) righe.append(r.get());
            // Sorts a separate list of pointers, leaving the booking's own order alone. The stable
            // sort keeps rows with equal PosizioneOrdinale in the order in which the booking lists
            // them.
            std::stable_sort(righe.begin(), righe.end(), [](const TPrenotazione_Risorsa* x, const TPrenotazione_Risorsa* y) {
                return x->PosizioneOrdinale < y->PosizioneOrdinale;
            });
            bool prima = true;
            for (const TPrenotazione_Risorsa* r : righe) {
                // The heading is written with the first row rather than before the loop, so a list
                // holding nothing but null entries prints no empty section.
                if (prima) t += u"\nRISORSE\n"_s;
                prima = false;
                QString nome;
                // The catalogue goes first: its name, then its plural name, then its code,
                // whichever is filled in first. The name saved in the booking serves only for a
                // resource that the catalogue lacks.
                if (const TRisorsa* ris = a_data->Resources()->Find(r->RisorsaId)) {
                    nome = !ris->Nome().isEmpty() ? ris->Nome() : !ris->NomePlurale().isEmpty() ? ris->NomePlurale() : ris->Codice();
                } else {
                    nome = r->RisorsaNome;
                }
                t += Format(u"  %d x %s"_s, {r->QtaTotale, nome});
                switch (r->Sorgente) {
                    case TSorgenteDellaRisorsa_Enum::SorgenteDellaRisorsa_Pacchetto: t += u" (pacchetto)"_s; break;
                    case TSorgenteDellaRisorsa_Enum::SorgenteDellaRisorsa_PO:
                    case TSorgenteDellaRisorsa_Enum::SorgenteDellaRisorsa_Manuale:
                    case TSorgenteDellaRisorsa_Enum::SorgenteDellaRisorsa_Spostamento: t += u" (ulteriore)"_s; break;
                    // Other sources get no suffix, so a newly added enum value would print without
                    // one until it is given a case here.
                    default: break;
                }
                t += u"\n"_s;
            }
        }
    }

    // Placed outside the a_data block, so the totals appear even when nothing was loaded. The
    // amounts are the booking's own figures; nothing is added up here.
    t += u"\nTOTALI\n"_s;
    t += Format(u"  Totale: %m"_s, {a_po->TotaleDaPagare}) + u"\n"_s;
    t += Format(u"  Pagato: %m"_s, {a_po->TotalePagato}) + u"\n"_s;
    t += Format(u"  Residuo: %m"_s, {a_po->TotaleResiduo}) + u"\n"_s;
    t += (a_po->Pagato ? u"  Pagato: Si."_s : u"  Pagato: No."_s) + u"\n"_s;

    // Tests a_data again because the block above has ended. The convention is looked up by the
    // booking's ListinoId, and an id that is not found leaves the section out.
    if (a_data && a_data->Conventions() && !a_po->ListinoId().isEmpty()) {
        if (const TConvenzione* c = a_data->Conventions()->Find(a_po->ListinoId())) {
            t += u"\nCONVENZIONE\n"_s;
            for (const QString& s : {c->Nome(), c->Codice(), c->Descrizione()})
                if (!s.isEmpty()) t += u"   "_s + s;
        }
    }
    return t;
}
