#include "App/TVShow/SpiaggiaHtml_Unit.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <utility>
#include <vector>

#include "Foundation/DateTimeCore_Unit.h"
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#include <sqlite3.h>

#include "Modelli/Elenchi/ElencoDelGiorno_Pagina_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "App/TVShow/SpiaggiaHtml_Icons_cxicons_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TInParti_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonReader_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Model/Tidora_Cfg/Tidora_Cfg_Unit.h"

using namespace Qt::StringLiterals;

namespace spiaggia_html_detail {
constexpr uint32_t kColoreSfondoPredefinito = 0xFFF4B450;

QString Enc(const QString& a_text) { return TElencoDelGiorno_Pagina::HtmlEncode(a_text); }

// Base class names per icon set; a base ending in "-" takes "libero" or "occupato".
const QHash<TIconeArea_Insieme_Enum, QString>& BaseNomiClasse() {
    static const QHash<TIconeArea_Insieme_Enum, QString> t = [] {
        QHash<TIconeArea_Insieme_Enum, QString> r;
        const auto serie = [&](TIconeArea_Insieme_Enum a_primo, const QStringList& a_nomi) {
            for (int i = 0; i < a_nomi.size(); ++i) r.insert(a_primo + i, a_nomi[i]);
        };
        serie(11, {u"ombrellone-verde-"_s, u"ombrellone-rosso-"_s, u"ombrellone-arancio-"_s, u"ombrellone-blu-"_s,
                   u"ombrellone-celeste-"_s, u"ombrellone-giallo-"_s, u"ombrellone-oro-"_s, u"ombrellone-viola-"_s,
                   u"ombrellone-paglia-"_s});
        serie(201, {u"tenda-beige-"_s, u"tenda-giallo-"_s, u"tenda-rosso-"_s, u"tenda-turchese-"_s, u"tenda-verde-"_s});
        serie(401, {u"lettino-bianco-"_s, u"lettino-verde-"_s});
        serie(501, {u"cabina-marrone-"_s});
        serie(101, {u"canoa-arancione-"_s, u"canoa-azzurra-"_s, u"canoa-rosa-"_s, u"canoa-rossa-"_s,
                    u"canoa-verde-"_s});
        serie(601, {u"giochi-altalena-"_s, u"giochi-calcio-"_s, u"giochi-pallavolo-"_s, u"giochi-tennis-"_s});
        serie(651, {u"passerella-orizzontale"_s, u"passerella-orizzontale-impronte"_s, u"passerella-verticale"_s,
                    u"passerella-verticale-impronte"_s});
        serie(751, {u"piscina-quadrato-1"_s, u"piscina-quadrato-2"_s});
        serie(761, {u"piscina-piccola"_s});
        serie(771, {u"piscina-grande-as"_s, u"piscina-grande-bs"_s, u"piscina-grande-bd"_s, u"piscina-grande-ad"_s});
        return r;
    }();
    return t;
}

TWeb_StatoSpiaggia_Cella_Stato StatoDellaCella(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_risultato,
                                               const QString& a_cellaId) {
    if (!a_risultato) return TWeb_StatoSpiaggia_Cella_Stato::Sconosciuto;
    const TStatoOccupazioneCelle_Abstract* s = a_risultato->StatoOccupazioneCelle_Disegno();
    if (!s) s = a_risultato->StatoOccupazioneCelle();
    if (!s) return TWeb_StatoSpiaggia_Cella_Stato::Sconosciuto;
    switch (s->GetStatoPOCella(a_cellaId)) {
        case TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera: return TWeb_StatoSpiaggia_Cella_Stato::Libero;
        case TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Occupata_SoloMattina:
        case TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Occupata_SoloPomeriggio:
        case TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Occupata_GiornoIntero:
            return TWeb_StatoSpiaggia_Cella_Stato::Occupato;
    }
    return TWeb_StatoSpiaggia_Cella_Stato::Sconosciuto;
}

int32_t Pixel(float a_margine) { return int32_t(std::lround(double(a_margine))); }

// Appends the file's identity, size and modification time to a_impronta, and keeps the newest
// modification time (ms since the epoch) in a_ultimaMs. A missing file is written as such.
void AggiungiFile(const QString& a_path, QByteArray& a_impronta, int64_t& a_ultimaMs) {
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(a_path).constData(), &st) != 0) {
        a_impronta += "-|";
        return;
    }
    a_impronta += QByteArray::number(qulonglong(st.st_dev)) + ':' + QByteArray::number(qulonglong(st.st_ino)) + ':' +
                  QByteArray::number(qlonglong(st.st_size)) + ':' + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) +
                  '.' + QByteArray::number(qlonglong(st.st_mtim.tv_nsec)) + '|';
    a_ultimaMs = std::max<int64_t>(a_ultimaMs, int64_t(st.st_mtim.tv_sec) * 1000 + int64_t(st.st_mtim.tv_nsec) / 1000000);
