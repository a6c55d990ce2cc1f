#include "Modelli/Listini/Listino_Esporta_Unit.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Prezzi/TAggiungiPrenotazione_StagioneInfoHelper_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

QString TEsportaListinoCome_EnumHelper::ToDisplayText(TEsportaListinoCome_Enum a_value) {
    switch (a_value) {
        case TEsportaListinoCome_Enum::elc_NonSpecificato: return TTraduci::Id(2563);
        case TEsportaListinoCome_Enum::elc_EMail: return TTraduci::Id(2564);
        case TEsportaListinoCome_Enum::elc_File: return TTraduci::Id(2565);
        case TEsportaListinoCome_Enum::elc_OpenURL: return TTraduci::Id(2566);
    }
    return TTraduci::Id(2563);
}

// ---- the text builder

TEsporta_StringBuilderHelper::TEsporta_StringBuilderHelper() { FSB.reserve(10240); }

QString TEsporta_StringBuilderHelper::Escape(const QString& a_text) { return a_text.toHtmlEscaped(); }

bool TEsporta_StringBuilderHelper::SaveToFile(const QString& a_path, QString* a_errore) const {
    const auto fallito = [&](const QString& a_perche) {
        if (a_errore) *a_errore = a_perche;
        return false;
    };
    if (a_path.trimmed().isEmpty()) return fallito(u"Nessun file indicato."_s);
    QSaveFile f(a_path);
    if (!f.open(QIODevice::WriteOnly)) return fallito(f.errorString());
    const QByteArray bytes = FSB.toUtf8();
    if (f.write(bytes) != bytes.size()) {
        const QString e = f.errorString();
        f.cancelWriting();
        return fallito(e);
    }
    if (!f.commit()) return fallito(f.errorString());
    if (a_errore) a_errore->clear();
    return true;
}

// ---- one grid

void TGrigliaPrezzi_to_Table_Helper::ToTable(const TListino_GrigliaPrezzi* a_griglia) {
    if (!FSB || !a_griglia) return;
    using SB = TEsporta_StringBuilderHelper;
    FNumeroRighe = a_griglia->Righe_Numero();
    int32_t vuote = 0;
    a_griglia->DeterminaNumeroDiColonneVuote(FNumeroColonneUsate, vuote);
    QList<int32_t> usate;
    for (int32_t c = 0; c < a_griglia->Colonne_Numero(); ++c)
        if (!a_griglia->DeterminaSeTutteLeCelleNellaColonnaSonoVuote(c)) usate.append(c);

    FSB->Append(u"<table style=\"width:100%\">"_s);
    if (!usate.isEmpty()) {
        FSB->Append(u"<tr>"_s);
        FSB->Append(u"<th></th>"_s);
        for (int32_t c : usate) FSB->Append(u"<th>"_s + SB::Escape(a_griglia->GetTitoloPerColonna(c)) + u"</th>"_s);
        FSB->Append(u"</tr>"_s);
    }
    for (int32_t r = 0; r < FNumeroRighe; ++r) {
        FSB->Append(u"<tr>"_s);
        FSB->Append(u"<td>"_s + SB::Escape(a_griglia->GetTitoloPerRiga_InFunzioneDiUdM(r, false)) + u"</td>"_s);
        for (int32_t c : usate)
            FSB->Append(u"<td>"_s + SB::Escape(a_griglia->FmtValoreCella(r, c, true, false)) + u"</td>"_s);
        FSB->Append(u"</tr>"_s);
    }
    FSB->Append(u"</table>"_s);
}

// ---- the document

TListino_Esporta::TListino_Esporta() : FSB_Helper(std::make_unique<TEsporta_StringBuilderHelper>()) {}
TListino_Esporta::~TListino_Esporta() = default;

void TListino_Esporta::Emetti_TitoloDelReport() {
    FSB_Helper->Append(u"<h1>"_s);
    FSB_Helper->Append(TEsporta_StringBuilderHelper::Escape(TTraduci::Id(2474)));
    FSB_Helper->AppendLine(u"</h1>"_s);
}

