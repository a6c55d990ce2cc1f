#pragma once
// The HTML page of one beach's state today for the TV display app: every spot as its icon,
// free or occupied, optionally with its code, an optional sea strip with the time of the
// update, on the establishment's background colour. A built page is kept and served again until
// its settings, the day, the topology file or the database change; builds asked while one with
// the same settings and sources runs wait for it and share its page.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class TCellaNelSettore;
class TLetturaStatoSpiaggiaNelPeriodo_Risultato;
class TTidora_Cfg;
class TTopologia;

// The state of one spot on the page.
enum class TWeb_StatoSpiaggia_Cella_Stato : uint8_t {
    Sconosciuto = 0,
    Libero = 1,
    Occupato = 2,
};

struct TWeb_StatoSpiaggia_Cella_Stato_Helper {
    TWeb_StatoSpiaggia_Cella_Stato_Helper() = delete;
    // Unknown counts as free.
    static bool IsLibero(TWeb_StatoSpiaggia_Cella_Stato a_stato) {
        return a_stato != TWeb_StatoSpiaggia_Cella_Stato::Occupato;
    }
};

class TSpiaggia_Html_Helper {
public:
    TSpiaggia_Html_Helper();
    ~TSpiaggia_Html_Helper();
    TSpiaggia_Html_Helper(const TSpiaggia_Html_Helper&) = delete;
    TSpiaggia_Html_Helper& operator=(const TSpiaggia_Html_Helper&) = delete;

    // The document for the configuration (empty without one); a_risultato may be null (every
    // spot then of unknown state). a_ora: the time shown in the sea strip.
    QString CreaSpiaggia(const TTopologia* a_topologia, const TTidora_Cfg* a_cfg,
                         const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_risultato, TDateTime a_ora);
    // The same in two steps, for a build that reads the state meanwhile: what the page takes from
    // the topology and the settings alone (its grid and the spots' codes), then the document with
    // the state. a_cfg and the topology must outlive Completa, which is asked once per Prepara.
    void Prepara(const TTopologia* a_topologia, const TTidora_Cfg* a_cfg);
    // The same on a published topology (never changed once published): what it gives is kept
    // and taken again by the next build on that topology with the same beach and the same
    // choice of codes.
    void Prepara(const std::shared_ptr<const TTopologia>& a_topologia, const TTidora_Cfg* a_cfg);
    QString Completa(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_risultato, TDateTime a_ora);

    // Whether a spot of the set can show its code (not walkways, games and pools).
    static bool PuoMostrareCodice(TIconeArea_Insieme_Enum a_insieme);
    // The text under a spot.
    static QString CodiceDelPosto(const TCellaNelSettore* a_cella);
    // "#rrggbb" of the background.
    static QString ColoreSfondo(const TTidora_Cfg* a_cfg);

private:
    void ScriviTesta(const TTidora_Cfg* a_cfg);
    // The document's replacements ("[CELL_STYLES]", the fixed and the icon class names made short),
    // in their order, on one piece of it.
    QString Sostituisci(QString a_testo) const;
    // The place in FSL_CellStyleName of the class of the icon set and state, registered on first
    // use; -1 for a set without one.
    int32_t IndiceDiClasse(TIconeArea_Insieme_Enum a_insieme, bool a_libero);
    void RegisterCellStyle(const QString& a_nome, TIconeArea_Insieme_Enum a_insieme, bool a_libero);

    QString FSB;
    QStringList FSL_CellStyleName;
    QString FSB_CellStyles;
    // Per build: the class of each icon set and state met so far.
    QHash<int32_t, int32_t> FNomePerInsieme;
    struct TPreparata;
    static std::shared_ptr<TPreparata> Internal_Prepara(const TTopologia* a_topologia, const TTidora_Cfg* a_cfg);
    // Shared with the builds that take it again: never changed once made.
    std::shared_ptr<const TPreparata> FPreparata;
    const TTidora_Cfg* FCfg = nullptr;
};

struct TSpiaggiaHtml_Client_Helper {
    TSpiaggiaHtml_Client_Helper() = delete;
    // Reads the topology file (once while the file stays the same) and today's state on the
    // caller's thread and builds the page on that one topology. False (a_page empty) when the topology cannot be read, the reading
    // fails or anything raises.
    [[nodiscard]] static bool CreaSpiagga(const TTidora_Cfg* a_cfg, QString& a_page);
};

// What a page is built from besides its settings: the day and the files the build reads (the
// topology by identity, size and modification time; the database by identity and by how far its
// committed changes have gone, or else like the topology, its log too).
struct TSpiaggiaHtml_Fonti {
    QByteArray Impronta;  // empty: the sources cannot be told, no page is kept
    // False while a file told by its time changed so recently that a further change could leave
    // it with the same time (file times are coarse): a page built now is served but not kept.
    bool Stabile = false;

    // The program's own sources, looked at now.
    static TSpiaggiaHtml_Fonti Correnti();
    // How long after its last change a file counts as settled.
    static constexpr int64_t kAssestamentoMs = 2000;
};

// Page builds on a pool of their own. A request is answered from the kept page when its settings
// and sources are those the page was built from; otherwise it joins the build under way for the
// same settings and sources, or starts one. Every waiter receives that build's page.
class TSpiaggiaHtml_PageService {
public:
    using TBuilder = std::function<bool(const TTidora_Cfg*, QString&)>;
    using TFontiFn = std::function<TSpiaggiaHtml_Fonti()>;
    // Called once, on a pool thread or the caller's: success and the page's UTF-8 bytes.
    using TOnPage = std::function<void(bool, const QByteArray&)>;

    // No builder: TSpiaggiaHtml_Client_Helper::CreaSpiagga, with TSpiaggiaHtml_Fonti::Correnti
    // unless a_fonti is given. A builder of the caller's keeps no page unless a_fonti is given.
    explicit TSpiaggiaHtml_PageService(TBuilder a_builder = {}, TFontiFn a_fonti = {});
    // Waits for the builds under way.
    ~TSpiaggiaHtml_PageService();
    TSpiaggiaHtml_PageService(const TSpiaggiaHtml_PageService&) = delete;
    TSpiaggiaHtml_PageService& operator=(const TSpiaggiaHtml_PageService&) = delete;

    void RichiediPagina(std::unique_ptr<TTidora_Cfg> a_cfg, TOnPage a_onPage);
    // Runs short work on the same pool (image replies).
    void Esegui(std::function<void()> a_work);
    void AttendiFine();
    // Builds started so far (joined requests and kept pages do not count).
    int64_t BuildAvviate() const;

private:
    struct TBuild {
        std::vector<TOnPage> Waiters;
    };
    // A page as built, cut around the time of the sea strip when it shows one, so that a kept
    // page still shows the time of the request.
    struct TPaginaTenuta {
        QByteArray Impronta;
        QByteArray Prima;
        QByteArray Dopo;
        bool ConOra = false;
        QByteArray Corpo() const;
    };
    static QString Chiave(const TTidora_Cfg* a_cfg);
    static std::shared_ptr<const TPaginaTenuta> Tieni(const QByteArray& a_impronta, const QByteArray& a_page,
                                                      bool a_conOra);

    TBuilder FBuilder;
    TFontiFn FFonti;
    mutable std::mutex FLock;
    std::map<QString, std::shared_ptr<TBuild>> FInCorso;
    std::map<QString, std::shared_ptr<const TPaginaTenuta>> FTenute;
    int64_t FBuildAvviate = 0;
    QThreadPool FPool;
};
