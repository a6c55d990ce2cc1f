#include "App/Esporta_Dati_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <atomic>
#include <cmath>

#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Data/PO_SelectCountResult_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Data/Prenotazioni_Repository_Model_SelectFilter_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "CacheDeiDatiSulServer/Progetto_Dati_ZipHelper_Client_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "App/ZipArchiveWriter_Unit.h"
#include "Model/Progetto/Progetto_Dati_Unit.h"

using namespace Qt::StringLiterals;

namespace {
std::atomic<bool> gEsportazioneInCorso{false};

QString NomeStagione(const TCalvexa_Dati& a_dati, TDateTime a_giorno) {
    const TStagione* s = a_dati.Stagioni ? a_dati.Stagioni->DeterminaStagionePerLaData(std::trunc(a_giorno)) : nullptr;
    return s ? s->Nome() : TTraduci::Id(2607);
}

QString NomePacchetto(const TCalvexa_Dati& a_dati, const QString& a_id) {
    if (a_id.isEmpty()) return TTraduci::Id(407);
    if (a_id == u"---pacchetto_id_custom---"_s) return TTraduci::Id(408);
    const TPacchetto* p = a_dati.Pacchetti ? a_dati.Pacchetti->Find(a_id) : nullptr;
    return p ? p->Nome() : TTraduci::Id(409);
}

QString NomeConvenzione(const TCalvexa_Dati& a_dati, const QString& a_id) {
    if (a_id.isEmpty() || !a_dati.Convenzioni) return QString();
    const TConvenzione* c = a_dati.Convenzioni->Find(a_id);
    return c ? c->Nome() : QString();
}

QString Persone(const TPrenotazione* a_po) {
    return Format(u"%d + %d + %d"_s, {a_po->TotaleAdulti, a_po->TotaleMinori, a_po->TotaleBambini});
}

QString NomeCliente(const TPrenotazione* a_po) {
    const TCliente_NellaPrenotazione* c = a_po->ClienteNellaPO_SeCreato();
    return c ? c->GetNomeVisualizzato_oppure_TitoloENome_Lungo() : TCliente_NellaPrenotazione().GetNomeVisualizzato_oppure_TitoloENome_Lungo();
}

// The booking's columns 4 to 11 of "Posti.csv" and "Pagamenti.csv".
void CampiComuni(TEsporta_CSV& a_csv, const TPrenotazione* a_po, const QString& a_cliente) {
    a_csv.Campo(a_po->Codice);
    a_csv.Campo(a_cliente);
    a_csv.Campo(Persone(a_po));
    a_csv.CampoFlag(a_po->Pagato);
    a_csv.CampoMoney(a_po->TotaleDaPagare);
    a_csv.CampoMoney(a_po->TotalePagato);
    a_csv.CampoMoney(a_po->TotaleResiduo);
    a_csv.Campo(a_po->ModalitaDiPagamento());
}

bool ScriviFile(const QString& a_path, const QByteArray& a_bytes, QString& a_errore) {
    QSaveFile f(a_path);
    if (!f.open(QIODevice::WriteOnly) || f.write(a_bytes) != a_bytes.size() || !f.commit()) {
        a_errore = u"Impossibile scrivere il file temporaneo \"%1\": %2"_s.arg(QDir::toNativeSeparators(a_path), f.errorString());
        return false;
    }
    return true;
}

// Closes the pooled connections for the copy of the database folder and opens again those that
// were open, on every path out.
class TChiusuraTemporanea {
public:
    TChiusuraTemporanea() : FRec(GetDbConnectionManager().TemporarilyCloseAllConnections()) {}
    ~TChiusuraTemporanea() { GetDbConnectionManager().TemporarilyCloseAllConnectionsEnd(FRec); }
    TChiusuraTemporanea(const TChiusuraTemporanea&) = delete;
    TChiusuraTemporanea& operator=(const TChiusuraTemporanea&) = delete;

private:
    TTempCloseConnectionsRec FRec;
};

QString CartellaDb() {
    const QString db = GetDbConnectionManager().GetDbPathAndName();
    if (!db.isEmpty()) return QFileInfo(db).absolutePath();
    return TCalvexaPathHelper::GetFolder_Documents_Calvexa_Db();
}
}  // namespace

// ---- login