#else
    const QFileInfo fi(a_path);
    if (!fi.exists()) {
        a_impronta += "-|";
        return;
    }
    const int64_t ms = fi.lastModified().toMSecsSinceEpoch();
    a_impronta += QByteArray::number(fi.birthTime().toMSecsSinceEpoch()) + ':' + QByteArray::number(fi.size()) + ':' +
                  QByteArray::number(qlonglong(ms)) + '|';
    a_ultimaMs = std::max(a_ultimaMs, ms);
#endif
}

// The file's identity alone (device and number), empty when it is missing.
QByteArray IdentitaDelFile(const QString& a_path) {
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(a_path).constData(), &st) != 0) return {};
    return QByteArray::number(qulonglong(st.st_dev)) + ':' + QByteArray::number(qulonglong(st.st_ino));
#else
    const QFileInfo fi(a_path);
    return fi.exists() ? QByteArray::number(fi.birthTime().toMSecsSinceEpoch()) : QByteArray();
#endif
}

// How far the committed changes of a database file have gone, as a connection of its own that
// never writes sees them ("PRAGMA data_version"): every commit of any other connection, of this
// process or of another, moves it on, however close in time two commits come, where the files'
// times may not. Empty when it cannot be told.
class TVersioneDelDatabase {
public:
    ~TVersioneDelDatabase() { Chiudi(); }
    QByteArray Di(const QString& a_path, const QByteArray& a_identita) {
        const std::lock_guard lock(FLock);
        // Another file, or the same name over another file (a restore): read anew.
        if (FDb && (a_path != FPath || a_identita != FIdentita)) Chiudi();
        if (!FDb) {
            sqlite3* db = nullptr;
            if (sqlite3_open_v2(QFile::encodeName(a_path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                nullptr) != SQLITE_OK) {
                sqlite3_close(db);
                return {};
            }
            (void)sqlite3_busy_timeout(db, 200);
            FDb = db;
            FPath = a_path;
            FIdentita = a_identita;
        }
        sqlite3_stmt* st = nullptr;
        int64_t versione = -1;
        if (sqlite3_prepare_v2(FDb, "PRAGMA data_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            versione = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        if (versione < 0) {
            Chiudi();
            return {};
        }
        return QByteArray::number(qlonglong(versione));
    }

private:
    void Chiudi() {
        if (FDb) sqlite3_close(FDb);
        FDb = nullptr;
    }
    std::mutex FLock;
    QString FPath;
    QByteArray FIdentita;
    sqlite3* FDb = nullptr;
};

TVersioneDelDatabase& VersioneDelDatabase() {
    static TVersioneDelDatabase v;
    return v;
}

// The shortest text the document's replacements look for ("[CELL_STYLES]").
constexpr qsizetype kPiuCortoSostituito = 13;

constexpr QByteArrayView kStrisciaDelMare = "<div class=\"shore\">";

// The topology as last read from its file, kept while the file is the same settled one: a
// large beach's file takes longer to read than the rest of a page.
std::mutex GTopologiaLock;
QString GTopologiaFile;
QByteArray GTopologiaImpronta;
std::shared_ptr<const TTopologia> GTopologia;

std::shared_ptr<const TTopologia> TopologiaDelFile(const QString& a_file) {
    QByteArray impronta;
    int64_t ultima = 0;
    AggiungiFile(a_file, impronta, ultima);
    const bool stabile = QDateTime::currentMSecsSinceEpoch() - ultima >= TSpiaggiaHtml_Fonti::kAssestamentoMs;
    {
        const std::lock_guard lock(GTopologiaLock);
        if (stabile && GTopologia && GTopologiaFile == a_file && GTopologiaImpronta == impronta) return GTopologia;
    }
    std::shared_ptr<const TTopologia> t(TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile(a_file));
    if (t && stabile) {
        const std::lock_guard lock(GTopologiaLock);
        GTopologiaFile = a_file;
        GTopologiaImpronta = impronta;
        GTopologia = t;
    }
    return t;
}
}  // namespace spiaggia_html_detail
using namespace spiaggia_html_detail;

// What the page takes from the topology and the settings alone.
struct TSpiaggia_Html_Helper::TPreparata {
    // The published topology the cells point into, when kept for later builds.
    std::shared_ptr<const TTopologia> Topologia;
    // The settings it was made for.
    QString SpiaggiaId;
    bool MostraCodice = false;
    bool ConSpiaggia = false;
    int32_t Righe = 0;
    int32_t Colonne = 0;
    QString LarghezzaCella;  // a cell's width text
    struct TCella {
        const TCellaNelSettore* C = nullptr;
        bool ConCodice = false;
        // Its code's block holds a text the page's replacements may shorten.
        bool DaSostituire = false;
        QString Testo;  // in its code's block
    };
    std::vector<TCella> Griglia;
};

TSpiaggia_Html_Helper::TSpiaggia_Html_Helper() = default;
TSpiaggia_Html_Helper::~TSpiaggia_Html_Helper() = default;

bool TSpiaggia_Html_Helper::PuoMostrareCodice(TIconeArea_Insieme_Enum a_insieme) {
    return !TIconeAreaHelper::Insieme_IsPasserella_o_Gioco(a_insieme);
}

QString TSpiaggia_Html_Helper::CodiceDelPosto(const TCellaNelSettore* a_cella) {
    if (!a_cella->Codice.isEmpty()) return a_cella->Codice;
    if (a_cella->NumeroNelSettore > 0) return QString::number(a_cella->NumeroNelSettore);
    if (a_cella->Numero <= 0) return u"%1 %2"_s.arg(a_cella->RigaFisica).arg(a_cella->Colonna);
    return QString::number(a_cella->Numero);
}

QString TSpiaggia_Html_Helper::ColoreSfondo(const TTidora_Cfg* a_cfg) {
    uint32_t c = kColoreSfondoPredefinito;
    if (a_cfg && a_cfg->PersonalizzaColoreSpiaggia && a_cfg->ColoreSpiaggiaPersonalizzato != 0)
        c = a_cfg->ColoreSpiaggiaPersonalizzato;
    return u"#%1"_s.arg(c & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

int32_t TSpiaggia_Html_Helper::IndiceDiClasse(TIconeArea_Insieme_Enum a_insieme, bool a_libero) {
    const int32_t k = int32_t(a_insieme) * 2 + (a_libero ? 1 : 0);
    if (const auto noto = FNomePerInsieme.constFind(k); noto != FNomePerInsieme.cend()) return noto.value();
    int32_t indice = -1;
    if (const auto it = BaseNomiClasse().constFind(a_insieme); it != BaseNomiClasse().constEnd()) {
        QString nome = it.value();
        if (nome.endsWith(u'-')) nome += a_libero ? u"libero"_s : u"occupato"_s;
        RegisterCellStyle(nome, a_insieme, a_libero);
        indice = int32_t(FSL_CellStyleName.indexOf(nome));
    }
    FNomePerInsieme.insert(k, indice);
    return indice;
}

void TSpiaggia_Html_Helper::RegisterCellStyle(const QString& a_nome, TIconeArea_Insieme_Enum a_insieme, bool a_libero) {
    if (FSL_CellStyleName.contains(a_nome)) return;
    FSL_CellStyleName.append(a_nome);
    FSB_CellStyles += u"div."_s + a_nome + u" {"_s + u"background-image: url(\"cxicons/"_s +
                      TBundle_cxicons_FileName::Icon_to_FileName(a_insieme, a_libero) + u"\");"_s + u"}"_s + u'\n';
}

void TSpiaggia_Html_Helper::ScriviTesta(const TTidora_Cfg* a_cfg) {
    FSB += u"<!DOCTYPE html>"_s;
    FSB += u"<html>"_s;
    FSB += u"<head>"_s;
    FSB += u"<style>table {border-collapse:collapse;}tr {border:0px;}div.cell {\tposition: relative; width:100%; "
           u"height:100%; background-size: 90%; background-repeat: no-repeat; background-position: center;}"_s;
    FSB += u"[CELL_STYLES]"_s;
    FSB += u"div.cellContentBottom {  \tposition: absolute;  \twidth:100%;    bottom: 4%;\ttext-align:center;}"_s;
    FSB += u"span.cellCode_available {\ttext-shadow: 1px 1px #332211; color: #22FF44;}"_s;
    FSB += u"span.cellCode_notAvailable {\ttext-shadow: 1px 1px #443322; color: #FF3322;}"_s;
    FSB += u"div.shore { height:29px; background-image: url(\"cxicons/Shore.png\"); background-repeat: "
           u"repeat-x;}</style>"_s;
    FSB += u"</head>"_s;
    QString padding = u"0"_s;
    if (a_cfg->Spiaggia_MarginTop != 0 || a_cfg->Spiaggia_MarginRight != 0 || a_cfg->Spiaggia_MarginBottom != 0 ||
        a_cfg->Spiaggia_MarginLeft != 0)
        padding = u"%1px %2px %3px %4px"_s.arg(Pixel(a_cfg->Spiaggia_MarginTop))
                      .arg(Pixel(a_cfg->Spiaggia_MarginRight))
                      .arg(Pixel(a_cfg->Spiaggia_MarginBottom))
                      .arg(Pixel(a_cfg->Spiaggia_MarginLeft));
    FSB += u"<body style=\"margin:0; padding: "_s + padding + u";\" >"_s;
}

QString TSpiaggia_Html_Helper::Sostituisci(QString a_testo) const {
    a_testo.replace(u"[CELL_STYLES]"_s, FSB_CellStyles);
    a_testo.replace(u"cellContentBottom"_s, u"z1"_s);
    a_testo.replace(u"cellCode_available"_s, u"z2"_s);
    a_testo.replace(u"cellCode_notAvailable"_s, u"z3"_s);
    int n = 4;
    for (const QString& nome : FSL_CellStyleName) a_testo.replace(nome, u"z%1"_s.arg(n++));
    return a_testo;
}


QString TSpiaggia_Html_Helper::CreaSpiaggia(const TTopologia* a_topologia, const TTidora_Cfg* a_cfg,
                                            const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_risultato,
                                            TDateTime a_ora) {
    Prepara(a_topologia, a_cfg);
    return Completa(a_risultato, a_ora);
}

void TSpiaggia_Html_Helper::Prepara(const TTopologia* a_topologia, const TTidora_Cfg* a_cfg) {
    FCfg = a_cfg;
    FPreparata = a_cfg ? Internal_Prepara(a_topologia, a_cfg) : nullptr;
}

void TSpiaggia_Html_Helper::Prepara(const std::shared_ptr<const TTopologia>& a_topologia, const TTidora_Cfg* a_cfg) {
    FCfg = a_cfg;
    FPreparata.reset();
    if (!a_cfg) return;
    // A large beach's grid is half of a page's own work: the last one made is kept with its
    // topology (at most one, the TV sets show one beach).
    static std::mutex lock;
    static std::shared_ptr<const TPreparata> tenuta;
    {
        const std::lock_guard guard(lock);
        if (tenuta && a_topologia && tenuta->Topologia == a_topologia && tenuta->SpiaggiaId == a_cfg->SpiaggiaId &&
            tenuta->MostraCodice == a_cfg->MostraCodicePostoSpiaggia) {
            FPreparata = tenuta;
            return;
        }
    }
    std::shared_ptr<TPreparata> nuova = Internal_Prepara(a_topologia.get(), a_cfg);
    if (a_topologia) {
        nuova->Topologia = a_topologia;
        const std::lock_guard guard(lock);
        tenuta = nuova;
    }
    FPreparata = std::move(nuova);
}

std::shared_ptr<TSpiaggia_Html_Helper::TPreparata> TSpiaggia_Html_Helper::Internal_Prepara(
    const TTopologia* a_topologia, const TTidora_Cfg* a_cfg) {
    auto preparata = std::make_shared<TPreparata>();
    preparata->SpiaggiaId = a_cfg->SpiaggiaId;
    preparata->MostraCodice = a_cfg->MostraCodicePostoSpiaggia;
    const TSpiaggia* spiaggia = nullptr;
    if (a_topologia) {
        if (!a_cfg->SpiaggiaId.isEmpty()) spiaggia = a_topologia->Spiagge()->Find(a_cfg->SpiaggiaId);
        if (!spiaggia) spiaggia = a_topologia->GetSpiaggiaDaSelezionareAllAvvio();
    }
    if (!spiaggia) return preparata;
    preparata->ConSpiaggia = true;
    std::vector<TPreparata::TCella>& griglia = preparata->Griglia;
    int32_t colonne = 0, righe = 0;
    (void)spiaggia->DeterminaColonneXRighe_Versione2(colonne, righe);
    preparata->Colonne = colonne;
    preparata->Righe = righe;
    preparata->LarghezzaCella = QString::number(100.0 / double(colonne), 'f', 2) + u'%';
    // The first visible spot of each grid place.
    QHash<qint64, const TCellaNelSettore*> perPosto;
    const QList<TCellaNelSettore*> visibili = spiaggia->GeneraArrayCelle_Visibili_OrdinatePerXY();
    perPosto.reserve(visibili.size());
    for (const TCellaNelSettore* c : visibili) {
        const qint64 k = (qint64(c->RigaFisica) << 32) | quint32(c->Colonna);
        if (!perPosto.contains(k)) perPosto.insert(k, c);
    }
    griglia.resize(size_t(std::max(0, righe)) * size_t(std::max(0, colonne)));
    size_t i = 0;
    for (int32_t r = 1; r <= righe; ++r)
        for (int32_t c = 1; c <= colonne; ++c, ++i) {
            TPreparata::TCella& g = griglia[i];
            g.C = perPosto.value((qint64(r) << 32) | quint32(c), nullptr);
            if (!g.C) continue;
            g.ConCodice = PuoMostrareCodice(g.C->TipoCella);
            if (!g.ConCodice || !a_cfg->MostraCodicePostoSpiaggia) continue;
            g.Testo = CodiceDelPosto(g.C);
            if (std::any_of(g.Testo.cbegin(), g.Testo.cend(),
                            [](QChar ch) { return ch == u'&' || ch == u'<' || ch == u'>' || ch == u'"'; }))
                g.Testo = Enc(g.Testo);
            // A code as long as a replaced name may hold one.
            g.DaSostituire = g.Testo.size() >= kPiuCortoSostituito;
        }
    return preparata;
}

QString TSpiaggia_Html_Helper::Completa(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_risultato, TDateTime a_ora) {
    FSB.clear();
    FSB_CellStyles.clear();
    FSL_CellStyleName.clear();
    FNomePerInsieme.clear();
    // Asked once per Prepara.
    const std::shared_ptr<const TPreparata> preparata = std::exchange(FPreparata, nullptr);
    const TTidora_Cfg* a_cfg = std::exchange(FCfg, nullptr);
    if (!preparata || !a_cfg) return {};
    const std::vector<TPreparata::TCella>& griglia = preparata->Griglia;
    const int32_t righe = preparata->Righe;
    const int32_t colonne = preparata->Colonne;
    // What this build's state makes of the grid, beside it: the grid may serve other builds.
    std::vector<uint8_t> libero(griglia.size(), 1);
    std::vector<int32_t> classe(griglia.size(), -1);
    // Each class as the replacements leave it (a name may hold an earlier one).
    std::vector<QString> finali;
    // The codes the replacements shorten, in the grid's order.
    std::vector<QString> sostituiti;
    // The document is written as a whole and then shortened by plain replacements over all of
    // it; the table is written here already shortened: first the state and the class of every
    // spot, in the grid's order (the order the classes are numbered in), then the head with the
    // replacements made on it, then the table. Only a spot's code or the time may hold a text
    // to replace (the rest of the table holds none, and no replaced text reaches across a tag).
    if (preparata->ConSpiaggia) {
        // Each spot's state is a look-up of its own: a large beach's are shared out among a few
        // threads, the classes then numbered in the grid's order.
        constexpr size_t kPostiPerParte = 4096;
        const size_t parti = TInParti_Quante(griglia.size(), kPostiPerParte);
        TInParti_Esegui(parti, [&](size_t a_k) {
            for (size_t k = griglia.size() * a_k / parti, fine = griglia.size() * (a_k + 1) / parti; k < fine; ++k)
                if (griglia[k].C)
                    libero[k] = TWeb_StatoSpiaggia_Cella_Stato_Helper::IsLibero(
                        StatoDellaCella(a_risultato, griglia[k].C->CellaId));
        });
        for (size_t k = 0; k < griglia.size(); ++k)
            if (griglia[k].C) classe[k] = IndiceDiClasse(griglia[k].C->TipoCella, libero[k] != 0);
        finali.reserve(size_t(FSL_CellStyleName.size()));
        for (const QString& nome : FSL_CellStyleName) finali.push_back(Sostituisci(nome));
        for (const TPreparata::TCella& g : griglia)
            if (g.C && g.DaSostituire) sostituiti.push_back(Sostituisci(g.Testo));
    }
    ScriviTesta(a_cfg);
    FSB = Sostituisci(std::move(FSB));
    if (preparata->ConSpiaggia) {
        FSB += u"<table style=\"width: 100%; height: 100%; position: absolute; top: 0; left: 0; right: 0; bottom: 0; "
               u"background-color: "_s +
               ColoreSfondo(a_cfg) + u"; \">"_s;
        if (a_cfg->MostraPosizioneDelMare) {
            FSB += u"<tr style=\"height: 29px;\" >"_s;
            FSB += u"<td colspan=\"%1\">"_s.arg(colonne);
            FSB += u"<div class=\"shore\">"_s;
            FSB += a_cfg->MostraDataOraAggiornamento ? Sostituisci(Enc(DateToStr(a_ora) + u' ' + TimeToStr(a_ora)))
                                                     : u"&nbsp;"_s;
            FSB += u"</div>"_s;
            FSB += u"</td>"_s;
            FSB += u"</tr>"_s;
        }
        // Every row's text is known here: its length first, then the text written in place (a
        // large beach's table is megabytes of small pieces).
        const QString apri = u"<td style=\"width: "_s + preparata->LarghezzaCella + u";\"><div class=\"cell "_s;
        static constexpr QStringView kChiudiClasse = u"\">";
        static constexpr QStringView kLibero = u"<div class=\"z1\"><span class=\"z2\">";
        static constexpr QStringView kOccupato = u"<div class=\"z1\"><span class=\"z3\">";
        static constexpr QStringView kChiudiCodice = u"</span></div>";
        static constexpr QStringView kChiudiCella = u"</div></td>";
        static constexpr QStringView kVuota = u"<td></td>";
        static constexpr QStringView kRiga = u"<tr>";
        static constexpr QStringView kFineRiga = u"</tr>";
        const auto classeDi = [&](size_t a_k) {
            return classe[a_k] < 0 ? QStringView() : QStringView(finali[size_t(classe[a_k])]);
        };
        qsizetype lunghezza = qsizetype(std::max(0, righe)) * (kRiga.size() + kFineRiga.size());
        size_t s = 0;
        for (size_t k = 0; k < griglia.size(); ++k) {
            const TPreparata::TCella& g = griglia[k];
            if (!g.C) {
                lunghezza += kVuota.size();
                continue;
            }
            lunghezza += apri.size() + classeDi(k).size() + kChiudiClasse.size() + kChiudiCella.size();
            if (g.ConCodice)
                lunghezza +=
                    kLibero.size() + (g.DaSostituire ? sostituiti[s++] : g.Testo).size() + kChiudiCodice.size();
        }
        const qsizetype inizio = FSB.size();
        FSB.resize(inizio + lunghezza);
        char16_t* p = reinterpret_cast<char16_t*>(FSB.data()) + inizio;
        const auto metti = [&p](QStringView a_v) {
            if (a_v.isEmpty()) return;
            std::memcpy(p, a_v.utf16(), size_t(a_v.size()) * sizeof(char16_t));
            p += a_v.size();
        };
        size_t i = 0;
        s = 0;
        for (int32_t r = 1; r <= righe; ++r) {
            metti(kRiga);
            for (int32_t c = 1; c <= colonne; ++c, ++i) {
                const TPreparata::TCella& g = griglia[i];
                if (!g.C) {
                    metti(kVuota);
                    continue;
                }
                metti(apri);
                metti(classeDi(i));
                metti(kChiudiClasse);
                if (g.ConCodice) {
                    metti(libero[i] ? kLibero : kOccupato);
                    metti(g.DaSostituire ? sostituiti[s++] : g.Testo);
                    metti(kChiudiCodice);
                }
                metti(kChiudiCella);
            }
            metti(kFineRiga);
        }
        FSB += u"</table>"_s;
    }
    FSB += u"</body>"_s;
    FSB += u"</html>"_s;
    return FSB;
}

bool TSpiaggiaHtml_Client_Helper::CreaSpiagga(const TTidora_Cfg* a_cfg, QString& a_page) {
    a_page.clear();
    if (!a_cfg) return false;
    try {
        // One topology for the reading and the page: a restore or an import may replace the
        // program's own meanwhile. Never changed once read, so one read serves every build while
        // the file stays the same.
        const std::shared_ptr<const TTopologia> topologia =
            TopologiaDelFile(TCalvexaPathHelper::GetFilePathAndName_Topologia());
        if (!topologia) return false;
        const TDateTime ora = TClock::Now();
        const TDateTime oggi = DateTimeCore::DateOf(ora);
        // Only today's state is shown: the bookings of today give it whole, as the season's would.
        auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
        args->GetPeriodBuilder()->ImpostaPeriodo(TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, oggi);
        std::shared_ptr<const IRepository_Prenotazioni_Select_Args> filtro = args->Build();
        const TPeriodoDiOsservazione_SingoloGiorno giorno(oggi, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
        // The state read on a thread of its own while the page's grid and codes are made here:
        // the occupancy alone, the page shows no free days.
        std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> risultato;
        TSpiaggia_Html_Helper helper;
        TInParti_Esegui(2, [&](size_t a_k) {
            if (a_k == 0)
                helper.Prepara(topologia, a_cfg);
            else
                risultato = TThreadLetturaStatoSpiaggia::EseguiLettura(filtro, &giorno, topologia, false);
        });
        if (!risultato || !risultato->LetturaOK()) return false;
        a_page = helper.Completa(risultato.get(), ora);
        return !a_page.isEmpty();
    } catch (...) {
        a_page.clear();
        return false;
    }
}

TSpiaggiaHtml_Fonti TSpiaggiaHtml_Fonti::Correnti() {
    TSpiaggiaHtml_Fonti f;
    try {
        const QString topologia = TCalvexaPathHelper::GetFilePathAndName_Topologia();
        const QString db = GetDbConnectionManager().GetDbPathAndName();
        if (topologia.isEmpty() || db.isEmpty()) return f;
        QByteArray k = QByteArray::number(qlonglong(DateTimeCore::DateOf(TClock::Now()))) + '|' + topologia.toUtf8() +
                       '|' + db.toUtf8() + '|';
        int64_t ultima = 0;
        AggiungiFile(topologia, k, ultima);
        const QByteArray identita = IdentitaDelFile(db);
        const QByteArray versione = identita.isEmpty() ? QByteArray() : VersioneDelDatabase().Di(db, identita);
        if (!versione.isEmpty()) {
            // Its commits are told by its version, not by its files' times: a page built in the
            // second after a save is kept as well.
            k += "db:" + identita + ':' + versione + '|';
        } else {
            // The database's changes reach its log first and the file itself at a checkpoint.
            for (const QString& file : {db, db + u"-wal"_s, db + u"-journal"_s}) AggiungiFile(file, k, ultima);
        }
        f.Impronta = std::move(k);
        // The wall clock, not the program's clock: file times are the system's.
        f.Stabile = QDateTime::currentMSecsSinceEpoch() - ultima >= kAssestamentoMs;
    } catch (...) {
        return {};
    }
    return f;
}

TSpiaggiaHtml_PageService::TSpiaggiaHtml_PageService(TBuilder a_builder, TFontiFn a_fonti)
    : FBuilder(std::move(a_builder)), FFonti(std::move(a_fonti)) {
    if (!FBuilder) {
        FBuilder = &TSpiaggiaHtml_Client_Helper::CreaSpiagga;
        if (!FFonti) FFonti = &TSpiaggiaHtml_Fonti::Correnti;
    }
    FPool.setMaxThreadCount(4);
}

TSpiaggiaHtml_PageService::~TSpiaggiaHtml_PageService() { FPool.waitForDone(); }

QString TSpiaggiaHtml_PageService::Chiave(const TTidora_Cfg* a_cfg) {
    // What the page depends on; the ids and write times of the file do not change it.
    const auto copia = a_cfg->DeepClone();
    copia->Create_UID.clear();
    copia->Create_DateTimeUTC = 0;
    copia->LastWrite_UID.clear();
    copia->LastWrite_DateTimeUTC = 0;
    TTidora_Cfg_JSONWriter w;
    return w.Obj_to_String(copia.get());
}

QByteArray TSpiaggiaHtml_PageService::TPaginaTenuta::Corpo() const {
    if (!ConOra) return Prima;
    const TDateTime ora = TClock::Now();
    return Prima + Enc(DateToStr(ora) + u' ' + TimeToStr(ora)).toUtf8() + Dopo;
}

std::shared_ptr<const TSpiaggiaHtml_PageService::TPaginaTenuta> TSpiaggiaHtml_PageService::Tieni(
    const QByteArray& a_impronta, const QByteArray& a_page, bool a_conOra) {
    auto t = std::make_shared<TPaginaTenuta>();
    t->Impronta = a_impronta;
    t->Prima = a_page;
    if (a_conOra) {
        // The sea strip holds nothing but the time: the page's one "shore" block.
        const qsizetype inizio = a_page.indexOf(kStrisciaDelMare);
        const qsizetype fine = inizio < 0 ? -1 : a_page.indexOf("</div>", inizio + kStrisciaDelMare.size());
        if (fine >= 0) {
            t->Prima = a_page.left(inizio + kStrisciaDelMare.size());
            t->Dopo = a_page.mid(fine);
            t->ConOra = true;
        }
    }
    return t;
}

void TSpiaggiaHtml_PageService::RichiediPagina(std::unique_ptr<TTidora_Cfg> a_cfg, TOnPage a_onPage) {
    if (!a_cfg) {
        a_onPage(false, QByteArray());
        return;
    }
    const QString chiave = Chiave(a_cfg.get());
    const TSpiaggiaHtml_Fonti fonti = FFonti ? FFonti() : TSpiaggiaHtml_Fonti{};
    const bool conOra = a_cfg->MostraPosizioneDelMare && a_cfg->MostraDataOraAggiornamento;
    // A build joined is one of the same settings from the same sources.
    const QString inCorso = chiave + u'\n' + QString::fromUtf8(fonti.Impronta);
    std::shared_ptr<const TPaginaTenuta> tenuta;
    std::shared_ptr<TBuild> build;
    {
        const std::lock_guard lock(FLock);
        if (!fonti.Impronta.isEmpty()) {
            const auto t = FTenute.find(chiave);
            if (t != FTenute.end() && t->second->Impronta == fonti.Impronta) tenuta = t->second;
        }
        if (!tenuta) {
            const auto it = FInCorso.find(inCorso);
            if (it != FInCorso.end()) {
                it->second->Waiters.push_back(std::move(a_onPage));
                return;
            }
            build = std::make_shared<TBuild>();
            build->Waiters.push_back(std::move(a_onPage));
            FInCorso.emplace(inCorso, build);
            ++FBuildAvviate;
        }
    }
    if (tenuta) {
        try {
            a_onPage(true, tenuta->Corpo());
        } catch (...) {
        }
        return;
    }
    std::shared_ptr<TTidora_Cfg> cfg(std::move(a_cfg));
    FPool.start([this, chiave, inCorso, fonti, conOra, cfg, build]() {
        QString page;
        bool ok = false;
        try {
            ok = FBuilder(cfg.get(), page);
        } catch (...) {
            ok = false;
        }
        QByteArray bytes;
        std::shared_ptr<const TPaginaTenuta> nuova;
        try {
            if (ok) bytes = page.toUtf8();
            // Kept only when built from settled sources: a change after they were looked at
            // gives other sources, so the next request builds again.
            if (ok && fonti.Stabile && !fonti.Impronta.isEmpty()) nuova = Tieni(fonti.Impronta, bytes, conOra);
        } catch (...) {
            ok = false;
            bytes.clear();
            nuova.reset();
        }
        std::vector<TOnPage> waiters;
        {
            const std::lock_guard lock(FLock);
            FInCorso.erase(inCorso);
            waiters.swap(build->Waiters);
            if (nuova) {
                // One page per settings asked for; a few at most (the "id" of a request).
                if (FTenute.size() >= 16 && FTenute.find(chiave) == FTenute.end()) FTenute.clear();
                FTenute[chiave] = nuova;
            }
        }
        for (const TOnPage& w : waiters) {
            try {
                w(ok, bytes);
            } catch (...) {
            }
        }
    });
}

void TSpiaggiaHtml_PageService::Esegui(std::function<void()> a_work) {
    FPool.start([w = std::move(a_work)]() {
        try {
            w();
        } catch (...) {
        }
    });
}

void TSpiaggiaHtml_PageService::AttendiFine() { FPool.waitForDone(); }

int64_t TSpiaggiaHtml_PageService::BuildAvviate() const {
    const std::lock_guard lock(FLock);
    return FBuildAvviate;
}