void TListino_Esporta::Emetti_NomePacchetto(const TPacchetto* a_pacchetto) {
    if (!a_pacchetto) return;
    FSB_Helper->Append(u"<h1>"_s);
    FSB_Helper->Append(TEsporta_StringBuilderHelper::Escape(a_pacchetto->Nome()));
    FSB_Helper->AppendLine(u"</h1>"_s);
}

void TListino_Esporta::EmettiStagione(const TStagioneEspansa* a_stagione) {
    if (!a_stagione) return;
    using SB = TEsporta_StringBuilderHelper;
    FSB_Helper->AppendLine(QString());
    FSB_Helper->Append(u"<h1>"_s);
    FSB_Helper->Append(SB::Escape(a_stagione->Nome()));
    FSB_Helper->AppendLine(u"</h1>"_s);
    FSB_Helper->Append(SB::Escape(DateToStr(a_stagione->DataDa())));
    FSB_Helper->Append(SB::Escape(u" - "_s));
    FSB_Helper->Append(SB::Escape(DateToStr(a_stagione->DataA())));
    FSB_Helper->AppendLine(QString());
}

void TListino_Esporta::Esporta_File_x_Entita(const TListino_GrigliaPrezzi* a_griglia) {
    TGrigliaPrezzi_to_Table_Helper t(FSB_Helper.get());
    t.ToTable(a_griglia);
}

void TListino_Esporta::Esporta_File_x_Entita_UnaStagione(const TListino_Item* a_item) {
    if (a_item) Esporta_File_x_Entita(a_item->FileESpeciali());
}

void TListino_Esporta::Esporta_File_x_Entita_TutteLeStagioni(const TListino_List* a_listino,
                                                             const TStagioneEspansa_List* a_stagioni) {
    if (!a_listino || !a_stagioni) return;
    for (const TStagioneEspansa* s : a_stagioni->ToArray()) {
        const TListino_Item* item = a_listino->GetItem_PerStagione(s->StagioneId());
        if (!item) continue;
        EmettiStagione(s);
        Esporta_File_x_Entita_UnaStagione(item);
    }
}

void TListino_Esporta::Esporta_File_x_Giorni(const TListino_GrigliaPrezzi*) { throw Exception(u"Error Message"_s); }

void TListino_Esporta::Esporta_File_x_Stagionali(const TListino_GrigliaPrezzi*) {}

QString TListino_Esporta::Documento(const TElencoDi_Pacchetto* a_pacchetti, const TStagioneEspansa_List* a_stagioni,
                                    const TElencoDiIdStringa* a_spiagge) {
    FSB_Helper = std::make_unique<TEsporta_StringBuilderHelper>();
    Emetti_TitoloDelReport();
    if (a_pacchetti) {
        for (const TPacchetto* p :
             a_pacchetti->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NomeSpiaggia_e_NomePacchetto)) {
            // A deleted package has no price list to show any more.
            if (!p || p->IsDeleted()) continue;
            if (a_spiagge && !a_spiagge->Exists(p->SpiaggiaId())) continue;
            Emetti_NomePacchetto(p);
            const TListino_List* listino = p->PrezzoNuovo();
            if (listino &&
                listino->QualeGrigliaUsareEnum() == TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_DateSpeciali)
                Esporta_File_x_Entita_TutteLeStagioni(listino, a_stagioni);
        }
    }
    return FSB_Helper->Text();
}

bool TListino_Esporta::Emetti_TuttiIPacchetti(const TElencoDiIdStringa* a_spiagge, const QString& a_path,
                                              QString* a_errore) {
    const std::shared_ptr<const TCalvexa_Dati> progetto = DatiDelProgetto().Dati();
    const std::unique_ptr<TStagioneEspansa_List> stagioni = TStagioni_Factory::GetStagioni_Ordinate();
    (void)Documento(progetto->Pacchetti.get(), stagioni.get(), a_spiagge);
    return FSB_Helper->SaveToFile(a_path, a_errore);
}