TEsporta_Richiedente TEsporta_Richiedente::DalLogin() {
    TEsporta_Richiedente r;
    if (const TPassword_Controller* pc = TPassword_Controller::Instance()) {
        r.UltimoAccesso_Valido = pc->UltimoAccesso_Valido();
        r.UltimoAccesso_Role = pc->UltimoAccesso_Role();
    }
    return r;
}

QString TEsporta_Richiedente::ControllaAmministratore() const {
    if (!UltimoAccesso_Valido) return u"Non è possibile determinare se l'utente connesso è Amministratore."_s;
    if (UltimoAccesso_Role != TUtenteRoleEnum::ur_Amministratore) return u"L'utente connesso non è Amministratore."_s;
    return QString();
}

// ---- CSV

TEsporta_CSV::TEsporta_CSV(QString a_separatore) : FSeparatoreTraCampi(std::move(a_separatore)) {}

void TEsporta_CSV::Inizia() {
    FNumeroDiCampiNellaRiga = 0;
    FSB.clear();
    FSB.reserve(102400);
}

QString TEsporta_CSV::Quota(const QString& a_valore) {
    QString s;
    s.reserve(a_valore.size() + 2);
    s += u'"';
    for (QChar c : a_valore) {
        if (c == u'"') s += u'"';
        s += c;
    }
    s += u'"';
    return s;
}

void TEsporta_CSV::Campo(const QString& a_valore) {
    if (FNumeroDiCampiNellaRiga > 0) FSB += FSeparatoreTraCampi;
    ++FNumeroDiCampiNellaRiga;
    FSB += Quota(a_valore);
}

void TEsporta_CSV::Campo(int64_t a_valore) { Campo(QString::number(a_valore)); }
void TEsporta_CSV::CampoFlag(bool a_valore) { Campo(a_valore ? u"Si"_s : u"No"_s); }
void TEsporta_CSV::CampoData(double a_valore) { Campo(TestoData(a_valore)); }
void TEsporta_CSV::CampoMoney(const Currency& a_valore) { Campo(Format(u"%m"_s, {a_valore})); }

void TEsporta_CSV::FineRiga() {
    FNumeroDiCampiNellaRiga = 0;
    FSB += u'\n';
}

QByteArray TEsporta_CSV::ToUtf16LE(const QString& a_text) {
    QByteArray b;
    b.reserve(2 + a_text.size() * 2);
    b.append(char(0xFF)).append(char(0xFE));
    for (QChar c : a_text) {
        const char16_t u = c.unicode();
        b.append(char(u & 0xFF)).append(char(u >> 8));
    }
    return b;
}

QString TEsporta_CSV::TestoData(double a_valore) {
    if (std::trunc(a_valore) == 0) return QString();
    return DateTimeToStr(a_valore);
}

// ---- texts

QString TEsporta_Dati::NomeFile(TEsporta_QualeFile_Enum a_quale) {
    switch (a_quale) {
        case TEsporta_QualeFile_Enum::eqf_Prenotazioni: return u"Clienti.csv"_s;
        case TEsporta_QualeFile_Enum::eqf_Pagamenti: return u"Pagamenti.csv"_s;
        case TEsporta_QualeFile_Enum::eqf_PosizioniSullaSpiaggia: return u"Posti.csv"_s;
    }
    return QString();
}

QString TEsporta_Dati::Estensione(TEsportaCosa_Enum a_cosa) {
    return a_cosa == TEsportaCosa_Enum::ecProgetto ? u"cxp"_s : u"zip"_s;
}

QString TEsporta_Dati::ConEstensione(const QString& a_destinazione, TEsportaCosa_Enum a_cosa) {
    const QString ext = Estensione(a_cosa);
    // A folder is no file name: its export fails later by name.
    if (a_destinazione.isEmpty() || a_destinazione.endsWith(u'/') || a_destinazione.endsWith(u'\\'))
        return a_destinazione;
    if (a_destinazione.endsWith(u'.' + ext, Qt::CaseInsensitive)) return a_destinazione;
    return a_destinazione + (a_destinazione.endsWith(u'.') ? ext : u'.' + ext);
}

QString TEsporta_Dati::CreaDescrizione(const TPO_SelectCountResult& a_conteggi, int a_totale, bool a_daServer, double a_adesso) {
    QString s;
    s += u"Calvexa\n"_s;
    s += u"Esportazione dei dati alla data: "_s + TEsporta_CSV::TestoData(a_adesso) + u".\n"_s;
    s += u'\n';
    s += a_daServer ? u"Dati estratti dal server di rete.\n"_s : u"Dati estratti dal database nel dispositivo.\n"_s;
    s += u'\n';
    s += Format(u"Totale schede: %d.\n"_s, {a_totale});
    for (int i = 0; i <= int(TPOTipo_Enum::POTipo_Prenotazione_InAttesa); ++i) {
        const int n = a_conteggi.GetCount(i);
        if (i == int(TPOTipo_Enum::POTipo_NON_SPECIFICATO) && n <= 0) continue;
        s += Format(u"%s: %d.\n"_s, {TPOTipo_Helper::ToDisplayText(TPOTipo_Enum(i)), n});
    }
    s += u"\n\n"_s;
    s += u"Separatori tra i campi: ,.\n"_s;
    s += u"Delimitatore del campo: \" (doppie apici).\n"_s;
    s += u'\n';
    s += u"Codifica del testo: Unicode (UTF-16LE).\n"_s;
    s += u"Code Page: 1200.\n"_s;
    s += u'\n';
    s += u"---\n"_s;
    return s;
}

QString TEsporta_Dati::CreaClienti(const QList<TPrenotazione*>& a_prenotazioni, const TCalvexa_Dati& a_dati) {
    static const char16_t* const kColonne[] = {
        u"Numero_progressivo_prenotazione", u"Codice_prenotazione", u"PrenotazioneId", u"Data_creazione", u"Creato_da",
        u"Data_ultima_modifica", u"Modificato_da", u"Numero_di_modifiche", u"CLOUD_SYNC_DTUTC", u"CLOUD_SYNC_ROWSTATE",
        u"Stato_della_prenotazione", u"Prenotazione_si_no", u"Occupazione_si_no", u"DaConfermare_si_no", u"Stagione",
        u"Data_iniziale_prenotazione", u"Data_finale_prenotazione", u"Arrivo_previsto_al_mattino_si_no",
        u"Arrivo_previsto_al_pomeriggio_si_no", u"Numero_di_giorni", u"Data_arrivato", u"Data_partito",
        u"Cliente_NomeVisualizzato", u"Cliente_Titolo", u"Cliente_Cognome", u"Cliente_Nome", u"Cliente_SecondoNome",
        u"Cliente_Compleanni", u"Cliente_Professione", u"Cliente_Richieste", u"Cliente_Targhe", u"Cliente_Leale",
        u"Cliente_VIP", u"Cliente_Disabilita", u"Cliente_Animali", u"Cliente_Segnalato", u"Cliente_ContattoPubblicitario",
        u"Cliente_Telefono", u"Cliente_WhatsApp", u"Cliente_Email", u"Cliente_DomiciliatoPresso",
        u"Cliente_Indirizzo_riga1", u"Cliente_Indirizzo_riga2", u"Cliente_Indirizzo_riga3", u"Cliente_Note",
        u"Cliente_CodiceFiscale", u"Cliente_PartitaIVA", u"Totale_adulti", u"Totale_minori", u"Totale_bambini",
        u"Pagato_si_no", u"Totale_da_pagare", u"Totale_pagato", u"Totale_residuo", u"Modalita_di_pagamento",
        u"Contratto_tipo", u"Pacchetto_principale", u"Convenzione", u"Dati_ulteriori"};
    TEsporta_CSV csv;
    csv.Inizia();
    for (const char16_t* c : kColonne) csv.Campo(QString::fromUtf16(c));
    csv.FineRiga();
    const TCliente_NellaPrenotazione vuoto;
    int n = 0;
    for (const TPrenotazione* po : a_prenotazioni) {
        if (!po) continue;
        ++n;
        const TCliente_NellaPrenotazione* c = po->ClienteNellaPO_SeCreato();
        if (!c) c = &vuoto;
        csv.Campo(int64_t(n));
        csv.Campo(po->Codice);
        csv.Campo(po->Id);
        csv.CampoData(po->DataOraDiCreazione);
        csv.Campo(po->CreatoDa());
        csv.CampoData(po->DataOraUltimaModifica);
        csv.Campo(po->ModificatoDa());
        csv.Campo(int64_t(po->NumeroDiModifiche));
        csv.Campo(po->RecModTimeUTC);
        csv.Campo(int64_t(po->ClientRowState));
        csv.Campo(TPOTipo_Helper::ToDisplayText(po->Stato()));
        csv.CampoFlag(po->Stato() == TPOTipo_Enum::POTipo_Prenotazione);
        csv.CampoFlag(po->Stato() == TPOTipo_Enum::POTipo_Occupazione);
        csv.CampoFlag(po->Stato() == TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
        csv.Campo(NomeStagione(a_dati, po->DataOraDa()));
        csv.CampoData(po->DataOraDa());
        csv.CampoData(po->DataOraA());
        csv.CampoFlag(po->ArrivoPrevistoAlMattino());
        csv.CampoFlag(po->ArrivoPrevistoAlPomeriggio());
        csv.Campo(int64_t(po->TotGG));
        csv.CampoData(po->ArrivatoDataOra);
        csv.CampoData(po->ConclusoDataOra);
        csv.Campo(c->NomeVisualizzato);
        csv.Campo(c->Titolo);
        csv.Campo(c->Cognome);
        csv.Campo(c->Nome);
        csv.Campo(c->SecondoNome);
        csv.Campo(c->Compleanni);
        csv.Campo(c->Professione);
        csv.Campo(c->Richieste);
        csv.Campo(c->Targhe);
        csv.CampoFlag(c->FlagLeale);
        csv.CampoFlag(c->FlagImportante);
        csv.CampoFlag(c->FlagDisabile);
        csv.CampoFlag(c->FlagAnimali);
        csv.CampoFlag(c->FlagSegnalato);
        csv.CampoFlag(c->ContattaPerPubblicita);
        csv.Campo(c->Telefono);
        csv.CampoFlag(c->WhatsApp);
        csv.Campo(c->Email);
        csv.Campo(c->DomiciliatoPresso);
        csv.Campo(c->IndirizzoR1);
        csv.Campo(c->IndirizzoR2);
        csv.Campo(c->IndirizzoR3);
        csv.Campo(c->Note);
        csv.Campo(c->CodiceFiscale);
        csv.Campo(c->PartitaIVA);
        csv.Campo(int64_t(po->TotaleAdulti));
        csv.Campo(int64_t(po->TotaleMinori));
        csv.Campo(int64_t(po->TotaleBambini));
        csv.CampoFlag(po->Pagato);
        csv.CampoMoney(po->TotaleDaPagare);
        csv.CampoMoney(po->TotalePagato);
        csv.CampoMoney(po->TotaleResiduo);
        csv.Campo(po->ModalitaDiPagamento());
        csv.Campo(int64_t(po->ContractType));
        csv.Campo(NomePacchetto(a_dati, po->PacchettoId));
        csv.Campo(NomeConvenzione(a_dati, po->ListinoId()));
        csv.Campo(po->DatiUlteriori());
        csv.FineRiga();
    }
    return csv.Testo();
}

QString TEsporta_Dati::CreaPosti(const QList<TPrenotazione*>& a_prenotazioni, const TCalvexa_Dati& a_dati) {
    static const char16_t* const kColonne[] = {
        u"Numero_progressivo_prenotazione", u"Affitto_numero", u"Numero_progressivo_prenotazione_e_Affitto_numero",
        u"Codice_prenotazione", u"Cliente", u"Adulti_piu_Minori_piu_Bambini", u"Pagato_si_no", u"Totale_da_pagare",
        u"Totale_pagato", u"Totale_residuo", u"Modalita_di_pagamento", u"Posizione_ordinale", u"Spiaggia", u"Stagione",
        u"DataDa", u"DataA", u"TopologiaEsiste_si_no", u"TopologiaCodiceDiErrore", u"Descrizione_posto", u"Stato",
        u"Posto_identificazione", u"Condiviso_si_no"};
    TEsporta_CSV csv;
    csv.Inizia();
    for (const char16_t* c : kColonne) csv.Campo(QString::fromUtf16(c));
    csv.FineRiga();
    const TTopologia* topo = a_dati.Topologia.get();
    int n = 0;
    for (const TPrenotazione* po : a_prenotazioni) {
        if (!po) continue;
        ++n;
        const TElencoDi_PosizioneSullaSpiaggia* posti = po->PosizioniSullaSpiaggia();
        if (!posti) continue;
        const QString cliente = NomeCliente(po);
        int k = 0;
        for (const auto& pss : posti->List()) {
            if (!pss) continue;
            ++k;
            TSpiaggia* spiaggia = nullptr;
            TSettore* settore = nullptr;
            TCellaNelSettore* cella = nullptr;
            const bool trovata = topo && topo->TrovaCella(pss->CellaId, spiaggia, settore, cella) && cella;
            if (!trovata && topo && !pss->SpiaggiaId.isEmpty() && topo->Spiagge()) spiaggia = topo->Spiagge()->Find(pss->SpiaggiaId);
            const TDateTime da = std::trunc(pss->DataDa != 0 ? pss->DataDa : po->GetDataIniziale_InFunzioneDiStato());
            const TDateTime a = std::trunc(pss->DataA != 0 ? pss->DataA : po->GetDataFinale_InFunzioneDiStato());
            QString tipo, ident;
            if (trovata) {
                TIconeArea_Insieme_Enum t = cella->TipoCella;
                if (t <= 2 && settore) t = settore->TipoCella;
                tipo = TIconeAreaHelper::Tipo_to_DisplayText(TIconeAreaHelper::Insieme_to_Tipo(t));
                ident = Format(u"%s (%s)"_s, {cella->GetDisplayText_CodiceSettore_e_NumeroNelSettore(spiaggia, settore),
                                               cella->Riga_e_Colonna_ToString(spiaggia, settore, true)});
                int32_t fila = 0;
                if (cella->FilaPerListino_Risolvi(fila, settore) && fila > 0)
                    ident += Format(TTraduci::Id(2562), {fila});
            } else {
                ident = u"Posto cancellato o Spiaggia cancellata!"_s;
            }
            csv.Campo(int64_t(n));
            csv.Campo(int64_t(k));
            csv.Campo(Format(u"%d.%d"_s, {n, k}));
            CampiComuni(csv, po, cliente);
            csv.Campo(int64_t(pss->NumeroProgressivo));
            csv.Campo(spiaggia ? spiaggia->GetCodiceENome() : QString());
            csv.Campo(NomeStagione(a_dati, da));
            csv.CampoData(da);
            csv.CampoData(a);
            csv.CampoFlag(trovata);
            csv.Campo(trovata ? QString() : u"ERRORE: Topologia assente!"_s);
            csv.Campo(tipo);
            csv.Campo(pss->Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata  ? u"ELIMINATA"_s
                      : pss->Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_Conclusa ? u"CONCLUSA"_s
                                                                                   : QString());
            csv.Campo(ident);
            csv.CampoFlag(pss->Condivisa);
            csv.FineRiga();
        }
    }
    return csv.Testo();
}

QString TEsporta_Dati::CreaPagamenti(const QList<TPrenotazione*>& a_prenotazioni) {
    static const char16_t* const kColonne[] = {
        u"Numero_progressivo_prenotazione", u"Pagamento_numero", u"Numero_progressivo_prenotazione_e_Pagamento_numero",
        u"Codice_prenotazione", u"Cliente", u"Adulti_piu_Minori_piu_Bambini", u"Pagato_si_no", u"Totale_da_pagare",
        u"Totale_pagato", u"Totale_residuo", u"Modalita_di_pagamento", u"Pagamento_posizione_ordinale",
        u"Pagamento_data_e_ora", u"Pagamento_importo", u"Pagamento_descrizione"};
    TEsporta_CSV csv;
    csv.Inizia();
    for (const char16_t* c : kColonne) csv.Campo(QString::fromUtf16(c));
    csv.FineRiga();
    int n = 0;
    for (const TPrenotazione* po : a_prenotazioni) {
        if (!po) continue;
        ++n;
        const TPrenotazione_Pagamento_Elenco* pagamenti = po->PagamentiList_SeEsiste();
        if (!pagamenti || pagamenti->Count() == 0) continue;
        const QString cliente = NomeCliente(po);
        int k = 0;
        for (const TPrenotazione_Pagamento* p :
             pagamenti->ToArray(TPrenotazione_Pagamento_Elenco_OrderBy_Enum::ppeobPosizioneOrdinale)) {
            if (!p) continue;
            ++k;
            csv.Campo(int64_t(n));
            csv.Campo(int64_t(k));
            csv.Campo(Format(u"%d.%d"_s, {n, k}));
            CampiComuni(csv, po, cliente);
            csv.Campo(int64_t(p->PosizioneOrdinale));
            csv.CampoData(p->DataOraOperazione);
            csv.CampoMoney(p->Importo);
            csv.Campo(p->Descrizione);
            csv.FineRiga();
        }
    }
    return csv.Testo();
}

// ---- the export

TEsporta_Risultato TEsporta_Dati::Esegui(TEsportaCosa_Enum a_cosa, const QString& a_destinazione,
                                         const TEsporta_Richiedente& a_richiedente) {
    const QString gate = a_richiedente.ControllaAmministratore();
    if (!gate.isEmpty()) return {false, gate};
    bool atteso = false;
    if (!gEsportazioneInCorso.compare_exchange_strong(atteso, true)) return {false, u"Esportazione già in corso."_s};
    struct TFine {
        ~TFine() { gEsportazioneInCorso.store(false); }
    } fine;
    try {
        return a_cosa == TEsportaCosa_Enum::ecProgetto ? Esporta_Progetto(a_destinazione) : Esporta_Dati(a_destinazione);
    } catch (const std::exception& e) {
        return {false, QString::fromUtf8(e.what())};
    }
}

TEsporta_Risultato TEsporta_Dati::Esporta_Dati(const QString& a_destinazione) {
    // The description and CSV files hold customers' data: a private folder, removed at the end.
    QTemporaryDir temp;
    if (!temp.isValid()) return {false, u"Impossibile creare la cartella temporanea: "_s + temp.errorString()};
    QList<TZipArchiveWriter_Entry> voci;
    try {
        auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
        args->Build();
        auto risultato = TRepository_Prenotazioni::LeggiPrenotazioni(args);
        if (!risultato || !risultato->POList()) return {false, u"Lettura delle prenotazioni non riuscita."_s};
        const QList<TPrenotazione*> pren =
            risultato->POList()->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_DataDiArrivo);
        TPO_SelectCountResult conteggi;
        int totale = 0;
        for (const TPrenotazione* po : pren) {
            if (!po) continue;
            ++totale;
            conteggi.Add(int32_t(po->Stato()));
        }
        TCalvexa_TieniDati tieni;
        const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
        QString errore;
        const QString descr = temp.filePath(NomeDescrizione());
        if (!ScriviFile(descr,
                        CreaDescrizione(conteggi, totale, TClientSideRepositoryFactory::DatiSulServer(), TClock::Now()).toUtf8(),
                        errore))
            return {false, errore};
        voci.append({NomeDescrizione(), descr, {}});
        const std::pair<TEsporta_QualeFile_Enum, QString> files[] = {
            {TEsporta_QualeFile_Enum::eqf_Prenotazioni, CreaClienti(pren, *dati)},
            {TEsporta_QualeFile_Enum::eqf_PosizioniSullaSpiaggia, CreaPosti(pren, *dati)},
            {TEsporta_QualeFile_Enum::eqf_Pagamenti, CreaPagamenti(pren)},
        };
        for (const auto& [quale, testo] : files) {
            const QString path = temp.filePath(NomeFile(quale));
            if (!ScriviFile(path, TEsporta_CSV::ToUtf16LE(testo), errore)) return {false, errore};
            voci.append({NomeFile(quale), path, {}});
        }
    } catch (const std::exception& e) {
        return {false, QString::fromUtf8(e.what())};
    }

    QString errore;
    bool ok = true;
    try {
        // Only the copy of the database folder runs with the connections closed; the archive is
        // compressed after they are open again.
        TChiusuraTemporanea chiusura;
        const QDir db(CartellaDb());
        if (db.exists()) {
            const QFileInfoList files = db.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
            for (const QFileInfo& fi : files) {
                const QString nome = u"Db/"_s + fi.fileName();
                QFile f(fi.absoluteFilePath());
                QByteArray bytes;
                if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
                if (!f.isOpen() || f.error() != QFileDevice::NoError) {
                    errore = u"Impossibile leggere \"%1\" (%2): %3"_s.arg(nome, QDir::toNativeSeparators(fi.absoluteFilePath()),
                                                                            f.errorString());
                    ok = false;
                    break;
                }
                voci.append({nome, QString(), std::move(bytes)});
            }
        }
    } catch (const std::exception& e) {
        errore = QString::fromUtf8(e.what());
        ok = false;
    }
    if (ok) ok = TZipArchiveWriter::Write(a_destinazione, voci, QString(), errore);
    if (!ok) return {false, errore + u"Passo: Creazione archivio compresso."_s};
    return {true, QString()};
}

TEsporta_Risultato TEsporta_Dati::Esporta_Progetto(const QString& a_destinazione) {
    QString errore;
    std::unique_ptr<TProgetto_Dati> pd = TProgetto_Dati_ZipHelper_Client::ReadAll(errore);
    if (!pd) return {false, errore};
    if (!TProgetto_Dati_ZipHelper_Client::ToZip(pd.get(), a_destinazione, errore)) return {false, errore};
    return {true, QString()};
}
